// The cash movement report of one box among 500,000 movements over ten years: the work rows of
// one month with its carry-over, and of the whole ten years, written and read back whole as the
// report window reads them. SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "cashbank/raporlar/kasa_hareket_raporu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report_data/data_set.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// Times the cash report from the request to its rows in memory. SirketVeritabani fills the boxes,
// one counterparty and the movements before the clock starts, and the two benchmarks differ in the
// dates they hand to rapor and in their number of passes. In rapor each pass first writes the
// report's work rows through KasaharRaporYazici and then reads them with a query joined from the
// pieces of KasaharRaporOkuma and KasaharRaporSiralama, so the write has to come first. The
// measured time is handed over by hand and the row count goes out as a counter.
const int kHareketSayisi = bench::adet(500000);
// The fill loop writes whole batches only, so a movement count that is not a multiple of this is
// rounded up: 1,200 would give 1,500 rows.
constexpr int kParti = 500;
const QDate kIlkGun(2016, 1, 1);

// Box 1 takes nine movements in ten, box 2 the rest; the types cover every counterparty group.
class SirketVeritabani : public bench::Sirket {
public:
    explicit SirketVeritabani(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        ormo::db::Schema calisma;
        DegerlemeKasaCekCalismaTablolariTanimla(calisma);
        ormo::db::createTable(baglanti, *calisma.find(QStringLiteral("Kasaharrap")), true);
        baglanti.exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi) VALUES "
                                     "(1, 'K1', 'Merkez'), (2, 'K2', 'Şube')"));
        baglanti.exec(QStringLiteral("INSERT INTO Carikart (CrSirano, Carikod, Unvan) VALUES "
                                     "(1, 'C1', 'Cari Bir')"));
        const int turler[] = {1, 2, 5, 6, 3, 4, 20, 88, 90};
        ormo::db::Transaction t(baglanti);
        for (int bas = 0; bas < kHareketSayisi; bas += kParti) {
            QStringList satirlar;
            for (int i = bas; i < bas + kParti; ++i) {
                // The type repeats every nine rows, the box every ten and the direction every two,
                // so both boxes get every type. i = 0 is row 1: box 2, type 1, 10 in; i = 1 is row
                // 2: box 1, type 2, 6 out.
                const int tur = turler[i % 9];
                const bool giren = i % 2 == 0;
                // Dates rise with i: of 500,000 movements, i = 250,000 falls on day 1,825 (30
                // December 2020) and the last on day 3,649. The 64-bit cast keeps the product from
                // overflowing once there are more than about 588,000 movements.
                satirlar << QStringLiteral("(%1, %2, 'K%2', 'B%1', %3, '10:00', %4, %5, "
                                           "'Deneme hareketi', %6, %7, 1, 2, 0)")
                                .arg(i + 1)
                                .arg(i % 10 == 0 ? 2 : 1)
                                .arg(baglanti.dialect().dateLiteral(kIlkGun.addDays(
                                    static_cast<qint64>(i) * 3650 / kHareketSayisi)))
                                .arg(giren ? 1 : 2)
                                .arg(tur)
                                .arg(giren ? 10 + i % 97 : 0)
                                .arg(giren ? 0 : 5 + i % 53);
            }
            baglanti.exec(QStringLiteral("INSERT INTO Kasahar (Sirano, Kasasira, Kasakod, Belgeno, "
                                         "Tarih, Saat, Islem, Tur, Aciklama, Giren, Cikan, Kodno, "
                                         "Digerkasa, Dovmik) VALUES ") +
                          satirlar.join(u','));
        }
        t.commit();
    }
};

void rapor(benchmark::State& state, const QDate& Bastar, const QDate& Bittar) {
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
        KasaharRaporYazici().basla(
            db.baglanti, {.Kasa = 1, .Bastar = Bastar, .Bittar = Bittar, .Devir = true}, 0, 0);
        const KasaharRaporSatirlari r = KasaharRaporOkuma(db.baglanti, false);
        // The condition stands right after WHERE, so it must not be empty.
        ormo::db::Query q(db.baglanti, r.select + u' ' + r.from + QStringLiteral(" WHERE ") +
                                           r.kosul + u' ' +
                                           KasaharRaporSiralama(0, QStringLiteral("R")));
        q.open();
        satir = ormo::report::DataSet::fromQuery(q, {QStringLiteral("Tarih")}).rowCount();
        state.SetIterationTime(static_cast<double>(sure.nsecsElapsed()) / 1e9);
    }
    state.counters["satir"] = satir;
}

// One month in the middle, with its carry-over over everything before it.
void BM_KasaRaporuBirAy(benchmark::State& state) {
    // With 500,000 movements, 1 March 2021 is day 1,886: about 258,000 movements lie before it and
    // about 4,250 in the month, nine tenths of them in box 1.
    rapor(state, QDate(2021, 3, 1), QDate(2021, 3, 31));
}

// Every movement of the box.
void BM_KasaRaporuTumu(benchmark::State& state) {
    // The last movement falls on day 3,649, so this end date leaves none out.
    rapor(state, kIlkGun, kIlkGun.addDays(3650));
}

BENCHMARK(BM_KasaRaporuBirAy)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_KasaRaporuTumu)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
