/*
 * Checks how the company settings travel from the tables Params, Params2 and Paracente into
 * process-wide variables. A fresh schema comes with one row in each table; the load turns those
 * rows into program settings, screen colours and a few separate flags. Tests set the stored fields
 * or the variables first, run the load and compare the variables. Since the variables outlive a
 * test, the fixture resets them before and after each one.
 */
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/settings/settings_load.h"
#include "support/db/test_backends.h"

#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

class SettingsLoad : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        SurecDegerleriniSifirla();
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        // Also writes the creation rows, since the tests find one row per table without inserting
        // any.
        createSchema(*c_, SirketVeritabaniSemasi());
        Kullanici = QStringLiteral("ALI");
    }
    void TearDown() override { SurecDegerleriniSifirla(); }

    // Each call uses a new query, so a test can change the tables and load again. Besides the
    // settings passed in, the load also fills the colours and flags outside that object.
    void yukle() {
        Query q(*c_);
        ParametreleriYukle(q, ProgramAyarlari);
    }

    void kasaIzni(const QString& kullanici, int kasa) {
        c_->exec(QStringLiteral("INSERT INTO Kasaizin (Kulkod, Kasasira) VALUES (:K, :S)"),
                 {{QStringLiteral("K"), kullanici}, {QStringLiteral("S"), kasa}});
    }

    // Declared before the connection so that it is destroyed after it.
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<Connection> c_;
};

TEST_P(SettingsLoad, NewCompanyDatabaseCarriesTheCreationRows) {
    struct Case {
        const char* table;
        const char* field;
        QVariant expected; // invalid: NULL
    };
    // An empty pair of braces expects NULL, while an empty string expects stored text of length
    // zero; the two are different results here. Barkod2sira must be NULL, for example, but
    // Posyazici must be an empty text.
    const Case cases[] = {
        {"Params", "Gcalsaat", 0},
        {"Params", "Defkasa", 0},
        {"Params", "Dovcalisma", 0},
        {"Params", "Aktedrenk", {}},
        {"Params", "Barkod2sira", {}},
        {"Params", "Fatekbolen", 1},
        {"Params", "Posfiyat", 3},
        {"Params", "Taksayisi", 4},
        {"Params", "Anaheskay", 2},
        {"Params", "Hesayirac", QStringLiteral(".")},
        {"Params", "Fnohane", 5},
        {"Params", "Fyevhane", 5},
        {"Params", "Kdvsatir", 1},
        {"Params", "Acik1", QStringLiteral(" Nolu Fat. İle")},
        {"Params", "Portcekhes", QStringLiteral("")},
        {"Params", "Posyazici", QStringLiteral("")},
        {"Params", "Fatiskmuhhes", {}},
        {"Params", "Stekal15", {}},
        {"Params", "Fiy9adi", {}},
        {"Params", "Agacitalik", {}},
        {"Params2", "Fatbelno", 0},
        {"Params2", "Cekeskidurum", 0},
        {"Params2", "Degtapuharci", 20},
        {"Params2", "Irssatlimit", 99},
        {"Params2", "Stopajmuh", {}},
        {"Paracente", "Eyakucret", 0},
        {"Paracente", "Ealanver", {}},
        {"Paracente", "Pesmussira", 0},
    };
    // A second row would leave it open which one the settings come from.
    for (const char* table : {"Params", "Params2", "Paracente"})
        EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table))
                      .toInt(),
                  1)
            << table;
    for (const Case& k : cases) {
        Query q(*c_, QStringLiteral("SELECT %1 FROM %2")
                         .arg(QString::fromLatin1(k.field), QString::fromLatin1(k.table)));
        q.open();
        ASSERT_FALSE(q.eof());
        const QVariant v = q.value(0);
        const std::string name = std::string(k.table) + "." + k.field;
        // Numbers are compared as double, so integer and decimal columns can share one branch. The
        // NULL test is needed beside it because a NULL would also convert to 0 and pass as an
        // expected 0.
        if (!k.expected.isValid())
            EXPECT_TRUE(v.isNull()) << name;
        else if (k.expected.typeId() == QMetaType::QString)
            EXPECT_TRUE(!v.isNull() && v.toString() == k.expected.toString()) << name;
        else
            EXPECT_TRUE(!v.isNull() && v.toDouble() == k.expected.toDouble()) << name;
    }
}

TEST_P(SettingsLoad, CreationDefaultsFillTheProgramSettings) {
    // Set to the opposite of what is expected, so the test fails if the load leaves them alone.
    FaturaGirisAcik = CekFormuAcik = SenetFormuAcik = true;
    ProgramAyarlari.TarihKilidi = true;
    yukle();
    const TProgramAyarlari& a = ProgramAyarlari;
    EXPECT_FALSE(a.Depo);
    EXPECT_TRUE(a.Stokliste); // a NULL Stokliste is not 1
    EXPECT_FALSE(a.RenkBeden);
    EXPECT_FALSE(a.Otvvaryok);
    EXPECT_TRUE(a.IsTakibi && a.SiparisSec && a.IrsaliyeSec);
    EXPECT_EQ(a.SeriSeviyesi, 3);
    EXPECT_EQ(a.BankaTaraf, 1);
    EXPECT_EQ(a.CariTaraf, 1);
    EXPECT_EQ(a.Defkasa, 0);
    EXPECT_FALSE(a.TarihKilidi);
    EXPECT_TRUE(DovizliCalisma); // Dovcalisma 0 is "Olsun"
    EXPECT_FALSE(FaturaGirisAcik || CekFormuAcik || SenetFormuAcik);
    EXPECT_EQ(EkranRenkleri.Tahekrrenk, 0xFF00000Fu);
    EXPECT_EQ(EkranRenkleri.Odeekrrenk, 0xFF00000Fu);
    // The creation row holds NULL for this colour, so the load supplies the value itself.
    EXPECT_EQ(EkranRenkleri.Aktedrenk, 0x0080FFFFu);
}

TEST_P(SettingsLoad, StoredSettingsAndColoursAreFollowed) {
    // A system colour is kept in its signed 32-bit form.
    c_->exec(QStringLiteral("UPDATE Params SET Depo = 1, Renkbeden = 1, Otvvaryok = 1, "
                            "Dovcalisma = 1, Stokliste = 1, Tahekrrenk = :T, Odeekrrenk = :O, "
                            "Aktedrenk = :A"),
             {{QStringLiteral("T"), 0xF8DADA},
              {QStringLiteral("O"), static_cast<qint32>(0xFF000005u)},
              {QStringLiteral("A"), 0xCFC4FF}});
    yukle();
    EXPECT_TRUE(ProgramAyarlari.Depo);
    EXPECT_TRUE(ProgramAyarlari.RenkBeden);
    EXPECT_TRUE(ProgramAyarlari.Otvvaryok);
    EXPECT_FALSE(ProgramAyarlari.Stokliste);
    // The stored number works in reverse: 1 switches it off, and the creation value 0 switches it
    // on. Stokliste does the same.
    EXPECT_FALSE(DovizliCalisma);
    EXPECT_EQ(EkranRenkleri.Tahekrrenk, 0xF8DADAu);
    // Written as the negative number -16777211 and read back as the same 32 bits without a sign.
    EXPECT_EQ(EkranRenkleri.Odeekrrenk, 0xFF000005u);
    EXPECT_EQ(EkranRenkleri.Aktedrenk, 0xCFC4FFu);
}

// The stored default box is 5 throughout, and only the rights rows change from case to case.
TEST_P(SettingsLoad, DefaultCashBoxFollowsTheUsersBoxRights) {
    struct Case {
        const char* name;
        std::vector<std::pair<QString, int>> rights;
        int expected;
    };
    const QString ali = QStringLiteral("ALI"), veli = QStringLiteral("VELI");
    // In the third case box 5 has a row for VELI alone, so ALI is moved to a box of his own: 3,
    // the lowest, although 7 was inserted first. In the fourth he has none to move to and 5 stays.
    const Case cases[] = {
        {"box without rows is open", {{ali, 7}}, 5},
        {"box of the user stays", {{veli, 5}, {ali, 5}, {ali, 3}}, 5},
        {"box of others gives the user's first", {{veli, 5}, {ali, 7}, {ali, 3}}, 3},
        {"box of others, user without boxes", {{veli, 5}}, 5},
    };
    c_->exec(QStringLiteral("UPDATE Params SET Defkasa = 5"));
    for (const Case& k : cases) {
        // Rows left from the case before would change who may use box 5.
        c_->exec(QStringLiteral("DELETE FROM Kasaizin"));
        for (const auto& [kullanici, kasa] : k.rights)
            kasaIzni(kullanici, kasa);
        // Case four gives 5 again after case three gave 3, so the replacement is not written back
        // to Params.
        yukle();
        EXPECT_EQ(ProgramAyarlari.Defkasa, k.expected) << k.name;
    }
}

// These two values do not come from the settings tables, so a load must not reset them to
// defaults.
TEST_P(SettingsLoad, ReloadKeepsWhatComesFromTheUser) {
    ProgramAyarlari.Tuslar = QStringLiteral("Ş186;");
    ProgramAyarlari.YetkiliKullanici = true;
    yukle();
    EXPECT_EQ(ProgramAyarlari.Tuslar, QStringLiteral("Ş186;"));
    EXPECT_TRUE(ProgramAyarlari.YetkiliKullanici);
}

// Without the row the load throws; it does not fall back to built-in settings.
TEST_P(SettingsLoad, MissingSettingsRowIsAnEngineError) {
    c_->exec(QStringLiteral("DELETE FROM Params"));
    EXPECT_THROW(yukle(), DbError);
}

INSTANTIATE_TEST_SUITE_P(Backends, SettingsLoad, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST(ProcessValues, ResetRestoresTheBuiltInKeyMap) {
    // Both values are changed first, so the checks below can pass only through the reset.
    ProgramAyarlari.Tuslar.clear();
    GenelYetkiler = QStringLiteral("1111");
    SurecDegerleriniSifirla();
    // The size counts UTF-16 units, so a letter such as Ü counts as one and the entry Ü221; takes
    // five.
    EXPECT_EQ(ProgramAyarlari.Tuslar.size(), 65);
    EXPECT_TRUE(ProgramAyarlari.Tuslar.startsWith(QStringLiteral("Ü221;Ğ219;İ222;")));
    EXPECT_TRUE(ProgramAyarlari.Tuslar.endsWith(QStringLiteral(",188;\"192;")));
    EXPECT_TRUE(GenelYetkiler.isEmpty());
}

} // namespace
