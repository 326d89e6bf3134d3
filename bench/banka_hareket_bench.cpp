// Type-4 bank movements (a transfer in from a current account) saved per second through the bank
// movement service, each save its own transaction with the current-account movement, the card
// and account totals, against the floor of one bare bank-row insert per commit. SQLite always;
// MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with ORMO_TEST_MARIADB_USER
// and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create databases.

#include "cashbank/bankahar_record.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kKayitSayisi = 2000;

// A new company database with the bank and current-account tables, one account and one card.
class SirketVeritabani {
public:
    explicit SirketVeritabani(bool maria)
        : db_(maria ? TestBackend::MariaDb : TestBackend::Sqlite),
          c_(db_.connect(QStringLiteral("bench"))), baglanti(*c_) {
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        for (const char* ad : {"Anahtarsayac", "Ayrilannumara", "Bankalar", "Bankahar", "Bhartip",
                               "Carikart", "Carihar", "Chartip", "Duzhar"})
            ormo::db::createTable(baglanti, *sema.find(QString::fromLatin1(ad)));
        baglanti.exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Bankakod, Yatan, Cekilen, "
                                     "Kkartbak, Dovcins) VALUES (1, 'AKB', 0, 0, 0, 0)"));
        baglanti.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Borc, Alacak, "
                                     "Dovbakiye) VALUES (1, '120.01', 0, 0, 0)"));
    }

private:
    TestDatabase db_;
    std::unique_ptr<ormo::db::Connection> c_;

public:
    ormo::db::Connection& baglanti;
};

BankaHareket hareket(int i) {
    BankaHareket b;
    BankaharTemizle(b);
    b.Kayitmodu = 1;
    b.Tur = 4;
    b.Hesap = b.Crsirano = 1;
    b.Miktar = 10 + i % 100;
    b.Fisno = QString::number(i);
    b.Aciklama = QStringLiteral("Deneme hareketi");
    return b;
}

double servisIleSure(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    BankaHareketServisi servis(c);
    for (int i = 0; i < kKayitSayisi; ++i) {
        BankaHareket b = hareket(i);
        servis.BankaHareketKaydet(b);
    }
    return static_cast<double>(sure.nsecsElapsed()) / 1e9;
}

// The floor: the bank row alone, its key given, one commit per row.
double tekOnaySure(ormo::db::Connection& c) {
    QElapsedTimer sure;
    sure.start();
    ormo::db::Query ekle(c, BankaharEkleSql());
    for (int i = 0; i < kKayitSayisi; ++i) {
        BankaHareket b = hareket(i);
        b.Sirano = 1000000 + i;
        ormo::db::Transaction t(c);
        BankaharYaz(ekle, b);
        ekle.close();
        t.commit();
    }
    return static_cast<double>(sure.nsecsElapsed()) / 1e9;
}

void BM_BankaHareketKaydet(benchmark::State& state) {
    writerAgainstFloor<SirketVeritabani>(state, kKayitSayisi, "kayit/s", "tek_onay/s",
                                         servisIleSure, tekOnaySure);
}

BENCHMARK(BM_BankaHareketKaydet)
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
