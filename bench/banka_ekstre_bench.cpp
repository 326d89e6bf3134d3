// The statement of one bank account with 200,000 movements over ten years: its totals, its
// carry-over checks and the rows of one month (with the carry-overs) or of every year, read
// whole, and the first part of every year that the statement window shows its first page
// from. SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "cashbank/banka_ekstre.h"
#include "cashbank/bankahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report_data/data_set.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kHareketSayisi = bench::adet(200000);
const QDate kIlkGun(2016, 1, 1);

// Account 1 takes the movements, accounts 2 and 3 send it transfers now and then.
class SirketVeritabani : public bench::Sirket {
public:
    explicit SirketVeritabani(bool maria) : Sirket(maria) {
        baglanti.exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi) VALUES "
                                     "(1, 'A', 'A'), (2, 'B', 'B'), (3, 'C', 'C')"));
        ormo::db::Query ekle(baglanti, BankaharEkleSql());
        ormo::db::Transaction t(baglanti);
        for (int i = 0; i < kHareketSayisi; ++i) {
            BankaHareket h;
            BankaharTemizle(h);
            h.Sirano = i + 1;
            const bool virman = i % 10 == 0;
            h.Hesap = virman ? 2 + i % 2 : 1;
            h.Hesap2 = virman ? 1 : 0;
            h.Tur = virman ? 6 : (i % 3 == 0 ? 5 : 4);
            h.Calismatip = h.Tur == 4 ? 1 : 2;
            h.Tarih = kIlkGun.addDays(i * 3650 / kHareketSayisi);
            h.Miktar = 10 + i % 97;
            h.Fisno = QString::number(i);
            h.Aciklama = QStringLiteral("Deneme hareketi");
            BankaharYaz(ekle, h);
        }
        t.commit();
    }
};

// `ilk`: only the first part of the range the window reads, about that many of the account's
// own movements (0: the whole range).
void ekstre(benchmark::State& state, const QDate& Bastar, const QDate& Bittar, int ilk = 0) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    SirketVeritabani db(maria);
    int satir = 0;
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        ormo::db::Query q(db.baglanti);
        const BankaEkstreToplami t = BankaEkstreToplamlari(q, 1, Bittar);
        benchmark::DoNotOptimize(t.Bakiye);
        const QDate son = ilk > 0 ? BankaEkstreParcaSonu(q, 1, Bastar, Bittar, ilk) : Bittar;
        BankaEkstreAc(q, {1, Bastar, son, true});
        satir = ormo::report::DataSet::fromQuery(q, {QStringLiteral("Tarih")}).rowCount();
        state.SetIterationTime(static_cast<double>(sure.nsecsElapsed()) / 1e9);
    }
    state.counters["satir"] = satir;
}

// What the window shows the first page of every movement ("Tümü") from: the totals and the
// rows of the first days, about 300 of the account's own.
void BM_BankaEkstresiIlkSayfa(benchmark::State& state) {
    ekstre(state, kIlkGun, kIlkGun.addDays(3650), 300);
}

// One month in the middle, with its three carry-over checks over everything before it.
void BM_BankaEkstresiBirAy(benchmark::State& state) {
    ekstre(state, QDate(2021, 3, 1), QDate(2021, 3, 31));
}

// Every movement of the account ("Tümü").
void BM_BankaEkstresiTumu(benchmark::State& state) {
    ekstre(state, kIlkGun, kIlkGun.addDays(3650));
}

BENCHMARK(BM_BankaEkstresiIlkSayfa)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_BankaEkstresiBirAy)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_BankaEkstresiTumu)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
