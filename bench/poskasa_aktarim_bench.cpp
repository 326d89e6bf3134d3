// The till takeover: 100,000 sales of a day (a fifth for cash, the rest over 200 accounts, over
// 50 stock cards) and 1,000 payments into two boxes, taken over in one run into one invoice per
// buyer, the copy, the closing and its collections; seconds of the run and the peak of the
// process's resident memory during it (goals: under 30 s and 200 MB).
// SQLite always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "exchange/poskasa_aktarim.h"
#include "exchange/poskasa_dosyasi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"

#include "bench_support.h"
#include "resident_memory.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <set>

namespace {

const int kSatisSayisi = bench::adet(100000);
const int kOdemeSayisi = std::max(2, kSatisSayisi / 100);
constexpr int kCariSayisi = 200;
constexpr int kKartSayisi = 50;
const QDate kGun(2026, 3, 10);

void kur(bench::Sirket& s) {
    ormo::db::Connection& c = s.baglanti;
    ormo::db::Transaction t(c);
    bench::kartlarEkle(c, kKartSayisi);
    for (int i = 1; i <= kCariSayisi; ++i)
        c.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                              "Dovbakiye) VALUES (:K, :K, :K, 0, 0, 0)"),
               {{QStringLiteral("K"), i}});
    c.exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, 'K1', "
                          "'Merkez', 0), (2, 'K2', 'Mağaza', 0)"));
    t.commit();
}

// The till's sales and payments; how many buyers (the cash sales one of them) they have.
int kasayiDoldur(ormo::db::Connection& k) {
    std::set<int> alicilar;
    ormo::db::Transaction t(k);
    ormo::db::Query satis(
        k, QStringLiteral("INSERT INTO Dpossat (Dftarih, Dfsaat, Dfcarisira, Dfstsirano, "
                          "Dfstokkod, Dfstokadi, Dfaciklama, Dfmiktar, Dffiyat, Dfaratutar, "
                          "Dfkdvoran, Dfkdvtutar, Dfiskoran, Dfisktutar, Dftutar) VALUES (:T, "
                          ":Saat, :C, :S, :S, 'Satılan Mal', '', 1, 10, 10, 0, 0, 0, 0, 10)"));
    for (int i = 0; i < kSatisSayisi; ++i) {
        satis.bind(QStringLiteral("T"), ormo::db::toSerial(kGun));
        satis.bind(QStringLiteral("Saat"),
                   QStringLiteral("10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')));
        const int cari = i % 5 == 0 ? 0 : 1 + i % kCariSayisi;
        alicilar.insert(cari);
        satis.bind(QStringLiteral("C"), cari);
        satis.bind(QStringLiteral("S"), 1 + i % kKartSayisi);
        satis.execSql();
    }
    ormo::db::Query odeme(k, QStringLiteral("INSERT INTO Dposodeme (Tarih, Saat, Kasasira, Tutar) "
                                            "VALUES (:T, '18:00:00', :K, 20)"));
    for (int i = 0; i < kOdemeSayisi; ++i) {
        odeme.bind(QStringLiteral("T"), ormo::db::toSerial(kGun));
        odeme.bind(QStringLiteral("K"), 1 + i % 2);
        odeme.execSql();
    }
    t.commit();
    return static_cast<int>(alicilar.size());
}

void BM_PoskasaAktarimi(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    const bool maria = state.range(0) == 1;
    double saniye = 0, bellek = 0;
    for (auto _ : state) {
        bench::Sirket s(maria);
        kur(s);
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(QStringLiteral("Kasalar/01/Poskasa.Tdb"));
        PoskasaOlustur(dosya);
        ormo::db::Connection kasa(QStringLiteral("bench-kasa"));
        QString hata;
        if (!PoskasaBaglan(kasa, dosya, hata)) {
            state.SkipWithError(hata.toStdString().c_str());
            return;
        }
        const int alici = kasayiDoldur(kasa);
        PosAktarimAyarlari a;
        a.Kasiyer = 1;
        a.Persirano = 1;
        a.PesinCari = 1;
        a.Tarih = kGun;
        a.Kullanici = QStringLiteral("BENCH");
        a.KasaDosyasi = dosya;
        bench::resetPeak();
        const double once = bench::statusMb("VmRSS");
        QElapsedTimer sure;
        sure.start();
        const PosAktarimSonucu r = PoskasaAktarimi(s.baglanti, kasa).Aktar(a);
        saniye = bench::saniye(sure);
        bellek = bench::statusMb("VmHWM") - once;
        if (r.Satirlar != kSatisSayisi || r.Faturalar != alici)
            state.SkipWithError("not every sale taken over");
        state.SetIterationTime(saniye);
        kasa.disconnect();
    }
    state.counters["saniye"] = saniye;
    state.counters["satis/s"] = kSatisSayisi / saniye;
    state.counters["MB"] = bellek;
}

BENCHMARK(BM_PoskasaAktarimi)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
