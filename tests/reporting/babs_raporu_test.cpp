#include "genel_durum_fixture.h"
#include "platform/db/query.h"
#include "reporting/babs_raporu.h"

namespace {

class BaBs : public GenelDurumTest {
protected:
    void SetUp() override {
        GenelDurumTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // 1 and 2 share a tax number; 3 reaches the limit, 4 misses it by a kuruş; 5 has no
        // tax number; 6 is left out by its special code.
        const struct {
            int kod;
            const char* unvan;
            const char* vergi;
            const char* ozkod;
        } kartlar[] = {{1, "Alfa", "111", ""},  {2, "Beta", "111", ""}, {3, "Gama", "333", ""},
                       {4, "Delta", "444", ""}, {5, "Epsilon", "", ""}, {6, "Zeta", "666", "X"}};
        for (const auto& k : kartlar)
            ekle(S("Carikart"), {{S("Crsirano"), k.kod},
                                 {S("Carikod"), S("C%1").arg(k.kod)},
                                 {S("Unvan"), S(k.unvan)},
                                 {S("Vergi_no"), S(k.vergi)},
                                 {S("Vergi_da"), S("VD")},
                                 {S("Crozkod1"), S(k.ozkod)},
                                 {S("Aktif"), 0}});
        const struct {
            int cari;
            int yon;
            double ara;
            const char* iptal;
        } faturalar[] = {{1, 2, 300, ""},  {1, 2, 200, ""},  {2, 2, 600, ""},
                         {3, 2, 1000, ""}, {3, 2, 500, "x"}, {4, 2, 999.99, ""},
                         {5, 2, 2000, ""}, {6, 2, 5000, ""}, {1, 1, 300, ""}};
        int no = 0;
        for (const auto& f : faturalar) {
            ++no;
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
                               {S("Iptal"), S(f.iptal)}});
        }
        ekle(S("Giderbas"), {{S("Sirano"), 1},
                             {S("Crsirano"), 3},
                             {S("Fisno"), S("G1")},
                             {S("Tarih"), kBas},
                             {S("Aratoplam"), 1250.0},
                             {S("Isktutar"), 50.0},
                             {S("Kdvtutari"), 240.0}});
    }

    static BaBsFiltresi filtre() {
        BaBsFiltresi f;
        f.Tarbas = kBas;
        f.Tarbit = kBit;
        f.Ustlimit = 1000;
        return f;
    }

    // The report's rows as "code|title|tax number|documents|amount|number", in an order.
    QStringList satirlar(int siralama = 0) {
        ormo::db::Query q(db(), S("SELECT * FROM ") + db().work(S("Dbabsrapor")) + u' ' +
                                    BaBsSiralama(siralama));
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << S("%1|%2|%3|%4|%5")
                       .arg(q.asText(S("Unvan")).left(9), q.asText(S("Vergi_no")))
                       .arg(q.asInt(S("Belgesay")))
                       .arg(q.asDouble(S("RaporTutar")))
                       .arg(q.asText(S("Belgeno")));
        return out;
    }
    QStringList belgeler(const char* kosul) {
        ormo::db::Query q(db(), S("SELECT Belgeno FROM ") + db().work(S("Dbabsrapayr")) +
                                    S(" WHERE ") + S(kosul) + S(" ORDER BY Belgetar, Belgeno"));
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.asText(S("Belgeno"));
        return out;
    }
};

TEST_P(BaBs, SalesRowsPerTaxNumberAtTheLimitAndTheRestUnderZzzDiger) {
    BaBsFiltresi f = filtre();
    f.Nozkod[0] = S("X");
    f.Giderfis = 0; // "Bs Formu" ignores both expense options
    f.Carigidfat = 0;
    const BaBsSonucu s = BaBsRaporHazirla(db(), f);
    EXPECT_TRUE(s.VergiNoEksik);
    EXPECT_EQ(s.FaturaliEksikler, QList<int>{5});
    EXPECT_TRUE(s.GiderliEksikler.isEmpty());
    // Alfa's two invoices and Beta's one: 300 + 200 + 600; no number for three.
    // Gama's 1000 (its cancelled invoice nowhere) keeps its row with its one invoice; Delta's
    // 999,99 goes under "zzz-diğer".
    EXPECT_EQ(satirlar(), (QStringList{S("Alfa|111|3|1100|"), S("Gama|333|1|1000|F4"),
                                       S("zzz-diğer|zzz-diğer|1|999.99|")}));
    EXPECT_EQ(satirlar(2).front(), S("Alfa|111|3|1100|"));
    EXPECT_EQ(belgeler("Dahil = 1"), (QStringList{S("F1"), S("F2"), S("F3"), S("F4")}));
    EXPECT_EQ(belgeler("Dahil = 0"), (QStringList{S("F6"), S("F7"), S("F8")}))
        << "below the limit, without a tax number, outside the conditions";
    ormo::db::Query q(db(), S("SELECT Kdvtutar, Otvtutar, Belgetar FROM ") +
                                db().work(S("Dbabsrapor")) + S(" WHERE Vergi_no = '333'"));
    q.open();
    EXPECT_DOUBLE_EQ(q.asDouble(S("Kdvtutar")), 200);
    EXPECT_EQ(q.asDate(S("Belgetar")), kBas.addDays(4));
}

TEST_P(BaBs, PurchasesTakeTheExpensesAndAnEmptySlipRowGoesUnderTheLimit) {
    BaBsFiltresi f = filtre();
    f.Raportipi = 0;
    f.Giderfis = 0;
    const BaBsSonucu s = BaBsRaporHazirla(db(), f);
    EXPECT_TRUE(s.FaturaliEksikler.isEmpty());
    // Gama: its expense invoice 1200, shown by its number; Alfa's purchase 300 and the empty
    // slip row below the limit.
    EXPECT_EQ(satirlar(), (QStringList{S("Gama|333|1|1200|G1"), S("zzz-diğer|zzz-diğer|1|300|")}));
    // A limit of 0 keeps every row; the slip row with it.
    f.Ustlimit = 0;
    BaBsRaporHazirla(db(), f);
    EXPECT_EQ(satirlar(), (QStringList{S("Alfa|111|1|300|F9"), S("Delta|444|0|0|"),
                                       S("Gama|333|1|1200|G1"), S("Zeta|666|0|0|"),
                                       S("zz-fiş to|zz-fiş|0|0|"), S("zzz-diğer|zzz-diğer|0|0|")}));
}

ORMO_COMPANY_BACKENDS(BaBs);

} // namespace
