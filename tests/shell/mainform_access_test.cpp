/*
 * Checks who may enter a company, the logo of the main window, the about window and the
 * calculator. The access tests take users from the general database and keep the barred ones in
 * the company database, first through the plain functions on each engine, then through the window
 * on SQLite. Windows that block are driven by timers set up before they open, and the results are
 * checked once they have closed.
 */
#include "mainform_fixture.h"

#include "admin/user_admin.h"
#include "platform/db/query.h"
#include "shell/access/kullanici_izin.h"
#include "shell/access/windows/tfhakkinda.h"
#include "shell/access/windows/tfkullaniciizin.h"
#include "shell/access/windows/tflogoresim.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/hesap_makinasi.h"
#include "shell/mainform/tfhesapmakinasi.h"
#include "shell/mainform/tfmainform.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/test_backends.h"
#include "support/gui/gui_driver.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ormo::db;

namespace {

const QString kAllBarred =
    QStringLiteral("En Azından Bir Kullanıcıya Şirkete Girmeye İzin Vermelisiniz !..");

// The company's barred users on either backend; the users come from the general database.
class CompanyAccessBase {
protected:
    // Kept out of the test framework's classes so that a fixture with a backend parameter and one
    // without can both use it. The folder and general database come first because TDm is created
    // on top of them, and the company connection is then pointed at the test database. A failed
    // ASSERT leaves this function but not the SetUp that called it.
    void prepare(TestBackend backend) {
        folder_ = std::make_unique<ProgramFolderFixture>();
        folder_->createGeneralDatabase(QStringLiteral("mdb"));
        dm_ = std::make_unique<TDm>();
        Dm = dm_.get();
        company_ = std::make_unique<TestDatabase>(backend);
        Dm->DBK_Ormodb.setTarget(company_->target());
        ASSERT_TRUE(Dm->DBK_Ormodb.connect());
        createSchema(Dm->DBK_Ormodb, SirketVeritabaniSemasi());
        addUser(QStringLiteral("YETKILI"), QStringLiteral("Ayşe Yetkili"),
                ormo::admin::allRightsText());
        // Nine ones are not the full rights text, so VELI can be barred while YETKILI cannot. The
        // tests rely on the order too: YETKILI is entry 0 and VELI is entry 1.
        addUser(QStringLiteral("VELI"), QStringLiteral("Veli"), QStringLiteral("111111111"));
    }
    void finish() {
        // Destroyed here by hand, because members go in reverse order and company_ would otherwise
        // disappear while the connection in dm_ still uses it.
        dm_.reset();
        Dm = nullptr;
    }

    void addUser(const QString& code, const QString& name, const QString& genel) {
        Dm->DBK_Zodozezel.exec(
            QStringLiteral("Insert Into User (Userkod, Username, Genel) Values (:K, :A, :G)"),
            {{QStringLiteral("K"), code},
             {QStringLiteral("A"), name},
             {QStringLiteral("G"), genel}});
    }

    std::vector<TIzinKullanici> read() {
        // Two queries on two connections: one for the list of users, one for those barred from
        // this company.
        Query users(Dm->DBK_Zodozezel);
        Query company(Dm->DBK_Ormodb);
        return KullaniciIzinleriOku(users, company);
    }
    QStringList barredRows() {
        // Sorted, so that the result can be compared with a fixed list on either engine.
        Query q(Dm->DBK_Ormodb, QStringLiteral("Select Userkod From Users Order By Userkod"));
        QStringList rows;
        for (q.open(); !q.eof(); q.next())
            rows << q.asText(QStringLiteral("Userkod"));
        return rows;
    }

    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
};

class CompanyAccess : public CompanyAccessBase, public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        prepare(GetParam());
    }
    void TearDown() override { finish(); }
};

class CompanyAccessWindow : public CompanyAccessBase, public ::testing::Test {
protected:
    void SetUp() override { prepare(TestBackend::Sqlite); }
    void TearDown() override { finish(); }
};

TEST_P(CompanyAccess, AuthorisedUsersCannotBeBarredAndTheChoiceIsSavedWhole) {
    std::vector<TIzinKullanici> s = read();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Username, QStringLiteral("Ayşe Yetkili"));
    EXPECT_TRUE(s[0].Yetkili);
    EXPECT_FALSE(s[1].Yetkili);
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Ayşe Yetkili Kullanıcısı Yetkili Bir Kullanıcıdır. Yetkili "
                                "Kullanıcıya Yasaklama Yapamazsınız !.."));
        // Entry 0 stays barred while entry 1 is added below. Then everybody is barred, and the
        // message about that comes instead of the one about the authorised user.
        s[0].Engelli = true;
        EXPECT_FALSE(IzinleriDenetle(s));
        m.expect(kAllBarred);
        s[1].Engelli = true;
        EXPECT_FALSE(IzinleriDenetle(s));
        EXPECT_TRUE(m.allAnswered());
    }
    s[0].Engelli = false;
    ScriptedMessages none;
    ASSERT_TRUE(IzinleriDenetle(s));
    IzinleriKaydet(Dm->DBK_Ormodb, s);
    IzinleriKaydet(Dm->DBK_Ormodb, s); // saving again adds nothing
    EXPECT_EQ(barredRows(), QStringList{QStringLiteral("VELI")});
    // Read back from the database, which shows that a stored row turns into the mark again.
    EXPECT_TRUE(read()[1].Engelli);
    s[1].Engelli = false;
    // Saving also removes the rows of users who are no longer barred.
    IzinleriKaydet(Dm->DBK_Ormodb, s);
    EXPECT_TRUE(barredRows().isEmpty());
}

TEST_P(CompanyAccess, UsersWithTheSameNameAreKeptApart) {
    // Two users now share the name Veli. If the choice were matched by name instead of Userkod,
    // VELI would be barred as well or in place of VELI2.
    addUser(QStringLiteral("VELI2"), QStringLiteral("Veli"), QString());
    std::vector<TIzinKullanici> s = read();
    ASSERT_EQ(s.size(), 3u);
    for (TIzinKullanici& k : s)
        k.Engelli = k.Userkod == QStringLiteral("VELI2");
    IzinleriKaydet(Dm->DBK_Ormodb, s);
    EXPECT_EQ(barredRows(), QStringList{QStringLiteral("VELI2")});
}

INSTANTIATE_TEST_SUITE_P(Backends, CompanyAccess, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST_F(CompanyAccessWindow, ListsTicksAndSaves) {
    Dm->DBK_Ormodb.exec(QStringLiteral("Insert Into Users (Userkod) Values ('VELI')"));
    TFKullaniciizin f;
    expectModalsWhile(&f);
    // Queued with no delay, so it runs as soon as exec() below starts its event loop. A failed
    // ASSERT in here leaves just this function.
    QTimer::singleShot(0, &f, [&] {
        ASSERT_EQ(f.EKullanicilar->count(), 2);
        // A tick means barred: the row stored above for VELI appears as the checked second entry.
        EXPECT_EQ(f.EKullanicilar->item(1)->checkState(), Qt::Checked);
        // Ticking and unticking without saving changes nothing; unticking and saving removes.
        f.EKullanicilar->item(0)->setCheckState(Qt::Checked);
        f.EKullanicilar->item(0)->setCheckState(Qt::Unchecked);
        f.EKullanicilar->item(1)->setCheckState(Qt::Unchecked);
        f.BKaydet->click();
    });
    ScriptedMessages none;
    EXPECT_EQ(f.exec(), 1);
    EXPECT_TRUE(barredRows().isEmpty());

    // Fewer than two users: the warning, and the window closes as left.
    Dm->DBK_Zodozezel.exec(QStringLiteral("Delete From User Where Userkod = 'VELI'"));
    ScriptedMessages m;
    m.expect(QStringLiteral("Kullanıcı Hakkı Belirlemek İçin En Azından 2 Kullanıcı Tanımlı "
                            "Olmalıdır."));
    // A new window is needed, as the number of users has changed. No timer drives this one; exec()
    // has to return -1 by itself once the message is answered.
    TFKullaniciizin tek;
    expectModalsWhile(&tek);
    EXPECT_EQ(tek.exec(), -1);
    EXPECT_TRUE(m.allAnswered());
}

// The logo of the main window and the logo window, on the demo company.
class MainformLogo : public MainformTest {
protected:
    QString logoLabel() const {
        return mainform_->findChild<QLabel*>(QStringLiteral("LResimdegis"))->text();
    }
    QString storedLogo() {
        Query q(Dm->DBK_Ormodb, QStringLiteral("Select Logoresim From Params"));
        q.open();
        return q.asText(QStringLiteral("Logoresim"));
    }
    void storeLogo(const QString& path) {
        Dm->DBK_Ormodb.exec(QStringLiteral("Update Params Set Logoresim = :Y"),
                            {{QStringLiteral("Y"), path}});
    }
    // The name is appended directly, so programFolder() has to end with a separator.
    QString file(const QString& name) const { return programFolder() + name; }
};

TEST_F(MainformLogo, TheLabelTellsWhetherAPictureIsShown) {
    ScriptedMessages m;
    TFMainform& f = openMainform();
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // Read by content: a PNG named .jpg is still a picture.
    ASSERT_TRUE(picture.save(file(QStringLiteral("logo.jpg")), "PNG"));
    QFile junk(file(QStringLiteral("bozuk.bmp")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no picture");
    junk.close();

    storeLogo(file(QStringLiteral("logo.jpg")));
    f.LogoResmiYukle();
    EXPECT_EQ(logoLabel(), QStringLiteral("Bu Resmi Değiştirmek İçin Tıklayın"));
    // This file does not exist. The label goes back to the invitation to add a picture, and no
    // message has been scripted at this point, unlike for the damaged file below.
    storeLogo(file(QStringLiteral("silindi.jpg")));
    f.LogoResmiYukle();
    EXPECT_EQ(logoLabel(), QStringLiteral("Buraya Resim Eklemek İçin Tıklayın"));
    m.expect(QStringLiteral("Resim Dosyası Yüklenemedi !.."));
    // The file exists but cannot be read as a picture, which does bring a message. LogoResmiYukle
    // reads the path from Params again on each call, so storing a new one is enough.
    storeLogo(file(QStringLiteral("bozuk.bmp")));
    f.LogoResmiYukle();
    EXPECT_EQ(logoLabel(), QStringLiteral("Buraya Resim Eklemek İçin Tıklayın"));
    EXPECT_TRUE(m.allAnswered());
}

TEST_F(MainformLogo, TheLogoWindowPreviewsSavesAndClears) {
    ScriptedMessages m;
    TFMainform& f = openMainform();
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(file(QStringLiteral("logo.bmp"))));
    storeLogo(file(QStringLiteral("yok.gif")));
    {
        TFLogoresim w(&f);
        w.show(); // a missing file: empty preview, no message
        EXPECT_EQ(w.EResimdosya->text(), file(QStringLiteral("yok.gif")));
        EXPECT_TRUE(w.PStokresim->pixmap().isNull());
        // Saving with an empty path is refused and the window stays open, so the same window can
        // go on with a valid file.
        w.EResimdosya->clear();
        m.expect(QStringLiteral("Resim Dosyasını Seçmelisiniz !.."));
        w.BKaydet->click();
        EXPECT_TRUE(w.isVisible());
        w.EResimdosya->setText(file(QStringLiteral("logo.bmp")));
        // Called directly after the text is set, so the preview is loaded without the file dialog.
        w.ResimOnizle();
        EXPECT_FALSE(w.PStokresim->pixmap().isNull());
        w.BKaydet->click();
        EXPECT_EQ(w.result(), 1);
        EXPECT_EQ(storedLogo(), file(QStringLiteral("logo.bmp")));
    }
    {
        QFile junk(file(QStringLiteral("bozuk.gif")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        // Begins with a GIF signature but holds no image, so a check of the first bytes alone
        // would let it pass.
        junk.write("GIF89a?");
        junk.close();
        TFLogoresim w(&f);
        w.show();
        w.EResimdosya->setText(junk.fileName());
        m.expect(QStringLiteral("Seçtiğiniz resim gösterilemiyor. Bmp, gif veya jpg formatında "
                                "başka bir resim seçin."));
        w.ResimOnizle();
        // The rejected path is taken out of the box, so it cannot be saved by mistake.
        EXPECT_TRUE(w.EResimdosya->text().isEmpty());
        // Clearing stores an empty path and closes with 1, the same result as saving.
        w.BTemizle->click();
        EXPECT_EQ(w.result(), 1);
    }
    EXPECT_TRUE(storedLogo().isEmpty());
    f.LogoResmiYukle();
    EXPECT_EQ(logoLabel(), QStringLiteral("Buraya Resim Eklemek İçin Tıklayın"));
    EXPECT_TRUE(m.allAnswered());
}

TEST_F(MainformLogo, TheAboutWindowNamesTheProgramAndItsFiles) {
    ScriptedMessages none;
    TFMainform& f = openMainform();
    QStringList seen;
    bool panelsSwap = false;
    QTimer watch;
    expectModalsWhile(&watch);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The timer ticks again and again until the about window is the active modal one; the cast
        // gives null for no window or a different one. It is stopped before the window is used, so
        // the steps below run once.
        auto* about = qobject_cast<TFHakkinda*>(QApplication::activeModalWidget());
        if (!about)
            return;
        watch.stop();
        seen << about->LProgramadi->text() << about->LAciklama->text() << about->LSeri->text()
             << about->LSirketDosyasi->text() << about->LGeciciDosya->text();
        // One panel is visible at a time, first the vendor's. Visibility is recorded on both sides
        // of the switch, because the window is closed before the checks run.
        const bool vendorFirst = about->PSatici->isVisible() && !about->PSurumler->isVisible();
        about->PanelDegistir();
        panelsSwap = vendorFirst && about->PSurumler->isVisible() && !about->PSatici->isVisible();
        about->BCikis->click();
    });
    watch.start(0);
    // Blocks until the timer's handler has closed the window, so seen is complete on the next
    // line.
    f.findChild<QAction*>(QStringLiteral("MHakkinda"))->trigger();
    EXPECT_EQ(seen, (QStringList{"OrmoDeğerleme", "Gayrimenkul Değerleme Şirketleri Otomasyonu",
                                 "(Standart Seri)", companyFile(), tempPath()}));
    EXPECT_TRUE(panelsSwap);
}

TEST(Calculator, KeysRunInTheOrderTheyAreTyped) {
    // Each operator key applies the pending one at once, without precedence: 12+3*2 gives 15, then
    // 30, not 18. In 10-4+= the plus shows 6 and the equals key, with no new number, keeps it. The
    // comma is the decimal sign. Adding 0,1 and 0,2 must show 0,3 although binary floating point
    // gives slightly more. After a division by zero, C brings back 0.
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"12+3*2=", "30"}, {"1,5*3=", "4,5"}, {"10-4+=", "6"},
        {"7/0=", "Hata"},  {"7/0=C", "0"},    {"0,1+0,2=", "0,3"},
    };
    for (const auto& c : cases) {
        // A new calculator for each case, so no pending operator or error carries over.
        THesapMakinasi h;
        for (const QChar k : QString::fromLatin1(c.keys))
            h.Tus(k);
        EXPECT_EQ(h.Gosterge(), QString::fromLatin1(c.shown)) << c.keys;
    }
    TFHesapmakinasi d;
    // The keys go to the window and not to the display field, so the window itself has to pass
    // them on. Return acts as the equals key, and 2 times 3,5 shows as 7 without a decimal part.
    QTest::keyClicks(&d, QStringLiteral("2*3,5"));
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.EGosterge->text(), QStringLiteral("7"));
}

} // namespace
