// The statement with stock lines of one account over 100,000 movements in its period: 60,000
// current-account movements (a third of them invoice postings, which the stock lines replace)
// and 40,000 invoice lines, after 20,000 movements before the start, among 20 other accounts'
// movements. Built (the work table filled), its first page read as the grid shows it, and
// every row read as printing reads it. SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a
// server.

#include "accounts/stoklu_ekstre.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report_data/data_set.h"
#include "workdb/work_tables.h"

#include "bench_support.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <limits>
#include <memory>

namespace {

const int kHareket = bench::adet(60000), kStok = bench::adet(40000), kOnce = bench::adet(20000);
constexpr int kDiger = 20;
const QDate kBas(2026, 1, 1), kBit(2026, 12, 31);

class SirketVeritabani : public bench::Sirket {
public:
    explicit SirketVeritabani(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        ormo::db::Schema calisma;
        CariCalismaTablolariTanimla(calisma);
        ormo::db::createTable(baglanti, *calisma.find(QStringLiteral("Dcariekst")), true);
        ormo::db::Transaction t(baglanti);
        ormo::db::Query kart(baglanti, QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, "
                                                      "Unvan, Borc, Alacak, Dovbakiye) VALUES "
                                                      "(:K, :K, :K, 0, 0, 0)"));
        ormo::db::Query stokkart(baglanti, QStringLiteral("INSERT INTO Stokkart (Stsirano, "
                                                          "Stokkod, Stokadi) VALUES (:K, :K, "
                                                          ":K)"));
        for (int k = 1; k <= 100; ++k) {
            stokkart.bind(QStringLiteral("K"), k);
            stokkart.execSql();
            stokkart.close();
        }
        ormo::db::Query hareket(baglanti,
                                QStringLiteral("INSERT INTO Carihar (Cariharkod, Crsirano, "
                                               "Carifisno, Tarih, Valor, Miktar, Islem, Tur, "
                                               "Aciklama, Dovkur, Dovtutar) VALUES (:S, :C, :S, "
                                               ":T, :T, 50, :I, :Tur, 'Hareket', 0, 0)"));
        ormo::db::Query stok(baglanti,
                             QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, "
                                            "Sttarih, Stislem, Sttur, Stasilmik, Stfiyat, "
                                            "Stfisno, Staciklama, Brutmiktar, Firemiktar, "
                                            "Stdovfiy, Stdovkur) VALUES (:S, :K, :C, :T, :I, "
                                            ":Tur, 2, 25, :S, 'Kalem', 0, 0, 0, 0)"));
        const double bas = ormo::db::toSerial(kBas);
        int anahtar = 0;
        const auto hareketYaz = [&](int Crsirano, double Tarih, int i) {
            static constexpr int kTurler[] = {1, 6, 14};
            const int tur = kTurler[i % 3];
            hareket.bind(QStringLiteral("S"), ++anahtar)
                .bind(QStringLiteral("C"), Crsirano)
                .bind(QStringLiteral("T"), Tarih)
                .bind(QStringLiteral("I"), tur == 1 ? 1 : 2)
                .bind(QStringLiteral("Tur"), tur);
            hareket.execSql();
            hareket.close();
        };
        for (int c = 1; c <= 1 + kDiger; ++c) {
            kart.bind(QStringLiteral("K"), c);
            kart.execSql();
            kart.close();
            const int bolum = c == 1 ? 1 : 60; // the others hold a sixtieth each
            for (int i = 0; i < kHareket / bolum; ++i)
                hareketYaz(c, bas + i % 365, i);
            for (int i = 0; i < kOnce / bolum; ++i)
                hareketYaz(c, bas - 1 - i % 365, i);
            for (int i = 0; i < kStok / bolum; ++i) {
                const bool alis = i % 4 == 0;
                stok.bind(QStringLiteral("S"), ++anahtar)
                    .bind(QStringLiteral("K"), 1 + i % 100)
                    .bind(QStringLiteral("C"), c)
                    .bind(QStringLiteral("T"), bas + i % 365)
                    .bind(QStringLiteral("I"), alis ? 1 : 2)
                    .bind(QStringLiteral("Tur"), alis ? 13 : 14);
                stok.execSql();
                stok.close();
            }
        }
        t.commit();
    }
};

// The company of the benchmark's backend (argument 0 SQLite, 1 MariaDB); none when MariaDB
// is asked but absent.
std::unique_ptr<SirketVeritabani> sirket(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return nullptr;
    }
    return std::make_unique<SirketVeritabani>(maria);
}

// The build: the work table filled.
void BM_StokluEkstreDoldur(benchmark::State& state) {
    const auto db = sirket(state);
    if (!db)
        return;
    for (auto _ : state)
        StokluEkstreDoldur(db->baglanti, 1, kBas, kBit);
    state.counters["satir"] = db->baglanti
                                  .scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                          db->baglanti.work(QStringLiteral("Dcariekst")))
                                  .toDouble();
}

// The build's first part and the first page of the grid, as the window shows it: the fields
// from a first row, the rows counted, the first slice read. "parca_ms" is the longest of the
// parts that bring in the rest, each one turn of the window's event loop.
void BM_StokluEkstreIlkSayfa(benchmark::State& state) {
    const auto db = sirket(state);
    if (!db)
        return;
    const QString secim = QStringLiteral("SELECT ") +
                          StokluEkstreAlanlari().join(QStringLiteral(", ")) +
                          QStringLiteral(" FROM ") + db->baglanti.work(QStringLiteral("Dcariekst"));
    const QString sira = StokluEkstreSirasi().mid(QStringLiteral("ORDER BY ").size());
    int satir = 0, okunan = 0;
    double parca = 0;
    for (auto _ : state) {
        StokluEkstreYazici yazici;
        yazici.basla(db->baglanti, 1, kBas, kBit, StokluEkstreIlkHareket);
        const ormo::db::ListQuery liste(db->baglanti, secim, sira, QStringLiteral("Sirano"));
        ormo::db::Query q(db->baglanti);
        liste.openPart(q, liste.sliceParts(0, 1, std::numeric_limits<int>::max())[0]);
        q.close();
        satir = liste.count();
        okunan = 0;
        for (const ormo::db::ListQuery::Part& p : liste.sliceParts(0, std::min(satir, 100), satir))
            for (liste.openPart(q, p); !q.eof(); q.next())
                okunan += q.value(0).isValid() ? 1 : 0;
        q.close();
        state.PauseTiming();
        while (!yazici.bitti()) {
            QElapsedTimer t;
            t.start();
            yazici.devam(db->baglanti, StokluEkstreParcaHareket);
            parca = std::max(parca, static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
        state.ResumeTiming();
    }
    state.counters["satir"] = satir;
    state.counters["okunan"] = okunan;
    state.counters["parca_ms"] = parca;
}

// The build and every row read into the report's data set, as printing and "Aktar" read it.
void BM_StokluEkstreSonucu(benchmark::State& state) {
    const auto db = sirket(state);
    if (!db)
        return;
    const QString sorgu =
        QStringLiteral("SELECT ") + StokluEkstreAlanlari().join(QStringLiteral(", ")) +
        QStringLiteral(" FROM ") + db->baglanti.work(QStringLiteral("Dcariekst")) + u' ' +
        StokluEkstreSirasi();
    int satir = 0;
    for (auto _ : state) {
        StokluEkstreDoldur(db->baglanti, 1, kBas, kBit);
        ormo::db::Query q(db->baglanti, sorgu);
        q.open();
        satir =
            ormo::report::DataSet::fromQuery(q, {QStringLiteral("Tarih"), QStringLiteral("Vade")})
                .rowCount();
    }
    state.counters["satir"] = satir;
}

} // namespace

BENCHMARK(BM_StokluEkstreDoldur)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StokluEkstreIlkSayfa)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StokluEkstreSonucu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
