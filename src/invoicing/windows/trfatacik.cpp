/*
 * Lists the accounts that have open invoices, with the amount left and the plain and weighted
 * average due dates, and can print or export the invoices behind them. The list and the invoice
 * detail are built from the same two pieces: kaynak gives the joined source and kosullar the
 * filter conditions with their values. They belong together, because kaynak may write the
 * placeholder :Satan whose value only kosullar supplies. prepareReport takes the detail for the
 * whole list, BaktarClick for one account.
 */
#include "invoicing/windows/trfatacik.h"

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/secim_kutusu.h"
#include "invoicing/windows/fatura_rapor_filtresi.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace {

// An invoice is open while it is not marked closed and something of it is left; a mark with no
// value counts as none, as an empty one.
const QString kAcik = QStringLiteral(
    "COALESCE(Fatura.Kapanmis, '') <> 'K' AND Fatura.Ftutar - COALESCE(Fatura.Kapanan, 0) <> 0");
// The outer brackets are needed because kaynak multiplies this text by Fvade; without them only
// Ftutar would be multiplied. An empty Kapanan counts as 0: 1000 with 400 closed leaves 600, and
// with nothing entered it leaves 1000.
const QString kAcikKalan = QStringLiteral("(Fatura.Ftutar - COALESCE(Fatura.Kapanan, 0))");

} // namespace

TRFatacik::TRFatacik(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Açık Faturalar Raporu..."),
                         .kind = 106,
                         .placement = QStringLiteral("RFatacik")},
                   parent) {
    // The window deletes itself when closed, so it has to be created with new and a pointer to it
    // is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RFatacik"));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    Filtre = std::make_unique<CariFiltreBlogu>(sayfa, form,
                                               CariFiltreBlogu::Kod | CariFiltreBlogu::Ad |
                                                   CariFiltreBlogu::Ozkod |
                                                   CariFiltreBlogu::FarkliOzkod);
    RPersonel = ormo::ui::comboField(sayfa, QStringLiteral("RPersonel"));
    BPertemizle = ormo::ui::toolButton(sayfa, QStringLiteral("BPertemizle"), QStringLiteral("X"),
                                       QStringLiteral("Personel seçimini temizle"));
    form->addRow(QStringLiteral(" Personel "),
                 ormo::ui::sideBySide({RPersonel, BPertemizle}, sayfa));
    // 0 stands for no choice: the queries filter by person only when the box gives a value above
    // 0.
    connect(BPertemizle, &QToolButton::clicked, this, [this] { KutuSec(RPersonel, 0); });
    EBakkucuk = ormo::ui::numberField(sayfa, QStringLiteral("EBakkucuk"));
    EBakbuyuk = ormo::ui::numberField(sayfa, QStringLiteral("EBakbuyuk"));
    form->addRow(QStringLiteral(" Bakiye Aralığı "),
                 ormo::ui::sideBySide({EBakkucuk, EBakbuyuk}, sayfa));
    // The pointers are taken by reference, so the call sets the member fields themselves. Each
    // pair is the lower and upper end of one range.
    const auto tarihler = [&](ormo::ui::DateEdit*& a, ormo::ui::DateEdit*& b, const char* ad1,
                              const char* ad2, const QString& baslik) {
        a = ormo::ui::dateField(sayfa, QString::fromLatin1(ad1));
        b = ormo::ui::dateField(sayfa, QString::fromLatin1(ad2));
        form->addRow(baslik, ormo::ui::sideBySide({a, b}, sayfa));
    };
    tarihler(ETarkucuk, ETarbuyuk, "ETarkucuk", "ETarbuyuk",
             QStringLiteral(" Ağırlıklı Ort.Tarih Aralığı "));
    tarihler(EOrttarkucuk, EOrttarbuyuk, "EOrttarkucuk", "EOrttarbuyuk",
             QStringLiteral(" Ortalama Tarih Aralığı "));
    // The average dates order by the date itself, not by its text.
    setOrderings({{QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
                  {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
                  {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
                   QStringLiteral("ORDER BY Carikart.Crsirano")},
                  {QStringLiteral("Bakiyeye Göre"),
                   QStringLiteral("ORDER BY Carikart.Borc - Carikart.Alacak, Carikart.Crsirano")},
                  {QStringLiteral("Ağırlıklı Ortalama Tarihine Göre"),
                   QStringLiteral("ORDER BY A.OrtAgirlikVade, Carikart.Crsirano")},
                  {QStringLiteral("Ortalama Tarihe Göre"),
                   QStringLiteral("ORDER BY A.Ortvade, Carikart.Crsirano")}});
    // Columns that hold day numbers and are to be read as dates. The first two belong to the list,
    // the last two to the invoices of ayrinti, which passes on this same list; the names must
    // match the aliases in the two queries.
    dateColumns_ << QStringLiteral("OrtVade") << QStringLiteral("OrtAgirlikVade")
                 << QStringLiteral("Tarih") << QStringLiteral("Vade");
    finishFilters();
    resize(980, 640);
}

void TRFatacik::firstShown() {
    PersonelKutusuDoldur(RPersonel, Dm->DBK_Ormodb);
    Filtre->EKodbas->setFocus();
}

// Sets the values that kosullar takes as no limit, such as 0 for the balances and the person. The
// ordering goes back to the first button, so the order of the radio buttons decides the default.
void TRFatacik::clearFilters() {
    Filtre->Temizle();
    for (ormo::ui::DateEdit* d : {ETarkucuk, ETarbuyuk, EOrttarkucuk, EOrttarbuyuk})
        d->setDate({});
    EBakkucuk->setValue(0);
    EBakbuyuk->setValue(0);
    KutuSec(RPersonel, 0);
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
}

void TRFatacik::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

// Builds the FROM part. The inner query sums per account over its open invoices, the outer one
// rounds the results, and the inner join drops accounts with no open invoice. With 1000 left due
// on day 45000 and 3000 due on day 45010, the plain average is 45005; the weighted one is 45007.5,
// which rounds to 45008.
QString TRFatacik::kaynak() const {
    // Per account over its open invoices: what is left, the plain and the weighted average of
    // the due dates as day numbers, rounded half to even; an account whose open amounts add up
    // to 0 has no weighted date.
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    // The test must stay the same as in kosullar, which binds :Satan; otherwise the query would
    // have a placeholder without a value.
    const QString satici =
        KutuSecili(RPersonel) > 0 ? QStringLiteral(" AND Fatura.Fsatan = :Satan") : QString();
    // The CASE has no ELSE, so the weighted date is null when the open sum rounds to 0.00, as with
    // 500 and -500, and the division by that sum is not reached. One arg call fills all the
    // places, and %5 is used twice.
    return QStringLiteral("FROM Carikart INNER JOIN (SELECT G.Crsirano, %1 AS Toptutar, %2 AS "
                          "Ortvade, CASE WHEN %3 <> 0 THEN %4 END AS OrtAgirlikVade FROM (SELECT "
                          "Fatura.Crsirano, SUM(%5) AS Acik, AVG(Fatura.Fvade) AS Vadeort, "
                          "SUM(Fatura.Fvade * %5) AS Agirlik FROM Fatura WHERE %6%7 GROUP BY "
                          "Fatura.Crsirano) G) A ON A.Crsirano = Carikart.Crsirano")
        .arg(d.roundHalfEven(QStringLiteral("G.Acik"), 2),
             d.roundHalfEven(QStringLiteral("G.Vadeort"), 0),
             d.roundHalfEven(QStringLiteral("G.Acik"), 2),
             d.roundHalfEven(QStringLiteral("G.Agirlik / G.Acik"), 0), kAcikKalan, kAcik, satici);
}

// Adds the conditions and their values side by side, for buildQuery as well as for ayrinti. A
// chosen person has to match the account's Csatici here, on top of the invoice's Fsatan in kaynak;
// both use the one value :Satan.
void TRFatacik::kosullar(QStringList& k, QVariantMap& p) const {
    Filtre->Kosullar(k, p);
    if (const int satici = KutuSecili(RPersonel); satici > 0) {
        k << QStringLiteral("Carikart.Csatici = :Satan");
        p.insert(QStringLiteral("Satan"), satici);
    }
    // 0 means no limit, so each end works alone: with 0 and 500 only the upper condition is added,
    // and an account at -200 is listed too.
    if (EBakkucuk->value() != 0) {
        k << QStringLiteral("Carikart.Borc - Carikart.Alacak >= :Bakkucuk");
        p.insert(QStringLiteral("Bakkucuk"), EBakkucuk->value());
    }
    if (EBakbuyuk->value() != 0) {
        k << QStringLiteral("Carikart.Borc - Carikart.Alacak <= :Bakbuyuk");
        p.insert(QStringLiteral("Bakbuyuk"), EBakbuyuk->value());
    }
    // An account without a weighted date drops out as soon as this range is limited, since in SQL
    // a comparison with null is not true.
    TarihAraligi(k, p, QStringLiteral("A.OrtAgirlikVade"), ETarkucuk, ETarbuyuk,
                 QStringLiteral("Agirlik"));
    TarihAraligi(k, p, QStringLiteral("A.Ortvade"), EOrttarkucuk, EOrttarbuyuk,
                 QStringLiteral("Ort"));
}

// Bakiye is the balance of the whole account, while Toptutar covers only its open invoices, so the
// two may differ. Because kaynak groups by account, each Crsirano occurs once and can serve as the
// key.
ormo::reporting::ReportWindow::QueryParts TRFatacik::buildQuery() {
    QueryParts q;
    q.select = QStringLiteral(
        "SELECT Carikart.Crsirano, Carikart.Carikod, Carikart.Unvan, Carikart.Yetkili, "
        "Carikart.Telefon1, Carikart.Telefon2, Carikart.Adres1, Carikart.Adres2, "
        "Carikart.Adres3, Carikart.Sehir, Carikart.Borc, Carikart.Alacak, Carikart.Borc - "
        "Carikart.Alacak AS Bakiye, A.Toptutar, A.Ortvade AS OrtVade, A.OrtAgirlikVade");
    q.from = kaynak();
    kosullar(q.conditions, q.parameters);
    q.key = QStringLiteral("Crsirano");
    return q;
}

std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRFatacik::offThreadBuild() {
    // Each slice of the list would group the open invoices again: the list is read whole, off
    // the window's thread.
    return OffThreadBuild{.readWhole = true};
}

ormo::report::DataSet TRFatacik::ayrinti(int Crsirano) const {
    // The invoices of the accounts listed that are not cancelled, not closed and whose open
    // amount rounded to a whole number is not 0, sales and purchases alike.
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    QStringList k;
    QVariantMap p;
    // Using the list's own conditions keeps the detail to accounts that the filters let through,
    // and it also binds :Satan for kaynak and for the test below.
    kosullar(k, p);
    // These tests act on the invoices joined below, not on those summed inside kaynak. An invoice
    // with 0.40 left rounds to 0 and gets no row here, though it still counts in the account's
    // Toptutar.
    k << kAcik << QStringLiteral("COALESCE(Fatura.Iptal, '') <> 'x'")
      << d.roundHalfEven(kAcikKalan, 0) + QStringLiteral(" <> 0")
      << QStringLiteral("Fatura.Fcalistipi IN (1, 2)");
    // Needed again although kaynak has it: the join below brings in the account's invoices anew,
    // those of other persons included.
    if (KutuSecili(RPersonel) > 0)
        k << QStringLiteral("Fatura.Fsatan = :Satan");
    // 0 stands for all listed accounts, another value for that one account.
    if (Crsirano != 0) {
        k << QStringLiteral("Carikart.Crsirano = :Hesap");
        p.insert(QStringLiteral("Hesap"), Crsirano);
    }
    ormo::db::Query q(Dm->DBK_Ormodb);
    // In the result Kapanmis is the amount closed so far, taken from Kapanan, and not the mark
    // that kAcik tests under the same name.
    KosullaAc(q,
              QStringLiteral("SELECT DISTINCT Fatura.Crsirano, Fatura.Fbelgeno AS Belgeno, "
                             "Fatura.Ftarih AS Tarih, Fatura.Fvade AS Vade, Fatura.Ftutar AS "
                             "Tutar, Fatura.Kapanan AS Kapanmis, %1 AS Acikkalan %2 INNER JOIN "
                             "Fatura ON Fatura.Crsirano = Carikart.Crsirano")
                  .arg(d.roundHalfEven(kAcikKalan, 2), kaynak()),
              k, p, QStringLiteral("ORDER BY Fatura.Crsirano, Fatura.Ftarih, Fatura.Fbelgeno"));
    return ormo::report::DataSet::fromQuery(q, dateColumns_);
}

void TRFatacik::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("frdbRapor"), result());
    Rapor.setDataSet(QStringLiteral("frFatAyrinti"), ayrinti());
}

void TRFatacik::BaktarClick() {
    // The account list, then the open invoices of the account under the cursor: in an Excel
    // workbook its sheet "Ayrintilar", in a dBase table of that name beside the list's.
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(exportName());
    if (d.exec() != 1)
        return;
    const ormo::report::DataSet& liste = result();
    ormo::report::DataSet detay;
    // An empty list has no account to ask for, and detay stays empty.
    if (liste.rowCount() > 0) {
        const QModelIndex satir = RxRapor->currentIndex();
        // With no cell selected the first account is taken. The grid's row number is used directly
        // as a row of the list, which holds only while both are in the same order.
        detay = ayrinti(
            liste.value(satir.isValid() ? satir.row() : 0, QStringLiteral("Crsirano")).toInt());
    }
    const QString ayrintilar = QStringLiteral("Ayrintilar");
    if (ExceleAktariliyor(d)) {
        std::vector<ormo::report::XlsxSheet> ek;
        // The sheet refers to detay by address, so detay has to outlive the export; that is why it
        // is declared at the level of the method.
        if (liste.rowCount() > 0)
            ek.push_back(
                {&detay, ormo::report::ExportOptions{.sheetName = ayrintilar, .title = {}}});
        // SonAyrinti is set only when the export succeeded and a detail sheet went with it;
        // otherwise it keeps its earlier value.
        if (SorguyuDisaAktar(d, liste, ek) && !ek.empty())
            SonAyrinti = d.HedefDosya();
        return;
    }
    // The list goes first; if it fails or is empty, no detail table is written.
    if (!SorguyuDisaAktar(d, liste) || liste.rowCount() == 0)
        return;
    // The name is joined on without a separator, so HedefYol has to end in one: D:/aktar/ gives
    // D:/aktar/Ayrintilar. The export gets the path without an extension, and SonAyrinti records
    // it with .dbf.
    const QString yol = d.HedefYol() + ayrintilar;
    if (TabloDisaAktar(detay, yol, d.EDosyatipi->currentRow(), 1, ayrintilar))
        SonAyrinti = yol + QStringLiteral(".dbf");
}
