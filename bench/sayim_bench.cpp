// The stock count on a company of 100,000 cards and 1,000,000 movements over three warehouses
// (and transfers between them): the sheet refilled for one warehouse (to take less than two
// seconds), empty and again once counted, and a terminal file of a line per card read and added to
// the sheet, against the floor of the file's rows inserted bare in one transaction (its `oran` at
// least 1/4). SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "warehouse/sayim.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

const int kKartSayisi = bench::adet(100000);
const int kHareketSayisi = bench::adet(1000000);
const int kTransferSayisi = bench::adet(100000);
constexpr int kParti = 500;

QString barkod(int i) {
    return QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'));
}

class SayimSirketi : public bench::Sirket {
public:
    explicit SayimSirketi(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        ormo::db::Schema calisma;
        DepoUretimCalismaTablolariTanimla(calisma);
        for (const char* tablo : {"Dsayim", "Dsayimtoplam"})
            ormo::db::createTable(baglanti, *calisma.find(QLatin1String(tablo)), true);
        ormo::db::Transaction t(baglanti);
        parcala(kKartSayisi,
                QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, "
                               "Stokgrup, Ozkod1, Fiyat1, Renk, Beden, Alinan, Satilan) VALUES "),
                [](int i) {
                    return QStringLiteral("(%1, 'K%2', 'Kart %1', '%3', 0, '', %4, 0, 0, 0, 0)")
                        .arg(i)
                        .arg(i, 7, 10, QLatin1Char('0'))
                        .arg(barkod(i))
                        .arg(5 + i % 13);
                });
        parcala(kHareketSayisi,
                QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Sttur, Stadet, "
                               "Stasilmik, Stfiyat, Stdepono) VALUES "),
                [](int i) {
                    return QStringLiteral("(%1, %2, %3, 1, 3, 3, 1, %4)")
                        .arg(i)
                        .arg(1 + (i * 7) % kKartSayisi)
                        .arg(i % 3 == 0 ? 2 : 1)
                        .arg(1 + i % 3);
                });
        parcala(kTransferSayisi,
                QStringLiteral("INSERT INTO Depohar (Sirano, Dfsirano, Stsirano, Miktar, AsilMik, "
                               "Depo1, Depo2) VALUES "),
                [](int i) {
                    return QStringLiteral("(%1, %1, %2, 1, 1, %3, %4)")
                        .arg(i)
                        .arg(1 + (i * 11) % kKartSayisi)
                        .arg(1 + i % 3)
                        .arg(1 + (i + 1) % 3);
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

void BM_SayimYenileVeAktar(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    SayimSirketi s(state.range(0) == 1);
    ormo::db::Connection& c = s.baglanti;
    QByteArray dosya;
    for (int i = 1; i <= kKartSayisi; ++i)
        dosya += barkod(i).toLatin1() + ',' + QByteArray::number(1 + i % 9) + '\n';
    double yenile = 0, yenileDolu = 0, aktar = 0, taban = 0;
    for (auto _ : state) {
        SayimSuzgeci f;
        f.Depo = 1;
        QElapsedTimer t;
        t.start();
        SayimDosyasiHazirla(c, f);
        yenile = bench::saniye(t);
        t.restart();
        const SayimDosyasi okunan = SayimDosyasiOku(dosya, 2);
        const SayimAktarimi a = SayimDosyasiAktar(c, okunan.Satirlar);
        aktar = bench::saniye(t);
        if (a.Bulunan != kKartSayisi)
            state.SkipWithError("not every line was found");
        // The counted sheet refilled: its rows go before the new ones come.
        t.restart();
        SayimDosyasiHazirla(c, f);
        yenileDolu = bench::saniye(t);
        // The floor: the file's rows inserted bare, one prepared insert, one transaction.
        c.exec(QStringLiteral("CREATE TABLE SayimTaban (Barkod VARCHAR(25), Miktar INTEGER)"));
        t.restart();
        {
            ormo::db::Transaction tr(c);
            ormo::db::Query ekle(
                c, QStringLiteral("INSERT INTO SayimTaban (Barkod, Miktar) VALUES (:B, :M)"));
            for (const SayimOkunan& o : okunan.Satirlar) {
                ekle.bind(QStringLiteral("B"), o.Barkod).bind(QStringLiteral("M"), o.Miktar);
                ekle.execSql();
            }
            tr.commit();
        }
        taban = bench::saniye(t);
        c.exec(QStringLiteral("DROP TABLE SayimTaban"));
        state.SetIterationTime(yenile + aktar);
    }
    state.counters["yenile_s"] = yenile;
    state.counters["yenile_dolu_s"] = yenileDolu;
    state.counters["aktar_s"] = aktar;
    state.counters["oran"] = aktar > 0 ? taban / aktar : 0;
}

BENCHMARK(BM_SayimYenileVeAktar)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
