// The rebuild of one account's closing rows ("Yenile") from 10,000 documents: 4,000 invoices,
// 4,000 movements and 2,000 cheques, among the documents of 20 other accounts; the account's
// rows all closed, missing, or all differing from their documents. SQLite always; MariaDB
// when ORMO_TEST_MARIADB_* name a server.

#include "accounts/hesap_kapama_yenile.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kHesaplar = 21; // the rebuilt account is 1
const int kFatura = bench::adet(4000), kHareket = bench::adet(4000), kCek = bench::adet(2000);

// Fills three document tables for kHesaplar accounts in one transaction. It writes no Heskapat
// rows; those come from the rebuild itself.
class SirketVeritabani : public bench::Sirket {
public:
    explicit SirketVeritabani(bool maria) : Sirket(maria) {
        ormo::db::Transaction t(baglanti);
        baglanti.exec(QStringLiteral("UPDATE Chartip SET Chargir = 1 WHERE Carhartip = 1"));
        // One bound K serves as both the number and the code of the account.
        ormo::db::Query kart(baglanti, QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, "
                                                      "Borc, Alacak, Dovbakiye) VALUES (:K, :K, "
                                                      "0, 0, 0)"));
        // Invoices start open, with nothing closed. S fills both the record number and the
        // document number, T both the date and the due date.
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
                // Account 1 gets the full count and the others a tenth, so with 4,000 invoices
                // each other account holds 400. The division is whole: a count below 10 leaves the
                // other accounts empty.
                for (int i = 0; i < (k == 1 ? sayi : sayi / 10); ++i) {
                    // Numbers run in a block of 100,000 for each account, so the fifth row of
                    // account 3 is 300004. Blocks stay apart while no account holds more than
                    // 100,000 rows of a kind. The three tables reuse the same numbers. Dates are
                    // day numbers from 46000 to 46364.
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
};

// What stands before each rebuild, argument 1 of the benchmark: 0 every row closed (the
// rebuild reopens them), 1 no rows yet (the first rebuild writes all of them), 2 every row
// differing from its document.
void hazirla(ormo::db::Connection& c, int durum) {
    ormo::db::Transaction t(c);
    if (durum == 0) {
        // Rows with Calisma 2 are closed through Kapanan, those with Calisma 1 through Kapatan,
        // hence two statements. The invoices and cheques are then marked closed too, so documents
        // and rows agree before the rebuild.
        c.exec(QStringLiteral("UPDATE Heskapat SET Kapanan = Miktar WHERE Crsirano = 1 AND "
                              "Calisma = 2"));
        c.exec(QStringLiteral("UPDATE Heskapat SET Kapatan = Miktar WHERE Crsirano = 1 AND "
                              "Calisma = 1"));
        c.exec(QStringLiteral("UPDATE Fatura SET Kapanan = Ftutar, Kapanmis = 'K' WHERE "
                              "Crsirano = 1"));
        c.exec(QStringLiteral("UPDATE Cek SET Kapaniade = Ctutar WHERE Ccrsirano = 1"));
    } else if (durum == 1) {
        // Repeated before every timed rebuild, because the rebuild before it has written the rows
        // again.
        c.exec(QStringLiteral("DELETE FROM Heskapat WHERE Crsirano = 1"));
    } else {
        // The documents were numbered with digits, so 'X' matches none of them and each row
        // differs.
        c.exec(QStringLiteral("UPDATE Heskapat SET Belgeno = 'X' WHERE Crsirano = 1"));
    }
    t.commit();
}

void BM_HesapKapamaYenile(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    SirketVeritabani db(maria);
    // An untimed first rebuild creates the account's rows. Without it the updates of states 0 and
    // 2 would find nothing to change in the first iteration.
    HesapKapamaYenile(db.baglanti, 1);
    for (auto _ : state) {
        // Preparing the state, its commit included, stays outside the measured time.
        state.PauseTiming();
        hazirla(db.baglanti, static_cast<int>(state.range(1)));
        state.ResumeTiming();
        HesapKapamaYenile(db.baglanti, 1);
    }
    // Counts the documents of account 1 alone, 10,000 at the full sizes, not those of the other
    // accounts.
    state.counters["belge"] = kFatura + kHareket + kCek;
}

} // namespace

// Two engines by three starting states make six runs. The first argument picks the engine, the
// second goes to hazirla.
BENCHMARK(BM_HesapKapamaYenile)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"maria", "durum"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
