// The bulk invoicing window walked by its buttons: the pages in turn, the run over two
// customers' open sales notes, which the invoice's note picker offers no more, nothing chosen, and
// the refusals of a purchase type, a date outside the user's range and a user without the right
// to add invoices.

#include "invoicing/windows/tffattoplu.h"
#include "orders/irsaliye_kaydet.h"
#include "orders/windows/tfirssec.h"
#include "platform/db/serial_date.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "support/company_fixture.h"
#include "support/db/query_plan.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class TopluFaturaPenceresi : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be asked about here; going on would create tables in a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Stokkart", "Stokhar",      "Carikart",     "Carihar",  "Chartip",
                      "Kasa",     "Kasahar",      "Duzhar",       "Fatura",   "Fatsatir",
                      "Fattip",   "Msiranum",     "Heskapat",     "Stokrenk", "Fatirsno",
                      "Lotkart",  "Siparis",      "Sipsatir",     "Irsaliye", "Irssatir",
                      "Irstip",   "Shartip",      "Kdvorans",     "Carigrup", "Params2",
                      "Fatbelno", "Anahtarsayac", "Ayrilannumara"});
        // A right is one digit, found by its place in the string. Here the digits are all 1; the
        // last test puts a 0 in the second place to be refused.
        logIn(QStringLiteral("Fatura"), QString(20, u'1'));
        // The permitted date range is process-wide state. It is opened wide so that today's
        // invoices pass, and a test may narrow it for itself.
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 12, 31);
        db().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES ('A', "
                                 "18, 'A')"));
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Birim) VALUES "
                                 "(1, 'S1', 'Vida', 'ADET')"));
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak) "
                                 "VALUES (1, '120.1', 'Ali', 0, 0), (2, '120.2', 'Veli', 0, 0)"));
    }
    void TearDown() override {
        // Cleared here because the range outlives the fixture: a limit one test has set would
        // otherwise refuse dates in the next.
        IzinBastar = {};
        IzinBittar = {};
        CompanyTest::TearDown();
    }
    // Stores an open sales note through the program's own note service, with a single line of card
    // 1 at price 10. The total follows from the quantity: 2 pieces make 20.
    void irsaliye(int Cari, const QString& No, double Miktar) {
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Ibelgeno = No;
        b.Crsirano = Cari;
        b.Itur = b.Icalistipi = 2;
        b.Idepo = 1;
        // Today lies within the window's default filter, which begins seven days back, so the
        // notes are found without touching the dates.
        b.Itarih = QDateTime(QDate::currentDate(), QTime(9, 0));
        b.Keyvalue = QStringLiteral("K") + No;
        IrssatirKaydi s;
        IrssatirTemizle(s);
        s.IrsStsirano = 1;
        s.IrsMiktar = s.IrsAsilmik = Miktar;
        s.IrsFiyat = 10;
        // One assignment sets the line amounts and the note's totals, so the two cannot drift
        // apart.
        s.IrsAratutar = s.IrsTutar = b.Iaratoplam = b.Itutar = 10 * Miktar;
        std::vector<IrssatirKaydi> satirlar{s};
        IrsaliyeServisi(db()).IrsaliyeKaydet(b, satirlar, 1);
    }
    int faturalar() { return scalar(QStringLiteral("SELECT COUNT(*) FROM Fatura")).toInt(); }
    // The notes the invoice's note picker offers for the account's sales invoice.
    static int secilebilir(int Cari) {
        // A fresh picker for each call, so the count reflects what is stored at that moment and
        // not an earlier reading.
        TFirssec P;
        P.CariSirano = QString::number(Cari);
        P.IrsaliyeTuru = 2;
        EXPECT_TRUE(showActive(&P));
        return P.grid()->gridModel().rowCount();
    }
    static void bas(TFFattoplu& F, const char* Dugme) {
        // The button is sought on the current page and not in the whole window, since several
        // pages carry a button of the same name, BIleri for one.
        QWidget* sayfa = F.Sayfalar->currentWidget();
        auto* b = child<QPushButton>(sayfa, QString::fromLatin1(Dugme));
        // A failed ASSERT leaves this helper alone; the calling test goes on and fails at its own
        // checks.
        ASSERT_NE(b, nullptr) << Dugme;
        b->click();
        QCoreApplication::processEvents();
    }
    // From the filter page to the result page.
    static void sonaKadar(TFFattoplu& F) {
        // Three steps lead from page 0 to page 3.
        for (int i = 0; i < 3; ++i)
            bas(F, "BIleri");
        EXPECT_EQ(F.Sayfalar->currentIndex(), 3);
    }
};

TEST_P(TopluFaturaPenceresi, ThePagesLeadToTheRunOfOneInvoicePerCustomer) {
    ScriptedMessages m;
    TFFattoplu F;
    ASSERT_TRUE(showActive(&F));
    // With the tab bar disabled the pages change by their buttons alone, so no page is reached
    // without the step before it.
    EXPECT_FALSE(F.Sayfalar->tabBar()->isEnabled());
    EXPECT_EQ(F.EFattip->currentData().toInt(), 2);
    EXPECT_EQ(F.EBastar->date(), QDate::currentDate().addDays(-7));

    // Nothing chosen: nothing made, and still the closing message.
    sonaKadar(F);
    EXPECT_EQ(F.LOlusacak->text(), QStringLiteral("0"));
    // The message has to be scripted before the click, because it is shown and answered while the
    // click is still running.
    m.expect(QStringLiteral("Faturalar oluşturuldu !.."));
    F.BBasla->click();
    EXPECT_EQ(faturalar(), 0);

    // Stored after the window has already made an empty run, so the second walk also proves that
    // the pages read anew. Customer 1 gets 2 × 10 and 3 × 10, customer 2 gets 1 × 10.
    irsaliye(1, QStringLiteral("I1"), 2);
    irsaliye(1, QStringLiteral("I2"), 3);
    irsaliye(2, QStringLiteral("I3"), 1);
    EXPECT_EQ(secilebilir(1), 2);
    EXPECT_EQ(secilebilir(2), 1);
    bas(F, "BBasadon");
    EXPECT_EQ(F.Sayfalar->currentIndex(), 0);
    bas(F, "BIleri");
    EXPECT_EQ(F.DbIrsaliye->gridModel().rowCount(), 3);
    bas(F, "BIleri");
    EXPECT_EQ(F.DbToplam->gridModel().rowCount(), 2);
    // Customer 1's two notes are summed into one row: 20 + 30 = 50.
    EXPECT_EQ(F.DbToplam->gridModel().value(0, QStringLiteral("TopTutar")).toDouble(), 50);
    bas(F, "BIleri");
    // Two invoices for three notes: one for each customer, not one for each note.
    EXPECT_EQ(F.LOlusacak->text(), QStringLiteral("2"));
    EXPECT_TRUE(F.BBasla->isEnabled());
    m.expect(QStringLiteral("Faturalar oluşturuldu !.."));
    F.BBasla->click();
    EXPECT_EQ(faturalar(), 2);
    EXPECT_EQ(F.LOlusan->text(), QStringLiteral("2"));
    // The finished run leaves its button disabled, so a second click cannot start it again for the
    // same notes.
    EXPECT_FALSE(F.BBasla->isEnabled());
    // The notes are invoiced: the chosen notes are none now, nor does the invoice's picker
    // offer them.
    bas(F, "BBasadon");
    bas(F, "BIleri");
    EXPECT_EQ(F.DbIrsaliye->gridModel().rowCount(), 0);
    EXPECT_EQ(secilebilir(1), 0);
    EXPECT_EQ(secilebilir(2), 0);
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
}

// The note picker counts an account's open sales notes within the index of open notes alone,
// and lists them in date order over it: among many notes most are open (no invoice number),
// and the invoice number's index made the count walk them all.
TEST_P(TopluFaturaPenceresi, TheNotePickerCountsAndListsAnAccountsOpenNotesOverTheirIndex) {
    for (const char* no : {"A1", "A2", "A3"})
        irsaliye(1, QString::fromLatin1(no), 1);
    irsaliye(2, QStringLiteral("B1"), 1);
    // Dates are stored as day numbers, so subtracting the row number makes each later note older.
    // A3, stored last, becomes the oldest, and date order is the reverse of storing order.
    db().exec(QStringLiteral("UPDATE Irsaliye SET Itarih = Itarih - Sirano"));
    // An invoice number closes A2, which must then be missing from the list.
    db().exec(QStringLiteral("UPDATE Irsaliye SET Ifatno = 9 WHERE Ibelgeno = 'A2'"));
    QStringList okunan;
    db().setStatementWatch([&](const QString& sql, const QVariantMap&) {
        if (sql.contains(QLatin1String("Iirsdurum")))
            okunan << sql;
    });
    TFirssec P;
    P.CariSirano = QStringLiteral("1");
    P.IrsaliyeTuru = 2;
    ASSERT_TRUE(showActive(&P));
    // The watch ends before the plans are asked for: explaining goes through the same connection
    // and could add to the list that is looped over below.
    db().setStatementWatch({});
    QStringList belgeler;
    for (int i = 0; i < P.grid()->gridModel().rowCount(); ++i)
        belgeler << P.grid()->gridModel().value(i, QStringLiteral("Ibelgeno")).toString();
    EXPECT_EQ(belgeler, (QStringList{QStringLiteral("A3"), QStringLiteral("A1")}));
    const QVariantMap degerler = {{QStringLiteral("Cari"), 1}, {QStringLiteral("Tur"), 2}};
    int sayim = 0;
    for (const QString& sql : okunan) {
        SCOPED_TRACE(sql.toStdString());
        const QueryPlan plan = explainStatement(db(), sql, degerler);
        // No sort step means that the date order comes from the index itself.
        EXPECT_FALSE(plan.sortsTable) << plan.text.toStdString();
        const QStringList adimlar = tableSteps(db(), sql, degerler, QStringLiteral("Irsaliye"));
        ASSERT_EQ(adimlar.size(), 1) << plan.text.toStdString();
        EXPECT_TRUE(adimlar[0].contains(QLatin1String("Irsaliye_AcikTarih")))
            << adimlar[0].toStdString();
        // The count has to be answered from the index without touching the table; the list is held
        // only to going through the index.
        if (sql.contains(QLatin1String("COUNT("))) {
            ++sayim;
            EXPECT_TRUE(readsIndexAlone(adimlar[0], QStringLiteral("Irsaliye_AcikTarih")))
                << adimlar[0].toStdString();
        }
    }
    // Without this the loop would also pass if no count had been caught.
    EXPECT_GE(sayim, 1);
}

TEST_P(TopluFaturaPenceresi, APurchaseTypeADateOutOfRangeAndNoRightMakeNothing) {
    ScriptedMessages m;
    // An open note is waiting, so a run that was not refused would make an invoice and the count
    // at the end would show it.
    irsaliye(1, QStringLiteral("I1"), 2);
    TFFattoplu F;
    ASSERT_TRUE(showActive(&F));
    sonaKadar(F);
    // Chosen by the type's number, not by its place in the list. The pages were walked with the
    // sales type, so the refusal must come from the start button itself.
    F.EFattip->setCurrentIndex(F.EFattip->findData(1));
    m.expect(QStringLiteral("Bu İşlemi Sadece Satış Faturaları İçin Yapabilirsiniz !.."));
    F.BBasla->click();
    F.EFattip->setCurrentIndex(F.EFattip->findData(2));
    // The limit moves to yesterday, which puts today outside. The expected text is built after
    // this, so it names the narrowed range.
    IzinBittar = QDate::currentDate().addDays(-1);
    m.expect(QStringLiteral("Girebileceğiniz Tarih Sınırları ") + ormo::shortDateText(IzinBastar) +
             QStringLiteral(" İle ") + ormo::shortDateText(IzinBittar) +
             QStringLiteral(" Arasındadır !.. Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) "
                            "Programını Çalıştırın. Kullanıcı Tanımına Gelin. Düzelt Deyin. "
                            "Çalışma Bilgilerinde Tarih Aralığını Düzeltip. Kaydedin."));
    F.BBasla->click();
    // The range is opened again so that the next click gets as far as the check of the right.
    IzinBittar = QDate(2100, 12, 31);
    // The 0 in the second place takes away the right to add.
    setUserRights(QStringLiteral("Fatura"), QStringLiteral("1011"));
    m.expect(QStringLiteral("Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki "
                            "Kodu : Fatura"));
    F.BBasla->click();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(faturalar(), 0);
}

} // namespace

// The tests are parameterised by database backend and run only through this instantiation.
ORMO_COMPANY_BACKENDS(TopluFaturaPenceresi);
