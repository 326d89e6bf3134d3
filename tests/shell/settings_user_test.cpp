/*
 * Checks what loading a user's settings leaves behind, on each backend from testBackends(), and
 * what the status bar shows. A test writes a row to User through DBK_Zodozezel, puts the user's
 * code in the global Kullanici and calls KullaniciAyarlariniYukle(). The results are then read
 * from the globals ProgramAyarlari and KullaniciAyarlari and from GenelYetkiVar(), so Kullanici
 * has to be set before each load. The status bar test uses no database: it catches the panels
 * through the DurumCubuguYazici callback.
 */
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "shell/settings/settings_load.h"
#include "shell/settings/status_bar.h"
#include "shell/settings/user_settings.h"
#include "support/company_fixture.h"
#include "support/db/test_backends.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

class UserSettings : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // A skip or failure in the base SetUp() returns from that function alone, so it is asked
        // for here before Dm is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        createSchema(Dm->DBK_Ormodb, SirketVeritabaniSemasi());
    }

    // Font size 9 and Gridcol1 255 are fixed here, and tests compare against them. The colour
    // 0xFF00000D does not fit a signed 32-bit column as a positive number, so it is stored as the
    // negative qint32 with the same bits.
    void kullaniciEkle(const QString& kod, const QString& genel, const QString& tuslar = {},
                       const QString& font = QStringLiteral("Tahoma")) {
        Dm->DBK_Zodozezel.exec(
            QStringLiteral("INSERT INTO User (Userkod, Genel, Tuslar, Gridfont, Gridfontsize, "
                           "Gridcol1, GridhBackcol) VALUES (:K, :G, :T, :F, 9, 255, :B)"),
            {{QStringLiteral("K"), kod},
             {QStringLiteral("G"), genel},
             {QStringLiteral("T"), tuslar},
             {QStringLiteral("F"), font},
             {QStringLiteral("B"), static_cast<qint32>(0xFF00000Du)}});
    }
};

TEST_P(UserSettings, RightsFollowThePositionsOfGenel) {
    struct Case {
        const char* genel;
        std::vector<int> granted;
    };
    using namespace GenelYetki;
    // Every right is asked for in each case, not just the granted ones, so a right read from a
    // neighbouring position shows up as well.
    const int all[] = {Stok,  Cari,     Fatura, Irsaliye,         Siparis, CekSenet,
                       Banka, Personel, Kasa,   YetkiliKullanici, Analiz,  Degerleme};
    // The first character of Genel is position 1. In "000000000101001" the ones stand at 10, 12
    // and 15; "11" ends after the second, and the positions it lacks count as not granted.
    const Case cases[] = {
        {"111111111", {Stok, Cari, Fatura, Irsaliye, Siparis, CekSenet, Banka, Personel, Kasa}},
        {"000000000101001", {YetkiliKullanici, Analiz, Degerleme}},
        {"11", {Stok, Cari}},
        {"", {}},
    };
    for (const Case& k : cases) {
        // The cases share the code ALI, so the row of the previous case has to go first.
        Dm->DBK_Zodozezel.exec(QStringLiteral("DELETE FROM User"));
        kullaniciEkle(QStringLiteral("ALI"), QString::fromLatin1(k.genel));
        Kullanici = QStringLiteral("ALI");
        KullaniciAyarlariniYukle(Dm->K_TGTemp, Dm->QK_Temp);
        for (int sira : all) {
            const bool beklenen =
                std::find(k.granted.begin(), k.granted.end(), sira) != k.granted.end();
            EXPECT_EQ(GenelYetkiVar(sira), beklenen) << k.genel << " position " << sira;
        }
        // The right at YetkiliKullanici is also copied to a flag of the same name in
        // ProgramAyarlari, and the two must agree.
        EXPECT_EQ(ProgramAyarlari.YetkiliKullanici, std::find(k.granted.begin(), k.granted.end(),
                                                              YetkiliKullanici) != k.granted.end())
            << k.genel;
    }
}

TEST_P(UserSettings, KeyMapAndGridLookComeFromTheUserRow) {
    const QString uzun = QString(QStringLiteral("Ş186;")).repeated(16); // 80 characters
    kullaniciEkle(QStringLiteral("ALI"), QStringLiteral("1"), uzun,
                  QStringLiteral("Bir Çok Uzun Yazı Tipi Adı"));
    kullaniciEkle(QStringLiteral("BOS"), QStringLiteral("1"));
    Kullanici = QStringLiteral("ALI");
    KullaniciAyarlariniYukle(Dm->K_TGTemp, Dm->QK_Temp);
    // The key map is cut to 75 characters: 15 whole entries of five characters remain of the 16.
    EXPECT_EQ(ProgramAyarlari.Tuslar, uzun.left(75));
    // The font name is cut to 15 characters, counted as letters and not as UTF-8 bytes, since Ç
    // counts once.
    EXPECT_EQ(KullaniciAyarlari.Gridfont, QStringLiteral("Bir Çok Uzun Ya"));
    EXPECT_EQ(KullaniciAyarlari.Gridfontsize, 9);
    EXPECT_EQ(KullaniciAyarlari.Gridcol1, 255u);
    // Read back as unsigned, the negative stored number gives the original colour again.
    EXPECT_EQ(KullaniciAyarlari.GridhBackcol, 0xFF00000Du);

    Kullanici = QStringLiteral("BOS");
    KullaniciAyarlariniYukle(Dm->K_TGTemp, Dm->QK_Temp);
    // A user whose row has an empty Tuslar gets an empty key map, and the long one loaded before
    // for ALI must not remain.
    EXPECT_TRUE(ProgramAyarlari.Tuslar.isEmpty());
}

TEST_P(UserSettings, BarredUserIsToldAndLosesEveryRight) {
    kullaniciEkle(QStringLiteral("ALI"), QStringLiteral("111111111111111"));
    // A row in Users of the company database bars the user from that company, even though all
    // fifteen positions of Genel are set.
    Dm->DBK_Ormodb.exec(QStringLiteral("INSERT INTO Users (Userkod) VALUES ('ALI')"));
    Kullanici = QStringLiteral("ALI");
    ScriptedMessages m;
    m.expect(QStringLiteral("Bu Şirkete Girmeye Yetkiniz Yok !.."), 2);
    KullaniciAyarlariniYukle(Dm->K_TGTemp, Dm->QK_Temp);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_FALSE(GenelYetkiVar(GenelYetki::Stok));
    EXPECT_FALSE(ProgramAyarlari.YetkiliKullanici);
}

TEST_P(UserSettings, ASwitchToAMissingUserKeepsNoRightsOfThePreviousOne) {
    kullaniciEkle(QStringLiteral("ALI"), QStringLiteral("111111111111111"),
                  QStringLiteral("Ş186;"));
    Kullanici = QStringLiteral("ALI");
    KullaniciAyarlariniYukle(Dm->K_TGTemp, Dm->QK_Temp);
    // Without this the checks below would also pass if ALI had never received any rights.
    ASSERT_TRUE(ProgramAyarlari.YetkiliKullanici);
    Kullanici = QStringLiteral("YOK");
    KullaniciAyarlariniYukle(Dm->K_TGTemp, Dm->QK_Temp);
    EXPECT_FALSE(GenelYetkiVar(GenelYetki::Stok));
    EXPECT_FALSE(ProgramAyarlari.YetkiliKullanici);
    // With no User row at all the default key map applies, unlike a row with an empty Tuslar,
    // which gives an empty map.
    EXPECT_EQ(ProgramAyarlari.Tuslar, VarsayilanTusHaritasi());
}

TEST_P(UserSettings, ClosingTheParametersWindowKeepsKeyMapAndAuthorisedUser) {
    kullaniciEkle(QStringLiteral("ALI"), QStringLiteral("000000000100000"),
                  QStringLiteral("Ş186;"));
    Kullanici = QStringLiteral("ALI");
    // Company opening: settings first, then the user.
    ParametreleriYukle(Dm->QK_Temp, ProgramAyarlari);
    KullaniciAyarlariniYukle(Dm->K_TGTemp, Dm->QK_Temp);
    // The parameters window closes and the settings are loaded again.
    Dm->DBK_Ormodb.exec(QStringLiteral("UPDATE Params SET Depo = 1"));
    // Params fills the same ProgramAyarlari that the user's load wrote to, so this second load
    // must leave the two values from the User row alone while it takes over the new Depo.
    ParametreleriYukle(Dm->QK_Temp, ProgramAyarlari);
    EXPECT_TRUE(ProgramAyarlari.Depo);
    EXPECT_EQ(ProgramAyarlari.Tuslar, QStringLiteral("Ş186;"));
    EXPECT_TRUE(ProgramAyarlari.YetkiliKullanici);
}

INSTANTIATE_TEST_SUITE_P(Backends, UserSettings, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST(StatusBar, PanelsShowCompanyTitleAndUserAndReachTheWindow) {
    SurecDegerleriniSifirla();
    SirketKodu = QStringLiteral("F01");
    SirketAdi = QStringLiteral("Örnek Değerleme A.Ş.");
    Kullanici = QStringLiteral("ALI");
    std::array<QString, 4> gosterilen;
    // The callback holds a reference to a local array, so it is cleared before the test ends.
    DurumCubuguYazici = [&](const TDurumCubugu& d) { gosterilen = d.Paneller; };
    DurumCubuguGuncelle();
    DurumCubuguYazici = nullptr;
    // The panels were copied when the callback ran, so resetting the process values does not
    // change what is compared below.
    SurecDegerleriniSifirla();
    EXPECT_EQ(gosterilen[0], QStringLiteral("Şirket : F01"));
    EXPECT_EQ(gosterilen[1], QStringLiteral("Ünvan : Örnek Değerleme A.Ş."));
    EXPECT_EQ(gosterilen[2], QStringLiteral("Kullanıcı : ALI"));
    EXPECT_EQ(gosterilen[3], QStringLiteral("Sağ Buton,F5:Hızlı Menü"));
}

} // namespace
