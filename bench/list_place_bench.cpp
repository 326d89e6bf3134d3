// The shared list model over a table of a million cards (code, Turkish name, date), as the big
// lists read it: the open to its first screen, Ctrl+End, a sort that keeps the current card
// (one half-way through the order before) and a search key, each to its screen of rows; once as
// the lists read them before (every place counted at once, a sort counting the rows again) and
// once as they read them now (a place far from both ends counted later, a title click keeping
// the count), and that later count. One line per step:
//   <step> <engine> before_s=… now_s=… later_count_s=…
// The table is made once and kept (SQLite: a file under the build folder; MariaDB: a database
// on the test server). SQLite always; MariaDB when ORMO_TEST_MARIADB_* name the test server.
// Run by hand: bench/list_place_bench

#include "bench_size.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/numeric/c_numeric_locale.h"
#include "platform/ui/grid_model.h"
#include "support/db/test_backends.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

const int kKartSayisi = bench::adet(1000000);
constexpr int kPaket = 200; // rows per INSERT

const char16_t* const kAdlar[] = {u"Şahin",  u"çelik", u"Irmak", u"ılgaz", u"İnci", u"ince",
                                  u"Öztürk", u"Ozan",  u"Ümit",  u"Uçar",  u"Ağaç", u"Zeytin"};

ormo::db::TableDef kartlar() {
    ormo::db::TableDef t;
    t.name = QStringLiteral("Kart");
    t.integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 20)
        .text(QStringLiteral("Ad"), 50)
        .date(QStringLiteral("Tarih"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Kod"), {QStringLiteral("Kod"), QStringLiteral("Sirano")})
        .index(QStringLiteral("Ad"), {QStringLiteral("Ad"), QStringLiteral("Sirano")});
    return t;
}

bool tamam(ormo::db::Connection& c) {
    try {
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Kart")).toInt() == kKartSayisi;
    } catch (const std::exception&) {
        return false;
    }
}

void doldur(ormo::db::Connection& c) {
    std::fprintf(stderr, "making the card table (once)\n");
    c.exec(QStringLiteral("DROP TABLE IF EXISTS Kart"));
    ormo::db::createTable(c, kartlar());
    QStringList satirlar;
    for (int p = 0; p < kPaket; ++p)
        satirlar << QStringLiteral("(:S%1, :K%1, :A%1, :T%1)").arg(p);
    ormo::db::Transaction t(c);
    ormo::db::Query q(c, QStringLiteral("INSERT INTO Kart (Sirano, Kod, Ad, Tarih) VALUES ") +
                             satirlar.join(QStringLiteral(", ")));
    for (int i = 0; i < kKartSayisi; i += kPaket) {
        for (int p = 0; p < kPaket; ++p) {
            const int n = i + p + 1;
            const QString no = QString::number(p);
            q.bind(QString(u'S' + no), n)
                .bind(QString(u'K' + no),
                      QStringLiteral("K%1").arg((n * 7919) % kKartSayisi, 7, 10, QLatin1Char('0')))
                .bind(QString(u'A' + no),
                      QString(QString::fromUtf16(kAdlar[(n * 5) % 12]) + u' ' +
                              QString::fromUtf16(kAdlar[(n * 7) % 12]).toLower() + u' ' +
                              QString::number(n % 1000)))
                .bind(QString(u'T' + no), 40000 + n % 3000);
        }
        q.execSql();
    }
    t.commit();
}

std::unique_ptr<ormo::db::Connection> baglan(bool maria) {
    ormo::db::ConnectionTarget hedef;
    if (maria) {
        const QString ad = bench::kucuk() ? QStringLiteral("ormo_bench_liste_yeri_kucuk")
                                          : QStringLiteral("ormo_bench_liste_yeri");
        ormo::db::Connection sunucu(QStringLiteral("bench-sunucu"));
        sunucu.setTarget(mariaDbTarget(QString()));
        if (!sunucu.connect())
            throw std::runtime_error("MariaDB test server not reachable");
        sunucu.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + sunucu.dialect().quote(ad) +
                    sunucu.dialect().databaseOptions());
        hedef = mariaDbTarget(ad);
    } else {
        QDir().mkpath(QStringLiteral(ORMO_BENCH_CACHE_DIR));
        hedef.path = QStringLiteral(ORMO_BENCH_CACHE_DIR "/kartlar") +
                     (bench::kucuk() ? QStringLiteral("-kucuk.tdb") : QStringLiteral(".tdb"));
    }
    auto c = std::make_unique<ormo::db::Connection>(QStringLiteral("bench-kartlar"));
    c->setTarget(hedef);
    if (!c->connect())
        throw std::runtime_error("cannot open the card table");
    if (!tamam(*c))
        doldur(*c);
    return c;
}

double saniye(QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

struct Adim {
    const char* ad;
    double sure = -1;
    double sonra = -1; // the place counted later
};

// The steps over the list as the lists read it before or now.
std::vector<Adim> olc(ormo::db::Connection& c, bool simdi) {
    ormo::ui::GridModel m;
    const auto kaynak = [&](const char* sira) {
        auto k = std::make_unique<ormo::db::ListQuery>(c, QStringLiteral("SELECT Kart.* FROM Kart"),
                                                       QString::fromLatin1(sira),
                                                       QStringLiteral("Sirano"));
        if (!simdi)
            k->setCountedReach(0);
        else if (m.source())
            k->keepCounts(*m.source());
        return k;
    };
    // The screen a view paints around a row.
    const auto ekran = [&](int satir) {
        for (int r = std::max(0, satir - 10); r < std::min(m.rowCount(), satir + 20); ++r)
            m.value(r, QStringLiteral("Ad"));
    };
    const auto sonraSay = [&](Adim& a) {
        if (m.source()->placeCounted())
            return;
        QElapsedTimer t;
        t.start();
        m.source()->countPlace();
        a.sonra = saniye(t);
    };
    std::vector<Adim> adimlar;
    QElapsedTimer t;
    const auto adim = [&](const char* ad, const std::function<int()>& eylem) {
        Adim a{ad};
        t.start();
        const int satir = eylem();
        ekran(satir);
        a.sure = saniye(t);
        sonraSay(a);
        adimlar.push_back(a);
        return satir;
    };
    adim("open", [&] {
        m.open(kaynak("Kod"));
        return 0;
    });
    adim("end", [&] { return m.rowCount() - 1; });
    // The current card half-way through the code order stays current in the name order.
    const int yari = m.rowCount() / 2;
    const QVariant kart = m.value(yari, QStringLiteral("Sirano"));
    adim("sort-name", [&] {
        m.open(kaynak("Ad"));
        return m.findRow(QStringLiteral("Sirano"), kart, yari);
    });
    adim("search-name", [&] { return m.findPrefix(QStringLiteral("Ad"), QStringLiteral("Ö")); });
    const QVariant ikinci = m.value(m.rowCount() / 3, QStringLiteral("Sirano"));
    adim("sort-code", [&] {
        m.open(kaynak("Kod"));
        return m.findRow(QStringLiteral("Sirano"), ikinci, m.rowCount() / 3);
    });
    adim("search-code", [&] { return m.findPrefix(QStringLiteral("Kod"), QStringLiteral("K06")); });
    return adimlar;
}

void calistir(bool maria) {
    const std::unique_ptr<ormo::db::Connection> c = baglan(maria);
    // A first pass of each warms the database's cache.
    olc(*c, false);
    olc(*c, true);
    const std::vector<Adim> once = olc(*c, false);
    const std::vector<Adim> simdi = olc(*c, true);
    for (size_t i = 0; i < once.size(); ++i)
        std::printf("%s %s before_s=%.3f now_s=%.3f later_count_s=%.3f\n", once[i].ad,
                    maria ? "MariaDB" : "SQLite", once[i].sure, simdi[i].sure, simdi[i].sonra);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ormo::numeric::keepCNumericLocale();
    try {
        calistir(false);
        if (mariaDbAvailable())
            calistir(true);
        else
            std::fprintf(stderr, "MariaDB not configured (ORMO_TEST_MARIADB_*): SQLite only\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "list_place_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
