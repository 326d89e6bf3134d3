// The ledger voucher export at scale: 1,000,000 voucher lines (100,000 vouchers of 10 lines on
// 1,000 accounts) of one year gathered into the work table and written as Eta's text file and
// as TeknoMax's XML file: fetch_s, text_s, xml_s and rss_mb (resident memory the export added).
// SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "exchange/muhfis_aktar.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include "resident_memory.h"
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int kSatir = bench::adet(1000000);
constexpr int kFisSatiri = 10;
constexpr int kHesap = 1000;

class Fisler : public bench::Sirket {
public:
    explicit Fisler(bool maria) : Sirket(maria) {
        ormo::db::Connection& c = baglanti;
        c.attachWork(veritabani().workLocation());
        ormo::db::Schema w;
        DepoUretimCalismaTablolariTanimla(w);
        ormo::db::createTable(c, *w.find(QStringLiteral("Dfistemp")), true);
        ormo::db::Transaction t(c);
        ormo::db::Query h(c, QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) "
                                            "VALUES (:S, :K, :A)"));
        for (int i = 1; i <= kHesap; ++i)
            h.bind(QStringLiteral("S"), i)
                .bind(QStringLiteral("K"), QStringLiteral("120.%1").arg(i, 3, 10, QLatin1Char('0')))
                .bind(QStringLiteral("A"), QStringLiteral("Müşteri & Ortağı %1").arg(i))
                .execSql();
        ormo::db::Query b(c, QStringLiteral("INSERT INTO Fishead (Sirano, Yevmiyeno, Tur, Tarih) "
                                            "VALUES (:S, :S, 1, :T)"));
        ormo::db::Query s(c, QStringLiteral("INSERT INTO Fissat (Fhsirano, Tarih, Satirno, "
                                            "Hessirano, Borc, Alacak, Aciklama) VALUES (:F, :T, "
                                            ":N, :H, :B, :A, 'Satış faturası')"));
        for (int i = 0; i < kSatir; ++i) {
            const int fis = 1 + i / kFisSatiri;
            const QDate gun = QDate(2026, 1, 1).addDays(fis % 365);
            if (i % kFisSatiri == 0)
                b.bind(QStringLiteral("S"), fis).bindDate(QStringLiteral("T"), gun).execSql();
            const bool borc = i % 2 == 0;
            s.bind(QStringLiteral("F"), fis)
                .bindDate(QStringLiteral("T"), gun)
                .bind(QStringLiteral("N"), i % kFisSatiri)
                .bind(QStringLiteral("H"), 1 + i % kHesap)
                .bind(QStringLiteral("B"), borc ? 100.5 + i % 50 : 0.0)
                .bind(QStringLiteral("A"), borc ? 0.0 : 100.5 + i % 50)
                .execSql();
        }
        t.commit();
    }
};

void BM_MuhfisAktar(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    Fisler f(state.range(0) == 1);
    QTemporaryDir dizin;
    for (auto _ : state) {
        const double once = bench::residentMb();
        QElapsedTimer t;
        t.start();
        const int satir =
            MuhfisSatirlariniGetir(f.baglanti, QDate(2026, 1, 1), QDate(2026, 12, 31));
        const double getir = bench::saniye(t);
        t.restart();
        MuhfisMetinYaz(f.baglanti, dizin.path());
        const double metin = bench::saniye(t);
        t.restart();
        MuhfisXmlYaz(f.baglanti, dizin.path());
        const double xml = bench::saniye(t);
        state.SetIterationTime(getir + metin);
        state.counters["rows"] = satir;
        state.counters["fetch_s"] = getir;
        state.counters["text_s"] = metin;
        state.counters["xml_s"] = xml;
        state.counters["rss_mb"] = bench::residentMb() - once;
    }
}

BENCHMARK(BM_MuhfisAktar)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
