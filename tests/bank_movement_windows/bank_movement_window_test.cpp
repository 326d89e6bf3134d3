/*
 * Drives the bank movement list and its dialogs by key press and mouse click against a small
 * company database, then checks the windows and the rows written behind them. The fixture creates
 * the tables, seeds two bank accounts, two cash boxes, one current account and two staff members,
 * and resets the global settings after a test. A test usually opens the list, scripts the next
 * modal dialog, and only then presses the key that opens it, because the dialog blocks until it
 * closes. Messages follow the same order: the expected text is registered first, the key comes
 * second, and allAnswered() confirms at the end that it was shown. Where a state cannot be reached
 * through these windows, movements are saved through the service or inserted by SQL.
 */
#include "accounts/windows/komsu_bolumler.h"
#include "accounts/windows/tfcarisec.h"
#include "cashbank/banka_hareket_listesi.h"
#include "cashbank/banka_komisyon_orani.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "cashbank/muhasebe_isaretleri.h"
#include "cashbank/windows/banka_fisi.h"
#include "cashbank/windows/banka_pencereleri.h"
#include "cashbank/windows/cashbank_windows.h"
#include "cashbank/windows/tfbanharnew.h"
#include "cashbank/windows/tfbanhfilitre.h"
#include "cashbank/windows/tfbankahar.h"
#include "cashbank/windows/tfbankakomisyonoran.h"
#include "cashbank/windows/tfbansec.h"
#include "platform/db/query.h"
#include "platform/report/document_report.h"
#include "platform/ui/fields.h"
#include "platform/ui/windows_colour.h"
#include "reporting/formlar.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/hesap_secici.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/numbers_text_dates.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

// Only fills the field. Lookups that run when the field is left, such as code to title, need a Tab
// from the caller afterwards.
void yaz(QLineEdit* alan, const QString& metin) {
    retypeText(alan, metin);
}

// Chooses by the key stored with the item, not by its position. An unknown key gives -1 from
// findData, which clears the selection instead of failing, so a wrong key shows up later in the
// test.
void sec(QComboBox* kutu, int anahtar) {
    kutu->setCurrentIndex(kutu->findData(anahtar));
}

} // namespace

// Shared ground for the tests. The keys they use in the list are F7 new, F8 edit, F3 delete, F4
// view, F2 receipt, Ctrl+F filter and Ctrl+M posting; in the movement dialog F9 saves and Escape
// leaves.
class BankMovementWindow : public CompanyTest {
protected:
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // asked for here; otherwise the tables would be created without a usable company.
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Only the tables named here are created, so a test that reaches a further table has to
        // add its name to this list.
        createTables(SirketVeritabaniSemasi(),
                     {"Anahtarsayac",  "Ayrilannumara", "Bankalar", "Bankahar", "Bhartip",
                      "Bankakomisyon", "Carikart",      "Carihar",  "Chartip",  "Duzhar",
                      "Heskapat",      "Kasa",          "Kasahar",  "Kasaizin", "Genelgid",
                      "Genelgel",      "Gidertur",      "Gelirtur", "Params",   "EkranAlan",
                      "Dovizler",      "Hesplan",       "Personel", "Carigrup", "Perhar"});
        logIn(QStringLiteral("Banka"), QString(20, u'1'));
        // A permitted date range wide enough that movements are not kept out by their date. Both
        // ends are globals, which is why TearDown empties them again.
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 1, 1);
        // The seeded keys are used throughout: bank 1 is AKB and 2 is ZRT, cash box 2 points to
        // currency 7 (USD) and ledger row 2 (code 100), and the current account names staff member
        // 1. All totals start at 0, so a later total is exactly what the test posted.
        for (const char* sql :
             {"INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, Dovcins, Yatan, "
              "Cekilen, Kkartbak) VALUES (1, 'AKB', 'Akbank', '111', 0, 0, 0, 0), (2, 'ZRT', "
              "'Ziraat', '222', 0, 0, 0, 0)",
              "INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, 'TL', 'Merkez', 0)",
              "INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira, Muhsira) VALUES (2, 'DK', "
              "'Döviz', 7, 2)",
              "INSERT INTO Dovizler (Sirano, Dovkod) VALUES (7, 'USD')",
              "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye, Adres1, "
              "Adres2, Adres3, Sehir, Csatici) VALUES (1, 'C1', 'Müşteri', 0, 0, 0, 'Cadde 1', "
              "'Kat 2', 'Çankaya', 'Ankara', 1)",
              "INSERT INTO Gidertur (Sirano, Gidkod, Aciklama, Hesapkod) VALUES (1, 'G1', "
              "'Masraf', '770')",
              "INSERT INTO Gelirtur (Sirano, Gelkod, Aciklama, Hesapkod) VALUES (1, 'L1', 'Faiz', "
              "'642')",
              "INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, '770', 'Genel "
              "Yönetim'), (2, '100', 'Kasa'), (3, '642', 'Faiz Gelirleri')",
              "INSERT INTO Personel (Persirano, Perkod, Perissoy) VALUES (1, 'P1', 'Zeki Kaya'), "
              "(2, 'P2', 'Ayşe Demir')"})
            db().exec(QString::fromUtf8(sql));
    }
    void TearDown() override {
        // The window goes before the base class takes the company down. Left to the fixture's
        // destructor, it would outlive the database it reads.
        list_.reset();
        // Tests switch this on for themselves, and a failed assertion can leave one before it
        // switches it off, so it is reset here as well for the next test.
        DovizliCalisma = false;
        EkranRenkleri = {};
        IzinBastar = {};
        IzinBittar = {};
        CompanyTest::TearDown();
    }
    // Opens a fresh list and hands out a reference to it. A second call destroys the earlier
    // window, so references from before that call must not be used again.
    TFBankahar& ac() {
        list_ = std::make_unique<TFBankahar>();
        EXPECT_TRUE(showActive(list_.get()));
        // Key presses name no target widget; the focus decides where they go, and the shortcuts
        // are meant for the grid.
        list_->grid()->setFocus();
        return *list_;
    }
    // Rounding to two places removes binary fractions left by adding amounts, so that totals can
    // be compared with EXPECT_EQ. A NULL result reads as 0.
    double sayi(const QString& sql) { return Yuvarla(2, scalar(sql).toDouble()); }
    // The table name is joined into the text because SQL cannot bind an identifier as a parameter.
    // Callers pass fixed names only.
    int say(const char* tablo) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tablo)).toInt();
    }
    // The type of the next new movement, then F7 with the dialog driven by `doldur`.
    void yeni(int Tur, const std::function<void(TFBanharnew&)>& doldur) {
        // An ASSERT leaves only this helper: the calling test goes on after it, without a new
        // movement. findData gives -1 for a type that is missing from the list's box.
        ASSERT_GE(list_->Bhartip->findData(Tur), 0) << "the list offers no type " << Tur;
        sec(list_->Bhartip, Tur);
        list_->grid()->setFocus();
        // Has to be set before F7, since the key press does not return until the dialog is closed.
        // The cast is unchecked, so the next modal window must really be the movement dialog.
        // Holding `doldur` by reference is enough because it runs before this helper returns.
        driveNextModal([&](QDialog* d) { doldur(*static_cast<TFBanharnew*>(d)); });
        pressKey(Qt::Key_F7);
    }
    // A type the list does not offer (the cash window opens them): the dialog on its own; the
    // filled movement when it was accepted (the opener saves it).
    static std::optional<BankaHareket> tekBasina(int Tur,
                                                 const std::function<void(TFBanharnew&)>& doldur) {
        TFBanharnew F;
        // The record is cleared first and given its type and mode second; the other way round the
        // clearing would wipe both. It must be ready before exec(), as the dialog shows its groups
        // by type.
        BankaharTemizle(F.Kayit);
        F.Kayit.Hartip = Tur;
        F.Kayit.Kayitmodu = 1;
        driveNextModal([&](QDialog*) { doldur(F); });
        // Escape ends in an empty result. An accepted record is returned but not yet in the
        // database, so a test that wants the row must pass it to BankaHareketKaydet.
        if (F.exec() != QDialog::Accepted)
            return std::nullopt;
        return F.Kayit;
    }
    // The three fields shared by the movement types: document number, amount and the account AKB
    // (key 1). Whatever the type needs beyond these, such as a cash box or a second account, is
    // left to the caller.
    static void temel(TFBanharnew& F, const QString& Fisno, double Miktar) {
        yaz(F.EFisno, Fisno);
        F.EMiktar->setValue(Miktar);
        yaz(F.EBankakod, QStringLiteral("AKB"));
    }
    // Keys from the top row to the bottom one, so comparing two such lists checks the order as
    // well as the content.
    QList<int> siralar() const {
        QList<int> s;
        for (int r = 0; r < list_->rows().rowCount(); ++r)
            s << list_->rows().value(r, QStringLiteral("Sirano")).toInt();
        return s;
    }

    // Owned by the fixture; the tests hold only plain references to it.
    std::unique_ptr<TFBankahar> list_;
};

TEST_P(BankMovementWindow, NewMovementsWriteTheirPostingsEditsMoveThemAndDeletesTakeThemBack) {
    ScriptedMessages m;
    TFBankahar& L = ac();
    EXPECT_EQ(L.windowTitle(), QStringLiteral("Banka Hareketleri"));

    // A cash deposit: out of the box, into the bank, linked both ways.
    yeni(1, [](TFBanharnew& F) {
        EXPECT_FALSE(F.GCari->isVisibleTo(&F));
        EXPECT_TRUE(F.GKasa->isVisibleTo(&F));
        temel(F, QStringLiteral("N1"), 300);
        sec(F.EKasakod, 1);
        pressKey(Qt::Key_F9);
    });
    // After a save the list stands on the new movement, so its current key is the key of the row
    // just written.
    const int nakit = L.currentKey().toInt();
    // The queries need no WHERE here because the deposit is the only movement so far. The cash row
    // carries the bank movement's key, and the bank row carries the cash row's key.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tur FROM Kasahar")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Hareketno FROM Kasahar")).toInt(), nakit);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kasaharno FROM Bankahar")).toInt(),
              scalar(QStringLiteral("SELECT Sirano FROM Kasahar")).toInt());

    // A transfer in from a current account.
    yeni(4, [&](TFBanharnew& F) {
        EXPECT_TRUE(F.GCari->isVisibleTo(&F));
        temel(F, QStringLiteral("H1"), 1000);
        // The first F9 is refused for want of an account and leaves the dialog open with its
        // values, so the second F9 saves the same entry once the account is filled in.
        m.expect(QStringLiteral("Tanımlı Bir Cari Hesap Girmelisiniz !.."));
        pressKey(Qt::Key_F9);
        yaz(F.ECarikod, QStringLiteral("C1"));
        // Leaving the code field is what looks the account up and fills in its title.
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(F.EUnvan->text(), QStringLiteral("Müşteri"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    // Kept because further movements follow and move the list's current row; the edit below
    // returns to the transfer by this key.
    const int havale = L.currentKey().toInt();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tur FROM Carihar")).toInt(), 48);
    // Money coming in from the account is credited to it: Alacak goes from 0 to 1,000.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart")), 1000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Crharno FROM Bankahar WHERE Tur = 4")).toInt(),
              scalar(QStringLiteral("SELECT Cariharkod FROM Carihar")).toInt());
    EXPECT_EQ(say("Heskapat"), 2);
    // The 300 of the deposit plus the 1,000 of the transfer.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Yatan FROM Bankalar WHERE Sirano = 1")), 1300);
    // Saved without a description: the account's title, number and the type caption.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Bankahar WHERE Tur = 4")).toString(),
              QStringLiteral("Müşteri,111,Bize Gelen Havale"));

    // A transfer to another account, an expense and an income.
    yeni(6, [&](TFBanharnew& F) {
        temel(F, QStringLiteral("V1"), 200);
        // The first account is already AKB, so naming it again as the second must be refused
        // before anything is posted.
        yaz(F.Ebanka2, QStringLiteral("AKB"));
        m.expect(QStringLiteral("Aynı hesaptan virman yapamazsınız !.."));
        pressKey(Qt::Key_F9);
        yaz(F.Ebanka2, QStringLiteral("ZRT"));
        pressKey(Qt::Key_F9);
    });
    yeni(9, [&](TFBanharnew& F) {
        temel(F, QStringLiteral("G1"), 50);
        m.expect(QStringLiteral("Gider Seçmelisiniz !.."));
        pressKey(Qt::Key_F9);
        sec(F.Egidertur, 1);
        EXPECT_EQ(F.Egidertur->currentText(), QStringLiteral("Masraf"));
        pressKey(Qt::Key_F9);
    });
    yeni(17, [&](TFBanharnew& F) {
        temel(F, QStringLiteral("L1"), 70);
        sec(F.EGelirkod, 1);
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    // The 200 transferred arrive as a deposit on the second account. On the first they count as
    // withdrawn, together with the expense of 50, which makes 250.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Yatan FROM Bankalar WHERE Sirano = 2")), 200);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Cekilen FROM Bankalar WHERE Sirano = 1")), 250);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Genelgid WHERE Fistip = 3")), 50);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Genelgel WHERE Gelirtur = 2")), 70);
    // Five entries give five rows: a transfer between two accounts is one movement naming both,
    // not one row on each side.
    EXPECT_EQ(say("Bankahar"), 5);
    EXPECT_EQ(L.rows().rowCount(), 5);
    // The transfer shows the other account as its counterparty.
    ASSERT_TRUE(L.moveTo(QStringLiteral("Fisno"), QStringLiteral("V1")));
    EXPECT_EQ(L.currentValue(QStringLiteral("Carikod")).toString(), QStringLiteral("ZRT"));

    // 1,000 to 1,200 moves +200 on the card, the account and the closing row.
    ASSERT_TRUE(L.moveTo(QStringLiteral("Sirano"), havale));
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFBanharnew*>(d);
        // The caption tells an edit from a new entry. If F8 opened an empty dialog, the save below
        // would add a sixth movement instead of changing this one.
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
        EXPECT_EQ(F->ECarikod->text(), QStringLiteral("C1"));
        F->EMiktar->setValue(1200);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak FROM Carikart")), 1200);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Carihar")), 1200);
    // Before the edit the account had 300 + 1,000 + 70 = 1,370 paid in. Only the difference of 200
    // may be added, giving 1,570; adding the new amount without taking the old one back would give
    // 2,570.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Yatan FROM Bankalar WHERE Sirano = 1")), 1570);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Heskapat WHERE Belgesira = %1").arg(havale)),
              1200);
    // The linked row is changed in place. A second row would mean that the edit had posted the
    // movement again.
    EXPECT_EQ(say("Carihar"), 1);

    // Deleting every movement takes every linked row and total back.
    while (!L.isEmpty()) {
        // The question is scripted anew for each round because each F3 asks it once; the 1 is the
        // reply under which the row is deleted.
        m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
        pressKey(Qt::Key_F3);
    }
    EXPECT_TRUE(m.allAnswered());
    for (const char* t : {"Bankahar", "Carihar", "Kasahar", "Genelgid", "Genelgel", "Heskapat"})
        EXPECT_EQ(say(t), 0) << t;
    // The account totals started at 0 and have to return there, which shows that deleting reverses
    // the amounts as well as removing the rows.
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Yatan) + SUM(Cekilen) FROM Bankalar")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alacak + Borc FROM Carikart")), 0);
}

TEST_P(BankMovementWindow, RefusalsOfEditDeleteAndPosting) {
    BankaHareketServisi s(db());
    // Saves an ordinary movement through the service and then overwrites its origin, posting mark
    // and cash box by SQL, which gives states that entry in this list does not produce. The key
    // handed back is the one the save put into the record.
    const auto hareket = [&](int Tur, int Degis, const QString& Muhasebe, int Kasasira) {
        BankaHareket h;
        BankaharTemizle(h);
        h.Kayitmodu = 1;
        h.Tur = Tur;
        h.Hesap = 1;
        h.Miktar = 10;
        h.Kasasira = Kasasira;
        s.BankaHareketKaydet(h);
        db().exec(QStringLiteral("UPDATE Bankahar SET Degis = :D, Muhasebe = :M, Kasasira = :K "
                                 "WHERE Sirano = :S"),
                  {{QStringLiteral("D"), Degis},
                   {QStringLiteral("M"), Muhasebe},
                   {QStringLiteral("K"), Kasasira},
                   {QStringLiteral("S"), h.Sirano}});
        return h.Sirano;
    };
    // Degis says which part of the program the movement came from: with 2, 3 or 4 the message
    // sends the user there, while 0 is a movement of this list. "M" marks a posted one. The last
    // case is a cash deposit without a cash box, which cannot be deleted here, unlike the deposit
    // from box 1 in the test above.
    const struct {
        int Tur, Degis;
        const char* Muhasebe;
        int Kasasira;
        Qt::Key Tus;
        const char* Mesaj;
    } durumlar[] = {
        {4, 0, "M", 0, Qt::Key_F8, "Bu Hareket Muhasebeleştirilmiş. Düzeltemezsiniz !.."},
        {4, 0, "M", 0, Qt::Key_F3, "Bu Hareket Muhasebeleştirilmiş. Silemezsiniz !.."},
        {4, 2, "", 0, Qt::Key_F8, "Bu Hareketi Girdiğiniz Kısımdan Düzeltebilirsiniz !.."},
        {4, 2, "", 0, Qt::Key_F3, "Bu Hareketi Girdiğiniz Kısımdan Silebilirsiniz !.."},
        {4, 3, "", 0, Qt::Key_F8, "Bu Hareketi Taksit Tahsilinden Düzeltebilirsiniz !.."},
        {4, 3, "", 0, Qt::Key_F3, "Bu Hareketi Taksit Takibi Kısmından Silebilirsiniz !.."},
        {4, 4, "", 0, Qt::Key_F8, "Bu Hareketi Çek Durumundan Düzeltebilirsiniz !.."},
        {4, 4, "", 0, Qt::Key_F3, "Bu Hareketi Çek Durumundan Düzeltebilirsiniz !.."},
        {1, 0, "", 0, Qt::Key_F3, "Bu Hareketi Kasadan Silebilirsiniz !.."},
    };
    ScriptedMessages m;
    for (const auto& d : durumlar) {
        const int sirano = hareket(d.Tur, d.Degis, QString::fromUtf8(d.Muhasebe), d.Kasasira);
        // The row was written past the window, so a new list is opened for each case to read it.
        TFBankahar& L = ac();
        ASSERT_TRUE(L.moveTo(QStringLiteral("Sirano"), sirano));
        m.expect(QString::fromUtf8(d.Mesaj));
        pressKey(d.Tus);
        EXPECT_TRUE(m.allAnswered()) << d.Mesaj;
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the case. One movement is added per case and none may be deleted: at the third case
        // the index is 2 and 3 rows are expected.
        EXPECT_EQ(say("Bankahar"), static_cast<int>(&d - durumlar) + 1) << d.Mesaj;
    }
    // Posting refuses a posted movement and the types it does not post; the ledger is not part
    // of this build.
    TFBankahar& L = ac();
    m.expect(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."));
    L.moveTo(QStringLiteral("Muhasebe"), QStringLiteral("M"));
    pressKey(Qt::Key_M, Qt::ControlModifier);
    // Type 7 is not among the types that can be posted. The row is again written past the window,
    // so the list has to be read afresh before moveTo can find it.
    const int cek = hareket(7, 0, QString(), 0);
    L.BankaharListeAc();
    L.moveTo(QStringLiteral("Sirano"), cek);
    m.expect(QStringLiteral("Dikkat !.. Buradan Yalnızca Yatan, Çekilen, Virman, Havale, Gider ve "
                            "Gelir Hareketlerini Muhasebeleştirebilirsiniz !.."));
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(BankMovementWindow, TheFilterKeepsTypesByNumberAndDocumentNumbersAsText) {
    BankaHareketServisi s(db());
    // As text the numbers stand in the order 1, 10, 199, 2, 20, 3. The bounds "1" and "2"
    // therefore leave out 20 and 3, whereas a numeric comparison would drop 10 and 199 too.
    for (const auto& [tur, fisno] : {std::pair{4, "1"}, std::pair{4, "10"}, std::pair{6, "199"},
                                     std::pair{9, "2"}, std::pair{9, "3"}, std::pair{4, "20"}}) {
        BankaHareket h;
        BankaharTemizle(h);
        h.Kayitmodu = 1;
        h.Tur = tur;
        h.Hesap = 1;
        // Set for all six, though only the transfer of type 6 has a use for a second account.
        h.Hesap2 = 2;
        h.Miktar = 5;
        h.Fisno = QString::fromLatin1(fisno);
        s.BankaHareketKaydet(h);
    }
    ScriptedMessages m;
    TFBankahar& L = ac();
    EXPECT_EQ(L.rows().rowCount(), 6);
    EXPECT_EQ(L.LFiltre->text(), QStringLiteral("Filitre : Tümü"));
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFBanhfilitre*>(d);
        yaz(F->Ebelbas, QStringLiteral("1"));
        yaz(F->Ebelbit, QStringLiteral("2"));
        // The type is found by its number at the start of the label, so the test does not depend
        // on the order of the entries. The hyphen belongs to the match: it keeps out labels that
        // merely begin with a 6.
        for (int i = 0; i < F->LTipler->count(); ++i)
            if (F->LTipler->item(i)->text().startsWith(QStringLiteral("6-")))
                F->LTipler->item(i)->setCheckState(Qt::Unchecked);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F, Qt::ControlModifier);
    // 1, 10 and 2 are within "1".."2" as text; 199 is, but its type is left out.
    QStringList fisler;
    for (int r = 0; r < L.rows().rowCount(); ++r)
        fisler << L.rows().value(r, QStringLiteral("Fisno")).toString();
    // Sorted here because this part is about which rows remain, not about the order the list shows
    // them in.
    fisler.sort();
    EXPECT_EQ(fisler,
              (QStringList{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2")}));
    EXPECT_EQ(L.LFiltre->text(), QStringLiteral("Filitre : Filitreli"));
    // The filter keeps the types left out rather than those chosen, so an empty list lets all
    // types through.
    EXPECT_EQ(L.Filtre.Disarida, QList<int>{6});

    // F4 in the filter dialog clears the filter and closes it; all six movements are back without
    // a further key.
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F4); });
    pressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(L.rows().rowCount(), 6);
    EXPECT_EQ(L.LFiltre->text(), QStringLiteral("Filitre : Tümü"));
    EXPECT_TRUE(m.allAnswered());

    // A column title sorts by it and searches in it.
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Sıralama : Tarihe Göre"));
    QHeaderView* baslik = L.grid()->horizontalHeader();
    int sutun = 0;
    // The column is looked up by its field, so moving or adding columns does not break the test. A
    // missing field would run past the last column.
    while (L.rows().column(sutun).field != QStringLiteral("Fisno"))
        ++sutun;
    // The click goes to the header's viewport, the widget that receives its mouse events, 5 pixels
    // inside the left edge of the section and at half its height.
    QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {},
                      QPoint(baslik->sectionViewportPosition(sutun) + 5, baslik->height() / 2));
    EXPECT_EQ(L.Siralama, 4);
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Sıralama : Fiş Numarasına Göre"));
    EXPECT_EQ(L.rows().value(0, QStringLiteral("Fisno")).toString(), QStringLiteral("1"));
    EXPECT_EQ(L.rows().value(1, QStringLiteral("Fisno")).toString(), QStringLiteral("10"));
    L.grid()->setFocus();
    // The typed characters are taken together: "1" alone would stop at document 1, while "19" is
    // first matched by 199.
    typeText(QStringLiteral("19"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Fisno")).toString(), QStringLiteral("199"));
}

// The counterparty is the second bank account of a transfer (6, 15), else the current account:
// by its code or title the rows stand as one ordered read of the list's select has them, a bank
// account and a current account of the same code and key among each other by the key, those
// without a counterparty first; Ctrl+End reaches the last and a typed letter the first of its;
// so too under a filter.
TEST_P(BankMovementWindow, TheCounterpartysCodeAndTitleOrderBothKindsOfMovement) {
    // This current account shares both code and key with the second bank account. Rows of the two
    // kinds then tie on the code, and a counterparty taken from the wrong table would be seen by
    // its title.
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                             "Dovbakiye) VALUES (2, 'ZRT', 'Ziraat Cari', 0, 0, 0)"));
    // Sirano, Tur, Hesap, Hesap2, Crsirano: 5 has no account, 8 one that is missing.
    const int hareketler[][5] = {{1, 6, 1, 2, 0},  {2, 4, 1, 0, 1}, {3, 4, 1, 0, 2},
                                 {4, 15, 2, 1, 0}, {5, 4, 1, 0, 0}, {6, 6, 1, 2, 1},
                                 {7, 4, 2, 0, 2},  {8, 9, 1, 0, 9}};
    // Direct inserts fix the keys and allow a reference to an account that does not exist. The
    // dates run against the keys, from 9 January for key 1 to 2 January for key 8, so a list left
    // in date order cannot pass for one ordered by key.
    for (const auto& h : hareketler)
        db().exec(QStringLiteral("INSERT INTO Bankahar (Sirano, Tur, Hesap, Hesap2, Crsirano, "
                                 "Miktar, Tarih) VALUES (:S, :T, :H, :K, :C, 5, :D)"),
                  {{QStringLiteral("S"), h[0]},
                   {QStringLiteral("T"), h[1]},
                   {QStringLiteral("H"), h[2]},
                   {QStringLiteral("K"), h[3]},
                   {QStringLiteral("C"), h[4]},
                   {QStringLiteral("D"), QDate(2026, 1, 10 - h[0])}});
    ScriptedMessages m;
    TFBankahar& L = ac();
    ASSERT_EQ(L.rows().rowCount(), 8);
    QHeaderView* baslik = L.grid()->horizontalHeader();
    // Unfiltered, then with a filter whose values both halves take (the missing account's
    // type left out).
    for (const bool filtreli : {false, true}) {
        // The code and date bounds drop none of the rows, since all are dated after 1 January;
        // they are there to have values bound in the select. Only the excluded type 9 takes a row
        // away, number 8.
        if (filtreli) {
            L.Filtre.Kodbas = QStringLiteral("A");
            L.Filtre.Bastar = QDate(2026, 1, 1);
            L.Filtre.Disarida = {9};
            L.BankaharListeAc();
        }
        for (const char* alan : {"Carikod", "Unvan"}) {
            SCOPED_TRACE(std::string(alan) + (filtreli ? " filtered" : ""));
            QList<int> beklenen;
            // The expected order comes from the list's own select, sorted as a whole by the
            // database. It thus follows the collation and the placing of NULLs of the backend
            // under test, which a fixed list of keys would not. The key at the end settles ties.
            ormo::db::Query q(db(), QStringLiteral("SELECT Sirano FROM (") +
                                        BankaharSecimleri(db(), L.Filtre).Liste +
                                        QStringLiteral(") Hepsi ORDER BY ") +
                                        QString::fromLatin1(alan) + QStringLiteral(", Sirano"));
            // The select carries placeholders for the filter's values, so they must be bound
            // before the query is opened.
            BankaharFiltreBagla(q, L.Filtre);
            for (q.open(); !q.eof(); q.next())
                beklenen << q.value(0).toInt();
            ASSERT_EQ(beklenen.size(), filtreli ? 7 : 8);
            int sutun = 0;
            while (L.rows().column(sutun).field != QLatin1String(alan))
                ++sutun;
            QTest::mouseClick(
                baslik->viewport(), Qt::LeftButton, {},
                QPoint(baslik->sectionViewportPosition(sutun) + 5, baslik->height() / 2));
            EXPECT_EQ(siralar(), beklenen);
            // Row 5 has no counterparty and the lowest key among such rows, so it comes first with
            // or without the filter.
            EXPECT_EQ(siralar().first(), 5);
            L.grid()->setFocus();
            pressKey(Qt::Key_End, Qt::ControlModifier);
            EXPECT_EQ(L.currentKey().toInt(), beklenen.last());
            // The small letter has to find "ZRT" and "Ziraat" alike. Several rows match, and the
            // list must stop at the first of them in its order, which is key 1 in both columns.
            typeText(QStringLiteral("z"));
            EXPECT_EQ(L.currentKey().toInt(), 1);
        }
    }
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(BankMovementWindow, CommissionRatesAreSavedFromTheAccountAndPostTheirRate) {
    // The window is opened by its name below, so the names must be registered first.
    ormo::cashbank::registerWindows();
    ScriptedMessages m;
    driveNextModal([&](QDialog* d) {
        auto* F = static_cast<TFBankakomisyonoran*>(d);
        EXPECT_EQ(F->LBanka->text(), QStringLiteral("Akbank"));
        // Mode 1 means that the account has no rates yet. The same window opened again after the
        // save reports mode 2, so it edits the stored row instead of adding another.
        EXPECT_EQ(F->Kayitmodu, 1);
        F->ETak[5]->setValue(2.5);
        // The rates are refused without an expense type to book them under. The dialog stays open,
        // and the rate already entered is saved by the second F9.
        m.expect(QStringLiteral("Komisyon Giderlerinin Atılacağı Gider Hesabını Seçmelisiniz"));
        pressKey(Qt::Key_F9);
        sec(F->Egidertur, 1);
        pressKey(Qt::Key_F9);
    });
    BankaPenceresiAc(QStringLiteral("TFBankakomisyonoran"), nullptr, 1);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(say("Bankakomisyon"), 1);
    ormo::db::Query q(db());
    BankaKomisyonOrani oran;
    // Read back with the program's own reader, so field 5 of the dialog has to come out as entry 5
    // of the rates: 2.5 for account 1.
    BankaKomisyonOranOku(q, 1, oran);
    EXPECT_EQ(oran.Takor[5], 2.5);
    EXPECT_EQ(oran.Gidertur, 1);
    driveNextModal([](QDialog* d) {
        EXPECT_EQ(static_cast<TFBankakomisyonoran*>(d)->Kayitmodu, 2);
        pressKey(Qt::Key_Escape);
    });
    BankaPenceresiAc(QStringLiteral("TFBankakomisyonoran"), nullptr, 1);
}

TEST_P(BankMovementWindow, TheDialogWorksOutCurrencyAmountsAndViewsWithoutSaving) {
    // The currency group is shown only while this switch is on, so it is set before the dialog
    // opens.
    DovizliCalisma = true;
    ScriptedMessages m;
    ac();
    yeni(4, [](TFBanharnew& F) {
        EXPECT_TRUE(F.GDoviz->isVisibleTo(&F));
        // The missing value is worked out when a field is left: 100 at a rate of 32.5 gives 3,250.
        // With the currency amount back at 0, the same rate turns 3,250 into 100 again. The comma
        // is the decimal sign of the typed text.
        yaz(F.EKur, QStringLiteral("32,5"));
        yaz(F.EDoviz, QStringLiteral("100"));
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(F.EMiktar->value(), 3250);
        F.EDoviz->setValue(0);
        yaz(F.EKur, QStringLiteral("32,5"));
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(Yuvarla(2, F.EDoviz->value()), 100);
        yaz(F.EBankakod, QStringLiteral("AKB"));
        yaz(F.ECarikod, QStringLiteral("C1"));
        // Longer than the columns take: of the 60 characters 50 are stored, and of the 7 in the
        // special code 5. No document number is entered, and the save goes through without one.
        yaz(F.EAciklama, QString(60, u'a'));
        yaz(F.EOzelkod, QStringLiteral("1234567"));
        pressKey(Qt::Key_F9);
    });
    DovizliCalisma = false;
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Bankahar")).toString().size(), 50);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ozelkod FROM Bankahar")).toString(),
              QStringLiteral("12345"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT Dovtutar FROM Bankahar")), 100);

    // Viewing shows the movement without the save button; F9 does nothing.
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFBanharnew*>(d);
        EXPECT_FALSE(F->BKaydet->isVisible());
        EXPECT_EQ(F->EBankakod->text(), QStringLiteral("AKB"));
        // The amount is changed on purpose before F9. If viewing could save, the stored 3,250
        // would become 1.
        F->EMiktar->setValue(1);
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible());
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Bankahar")), 3250);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(BankMovementWindow, AutomaticPostingAndTheClosingQuestionFollowANewMovement) {
    // Any existing settings row goes first, so that the one inserted next, with automatic posting
    // and the closing question on, is the only one that can be read.
    db().exec(QStringLiteral("DELETE FROM Params"));
    db().exec(QStringLiteral("INSERT INTO Params (Otomuhasebe, Kapatsoru) VALUES (1, 1)"));
    int belgeTipi = 0;
    // As the posting's save does, the mark comes with the voucher.
    MuhasebeFisiKesiciKur([&](QWidget*, int BelgeTipi, int Belgesira, int, double, int& Muhfisno) {
        belgeTipi = BelgeTipi;
        Muhfisno = 77;
        BankaharMuhasebeIsaretiKoy(db(), Belgesira, Muhfisno);
        return true;
    });
    ScriptedMessages m;
    TFBankahar& L = ac();
    // The detailed closing belongs to the current-account windows, not in this program.
    m.expect(QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !.."));
    yeni(4, [](TFBanharnew& F) {
        temel(F, QStringLiteral("H1"), 100);
        yaz(F.ECarikod, QStringLiteral("C1"));
        pressKey(Qt::Key_F9);
    });
    MuhasebeFisiKesiciKur({});
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(belgeTipi, 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Muhasebe FROM Bankahar")).toString(),
              QStringLiteral("M"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Muhfisno FROM Bankahar")).toInt(), 77);
    // The mark was written to the database during the save; the list must have read the row again
    // to show it. The same mark then makes F8 refuse the edit.
    EXPECT_EQ(L.currentValue(QStringLiteral("Muhasebe")).toString(), QStringLiteral("M"));
    m.expect(QStringLiteral("Bu Hareket Muhasebeleştirilmiş. Düzeltemezsiniz !.."));
    pressKey(Qt::Key_F8);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(BankMovementWindow, AReceiptPrintsThroughTheBankReceiptForm) {
    BankaHareketServisi s(db());
    BankaHareket h;
    BankaharTemizle(h);
    h.Kayitmodu = 1;
    h.Tur = 1;
    h.Hesap = 1;
    h.Kasasira = 1;
    h.Miktar = 1000;
    h.Fisno = QStringLiteral("BF-7");
    s.BankaHareketKaydet(h);
    ScriptedMessages m;
    TFBankahar& L = ac();
    // No receipt form is defined yet, so F2 can only report that and must not open a preview.
    m.expect(QStringLiteral("Tanımlı banka fiş formu bulunamadı !.."));
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(m.allAnswered());

    // A form needs its row in Forms and its file, both with code BF1 and type 7. The row goes in
    // through the data module's connection rather than through db().
    Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO Forms (Sirano, Formkod, Formadi, Formtip) "
                                          "VALUES (1, 'BF1', 'Banka Fişi', 7)"));
    ASSERT_TRUE(FormDosyasiYarat(QStringLiteral("BF1"), 7));
    bool onizlendi = false;
    driveNextModal([&](QDialog* d) {
        // The flag shows that the preview really opened; without it the test would also pass if F2
        // did nothing.
        onizlendi = true;
        d->reject();
    });
    L.grid()->setFocus();
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(onizlendi);
    EXPECT_TRUE(m.allAnswered());

    FormKaydi form;
    ASSERT_TRUE(FormSec(Dm->DBK_Zodozezel, 1, 7, form));
    ormo::report::DocumentReport belge;
    // The preview shown above is only closed, so the same document is prepared once more here to
    // read its text. The record's key was filled in by the save.
    ASSERT_TRUE(BankaFisiHazirla(form, h.Sirano, 1000, belge));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fis.pdf"));
    // Line breaks and runs of blanks in the PDF text become single blanks. The expected parts get
    // the same treatment, so a long amount in words matches even when it wraps.
    const QString metin = pdfText(belge.prepare(), pdf).simplified();
    for (const QString& parca :
         {QStringLiteral("BANKA FİŞİ"), QStringLiteral("Akbank"), QStringLiteral("BF-7"),
          QStringLiteral("1.000,00"), QStringLiteral("Nakit Yatan"),
          YaziyaCevir(QString(), QString(), 1000)})
        EXPECT_TRUE(metin.contains(parca.simplified())) << parca.toStdString() << "\n"
                                                        << metin.toStdString();
}

TEST_P(BankMovementWindow, PostalStaffCounterAccountsAndCashBoxesFollowTheType) {
    // Windows colours hold blue in the high byte and red in the low one: 0x00F8DADA has blue F8
    // and is a light blue, 0x00DADAF8 has red F8 and is a light red. The checks convert them
    // before comparing.
    EkranRenkleri.Tahekrrenk = 0x00F8DADA;
    EkranRenkleri.Odeekrrenk = 0x00DADAF8;
    const auto renk = [](QWidget& F) { return F.palette().color(QPalette::Window); };
    // Asks for the tab, not the page: a page that is not in front is hidden even when its tab is
    // offered.
    const auto postaVar = [](TFBanharnew& F) {
        return F.Sayfalar->isTabVisible(F.Sayfalar->indexOf(F.SPosta));
    };
    ScriptedMessages m;
    ac();
    // The picker that F10 shows has to exist before the key is pressed, and it is removed again at
    // the end of the test.
    CarisecOlustur();

    // A transfer in: the collection colour, the postal page, sender lines and the staff member
    // from the account chosen in the picker.
    yeni(4, [&](TFBanharnew& F) {
        EXPECT_EQ(renk(F), ormo::ui::colourFromWindows(0x00F8DADA));
        EXPECT_TRUE(postaVar(F));
        // Two staff members and an empty entry at the top. They are sorted by name, so Ayşe Demir
        // comes first although her key is 2.
        ASSERT_EQ(F.EPersonel->count(), 3);
        EXPECT_EQ(F.EPersonel->itemText(1), QStringLiteral("Ayşe Demir"));
        temel(F, QStringLiteral("P1"), 40);
        // A second script inside the first: the picker opens on top of the movement dialog and is
        // the next modal window. Return accepts the current account, the only one there is, and
        // its staff member 1 is Zeki Kaya.
        driveNextModal([](QDialog*) { pressKey(Qt::Key_Return); });
        F.ECarikod->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F.ECarikod->text(), QStringLiteral("C1"));
        EXPECT_EQ(F.EPersonel->currentText(), QStringLiteral("Zeki Kaya"));
        const QStringList gonderen{QStringLiteral("Müşteri"), QStringLiteral("Cadde 1"),
                                   QStringLiteral("Kat 2"), QStringLiteral("Çankaya"),
                                   QStringLiteral("Ankara")};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(F.EPosGonderici[i]->text(), gonderen[i]) << i;
        // A field on a page behind another cannot take the focus, so the postal page is brought to
        // the front before typing.
        F.Sayfalar->setCurrentWidget(F.SPosta);
        yaz(F.EPosAlici[0], QStringLiteral("Alıcı Ltd"));
        yaz(F.EPoscekno, QString(25, u'9'));
        yaz(F.EPosAlOdeme, QStringLiteral("12,5"));
        F.EPostip->setCurrentIndex(1);
        F.EOdemedurum->setCurrentIndex(1);
        F.EPosOdemesartli->setChecked(true);
        pressKey(Qt::Key_F9);
    });
    // The column name is put in for %1, so one statement serves all the checks of this movement.
    const QString satir = QStringLiteral("SELECT %1 FROM Bankahar WHERE Fisno = 'P1'");
    // What is stored can differ from what was entered: the cheque number is cut from 25 digits to
    // 20, and the payment state is kept as "Alındı" while the box shows "Ödeme Alındı".
    for (const auto& [alan, deger] : {std::pair{"Postip", QStringLiteral("1")},
                                      {"Posgonderici1", QStringLiteral("Müşteri")},
                                      {"Posgonderici5", QStringLiteral("Ankara")},
                                      {"Posalici1", QStringLiteral("Alıcı Ltd")},
                                      {"Poscekno", QString(20, u'9')},
                                      {"Odemedurum", QStringLiteral("Alındı")},
                                      {"Posodemesartli", QStringLiteral("1")},
                                      {"Persirano", QStringLiteral("1")},
                                      {"Crsirano", QStringLiteral("1")}})
        EXPECT_EQ(scalar(satir.arg(QString::fromLatin1(alan))).toString(), deger) << alan;
    EXPECT_EQ(sayi(satir.arg(QStringLiteral("Posalodeme"))), 12.5);
    // Editing shows what was stored, the sender lines included.
    driveNextModal([](QDialog* d) {
        auto* F = static_cast<TFBanharnew*>(d);
        EXPECT_EQ(F->EPosGonderici[1]->text(), QStringLiteral("Cadde 1"));
        EXPECT_EQ(F->EOdemedurum->currentText(), QStringLiteral("Ödeme Alındı"));
        EXPECT_TRUE(F->EPosOdemesartli->isChecked());
        EXPECT_EQ(F->EPersonel->currentText(), QStringLiteral("Zeki Kaya"));
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F8);

    // An expense: the payment colour, no postal page; the type brings its ledger account, the
    // picker (F10) and "Temizle" change it, and the code typed last is stored.
    MuhasebeHesabiSeciciKur([](QWidget*, const QString&, SecilenHesap& h) {
        h = {QStringLiteral("100"), 2, QStringLiteral("Kasa")};
        return true;
    });
    yeni(9, [&](TFBanharnew& F) {
        EXPECT_EQ(renk(F), ormo::ui::colourFromWindows(0x00DADAF8));
        EXPECT_FALSE(postaVar(F));
        temel(F, QStringLiteral("P2"), 30);
        F.Egidertur->setFocus();
        // The letter selects "Masraf", whose ledger code 770 is filled in. The code then goes to
        // empty, to 100 from the picker and to 642 by typing, and only the last one may be stored.
        typeText(QStringLiteral("M"));
        EXPECT_EQ(F.EKarmuhkodu->text(), QStringLiteral("770"));
        EXPECT_EQ(F.Lhesapadi->text(), QStringLiteral("Genel Yönetim"));
        F.BKarmuhtemizle->click();
        EXPECT_TRUE(F.EKarmuhkodu->text().isEmpty());
        EXPECT_TRUE(F.Lhesapadi->text().isEmpty());
        F.EKarmuhkodu->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F.Lhesapadi->text(), QStringLiteral("Kasa"));
        yaz(F.EKarmuhkodu, QStringLiteral("642"));
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(F.Lhesapadi->text(), QStringLiteral("Faiz Gelirleri"));
        pressKey(Qt::Key_F9);
    });
    // Back to no picker before the next dialog, so that the fixed answer cannot reach later
    // entries or tests.
    MuhasebeHesabiSeciciKur({});
    yeni(17, [&](TFBanharnew& F) {
        temel(F, QStringLiteral("P3"), 20);
        F.EGelirkod->setFocus();
        typeText(QStringLiteral("F"));
        EXPECT_EQ(F.LGelhesadi->text(), QStringLiteral("Faiz Gelirleri"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Karsimuhhes FROM Bankahar WHERE Fisno = 'P2'")).toString(),
        QStringLiteral("642"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Karsimuhhes FROM Bankahar WHERE Fisno = 'P3'")).toString(),
        QStringLiteral("642"));

    // A cash box shows its ledger code and currency; the staff group goes with type 12; a staff
    // payment asks for the staff member and is saved with its staff movement.
    yeni(1, [](TFBanharnew& F) {
        F.EKasakod->setFocus();
        // The letter selects the cash box "Döviz". Its ledger row 2 is shown as code 100 and its
        // currency 7 as USD, so the labels show codes and not the keys.
        typeText(QStringLiteral("D"));
        EXPECT_EQ(F.Lkasamuh->text(), QStringLiteral("100"));
        EXPECT_EQ(F.LKasadov->text(), QStringLiteral("USD"));
        EXPECT_TRUE(F.GPersonel->isVisibleTo(&F));
        pressKey(Qt::Key_Escape);
    });
    tekBasina(12, [](TFBanharnew& F) {
        EXPECT_FALSE(F.GPersonel->isVisibleTo(&F));
        pressKey(Qt::Key_Escape);
    });
    auto personelOdemesi = tekBasina(13, [&](TFBanharnew& F) {
        temel(F, QStringLiteral("P4"), 10);
        m.expect(QStringLiteral("Personel Seçmelisiniz !.."));
        pressKey(Qt::Key_F9);
        F.BPersoneltemizle->click();
        EXPECT_EQ(F.EPersonel->currentIndex(), 0);
        // Chosen by the key 2, which is Ayşe Demir, and not by position. Clearing has just put the
        // box back on its empty entry at 0.
        sec(F.EPersonel, 2);
        pressKey(Qt::Key_F9);
    });
    // The record exists only if the dialog was accepted; reading it otherwise would be undefined,
    // so the test stops here instead.
    ASSERT_TRUE(personelOdemesi.has_value());
    BankaHareketServisi(db()).BankaHareketKaydet(*personelOdemesi);
    CarisecSil();
    EXPECT_TRUE(m.allAnswered());
    // P1 to P4. The dialogs left with Escape have added nothing.
    EXPECT_EQ(say("Bankahar"), 4);
    // The join asks for the link in both directions, the movement's key in the staff row and the
    // staff row's key in the movement. A count of 1 thus also means that neither points elsewhere.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM Perhar p JOIN Bankahar b ON b.Perharno = "
                              "p.Perharkod AND p.Banharno = b.Sirano WHERE b.Fisno = 'P4' "
                              "AND p.PhTur = 8 AND p.PhMiktar = 10 AND p.Persirano = b.Persirano"))
            .toInt(),
        1);
}

TEST_P(BankMovementWindow, TheDialogOfEveryTypeFitsA768PixelScreen) {
    ScriptedMessages m;
    // Opened on their own through tekBasina, as the list does not offer all of these types. Each
    // is left with Escape, so nothing is stored.
    for (int tur : {1, 4, 6, 9, 11, 12, 15, 17, 18}) {
        int yukseklik = 0;
        tekBasina(tur, [&](TFBanharnew& F) {
            // Measured while the dialog is on the screen and kept outside it, since the dialog is
            // gone once tekBasina returns.
            yukseklik = F.frameGeometry().height();
            EXPECT_LE(F.frameGeometry().width(), 1366) << tur;
            EXPECT_TRUE(F.BKaydet->isVisible()) << tur;
            pressKey(Qt::Key_Escape);
        });
        // With a title bar of 30 pixels, "Kaydet" and "Çıkış" stay on the screen.
        EXPECT_LE(yukseklik + 30, 768) << tur;
        // A height still at 0 would pass the upper limit, so this shows that the dialog was opened
        // and measured.
        EXPECT_GT(yukseklik, 0) << tur;
    }
}

TEST_P(BankMovementWindow, TheAccountIsFoundByTitleAndTheSecondAccountShowsItsNumber) {
    DovizliCalisma = true;
    // Gives the first account currency 7, so that the movement below is entered on a currency
    // account and its record must come out marked with Dovizli 1.
    db().exec(QStringLiteral("UPDATE Bankalar SET Dovcins = 7 WHERE Sirano = 1"));
    ScriptedMessages m;
    ac();
    CarisecOlustur();
    // A title typed and left finds the account; F10 on the title opens the picker there and
    // leaves the staff member as it was.
    yeni(5, [](TFBanharnew& F) {
        temel(F, QStringLiteral("U1"), 40);
        yaz(F.EUnvan, QStringLiteral("Müşteri"));
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(F.ECarikod->text(), QStringLiteral("C1"));
        // A title that is not found must not leave the earlier account behind: the code is emptied
        // and the balance goes to 0. Otherwise the movement could be saved to an account the user
        // no longer sees named.
        yaz(F.EUnvan, QStringLiteral("Yok"));
        pressKey(Qt::Key_Tab);
        EXPECT_TRUE(F.ECarikod->text().isEmpty());
        EXPECT_EQ(F.Lcrbakiye->text(), QStringLiteral("0"));
        driveNextModal([](QDialog*) { pressKey(Qt::Key_Return); });
        F.EUnvan->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F.ECarikod->text(), QStringLiteral("C1"));
        EXPECT_EQ(F.EUnvan->text(), QStringLiteral("Müşteri"));
        // Opened from the code field, the picker also brings the account's staff member, as the
        // postal test shows; opened from the title it must not.
        EXPECT_EQ(F.EPersonel->currentIndex(), 0);
        sec(F.EDovcins, 7);
        pressKey(Qt::Key_F9);
        // The record can still be read after F9 because the dialog object lives on until this
        // function has returned.
        EXPECT_EQ(F.Kayit.Dovizli, 1);
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT Crsirano FROM Bankahar WHERE Fisno = 'U1'")).toInt(),
              1);
    yeni(6, [](TFBanharnew& F) {
        temel(F, QStringLiteral("U2"), 10);
        yaz(F.Ebanka2, QStringLiteral("ZRT"));
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(F.Lisim2->text(), QStringLiteral("Ziraat"));
        EXPECT_EQ(F.LHesap2->text(), QStringLiteral("222"));
        yaz(F.Ebanka2, QStringLiteral("YOK"));
        pressKey(Qt::Key_Tab);
        // An unknown second account is reported in the name label, not in a message box, and the
        // number of the account found before has to disappear.
        EXPECT_EQ(F.Lisim2->text(), QStringLiteral("Tanımsız Banka Hesabı !.."));
        EXPECT_TRUE(F.LHesap2->text().isEmpty());
        pressKey(Qt::Key_Escape);
    });
    CarisecSil();
    DovizliCalisma = false;
    EXPECT_TRUE(m.allAnswered());
}

// Each account field has the picker's button beside it, as F10 in the field: the account
// chosen in the picker fills the field and its group.
TEST_P(BankMovementWindow, TheButtonsBesideTheAccountFieldsOpenTheBankPicker) {
    ScriptedMessages m;
    ac();
    // Creates the picker that FBansec points to; the script below reads it through that global, so
    // it must exist until BansecSil().
    BansecOlustur();
    yeni(6, [](TFBanharnew& F) {
        // The two fields are given different accounts, so a button that filled the wrong field
        // would be noticed.
        for (auto [alan, dugme, ad, kod, bulunan] :
             {std::tuple{F.EBankakod, F.BBankasec, F.Lisim, "ZRT", "Ziraat"},
              std::tuple{F.Ebanka2, F.BBanka2sec, F.Lisim2, "AKB", "Akbank"}}) {
            EXPECT_TRUE(dugme->isVisibleTo(&F)) << kod;
            // The first letter of the code is enough to move the picker's grid to the account, and
            // its code field must follow before Return hands the choice back.
            driveNextModal([kod](QDialog*) {
                FBansec->DbBanka->setFocus();
                typeText(QString::fromLatin1(kod).left(1));
                EXPECT_EQ(FBansec->EBankakod->text(), QString::fromLatin1(kod));
                pressKey(Qt::Key_Return);
            });
            dugme->click();
            EXPECT_EQ(alan->text(), QString::fromLatin1(kod));
            EXPECT_EQ(ad->text(), QString::fromLatin1(bulunan));
            // The focus has to come back to the field the button belongs to, as it would with F10,
            // so that entry goes on from there.
            EXPECT_EQ(F.focusWidget(), alan);
        }
        pressKey(Qt::Key_Escape);
    });
    BansecSil();
    EXPECT_TRUE(m.allAnswered());
}

// Tests declared with TEST_P do not run until the suite is instantiated with parameters. This runs
// them for the company database backends.
ORMO_COMPANY_BACKENDS(BankMovementWindow);
