#pragma once

// What the benchmark programs share: a company made as the program makes and opens one, the
// measure of a writer against the floor of the same rows written bare, the benchmark's size and
// the program's entry.

#include "bench_size.h"
#include "catalogue/catalogue.h"
#include "platform/db/connection.h"
#include "shell/core/process_values.h"
#include "support/db/test_backends.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QVariantList>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace ormo::db {
class ListQuery;
}

namespace bench {

// A fresh company database of the benchmark's engine, dropped at the end: every table the
// catalogue declares, stamped with the program's layout version and then opened through the
// upgrade every company opening runs (so it holds what a real company holds).
class Sirket {
public:
    explicit Sirket(bool maria);

    TestDatabase& veritabani() { return db_; }

private:
    TestDatabase db_;
    std::unique_ptr<ormo::db::Connection> c_;

public:
    ormo::db::Connection& baglanti;
};

// The rows of the company's tables that were empty when `bosTablolar` was read: what a writer
// committed after its set-up.
struct TabloSatirlari {
    QString tablo;
    QStringList sutunlar;
    std::vector<QVariantList> satirlar;
};
QStringList bosTablolar(ormo::db::Connection& c);

// What a floor inserts: tables, their columns and their rows in order. Rows held in memory, or
// the rows a writer committed, read back from its company a slice at a time in the order each
// table holds them, so that a floor of a million rows holds a slice of each table and not all
// of them.
class YazilanSatirlar {
public:
    explicit YazilanSatirlar(std::vector<TabloSatirlari> satirlar);
    // The tables with rows among `tablolar` on `c`, which stays open while the floor reads.
    YazilanSatirlar(ormo::db::Connection& c, const QStringList& tablolar);

    std::size_t tabloSayisi() const { return tablolar_.size(); }
    const QString& tablo(std::size_t n) const { return tablolar_[n].tablo; }
    const QStringList& sutunlar(std::size_t n) const { return tablolar_[n].sutunlar; }
    std::size_t satirSayisi(std::size_t n) const { return sayilar_[n]; }
    // Rows [bas, son) of table n at hand for `satir`, reading what is not; a later call asks for
    // rows no earlier than an earlier one.
    void hazirla(std::size_t n, std::size_t bas, std::size_t son);
    // Row s of table n, made ready by the last `hazirla`.
    const QVariantList& satir(std::size_t n, std::size_t s) const {
        return tablolar_[n].satirlar[s - baslar_[n]];
    }

private:
    ormo::db::Connection* kaynak_ = nullptr;
    std::vector<TabloSatirlari> tablolar_;
    std::vector<std::size_t> sayilar_, baslar_;
};

// The floor of a writer: the rows it committed, inserted bare with one prepared insert per table
// in `belgeSayisi` transactions (each takes its share of each table's rows, in their order),
// with `belgeEki(c, i)` inside transaction i for what the writer changes in rows it did not add
// (a document's posted mark). Returns its seconds by wall clock, the reading of rows left out.
using BelgeEki = std::function<void(ormo::db::Connection& c, int belge)>;
double ciplakYaz(ormo::db::Connection& c, YazilanSatirlar& satirlar, int belgeSayisi,
                 const BelgeEki& belgeEki = {});
double ciplakYaz(ormo::db::Connection& c, std::vector<TabloSatirlari> satirlar, int belgeSayisi,
                 const BelgeEki& belgeEki = {});

// The engine's own handle of a SQLite connection, for a floor stepped or written bare.
sqlite3* sqliteHandle(ormo::db::Connection& c);

inline double saniye(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

// Argument 0 of the benchmark: 0 SQLite, 1 MariaDB. `kur` fills a fresh company with what the
// writer needs; `writer` writes `adet` documents in `belgeSayisi` transactions and returns its
// seconds by wall clock. The floor then commits the very rows the writer committed, bare, in as
// many transactions, on a fresh company of the same set-up in the same run; `oran` is the
// writer's rate over the floor's.
void writerAgainstFloor(benchmark::State& state, int adet, int belgeSayisi, const char* rateName,
                        const std::function<void(Sirket&)>& kur,
                        const std::function<double(ormo::db::Connection&)>& writer,
                        const BelgeEki& belgeEki = {});

// A benchmark on both engines (argument 0: 0 SQLite, 1 MariaDB), timed by the program itself.
inline void ikiMotor(benchmark::internal::Benchmark* b) {
    b->ArgName("mariadb")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Stock cards 1..adet with their codes, all else empty.
void kartlarEkle(ormo::db::Connection& c, int adet);
// Current account 1, code 120.01, with empty balances.
void cariKartEkle(ormo::db::Connection& c);
// What a document save of the benchmarks sells from and to: stock cards 1..kartSayisi and
// current accounts 1 and 2 (code and title their key), in one transaction.
void belgeKartlariEkle(Sirket& sirket, int kartSayisi);

// True (and the benchmark skipped) when argument 0 asks for MariaDB and none is configured.
bool mariaDbYok(benchmark::State& state);

// Runs the benchmarks named on the command line in a QCoreApplication of its own, or in the
// application the caller made (a QApplication for those drawing widgets).
int benchMain(int argc, char** argv);

// A list as its window first shows it: the count, then the first Adet rows read slice by slice.
// The count and the rows read.
std::pair<int, int> listeyiAc(ormo::db::Connection& c, ormo::db::ListQuery& liste, int Adet);

} // namespace bench
