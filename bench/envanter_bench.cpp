// The inventory valuation and the stock profitability on a company of 100,000 cards and
// 1,000,000 movements (entries at varying prices, exits, a few counts and returns over two
// years): each of the four valuation methods (to take less than 5 s with less than 200 MB
// added) and the profitability build (less than 5 s); after each build, its result's first page
// as the window's grid reads it once the build is done (less than half a second), the slowest of
// the window's orders, of the valuation's layer page as well: <method>_ilk_s, karlilik_ilk_s;
// FIFO by the highest value written a part at a time, to its first listing (under half a second):
// fifo_deger_ilk_s, and fifo_deger_butun 1 where it fell back to the whole run.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report_data/data_set.h"
#include "reporting/windows/result_grid.h"
#include "warehouse/envanter.h"
#include "warehouse/karlilik.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include "resident_memory.h"
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

#include <benchmark/benchmark.h>

namespace {

const int kKartSayisi = bench::adet(100000);
const int kHareketSayisi = bench::adet(1000000);
constexpr int kParti = 500;
const QDate kBugun(2026, 12, 1);

class EnvanterSirketi : public bench::Sirket {
public:
    explicit EnvanterSirketi(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        ormo::db::Schema calisma;
        StokCalismaTablolariTanimla(calisma);
        DepoUretimCalismaTablolariTanimla(calisma);
        for (const char* t : {"Envstoks", "Envsthar", "Envfiyats", "Envtemp", "Dstokrap"})
            if (const ormo::db::TableDef* d = calisma.find(QLatin1String(t)))
                ormo::db::createTable(baglanti, *d, true);
        ormo::db::Transaction t(baglanti);
        parcala(kKartSayisi,
                QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                               "Stokgrup, Fiyat1, Alinan, Satilan) VALUES "),
                [](int i) {
                    return QStringLiteral("(%1, 'K%2', 'Kart %1', '', 0, 5, 0, 0)")
                        .arg(i)
                        .arg(i, 7, 10, QLatin1Char('0'));
                });
        // Two entries for each exit; a count or a return now and then.
        parcala(kHareketSayisi,
                QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Sttur, Stadet, "
                               "Stasilmik, Stfiyat, Stnetfiy, StKdvor, Sttarih, Crsirano, "
                               "Stsatici) VALUES "),
                [this](int i) {
                    const bool giris = i % 3 != 0;
                    const int tur = i % 97 == 0   ? (giris ? 18 : 17)
                                    : i % 89 == 0 ? (giris ? 15 : 16)
                                    : giris       ? 13
                                                  : 14;
                    return QStringLiteral("(%1, %2, %3, %4, 2, 2, %5, %6, 20, %7, %8, 0)")
                        .arg(i)
                        .arg(1 + (i * 7) % kKartSayisi)
                        .arg(giris ? 1 : 2)
                        .arg(tur)
                        .arg(10 + i % 17)
                        .arg((10 + i % 17) / 1.2)
                        .arg(baglanti.dialect().dateLiteral(kBugun.addDays(-(730 - i % 730))))
                        .arg(1 + i % 50);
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

// The first page of a result in each of its window's orders, read as the grid reads it when the
// build is done: the slowest, in seconds.
double ilkSayfa(ormo::db::Connection& c, const QString& select, const QStringList& siralar) {
    double enUzun = 0;
    for (const QString& sira : siralar) {
        QElapsedTimer t;
        t.start();
        const auto ilk = ormo::reporting::firstRows(
            c, select, sira, QStringLiteral("Sirano"), {},
            [](ormo::db::Query& q) { return ormo::report::DataSet::fromQuery(q); });
        enUzun = std::max(enUzun, bench::saniye(t));
        if (!ilk)
            throw std::runtime_error("the result is not read on demand");
    }
    return enUzun;
}

// The valuation's summary in each order of its window, and its layer page.
double envanterIlkSayfasi(ormo::db::Connection& c) {
    const QString stoklar = c.work(QStringLiteral("Envstoks"));
    return std::max(
        ilkSayfa(c, QStringLiteral("SELECT * FROM ") + stoklar,
                 {QStringLiteral("ORDER BY Stokkod"), QStringLiteral("ORDER BY Stokadi"),
                  QStringLiteral("ORDER BY Barkod"), QStringLiteral("ORDER BY Stsirano"),
                  QStringLiteral("ORDER BY Deger DESC")}),
        ilkSayfa(c,
                 QStringLiteral("SELECT f.Sirano, f.Stharkod, f.Stsirano, s.Stokkod, s.Stokadi, "
                                "f.Tarih, f.Miktar, f.Fiyat FROM ") +
                     c.work(QStringLiteral("Envfiyats")) + QStringLiteral(" f") +
                     c.dialect().pageOverIndex(QStringLiteral("Envfiyats_StsiranoTarih")) +
                     QStringLiteral(" INNER JOIN ") + stoklar +
                     QStringLiteral(" s ON s.Stsirano = ") +
                     c.dialect().readInOwnOrder(QStringLiteral("f.Stsirano")),
                 {QStringLiteral("ORDER BY f.Stsirano, f.Tarih, f.Stharkod")}));
}

double karlilikIlkSayfasi(ormo::db::Connection& c) {
    return ilkSayfa(c, QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("Dstokrap")),
                    {QStringLiteral("ORDER BY Stokkod"), QStringLiteral("ORDER BY Stokadi"),
                     QStringLiteral("ORDER BY Stsirano"), QStringLiteral("ORDER BY Donsattut"),
                     QStringLiteral("ORDER BY Donsatmik")});
}

void BM_EnvanterVeKarlilik(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    EnvanterSirketi s(state.range(0) == 1);
    ormo::db::Connection& c = s.baglanti;
    double sure[4] = {}, bellek[4] = {}, ilk[4] = {}, karlilik = 0, karlilikIlk = 0;
    double degerIlk = 0, degerButun = 0;
    for (auto _ : state) {
        for (int yontem = 0; yontem < 4; ++yontem) {
            EnvanterSuzgeci f;
            f.Maliyet = yontem;
            f.Tarih = kBugun;
            const double once = bench::residentMb();
            QElapsedTimer t;
            t.start();
            EnvanterHazirla(c, f);
            sure[yontem] = bench::saniye(t);
            bellek[yontem] = bench::residentMb() - once;
            ilk[yontem] = envanterIlkSayfasi(c);
        }
        {
            EnvanterSuzgeci f;
            f.Tarih = kBugun;
            QElapsedTimer t;
            t.start();
            EnvanterYazici y;
            y.basla(c, f, EnvanterSirasi::Deger, EnvanterYazici::parcaKarti);
            degerIlk = bench::saniye(t);
            degerButun = y.bitti() ? 1 : 0;
        }
        KarlilikSuzgeci k;
        k.Tarbas = kBugun.addYears(-1);
        k.Tarbit = kBugun;
        k.Durum = 0;
        QElapsedTimer t;
        t.start();
        KarlilikHesapla(c, k);
        karlilik = bench::saniye(t);
        karlilikIlk = karlilikIlkSayfasi(c);
        state.SetIterationTime(sure[0] + sure[1] + sure[2] + sure[3] + karlilik);
    }
    const char* const adlar[] = {"fifo", "lifo", "son_alis", "son_satis"};
    for (int i = 0; i < 4; ++i) {
        state.counters[std::string(adlar[i]) + "_s"] = sure[i];
        state.counters[std::string(adlar[i]) + "_mb"] = bellek[i];
        state.counters[std::string(adlar[i]) + "_ilk_s"] = ilk[i];
    }
    state.counters["fifo_deger_ilk_s"] = degerIlk;
    state.counters["fifo_deger_butun"] = degerButun;
    state.counters["karlilik_s"] = karlilik;
    state.counters["karlilik_ilk_s"] = karlilikIlk;
}

BENCHMARK(BM_EnvanterVeKarlilik)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
