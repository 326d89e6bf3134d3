/*
 * Makes fresh company databases, times a writer on one of them, then times the same rows written
 * bare on another, as the floor the writer is measured against. writerAgainstFloor ties the parts
 * together: it notes the empty tables with bosTablolar after the set-up, runs the writer, wraps
 * the tables it filled in a YazilanSatirlar and hands that to ciplakYaz. The rows stay in the
 * writer's company and are read back in slices, so that company and its connection must outlive
 * the floor. benchMain prepares the process and then runs the benchmarks.
 */
#include "bench_support.h"
#include "platform/numeric/c_numeric_locale.h"

#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/company_entry_tables.h"
#include "shell/schema/database_catalogue.h"
#include "shell/schema/surum_kapisi.h"
#include "stock/stokkart_record.h"

#include <QDate>
#include <QSqlDriver>
#include <algorithm>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

// The members are destroyed in reverse order of declaration, so the connection goes before the
// database under it. The tables must exist before Versiyon is stamped, and the stamp must be there
// before the upgrade runs.
Sirket::Sirket(bool maria)
    : db_(maria ? TestBackend::MariaDb : TestBackend::Sqlite),
      c_(db_.connect(QStringLiteral("bench"))), baglanti(*c_) {
    baglanti.setSession(&SurecOturumu); // opened for this process's session, as the program does
    ormo::db::createSchema(baglanti, SirketVeritabaniSemasi());
    baglanti.exec(QStringLiteral("INSERT INTO Versiyon (Versiyonno, Aciklama) VALUES (:No, "
                                 "'bench')"),
                  {{QStringLiteral("No"), SirketVeritabaniSurumu}});
    if (!SirketVeritabaniniYukselt(baglanti, QStringLiteral("BENCH")))
        throw std::runtime_error("the company did not open");
}

QStringList bosTablolar(ormo::db::Connection& c) {
    QStringList bos;
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    for (const ormo::db::TableDef& t : sema.tables())
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t.name).toLongLong() == 0)
            bos << t.name;
    return bos;
}

namespace {

// The rows of a table read back in one slice: enough to keep a floor's reads few, few enough
// that the slices of its tables stay a small part of its memory.
constexpr std::size_t kDilim = 20000;

// Rows of `tablo` from row `bas` on, at most `adet`, in the order the table holds them.
std::vector<QVariantList> dilimOku(ormo::db::Connection& c, const QString& tablo, std::size_t bas,
                                   std::size_t adet) {
    ormo::db::Query q(c, QStringLiteral("SELECT * FROM %1 LIMIT :Adet OFFSET :Bas").arg(tablo));
    q.bind(QStringLiteral("Adet"), static_cast<qlonglong>(adet))
        .bind(QStringLiteral("Bas"), static_cast<qlonglong>(bas));
    q.setForwardOnly(true);
    std::vector<QVariantList> satirlar;
    for (q.open(); !q.eof(); q.next()) {
        QVariantList satir;
        satir.reserve(q.fieldCount());
        for (int i = 0; i < q.fieldCount(); ++i)
            satir << q.value(i);
        satirlar.push_back(std::move(satir));
    }
    return satirlar;
}

} // namespace

YazilanSatirlar::YazilanSatirlar(std::vector<TabloSatirlari> satirlar)
    : tablolar_(std::move(satirlar)) {
    // kaynak_ stays null, which makes hazirla return at once; with each start at 0, satir indexes
    // the rows held here directly.
    for (const TabloSatirlari& t : tablolar_) {
        sayilar_.push_back(t.satirlar.size());
        baslar_.push_back(0);
    }
}

YazilanSatirlar::YazilanSatirlar(ormo::db::Connection& c, const QStringList& tablolar)
    : kaynak_(&c) {
    for (const QString& tablo : tablolar) {
        const auto adet = static_cast<std::size_t>(
            c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toLongLong());
        if (adet == 0)
            continue;
        // One row is fetched for the column names alone; the rows themselves wait for the first
        // hazirla, which finds an empty slice.
        ormo::db::Query q(c, QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(tablo));
        q.open();
        TabloSatirlari t{tablo, {}, {}};
        for (int i = 0; i < q.fieldCount(); ++i)
            t.sutunlar << q.fieldName(i);
        tablolar_.push_back(std::move(t));
        sayilar_.push_back(adet);
        baslar_.push_back(0);
    }
}

// Keeps one slice of each table and replaces it when the asked range is not wholly inside. With
// rows 0 to 19,999 held, a call for [19990, 20010) reads 20,000 rows from 19,990 on, so the ten
// rows already held are read again. A range longer than kDilim is read whole.
void YazilanSatirlar::hazirla(std::size_t n, std::size_t bas, std::size_t son) {
    TabloSatirlari& t = tablolar_[n];
    if (!kaynak_ || son <= bas || (bas >= baslar_[n] && son <= baslar_[n] + t.satirlar.size()))
        return;
    // The old slice is freed before the next is read, so the two are not in memory together.
    t.satirlar.clear();
    t.satirlar = dilimOku(*kaynak_, t.tablo, bas, std::max(son - bas, kDilim));
    baslar_[n] = bas;
    if (baslar_[n] + t.satirlar.size() < son)
        throw std::runtime_error("the rows of " + t.tablo.toStdString() + " fell short");
}

// Counts the preparing of the inserts, the binding, the inserts and the commits, but not the time
// hazirla takes. Each turn first adds the time since the last restart to nsn; the stretch up to
// the last commit is added at the return.
double ciplakYaz(ormo::db::Connection& c, YazilanSatirlar& satirlar, int belgeSayisi,
                 const BelgeEki& belgeEki) {
    QElapsedTimer sure;
    sure.start();
    std::vector<std::unique_ptr<ormo::db::Query>> ekle;
    for (std::size_t n = 0; n < satirlar.tabloSayisi(); ++n)
        ekle.push_back(std::make_unique<ormo::db::Query>(
            c, QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                   .arg(satirlar.tablo(n), satirlar.sutunlar(n).join(QStringLiteral(", ")),
                        satirlar.sutunlar(n).join(QStringLiteral(", :")))));
    qint64 nsn = 0;
    for (int belge = 0; belge < belgeSayisi; ++belge) {
        nsn += sure.nsecsElapsed();
        // A running share in whole numbers: the end for one document is the start for the next, so
        // no row is lost or written twice. Ten rows over four documents give the bounds 0, 2, 5,
        // 7, 10; with fewer rows than documents some transactions get none.
        const auto pay = [&](std::size_t n, int b) {
            return satirlar.satirSayisi(n) * static_cast<std::size_t>(b) /
                   static_cast<std::size_t>(belgeSayisi);
        };
        for (std::size_t n = 0; n < satirlar.tabloSayisi(); ++n)
            satirlar.hazirla(n, pay(n, belge), pay(n, belge + 1));
        sure.restart();
        ormo::db::Transaction tr(c);
        for (std::size_t n = 0; n < satirlar.tabloSayisi(); ++n) {
            const QStringList& sutunlar = satirlar.sutunlar(n);
            for (std::size_t s = pay(n, belge); s < pay(n, belge + 1); ++s) {
                const QVariantList& satir = satirlar.satir(n, s);
                // Names and values are paired by position, so a row must hold a value for every
                // column, in that order.
                for (qsizetype i = 0; i < sutunlar.size(); ++i)
                    ekle[n]->bind(sutunlar[i], satir[i]);
                ekle[n]->execSql();
            }
        }
        if (belgeEki)
            belgeEki(c, belge);
        tr.commit();
    }
    return static_cast<double>(nsn + sure.nsecsElapsed()) / 1e9;
}

double ciplakYaz(ormo::db::Connection& c, std::vector<TabloSatirlari> satirlar, int belgeSayisi,
                 const BelgeEki& belgeEki) {
    YazilanSatirlar hepsi(std::move(satirlar));
    return ciplakYaz(c, hepsi, belgeSayisi, belgeEki);
}

namespace {

// The statements the server ran for this session so far, by kind (MariaDB only): what a save
// costs in round trips.
struct Komutlar {
    double hepsi = 0, select = 0, update = 0, insert = 0;
};

Komutlar komutlar(ormo::db::Connection& c) {
    Komutlar k;
    ormo::db::Query q(c, QStringLiteral("SHOW SESSION STATUS WHERE Variable_name IN "
                                        "('Questions', 'Com_select', 'Com_update', 'Com_insert')"));
    q.open();
    for (; !q.eof(); q.next()) {
        const QString ad = q.value(0).toString().toLower();
        const double n = q.value(1).toDouble();
        (ad == QLatin1String("questions")    ? k.hepsi
         : ad == QLatin1String("com_select") ? k.select
         : ad == QLatin1String("com_update") ? k.update
                                             : k.insert) = n;
    }
    return k;
}

} // namespace

void kartlarEkle(ormo::db::Connection& c, int adet) {
    ormo::db::Query ekle(c, StokkartEkleSql());
    for (int i = 1; i <= adet; ++i) {
        StokKartBilgi k;
        StokkartTemizle(k);
        k.Stsirano = i;
        k.Stokkod = QString::number(i);
        StokkartYaz(ekle, k, 1);
    }
}

void cariKartEkle(ormo::db::Connection& c) {
    c.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Borc, Alacak, Dovbakiye) "
                          "VALUES (1, '120.01', 0, 0, 0)"));
}

void belgeKartlariEkle(Sirket& sirket, int kartSayisi) {
    ormo::db::Connection& c = sirket.baglanti;
    ormo::db::Transaction tr(c);
    kartlarEkle(c, kartSayisi);
    for (int i = 1; i <= 2; ++i)
        c.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                              "Dovbakiye) VALUES (:K, :K, :K, 0, 0, 0)"),
               {{QStringLiteral("K"), i}});
    tr.commit();
}

bool mariaDbYok(benchmark::State& state) {
    if (state.range(0) == 1 && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return true;
    }
    return false;
}

void writerAgainstFloor(benchmark::State& state, int adet, int belgeSayisi, const char* rateName,
                        const std::function<void(Sirket&)>& kur,
                        const std::function<double(ormo::db::Connection&)>& writer,
                        const BelgeEki& belgeEki) {
    if (mariaDbYok(state))
        return;
    const bool maria = state.range(0) == 1;
    double written = 0, bare = 0;
    Komutlar once, sonra;
    for (auto _ : state) {
        // The writer's company stays while the floor reads its rows back slice by slice.
        Sirket w(maria);
        kur(w);
        // Read after kur and before the writer: a table the set-up filled must not count as
        // written, or its rows would be inserted a second time beside those kur puts in the
        // floor's company.
        const QStringList bos = bosTablolar(w.baglanti);
        if (maria)
            once = komutlar(w.baglanti);
        written = writer(w.baglanti);
        if (maria)
            sonra = komutlar(w.baglanti);
        YazilanSatirlar yazilan(w.baglanti, bos);
        Sirket f(maria);
        kur(f);
        bare = ciplakYaz(f.baglanti, yazilan, belgeSayisi, belgeEki);
        state.SetIterationTime(written);
    }
    // The figures are those of the last iteration. With 2,000 documents, 4 s for the writer and 1
    // s for the floor, the rates are 500 and 2,000 a second and oran is 0.25.
    state.counters[rateName] = adet / written;
    state.counters["taban/s"] = adet / bare;
    state.counters["oran"] = bare / written;
    if (maria) {
        // Per document; the reading of the figures itself is one statement.
        const auto belgeBasina = [&](double Komutlar::*n) {
            // With hepsi at 100 before and 8,101 after 1,000 documents, the result is (8101 - 100
            // - 1) / 1000 = 8. The other three need no correction, as a SHOW is not counted under
            // them.
            return (sonra.*n - once.*n - (n == &Komutlar::hepsi ? 1 : 0)) / adet;
        };
        state.counters["komut/belge"] = belgeBasina(&Komutlar::hepsi);
        state.counters["select/belge"] = belgeBasina(&Komutlar::select);
        state.counters["update/belge"] = belgeBasina(&Komutlar::update);
        state.counters["insert/belge"] = belgeBasina(&Komutlar::insert);
    }
}

int benchMain(int argc, char** argv) {
    // A benchmark of widgets makes its QApplication before it calls this.
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    // Comes after the application is there, because on Unix Qt's application object takes over the
    // locale of the environment when it is made.
    ormo::numeric::keepCNumericLocale();
    ormo::app::installCore();
    Kullanici = QStringLiteral("BENCH");
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    // At the tiny size one pass of each benchmark is the run: no growing of the iterations.
    std::vector<char*> argumanlar(argv, argv + argc);
    // Goes in right after the program name, ahead of the caller's arguments, so a minimum time
    // given there is parsed later and wins.
    char enKisa[] = "--benchmark_min_time=0.001";
    if (kucuk())
        argumanlar.insert(argumanlar.begin() + 1, enKisa);
    // Initialize takes the flags it knows out of the array and lowers n; whatever is left is
    // unknown, and the program ends with 1 before a benchmark runs.
    int n = static_cast<int>(argumanlar.size());
    benchmark::Initialize(&n, argumanlar.data());
    if (benchmark::ReportUnrecognizedArguments(n, argumanlar.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The count comes first because sliceParts needs it. One query serves all parts in turn and is
// closed after each.
std::pair<int, int> listeyiAc(ormo::db::Connection& c, ormo::db::ListQuery& liste, int Adet) {
    const int n = liste.count();
    ormo::db::Query q(c);
    int okunan = 0;
    for (const ormo::db::ListQuery::Part& part : liste.sliceParts(0, Adet, n)) {
        liste.openPart(q, part);
        for (; !q.eof(); q.next())
            ++okunan;
        q.close();
    }
    return {n, okunan};
}

// Qt hands the handle out in a QVariant whose type name tells the driver. The name is checked
// before the cast, since data() points to the stored pointer and another engine's handle read this
// way would be a wrong address. The connection keeps ownership, so the caller must not close the
// handle.
sqlite3* sqliteHandle(ormo::db::Connection& c) {
    const QVariant handle = c.database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw std::runtime_error("not a SQLite connection");
    return *static_cast<sqlite3* const*>(handle.data());
}

} // namespace bench
