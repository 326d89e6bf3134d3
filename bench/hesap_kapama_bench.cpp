// The rebuild of one account's closing rows ("Yenile") from 10,000 documents: 4,000 invoices,
// 4,000 movements and 2,000 cheques, among the documents of 20 other accounts. SQLite always;
// MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "accounts/hesap_kapama_yenile.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kHesaplar = 21; // the rebuilt account is 1
constexpr int kFatura = 4000, kHareket = 4000, kCek = 2000;

class SirketVeritabani {
public:
    explicit SirketVeritabani(bool maria)
        : db_(maria ? TestBackend::MariaDb : TestBackend::Sqlite),
          c_(db_.connect(QStringLiteral("bench"))), baglanti(*c_) {
        ormo::db::createSchema(baglanti, SirketVeritabaniSemasi());
        ormo::db::Transaction t(baglanti);
        baglanti.exec(QStringLiteral("INSERT INTO Cektip (Cektip, Tipprompt, Calistipi) VALUES "
                                     "(2, 'Alınan Çek', 1)"));
        baglanti.exec(QStringLiteral("UPDATE Chartip SET Chargir = 1 WHERE Carhartip = 1"));
        ormo::db::Query kart(baglanti, QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, "
                                                      "Borc, Alacak, Dovbakiye) VALUES (:K, :K, "
                                                      "0, 0, 0)"));
        ormo::db::Query fatura(baglanti,
                               QStringLiteral("INSERT INTO Fatura (Sirano, Crsirano, Ftur, "
                                              "Fcalistipi, Fbelgeno, Ftarih, Fvade, Ftutar, "
                                              "Kapanan, Kapanmis, Iptal) VALUES (:S, :C, 2, 2, "
                                              ":S, :T, :T, 100, 0, '', '')"));
        ormo::db::Query hareket(baglanti,
                                QStringLiteral("INSERT INTO Carihar (Cariharkod, Crsirano, "
                                               "Carifisno, Tarih, Miktar, Islem, Tur) VALUES "
                                               "(:S, :C, :S, :T, 50, 1, 1)"));
        ormo::db::Query cek(baglanti, QStringLiteral("INSERT INTO Cek (Csirano, Ccrsirano, "
                                                     "Cbordrono, Ctur, Cdurum, Ccekno, "
                                                     "Calvertar, Cvade, Ctutar, Kapaniade) "
                                                     "VALUES (:S, :C, 0, 2, 0, :S, :T, :T, 70, "
                                                     "0)"));
        for (int k = 1; k <= kHesaplar; ++k) {
            kart.bind(QStringLiteral("K"), k);
            kart.execSql();
            kart.close();
            // The other accounts hold a tenth as many each.
            const auto doldur = [&](ormo::db::Query& q, int sayi) {
                for (int i = 0; i < (k == 1 ? sayi : sayi / 10); ++i) {
                    q.bind(QStringLiteral("S"), k * 100000 + i)
                        .bind(QStringLiteral("C"), k)
                        .bind(QStringLiteral("T"), 46000 + i % 365);
                    q.execSql();
                    q.close();
                }
            };
            doldur(fatura, kFatura);
            doldur(hareket, kHareket);
            doldur(cek, kCek);
        }
        t.commit();
    }

private:
    TestDatabase db_;
    std::unique_ptr<ormo::db::Connection> c_;

public:
    ormo::db::Connection& baglanti;
};

void BM_HesapKapamaYenile(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    SirketVeritabani db(maria);
    for (auto _ : state)
        HesapKapamaYenile(db.baglanti, 1);
    state.counters["belge"] = kFatura + kHareket + kCek;
}

} // namespace

BENCHMARK(BM_HesapKapamaYenile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv);
}
