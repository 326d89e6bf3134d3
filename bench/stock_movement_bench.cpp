// Stock movements per second through the movement writer, against a bare insert of the same
// movement rows in one transaction, with the ratio of the two. SQLite always; MariaDB when
// ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with ORMO_TEST_MARIADB_USER and
// ORMO_TEST_MARIADB_PASSWORD name a server where the user may create databases.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "stock/stock_movement_service.h"
#include "stock/stokhar_record.h"
#include "stock/stokkart_record.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kHareketSayisi = 100000;
constexpr int kKartSayisi = 50;

// A new company database with the stock tables and a few cards, dropped at the end.
class SirketVeritabani {
public:
    explicit SirketVeritabani(bool maria)
        : db_(maria ? TestBackend::MariaDb : TestBackend::Sqlite),
          c_(db_.connect(QStringLiteral("bench"))), baglanti(*c_) {
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        for (const char* ad : {"Stokkart", "Stokhar", "Shartip", "Carikart", "Carihar", "Chartip",
                               "Duzhar", "Ayrilannumara"})
            ormo::db::createTable(baglanti, *sema.find(QString::fromLatin1(ad)));
        ormo::db::Query ekle(baglanti, StokkartEkleSql());
        for (int i = 1; i <= kKartSayisi; ++i) {
            StokKartBilgi k;
            StokkartTemizle(k);
            k.Stsirano = i;
            k.Stokkod = QString::number(i);
            StokkartYaz(ekle, k, 1);
        }
    }

private:
    TestDatabase db_;
    std::unique_ptr<ormo::db::Connection> c_;

public:
    ormo::db::Connection& baglanti;
};

// Alternately in and out, over the cards and three warehouses; count types post no account.
StokHarBilgi hareket(int i) {
    StokHarBilgi h;
    StokharTemizle(h);
    const bool giris = i % 2 == 0;
    h.Sttur = giris ? 18 : 17;
    h.Stislem = giris ? 1 : 2;
    h.Stsirano = 1 + i % kKartSayisi;
    h.Stdepono = 1 + i % 3;
    h.Stadet = h.Stasilmik = 1 + i % 7;
    h.Stfiyat = h.Stnetfiy = 2.5 + i % 11;
    h.Stfisno = QString::number(i);
    h.Staciklama = QStringLiteral("Deneme hareketi");
    h.Acan = QStringLiteral("BENCH");
    return h;
}

double yaziciIleSure(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    StokHareketServisi servis(c);
    ormo::db::Transaction t(c);
    for (int i = 0; i < kHareketSayisi; ++i) {
        StokHarBilgi h = hareket(i);
        servis.StokHareketKaydet(h, 1, false);
    }
    t.commit();
    return static_cast<double>(sure.nsecsElapsed()) / 1e9;
}

// The floor: the same rows with their keys given, one prepared insert.
double ciplakSure(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    ormo::db::Query ekle(c, StokharEkleSql());
    ormo::db::Transaction t(c);
    for (int i = 0; i < kHareketSayisi; ++i) {
        StokHarBilgi h = hareket(i);
        h.Stharkod = 1000000 + i;
        StokharYaz(ekle, h);
    }
    t.commit();
    return static_cast<double>(sure.nsecsElapsed()) / 1e9;
}

// Both in one transaction each, on a fresh database each: the writer reads the next key, writes
// the row and adds to the card's totals and warehouse column.
void BM_StokHareketKaydet(benchmark::State& state) {
    writerAgainstFloor<SirketVeritabani>(state, kHareketSayisi, "hareket/s", "ciplak/s",
                                         yaziciIleSure, ciplakSure);
}

BENCHMARK(BM_StokHareketKaydet)
    ->ArgName("mariadb")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return benchMain(argc, argv);
}
