// The cheque picker over 200,000 cheques, half of them received and two in three of those in
// the portfolio: its opening (the ticks emptied, the candidates counted and their first page
// read, in each order the titles offer, the slowest) and a tick and its release, each with the
// totals read again. SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "cheques/bordro_calisma.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kCekSayisi = bench::adet(200000);
constexpr int kCariSayisi = 100;
// Cheques go in with up to 500 rows to an INSERT, which at 200,000 cheques makes 400 statements;
// std::min shortens the last batch when the count is not a multiple of 500.
constexpr int kParti = 500;
const QDate kIlkGun(2024, 1, 1);

class Portfoy : public bench::Sirket {
public:
    explicit Portfoy(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        const ormo::db::Schema calisma = GeciciVeritabaniSemasi(QStringLiteral("Ormo"));
        for (const char* t : {"DCeksec", "DCekbordro"})
            ormo::db::createTable(baglanti, *calisma.find(QString::fromLatin1(t)), true);
        // One transaction covers the cards and all the cheque batches, so the load is committed
        // once and not statement by statement.
        ormo::db::Transaction t(baglanti);
        QStringList cariler;
        for (int i = 1; i <= kCariSayisi; ++i)
            cariler << QStringLiteral("(%1, 'C%1', 'Cari %1')").arg(i);
        baglanti.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES ") +
                      cariler.join(u','));
        for (int bas = 0; bas < kCekSayisi; bas += kParti) {
            QStringList satirlar;
            // i counts from 0 and the keys from 1. Type follows i % 2 and status i % 3, so a
            // received cheque in the portfolio (Ctur 2, Cdurum 0) needs i % 6 to be 3 or 5: a
            // third of the cheques. i = 1 gives cheque 2 with status 3, no candidate; i = 3 gives
            // cheque 4, the first one. Due dates repeat after 700 days and amounts after 997
            // cheques, so those orders need Csirano to break ties.
            for (int i = bas; i < std::min(bas + kParti, kCekSayisi); ++i)
                satirlar << QStringLiteral("(%1, %2, %3, %4, %5, %6, '%7', 'Akbank', 'Merkez', "
                                           "'%8')")
                                .arg(i + 1)
                                .arg(1 + i % kCariSayisi)
                                .arg(1 + i % 2)
                                .arg(i % 3 == 1 ? 3 : 0)
                                .arg(baglanti.dialect().dateLiteral(kIlkGun.addDays(i % 700)))
                                .arg(100 + i % 997)
                                .arg(900000 + i)
                                .arg(300000 + i);
            baglanti.exec(
                QStringLiteral("INSERT INTO Cek (Csirano, Ccrsirano, Ctur, Cdurum, "
                               "Cvade, Ctutar, Ccekno, CBanka, Csube, Chesapno) VALUES ") +
                satirlar.join(u','));
        }
        t.commit();
    }
};

// The orders the picker's titles offer.
const char* const kSiralar[] = {"Cek.Csirano", "Cek.Cvade, Cek.Csirano", "Cek.Ctutar, Cek.Csirano",
                                "Cek.Ccekno, Cek.Csirano",
                                "Carikart.Carikod, Cek.Cvade, Cek.Csirano"};

// The company is built once, before the loop, and both iterations use it. The time reported for an
// iteration is its slowest opening, not the sum of the five; the tick goes to a counter of its
// own.
void BM_CekSecimiAcilisi(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    Portfoy p(state.range(0) == 1);
    ormo::db::Connection& c = p.baglanti;
    double acilis = 0, isaret = 0;
    int satir = 0;
    for (auto _ : state) {
        acilis = 0;
        for (const char* sira : kSiralar) {
            QElapsedTimer sure;
            sure.start();
            // The clearing is inside the timed part, and it also makes each order start from the
            // same state, with no ticks left by the one before.
            CekSecimiBosalt(c);
            const CekSecimSorgusu s = CekSecimAdaylari(c, 0, true);
            ormo::db::ListQuery liste(c, s.Secim, QLatin1String(sira), QStringLiteral("Csirano"),
                                      [&s](ormo::db::Query& q) {
                                          // The candidates' SQL carries named parameters, so their
                                          // values are bound whenever the list prepares a query.
                                          // The lambda holds s by reference, so s has to outlive
                                          // liste.
                                          for (auto it = s.Degerler.cbegin();
                                               it != s.Degerler.cend(); ++it)
                                              q.bind(it.key(), it.value());
                                      });
            satir = bench::listeyiAc(c, liste, 100).first;
            CekSecimToplamlari(c);
            acilis = std::max(acilis, bench::saniye(sure));
        }
        // The first candidate ticked and released again, the totals after each.
        const int cek = c.scalar(QStringLiteral("SELECT MIN(Csirano) FROM Cek WHERE Ctur = 2 AND "
                                                "Cdurum = 0"))
                            .toInt();
        // The timer starts after the key is looked up, so that search is not charged to the tick.
        QElapsedTimer sure;
        sure.start();
        CekSecimiDegistir(c, cek);
        CekSecimToplamlari(c);
        // The same call on the same cheque releases it, the ticks having been empty before the
        // first call. The two rounds are then halved to give the cost of one change with its
        // totals.
        CekSecimiDegistir(c, cek);
        CekSecimToplamlari(c);
        isaret = bench::saniye(sure) / 2;
        state.SetIterationTime(acilis);
    }
    state.counters["satir"] = satir;
    state.counters["isaret_s"] = isaret;
}

BENCHMARK(BM_CekSecimiAcilisi)->Apply(bench::ikiMotor)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
