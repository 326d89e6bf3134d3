// Bare rows per second inserted through the query layer (one prepared insert, values bound by
// name, one transaction), against the same rows through SQLite's own C interface on the same
// connection, with the ratio of the two. SQLite only: the floor is the engine's own interface.
// Then, on both engines, a few thousand wide rows inserted many to a statement (`insertRows`)
// against the same rows through one prepared insert a row, with the process time of each.

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"

#include "bench_support.h"
#include "resident_memory.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdexcept>

namespace {

const int kSatirSayisi = bench::adet(200000);

// The table name is filled in at %1. Both writers create their table from this one text, so the
// columns and types they are compared on stay equal.
const QString kTablo = QStringLiteral(
    "CREATE TABLE %1 (Anahtar INTEGER, Sira INTEGER, Tur SMALLINT, Depo INTEGER, Miktar DOUBLE, "
    "Fiyat DOUBLE, Tutar DOUBLE, Kod VARCHAR(20), Aciklama VARCHAR(60), Acan VARCHAR(10))");

// Accepts the OK of a prepare and the DONE of a finished insert; any other code throws with the
// connection's last error text.
void denetle(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

const QString kAciklama = QStringLiteral("Deneme satırı açıklaması");

// Writes the rows through the query layer and returns the seconds taken. Creating the table is
// left out; preparing, binding, running and the commit are counted.
double katmanIle(ormo::db::Connection& c) {
    c.exec(kTablo.arg(QStringLiteral("Katman")));
    QElapsedTimer sure;
    sure.start();
    ormo::db::Query q(c, QStringLiteral("INSERT INTO Katman (Anahtar, Sira, Tur, Depo, Miktar, "
                                        "Fiyat, Tutar, Kod, Aciklama, Acan) VALUES (:Anahtar, "
                                        ":Sira, :Tur, :Depo, :Miktar, :Fiyat, :Tutar, :Kod, "
                                        ":Aciklama, :Acan)"));
    ormo::db::Transaction t(c);
    for (int i = 0; i < kSatirSayisi; ++i) {
        // These formulas must stay the same as those in cArayuzuIle, or the ratio compares
        // different rows. Row 8, for example, has quantity 2, price 10.5 and total 21.
        q.bind(QStringLiteral("Anahtar"), i + 1)
            .bind(QStringLiteral("Sira"), i % 50)
            .bind(QStringLiteral("Tur"), 1 + i % 2)
            .bind(QStringLiteral("Depo"), 1 + i % 3)
            .bind(QStringLiteral("Miktar"), 1.0 + i % 7)
            .bind(QStringLiteral("Fiyat"), 2.5 + i % 11)
            .bind(QStringLiteral("Tutar"), (1.0 + i % 7) * (2.5 + i % 11))
            .bind(QStringLiteral("Kod"), QString::number(i))
            .bind(QStringLiteral("Aciklama"), kAciklama)
            .bind(QStringLiteral("Acan"), QStringLiteral("BENCH"));
        q.execSql();
    }
    t.commit();
    return bench::saniye(sure);
}

// The floor for katmanIle: the same rows and the same span of time, but with direct SQLite calls.
// The handle belongs to the connection and is not closed here.
double cArayuzuIle(ormo::db::Connection& c) {
    c.exec(kTablo.arg(QStringLiteral("Ham")));
    sqlite3* db = bench::sqliteHandle(c);
    QElapsedTimer sure;
    sure.start();
    sqlite3_stmt* st = nullptr;
    // Parameters are numbered from 1 in the order of the column list, so the binds below depend on
    // that order. The -1 lets SQLite read the text to its end.
    denetle(sqlite3_prepare_v2(db,
                               "INSERT INTO Ham (Anahtar, Sira, Tur, Depo, Miktar, Fiyat, Tutar, "
                               "Kod, Aciklama, Acan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                               -1, &st, nullptr),
            db);
    // The transaction is opened through the layer but covers the direct calls as well, since both
    // use the same connection. Without it SQLite would commit every row by itself.
    ormo::db::Transaction t(c);
    for (int i = 0; i < kSatirSayisi; ++i) {
        // The texts are converted as the layer converts them, from the program's own strings.
        const QString kod = QString::number(i);
        const QString acan = QStringLiteral("BENCH");
        sqlite3_bind_int64(st, 1, i + 1);
        sqlite3_bind_int64(st, 2, i % 50);
        sqlite3_bind_int64(st, 3, 1 + i % 2);
        sqlite3_bind_int64(st, 4, 1 + i % 3);
        sqlite3_bind_double(st, 5, 1.0 + i % 7);
        sqlite3_bind_double(st, 6, 2.5 + i % 11);
        sqlite3_bind_double(st, 7, (1.0 + i % 7) * (2.5 + i % 11));
        // The length is in bytes, two for each UTF-16 unit, so a five-digit code passes 10.
        // SQLITE_TRANSIENT has SQLite take its own copy, so the binding does not depend on the
        // life of the string.
        sqlite3_bind_text16(st, 8, kod.utf16(), static_cast<int>(kod.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_text16(st, 9, kAciklama.utf16(), static_cast<int>(kAciklama.size() * 2),
                            SQLITE_TRANSIENT);
        sqlite3_bind_text16(st, 10, acan.utf16(), static_cast<int>(acan.size() * 2),
                            SQLITE_TRANSIENT);
        denetle(sqlite3_step(st), db);
        // The statement must be reset before it can take new values. Reset keeps the old bindings,
        // which does no harm as all ten are bound again for the next row.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    t.commit();
    return bench::saniye(sure);
}

// Each iteration creates a database and writes the rows twice, first by the direct calls and then
// by the layer, into separate tables. The time given to the library is the layer's; the floor
// shows in the counters.
void BM_CiplakEkleme(benchmark::State& state) {
    double katman = 0, c = 0;
    for (auto _ : state) {
        TestDatabase db(TestBackend::Sqlite);
        auto baglanti = db.connect(QStringLiteral("bench"));
        c = cArayuzuIle(*baglanti);
        katman = katmanIle(*baglanti);
        state.SetIterationTime(katman);
    }
    state.counters["katman/s"] = kSatirSayisi / katman;
    state.counters["c_arayuzu/s"] = kSatirSayisi / c;
    // Floor time over layer time: 0.20 s against 0.25 s gives 0.8, so a value below 1 means the
    // layer is slower.
    state.counters["oran"] = c / katman;
}

BENCHMARK(BM_CiplakEkleme)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// With 18 columns this makes 99,900 values to write.
const int kGenisSatirSayisi = bench::adet(5550);
constexpr int kGenislik = 18;

// Names S0 to S17, in the order in which genisSatirlar lays out its values; the two are matched by
// position.
QStringList genisSutunlar() {
    QStringList sutunlar;
    for (int c = 0; c < kGenislik; ++c)
        sutunlar << QStringLiteral("S%1").arg(c);
    return sutunlar;
}

// Types repeat by column number modulo 3: S0 text, S1 integer, S2 double, then again, six of each.
// genisSatirlar follows the same rule, so a change here needs one there.
void genisTabloKur(ormo::db::Connection& c, const QString& tablo) {
    QStringList tanim;
    for (int s = 0; s < kGenislik; ++s)
        tanim << QStringLiteral("S%1 %2").arg(s).arg(s % 3 == 0   ? QStringLiteral("VARCHAR(30)")
                                                     : s % 3 == 1 ? QStringLiteral("INTEGER")
                                                                  : QStringLiteral("DOUBLE"));
    c.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(tablo, tanim.join(QStringLiteral(", "))));
}

// Builds the rows in memory ahead of the measurements, so that making the values is not counted as
// writing them. Integers are i * 18 + s: row 2, column 4 holds 40.
std::vector<QVariantList> genisSatirlar() {
    std::vector<QVariantList> satirlar;
    satirlar.reserve(kGenisSatirSayisi);
    for (int i = 0; i < kGenisSatirSayisi; ++i) {
        QVariantList satir;
        for (int s = 0; s < kGenislik; ++s)
            satir << (s % 3 == 0   ? QVariant(QStringLiteral("Satır %1/%2").arg(i).arg(s))
                      : s % 3 == 1 ? QVariant(i * kGenislik + s)
                                   : QVariant(i * 0.25 + s));
        satirlar.push_back(std::move(satir));
    }
    return satirlar;
}

// The wide rows in one transaction, either many to a statement or one prepared insert a row:
// wall seconds and process seconds.
std::pair<double, double> genisYaz(ormo::db::Connection& c, const QString& tablo, bool cokSatirli,
                                   const std::vector<QVariantList>& satirlar) {
    const QStringList sutunlar = genisSutunlar();
    genisTabloKur(c, tablo);
    // Both clocks start after the table exists, so creating it counts in neither.
    const double islemci = bench::islemciSaniyesi();
    QElapsedTimer sure;
    sure.start();
    ormo::db::Transaction t(c);
    if (cokSatirli) {
        ormo::db::insertRows(c, tablo, sutunlar, satirlar);
    } else {
        for (const QVariantList& satir : satirlar) {
            // Pairing names with values is part of the time of the row-by-row way.
            ormo::db::RowValues degerler;
            for (int s = 0; s < kGenislik; ++s)
                degerler.emplace_back(sutunlar.at(s), satir.at(s));
            ormo::db::insertRow(c, tablo, degerler);
        }
    }
    // The commit comes before the clocks are read, so its cost is in both figures.
    t.commit();
    return {bench::saniye(sure), bench::islemciSaniyesi() - islemci};
}

// Writes the same prepared rows both ways into two new tables of one database, row by row first.
// The reported time is that of the many-row way; the other appears in the counters.
void BM_CokSatirliEkleme(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    const std::vector<QVariantList> satirlar = genisSatirlar();
    std::pair<double, double> cok, tek;
    for (auto _ : state) {
        TestDatabase db(state.range(0) != 0 ? TestBackend::MariaDb : TestBackend::Sqlite);
        auto baglanti = db.connect(QStringLiteral("bench"));
        tek = genisYaz(*baglanti, QStringLiteral("Tekli"), false, satirlar);
        cok = genisYaz(*baglanti, QStringLiteral("Coklu"), true, satirlar);
        state.SetIterationTime(cok.first);
    }
    state.counters["coklu/s"] = kGenisSatirSayisi / cok.first;
    state.counters["tekli/s"] = kGenisSatirSayisi / tek.first;
    state.counters["coklu_islemci_sn"] = cok.second;
    state.counters["tekli_islemci_sn"] = tek.second;
}

BENCHMARK(BM_CokSatirliEkleme)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
