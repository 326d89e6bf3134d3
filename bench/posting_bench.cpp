// Movements per second through the posting service, against the floors of a bare insert of the
// same movement rows in one transaction and with one commit per row. SQLite always; MariaDB when
// ORMO_TEST_MARIADB_SOCKET (or ORMO_TEST_MARIADB_PORT) with ORMO_TEST_MARIADB_USER and
// ORMO_TEST_MARIADB_PASSWORD name a server where the user may create databases.

#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

namespace {

constexpr int kHareketSayisi = 10000;

// A new company database with one card and one home-currency box, dropped at the end.
class SirketVeritabani {
public:
    explicit SirketVeritabani(bool maria)
        : db_(maria ? TestBackend::MariaDb : TestBackend::Sqlite),
          c_(db_.connect(QStringLiteral("bench"))), baglanti(*c_) {
        ormo::db::createSchema(baglanti, SirketVeritabaniSemasi());
        baglanti.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Borc, Alacak, "
                                     "Dovbakiye) VALUES (1, '120.01', 0, 0, 0)"));
        baglanti.exec(QStringLiteral("INSERT INTO Kasa (Kasakod, Kasaadi, Dovsira) VALUES "
                                     "('K1', 'Merkez', 0)"));
    }

private:
    TestDatabase db_;
    std::unique_ptr<ormo::db::Connection> c_;

public:
    ormo::db::Connection& baglanti;
};

CariHareket hareket(int i, int Tur) {
    CariHareket h;
    CariharTemizle(h);
    h.Crsirano = 1;
    h.Tur = Tur;
    h.Islem = Tur == 1 ? 1 : 2;
    h.Miktar = 10 + i % 100;
    h.Kasasira = Tur == 1 ? 1 : 0;
    h.Kasakod = Tur == 1 ? QStringLiteral("K1") : QString();
    h.Carifisno = QString::number(i);
    h.Aciklama = QStringLiteral("Deneme hareketi");
    h.Acan = QStringLiteral("BENCH");
    return h;
}

void hizBildir(benchmark::State& state) {
    state.counters["hareket/s"] =
        benchmark::Counter(kHareketSayisi, benchmark::Counter::kIsIterationInvariantRate);
}

// Arguments: backend (0 SQLite, 1 MariaDB), movement type (1 cash collection, 6 debit note).
void BM_CariHareketKaydet(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    SirketVeritabani db(maria);
    const int tur = static_cast<int>(state.range(1));
    for (auto _ : state) {
        CariHareketServisi servis(db.baglanti);
        for (int i = 0; i < kHareketSayisi; ++i) {
            CariHareket h = hareket(i, tur);
            servis.CariHareketKaydet(h, 1);
        }
    }
    hizBildir(state);
}

// As the other areas call it: a service (and so its prepared statements) per movement.
void BM_CariHareketKaydetTekTek(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    SirketVeritabani db(maria);
    const int tur = static_cast<int>(state.range(1));
    for (auto _ : state) {
        for (int i = 0; i < kHareketSayisi; ++i) {
            CariHareket h = hareket(i, tur);
            CariHareketServisi(db.baglanti).CariHareketKaydet(h, 1);
        }
    }
    hizBildir(state);
}

// The floors: the same movement rows, keys given, one prepared insert; all in one
// transaction, or one transaction per row (what the disk's sync allows).
void ciplakEkleme(benchmark::State& state, bool satirBasinaOnay) {
    const bool maria = state.range(0) == 1;
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    SirketVeritabani db(maria);
    const int tur = static_cast<int>(state.range(1));
    // Every column the movement insert names, bound as the record writer binds them.
    const QString sql = CariharEkleSql();
    const qsizetype ac = sql.indexOf(u'(') + 1;
    QStringList sutunlar = sql.mid(ac, sql.indexOf(u')') - ac).split(QStringLiteral(", "));
    sutunlar.removeAll(QStringLiteral("Durum"));
    int anahtar = 0;
    for (auto _ : state) {
        ormo::db::Query ekle(db.baglanti, sql);
        std::optional<ormo::db::Transaction> hepsi;
        if (!satirBasinaOnay)
            hepsi.emplace(db.baglanti);
        for (int i = 0; i < kHareketSayisi; ++i) {
            CariHareket h = hareket(i, tur);
            h.Cariharkod = ++anahtar;
            const QVariantMap degerler = {
                {QStringLiteral("Cariharkod"), h.Cariharkod},
                {QStringLiteral("Carifisno"), h.Carifisno},
                {QStringLiteral("Crsirano"), h.Crsirano},
                {QStringLiteral("Tarih"), h.Tarih},
                {QStringLiteral("Saat"), h.Saat},
                {QStringLiteral("Miktar"), h.Miktar},
                {QStringLiteral("Islem"), h.Islem},
                {QStringLiteral("Tur"), h.Tur},
                {QStringLiteral("Aciklama"), h.Aciklama},
                {QStringLiteral("Valor"), h.Valor},
                {QStringLiteral("Kasakod"), h.Kasakod},
                {QStringLiteral("Kasasira"), h.Kasasira},
                {QStringLiteral("Acan"), h.Acan},
            };
            std::optional<ormo::db::Transaction> satir;
            if (satirBasinaOnay)
                satir.emplace(db.baglanti);
            for (const QString& sutun : sutunlar)
                ekle.bind(sutun, degerler.value(sutun, 0));
            ekle.execSql();
            if (satir)
                satir->commit();
        }
        if (hepsi)
            hepsi->commit();
    }
    hizBildir(state);
}

void BM_CiplakEkleme(benchmark::State& state) {
    ciplakEkleme(state, false);
}

void BM_CiplakEklemeSatirBasinaOnay(benchmark::State& state) {
    ciplakEkleme(state, true);
}

void argumanlar(benchmark::internal::Benchmark* b) {
    b->ArgNames({"mariadb", "tur"});
    for (int backend : {0, 1})
        for (int tur : {1, 6})
            b->Args({backend, tur});
    b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_CariHareketKaydet)->Apply(argumanlar);
BENCHMARK(BM_CariHareketKaydetTekTek)->Apply(argumanlar);
BENCHMARK(BM_CiplakEkleme)->Apply(argumanlar);
BENCHMARK(BM_CiplakEklemeSatirBasinaOnay)->Apply(argumanlar);

} // namespace

int main(int argc, char** argv) {
    return benchMain(argc, argv);
}
