// The order and delivery-note reports driven as the menu opens them: their filters as tables of
// cases over a few orders, lines and notes, the grouped stock state, the last purchase price in
// the report's dates, "Filitre Temizle", the row count the layouts are given, and each previewed
// into a PDF.

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/cari_rapor_penceresi.h"
#include "orders/windows/irsaliye_raporlari.h"
#include "orders/windows/orders_windows.h"
#include "orders/windows/siparis_raporlari.h"
#include "platform/db/row_writer.h"
#include "platform/db/serial_date.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "platform/ui/grid_model.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/mainform/window_registry.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/cari_secici.h"
#include "support/company_fixture.h"
#include "support/db/query_plan.h"
#include "support/gui/gui_driver.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using ormo::db::insertRow;

// Accounts 120.1 "Alıcı" and 320.1 "Satıcı", cards S1 (10 in, 4 out on the card) and S2 (30
// in).
class OrderReports : public CompanyTest {
protected:
    // Builds the base company first, then the tables the reports read, the layouts, the window
    // registry and the shared accounts and cards. Orders, notes and their lines are left to each
    // test, which adds them before it opens a window.
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or a fatal failure in the base SetUp() returns from that function alone, so it is
        // asked again here. Without this the inserts below would run on a company that was never
        // set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Siparis", "Sipsatir", "Siptip", "Irsaliye", "Irssatir", "Irstip", "Carikart",
                      "Carigrup", "Stokkart", "Stokhar", "Personel"});
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
        ormo::orders::registerWindows();
        // The codes are plain ASCII and go through fromLatin1, while the titles hold Turkish
        // letters and need fromUtf8. The keys 1 and 2 are what the tests pass as Crsirano.
        for (auto [k, kod, ad] :
             {std::tuple{1, "120.1", "Alıcı"}, std::tuple{2, "320.1", "Satıcı"}})
            insertRow(db(), QStringLiteral("Carikart"),
                      {{QStringLiteral("Crsirano"), k},
                       {QStringLiteral("Carikod"), QString::fromLatin1(kod)},
                       {QStringLiteral("Unvan"), QString::fromUtf8(ad)},
                       {QStringLiteral("Borc"), 0},
                       {QStringLiteral("Alacak"), 0}});
        // The cards' own totals give the stock that the grouped order line report compares with:
        // 10 - 4 = 6 for S1 and 30 - 0 = 30 for S2.
        for (auto [k, kod, alinan, satilan] :
             {std::tuple{1, "S1", 10.0, 4.0}, std::tuple{2, "S2", 30.0, 0.0}})
            insertRow(db(), QStringLiteral("Stokkart"),
                      {{QStringLiteral("Stsirano"), k},
                       {QStringLiteral("Stokkod"), QString::fromLatin1(kod)},
                       {QStringLiteral("Stokadi"), QVariant(QStringLiteral("Kart %1").arg(k))},
                       {QStringLiteral("Alinan"), alinan},
                       {QStringLiteral("Satilan"), satilan}});
    }

    // Days are counted from bugun_, negative for the past, and turned into the serial number the
    // date columns hold. Filters set with bugun_.addDays() of the same count therefore meet the
    // rows exactly on their bounds.
    double gun(int fark) const { return ormo::db::toSerial(bugun_.addDays(fark)); }

    // Gun is the order date in days from today and Teslim the days from there to delivery, so
    // siparis(2, 1, 2, 1, -5, 3) is ordered on day -5 and due on day -2. The document number
    // follows from the key: order 4 is "SP4".
    void siparis(int Sirano, int Stur, int Crsirano, int Sdurum, int Gun, int Teslim = 0) {
        insertRow(db(), QStringLiteral("Siparis"),
                  {{QStringLiteral("Sirano"), Sirano},
                   {QStringLiteral("Sbelgeno"), QStringLiteral("SP%1").arg(Sirano)},
                   {QStringLiteral("Stur"), Stur},
                   {QStringLiteral("Crsirano"), Crsirano},
                   {QStringLiteral("Sdurum"), Sdurum},
                   {QStringLiteral("Starih"), gun(Gun)},
                   {QStringLiteral("Svade"), gun(Gun + Teslim)},
                   {QStringLiteral("Stutar"), 10.0 * Sirano}});
    }
    // Teslim is a delivered quantity here, not a number of days as in siparis(). The amount is set
    // equal to the quantity, so ordering by either gives the same list unless a test updates
    // Sstutar itself.
    void sipsatir(int SsSirano, int Siparis, int Stok, double Miktar, double Teslim) {
        insertRow(db(), QStringLiteral("Sipsatir"),
                  {{QStringLiteral("SsSirano"), SsSirano},
                   {QStringLiteral("Ssipsirano"), Siparis},
                   {QStringLiteral("SsStsirano"), Stok},
                   {QStringLiteral("SsMiktar"), Miktar},
                   {QStringLiteral("SsTesmik"), Teslim},
                   {QStringLiteral("SsTutar"), Miktar}});
    }
    // Iirsdurum is 1 for an invoiced note and 0 for an open one, and the number is "IR" and the
    // key. Crsirano is not checked against the accounts, which lets a test enter a note whose
    // account does not exist.
    void irsaliye(int Sirano, int Itur, int Crsirano, int Iirsdurum, int Gun) {
        insertRow(db(), QStringLiteral("Irsaliye"),
                  {{QStringLiteral("Sirano"), Sirano},
                   {QStringLiteral("Ibelgeno"), QStringLiteral("IR%1").arg(Sirano)},
                   {QStringLiteral("Itur"), Itur},
                   {QStringLiteral("Crsirano"), Crsirano},
                   {QStringLiteral("Iirsdurum"), Iirsdurum},
                   {QStringLiteral("Itarih"), gun(Gun)},
                   {QStringLiteral("Itutar"), 100.0 * Sirano}});
    }
    // Quantity, price and amount are the same on every line, since the tests tell the lines apart
    // by key, note and card only.
    void irssatir(int Irssirano, int Irsaliye, int Stok) {
        insertRow(db(), QStringLiteral("Irssatir"),
                  {{QStringLiteral("Irssirano"), Irssirano},
                   {QStringLiteral("Irsaliyeno"), Irsaliye},
                   {QStringLiteral("IrsStsirano"), Stok},
                   {QStringLiteral("IrsMiktar"), 1},
                   {QStringLiteral("IrsFiyat"), 3},
                   {QStringLiteral("IrsTutar"), 3}});
    }
    // Stislem 1 is a purchase and 2 a sale in these tests. Stharkod is the order of entry and is
    // independent of Gun, so a movement can be entered late for an earlier day.
    void stokhar(int Stharkod, int Stok, int Stislem, int Gun, double Fiyat) {
        insertRow(db(), QStringLiteral("Stokhar"),
                  {{QStringLiteral("Stharkod"), Stharkod},
                   {QStringLiteral("Stsirano"), Stok},
                   {QStringLiteral("Stislem"), Stislem},
                   {QStringLiteral("Sttarih"), gun(Gun)},
                   {QStringLiteral("Stfiyat"), Fiyat}});
    }

    template <class W> static W* ac(const QString& Sinif) { return registeredReport<W>(Sinif); }
    // Tab 0 holds the filters and tab 1 the finished report; a build that stopped early would
    // leave the window on tab 0. Tests go back to tab 0 themselves before they change filters.
    static void rapor(ormo::reporting::ReportWindow& w) {
        buildByF9(w);
        EXPECT_EQ(w.Sayfalar->currentIndex(), 1);
    }
    // F9 as rapor() presses it, the grid's first page read off the window's thread: the key
    // returns before it is read.
    static void raporArkada(ormo::reporting::ReportWindow& w) {
        buildByF9(w, true);
        EXPECT_EQ(w.Sayfalar->currentIndex(), 1);
    }
    // The grid reads its rows a page at a time as it shows them, not the result whole.
    static bool sayfaSayfa(const ormo::reporting::ReportWindow& w) {
        // The cast gives null for a model of another type, which then counts as not paged.
        const auto* m = qobject_cast<const ormo::ui::GridModel*>(w.RxRapor->model());
        return m && m->onDemand();
    }
    // Sorted by key, so a comparison says which rows are listed and not in what order. Tests about
    // the order read the rows one by one instead.
    static QList<int> anahtarlar(const ormo::report::DataSet& d, const QString& Alan) {
        QList<int> out;
        for (int i = 0; i < d.rowCount(); ++i)
            out << d.value(i, Alan).toInt();
        std::sort(out.begin(), out.end());
        return out;
    }
    // One row of a filter table: Ne names the case in a failure, Ayarla sets the filters after
    // they were cleared, and Beklenen holds the keys in ascending order, as anahtarlar() returns
    // them.
    struct Durum {
        const char* Ne;
        std::function<void()> Ayarla;
        QList<int> Beklenen;
    };
    // Each case from cleared filters, built by F9: the keys listed.
    template <class W>
    void durumlar(W& w, std::initializer_list<Durum> Durumlar, const QString& Anahtar,
                  const std::function<void()>& Sifirla = {}) {
        // The order matters: back to the filter tab, clear, reset, then set the case and build.
        // Each case so starts from the same state, whatever the one before it left. The last
        // case's result stays in the window, and some tests preview it afterwards.
        for (const Durum& d : Durumlar) {
            w.Sayfalar->setCurrentIndex(0);
            w.BFilTemizle->click();
            // For choices the clear button keeps, or that a case must not inherit from the one
            // before. It runs before Ayarla, so a case can still change them.
            if (Sifirla)
                Sifirla();
            d.Ayarla();
            rapor(w);
            EXPECT_EQ(anahtarlar(w.result(), Anahtar), d.Beklenen) << d.Ne;
        }
    }

    // Read once for each test, so rows and filters count from the same day even if midnight passes
    // while the test runs.
    QDate bugun_ = QDate::currentDate();
};

TEST_P(OrderReports, TheOrderReportFiltersByTypeStateDatesAndDeliveryPlace) {
    // The four orders lie on days -10, -5, -1 and 0, with accounts 1, 2, 1, 2 and types 1, 1, 3,
    // 2. Each case below picks a different part of them.
    siparis(1, 1, 1, 0, -10);
    siparis(2, 1, 2, 1, -5, 3);
    siparis(3, 3, 1, 3, -1);
    siparis(4, 2, 2, 1, 0);
    // siparis() does not fill these two columns. Account 2 as delivery place and staff key 7 are
    // put on order 3 alone, whose own account is 1, so a filter on the wrong account column would
    // not find it.
    db().exec(QStringLiteral("UPDATE Siparis SET Stescari = 2, Ssatan = 7 WHERE Sirano = 3"));
    // Stands in for the account picker and answers at once with account 2, so F10 opens no dialog
    // that would wait for a user.
    CariSeciciKur(CariSecici([](QWidget*, const CariSecimIstegi&) {
        return CariSecimSonucu{true, 2, QStringLiteral("320.1"), QStringLiteral("Satıcı")};
    }));
    // The picker is global to the process. The destructor takes it off even when an ASSERT leaves
    // the test early, so it cannot reach the tests that follow.
    struct Birak {
        ~Birak() { CariSeciciKur(nullptr); }
    } birak;
    ScriptedMessages m;
    auto* w = ac<TRSiparis>(QStringLiteral("TRSiparis"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Filtre->Cari->EKodbas, QApplication::focusWidget());
    ASSERT_EQ(w->Filtre->EHartip->count(), 4);
    EXPECT_EQ(w->Filtre->EHartip->item(0)->text(), QStringLiteral("1-Alınan Sipariş"));
    raporArkada(*w);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Siparişler (4 Kayıt) "));
    EXPECT_TRUE(sayfaSayfa(*w));
    durumlar(
        *w,
        {
            {"every type unticked", [&] { ormo::ui::tickAll(w->Filtre->EHartip, false); }, {}},
            {"a quotation type unticked",
             [&] { w->Filtre->EHartip->item(2)->setCheckState(Qt::Unchecked); },
             {1, 2, 4}},
            {"Faturalanmışlar: state 1 only, not the partly invoiced",
             [&] { w->Filtre->RSiptipi->setCurrentIndex(1); },
             {2, 4}},
            {"Faturalanmamışlar", [&] { w->Filtre->RSiptipi->setCurrentIndex(2); }, {1}},
            {"order dates",
             [&] {
                 // Both bounds are included: order 2 lies on day -5 and order 3 on day -1, while
                 // orders 1 (day -10) and 4 (today) fall outside.
                 w->Filtre->Tarbas->setDate(bugun_.addDays(-5));
                 w->Filtre->Tarbit->setDate(bugun_.addDays(-1));
             },
             {2, 3}},
            {"a delivery date alone",
             [&] { w->Filtre->EVadebas->setDate(bugun_.addDays(-2)); },
             {2, 3, 4}},
            {"title range", [&] { w->Filtre->Cari->EAdbas->setText(QStringLiteral("S")); }, {2, 4}},
            {"delivery place by F10, and staff",
             [&] {
                 // F10 goes to the field that has the focus, so the focus is set first. The
                 // picker's answer must then show as the code 320.1 before the filter is used.
                 w->Filtre->Teslim->Alan->setFocus();
                 pressKey(Qt::Key_F10);
                 EXPECT_EQ(w->Filtre->Teslim->Alan->text(), QStringLiteral("320.1"));
                 w->Filtre->Personel->Sirano->setText(QStringLiteral("7"));
             },
             {3}},
        },
        QStringLiteral("Sirano"));
    // "Sıra Numarası" orders by the account key.
    w->Sayfalar->setCurrentIndex(0);
    // Takes off the delivery place and staff of the last case, which would leave order 3 alone in
    // the list.
    w->BFilTemizle->click();
    // Chosen by position, the fourth button of the group, so a new order put before it in the
    // window shifts this index.
    w->RSiralama->findChildren<QRadioButton*>()[3]->setChecked(true);
    rapor(*w);
    // The accounts are kept in listed order and not sorted as anahtarlar() would: orders 1 and 3
    // of account 1 must come before 2 and 4 of account 2.
    QList<int> cariler;
    for (int i = 0; i < w->result().rowCount(); ++i)
        cariler << w->result().value(i, QStringLiteral("Crsirano")).toInt();
    EXPECT_EQ(cariler, (QList<int>{1, 1, 2, 2}));
    // "Filitre Temizle" blanks both bounds of both ranges; the variables follow the order dates.
    w->Sayfalar->setCurrentIndex(0);
    // Delivery on today alone leaves order 4, the only one due today, as the others were due on
    // days -10, -2 and -1. That is why the text looked for below is "SP4" and "Satıcı".
    w->Filtre->EVadebas->setDate(bugun_);
    w->Filtre->EVadebit->setDate(bugun_);
    w->Filtre->Tarbas->setDate(bugun_.addDays(-10));
    rapor(*w);
    const QString pdf = previewedReportText(*w);
    for (const char* t : {"SİPARİŞ RAPORU", "SP4", "Satıcı"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << pdf.toStdString();
    EXPECT_EQ(w->report().variables().value(QStringLiteral("Bastarih")).toDate(),
              bugun_.addDays(-10));
    // The last order date was left blank, so its variable must be empty too and not take the
    // delivery date's bound, which is set to today.
    EXPECT_EQ(w->report().variables().value(QStringLiteral("Bittarih")).toString(), QString());
    w->Sayfalar->setCurrentIndex(0);
    w->BFilTemizle->click();
    for (const ormo::ui::DateEdit* d :
         {w->Filtre->Tarbas, w->Filtre->Tarbit, w->Filtre->EVadebas, w->Filtre->EVadebit})
        EXPECT_FALSE(d->date().isValid()) << d->objectName().toStdString();
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(OrderReports, TheOrderLineReportByDeliveryAndGroupedByStockState) {
    siparis(1, 1, 1, 0, -2);
    siparis(2, 1, 2, 0, -1);
    sipsatir(1, 1, 1, 3, 0);   // S1: nothing delivered
    sipsatir(2, 2, 1, 4, 1);   // S1: partly
    sipsatir(3, 1, 2, 10, 10); // S2: all
    // 0.4 is left, which rounds to 0, yet the delivered quantity is not the ordered one. The line
    // is in none of the three delivery lists below, only in the full one.
    sipsatir(4, 2, 2, 10, 9.6);
    sipsatir(5, 2, 2, 10, 4);
    ScriptedMessages m;
    auto* w = ac<TRSipsatir>(QStringLiteral("TRSipsatir"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Filtre->EStbas.Alan, QApplication::focusWidget());
    // The stock state choice belongs to the grouped report and stays hidden while single lines are
    // listed.
    EXPECT_FALSE(w->LDurum->isVisibleTo(w));
    raporArkada(*w);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Sipariş Satırları (5 Kayıt) "));
    EXPECT_TRUE(sayfaSayfa(*w));
    // Puts the delivery choice back to its first entry, so the third state does not carry over
    // into the stock code and account code cases, which set no state of their own.
    const auto sifirla = [&] { w->RSipdurum->setCurrentIndex(0); };
    durumlar(*w,
             {
                 {"Kısmi Teslim Edilmişler", [&] { w->RSipdurum->setCurrentIndex(1); }, {2, 5}},
                 {"Tümü Teslim Edilmişler", [&] { w->RSipdurum->setCurrentIndex(2); }, {3}},
                 // 10 ordered, 9.6 delivered: the rest rounds to nothing.
                 {"Teslim Edilmemişler", [&] { w->RSipdurum->setCurrentIndex(3); }, {1, 2, 5}},
                 {"stock code",
                  [&] { w->Filtre->EStbas.Alan->setText(QStringLiteral("S2")); },
                  {3, 4, 5}},
                 {"account code",
                  [&] { w->Filtre->Cari->EKodbit->setText(QStringLiteral("120.1")); },
                  {1, 3}},
             },
             QStringLiteral("SsSirano"), sifirla);
    EXPECT_TRUE(previewedReportText(*w).contains(QStringLiteral("SİPARİŞ SATIRLARI")));

    // Grouped: S1 with 10 in and 4 out on its card and 7 ordered lacks 1; S2's 30 ordered are
    // just covered.
    w->Sayfalar->setCurrentIndex(0);
    w->BFilTemizle->click();
    // The names of the line layouts are kept before the switch, to compare with the list that is
    // filled again for the grouped report and once more on the way back.
    const QStringList satirLayoutlari = [&] {
        QStringList l;
        for (int i = 0; i < w->Rapcombo->count(); ++i)
            l << w->Rapcombo->itemText(i);
        return l;
    }();
    // Changes the report kind from 40 to 41, which brings other layouts and shows the stock state
    // choice. The clear button was pressed before, so the account code of the last case does not
    // narrow the groups.
    w->RUrun->setCurrentIndex(1);
    EXPECT_EQ(w->reportKind(), 41);
    EXPECT_TRUE(w->LDurum->isVisibleTo(w));
    ASSERT_GT(w->Rapcombo->count(), 0);
    EXPECT_FALSE(satirLayoutlari.contains(w->Rapcombo->itemText(0)));
    // State 1 lists only cards whose stock falls short. S2 has 30 in stock and 10 + 10 + 10
    // ordered, a difference of 0, and is left out.
    w->RDurum->setCurrentIndex(1);
    rapor(*w);
    ASSERT_EQ(w->result().rowCount(), 1);
    EXPECT_EQ(w->result().value(0, QStringLiteral("Ssstsirano")).toInt(), 1);
    // Worked out as 10 - 4 - (3 + 4) = -1. The whole ordered quantity counts: with the 1 already
    // delivered taken off, the difference would be 0 and S1 would not be listed.
    EXPECT_DOUBLE_EQ(w->result().value(0, QStringLiteral("Sipfark")).toDouble(), -1);
    const QString pdf = previewedReportText(*w);
    EXPECT_TRUE(pdf.contains(QStringLiteral("ÜRÜNE GÖRE"))) << pdf.toStdString();
    // With 5 ordered the stock covers it.
    db().exec(QStringLiteral("UPDATE Sipsatir SET Ssmiktar = 2 WHERE SsSirano = 2"));
    // Built again without clearing, so the grouping and state 1 still hold. S1 now has 6 - (3 + 2)
    // = 1 to spare and S2 still 0, so neither falls short.
    rapor(*w);
    EXPECT_EQ(w->result().rowCount(), 0);
    // State 2 asks for stock above the orders: S1 with 1 left is listed, S2 with exactly 0 is not.
    // State 0 below lists both.
    w->RDurum->setCurrentIndex(2);
    rapor(*w);
    EXPECT_EQ(anahtarlar(w->result(), QStringLiteral("Ssstsirano")), (QList<int>{1}));
    w->RDurum->setCurrentIndex(0);
    rapor(*w);
    EXPECT_EQ(anahtarlar(w->result(), QStringLiteral("Ssstsirano")), (QList<int>{1, 2}));
    // Back to the lines: their layouts again.
    w->Sayfalar->setCurrentIndex(0);
    w->RUrun->setCurrentIndex(0);
    EXPECT_EQ(w->reportKind(), 40);
    EXPECT_TRUE(satirLayoutlari.contains(w->Rapcombo->itemText(0)));
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// In the orders of a line's own column the lines drive, read over that column's index: the
// page's rows are the period's lines in that order (ties by their key), and on the server it
// sorts no table. SQLite weighs the joins itself: it sorts the period's lines for the page,
// under half a second at a million lines, where the lines read first had it walk every line
// before the period in each quantity. The grid counts the rows as in the date's order, over the
// joins the engine weighs itself: over the column's index the server walked every line before
// a recent period's to count it.
TEST_P(OrderReports, TheOrderLineReportReadsTheQuantityAndAmountOrdersOverTheirIndex) {
    siparis(1, 1, 1, 0, -2);
    siparis(2, 1, 2, 0, -1);
    siparis(3, 1, 1, 0, -30); // before the period
    sipsatir(1, 1, 1, 5, 0);
    sipsatir(2, 2, 1, 2, 0);
    sipsatir(3, 1, 2, 9, 0);
    sipsatir(4, 2, 2, 2, 0);
    sipsatir(5, 3, 2, 1, 0);
    // The amounts are set apart from the quantities so the two orders give different lists: 2, 4,
    // 1, 3 by quantity and 1, 3, 2, 4 by amount.
    for (auto [satir, tutar] : {std::pair{1, 1.0}, {2, 8.0}, {3, 3.0}, {4, 8.0}, {5, 0.5}})
        db().exec(QStringLiteral("UPDATE Sipsatir SET Sstutar = %1 WHERE SsSirano = %2")
                      .arg(tutar)
                      .arg(satir));
    ScriptedMessages m;
    auto* w = ac<TRSipsatir>(QStringLiteral("TRSipsatir"));
    ASSERT_TRUE(w);
    const QList<QRadioButton*> siralar = w->RSiralama->findChildren<QRadioButton*>();
    // The period's lines in the order, listed; the page's statement and the grid's count.
    const auto listele = [&](const char* ad, const char* sutun) {
        // The button is found by its text, so the test does not depend on its place in the group.
        const auto sira = std::find_if(siralar.begin(), siralar.end(), [&](QRadioButton* r) {
            return r->text() == QLatin1String(ad);
        });
        // Set up before the build, since it has to be there when the page's and the count's
        // statements run. The column tells the page's statement by its ORDER BY, and the caller
        // keeps the watch for as long as it asks it.
        auto sayfa = std::make_unique<PageStatementWatch>(db(), QString::fromLatin1(sutun));
        if (sira == siralar.end()) {
            // ASSERT macros need a function that returns nothing, so a missing button is reported
            // this way. The watch returned has seen no build, and the caller's check for an empty
            // statement then ends the test.
            ADD_FAILURE() << ad;
            return sayfa;
        }
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        w->Filtre->Tarbas->setDate(bugun_.addDays(-5));
        w->Filtre->Tarbit->setDate(bugun_.addDays(-1));
        (*sira)->setChecked(true);
        rapor(*w);
        return sayfa;
    };
    // The count in date order is the measure for the other two. The text is copied out here, as
    // the watch itself is gone after this line.
    const QString tarihSayimi = listele("Tarih", "Siparis.Starih")->countSql();
    ASSERT_FALSE(tarihSayimi.isEmpty());
    const struct {
        const char* Sira;
        const char* Sutun; // the ORDER BY of the page
        QList<int> Satirlar;
    } durumlar[] = {{"Miktar", "Sipsatir.Ssmiktar", {2, 4, 1, 3}},
                    {"Tutar", "Sipsatir.Sstutar", {1, 3, 2, 4}}};
    for (const auto& d : durumlar) {
        const std::unique_ptr<PageStatementWatch> sayfa = listele(d.Sira, d.Sutun);
        const ormo::report::DataSet& r = w->result();
        QList<int> satirlar;
        for (int i = 0; i < r.rowCount(); ++i)
            satirlar << r.value(i, QStringLiteral("SsSirano")).toInt();
        EXPECT_EQ(satirlar, d.Satirlar) << d.Sira;
        // The grid's own count is compared apart from the rows read, since the two come from
        // different statements.
        EXPECT_EQ(w->resultRowCount(), d.Satirlar.size()) << d.Sira;
        // The texts must match to the letter: the chosen order may change how the page is read but
        // not how the rows are counted.
        EXPECT_EQ(sayfa->countSql().toStdString(), tarihSayimi.toStdString()) << d.Sira;
        ASSERT_FALSE(sayfa->sql().isEmpty()) << d.Sira;
        // The plan check is for the server alone; the list, the count and the presence of the
        // page's statement have been checked for SQLite by now.
        if (db().dialect().isSqlite())
            continue;
        const QueryPlan plan = sayfa->plan();
        EXPECT_FALSE(plan.sortsTable) << d.Sira << "\n" << plan.text.toStdString();
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// A period may be turned into a range of order keys only if no line is lost or added by it. The
// orders here are entered out of date order, so taking keys for dates would give a wrong list in
// at least one case.
TEST_P(OrderReports, TheQuantityAndAmountOrdersOfAPeriodKeepEveryLineOfItsOrdersWhateverTheirKeys) {
    // Order keys against dates: 1 and 3 before the period (3 entered later, back-dated), 2 and
    // 4 inside it, 5 after it; the least key of the period (2) is not its first date's.
    siparis(1, 1, 1, 0, -30);
    siparis(2, 1, 2, 0, -2);
    siparis(3, 1, 1, 0, -40);
    siparis(4, 1, 2, 0, -4);
    siparis(5, 1, 1, 0, 0);
    // Lines of older orders lead each quantity; a line of order 2 entered last.
    sipsatir(1, 1, 1, 1, 0);
    sipsatir(2, 3, 1, 1, 0);
    sipsatir(3, 2, 1, 3, 0);
    sipsatir(4, 4, 2, 2, 0);
    sipsatir(5, 5, 2, 1, 0);
    sipsatir(6, 2, 2, 1, 0);
    ScriptedMessages m;
    auto* w = ac<TRSipsatir>(QStringLiteral("TRSipsatir"));
    ASSERT_TRUE(w);
    const QList<QRadioButton*> siralar = w->RSiralama->findChildren<QRadioButton*>();
    const struct {
        const char* Ne;
        // Tomorrow can serve as the mark for a blank date because no case needs it as a real
        // bound.
        int Bas, Bit; // days from today; 1: no date
        QList<int> Satirlar;
    } durumlar[] = {{"the period", -5, -1, {6, 4, 3}},
                    {"a period of one order", -4, -3, {4}},
                    {"a period without orders", -20, -10, {}},
                    {"up to a last date", 1, -1, {1, 2, 6, 4, 3}},
                    {"from a first date", -4, 1, {5, 6, 4, 3}}};
    for (const char* sira : {"Miktar", "Tutar"}) {
        const auto secilen = std::find_if(siralar.begin(), siralar.end(), [&](QRadioButton* r) {
            return r->text() == QLatin1String(sira);
        });
        ASSERT_NE(secilen, siralar.end()) << sira;
        for (const auto& d : durumlar) {
            w->Sayfalar->setCurrentIndex(0);
            w->BFilTemizle->click();
            if (d.Bas != 1)
                w->Filtre->Tarbas->setDate(bugun_.addDays(d.Bas));
            if (d.Bit != 1)
                w->Filtre->Tarbit->setDate(bugun_.addDays(d.Bit));
            (*secilen)->setChecked(true);
            rapor(*w);
            const ormo::report::DataSet& r = w->result();
            QList<int> satirlar;
            for (int i = 0; i < r.rowCount(); ++i)
                satirlar << r.value(i, QStringLiteral("SsSirano")).toInt();
            EXPECT_EQ(satirlar, d.Satirlar) << sira << ": " << d.Ne;
            EXPECT_EQ(w->resultRowCount(), d.Satirlar.size()) << sira << ": " << d.Ne;
        }
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(OrderReports, TheDeliveryNoteReportByTypeAndInvoicedState) {
    // One note of each type 1 to 4, on days -3 to 0, with note 2 the only invoiced one.
    irsaliye(1, 1, 2, 0, -3);
    irsaliye(2, 2, 1, 1, -2);
    irsaliye(3, 3, 2, 0, -1);
    irsaliye(4, 4, 1, 0, 0);
    ScriptedMessages m;
    auto* w = ac<TRIrsaliye>(QStringLiteral("TRIrsaliye"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Filtre->Cari->EKodbas, QApplication::focusWidget());
    ASSERT_EQ(w->Filtre->ETurler.size(), 4u);
    raporArkada(*w);
    // The invoiced note is not shown by default.
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" İrsaliyeler (3 Kayıt) "));
    EXPECT_TRUE(sayfaSayfa(*w));
    // Entry 1 shows invoiced notes too. The clear button keeps this choice, as the end of the test
    // checks, so without the reset the "Gösterme" case would hide note 2 from the cases after it.
    const auto sifirla = [&] { w->Filtre->RFaturali->setCurrentIndex(1); };
    durumlar(
        *w,
        {
            {"Göster lists the invoiced note", [] {}, {1, 2, 3, 4}},
            {"Gösterme leaves it out",
             [&] { w->Filtre->RFaturali->setCurrentIndex(0); },
             {1, 3, 4}},
            {"all four types unticked",
             [&] {
                 for (QCheckBox* c : w->Filtre->ETurler)
                     c->setChecked(false);
             },
             {}},
            {"the returns unticked",
             [&] {
                 // The boxes count from 0 and the types from 1, so boxes 2 and 3 are types 3 and
                 // 4, the types of notes 3 and 4.
                 w->Filtre->ETurler[2]->setChecked(false);
                 w->Filtre->ETurler[3]->setChecked(false);
             },
             {1, 2}},
            {"a start date alone", [&] { w->Filtre->Tarbas->setDate(bugun_.addDays(-1)); }, {3, 4}},
            {"document numbers",
             [&] {
                 // Both ends of the range are included. As the last case, it also decides what is
                 // previewed and exported below: notes 2 and 3.
                 w->Filtre->Ebelbas->setText(QStringLiteral("IR2"));
                 w->Filtre->Ebelbit->setText(QStringLiteral("IR3"));
             },
             {2, 3}},
        },
        QStringLiteral("Sirano"), sifirla);
    const QString pdf = previewedReportText(*w);
    for (const char* t : {"İRSALİYE RAPORU", "IR2", "IR3"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << pdf.toStdString();
    // "Aktar": the listed notes under the proposed name.
    QTemporaryDir dir;
    QString dosya;
    // Must be set before the click on "Aktar", since that click does not return until the dialog
    // is closed. An ASSERT in here leaves only the lambda, not the test.
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->EDosyaadi->text(), QStringLiteral("RIrsaliye"));
        a->EDizinadi->setText(dir.path());
        a->EDosyatipi->setCurrentRow(0);
        // Read after the folder and the file type are set, as the target is made from the dialog's
        // fields, and before the click that starts the export.
        dosya = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    QTest::mouseClick(w->Baktar, Qt::LeftButton);
    // A missing file has size 0 as well, so this one check covers both a file never written and an
    // empty one.
    EXPECT_GT(QFileInfo(dosya).size(), 0) << dosya.toStdString();
    w->Sayfalar->setCurrentIndex(0);
    w->BFilTemizle->click();
    EXPECT_FALSE(w->Filtre->Tarbas->date().isValid());
    EXPECT_FALSE(w->Filtre->Tarbit->date().isValid());
    EXPECT_EQ(w->Filtre->RFaturali->currentIndex(), 1); // keeps its choice
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// The report's dates do two things at once: they choose the notes listed and limit the purchases
// the price is taken from. The cases move one bound at a time to show both effects.
TEST_P(OrderReports, TheNoteLineReportTakesTheLastPurchasePriceInItsDates) {
    // S1's purchases: 5 (day -10), 7 (-5), 8 (-2), then 6 entered last for day -8; a sale
    // at 99. The last is the highest key.
    stokhar(1, 1, 1, -10, 5);
    stokhar(2, 1, 1, -5, 7);
    stokhar(3, 1, 1, -2, 8);
    stokhar(4, 1, 2, -1, 99);
    stokhar(5, 1, 1, -8, 6);
    irsaliye(1, 2, 1, 0, -20);
    irsaliye(2, 2, 1, 0, -4);
    // Its line is on S2, which has no purchases here; the price check below looks only at the
    // lines of S1.
    irsaliye(3, 1, 2, 0, -1);
    irsaliye(4, 2, 9, 0, -1); // no account: its lines are not listed
    irssatir(1, 1, 1);
    irssatir(2, 2, 1);
    irssatir(3, 3, 2);
    irssatir(4, 4, 1);
    ScriptedMessages m;
    auto* w = ac<TRIrssatir>(QStringLiteral("TRIrssatir"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Filtre->EStbas.Alan, QApplication::focusWidget());
    ASSERT_EQ(w->Filtre->ETurler.size(), 2u);
    const struct {
        const char* Ne;
        int Bas, Bit; // days, 1: blank
        QList<int> Satirlar;
        // An empty QVariant means the price itself must be null, which is not the same as a price
        // of 0.
        QVariant S1Fiyati; // on the lines of S1
    } durumlar[] = {
        {"no dates: the highest key", 1, 1, {1, 2, 3}, 6.0},
        {"a start date alone bounds the price too", -4, 1, {2, 3}, 8.0},
        {"an end date", 1, -6, {1}, 6.0},
        {"ending before the first purchase: no price, lines still listed", 1, -15, {1}, {}},
    };
    // From day -4 only the purchase of day -2 counts, giving 8. Up to day -6 those of days -10 and
    // -8 count, and the higher key, 5, gives 6 although key 1 is also in range. Up to day -15
    // there is none, but note 1 of day -20 is still listed.
    for (const auto& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        if (d.Bas <= 0)
            w->Filtre->Tarbas->setDate(bugun_.addDays(d.Bas));
        if (d.Bit <= 0)
            w->Filtre->Tarbit->setDate(bugun_.addDays(d.Bit));
        rapor(*w);
        const ormo::report::DataSet& r = w->result();
        EXPECT_EQ(anahtarlar(r, QStringLiteral("Irssirano")), d.Satirlar) << d.Ne;
        for (int i = 0; i < r.rowCount(); ++i)
            if (r.value(i, QStringLiteral("Irsstsirano")).toInt() == 1) {
                const QVariant f = r.value(i, QStringLiteral("SonAlfiyat"));
                EXPECT_EQ(f.isNull(), d.S1Fiyati.isNull()) << d.Ne;
                if (!d.S1Fiyati.isNull()) {
                    EXPECT_DOUBLE_EQ(f.toDouble(), d.S1Fiyati.toDouble()) << d.Ne;
                }
            }
    }
    // The purchase notes unticked; the count the layouts are given is the grid's.
    w->Sayfalar->setCurrentIndex(0);
    w->BFilTemizle->click();
    w->Filtre->ETurler[0]->setChecked(false);
    rapor(*w);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" İrsaliye Satırları (2 Kayıt) "));
    EXPECT_TRUE(sayfaSayfa(*w));
    const QString pdf = previewedReportText(*w);
    // Read after the preview, which is what hands the layouts their variables.
    EXPECT_EQ(w->report().variables().value(QStringLiteral("SatirSayisi")).toInt(), 2);
    for (const char* t : {"İRSALİYE SATIRLARI", "Toplam 2 Satır", "6,00"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << pdf.toStdString();
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// The date order keeps a day's notes in number order (their numbers compared as texts: "IR10"
// before "IR9"), whatever order they were entered in; the number order lists the numbers alone.
TEST_P(OrderReports, TheNoteLineReportListsADaysNotesInNumberOrder) {
    // Notes 9 and 10 share day -3 and note 11 is earlier, on day -5. By date the lines come as 3
    // (IR11), 2 and 4 (IR10), 1 (IR9); by number as 2 and 4 (IR10), 3 (IR11), 1 (IR9).
    irsaliye(9, 2, 1, 0, -3);
    irsaliye(10, 2, 1, 0, -3);
    irsaliye(11, 2, 2, 0, -5);
    irssatir(1, 9, 1);
    irssatir(2, 10, 1);
    irssatir(3, 11, 2);
    irssatir(4, 10, 2);
    ScriptedMessages m;
    auto* w = ac<TRIrssatir>(QStringLiteral("TRIrssatir"));
    ASSERT_TRUE(w);
    const QList<QRadioButton*> siralar = w->RSiralama->findChildren<QRadioButton*>();
    // The cases pick buttons 0 and 1 by position, so a shorter list has to stop the test before it
    // is indexed.
    ASSERT_GE(siralar.size(), 2);
    const struct {
        int Sira;
        QList<int> Satirlar; // in the order listed
    } durumlar[] = {{0, {3, 2, 4, 1}}, {1, {2, 4, 3, 1}}};
    for (const auto& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        siralar[d.Sira]->setChecked(true);
        rapor(*w);
        const ormo::report::DataSet& r = w->result();
        QList<int> satirlar;
        for (int i = 0; i < r.rowCount(); ++i)
            satirlar << r.value(i, QStringLiteral("Irssirano")).toInt();
        EXPECT_EQ(satirlar, d.Satirlar) << siralar[d.Sira]->text().toStdString();
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(OrderReports, TheLastPurchasePriceOfEveryLineIsReadFromAnIndexAlone) {
    // Asked of every line listed, the price is one step into the card's incoming movements by
    // key, with and without the report's dates, and never a look-up of the movement's row.
    stokhar(1, 1, 1, -10, 5);
    // The later purchase also has the higher key and lies between days -5 and -1, so both cases
    // expect the same price, 8, and differ only in the statement that finds it.
    stokhar(2, 1, 1, -2, 8);
    irsaliye(1, 2, 1, 0, -4);
    irssatir(1, 1, 1);
    ScriptedMessages m;
    auto* w = ac<TRIrssatir>(QStringLiteral("TRIrssatir"));
    ASSERT_TRUE(w);
    const struct {
        const char* Ne;
        bool Tarihli;
    } durumlar[] = {{"no dates", false}, {"both dates", true}};
    for (const auto& d : durumlar) {
        // Declared inside the loop, so each case starts with an empty text and the watch keeps the
        // first matching statement of its own build.
        QString sql;
        QVariantMap degerler;
        // The watch holds references to sql and degerler, which end with this turn of the loop. It
        // is therefore taken off right after the build, before any ASSERT can leave the loop, and
        // tableSteps() does not run under it either.
        db().setStatementWatch([&](const QString& s, const QVariantMap& v) {
            // The select itself, without a time limit the engine is given before it.
            if (sql.isEmpty() && s.contains(QStringLiteral("AS SonAlfiyat"))) {
                sql = s.mid(s.indexOf(QStringLiteral("SELECT ")));
                degerler = v;
            }
        });
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        if (d.Tarihli) {
            w->Filtre->Tarbas->setDate(bugun_.addDays(-5));
            w->Filtre->Tarbit->setDate(bugun_.addDays(-1));
        }
        rapor(*w);
        db().setStatementWatch({});
        ASSERT_FALSE(sql.isEmpty()) << d.Ne;
        ASSERT_EQ(w->result().rowCount(), 1) << d.Ne;
        EXPECT_DOUBLE_EQ(w->result().value(0, QStringLiteral("SonAlfiyat")).toDouble(), 8.0)
            << d.Ne;
        // SQLite names the index in its step; the server's plan names the movements by alias.
        const QStringList adimlar =
            tableSteps(db(), sql, degerler,
                       db().dialect().isSqlite() ? QStringLiteral("Stokhar") : QStringLiteral("h"));
        // More than one step on the movements would mean a second visit to the table, such as
        // fetching the row after the index.
        ASSERT_EQ(adimlar.size(), 1) << d.Ne << " " << adimlar.join(u'\n').toStdString();
        EXPECT_TRUE(readsIndexAlone(adimlar.first(), QStringLiteral("Stokhar_StsiranoIslemFiyat")))
            << d.Ne << " " << adimlar.first().toStdString();
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// A TEST_P body runs only for the parameters its suite is instantiated with. The tests above ask
// the dialect where SQLite and the server differ, so what they expect outside those branches has
// to hold on both.
ORMO_COMPANY_BACKENDS(OrderReports);

} // namespace
