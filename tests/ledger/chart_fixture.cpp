/*
 * Sets up the company database that the ledger tests run on: SetUp creates the tables and logs in,
 * and the helpers then fill them. Accounts go through HesplanKaydet, so a parent must be saved
 * before its sub-accounts, while voucher lines are written by plain SQL and pass no such check.
 * Lines from the line helper hang under voucher key 1 with no header row, whereas printedVoucher
 * writes header and lines under key 7.
 */
#include "chart_fixture.h"

#include "ledger/hesplan_kaydet.h"
#include "ledger/hesplan_table.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/definitions/definition_tables.h"
#include "shell/settings/settings_tables.h"
#include "shell/util/util_tables.h"
#include "stock/stock_tables.h"

void ChartTest::SetUp() {
    CompanyTest::SetUp();
    // A skip or fatal failure in the base set-up only leaves that function, so it has to be asked
    // for here before the database is used.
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
                            "Ayrilannumara", "Stokkart", "Stokgrup", "Params", "EkranAlan"});
    logIn(QStringLiteral("Muhasebe"), QStringLiteral("11111"));
}

int ChartTest::account(const QString& code, const QString& name) {
    HesplanKaydi k;
    HesplanTemizle(k);
    k.Mod = 1;
    k.Hesapkod = code;
    k.Hesapadi = name.isEmpty() ? code : name;
    // EXPECT and not ASSERT, because ASSERT needs a void function. After a refused save the test
    // is marked failed but goes on with whatever key the record holds.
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

void ChartTest::printedVoucher() {
    // The main accounts come first, since the save refuses a sub-account whose parent is not in
    // the chart.
    for (const char* kod : {"100", "600", "391"})
        account(QString::fromLatin1(kod));
    const int kasa = account(QStringLiteral("100.01"), QStringLiteral("Merkez Kasa"));
    const int satis = account(QStringLiteral("600.01"), QStringLiteral("Yurt İçi Satışlar"));
    const int kdv = account(QStringLiteral("391.18"), QStringLiteral("Hesaplanan KDV"));
    ormo::db::Query h(db());
    h.setSql(QStringLiteral("INSERT INTO Fishead (Sirano, Fisno, Yevmiyeno, Belgeno, Tur, Tarih, "
                            "Aciklama, Borc, Alacak, Satirsay) VALUES (7, 'F-000123', '000045', "
                            "'B-9', 1, :Tarih, 'Peşin satış', 100, 100, 3)"));
    h.bindDate(QStringLiteral("Tarih"), QDate(2026, 3, 19));
    h.execSql();
    const auto satir = [this](int Satirno, int Hessirano, double Borc, double Alacak) {
        db().exec(QStringLiteral("INSERT INTO Fissat (Fhsirano, Fisno, Satirno, Hessirano, Borc, "
                                 "Alacak, Aciklama) VALUES (7, 'F-000123', :N, :H, :B, :A, :Ac)"),
                  {{QStringLiteral("N"), Satirno},
                   {QStringLiteral("H"), Hessirano},
                   {QStringLiteral("B"), Borc},
                   {QStringLiteral("A"), Alacak},
                   {QStringLiteral("Ac"), QStringLiteral("Satır %1").arg(Satirno)}});
    };
    // Inserted as 3, 1, 2, so a reader has to sort by Satirno. The credits 60 + 40 equal the debit
    // 100 and the totals in the header.
    satir(3, kdv, 0, 40);
    satir(1, kasa, 100, 0);
    satir(2, satis, 0, 60);
    db().exec(QStringLiteral("DELETE FROM Hesplan WHERE Sirano = :S"),
              {{QStringLiteral("S"), kdv}});
}
