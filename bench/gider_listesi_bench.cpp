// The expense list over 200,000 entries (half invoices, half slips), read on demand as the grid
// reads it: the time until its first page can be shown, until its last row (where the window
// opens) and of a search key in the order by document number. SQLite always; MariaDB when
// ORMO_TEST_MARIADB_* name a server.

#include "cashbank/genelgid_record.h"
#include "cashbank/gider_faturalari/gider_listesi.h"
#include "cashbank/giderbas_record.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"

#include "bench_support.h"
#include <QElapsedTimer>
#include <QTime>
#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

const int kKayitSayisi = bench::adet(200000);
constexpr int kDilim = 100; // the grid's slice
const QDate kIlkGun(2016, 1, 1);

// Starts from one account, number 1, and one expense type, number 1, which the generated entries
// below refer to. The entries go through two prepared inserts, one for each kind, inside a single
// transaction.
class SirketVeritabani : public bench::Sirket {
public:
    explicit SirketVeritabani(bool maria) : Sirket(maria) {
        baglanti.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES (1, "
                                     "'320.1', 'Aslan Ltd')"));
        baglanti.exec(QStringLiteral("INSERT INTO Gidertur (Sirano, Gidkod, Aciklama) VALUES (1, "
                                     "'YAKIT', 'Yakıt')"));
        ormo::db::Query fatura(baglanti, GiderbasEkleSql());
        ormo::db::Query fis(baglanti, GenelgidEkleSql());
        ormo::db::Transaction t(baglanti);
        for (int i = 0; i < kKayitSayisi; ++i) {
            // Dates never fall as i grows and cover 3,650 days from kIlkGun; at 200,000 entries
            // about 55 share a day. The product is worked out in int: 199,999 * 3650 = 729,996,350
            // fits, but a count above about 588,000 would overflow.
            const QDateTime tarih(kIlkGun.addDays(i * 3650 / kKayitSayisi), QTime(0, 0));
            if (i % 2 == 0) {
                GiderBas g;
                GiderbasTemizle(g);
                // Among the even numbers, 0, 4, 8 become 10 and 2, 6, 10 become 11. Type 11 alone
                // carries the account inserted above; the others keep 0.
                g.Tip = i % 4 == 0 ? 10 : 11;
                g.Crsirano = g.Tip == 11 ? 1 : 0;
                g.Fisno = QString::number(i);
                g.Tarih = g.Vade = tarih;
                g.Tutar = 10 + i % 97;
                g.Keyvalue = QStringLiteral("K%1").arg(i);
                GiderbasYaz(fatura, g);
            } else {
                GenelGider g;
                GenelgidTemizle(g);
                // Slips bring their own number, the odd i, while invoices set no Sirano here.
                // Fisno comes from i in both kinds, so no two entries share a document number.
                g.Sirano = i;
                g.Fistip = 1 + i % 3;
                g.Gidsirano = 1;
                g.Fisno = QString::number(i);
                g.Tarih = g.Vade = tarih;
                g.Miktar = 5 + i % 31;
                GiderKaydet(fis, g);
            }
        }
        t.commit();
    }
};

// The rows [first, first + 100) as the grid reads them: the parts in turn.
int dilimOku(const ormo::db::ListQuery& liste, int first, int total) {
    // Counts the rows really read. The request is cut to what remains: with 250 rows and first at
    // 200 it asks for 50.
    int n = 0;
    for (const ormo::db::ListQuery::Part& p :
         liste.sliceParts(first, std::min(kDilim, total - first), total)) {
        ormo::db::Query q(liste.connection());
        // After opening, the query already stands on the first row, so eof is tested before the
        // first next.
        liste.openPart(q, p);
        for (; !q.eof(); q.next())
            ++n;
    }
    return n;
}

enum class Olcum { IlkSayfa, SonSatir, Arama };

// Runs one of the three measures. The database is built once, before the loop, so its cost stays
// out of the reported times and the iterations share the same entries.
void olc(benchmark::State& state, Olcum olcum) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    SirketVeritabani db(maria);
    const GiderSecimi s = GiderListeSecimi(db.baglanti, {});
    int satir = 0;
    int toplam = 0;
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        // A new list for each iteration, so for the two page measures the time includes building
        // the list and counting it. The binder holds s by reference; s outlives the list.
        ormo::db::ListQuery liste(db.baglanti, s.Sql,
                                  olcum == Olcum::Arama ? QStringLiteral("Fisno, Sirano")
                                                        : QStringLiteral("Tarih, Sirano"),
                                  QStringLiteral("Satir"),
                                  [&s](ormo::db::Query& q) { s.Bagla(q); });
        toplam = liste.count();
        switch (olcum) {
        case Olcum::IlkSayfa:
            satir = dilimOku(liste, 0, toplam);
            break;
        case Olcum::SonSatir:
            // Start of the slice that holds the last row: 200,000 rows give 199,999 / 100 * 100 =
            // 199,900. Without the -1 an exact multiple would start past the end. An empty list
            // gives 0.
            satir = dilimOku(liste, (toplam - 1) / kDilim * kDilim, toplam);
            break;
        case Olcum::Arama: {
            // The list is open on its last row; then the key is typed.
            dilimOku(liste, (toplam - 1) / kDilim * kDilim, toplam);
            // Drops the opening and the last slice from the time; what remains is finding the key
            // and reading the slice around it.
            sure.restart();
            const int yer = liste.placeAtOrAfter(QStringLiteral("Fisno"), QStringLiteral("15"));
            // Rounds the found place down to its slice, so place 1,234 reads from 1,200.
            satir = dilimOku(liste, yer / kDilim * kDilim, toplam);
            break;
        }
        }
        benchmark::DoNotOptimize(satir);
        state.SetIterationTime(static_cast<double>(sure.nsecsElapsed()) / 1e9);
    }
    state.counters["satir"] = toplam;
}

void BM_GiderListesiIlkSayfa(benchmark::State& state) {
    olc(state, Olcum::IlkSayfa);
}
void BM_GiderListesiSonSatir(benchmark::State& state) {
    olc(state, Olcum::SonSatir);
}
void BM_GiderListesiArama(benchmark::State& state) {
    olc(state, Olcum::Arama);
}

BENCHMARK(BM_GiderListesiIlkSayfa)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_GiderListesiSonSatir)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_GiderListesiArama)->Apply(bench::ikiMotor)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
