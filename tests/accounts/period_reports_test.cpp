/*
 * Tests of the account reports over a period: the weekly collection list, the balance between two
 * dates, the yearly turnover and the detailed movements. Each test seeds cards, movements and
 * invoices through the fixture, then either calls the filling function directly or drives the
 * report's window, and compares the rows as joined text. The window tests go on to the preview's
 * text or the exported workbook. Expected figures follow from the seeded amounts, and the movement
 * keys and document numbers from the order of the inserts, so a new row in the middle of a test
 * shifts what comes after it. Some tests also catch the SQL as it runs and judge its query plan.
 */
#include "accounts/donem_raporlari.h"
#include "accounts/tahsilat_listesi.h"
#include "accounts/windows/trayrchar.h"
#include "accounts/windows/trcariayciro.h"
#include "accounts/windows/trcarikarttarih.h"
#include "accounts/windows/trtahsilrapor.h"
#include "movement_fixture.h"
#include "platform/db/serial_date.h"
#include "platform/report/preview.h"
#include "platform/ui/fields.h"
#include "report/read_back.h"
#include "report_actions.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/dispatch_table.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/query_plan.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// A Monday and the Saturday of its week.
const QDate kPazartesi(2026, 5, 11);
const QDate kCumartesi(2026, 5, 16);

// GoogleTest builds a new fixture object for each test, so the counters below start at 0 every
// time and the first movement and the first invoice of a test both get key 1. Expected rows such
// as "3 2026-04-03 0/250" rely on this.
class PeriodReports : public MovementTest {
protected:
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // asked about here before any table is created on a database that may not have been opened.
    void SetUp() override {
        MovementTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Personel", "Stokkart", "Fatura", "Fatsatir", "Carigrup", "Fattip", "Cek",
                      "Borbas", "Cekdurtip"});
        createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")),
                     {"Dcarikart", "DCariCiroRapor"}, true);
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
        SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
        // One digit for each of 24 rights, all granted. The menu test below shows the other side:
        // a 0 at a position refuses the entry that asks for it.
        rights(QStringLiteral("111111111111111111111111"));
    }

    int har_ = 0;
    // Inserts one movement and returns its key. Islem is the side: 2 a debit, 1 a credit. A Tur of
    // 0 means "not given" and becomes 1 for a credit and 6 for anything else, so a test that cares
    // about the type must pass it. The columns written as 0 can be replaced through Ek.
    int har(int Crsirano, int Islem, double Miktar, const QDate& Tarih, int Tur = 0,
            const QVariantMap& Ek = {}) {
        const int kod = ++har_;
        db().exec(QStringLiteral("INSERT INTO Carihar (Cariharkod, Crsirano, Tur, Islem, Miktar, "
                                 "Tarih, Persirano, Kkbanka, Iskodu, Dovtutar, Dovkur) VALUES "
                                 "(:K, :C, :T, :I, :M, :D, 0, 0, 0, 0, 0)"),
                  {{QStringLiteral("K"), kod},
                   {QStringLiteral("C"), Crsirano},
                   {QStringLiteral("T"), Tur ? Tur : (Islem == 1 ? 1 : 6)},
                   {QStringLiteral("I"), Islem},
                   {QStringLiteral("M"), Miktar},
                   {QStringLiteral("D"), ormo::db::toSerial(Tarih)}});
        // A column name cannot be a bound parameter, so the key is joined into the statement and
        // the value alone is bound. Each key must therefore be the exact name of a Carihar column.
        // One UPDATE runs per pair, after the insert, so {"Dovtutar", 10} overwrites the 0 put
        // there above.
        for (auto it = Ek.begin(); it != Ek.end(); ++it)
            db().exec(QStringLiteral("UPDATE Carihar SET ") + it.key() +
                          QStringLiteral(" = :V WHERE Cariharkod = :K"),
                      {{QStringLiteral("V"), it.value()}, {QStringLiteral("K"), kod}});
        return kod;
    }

    int fat_ = 0;
    // Inserts one invoice and returns its number. Ftur 2 is a sale and 1 a purchase. Tutar fills
    // both Ftutar and Faratoplam, with the discount kept apart in Ffatgisktop, so an invoice of
    // 400 with 40 off is stored as 400 and 40. Fcrhar is the key of the movement it belongs to, 0
    // for none.
    int fatura(int Crsirano, int Ftur, double Tutar, const QDate& Tarih, const QDate& Vade,
               int Fcrhar = 0, double Iskonto = 0) {
        const int s = ++fat_;
        db().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Crsirano, Ftur, Ftarih, Fvade, "
                                 "Ftutar, Faratoplam, Ffatgisktop, Fcrhar, Fbelgeno) VALUES (:S, "
                                 ":C, :F, :T, :V, :U, :U, :I, :H, :B)"),
                  {{QStringLiteral("S"), s},
                   {QStringLiteral("C"), Crsirano},
                   {QStringLiteral("F"), Ftur},
                   {QStringLiteral("T"), ormo::db::toSerial(Tarih)},
                   {QStringLiteral("V"), ormo::db::toSerial(Vade)},
                   {QStringLiteral("U"), Tutar},
                   {QStringLiteral("I"), Iskonto},
                   {QStringLiteral("H"), Fcrhar},
                   {QStringLiteral("B"), QStringLiteral("F-%1").arg(s)}});
        return s;
    }

    // The values of one column from the first row to the last. An unknown column gives "?" for
    // each row, so a renamed column shows up in the comparison instead of reading past the data.
    // With no rows the list is empty either way.
    static QStringList sutun(const ormo::report::DataSet& d, const char* Ad) {
        QStringList s;
        const int c = d.columnIndex(QString::fromUtf8(Ad));
        for (int r = 0; r < d.rowCount(); ++r)
            s << (c < 0 ? QStringLiteral("?") : d.value(r, c).toString());
        return s;
    }

    // Sira counts from 0 in the order findChildren returns the buttons, so a radio button put in
    // before the others would change which order the tests ask for.
    static void sirala(ormo::reporting::ReportWindow& w, int Sira) {
        w.RSiralama->findChildren<QRadioButton*>().at(Sira)->setChecked(true);
    }

    // "Önizle" with the shipped layout picked in the catalogue; the report as PDF text.
    static QString onizle(ormo::reporting::ReportWindow& w) {
        // The directory is deleted with all it holds when the function returns, which is why the
        // text is handed back and not a path.
        QTemporaryDir dir;
        return raporOnizle(w, dir.path(), true);
    }

    // "Aktar" as an Excel workbook under the proposed name, its first sheet read back.
    static QJsonArray aktar(ormo::reporting::ReportWindow& w, const QString& Ad) {
        QTemporaryDir dir;
        const QString dosya = raporAktar(w, Ad, dir.path());
        const QJsonArray t = readBackTables(dosya);
        // A workbook without sheets is reported here without stopping the test. The empty array
        // returned then fails the caller's ASSERT_GE on the row count before any row is indexed.
        EXPECT_FALSE(t.isEmpty()) << dosya.toStdString();
        return t.isEmpty() ? QJsonArray() : t[0].toArray();
    }

    // Uses EXPECT and not ASSERT, so one run names each text that is missing and not just the
    // first.
    static void iceriyor(const QString& Metin, std::initializer_list<const char*> Beklenen) {
        for (const char* b : Beklenen)
            EXPECT_TRUE(Metin.contains(QString::fromUtf8(b))) << b << "\n" << Metin.toStdString();
    }
};

// A filter set up and the rows it must give.
struct Secim {
    // Run after the window is back on its filter page and its clear button has been clicked, so it
    // sets what the case needs on top of that.
    std::function<void()> Ayarla;
    QStringList Beklenen;
};

// One string per list makes a failed comparison readable in the test log. An empty cell remains
// visible as nothing after the bar, as in "300 | ".
std::string yazi(const QStringList& s) {
    return s.join(QStringLiteral(" | ")).toStdString();
}

// HaftaKontrol returns the message of the first fault it meets, or an empty text when the range
// will do, and corrects the dates through its reference parameters. A range of 11 to 17 May ends
// on a Sunday, so the end comes back as the 16th. A start on Sunday the 17th goes back to the
// 16th.
TEST_P(PeriodReports, TheWeekCheckStopsAtEachFaultInTurnAndMovesTheDates) {
    struct Hafta {
        QDate Bas, Bit;
        const char* Uyari;
        QDate YeniBas, YeniBit;
    };
    const QDate pazar = kCumartesi.addDays(1);
    // The last three rows fix the allowed length. Friday 8 May to Saturday 23 May is too long and
    // the end falls back to the start. Monday to Saturday passes, and so does Saturday to
    // Saturday, 9 to 16 May.
    const Hafta durumlar[] = {
        {pazar, pazar.addDays(6), "Başlangıç Tarihi Pazar Olamaz !..", kCumartesi,
         pazar.addDays(6)},
        {kPazartesi, pazar, "Bitiş Tarihi Pazar Olamaz !..", kPazartesi, kCumartesi},
        {kPazartesi, kPazartesi, "Tarih Aralığı Seçmelisiniz !..", kPazartesi, kPazartesi},
        {kPazartesi, kCumartesi.addDays(-1), "Bitiş Tarihi Cumartesi Olmalıdır !..", kPazartesi,
         kPazartesi},
        {kPazartesi.addDays(-3), kCumartesi.addDays(7),
         "Bu raporu haftalık olarak alabilirsiniz !..", kPazartesi.addDays(-3),
         kPazartesi.addDays(-3)},
        {kPazartesi, kCumartesi, "", kPazartesi, kCumartesi},
        {kCumartesi.addDays(-7), kCumartesi, "", kCumartesi.addDays(-7), kCumartesi},
    };
    for (const Hafta& d : durumlar) {
        // Copies, because the check writes to its arguments and the table's own dates are const.
        QDate bas = d.Bas, bit = d.Bit;
        EXPECT_EQ(HaftaKontrol(bas, bit), QString::fromUtf8(d.Uyari)) << d.Uyari;
        EXPECT_EQ(bas, d.YeniBas) << d.Uyari;
        EXPECT_EQ(bit, d.YeniBit) << d.Uyari;
    }
}

// Follows the money of one week, 11 to 16 May 2026, through both sides of the list. For C001 the
// balance is 1500 and the sales planned are 1000 + 300, which leaves 200 overdue. The week's total
// is that 200 plus the 300 paid inside the week, 500, while the 1000 falls into week 21.
TEST_P(PeriodReports, TheCollectionListShiftsPaymentDaysAndTakesThePartDueBeforeTheWeek) {
    card(1, QStringLiteral("C001"), QStringLiteral("Alıcı"));
    card(2, QStringLiteral("C002"), QStringLiteral("Satıcı"));
    card(3, QStringLiteral("C003"), QStringLiteral("Kapanmış"));
    // The payment day 4 stands for a Wednesday here: the invoice due on Friday 15 May is expected
    // in the week of the 20th, and the one due on Monday the 11th in the column of the 13th.
    db().exec(QStringLiteral("UPDATE Carikart SET Odemegun = 4 WHERE Crsirano = 1"));
    har(1, 2, 1500, kPazartesi.addDays(-30));
    har(2, 1, 500, kPazartesi.addDays(-30));
    har(3, 2, 80, kPazartesi.addDays(-30));
    har(3, 1, 80, kPazartesi.addDays(-20));
    // Due on the Friday and paid on the Wednesday after it (5 days on); due on the Monday and
    // paid on that week's Wednesday.
    fatura(1, 2, 1000, kPazartesi.addDays(-40), kCumartesi.addDays(-1));
    fatura(1, 2, 300, kPazartesi.addDays(-40), kPazartesi);
    fatura(1, 2, 999, kPazartesi.addDays(-40), kCumartesi.addDays(51)); // past the horizon
    // A purchase on an account whose movements cancel out. It plays no part in the sales pass and
    // gives C003 its 70 in the purchase pass.
    fatura(3, 1, 70, kPazartesi.addDays(-40), kPazartesi);

    TahsilatIstegi istek;
    istek.Bastar = kPazartesi;
    istek.Bittar = kCumartesi;
    istek.Kodbas = QStringLiteral("C");
    istek.Kodbit = QStringLiteral("C999");
    ormo::report::DataSet d = TahsilatTablosuDoldur(db(), istek);
    QStringList beklenen{"Carisirano", "CariKod", "Unvan", "Gecikmis"};
    // Six day columns, Monday to Saturday, then week totals from 20, the week of 11 May, to 28.
    // The order matters, as the whole column list is compared as one text.
    for (int g = 0; g < 6; ++g)
        beklenen << kPazartesi.addDays(g).toString(QStringLiteral("dd.MM.yyyy"));
    for (int w = 20; w <= 28; ++w)
        beklenen << QStringLiteral("%1.2026.HaftaToplamı").arg(w);
    beklenen << "Toplam"
             << "Gelecek"
             << "SonBakiye"
             << "Islem"
             << "Yetkili"
             << "Telefon"
             << "Banka"
             << "Not";
    EXPECT_EQ(yazi(d.columns()), yazi(beklenen));
    // The account with equal sides is left out, the supplier has no sale in the horizon.
    EXPECT_EQ(yazi(sutun(d, "CariKod")), "C001 | C002");
    // The supplier has nothing planned on that day and its cell is empty, not 0.
    EXPECT_EQ(yazi(sutun(d, "13.05.2026")), "300 | ");
    EXPECT_EQ(yazi(sutun(d, "21.2026.HaftaToplamı")), "1000 | ");
    EXPECT_EQ(yazi(sutun(d, "Gecikmis")), "200 | -500");
    EXPECT_EQ(yazi(sutun(d, "20.2026.HaftaToplamı")), "500 | -500");
    EXPECT_EQ(yazi(sutun(d, "Islem")), "1 | 0");

    // Purchases: the supplier's credit balance is overdue and the week's total.
    istek.Satis = false;
    // Lets in C003, whose debit and credit of 80 leave no balance. The expected rows follow the
    // titles, Alıcı, Kapanmış, Satıcı, and not the codes.
    istek.BakiyesizGoster = true;
    d = TahsilatTablosuDoldur(db(), istek);
    EXPECT_EQ(yazi(sutun(d, "CariKod")), "C001 | C003 | C002");
    // On the purchase side the signs turn. For C003 the balance of 0 and the purchase of 70 give
    // 70 in the overdue column, and the week's total is the 70 due in the week less that 70, so 0.
    // C002 has nothing planned, and its -500 becomes a week's total of 500.
    EXPECT_EQ(yazi(sutun(d, "Gecikmis")), "1500 | 70 | -500");
    EXPECT_EQ(yazi(sutun(d, "20.2026.HaftaToplamı")), "-1500 | 0 | 500");
    // The end code is always applied: empty, no account.
    istek.Kodbit.clear();
    EXPECT_EQ(TahsilatTablosuDoldur(db(), istek).rowCount(), 0);

    // A Sunday inside the range is a week column; a payment in the next year's first week has
    // its own column.
    card(4, QStringLiteral("C004"), QStringLiteral("Yılsonu"));
    har(4, 2, 100, QDate(2026, 11, 1));
    fatura(4, 2, 100, QDate(2026, 11, 1), QDate(2027, 1, 5));
    TahsilatIstegi yil;
    // 19 and 26 December 2026 are Saturdays, the same shape of range the week check accepts. The
    // Sunday between them, the 20th, closes week 51, and 5 January 2027 lies in week 1 of 2027.
    yil.Bastar = QDate(2026, 12, 19);
    yil.Bittar = QDate(2026, 12, 26);
    yil.Kodbas = yil.Kodbit = QStringLiteral("C004");
    d = TahsilatTablosuDoldur(db(), yil);
    EXPECT_GE(d.columnIndex(QStringLiteral("51.2026.HaftaToplamı")), 0);
    EXPECT_LT(d.columnIndex(QStringLiteral("20.12.2026")), 0);
    EXPECT_EQ(yazi(sutun(d, "1.2027.HaftaToplamı")), "100");
    // The planned 100 uses up the whole balance of 100.
    EXPECT_EQ(yazi(sutun(d, "Gecikmis")), "0");
}

// "Islem" marks an account with an invoice of the list's type at all (none need fall in the
// plan's weeks) whose balance is on the list's side, or one with an invoice due in the plan.
TEST_P(PeriodReports, TheCollectionListMarksInvoiceAccountsWithABalanceOnItsSide) {
    struct Hesap {
        const char* Kod;
        int Islem;       // the balance's side: 2 a debit, 1 a credit
        int Ftur;        // the type of its one invoice, 0 none
        bool PlandaVade; // the invoice falls due within the plan
    };
    const Hesap hesaplar[] = {
        {"C001", 2, 2, false}, // a customer owing, invoiced long ago
        {"C002", 2, 1, false}, // owing, but only a purchase invoice
        {"C003", 1, 2, false}, // a customer in credit
        {"C004", 2, 0, false}, // owing, never invoiced
        {"C005", 1, 1, false}, // a supplier owed, invoiced long ago
        {"C006", 1, 2, true},  // in credit, a sale falling due in the plan
    };
    // Each account gets a balance of 100 on its side and at most one invoice of 40. An invoice
    // outside the plan fell due 300 days before the Monday, one inside it on the Tuesday of the
    // week.
    for (int i = 0; i < static_cast<int>(std::size(hesaplar)); ++i) {
        const Hesap& h = hesaplar[i];
        card(i + 1, QString::fromLatin1(h.Kod), QStringLiteral("Hesap %1").arg(i + 1));
        har(i + 1, h.Islem, 100, kPazartesi.addDays(-400));
        if (h.Ftur)
            fatura(i + 1, h.Ftur, 40, kPazartesi.addDays(-400),
                   h.PlandaVade ? kPazartesi.addDays(1) : kPazartesi.addDays(-300));
    }
    TahsilatIstegi istek;
    istek.Bastar = kPazartesi;
    istek.Bittar = kCumartesi;
    istek.Kodbas = QStringLiteral("C");
    istek.Kodbit = QStringLiteral("C999");
    QString bakiye;
    QVariantMap degerler;
    // Keeps the text and the bound values of the statement that contains EXISTS, so that its plan
    // can be asked for with the same values. If several ran, the last would be kept.
    db().setStatementWatch([&](const QString& Sql, const QVariantMap& Degerler) {
        if (Sql.contains(QLatin1String("EXISTS"))) {
            bakiye = Sql;
            degerler = Degerler;
        }
    });
    const ormo::report::DataSet satis = TahsilatTablosuDoldur(db(), istek);
    // Taken off before anything else runs, so that no later statement replaces the captured one.
    // The watch also holds references to locals of this test and must not outlive them.
    db().setStatementWatch({});
    // Each card's invoices of the type are sought over the index of an account's invoices by
    // type alone, not over the type's, which holds every invoice of the type.
    ASSERT_FALSE(bakiye.isEmpty());
    // From here on this local hides the fixture's fatura(), so further invoices have to be
    // inserted above it.
    const QStringList fatura = tableSteps(db(), bakiye, degerler, QStringLiteral("Fatura"));
    ASSERT_EQ(fatura.size(), 1) << bakiye.toStdString();
    EXPECT_TRUE(readsIndexAlone(fatura[0], QStringLiteral("Fatura_CrsiranoFtur")))
        << fatura[0].toStdString();
    EXPECT_EQ(yazi(sutun(satis, "CariKod")), "C001 | C002 | C003 | C004 | C005 | C006");
    // C001 is marked for its debit balance and old sale. C006 is in credit and is marked just
    // because its sale falls due in the plan. C002 fails on the invoice type, C003 on the side and
    // C004 on having no invoice.
    EXPECT_EQ(yazi(sutun(satis, "Islem")), "1 | 0 | 0 | 0 | 0 | 1");
    istek.Satis = false;
    const ormo::report::DataSet alis = TahsilatTablosuDoldur(db(), istek);
    // With purchases asked for, C005 alone has both a credit balance and a purchase invoice. C002
    // has the invoice but owes, and C006 loses its mark because its invoice is a sale.
    EXPECT_EQ(yazi(sutun(alis, "Islem")), "0 | 0 | 0 | 0 | 1 | 0");
}

TEST_P(PeriodReports, TheCollectionWindowStopsAtTheSundayThenBuildsAndSavesTheWorkbook) {
    card(1, QStringLiteral("C001"), QStringLiteral("Alıcı"));
    // Dated from today because the window proposes its week from the current date. With no invoice
    // on the account, the whole 250 must come out as overdue.
    har(1, 2, 250, QDate::currentDate().addDays(-10));
    ScriptedMessages m;
    auto* w = new TRTahsilrapor;
    ASSERT_TRUE(showActive(w));
    EXPECT_EQ(w->Tarbas->date().dayOfWeek(), Qt::Monday);
    EXPECT_GT(w->Tarbas->date(), QDate::currentDate());
    EXPECT_EQ(w->Rislemtipi->currentText(), QStringLiteral("Satış Faturaları"));
    // An empty end code selects no account, as the test of the filling function shows, so the
    // window needs one before it can list anything.
    w->Kodlar->EKodbit->setText(QStringLiteral("C999"));
    w->Tarbas->setFocus();
    // The window opens with a week that ends on a Sunday, so the first F9 meets the week check,
    // stays on the filter page and leaves the end date moved to the Saturday. The second F9 then
    // passes with the corrected date. The answer has to be scripted before the key is pressed.
    m.expect(QStringLiteral("Bitiş Tarihi Pazar Olamaz !.."));
    pressKey(Qt::Key_F9);
    EXPECT_EQ(w->Sayfalar->currentIndex(), 0);
    EXPECT_EQ(w->Tarbit->date().dayOfWeek(), Qt::Saturday);
    pressKey(Qt::Key_F9);
    EXPECT_EQ(w->Sayfalar->currentIndex(), 1);
    ASSERT_TRUE(builtReport(*w));
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Rapor Kayıtları (1 Kayıt) "));
    EXPECT_FALSE(w->Bonizle->isVisible());

    QTemporaryDir dir;
    const QString dosya = dir.filePath(QStringLiteral("Ormorap.xlsx"));
    // Set up before the click, since the click does not return while the file dialog is open.
    // accept() is protected in QFileDialog, which is why it is called by name through the
    // meta-object.
    driveNextModal([&](QDialog* d) {
        auto* f = qobject_cast<QFileDialog*>(d);
        ASSERT_TRUE(f);
        f->selectFile(dosya);
        QMetaObject::invokeMethod(f, "accept");
    });
    w->Baktar->click();
    ASSERT_EQ(w->SonDosya, dosya);
    const QJsonArray t = readBackTables(dosya);
    ASSERT_EQ(t.size(), 1);
    const QJsonArray s = t[0].toArray();
    // Rows and cells count from 0: the title in row 0, the months of the two dates in row 2, the
    // column names in row 4, the one account in row 5 and the sums in row 6. Cell 3 is the overdue
    // amount, the fourth column of the list.
    ASSERT_GE(s.size(), 7);
    EXPECT_EQ(s[0].toArray()[6].toString(), QStringLiteral("TAHSİLAT LİSTESİ"));
    EXPECT_EQ(s[2].toArray()[7].toString(),
              w->Tarbas->date().toString(QStringLiteral("MM")) + QStringLiteral(".AY"));
    EXPECT_EQ(s[2].toArray()[14].toString(),
              w->Tarbit->date().toString(QStringLiteral("MM")) + QStringLiteral(".AY"));
    EXPECT_EQ(s[4].toArray()[2].toString(), QStringLiteral("Unvan"));
    EXPECT_EQ(s[5].toArray()[2].toString(), QStringLiteral("Alıcı"));
    EXPECT_DOUBLE_EQ(s[5].toArray()[3].toDouble(), 250);
    EXPECT_DOUBLE_EQ(s[6].toArray()[3].toDouble(), 250); // the sum row
    // Leaving the filter page by its tab builds again.
    w->Sayfalar->setCurrentIndex(0);
    // A credit of 50 against the debit of 250 must bring the overdue amount to 200. The old result
    // would still say 250, so the figure proves that the list was built anew.
    har(1, 1, 50, QDate::currentDate().addDays(-5));
    w->Sayfalar->setCurrentIndex(1);
    EXPECT_EQ(w->result().value(0, QStringLiteral("Gecikmis")).toDouble(), 200);
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// Each card's sums of the balance report are ranges of the account index up to the end day,
// read from it alone: no pass over every movement, no lookup of a movement's row. So in the one
// statement that writes them (one card), and where the cards are cut into ranges of their keys,
// each summed on a connection of its own (eight cards).
TEST_P(PeriodReports, TheBalanceReportReadsEachCardsRangesFromTheAccountIndexAlone) {
    if (GetParam() != TestBackend::Sqlite)
        GTEST_SKIP() << "plans judged on SQLite";
    card(1, QStringLiteral("C001"), QStringLiteral("Bir"));
    har(1, 2, 10, QDate(2026, 3, 2));
    // The order of the two passes matters: the seven cards added in the second one stay, so the
    // pass with one card has to come first.
    for (const bool aralikli : {false, true}) {
        if (aralikli)
            for (int kart = 2; kart <= 8; ++kart)
                card(kart, QStringLiteral("C00%1").arg(kart), QStringLiteral("Kart"));
        for (const bool tarihli : {true, false}) {
            SCOPED_TRACE(testing::Message() << aralikli << tarihli);
            TarihliBakiyeIstegi istek;
            if (tarihli) {
                istek.Bastar = QDate(2026, 3, 1);
                istek.Bittar = QDate(2026, 3, 31);
            }
            // With the cards cut into ranges, the statements run on several connections at once
            // and the watch may be called from more than one thread.
            std::mutex m;
            QString sql;
            QVariantMap degerler;
            // Tells the two ways apart by how the reading statement begins: in one piece it is the
            // INSERT that writes the rows, in ranges a SELECT for each range. The check on
            // :RangeFrom below confirms that the way meant was taken.
            const QLatin1StringView yazan(aralikli ? "SELECT" : "INSERT");
            db().setStatementWatch([&](const QString& Sql, const QVariantMap& Degerler) {
                const std::lock_guard l(m);
                if (Sql.startsWith(yazan) && Sql.contains(QLatin1StringView("Carihar"))) {
                    sql = Sql;
                    degerler = Degerler;
                }
            });
            TarihliBakiyeDoldur(db(), istek);
            db().setStatementWatch({});
            ASSERT_FALSE(sql.isEmpty());
            EXPECT_EQ(sql.contains(QLatin1StringView(":RangeFrom")), aralikli);
            const QStringList adimlar = tableSteps(db(), sql, degerler, QStringLiteral("Carihar"));
            // A dated run touches Carihar in four steps and an undated one in two. Without a start
            // day nothing is carried in, as the last case of the next test shows with its Devir of
            // 0.
            EXPECT_EQ(adimlar.size(), tarihli ? 4 : 2) << sql.toStdString();
            for (const QString& adim : adimlar) {
                EXPECT_TRUE(adim.startsWith(QLatin1String("SEARCH"))) << adim.toStdString();
                EXPECT_TRUE(readsIndexAlone(adim, QStringLiteral("Carihar_EkstreSira")))
                    << adim.toStdString();
            }
        }
    }
}

TEST_P(PeriodReports, TheBalanceReportCountsBothEndDaysAndDropsSmallBalances) {
    const QDate bas(2026, 3, 1), bit(2026, 3, 31);
    // The 900 given to this card appears in none of the expected rows, whose figures come from the
    // movements.
    card(1, QStringLiteral("C001"), QStringLiteral("Sınırda"), 900, 0);
    card(2, QStringLiteral("C002"), QStringLiteral("Az Alacaklı"));
    card(3, QStringLiteral("C003"), QStringLiteral("Az Borçlu"));
    card(4, QStringLiteral("C004"), QStringLiteral("Dışarıda"));
    har(1, 2, 500, bas.addDays(-1)); // carried in
    har(1, 2, 300, bas);             // on the start day: in the range
    har(1, 1, 100, bit);             // on the end day: in the range
    har(1, 2, 77, bit.addDays(1));   // after the range
    har(2, 1, 100, bas.addDays(3));
    har(3, 2, 100.01, bas.addDays(3));
    har(4, 2, 40, bit.addDays(5));
    // The bulk movement entry's rows stay where they are.
    db().exec(QStringLiteral("INSERT INTO ") + db().work(QStringLiteral("Dtopcrhar")) +
              QStringLiteral(" (Sirano, Crsirano, Borc) VALUES (1, 1, 5)"));
    ScriptedMessages m;
    auto* w = new TRCarikarttarih;
    ASSERT_TRUE(showActive(w));
    EXPECT_EQ(w->BSonra->text(), QStringLiteral("İleri"));
    // Writes a row as code, carried balance/debits/credits=balance and flag. C001 reads
    // 500/300/100=700B, since 500 + 300 - 100 = 700. The flag is B for a debit balance, A for a
    // credit one and empty at 0.
    const auto satirlar = [&] {
        QStringList s;
        const ormo::report::DataSet& d = w->result();
        for (int r = 0; r < d.rowCount(); ++r)
            s << QStringLiteral("%1 %2/%3/%4=%5%6")
                     .arg(d.value(r, QStringLiteral("Carikod")).toString())
                     .arg(d.value(r, QStringLiteral("Devir")).toDouble())
                     .arg(d.value(r, QStringLiteral("Toplamgiren")).toDouble())
                     .arg(d.value(r, QStringLiteral("Toplamcikan")).toDouble())
                     .arg(d.value(r, QStringLiteral("Tarihdekibakiye")).toDouble())
                     .arg(d.value(r, QStringLiteral("Bakflag")).toString());
        return s;
    };
    // The limit of 100 is taken without regard to sign and includes the limit itself: -100 and 0
    // drop out, 100.01 stays. The second to fourth cases set no dates but expect the same March
    // figures, so the dates of the first case must still stand after the filters are cleared.
    const std::vector<Secim> durumlar = {
        {[&] {
             w->Tarbas->setDate(bas);
             w->Tarbit->setDate(bit);
         },
         {"C001 500/300/100=700B", "C002 0/0/100=-100A", "C003 0/100.01/0=100.01B",
          "C004 0/0/0=0"}},
        {[&] { w->EBakkucuk->setValue(100); },
         {"C001 500/300/100=700B", "C003 0/100.01/0=100.01B"}},
        {[&] { w->EDurum->setCurrentIndex(2); }, {"C002 0/0/100=-100A"}},
        {[&] { w->EDurum->setCurrentIndex(5); }, {"C004 0/0/0=0"}},
        {[&] {
             // Without dates every movement counts and nothing is carried in: C001 has 500 + 300 +
             // 77 = 877 in debits and 777 left. Order 3 sorts by the signed balance, from -100 up
             // to 777.
             w->Tarbas->setDate({});
             w->Tarbit->setDate({});
             sirala(*w, 3);
         },
         {"C002 0/0/100=-100A", "C004 0/40/0=40B", "C003 0/100.01/0=100.01B",
          "C001 0/877/100=777B"}},
    };
    for (const Secim& d : durumlar) {
        // Back to the filter page first, so that the click on "İleri" builds the report again with
        // the filters of this case.
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        w->EBakkucuk->setValue(0);
        d.Ayarla();
        w->BSonra->click();
        EXPECT_EQ(yazi(satirlar()), yazi(d.Beklenen));
    }
    // This count, the preview and the workbook below all belong to the last case, the one without
    // dates. A case added after it would change their figures.
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Cari Kayıtları (4 Kayıt) "));
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT Borc FROM ") + db().work(QStringLiteral("Dtopcrhar")))
            .toDouble(),
        5);
    iceriyor(onizle(*w), {"İki Tarih Arası Cari Bakiye Raporu", "Az Alacaklı", "777,00", "877,00",
                          "Genel Toplam (4 Cari)"});
    const QJsonArray s = aktar(*w, QStringLiteral("RCariKartTarih"));
    ASSERT_GE(s.size(), 4);
    EXPECT_TRUE(QJsonDocument(s).toJson().contains("Az Borçlu"));
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// Each entry asks for its right before its window opens; the balance report for the card
// report's.
TEST_P(PeriodReports, TheMenuEntriesAskForTheirRights) {
    const struct {
        const char* Giris;
        const char* Alan;
        int Sira;
    } girisler[] = {
        {"Tahsilat Listesi", "Cari", 20},
        {"İki Tarih Arası Cari Bakiye Raporu", "Cari", 17},
        {"Cari Ciro Raporu", "Genel", 1},
        {"Ayrıntılı Cari Hareket Raporu", "Cari", 19},
        {"Cari Kartlar Raporu", "Cari", 17},
        {"Cari Hareketler Raporu", "Cari", 18},
        {"Cari Hareket Toplamları Raporu", "Cari", 18},
        {"Görüşme Raporları", "Cari", 21},
        {"Stoklu Cari Hesap Ekstresi", "Cari", 16},
    };
    const QString hepsi(24, u'1');
    setUserRights(QStringLiteral("Genel"), hepsi);
    for (const auto& g : girisler) {
        SCOPED_TRACE(g.Giris);
        const TMenuGirisi* e = MenuGirisi(QString::fromUtf8(g.Giris));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->YetkiAlani, QString::fromLatin1(g.Alan));
        EXPECT_EQ(e->YetkiSira, g.Sira);
        QString eksik = hepsi;
        // Rights are numbered from 1 and the characters of the text from 0, hence the - 1.
        eksik[g.Sira - 1] = u'0';
        setUserRights(e->YetkiAlani, eksik);
        ScriptedMessages m;
        // The next right along must still be granted, which shows that the refusal below comes
        // from this one position. The largest number in the table is 21, so 22 still lies within
        // the 24 digits. No message is scripted yet, as none is due here.
        EXPECT_TRUE(YetkiKontrol(e->YetkiAlani, g.Sira + 1, true, Dm->K_Users));
        m.expect(QStringLiteral("Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki "
                                "Kodu : ") +
                 e->YetkiAlani);
        EXPECT_FALSE(YetkiKontrol(e->YetkiAlani, e->YetkiSira, true, Dm->K_Users));
        EXPECT_TRUE(m.allAnswered());
        // Gives the area its full rights back, so that no entry tested later starts with a gap
        // left by this one.
        setUserRights(e->YetkiAlani, hepsi);
    }
}

// The dates sit on the edges of months and years: 31 January against 1 February, 31 December 2026
// against 31 December 2025. C003 has just the invoice of the wrong year and must not appear at
// all.
TEST_P(PeriodReports, TheTurnoverSumsEachMonthOfTheTickedTypesAndOrdersByTheLargest) {
    card(1, QStringLiteral("C001"), QStringLiteral("Aralıkçı"));
    card(2, QStringLiteral("C002"), QStringLiteral("Büyük"));
    card(3, QStringLiteral("C003"), QStringLiteral("Hareketsiz"));
    // Counts as 360 in the turnover, the 400 less its discount of 40.
    fatura(1, 2, 400, QDate(2026, 12, 31), QDate(2026, 12, 31), 0, 40);
    fatura(2, 2, 1000, QDate(2026, 1, 31), QDate(2026, 1, 31));
    fatura(2, 2, 500, QDate(2026, 2, 1), QDate(2026, 2, 1));
    fatura(2, 1, 7000, QDate(2026, 2, 1), QDate(2026, 2, 1));  // a purchase: unticked
    fatura(3, 2, 5, QDate(2025, 12, 31), QDate(2025, 12, 31)); // another year
    har(2, 1, 300, QDate(2026, 3, 10), 1);
    // A debit, yet it adds to the month's collections like the credit above, giving 300 + 50 = 350
    // for March. What decides is whether the type is ticked, not the side.
    har(2, 2, 50, QDate(2026, 3, 11), 48);
    har(2, 2, 999, QDate(2026, 3, 12), 6); // an unticked type
    ScriptedMessages m;
    auto* w = new TRCariayciro;
    ASSERT_TRUE(showActive(w));
    ASSERT_GT(w->EHartip->count(), 2);
    EXPECT_EQ(w->EHartip->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(w->EHartip->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(static_cast<int>(w->EYillar->value()), QDate::currentDate().year());
    // The window proposes the current year. Setting 2026 keeps the test independent of the day it
    // runs on.
    w->EYillar->setValue(2026);
    sirala(*w, 2);
    // A year of every account's invoices and movements is summed off the window's thread: the
    // key returns before the sums.
    buildByF9(*w, true);
    const ormo::report::DataSet& d = w->result();
    EXPECT_EQ(yazi(sutun(d, "Carikod")), "C002 | C001");
    EXPECT_EQ(yazi(sutun(d, "ToplamFatura")), "1500 | 360");
    EXPECT_EQ(yazi(sutun(d, "OcakFatura")), "1000 | 0");
    EXPECT_EQ(yazi(sutun(d, "SubatFatura")), "500 | 0");
    EXPECT_EQ(yazi(sutun(d, "AralikFatura")), "0 | 360");
    EXPECT_EQ(yazi(sutun(d, "MartTahsilat")), "350 | 0");
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Kayıtlar "));
    EXPECT_EQ(w->RxRapor->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Cari Kod"));
    EXPECT_EQ(w->RxRapor->model()->headerData(7, Qt::Horizontal).toString(),
              QStringLiteral("Ocak Tahsilat"));
    // 1.860,00 is the total of both accounts, 1500 + 360, in Turkish number format.
    iceriyor(onizle(*w), {"Cari Ay Bazlı Ciro Raporu (2026)", "Aralıkçı", "1.860,00", "350,00"});
    EXPECT_DOUBLE_EQ(w->report().variables().value(QStringLiteral("TopAralikFatura")).toDouble(),
                     360);
    const QJsonArray s = aktar(*w, QStringLiteral("OrmoCariCiro"));
    ASSERT_GE(s.size(), 3);
    EXPECT_TRUE(QJsonDocument(s).toJson().contains("Aralıkçı"));
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// Giren holds the credits and Cikan the debits. C001 starts April with 1000 - 600 = 400 owing,
// then 250 more is charged and 650 paid, which ends at 0. The opening row is no movement and
// carries the key -1.
TEST_P(PeriodReports, TheDetailedMovementsOpenWithTheBalanceAndPrintEachInvoicesLines) {
    const QDate bas(2026, 4, 1);
    card(1, QStringLiteral("C001"), QStringLiteral("Tek Hesap"), 1000, 600);
    card(2, QStringLiteral("C002"), QStringLiteral("Sıfır Devir"));
    har(1, 2, 1000, bas.addDays(-5));
    har(1, 1, 600, bas.addDays(-3));
    // The key is kept because movement and invoice point at each other. The movement goes in
    // first, the invoice takes its key in Fcrhar, and the UPDATE further down writes the invoice's
    // number back into Karsievrno. The currency pair agrees with the amount: 10 at a rate of 25 is
    // 250.
    const int satis = har(1, 2, 250, bas.addDays(2), 14,
                          {{QStringLiteral("Dovtutar"), 10}, {QStringLiteral("Dovkur"), 25}});
    har(1, 1, 650, bas.addDays(3), 32, {{QStringLiteral("Karsievrak"), QStringLiteral("B-7")}});
    har(2, 2, 80, bas.addDays(-9));
    har(2, 1, 80, bas.addDays(-8));
    const int f = fatura(1, 2, 250, bas.addDays(2), bas.addDays(2), satis);
    db().exec(QStringLiteral("UPDATE Carihar SET Karsievrno = :F WHERE Cariharkod = :K"),
              {{QStringLiteral("F"), f}, {QStringLiteral("K"), satis}});
    db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi) VALUES (1, 'K1', "
                             "'Kumaş Topu')"));
    db().exec(QStringLiteral("INSERT INTO Fatsatir (FsSirano, Ffatsirano, FsSatirno, FsStsirano, "
                             "FsMiktar, FsFiyat, FsAratutar) VALUES (1, :F, 1, 1, 2.5, 100, "
                             "250)"),
              {{QStringLiteral("F"), f}});
    // The bordereau the 650 names, with its cheque; another bordereau no movement names.
    db().exec(QStringLiteral("INSERT INTO Borbas (Sirano, Bordrono, Btur) VALUES (1, 'B-7', 2), "
                             "(2, 'B-8', 2)"));
    // The 650 names its bordereau by the text B-7, and the cheque points at that bordereau's
    // Sirano, 1. The due date, 40 days after 1 April, is the 11.05.2026 looked for in the printed
    // text.
    db().exec(QStringLiteral("INSERT INTO Cek (Csirano, Cbordrono, Ctur, Cdurum, Ccekno, CBanka, "
                             "Ctutar, Cvade) VALUES (1, 1, 2, 0, 'CK-123', 'Ziraat', 650, :V), "
                             "(2, 2, 2, 0, 'CK-999', 'Halk', 5, :V)"),
              {{QStringLiteral("V"), ormo::db::toSerial(bas.addDays(40))}});
    ScriptedMessages m;
    auto* w = new TRAyrchar;
    ASSERT_TRUE(showActive(w));
    const auto satirlar = [&] {
        QStringList s;
        const ormo::report::DataSet& d = w->result();
        for (int r = 0; r < d.rowCount(); ++r)
            s << QStringLiteral("%1 %2 %3/%4")
                     .arg(d.value(r, QStringLiteral("Cariharkod")).toInt())
                     .arg(d.value(r, QStringLiteral("Tarih")).toDate().toString(Qt::ISODate))
                     .arg(d.value(r, QStringLiteral("Giren")).toDouble())
                     .arg(d.value(r, QStringLiteral("Cikan")).toDouble());
        return s;
    };
    const std::vector<Secim> durumlar = {
        // One code: the opening row the day before the start.
        {[&] {
             w->Filtre->EKodbas->setText(QStringLiteral("C001"));
             w->Filtre->EKodbit->setText(QStringLiteral("C001"));
             w->Tarbas->setDate(bas);
             sirala(*w, 2);
         },
         {"-1 2026-03-31 0/400", "3 2026-04-03 0/250", "4 2026-04-04 650/0"}},
        {[&] {
             w->Filtre->EKodbas->setText(QStringLiteral("C001"));
             w->Filtre->EKodbit->setText(QStringLiteral("C001"));
             w->Tarbas->setDate(bas);
             sirala(*w, 3);
         },
         {"-1 2026-03-31 0/400", "3 2026-04-03 0/250", "4 2026-04-04 650/0"}},
        // Two codes, or a balance of 0: no opening row.
        {[&] {
             // With the start code left empty the range takes in C001 as well, so this counts as
             // two codes even though one is typed.
             w->Filtre->EKodbit->setText(QStringLiteral("C002"));
             w->Tarbas->setDate(bas);
         },
         {"3 2026-04-03 0/250", "4 2026-04-04 650/0"}},
        {[&] {
             w->Filtre->EKodbit->setText(QStringLiteral("C002"));
             w->Tarbas->setDate(bas);
             sirala(*w, 3);
         },
         {"3 2026-04-03 0/250", "4 2026-04-04 650/0"}},
        {[&] {
             w->Filtre->EKodbas->setText(QStringLiteral("C002"));
             w->Filtre->EKodbit->setText(QStringLiteral("C002"));
             w->Tarbas->setDate(bas);
         },
         {}},
        // The entry order over a period: every movement of it, those between of other dates
        // left out, and none for a period without movements.
        {[&] {
             // The period runs from 24 to 29 March, both days included. Movement 5, of the 23rd,
             // falls out by one day and movement 6, of the 24th, stays. The rows come as 1, 2, 6
             // by key although 6 has the earliest date.
             w->Filtre->EKodbit->setText(QStringLiteral("C002"));
             w->Tarbas->setDate(bas.addDays(-8));
             w->Tarbit->setDate(bas.addDays(-3));
             sirala(*w, 3);
         },
         {"1 2026-03-27 0/1000", "2 2026-03-29 600/0", "6 2026-03-24 80/0"}},
        {[&] {
             w->Filtre->EKodbit->setText(QStringLiteral("C002"));
             w->Tarbas->setDate(bas.addDays(10));
             sirala(*w, 3);
         },
         {}},
    };
    for (const Secim& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        d.Ayarla();
        w->BSonra->click();
        EXPECT_EQ(yazi(satirlar()), yazi(d.Beklenen));
    }
    // The account alone again: the currency debit and the printed lines of the invoice.
    w->Sayfalar->setCurrentIndex(0);
    w->BFilTemizle->click();
    w->Filtre->EKodbas->setText(QStringLiteral("C001"));
    w->Filtre->EKodbit->setText(QStringLiteral("C001"));
    w->Tarbas->setDate(bas);
    // The first page is read off the window's thread: the key returns before it.
    buildByF9(*w, true);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Cari Hareket Kayıtları (3 Kayıt) "));
    EXPECT_EQ(yazi(sutun(w->result(), "Cikdovmik")), "0 | 10 | 0");
    EXPECT_EQ(yazi(sutun(w->result(), "Aciklama")).substr(0, 10), "31.03.2026");
    // Picks the layout by its title. findText gives -1 for a title that is not there, which would
    // leave the combo without a selection.
    w->Rapcombo->setCurrentIndex(
        w->Rapcombo->findText(QStringLiteral("Ayrıntılı Cari Hareketler Raporu")));
    QTemporaryDir dir;
    const QString pdf = raporOnizle(*w, dir.path());
    // The running balance ends at 0 on the debit side's "B"; the invoice's line under its row.
    iceriyor(pdf, {"Ayrıntılı Cari Hareketler Raporu", "Kumaş Topu", "K1", "400,00", "650,00",
                   "CK-123", "Ziraat", "11.05.2026"});
    EXPECT_FALSE(pdf.contains(QStringLiteral("CK-999")));
    const auto& v = w->report().variables();
    // 400 + 250 - 650 = 0. DevCik is the opening debit, and Girentoplam is the single credit of
    // the period.
    EXPECT_DOUBLE_EQ(v.value(QStringLiteral("SatirToplam")).toDouble(), 0);
    EXPECT_EQ(v.value(QStringLiteral("BakiyeFlag")).toString(), QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(v.value(QStringLiteral("Bakiye")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(v.value(QStringLiteral("DevCik")).toDouble(), 400);
    EXPECT_DOUBLE_EQ(v.value(QStringLiteral("Girentoplam")).toDouble(), 650);
    EXPECT_DOUBLE_EQ(v.value(QStringLiteral("Sonborc")).toDouble(), 1000);
    EXPECT_FALSE(w->Baktar->isVisible());
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// In every order over a period the grid names its fields from a movement of the period found
// over the date's index: under an order of the movement's own columns the file engine is kept
// off that index, and its one row, any, was the first of the period in the table's own order,
// found after every movement before the period (seconds in the books of some years).
TEST_P(PeriodReports, TheDetailedMovementsNameTheirFieldsFromAMovementFoundOverTheDatesIndex) {
    const QDate bas(2026, 4, 1);
    card(1, QStringLiteral("C001"), QStringLiteral("Tek Hesap"));
    har(1, 2, 1000, bas.addDays(-5));
    har(1, 1, 600, bas.addDays(3));
    ScriptedMessages m;
    auto* w = new TRAyrchar;
    ASSERT_TRUE(showActive(w));
    // Runs the same check for each of the four orders. The movement of 27 March is there to be
    // passed over: just key 2, of 4 April, lies in the period.
    for (int sira = 0; sira < 4; ++sira) {
        SCOPED_TRACE(sira);
        QStringList okunan;
        QList<QVariantMap> degerler;
        // Picks out the one-row read by how it begins and ends. The ASSERT on the count below
        // requires that exactly one such statement runs for each build, and it also protects the
        // calls to front().
        db().setStatementWatch([&](const QString& Sql, const QVariantMap& Deger) {
            if (Sql.startsWith(QLatin1String("SELECT Carihar.Cariharkod")) &&
                Sql.endsWith(QLatin1String(" LIMIT 1"))) {
                okunan << Sql;
                degerler << Deger;
            }
        });
        w->Sayfalar->setCurrentIndex(0);
        w->BFilTemizle->click();
        w->Tarbas->setDate(bas);
        sirala(*w, sira);
        w->BSonra->click();
        db().setStatementWatch({});
        EXPECT_EQ(yazi(sutun(w->result(), "Cariharkod")), "2");
        ASSERT_EQ(okunan.size(), 1);
        // In SQLite a unary plus before a column keeps that term from using an index, so its
        // presence on the date would rule out the search this test asks for.
        EXPECT_FALSE(okunan.front().contains(QLatin1String("+Carihar.Tarih")))
            << okunan.front().toStdString();
        // The movements are read first in every order, the cards looked up for them: under the
        // card's orders the server read the cards first and each one's movements up to one of
        // the period.
        EXPECT_TRUE(okunan.front().contains(QLatin1String("Carihar.Crsirano + 0")))
            << okunan.front().toStdString();
        // The checks on the statement's text hold for every backend. The plan below is read in
        // SQLite's own wording and makes sense there alone.
        if (!db().dialect().isSqlite())
            continue;
        ormo::db::Query plan(db(), QStringLiteral("EXPLAIN QUERY PLAN ") + okunan.front());
        // Binds the values the window used, so the statement explained is complete and the same as
        // the one that ran.
        for (auto it = degerler.front().begin(); it != degerler.front().end(); ++it)
            plan.bind(it.key(), it.value());
        QStringList adimlar;
        for (plan.open(); !plan.eof(); plan.next())
            adimlar << plan.asText(QStringLiteral("detail"));
        // Exactly one step may search Carihar with a lower bound on the date, and none may scan
        // the table. The two conditions are joined so that a failure prints the whole plan once.
        EXPECT_TRUE(
            adimlar.filter(QRegularExpression(QStringLiteral("^SEARCH Carihar USING .*Tarih>")))
                    .size() == 1 &&
            adimlar.filter(QStringLiteral("SCAN Carihar")).isEmpty())
            << adimlar.join(QStringLiteral("; ")).toStdString();
    }
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// TEST_P bodies run through an instantiation such as this one, and GetParam() in the balance
// report's plan test reads the backend it supplies.
ORMO_COMPANY_BACKENDS(PeriodReports);

} // namespace
