// Cards copied from another company by keys: the refusals of a source, a source found in
// "Dedozaz" of the program folder, an existing code left untouched, two source cards of one
// code, a barcode taken here, running totals starting at 0, and a source of the other engine.

#include "exchange/windows/tfbilgikopyala.h"
#include "platform/db/table_def.h"
#include "shell/core/app_settings.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The window is driven against two companies: the logged-in one behind db(), filled in SetUp, and
// a source filled by kaynakDoldur(), which is either a file or a server database. Firma rows tie
// the codes in the source box to those places, so they are written before a window opens. A test
// picks a source with sec(), which sets off the window's checks, then presses the copy buttons
// with bas() and reads this company's tables with deger(). Messages must be queued in
// ScriptedMessages before the key that raises them. ucunuKopyala() relies on the exact rows of
// SetUp and kaynakDoldur(), so the three change together.
class BilgiKopyala : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::db::createSchema(db(), SirketVeritabaniSemasi());
        logIn(QStringLiteral("Genel"), QString(20, u'1'));
        // This code must equal the Firma row "ANA" added below; the refusal of the user's own
        // company rests on that match.
        SirketKodu = QStringLiteral("ANA");
        // These rows collide with the source on purpose: 120.001, STK-1 and account 100 exist
        // there under other names, and barcode 869001 sits there on STK-2.
        for (const char* sql :
             {"INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye) VALUES (1, "
              "'120.001', 'Var Olan', 0, 0, 0)",
              "INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, Alinan, Satilan) VALUES "
              "(1, 'STK-1', 'Vida', '869001', 0, 0)",
              "INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, '100', 'Kasa')"})
            db().exec(QString::fromUtf8(sql));
        // The source's file is gone from where Firma points; a file of its name is in Dedozaz.
        const QString dosya =
            QDir(folder_->programFolder()).filePath(QStringLiteral("Dedozaz/KYN1.tdb"));
        // The folder has to exist first, because connecting creates the database file but not the
        // folders above it.
        QDir().mkpath(QFileInfo(dosya).absolutePath());
        ormo::db::ConnectionTarget t;
        t.path = dosya;
        kaynakDoldur(t);
        // A Veritab of 1 marks a company kept in a file; the server test passes 3. KYN1 and YOK
        // both point to a folder that does not exist, but only KYN1 has a file in Dedozaz to fall
        // back on.
        firma("ANA", "", 1);
        firma("KYN1", "/klasor/yok/KYN1.tdb", 1);
        firma("YOK", "/klasor/yok/YOK.tdb", 1);
    }
    void TearDown() override {
        // SirketKodu outlives the fixture object, so it is emptied here to keep "ANA" out of the
        // next test.
        SirketKodu.clear();
        CompanyTest::TearDown();
    }
    // The name :K is bound once and used twice, so a company's title is the same as its code.
    void firma(const char* Kod, const QString& Dizin, int Veritab) {
        Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO Firma (Firmakod, Firmaunvan, Dizin, "
                                              "Veritab, FirmaTip) VALUES (:K, :K, :D, :V, 0)"),
                               {{QStringLiteral("K"), QString::fromLatin1(Kod)},
                                {QStringLiteral("D"), Dizin},
                                {QStringLiteral("V"), Veritab}});
    }
    // A source company: the code of this company's card and account with other data, a code
    // twice, a barcode this company has, totals on every card.
    void kaynakDoldur(const ormo::db::ConnectionTarget& Hedef) {
        ormo::db::Connection k(QStringLiteral("kaynak-kur"));
        k.setTarget(Hedef);
        ASSERT_TRUE(k.connect());
        ormo::db::createSchema(k, SirketVeritabaniSemasi());
        // Version 1 lets the source through the window's version check. The record numbers start
        // above 1 and the totals are not 0, so a copy that carried either over unchanged could be
        // told apart from a right one.
        for (const char* sql :
             {"INSERT INTO Versiyon (Versiyonno) VALUES (1)",
              "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye) VALUES (5, "
              "'120.001', 'Başka Unvan', 500, 0, 0), (6, '120.002', 'Yeni Cari', 300, 100, 0), (7, "
              "'120.002', 'Aynı Kodun İkincisi', 0, 0, 0)",
              "INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, Alinan, Satilan, Fiyat4) "
              "VALUES (4, 'STK-1', 'Başka Vida', '', 9, 0, 0), (5, 'STK-2', 'Barkodu Alınmış', "
              "'869001', 0, 0, 0), (6, 'STK-3', 'Somun', '869003', 50, 10, 12.5)",
              "INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (3, '100', 'Başka Kasa'), "
              "(4, '120', 'Alıcılar')"})
            k.exec(QString::fromUtf8(sql));
        // Closed here so that the window later opens the source by itself, through the Firma row.
        k.disconnect();
    }
    void bas(QWidget* w) {
        w->setFocus();
        pressKey(Qt::Key_Space);
    }
    // The source chosen in the box by keys.
    void sec(TFBilgikopyala& w, const QString& Kod) {
        // findText gives -1 for a code that is not in the box, so a missing Firma row stops the
        // helper here and not at a wrong item.
        const int i = w.EEskisirket->findText(Kod);
        ASSERT_GE(i, 0);
        w.EEskisirket->setFocus();
        // The box is first put on a neighbour so that the last step is a real key: item 2 is
        // reached from 1 with Down, item 0 from 1 with Up. Qt emits activated for the key but not
        // for setCurrentIndex, and the same source can be chosen twice in a row this way.
        w.EEskisirket->setCurrentIndex(i == 0 ? 1 : i - 1);
        pressKey(i == 0 ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(w.EEskisirket->currentIndex(), i);
    }
    QVariant deger(const char* Sql) { return scalar(QString::fromUtf8(Sql)); }
    // Copies the three kinds from the chosen source and checks what came.
    void ucunuKopyala(TFBilgikopyala& w) {
        // The counts cover the whole source, including cards that will be passed over: three
        // current account cards are shown though only one of them arrives.
        EXPECT_EQ(w.ECarisay->text(), QStringLiteral("3"));
        EXPECT_EQ(w.EStoksay->text(), QStringLiteral("3"));
        EXPECT_EQ(w.EHesapsay->text(), QStringLiteral("2"));
        ScriptedMessages m;
        bas(w.BCariaktar);
        EXPECT_FALSE(w.BCariaktar->isEnabled());
        // STK-2 is the one card counted here. Codes that already exist, and the second 120.002,
        // are passed over without a message.
        m.expect(QStringLiteral("Barkodu Bu Şirkette Başka Bir Kartta Olan 1 Stok Kart "
                                "Aktarılmadı !.."));
        bas(w.BStokaktar);
        bas(w.BHesplaktar);
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(deger("SELECT Unvan FROM Carikart WHERE Carikod = '120.001'").toString(),
                  QStringLiteral("Var Olan"));
        // The source has 120.002 under the numbers 6 and 7; the first one, "Yeni Cari", wins.
        EXPECT_EQ(deger("SELECT COUNT(*) FROM Carikart WHERE Carikod = '120.002'").toInt(), 1);
        EXPECT_EQ(deger("SELECT Unvan FROM Carikart WHERE Carikod = '120.002'").toString(),
                  QStringLiteral("Yeni Cari"));
        // The source card holds 300 and 100, so totals carried along would give 400.
        EXPECT_DOUBLE_EQ(
            deger("SELECT Borc + Alacak FROM Carikart WHERE Carikod = '120.002'").toDouble(), 0);
        // The copied card bears the user who copied it; the source rows set no Acan.
        EXPECT_EQ(deger("SELECT Acan FROM Carikart WHERE Carikod = '120.002'").toString(),
                  QStringLiteral("ALI"));
        EXPECT_EQ(deger("SELECT Stokadi FROM Stokkart WHERE Stokkod = 'STK-1'").toString(),
                  QStringLiteral("Vida"));
        EXPECT_EQ(deger("SELECT COUNT(*) FROM Stokkart WHERE Stokkod = 'STK-2'").toInt(), 0);
        // Here carried totals would give 50 + 10 = 60.
        EXPECT_DOUBLE_EQ(
            deger("SELECT Alinan + Satilan FROM Stokkart WHERE Stokkod = 'STK-3'").toDouble(), 0);
        // Price and a free barcode do come along, so the reset touches the totals and not the
        // card's other data.
        EXPECT_DOUBLE_EQ(deger("SELECT Fiyat4 FROM Stokkart WHERE Stokkod = 'STK-3'").toDouble(),
                         12.5);
        EXPECT_EQ(deger("SELECT Barkod FROM Stokkart WHERE Stokkod = 'STK-3'").toString(),
                  QStringLiteral("869003"));
        EXPECT_EQ(deger("SELECT Hesapadi FROM Hesplan WHERE Hesapkod = '100'").toString(),
                  QStringLiteral("Kasa"));
        EXPECT_EQ(deger("SELECT Hesapadi FROM Hesplan WHERE Hesapkod = '120'").toString(),
                  QStringLiteral("Alıcılar"));
        // Two cards must have two numbers. If the new card had been given number 1 again, the
        // distinct count would be 1.
        EXPECT_EQ(deger("SELECT COUNT(DISTINCT Crsirano) FROM Carikart").toInt(), 2);
    }
};

// One window stays open through all the cases, so a later refusal also shows that an earlier one
// left no copy button on.
TEST_P(BilgiKopyala, ASourceIsRefusedWhenNoneItselfMissingOrBarring) {
    TFBilgikopyala w(nullptr);
    ASSERT_TRUE(showActive(&w));
    for (QPushButton* b : {w.BCariaktar, w.BStokaktar, w.BHesplaktar})
        EXPECT_FALSE(b->isEnabled());
    ScriptedMessages m;
    const struct {
        QString Kod, Mesaj;
    } vakalar[] = {
        {QString(), QStringLiteral("Önce Bilgilerin Alınacağı Şirketi Seçin !..")},
        {QStringLiteral("ANA"), QStringLiteral("Mevcut Çalıştığınız Şirketden Bilgi "
                                               "Aktaramazsınız. Başka Bir Şirket Seçin !..")},
        {QStringLiteral("YOK"), QStringLiteral("Seçtiğiniz Şirkete Ait Veritabanı Bulunamadı. "
                                               "Başka Bir Şirket Seçin !..")},
    };
    for (const auto& v : vakalar) {
        // The loop body is shared, so the trace tells which code a failure belongs to.
        SCOPED_TRACE(v.Kod.toStdString());
        m.expect(v.Mesaj);
        sec(w, v.Kod);
        EXPECT_FALSE(w.BCariaktar->isEnabled());
    }
    // A source that bars the user, then one whose version is too old.
    ormo::db::ConnectionTarget t;
    t.path = QDir(folder_->programFolder()).filePath(QStringLiteral("Dedozaz/KYN1.tdb"));
    // A second connection to the source file changes it between choices, while the window stays
    // open.
    ormo::db::Connection k(QStringLiteral("kaynak"));
    k.setTarget(t);
    ASSERT_TRUE(k.connect());
    // A Users row with the logged-in user's code is what bars the user; with the table empty, as
    // in the copying tests, the source opens.
    k.exec(QStringLiteral("INSERT INTO Users (Userkod) VALUES ('ALI')"));
    m.expect(QStringLiteral("Bu Şirkete Girmeye Yetkiniz Yok !.."));
    sec(w, QStringLiteral("KYN1"));
    k.exec(QStringLiteral("DELETE FROM Users"));
    k.exec(QStringLiteral("UPDATE Versiyon SET Versiyonno = 0"));
    m.expect(QStringLiteral("Seçtiğiniz Şirkete Ait Veritabanı Bulunamadı. Başka Bir Şirket "
                            "Seçin !.."));
    // Choosing YOK moves the box off KYN1, so the next choice opens KYN1 afresh and reads the
    // lowered version.
    sec(w, QStringLiteral("YOK"));
    m.expect(QStringLiteral("Şirket dosyanızda yenilemeler yapılması gerekiyor.OKAV programına "
                            "girin. Şirketlere gelin.Tüm şirketler için Kontrol Et(F6) Butonuna "
                            "basın ve şirketleri güncelleyin"));
    sec(w, QStringLiteral("KYN1"));
    EXPECT_FALSE(w.BCariaktar->isEnabled());
    EXPECT_TRUE(m.allAnswered());
    // The one card is "Var Olan" from SetUp: no refused source wrote anything.
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Carikart").toInt(), 1);
}

TEST_P(BilgiKopyala, TheLackingCardsComeFromASourceFoundInDedozaz) {
    TFBilgikopyala w(nullptr);
    ASSERT_TRUE(showActive(&w));
    sec(w, QStringLiteral("KYN1"));
    // The path in Firma leads nowhere, so an enabled button already proves that the file in
    // Dedozaz was opened.
    ASSERT_TRUE(w.BCariaktar->isEnabled());
    ucunuKopyala(w);
    // Chosen again, a copy changes nothing more.
    sec(w, QStringLiteral("KYN1"));
    bas(w.BCariaktar);
    // One card from SetUp and one from the first copy; a repeated insert would make it 3.
    EXPECT_EQ(deger("SELECT COUNT(*) FROM Carikart").toInt(), 2);
}

TEST_P(BilgiKopyala, ACompanyOnTheServerIsASourceToo) {
    // The parameter is the engine of this company, not of the source. One run with a file company
    // is enough to cross the engines, and it needs a MariaDB server at hand.
    if (GetParam() != TestBackend::Sqlite || !mariaDbAvailable())
        GTEST_SKIP() << "a server source for a company kept in a file";
    TestDatabase sunucu(TestBackend::MariaDb);
    kaynakDoldur(sunucu.target());
    const ormo::db::ConnectionTarget t = sunucu.target();
    // The Firma row holds just the database name in Dizin, so the window takes host, port, user
    // and password from the settings in the program folder. They must be there before the source
    // is chosen.
    ASSERT_TRUE(MySqlAyarlariniYaz(folder_->programFolder(),
                                   {t.host, t.port, t.socket, t.user, t.password}));
    firma("KYN3", t.path, 3);
    TFBilgikopyala w(nullptr);
    ASSERT_TRUE(showActive(&w));
    sec(w, QStringLiteral("KYN3"));
    ASSERT_TRUE(w.BCariaktar->isEnabled());
    ucunuKopyala(w);
}

// TEST_P bodies run only once the suite is instantiated with its parameters, here the company back
// ends.
ORMO_COMPANY_BACKENDS(BilgiKopyala);

} // namespace
