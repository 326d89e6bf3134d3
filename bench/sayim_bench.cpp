// The stock count on a company of 100,000 cards and 1,000,000 movements over three warehouses
// (and transfers between them), in five rounds: the sheet refilled for one warehouse (to take
// less than two seconds; empty in the first round, counted in the later ones), and a terminal
// file of a line per card read and added to the sheet, against the floor of the file's rows
// inserted bare in one transaction right after it (its `oran` at least 1/4). Each figure is the
// middle one of its five, `oran` the middle one of the rounds' own. SQLite always; MariaDB when
// ORMO_TEST_MARIADB_* name a server.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "warehouse/sayim.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

const int kKartSayisi = bench::adet(100000);
const int kHareketSayisi = bench::adet(1000000);
const int kTransferSayisi = bench::adet(100000);
constexpr int kParti = 500;
// Rounds of a refill, an import and its floor; each figure is the middle of its rounds'.
constexpr int kTur = 5;

QString barkod(int i) {
    return QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'));
}

class SayimSirketi : public bench::Sirket {
public:
    explicit SayimSirketi(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        ormo::db::Schema calisma;
        DepoUretimCalismaTablolariTanimla(calisma);
        for (const char* tablo : {"Dsayim", "Dsayimtoplam"})
            ormo::db::createTable(baglanti, *calisma.find(QLatin1String(tablo)), true);
        ormo::db::Transaction t(baglanti);
        parcala(kKartSayisi,
                QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                               "Stokgrup, Ozkod1, Fiyat1, Renk, Beden, Alinan, Satilan) VALUES "),
                [](int i) {
                    return QStringLiteral("(%1, 'K%2', 'Kart %1', '%3', 0, '', %4, 0, 0, 0, 0)")
                        .arg(i)
                        .arg(i, 7, 10, QLatin1Char('0'))
                        .arg(barkod(i))
                        .arg(5 + i % 13);
                });
        parcala(kHareketSayisi,
                QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Sttur, Stadet, "
                               "Stasilmik, Stfiyat, Stdepono) VALUES "),
                [](int i) {
                    return QStringLiteral("(%1, %2, %3, 1, 3, 3, 1, %4)")
                        .arg(i)
                        .arg(1 + (i * 7) % kKartSayisi)
                        .arg(i % 3 == 0 ? 2 : 1)
                        .arg(1 + i % 3);
                });
        parcala(kTransferSayisi,
                QStringLiteral("INSERT INTO Depohar (Sirano, Dfsirano, Stsirano, Miktar, AsilMik, "
                               "Depo1, Depo2) VALUES "),
                [](int i) {
                    return QStringLiteral("(%1, %1, %2, 1, 1, %3, %4)")
                        .arg(i)
                        .arg(1 + (i * 11) % kKartSayisi)
                        .arg(1 + i % 3)
                        .arg(1 + (i + 1) % 3);
                });
        t.commit();
    }

private:
    void parcala(int adet, const QString& bas, const std::function<QString(int)>& satir) {
        for (int ilk = 1; ilk <= adet; ilk += kParti) {
            QStringList satirlar;
            for (int i = ilk; i < ilk + kParti && i <= adet; ++i)
                satirlar << satir(i);
            baglanti.exec(bas + satirlar.join(u','));
        }
    }
};

// The middle of a run's figures (the mean of the middle two of an even count).
double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_SayimYenileVeAktar(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    SayimSirketi s(state.range(0) == 1);
    ormo::db::Connection& c = s.baglanti;
    QByteArray dosya;
    for (int i = 1; i <= kKartSayisi; ++i)
        dosya += barkod(i).toLatin1() + ',' + QByteArray::number(1 + i % 9) + '\n';
    // The floor's table beside the sheet, in the seat's work database: its rows meet the same
    // file (the same journal, the same syncs) as the import's.
    const QString taban = c.work(QStringLiteral("SayimTaban"));
    std::vector<double> yenile, yenileDolu, aktar, tabanlar, oranlar;
    for (auto _ : state) {
        for (int tur = 0; tur < kTur; ++tur) {
            SayimSuzgeci f;
            f.Depo = 1;
            // The first refill fills an empty sheet; each later one a sheet the last round
            // counted, whose rows go before the new ones come.
            QElapsedTimer t;
            t.start();
            SayimDosyasiHazirla(c, f);
            yenile.push_back(bench::saniye(t));
            if (tur > 0)
                yenileDolu.push_back(yenile.back());
            t.restart();
            const SayimDosyasi okunan = SayimDosyasiOku(dosya, 2);
            const SayimAktarimi a = SayimDosyasiAktar(c, okunan.Satirlar);
            aktar.push_back(bench::saniye(t));
            if (a.Bulunan != kKartSayisi)
                state.SkipWithError("not every line was found");
            // The floor, right after the import it measures: the file's rows inserted bare,
            // one prepared insert, one transaction.
            c.exec(QStringLiteral("CREATE TABLE ") + taban +
                   QStringLiteral(" (Barkod VARCHAR(25), Miktar INTEGER)"));
            t.restart();
            {
                ormo::db::Transaction tr(c);
                ormo::db::Query ekle(c, QStringLiteral("INSERT INTO ") + taban +
                                            QStringLiteral(" (Barkod, Miktar) VALUES (:B, :M)"));
                for (const SayimOkunan& o : okunan.Satirlar) {
                    ekle.bind(QStringLiteral("B"), o.Barkod).bind(QStringLiteral("M"), o.Miktar);
                    ekle.execSql();
                }
                tr.commit();
            }
            tabanlar.push_back(bench::saniye(t));
            c.exec(QStringLiteral("DROP TABLE ") + taban);
            oranlar.push_back(aktar.back() > 0 ? tabanlar.back() / aktar.back() : 0);
        }
        state.SetIterationTime(ortanca(yenile) + ortanca(aktar));
    }
    state.counters["yenile_s"] = ortanca(yenile);
    state.counters["yenile_dolu_s"] = ortanca(yenileDolu);
    state.counters["aktar_s"] = ortanca(aktar);
    state.counters["taban_s"] = ortanca(tabanlar);
    state.counters["oran"] = ortanca(oranlar);
}

BENCHMARK(BM_SayimYenileVeAktar)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
