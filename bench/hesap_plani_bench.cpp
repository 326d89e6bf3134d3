// The chart of accounts with balances: 5,000 accounts over 1,000,000 voucher lines, opened as
// its list opens it (the row count, the first page, the last page) in code order and in name
// order. SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "ledger/hesplan_liste.h"
#include "ledger/hesplan_record.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

const int kHesapSayisi = bench::adet(5000);
const int kSatirSayisi = bench::adet(1000000);
constexpr int kSayfa = 50;

class SirketVeritabani : public bench::Sirket {
public:
    explicit SirketVeritabani(bool maria) : Sirket(maria) {
        ormo::db::Transaction t(baglanti);
        ormo::db::Query hesap(baglanti, HesplanEkleSql());
        for (int i = 1; i <= kHesapSayisi; ++i) {
            HesplanKaydi k;
            HesplanTemizle(k);
            k.Sirano = i;
            // The number i at the end keeps codes unique, and the prefix repeats every 500
            // accounts: 1 gives 101.0001, 500 gives 100.0500 and 501 gives 101.0501. Code order
            // therefore differs from the order of insertion.
            k.Hesapkod = QStringLiteral("%1.%2").arg(100 + i % 500).arg(i, 4, 10, QLatin1Char('0'));
            // 7919 shares no factor with 5,000, so at that size the names are a shuffle of 0 to
            // 4,999 without repeats; account 1 becomes Hesap 2919.
            k.Hesapadi = QStringLiteral("Hesap %1").arg((i * 7919) % kHesapSayisi);
            HesplanYaz(hesap, k);
        }
        ormo::db::Query satir(baglanti, QStringLiteral("INSERT INTO Fissat (Fhsirano, Hessirano, "
                                                       "Borc, Alacak) VALUES (:F, :H, :B, :A)"));
        for (int i = 0; i < kSatirSayisi; ++i) {
            satir.bind(QStringLiteral("F"), i / 4 + 1)
                .bind(QStringLiteral("H"), 1 + (i * 31) % kHesapSayisi)
                .bind(QStringLiteral("B"), i % 2 ? 0.0 : 10.0 + i % 97)
                .bind(QStringLiteral("A"), i % 2 ? 10.0 + i % 89 : 0.0);
            satir.execSql();
        }
        t.commit();
    }
};

// Times building the list, its count and both pages together. The sira text is the column the list
// is ordered by.
void ac(benchmark::State& state, const char* sira) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    SirketVeritabani db(maria);
    const HesplanListeSorgusu s = HesplanListesi({}, true);
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        const ormo::db::ListQuery liste(db.baglanti, s.Select, QLatin1String(sira),
                                        QStringLiteral("Sirano"), s.Bagla);
        const int toplam = liste.count();
        int okunan = 0;
        // With 5,000 accounts the pages start at 0 and 4,950. A list of 50 rows or fewer gives 0
        // twice, so its page is read twice.
        for (const int ilk : {0, std::max(0, toplam - kSayfa)})
            for (const ormo::db::ListQuery::Part& p : liste.sliceParts(ilk, kSayfa, toplam)) {
                ormo::db::Query q(db.baglanti);
                liste.openPart(q, p);
                // Looks at the balance column in every row, so the loop touches a value besides
                // moving on; rows where it is null are not counted.
                for (; !q.eof(); q.next())
                    okunan += q.isNull(QStringLiteral("Borc")) ? 0 : 1;
            }
        benchmark::DoNotOptimize(okunan);
        state.SetIterationTime(static_cast<double>(sure.nsecsElapsed()) / 1e9);
    }
}

} // namespace

// No iteration count is fixed, so the library may call ac several times while settling on one, and
// each call builds the database again. UseManualTime makes it go by the time ac reports, not by
// that setup.
BENCHMARK_CAPTURE(ac, kod_sirasi, "Hesplan.Hesapkod")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ac, ad_sirasi, "Hesplan.Hesapadi")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
