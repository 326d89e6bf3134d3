/*
 * Drives the bank account list, its card dialog, the account picker and the statement window
 * through key presses, and checks what the windows show against what the tables hold. The base
 * fixture creates the tables, logs a user in and seeds cards and movements through the record
 * functions; the statement fixture adds two accounts with dated movements. A dialog is handled by
 * a callback handed to driveNextModal before the key that opens it, and a message by an
 * expectation queued before the key that raises it, so in each test the expectation or callback
 * has to precede the key press.
 */
#include "cashbank/banka_bakiye.h"
#include "cashbank/banka_kart.h"
#include "cashbank/bankahar_record.h"
#include "cashbank/bankalar_record.h"
#include "cashbank/windows/tfbanhesap.h"
#include "cashbank/windows/tfbankaekstre.h"
#include "cashbank/windows/tfbansec.h"
#include "cashbank/windows/tfbhesnew.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/render.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <set>

using ormo::db::Query;

namespace {

// Writes through key events, so the field reacts as it does to a user. Typing replaces the
// selected text, but an empty text types nothing, so only then does Backspace have to remove the
// selection.
void yaz(QLineEdit* alan, const QString& metin) {
    alan->setFocus();
    alan->selectAll();
    if (metin.isEmpty())
        pressKey(Qt::Key_Backspace);
    typeText(metin);
}

// Owns the list window of a test. The picker is different: it lives in the global FBansec, which a
// test creates with BansecOlustur and TearDown removes.
class BankWindows : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or fatal failure in the base only returns from the base's SetUp, so it has to be
        // asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Bankalar", "Bankahar", "Bhartip", "Carihar",
                                                "Params", "Hesplan", "EkranAlan"});
        // Twenty '1' characters open the whole "Banka" right; the rights test replaces them with a
        // shorter string holding a zero.
        logIn(QStringLiteral("Banka"), QString(20, u'1'));
        // The only posting account in the plan. Any other code, such as 999 or 998 in the card
        // test, counts as undefined.
        db().exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, "
                                 "'102.01', 'Bankalar')"));
    }
    void TearDown() override {
        // The window is destroyed while the company and its database are still there; the base
        // takes those down last.
        list_.reset();
        BansecSil();
        CompanyTest::TearDown();
    }

    // Saves a card through the same writer the program uses and returns the key read back from the
    // record, so the key is valid only if the save filled it in.
    int kart(const QString& kod, const QString& ad) {
        BankaKarti k;
        BankalarTemizle(k);
        k.Bankakod = kod;
        k.Bankaadi = ad;
        EXPECT_TRUE(BankaKartKaydet(db(), k, 1));
        return k.Sirano;
    }
    // Stores a movement and posts it to the cards. Inserting the row is not enough: the deposited
    // and withdrawn sums are kept on the cards, and BankaBakiyeIsle brings them up to date. Hesap2
    // names the other account of a transfer and stays 0 otherwise.
    void hareket(int Hesap, int Tur, double Miktar, const QDate& Tarih, int Hesap2 = 0) {
        BankaHareket h;
        BankaharTemizle(h);
        Query q(db());
        h.Sirano = BankaharYeniSiraNo(q);
        h.Hesap = Hesap;
        h.Hesap2 = Hesap2;
        // The type has to be in Hartip before BankaharTipYukle is called, since the record is all
        // that call gets to know the type by.
        h.Hartip = Tur;
        BankaharTipYukle(q, h);
        h.Tur = Tur;
        h.Tarih = Tarih;
        h.Miktar = Miktar;
        // The number goes into the description so that a test can recognise a row by its order of
        // entry: the third movement seeded reads "Hareket 3".
        h.Aciklama = QStringLiteral("Hareket %1").arg(h.Sirano);
        Query ekle(db(), BankaharEkleSql());
        BankaharYaz(ekle, h);
        BankaBakiyeIsle(q, 1, h);
    }
    // Rounds to two decimals so that sums held as doubles can be compared with EXPECT_EQ.
    double sayi(const QString& sql) { return Yuvarla(2, scalar(sql).toDouble()); }
    // Opens a fresh list and gives its grid the focus, so that the next key press reaches the
    // list. The reference holds until the next call or TearDown, as list_ owns the window.
    TFbanhesap& ac() {
        list_ = std::make_unique<TFbanhesap>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->DbBanka->setFocus();
        return *list_;
    }
    // Reads the codes in the order of the list's rows, so a comparison checks the sorting along
    // with the content.
    QStringList kodlar() const {
        QStringList out;
        for (int r = 0; r < list_->rows().rowCount(); ++r)
            out << list_->rows().value(r, QStringLiteral("Bankakod")).toString();
        return out;
    }

    std::unique_ptr<TFbanhesap> list_;
};

TEST_P(BankWindows, CardsAreCreatedCopiedEditedAndDeletedFromTheList) {
    const int akb = kart(QStringLiteral("AKB"), QStringLiteral("Akbank"));
    const int zrt = kart(QStringLiteral("ZRT"), QStringLiteral("Ziraat"));
    hareket(akb, 4, 500, QDate(2026, 3, 1));
    // A transfer touches both cards: with the 500 before it, AKB ends at 500 in and 100 out, and
    // ZRT at 100 in. The balance check at the end of the test expects these same figures.
    hareket(akb, 6, 100, QDate(2026, 3, 2), zrt);
    ScriptedMessages m;
    TFbanhesap& L = ac();
    EXPECT_EQ(L.windowTitle(), QStringLiteral("Banka Hesapları"));
    EXPECT_EQ(kodlar(), (QStringList{QStringLiteral("AKB"), QStringLiteral("ZRT")}));

    // A new card: the checks in order, then the code from F8.
    driveNextModal([&](QDialog* d) {
        auto* F = static_cast<TFBhesnew*>(d);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        EXPECT_EQ(QApplication::focusWidget(), F->EBankakod);
        // The code is still empty, and that is reported before anything else.
        m.expect(QStringLiteral("Banka Kodu Girmelisiniz !.."));
        pressKey(Qt::Key_F9);
        // Typed in lower case, the code still collides with the stored AKB.
        typeText(QStringLiteral("akb"));
        // Both posting accounts are made wrong while the code is still a duplicate, so the next F9
        // shows that the code is checked before them.
        F->Emuhkodu->setText(QStringLiteral("999"));
        F->Emuhtakas->setText(QStringLiteral("998"));
        m.expect(QStringLiteral("Bu Kodda Bir Banka Kaydı Mevcuttur !.."));
        pressKey(Qt::Key_F9);
        yaz(F->EBankakod, QStringLiteral("GAR"));
        // F8 takes what stands in the field as a prefix and appends a six-digit number: GAR
        // becomes GAR000001.
        pressKey(Qt::Key_F8);
        EXPECT_EQ(F->EBankakod->text(), QStringLiteral("GAR000001"));
        // Return moves on to the name field, so the text typed next lands there, and the window
        // title follows it.
        pressKey(Qt::Key_Return);
        typeText(QStringLiteral("Garanti"));
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Banka Hesabı Tanımlama - Garanti"));
        // Both accounts are wrong, but only the first is reported, and the focus goes to it. The
        // second message comes once 102.01 has put the first right.
        m.expect(QStringLiteral("Tanımsız Banka Muhasebe Kodu !.."));
        pressKey(Qt::Key_F9);
        EXPECT_EQ(QApplication::focusWidget(), F->Emuhkodu);
        yaz(F->Emuhkodu, QStringLiteral("102.01"));
        m.expect(QStringLiteral("Tanımsız Takas Hesabı Kodu !.."));
        pressKey(Qt::Key_F9);
        // The clearing account may be left empty; with it cleared, F9 saves and closes the dialog.
        yaz(F->Emuhtakas, QString());
        pressKey(Qt::Key_F9);
    });
    // The callback above runs inside this key press, which returns after the dialog has closed, so
    // the lines below see the saved card.
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(kodlar(), (QStringList{QStringLiteral("AKB"), QStringLiteral("GAR000001"),
                                     QStringLiteral("ZRT")}));
    // After the save the list stands on the new card, wherever sorting has put it.
    const int gar = L.currentKey().toInt();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Muhkodu FROM Bankalar WHERE Sirano = :S"),
                     {{QStringLiteral("S"), gar}})
                  .toString(),
              QStringLiteral("102.01"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Acan FROM Bankalar WHERE Sirano = :S"),
                     {{QStringLiteral("S"), gar}})
                  .toString(),
              QStringLiteral("ALI"));

    // A copy is a new card that starts at zero.
    L.BankaGit(akb);
    // The dialog opens filled from AKB, so only the code has to change before F9 accepts it.
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFBhesnew*>(d);
        EXPECT_EQ(F->Ead->text(), QStringLiteral("Akbank"));
        yaz(F->EBankakod, QStringLiteral("AKB2"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    const int kopya = L.currentKey().toInt();
    EXPECT_NE(kopya, akb);
    EXPECT_EQ(L.currentValue(QStringLiteral("Bankaadi")).toString(), QStringLiteral("Akbank"));
    // The source card has 500 in and 100 out, so a copy that carried the sums over would give 600
    // here.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Yatan + Cekilen FROM Bankalar WHERE Bankakod = 'AKB2'")),
              0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Yatan FROM Bankalar WHERE Bankakod = 'AKB'")), 500);

    // An edit may not take another card's code.
    driveNextModal([&](QDialog* d) {
        auto* F = static_cast<TFBhesnew*>(d);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
        yaz(F->EBankakod, QStringLiteral("ZRT"));
        m.expect(QStringLiteral("Bu Kodda Bir Banka Kaydı Mevcuttur !.."));
        pressKey(Qt::Key_F9);
        yaz(F->EBankakod, QStringLiteral("AKB3"));
        pressKey(Qt::Key_F9);
    });
    // The list stands on the copy since F6, so this edits AKB2 and leaves AKB alone.
    pressKey(Qt::Key_F8);
    EXPECT_EQ(L.currentValue(QStringLiteral("Bankakod")).toString(), QStringLiteral("AKB3"));

    // Deletes: refused while a movement names the card first or second.
    const struct {
        int kart;
        // The help code tells which side of a movement blocked the delete: 40002 for the first
        // account, 40003 for the second. AKB is first in both movements, while ZRT is named only
        // as the receiver of the transfer.
        int yardim;
    } reddedilen[] = {{akb, 40002}, {zrt, 40003}};
    for (const auto& r : reddedilen) {
        L.BankaGit(r.kart);
        m.expect(QStringLiteral("Hareketi Olan Kartı Silemezsiniz !.."));
        pressKey(Qt::Key_F3);
        // Reading back() of an empty list is undefined, so the test stops here if no message came.
        ASSERT_FALSE(m.shown().empty());
        EXPECT_EQ(m.shown().back().helpCode, r.yardim);
    }
    // The copy has no movements, so the delete gets as far as the question, and answer 1 carries
    // it out.
    L.BankaGit(kopya);
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(kodlar(), (QStringList{QStringLiteral("AKB"), QStringLiteral("GAR000001"),
                                     QStringLiteral("ZRT")}));

    // "Bakiye Kontrol" for all puts back the sums of the movements.
    db().exec(QStringLiteral("UPDATE Bankalar SET Yatan = 7, Cekilen = 7, Kkartbak = 7"));
    L.BankaGit(gar);
    pressKey(Qt::Key_T, Qt::ControlModifier);
    // The check covers all cards but leaves the list on the card it was started from.
    EXPECT_EQ(L.currentKey().toInt(), gar);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Yatan FROM Bankalar WHERE Bankakod = 'AKB'")), 500);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Cekilen FROM Bankalar WHERE Bankakod = 'AKB'")), 100);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Yatan FROM Bankalar WHERE Bankakod = 'ZRT'")), 100);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Kkartbak) FROM Bankalar")), 0);
    EXPECT_TRUE(m.allAnswered());
}

// With "11011" new and delete stay open while edit is shut, and Ctrl+K is refused with a message
// that names the user and the right. The rights are set before the list is opened.
TEST_P(BankWindows, RightsOfTheListAndTheBalanceCheck) {
    kart(QStringLiteral("AKB"), QStringLiteral("Akbank"));
    setUserRights(QStringLiteral("Banka"), QStringLiteral("11011"));
    ScriptedMessages m;
    TFbanhesap& L = ac();
    EXPECT_TRUE(L.BYeni->isEnabled());
    EXPECT_FALSE(L.BDuzelt->isEnabled());
    EXPECT_TRUE(L.BSil->isEnabled());
    pressKey(Qt::Key_F8); // nothing: the button does not act
    m.expect(
        QStringLiteral("Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki Kodu : "
                       "Banka"));
    pressKey(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    // The seams of the parts not built yet.
    m.expect(QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !.."));
    L.BKomisyon->click();
    m.expect(QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !.."));
    L.BAylik->click();
    EXPECT_TRUE(m.allAnswered());
}

// Goster returns 1 when an account was chosen, and the caller then reads it from the picker's own
// fields, which keep their values after the dialog has closed.
TEST_P(BankWindows, PickerFindsByTypedCodeAndGivesTheChosenAccount) {
    kart(QStringLiteral("AKB"), QStringLiteral("Akbank"));
    const int gar = kart(QStringLiteral("GAR"), QStringLiteral("Garanti"));
    kart(QStringLiteral("ZRT"), QStringLiteral("Ziraat"));
    ScriptedMessages m;
    BansecOlustur();
    ASSERT_NE(FBansec, nullptr);
    driveNextModal([&](QDialog*) {
        EXPECT_EQ(FBansec->rows().rowCount(), 3);
        FBansec->DbBanka->setFocus();
        // A letter typed in the grid is a search: it is turned to upper case, the list moves to
        // the first match, and the code and name fields follow the row.
        typeText(QStringLiteral("g"));
        EXPECT_EQ(FBansec->searchText(), QStringLiteral("G"));
        EXPECT_EQ(FBansec->EBankakod->text(), QStringLiteral("GAR"));
        pressKey(Qt::Key_Return);
    });
    ASSERT_EQ(FBansec->Goster(nullptr), 1);
    EXPECT_EQ(FBansec->LSirano->text().toInt(), gar);
    EXPECT_EQ(FBansec->EBankaadi->text(), QStringLiteral("Garanti"));

    // A new card from the picker, then leaving gives nothing.
    driveNextModal([&](QDialog*) {
        FBansec->DbBanka->setFocus();
        // The outer driver is already used up by the picker, so the card dialog needs its own,
        // queued before F7 opens it.
        driveNextModal([](QDialog*) {
            typeText(QStringLiteral("HLK"));
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F7);
        // The picker stands on the card just saved, yet Escape still means that nothing was
        // chosen.
        EXPECT_EQ(FBansec->EBankakod->text(), QStringLiteral("HLK"));
        pressKey(Qt::Key_Escape);
    });
    EXPECT_NE(FBansec->Goster(nullptr), 1);
    // Leaving the picker does not undo the new card: the three seeded rows have become four.
    EXPECT_EQ(FBansec->rows().rowCount(), 4);
    EXPECT_TRUE(m.shown().empty());
}

// A click on a title stands the list on the first row of the new order, also where so many
// accounts are read in it off the window's thread: not on the row stood on before the click.
TEST_P(BankWindows, ATitleClickStandsOnTheFirstRowOfTheNewOrder) {
    // Just above the limit up to which the list sorts at once, so that the click has to take the
    // slower path. At or below the limit the check of sorting() further down would fail.
    constexpr int kHesaplar = ormo::ui::ListWindow::kSortedAtOnce + 100;
    {
        // One transaction spares a commit for each row, and it ends before the window opens.
        ormo::db::Transaction tx(db());
        Query ekle(db(), QStringLiteral("INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi) "
                                        "VALUES (:Sirano, :Bankakod, :Bankaadi)"));
        for (int i = 1; i <= kHesaplar; ++i) {
            // Names run against the codes: the last code has the first name.
            ekle.bind(QStringLiteral("Sirano"), i);
            // Five digits with leading zeros make text order equal number order; unpadded, B10
            // would come before B2.
            ekle.bind(QStringLiteral("Bankakod"), QStringLiteral("B%1").arg(i, 5, 10, QChar(u'0')));
            // The first card gets the highest name number and the last one gets 00000, so ordering
            // by code and by name gives opposite lists and the two cannot be mistaken for each
            // other.
            ekle.bind(QStringLiteral("Bankaadi"),
                      QStringLiteral("Hesap %1").arg(kHesaplar - i, 5, 10, QChar(u'0')));
            ekle.execSql();
        }
        tx.commit();
    }
    TFbanhesap& w = ac();
    // The last code stands on top at opening, which is what an order by name gives.
    ASSERT_EQ(w.rows().value(0, QStringLiteral("Bankakod")).toString(),
              QStringLiteral("B%1").arg(kHesaplar, 5, 10, QChar(u'0')));
    // The cursor starts in the middle, so one that stayed on its old row would not be at row 0
    // after the click.
    ASSERT_TRUE(w.moveTo(QStringLiteral("Sirano"), kHesaplar / 2));
    for (const auto& [alan, ilk] :
         {std::pair{QStringLiteral("Bankakod"), QStringLiteral("B00001")},
          std::pair{QStringLiteral("Bankaadi"),
                    QStringLiteral("B%1").arg(kHesaplar, 5, 10, QChar(u'0'))}}) {
        // Raises the header's signal directly, which needs neither a mouse position nor the column
        // to be in view.
        Q_EMIT w.DbBanka->horizontalHeader()->sectionClicked(w.rows().columnOf(alan));
        // Asked before the event loop turns again, so it shows that the click returned while the
        // sort was still running.
        EXPECT_TRUE(w.sorting()) << alan.toStdString();
        // Waiting has to process events, as the result of the other thread is taken over in the
        // window's own thread.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.sorting(); }, 60000));
        EXPECT_EQ(w.DbBanka->currentRow(), 0) << alan.toStdString();
        EXPECT_EQ(w.currentValue(QStringLiteral("Bankakod")).toString(), ilk) << alan.toStdString();
        ASSERT_TRUE(w.moveTo(QStringLiteral("Sirano"), kHesaplar / 2));
    }
}

// Adds two accounts whose movements lie around the first half of March 2026: two in February to
// carry over, two inside the period and one on the day after it.
class BankStatementWindow : public BankWindows {
protected:
    void SetUp() override {
        BankWindows::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
        SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
        a_ = kart(QStringLiteral("AKB"), QStringLiteral("Akbank Merkez"));
        b_ = kart(QStringLiteral("ZRT"), QStringLiteral("Ziraat"));
        hareket(a_, 4, 1000, QDate(2026, 2, 10));
        hareket(a_, 5, 1250, QDate(2026, 2, 20));
        // The transfer is stored under b_ with a_ as the second account, so the statement of a_
        // finds these 300 only if it looks at both account columns.
        hareket(b_, 6, 300, QDate(2026, 3, 5), a_);
        hareket(a_, 5, 20, QDate(2026, 3, 15));
        hareket(a_, 4, 999, QDate(2026, 3, 16));
    }
    void TearDown() override {
        // The statement window goes first, while the base fixture is still complete.
        w_.reset();
        BankWindows::TearDown();
    }
    // True when a single piece of text on some page contains the words. A phrase that the layout
    // splits over two pieces is not found.
    bool raporda(const QString& metin) {
        for (int p = 0; p < w_->hazirRapor().pageCount(); ++p)
            for (const QString& t : w_->hazirRapor().pageTexts(p))
                if (t.contains(metin))
                    return true;
        return false;
    }
    int a_ = 0, b_ = 0;
    std::unique_ptr<TFBankaekstre> w_;
};

TEST_P(BankStatementWindow, OpenedOnTheFifteenthShowsTheMonthWithItsCarryOversAndPrintsAB) {
    ScriptedMessages m;
    w_ = std::make_unique<TFBankaekstre>();
    // The window gets its account and day before it is shown. From 15 March it derives the period
    // from the first of that month up to the day itself.
    BankaEkstresiniKur(*w_, a_, QStringLiteral("AKB"), QStringLiteral("Akbank Merkez"),
                       QDate(2026, 3, 15));
    ASSERT_TRUE(showActive(w_.get()));
    EXPECT_EQ(w_->EBastar->date(), QDate(2026, 3, 1));
    EXPECT_EQ(w_->EBittar->date(), QDate(2026, 3, 15));
    EXPECT_TRUE(w_->EDevir->isChecked());
    EXPECT_EQ(w_->Sayfalar->currentWidget(), w_->SEkstre);
    const ormo::report::DataSet& s = w_->satirlar();
    // Two carry-over rows, one for each direction, and the two movements of the period; the 999 of
    // 16 March stays out.
    ASSERT_EQ(s.rowCount(), 4);
    const QStringList beklenen = {QStringLiteral("Giren Devir Toplamı"),
                                  QStringLiteral("Çıkan Devir Toplamı"),
                                  QStringLiteral("Hareket 3"), QStringLiteral("Hareket 4")};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(s.value(r, QStringLiteral("Aciklama")).toString(), beklenen[r]) << r;
    EXPECT_EQ(w_->DbEkstre->currentRow(), 3) << "the grid stands on the last row";
    // In: 1,000 carried over plus the 300 received make 1,300. Out: 1,250 carried over plus 20
    // make 1,270. The balance is 30.
    EXPECT_EQ(w_->Ryatantoplam->text(), QStringLiteral("1.300,00"));
    EXPECT_EQ(w_->Rcekilentoplam->text(), QStringLiteral("1.270,00"));
    EXPECT_EQ(w_->RBakiye->text(), QStringLiteral("30,00"));
    // The running balance: 1000 A, then 250 B, 50 A, 30 A; the account is in credit.
    EXPECT_TRUE(raporda(QStringLiteral("BANKA HESAP EKSTRESİ")));
    EXPECT_TRUE(raporda(QStringLiteral("250,00")));
    EXPECT_TRUE(raporda(QStringLiteral("Banka Hesabı Bize Borçlu (Hesapta Para Var)")));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ekstre.pdf"));
    ormo::report::writePdf(w_->hazirRapor(), pdf);
    const QString metin = pdfFileText(pdf);
    // The printed file is read back as text. A marks a balance in credit and B an overdrawn one:
    // 1,000 less 1,250 prints as 250 B, and the 300 received turn it into 50 A. The pattern \s+
    // allows for whatever gap the text extraction leaves before the letter.
    for (const char* satir : {"1.000,00\\s+A", "250,00\\s+B", "50,00\\s+A", "30,00\\s+A",
                              "01.03.2026 - 15.03.2026", "Akbank Merkez"})
        EXPECT_TRUE(metin.contains(QRegularExpression(QString::fromUtf8(satir)))) << satir;

    // Without the carry-over, then everything.
    w_->EDevir->setFocus();
    QTest::keyClick(w_->EDevir, Qt::Key_Space);
    w_->SbAralik->setFocus();
    // Unticking the box is followed by pressing the button, which reads the rows again; without
    // the two carry-over rows, two are left.
    QTest::keyClick(w_->SbAralik, Qt::Key_Space);
    EXPECT_EQ(w_->satirlar().rowCount(), 2);
    // F8 widens the period to the account's first and last movement, 10 February to 16 March. The
    // balance is then 1,000 + 300 + 999 - 1,250 - 20 = 1,029.
    QTest::keyClick(w_->SbAralik, Qt::Key_F8);
    EXPECT_EQ(w_->EBastar->date(), QDate(2026, 2, 10));
    EXPECT_EQ(w_->EBittar->date(), QDate(2026, 3, 16));
    EXPECT_EQ(w_->satirlar().rowCount(), 5);
    EXPECT_EQ(w_->RBakiye->text(), QStringLiteral("1.029,00"));
    EXPECT_TRUE(m.shown().empty());
}

// A long statement shows its first page from its first days' rows; the rest is read in parts
// between which the window answers, and the document it ends with is the one laid out at once.
TEST_P(BankStatementWindow, ALongStatementReadInPartsEndsAsTheOneLaidOutAtOnce) {
    ScriptedMessages m;
    {
        Query ekle(db(), BankaharEkleSql());
        ormo::db::Transaction t(db());
        for (int i = 0; i < 4600; ++i) {
            BankaHareket h;
            BankaharTemizle(h);
            // Numbers from 100 up keep clear of the five movements the fixture has stored.
            h.Sirano = 100 + i;
            h.Hesap = a_;
            // Every third movement is of type 5 and the others of type 4. Calismatip is set by
            // hand to match, because BankaharTipYukle is not called for these rows.
            h.Tur = i % 3 ? 4 : 5;
            h.Calismatip = h.Tur == 4 ? 1 : 2;
            // Twelve movements a day: the last one, 4599, falls 383 days after the start, on 19
            // January 2026, so all of them come before the fixture's own.
            h.Tarih = QDate(2025, 1, 1).addDays(i / 12);
            h.Miktar = 10 + i % 50;
            h.Aciklama = QStringLiteral("Uzun %1").arg(i);
            BankaharYaz(ekle, h);
        }
        t.commit();
    }
    // Hides the fixture's ac. The start date is moved before the window is shown, to a day earlier
    // than any movement, so no carry-over rows appear. Plain show() is used because waiting here
    // would let the reading go on.
    const auto ac = [&] {
        w_ = std::make_unique<TFBankaekstre>();
        BankaEkstresiniKur(*w_, a_, QStringLiteral("AKB"), QStringLiteral("Akbank Merkez"),
                           QDate(2026, 3, 31));
        w_->EBastar->setDate(QDate(2024, 12, 1));
        w_->show();
    };
    ac();
    // Asking for hazirRapor makes the window finish the whole statement at once. Its page count
    // and last page are kept as the measure for the second window.
    const int sayfalar = w_->hazirRapor().pageCount();
    const QStringList sonSayfa = w_->hazirRapor().pageTexts(sayfalar - 1);
    ASSERT_EQ(w_->satirlar().rowCount(), 4605) << "with the four and the transfer received";
    ASSERT_GT(sayfalar, 50);

    ac();
    // The second window is not asked for hazirRapor, which would end the reading in parts;
    // shownPages gives what is there so far.
    ASSERT_FALSE(w_->laidOut());
    EXPECT_LT(w_->satirlar().rowCount(), 1000);
    EXPECT_EQ(w_->shownPages().pageCount(), 1);
    std::set<int> okunan; // the rows read, as seen between two turns of the window
    QTimer bakan;
    // A timer of zero fires whenever the event loop gets a turn. The set keeps each different row
    // count once, so more than two entries mean the rows grew in steps with the window free to act
    // in between.
    QObject::connect(&bakan, &QTimer::timeout, [&] { okunan.insert(w_->satirlar().rowCount()); });
    bakan.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w_->laidOut(); }, 120000));
    bakan.stop();
    EXPECT_GT(okunan.size(), 2u) << "read in parts, the window turning in between";
    EXPECT_EQ(w_->satirlar().rowCount(), 4605);
    EXPECT_EQ(w_->DbEkstre->gridModel().rowCount(), 4605);
    EXPECT_EQ(w_->DbEkstre->currentRow(), 4604);
    const ormo::report::PageSource& sonunda = w_->shownPages();
    ASSERT_EQ(sonunda.pageCount(), sayfalar);
    EXPECT_EQ(sonunda.pageTexts(sayfalar - 1), sonSayfa);
    // Page 1 was first shown when the document had a single page, so its "Sayfa 1 / n" has to be
    // renewed once the total is known.
    EXPECT_TRUE(sonunda.pageTexts(0).contains(QStringLiteral("Sayfa 1 / %1").arg(sayfalar)));
    EXPECT_TRUE(m.shown().empty());
}

TEST_P(BankStatementWindow, ListOpensTheStatementOfTheCurrentAccountForThisMonth) {
    ScriptedMessages m;
    TFbanhesap& L = ac();
    // ZRT is the second row, so the test would notice a statement opened for the first account
    // instead of the current one.
    L.BankaGit(b_);
    bool acildi = false;
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFBankaekstre*>(d);
        // A fatal assertion leaves only this callback, not the test. The flag set after it lets
        // the test itself see whether the right window came up.
        ASSERT_NE(F, nullptr);
        acildi = true;
        const QDate bugun = QDate::currentDate();
        EXPECT_EQ(F->Sirano, b_);
        EXPECT_EQ(F->LBankakod->text(), QStringLiteral("ZRT"));
        EXPECT_EQ(F->EBastar->date(), QDate(bugun.year(), bugun.month(), 1));
        EXPECT_EQ(F->EBittar->date(), bugun);
        F->reject();
    });
    pressKey(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(m.shown().empty());
}

ORMO_COMPANY_BACKENDS(BankWindows);
// A parameterised suite needs its own instantiation; the line for the base fixture does not cover
// the tests of the derived one.
ORMO_COMPANY_BACKENDS(BankStatementWindow);

} // namespace
