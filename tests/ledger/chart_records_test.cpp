/*
 * Tests the chart of accounts from a single code up to bulk work: code checks, saving, deleting,
 * listing, loading the standard plan and writing account codes to stock cards. Each test starts
 * from the tables of ChartTest and adds the data it needs, parents first. A refused check, save or
 * delete comes back as message text and an empty string means success, so whole messages are
 * compared. A faulty plan file and a refused stock column throw instead.
 */
#include "chart_fixture.h"

#include "admin/admin_error.h"
#include "admin/standard_chart.h"
#include "ledger/hesplan_kaydet.h"
#include "ledger/hesplan_liste.h"
#include "ledger/hesplan_record.h"
#include "ledger/standart_hesap_plani.h"
#include "platform/db/query.h"
#include "stock/stok_muhasebe_kodlari.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A suite of its own, so that the backends named below apply to these tests and not to others
// built on ChartTest.
class ChartRecords : public ChartTest {};
ORMO_COMPANY_BACKENDS(ChartRecords);

TEST_P(ChartRecords, TheCodeChecksRefuseInTheirOrderAndNameTheFirstFaultyParent) {
    account(QStringLiteral("100"));
    account(QStringLiteral("120"));
    account(QStringLiteral("120.01"));
    account(QStringLiteral("120.01.001"));
    // The line on 153 makes it an account with movements, which is what the 153.01 case must be
    // refused for.
    line(account(QStringLiteral("153")), 10, 0);
    account(QStringLiteral("600"));
    const QString var = QStringLiteral("Dikkat !.. Bu Hesap Kodu Önceden Tanımlanmış !..");
    const QString altlar = QStringLiteral(
        " kodlu hesabın altında tanımlanmış alt hesaplar var. Hesap kodunu değiştiremezsiniz. !..");
    // Mode 1 is a new account and mode 2 an edit, with eski holding the code before the change.
    // The message depends on the chart above: 120.02.001 names 120.02 and not 120, because 120
    // exists. 120.01 may not become 120.02 while 120.01.001 lies under it, but saving it with its
    // code unchanged is accepted. 100.5 passes, so a sub-level may have a single digit.
    const struct {
        const char* kod;
        const char* eski;
        int mod;
        QString mesaj;
    } durumlar[] = {
        {"", "", 1, QStringLiteral("Lütfen Hesap Kodunu Giriniz !..")},
        {"10", "", 1, QStringLiteral("Dikkat !.. Hesap Kodu En Az 3 Hane Olmalıdır.")},
        {"1000", "", 1, QStringLiteral("Hesap Kodunu Doğru Tanımlamamışsınız. Örnek 100.01.001")},
        {"130.01", "", 1,
         QStringLiteral("Tanımsız Hesap Kodu : 130 Alt Hesap Tanımlarken Önce Üst Hesapları "
                        "Açmalısınız.")},
        {"120.02.001", "", 1,
         QStringLiteral("Tanımsız Hesap Kodu : 120.02 Alt Hesap Tanımlarken Önce Üst Hesapları "
                        "Açmalısınız.")},
        {"153.01", "", 1,
         QStringLiteral("Üst hesaba hareket girilmiş : 153 Alt hesap açamazsınız.")},
        {"600.01", "600", 2,
         QStringLiteral("Ana Hesap Kodunu Alt Hesap Olarak Değiştiremezsiniz !..")},
        {"100", "", 1, var},
        {" 100", "", 1, var},
        {"120", "100", 2, var},
        {"120.02", "120.01", 2, QStringLiteral("120.01") + altlar},
        {"100.5", "", 1, QString()},
        {"120.01", "120.01", 2, QString()},
        {"120.01.002", "", 1, QString()},
    };
    // One query object serves all the cases, so HesapKoduHatasi must leave it reusable after a
    // refusal as well as after a pass.
    ormo::db::Query q(db());
    for (const auto& d : durumlar)
        EXPECT_EQ(
            HesapKoduHatasi(q, QString::fromLatin1(d.kod), QString::fromLatin1(d.eski), d.mod),
            d.mesaj)
            << d.kod;
}

TEST_P(ChartRecords, ASaveTrimsTheCodeSetsTheLevelAndTakesAKeyPastTheStoredOnes) {
    // Written by plain SQL, so the counter in Msiranum does not learn of key 40. The next save
    // must still give 41, which takes a look at the keys stored in Hesplan.
    db().exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (40, '100', "
                             "'KASA')"));
    HesplanKaydi k;
    HesplanTemizle(k);
    k.Mod = 1;
    k.Hesapkod = QStringLiteral(" 100.01.001 ");
    // The refused save must use up no key and leave k fit for a second try: the parent then gets
    // 41, and the same record is saved with 42.
    EXPECT_EQ(HesplanKaydet(db(), QString(), k),
              QStringLiteral("Tanımsız Hesap Kodu : 100.01 Alt Hesap Tanımlarken Önce Üst "
                             "Hesapları Açmalısınız."));
    EXPECT_EQ(account(QStringLiteral(" 100.01 ")), 41);
    EXPECT_EQ(HesplanKaydet(db(), QString(), k), QString());
    EXPECT_EQ(k.Sirano, 42);
    // In Msiranum the Hesapkod column holds the last key given out for accounts, not an account
    // code.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Msiranum.Hesapkod FROM Msiranum")).toInt(), 42);

    HesplanKaydi okunan;
    ormo::db::Query q(db());
    HesplanOku(QStringLiteral("100.01.001"), q, okunan);
    ASSERT_EQ(okunan.Bulundu, 1);
    // The level follows the parts of the code: 100.01.001 has three, so 3. The standard plan test
    // shows 120 at level 1 and the two-digit group 12 at level 0.
    EXPECT_EQ(okunan.Seviye, 3);
    okunan.Ozelkod1 = QStringLiteral("A");
    okunan.Ozelkod2 = QStringLiteral("B");
    okunan.Ozelkod3 = QStringLiteral("C");
    okunan.Mod = 2;
    // An edit passes the code as it was read as the old code. The key stays 42, so voucher lines
    // that refer to the account by key remain attached to it.
    EXPECT_EQ(HesplanKaydet(db(), okunan.Hesapkod, okunan), QString());
    HesplanKaydi tekrar;
    HesplanOku(QStringLiteral("100.01.001"), q, tekrar);
    EXPECT_EQ(tekrar.Ozelkod1 + tekrar.Ozelkod2 + tekrar.Ozelkod3, QStringLiteral("ABC"));
    EXPECT_EQ(tekrar.Sirano, 42);
    // A read that finds nothing sets Bulundu to -1 but leaves the code of the previous read in the
    // record, so callers must test Bulundu before they use the other fields.
    HesplanOku(QStringLiteral("999"), q, tekrar);
    EXPECT_EQ(tekrar.Bulundu, -1);
    EXPECT_EQ(tekrar.Hesapkod, QStringLiteral("100.01.001"));
}

TEST_P(ChartRecords, OfTwoUsersSavingOneCodeTheSecondIsToldItIsTaken) {
    auto ikinci = company_->connect(QStringLiteral("ikinci"));
    account(QStringLiteral("320"));
    HesplanKaydi k;
    HesplanTemizle(k);
    k.Mod = 1;
    k.Hesapkod = QStringLiteral("320.01");
    // Copied before the first save, so both users start from the same unsaved record and l knows
    // nothing of the key that k receives.
    HesplanKaydi l = k;
    EXPECT_EQ(HesplanKaydet(db(), QString(), k), QString());
    EXPECT_EQ(HesplanKaydet(*ikinci, QString(), l),
              QStringLiteral("Dikkat !.. Bu Hesap Kodu Önceden Tanımlanmış !.."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Hesplan WHERE Hesapkod = '320.01'")), 1);
}

TEST_P(ChartRecords, ADeleteIsRefusedForAnAccountWithLinesButNotForOneWithSubAccounts) {
    const int s120 = account(QStringLiteral("120"));
    account(QStringLiteral("120.01"));
    const int s100 = account(QStringLiteral("100"));
    line(s100, 5, 0);
    EXPECT_EQ(HesplanSil(db(), s100, QStringLiteral("100")),
              QStringLiteral("Bu hesaba hareket girilmiş. Silemezsiniz."));
    // Only the account's own lines block a delete. 120 goes although 120.01 lies under it, which
    // leaves 120.01 and 100, hence the count of 2.
    EXPECT_EQ(HesplanSil(db(), s120, QStringLiteral("120")), QString());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Hesplan")), 2);
}

TEST_P(ChartRecords, TheListFiltersOnBoundValuesAndSumsOnlyTheAccountsOwnLines) {
    account(QStringLiteral("120"), QStringLiteral("ALICILAR"));
    const int s12001 = account(QStringLiteral("120.01"), QStringLiteral("Yurt içi %50 alıcılar"));
    account(QStringLiteral("320"), QStringLiteral("SATICILAR"));
    line(s12001, 100, 30);
    line(s12001, 20, 0);
    const auto satirlar = [&](const HesplanFiltresi& f, bool bakiyeli) {
        const HesplanListeSorgusu s = HesplanListesi(f, bakiyeli);
        ormo::db::Query q(db(), s.Select + QStringLiteral(" ORDER BY Hesplan.Hesapkod"));
        // The select text carries only placeholders for the filter, so the values must be bound
        // after the text is set and before the query is opened.
        s.Bagla(q);
        QStringList r;
        // A null sum is written as "-" to keep an account without lines apart from one whose
        // balance is 0.
        for (q.open(); !q.eof(); q.next())
            r << q.asText(QStringLiteral("Hesapkod")) + u'=' +
                     (q.isNull(QStringLiteral("TopBak"))
                          ? QStringLiteral("-")
                          : QString::number(q.asDouble(QStringLiteral("TopBak"))));
        return r;
    };
    HesplanFiltresi f;
    // 120.01 gives 100 - 30 + 20 = 90. Its parent 120 stays null, because the lines of
    // sub-accounts are not added up into it.
    EXPECT_EQ(satirlar(f, true), QStringList({QStringLiteral("120=-"), QStringLiteral("120.01=90"),
                                              QStringLiteral("320=-")}));
    // Without balances the TopBak column is still there and reads 0, so callers can fetch it in
    // both modes.
    EXPECT_EQ(satirlar(f, false), QStringList({QStringLiteral("120=0"), QStringLiteral("120.01=0"),
                                               QStringLiteral("320=0")}));
    f.AdIcinde = QStringLiteral("%50");
    EXPECT_EQ(satirlar(f, true), QStringList({QStringLiteral("120.01=90")}));
    f.AdIcinde = QStringLiteral("ALICI");
    EXPECT_EQ(satirlar(f, false).size(), 2);
    f = {};
    // Both ends of the range count: 120.01 and 320 are listed, while 120 sorts before the start.
    f.KodBas = QStringLiteral("120.01");
    f.KodBit = QStringLiteral("320");
    EXPECT_EQ(satirlar(f, false).size(), 2);
    EXPECT_FALSE(f.Bos());
    // The column name is matched regardless of case, and a name that is not a sort column gives 0.
    EXPECT_EQ(HesplanSiralamaNo(QStringLiteral("OZELKOD2")), 4);
    EXPECT_EQ(HesplanSiralamaNo(QStringLiteral("Borc")), 0);
}

TEST_P(ChartRecords, TheParentCheckNamesAnAccountWithLinesAndDeeperSubAccounts) {
    const int s100 = account(QStringLiteral("100"));
    line(account(QStringLiteral("100.1")), 1, 0);
    account(QStringLiteral("100.10"));
    // A code with lines beginning another code with as many "." is no parent.
    EXPECT_EQ(AltHesabiOlanHareketliHesap(db()), QString());
    // Now 100 has lines of its own and 100.1 lies one level deeper, so it is reported.
    line(s100, 1, 0);
    EXPECT_EQ(AltHesabiOlanHareketliHesap(db()), QStringLiteral("100"));
    const int s120 = account(QStringLiteral("120"));
    account(QStringLiteral("120.01"));
    line(s120, 1, 0);
    // 100 and 120 both break the rule by now, but the check names one account only, here the lower
    // code.
    EXPECT_EQ(AltHesabiOlanHareketliHesap(db()), QStringLiteral("100"));
}

TEST_P(ChartRecords, TheShippedStandardPlanLoadsOnceAndKeepsWhatTheChartHas) {
    const ormo::admin::LoadedChart yuklenen = ormo::admin::loadStandardChart(Dm->DBK_Zodozezel);
    EXPECT_GT(yuklenen.groups, 50);
    EXPECT_GT(yuklenen.accounts, 200);
    // Saved before the plan is opened, so the plan's own 100 meets an existing code and must not
    // overwrite its name.
    account(QStringLiteral("100"), QStringLiteral("Merkez Kasa"));
    int adimlar = 0;
    const int eklenen =
        StandartHesapPlaniAc(db(), Dm->DBK_Zodozezel, [&](int, int, int) { ++adimlar; });
    // The existing 100 is not counted as added, but the progress callback still runs for it. With
    // 60 groups and 250 accounts, for example, 309 would be added in 310 steps.
    EXPECT_EQ(eklenen, yuklenen.groups + yuklenen.accounts - 1);
    EXPECT_EQ(adimlar, yuklenen.groups + yuklenen.accounts);
    EXPECT_EQ(StandartHesapPlaniAc(db(), Dm->DBK_Zodozezel), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Hesapadi FROM Hesplan WHERE Hesapkod = '100'")),
              QStringLiteral("Merkez Kasa"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Hesapadi FROM Hesplan WHERE Hesapkod = '191'")),
              QStringLiteral("İNDİRİLECEK KDV"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Seviye FROM Hesplan WHERE Hesapkod = '12'")).toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Seviye FROM Hesplan WHERE Hesapkod = '120'")).toInt(),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Acan FROM Hesplan WHERE Hesapkod = '120'")),
              QStringLiteral("ALI"));
    // The bulk load has to give each account a key of its own, since voucher lines refer to
    // accounts by Sirano.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Sirano) FROM Hesplan")),
              count(QStringLiteral("SELECT COUNT(*) FROM Hesplan")));
}

TEST_P(ChartRecords, AChartFileWithAFaultyLineIsRefusedWhole) {
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("plan.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Code and name are separated by a tab, and the last code has a letter in it. The good lines
    // before it would leave rows behind if the file were stored line by line, so the count of 0
    // shows that nothing was kept.
    f.write("# deneme\n1\tVARLIKLAR\n100\tKASA\n1A0\tYANLIS\n");
    // Closing writes out the buffered text; without it the loader could read an empty or partial
    // file.
    f.close();
    EXPECT_THROW(ormo::admin::loadStandardChart(Dm->DBK_Zodozezel, f.fileName()),
                 ormo::admin::AdminError);
    EXPECT_EQ(Dm->DBK_Zodozezel.scalar(QStringLiteral("SELECT COUNT(*) FROM Defhesap")).toInt(), 0);
}

TEST_P(ChartRecords, TheBulkStockCodeWritesOneColumnOfOneGroupWhereItIsEmpty) {
    // The cards cover an empty code, a filled one, an empty one in another group and, through
    // nullptr, an SQL NULL.
    const struct {
        int Stsirano;
        int Grup;
        const char* Muhsatkod;
    } kartlar[] = {{1, 1, ""}, {2, 1, "600.02"}, {3, 2, ""}, {4, 1, nullptr}};
    for (const auto& k : kartlar)
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokgrup, Muhsatkod) "
                                 "VALUES (:S, :S2, :G, :M)"),
                  {{QStringLiteral("S"), k.Stsirano},
                   {QStringLiteral("S2"), QString::number(k.Stsirano)},
                   {QStringLiteral("G"), k.Grup},
                   {QStringLiteral("M"),
                    k.Muhsatkod ? QVariant(QString::fromLatin1(k.Muhsatkod)) : QVariant()}});
    // With the empty-only flag set and group 1, cards 1 and 4 are written, so NULL counts as
    // empty. Card 2 keeps 600.02 and card 3 is in group 2.
    EXPECT_EQ(
        StokMuhasebeKoduAta(db(), QStringLiteral("Muhsatkod"), QStringLiteral("600.01"), true, 1),
        2);
    const auto kodlar = [&] {
        QStringList r;
        ormo::db::Query q(db(), QStringLiteral("SELECT Muhsatkod FROM Stokkart ORDER BY Stsirano"));
        for (q.open(); !q.eof(); q.next())
            r << q.asText(QStringLiteral("Muhsatkod"));
        return r.join(u',');
    };
    EXPECT_EQ(kodlar(), QStringLiteral("600.01,600.02,,600.01"));
    // With the flag off and -2 as the group, the four cards of both groups are overwritten, 600.02
    // included.
    EXPECT_EQ(
        StokMuhasebeKoduAta(db(), QStringLiteral("Muhsatkod"), QStringLiteral("600"), false, -2),
        4);
    EXPECT_EQ(kodlar(), QStringLiteral("600,600,600,600"));
    // Stokadi is a real column of Stokkart, but not one this routine may write. A column name
    // cannot be bound like a value, so it has to be checked before it goes into the SQL.
    EXPECT_THROW(
        StokMuhasebeKoduAta(db(), QStringLiteral("Stokadi"), QStringLiteral("x"), false, 0),
        ormo::db::DbError);
}

} // namespace
