/*
 * Runs the Ba-Bs report: filters go in, work tables are prepared, and the result is shown, printed
 * or exported. fillWorkTable passes the values of filtre() to BaBsRaporHazirla; buildQuery and
 * setVariables then read Dbabsrapor, and belgeSatirlari reads the documents in Dbabsrapayr, so the
 * tables must be prepared before the others run. resultShown loads the documents below the limit
 * once per result, while satirBelgeleri reloads the "Faturalar" page each time the current row
 * changes. Printing and export take their rows from these grids, not from a new query.
 */
#include "reporting/windows/trbsformu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The position is the month number: 0 stands for the whole year, 1 for January, 12 for December.
// aySecildi uses the index directly in a QDate, so the order must not change.
const QStringList kAylar = {
    QStringLiteral("Tümü"),    QStringLiteral("Ocak"),   QStringLiteral("Şubat"),
    QStringLiteral("Mart"),    QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),
    QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos"),
    QStringLiteral("Eylül"),   QStringLiteral("Ekim"),   QStringLiteral("Kasım"),
    QStringLiteral("Aralık")};

// Text of the group entry that stands for no restriction; firstShown gives it the key -2.
const QString kSecilmemis = QStringLiteral("___TÜM KAYITLAR___");

// A page of documents with its buttons.
QWidget* belgeSayfasi(const QString& ad, QTableView* grid,
                      std::initializer_list<QPushButton*> dugmeler) {
    auto* w = ormo::ui::named(new QWidget, ad);
    auto* v = new QVBoxLayout(w);
    v->addWidget(grid, 1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    for (QPushButton* b : dugmeler) {
        // The buttons arrive as children of the window. They are moved to the page here, because h
        // gets a parent widget only with the addLayout below.
        b->setParent(w);
        h->addWidget(b);
    }
    v->addLayout(h);
    return w;
}

} // namespace

TRBsformu::TRBsformu(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Ba-Bs Formu Raporu ..."),
                         .kind = 150,
                         .placement = QStringLiteral("RBabsform")},
                   parent) {
    // The window is deleted when it closes, so it has to be created with new, and a pointer to it
    // must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RBsformu"));
    EKodbas = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbas"), 20);
    EKodbit = ormo::ui::textField(Sayfa1, QStringLiteral("EKodbit"), 20);
    ETarbas = ormo::ui::dateField(Sayfa1, QStringLiteral("ETarbas"));
    ETarbit = ormo::ui::dateField(Sayfa1, QStringLiteral("ETarbit"));
    EAylar = ormo::ui::comboField(Sayfa1, QStringLiteral("EAylar"), kAylar);
    // No month is chosen at the start, as the dates are not taken from one.
    EAylar->setCurrentIndex(-1);
    EUstlimit = ormo::ui::numberField(Sayfa1, QStringLiteral("EUstlimit"));
    // The index is the value used later: 0 is Ba and 1 is Bs, both in fillWorkTable and in
    // BaBsFiltresi::Raportipi. Reordering the entries would swap the two reports.
    ERaportipi = ormo::ui::comboField(Sayfa1, QStringLiteral("ERaportipi"),
                                      {QStringLiteral("Ba Formu"), QStringLiteral("Bs Formu")});
    // The arrays count from 0 and the object names from 1: EOzkod[0] is named "EOzkod1".
    for (int i = 0; i < 3; ++i) {
        EOzkod[i] = ormo::ui::textField(Sayfa1, QStringLiteral("EOzkod%1").arg(i + 1), 10);
        ENozkod[i] = ormo::ui::textField(Sayfa1, QStringLiteral("ENozkod%1").arg(i + 1), 10);
    }
    ECarihesdur = ormo::ui::comboField(
        Sayfa1, QStringLiteral("ECarihesdur"),
        {QStringLiteral("Hepsi"), QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    ECarigrubu = ormo::ui::comboField(Sayfa1, QStringLiteral("ECarigrubu"));
    const QStringList ekle = {QStringLiteral("Ekle"), QStringLiteral("Ekleme")};
    ECarigidfat = ormo::ui::comboField(Sayfa1, QStringLiteral("ECarigidfat"), ekle);
    EGiderfis = ormo::ui::comboField(Sayfa1, QStringLiteral("EGiderfis"), ekle);
    filterForm()->addRow(QStringLiteral("Başlangıç Cari Kodu"), EKodbas);
    filterForm()->addRow(QStringLiteral("Bitiş Cari Kodu"), EKodbit);
    filterForm()->addRow(QStringLiteral(" Rapor Tarih Aralığı "),
                         ormo::ui::sideBySide({ETarbas, ETarbit, EAylar}));
    filterForm()->addRow(QStringLiteral(" Rapor Üst Limiti "), EUstlimit);
    filterForm()->addRow(QStringLiteral(" Rapor Tipi "), ERaportipi);
    filterForm()->addRow(QStringLiteral(" Özel Kodlar "),
                         ormo::ui::sideBySide({EOzkod[0], EOzkod[1], EOzkod[2]}));
    filterForm()->addRow(QStringLiteral(" Özel Kodu Farklı Olanlar "),
                         ormo::ui::sideBySide({ENozkod[0], ENozkod[1], ENozkod[2]}));
    filterForm()->addRow(QStringLiteral(" Cari Hesap Durumu "), ECarihesdur);
    filterForm()->addRow(QStringLiteral(" Cari Grubu "), ECarigrubu);
    filterForm()->addRow(QStringLiteral(" Cari Bağlantılı Gider Faturalarını"), ECarigidfat);
    filterForm()->addRow(QStringLiteral(" Gider Fişlerini "), EGiderfis);
    // The first ordering is also the default, because clearFilters checks the first radio button
    // in RSiralama.
    setOrderings({{QStringLiteral("Ünvana Göre"), BaBsSiralama(0)},
                  {QStringLiteral("Cari Koda Göre"), BaBsSiralama(1)},
                  {QStringLiteral("Tutara Göre"), BaBsSiralama(2)},
                  {QStringLiteral("Vergi Dairesine Göre"), BaBsSiralama(3)}});
    dateColumns_ << QStringLiteral("Belgetar");
    Bonizle->setText(QStringLiteral("Önizle"));
    // Kept as it stands: the reconciliation has no action.
    BMutabakat =
        ormo::ui::button(GRapbut, QStringLiteral("BMutabakat"), QStringLiteral("Mütabakat"));
    GRapbut->layout()->addWidget(BMutabakat);

    DBRapAyr = ormo::ui::named(new QTableView, QStringLiteral("DBRapAyr"));
    DBLimalti = ormo::ui::named(new QTableView, QStringLiteral("DBLimalti"));
    // Makes a button and connects its click. The parameter tik is auto so that lambdas of
    // different types fit, and the window is the context object, so the connection ends with it.
    const auto dugme = [this](const char* ad, const QString& metin, auto tik) {
        QPushButton* b = ormo::ui::button(this, QString::fromLatin1(ad), metin);
        connect(b, &QPushButton::clicked, this, tik);
        return b;
    };
    const auto rapora = [this] { Sayfalar->setCurrentWidget(Sayfa2); };
    SMutabakat =
        belgeSayfasi(QStringLiteral("SMutabakat"), DBRapAyr,
                     {dugme("BOnizle2", QStringLiteral("Önizle"), [this] { BonizleClick(); }),
                      dugme("BTasarla2", QStringLiteral("Tasarla"), [this] { BTasarlaClick(); }),
                      dugme("BAktar2", QStringLiteral("Aktar"), [this] { BaktarClick(); }),
                      dugme("BGeri2", QStringLiteral("Geri"), rapora),
                      dugme("BCikis3", QStringLiteral("Çık"), [this] { close(); })});
    SLimitalti = belgeSayfasi(QStringLiteral("SLimitalti"), DBLimalti,
                              {dugme("BAktar3", QStringLiteral("Aktar"), [this] { BaktarClick(); }),
                               dugme("BGeri3", QStringLiteral("Geri"), rapora),
                               dugme("BCikis4", QStringLiteral("Çık"), [this] { close(); })});
    Sayfalar->addTab(SMutabakat, QStringLiteral("Faturalar"));
    Sayfalar->addTab(SLimitalti, QStringLiteral("Limit Altındakiler"));
    // activated is sent only when the user picks an entry, and also when the same month is picked
    // again. Setting the index in code, as above, leaves the dates alone.
    connect(EAylar, &QComboBox::activated, this, [this](int ay) { aySecildi(ay); });
    finishFilters();
    resize(1100, 660);
}

void TRBsformu::firstShown() {
    // Every group by name.
    ormo::db::Query q(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT Sirano, Aciklama FROM Carigrup ORDER BY Aciklama"));
    anahtarKutusuTablodan(ECarigrubu, q, QStringLiteral("Carigrup"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    // The first entry, as the helper leaves it, is turned into the one for all groups. This relies
    // on the helper putting an entry of its own before the groups; otherwise the first group by
    // name would be overwritten. filtre() passes the key -2 on as Carigrubu.
    ECarigrubu->setItemText(0, kSecilmemis);
    ECarigrubu->setItemData(0, -2);
    ECarigrubu->setCurrentIndex(0);
    clearFilters();
    EKodbas->setFocus();
}

// Sets the date range to the chosen month of the current year, or to the whole year for entry 0.
// The last day is found by going one month on and one day back: for 2 in a leap year, 1 February
// becomes 1 March and then 29 February. December passes through 1 January of the next year and
// ends on the 31st.
void TRBsformu::aySecildi(int ay) {
    const int yil = QDate::currentDate().year();
    const QDate bas = ay <= 0 ? QDate(yil, 1, 1) : QDate(yil, ay, 1);
    ETarbas->setDate(bas);
    ETarbit->setDate(ay <= 0 ? QDate(yil, 12, 31) : bas.addMonths(1).addDays(-1));
}

void TRBsformu::clearFilters() {
    EKodbas->clear();
    EKodbit->clear();
    ETarbas->setDate(QDate::currentDate());
    ETarbit->setDate(QDate::currentDate());
    EUstlimit->setValue(8000);
    ERaportipi->setCurrentIndex(1);
    // front() needs at least one radio button, so setOrderings has to run before this method; the
    // constructor sees to that.
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
    // In these two boxes 0 is "Ekle" and 1 is "Ekleme", so the defaults leave out the "Gider
    // Fişleri" and include the expense invoices linked to accounts.
    EGiderfis->setCurrentIndex(1);
    ECarigidfat->setCurrentIndex(0);
}

// Opens the account picker for the two code fields only, starting from the text already typed.
// Leaving the picker without a choice keeps that text.
void TRBsformu::pickFor(QWidget* field) {
    if (field != EKodbas && field != EKodbit)
        return;
    // Both fields let through by the test above are QLineEdit, which makes the static_cast valid.
    auto* e = static_cast<QLineEdit*>(field);
    const CariSecimSonucu s = CariHesapSec(this, {.SiralamaTuru = 1, .Aranan = e->text()});
    if (s.Secildi)
        e->setText(s.Carikod);
}

// Takes a copy of the filter fields as they stand now. Combo boxes go in as bare indices, except
// the group, which goes in as the key stored with its entry, so the order of the entries in the
// constructor is part of what BaBsRaporHazirla receives.
BaBsFiltresi TRBsformu::filtre() const {
    BaBsFiltresi f;
    f.Kodbas = EKodbas->text();
    f.Kodbit = EKodbit->text();
    f.Tarbas = ETarbas->date();
    f.Tarbit = ETarbit->date();
    f.Ustlimit = EUstlimit->value();
    f.Raportipi = ERaportipi->currentIndex();
    for (int i = 0; i < 3; ++i) {
        f.Ozkod[i] = EOzkod[i]->text();
        f.Nozkod[i] = ENozkod[i]->text();
    }
    f.Carihesdur = ECarihesdur->currentIndex();
    f.Carigrubu = ECarigrubu->currentData().toInt();
    f.Carigidfat = ECarigidfat->currentIndex();
    f.Giderfis = EGiderfis->currentIndex();
    return f;
}

void TRBsformu::fillWorkTable() {
    // The kind follows the chosen form on each run, because the constructor could only give a
    // starting value.
    setReportKind(ERaportipi->currentIndex() == 0 ? 149 : 150);
    // The lambda limits the life of the wait window: it is gone before the messages below appear,
    // and it also disappears if the preparation throws.
    const BaBsSonucu s = [this] {
        WaitWindow bekle(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
        return BaBsRaporHazirla(Dm->DBK_Ormodb, filtre());
    }();
    if (s.VergiNoEksik)
        HataMesaj(QStringLiteral("Dikkat !.. Vergi Numarası Girilmemiş Cari Hesap Var. Bu "
                                 "Hesaplara Ait Faturalar Rapora Dahil Edilmeyecektir."),
                  10001);
    // One message per account: a list holding 12 and 40 shows two, each beginning with its number.
    // The accounts in this list and those in the next get different texts, as the consequence for
    // the report differs.
    for (int k : s.FaturaliEksikler)
        UyariMesaj(QString::number(k) +
                       QStringLiteral(" sıra numaralı cari hesabın vergi numarası girilmemiş ama "
                                      "fatura kesilmiş !.. Bu firmanın vergi numarasını düzeltin. "
                                      "Bu cariye ait faturalar limit alına atılacaktır."),
                   1);
    for (int k : s.GiderliEksikler)
        UyariMesaj(QString::number(k) +
                       QStringLiteral(" sıra numaralı cari hesabın vergi numarası girilmemiş ama "
                                      "fatura kesilmiş !.. Bu firmanın vergi numarasını düzeltin. "
                                      "Aksi takdirde rapor yanlış hesaplanacaktır."),
                   1);
}

// Two columns matter beyond display. satirBelgeleri looks up the documents through Vergi_no, and
// Sirano must stay last because resultShown hides the last column as the key.
ormo::reporting::ReportWindow::QueryParts TRBsformu::buildQuery() {
    QueryParts q;
    q.select = QStringLiteral("SELECT Carikod, Unvan, Yetkili, Adres1, Adres2, Adres3, Sehir, "
                              "Telefon1, Vergi_da, Vergi_no, Belgesay, Aratutar, IskontoTutar, "
                              "Otvtutar, RaporTutar, Kdvtutar, Belgeno, Belgetar, Sirano");
    q.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(QStringLiteral("Dbabsrapor"));
    q.key = QStringLiteral("Sirano");
    return q;
}

// Shared by both document lists; kosul is placed in the query as SQL text, so values belong in
// q.parameters, as satirBelgeleri does. The column order is relied on there as well: Carikod is 2,
// Unvan 3 and Sirano 8. Sirano at the end of the ordering gives documents with the same date and
// number a fixed sequence.
ormo::reporting::ReportWindow::QueryParts TRBsformu::belgeSatirlari(const QString& kosul) const {
    QueryParts q;
    q.select = QStringLiteral("SELECT Belgeno, Belgetar, Carikod, Unvan, Aratutar, IskontoTutar, "
                              "Otvtutar, RaporTutar, Sirano");
    q.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(QStringLiteral("Dbabsrapayr"));
    q.conditions << kosul;
    q.orderBy = QStringLiteral("ORDER BY Belgetar, Belgeno, Sirano");
    q.key = QStringLiteral("Sirano");
    return q;
}

void TRBsformu::resultShown() {
    RxRapor->hideColumn(RxRapor->model()->columnCount() - 1);
    // This list does not depend on the current row, so it is loaded here once and not in
    // satirBelgeleri.
    listInto(*DBLimalti, belgeSatirlari(QStringLiteral("Dahil = 0")));
    // Each result may come with a new selection model. Dropping the former connection first keeps
    // one row change from loading the documents twice; on the first run the handle is empty and
    // nothing happens.
    disconnect(satirDegisti_);
    if (auto* s = RxRapor->selectionModel())
        satirDegisti_ =
            connect(s, &QItemSelectionModel::currentRowChanged, this, [this] { satirBelgeleri(); });
    if (RxRapor->model()->rowCount() > 0)
        RxRapor->setCurrentIndex(RxRapor->model()->index(0, 0));
    // Called directly as well, since an empty result, or a first row that is already current,
    // sends no currentRowChanged. Without it the page could keep the documents of the previous
    // result.
    satirBelgeleri();
}

// The documents of the current row (none for the special rows).
void TRBsformu::satirBelgeleri() {
    // The cast gives null for another kind of model, and row() is -1 when there is no current row.
    // In both cases an empty string is bound in place of a tax number.
    const auto* m = qobject_cast<const ormo::ui::GridModel*>(RxRapor->model());
    const int satir = RxRapor->currentIndex().row();
    QueryParts q = belgeSatirlari(QStringLiteral("Dahil = 1 AND Vergino = :Vergino"));
    q.parameters.insert(QStringLiteral("Vergino"),
                        m && satir >= 0 ? m->value(satir, QStringLiteral("Vergi_no")).toString()
                                        : QString());
    listInto(*DBRapAyr, q);
    // With nine columns the last index is 8, the key Sirano. DBLimalti is included because
    // resultShown loads it without hiding anything and then comes here.
    for (QTableView* g : {DBRapAyr, DBLimalti})
        g->hideColumn(g->model()->columnCount() - 1);
    // Columns 2 and 3 are Carikod and Unvan, which the current report row already shows. DBLimalti
    // keeps them, as its documents are not tied to one row.
    DBRapAyr->hideColumn(2);
    DBRapAyr->hideColumn(3);
}

// A field without an entry is shown under its own name; Yetkili, for example, stays "Yetkili".
QString TRBsformu::captionFor(const QString& field) const {
    static const QHash<QString, QString> b = {
        {QStringLiteral("Carikod"), QStringLiteral("Cari Kod")},
        {QStringLiteral("Unvan"), QStringLiteral("Ünvan")},
        {QStringLiteral("Adres1"), QStringLiteral("Adres-1")},
        {QStringLiteral("Adres2"), QStringLiteral("Adres-2")},
        {QStringLiteral("Adres3"), QStringLiteral("Adres-3")},
        {QStringLiteral("Sehir"), QStringLiteral("Şehir")},
        {QStringLiteral("Telefon1"), QStringLiteral("Telefon-1")},
        {QStringLiteral("Vergi_da"), QStringLiteral("Vergi Dairesi")},
        {QStringLiteral("Vergi_no"), QStringLiteral("Vergi Numarası")},
        {QStringLiteral("Belgesay"), QStringLiteral("Belge Sayısı")},
        {QStringLiteral("Aratutar"), QStringLiteral("Ara Tutar")},
        {QStringLiteral("IskontoTutar"), QStringLiteral("İskonto Tutar")},
        {QStringLiteral("Otvtutar"), QStringLiteral("Ötv Tutar")},
        {QStringLiteral("RaporTutar"), QStringLiteral("Rapor Tutarı")},
        {QStringLiteral("Kdvtutar"), QStringLiteral("Kdv Tutar")},
        {QStringLiteral("Belgeno"), QStringLiteral("Belge No")},
        {QStringLiteral("Belgetar"), QStringLiteral("Belge Tarihi")},
    };
    return b.value(field, field);
}

void TRBsformu::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Bastar"), ETarbas->date());
    Rapor.setVariable(QStringLiteral("Bittar"), ETarbit->date());
    Rapor.setVariable(QStringLiteral("KayitSayisi"), resultRowCount());
    // The totals are summed in the database over the whole of Dbabsrapor, the table buildQuery
    // lists. Each pair joins a report variable to its column alias: A goes to AraToplam, R to
    // RaporToplam. Report layouts refer to the variables by name, so renaming one here breaks the
    // layouts that use it.
    ormo::db::Query q(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT SUM(Aratutar) AS A, SUM(IskontoTutar) AS I, "
                                     "SUM(Kdvtutar) AS K, SUM(Otvtutar) AS O, SUM(RaporTutar) AS R "
                                     "FROM ") +
                          Dm->DBK_Ormodb.work(QStringLiteral("Dbabsrapor")));
    q.open();
    for (const auto& [ad, alan] :
         {std::pair{"AraToplam", "A"}, std::pair{"IskToplam", "I"}, std::pair{"KdvToplam", "K"},
          std::pair{"OtvToplam", "O"}, std::pair{"RaporToplam", "R"}})
        Rapor.setVariable(QString::fromLatin1(ad), q.asDouble(QString::fromLatin1(alan)));
}

// frDataset carries the report rows, and frDBRapAyr the rows in DBRapAyr, that is, the documents
// of the row that is current at this moment.
void TRBsformu::prepareReport(ormo::report::Report& Rapor) {
    Rapor.setDataSet(QStringLiteral("frDataset"), result());
    Rapor.setDataSet(QStringLiteral("frDBRapAyr"), belgeler());
}

void TRBsformu::BaktarClick() {
    // The report table, or on its page the list below the limit, on a sheet of its own.
    const bool limitAlti = Sayfalar->currentWidget() == SLimitalti;
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    // The name is only a suggestion: it is set before exec(), and the target path is read after
    // it, when the user may have changed it.
    d.EDosyaadi->setText(limitAlti ? QStringLiteral("RBabslimalti")
                                   : QStringLiteral("RBabsraporu"));
    if (d.exec() != 1)
        return;
    TabloDisaAktar(
        limitAlti ? limitAltindakiler() : result(), d.HedefYol(), d.EDosyatipi->currentRow(), 1,
        limitAlti ? QStringLiteral("Ba-Bs Raporu Limit Altı") : QStringLiteral("Ba-Bs Raporu"));
}
