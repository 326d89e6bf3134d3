/*
 * Drives four report windows the way a user would and compares the rows they list, then their
 * preview and their Excel export. Rows go straight into the tables by SQL; a window is shown and a
 * list of cases runs through it, each case going back to the first page, clearing the filter,
 * changing a few controls and pressing BSonra to build. The window lives on from case to case, so
 * whatever its clear button leaves standing is put back by hand before the next change. The checks
 * after a loop work on what its last case left behind, which makes the order of the cases matter.
 * One test stands apart and covers the staff box that several windows share.
 */
#include "accounts/windows/account_windows.h"
#include "accounts/windows/secim_kutusu.h"
#include "accounts/windows/trcarihar.h"
#include "accounts/windows/trcarikart.h"
#include "accounts/windows/trcrhartop.h"
#include "accounts/windows/trgorusmeler.h"
#include "movement_fixture.h"
#include "platform/db/serial_date.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "platform/ui/fields.h"
#include "report/zip_entries.h"
#include "report_actions.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The fixed day the dates below are counted from. Printed dates follow from it: nine days earlier
// is 03.05.2026 and three days earlier 09.05.2026, which the card report's preview is searched
// for.
const QDate kGun(2026, 5, 12);

class AccountReports : public MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        // A skip or a fatal failure in the base only leaves the base's own SetUp. Without this
        // check the statements below would still run, against a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Personel", "Stokkart", "Stokhar", "Fatura",
                                                "Carigorusme", "Gorsekli", "Carigrup", "Bankalar"});
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
        // Keys 5 and 6 are the staff the tests refer to from cards, account movements, stock
        // movements and meetings. By name 5 sorts before 6.
        db().exec(QStringLiteral("INSERT INTO Personel (Persirano, Perkod, Perissoy) VALUES (5, "
                                 "'P5', 'Ayşe Satış'), (6, 'P6', 'Can Saha')"));
        SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
    }

    // A movement as it stands in the table, its card left as it is.
    void har(int Kod, int Crsirano, int Tur, int Islem, double Miktar, const QDate& Tarih,
             const QVariantMap& Ek = {}) {
        QVariantMap v{
            {QStringLiteral("K"), Kod},    {QStringLiteral("C"), Crsirano},
            {QStringLiteral("T"), Tur},    {QStringLiteral("I"), Islem},
            {QStringLiteral("M"), Miktar}, {QStringLiteral("D"), ormo::db::toSerial(Tarih)}};
        // Staff, bank and job start at 0 rather than null; a test that needs another value, or a
        // column not listed here, passes it in Ek.
        db().exec(QStringLiteral("INSERT INTO Carihar (Cariharkod, Crsirano, Tur, Islem, Miktar, "
                                 "Tarih, Persirano, Kkbanka, Iskodu) VALUES (:K, :C, :T, :I, :M, "
                                 ":D, 0, 0, 0)"),
                  v);
        // One update for each extra column. A column name cannot be bound as a parameter, so the
        // keys of Ek become part of the statement and must be real columns of Carihar; the values
        // are bound, and an empty QVariant makes the column null.
        for (auto it = Ek.begin(); it != Ek.end(); ++it)
            db().exec(QStringLiteral("UPDATE Carihar SET ") + it.key() +
                          QStringLiteral(" = :V WHERE Cariharkod = :K"),
                      {{QStringLiteral("V"), it.value()}, {QStringLiteral("K"), Kod}});
    }

    // The value of a column in every row of the last build, in its order.
    static QStringList sutun(const ormo::reporting::ReportWindow& w, const char* Ad) {
        // Finds the column by name, whatever its case, then reads it row by row. An unknown name
        // gives "?" in every row, so a misspelt column cannot pass for one full of nulls, which
        // come out as empty strings. A result without rows gives an empty list for any name.
        const ormo::report::DataSet& d = w.result();
        int c = 0;
        while (c < d.columnCount() &&
               d.columns()[c].compare(QLatin1String(Ad), Qt::CaseInsensitive) != 0)
            ++c;
        QStringList s;
        for (int r = 0; r < d.rowCount(); ++r)
            s << (c == d.columnCount()     ? QStringLiteral("?")
                  : d.value(r, c).isNull() ? QString()
                                           : d.value(r, c).toString());
        return s;
    }

    static void sirala(ormo::reporting::ReportWindow& w, int Sira) {
        // Sira counts the radio buttons of the group from 0, in the order findChildren returns
        // them, so adding or moving an order shifts the numbers used in the tests. It must be
        // below the number of buttons, since at() does not accept an index past the end.
        w.RSiralama->findChildren<QRadioButton*>().at(Sira)->setChecked(true);
    }

    // "Aktar" as an Excel workbook under the proposed name; its strings and first sheet.
    static QString aktar(ormo::reporting::ReportWindow& w, const QString& Ad) {
        // The directory and the workbook in it vanish when this function returns, so the entries
        // are read into memory first.
        QTemporaryDir dir;
        const QString dosya = raporAktar(w, Ad, dir.path());
        const auto girdiler = zipEntries(dosya);
        EXPECT_TRUE(girdiler.contains(QStringLiteral("xl/workbook.xml"))) << dosya.toStdString();
        // A workbook can keep its texts in the shared strings and its numbers in the sheet, so
        // both are joined and a single search covers either. An entry that is absent adds nothing,
        // and the caller's search then fails.
        return QString::fromUtf8(girdiler.value(QStringLiteral("xl/sharedStrings.xml"))) +
               QString::fromUtf8(girdiler.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    }

    static void iceriyor(const QString& Metin, std::initializer_list<const char*> Beklenen) {
        for (const char* b : Beklenen)
            EXPECT_TRUE(Metin.contains(QString::fromUtf8(b))) << b << "\n" << Metin.toStdString();
    }
};

// One case of a filter loop. Ayarla changes the controls after the reset and before the build;
// Beklenen holds the expected rows in their order. The lambdas capture locals of the test by
// reference, so a case may not outlive the test that lists it.
struct Durum {
    std::function<void()> Ayarla;
    QStringList Beklenen;
};

// Joins the rows into one line, so a single comparison covers number, values and order, and a
// failure prints both lists whole.
std::string metin(const QStringList& s) {
    return s.join(QStringLiteral(" | ")).toStdString();
}

TEST_P(AccountReports, TheStaffBoxFillsOffTheWindowsThreadByNameWithAnEmptyFirstEntry) {
    // The highest key with the first name: the box has to sort by name, not by key. The doubled
    // quote is SQL's way of writing the one in O'Neil.
    db().exec(QStringLiteral("INSERT INTO Personel (Persirano, Perkod, Perissoy) VALUES (7, 'P7', "
                             "'Ali O''Neil')"));
    QWidget pencere;
    auto* kutu = new QComboBox(&pencere);
    PersonelKutusuDoldur(kutu, db());
    // The empty entry at once; the staff once read on a connection of their own.
    EXPECT_GE(kutu->count(), 1);
    EXPECT_EQ(kutu->itemText(0), QString());
    // Four is the empty entry and staff 5, 6 and 7. The wait keeps the event loop turning, which a
    // result from another thread needs to reach the box.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kutu->count() == 4; }));
    const QStringList adlar = {kutu->itemText(1), kutu->itemText(2), kutu->itemText(3)};
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("Ali O'Neil"), QStringLiteral("Ayşe Satış"),
                                  QStringLiteral("Can Saha")}));
    EXPECT_EQ(KutuSecili(kutu), 0);
    // Selects by staff key, not by position: 6 is the entry at index 3.
    KutuSec(kutu, 6);
    EXPECT_EQ(kutu->currentText(), QStringLiteral("Can Saha"));
    EXPECT_EQ(KutuSecili(kutu), 6);
    KutuSec(kutu, 99); // none: the empty entry
    EXPECT_EQ(KutuSecili(kutu), 0);
    // Filled again and freed while reading: the read ends with its box, nothing arrives later.
    PersonelKutusuDoldur(kutu, db());
    PersonelKutusuDoldur(kutu, db());
    // Deleting the box takes it out of its parent's children, so the parent does not delete it a
    // second time at the end of the test.
    delete kutu;
    // Keeps the event loop running for a while, so that anything still on its way to the freed box
    // would arrive here and not after the test.
    QTest::qWait(50);
}

TEST_P(AccountReports, TheCardReportListsByStateBalanceLimitAndStaffWithTheLastSaleAndCollection) {
    card(1, QStringLiteral("C001"), QStringLiteral("Hareketsiz"));
    card(2, QStringLiteral("C002"), QStringLiteral("Kapanmış"), 500, 500);
    // The two amounts give balances of 0 for C001 and C002, 100 for C003, -100.01 for C004 and
    // -100 for C005. A limit of 100 therefore keeps C004 alone, and the order by balance runs
    // C004, C005, C001, C002, C003.
    card(3, QStringLiteral("C003"), QStringLiteral("Borçlu"), 600.5, 500.5);
    card(4, QStringLiteral("C004"), QStringLiteral("Alacaklı"), 0, 100.01);
    card(5, QStringLiteral("C005"), QStringLiteral("Az Alacaklı"), 200, 300);
    // Only C002 gets a staff member, so the staff filter must leave that card alone.
    db().exec(QStringLiteral("UPDATE Carikart SET Csatici = 5 WHERE Crsirano = 2"));
    // The last sale and collection are the ones entered last, whatever their dates.
    har(10, 2, 14, 2, 1, kGun);
    // Entered after movement 10 although dated earlier, so the last sale is 3 May and not 12 May.
    // In the same way 13 beats 12 and makes the last collection 9 May. Movement 14 has the highest
    // key and the latest date, but it is neither a sale nor a collection here.
    har(11, 2, 14, 2, 1, kGun.addDays(-9));
    har(12, 2, 1, 1, 1, kGun.addDays(-1));
    har(13, 2, 20, 1, 1, kGun.addDays(-3));
    har(14, 2, 6, 2, 1, kGun.addDays(5));
    ScriptedMessages m;
    auto* w = new TRCarikart;
    ASSERT_TRUE(showActive(w));
    // The staff box is filled off the window's thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->RPersonel->count() > 1; }));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cari Kartlar Raporu"));
    EXPECT_EQ(w->Rapcombo->currentText(), QStringLiteral("Cari Kartlar Raporu"));
    EXPECT_TRUE(w->GBakkucuk->isVisible());
    EXPECT_FALSE(w->GTarih->isVisible());
    // States 1 to 4 go by the balance: above zero, below zero, not zero, zero. States 5 and 6 part
    // the card without any amounts from the others, which is why C002, closed at 500 against 500,
    // belongs to 6 and not to 5. The case that sorts by balance stays last, as the row numbers
    // checked after the loop rest on it.
    const std::vector<Durum> durumlar = {
        {[] {}, {"C001", "C002", "C003", "C004", "C005"}},
        {[&] { w->EDurum->setCurrentIndex(1); }, {"C003"}},
        {[&] { w->EDurum->setCurrentIndex(2); }, {"C004", "C005"}},
        {[&] { w->EDurum->setCurrentIndex(3); }, {"C003", "C004", "C005"}},
        {[&] { w->EDurum->setCurrentIndex(4); }, {"C001", "C002"}},
        {[&] { w->EDurum->setCurrentIndex(5); }, {"C001"}},
        {[&] { w->EDurum->setCurrentIndex(6); }, {"C002", "C003", "C004", "C005"}},
        // The limit leaves out -100 ... 100, both ends too.
        {[&] { w->EBakkucuk->setValue(100); }, {"C004"}},
        {[&] {
             w->RPersonel->setCurrentIndex(w->RPersonel->findText(QStringLiteral("Ayşe Satış")));
         },
         {"C002"}},
        {[&] { sirala(*w, 3); }, {"C004", "C005", "C001", "C002", "C003"}},
    };
    for (const Durum& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        // Put back to 0 here, so the limit one case sets cannot narrow the next. It has to stand
        // before Ayarla, which may set it again.
        w->EBakkucuk->setValue(0);
        d.Ayarla();
        w->BSonra->click();
        EXPECT_EQ(metin(sutun(*w, "Carikod")), metin(d.Beklenen));
    }
    // The last built: every card by balance; the card columns shown, the rest hidden.
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Cari Kayıtları (5 Kayıt) "));
    const QStringList kolonlar = w->resultColumns();
    EXPECT_FALSE(w->RxRapor->isColumnHidden(kolonlar.indexOf(QStringLiteral("Carikod"))));
    EXPECT_TRUE(w->RxRapor->isColumnHidden(kolonlar.indexOf(QStringLiteral("EnSonSatis"))));
    const ormo::report::DataSet& d = w->result();
    // Unlike sutun, this needs the column's exact spelling, case included, and returns the raw
    // value, so dates and nulls can be told apart from text.
    const auto deger = [&](int Satir, const char* Ad) {
        return d.value(Satir, static_cast<int>(d.columns().indexOf(QLatin1String(Ad))));
    };
    // Row 3 is C002 in the order by balance. Row 0 is C004, which has no movements and so has a
    // null date.
    EXPECT_EQ(deger(3, "EnSonSatis").toDate(), kGun.addDays(-9));
    EXPECT_EQ(deger(3, "EnSonTahsil").toDate(), kGun.addDays(-3));
    EXPECT_TRUE(deger(0, "EnSonSatis").isNull());
    EXPECT_EQ(deger(3, "Perissoy").toString(), QStringLiteral("Ayşe Satış"));

    // The totals are those of all five cards: 500 + 600.50 + 200 makes 1.300,50 and 500 + 500.50 +
    // 100.01 + 300 makes 1.400,51.
    iceriyor(previewedReportText(*w),
             {"Cari Kartlar Raporu (Son Durum)", "Ormo Değerleme A.Ş.", "1.300,50", "1.400,51",
              "-100,01", "03.05.2026", "09.05.2026"});
    iceriyor(aktar(*w, QStringLiteral("RCarikart")), {"C004", "Alacaklı", "Az Alacaklı"});
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(AccountReports, TheTurnoverCountsOutgoingStockMovementsOfTheStaffCodesAndDates) {
    card(1, QStringLiteral("C001"), QStringLiteral("Alıcı Bir"));
    card(2, QStringLiteral("C002"), QStringLiteral("Alıcı İki"));
    card(3, QStringLiteral("C003"), QStringLiteral("Satıcı"));
    db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Ozkod1) VALUES "
                             "(1, 'K1', 'Kumaş', 'A'), (2, 'D1', 'Düğme', 'B')"));
    struct Satir {
        int Kod, Cari, Stok, Islem;
        // Asil times Fiyat is the turnover. Movement 1 gives 4 x 10 = 40, where Adet would give
        // 20, and movement 2 gives 30, so C001 has quantity 7 and turnover 70. Movements 3 and 5
        // carry Islem 1 and do not count, which leaves C003 off the list altogether.
        double Asil, Adet, Fiyat;
        int Satici;
        QDate Tarih;
    };
    // The second unit holds two base units: the base quantity and price count.
    for (const Satir& s :
         {Satir{1, 1, 1, 2, 4, 2, 10, 5, kGun}, Satir{2, 1, 2, 2, 3, 3, 10, 6, kGun},
          Satir{3, 1, 1, 1, 100, 100, 10, 5, kGun},
          Satir{4, 2, 1, 2, 1, 1, 50, 6, kGun.addDays(-40)}, Satir{5, 3, 2, 1, 7, 7, 3, 6, kGun}})
        db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Crsirano, Stsirano, Stislem, "
                                 "Stasilmik, Stadet, Stfiyat, Stsatici, Sttarih) VALUES (:K, :C, "
                                 ":S, :I, :A, :D, :F, :P, :T)"),
                  {{QStringLiteral("K"), s.Kod},
                   {QStringLiteral("C"), s.Cari},
                   {QStringLiteral("S"), s.Stok},
                   {QStringLiteral("I"), s.Islem},
                   {QStringLiteral("A"), s.Asil},
                   {QStringLiteral("D"), s.Adet},
                   {QStringLiteral("F"), s.Fiyat},
                   {QStringLiteral("P"), s.Satici},
                   {QStringLiteral("T"), ormo::db::toSerial(s.Tarih)}});
    ScriptedMessages m;
    auto* w = new TRCarikart;
    ASSERT_TRUE(showActive(w));
    // The staff box is filled off the window's thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->RPersonel->count() > 1; }));
    // The second type turns the same window into another report: its kind, its layouts and the
    // groups of filters on show all change with it.
    w->RRaportip->setCurrentIndex(1);
    EXPECT_EQ(w->reportKind(), 57);
    EXPECT_EQ(w->Rapcombo->currentText(), QStringLiteral("Stok Grup Ciro Raporu"));
    EXPECT_TRUE(w->GTarih->isVisible());
    EXPECT_TRUE(w->GStozkod->isVisible());
    EXPECT_FALSE(w->GBakkucuk->isVisible());
    // Puts quantity and turnover beside the code, as in "C001 7 70". Each of the three lists has
    // one entry for every row, so one index serves them all.
    const auto satirlar = [&] {
        QStringList s;
        const QStringList kod = sutun(*w, "Carikod"), mik = sutun(*w, "TopMiktar"),
                          tut = sutun(*w, "TopTutar");
        for (int i = 0; i < kod.size(); ++i)
            s << kod[i] + u' ' + mik[i] + u' ' + tut[i];
        return s;
    };
    const std::vector<Durum> durumlar = {
        {[] {}, {"C001 7 70", "C002 1 50"}},
        {[&] {
             w->RPersonel->setCurrentIndex(w->RPersonel->findText(QStringLiteral("Ayşe Satış")));
         },
         {"C001 4 40"}},
        {[&] { w->Estozkod1->setText(QStringLiteral("B")); }, {"C001 3 30"}},
        {[&] {
             // Both ends on the same day: movement 4 lies exactly on them and must be listed, so
             // start and end belong to the period.
             w->Tarbas->setDate(kGun.addDays(-40));
             w->Tarbit->setDate(kGun.addDays(-40));
         },
         {"C002 1 50"}},
        {[&] { sirala(*w, 1); }, {"C001 7 70", "C002 1 50"}},
    };
    for (const Durum& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        // An invalid date leaves that end of the period open. The first case needs this, since it
        // expects C002, whose only movement lies 40 days back.
        w->Tarbas->setDate({});
        w->Tarbit->setDate({});
        d.Ayarla();
        w->BSonra->click();
        EXPECT_EQ(metin(satirlar()), metin(d.Beklenen));
    }
    EXPECT_FALSE(w->RxRapor->isColumnHidden(2));
    EXPECT_TRUE(w->RxRapor->isColumnHidden(5));
    // The last case lists both customers again, so the grand total is 70 + 50 = 120.
    iceriyor(previewedReportText(*w),
             {"Stok Grup Ciro Raporu", "Alıcı Bir", "120,00", "Genel Toplam (2 Cari)"});
    iceriyor(aktar(*w, QStringLiteral("RCarikart")), {"Alıcı İki", "TopTutar"});
    // Back to the first type: its layouts again.
    w->RRaportip->setCurrentIndex(0);
    EXPECT_EQ(w->Rapcombo->currentText(), QStringLiteral("Cari Kartlar Raporu"));
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(AccountReports, TheMovementReportFiltersByTypesSidesStaffAndDueDatesAndTotalsEachSide) {
    card(1, QStringLiteral("C001"), QStringLiteral("Alfa"));
    card(2, QStringLiteral("C002"), QStringLiteral("Beta"));
    // A type the program's list is not to offer, though movement 4 below uses it.
    db().exec(QStringLiteral("INSERT INTO Chartip (Carhartip, Tipprompt, Calistipi, Progtip) "
                             "VALUES (200, 'Başka Sürüm', 1, 40)"));
    db().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Fbelgeno, Ftutar) VALUES (7, 'F-1', "
                             "1180)"));
    har(1, 1, 1, 1, 1000, kGun, {{QStringLiteral("Valor"), ormo::db::toSerial(kGun.addDays(30))}});
    // Refers to the invoice above twice: key 7 brings in its amount of 1180, and the text F-1 is
    // what the document filter searches.
    har(2, 1, 14, 2, 400, kGun.addDays(1),
        {{QStringLiteral("Karsievrak"), QStringLiteral("F-1")},
         {QStringLiteral("Karsievrno"), 7},
         {QStringLiteral("Persirano"), 5}});
    // Types 54 and 200 are hidden from the list and nobody can untick them, so movements 3 and 4
    // stay in the report whichever types are ticked.
    har(3, 2, 54, 1, 50, kGun);
    har(4, 2, 200, 1, 25, kGun);
    ScriptedMessages m;
    auto* w = new TRCarihar;
    ASSERT_TRUE(showActive(w));
    EXPECT_EQ(w->Rapcombo->currentText(), QStringLiteral("Cari Hareketler Raporu"));
    QStringList turler;
    // An entry's text starts with the type's number and a dash; the part before the first dash is
    // kept and later read as a number.
    for (int i = 0; i < w->EHartip->count(); ++i)
        turler << w->EHartip->item(i)->text().section(u'-', 0, 0);
    for (const char* gizli : {"54", "55", "86", "87", "88", "200"})
        EXPECT_FALSE(turler.contains(QLatin1String(gizli))) << gizli;
    EXPECT_TRUE(turler.contains(QStringLiteral("14")));
    // "Giren" ticks exactly the types that work on the credit side.
    QTest::mouseClick(w->BGiren, Qt::LeftButton);
    // The expected ticks come from the table itself: an entry is to be ticked exactly when its
    // type has Calistipi 1.
    for (int i = 0; i < w->EHartip->count(); ++i) {
        const int tur = turler[i].toInt();
        EXPECT_EQ(w->EHartip->item(i)->checkState() == Qt::Checked,
                  number(QStringLiteral("SELECT Calistipi FROM Chartip WHERE Carhartip = :T"),
                         {{QStringLiteral("T"), tur}}) == 1)
            << tur;
    }
    const auto personel = [&] {
        // Arranged before the click, because the click opens a modal dialog and does not return
        // until it is closed. Return accepts the current row, which is P5.
        driveNextModal([](QDialog*) { pressKey(Qt::Key_Return); });
        w->Personel->Sec->click();
    };
    // Movement 2 is dated a day after the rest, so an end date of kGun drops it. Order 5 goes by
    // due date: only movement 1 has one, so it comes after those without. A start for the due date
    // drops the movements that have none.
    const std::vector<Durum> durumlar = {
        {[] {}, {"1", "2", "3", "4"}},
        {[&] { QTest::mouseClick(w->BGiren, Qt::LeftButton); }, {"1", "3", "4"}},
        {[&] { QTest::mouseClick(w->BCikan, Qt::LeftButton); }, {"2", "3", "4"}},
        {[&] { w->findChild<QToolButton*>(QStringLiteral("Sbhepsinisil"))->click(); }, {"3", "4"}},
        {[&] { w->Tarbit->setDate(kGun); }, {"1", "3", "4"}},
        // Orders by a movement's own column keep to the dates as well.
        {[&] {
             w->Tarbit->setDate(kGun);
             sirala(*w, 3);
         },
         {"1", "3", "4"}},
        {[&] {
             w->Tarbit->setDate(kGun);
             sirala(*w, 5);
         },
         {"3", "4", "1"}},
        {[&] { w->EVadebas->setDate(kGun.addDays(30)); }, {"1"}},
        {[&] { w->Ebelbas->setText(QStringLiteral("F")); }, {"2"}},
        {personel, {"2"}},
        {[&] {
             w->Filtre->EKodbit->setText(QStringLiteral("C001"));
             sirala(*w, 2);
         },
         {"1", "2"}},
        {[&] { sirala(*w, 5); }, {"2", "3", "4", "1"}},
    };
    for (const Durum& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        // The clear button leaves the due range alone, so it is emptied here; otherwise the case
        // that sets it would cut down every case after it.
        w->EVadebas->setDate({});
        w->BFilTemizle->click();
        d.Ayarla();
        w->BSonra->click();
        // The result may be read only after this succeeds, since rows of this report are read away
        // from the window's thread.
        ASSERT_TRUE(builtReport(*w));
        EXPECT_EQ(metin(sutun(*w, "Cariharkod")), metin(d.Beklenen));
    }
    // The staff's choice shows its code and key; the clear button empties both.
    w->Sayfalar->setCurrentIndex(0);
    personel();
    EXPECT_EQ(w->Personel->Kod->text(), QStringLiteral("P5"));
    EXPECT_EQ(w->Personel->Sirano->text(), QStringLiteral("5"));
    w->Personel->Temizle->click();
    EXPECT_EQ(w->Personel->Sirano->text(), QStringLiteral("0"));
    // "Filitre Temizle" keeps the due range.
    w->EVadebas->setDate(kGun);
    w->Tarbas->setDate(kGun);
    w->BFilTemizle->click();
    EXPECT_EQ(w->EVadebas->date(), kGun);
    EXPECT_FALSE(w->Tarbas->date().isValid());
    // Movement 2 has no due date and would be missing from the build below if the range still had
    // a start.
    w->EVadebas->setDate({});
    w->Filtre->EKodbit->setText(QStringLiteral("C001"));
    w->BSonra->click();
    ASSERT_TRUE(builtReport(*w));
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Cari Hareket Kayıtları (2 Kayıt) "));
    // Movement 1 comes before 2, although the last case of the loop sorted by due date and had 2
    // first: in this window the clear button also puts the order back.
    EXPECT_EQ(sutun(*w, "Ftutar"), (QStringList{QString(), QStringLiteral("1180")}));
    EXPECT_EQ(sutun(*w, "Perissoy"), (QStringList{QString(), QStringLiteral("Ayşe Satış")}));
    EXPECT_EQ(sutun(*w, "Tipprompt")[1], QStringLiteral("Satış Faturası"));
    // Credits in, debits out.
    iceriyor(previewedReportText(*w), {"Cari Hareketler Raporu", "Alfa", "1.000,00", "400,00"});
    const auto& v = w->report().variables();
    // Only Alfa's 1000 and 400 count; the 50 and 25 of Beta are kept out by the upper code C001.
    EXPECT_DOUBLE_EQ(v.value(QStringLiteral("Girentoplam")).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(v.value(QStringLiteral("Cikantoplam")).toDouble(), 400);
    iceriyor(aktar(*w, QStringLiteral("RCarihar")), {"Alfa", "F-1"});
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(AccountReports, TheMovementReportsOwnOrdersOverAPeriodListEachMovementOfItAndNoneBetween) {
    card(1, QStringLiteral("C001"), QStringLiteral("Alfa"));
    // In each of the entry, document and due orders a movement of another date lies between two
    // of the period.
    const auto yaz = [&](int Kod, int Gun, const QVariant& Vade, const QVariant& Evrak) {
        har(Kod, 1, 1, 1, 10, kGun.addDays(Gun),
            {{QStringLiteral("Valor"), Vade}, {QStringLiteral("Karsievrak"), Evrak}});
    };
    const auto vade = [](int Gun) { return QVariant(ormo::db::toSerial(kGun.addDays(Gun))); };
    // On day 0 stand movements 1, 3 and 5. By entry, 2 falls between 1 and 3; by document, Ç of
    // movement 4 falls between C and D; by due date, 4 and 2 (days 3 and 5) fall between 3 and 1
    // (days 1 and 10). A range taken from the first to the last of the period would thus let in
    // strangers unless the date is checked too.
    yaz(1, 0, vade(10), QStringLiteral("B"));
    yaz(2, -30, vade(5), QStringLiteral("A"));
    yaz(3, 0, vade(1), QStringLiteral("C"));
    yaz(4, 30, vade(3), QStringLiteral("Ç"));
    yaz(5, 0, vade(20), QStringLiteral("D"));
    // A later period whose first movement lacks both values: it leads the two orders.
    yaz(6, 40, vade(45), QStringLiteral("E"));
    // Nulls sort first, so orders 4 and 5 give 7, 6, while the entry order keeps 6, 7.
    yaz(7, 40, QVariant(), QVariant());
    ScriptedMessages m;
    auto* w = new TRCarihar;
    ASSERT_TRUE(showActive(w));
    struct Donem {
        int Gun;
        int Sira;
        QStringList Beklenen;
    };
    // Day 100 has no movements: no bounds can be found for it, and each order must end in an empty
    // list, not in all the rows.
    const std::vector<Donem> donemler = {
        {0, 3, {"1", "3", "5"}},
        {0, 4, {"1", "3", "5"}},
        {0, 5, {"3", "1", "5"}},
        {40, 3, {"6", "7"}},
        {40, 4, {"7", "6"}},
        {40, 5, {"7", "6"}},
        {100, 3, {}},
        {100, 4, {}},
        {100, 5, {}},
    };
    // The period's first value of an order read for its bounds: the due date's on the server,
    // never the document's, a text over whose index's range no bound is checked within it;
    // each bound, the entry order's keys too, read off the window's thread with the rows.
    // The grid's fields from a row of the period over the date's index in every order.
    int vadeSiniri = 0, evrakSiniri = 0;
    std::atomic<int> anahtarSiniri = 0, pencerede = 0; // counted on the threads that read
    QStringList alanOkuyan;
    db().setStatementWatch([&](const QString& Sql, const QVariantMap&) {
        // Statements are recognised by how their text begins, so these beginnings have to follow
        // the wording of the queries the report sends.
        const bool sinir = Sql.startsWith(QLatin1String("SELECT Valor, Cariharkod FROM Carihar")) ||
                           Sql.startsWith(QLatin1String("SELECT MIN(Cariharkod), MAX(Cariharkod)"));
        anahtarSiniri += Sql.startsWith(QLatin1String("SELECT MIN(Cariharkod), MAX(Cariharkod)"));
        // The application object lives on the window's thread, so this counts the bound queries
        // that ran there; none should.
        pencerede += sinir && QThread::currentThread() == QCoreApplication::instance()->thread();
        vadeSiniri += Sql.startsWith(QLatin1String("SELECT Valor, Cariharkod FROM Carihar"));
        evrakSiniri += Sql.startsWith(QLatin1String("SELECT Karsievrak, Cariharkod FROM Carihar"));
        if (Sql.startsWith(QLatin1String("SELECT Carihar.*")) &&
            Sql.endsWith(QLatin1String(" LIMIT 1")))
            alanOkuyan << Sql;
    });
    for (const Donem& d : donemler) {
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        w->Tarbas->setDate(kGun.addDays(d.Gun));
        w->Tarbit->setDate(kGun.addDays(d.Gun));
        sirala(*w, d.Sira);
        w->BSonra->click();
        ASSERT_TRUE(builtReport(*w));
        EXPECT_EQ(metin(sutun(*w, "Cariharkod")), metin(d.Beklenen))
            << "day " << d.Gun << ", order " << d.Sira;
        // The grid must show as many rows as were built, also when there are none.
        EXPECT_EQ(w->RxRapor->model()->rowCount(), d.Beklenen.size());
    }
    // The watch refers to counters local to this test, so it is taken off before they go out of
    // scope.
    db().setStatementWatch({});
    // Whether bounds are read at all depends on the backend: they must be where its dialect
    // filters within an index only over a range, and must not be anywhere else.
    EXPECT_EQ(vadeSiniri > 0, db().dialect().filtersWithinIndexOnlyOverRange());
    EXPECT_EQ(anahtarSiniri > 0, db().dialect().filtersWithinIndexOnlyOverRange());
    EXPECT_EQ(pencerede, 0);
    EXPECT_EQ(evrakSiniri, 0);
    // One such query for each build, including the three builds that find nothing.
    EXPECT_EQ(alanOkuyan.size(), donemler.size());
    // A plus in front of the column keeps its index from being used, so no query for the fields
    // may carry one.
    EXPECT_TRUE(alanOkuyan.filter(QStringLiteral("+Carihar.Tarih")).isEmpty())
        << alanOkuyan.join(u'\n').toStdString();
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(AccountReports, TheMovementTotalsSumEachSideOfTheSelectionAndFilterByWhichIsNotZero) {
    card(1, QStringLiteral("C001"), QStringLiteral("İki Yönlü"));
    card(2, QStringLiteral("C002"), QStringLiteral("Sadece Borç"));
    card(3, QStringLiteral("C003"), QStringLiteral("Hareketsiz"));
    card(4, QStringLiteral("C004"), QStringLiteral("Az Alacak"));
    har(1, 1, 1, 1, 1000, kGun);
    har(2, 1, 6, 2, 400, kGun);
    har(3, 2, 6, 2, 300, kGun.addDays(2));
    har(4, 4, 5, 1, 200, kGun, {{QStringLiteral("Ozelkod"), QStringLiteral("X")}});
    // Of a type the list does not show. It brings C004 to 200 + 5 = 205 and is what remains, as 5,
    // once every listed type is unticked.
    har(5, 4, 54, 1, 5, kGun);
    ScriptedMessages m;
    auto* w = new TRCrhartop;
    ASSERT_TRUE(showActive(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cari Hareket Toplamları Raporu..."));
    // Writes a row as code, credit and debit. A side without movements is null and prints as
    // nothing, so "C002 /300" has no credit and "C003 /" has neither side.
    const auto satirlar = [&] {
        QStringList s;
        const QStringList kod = sutun(*w, "Carikod"), al = sutun(*w, "Alinan"),
                          ver = sutun(*w, "Verilen");
        for (int i = 0; i < kod.size(); ++i)
            s << kod[i] + u' ' + al[i] + u'/' + ver[i];
        return s;
    };
    // EMiktar 1 keeps accounts with a credit, 2 those with a debit, 3 those with both and 4 those
    // with either; left alone, it lists even C003, which never moved.
    const std::vector<Durum> durumlar = {
        {[] {}, {"C001 1000/400", "C002 /300", "C003 /", "C004 205/"}},
        {[&] { w->EMiktar->setCurrentIndex(1); }, {"C001 1000/400", "C004 205/"}},
        {[&] { w->EMiktar->setCurrentIndex(2); }, {"C001 1000/400", "C002 /300"}},
        {[&] { w->EMiktar->setCurrentIndex(3); }, {"C001 1000/400"}},
        {[&] { w->EMiktar->setCurrentIndex(4); }, {"C001 1000/400", "C002 /300", "C004 205/"}},
        // The end date counts; the dates bound the movements, never the accounts.
        {[&] {
             w->EMiktar->setCurrentIndex(2);
             w->Tarbit->setDate(kGun.addDays(2));
             w->Tarbas->setDate(kGun.addDays(2));
         },
         {"C002 /300"}},
        {[&] { w->EFisOzkod->setText(QStringLiteral("X")); },
         {"C001 /", "C002 /", "C003 /", "C004 200/"}},
        // Unticking every type leaves those the list does not show.
        {[&] { w->findChild<QToolButton*>(QStringLiteral("Sbhepsinisil"))->click(); },
         {"C001 /", "C002 /", "C003 /", "C004 5/"}},
        {[&] {
             // Smallest credit first, 205 before 1000; order 3 below does the same for debits, 300
             // before 400. The choice of side has already removed accounts that are empty on it,
             // so neither case depends on where nulls sort.
             w->EMiktar->setCurrentIndex(1);
             sirala(*w, 2);
         },
         {"C004 205/", "C001 1000/400"}},
        {[&] {
             w->EMiktar->setCurrentIndex(2);
             sirala(*w, 3);
         },
         {"C002 /300", "C001 1000/400"}},
    };
    for (const Durum& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        // This window needs nothing put back by hand: the case after the one-day period expects
        // movements of an earlier day and all four accounts again.
        w->BFilTemizle->click();
        d.Ayarla();
        w->BSonra->click();
        EXPECT_EQ(metin(satirlar()), metin(d.Beklenen));
    }
    // The last case left C002 and C001. Their printed balances are 1000 - 400 = 600 and, with no
    // credit, -300. This title has no blank after the bracket, unlike those of the other reports.
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Cari Kayıtları (2 Kayıt)"));
    // Each row prints its credit less its debit.
    iceriyor(previewedReportText(*w),
             {"Cari Hareket Toplamları Raporu", "600,00", "-300,00", "1.000,00"});
    iceriyor(aktar(*w, QStringLiteral("RCarikart")), {"Sadece Borç", "Verilen"});
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(AccountReports, TheMeetingsReportListsMeetingsWhoseAccountStaffOrMannerIsGone) {
    card(1, QStringLiteral("C001"), QStringLiteral("Alfa"));
    card(2, QStringLiteral("C002"), QStringLiteral("Beta"));
    // Manner 1 is the telephone every company starts with; 9 is none.
    struct Gorusme {
        int Sirano, Cari, Personel, Sekil;
        QDate Tarih;
    };
    // Meeting 2 names account 99, staff 77 and manner 9, none of which exists. It must still be
    // listed, with those three names empty.
    for (const Gorusme& g : {Gorusme{1, 1, 5, 1, kGun.addDays(-1)}, Gorusme{2, 99, 77, 9, kGun},
                             Gorusme{3, 2, 6, 1, kGun.addDays(1)}})
        db().exec(QStringLiteral("INSERT INTO Carigorusme (Sirano, Crsirano, Personel, Sekil, "
                                 "Tarih, Gorusulen) VALUES (:S, :C, :P, :K, :T, 'Yetkili')"),
                  {{QStringLiteral("S"), g.Sirano},
                   {QStringLiteral("C"), g.Cari},
                   {QStringLiteral("P"), g.Personel},
                   {QStringLiteral("K"), g.Sekil},
                   {QStringLiteral("T"), ormo::db::toSerial(g.Tarih)}});
    ScriptedMessages m;
    auto* w = new TRGorusmeler;
    ASSERT_TRUE(showActive(w));
    const std::vector<Durum> durumlar = {
        {[] {}, {"1", "2", "3"}},
        {[&] {
             // A range of codes drops meeting 2, since without an account it has no code to
             // compare. A lower bound alone does the same in the last case.
             w->Filtre->EKodbas->setText(QStringLiteral("C001"));
             w->Filtre->EKodbit->setText(QStringLiteral("C002"));
         },
         {"1", "3"}},
        {[&] {
             w->Tarbas->setDate(kGun);
             w->Tarbit->setDate(kGun.addDays(1));
         },
         {"2", "3"}},
        {[&] {
             driveNextModal([](QDialog*) { pressKey(Qt::Key_Return); });
             w->Personel->Sec->click();
         },
         {"1"}},
        // Typing a code keeps the staff key: no staff, every meeting.
        {[&] { w->Personel->Kod->setText(QStringLiteral("P6")); }, {"1", "2", "3"}},
        {[&] {
             sirala(*w, 1);
             w->Filtre->EKodbas->setText(QStringLiteral("C"));
         },
         {"1", "3"}},
    };
    for (const Durum& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        // The clear button does not touch the order here, so every case is given order 3 afresh.
        // It goes before Ayarla, because the last case picks an order of its own.
        sirala(*w, 3);
        d.Ayarla();
        w->BSonra->click();
        EXPECT_EQ(metin(sutun(*w, "Sirano")), metin(d.Beklenen));
    }
    // The order chosen stays when the filter is cleared.
    w->Sayfalar->setCurrentIndex(0);
    sirala(*w, 2);
    w->BFilTemizle->click();
    EXPECT_TRUE(w->RSiralama->findChildren<QRadioButton*>().at(2)->isChecked());
    w->BSonra->click();
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Cari Görüşme Kayıtları (3 Kayıt) "));
    // Rows 1 to 3 are meetings 1, 2 and 3. The empty middle entry in this list and the two below
    // is meeting 2, kept without its account, manner and staff.
    EXPECT_EQ(sutun(*w, "Unvan"),
              (QStringList{QStringLiteral("Alfa"), QString(), QStringLiteral("Beta")}));
    EXPECT_EQ(sutun(*w, "Gorusmesekli"),
              (QStringList{QStringLiteral("Telefon"), QString(), QStringLiteral("Telefon")}));
    EXPECT_EQ(sutun(*w, "Perissoy"),
              (QStringList{QStringLiteral("Ayşe Satış"), QString(), QStringLiteral("Can Saha")}));
    iceriyor(previewedReportText(*w), {"Cari Görüşme Raporu", "Ayşe Satış", "Toplam 3 Görüşme"});
    iceriyor(aktar(*w, QStringLiteral("RCrGorusme")), {"Beta", "Yetkili"});
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// The TEST_P bodies above have no parameters to run with until the suite is instantiated here.
ORMO_COMPANY_BACKENDS(AccountReports);

} // namespace
