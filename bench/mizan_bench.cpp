// The ledger reports over 1,500,000 voucher lines on 5,000 posting accounts (50 ledger accounts,
// each with 10 groups of 10 posting accounts) over two years: the trial balance of the year as
// the window builds it (its first page of accounts, then every account rolled up, its work table
// written) and the sub-ledger of one ledger account with its sub-accounts, its first part (what
// the window shows first) and every part, each line kept as the window keeps it for printing.
// Each prints first_s, whole_s and rss_mb (resident memory the report added). Over the same
// books the consistency test of every voucher and the closing voucher: test_s, closing_s (and
// first_repair_s, the one repair of the lines' empty quantities). Over the same books the
// balance sheet and the detailed income statement of their templates, computed for the last
// day: whole_s and rss_mb of each (the definitions in a general database of their own, an SQLite
// file as at a seat).
// SQLite always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "ledger/hatali_fisler.h"
#include "ledger/kapanis_acilis_fisi.h"
#include "ledger/mali_tablo.h"
#include "ledger/mali_tablo_hesapla.h"
#include "ledger/mali_tablo_tables.h"
#include "ledger/muhasebe_raporlari.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report_data/data_set.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include "resident_memory.h"
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int kSatir = bench::adet(1500000);
const int kKebir = 50;
const int kGrup = 10;
const int kHesap = 10;
constexpr int kFisSatiri = 5;
const QDate kIlkGun(2025, 1, 1);

class Defter : public bench::Sirket {
public:
    explicit Defter(bool maria) : Sirket(maria) {
        ormo::db::Connection& c = baglanti;
        c.attachWork(veritabani().workLocation());
        ormo::db::Schema w;
        MuhasebeCalismaTablolariTanimla(w);
        ormo::db::createTable(c, *w.find(QStringLiteral("Dmizan")), true);
        ormo::db::Transaction t(c);
        ormo::db::Query h(c, QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) "
                                            "VALUES (:S, :K, :K2)"));
        int sirano = 0;
        const auto hesap = [&](const QString& kod) {
            h.bind(QStringLiteral("S"), ++sirano)
                .bind(QStringLiteral("K"), kod)
                .bind(QStringLiteral("K2"), QString(QStringLiteral("Hesap ") + kod));
            h.execSql();
            return sirano;
        };
        std::vector<int> postalar;
        for (int k = 0; k < kKebir; ++k) {
            const QString kebir = QString::number(100 + k);
            hesap(kebir);
            for (int g = 1; g <= kGrup; ++g) {
                const QString grup = kebir + u'.' + QString::number(g).rightJustified(2, u'0');
                hesap(grup);
                for (int a = 1; a <= kHesap; ++a)
                    postalar.push_back(
                        hesap(grup + u'.' + QString::number(a).rightJustified(3, u'0')));
            }
        }
        ormo::db::Query f(c, QStringLiteral("INSERT INTO Fishead (Sirano, Fisno, Yevmiyeno, Tur, "
                                            "Tarih, Borc, Alacak, Satirsay) VALUES (:S, :N, :N2, "
                                            "1, :T, :B, :B2, 5)"));
        ormo::db::Query s(c,
                          QStringLiteral("INSERT INTO Fissat (Fhsirano, Fisno, Yevmiyeno, Tarih, "
                                         "Tur, Satirno, Hessirano, Borc, Alacak, Aciklama) "
                                         "VALUES (:F, :N, :N2, :T, 1, :No, :H, :B, :A, 'Satır')"));
        const int fisler = std::max(1, kSatir / kFisSatiri);
        for (int i = 0; i < fisler; ++i) {
            const QDate tarih = kIlkGun.addDays(static_cast<qint64>(i) * 730 / fisler);
            const QString no = QString::number(i + 1);
            const double tutar = 10 + i % 89;
            f.bind(QStringLiteral("S"), i + 1)
                .bind(QStringLiteral("N"), no)
                .bind(QStringLiteral("N2"), no);
            f.bindDate(QStringLiteral("T"), tarih);
            f.bind(QStringLiteral("B"), tutar * 4).bind(QStringLiteral("B2"), tutar * 4);
            f.execSql();
            for (int n = 0; n < kFisSatiri; ++n) {
                const bool borc = n < kFisSatiri - 1;
                s.bind(QStringLiteral("F"), i + 1)
                    .bind(QStringLiteral("N"), no)
                    .bind(QStringLiteral("N2"), no);
                s.bindDate(QStringLiteral("T"), tarih);
                s.bind(QStringLiteral("No"), n + 1)
                    .bind(QStringLiteral("H"), postalar[(static_cast<size_t>(i) * kFisSatiri + n) *
                                                        7919 % postalar.size()])
                    .bind(QStringLiteral("B"), borc ? tutar : 0.0)
                    .bind(QStringLiteral("A"), borc ? 0.0 : tutar * 4);
                s.execSql();
            }
        }
        t.commit();
    }
};

bool motor(benchmark::State& state) {
    if (state.range(0) == 1 && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return false;
    }
    return true;
}

void BM_Mizan(benchmark::State& state) {
    if (!motor(state))
        return;
    Defter d(state.range(0) == 1);
    MizanFiltresi f;
    f.Bastar = QDate(2026, 1, 1);
    f.Bittar = QDate(2026, 12, 31);
    double sure = 0, ilk = 0;
    for (auto _ : state) {
        const double once = bench::residentMb();
        QElapsedTimer t;
        t.start();
        MizanHazirlayici h(d.baglanti, f);
        h.IlkSatirlar(60);
        ilk = bench::saniye(t);
        h.Kalan();
        sure = bench::saniye(t);
        state.SetIterationTime(sure);
        state.counters["rss_mb"] = bench::residentMb() - once;
    }
    state.counters["first_s"] = ilk;
    state.counters["whole_s"] = sure;
    state.counters["rows"] = d.baglanti
                                 .scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                         d.baglanti.work(QStringLiteral("Dmizan")))
                                 .toDouble();
}

void BM_Muavin(benchmark::State& state) {
    if (!motor(state))
        return;
    Defter d(state.range(0) == 1);
    const MuavinIstegi i{QStringLiteral("100"), true, QDate(2025, 1, 1), QDate(2026, 12, 31)};
    for (auto _ : state) {
        const double once = bench::residentMb();
        QElapsedTimer t;
        t.start();
        ormo::db::Query q(d.baglanti);
        MuavinToplami toplam;
        const MuavinGunleri gunler = MuavinGunleriOku(d.baglanti, i, &toplam);
        ormo::report::DataSet satirlar;
        int satir = 0;
        double ilk = 0;
        for (QDate bas = i.Bastar; bas.isValid();) {
            const QDate son = MuavinParcaSonu(gunler, bas, satir == 0 ? 300 : 2000, i.Bittar);
            MuavinAc(q, i, bas, son);
            // Every line into the report's rows, as the window keeps them for printing.
            if (satirlar.columnCount() == 0)
                satirlar = ormo::report::DataSet::fromQuery(q, {QStringLiteral("Tarih")});
            else
                satirlar.addRows(q);
            for (q.first(); !q.eof(); q.next())
                ++satir;
            q.close();
            if (ilk == 0)
                ilk = bench::saniye(t);
            bas = son < i.Bittar ? son.addDays(1) : QDate();
        }
        const double hepsi = bench::saniye(t);
        state.SetIterationTime(hepsi);
        state.counters["first_s"] = ilk;
        state.counters["whole_s"] = hepsi;
        state.counters["rows"] = satir;
        state.counters["rss_mb"] = bench::residentMb() - once;
    }
}

// The consistency test of every voucher (empty amounts repaired on the way) and the closing
// voucher of the whole books, one after the other over the same company.
void BM_HataliVeKapanis(benchmark::State& state) {
    if (!motor(state))
        return;
    Defter d(state.range(0) == 1);
    ormo::db::Connection& c = d.baglanti;
    ormo::db::Schema w;
    MuhasebeCalismaTablolariTanimla(w);
    for (const char* tablo : {"DMuhhatalifis", "DMuhfis"})
        ormo::db::createTable(c, *w.find(QString::fromLatin1(tablo)), true);
    // These books were written without quantities: their first test repairs every line once, as
    // it does once over books another program left so; every later test finds none.
    QElapsedTimer ilk;
    ilk.start();
    HataliFisleriBul(c);
    state.counters["first_repair_s"] = bench::saniye(ilk);
    for (auto _ : state) {
        const double once = bench::residentMb();
        QElapsedTimer t;
        t.start();
        state.counters["faulty"] = HataliFisleriBul(c);
        const double test = bench::saniye(t);
        t.restart();
        state.counters["lines"] = KapanisFisiOlustur(c);
        const double kapanis = bench::saniye(t);
        state.SetIterationTime(test + kapanis);
        state.counters["test_s"] = test;
        state.counters["closing_s"] = kapanis;
        state.counters["rss_mb"] = bench::residentMb() - once;
    }
}

// The balance sheet (type 1) and the detailed income statement (type 4) for the books' last day.
void BM_MaliTablo(benchmark::State& state) {
    if (!motor(state))
        return;
    Defter d(state.range(0) == 1);
    ormo::db::Schema w;
    MuhasebeCalismaTablolariTanimla(w);
    for (const char* tablo : {"DMalitabloTemp", "DMalitabloRapor"})
        ormo::db::createTable(d.baglanti, *w.find(QString::fromLatin1(tablo)), true);
    QTemporaryDir klasor;
    ormo::db::Connection genel(QStringLiteral("bench-genel"));
    ormo::db::ConnectionTarget hedef;
    hedef.path = klasor.filePath(QStringLiteral("Zodozez.tdb"));
    genel.setTarget(hedef);
    genel.connect();
    ormo::db::Schema g;
    MaliTabloTablolariTanimla(g);
    ormo::db::createSchema(genel, g);
    std::vector<MaliTabloBasligi> tablolar;
    for (const int tip : {1, 4}) {
        MaliTabloBasligi b;
        b.Tablotip = tip;
        MaliTabloBasligiKaydet(genel, 1, b);
        MaliTabloSablonuYaz(genel, b);
        tablolar.push_back(b);
    }
    for (auto _ : state) {
        double toplam = 0;
        for (const MaliTabloBasligi& b : tablolar) {
            const std::string ad = b.Tablotip == 1 ? "bilanco" : "gelir";
            const double once = bench::residentMb();
            QElapsedTimer t;
            t.start();
            MaliTabloHesapla(d.baglanti, genel, b.Tablobassira, QDate(2026, 12, 31));
            const double sure = bench::saniye(t);
            toplam += sure;
            state.counters[ad + "_whole_s"] = sure;
            state.counters[ad + "_rss_mb"] = bench::residentMb() - once;
        }
        state.SetIterationTime(toplam);
    }
}

BENCHMARK(BM_Mizan)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_MaliTablo)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_HataliVeKapanis)->Apply(bench::ikiMotor)->Iterations(1);
BENCHMARK(BM_Muavin)->Apply(bench::ikiMotor)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
