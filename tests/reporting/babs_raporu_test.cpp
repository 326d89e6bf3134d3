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
        babsSirketi();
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
