// Invoice postings per second through the posting service (draft, numbers, one save with the
// voucher, its lines and the invoice's mark), against the commit floor: one bare voucher header
// insert per transaction. SQLite always; MariaDB when the ORMO_TEST_MARIADB_* variables name a
// server.

#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "workdb/work_tables.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kFatura = 500;

// A company with the accounts of a sales invoice and kFatura invoices of one line each.
class Sirket {
public:
    explicit Sirket(bool maria)
        : db_(maria ? TestBackend::MariaDb : TestBackend::Sqlite),
          c_(db_.connect(QStringLiteral("bench"))), baglanti(*c_) {
        ormo::db::createSchema(baglanti, SirketVeritabaniSemasi());
        baglanti.attachWork(db_.workLocation());
        ormo::db::Schema w;
        MuhasebeCalismaTablolariTanimla(w);
        ormo::db::createTable(baglanti, *w.find(QStringLiteral("DMuhfis")), true);
        ormo::db::Transaction t(baglanti);
        baglanti.exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, "
                                     "'120.01', 'A'), (2, '391.18', 'K'), (3, '600.01', 'S')"));
        baglanti.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Muhsatkod) "
                                     "VALUES (1, 'C1', 'Ormo', '120.01')"));
        baglanti.exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Muhsatkod) VALUES "
                                     "(1, 'S1', '600.01')"));
        baglanti.exec(QStringLiteral("INSERT INTO Kdvtan (Kdvor, Kdvhesp) VALUES (18, '391.18')"));
        ormo::db::Query f(baglanti, QStringLiteral("INSERT INTO Fatura (Sirano, Fbelgeno, Ftarih, "
                                                   "Ftur, Crsirano, Fkdvoran, Fkdvtop, Fsonisktop, "
                                                   "Ftutar, Muhasebe, Muhfisno) VALUES (:S, 'F', "
                                                   "46100, 2, 1, 18, 18, 0, 118, '', 0)"));
        ormo::db::Query s(baglanti, QStringLiteral("INSERT INTO Fatsatir (Ffatsirano, FsSatirno, "
                                                   "FsStsirano, FsMiktar, FsAratutar, Fsisktop, "
                                                   "Fsotvtutar, FsKdvoran) VALUES (:S, 1, 1, 1, "
                                                   "100, 0, 0, 18)"));
        for (int i = 1; i <= kFatura; ++i) {
            f.bind(QStringLiteral("S"), i);
            f.execSql();
            s.bind(QStringLiteral("S"), i);
            s.execSql();
        }
        t.commit();
    }

private:
    TestDatabase db_;
    std::unique_ptr<ormo::db::Connection> c_;

public:
    ormo::db::Connection& baglanti;
};

bool atla(benchmark::State& state) {
    if (state.range(0) == 1 && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return true;
    }
    return false;
}

void BM_FaturaMuhasebelestir(benchmark::State& state) {
    if (atla(state))
        return;
    Kullanici = QStringLiteral("BENCH");
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    Sirket s(state.range(0) == 1);
    for (auto _ : state) {
        state.PauseTiming();
        s.baglanti.exec(QStringLiteral("UPDATE Fatura SET Muhasebe = '', Muhfisno = 0"));
        state.ResumeTiming();
        MuhFisServisi servis(s.baglanti);
        for (int i = 1; i <= kFatura; ++i) {
            MuhFisIstegi istek{1, i, 2, 118, 0, {}};
            MuhFisBasligi b;
            servis.Doldur(istek, b);
            if (!servis.MuhFisNumarasiVer(b) || servis.TaslakKaydet(istek, b) == 0)
                state.SkipWithError("kaydedilemedi");
        }
    }
    state.counters["fis/s"] =
        benchmark::Counter(kFatura, benchmark::Counter::kIsIterationInvariantRate);
}

// The floor: one bare header insert per transaction.
void BM_OnayTabani(benchmark::State& state) {
    if (atla(state))
        return;
    Sirket s(state.range(0) == 1);
    int anahtar = 1000000;
    for (auto _ : state) {
        ormo::db::Query q(s.baglanti, QStringLiteral("INSERT INTO Fishead (Sirano, Yevmiyeno) "
                                                     "VALUES (:S, :Y)"));
        for (int i = 0; i < kFatura; ++i) {
            ormo::db::Transaction t(s.baglanti);
            q.bind(QStringLiteral("S"), ++anahtar);
            q.bind(QStringLiteral("Y"), QString::number(anahtar));
            q.execSql();
            t.commit();
        }
    }
    state.counters["onay/s"] =
        benchmark::Counter(kFatura, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_FaturaMuhasebelestir)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OnayTabani)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return benchMain(argc, argv);
}
