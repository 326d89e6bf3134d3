/*
 * Fills a test company with rows whose totals can be worked out by hand, so that the general
 * status and the Ba/Bs statements can be checked figure by figure. SetUp prepares the tables, the
 * login and the layouts; a test then calls one of the two company builders, which send their rows
 * through ekle. Once a statement has run, satirlar reads one side of it back from the work table
 * as text. The amounts and dates depend on each other, so changing one row can move several
 * expected figures.
 */
#include "genel_durum_fixture.h"

#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "workdb/work_tables.h"

#include <array>
#include <tuple>

void GenelDurumTest::SetUp() {
    CompanyTest::SetUp();
    // A skip or a fatal failure in the base SetUp only leaves that function, so it has to be asked
    // about here; otherwise the tables would be created for a company that was never set up.
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Kasa",     "Kasahar",  "Bankalar", "Bankahar", "Genelgid", "Gidertur",
                  "Giderbas", "Carikart", "Carihar",  "Dovizler", "Dovkur",   "Fatura",
                  "Fatsatir", "Akalis",   "Cek",      "Senet",    "Stokkart", "Stokhar",
                  "Personel", "Perhar",   "Params",   "Carigrup"});
    db().attachWork(company_->workLocation());
    ormo::db::Schema calisma;
    // Both definitions go into one schema, so the single list of names below can draw on either of
    // them.
    PersonelRaporlamaCalismaTablolariTanimla(calisma);
    DepoUretimCalismaTablolariTanimla(calisma);
    createTables(calisma,
                 {"DGenduraktif", "DGendurpasif", "Dgendurstok", "DTempbabsrapor", "Dbabsrapayr",
                  "Dbabsrapor", "OpenRecMaliyetTmp", "Envstoks"},
                 true);
    logIn(QStringLiteral("Genel"), QString(20, u'1'));
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
}

// The map keys become both the column names and the named placeholders, and the map itself is
// passed on to bind them. At least one column is needed, or the statement would be "INSERT INTO T
// () VALUES ()". Table and column names go in as plain text, only the values are bound. Columns
// left out get whatever the table gives by default.
void GenelDurumTest::ekle(const QString& tablo, const QVariantMap& alanlar) {
    QStringList adlar, yerler;
    for (auto it = alanlar.begin(); it != alanlar.end(); ++it) {
        adlar << it.key();
        yerler << u':' + it.key();
    }
    db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(tablo, adlar.join(u','), yerler.join(u',')),
              alanlar);
}

// Besides reading, this checks the numbering: Satirno has to run 1, 2, 3 without a gap or a
// repeat. A wrong number is reported but does not stop the reading, so the caller still gets all
// lines to compare.
QStringList GenelDurumTest::satirlar(const QString& tablo) {
    ormo::db::Query q(db(), QStringLiteral("SELECT * FROM ") + db().work(tablo) +
                                QStringLiteral(" ORDER BY Satirno"));
    QStringList out;
    int beklenen = 1;
    for (q.open(); !q.eof(); q.next()) {
        EXPECT_EQ(q.asInt(QStringLiteral("Satirno")), beklenen++) << tablo.toStdString();
        // The amount is written in Qt's default short form with six significant digits: 1000.0
        // becomes "1000", and a seven-digit amount would turn into exponent form. Keep test
        // amounts small enough for this.
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(q.asInt(QStringLiteral("AnaKod")))
                   .arg(q.asText(QStringLiteral("Aciklama")))
                   .arg(q.asDouble(QStringLiteral("Tutar")))
                   .arg(q.asInt(QStringLiteral("Sermaye")));
    }
    return out;
}

namespace {

// A cancel mark, or none at all (NULL) where the text is missing.
QVariant iptalAlani(const char* iptal) {
    // The null still carries the QString type, so a missing mark is stored as NULL while "" stays
    // an empty text; the tests need both to count as not cancelled.
    return iptal ? QVariant(S(iptal)) : QVariant(QMetaType::fromType<QString>());
}

} // namespace

void GenelDurumTest::genelDurumSirketi() {
    ekle(S("Dovizler"), {{S("Sirano"), 5}, {S("Dovkod"), S("USD")}, {S("Dovacik"), S("Dolar")}});
    ekle(S("Dovizler"), {{S("Sirano"), 6}, {S("Dovkod"), S("EUR")}, {S("Dovacik"), S("Avro")}});
    // Only currency 5 gets a rate, so 100 dollars are worth 3000. Currency 6 has none, which is
    // why the 50 euros in box 3 are expected as a line of amount 0.
    ekle(S("Dovkur"), {{S("Dovsira"), 5}, {S("Tarih"), kBit}, {S("Kur1"), 30.0}});
    // One counter supplies the keys of several movement tables. They stay unique within each
    // table, and well below 900, where a test starts numbering its own extra rows.
    int no = 0;
    const std::pair<int, int> kasalar[] = {{1, 0}, {2, 5}, {3, 6}};
    for (const auto& [kasa, doviz] : kasalar)
        ekle(S("Kasa"),
             {{S("Sirano"), kasa}, {S("Kasakod"), S("K%1").arg(kasa)}, {S("Dovsira"), doviz}});
    // Box 1 receives 1000 on 10 March and pays out 200 on 2 April. The payment lies after the
    // period, so the box must show 1000 and not 800.
    const auto satir1 =
        std::to_array<std::tuple<int, QDate, double, double>>({{1, kBas.addDays(9), 1000.0, 0.0},
                                                               {1, kBit.addDays(2), 0.0, 200.0},
                                                               {2, kBas, 100.0, 0.0},
                                                               {3, kBas, 50.0, 0.0}});
    for (const auto& [kasa, gun, giren, cikan] : satir1)
        ekle(S("Kasahar"), {{S("Sirano"), ++no},
                            {S("Kasasira"), kasa},
                            {S("Tarih"), gun},
                            {S("Giren"), giren},
                            {S("Cikan"), cikan}});
    // The balances are 300, -300 and 0: one account that owes, one that is owed and one that must
    // add to neither total.
    const auto satir2 = std::to_array<std::tuple<int, double, double>>(
        {{1, 500.0, 200.0}, {2, 100.0, 400.0}, {3, 50.0, 50.0}});
    for (const auto& [kod, borc, alacak] : satir2)
        ekle(S("Carikart"), {{S("Crsirano"), kod},
                             {S("Carikod"), S("C%1").arg(kod)},
                             {S("Unvan"), S("Cari %1").arg(kod)},
                             {S("Borc"), borc},
                             {S("Alacak"), alacak}});
    // Purchases: one counted (without a cancel mark at all), one cancelled. Sales: two invoices
    // of three lines for C1, collected twice, and a cancelled one.
    const auto fatura = [&](int sira, int tur, double ara, double kdv, const char* iptal) {
        ekle(S("Fatura"), {{S("Sirano"), sira},
                           {S("Crsirano"), 1},
                           {S("Ftur"), tur},
                           {S("Fcalistipi"), tur},
                           {S("Ftarih"), kBas.addDays(sira)},
                           {S("Fbelgeno"), S("F%1").arg(sira)},
                           {S("Faratoplam"), ara},
                           {S("Fkdvtop"), kdv},
                           {S("Ffatgisktop"), 0.0},
                           {S("Fotvtop"), 0.0},
                           {S("Ftutar"), ara + kdv},
                           {S("Iptal"), iptalAlani(iptal)}});
    };
    // Of the purchases only 1000 counts. The sales come to 590 + 1180 = 1770 with their tax, and
    // the 999 must not appear.
    fatura(1, 1, 1000, 0, nullptr);
    fatura(2, 1, 500, 0, "x");
    fatura(3, 2, 500, 90, "");
    fatura(4, 2, 1000, 180, "");
    fatura(5, 2, 999, 0, "x");
    // Each invoice gets quantities 1 + 2 + 3 = 6, so the two valid sales hold 12. The cancelled
    // invoice 5 has lines as well, to show that they are left out with it. Line keys are built
    // from the invoice, as in 31 to 33 for invoice 3.
    for (int f : {3, 4, 5})
        for (int m = 1; m <= 3; ++m)
            ekle(S("Fatsatir"),
                 {{S("FsSirano"), f * 10 + m}, {S("Ffatsirano"), f}, {S("FsMiktar"), double(m)}});
    // Two collections of 100 and 50 make 150, and the payment is 30. Having two collections shows
    // up a join that would double the invoice sums.
    const auto satir3 =
        std::to_array<std::tuple<int, int, double>>({{1, 1, 100.0}, {1, 1, 50.0}, {2, 2, 30.0}});
    for (const auto& [tur, islem, miktar] : satir3)
        ekle(S("Carihar"), {{S("Cariharkod"), ++no},
                            {S("Crsirano"), 1},
                            {S("Tur"), tur},
                            {S("Islem"), islem},
                            {S("Tarih"), kBas.addDays(3)},
                            {S("Miktar"), miktar}});
    // Account 1 holds 800 - 300 = 500 with 40 blocked; account 2 holds 10 dollars, worth 300 at
    // the rate above.
    ekle(S("Bankalar"), {{S("Sirano"), 1},
                         {S("Dovcins"), 0},
                         {S("Yatan"), 800.0},
                         {S("Cekilen"), 300.0},
                         {S("Kkartbak"), 40.0}});
    ekle(S("Bankalar"), {{S("Sirano"), 2},
                         {S("Dovcins"), 5},
                         {S("Yatan"), 10.0},
                         {S("Cekilen"), 0.0},
                         {S("Kkartbak"), 0.0}});
    // One movement for each of three lines: 250 paid in, 120 received by transfer and 70 drawn.
    const auto satir4 =
        std::to_array<std::tuple<int, int, double>>({{1, 0, 250.0}, {4, 1, 120.0}, {2, 0, 70.0}});
    for (const auto& [tur, calisma, miktar] : satir4)
        ekle(S("Bankahar"), {{S("Sirano"), ++no},
                             {S("Hesap"), 1},
                             {S("Tur"), tur},
                             {S("Calismatip"), calisma},
                             {S("Tarih"), kBas},
                             {S("Miktar"), miktar}});
    // The first person owes 100 - 30 = 70 and the second is owed 50. Only the net of 20 is
    // expected, on the asset side.
    ekle(S("Personel"), {{S("Persirano"), 1},
                         {S("Perkod"), S("P1")},
                         {S("Perissoy"), S("Ayşe")},
                         {S("Peraldigi"), 100.0},
                         {S("Perverdigi"), 30.0}});
    ekle(S("Personel"), {{S("Persirano"), 2},
                         {S("Perkod"), S("P2")},
                         {S("Perissoy"), S("Ali")},
                         {S("Peraldigi"), 0.0},
                         {S("Perverdigi"), 50.0}});
    // The 60 is expected as paid to staff, the 500 only in PersonelMaasToplami.
    const auto satir5 = std::to_array<std::pair<int, double>>({{2, 60.0}, {1, 500.0}});
    for (const auto& [tur, miktar] : satir5)
        ekle(S("Perhar"), {{S("Perharkod"), ++no},
                           {S("Persirano"), 1},
                           {S("Phtur"), tur},
                           {S("Phtarih"), kBas},
                           {S("Phmiktar"), miktar}});
    // Cheques: in the portfolio, at the bank, given, and endorsed before the period.
    const auto satir6 =
        std::to_array<std::tuple<int, int, double, QDate>>({{2, 0, 1000.0, kBas},
                                                            {4, 3, 200.0, kBas},
                                                            {1, 0, 300.0, kBas},
                                                            {2, 2, 400.0, kBas.addDays(-1)}});
    // The first two are the cheques received in the period, 1200 together. The 400 is dated one
    // day before it and must stay out of that sum.
    for (const auto& [tur, durum, tutar, gun] : satir6)
        ekle(S("Cek"), {{S("Csirano"), ++no},
                        {S("Ccrsirano"), 1},
                        {S("Ctur"), tur},
                        {S("Cdurum"), durum},
                        {S("Ctutar"), tutar},
                        {S("Calvertar"), gun},
                        {S("Cvade"), gun.addDays(30)}});
    ekle(S("Senet"), {{S("Ssirano"), ++no},
                      {S("Scrsirano"), 1},
                      {S("Stur"), 2},
                      {S("Sdurum"), 0},
                      {S("Stutar"), 150.0},
                      {S("Salvertar"), kBas}});
    ekle(S("Gidertur"), {{S("Sirano"), 1}, {S("Gidkod"), S("G1")}, {S("Aciklama"), S("Kira")}});
    // Expense type 9 has no card in Gidertur. Its 25 must still be in the total of 100, and it
    // shows in the expense list with an empty code.
    const auto satir7 = std::to_array<std::pair<int, double>>({{1, 75.0}, {9, 25.0}});
    for (const auto& [tur, miktar] : satir7)
        ekle(S("Genelgid"), {{S("Sirano"), ++no},
                             {S("Gidsirano"), tur},
                             {S("Tarih"), kBas},
                             {S("Miktar"), miktar}});
    // Stock: S1 carries 6 in, makes 4 and sells 4; S2 takes 2 and gives 5.
    ekle(S("Stokkart"), {{S("Stsirano"), 1},
                         {S("Stokkod"), S("S1")},
                         {S("Stokadi"), S("Bir")},
                         {S("Alinan"), 10.0},
                         {S("Satilan"), 4.0},
                         {S("Fiyat1"), 5.0},
                         {S("Fiyat4"), 8.0},
                         {S("Uruntipi"), 1}});
    // On hand there are 6 of S1 and -3 of S2. At Fiyat1 they cancel out, 6 x 5 - 3 x 10 = 0; at
    // Fiyat4 they leave 6 x 8 - 3 x 10 = 18.
    ekle(S("Stokkart"), {{S("Stsirano"), 2},
                         {S("Stokkod"), S("S2")},
                         {S("Stokadi"), S("İki")},
                         {S("Alinan"), 2.0},
                         {S("Satilan"), 5.0},
                         {S("Fiyat1"), 10.0},
                         {S("Fiyat4"), 10.0},
                         {S("Uruntipi"), 2}});
    // For S1 the price to be found is the 4.5 of key 2. Key 3 is higher and bears 9, but its type
    // 18 must not set a price, and key 4 is an outgoing row. Key 2 is dated before the period, so
    // its 6 are the opening stock.
    const auto satir8 = std::to_array<std::tuple<int, int, int, int, QDate, double, double>>(
        {{1, 1, 1, 70, kBas.addDays(4), 4.0, 0.0},
         {2, 1, 1, 13, kBas.addDays(-20), 6.0, 4.5},
         {3, 1, 1, 18, kBas, 0.0, 9.0},
         {4, 1, 2, 14, kBas.addDays(9), 4.0, 7.0},
         {5, 2, 1, 13, kBas, 2.0, 3.0},
         {6, 2, 2, 14, kBas, 5.0, 7.0}});
    for (const auto& [kod, kart, islem, tur, gun, miktar, fiyat] : satir8)
        ekle(S("Stokhar"), {{S("Stharkod"), kod},
                            {S("Stsirano"), kart},
                            {S("Stislem"), islem},
                            {S("Sttur"), tur},
                            {S("Sttarih"), gun},
                            {S("Stasilmik"), miktar},
                            {S("Stnetfiy"), fiyat}});
}

void GenelDurumTest::babsSirketi() {
    // 1 and 2 share a tax number; 3 reaches the limit (its counted invoice has no cancel mark
    // at all), 4 misses it by a kuruş; 5 has no tax number; 6 is left out by its special code.
    const struct {
        int kod;
        const char* unvan;
        const char* vergi;
        const char* ozkod;
    } kartlar[] = {{1, "Alfa", "111", ""},  {2, "Beta", "111", ""}, {3, "Gama", "333", ""},
                   {4, "Delta", "444", ""}, {5, "Epsilon", "", ""}, {6, "Zeta", "666", "X"}};
    // Alfa and Beta differ in everything but the tax number, so a statement that groups by it has
    // to bring their invoices together.
    for (const auto& k : kartlar)
        ekle(S("Carikart"), {{S("Crsirano"), k.kod},
                             {S("Carikod"), S("C%1").arg(k.kod)},
                             {S("Unvan"), S(k.unvan)},
                             {S("Vergi_no"), S(k.vergi)},
                             {S("Vergi_da"), S("VD")},
                             {S("Crozkod1"), S(k.ozkod)},
                             {S("Aktif"), 0}});
    // Against the limit of 1000, accounts 1 and 2 reach 500 and 600, enough only when added up to
    // 1100. Account 3 must stay at 1000, since its 500 is cancelled. The last row is the only
    // purchase, so the two directions can be told apart.
    const struct {
        int cari;
        int yon;
        double ara;
        const char* iptal;
    } faturalar[] = {{1, 2, 300, ""},       {1, 2, 200, ""},  {2, 2, 600, ""},
                     {3, 2, 1000, nullptr}, {3, 2, 500, "x"}, {4, 2, 999.99, ""},
                     {5, 2, 2000, ""},      {6, 2, 5000, ""}, {1, 1, 300, ""}};
    int no = 0;
    for (const auto& f : faturalar) {
        ++no;
        // The parts are set so that Faratoplam - Ffatgisktop + Fotvtop gives back the amount in
        // the list: for 300 that is 310 - 20 + 10. Leaving out any one part gives a different
        // base.
        ekle(S("Fatura"), {{S("Sirano"), no},
                           {S("Crsirano"), f.cari},
                           {S("Ftur"), f.yon},
                           {S("Fcalistipi"), f.yon},
                           {S("Ftarih"), kBas.addDays(no)},
                           {S("Fbelgeno"), S("F%1").arg(no)},
                           {S("Faratoplam"), f.ara + 10},
                           {S("Ffatgisktop"), 20.0},
                           {S("Fotvtop"), 10.0},
                           {S("Fkdvtop"), f.ara * 0.2},
                           {S("Ftutar"), f.ara * 1.2},
                           {S("Iptal"), iptalAlani(f.iptal)}});
    }
    // An expense slip of 1250 - 50 = 1200 net, with 240 as its 20 percent tax, for the account
    // that also has a sales invoice of exactly 1000.
    ekle(S("Giderbas"), {{S("Sirano"), 1},
                         {S("Crsirano"), 3},
                         {S("Fisno"), S("G1")},
                         {S("Tarih"), kBas},
                         {S("Aratoplam"), 1250.0},
                         {S("Isktutar"), 50.0},
                         {S("Kdvtutari"), 240.0}});
}
