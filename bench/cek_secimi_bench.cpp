// The cheque picker's fill over 200,000 cheques, half of them received and two in three of those
// in the portfolio: the one statement that copies the candidates into the work table, against
// the bare inserts of the same rows. SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a
// server.

#include "cheques/bordro_calisma.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kCekSayisi = bench::adet(200000);
constexpr int kCariSayisi = 100;
constexpr int kParti = 500;
const QDate kIlkGun(2024, 1, 1);

class Portfoy : public bench::Sirket {
public:
    explicit Portfoy(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        const ormo::db::Schema calisma = GeciciVeritabaniSemasi(QStringLiteral("Ormo"));
        for (const char* t : {"DCeksec", "DCekbordro"})
            ormo::db::createTable(baglanti, *calisma.find(QString::fromLatin1(t)), true);
        ormo::db::Transaction t(baglanti);
        QStringList cariler;
        for (int i = 1; i <= kCariSayisi; ++i)
            cariler << QStringLiteral("(%1, 'C%1', 'Cari %1')").arg(i);
        baglanti.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES ") +
                      cariler.join(u','));
        for (int bas = 0; bas < kCekSayisi; bas += kParti) {
            QStringList satirlar;
            for (int i = bas; i < std::min(bas + kParti, kCekSayisi); ++i)
                satirlar << QStringLiteral("(%1, %2, %3, %4, %5, %6, '%7', 'Akbank', 'Merkez', "
                                           "'%8')")
                                .arg(i + 1)
                                .arg(1 + i % kCariSayisi)
                                .arg(1 + i % 2)
                                .arg(i % 3 == 1 ? 3 : 0)
                                .arg(baglanti.dialect().dateLiteral(kIlkGun.addDays(i % 700)))
                                .arg(100 + i % 997)
                                .arg(900000 + i)
                                .arg(300000 + i);
            baglanti.exec(
                QStringLiteral("INSERT INTO Cek (Csirano, Ccrsirano, Ctur, Cdurum, "
                               "Cvade, Ctutar, Ccekno, CBanka, Csube, Chesapno) VALUES ") +
                satirlar.join(u','));
        }
        t.commit();
    }
};

// What the fill wrote, for the bare inserts.
bench::TabloSatirlari doldurulan(ormo::db::Connection& c) {
    bench::TabloSatirlari t;
    t.tablo = c.work(QStringLiteral("DCeksec"));
    t.sutunlar = {
        QStringLiteral("Vade"),      QStringLiteral("Bankakod"),  QStringLiteral("Sube"),
        QStringLiteral("Hesapno"),   QStringLiteral("Cekno"),     QStringLiteral("Tutar"),
        QStringLiteral("Ceksirano"), QStringLiteral("Cekdurum"),  QStringLiteral("Carisirano"),
        QStringLiteral("Carihesap"), QStringLiteral("Cariunvan"), QStringLiteral("Ctur"),
        QStringLiteral("Cdovsira"),  QStringLiteral("Cdovkur"),   QStringLiteral("Cdoviz"),
        QStringLiteral("Durum"),     QStringLiteral("Secmetin"),  QStringLiteral("Secim")};
    ormo::db::Query q(c, QStringLiteral("SELECT ") + t.sutunlar.join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM ") + t.tablo);
    for (q.open(); !q.eof(); q.next()) {
        QVariantList satir;
        for (const QString& s : t.sutunlar)
            satir << q.value(s);
        t.satirlar.push_back(satir);
    }
    return t;
}

void BM_CekSecimiDolumu(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    Portfoy p(state.range(0) == 1);
    ormo::db::Connection& c = p.baglanti;
    double dolum = 0, ciplak = 0;
    int satir = 0;
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        CekSecimiDoldur(c, 0, true);
        dolum = bench::saniye(sure);
        const bench::TabloSatirlari t = doldurulan(c);
        satir = static_cast<int>(t.satirlar.size());
        c.exec(QStringLiteral("DELETE FROM ") + t.tablo);
        ciplak = bench::ciplakYaz(c, {t}, 1);
        state.SetIterationTime(dolum);
    }
    state.counters["satir"] = satir;
    state.counters["ciplak_s"] = ciplak;
    state.counters["oran"] = ciplak > 0 ? dolum / ciplak : 0;
}

BENCHMARK(BM_CekSecimiDolumu)->Apply(bench::ikiMotor)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
