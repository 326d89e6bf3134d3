// Invoices per second through the invoice save (10 lines each, one transaction per invoice),
// against the floor of one commit per invoice: the same number of commits of one header row.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stokkart_record.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFaturaSayisi = 1000;
constexpr int kSatirSayisi = 10;
constexpr int kKartSayisi = 50;

// A new company database with the tables an invoice save touches, cards and two accounts,
// dropped at the end.
class SirketVeritabani {
public:
    explicit SirketVeritabani(bool maria)
        : db_(maria ? TestBackend::MariaDb : TestBackend::Sqlite),
          c_(db_.connect(QStringLiteral("bench"))), baglanti(*c_) {
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        for (const char* ad :
             {"Stokkart", "Stokhar",  "Carikart",     "Carihar",  "Chartip", "Kasa",
              "Kasahar",  "Duzhar",   "Fatura",       "Fatsatir", "Fattip",  "Msiranum",
              "Heskapat", "Stokrenk", "Fatirsno",     "Lotkart",  "Siparis", "Sipsatir",
              "Irsaliye", "Irssatir", "Ayrilannumara"})
            ormo::db::createTable(baglanti, *sema.find(QString::fromLatin1(ad)));
        ormo::db::Transaction tr(baglanti);
        ormo::db::Query ekle(baglanti, StokkartEkleSql());
        for (int i = 1; i <= kKartSayisi; ++i) {
            StokKartBilgi k;
            StokkartTemizle(k);
            k.Stsirano = i;
            k.Stokkod = QString::number(i);
            StokkartYaz(ekle, k, 1);
        }
        for (int i = 1; i <= 2; ++i)
            baglanti.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, "
                                         "Alacak, Dovbakiye) VALUES (:K, :K, :K, 0, 0, 0)"),
                          {{QStringLiteral("K"), i}});
        tr.commit();
    }

private:
    TestDatabase db_;
    std::unique_ptr<ormo::db::Connection> c_;

public:
    ormo::db::Connection& baglanti;
};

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
    return static_cast<double>(sure.nsecsElapsed()) / 1e9;
}

// The floor: one commit per invoice, each writing only the header row.
double commitSuresi(ormo::db::Connection& c) {
    ormo::db::Query ekle(c, FaturaEkleSql());
    QElapsedTimer sure;
    sure.start();
    for (int i = 0; i < kFaturaSayisi; ++i) {
        FaturaBilgi f;
        FaturaKayit k;
        fatura(i, f, k);
        f.Sirano = i + 1;
        ormo::db::Transaction t(c);
        FaturaYaz(ekle, f, 1);
        t.commit();
    }
    return static_cast<double>(sure.nsecsElapsed()) / 1e9;
}

void BM_FaturaKaydet(benchmark::State& state) {
    writerAgainstFloor<SirketVeritabani>(state, kFaturaSayisi, "fatura/s", "commit/s", kayitSuresi,
                                         commitSuresi);
}

BENCHMARK(BM_FaturaKaydet)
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
