// The warehouse status report on a company of 1,000,000 cards and 1,000,000 movements, every
// movement in the one warehouse, and 250,000 transfer lines between it and a second one: the work
// rows of every card built (to take less than five seconds), those of a group of 100,000 cards
// (less than one second), the first page of the rows in card-code order as the report window's
// grid reads it once the build is done (less than half a second) and the memory the build adds
// (less than 200 MB). SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "platform/db/connection.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report_data/data_set.h"
#include "reporting/windows/result_grid.h"
#include "stock/depo_raporu.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include "resident_memory.h"
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

const int kKartSayisi = bench::adet(1000000);
const int kHareketSayisi = bench::adet(1000000);
const int kVirmanSatiri = bench::adet(250000);
constexpr int kVirmanFisSatiri = 10;
constexpr int kGrupPayi = 10; // one card in ten is in group 1
constexpr int kParti = 500;

class DepoSirketi : public bench::Sirket {
public:
    explicit DepoSirketi(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        ormo::db::Schema calisma;
        StokCalismaTablolariTanimla(calisma);
        for (const DepoRaporuSirasi sira :
             {DepoRaporuSirasi::Kod, DepoRaporuSirasi::Ad, DepoRaporuSirasi::Sirano})
            ormo::db::createTable(baglanti, *calisma.find(DepoRaporuYazici::tablo(sira)), true);
        ormo::db::Transaction t(baglanti);
        baglanti.exec(QStringLiteral("INSERT INTO Depolar (Sirano, Depokod, Depoadi) VALUES (1, "
                                     "'MRK', 'Merkez'), (2, 'DP2', 'Depo 2')"));
        parcala(kKartSayisi,
                QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Stokgrup, "
                               "Ozkod1, Ozkod2, Ozkod3, Fiyat1, Kdvorani) VALUES "),
                [](int i) {
                    return QStringLiteral("(%1, 'K%2', 'Kart %1', %3, '', '', '', %4, '1')")
                        .arg(i)
                        .arg(i, 7, 10, QLatin1Char('0'))
                        .arg(i % kGrupPayi == 0 ? 1 : 2)
                        .arg(5 + i % 13);
                });
        const QString gun = baglanti.dialect().dateLiteral(QDate(2026, 3, 10));
        parcala(kHareketSayisi,
                QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Sttarih, "
                               "Stislem, Sttur, Stadet, Stasilmik, Stfiyat, Stdepono, Stfisno, "
                               "Durum) VALUES "),
                [&](int i) {
                    return QStringLiteral("(%1, %2, 1, %3, %4, 2, 3, 3, 1, 1, 'H%1', 1)")
                        .arg(i)
                        .arg(1 + (i * 7) % kKartSayisi)
                        .arg(gun)
                        .arg(i % 3 == 0 ? 2 : 1);
                });
        // Transfers each way, ten lines a document.
        parcala(kVirmanSatiri / kVirmanFisSatiri,
                QStringLiteral("INSERT INTO Depofis (Sirano, Fisno, Tarih, Depo1, Depo2, "
                               "Satirsay) VALUES "),
                [&](int i) {
                    return QStringLiteral("(%1, 'D%1', %2, %3, %4, %5)")
                        .arg(i)
                        .arg(gun)
                        .arg(i % 2 == 0 ? 1 : 2)
                        .arg(i % 2 == 0 ? 2 : 1)
                        .arg(kVirmanFisSatiri);
                });
        parcala(kVirmanSatiri,
                QStringLiteral("INSERT INTO Depohar (Sirano, Satirno, Dfsirano, Stsirano, Depo1, "
                               "Depo2, Miktar, Asilmik) VALUES "),
                [&](int i) {
                    const int fis = 1 + (i - 1) / kVirmanFisSatiri;
                    return QStringLiteral("(%1, %2, %3, %4, %5, %6, 2, 2)")
                        .arg(i)
                        .arg(1 + (i - 1) % kVirmanFisSatiri)
                        .arg(fis)
                        .arg(1 + (i * 13) % kKartSayisi)
                        .arg(fis % 2 == 0 ? 1 : 2)
                        .arg(fis % 2 == 0 ? 2 : 1);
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

// The report of the warehouse every movement is in, of the cards of group Grup (0 every card).
DepoRaporuFiltresi depoFiltresi(int Grup) {
    DepoRaporuFiltresi f;
    f.Depo = 1;
    f.Grup = Grup;
    return f;
}

void olc(benchmark::State& state, int Grup) {
    if (bench::mariaDbYok(state))
        return;
    DepoSirketi s(state.range(0) == 1);
    ormo::db::Connection& c = s.baglanti;
    const DepoRaporuFiltresi f = depoFiltresi(Grup);
    double sure = 0, sayfa = 0, bellek = 0;
    for (auto _ : state) {
        const double once = bench::residentMb();
        QElapsedTimer t;
        t.start();
        DepoRaporuHazirla(c, f);
        sure = bench::saniye(t);
        // The grid's first page in card-code order, as the report window's grid reads it once
        // the build is done (the rows counted no further than it shows at once).
        const QString rapor = QStringLiteral("SELECT * FROM ") +
                              c.work(DepoRaporuYazici::tablo(DepoRaporuSirasi::Kod));
        QElapsedTimer p;
        p.start();
        const auto ilk = ormo::reporting::firstRows(
            c, rapor, QStringLiteral("ORDER BY Stokkod, Stsirano"), QStringLiteral("Stsirano"), {},
            [](ormo::db::Query& q) { return ormo::report::DataSet::fromQuery(q); });
        sayfa = bench::saniye(p);
        if (!ilk || ilk->page.rows.rows.empty())
            state.SkipWithError("the report's first page is not read on demand");
        bellek = bench::residentMb() - once;
        state.SetIterationTime(sure);
        state.counters["satir"] = c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                           c.work(DepoRaporuYazici::tablo(DepoRaporuSirasi::Kod)))
                                      .toInt();
    }
    state.counters["sayfa1_s"] = sayfa;
    state.counters["bellek_MB"] = bellek;
}

// The rest after the first part in card-code order, as the report window writes it off its
// thread: range after range of the cards' keys, each range's sums in one grouped pass (the
// whole, and the slowest range: what a closing window waits for), and every card left after a
// range in one pass, as that step writes it (beside every row written again on the window's
// thread); beside it the parts the window writes a turn on its own thread where no second
// connection reaches the company (the time of twenty parts, by card, and all the cards' at that
// rate).
void BM_DepoRaporuKalani(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    DepoSirketi s(state.range(0) == 1);
    ormo::db::Connection& c = s.baglanti;
    const DepoRaporuFiltresi f = depoFiltresi(0);
    double araliklar = 0, enUzun = 0, parcaKarti = 0, birden = 0, bastan = 0;
    for (auto _ : state) {
        DepoRaporuYazici y;
        y.basla(c, f, DepoRaporuSirasi::Kod, ormo::db::OrderedParts::firstRows);
        QElapsedTimer t;
        t.start();
        while (!y.bitti()) {
            QElapsedTimer a;
            a.start();
            y.kalaniYaz(c, DepoRaporuYazici::kalanKarti(c.dialect()));
            enUzun = std::max(enUzun, bench::saniye(a));
        }
        araliklar = bench::saniye(t);
        state.SetIterationTime(araliklar);
        // Every card left at once after the first part, as printing asks for it, beside every
        // card's row written again.
        y.basla(c, f, DepoRaporuSirasi::Kod, ormo::db::OrderedParts::firstRows);
        y.kalaniYaz(c, DepoRaporuYazici::kalanKarti(c.dialect()));
        t.restart();
        {
            // As the step off the window's thread writes it: in a transaction of its own.
            ormo::db::Transaction adim(c);
            y.kalaniYaz(c, 0);
            adim.commit();
        }
        birden = bench::saniye(t);
        y.basla(c, f, DepoRaporuSirasi::Kod, ormo::db::OrderedParts::firstRows);
        t.restart();
        y.bitir(c);
        bastan = bench::saniye(t);
        y.basla(c, f, DepoRaporuSirasi::Kod, ormo::db::OrderedParts::firstRows);
        const int parca = DepoRaporuYazici::parcaSatiri(c.dialect());
        t.restart();
        for (int i = 0; i < 20 && !y.bitti(); ++i)
            y.devam(c, parca);
        parcaKarti = bench::saniye(t) / (20.0 * parca);
    }
    state.counters["aralik_en_uzun_s"] = enUzun;
    state.counters["kalani_birden_s"] = birden;
    state.counters["hepsi_yeniden_s"] = bastan;
    state.counters["parcalarla_butun_s"] = parcaKarti * kKartSayisi;
}

void BM_DepoRaporuTumKartlar(benchmark::State& state) {
    olc(state, 0);
}

void BM_DepoRaporuBirGrup(benchmark::State& state) {
    olc(state, 1);
}

BENCHMARK(BM_DepoRaporuTumKartlar)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_DepoRaporuBirGrup)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_DepoRaporuKalani)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
