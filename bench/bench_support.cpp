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
#include <optional>
#include <stdexcept>

namespace bench {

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

std::vector<TabloSatirlari> satirlariOku(ormo::db::Connection& c, const QStringList& tablolar) {
    std::vector<TabloSatirlari> hepsi;
    for (const QString& tablo : tablolar) {
        ormo::db::Query q(c, QStringLiteral("SELECT * FROM ") + tablo);
        q.open();
        if (q.eof())
            continue;
        TabloSatirlari t{tablo, {}, {}};
        for (int i = 0; i < q.fieldCount(); ++i)
            t.sutunlar << q.fieldName(i);
        for (; !q.eof(); q.next()) {
            QVariantList satir;
            satir.reserve(t.sutunlar.size());
            for (int i = 0; i < q.fieldCount(); ++i)
                satir << q.value(i);
            t.satirlar.push_back(std::move(satir));
        }
        hepsi.push_back(std::move(t));
    }
    return hepsi;
}

double ciplakYaz(ormo::db::Connection& c, const std::vector<TabloSatirlari>& satirlar,
                 int belgeSayisi, const BelgeEki& belgeEki) {
    QElapsedTimer sure;
    sure.start();
    std::vector<std::unique_ptr<ormo::db::Query>> ekle;
    for (const TabloSatirlari& t : satirlar)
        ekle.push_back(std::make_unique<ormo::db::Query>(
            c, QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                   .arg(t.tablo, t.sutunlar.join(QStringLiteral(", ")),
                        t.sutunlar.join(QStringLiteral(", :")))));
    for (int belge = 0; belge < belgeSayisi; ++belge) {
        ormo::db::Transaction tr(c);
        for (std::size_t n = 0; n < satirlar.size(); ++n) {
            const TabloSatirlari& t = satirlar[n];
            const std::size_t k = t.satirlar.size();
            for (std::size_t s = k * belge / belgeSayisi; s < k * (belge + 1) / belgeSayisi; ++s) {
                for (qsizetype i = 0; i < t.sutunlar.size(); ++i)
                    ekle[n]->bind(t.sutunlar[i], t.satirlar[s][i]);
                ekle[n]->execSql();
            }
        }
        if (belgeEki)
            belgeEki(c, belge);
        tr.commit();
    }
    return saniye(sure);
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
        std::vector<TabloSatirlari> yazilan;
        {
            Sirket w(maria);
            kur(w);
            const QStringList bos = bosTablolar(w.baglanti);
            if (maria)
                once = komutlar(w.baglanti);
            written = writer(w.baglanti);
            if (maria)
                sonra = komutlar(w.baglanti);
            yazilan = satirlariOku(w.baglanti, bos);
        }
        Sirket f(maria);
        kur(f);
        bare = ciplakYaz(f.baglanti, yazilan, belgeSayisi, belgeEki);
        state.SetIterationTime(written);
    }
    state.counters[rateName] = adet / written;
    state.counters["taban/s"] = adet / bare;
    state.counters["oran"] = bare / written;
    if (maria) {
        // Per document; the reading of the figures itself is one statement.
        const auto belgeBasina = [&](double Komutlar::*n) {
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
    ormo::numeric::keepCNumericLocale();
    ormo::app::installCore();
    Kullanici = QStringLiteral("BENCH");
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    // At the tiny size one pass of each benchmark is the run: no growing of the iterations.
    std::vector<char*> argumanlar(argv, argv + argc);
    char enKisa[] = "--benchmark_min_time=0.001";
    if (kucuk())
        argumanlar.insert(argumanlar.begin() + 1, enKisa);
    int n = static_cast<int>(argumanlar.size());
    benchmark::Initialize(&n, argumanlar.data());
    if (benchmark::ReportUnrecognizedArguments(n, argumanlar.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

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

} // namespace bench
