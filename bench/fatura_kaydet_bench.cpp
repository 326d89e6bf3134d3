// Invoices per second through the invoice save (10 lines each, one transaction per invoice),
// against the floor of the same rows committed bare, one transaction per invoice. SQLite
// always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stokkart_record.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kFaturaSayisi = bench::adet(1000);
constexpr int kSatirSayisi = 10;
constexpr int kKartSayisi = 50;

// Cards and two accounts.
void kur(bench::Sirket& sirket) {
    bench::belgeKartlariEkle(sirket, kKartSayisi);
}

// Purchases and sales alternately, ten lines over the cards.
void fatura(int i, FaturaBilgi& f, FaturaKayit& k) {
    FaturaTemizle(f);
    const bool satis = i % 2 == 1;
    f.Ftur = f.Fcalistipi = satis ? 2 : 1;
    f.Crtur = f.Sttur = satis ? 14 : 13;
    f.Crsirano = 1 + i % 2;
    f.Fdepo = 1 + i % 3;
    f.Fbelgeno = QString::number(i);
    f.Faciklama1 = QStringLiteral("Deneme faturası");
    f.Keyvalue = KeyvalueUret();
    f.Acan = QStringLiteral("BENCH");
    k = FaturaKayit{};
    for (int n = 1; n <= kSatirSayisi; ++n) {
        DfatsatirSatiri d;
        d.Dfsatirno = n;
        d.Dfstsirano = 1 + (i * kSatirSayisi + n) % kKartSayisi;
        d.Dfmiktar = d.Dfasilmik = 1 + n % 7;
        d.Dffiyat = 2.5 + n % 11;
        d.Dfbirim = QStringLiteral("ADET");
        d.Dfaratutar = Yuvarla(2, d.Dfmiktar * d.Dffiyat);
        d.Dfkdvoran = 18;
        d.Dfkdvtutar = Yuvarla(2, d.Dfaratutar * 0.18);
        d.Dftutar = d.Dfaratutar + d.Dfkdvtutar;
        f.Faratoplam += d.Dfaratutar;
        f.Fkdvtop += d.Dfkdvtutar;
        f.Ftutar += d.Dftutar;
        k.Satirlar.push_back(d);
    }
}

double kayitSuresi(ormo::db::Connection& c) {
    FaturaKayitServisi servis(c);
    QElapsedTimer sure;
    sure.start();
    for (int i = 0; i < kFaturaSayisi; ++i) {
        FaturaBilgi f;
        FaturaKayit k;
        fatura(i, f, k);
        servis.FaturaKaydet(f, k);
    }
    return bench::saniye(sure);
}

void BM_FaturaKaydet(benchmark::State& state) {
    bench::writerAgainstFloor(state, kFaturaSayisi, kFaturaSayisi, "fatura/s", kur, kayitSuresi);
}

BENCHMARK(BM_FaturaKaydet)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
