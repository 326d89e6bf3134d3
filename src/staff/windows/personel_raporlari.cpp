/*
 * Builds the two staff reports, one over the cards and one over the movements. Each window lays
 * out its filter fields in the constructor, fills its combo boxes when first shown and turns the
 * filters into a query with named parameters, which the base window uses for its grid. The card
 * report has a second form that adds each employee's balances over a period. The movement report
 * also keeps the text of a totals query, made with the same filter as the rows, and runs it when
 * the layout's variables are asked for.
 */
#include "staff/windows/personel_raporlari.h"

#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/ui/anahtar_kutusu.h"
#include "staff/windows/personel_secici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using QueryParts = ormo::reporting::ReportWindow::QueryParts;

// Inclusive text bounds of a code and a name, in the Turkish order; an empty bound is left out.
void aralik(QueryParts& q, const QString& alan, const QString& ad, const QLineEdit* bas,
            const QLineEdit* bit) {
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    // Two rounds over the same code: the start field with >= and parameter suffix bas, the end
    // field with <= and bit. For the name Kod this gives :Kodbas and :Kodbit.
    for (const auto& [e, islem, ek] :
         {std::tuple{bas, " >= ", "bas"}, std::tuple{bit, " <= ", "bit"}}) {
        // An empty field must add no condition: an end bound of empty text would shut out all
        // codes that have any text.
        if (e->text().isEmpty())
            continue;
        const QString param = ad + QLatin1String(ek);
        // Column and parameter are both put in the Turkish order, so the comparison follows the
        // same alphabet on either side. The end bound compares whole text: an end of B keeps B
        // itself but not BA.
        q.conditions << d.collateTurkish(alan) + QLatin1String(islem) +
                            d.collateTurkish(u':' + param);
        q.parameters.insert(param, e->text());
    }
}

// Both reports come through here, so their queries must have Personel in the FROM part and must
// not use the parameter names Kodbas, Kodbit, Adbas and Adbit for anything else.
void adAraligi(QueryParts& q, QLineEdit* EKodbas, QLineEdit* EKodbit, QLineEdit* EAdbas,
               QLineEdit* EAdbit) {
    aralik(q, QStringLiteral("Personel.Perkod"), QStringLiteral("Kod"), EKodbas, EKodbit);
    aralik(q, QStringLiteral("Personel.Perissoy"), QStringLiteral("Ad"), EAdbas, EAdbit);
}

// F10 or the field button: the staff picker fills a code or a name field.
void personelSec(QWidget* parent, QLineEdit* alan, bool ad) {
    // A cancelled picker leaves the field's text as it was. The key is not used, since the filters
    // compare code and name text.
    int sirano = 0;
    QString kod, isim;
    if (PersonelSec(parent, sirano, kod, isim))
        alan->setText(ad ? isim : kod);
}

QLineEdit* metin(QWidget* p, const char* ad, int uzunluk) {
    return ormo::ui::textField(p, QString::fromLatin1(ad), uzunluk);
}

} // namespace

// The type box is filled before its signal is connected, so that filling it does not switch the
// report kind on a half-built window.
TRPerkart::TRPerkart(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Personel Raporu"),
                         .kind = 16,
                         .placement = QStringLiteral("RPerkart")},
                   parent) {
    // The window frees itself when closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RPerkart"));
    EKodbas = metin(Sayfa1, "EKodbas", 15);
    EKodbit = metin(Sayfa1, "EKodbit", 15);
    EAdbas = metin(Sayfa1, "EAdbas", 50);
    EAdbit = metin(Sayfa1, "EAdbit", 50);
    ECalsube = ormo::ui::comboField(Sayfa1, QStringLiteral("ECalsube"));
    ECalbolum = ormo::ui::comboField(Sayfa1, QStringLiteral("ECalbolum"));
    EDurum = ormo::ui::comboField(Sayfa1, QStringLiteral("EDurum"));
    EDurum->addItems({QStringLiteral("Hepsi"), QStringLiteral("Normal"),
                      QStringLiteral("Çalışmıyor"), QStringLiteral("Ara Verdi"),
                      QStringLiteral("İzinli")});
    ERaptip = ormo::ui::comboField(Sayfa1, QStringLiteral("ERaptip"));
    ERaptip->addItems({QStringLiteral("Son Durum"), QStringLiteral("İki Tarih Arası Durum")});
    GTarih = new QGroupBox(QStringLiteral(" Hareket Tarih Aralığı "), Sayfa1);
    Tarbas = ormo::ui::dateField(GTarih, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(GTarih, QStringLiteral("Tarbit"));
    auto* tarihler = new QHBoxLayout(GTarih);
    tarihler->addWidget(Tarbas);
    tarihler->addWidget(Tarbit);
    filterForm()->addRow(QStringLiteral("Başlangıç Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral("Bitiş Kodu"), EKodbit);
    filterForm()->addRow(QStringLiteral("Başlangıç Unvan"), EAdbas);
    filterForm()->addRow(QStringLiteral("Bitiş Unvan"), EAdbit);
    filterForm()->addRow(QStringLiteral(" Çalıştığı Şube "), ECalsube);
    filterForm()->addRow(QStringLiteral(" Çalıştığı Bölüm "), ECalbolum);
    filterForm()->addRow(QStringLiteral(" Durumu "), EDurum);
    filterForm()->addRow(QStringLiteral(" Rapor Tipi "), ERaptip);
    filterForm()->addRow(GTarih);
    // The texts are appended to the query as they stand, so each has to name a column of a table
    // present in both forms of the query; Personel is in both.
    setOrderings(
        {{QStringLiteral("Personel Koda Göre"), QStringLiteral("ORDER BY Personel.Perkod")},
         {QStringLiteral("Personel İsmine Göre"), QStringLiteral("ORDER BY Personel.Perissoy")},
         {QStringLiteral("Sıra Numarasına Göre"), QStringLiteral("ORDER BY Personel.Persirano")}});
    dateColumns_ << QStringLiteral("Perbastar") << QStringLiteral("Actarih")
                 << QStringLiteral("Degtarih");
    connect(ERaptip, &QComboBox::currentIndexChanged, this, [this] { raporTipi(); });
    finishFilters();
    // The signal comes on a change of choice, so the starting state is set by a direct call: date
    // group hidden, kind 16.
    raporTipi();
    resize(980, 640);
}

// The second entry of the type box is the period form. Its position decides, so the entries' order
// in the constructor must not change alone.
bool TRPerkart::Donemli() const {
    return ERaptip->currentIndex() == 1;
}

// The two forms yield different columns, so each has its own report kind: 60 for the period, 16
// for the cards as they are now.
void TRPerkart::raporTipi() {
    GTarih->setVisible(Donemli());
    setReportKind(Donemli() ? 60 : 16);
}

// The lists are read from the database here and not in the constructor, so building the window
// costs no query.
void TRPerkart::firstShown() {
    ormo::db::Query q(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT Sirano, Aciklama FROM Persube ORDER BY Aciklama"));
    anahtarKutusuTablodan(ECalsube, q, QStringLiteral("Persube"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    // The same query object serves the second list with a new text, once the first box is filled.
    q.setSql(QStringLiteral("SELECT Sirano, Aciklama FROM Percalbol ORDER BY Aciklama"));
    anahtarKutusuTablodan(ECalbolum, q, QStringLiteral("Percalbol"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    EKodbas->setFocus();
}

// Key 0 in the branch and department boxes and the first entry in the status box mean no filter.
// The period becomes the current month so far: on 17 March it runs from 1 March to 17 March. The
// report type is left as chosen.
void TRPerkart::clearFilters() {
    for (QLineEdit* e : {EKodbas, EKodbit, EAdbas, EAdbit})
        e->clear();
    anahtarKutusuSec(ECalsube, 0);
    anahtarKutusuSec(ECalbolum, 0);
    EDurum->setCurrentIndex(0);
    const QDate bugun = QDate::currentDate();
    Tarbas->setDate(QDate(bugun.year(), bugun.month(), 1));
    Tarbit->setDate(bugun);
}

void TRPerkart::pickFor(QWidget* field) {
    // The cast is sound because the field has just been found equal to one of the four line edits;
    // any other field is ignored.
    if (field == EKodbas || field == EKodbit || field == EAdbas || field == EAdbit)
        personelSec(this, static_cast<QLineEdit*>(field), field == EAdbas || field == EAdbit);
}

// The filters name columns of Personel alone, so they serve both forms, including the period form,
// which does not join the branch table.
QueryParts TRPerkart::buildQuery() {
    // The grid reads the cards as it shows them.
    QueryParts q;
    q.key = QStringLiteral("Persirano");
    adAraligi(q, EKodbas, EKodbit, EAdbas, EAdbit);
    // A chosen key of 0 is the empty choice and makes the condition false, so the filter is left
    // out.
    if (const int bolum = anahtarKutusuSecili(ECalbolum)) {
        q.conditions << QStringLiteral("Personel.Percalbol = :Bolum");
        q.parameters.insert(QStringLiteral("Bolum"), bolum);
    }
    if (const int sube = anahtarKutusuSecili(ECalsube)) {
        q.conditions << QStringLiteral("Personel.Persube = :Sube");
        q.parameters.insert(QStringLiteral("Sube"), sube);
    }
    // The stored status counts from 0 while the box has an extra first entry for all: Normal is
    // entry 1 and status 0, and İzinli is entry 4 and status 3.
    if (EDurum->currentIndex() > 0) {
        q.conditions << QStringLiteral("Personel.Durum = :Durum");
        q.parameters.insert(QStringLiteral("Durum"), EDurum->currentIndex() - 1);
    }
    // The plain form lists whole cards. The left join keeps employees whose branch is empty or no
    // longer in the table.
    if (!Donemli()) {
        q.select = QStringLiteral("SELECT Personel.*, Persube.Aciklama AS CalisSube");
        q.from =
            QStringLiteral("FROM Personel LEFT JOIN Persube ON Personel.Persube = Persube.Sirano");
        return q;
    }
    // Per employee, with or without movements: what was carried in before the period, the
    // salaries with the earliest one's text, and the payments within it.
    const QString hareket =
        QStringLiteral("FROM Perhar WHERE Perhar.Persirano = Personel.Persirano AND ");
    // The arg call replaces both %1 marks with the same number, so donem.arg(2) asks for :Bas2 and
    // :Son2. Each of the three uses gets parameters of its own.
    const QString donem = QStringLiteral("Perhar.PhTarih >= :Bas%1 AND Perhar.PhTarih < :Son%1");
    // Subqueries per employee are used instead of a join, so the sums do not multiply one
    // another's rows and an employee without movements keeps a row, with null sums. The LIMIT 1
    // with its order by date and key makes the salary text that of the earliest salary.
    q.select =
        QStringLiteral("SELECT Personel.Persirano, Personel.Perkod, Personel.Perissoy, "
                       "Personel.Permaas, (SELECT SUM(Perhar.Phmiktar) ") +
        hareket +
        QStringLiteral("Perhar.Phislem IN (1, 3) AND Perhar.PhTarih < :Devir1) AS DevirGirToplam, "
                       "(SELECT SUM(Perhar.Phmiktar) ") +
        hareket +
        QStringLiteral("Perhar.Phislem = 2 AND Perhar.PhTarih < :Devir2) AS DevirCikToplam, "
                       "(SELECT SUM(Perhar.Phmiktar) ") +
        hareket + QStringLiteral("Perhar.Phtur = 1 AND ") + donem.arg(1) +
        QStringLiteral(") AS VerMaastoplam, (SELECT Perhar.Phaciklama ") + hareket +
        QStringLiteral("Perhar.Phtur = 1 AND ") + donem.arg(2) +
        QStringLiteral(" ORDER BY Perhar.PhTarih, Perhar.Perharkod LIMIT 1) AS Maasaciklama, "
                       "(SELECT SUM(Perhar.Phmiktar) ") +
        hareket + QStringLiteral("Perhar.Phtur = 2 AND ") + donem.arg(3) +
        QStringLiteral(") AS VerAvansToplam");
    q.from = QStringLiteral("FROM Personel");
    // The end is the day after the last one and is compared with <, so the whole last day counts
    // whatever time a movement carries: an end of 31 January becomes < 1 February.
    const QDate bas = Tarbas->date(), son = Tarbit->date().addDays(1);
    // The carry-over stops before the first day, where the period begins with >=, so a movement on
    // that day is counted once, in the period.
    q.parameters.insert(QStringLiteral("Devir1"), bas);
    q.parameters.insert(QStringLiteral("Devir2"), bas);
    // The bounds 1 to 3 match the three donem.arg calls above; a further period subquery needs the
    // loop extended.
    for (int i = 1; i <= 3; ++i) {
        q.parameters.insert(QStringLiteral("Bas%1").arg(i), bas);
        q.parameters.insert(QStringLiteral("Son%1").arg(i), son);
    }
    return q;
}

// Pertop and Devir start at zero here; in the period form the row hook supplies the balances for
// each printed employee. Branch and department are passed as empty text when nothing is chosen,
// not as the text of the box's empty entry.
void TRPerkart::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Bastar"), Tarbas->date());
    Rapor.setVariable(QStringLiteral("Bittar"), Tarbit->date());
    Rapor.setVariable(QStringLiteral("Pertop"), 0.0);
    Rapor.setVariable(QStringLiteral("Devir"), 0.0);
    Rapor.setVariable(QStringLiteral("Calsube"),
                      anahtarKutusuSecili(ECalsube) ? ECalsube->currentText() : QString());
    Rapor.setVariable(QStringLiteral("Calbolum"),
                      anahtarKutusuSecili(ECalbolum) ? ECalbolum->currentText() : QString());
    Rapor.setVariable(QStringLiteral("Baskod"), EKodbas->text());
    Rapor.setVariable(QStringLiteral("Bitkod"), EKodbit->text());
}

// The hook reads columns that the period query alone selects, so the plain form goes without it.
void TRPerkart::prepareReport(ormo::report::Report& Rapor) {
    if (!Donemli())
        return;
    // Each printed employee: the balance carried in, and that balance after the period.
    Rapor.setRowHook(QStringLiteral("frDbRapor"), [](const ormo::report::DataSet& d, int r,
                                                     QVariantMap& v) {
        // A null sum, from an employee without such movements, reads as 0 here, so the arithmetic
        // below needs no special case.
        const auto sayi = [&](const char* alan) {
            return d.value(r, QLatin1String(alan)).toDouble();
        };
        const double devir = sayi("DevirGirToplam") - sayi("DevirCikToplam");
        v.insert(QStringLiteral("Devir"), devir);
        // With 5000 earned and 3000 paid before the period, 2000 is carried in; a salary of 1000
        // and payments of 500 within it then give 2500.
        v.insert(QStringLiteral("PerTop"), devir + sayi("VerMaastoplam") - sayi("VerAvansToplam"));
    });
}

// Dates, codes, type boxes and the job code all act as filters on the same movement query. There
// is one form of this report, so the kind stays 17.
TRPerhar::TRPerhar(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Personel Hareketleri Raporu"),
                         .kind = 17,
                         .placement = QStringLiteral("RPerhar")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RPerhar"));
    EKodbas = metin(Sayfa1, "EKodbas", 15);
    EKodbit = metin(Sayfa1, "EKodbit", 15);
    EAdbas = metin(Sayfa1, "EAdbas", 50);
    EAdbit = metin(Sayfa1, "EAdbit", 50);
    Tarbas = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbit"));
    EHarOzkod = metin(Sayfa1, "EHarOzkod", 10);
    Eiskodu = ormo::ui::comboField(Sayfa1, QStringLiteral("Eiskodu"));
    Fmaas = ormo::ui::checkField(Sayfa1, QStringLiteral("Fmaas"), QStringLiteral("Maaş"));
    FAvans = ormo::ui::checkField(Sayfa1, QStringLiteral("FAvans"),
                                  QStringLiteral("Para Ödeme (Avans)"));
    FParaalma =
        ormo::ui::checkField(Sayfa1, QStringLiteral("FParaalma"), QStringLiteral("Para Alma"));
    filterForm()->addRow(QStringLiteral("Başlangıç Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral("Bitiş Kodu"), EKodbit);
    filterForm()->addRow(QStringLiteral("Başlangıç Adı"), EAdbas);
    filterForm()->addRow(QStringLiteral("Bitiş Adı"), EAdbit);
    filterForm()->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                         ormo::ui::sideBySide({Tarbas, Tarbit}));
    filterForm()->addRow(QStringLiteral(" Hareket Özel Kod"), EHarOzkod);
    filterForm()->addRow(QStringLiteral(" İş Kodu "), Eiskodu);
    filterForm()->addRow(QStringLiteral(" Hareket Türleri "),
                         ormo::ui::sideBySide({Fmaas, FAvans, FParaalma}));
    // buildQuery compares the chosen text with the date and key orders literally to pick an index.
    // A change to either string here must be made there too, or the index choice falls away
    // unnoticed.
    setOrderings({{QStringLiteral("Personel Kod"), QStringLiteral("ORDER BY Personel.Perkod")},
                  {QStringLiteral("Personel Adı"), QStringLiteral("ORDER BY Personel.Perissoy")},
                  {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
                   QStringLiteral("ORDER BY Perhar.Perharkod")},
                  {QStringLiteral("Tarih"), QStringLiteral("ORDER BY Perhar.PhTarih")}});
    dateColumns_ << QStringLiteral("Phtarih") << QStringLiteral("Perbastar")
                 << QStringLiteral("Actarih") << QStringLiteral("Degtarih");
    finishFilters();
    resize(980, 640);
}

void TRPerhar::firstShown() {
    ormo::db::Query q(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT Sirano, Aciklama FROM Istakip ORDER BY Aciklama"));
    anahtarKutusuTablodan(Eiskodu, q, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    EKodbas->setFocus();
}

// The dates are set to invalid ones, which buildQuery takes as no bound, so a cleared report
// covers all dates, unlike the card report with its current month. All three type boxes are ticked
// again and the first ordering is chosen.
void TRPerhar::clearFilters() {
    for (QLineEdit* e : {EKodbas, EKodbit, EAdbas, EAdbit, EHarOzkod})
        e->clear();
    Tarbas->setDate({});
    Tarbit->setDate({});
    anahtarKutusuSec(Eiskodu, 0);
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
    for (QCheckBox* c : {Fmaas, FAvans, FParaalma})
        c->setChecked(true);
}

// The movement's own code field is not among those served by the staff picker, so it is ignored
// here.
void TRPerhar::pickFor(QWidget* field) {
    if (field == EKodbas || field == EKodbit || field == EAdbas || field == EAdbit)
        personelSec(this, static_cast<QLineEdit*>(field), field == EAdbas || field == EAdbit);
}

// Besides the query for the grid, this stores the matching totals query for toplamlar. All
// conditions must be added before kosul is built, since the totals and the count take their filter
// from that text.
QueryParts TRPerhar::buildQuery() {
    // The grid reads the movements as it shows them.
    QueryParts q;
    q.key = QStringLiteral("Perharkod");
    if (Tarbas->date().isValid()) {
        q.conditions << QStringLiteral("Perhar.PhTarih >= :Bastar");
        q.parameters.insert(QStringLiteral("Bastar"), Tarbas->date());
    }
    if (Tarbit->date().isValid()) {
        q.conditions << QStringLiteral("Perhar.PhTarih < :Bittar");
        // The day after the end date with <, so movements at any time on the last day are
        // included.
        q.parameters.insert(QStringLiteral("Bittar"), Tarbit->date().addDays(1));
    }
    adAraligi(q, EKodbas, EKodbit, EAdbas, EAdbit);
    if (!EHarOzkod->text().isEmpty()) {
        q.conditions << QStringLiteral("Perhar.Phozelkod = :Ozkod");
        q.parameters.insert(QStringLiteral("Ozkod"), EHarOzkod->text());
    }
    // An unticked box excludes its type; a ticked one adds nothing. Types other than 1, 2 and 3
    // therefore stay in the report whatever the boxes say: with Fmaas alone unticked the condition
    // is Phtur <> 1 and types 2 and up remain.
    for (const auto& [kutu, tur] : {std::pair{Fmaas, 1}, {FAvans, 2}, {FParaalma, 3}})
        if (!kutu->isChecked())
            q.conditions << QStringLiteral("Perhar.Phtur <> %1").arg(tur);
    if (const int is = anahtarKutusuSecili(Eiskodu); is > 0) {
        q.conditions << QStringLiteral("Perhar.Phiskodu = :Iskodu");
        q.parameters.insert(QStringLiteral("Iskodu"), is);
    }
    // Inner joins: a movement whose type or employee is not found is left out of the rows, and of
    // the totals, which use the same text.
    q.from = QStringLiteral("FROM Perhar INNER JOIN Phartip ON Perhar.Phtur = Phartip.Perhartip "
                            "INNER JOIN Personel ON Perhar.Persirano = Personel.Persirano");
    // In an order of the movement's own (its date, its key) the movements drive over that
    // order's index, each one's type and staff member looked up by their keys: left to weigh
    // the joins itself, the server starts from the handful of types and sorts every movement of
    // the period for the first page.
    const auto hareketDizini = [s = chosenOrder()]() -> QString {
        if (s == QLatin1StringView("ORDER BY Perhar.PhTarih"))
            return QStringLiteral("Perhar_ListePhTarih");
        if (s == QLatin1StringView("ORDER BY Perhar.Perharkod"))
            return QStringLiteral("Perhar_Perharkod");
        // For the orders by employee code or name the text stays empty, and the plain joins above
        // are kept.
        return {};
    }();
    // Copied before q.from may be rewritten for an index, so the totals keep the plain joins.
    const QString totalsFrom = q.from;
    const QString kosul = q.conditions.isEmpty() ? QString()
                                                 : QStringLiteral(" WHERE ") +
                                                       q.conditions.join(QStringLiteral(" AND "));
    if (!hareketDizini.isEmpty()) {
        // The grid counts the movements over the joins the engine weighs itself: over the key's
        // index a period's count walks every movement before it.
        q.countSource = totalsFrom + kosul;
        const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
        // The same tables on the same keys as in the plain form, written in the dialect's terms.
        // The join conditions must stay equal in both, or the rows would differ from their count
        // and totals.
        q.from = QStringLiteral("FROM Perhar") + d.overIndexOnServer(hareketDizini) + u' ' +
                 d.lookedUpJoin(QStringLiteral("Phartip"), QStringLiteral("Phartip_Perhartip")) +
                 QStringLiteral(" ON Perhar.Phtur = Phartip.Perhartip ") +
                 d.lookedUpJoin(QStringLiteral("Personel"), QStringLiteral("Personel_Persirano")) +
                 QStringLiteral(" ON Perhar.Persirano = Personel.Persirano");
    }
    q.select = QStringLiteral("SELECT Perhar.*, Personel.Perkod, Personel.Perissoy, "
                              "Personel.Pergorev, Phartip.Tipprompt, Phartip.Kisaadi");

    // The totals of each type under the same filter, for the layout's variables: read when the
    // report is laid out, not before the first rows (they sum every movement of the period).
    toplamSql_ = QStringLiteral("SELECT Perhar.Phtur, MIN(Perhar.Phislem) AS Phislem, "
                                "SUM(Perhar.Phmiktar) AS Miktar ") +
                 totalsFrom + kosul + QStringLiteral(" GROUP BY Perhar.Phtur");
    // The totals text contains the same conditions, so it needs the same parameter values; they
    // are copied now because the fields may change before the totals are read.
    toplamDegerleri_ = q.parameters;
    // Drops the sums of the previous filter, so the next call of toplamlar reads them anew.
    toplamlar_.reset();
    return q;
}

// Reads the totals on the first call after buildQuery and keeps them for later ones. The kept
// value can be filled in although the method is const.
const TRPerhar::Toplamlar& TRPerhar::toplamlar() const {
    if (toplamlar_)
        return *toplamlar_;
    Toplamlar& toplam = toplamlar_.emplace();
    // Without a query built yet there is nothing to sum, and the totals are zero.
    if (toplamSql_.isEmpty())
        return toplam;
    ormo::db::Query t(Dm->DBK_Ormodb, toplamSql_);
    // Binding comes before open, as the text has named parameters whenever a filter with a value
    // is set.
    ormo::reporting::bindValues(toplamDegerleri_, t);
    t.setForwardOnly(true);
    t.open();
    for (; !t.eof(); t.next()) {
        const double miktar = t.asDouble(QStringLiteral("Miktar"));
        toplam.Tur[t.asInt(QStringLiteral("Phtur"))] = miktar;
        // The query gives one row for each type, so the whole amount of a type goes to one side by
        // its lowest Phislem: 1 adds to Girtop, 2 to Ciktop, and another value to neither, though
        // the type's own sum is still kept.
        const int islem = t.asInt(QStringLiteral("Phislem"));
        if (islem == 1)
            toplam.Girtop += miktar;
        else if (islem == 2)
            toplam.Ciktop += miktar;
    }
    return toplam;
}

// This is where the totals are first needed, so listing the rows in the grid does not wait for
// them.
void TRPerhar::setVariables(ormo::report::Report& Rapor) {
    // The order is that of the type numbers: type 1 takes the first name, type 3 the third, PAlis.
    // A name moved here would show another type's sum.
    const char* const adlar[] = {"Maas",      "Avans",     "PAlis",   "Pirim",
                                 "Yolucreti", "Ozelavans", "Ozelatah"};
    const Toplamlar& t = toplamlar();
    // Each of the seven variables is set, with 0.0 for a type that has no movement under the
    // filter, so a sum from elsewhere cannot stand in its place. A type above 7 gets no variable
    // of its own but still counts in Girtop or Ciktop.
    for (int tur = 1; tur <= 7; ++tur) {
        const auto it = t.Tur.find(tur);
        Rapor.setVariable(QLatin1String(adlar[tur - 1]), it == t.Tur.end() ? 0.0 : it->second);
    }
    Rapor.setVariable(QStringLiteral("Girtop"), t.Girtop);
    Rapor.setVariable(QStringLiteral("Ciktop"), t.Ciktop);
}
