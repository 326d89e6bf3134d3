/*
 * Lists invoice lines under a combined invoice and stock filter, or turns the same lines into
 * labels. The report type box drives everything: tipSecildi switches the report kind and the
 * weight field, and etiket() is asked again wherever the two modes differ. The method kosullar
 * builds the one set of conditions that the list, the label preparation and the totals share, so a
 * new filter belongs there. In label mode fillWorkTable prepares the labels from the filtered
 * lines, and etiketler later reads them from the work table Dfatsatir for the layout.
 */
#include "invoicing/windows/trfatsatir.h"

#include "invoicing/fatura_etiketleri.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "reporting/windows/result_grid.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace {

// The inner joins drop a line whose invoice, account, invoice type or stock card is not found. The
// left joins keep a line whose invoice has no salesperson or whose card has no VAT group, with
// those columns null. The list, the labels and the totals all use this text, so they cover the
// same lines.
const QString kSatirKaynagi = QStringLiteral(
    "FROM Fatsatir INNER JOIN Fatura ON Fatsatir.Ffatsirano = Fatura.Sirano INNER JOIN Carikart "
    "ON Fatura.Crsirano = Carikart.Crsirano INNER JOIN Fattip ON Fatura.Ftur = Fattip.Fattip "
    "LEFT JOIN Personel ON Fatura.Fsatan = Personel.Persirano INNER JOIN Stokkart ON "
    "Fatsatir.Fsstsirano = Stokkart.Stsirano LEFT JOIN Kdvorans ON Stokkart.Kdvorani = "
    "Kdvorans.Kdvgrubu");

// Kdvorani is the rate of the stock card's VAT group, while Fskdvoran is stored on the line
// itself, so the two can differ. Mevcut is computed per card: 120 in Alinan and 45 in Satilan give
// 75.
const QString kSatirSecimi = QStringLiteral(
    "SELECT Stokkart.Stokkod, Stokkart.Barkod, Stokkart.Stokadi, Stokkart.Birim, "
    "Stokkart.Stoknot, Stokkart.Fiyat1, Stokkart.Fiyat4, Stokkart.Sonalfiy, Stokkart.Sonsatfiy, "
    "Stokkart.Alinan - Stokkart.Satilan AS Mevcut, Stokkart.Ozkod1, Stokkart.Ozkod2, "
    "Stokkart.Ozkod3, Stokkart.Birim2kar, Stokkart.Birim3kar, Fatura.Fbelgeno, Fatura.Ftarih, "
    "Fatura.Fsaat, Fatura.Fiskodu, Fatura.Fdepo, Fatura.Faciklama1, Fatura.Faciklama2, "
    "Fatura.Faciklama3, Fatura.Faciklama4, Fatura.Faciklama5, Fatura.Fvade, Fatura.Firsno, "
    "Fatura.Firstar, Fatura.Fcalistipi, Fattip.Tipprompt, Fattip.Kisaadi, Carikart.Carikod, "
    "Carikart.Unvan, Carikart.Borc, Carikart.Alacak, Carikart.Vergi_da, Carikart.Vergi_no, "
    "Carikart.Sehir, Carikart.Crozkod1, Carikart.Crozkod2, Carikart.Crozkod3, "
    "Personel.Perissoy, Kdvorans.Kdvorani, Fatsatir.Fssirano, Fatsatir.Fssatirno, "
    "Fatsatir.Fsstsirano, Fatsatir.Fssatacik, Fatsatir.Fsbirim, Fatsatir.Fsdovfiy, "
    "Fatsatir.Fsfiyat, Fatsatir.Fsmiktar, Fatsatir.Fsasilmik, Fatsatir.Fsmalfazlasi, "
    "Fatsatir.Fsiskor, Fatsatir.Fsisktop, Fatsatir.Fskdvoran, Fatsatir.Fskdvtutar, "
    "Fatsatir.Fsotvtutar, Fatsatir.Fsaratutar, Fatsatir.Fstutar, Fatsatir.Fslottar, "
    "Fatsatir.Fslotno");

const std::pair<const char*, const char*> kSatirBasliklari[] = {
    {"Fsstsirano", "Stok No"},    {"Stokkod", "Stok Kod"},      {"Stokadi", "Stok Adı"},
    {"Barkod", "Barkod"},         {"Birim", "Stok Birim"},      {"Fsbirim", "Fatura Birim"},
    {"Fsmiktar", "Miktar"},       {"Fsasilmik", "Asıl Miktar"}, {"Fsfiyat", "Fiyat"},
    {"Fsiskor", "İskonto Oranı"}, {"Fsisktop", "İskonto"},      {"Fskdvoran", "Kdv Oranı"},
    {"Fskdvtutar", "Kdv Tutarı"}, {"Fsaratutar", "Ara Tutar"},  {"Fstutar", "Tutar"},
    {"Ftarih", "Tarih"},          {"Fbelgeno", "Belge No"},     {"Tipprompt", "Fatura Tipi"},
    {"Carikod", "Cari Kod"},      {"Unvan", "Ünvan"},           {"Kdvorani", "Ürün Kdv"},
};

} // namespace

TRFatsatir::TRFatsatir(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Fatura Satırları Raporu"),
                         .kind = 30,
                         .placement = QStringLiteral("RFatsatir")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RFatsatir"));
    QWidget* sayfa = filterForm()->parentWidget();
    const FiltreSutunlari s = FiltreSutunlariEkle(sayfa, filterForm());
    Filtre = std::make_unique<FaturaRaporFiltresi>(sayfa, s.Sol, s.Sag,
                                                   FaturaRaporFiltresi::PersonelKodu,
                                                   QStringLiteral(" Fatura Vade Aralığı "));
    s.Sol->addRow(QStringLiteral("Başlangıç Stok Kod"),
                  EStbas.olustur(sayfa, QStringLiteral("EStbas"), false));
    s.Sol->addRow(QStringLiteral("Bitiş Stok Kod"),
                  EStbit.olustur(sayfa, QStringLiteral("EStbit"), false));
    for (int i = 0; i < 3; ++i)
        Estozkod[i] = ormo::ui::textField(sayfa, QStringLiteral("Estozkod%1").arg(i + 1), 10);
    s.Sol->addRow(QStringLiteral(" Stok Özel Kodları "),
                  ormo::ui::sideBySide({Estozkod[0], Estozkod[1], Estozkod[2]}, sayfa));
    RFiysifir = ormo::ui::comboField(sayfa, QStringLiteral("RFiysifir"),
                                     {QStringLiteral("Göster"), QStringLiteral("Gösterme"),
                                      QStringLiteral("Sadece Sıfırları Göster")});
    s.Sag->addRow(QStringLiteral(" Fiyatı Sıfır Olan Kayıtları "), RFiysifir);
    Eraportip = ormo::ui::comboField(
        sayfa, QStringLiteral("Eraportip"),
        {QStringLiteral("Fatura Satır Raporu"), QStringLiteral("Fatura Etiketleri")});
    s.Sag->addRow(QStringLiteral(" Rapor Tipi "), Eraportip);
    Emakskg = ormo::ui::numberField(sayfa, QStringLiteral("Emakskg"), 2);
    Emakskg->setValue(10);
    LMakskg = ormo::ui::sideBySide({Emakskg}, sayfa);
    s.Sag->addRow(QStringLiteral(" Maks.Kg"), LMakskg);
    // The type box starts on its first entry, the line report, which needs no weight. tipSecildi
    // shows the row once labels are chosen.
    s.Sag->setRowVisible(LMakskg, false);
    // Kept because tipSecildi has to reach this form again to show or hide the weight row.
    sag_ = s.Sag;
    connect(Eraportip, &QComboBox::currentIndexChanged, this, [this] { tipSecildi(); });
    connect(RFiysifir, &QComboBox::currentIndexChanged, this, [this] { tipSecildi(); });
    setOrderings(
        {{QStringLiteral("Tarih"), QStringLiteral("ORDER BY Fatura.Ftarih")},
         {QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
         {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
         {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
          QStringLiteral("ORDER BY Carikart.Crsirano")},
         {QStringLiteral("Vade"), QStringLiteral("ORDER BY Fatura.Fvade")},
         {QStringLiteral("Belge Numarası"), QStringLiteral("ORDER BY Fatura.Fbelgeno")},
         {QStringLiteral("Stok Koduna Göre"), QStringLiteral("ORDER BY Stokkart.Stokkod")},
         {QStringLiteral("Stok Adına Göre"), QStringLiteral("ORDER BY Stokkart.Stokadi")}});
    dateColumns_ << QStringLiteral("Ftarih") << QStringLiteral("Fvade") << QStringLiteral("Firstar")
                 << QStringLiteral("Fslottar");
    finishFilters();
    resize(1180, 720);
}

void TRFatsatir::firstShown() {
    Filtre->Ac();
    EStbas.Alan->setFocus();
}

// Keeps the report kind and the weight row in step with the type box: 71 with the row visible for
// labels, 30 with the row hidden for lines.
void TRFatsatir::tipSecildi() {
    setReportKind(etiket() ? 71 : 30);
    sag_->setRowVisible(LMakskg, etiket());
}

// Tests the position in Eraportip, so the entries given in the constructor must keep their order.
bool TRFatsatir::etiket() const {
    return Eraportip->currentIndex() == 1;
}

void TRFatsatir::clearFilters() {
    // The report type, the zero-price choice and the maximum weight keep their values.
    Filtre->Temizle();
    EStbas.Alan->clear();
    EStbit.Alan->clear();
    for (QLineEdit* e : Estozkod)
        e->clear();
    // Goes back to the first ordering button. front() needs a list that is not empty, so RSiralama
    // must hold at least one button by now.
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
}

// The two stock code fields are tried first. Only when field is neither of them does the invoice
// filter get the request.
void TRFatsatir::pickFor(QWidget* field) {
    if (!StokAlaniSec({&EStbas, &EStbit}, field, this))
        Filtre->Sec(field, this);
}

bool TRFatsatir::parametersComplete() {
    // A weight of 0 or below would split a line into labels without end.
    if (etiket() && Emakskg->value() <= 0) {
        UyariMesaj(QStringLiteral("Maks.Kg Sıfırdan Büyük Olmalıdır !.."), 0);
        Emakskg->setFocus();
        return false;
    }
    return true;
}

// Adds conditions and their bound values side by side. The stock conditions go in through the
// callback of Filtre->Kosullar, and the zero-price condition follows after it.
void TRFatsatir::kosullar(QStringList& Kosul, QVariantMap& Parametre) const {
    Filtre->Kosullar(Kosul, Parametre, [this](QStringList& k, QVariantMap& p) {
        // An empty field adds neither a condition nor a parameter. With "A100" in EStbas the
        // condition becomes "Stokkart.Stokkod >= :Stbas" and Stbas is bound to A100, so typed text
        // never becomes part of the SQL. The name after the colon and the key in the map must stay
        // the same.
        const auto ekle = [&](const QString& ifade, const QString& ad, const QString& deger) {
            if (deger.isEmpty())
                return;
            k << ifade + QStringLiteral(" :") + ad;
            p.insert(ad, deger);
        };
        // Both ends belong to the range: with the same code in both fields, just that stock code
        // is listed.
        ekle(QStringLiteral("Stokkart.Stokkod >="), QStringLiteral("Stbas"), EStbas.Alan->text());
        ekle(QStringLiteral("Stokkart.Stokkod <="), QStringLiteral("Stbit"), EStbit.Alan->text());
        // The loop counts from 0 but the columns from 1: the second field, Estozkod[1], gives
        // "Stokkart.Ozkod2 = :Stozkod2".
        for (int i = 0; i < 3; ++i)
            ekle(QStringLiteral("Stokkart.Ozkod%1 =").arg(i + 1),
                 QStringLiteral("Stozkod%1").arg(i + 1), Estozkod[i]->text());
    });
    // Index 0 shows all prices and adds nothing. In SQL a null price meets neither "<> 0" nor "=
    // 0", so a line without a price is listed only under index 0.
    if (RFiysifir->currentIndex() == 1)
        Kosul << QStringLiteral("Fatsatir.Fsfiyat <> 0");
    else if (RFiysifir->currentIndex() == 2)
        Kosul << QStringLiteral("Fatsatir.Fsfiyat = 0");
}

ormo::reporting::ReportWindow::QueryParts TRFatsatir::buildQuery() {
    QueryParts q;
    q.select = kSatirSecimi;
    q.from = kSatirKaynagi;
    kosullar(q.conditions, q.parameters);
    q.key = QStringLiteral("Fssirano");
    return q;
}

// Labels alone need preparation; the line report reads its tables directly. The conditions are
// built anew from the filter fields, the same way as for the list.
void TRFatsatir::fillWorkTable() {
    if (!etiket())
        return;
    // The labels of every line listed, in the list's order.
    QStringList k;
    QVariantMap p;
    kosullar(k, p);
    ormo::db::Query q(Dm->DBK_Ormodb);
    // The line number is appended to the chosen order as a tie-breaker. Sorted by date, the clause
    // ends in "Fatura.Ftarih, Fatsatir.Fssirano", so lines of the same day always come in the same
    // order.
    KosullaAc(q,
              QStringLiteral("SELECT Fatsatir.Fsstsirano, Stokkart.Stokkod, Stokkart.Stokadi, "
                             "Carikart.Unvan, Fatsatir.Fsmiktar ") +
                  kSatirKaynagi,
              k, p, chosenOrder() + QStringLiteral(", Fatsatir.Fssirano"));
    // parametersComplete has refused a weight of 0 or below in label mode, which this split relies
    // on.
    FaturaEtiketHazirla(Dm->DBK_Ormodb, q, Emakskg->value());
}

// Names the columns for the grid. The query selects more than these, for example Mevcut and
// Fslotno, which the layouts can use through FrDbRapor.
void TRFatsatir::resultShown() {
    GridSutunlariniGoster(RxRapor, resultColumns(),
                          {"Fsstsirano", "Stokkod",  "Stokadi",   "Barkod",     "Stoknot",
                           "Birim",      "Fsbirim",  "Fsmiktar",  "Fsasilmik",  "Fsfiyat",
                           "Fsiskor",    "Fsisktop", "Fskdvoran", "Fskdvtutar", "Fsaratutar",
                           "Fstutar",    "Ftarih",   "Fbelgeno",  "Tipprompt",  "Carikod",
                           "Unvan",      "Kdvorani"});
}

// Matches the field in any letter case. A field without an entry is its own caption, as Stoknot is
// in this grid.
QString TRFatsatir::captionFor(const QString& field) const {
    for (const auto& [ad, baslik] : kSatirBasliklari)
        if (field.compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(baslik);
    return field;
}

// Runs Secim over the lines of the current filter, one row per distinct value of Grup, sorted by
// Grup. A column in Secim must either be named in Grup or stand inside an aggregate such as SUM or
// MIN, or the database may reject the statement. Secim needs no trailing space, since one is added
// here.
ormo::report::DataSet TRFatsatir::toplamlar(const QString& Secim, const QString& Grup) const {
    QStringList k;
    QVariantMap p;
    kosullar(k, p);
    ormo::db::Query q(Dm->DBK_Ormodb);
    KosullaAc(q, Secim + u' ' + kSatirKaynagi, k, p,
              QStringLiteral("GROUP BY ") + Grup + QStringLiteral(" ORDER BY ") + Grup);
    return ormo::report::DataSet::fromQuery(q);
}

// One row per line type, prompt and rate of the card's VAT group. Lines whose card has no group
// gather in a row with a null rate instead of being lost.
ormo::report::DataSet TRFatsatir::kdvToplamlari() const {
    return toplamlar(QStringLiteral("SELECT Fatsatir.Fstur, Fattip.Tipprompt, Kdvorans.Kdvorani, "
                                    "SUM(Fatsatir.Fskdvtutar) AS ToplaFskdvtutar, "
                                    "SUM(Fatsatir.Fstutar) AS ToplaFstutar"),
                     QStringLiteral("Fatsatir.Fstur, Fattip.Tipprompt, Kdvorans.Kdvorani"));
}

// MIN picks one prompt per line type, so Fstur can stay the only grouping column and a type never
// splits into several rows.
ormo::report::DataSet TRFatsatir::tipToplamlari() const {
    return toplamlar(QStringLiteral("SELECT Fatsatir.Fstur, SUM(Fatsatir.Fsmiktar) AS MikToplam, "
                                    "MIN(Fattip.Tipprompt) AS Tippromt, SUM(Fatsatir.Fskdvtutar) "
                                    "AS ToplaFskdvtutar, SUM(Fatsatir.Fsaratutar) AS "
                                    "ToplaFsaratutar, SUM(Fatsatir.Fstutar) AS ToplaFstutar"),
                     QStringLiteral("Fatsatir.Fstur"));
}

ormo::report::DataSet TRFatsatir::etiketler() const {
    // A label for every line of the report, or several: read a slice at a time.
    return ormo::reporting::orderedRows(
        Dm->DBK_Ormodb,
        QStringLiteral("SELECT Dfstsirano AS Stsirano, Dfstokkod AS Stokkod, Dfstokadi AS "
                       "Stokadi, Dfaciklama AS Unvan, Dfmiktar AS Miktar FROM %1")
            .arg(Dm->DBK_Ormodb.work(QStringLiteral("Dfatsatir"))),
        QStringLiteral("ORDER BY Dfaciklama, Dfstokkod"), QStringLiteral("Sirano"), {});
}

// The incoming and outgoing quantities are derived from the totals per line type, not by walking
// through the listed lines.
void TRFatsatir::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("TarihBas"), RaporTarihi(Filtre->Tarbas, QString()));
    Rapor.setVariable(QStringLiteral("TarihBit"), RaporTarihi(Filtre->Tarbit, QString()));
    double giren = 0, cikan = 0;
    const ormo::report::DataSet t = tipToplamlari();
    // The conditional expression chooses which variable is added to. Type 1 goes to giren and
    // every other type to cikan: sums of 40 for type 1, 25 for type 2 and 5 for type 3 give 40 and
    // 30.
    for (int i = 0; i < t.rowCount(); ++i)
        (t.value(i, QStringLiteral("Fstur")).toInt() == 1 ? giren : cikan) +=
            t.value(i, QStringLiteral("MikToplam")).toDouble();
    Rapor.setVariable(QStringLiteral("GirenMiktar"), giren);
    Rapor.setVariable(QStringLiteral("CikanMiktar"), cikan);
}

// The layouts find their data under these names, so renaming one breaks the layouts that use it.
// Each totals method queries the database when called, and frEtikets is supplied only in label
// mode.
void TRFatsatir::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("FrDbRapor"), result());
    Rapor.setDataSet(QStringLiteral("frKdvtoplam"), kdvToplamlari());
    Rapor.setDataSet(QStringLiteral("frToplamlar"), tipToplamlari());
    if (etiket())
        Rapor.setDataSet(QStringLiteral("frEtikets"), etiketler());
}
