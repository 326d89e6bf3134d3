// The delivery-note list and dialog driven by keys: a note typed with its number from the prefix
// counter and saved with its stock; edit, copy of an invoiced note, inspect and the copy and
// inspect rights; the dialog's refusals; F2's preview and the straight prints on the chosen form.
// Orders taken over by "Sipariş - F5" through the order picker: ticked orders, ticked lines, the
// current order, the approval and what is offered.

#include "invoicing/fatura_record.h"
#include "invoicing/windows/tffaturanew.h"
#include "orders/irsaliye_kaydet.h"
#include "orders/siparis_kaydet.h"
#include "orders/windows/orders_windows.h"
#include "orders/windows/tfirsaliye.h"
#include "orders/windows/tfirsaliyenew.h"
#include "orders/windows/tfirssec.h"
#include "orders/windows/tfsipsec.h"
#include "platform/db/background_count.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report/direct_printer.h"
#include "platform/report/preview.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "reporting/formlar.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stok_yeniden_hesap.h"
#include "stock/stokkart_record.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shared by the note dialog's F5 and the invoice's F5 and F6, which are expected to refuse with
// the same words while no account is entered.
const QString kCariYok = QStringLiteral("Önce Bir Cari Hesap Seçmelisiniz !..");

// Account 120.1 with cards S1 (boxes of 12), S2 (a barcode) and S3, a prefix counter "S" at 57
// with six digits, and the user allowed everything on notes and orders.
class IrsaliyePenceresi : public CompanyTest {
protected:
    // Builds the state in dependent order: base company, tables, attached work database with its
    // tables, the logged-in user, then parameters and cards. Tests rely on the values set here,
    // such as counter 57, a price of 10 and 18 % VAT.
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here; otherwise the rest would run without a prepared company.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Stokkart", "Stokhar",      "Shartip",       "Carikart",  "Carihar",
                      "Chartip",  "Carigrup",     "Kdvorans",      "Depolar",   "Personel",
                      "Stfiyat",  "Stekbar",      "Serino",        "Renkbeden", "Renkler",
                      "Bedenler", "Bedensatir",   "Params",        "Params2",   "Siparis",
                      "Sipsatir", "Sipodeme",     "Sipsatrenk",    "Siptip",    "Irsaliye",
                      "Irssatir", "Irstip",       "Stokrenk",      "Lotkart",   "Duzhar",
                      "Fatura",   "Anahtarsayac", "Ayrilannumara", "Fatbelno",  "EkranAlan",
                      "Dovizler", "Cek",          "Senet"});
        // The work database is attached before the tables passed with true below are created; code
        // and tests reach such tables through db().work().
        db().attachWork(company_->workLocation());
        ormo::db::Schema is;
        SiparisIrsaliyeCalismaTablolariTanimla(is);
        StokCalismaTablolariTanimla(is);
        createTables(is, {"Dirssatir", "Dirsasil", "Drenksatir"}, true);
        // The rights strings hold one digit for each right: ten for notes, and eleven for orders
        // on the next line. The eleventh order right is the one the order test later takes away.
        logIn(QStringLiteral("Irsaliye"), QStringLiteral("1111111111"));
        setUserRights(QStringLiteral("Siparis"), QStringLiteral("11111111111"));
        // A range wide enough to hold today, the date the helpers put on their notes and orders.
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 12, 31);
        // The statements run in this order: Params is emptied first so that its one row is the one
        // inserted next. Fatmikfiy 0 is the setting under which a typed subtotal yields the
        // quantity. Irssirano 57 with Hanesayisi 6 gives the number S000057.
        for (const char* sql :
             {"DELETE FROM Params", "INSERT INTO Params (Stokrenk, Fatmikfiy) VALUES (0, 0)",
              "UPDATE Params2 SET Irsbelno = 1",
              "INSERT INTO Fatbelno (Kodbas, Fatsirano, Sipsirano, Irssirano, Hanesayisi) VALUES "
              "('S', 0, 0, 57, 6)",
              "INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES ('A', 18, 'Genel')",
              "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak) VALUES (1, "
              "'120.1', 'Alıcı', 0, 0), (2, '120.2', 'Başka', 0, 0)"})
            db().exec(QString::fromUtf8(sql));
        // The second unit gives a conversion to check: 3 KOLİ are 3 x 12 = 36 pieces of stock.
        kart(1, "S1", "Vida", "", [](StokKartBilgi& k) {
            k.Birim2 = QStringLiteral("KOLİ");
            k.Birim2kar = 12;
        });
        kart(2, "S2", "Kalem", "8690000000017");
        kart(3, "S3", "Defter", "");
        // The barcode is the seven-character head of a scale label, starting with the prefix 27
        // inserted into Kantar below. The label 271234501500 splits into 2712345 and 01500.
        kart(4, "K1", "Peynir", "2712345");
        // The label layout is written through another connection than the company tables: 7
        // characters of card code, 5 of quantity, and 1000 as the divisor.
        Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO Kantar (Baskodu, Urunkodlen, "
                                              "Mikkodlen, Mikbolen) VALUES ('27', 7, 5, 1000)"));
        ormo::orders::registerWindows();
    }

    // Starts from a cleared record and fills the values that the cards have in common; Ayar runs
    // last, just before the insert, so it can add to or override them.
    void kart(int Sirano, const char* Kod, const char* Ad, const char* Barkod,
              const std::function<void(StokKartBilgi&)>& Ayar = {}) {
        StokKartBilgi k;
        StokkartTemizle(k);
        k.Stsirano = Sirano;
        k.Stokkod = QString::fromUtf8(Kod);
        k.Stokadi = QString::fromUtf8(Ad);
        k.Barkod = QString::fromLatin1(Barkod);
        k.Birim = QStringLiteral("ADET");
        k.Kdvorani = QStringLiteral("A");
        // The sales notes typed in the tests get this price without it being entered, so their
        // expected totals are multiples of 10.
        k.Fiyat4 = 10;
        if (Ayar)
            Ayar(k);
        ormo::db::Query q(db(), StokkartEkleSql());
        StokkartYaz(q, k, 1);
    }

    // A sales note of account 1 with (card, quantity) lines, saved through the service.
    int irsaliye(const QString& No, const std::vector<std::pair<int, double>>& Satirlar,
                 int Tur = 2, int Cari = 1) {
        // Goes through the service rather than raw inserts so that the stock movements are posted
        // too; satilan depends on them. The lines get amounts, but the header total is left as
        // cleared.
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Ibelgeno = No;
        b.Crsirano = Cari;
        b.Itur = Tur;
        // The movement type follows the note type: 30 for a purchase (Tur 1), 31 otherwise. The
        // first test counts its movements by 31.
        b.Sttur = Tur == 1 ? 30 : 31;
        b.Icalistipi = Tur;
        b.Itarih = QDateTime(QDate::currentDate(), QTime(0, 0));
        std::vector<IrssatirKaydi> s;
        for (const auto& [k, m] : Satirlar) {
            IrssatirKaydi l;
            IrssatirTemizle(l);
            // Line numbers start at 1 and follow the order of the argument.
            l.IrsSatirno = static_cast<int>(s.size()) + 1;
            l.IrsStsirano = k;
            // Quantity and base quantity are equal because these lines are in single pieces; no
            // box conversion takes part.
            l.IrsMiktar = l.IrsAsilmik = m;
            l.IrsBirim = QStringLiteral("ADET");
            l.IrsFiyat = 10;
            l.IrsAratutar = l.IrsTutar = 10 * m;
            s.push_back(l);
        }
        IrsaliyeServisi(db()).IrsaliyeKaydet(b, s, 1);
        // The key is read after saving, from the header the service was given; callers use it to
        // find the note again.
        return b.Sirano;
    }

    // An order of account Cari with (card, quantity, unit, base quantity, delivered) lines.
    struct SiparisSatiri {
        int Kart;
        double Miktar;
        const char* Birim;
        // Asil counts base pieces: 2 KOLİ of a card with 12 in a box are given as 24. Teslim is
        // what has been delivered already, so 10 with 4 delivered leaves 6 open.
        double Asil, Teslim;
    };
    // Saves through the service first, then sets approval, general discount and delivered
    // quantities by direct updates, so that a test can start from a partly delivered order without
    // delivering anything.
    int siparis(const QString& No, int Stur, const std::vector<SiparisSatiri>& Satirlar,
                double Iskonto1 = 0, int Cari = 1) {
        SiparisKaydi b;
        SiparisTemizle(b);
        b.Sbelgeno = No;
        b.Crsirano = Cari;
        b.Stur = Stur;
        b.SCalistipi = Stur == 2 || Stur == 4 ? 1 : 2;
        b.Starih = QDateTime(QDate::currentDate(), QTime(0, 0));
        // The due date lies ten days ahead so that a note taking the order over shows a date
        // different from today's.
        b.Svade = b.Starih.addDays(10);
        std::vector<SipsatirKaydi> s;
        for (const SiparisSatiri& l : Satirlar) {
            SipsatirKaydi k;
            k.Ssatirno = static_cast<int>(s.size()) + 1;
            k.SsStsirano = l.Kart;
            k.SsMiktar = l.Miktar;
            k.Ssasilmik = l.Asil;
            k.SsBirim = QString::fromUtf8(l.Birim);
            k.SsFiyat = 10;
            k.SsAratutar = 10 * l.Miktar;
            s.push_back(k);
        }
        SiparisServisi(db()).SiparisKaydet(b, s, 1, {});
        // Orders start approved; a test that needs an unapproved one sets Onaydurum back to 0
        // itself.
        db().exec(QStringLiteral("UPDATE Siparis SET Onaydurum = 1, Ssonisktop1 = :I WHERE "
                                 "Sirano = :S"),
                  {{QStringLiteral("I"), Iskonto1}, {QStringLiteral("S"), b.Sirano}});
        // Raised before each use, so the first line updates Ssatirno 1, matching the numbering
        // used when the lines were saved.
        int i = 0;
        for (const SiparisSatiri& l : Satirlar)
            db().exec(QStringLiteral("UPDATE Sipsatir SET SsTesmik = :T WHERE Ssipsirano = :S "
                                     "AND Ssatirno = :N"),
                      {{QStringLiteral("T"), l.Teslim},
                       {QStringLiteral("S"), b.Sirano},
                       {QStringLiteral("N"), ++i}});
        return b.Sirano;
    }

    // Rounding to four decimals lets sums of doubles be compared with EXPECT_EQ.
    double sayi(const QString& sql) { return Yuvarla(4, scalar(sql).toDouble()); }
    // The card's sold quantity, checked against a recount of its movements.
    double satilan(int Stsirano) {
        // Reads the stored figure, has the service recount the card, and reads again. A posting
        // that left the card and its movements apart therefore fails here even if the returned
        // figure, the one from before the recount, is what the test expects.
        const QString sql =
            QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stsirano = %1").arg(Stsirano);
        const double kayitli = sayi(sql);
        StokMiktarHesapla(db(), Stsirano);
        EXPECT_EQ(sayi(sql), kayitli) << "recount of " << Stsirano;
        return kayitli;
    }

    // The list on the note with key Sirano (0: the last).
    TFirsaliye& liste(int Sirano = 0) {
        // A second call builds a new window and then destroys the former one, so a reference kept
        // from an earlier call is no longer valid. Tests call this again after changing rows or
        // rights behind the window's back.
        list_ = std::make_unique<TFirsaliye>();
        EXPECT_TRUE(showActive(list_.get()));
        if (Sirano != 0) {
            EXPECT_TRUE(list_->IrsaliyeBul(Sirano));
        }
        list_->grid()->setFocus();
        return *list_;
    }
    // Key on the list; `drive` runs in the dialog it opens, which is closed if left open.
    void listeTusu(Qt::Key Tus, const std::function<void(TFirsaliyenew&)>& drive) {
        // The driver is armed before the key is pressed because the dialog runs modally inside
        // that key press: nothing after pressKey executes until it closes. Closing a dialog that
        // was left open, as after an inspection, lets the key press return.
        driveNextModal([&, drive](QDialog*) {
            TFirsaliyenew& F = *list_->Giris();
            drive(F);
            if (F.isVisible())
                static_cast<QDialog&>(F).done(0);
        });
        list_->grid()->setFocus();
        pressKey(Tus);
    }

    // The note dialog and the invoice dialog both name their line grid DBsatirlar, so this and the
    // cell helpers below serve either.
    static ormo::ui::GridView* grid(QWidget* F) {
        return child<ormo::ui::GridView>(F, QStringLiteral("DBsatirlar"));
    }
    // The column is looked up by its field name, so the tests do not depend on the order of the
    // columns.
    static void hucreyeGit(QWidget* F, int Satir, const char* Alan) {
        ormo::ui::GridView* g = grid(F);
        g->setFocus();
        g->setCurrentIndex(
            g->gridModel().index(Satir, g->gridModel().columnOf(QString::fromLatin1(Alan))));
    }
    // Types as a user would: F2 opens the cell's editor, its old text is cleared, and Return
    // commits. Events are processed afterwards so that work queued by the commit is done before
    // the caller reads the cell.
    static void hucreyeYaz(QWidget* F, int Satir, const char* Alan, const QString& Metin) {
        hucreyeGit(F, Satir, Alan);
        pressKey(Qt::Key_F2);
        // Cleared through the text property, so the helper need not know the class of the editor.
        QApplication::focusWidget()->setProperty("text", QString());
        typeText(Metin);
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Tab moves the focus on, so whatever the dialog does on leaving the field has its chance to
    // run. An empty text leaves the field blank.
    static void alanaYaz(QWidget* F, const char* Ad, const QString& Metin) {
        retypeText(child<QLineEdit>(F, QString::fromLatin1(Ad)), Metin);
        pressKey(Qt::Key_Tab);
    }
    static QVariant hucre(QWidget* F, int Satir, const char* Alan) {
        return grid(F)->gridModel().value(Satir, QString::fromLatin1(Alan));
    }

    // F5 in the dialog; `secim` works in the order picker, then closes it.
    static void siparisAl(const std::function<void(TFsipsec&)>& secim) {
        // F5 goes to whichever widget has the focus, so the caller puts the focus in the line grid
        // first. `secim` has to confirm or close the picker itself; unlike listeTusu, nothing here
        // closes it afterwards.
        driveNextModal([secim](QDialog* d) {
            auto* P = d->findChild<TFsipsec*>();
            ASSERT_NE(P, nullptr);
            QCoreApplication::processEvents();
            secim(*P);
        });
        pressKey(Qt::Key_F5);
    }
    // A click with Ctrl ticks the row without dropping the rows ticked before. The click lands in
    // the middle of the first column, so the row has to be scrolled into view.
    static void ctrlTikla(ormo::ui::GridView* g, int Satir) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          g->visualRect(g->gridModel().index(Satir, 0)).center());
        QCoreApplication::processEvents();
    }
    // Returns the values in displayed order, so comparing with a list checks the content, the
    // order and the absence of further rows.
    static QList<int> sutun(ormo::ui::GridView* g, const char* Alan) {
        QList<int> s;
        for (int i = 0; i < g->gridModel().rowCount(); ++i)
            s << g->gridModel().value(i, QString::fromLatin1(Alan)).toInt();
        return s;
    }

    // The dialog alone on a new sales note.
    int yeniDiyalog(const std::function<void(TFirsaliyenew&)>& drive) {
        // Returns the dialog's result: 1 after a confirmation, 0 when the driver left it open and
        // it was closed here. The header is cleared before the note type is taken, and the mode is
        // set before the dialog runs.
        TFirsaliyenew F;
        IrsaliyeTemizle(F.Baslik);
        EXPECT_TRUE(F.IrsTipAl(2));
        F.Mod = 1;
        driveNextModal([&](QDialog*) {
            drive(F);
            if (F.isVisible())
                static_cast<QDialog&>(F).done(0);
        });
        return F.exec();
    }

    std::unique_ptr<TFirsaliye> list_;
};

// A click on a title orders a long list once, off the window's thread, on the note it stood on;
// a typed letter then seeks in that order's column.
TEST_P(IrsaliyePenceresi, ATitleOrdersTheNotesOnceOnTheNoteItStoodOn) {
    {
        // One transaction around the 2400 inserts, so they are committed once instead of row by
        // row.
        ormo::db::Transaction t(db());
        ormo::db::Query q(db(), QStringLiteral("INSERT INTO Irsaliye (Sirano, Ibelgeno, Crsirano, "
                                               "Itur, Icalistipi, Itarih) VALUES (:S, :B, :C, 2, "
                                               "2, :T)"));
        for (int i = 1; i <= 2400; ++i) // more than a list orders at once on its own thread
            q.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("B"), QStringLiteral("S%1").arg(i, 6, 10, QLatin1Char('0')))
                .bind(QStringLiteral("C"), 1 + i % 2)
                .bind(QStringLiteral("T"), 46000 + i % 30)
                .execSql();
        t.commit();
    }
    TFirsaliye& w = liste(1201);
    ormo::ui::GridView* g = w.grid();
    const int unvan = w.rows().columnOf(QStringLiteral("Unvan"));
    ASSERT_GE(unvan, 0);
    // The title column may lie outside the visible part; a click on its header only lands once it
    // is scrolled in.
    g->scrollTo(w.rows().index(0, unvan));
    QHeaderView* h = g->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(unvan) + 5, h->height() / 2));
    // Where the backend cannot read in the background the order may already be complete at this
    // point, so the check is limited to those that can.
    if (ormo::db::BackgroundCount::possible(db())) {
        EXPECT_TRUE(w.sorting()) << "the new order is read off the window's thread";
    }
    // qWaitFor keeps the event loop running, which a result from another thread needs to arrive.
    // The count has to be finished as well, because rowCount() is used below to find the last row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.sorting() && !w.rows().countPending(); }));
    // The note the list stood on stays current although its row has moved.
    EXPECT_EQ(w.currentKey().toInt(), 1201);
    EXPECT_EQ(w.rows().value(0, QStringLiteral("Unvan")).toString(), QStringLiteral("Alıcı"));
    EXPECT_EQ(w.rows().value(w.rows().rowCount() - 1, QStringLiteral("Unvan")).toString(),
              QStringLiteral("Başka"));
    g->setFocus();
    QTest::keyClicks(g, QStringLiteral("B"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return w.rows().value(g->currentRow(), QStringLiteral("Unvan")).toString() ==
               QStringLiteral("Başka");
    }));
}

TEST_P(IrsaliyePenceresi, NewSalesNoteByKeysPostsItsStock) {
    ScriptedMessages m;
    liste();
    listeTusu(Qt::Key_F7, [](TFirsaliyenew& F) {
        auto* no = child<QLineEdit>(&F, QStringLiteral("Ebelgeno"));
        no->setFocus();
        // F8 completes the typed prefix from its counter: S with 57 padded to six digits is
        // S000057.
        typeText(QStringLiteral("S"));
        pressKey(Qt::Key_F8);
        EXPECT_EQ(no->text(), QStringLiteral("S000057"));
        alanaYaz(&F, "Ecarikod", QStringLiteral("120.1"));
        // By code, three boxes of 12; by barcode, 2.
        hucreyeYaz(&F, 0, "Distokkod", QStringLiteral("S1"));
        hucreyeYaz(&F, 0, "Dimiktar", QStringLiteral("3"));
        // In the unit cell Down goes from ADET to the card's second unit, KOLİ, and Return takes
        // it; the quantity of 3 then means boxes.
        hucreyeGit(&F, 0, "Dibirim");
        pressKey(Qt::Key_F2);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
        // Enter in the last column opens the next line.
        hucreyeGit(&F, 0, "Ditutar");
        pressKey(Qt::Key_Return);
        hucreyeYaz(&F, 1, "Distokkod", QStringLiteral("8690000000017"));
        hucreyeYaz(&F, 1, "Dimiktar", QStringLiteral("2"));
        EXPECT_EQ(hucre(&F, 1, "Distokkod").toString(), QStringLiteral("S2"));
        // A line discount of 10 % on it.
        driveNextModal([](QDialog*) {
            typeText(QStringLiteral("10"));
            pressKey(Qt::Key_F9);
        });
        hucreyeGit(&F, 1, "Dimiktar");
        pressKey(Qt::Key_F4);
        EXPECT_EQ(hucre(&F, 1, "Diisktutar").toDouble(), 2);
        // A scale label: the card of its first seven characters, 01500 / 1000 of it; Space
        // takes the quantity a thousandfold.
        hucreyeGit(&F, 1, "Ditutar");
        pressKey(Qt::Key_Return);
        hucreyeYaz(&F, 2, "Distokkod", QStringLiteral("271234501500"));
        EXPECT_EQ(hucre(&F, 2, "Distokkod").toString(), QStringLiteral("K1"));
        EXPECT_EQ(hucre(&F, 2, "Dimiktar").toDouble(), 1.5);
        hucreyeGit(&F, 2, "Dimiktar");
        pressKey(Qt::Key_Space);
        EXPECT_EQ(hucre(&F, 2, "Dimiktar").toDouble(), 1500);
        pressKey(Qt::Key_F9);
    });
    // Nothing was scripted, so any message is a failure; the texts are joined into the output to
    // show which one appeared.
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ibelgeno FROM Irsaliye")).toString(),
              QStringLiteral("S000057"));
    // Saving uses up one number: the counter goes from 57 to 58.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Irssirano FROM Fatbelno WHERE Kodbas = 'S'")), 58);
    // Stock is posted in pieces: 3 boxes x 12 = 36. The scale card is posted with the 1500 left
    // after Space, not the 1.5 read from the label.
    EXPECT_EQ(satilan(1), 36);
    EXPECT_EQ(satilan(2), 2);
    EXPECT_EQ(satilan(4), 1500);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar WHERE Sttur = 31")), 3);
    // Three boxes, two pieces less 10 % and 1500 pieces at 10, 18 % VAT.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Itutar FROM Irsaliye")), Yuvarla(2, 15048 * 1.18));
}

// An edit changes a quantity, swaps a card and drops a line; an invoiced note is neither changed
// nor deleted, and its copy starts as an open note of its own; an inspection cannot save; copy
// and inspect need the right to edit as well.
TEST_P(IrsaliyePenceresi, EditCopyInspectAndTheirRights) {
    // S2 stands on two lines, 2 and 4, so the edit has to undo both of its postings.
    const int kaynak = irsaliye(QStringLiteral("A1"), {{1, 5}, {2, 2}, {2, 4}});
    ScriptedMessages m;
    liste(kaynak);
    listeTusu(Qt::Key_F8, [](TFirsaliyenew& F) {
        hucreyeYaz(&F, 0, "Dimiktar", QStringLiteral("8"));
        // Only the card is typed anew; the line keeps its quantity of 2, which is then sold from
        // S3.
        hucreyeYaz(&F, 1, "Distokkod", QStringLiteral("S3"));
        hucreyeGit(&F, 2, "Distokkod");
        // F3 in the grid removes the current line, here the second one of S2.
        pressKey(Qt::Key_F3);
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    // The old postings are taken back before the new ones count: S1 goes from 5 to 8 rather than
    // 13, and S2 from 6 to 0.
    EXPECT_EQ(satilan(1), 8);
    EXPECT_EQ(satilan(2), 0);
    EXPECT_EQ(satilan(3), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Irssatir")), 2);

    // Needs no WHERE because A1 is the only note so far. Both columns are set to make it an
    // invoiced note, and the list is then opened afresh on it.
    db().exec(QStringLiteral("UPDATE Irsaliye SET Iirsdurum = 1, Ifatno = 7"));
    liste(kaynak);
    // Each message is scripted before the key that raises it, since it is answered during the key
    // press.
    m.expect(QStringLiteral("Faturalanmış İrsaliyeyi Düzeltemezsiniz !.."));
    pressKey(Qt::Key_F8);
    m.expect(QStringLiteral("Faturalanmış İrsaliyeyi Silemezsiniz !.."));
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    listeTusu(Qt::Key_F6, [](TFirsaliyenew& F) {
        // The number A1 is taken and a duplicate is refused, so the copy needs a number of its
        // own.
        alanaYaz(&F, "Ebelgeno", QStringLiteral("A2"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Irsaliye")), 2);
    // One sum checks both columns: the copy carries over neither the invoiced state nor the
    // invoice number 7.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Iirsdurum + Ifatno FROM Irsaliye WHERE Ibelgeno = "
                                  "'A2'")),
              0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ifatno FROM Irsaliye WHERE Sirano = %1").arg(kaynak)), 7);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT COUNT(*) FROM Irssatir WHERE Irsaliyeno = %1").arg(kaynak)), 2);
    // The copy posts its own 8 pieces of S1 on top of the 8 of the source.
    EXPECT_EQ(satilan(1), 16);

    liste(kaynak);
    listeTusu(Qt::Key_F4, [](TFirsaliyenew& F) {
        EXPECT_FALSE(child<QPushButton>(&F, QStringLiteral("BKaydet"))->isVisible());
        EXPECT_FALSE(child<QPushButton>(&F, QStringLiteral("BSiparis"))->isVisible());
        EXPECT_EQ(hucre(&F, 0, "Dimiktar").toDouble(), 8);
        // The key that saves in the other modes must do nothing here; the dialog stays open and
        // listeTusu closes it.
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible());
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Irsaliye")), 2);

    // Position 2 without 3: no copy, no inspection.
    setUserRights(QStringLiteral("Irsaliye"), QStringLiteral("1101111111"));
    liste(kaynak);
    const QString yetkisiz = QStringLiteral(
        "Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki Kodu : Irsaliye");
    for (Qt::Key k : {Qt::Key_F6, Qt::Key_F4}) {
        m.expect(yetkisiz);
        list_->grid()->setFocus();
        pressKey(k);
    }
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Irsaliye")), 2);
}

// The checks before confirming, in their order; nothing is confirmed by any of them.
TEST_P(IrsaliyePenceresi, RefusalsKeepTheDialogOpen) {
    // Gives the duplicate number case a note to collide with.
    irsaliye(QStringLiteral("V1"), {{1, 1}});
    struct Durum {
        const char* ad;
        const char* belgeno;
        const char* cari;
        const char* kod;
        // Three meanings: a text is the refusal to expect, null stands for the duplicate number
        // message fetched from its function, and an empty text means that the dialog accepts the
        // input.
        const char* mesaj;
    };
    // Each refused row differs from the last, accepted one in a single field, so the message can
    // be put down to that field.
    const Durum durumlar[] = {
        {"no account", "N1", "", "S1", "Cari Hesabı Seçmelisiniz !.."},
        {"no number", "", "120.1", "S1", "Belge Numarasını Girmelisiniz !.."},
        {"unknown account", "N1", "999", "S1", "Tanımsız Cari Hesap !.."},
        {"duplicate number", "V1", "120.1", "S1", nullptr},
        {"unknown stock", "N1", "120.1", "YOK", "Dikkat !.. Tanımsız Bir Stok Girmişsiniz!.."},
        {"no lines", "N1", "120.1", "", "Hiç Bir Satıra Bilgi Girmemişsiniz"},
        {"confirmed", "N1", "120.1", "S1", ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Created anew for each row, so that a message left over from one case cannot answer the
        // next.
        ScriptedMessages m;
        const QString mesaj = d.mesaj ? QString::fromUtf8(d.mesaj) : IrsaliyeBelgeNoMevcutMesaji();
        if (!mesaj.isEmpty())
            m.expect(mesaj);
        const int sonuc = yeniDiyalog([&](TFirsaliyenew& F) {
            alanaYaz(&F, "Ebelgeno", QString::fromLatin1(d.belgeno));
            alanaYaz(&F, "Ecarikod", QString::fromLatin1(d.cari));
            // For an empty code the grid is not touched at all, which is the state of a note
            // without lines.
            if (*d.kod)
                hucreyeYaz(&F, 0, "Distokkod", QString::fromLatin1(d.kod));
            pressKey(Qt::Key_F9);
            // A refusal leaves the dialog open, and yeniDiyalog then closes it with 0; only the
            // accepted row ends with 1.
            EXPECT_EQ(F.isVisible(), !mesaj.isEmpty());
        });
        EXPECT_EQ(sonuc == 1, mesaj.isEmpty());
        EXPECT_TRUE(m.allAnswered());
    }
}

// With no line every total is 0; a typed subtotal gives the quantity (Fatmikfiy 0), and over a
// price of 0 leaves the line as it is.
TEST_P(IrsaliyePenceresi, TypedSubtotalGivesTheQuantity) {
    ScriptedMessages m;
    yeniDiyalog([](TFirsaliyenew& F) {
        EXPECT_EQ(child<QLabel>(&F, QStringLiteral("Lgeneltoplam"))->text(),
                  QStringLiteral("0,00"));
        hucreyeYaz(&F, 0, "Distokkod", QStringLiteral("S2"));
        // 50 at a price of 10 gives a quantity of 5; with 18 % VAT the total is 59,00.
        hucreyeYaz(&F, 0, "Diaratutar", QStringLiteral("50"));
        EXPECT_EQ(hucre(&F, 0, "Dimiktar").toDouble(), 5);
        EXPECT_EQ(child<QLabel>(&F, QStringLiteral("Lgeneltoplam"))->text(),
                  QStringLiteral("59,00"));
        hucreyeYaz(&F, 0, "Difiyat", QStringLiteral("0"));
        // 80 cannot be divided by a price of 0, so the quantity stays at the 5 worked out before.
        hucreyeYaz(&F, 0, "Diaratutar", QStringLiteral("80"));
        EXPECT_EQ(hucre(&F, 0, "Dimiktar").toDouble(), 5);
    });
    EXPECT_TRUE(m.allAnswered());
}

// F5 takes what is still open of the chosen orders: the lines of two ticked orders, a ticked
// line of each, or the current order's; never a quotation nor a delivered, cancelled or closed
// order; an unapproved order only with right 11.
TEST_P(IrsaliyePenceresi, OrdersTakenOverByF5) {
    // Order A: 10 of S2 with 4 delivered, and 2 boxes of S1 (24 pieces) still open.
    const int a =
        siparis(QStringLiteral("A"), 1, {{2, 10, "ADET", 10, 4}, {1, 2, "KOLİ", 24, 0}}, 5);
    const int b = siparis(QStringLiteral("B"), 1, {{3, 3, "ADET", 3, 0}}, 3);
    // These orders match A in account, type and approval, so only their status can keep them out
    // of the picker.
    for (int durum : {1, 11, 12})
        db().exec(QStringLiteral("UPDATE Siparis SET Sdurum = %1 WHERE Sirano = %2")
                      .arg(durum)
                      .arg(siparis(QStringLiteral("D%1").arg(durum), 1, {{3, 1, "ADET", 1, 0}})));
    // One order of another type for the same account, and one of the same type for account 2;
    // neither may be offered.
    siparis(QStringLiteral("T"), 3, {{3, 1, "ADET", 1, 0}});
    siparis(QStringLiteral("O"), 1, {{3, 1, "ADET", 1, 0}}, 0, 2);
    ScriptedMessages m;

    // Without an account the picker does not open.
    m.expect(kCariYok);
    // Only the message is scripted and no picker is driven, because F5 has to stop before opening
    // one.
    yeniDiyalog([](TFirsaliyenew& F) {
        grid(&F)->setFocus();
        pressKey(Qt::Key_F5);
    });
    EXPECT_TRUE(m.allAnswered());

    yeniDiyalog([&](TFirsaliyenew& F) {
        alanaYaz(&F, "Ecarikod", QStringLiteral("120.1"));
        grid(&F)->setFocus();
        siparisAl([&](TFsipsec& P) {
            EXPECT_EQ(sutun(P.grid(), "Sirano"), (QList<int>{a, b}));
            // Without a tick the lower grid shows the current order, A, with its two lines.
            EXPECT_EQ(sutun(P.Dbsipsatir, "Ssipsirano"), (QList<int>{a, a}));
            EXPECT_EQ(P.Dbsipsatir->gridModel().value(0, QStringLiteral("Kalanmiktar")).toDouble(),
                      6);
            ctrlTikla(P.grid(), 0);
            ctrlTikla(P.grid(), 1);
            // With ticks it gathers the lines of all ticked orders instead: two of A and one of B.
            EXPECT_EQ(sutun(P.Dbsipsatir, "Ssipsirano"), (QList<int>{a, a, b}));
            P.grid()->setFocus();
            pressKey(Qt::Key_Return);
        });
        // The open 6 are taken over, not the ordered 10. The box line keeps its unit, 2 KOLİ with
        // 24 base pieces.
        EXPECT_EQ(hucre(&F, 0, "Dimiktar").toDouble(), 6);
        EXPECT_EQ(hucre(&F, 0, "Diasilmik").toDouble(), 6);
        EXPECT_EQ(hucre(&F, 1, "Dibirim").toString(), QStringLiteral("KOLİ"));
        EXPECT_EQ(hucre(&F, 1, "Dimiktar").toDouble(), 2);
        EXPECT_EQ(hucre(&F, 1, "Diasilmik").toDouble(), 24);
        // Each line taken over keeps the key of its order, and the dialog lists the orders it drew
        // from.
        EXPECT_EQ(hucre(&F, 2, "Disipno").toInt(), b);
        EXPECT_EQ(F.SecilenSiparisler(), (std::vector<int>{a, b}));
        // Both orders' general discount amounts.
        EXPECT_EQ(child<ormo::ui::NumberEdit>(&F, QStringLiteral("Sisktop1"))->value(), 8);
        EXPECT_EQ(child<QLineEdit>(&F, QStringLiteral("EVade"))->text(),
                  ormo::shortDateText(QDate::currentDate().addDays(10)));
    });

    // A ticked line of each order: those two lines.
    yeniDiyalog([&](TFirsaliyenew& F) {
        alanaYaz(&F, "Ecarikod", QStringLiteral("120.1"));
        grid(&F)->setFocus();
        siparisAl([&](TFsipsec& P) {
            ctrlTikla(P.grid(), 0);
            ctrlTikla(P.grid(), 1);
            // The lower grid holds S2 and S1 of A, then S3 of B. Row 2 is ticked before row 1, yet
            // S1 arrives before S3: the lines follow the grid's order, not the order of ticking.
            ctrlTikla(P.Dbsipsatir, 2);
            ctrlTikla(P.Dbsipsatir, 1);
            pressKey(Qt::Key_F9);
        });
        EXPECT_EQ(hucre(&F, 0, "Distsirano").toInt(), 1);
        EXPECT_EQ(hucre(&F, 1, "Distsirano").toInt(), 3);
        // A card key of 0 marks a line without stock, so exactly two lines were taken over.
        EXPECT_EQ(hucre(&F, 2, "Distsirano").toInt(), 0);
        EXPECT_EQ(F.SecilenSiparisler(), (std::vector<int>{a, b}));
    });

    // Enter without a tick: the current order; an unapproved one only with right 11.
    db().exec(QStringLiteral("UPDATE Siparis SET Onaydurum = 0 WHERE Sirano = %1").arg(b));
    setUserRights(QStringLiteral("Siparis"), QStringLiteral("11111111110"));
    yeniDiyalog([&](TFirsaliyenew& F) {
        alanaYaz(&F, "Ecarikod", QStringLiteral("120.1"));
        grid(&F)->setFocus();
        siparisAl([&](TFsipsec& P) {
            // Row 1 is B. Its refusal leaves the picker open, so the same picker can go on to take
            // A from row 0.
            P.grid()->setCurrentRow(1);
            m.expect(QStringLiteral("Bu Sipariş Onaylanmamış. Önce Onaylattırın !.."));
            pressKey(Qt::Key_Return);
            EXPECT_TRUE(m.allAnswered());
            EXPECT_TRUE(P.isVisible());
            P.grid()->setCurrentRow(0);
            pressKey(Qt::Key_Return);
        });
        EXPECT_EQ(F.SecilenSiparisler(), std::vector<int>{a});
        EXPECT_EQ(hucre(&F, 2, "Distsirano").toInt(), 0);
    });
    EXPECT_TRUE(m.allAnswered());
}

// F2 previews the current note on the form chosen from the form menu, printed from the preview
// to a PDF file; modes 4 and 5 print the day's sales notes straight to the printer, 5 from the
// current note's number on; each with its total in words.
TEST_P(IrsaliyePenceresi, PreviewAndStraightPrintsOnTheChosenForm) {
    QDir().mkpath(folder_->programFolder() + QStringLiteral("Raporlar"));
    FormKaydi form;
    // The only form registered here, which is why formSec can choose it with a single Down. Its
    // type 6 is also the one the form file is created with.
    FormTemizle(form);
    form.Mod = 1;
    form.Formkod = QStringLiteral("IRS1");
    form.Formadi = QStringLiteral("İrsaliye");
    form.Formtip = 6;
    FormYaz(Dm->DBK_Zodozezel, form);
    ASSERT_TRUE(FormDosyasiYarat(form.Formkod, 6));
    // The notes differ in number, stock name and amount (20, 30 and 10), so the text of a PDF
    // tells which one was printed. The keys in anahtar follow the same order.
    const struct {
        const char* No;
        int Kart;
        double Miktar;
        const char* Stok;
    } notlar[] = {{"N1", 1, 2, "Vida"}, {"N2", 2, 3, "Kalem"}, {"N3", 3, 1, "Defter"}};
    std::vector<int> anahtar;
    for (const auto& n : notlar) {
        anahtar.push_back(irsaliye(QString::fromLatin1(n.No), {{n.Kart, n.Miktar}}));
        // The helper fills only the line amounts; the header total is set here so that it equals
        // the figure whose words are looked for in the print.
        db().exec(QStringLiteral("UPDATE Irsaliye SET Itutar = :T WHERE Sirano = :S"),
                  {{QStringLiteral("T"), 10 * n.Miktar}, {QStringLiteral("S"), anahtar.back()}});
    }
    irsaliye(QStringLiteral("P1"), {{3, 1}}, 1); // a purchase note is not among the day's prints
    // White space is collapsed first, so that line breaks and gaps in the extracted text do not
    // split a phrase being searched for.
    const auto icerir = [&](const QString& Pdf, size_t i) {
        const QString metin = pdfFileText(Pdf).simplified();
        for (const QString& t :
             {QString::fromLatin1(notlar[i].No), QString::fromUtf8(notlar[i].Stok),
              QStringLiteral("Alıcı"), YaziyaCevir(QString(), QString(), 10 * notlar[i].Miktar)})
            EXPECT_TRUE(metin.contains(t)) << t.toStdString() << "\n" << metin.toStdString();
    };
    // The list stands on N2: F2 has to show that note, and the second straight print has to begin
    // with it.
    TFirsaliye& L = liste(anahtar[1]);
    // The form menu, the only form chosen by keys.
    const auto formSec = [&] {
        ASSERT_TRUE(L.PopForms->isVisible());
        QTest::keyClick(L.PopForms, Qt::Key_Down);
        QTest::keyClick(L.PopForms, Qt::Key_Return);
    };

    const QString basilan = folder_->programFolder() + QStringLiteral("basilan.pdf");
    bool onizlendi = false;
    // Two modal dialogs are nested: the preview's driver arms the one for the print dialog before
    // pressing Ctrl+P, and closes the preview once the print is done. The preview itself opens
    // only when a form is chosen from the menu that F2 brings up.
    driveNextModal([&](QDialog* o) {
        auto* onizleme = qobject_cast<ormo::report::ReportPreview*>(o);
        ASSERT_NE(onizleme, nullptr);
        onizlendi = true;
        driveNextModal([&](QDialog* y) {
            ASSERT_NE(qobject_cast<QPrintDialog*>(y), nullptr);
            // Qt's dialog puts printing to a PDF file last in its list of printers; the name field
            // below belongs to that choice.
            if (auto* yazicilar = y->findChild<QComboBox*>(QStringLiteral("printers")))
                yazicilar->setCurrentIndex(yazicilar->count() - 1);
            auto* dosya = y->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(dosya, nullptr);
            dosya->setFocus();
            // Selects the suggested file name so that the typed path replaces it.
            QTest::keyClick(dosya, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dosya, basilan);
            QTest::keyClick(dosya, Qt::Key_Return);
        });
        QTest::keyClick(onizleme, Qt::Key_P, Qt::ControlModifier);
        onizleme->reject();
    });
    pressKey(Qt::Key_F2);
    formSec();
    // A failed ASSERT inside the driver leaves only the driver, and a preview that never opened
    // would not run it at all; the flag catches the latter.
    EXPECT_TRUE(onizlendi);
    ASSERT_TRUE(QFile::exists(basilan));
    icerir(basilan, 1);
    EXPECT_FALSE(pdfFileText(basilan).contains(QStringLiteral("N3")));

    // Straight to the printer, a file for each note.
    QStringList pdfler;
    // Called for each print, it sends the output to a file and records its name, so the length of
    // pdfler is the number of prints. The number is the size before adding: the first file is
    // yazici0.pdf.
    ormo::report::setDirectPrinterSetup([&](QPrinter& Yazici) {
        pdfler << folder_->programFolder() + QStringLiteral("yazici%1.pdf").arg(pdfler.size());
        Yazici.setOutputFormat(QPrinter::PdfFormat);
        Yazici.setOutputFileName(pdfler.back());
    });
    const struct {
        const char* Komut;
        std::vector<size_t> Basilan;
    } modlar[] = {
        {"Bu Tarihdeki Tüm İrsaliyeleri Onaylama Olmadan Bas", {0, 1, 2}},
        {"Bu İrsaliyeden İtibaren Bu Tarihdeki Tüm İrsaliyeleri Onaylama Olmadan Bas", {1, 2}},
    };
    for (const auto& mod : modlar) {
        // Numbering starts again at 0, so the second command writes over the first one's files,
        // which have been read by then.
        pdfler.clear();
        QAction* komut = nullptr;
        for (QAction* a : L.popupMenu()->actions())
            if (a->text() == QString::fromUtf8(mod.Komut))
                komut = a;
        ASSERT_NE(komut, nullptr) << mod.Komut;
        komut->trigger();
        formSec();
        // Has to be an ASSERT, since the loop below indexes pdfler by the expected count.
        ASSERT_EQ(static_cast<size_t>(pdfler.size()), mod.Basilan.size()) << mod.Komut;
        for (size_t i = 0; i < mod.Basilan.size(); ++i)
            icerir(pdfler[static_cast<int>(i)], mod.Basilan[i]);
    }
    // The hook refers to this test's own pdfler, so it is removed before that list goes out of
    // scope.
    ormo::report::setDirectPrinterSetup({});
}

// The invoice's F6 offers the account's open notes of its own type and takes the ticked ones;
// its F5 and its mode 6 take what is still open of an order.
TEST_P(IrsaliyePenceresi, InvoiceTakesOpenNotesAndOrders) {
    // The invoice dialog needs these on top of the tables from SetUp, and its own work tables as
    // well.
    createTables(SirketVeritabaniSemasi(),
                 {"Fattip", "Fatsatir", "Msiranum", "Heskapat", "Fatirsno", "Kasa", "Kasahar"});
    ormo::db::Schema is;
    FaturaCalismaTablolariTanimla(is);
    createTables(is, {"Dfatsatir", "Dfatsatir2", "Dfatasil"}, true);
    const int n1 = irsaliye(QStringLiteral("N1"), {{1, 2}});
    const int n2 = irsaliye(QStringLiteral("N2"), {{3, 1}});
    // N3 is already invoiced, P1 is a purchase and O1 belongs to account 2; each differs from the
    // open notes in one respect that must keep it out of the picker.
    const int faturali = irsaliye(QStringLiteral("N3"), {{3, 1}});
    db().exec(QStringLiteral("UPDATE Irsaliye SET Iirsdurum = 1, Ifatno = 9 WHERE Sirano = %1")
                  .arg(faturali));
    irsaliye(QStringLiteral("P1"), {{3, 1}}, 1);
    irsaliye(QStringLiteral("O1"), {{3, 1}}, 2, 2);
    const int a = siparis(QStringLiteral("A"), 1, {{2, 10, "ADET", 10, 4}, {1, 2, "KOLİ", 24, 0}});
    ProgramAyarlari.SiparisSec = ProgramAyarlari.IrsaliyeSec = true;
    ScriptedMessages m;
    // Runs an invoice dialog on a cleared sales invoice. Mode 6 starts with account 1 already set,
    // as it takes over an order at once; mode 1 starts without one, so F5 and F6 can be seen to
    // refuse.
    const auto fatura = [&](int Mod, const std::function<void(TFFaturanew&)>& drive) {
        TFFaturanew F;
        F.FaturaTipleriniAc();
        FaturaTemizle(F.Fatura);
        F.Fatura.Crsirano = Mod == 6 ? 1 : 0;
        EXPECT_TRUE(F.FaturaTipiSec(2));
        F.KayitTipi = Mod;
        F.SiparisNo = a;
        driveNextModal([&](QDialog*) {
            drive(F);
            if (F.isVisible())
                static_cast<QDialog&>(F).done(0);
        });
        F.exec();
    };
    // Reads the work table behind the grid and writes each line as card:quantity:base quantity:1
    // or 0 for a link to a note. Lines without a card are left out, so the empty line waiting for
    // input does not count.
    const auto satirlar = [&] {
        QStringList s;
        ormo::db::Query q(db(), QStringLiteral("SELECT Dfstsirano, Dfmiktar, Dfasilmik, Dfirsno "
                                               "FROM ") +
                                    db().work(QStringLiteral("Dfatsatir")) +
                                    QStringLiteral(" WHERE Dfstsirano <> 0 ORDER BY Dfsatirno"));
        for (q.open(); !q.eof(); q.next())
            s << QStringLiteral("%1:%2:%3:%4")
                     .arg(q.asInt(QStringLiteral("Dfstsirano")))
                     .arg(q.asDouble(QStringLiteral("Dfmiktar")))
                     .arg(q.asDouble(QStringLiteral("Dfasilmik")))
                     .arg(q.asInt(QStringLiteral("Dfirsno")) != 0);
        return s;
    };
    fatura(1, [&](TFFaturanew& F) {
        for (Qt::Key k : {Qt::Key_F5, Qt::Key_F6}) {
            m.expect(kCariYok);
            grid(&F)->setFocus();
            pressKey(k);
        }
        EXPECT_TRUE(m.allAnswered());
        alanaYaz(&F, "Ecarikod", QStringLiteral("120.1"));
        // F6 opens the note picker, TFirssec, and not the order picker, so siparisAl does not fit
        // here.
        driveNextModal([&](QDialog* d) {
            auto* P = d->findChild<TFirssec*>();
            ASSERT_NE(P, nullptr);
            EXPECT_EQ(sutun(P->grid(), "Sirano"), (QList<int>{n1, n2}));
            ctrlTikla(P->grid(), 0);
            ctrlTikla(P->grid(), 1);
            pressKey(Qt::Key_Return);
        });
        grid(&F)->setFocus();
        pressKey(Qt::Key_F6);
        // 2 of S1 from N1 and 1 of S3 from N2, both linked to their note.
        EXPECT_EQ(satirlar(), (QStringList{"1:2:2:1", "3:1:1:1"}));
        EXPECT_EQ(child<QListWidget>(&F, QStringLiteral("Lsecirs"))->count(), 2);

        // The focus is still in the line grid from F6. Nothing is ticked in the picker, so Return
        // takes the current order.
        siparisAl([](TFsipsec& P) {
            P.grid()->setFocus();
            pressKey(Qt::Key_Return);
        });
        // The order's lines are added after those of the notes, with no note behind them: the 6
        // still open of S2 and 2 boxes, 24 pieces, of S1.
        EXPECT_EQ(satirlar(), (QStringList{"1:2:2:1", "3:1:1:1", "2:6:6:0", "1:2:24:0"}));
        EXPECT_EQ(child<QListWidget>(&F, QStringLiteral("LSecSiparis"))->count(), 1);
    });
    // Mode 6 opens on the order's open lines and goes on as a new invoice.
    fatura(6, [&](TFFaturanew& F) {
        EXPECT_EQ(satirlar(), (QStringList{"2:6:6:0", "1:2:24:0"}));
        EXPECT_EQ(F.KayitTipi, 1);
    });
    EXPECT_TRUE(m.allAnswered());
}

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters,
// which happens here.
ORMO_COMPANY_BACKENDS(IrsaliyePenceresi);

} // namespace
