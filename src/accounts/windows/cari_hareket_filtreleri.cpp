/*
 * Builds the filter fields that the movement reports share and turns their contents into SQL
 * conditions. Conditions gather in a string list and their values in a map, tied together by the
 * parameter names. The later functions read the leading column out of the report's ORDER BY text
 * and choose how the movement date and account key are written, so that the engine uses an index
 * that suits the order. One report must pass the same order text to all of them, since
 * TarihDizinindenKaynak looks in the source for exactly the date expression that
 * HareketTarihiSartta gives.
 */
#include "accounts/windows/cari_hareket_filtreleri.h"

#include "accounts/carihar_record.h"
#include "accounts/windows/cari_secimi.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "reporting/windows/result_grid.h"
#include "shell/data/tdm.h"
#include "staff/windows/personel_secici.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <QListWidget>
#include <QRegularExpression>
#include <QToolButton>
#include <utility>

namespace {
// The types a user works with in this edition.
constexpr int kProgramTipi = 35;
} // namespace

// This is a list of exclusions: a type number that is new in Chartip is shown unless it is added
// here.
bool HareketTipiGosterilir(int Tur) {
    return Tur != 54 && Tur != 55 && Tur != 86 && Tur != 87 && Tur != 88;
}

// The number before the first dash is the only trace of the type in an entry.
// CalismaTipineGoreIsaretle reads it back from there, so the text format has to change in both
// places.
void HareketTipleriniDoldur(QListWidget* Liste) {
    ormo::db::Query q(Dm->DBK_Ormodb, QStringLiteral("SELECT Carhartip, Tipprompt FROM Chartip "
                                                     "WHERE Progtip <= :Progtip ORDER BY "
                                                     "Carhartip"));
    q.bind(QStringLiteral("Progtip"), kProgramTipi);
    q.setReadWhole(true);
    q.open();
    QStringList ogeler;
    for (; !q.eof(); q.next()) {
        const int tur = q.asInt(QStringLiteral("Carhartip"));
        if (HareketTipiGosterilir(tur))
            ogeler << QString::number(tur) + u'-' + q.asText(QStringLiteral("Tipprompt"));
    }
    ormo::ui::fillTickList(Liste, ogeler);
}

// Collects the types of the side first and then sets the state of every entry, so ticks the user
// made before do not survive.
void CalismaTipineGoreIsaretle(QListWidget* Liste, int Calistipi) {
    QList<int> taraf;
    ormo::db::Query q(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT Carhartip FROM Chartip WHERE Calistipi = :Calistipi"));
    q.bind(QStringLiteral("Calistipi"), Calistipi);
    q.setReadWhole(true);
    for (q.open(); !q.eof(); q.next())
        taraf << q.asInt(QStringLiteral("Carhartip"));
    for (int i = 0; i < Liste->count(); ++i) {
        QListWidgetItem* o = Liste->item(i);
        // Only the part before the first dash is read, so a caption may hold dashes itself:
        // "12-A-B" gives 12.
        o->setCheckState(taraf.contains(o->text().section(u'-', 0, 0).toInt()) ? Qt::Checked
                                                                               : Qt::Unchecked);
    }
}

// Kodadi names the code field and, with "Sec" added, the picker button. The click handlers keep
// the address of this object, so it must stay in place for as long as the buttons can be clicked;
// a copy or a moved object would not be the one they fill.
PersonelSecimi::PersonelSecimi(QWidget* parent, QFormLayout* form, const QString& Kodadi,
                               const QString& Etiketadi) {
    Kod = ormo::ui::textField(parent, Kodadi, 15);
    Sec = ormo::ui::toolButton(parent, Kodadi + QStringLiteral("Sec"), QStringLiteral("..."));
    Temizle = ormo::ui::toolButton(parent, QStringLiteral("Sbperclear"), QStringLiteral("X"),
                                   QStringLiteral("Personel seçimini temizle"));
    // The label starts with "0" so that Anahtar reports no staff member before the first choice.
    Sirano = ormo::ui::named(new QLabel(QStringLiteral("0"), parent), Etiketadi);
    Sirano->hide();
    form->addRow(QStringLiteral(" Personel "), ormo::ui::sideBySide({Kod, Sec, Temizle}, parent));
    QObject::connect(Sec, &QToolButton::clicked, parent, [this, parent] { Secici(parent); });
    QObject::connect(Temizle, &QToolButton::clicked, parent, [this] { Bosalt(); });
}

// Code and key are written together, and only after a choice, so leaving the picker without one
// keeps the previous pair.
void PersonelSecimi::Secici(QWidget* parent) {
    int anahtar = 0;
    QString kod, ad;
    if (!PersonelSec(parent, anahtar, kod, ad))
        return;
    Kod->setText(kod);
    Sirano->setText(QString::number(anahtar));
}

void PersonelSecimi::Bosalt() {
    Kod->clear();
    Sirano->setText(QStringLiteral("0"));
}

// Only the hidden label counts here; the code field is not looked at. Bosalt is therefore the way
// to drop the staff filter.
int PersonelSecimi::Anahtar() const {
    return Sirano->text().toInt();
}

// The field is read only, so the shown text and the hidden key change together through the picker
// or Bosalt. As with PersonelSecimi, the handler holds this object's address, and the object must
// not move while the button lives.
TeslimYeriSecimi::TeslimYeriSecimi(QWidget* parent, QFormLayout* form, bool Kod) : KodGoster(Kod) {
    Alan = ormo::ui::textField(parent, QStringLiteral("ETescari"));
    Alan->setReadOnly(true);
    Sec = ormo::ui::toolButton(parent, QStringLiteral("BTescari"), QStringLiteral("..."));
    Sirano = ormo::ui::named(new QLabel(QStringLiteral("0"), parent), QStringLiteral("LTescrsira"));
    Sirano->hide();
    form->addRow(QStringLiteral(" Teslimat Yeri "), ormo::ui::sideBySide({Alan, Sec}, parent));
    QObject::connect(Sec, &QToolButton::clicked, parent, [this, parent] { Secici(parent); });
}

void TeslimYeriSecimi::Secici(QWidget* parent) {
    CariSecimIstegi istek;
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariSecKodlu(parent, istek);
    if (!s.Secildi)
        return;
    // KodGoster decides only what the user sees; the key is stored the same way in both cases.
    Alan->setText(KodGoster ? s.Carikod : s.Unvan);
    Sirano->setText(QString::number(s.Crsirano));
}

void TeslimYeriSecimi::Bosalt() {
    Alan->clear();
    Sirano->setText(QStringLiteral("0"));
}

// An empty field means no account whatever the label holds, unlike PersonelSecimi::Anahtar, which
// reads the label alone.
int TeslimYeriSecimi::Anahtar() const {
    return Alan->text().isEmpty() ? 0 : Sirano->text().toInt();
}

// The expression brings its own operator: "Carihar.Tur =" with the name "Tur" and the value 5 adds
// "Carihar.Tur = :Tur" and stores 5 under "Tur". A name used twice keeps only the later value, and
// both conditions would then compare with it, so names must be unique within a report. The method
// can be const because the members are references to the report's own list and map.
void KosulToplayici::ekle(const QString& Ifade, const QString& Ad, const QVariant& Deger) const {
    Kosul << Ifade + QStringLiteral(" :") + Ad;
    Parametre.insert(Ad, Deger);
}

// A null field is skipped like an empty one, so a report may pass a field that it did not build.
// Blanks are not trimmed and count as text.
void KosulToplayici::metin(const QLineEdit* Alan, const QString& Ifade, const QString& Ad) const {
    if (Alan && !Alan->text().isEmpty())
        ekle(Ifade, Ad, Alan->text());
}

void HareketTarihiVeOzelKodu(QWidget* Sayfa, QFormLayout* Form, ormo::ui::DateEdit*& Tarbas,
                             ormo::ui::DateEdit*& Tarbit, QLineEdit*& EFisOzkod, int Uzunluk) {
    Tarbas = ormo::ui::dateField(Sayfa, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa, QStringLiteral("Tarbit"));
    Form->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                 ormo::ui::sideBySide({Tarbas, Tarbit}, Sayfa));
    EFisOzkod = ormo::ui::textField(Sayfa, QStringLiteral("EFisOzkod"), Uzunluk);
    Form->addRow(QStringLiteral(" Hareket Özel Kod"), EFisOzkod);
}

// The end is compared with the start of the following day: 1 to 31 March becomes ">= 1 March" and
// "< 1 April", which keeps movements that carry a time on 31 March. Ad is the stem of the
// parameter names, so "Tar" gives Tarbas and Tarbit, and two ranges in one report need different
// stems.
void TarihAraligi(QStringList& Kosul, QVariantMap& Parametre, const QString& Alan,
                  const ormo::ui::DateEdit* Bas, const ormo::ui::DateEdit* Bit, const QString& Ad) {
    if (Bas->date().isValid()) {
        Kosul << Alan + QStringLiteral(" >= :") + Ad + QStringLiteral("bas");
        Parametre.insert(Ad + QStringLiteral("bas"), Bas->date());
    }
    if (Bit->date().isValid()) {
        Kosul << Alan + QStringLiteral(" < :") + Ad + QStringLiteral("bit");
        Parametre.insert(Ad + QStringLiteral("bit"), Bit->date().addDays(1));
    }
}

namespace {

// The movement's column that leads the order, empty when another table's does.
QString HareketSirasi(const QString& Siralama) {
    // Looks at the first order column only, and only when it is written with its table: "ORDER BY
    // Carihar.Borc, Carihar.Tarih" gives "Borc", while "ORDER BY Carikart.Unvan" and an empty
    // order give nothing.
    static const QRegularExpression kendi(QStringLiteral("^ORDER BY Carihar\\.(\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kendi.match(Siralama.trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

// Whether the movement's column holds a text, as the movements' table declares it.
bool MetinAlani(const QString& Alan) {
    // The schema is built on the first call and kept, so the pointers found in it stay valid. The
    // table lookup below is used without a check and relies on CariharTablosuTanimla declaring
    // "Carihar"; an unknown column, on the other hand, counts as no text.
    static const ormo::db::Schema sema = [] {
        ormo::db::Schema s;
        CariharTablosuTanimla(s);
        return s;
    }();
    const ormo::db::ColumnDef* c = sema.find(QStringLiteral("Carihar"))->column(Alan);
    return c && (c->type == ormo::db::ColumnType::Text || c->type == ormo::db::ColumnType::Memo);
}

} // namespace

// The date is named plainly when it leads the order itself or when another table does, because
// then its own index may serve the condition.
QString HareketTarihiSartta(const QString& Siralama) {
    const QString alan = QStringLiteral("Carihar.Tarih");
    const QString sira = HareketSirasi(Siralama);
    if (sira.isEmpty() || sira.compare(QLatin1String("Tarih"), Qt::CaseInsensitive) == 0)
        return alan;
    return Dm->DBK_Ormodb.dialect().filterOnly(alan);
}

QString TarihDizinindenKaynak(const QString& Kaynak, const QString& Siralama) {
    const QString alan = QStringLiteral("Carihar.Tarih");
    const QString sartta = HareketTarihiSartta(Siralama);
    QString s = Kaynak;
    if (HareketSirasi(Siralama).isEmpty()) {
        // The server otherwise read the cards first, each card's movements through the
        // account's index up to one of the period (0.7 s at a million movements, the first
        // card holding a tenth of them).
        static const QRegularExpression hesap(
            QStringLiteral("\\bCarihar\\.Crsirano\\b(?!\\s*\\+)"));
        // The lookahead in the pattern passes over an account key that already has "+ 0", so it is
        // not added twice. A source without the date has no period to start from, and the result
        // is empty.
        return Kaynak.contains(alan) ? s.replace(hesap, QStringLiteral("Carihar.Crsirano + 0"))
                                     : QString();
    }
    // Nothing is left to rewrite when the condition already names the plain date, or when the
    // source holds no date condition at all.
    if (sartta == alan || !Kaynak.contains(sartta))
        return {};
    return s.replace(sartta, alan);
}

// Adding 0 changes no value but turns the column into an expression. This also applies under the
// date's own order, where HareketTarihiSartta leaves the date plain.
QString HareketinHesabi(const QString& Siralama) {
    return HareketSirasi(Siralama).isEmpty() ? QStringLiteral("Carihar.Crsirano")
                                             : QStringLiteral("Carihar.Crsirano + 0");
}

// Works in two steps: the conditions naming :Donemilk and :Donemson go into Kosul now, and the
// returned function has to run before the rows are queried, or these names have no value. It
// captures copies, so it needs neither the date fields nor this call's variables later. An empty
// function means there is nothing to run, so the caller must test it first.
std::function<void(ormo::db::Connection&, QVariantMap&)>
DonemSiniri(QStringList& Kosul, const QString& Siralama, const ormo::ui::DateEdit* Bas,
            const ormo::ui::DateEdit* Bit) {
    const QString alan = HareketSirasi(Siralama);
    // Over a range of a text's index MariaDB still looks each row up for the date: no bound
    // gains there, and none is read (the first value alone walked the index up to the period).
    if (alan.isEmpty() || alan.compare(QLatin1String("Tarih"), Qt::CaseInsensitive) == 0 ||
        !Dm->DBK_Ormodb.dialect().filtersWithinIndexOnlyOverRange() || MetinAlani(alan))
        return {};
    const bool anahtar = alan.compare(QLatin1String("Cariharkod"), Qt::CaseInsensitive) == 0;
    QStringList tarih;
    QVariantMap deger;
    // These date conditions serve only the queries for the bounds. The report's own date condition
    // is not added here and is still needed, because a movement outside the period can have a
    // value inside the range.
    TarihAraligi(tarih, deger, anahtar ? QStringLiteral("Tarih") : HareketTarihiSartta(Siralama),
                 Bas, Bit, QStringLiteral("Tar"));
    if (tarih.isEmpty())
        return {};
    const QString sart =
        QStringLiteral(" FROM Carihar WHERE ") + tarih.join(QStringLiteral(" AND "));
    const QString sutun = QStringLiteral("Carihar.") + alan;
    const QString aralik =
        sutun + QStringLiteral(" >= :Donemilk AND ") + sutun + QStringLiteral(" <= :Donemson");
    // A movement without the value leads the order, before every bound: the range of the
    // index's empty values beside the other.
    Kosul << (anahtar ? aralik : u'(' + sutun + QStringLiteral(" IS NULL OR ") + aralik + u')');
    return [anahtar, alan, sart, deger](ormo::db::Connection& c, QVariantMap& p) {
        // The first row's values, unknown when there is none.
        const auto oku = [&](const QString& Sql) {
            ormo::db::Query q(c, Sql);
            ormo::reporting::bindValues(deger, q);
            q.open();
            return q.eof() ? QVariant() : q.value(0);
        };
        if (anahtar) {
            // Both keys in one pass over the period's range of the date's index, which holds
            // them.
            ormo::db::Query q(c, QStringLiteral("SELECT MIN(Cariharkod), MAX(Cariharkod)") + sart);
            // An aggregate without GROUP BY gives one row even over no movements, with both values
            // null, so no end-of-data check is needed as in oku.
            ormo::reporting::bindValues(deger, q);
            q.open();
            p.insert(QStringLiteral("Donemilk"), q.value(0));
            p.insert(QStringLiteral("Donemson"), q.value(1));
            return;
        }
        // The period's first and last row with the value in the order's own index, which holds
        // the date.
        const QString sec = QStringLiteral("SELECT ") + alan + QStringLiteral(", Cariharkod") +
                            sart + QStringLiteral(" AND ") + alan +
                            QStringLiteral(" IS NOT NULL ORDER BY ") + alan;
        // The text in sec stops after the order column because each read adds its own direction.
        // The last row needs DESC on both columns: that is the exact reverse of the first read, so
        // the same index can be walked backwards.
        p.insert(QStringLiteral("Donemilk"), oku(sec + QStringLiteral(", Cariharkod LIMIT 1")));
        p.insert(QStringLiteral("Donemson"),
                 oku(sec + QStringLiteral(" DESC, Cariharkod DESC LIMIT 1")));
    };
}

// Bos lets the caller choose what stands for a missing date, since an invalid QDate is not passed
// on.
QVariant RaporTarihi(const ormo::ui::DateEdit* Tarih, const QVariant& Bos) {
    return Tarih->date().isValid() ? QVariant(Tarih->date()) : Bos;
}
