// The stock bulk jobs on a company of 1,000,000 cards and 1,000,000 movements: the bulk price
// change of the 100,000 cards of one group (fetched into the work rows, raised by a rate and
// saved) against bare inserts and updates of the same rows; the re-pricing of the 100,000
// movements of one month through the movement writer against bare updates of the same rows
// (compare the writer's own rate in stock_movement_bench); and the merge of a card of 100,000
// movements into another, which is to take less than two seconds. SQLite always; MariaDB when
// ORMO_TEST_MARIADB_* name a server.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "stock/stok_fiyat_degisimi.h"
#include "stock/stok_hareket_fiyatlandir.h"
#include "stock/stok_kart_birlestir.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

const int kKartSayisi = bench::adet(1000000);
const int kHareketSayisi = bench::adet(1000000);
constexpr int kGrupPayi = 10;     // one card in ten is in group 1, the cards the price change takes
constexpr int kAyPayi = 10;       // one movement in ten is dated in the re-priced month
constexpr int kBirlesenPayi = 10; // one movement in ten is on the card merged away
constexpr int kParti = 500;
const QDate kAy(2026, 3, 1);

// The cards with their prices and the movements (purchases and sales posting to account 1),
// written bare in batches; the work rows of the bulk price change beside them.
class SirketVeritabani : public bench::Sirket {
public:
    explicit SirketVeritabani(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        ormo::db::Schema calisma;
        DepoUretimCalismaTablolariTanimla(calisma);
        ormo::db::createTable(baglanti, *calisma.find(QStringLiteral("Dsayim")), true);
        bench::cariKartEkle(baglanti);
        ormo::db::Transaction t(baglanti);
        parcala(kKartSayisi,
                QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, "
                               "Stokgrup, Alinan, Satilan, Fiyat1, Fiyat4) VALUES "),
                [](int i) {
                    return QStringLiteral("(%1, 'K%1', 'Kart %1', %2, 0, 0, %3, %4)")
                        .arg(i)
                        .arg(i % kGrupPayi == 0 ? 1 : 2)
                        .arg(5 + i % 13)
                        .arg(8 + i % 17);
                });
        const QString ay = baglanti.dialect().dateLiteral(kAy.addDays(9));
        const QString once = baglanti.dialect().dateLiteral(kAy.addYears(-1));
        parcala(kHareketSayisi,
                QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Sttarih, "
                               "Stislem, Sttur, Stadet, Stasilmik, Stfiyat, Stnetfiy, Stdepono, "
                               "Stfisno, Staciklama, Durum) VALUES "),
                [&](int i) {
                    const bool giris = i % 2 == 0;
                    return QStringLiteral("(%1, %2, 1, %3, %4, %4, 2, 2, 3, 3, 1, 'H%1', "
                                          "'Hareket', 1)")
                        .arg(i)
                        .arg(i % kBirlesenPayi == 0 ? 7 : 1 + i % 1000)
                        .arg(i % kAyPayi == 0 ? ay : once)
                        .arg(giris ? 1 : 2);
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

// The bare floor: each row's update by its key, in one transaction.
double ciplakGuncelle(ormo::db::Connection& c, const QString& sql, const QString& kosul) {
    std::vector<int> anahtarlar;
    ormo::db::Query oku(c, kosul);
    for (oku.open(); !oku.eof(); oku.next())
        anahtarlar.push_back(oku.value(0).toInt());
    oku.close();
    QElapsedTimer sure;
    sure.start();
    ormo::db::Transaction t(c);
    ormo::db::Query yaz(c, sql);
    for (int k : anahtarlar) {
        yaz.bind(QStringLiteral("F"), 1.5).bind(QStringLiteral("K"), k);
        yaz.execSql();
    }
    t.commit();
    return bench::saniye(sure);
}

void BM_TopluFiyatDegisimi(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    SirketVeritabani s(state.range(0) == 1);
    ormo::db::Connection& c = s.baglanti;
    StokFiyatSuzgeci suzgec;
    suzgec.Stokgrup = 1;
    double sure = 0, taban = 0;
    int satir = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        satir = StokFiyatlariniGetir(c, suzgec, 4);
        FiyatlariOranlaArtir(c, 4, 10);
        YeniFiyatlariKaydet(c, 4);
        sure = bench::saniye(t);
        // The floor: the same rows inserted bare into the work table, and the cards updated.
        QElapsedTimer f;
        f.start();
        c.exec(QStringLiteral("INSERT INTO ") + c.work(QStringLiteral("Dsayim")) +
               QStringLiteral(" (Stsirano, Fiyat, Sayilan) SELECT Stsirano, Fiyat4, Fiyat4 FROM "
                              "Stokkart WHERE Stokgrup = 1"));
        taban =
            bench::saniye(f) +
            ciplakGuncelle(c, QStringLiteral("UPDATE Stokkart SET Fiyat4 = :F WHERE Stsirano = :K"),
                           QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stokgrup = 1"));
        c.exec(QStringLiteral("DELETE FROM ") + c.work(QStringLiteral("Dsayim")));
        state.SetIterationTime(sure);
    }
    state.counters["fiyat/s"] = satir / sure;
    state.counters["taban/s"] = satir / taban;
    state.counters["oran"] = taban / sure;
}

void BM_HareketFiyatlandir(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    SirketVeritabani s(state.range(0) == 1);
    ormo::db::Connection& c = s.baglanti;
    double sure = 0, taban = 0;
    int adet = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        adet = StokHareketleriniFiyatlandir(c, kAy, kAy.addMonths(1).addDays(-1));
        sure = bench::saniye(t);
        taban = ciplakGuncelle(
            c, QStringLiteral("UPDATE Stokhar SET Stfiyat = :F, Durum = 2 WHERE Stharkod = :K"),
            QStringLiteral("SELECT Stharkod FROM Stokhar WHERE Sttarih = ") +
                c.dialect().dateLiteral(kAy.addDays(9)));
        state.SetIterationTime(sure);
    }
    state.counters["hareket/s"] = adet / sure;
    state.counters["taban/s"] = adet / taban;
    state.counters["oran"] = taban / sure;
}

void BM_KartBirlestir(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    SirketVeritabani s(state.range(0) == 1);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        StokKartBirlestir(s.baglanti, 7, 3);
        state.SetIterationTime(bench::saniye(t));
    }
    state.counters["hareket"] = kHareketSayisi / kBirlesenPayi;
}

BENCHMARK(BM_TopluFiyatDegisimi)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_HareketFiyatlandir)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_KartBirlestir)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
