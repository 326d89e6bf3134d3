// Invoices per second through the invoice save (10 lines each, one transaction per invoice),
// against the floor of the same rows committed bare, one transaction per invoice; and the same
// saves into a company that holds 100,000 invoices already, against the saves into an empty one
// made beside it, the two taking turns (`buyume` 1 when a save's cost does not grow with its
// tables). SQLite always; MariaDB when ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with
// ORMO_TEST_MARIADB_USER and ORMO_TEST_MARIADB_PASSWORD name a server where the user may create
// databases.

#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stokkart_record.h"

#include "bench_support.h"
#include <QElapsedTimer>
#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

const int kFaturaSayisi = bench::adet(1000);
const int kDoluSirket = bench::adet(100000);
constexpr int kSatirSayisi = 10;
constexpr int kKartSayisi = 50;

// Cards and two accounts.
void kur(bench::Sirket& sirket) {
    bench::belgeKartlariEkle(sirket, kKartSayisi);
}

// Purchases and sales alternately, ten lines over the cards.
void fatura(int i, const QString& onek, FaturaBilgi& f, FaturaKayit& k) {
    FaturaTemizle(f);
    const bool satis = i % 2 == 1;
    f.Ftur = f.Fcalistipi = satis ? 2 : 1;
    f.Crtur = f.Sttur = satis ? 14 : 13;
    f.Crsirano = 1 + i % 2;
    f.Fdepo = 1 + i % 3;
    f.Fbelgeno = onek + QString::number(i);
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

// Invoices [bas, son) saved on `c`, their numbers led by `onek`: the seconds by wall clock.
double kayitSuresi(ormo::db::Connection& c, const QString& onek = QString(), int bas = 0,
                   int son = kFaturaSayisi) {
    FaturaKayitServisi servis(c);
    QElapsedTimer sure;
    sure.start();
    for (int i = bas; i < son; ++i) {
        FaturaBilgi f;
        FaturaKayit k;
        fatura(i, onek, f, k);
        servis.FaturaKaydet(f, k);
    }
    return bench::saniye(sure);
}

void BM_FaturaKaydet(benchmark::State& state) {
    bench::writerAgainstFloor(state, kFaturaSayisi, kFaturaSayisi, "fatura/s", kur,
                              [](ormo::db::Connection& c) { return kayitSuresi(c); });
}

BENCHMARK(BM_FaturaKaydet)->Apply(bench::ikiMotor)->Iterations(1);

// What the invoice save writes, and the keys another table's column points at.
const struct {
    const char* tablo;
    const char* anahtar;
} kYazilanlar[] = {{"Fatura", "Sirano"},
                   {"Fatsatir", nullptr},
                   {"Stokhar", "Stharkod"},
                   {"Carihar", "Cariharkod"},
                   {"Heskapat", nullptr}};
const struct {
    const char* tablo;
    const char* sutun;
    const char* hedef; // the table whose key it holds
} kBaglar[] = {{"Fatsatir", "Ffatsirano", "Fatura"},
               {"Fatsatir", "Fsstharno", "Stokhar"},
               {"Fatura", "Fcrhar", "Carihar"},
               {"Carihar", "Karsievrno", "Fatura"},
               {"Heskapat", "Belgesira", "Carihar"}};

// The saved invoices doubled in place until at least Hedef are stored: each round copies the
// rows of every table the save writes, its keys (and the keys its columns point at) after the
// highest stored, each copied invoice numbered by a letter of the round and its new key, so that
// every index grows as a company's do. The counters then stand after the highest keys.
void cogalt(ormo::db::Connection& c, int Hedef) {
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    for (char tur = 'a'; c.scalar(QStringLiteral("SELECT COUNT(*) FROM Fatura")).toInt() < Hedef;
         ++tur) {
        QMap<QString, qint64> kayma;
        for (const auto& y : kYazilanlar)
            if (y.anahtar)
                kayma[QString::fromLatin1(y.tablo)] =
                    c.scalar(QStringLiteral("SELECT MAX(%1) FROM %2")
                                 .arg(QString::fromLatin1(y.anahtar), QString::fromLatin1(y.tablo)))
                        .toLongLong();
        ormo::db::Transaction t(c);
        for (const auto& y : kYazilanlar) {
            const QString tablo = QString::fromLatin1(y.tablo);
            QStringList sutunlar, degerler;
            for (const ormo::db::ColumnDef& s : sema.find(tablo)->columns) {
                if (s.type == ormo::db::ColumnType::Counter)
                    continue;
                QString deger = s.name;
                if (y.anahtar && s.name == QLatin1String(y.anahtar))
                    deger += QStringLiteral(" + %1").arg(kayma[tablo]);
                for (const auto& b : kBaglar)
                    if (tablo == QLatin1String(b.tablo) && s.name == QLatin1String(b.sutun))
                        deger = QStringLiteral("CASE WHEN %1 <> 0 THEN %1 + %2 ELSE 0 END")
                                    .arg(s.name)
                                    .arg(kayma[QString::fromLatin1(b.hedef)]);
                if (tablo == QLatin1String("Fatura") && s.name == QLatin1String("Fbelgeno"))
                    deger = c.dialect().concat(
                        {QStringLiteral("'%1'").arg(tur),
                         QStringLiteral("Sirano + %1").arg(kayma[QStringLiteral("Fatura")])});
                sutunlar << s.name;
                degerler << deger;
            }
            c.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1")
                       .arg(tablo, sutunlar.join(QStringLiteral(", ")),
                            degerler.join(QStringLiteral(", "))));
        }
        t.commit();
    }
    c.exec(QStringLiteral("UPDATE Msiranum SET Fatsira = (SELECT MAX(Sirano) FROM Fatura)"));
    // A company grown over years has no copy's worth of log waiting for its next save.
    if (c.backend() == ormo::db::Backend::Sqlite)
        c.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// The invoice saves into an empty company and into one grown to kDoluSirket invoices, a slice
// into one and the same slice into the other in turn, so that both rates are taken under the
// same load of the machine (the growing alone takes minutes): each rate by wall clock, `buyume`
// the full company's rate over the empty one's.
void BM_FaturaKaydetDoluSirkette(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    constexpr int kDilim = 50;
    double bos = 0, dolu = 0;
    int sayi = 0;
    for (auto _ : state) {
        bench::Sirket b(state.range(0) == 1), d(state.range(0) == 1);
        kur(b);
        kur(d);
        // The invoices the grown company's copies are made of.
        kayitSuresi(d.baglanti, QStringLiteral("A"));
        cogalt(d.baglanti, kDoluSirket);
        sayi = d.baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM Fatura")).toInt();
        bos = dolu = 0;
        for (int bas = 0; bas < kFaturaSayisi; bas += kDilim) {
            const int son = std::min(bas + kDilim, kFaturaSayisi);
            bos += kayitSuresi(b.baglanti, QStringLiteral("A"), bas, son);
            dolu += kayitSuresi(d.baglanti, QStringLiteral("B"), bas, son);
        }
        state.SetIterationTime(dolu);
    }
    state.counters["bos fatura/s"] = kFaturaSayisi / bos;
    state.counters["dolu fatura/s"] = kFaturaSayisi / dolu;
    state.counters["buyume"] = bos / dolu;
    state.counters["kayitli fatura"] = sayi;
}

BENCHMARK(BM_FaturaKaydetDoluSirkette)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
