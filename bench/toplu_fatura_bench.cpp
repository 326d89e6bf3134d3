// Bulk invoicing: 1,000 open sales delivery notes of 100 customers (5 lines each over 50 cards)
// invoiced in one run, one invoice per customer; invoices per second against the invoice save
// alone writing the same invoices (the summed lines, without the notes) on a company of the
// same set-up.
// SQLite always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_toplu.h"
#include "orders/irsaliye_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/util/counters_keys_barcodes.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// Times one bulk invoicing run and then the plain invoice save on the same invoices, each on a
// company set up by kur. irsaliyeler fills the first company with delivery notes,
// TopluFaturaServisi turns them into invoices under the clock, and faturalariOku reads those into
// memory before that company goes out of scope. The second company gets customers and cards but no
// notes, and takes the same invoices through FaturaKayitServisi. Both durations end up in the
// counters, while the bulk run alone sets the iteration time.
const int kCariSayisi = bench::adet(100);
constexpr int kIrsaliyeBasina = 10;
constexpr int kSatirSayisi = 5;
constexpr int kKartSayisi = 50;
const QDate kGun(2026, 3, 10);

// Both companies pass through here, so the two timings start from the same cards, customers and
// VAT rates. Customers are numbered from 1 without gaps because irsaliyeler works out Crsirano
// from its loop counter.
void kur(bench::Sirket& s) {
    ormo::db::Connection& c = s.baglanti;
    ormo::db::Transaction t(c);
    bench::kartlarEkle(c, kKartSayisi);
    for (int i = 1; i <= kCariSayisi; ++i)
        c.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                              "Dovbakiye) VALUES (:K, :K, :K, 0, 0, 0)"),
               {{QStringLiteral("K"), i}});
    // The rate of 18 that the note lines carry is added just when the table is empty, so rates
    // already there are left as they are.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Kdvorans")).toInt() == 0)
        c.exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES ('A', "
                              "18, 'A')"));
    t.commit();
}

void irsaliyeler(ormo::db::Connection& c) {
    IrsaliyeServisi servis(c);
    for (int i = 0; i < kCariSayisi * kIrsaliyeBasina; ++i) {
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Itur = b.Icalistipi = 2;
        b.Crsirano = 1 + i % kCariSayisi;
        b.Idepo = 1;
        b.Itarih = QDateTime(kGun, QTime(9, 0));
        b.Ibelgeno = QStringLiteral("I") + QString::number(i);
        b.Keyvalue = KeyvalueUret();
        std::vector<IrssatirKaydi> satirlar;
        for (int n = 1; n <= kSatirSayisi; ++n) {
            IrssatirKaydi s;
            IrssatirTemizle(s);
            s.IrsSatirno = n;
            // With 100 customers and 50 cards, the notes of one customer name the same five cards:
            // customer 1 has i = 0, 100, 200 and so on, which gives cards 2 to 6 each time. Ten
            // notes can therefore be summed into five lines.
            s.IrsStsirano = 1 + (i + n) % kKartSayisi;
            s.IrsMiktar = s.IrsAsilmik = n;
            s.IrsFiyat = 10;
            s.IrsAratutar = 10.0 * n;
            s.IrsKdvoran = 18;
            s.IrsKdvtutar = 1.8 * n;
            s.IrsTutar = s.IrsAratutar + s.IrsKdvtutar;
            // The header totals are added up from the lines, so they agree with them: n = 1 to 5
            // gives 150 net, 27 VAT and 177 in all.
            b.Iaratoplam += s.IrsAratutar;
            b.Ikdvtop += s.IrsKdvtutar;
            b.Itutar += s.IrsTutar;
            satirlar.push_back(s);
        }
        servis.IrsaliyeKaydet(b, satirlar, 1);
    }
}

// The invoices the run made, read back as the invoice save alone is handed them.
struct Fatura {
    FaturaBilgi Baslik;
    FaturaKayit Kayit;
};

std::vector<Fatura> faturalariOku(ormo::db::Connection& c) {
    std::vector<Fatura> v;
    ormo::db::Query b(c, QStringLiteral("SELECT * FROM Fatura ORDER BY Sirano"));
    for (b.open(); !b.eof(); b.next()) {
        Fatura f;
        FaturaTemizle(f.Baslik);
        FaturaAlanlariOku(b, f.Baslik);
        // Both numbers were given in the first company, and the second has no such records.
        f.Baslik.Sirano = 0;
        f.Baslik.Fcrhar = 0;
        f.Kayit.KayitTipi = 1;
        v.push_back(f);
    }
    // Lines find their header by position: both queries run in invoice number order, so the k-th
    // different Ffatsirano belongs to v[k - 1]. This needs at least one line for each header.
    ormo::db::Query s(c, QStringLiteral("SELECT * FROM Fatsatir ORDER BY Ffatsirano, FsSatirno"));
    int fatura = 0, sira = -1;
    for (s.open(); !s.eof(); s.next()) {
        if (s.asInt(QStringLiteral("Ffatsirano")) != fatura) {
            fatura = s.asInt(QStringLiteral("Ffatsirano"));
            ++sira;
        }
        DfatsatirSatiri d;
        d.Dfsatirno = s.asInt(QStringLiteral("FsSatirno"));
        d.Dfstsirano = s.asInt(QStringLiteral("FsStsirano"));
        d.Dfmiktar = d.Dfasilmik = s.asDouble(QStringLiteral("Fsasilmik"));
        d.Dffiyat = s.asDouble(QStringLiteral("FsFiyat"));
        d.Dfaratutar = s.asDouble(QStringLiteral("Fsaratutar"));
        d.Dfkdvoran = s.asDouble(QStringLiteral("FsKdvoran"));
        d.Dfkdvtutar = s.asDouble(QStringLiteral("FsKdvtutar"));
        d.Dftutar = s.asDouble(QStringLiteral("FsTutar"));
        v[static_cast<size_t>(sira)].Kayit.Satirlar.push_back(d);
    }
    return v;
}

void BM_TopluFatura(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    const bool maria = state.range(0) == 1;
    double toplu = 0, tek = 0;
    for (auto _ : state) {
        std::vector<Fatura> faturalar;
        {
            bench::Sirket s(maria);
            kur(s);
            irsaliyeler(s.baglanti);
            QElapsedTimer sure;
            sure.start();
            const int adet = TopluFaturaServisi(s.baglanti)
                                 .Olustur({kGun, kGun, QString(), QString(), 0},
                                          {kGun, QStringLiteral("10:00"), 2, QStringLiteral("B")});
            toplu = bench::saniye(sure);
            // SkipWithError marks the run as failed but does not leave the loop body, so the steps
            // below still run.
            if (adet != kCariSayisi)
                state.SkipWithError("not one invoice per customer");
            faturalar = faturalariOku(s.baglanti);
        }
        // The first company is closed by now, so the two are not open side by side.
        bench::Sirket s(maria);
        kur(s);
        FaturaKayitServisi kayit(s.baglanti);
        QElapsedTimer sure;
        sure.start();
        for (Fatura& f : faturalar)
            kayit.FaturaKaydet(f.Baslik, f.Kayit);
        tek = bench::saniye(sure);
        state.SetIterationTime(toplu);
    }
    state.counters["fatura/s"] = kCariSayisi / toplu;
    state.counters["kayit/s"] = kCariSayisi / tek;
    // Above 1 the bulk run is the faster: 2 s in bulk against 1 s for the saves alone gives 0.5.
    state.counters["oran"] = tek / toplu;
}

BENCHMARK(BM_TopluFatura)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
