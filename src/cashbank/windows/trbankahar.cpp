#include "cashbank/windows/trbankahar.h"

#include "cashbank/windows/rapor_filtreleri.h"
#include "cashbank/windows/tfbansec.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/anahtar_kutusu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// The types a user works with in this edition (35).
constexpr int kProgramTipi = 35;

const QString kSutunlar = QStringLiteral(
    "SELECT Bankahar.*, Bankalar.Bankakod, Bankalar.Hesapno, Bankalar.Bankaadi, Bankalar.Sube, "
    "Bankalar.Ozelkod AS Bankaozelkod, Bhartip.Tipprompt, Bhartip.Kisaadi FROM Bankahar ");

QString kaynak(const char* hesap) {
    return QStringLiteral("LEFT JOIN Bankalar ON Bankahar.%1 = Bankalar.Sirano LEFT JOIN Bhartip "
                          "ON Bhartip.Bhartip = Bankahar.Tur")
        .arg(QLatin1String(hesap));
}

// A chosen order over the movements alone, in their tables' columns.
QString hareketSirasi(const QString& order) {
    static const QHash<QString, QString> tablolar{
        {QStringLiteral("Tarih"), QStringLiteral("Bankahar.Tarih")},
        {QStringLiteral("Bankakod"), QStringLiteral("Bankalar.Bankakod")},
        {QStringLiteral("Bankaadi"), QStringLiteral("Bankalar.Bankaadi")},
        {QStringLiteral("Sirano"), QStringLiteral("Bankahar.Sirano")}};
    static const QLatin1StringView kelime("ORDER BY ");
    const QString alan = order.mid(kelime.size());
    return tablolar.contains(alan) ? kelime + tablolar.value(alan) : order;
}

QString nerede(const QStringList& k) {
    return k.isEmpty() ? QString() : QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND "));
}

// F10 or the field button: the bank account picker fills a code or a name field.
void bankaSec(QWidget* parent, QLineEdit* alan, bool ad) {
    if (!FBansec) {
        KullanilamayanBolumMesaji();
        return;
    }
    if (FBansec->Goster(parent) == 1)
        alan->setText((ad ? FBansec->EBankaadi : FBansec->EBankakod)->text());
}

} // namespace

TRBankahar::TRBankahar(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Banka Hareketleri Raporu"),
                         .kind = 22,
                         .placement = QStringLiteral("RBankahar")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RBankahar"));
    EKodbas = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbas"), 15);
    EKodbit = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbit"), 15);
    EAdbas = ormo::ui::textField(Sayfa1, QStringLiteral("EAdbas"), 50);
    EAdbit = ormo::ui::textField(Sayfa1, QStringLiteral("EAdbit"), 50);
    EOzkod1 = ormo::ui::textField(Sayfa1, QStringLiteral("EOzkod1"), 5);
    Tarbas = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbit"));
    EFisOzkod = ormo::ui::textField(Sayfa1, QStringLiteral("EFisOzkod"), 5);
    RPersonel = ormo::ui::comboField(Sayfa1, QStringLiteral("RPersonel"));
    filterForm()->addRow(QStringLiteral("Başlangıç Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral("Bitiş Kodu"), EKodbit);
    filterForm()->addRow(QStringLiteral("Başlangıç Unvan"), EAdbas);
    filterForm()->addRow(QStringLiteral("Bitiş Unvan"), EAdbit);
    filterForm()->addRow(QStringLiteral(" Özel Kod "), EOzkod1);
    filterForm()->addRow(QStringLiteral(" Tarih Aralığı "), ormo::ui::sideBySide({Tarbas, Tarbit}));
    filterForm()->addRow(QStringLiteral(" Hareket Özel Kod"), EFisOzkod);
    filterForm()->addRow(QStringLiteral(" Personel "), RPersonel);
    EHartip = turListesiEkle(Sayfa1, filterForm());
    // A union orders by the names of its columns.
    setOrderings(
        {{QStringLiteral("Tarih"), QStringLiteral("ORDER BY Tarih")},
         {QStringLiteral("Banka Kod"), QStringLiteral("ORDER BY Bankakod")},
         {QStringLiteral("Banka Adı"), QStringLiteral("ORDER BY Bankaadi")},
         {QStringLiteral("Sıra Numarası (Giriş Sırası)"), QStringLiteral("ORDER BY Sirano")}});
    dateColumns_ << QStringLiteral("Tarih") << QStringLiteral("Actarih")
                 << QStringLiteral("Degtarih");
    finishFilters();
    resize(980, 640);
}

void TRBankahar::firstShown() {
    turListesiDoldur(EHartip,
                     QStringLiteral("SELECT Bhartip, Tipprompt FROM Bhartip WHERE Progtip <= %1 "
                                    "ORDER BY Bhartip")
                         .arg(kProgramTipi),
                     QStringLiteral("Bhartip"), QStringLiteral("Tipprompt"));
    ormo::db::Query personel(
        Dm->DBK_Ormodb,
        QStringLiteral("SELECT PerSirano, Perissoy FROM Personel ORDER BY Perissoy"));
    anahtarKutusuTablodan(RPersonel, personel, QStringLiteral("Personel"),
                          QStringLiteral("PerSirano"), QStringLiteral("Perissoy"));
    EKodbas->setFocus();
}

void TRBankahar::clearFilters() {
    for (QLineEdit* e : {EKodbas, EKodbit, EAdbas, EAdbit, EOzkod1, EFisOzkod})
        e->clear();
    Tarbas->setDate({});
    Tarbit->setDate({});
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
    anahtarKutusuSec(RPersonel, 0);
    ormo::ui::tickAll(EHartip, true);
}

void TRBankahar::pickFor(QWidget* field) {
    if (field == EKodbas || field == EKodbit || field == EAdbas || field == EAdbit)
        bankaSec(this, static_cast<QLineEdit*>(field), field == EAdbas || field == EAdbit);
}

QStringList TRBankahar::kosullar(QVariantMap& p, const QString& ek) const {
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    QStringList k;
    // Codes and names are text ranges in the Turkish order.
    const auto aralik = [&](const char* alan, const char* ad, const char* islem,
                            const QLineEdit* e) {
        if (e->text().isEmpty())
            return;
        const QString param = QString::fromLatin1(ad) + ek;
        k << d.collateTurkish(QString::fromLatin1(alan)) + QString::fromLatin1(islem) +
                 d.collateTurkish(u':' + param);
        p.insert(param, e->text());
    };
    aralik("Bankalar.Bankakod", "Kodbas", " >= ", EKodbas);
    aralik("Bankalar.Bankakod", "Kodbit", " <= ", EKodbit);
    aralik("Bankalar.Bankaadi", "Adbas", " >= ", EAdbas);
    aralik("Bankalar.Bankaadi", "Adbit", " <= ", EAdbit);
    const auto esit = [&](const char* alan, const char* ad, const QVariant& deger) {
        const QString param = QString::fromLatin1(ad) + ek;
        k << QString::fromLatin1(alan) + QStringLiteral(" = :") + param;
        p.insert(param, deger);
    };
    if (!EOzkod1->text().isEmpty())
        esit("Bankalar.Ozelkod", "Ozkod", EOzkod1->text());
    if (Tarbas->date().isValid()) {
        k << QStringLiteral("Bankahar.Tarih >= :Bastar") + ek;
        p.insert(QStringLiteral("Bastar") + ek, Tarbas->date());
    }
    if (Tarbit->date().isValid()) {
        k << QStringLiteral("Bankahar.Tarih < :Bittar") + ek;
        p.insert(QStringLiteral("Bittar") + ek, Tarbit->date().addDays(1));
    }
    if (!EFisOzkod->text().isEmpty())
        esit("Bankahar.Ozelkod", "Fisozkod", EFisOzkod->text());
    if (const int per = anahtarKutusuSecili(RPersonel))
        esit("Bankahar.Persirano", "Persirano", per);
    const QList<int> disarida = disaridakiTurler(EHartip);
    for (int i = 0; i < disarida.size(); ++i) {
        const QString param = QStringLiteral("Tip%1").arg(i) + ek;
        k << QStringLiteral("Bankahar.Tur <> :") + param;
        p.insert(param, disarida[i]);
    }
    return k;
}

bool TRBankahar::devirlerDahil() const {
    // Two empty names count as equal, so a code range alone takes the transfers too.
    return (!EKodbas->text().isEmpty() || !EAdbas->text().isEmpty()) &&
           (EKodbas->text() == EKodbit->text() || EAdbas->text() == EAdbit->text());
}

ormo::reporting::ReportWindow::QueryParts TRBankahar::buildQuery() {
    QueryParts q;
    const QStringList k = kosullar(q.parameters, QString());
    q.select = kSutunlar + kaynak("Hesap") + nerede(k);
    // The grid reads the rows as it shows them: over one account's movements and transfers,
    // the union in its columns' names; else the movements in their tables' columns, each order
    // over an index of its own.
    q.key = QStringLiteral("Sirano");
    if (devirlerDahil()) {
        QStringList k2 = kosullar(q.parameters, QStringLiteral("D"));
        k2 << QStringLiteral("Bankahar.Tur = 6");
        q.select += QStringLiteral(" UNION ") + kSutunlar + kaynak("Hesap2") + nerede(k2);
    } else {
        q.orderBy = hareketSirasi(chosenOrder());
    }
    // The money in and out of the listed accounts; the transfers received are not counted.
    ormo::db::Query t(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT SUM(CASE WHEN Bankahar.Calismatip = 1 THEN "
                                     "Bankahar.Miktar ELSE 0 END) AS Girtop, SUM(CASE WHEN "
                                     "Bankahar.Calismatip = 2 THEN Bankahar.Miktar ELSE 0 END) AS "
                                     "Ciktop FROM Bankahar ") +
                          kaynak("Hesap") + nerede(k));
    QVariantMap p1;
    kosullar(p1, QString());
    for (auto it = p1.begin(); it != p1.end(); ++it)
        t.bind(it.key(), it.value());
    t.open();
    Girtop = t.asDouble(QStringLiteral("Girtop"));
    Ciktop = t.asDouble(QStringLiteral("Ciktop"));
    return q;
}

void TRBankahar::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Bastar"),
                      Tarbas->date().isValid() ? QVariant(Tarbas->date()) : QVariant(0));
    Rapor.setVariable(QStringLiteral("Bittar"),
                      Tarbit->date().isValid() ? QVariant(Tarbit->date()) : QVariant(0));
    Rapor.setVariable(QStringLiteral("Personel"),
                      anahtarKutusuSecili(RPersonel) ? RPersonel->currentText() : QString());
    QString kod = EKodbas->text(), ad = EAdbas->text();
    if (!kod.isEmpty() && kod == EKodbit->text()) {
        ormo::db::Query c(Dm->DBK_Ormodb, QStringLiteral("SELECT Bankakod, Bankaadi FROM Bankalar "
                                                         "WHERE Bankakod = :Kod"));
        c.bind(QStringLiteral("Kod"), kod);
        c.open();
        if (!c.eof()) {
            kod = c.asText(QStringLiteral("Bankakod"));
            ad = c.asText(QStringLiteral("Bankaadi"));
        }
    }
    Rapor.setVariable(QStringLiteral("Bankakod"), kod);
    Rapor.setVariable(QStringLiteral("Bankaadi"), ad);
    Rapor.setVariable(QStringLiteral("Girtop"), Girtop);
    Rapor.setVariable(QStringLiteral("Ciktop"), Ciktop);
}

void TRBankahar::BaktarClick() {
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(QStringLiteral("RBankahar"));
    if (d.exec() != 1)
        return;
    // The movements of the listed accounts in the chosen order, without the transfers received,
    // read a slice at a time as they are written.
    QueryParts q;
    const QStringList k = kosullar(q.parameters, QString());
    q.select = kSutunlar + kaynak("Hesap") + nerede(k);
    q.orderBy = hareketSirasi(chosenOrder());
    q.key = QStringLiteral("Sirano");
    SorguyuDisaAktar(d, rowsOf(q));
}

TRBanka::TRBanka(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Banka Kartları Raporu"),
                         .kind = 26,
                         .placement = QStringLiteral("RBankakart")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RBanka"));
    EKodbas = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbas"), 15);
    EKodbit = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbit"), 15);
    filterForm()->addRow(QStringLiteral("Başlangıç Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral("Bitiş Kodu"), EKodbit);
    dateColumns_ << QStringLiteral("Actarih") << QStringLiteral("Degtarih");
    finishFilters();
    resize(900, 600);
}

void TRBanka::clearFilters() {
    EKodbas->clear();
    EKodbit->clear();
}

void TRBanka::pickFor(QWidget* field) {
    if (field == EKodbas || field == EKodbit)
        bankaSec(this, static_cast<QLineEdit*>(field), false);
}

ormo::reporting::ReportWindow::QueryParts TRBanka::buildQuery() {
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    QueryParts q;
    q.select = QStringLiteral("SELECT Bankalar.*");
    q.from = QStringLiteral("FROM Bankalar");
    if (!EKodbas->text().isEmpty()) {
        q.conditions << d.collateTurkish(QStringLiteral("Bankakod")) + QStringLiteral(" >= ") +
                            d.collateTurkish(QStringLiteral(":Kodbas"));
        q.parameters.insert(QStringLiteral("Kodbas"), EKodbas->text());
    }
    if (!EKodbit->text().isEmpty()) {
        q.conditions << d.collateTurkish(QStringLiteral("Bankakod")) + QStringLiteral(" <= ") +
                            d.collateTurkish(QStringLiteral(":Kodbit"));
        q.parameters.insert(QStringLiteral("Kodbit"), EKodbit->text());
    }
    return q;
}
