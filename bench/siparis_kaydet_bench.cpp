// Orders per second through the order save (50 lines and a payment row each, one transaction per
// order, the cards' open-order totals moved with them), against the floor of the same rows the
// save commits (header, lines, payment plan), written bare in one transaction per order.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "orders/siparis_kaydet.h"
#include "platform/db/connection.h"
#include "shell/util/numbers_text_dates.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kSiparisSayisi = bench::adet(100);
constexpr int kSatirSayisi = 50;
constexpr int kKartSayisi = 50;

// Cards and two accounts.
void kur(bench::Sirket& sirket) {
    bench::belgeKartlariEkle(sirket, kKartSayisi);
}

// Received and given orders alternately, fifty lines over the cards.
void siparis(int i, SiparisKaydi& b, std::vector<SipsatirKaydi>& satirlar) {
    SiparisTemizle(b);
    b.Stur = i % 2 == 1 ? 1 : 2;
    b.SCalistipi = i % 2 == 1 ? 2 : 1;
    b.Crsirano = 1 + i % 2;
    b.Sbelgeno = QString::number(i);
    b.Saciklama1 = QStringLiteral("Deneme siparişi");
    b.Acan = QStringLiteral("BENCH");
    satirlar.clear();
    for (int n = 1; n <= kSatirSayisi; ++n) {
        SipsatirKaydi s;
        SipsatirTemizle(s);
        s.Ssatirno = n;
        s.SsStsirano = 1 + (i * kSatirSayisi + n) % kKartSayisi;
        s.SsMiktar = s.Ssasilmik = 1 + n % 7;
        s.SsFiyat = 2.5 + n % 11;
        s.SsBirim = QStringLiteral("ADET");
        s.SsAratutar = Yuvarla(2, s.SsMiktar * s.SsFiyat);
        s.SsKdvoran = 18;
        s.SsKdvtutar = Yuvarla(2, s.SsAratutar * 0.18);
        s.SsTutar = s.SsAratutar + s.SsKdvtutar;
        b.Saratoplam += s.SsAratutar;
        b.Skdvtop += s.SsKdvtutar;
        b.Stutar += s.SsTutar;
        satirlar.push_back(s);
    }
}

double kayitSuresi(ormo::db::Connection& c) {
    SiparisServisi servis(c);
    QElapsedTimer sure;
    sure.start();
    for (int i = 0; i < kSiparisSayisi; ++i) {
        SiparisKaydi b;
        std::vector<SipsatirKaydi> satirlar;
        siparis(i, b, satirlar);
        servis.SiparisKaydet(b, satirlar, 1, {{b.Svade.date(), b.Stutar, QString()}});
    }
    return bench::saniye(sure);
}

void BM_SiparisKaydet(benchmark::State& state) {
    bench::writerAgainstFloor(state, kSiparisSayisi, kSiparisSayisi, "siparis/s", kur, kayitSuresi);
}

BENCHMARK(BM_SiparisKaydet)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
