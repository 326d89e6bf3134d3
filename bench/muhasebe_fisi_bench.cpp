// Invoice postings per second through the posting service (draft, numbers, one save with the
// voucher, its lines and the invoice's mark), against the floor of the same rows committed bare:
// the voucher's header and lines and the invoice's posted mark, one transaction per invoice.
// Manual vouchers of four lines per second through the voucher entry's save (numbers from the
// counters, the checks, one save), against the floor of their header and lines.
// SQLite always; MariaDB when the ORMO_TEST_MARIADB_* variables name a server.

#include "ledger/muhasebe_fisi.h"
#include "ledger/muhasebe_fisi_girisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "workdb/work_tables.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

const int kFatura = bench::adet(500);

// The accounts of a sales invoice and kFatura invoices of one line each, and the posting's work
// table.
void kur(bench::Sirket& sirket) {
    ormo::db::Connection& c = sirket.baglanti;
    c.attachWork(sirket.veritabani().workLocation());
    ormo::db::Schema w;
    MuhasebeCalismaTablolariTanimla(w);
    ormo::db::createTable(c, *w.find(QStringLiteral("DMuhfis")), true);
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, "
                          "'120.01', 'A'), (2, '391.18', 'K'), (3, '600.01', 'S')"));
    c.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Muhsatkod) "
                          "VALUES (1, 'C1', 'Ormo', '120.01')"));
    c.exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Muhsatkod) VALUES "
                          "(1, 'S1', '600.01')"));
    c.exec(QStringLiteral("INSERT INTO Kdvtan (Kdvor, Kdvhesp) VALUES (18, '391.18')"));
    ormo::db::Query f(c, QStringLiteral("INSERT INTO Fatura (Sirano, Fbelgeno, Ftarih, "
                                        "Ftur, Crsirano, Fkdvoran, Fkdvtop, Fsonisktop, "
                                        "Ftutar, Muhasebe, Muhfisno) VALUES (:S, 'F', "
                                        "46100, 2, 1, 18, 18, 0, 118, '', 0)"));
    ormo::db::Query s(c, QStringLiteral("INSERT INTO Fatsatir (Ffatsirano, FsSatirno, "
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

double kayitSuresi(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    MuhFisServisi servis(c);
    for (int i = 1; i <= kFatura; ++i) {
        MuhFisIstegi istek{1, i, 2, 118, 0, {}};
        MuhFisBasligi b;
        servis.Doldur(istek, b);
        if (!servis.MuhFisNumarasiVer(b) || servis.TaslakKaydet(istek, b) == 0)
            throw std::runtime_error("the voucher was not saved");
    }
    return bench::saniye(sure);
}

// The invoice's posted mark, as the save sets it.
void isaret(ormo::db::Connection& c, int belge) {
    c.exec(QStringLiteral("UPDATE Fatura SET Muhasebe = 'M', Muhfisno = :V WHERE Sirano = :V"),
           {{QStringLiteral("V"), belge + 1}});
}

void BM_FaturaMuhasebelestir(benchmark::State& state) {
    bench::writerAgainstFloor(state, kFatura, kFatura, "fis/s", kur, kayitSuresi, isaret);
}

// Four lines of a manual voucher on the accounts of the invoices' set-up.
double elleKayitSuresi(ormo::db::Connection& c) {
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    QElapsedTimer sure;
    sure.start();
    MuhFisGirisi g(c);
    MuhasebeTaslagi t(c);
    for (int i = 1; i <= kFatura; ++i) {
        MuhFisBasligi b;
        {
            // What the user types goes to the draft as one piece here.
            ormo::db::Transaction yazim(c);
            g.FisiYukle(1, 0, b);
            t.SatirEkle({0, 0, 1, QStringLiteral("120.01"), QStringLiteral("A"), {}, 118, 0, 0});
            t.SatirEkle({0, 0, 3, QStringLiteral("600.01"), QStringLiteral("S"), {}, 0, 100, 0});
            t.SatirEkle({0, 0, 2, QStringLiteral("391.18"), QStringLiteral("K"), {}, 0, 18, 0});
            t.SatirEkle({0, 0, 1, QStringLiteral("120.01"), QStringLiteral("A"), {}, 0, 0, 0});
            yazim.commit();
        }
        int hatali = 0;
        if (g.FisKontrol(b, 1, 0, hatali) != 0 || g.FisKaydet(b, 1, 0) == 0)
            throw std::runtime_error("the manual voucher was not saved");
    }
    return bench::saniye(sure);
}

void BM_ElleMuhasebeFisi(benchmark::State& state) {
    bench::writerAgainstFloor(state, kFatura, kFatura, "fis/s", kur, elleKayitSuresi);
}

BENCHMARK(BM_FaturaMuhasebelestir)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_ElleMuhasebeFisi)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
