// Delivery notes per second through the note save (50 lines each, one transaction per note),
// against the floor of the same rows the save commits (header, lines, stock movements), written
// bare in one transaction per note.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "orders/irsaliye_kaydet.h"
#include "platform/db/connection.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kIrsaliyeSayisi = bench::adet(100);
constexpr int kSatirSayisi = 50;
constexpr int kKartSayisi = 50;

// Cards and two accounts.
void kur(bench::Sirket& sirket) {
    bench::belgeKartlariEkle(sirket, kKartSayisi);
}

// Purchases and sales alternately, fifty lines over the cards.
void irsaliye(int i, IrsaliyeKaydi& b, std::vector<IrssatirKaydi>& satirlar) {
    IrsaliyeTemizle(b);
    b.Itur = i % 2 == 1 ? 2 : 1;
    b.Crsirano = 1 + i % 2;
    b.Idepo = 1 + i % 3;
    b.Ibelgeno = QString::number(i);
    b.Iaciklama1 = QStringLiteral("Deneme irsaliyesi");
    b.Keyvalue = KeyvalueUret();
    b.Acan = QStringLiteral("BENCH");
    satirlar.clear();
    for (int n = 1; n <= kSatirSayisi; ++n) {
        IrssatirKaydi s;
        IrssatirTemizle(s);
        s.IrsSatirno = n;
        s.IrsStsirano = 1 + (i * kSatirSayisi + n) % kKartSayisi;
        s.IrsMiktar = s.IrsAsilmik = 1 + n % 7;
        s.IrsFiyat = 2.5 + n % 11;
        s.IrsBirim = QStringLiteral("ADET");
        s.IrsAratutar = Yuvarla(2, s.IrsMiktar * s.IrsFiyat);
        s.IrsKdvoran = 18;
        s.IrsKdvtutar = Yuvarla(2, s.IrsAratutar * 0.18);
        s.IrsTutar = s.IrsAratutar + s.IrsKdvtutar;
        b.Iaratoplam += s.IrsAratutar;
        b.Ikdvtop += s.IrsKdvtutar;
        b.Itutar += s.IrsTutar;
        satirlar.push_back(s);
    }
}

double kayitSuresi(ormo::db::Connection& c) {
    IrsaliyeServisi servis(c);
    QElapsedTimer sure;
    sure.start();
    for (int i = 0; i < kIrsaliyeSayisi; ++i) {
        IrsaliyeKaydi b;
        std::vector<IrssatirKaydi> satirlar;
        irsaliye(i, b, satirlar);
        servis.IrsaliyeKaydet(b, satirlar, 1);
    }
    return bench::saniye(sure);
}

void BM_IrsaliyeKaydet(benchmark::State& state) {
    bench::writerAgainstFloor(state, kIrsaliyeSayisi, kIrsaliyeSayisi, "irsaliye/s", kur,
                              kayitSuresi);
}

BENCHMARK(BM_IrsaliyeKaydet)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
