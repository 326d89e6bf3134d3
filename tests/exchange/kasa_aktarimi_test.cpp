// A cash amount sent from a box of the open company to a box of another company, through the
// dialog the cash window opens: the other company of either kind on its own connection, both
// movements with their texts and one key, the refusals, and a failure of the outgoing write
// undone in the other company (or, when that fails too, named with its key).

#include "admin/demo_installation.h"
#include "exchange/kasa_aktarimi.h"
#include "exchange/terazi_dosyasi.h"
#include "exchange/windows/exchange_windows.h"
#include "exchange/windows/tfdigerfirmayagonder.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/ui/fields.h"
#include "shell/core/app_settings.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/diger_firma_acici.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Follows an amount of cash from a box of company A to a box of company B, at three levels: the
// texts of the two movements, the dialog driven by keys, and the service called directly. The
// service writes the incoming movement in B first and the outgoing one in A second, under one key.
// The two companies are separate databases without a common transaction, so a failure of the
// second write is made good by deleting the first through that key. The last test does the same
// between the two companies of a demo installation.
TEST(KasaAktarimAciklamalari, CodesAndNamesAreCutAt15AndTheTextAt50) {
    KasaAktarimi a;
    a.SirketKodu = QStringLiteral("A");
    a.Kasaadi = QStringLiteral("Merkez");
    a.KarsiSirketKodu = QStringLiteral("B");
    a.KarsiKasakod = QStringLiteral("K2");
    EXPECT_EQ(GelenAktarimAciklamasi(a), QStringLiteral("A Şir.,Merkez Kasasından Aktarım"));
    EXPECT_EQ(GidenAktarimAciklamasi(a), QStringLiteral("B Şir.,K2 Kasasına Aktarım"));
    a.SirketKodu = QStringLiteral("ÇOKUZUNŞİRKETKODU");
    a.Kasaadi = QStringLiteral("Şube Kasası Üçüncü Kat");
    a.KarsiSirketKodu = QStringLiteral("123456789012345678");
    EXPECT_EQ(GelenAktarimAciklamasi(a),
              QStringLiteral("ÇOKUZUNŞİRKETKO Şir.,Şube Kasası Üçü Kasasından Ak"));
    EXPECT_EQ(GidenAktarimAciklamasi(a),
              QStringLiteral("123456789012345 Şir.,K2 Kasasına Aktarım"));
}

// Company A is the test's own database; firmaB() adds B when a test asks for it, and gonder() then
// sends through the dialog. karsi_ is the test's own connection to B, used to prepare it and to
// look at what arrived.
class KasaAktarimiTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Kasa", "Kasahar", "Kasaizin"});
        db().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi) VALUES (1, 'M1', "
                                 "'Merkez')"));
        // Ten digits of 1 give the full rights in the cash section; a test takes some away to be
        // refused.
        logIn(QStringLiteral("Kasa"), QString(10, u'1'));
        SirketKodu = QStringLiteral("A");
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 1, 1);
        firma(QStringLiteral("A"), 1, company_->folder() + QStringLiteral("/yok.tdb"));
        // The dialog's window has to be registered before a test asks for it.
        ormo::exchange::registerWindows();
    }
    void TearDown() override {
        // The connection goes before the database it is open on, and both before the base takes
        // down what they were built on.
        karsi_.reset();
        b_.reset();
        CompanyTest::TearDown();
    }
    // Enters a company in the list the dialog chooses from, with its code as its title too.
    // Veritab tells the engine: 1 for a company in a file and 3 for one on the MariaDB server,
    // where Dizin holds the database instead of a file path.
    void firma(const QString& Kod, int Veritab, const QString& Dizin) {
        Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO Firma (Firmakod, Firmaunvan, Dizin, "
                                              "Veritab) VALUES (:K, :K, :D, :V)"),
                               {{QStringLiteral("K"), Kod},
                                {QStringLiteral("D"), Dizin},
                                {QStringLiteral("V"), Veritab}});
    }
    // Company B of the given engine in the company list, with its boxes K1 "Ana" and K2 "Şube".
    void firmaB(TestBackend Motor) {
        b_ = std::make_unique<TestDatabase>(Motor);
        karsi_ = b_->connect(QStringLiteral("B"));
        const ormo::db::Schema s = SirketVeritabaniSemasi();
        {
            ormo::db::Transaction t(*karsi_);
            // Only the tables that opening B and writing into it need. Users stays empty, and that
            // lets anyone in.
            for (const char* tablo : {"Versiyon", "Users", "Kasa", "Kasahar", "Anahtarsayac"})
                ormo::db::createTable(*karsi_, *s.find(QString::fromLatin1(tablo)));
            karsi_->exec(QStringLiteral("INSERT INTO Versiyon (Versiyonno) VALUES (2)"));
            // The numbers 7 and 8 differ from A's box 1, so a movement written with the wrong
            // company's box number would show.
            karsi_->exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi) VALUES (7, "
                                        "'K1', 'Ana'), (8, 'K2', 'Şube')"));
            t.commit();
        }
        const ormo::db::ConnectionTarget h = b_->target();
        if (Motor == TestBackend::MariaDb) {
            // The list entry has no room for the server, so its address and login are written to
            // the settings in the program folder, where the dialog's connection finds them.
            ASSERT_TRUE(MySqlAyarlariniYaz(folder_->programFolder(),
                                           {h.host, h.port, h.socket, h.user, h.password}));
            firma(QStringLiteral("B"), 3, h.path);
        } else {
            firma(QStringLiteral("B"), 1, h.path);
        }
    }
    // The cash window's menu item on box M1 "Merkez", the dialog driven by keys: company B,
    // the box typed by its first letter, the amount, F9.
    bool gonder(const QString& KasaHarfi, const QString& Miktar, bool Acilir = true) {
        // Has to be set up before the call below, which does not return until the dialog is
        // closed. Acilir tells whether B is expected to open; if not, there is no box or amount to
        // fill in.
        driveNextModal([=](QDialog* d) {
            auto* D = qobject_cast<TFDigerfirmayagonder*>(d);
            ASSERT_NE(D, nullptr);
            EXPECT_EQ(D->LMevcutkasa->text(), QStringLiteral("Merkez"));
            EXPECT_FALSE(D->GKarsikasa->isVisible());
            D->EFirma->setFocus();
            typeText(QStringLiteral("B"));
            // The box field appears once the chosen company is open, and stays hidden when it
            // refuses the user.
            EXPECT_EQ(D->GKarsikasa->isVisible(), Acilir);
            if (!KasaHarfi.isEmpty() && Acilir) {
                D->EKarsikasa->setFocus();
                typeText(KasaHarfi);
            }
            if (Acilir)
                retypeText(D->EMiktar, Miktar);
            pressKey(Qt::Key_F9);
            // A refusal leaves the dialog open. It is closed here, or the call that opened it
            // would never return.
            if (d->isVisible())
                d->done(0);
        });
        return DigerFirmayaKasaBakiyesiGonder(nullptr, 1, QStringLiteral("M1"),
                                              QStringLiteral("Merkez"));
    }
    int say(ormo::db::Connection& c) {
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Kasahar")).toInt();
    }

    std::unique_ptr<TestDatabase> b_;
    std::unique_ptr<ormo::db::Connection> karsi_;
};

TEST_P(KasaAktarimiTest, TwoHundredFiftyGoFromMerkezOfAToK2OfBOfEitherKind) {
    // The test itself runs once per engine for A, and this loop goes through the engines for B, so
    // each pairing is covered.
    for (const TestBackend motor : testBackends()) {
        SCOPED_TRACE(backendName(motor));
        // Clears what the round before left in A: the list entry of B and the movement. B itself
        // is a new database in every round.
        Dm->DBK_Zodozezel.exec(QStringLiteral("DELETE FROM Firma WHERE Firmakod = 'B'"));
        db().exec(QStringLiteral("DELETE FROM Kasahar"));
        firmaB(motor);
        ScriptedMessages m;
        ASSERT_TRUE(gonder(QStringLiteral("K2"), QStringLiteral("250")));
        EXPECT_TRUE(m.allAnswered());
        ormo::db::Query gelen(*karsi_, QStringLiteral("SELECT * FROM Kasahar"));
        gelen.open();
        ASSERT_FALSE(gelen.eof());
        EXPECT_EQ(gelen.asInt(QStringLiteral("Kasasira")), 8);
        EXPECT_EQ(gelen.asText(QStringLiteral("Kasakod")), QStringLiteral("K2"));
        // The incoming side is Islem 2 and Tur 93 with the amount in Giren; the outgoing side
        // below is Islem 1 and Tur 92 with it in Cikan.
        EXPECT_EQ(gelen.asInt(QStringLiteral("Islem")), 2);
        EXPECT_EQ(gelen.asInt(QStringLiteral("Tur")), 93);
        EXPECT_DOUBLE_EQ(gelen.asDouble(QStringLiteral("Giren")), 250);
        EXPECT_DOUBLE_EQ(gelen.asDouble(QStringLiteral("Cikan")), 0);
        EXPECT_EQ(gelen.asText(QStringLiteral("Aciklama")),
                  QStringLiteral("A Şir.,Merkez Kasasından Aktarım"));
        EXPECT_EQ(gelen.asText(QStringLiteral("Acan")), QStringLiteral("ALI"));
        EXPECT_EQ(gelen.asDate(QStringLiteral("Tarih")), QDate::currentDate());
        // The key links the two movements across the databases and is compared with the outgoing
        // one below.
        const QString anahtar = gelen.asText(QStringLiteral("Keyvalue"));
        EXPECT_EQ(anahtar.size(), 20);
        // There is one incoming row and no second.
        gelen.next();
        EXPECT_TRUE(gelen.eof());
        gelen.close();
        ormo::db::Query giden(db(), QStringLiteral("SELECT * FROM Kasahar"));
        giden.open();
        ASSERT_FALSE(giden.eof());
        EXPECT_EQ(giden.asInt(QStringLiteral("Kasasira")), 1);
        EXPECT_EQ(giden.asText(QStringLiteral("Kasakod")), QStringLiteral("M1"));
        EXPECT_EQ(giden.asInt(QStringLiteral("Islem")), 1);
        EXPECT_EQ(giden.asInt(QStringLiteral("Tur")), 92);
        EXPECT_DOUBLE_EQ(giden.asDouble(QStringLiteral("Cikan")), 250);
        EXPECT_EQ(giden.asText(QStringLiteral("Aciklama")),
                  QStringLiteral("B Şir.,K2 Kasasına Aktarım"));
        EXPECT_EQ(giden.asText(QStringLiteral("Keyvalue")), anahtar);
        giden.close();
        // A negative amount is sent as it is, each company numbering its own rows.
        ASSERT_TRUE(gonder(QStringLiteral("K1"), QStringLiteral("-12,345")));
        // The amount is rounded to two decimals, the half away from zero: -12.345 becomes -12.35.
        // It stays in Giren with its sign and does not move to Cikan.
        EXPECT_DOUBLE_EQ(karsi_
                             ->scalar(QStringLiteral("SELECT Giren FROM Kasahar WHERE "
                                                     "Kasasira = 7"))
                             .toDouble(),
                         -12.35);
        // B numbers its movements from its own sequence, so the second one there is 2.
        EXPECT_EQ(karsi_->scalar(QStringLiteral("SELECT MAX(Sirano) FROM Kasahar")).toInt(), 2);
        karsi_.reset();
        b_.reset();
    }
}

TEST_P(KasaAktarimiTest, TheRefusalsWriteNothing) {
    firmaB(GetParam());
    const struct {
        const char* ad;
        const char* kasa; // typed into the box list; empty: none chosen
        const char* miktar;
        std::function<void()> hazirla;
        QString mesaj;
    } durumlar[] = {
        {"no box", "", "5", {}, QStringLiteral("Karşı Kasayı Seçmelisiniz !..")},
        {"no amount", "K", "0", {}, QStringLiteral("Miktarı Girmelisiniz !..")},
        {"no right", "K", "5",
         [this] { setUserRights(QStringLiteral("Kasa"), QStringLiteral("111111")); },
         QStringLiteral(
             "Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki Kodu : Kasa")},
        {"barred box", "K", "5",
         [this] {
             // Gives back the rights the case before took away, so that only the bar on the box
             // can refuse this one.
             setUserRights(QStringLiteral("Kasa"), QString(10, u'1'));
             // The row names another user for box 1. Once a box has such a row, ALI, who has none,
             // is shut out.
             db().exec(
                 QStringLiteral("INSERT INTO Kasaizin (Kulkod, Kasasira) VALUES ('VELI', 1)"));
         },
         QStringLiteral("Bu Kasayı Görmeye ve İşlem Girmeye Yetkili Değilsiniz !..")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.hazirla)
            d.hazirla();
        ScriptedMessages m;
        m.expect(d.mesaj);
        EXPECT_FALSE(gonder(QString::fromLatin1(d.kasa), QString::fromLatin1(d.miktar)));
        EXPECT_TRUE(m.allAnswered());
    }
    // A company that bars the user opens no boxes.
    karsi_->exec(QStringLiteral("INSERT INTO Users (Userkod) VALUES ('ALI')"));
    {
        ScriptedMessages m;
        // Two messages come: one as soon as B is chosen and refuses to open, and one on F9,
        // because no box could be picked.
        m.expect(QStringLiteral("Bu Şirkete Girmeye Yetkiniz Yok !.."));
        m.expect(QStringLiteral("Karşı Kasayı Seçmelisiniz !.."));
        EXPECT_FALSE(gonder(QStringLiteral("K"), QStringLiteral("5"), false));
        EXPECT_TRUE(m.allAnswered());
    }
    // With the user list empty again B opens, and the next refusal can only come from the dates.
    karsi_->exec(QStringLiteral("DELETE FROM Users"));
    // Outside the user's dates.
    db().exec(QStringLiteral("DELETE FROM Kasaizin"));
    // The permitted range ends yesterday, and the movement would carry today's date.
    IzinBittar = QDate::currentDate().addDays(-1);
    RecordedMessages r;
    EXPECT_FALSE(gonder(QStringLiteral("K"), QStringLiteral("5")));
    ASSERT_EQ(r.texts.size(), 1);
    // The message goes on after these words, so only its beginning is compared.
    EXPECT_TRUE(r.texts[0].startsWith(QStringLiteral("Girebileceğiniz Tarih Sınırları")));
    // Counted once for all the refusals above: not one of them left a movement in either company.
    EXPECT_EQ(say(db()), 0);
    EXPECT_EQ(say(*karsi_), 0);
}

TEST_P(KasaAktarimiTest, AFailedOutgoingWriteUndoesTheIncomingOneOrNamesItsKey) {
    firmaB(GetParam());
    // Ours cannot be written: the other company's movement is deleted again.
    db().exec(QStringLiteral("ALTER TABLE Kasahar RENAME TO Kasahar2"));
    {
        // A's table is away under another name, so B's movement can be written but A's cannot.
        RecordedMessages r;
        EXPECT_FALSE(gonder(QStringLiteral("K"), QStringLiteral("250")));
        EXPECT_EQ(r.texts.size(), 1);
    }
    // Zero here means that the incoming movement was deleted again, not that it is waiting for a
    // second try.
    EXPECT_EQ(say(*karsi_), 0);
    db().exec(QStringLiteral("ALTER TABLE Kasahar2 RENAME TO Kasahar"));
    EXPECT_EQ(say(db()), 0);

    // And when the other company's movement cannot be deleted either, its key is told.
    KasaAktarimi a;
    // The service is called without the dialog here, because the test needs its hook between the
    // two writes.
    a.SirketKodu = QStringLiteral("A");
    a.Kasasira = 1;
    a.Kasakod = QStringLiteral("M1");
    a.Kasaadi = QStringLiteral("Merkez");
    a.KarsiSirketKodu = QStringLiteral("B");
    a.KarsiKasasira = 8;
    a.KarsiKasakod = QStringLiteral("K2");
    a.Miktar = 250;
    a.Kullanici = QStringLiteral("ALI");
    a.Zaman = QDateTime::currentDateTime();
    KasaAktarimServisi s;
    // Runs after B's movement is written and before A's. With both tables renamed, the outgoing
    // write fails, and so does the deletion that should undo the incoming one.
    s.ArayaGir = [&] {
        karsi_->exec(QStringLiteral("ALTER TABLE Kasahar RENAME TO Kasahar3"));
        db().exec(QStringLiteral("ALTER TABLE Kasahar RENAME TO Kasahar2"));
    };
    QString anahtar, hata;
    // The service gets a connection of its own to B, while the test renames the table over karsi_.
    ormo::db::Connection ikinci(QStringLiteral("B2"));
    ikinci.setTarget(b_->target());
    ASSERT_TRUE(ikinci.connect());
    EXPECT_EQ(s.Gonder(db(), ikinci, a, anahtar, hata), KasaAktarimSonucu::GeriAlinamadi);
    EXPECT_FALSE(hata.isEmpty());
    // The message names both companies and the key, the only means of finding the leftover
    // movement by hand.
    EXPECT_EQ(KasaAktarimiYarimKaldiMesaji(a, anahtar),
              QStringLiteral("Aktarım yarım kaldı !.. B şirketinin kasasına ") + anahtar +
                  QStringLiteral(" anahtarıyla yazılan hareket silinemedi; A şirketinin kasasına "
                                 "yazılamadı."));
    // The table needs its name back before the row can be read. The movement is still there, under
    // the key that was reported.
    karsi_->exec(QStringLiteral("ALTER TABLE Kasahar3 RENAME TO Kasahar"));
    EXPECT_EQ(karsi_->scalar(QStringLiteral("SELECT Keyvalue FROM Kasahar")).toString(), anahtar);
}

ORMO_COMPANY_BACKENDS(KasaAktarimiTest);

} // namespace

namespace {

// The demo installation: its goods go to the scale and are filed under the web shop's menus,
// and its main box sends to the one box of its second company.
TEST(DemoIkinciSirket, TheDemoGoodsGoToTheScaleAndItsCashToTheBoxOfDemo2) {
    // Declared before the connections, so it is destroyed after them and the folder outlives the
    // files opened in it.
    QTemporaryDir dir;
    ormo::admin::createDemoInstallation(dir.path());
    // Opens one company of the installation by its code, as Dedozaz/DEMO2.tdb for DEMO2. Each
    // needs a connection name of its own to be open beside the other.
    const auto ac = [&](const char* Ad, const char* Kod) {
        auto c = std::make_unique<ormo::db::Connection>(QString::fromLatin1(Ad));
        ormo::db::ConnectionTarget t;
        t.path =
            QDir(dir.path())
                .filePath(QStringLiteral("Dedozaz/") + QLatin1String(Kod) + QStringLiteral(".tdb"));
        c->setTarget(t);
        EXPECT_TRUE(c->connect());
        return c;
    };
    auto demo = ac("demo", "DEMO");
    auto demo2 = ac("demo2", "DEMO2");
    QString hata;
    // The return value is the number of goods written to the scale's file. The same 22 are counted
    // again below under the web shop's first menu.
    EXPECT_EQ(TeraziDosyasiYaz(*demo, {}, TeraziModeli::Cas, 4,
                               QDir(dir.path()).filePath(QStringLiteral("OrmoTer.plu")), hata),
              22);
    // The web shop's settings with its two menus, the goods filed under the top one.
    EXPECT_EQ(demo->scalar(QStringLiteral("SELECT Durum FROM Webayar")).toInt(), 1);
    EXPECT_EQ(demo->scalar(QStringLiteral("SELECT COUNT(*) FROM Webustmenu1")).toInt(), 2);
    EXPECT_EQ(demo->scalar(QStringLiteral("SELECT COUNT(*) FROM Websolmenu2")).toInt(), 1);
    // The lowest Sirano picks the first of the two menus without fixing its number here.
    EXPECT_EQ(demo->scalar(QStringLiteral("SELECT COUNT(*) FROM Stokkart WHERE Webustmenu1 = "
                                          "(SELECT MIN(Sirano) FROM Webustmenu1)"))
                  .toInt(),
              22);
    // Stops the test unless there is exactly one box, because its number is read below without a
    // condition.
    ASSERT_EQ(demo2->scalar(QStringLiteral("SELECT COUNT(*) FROM Kasa")).toInt(), 1);
    KasaAktarimi a;
    a.SirketKodu = QStringLiteral("DEMO");
    a.Kasakod = QStringLiteral("MERKEZ");
    a.Kasasira =
        demo->scalar(QStringLiteral("SELECT Sirano FROM Kasa WHERE Kasakod = 'MERKEZ'")).toInt();
    a.Kasaadi = QStringLiteral("Merkez Kasa");
    a.KarsiSirketKodu = QStringLiteral("DEMO2");
    a.KarsiKasakod = QStringLiteral("SUBE");
    a.KarsiKasasira = demo2->scalar(QStringLiteral("SELECT Sirano FROM Kasa")).toInt();
    a.Miktar = 100;
    a.Kullanici = QStringLiteral("ORMO");
    a.Zaman = QDateTime::currentDateTime();
    // The demo has cash movements already, so the balance over all its boxes is kept and compared
    // as a difference.
    const double once =
        demo->scalar(QStringLiteral("SELECT SUM(Giren - Cikan) FROM Kasahar")).toDouble();
    QString anahtar;
    KasaAktarimServisi s;
    EXPECT_EQ(s.Gonder(*demo, *demo2, a, anahtar, hata), KasaAktarimSonucu::Gonderildi);
    // Summed over all boxes, the balance falls by the full 100, so the amount has left the company
    // and not just changed boxes.
    EXPECT_DOUBLE_EQ(
        demo->scalar(QStringLiteral("SELECT SUM(Giren - Cikan) FROM Kasahar")).toDouble(),
        once - 100);
    // The sum takes in every movement of the second company, so the 100 is also all that has ever
    // come into its box.
    EXPECT_DOUBLE_EQ(demo2->scalar(QStringLiteral("SELECT SUM(Giren) FROM Kasahar")).toDouble(),
                     100);
}

} // namespace
