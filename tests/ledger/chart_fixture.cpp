#include "chart_fixture.h"

#include "ledger/hesplan_kaydet.h"
#include "ledger/hesplan_table.h"
#include "platform/db/table_def.h"
#include "shell/definitions/definition_tables.h"
#include "shell/settings/settings_tables.h"
#include "shell/util/util_tables.h"
#include "stock/stock_tables.h"

void ChartTest::SetUp() {
    CompanyTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ormo::db::Schema declared;
    HesplanTablosuTanimla(declared);
    MuhasebeFisTablolariTanimla(declared);
    OrtakRutinTablolariTanimla(declared);
    StokTablolariTanimla(declared);
    TanimTablolariTanimla(declared);
    AyarTablolariTanimla(declared);
    createTables(declared, {"Hesplan", "Kdvturu", "Fishead", "Fissat", "Msiranum", "Anahtarsayac",
                            "Stokkart", "Stokgrup", "Params", "EkranAlan"});
    logIn(QStringLiteral("Muhasebe"), QStringLiteral("11111"));
}

int ChartTest::account(const QString& code, const QString& name) {
    HesplanKaydi k;
    HesplanTemizle(k);
    k.Mod = 1;
    k.Hesapkod = code;
    k.Hesapadi = name.isEmpty() ? code : name;
    EXPECT_EQ(HesplanKaydet(db(), QString(), k), QString()) << code.toStdString();
    return k.Sirano;
}

void ChartTest::line(int Sirano, double Borc, double Alacak) {
    db().exec(QStringLiteral("INSERT INTO Fissat (Fhsirano, Hessirano, Borc, Alacak) VALUES (1, "
                             ":H, :B, :A)"),
              {{QStringLiteral("H"), Sirano},
               {QStringLiteral("B"), Borc},
               {QStringLiteral("A"), Alacak}});
}
