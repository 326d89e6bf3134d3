/*
 * Drives the invoice window with keys and clicks as a user would, and checks what it shows, what
 * it asks and what it hands over for storing. Most tests go through one helper that prepares a
 * window, lets a callback work in it while it is modal, and returns its result: 1 after an
 * accepted F9, -1 after leaving. F9 does not store the invoice; the tests then pass the window's
 * record and lines to the save service. The window keeps its lines in work tables while open.
 * User, date limits, data module and window pointers are process-wide, so whatever a test changes
 * there must be put back.
 */
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_kontrol.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_satir_yukle.h"
#include "invoicing/windows/fatura_parametre.h"
#include "invoicing/windows/hizli_fatura.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffaturanew.h"
#include "platform/db/connection.h"
#include "platform/db/row_writer.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/messages/message_sink.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/schema/database_catalogue.h"
#include "shell/settings/parametreler.h"
#include "stock/belge_satir_hesap.h"
#include "stock/kart_ek_servisleri.h"
#include "stock/stokkart_record.h"
#include "support/db/test_backends.h"
#include "support/gui/gui_driver.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// A logged-in user, a company with the tables the invoice window and the save path touch, the
// work tables attached, one stock card S1 (sales price 10, VAT 18 %) and one account 120.1.
class InvoiceDialog : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        folder_ = std::make_unique<ProgramFolderFixture>();
        folder_->createGeneralDatabase(QStringLiteral("mdb"));
        // The program folder with its general database is made first, and Dm has to be set before
        // the first db(), which reaches the connection through it.
        dm_ = std::make_unique<TDm>();
        Dm = dm_.get();
        company_ = std::make_unique<TestDatabase>(GetParam());
        db().setTarget(company_->target());
        ASSERT_TRUE(db().connect());
        const ormo::db::Schema sirket = SirketVeritabaniSemasi();
        {
            // One transaction for all the company tables, so they appear together at the commit
            // and not one by one.
            ormo::db::Transaction t(db());
            // A name the schema does not know is passed over without a word, so it is noticed only
            // when a statement needs the table.
            for (const char* ad :
                 {"Stokkart",   "Stokhar",      "Carikart",      "Carihar",   "Chartip",
                  "Kasa",       "Kasahar",      "Duzhar",        "Fatura",    "Fatsatir",
                  "Fattip",     "Msiranum",     "Heskapat",      "Stokrenk",  "Fatirsno",
                  "Lotkart",    "Siparis",      "Sipsatir",      "Irsaliye",  "Irssatir",
                  "Kdvorans",   "Depolar",      "Personel",      "EkranAlan", "Stfiyat",
                  "Fatbelno",   "Stekbar",      "Serino",        "Renkbeden", "Renkler",
                  "Bedensatir", "Anahtarsayac", "Ayrilannumara", "Dovizler"})
                if (const ormo::db::TableDef* tablo = sirket.find(QString::fromLatin1(ad)))
                    ormo::db::createTable(db(), *tablo);
            t.commit();
        }
        // The work tables are kept apart from the company's own, so statements on them take the
        // table's name from db().work().
        db().attachWork(company_->workLocation());
        ormo::db::Schema is;
        FaturaCalismaTablolariTanimla(is);
        StokCalismaTablolariTanimla(is);
        for (const char* ad : {"Dfatsatir", "Dfatsatir2", "Dfatasil", "Drenksatir", "Dcarihar"})
            if (const ormo::db::TableDef* tablo = is.find(QString::fromLatin1(ad)))
                ormo::db::createTable(db(), *tablo, true);

        // The window stamps this name on a record as the one who opened it (Acan) or changed it
        // (Degistiren).
        Kullanici = QStringLiteral("ALI");
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 12, 31);
        ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
        db().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES "
                                 "('A', 18, 'Genel')"));
        stokKarti(1, QStringLiteral("S1"), QStringLiteral("Vida"), 6, 10);
        // The 30 is Vadegun, the days of credit from which the window works out the due date.
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                                 "Dovbakiye, Csatici, Dovcins, Vadegun, Satfiyat) VALUES (1, "
                                 "'120.1', 'Ormo Ltd', 0, 0, 0, 0, 0, 30, 3)"));
    }

    void TearDown() override {
        // The data module holds the connection, so it goes before the database it is connected to;
        // the pointer is cleared at once because Dm does not own it.
        dm_.reset();
        Dm = nullptr;
        company_.reset();
        folder_.reset();
    }

    // The connection belongs to the data module, so the reference is good only between SetUp and
    // TearDown.
    ormo::db::Connection& db() { return Dm->DBK_Ormodb; }

    // A stock card of VAT group A with its first purchase and sales prices.
    void stokKarti(int Stsirano, const QString& Kod, const QString& Ad, double Alis, double Satis) {
        StokKartBilgi k;
        // The record is cleared first, so the fields not set below have defined values.
        StokkartTemizle(k);
        k.Stsirano = Stsirano;
        k.Stokkod = Kod;
        k.Stokadi = Ad;
        k.Birim = QStringLiteral("ADET");
        k.Kdvorani = QStringLiteral("A");
        k.Fiyat1 = Alis;
        // This is the price a sales line takes up when the account has no special price: S1 brings
        // 10, with 18 % VAT 11.80.
        k.Fiyat4 = Satis;
        ormo::db::Query ekle(db(), StokkartEkleSql());
        StokkartYaz(ekle, k, 1);
    }
    // The text is put behind FROM as it stands, so a caller may add a condition, as in "Fatura
    // WHERE Crsirano = 1".
    int count(const QString& table) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

    FaturaBilgi yeni() {
        FaturaBilgi f;
        FaturaTemizle(f);
        // A fixed date keeps the expected due date fixed too: 10 March 2026 and 30 days give 9
        // April. Until an account is chosen the due date equals the invoice date.
        f.Ftarih = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
        f.Fvade = f.Ftarih;
        return f;
    }

    // Shows the window for type 2 (sales) in mode `mod` on `f` and lets `drive` work in it.
    int run(int mod, const FaturaBilgi& f, const std::function<void(TFFaturanew&)>& drive) {
        // Kept in a member, because the tests read the record and the lines from the window after
        // it has closed. The next run replaces it, so these must be read before then.
        F_ = std::make_unique<TFFaturanew>();
        // The types are opened before one is selected, and the record is in place before the
        // selection and the mode are applied to it.
        F_->FaturaTipleriniAc();
        F_->Fatura = f;
        EXPECT_TRUE(F_->FaturaTipiSec(2));
        F_->KayitTipi = mod;
        // Registered before exec(), which does not return until the dialog closes. The callback
        // must therefore end by closing the window, with F9, Escape or done().
        driveNextModal([this, &drive](QDialog*) { drive(*F_); });
        return F_->exec();
    }

    // A stored sales invoice "A1" of account 1 with one line of S1 (3 × 10).
    int kayitliFatura() {
        // Goes through the window and not straight to the tables, so the stored invoice is what a
        // user's entry would make: 3 × 10 plus 18 % VAT, 35.40.
        FaturaBilgi f = yeni();
        const int r = run(1, f, [this](TFFaturanew& F) {
            yaz(F, QStringLiteral("Ebelgeno"), QStringLiteral("A1"));
            yaz(F, QStringLiteral("Ecarikod"), QStringLiteral("120.1"));
            stokYaz(F, QStringLiteral("S1"));
            pressKey(Qt::Key_Return); // on to Açıklama
            pressKey(Qt::Key_Return); // and Miktar
            typeText(QStringLiteral("3"));
            hucreyiBirak();
            pressKey(Qt::Key_F9);
        });
        EXPECT_EQ(r, 1);
        // F9 has only closed the window; this call stores the invoice. The invoice's row number is
        // read from the record afterwards.
        FaturaKayitServisi(db()).FaturaKaydet(F_->Fatura, F_->KayitGirdisi());
        return F_->Fatura.Sirano;
    }

    static void yaz(TFFaturanew& F, const QString& alan, const QString& metin) {
        auto* e = child<QLineEdit>(&F, alan);
        e->setFocus();
        // The field may already hold a proposed text, which typing would otherwise add to. The
        // Enter afterwards leaves the field and so sets off what depends on leaving it, such as
        // looking up the account.
        e->clear();
        typeText(metin);
        pressKey(Qt::Key_Return);
    }
    // The stock code into the first cell of the current line, and on to the next column.
    static void stokYaz(TFFaturanew& F, const QString& kod) {
        auto* grid = child<QTableView>(&F, QStringLiteral("DBsatirlar"));
        grid->setFocus();
        // This is the first line whatever the cursor was on; tests that need the second line set
        // the index themselves.
        grid->setCurrentIndex(grid->model()->index(0, 0));
        typeText(kod);
        hucreyiBirak();
    }
    // Enter in a cell editor: the grid takes the cell once the events run.
    static void hucreyiBirak() {
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    static QString etiket(TFFaturanew& F, const QString& ad) {
        return child<QLabel>(&F, ad)->text();
    }

    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
    std::unique_ptr<TFFaturanew> F_;
};

// The amounts can be followed by hand: one S1 at 10 with 18 % VAT is 11.80. A 10 % discount leaves
// 9.00, whose VAT is 1.62, together 10.62.
TEST_P(InvoiceDialog, NewSalesInvoiceIsEnteredByKeysAndSaved) {
    ScriptedMessages m;
    const int r = run(1, yeni(), [](TFFaturanew& F) {
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Fatura Girişi ..."));
        EXPECT_EQ(etiket(F, QStringLiteral("LKayittip")), QStringLiteral("Yeni Kayıt"));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Ebelgeno"));
        typeText(QStringLiteral("A"));
        // F8 completes the typed prefix to the next free number; no invoice begins with A yet, so
        // it is A1.
        pressKey(Qt::Key_F8);
        EXPECT_EQ(child<QLineEdit>(&F, QStringLiteral("Ebelgeno"))->text(), QStringLiteral("A1"));
        pressKey(Qt::Key_Return); // leaving the number proposes the description
        EXPECT_EQ(child<QLineEdit>(&F, QStringLiteral("Eaciklama1"))->text(),
                  QStringLiteral("A1 Nolu Fat.İle"));
        yaz(F, QStringLiteral("Ecarikod"), QStringLiteral("120.1"));
        EXPECT_EQ(child<QLineEdit>(&F, QStringLiteral("ECariunvan"))->text(),
                  QStringLiteral("Ormo Ltd"));
        // The account's 30 days give the due date.
        EXPECT_EQ(child<ormo::ui::DateEdit>(&F, QStringLiteral("EVade"))->date(),
                  QDate(2026, 4, 9));
        // No quantity is typed, yet the total is that of one piece, so the line starts with
        // quantity 1.
        stokYaz(F, QStringLiteral("S1"));
        EXPECT_EQ(etiket(F, QStringLiteral("Lstokadi")), QStringLiteral("Vida"));
        EXPECT_EQ(etiket(F, QStringLiteral("Lgeneltoplam")), QStringLiteral("11,80"));
        // An invoice-level discount of 10 % lowers the base of the VAT.
        pressKey(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Fiskor1"));
        // The field is not left before the labels are read: the totals have to follow the typing
        // itself.
        typeText(QStringLiteral("10"));
        EXPECT_EQ(etiket(F, QStringLiteral("Lisktoplam")), QStringLiteral("1,00"));
        EXPECT_EQ(etiket(F, QStringLiteral("Lgeneltoplam")), QStringLiteral("10,62"));
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(r, 1);
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    // A reference to the window's own record, so what the save writes into it stays visible there.
    FaturaBilgi& f = F_->Fatura;
    EXPECT_EQ(f.Crsirano, 1);
    EXPECT_EQ(f.Fsatirsay, 1);
    // yeni() sets only the two dates on a cleared record; the user, the line count and the
    // 20-character key come from the window.
    EXPECT_EQ(f.Acan, QStringLiteral("ALI"));
    EXPECT_EQ(f.Keyvalue.size(), 20);
    EXPECT_EQ(F_->KayitTipi, 1);
    FaturaKayitServisi(db()).FaturaKaydet(f, F_->KayitGirdisi());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Fbelgeno FROM Fatura")).toString(),
              QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT Ftutar FROM Fatura")).toDouble(), 10.62);
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT Fsoniskor1 FROM Fatura")).toDouble(), 10);
    // Dates are stored as day numbers, so adding 30 to the invoice date is thirty days of credit.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Fvade FROM Fatura")).toDouble(),
              db().scalar(QStringLiteral("SELECT Ftarih FROM Fatura")).toDouble() + 30);
    EXPECT_EQ(count(QStringLiteral("Fatsatir")), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FsStsirano FROM Fatsatir")).toInt(), 1);
}

// Of two special prices of the card for the account, the one stored last is the line's, whatever
// their dates.
TEST_P(InvoiceDialog, ALineTakesTheAccountsSpecialPriceStoredLast) {
    // The price stored second has the earlier date. Picking by latest date would give 7.5 and
    // ignoring special prices the card's 10, so 8.25 can only come from the order of storing.
    for (const auto& [bastar, fiyat] :
         {std::pair{QDate(2026, 3, 1), 7.5}, {QDate(2020, 1, 1), 8.25}}) {
        StfiyatBilgi f;
        StfiyatTemizle(f);
        f.Stsirano = 1;
        f.Crsirano = 1;
        f.Fiytur = 2;
        f.Fiyat = fiyat;
        // Each price is given a single day, and neither is the invoice's 10 March 2026, so the
        // dates cannot be what decides.
        f.Bastar = f.Bittar = bastar;
        StfiyatKaydet(db(), f, 1);
    }
    run(1, yeni(), [this](TFFaturanew& F) {
        yaz(F, QStringLiteral("Ecarikod"), QStringLiteral("120.1"));
        stokYaz(F, QStringLiteral("S1"));
        // Read from the work table, where the line stands while the window is still open.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT Dffiyat FROM ") +
                              db().work(QStringLiteral("Dfatsatir")))
                      .toDouble(),
                  8.25);
        // Closes the window directly, past the question about unsaved entries that Escape would
        // bring.
        F.done(-1);
    });
}

// The number the window proposed is taken by another user before the save: the save takes the
// next free one and the user is told which; a number typed by hand would have been refused.
TEST_P(InvoiceDialog, ProposedNumberTakenMeanwhileSavesUnderTheNextAndSaysSo) {
    ScriptedMessages m;
    const int r = run(1, yeni(), [this](TFFaturanew& F) {
        typeText(QStringLiteral("A"));
        pressKey(Qt::Key_F8);
        ASSERT_EQ(child<QLineEdit>(&F, QStringLiteral("Ebelgeno"))->text(), QStringLiteral("A1"));
        pressKey(Qt::Key_Return);
        yaz(F, QStringLiteral("Ecarikod"), QStringLiteral("120.1"));
        stokYaz(F, QStringLiteral("S1"));
        // Written straight into the table between the proposal and F9, as another user's save
        // would be. The high row number keeps it apart from the invoice under test.
        db().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Ftur, Fbelgeno) VALUES (99, 2, "
                                 "'A1')"));
        pressKey(Qt::Key_F9);
    });
    // The window still closes as accepted: the clash is settled in the save that follows.
    ASSERT_EQ(r, 1);
    m.expect(FaturaBelgeNoDegistiMesaji(QStringLiteral("A1"), QStringLiteral("A2")));
    // This overload takes the window itself and tells the user about the changed number; most
    // other tests call the service directly.
    ASSERT_TRUE(FaturaKaydet(*F_, false));
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
    // Looked up by row number, because the other user's A1 is in the same table.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Fbelgeno FROM Fatura WHERE Sirano = :S"),
                          {{QStringLiteral("S"), F_->Fatura.Sirano}})
                  .toString(),
              QStringLiteral("A2"));
}

// A quick sales invoice from another area's window: the account comes filled in, the invoice
// is saved with its postings, and the invoice list's own window is borrowed while it exists.
TEST_P(InvoiceDialog, AQuickInvoiceStartsOnItsAccountAndBorrowsTheListsWindow) {
    const ormo::db::Schema sirket = SirketVeritabaniSemasi();
    // HizliFatura needs the parameter tables and their rows, which the fixture leaves out because
    // windows opened through run() do without them.
    for (const char* ad : {"Params", "Params2", "Paracente"})
        ormo::db::createTable(db(), *sirket.find(QString::fromLatin1(ad)));
    ParametreSatirlariniHazirla(db());
    ScriptedMessages m;
    // Makes a driver for one invoice. The number is captured by value, since the driver runs
    // later, inside HizliFatura, when the argument is long gone.
    const auto fatura = [](const QString& no) {
        return [no](QDialog* d) {
            auto& F = *qobject_cast<TFFaturanew*>(d);
            EXPECT_EQ(child<QLineEdit>(&F, QStringLiteral("ECariunvan"))->text(),
                      QStringLiteral("Ormo Ltd"));
            yaz(F, QStringLiteral("Ebelgeno"), no);
            stokYaz(F, QStringLiteral("S1"));
            pressKey(Qt::Key_F9);
        };
    };

    driveNextModal(fatura(QStringLiteral("H1")));
    // Type 2 for account 1. The call opens the window, and after F9 also stores the invoice, so no
    // separate save follows here.
    EXPECT_EQ(HizliFatura(nullptr, 2, 1), 1);
    EXPECT_FALSE(FaturaGirisAcik); // the window made for the call is gone with it
    EXPECT_EQ(FFaturanew, nullptr);

    // Stands in for the window of an open invoice list: pointer and flag are set as that list
    // would have them, and both must be unchanged after the call.
    TFFaturanew liste;
    FFaturanew = &liste;
    FaturaGirisAcik = true;
    driveNextModal(fatura(QStringLiteral("H2")));
    EXPECT_EQ(HizliFatura(nullptr, 2, 1), 1);
    EXPECT_EQ(FFaturanew, &liste);
    EXPECT_TRUE(FaturaGirisAcik);
    // The window lives on this stack, so the process-wide pointer has to be cleared before it
    // goes, or it would point at nothing in the next test.
    FFaturanew = nullptr;
    FaturaGirisAcik = false;

    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("Fatura WHERE Crsirano = 1")), 2);
    EXPECT_EQ(count(QStringLiteral("Carihar WHERE Crsirano = 1")), 2);
    // Two invoices of 11.80 are posted to the account's debit: 23.60.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT Borc FROM Carikart")).toDouble(), 23.6);
}

// One stored invoice is opened in mode 2 (edit), 3 (copy) and 4 (inspect). Modes 2 and 3 hand over
// different save input, which decides whether the old rows are kept or new ones are made.
TEST_P(InvoiceDialog, StoredInvoiceReopensForEditCopyAndInspection) {
    const int sirano = kayitliFatura();
    ASSERT_GT(sirano, 0);
    // Reads the invoice anew for each mode, so that nothing done in the previous window carries
    // over. Bulundu is 1 when the row was found.
    const auto oku = [&] {
        FaturaBilgi f;
        FaturaTemizle(f);
        FaturaGetir(1, sirano, Dm->QK_Temp, f);
        EXPECT_EQ(f.Bulundu, 1);
        return f;
    };
    ScriptedMessages m;

    EXPECT_EQ(run(2, oku(),
                  [](TFFaturanew& F) {
                      EXPECT_EQ(etiket(F, QStringLiteral("LKayittip")), QStringLiteral("Düzeltme"));
                      EXPECT_EQ(child<QLineEdit>(&F, QStringLiteral("ECariunvan"))->text(),
                                QStringLiteral("Ormo Ltd"));
                      EXPECT_EQ(etiket(F, QStringLiteral("Lgeneltoplam")), QStringLiteral("35,40"));
                      pressKey(Qt::Key_F9);
                  }),
              1);
    // An edit hands over its lines with their stored row numbers, which tie them to the existing
    // rows. It is checked here but not stored.
    FaturaKayit duzeltme = F_->KayitGirdisi();
    EXPECT_EQ(duzeltme.KayitTipi, 2);
    ASSERT_FALSE(duzeltme.Satirlar.empty());
    EXPECT_NE(duzeltme.Satirlar[0].Dfsirano, 0);
    EXPECT_EQ(F_->Fatura.Degistiren, QStringLiteral("ALI"));

    FaturaBilgi kopya = oku();
    // A copy needs a number of its own, so the original's is taken out and B1 is typed in the
    // window.
    kopya.Fbelgeno.clear();
    EXPECT_EQ(run(3, kopya,
                  [](TFFaturanew& F) {
                      EXPECT_EQ(etiket(F, QStringLiteral("LKayittip")),
                                QStringLiteral("Yeni Kayıt"));
                      yaz(F, QStringLiteral("Ebelgeno"), QStringLiteral("B1"));
                      pressKey(Qt::Key_F9);
                  }),
              1);
    FaturaKayit yeniKayit = F_->KayitGirdisi();
    // Mode 3 has turned into an ordinary new record: save type 1 and lines with row number 0. With
    // the original's numbers the copy's lines would still refer to the first invoice.
    EXPECT_EQ(yeniKayit.KayitTipi, 1);
    ASSERT_FALSE(yeniKayit.Satirlar.empty());
    EXPECT_EQ(yeniKayit.Satirlar[0].Dfsirano, 0);
    FaturaKayitServisi(db()).FaturaKaydet(F_->Fatura, yeniKayit);
    EXPECT_EQ(count(QStringLiteral("Fatura")), 2);

    // Inspection: no save is reachable and leaving asks nothing, whatever was typed.
    EXPECT_EQ(run(4, oku(),
                  [](TFFaturanew& F) {
                      EXPECT_EQ(etiket(F, QStringLiteral("LKayittip")), QStringLiteral("İncele"));
                      for (const char* ad : {"BKaydet", "Bkaydet2", "BKaydet3"})
                          EXPECT_TRUE(child<QPushButton>(&F, QString::fromLatin1(ad))->isHidden());
                      // A change is made on purpose, since in the other modes it would bring the
                      // question on leaving.
                      yaz(F, QStringLiteral("Eaciklama1"), QStringLiteral("Değişti"));
                      pressKey(Qt::Key_F9);
                      // F9 must have had no effect; an accepted save would have closed the window.
                      EXPECT_TRUE(F.isVisible());
                      pressKey(Qt::Key_Escape);
                  }),
              -1);
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
}

TEST_P(InvoiceDialog, AnotherAreasInvoiceIsInspectedUnderItsTypeAndAGoneOneIsTold) {
    const ormo::db::Schema sirket = SirketVeritabaniSemasi();
    for (const char* ad : {"Params", "Params2", "Paracente"})
        ormo::db::createTable(db(), *sirket.find(QString::fromLatin1(ad)));
    // The parameter rows are needed here as well, because the window is opened by the program's
    // own call and not by run().
    ParametreSatirlariniHazirla(db());
    const int sirano = kayitliFatura();
    ASSERT_GT(sirano, 0);
    ScriptedMessages m;
    // Set inside the driver, as proof that the window opened: the checks in there would otherwise
    // be skipped without a failure.
    bool incelendi = false;
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFFaturanew*>(d);
        incelendi = true;
        EXPECT_EQ(etiket(F, QStringLiteral("LKayittip")), QStringLiteral("İncele"));
        EXPECT_EQ(child<QLineEdit>(&F, QStringLiteral("Ebelgeno"))->text(), QStringLiteral("A1"));
        EXPECT_TRUE(child<QPushButton>(&F, QStringLiteral("BKaydet"))->isHidden());
        pressKey(Qt::Key_Escape);
    });
    BelgeFaturasiniIncele(nullptr, 2, sirano);
    EXPECT_TRUE(incelendi);
    EXPECT_FALSE(FaturaGirisAcik);
    m.expect(QStringLiteral("Faturaya Ait Bilgiler Bulunamadı !.."));
    // No invoice has this number, so the message is expected and no driver is set: no window
    // should open.
    BelgeFaturasiniIncele(nullptr, 2, sirano + 99);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(InvoiceDialog, DefinedCurrenciesAreOfferedAndRatesAreEnteredUnderTheirRight) {
    db().exec(QStringLiteral("INSERT INTO Dovizler (Sirano, Dovkod, Dovacik) VALUES (1, 'USD', "
                             "'Amerikan Doları')"));
    int acilan = 0;
    // The registered function counts the calls in place of opening the rates window, so that the
    // test can tell a refused request from a granted one.
    DiyalogKaydet(QStringLiteral("TFDovkur"), [&](QWidget*) { ++acilan; });
    ScriptedMessages m;
    m.expect(QStringLiteral("Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki Kodu "
                            ": Genel"));
    run(1, yeni(), [&](TFFaturanew& F) {
        EXPECT_GE(child<QComboBox>(&F, QStringLiteral("EDovcins"))->findText(QStringLiteral("USD")),
                  0);
        QAction* kur = nullptr;
        // The menu entry is found by its text, so its place in the menu may change.
        for (QAction* a : child<QMenu>(&F, QStringLiteral("PopFatura"))->actions())
            if (a->text() == QStringLiteral("Kur Gir"))
                kur = a;
        ASSERT_NE(kur, nullptr);
        kur->trigger(); // without Genel 9
        EXPECT_EQ(acilan, 0);
        // The ninth digit is the right asked for. It is stored while the window is open, and the
        // second trigger succeeds, so the right is read at each request and not once at opening.
        Dm->DBK_Zodozezel.exec(
            QStringLiteral("INSERT INTO User (Userkod, Genel) VALUES ('ALI', '000000001')"));
        kur->trigger();
        EXPECT_EQ(acilan, 1);
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(m.allAnswered());
    // The registry is process-wide and the registered function refers to a local counter, so the
    // entry must go before the test ends.
    PencereKaydiniSil(QStringLiteral("TFDovkur"));
}

TEST_P(InvoiceDialog, RefusedSaveKeepsTheWindowAndLeavingAsksFirst) {
    ScriptedMessages m;
    // The script follows the order of the checks. Each F9 stops at the first thing missing and
    // shows one message; the entry is then completed just far enough to reach the next one. The
    // last two answer the same question, first with 2 (stay), then with 1 (leave).
    m.expect(QStringLiteral("Cari Hesabı Seçmelisiniz !.."))
        .expect(QStringLiteral("Belge Numarasını Girmelisiniz !.."))
        .expect(QStringLiteral("Hiç Bir Satıra Bilgi Girmemişsiniz"))
        .expect(QStringLiteral("Dikkat !.. Tanımsız Bir Stok Girmişsiniz!.."))
        .expect(QStringLiteral("Bilgileri Kaydetmeden Çıkmak İstiyor musunuz ?.."), 2)
        .expect(QStringLiteral("Bilgileri Kaydetmeden Çıkmak İstiyor musunuz ?.."), 1);
    const int r = run(1, yeni(), [](TFFaturanew& F) {
        // Everything is missing at this point, but only the account is told, and the focus moves
        // to its field.
        pressKey(Qt::Key_F9);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Ecarikod"));
        yaz(F, QStringLiteral("Ecarikod"), QStringLiteral("120.1"));
        pressKey(Qt::Key_F9);
        yaz(F, QStringLiteral("Ebelgeno"), QStringLiteral("X1"));
        pressKey(Qt::Key_F9);
        stokYaz(F, QStringLiteral("YOK")); // a code without a card stays on the line
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible());
        pressKey(Qt::Key_Escape); // "Hayır": stays
        EXPECT_TRUE(F.isVisible());
        pressKey(Qt::Key_Escape); // "Evet": leaves
    });
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(m.allAnswered());
    // Four refusals and two questions; index 4 below is therefore the first question on leaving.
    ASSERT_EQ(m.shown().size(), 6u);
    EXPECT_EQ(m.shown()[0].helpCode, 10001);
    EXPECT_EQ(m.shown()[4].helpCode, 50000);
    EXPECT_EQ(count(QStringLiteral("Fatura")), 0);
}

// On a line without a stock code the name is the line's own text: what was typed stays.
TEST_P(InvoiceDialog, ANameTypedOnALineWithoutACodeKeepsTheQuantityPriceAndVat) {
    ScriptedMessages m;
    m.expect(QStringLiteral("Bilgileri Kaydetmeden Çıkmak İstiyor musunuz ?.."), 1);
    run(1, yeni(), [](TFFaturanew& F) {
        auto* grid = child<QTableView>(&F, QStringLiteral("DBsatirlar"));
        // Cells are addressed by field name and not by column number, so the order of the columns
        // may change.
        const auto hucre = [&](const char* alan, const QString& metin) {
            const auto& g = static_cast<ormo::ui::GridView*>(grid)->gridModel();
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(0, g.columnOf(QString::fromLatin1(alan))));
            typeText(metin);
            hucreyiBirak();
        };
        hucre("Dfmiktar", QStringLiteral("3"));
        hucre("Dffiyat", QStringLiteral("5"));
        hucre("Dfkdvoran", QStringLiteral("18"));
        // The name comes last on purpose: if it were looked up like a stock code, the result would
        // overwrite the quantity, price and VAT already entered.
        hucre("Dfstokadi", QStringLiteral("Montaj"));
        const auto& g = static_cast<ormo::ui::GridView*>(grid)->gridModel();
        EXPECT_EQ(g.value(0, QStringLiteral("Dfstokadi")).toString(), QStringLiteral("Montaj"));
        EXPECT_DOUBLE_EQ(g.value(0, QStringLiteral("Dfmiktar")).toDouble(), 3);
        EXPECT_DOUBLE_EQ(g.value(0, QStringLiteral("Dffiyat")).toDouble(), 5);
        EXPECT_DOUBLE_EQ(g.value(0, QStringLiteral("Dfkdvoran")).toDouble(), 18);
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(m.allAnswered());
}

// With the unpriced-line warning on, the grid shows the first line without a price while it
// asks; after "Hayır" the cursor is back where it was.
TEST_P(InvoiceDialog, TheFirstUnpricedLineIsShownWhileAskingAboutIt) {
    // Both prices are 0, so a line with S2 stays without a price.
    stokKarti(2, QStringLiteral("S2"), QStringLiteral("Somun"), 0, 0);

    // Answers the question with "Hayır", noting the grid's row at that moment; leaves at Esc.
    struct Soru : ormo::ui::MessageSink {
        // Set by the test once the window exists; until then a question would be noted as row -1.
        QTableView* grid = nullptr;
        QList<int> satirlar;
        // Installs this sink as it is constructed and keeps the one before it, which the
        // destructor puts back even if the test stops early.
        ormo::ui::MessageSink* onceki = ormo::ui::setMessageSink(this);
        ~Soru() override { ormo::ui::setMessageSink(onceki); }
        int show(const ormo::ui::MessageRequest& r) override {
            // Of the messages in this test only the price warning is answered with 2; the other is
            // the question on leaving, where 1 lets the window close.
            if (!r.text.startsWith(QStringLiteral("Dikkat !.. Fiyat Girilmemiş")))
                return 1; // leaving without saving
            satirlar << (grid ? grid->currentIndex().row() : -1);
            return 2;
        }
    } soru;
    run(1, yeni(), [&](TFFaturanew& F) {
        // Switched on in the open window's own settings, so that the warning does not depend on
        // stored parameters.
        F.Ayarlar.Fiyatuyari = 1;
        yaz(F, QStringLiteral("Ebelgeno"), QStringLiteral("A1"));
        yaz(F, QStringLiteral("Ecarikod"), QStringLiteral("120.1"));
        stokYaz(F, QStringLiteral("S2")); // line 1: no price
        auto* grid = child<QTableView>(&F, QStringLiteral("DBsatirlar"));
        soru.grid = grid;
        // A new invoice starts with two empty lines: S1 on the second, where the cursor stays.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 0));
        typeText(QStringLiteral("S1"));
        hucreyiBirak();
        const int yer = grid->currentIndex().row();
        EXPECT_EQ(yer, 1);
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible());
        // Exactly one entry, row 0: the question came once, with the grid on the unpriced line,
        // although the cursor had been on row 1.
        EXPECT_EQ(soru.satirlar, QList<int>{0});
        EXPECT_EQ(grid->currentIndex().row(), yer);
        pressKey(Qt::Key_Escape);
    });
}

// The code is looked up when its cell is left: typing S12 passes S1 without a word about it;
// the duplicate is told once, for the completed code.
TEST_P(InvoiceDialog, DuplicateStockIsToldWhenTheCodeIsComplete) {
    // The code begins with S1, so a lookup at each keystroke would find the first line's stock
    // halfway through the typing.
    stokKarti(2, QStringLiteral("S12"), QStringLiteral("Uzun Vida"), 6, 12);
    ScriptedMessages m;
    m.expect(QStringLiteral("Dikkat !.. Bu Ürünü Bu Fatura İçinde Önceden Girmişsiniz !.."))
        .expect(QStringLiteral("Bilgileri Kaydetmeden Çıkmak İstiyor musunuz ?.."), 1);
    run(1, yeni(), [&](TFFaturanew& F) {
        // Switches the warning about repeated stock on for this window.
        F.Ayarlar.Fataynistuayar = 1;
        auto* grid =
            static_cast<ormo::ui::GridView*>(child<QTableView>(&F, QStringLiteral("DBsatirlar")));
        // A new invoice starts with two empty lines.
        const auto kod = [&](int satir, const QString& metin) {
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(satir, 0));
            typeText(metin);
            hucreyiBirak();
        };
        kod(0, QStringLiteral("S1"));
        kod(1, QStringLiteral("S12"));
        // S12 is complete and the message list is still empty: passing through S1 was not taken
        // for a duplicate.
        EXPECT_TRUE(m.shown().empty());
        EXPECT_EQ(grid->gridModel().value(1, QStringLiteral("Dfstokadi")).toString(),
                  QStringLiteral("Uzun Vida"));
        // Overwrites the second line's code with the first line's, which now is a real duplicate.
        kod(1, QStringLiteral("S1"));
        EXPECT_EQ(m.shown().size(), 1u);
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
}

// Qt's warnings about the grid's cell editors, while this lives.
class EditorWarnings {
public:
    EditorWarnings() : previous_(qInstallMessageHandler(&EditorWarnings::handle)) {
        // Qt takes a plain function as handler, which has no object to write to; the static
        // pointer leads it to this object's list.
        seen_ = &texts;
    }
    ~EditorWarnings() {
        // The old handler is back before the pointer is cleared, so later messages no longer come
        // here.
        qInstallMessageHandler(previous_);
        seen_ = nullptr;
    }
    QStringList texts;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // Matched by words from the text. Other messages are dropped while this object lives, as
        // they are not passed on to the previous handler.
        if (seen_ && (text.contains(QStringLiteral("commitData")) ||
                      text.contains(QStringLiteral("editor"))))
            seen_->append(text);
        // A fatal message must still end the program, even though this handler has taken the place
        // of the default one.
        if (type == QtFatalMsg)
            abort();
        (void)context;
    }
    QtMessageHandler previous_;
    // One pointer shared by the class, so only one such object may exist at a time.
    static inline QStringList* seen_ = nullptr;
};

// Cells left by Enter, by Tab, by a click on another cell and by saving at once, in code and
// number columns: the grid hands each value over once, without Qt's editor warnings.
TEST_P(InvoiceDialog, CellsAreLeftWithoutEditorWarnings) {
    ScriptedMessages m;
    EditorWarnings warnings;
    const int r = run(1, yeni(), [](TFFaturanew& F) {
        yaz(F, QStringLiteral("Ebelgeno"), QStringLiteral("A1"));
        yaz(F, QStringLiteral("Ecarikod"), QStringLiteral("120.1"));
        auto* grid =
            static_cast<ormo::ui::GridView*>(child<QTableView>(&F, QStringLiteral("DBsatirlar")));
        const auto& g = grid->gridModel();
        stokYaz(F, QStringLiteral("S1"));
        grid->setCurrentIndex(grid->model()->index(0, g.columnOf(QStringLiteral("Dfmiktar"))));
        typeText(QStringLiteral("2"));
        pressKey(Qt::Key_Tab);
        // Lets the grid take over the value before the next cell is opened; the test is about this
        // handing over.
        QCoreApplication::processEvents();
        grid->setCurrentIndex(grid->model()->index(0, g.columnOf(QStringLiteral("Dfaciklama"))));
        typeText(QStringLiteral("Not"));
        // Worked out while the note's editor is still open, so that the click on another cell is
        // what ends the editing.
        const QRect hedef =
            grid->visualRect(grid->model()->index(0, g.columnOf(QStringLiteral("Dfmiktar"))));
        // Sent to the viewport, because visualRect() gives its coordinates there and not in the
        // whole grid.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, hedef.center());
        QCoreApplication::processEvents();
        typeText(QStringLiteral("4"));
        pressKey(Qt::Key_F9); // saved with the cell still open
    });
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(warnings.texts.isEmpty()) << warnings.texts.join(u'|').toStdString();
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    // The 4 typed last has replaced the 2: 4 × 10 = 40 plus 7.20 VAT. With the open cell lost it
    // would have been 23.60.
    EXPECT_DOUBLE_EQ(F_->Fatura.Ftutar, 47.2);
}

// Runs each test once for each available backend and puts the backend's name into the test's name,
// so a failure shows which database it belongs to.
INSTANTIATE_TEST_SUITE_P(Backends, InvoiceDialog, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
