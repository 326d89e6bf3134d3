// The agenda at scale: one month's appointments loaded for one person and for every person
// when the month holds 10,000 of them, alone and with the month view drawing them; a step of the
// selection in the one-minute day grid over 31 days of that month; and the first slice of the
// list page, in its order, over 100,000 appointments of ten persons. SQLite always; MariaDB when
// ORMO_TEST_MARIADB_* name a server. Run by hand offscreen: QT_QPA_PLATFORM=offscreen.

#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/planner.h"
#include "staff/ajanda_servisi.h"
#include "staff/windows/tftimesheet.h"

#include "bench_support.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

const int kAyinRandevulari = bench::adet(10000);
const int kTumRandevular = bench::adet(100000);
constexpr int kKisiler = 10;
const QDate kAy(2026, 3, 1);

// Persons 1..10; Adet appointments of half an hour spread over the day, the first AyIcinde of
// them spread over March for person 1, the rest over the years before it for every person in
// turn.
class AjandaSirketi : public bench::Sirket {
public:
    AjandaSirketi(bool maria, int adet, int ayIcinde) : Sirket(maria) {
        ormo::db::Transaction t(baglanti);
        ormo::db::Query kisi(baglanti, QStringLiteral("INSERT INTO Personel (Persirano, Perkod, "
                                                      "Perissoy, Planlama) VALUES (:K, :Kod, "
                                                      ":Ad, 1)"));
        for (int k = 1; k <= kKisiler; ++k) {
            kisi.bind(QStringLiteral("K"), k);
            kisi.bind(QStringLiteral("Kod"), QStringLiteral("P%1").arg(k));
            kisi.bind(QStringLiteral("Ad"), QStringLiteral("Kişi %1").arg(k));
            kisi.execSql();
        }
        ormo::db::Query app(baglanti,
                            QStringLiteral("INSERT INTO Planapp (Appid, Bastar, Bittar, Bassaat, "
                                           "Bitsaat, Aciklama, Alarmvar, Alarmonce, Karttip, "
                                           "Kartsirano) VALUES (:Appid, :Tarih, :Tarih, "
                                           ":Bas, :Bit, :Aciklama, 1, 0, 0, 0)"));
        ormo::db::Query bag(baglanti, QStringLiteral("INSERT INTO Planlink (Persirano, Pappid) "
                                                     "VALUES (:Persirano, :Appid)"));
        for (int i = 0; i < adet; ++i) {
            const QString id = QStringLiteral("app-%1").arg(i, 8, 10, QLatin1Char('0'));
            const bool ayda = i < ayIcinde;
            app.bind(QStringLiteral("Appid"), id);
            app.bindDate(QStringLiteral("Tarih"),
                         ayda ? kAy.addDays(i % 31) : kAy.addDays(-1 - i % 3000));
            // Half an hour each, spread over the day.
            const QTime bas = QTime(0, 0).addSecs(60 * (i * 7 % (24 * 60 - 30)));
            app.bind(QStringLiteral("Bas"), bas.toString(QStringLiteral("hh:mm:ss")));
            app.bind(QStringLiteral("Bit"),
                     bas.addSecs(30 * 60 - 1).toString(QStringLiteral("hh:mm:ss")));
            app.bind(QStringLiteral("Aciklama"), QStringLiteral("Randevu %1").arg(i));
            app.execSql();
            bag.bind(QStringLiteral("Persirano"), ayda ? 1 : 1 + i % kKisiler);
            bag.bind(QStringLiteral("Appid"), id);
            bag.execSql();
        }
        t.commit();
    }
};

void ayYukle(benchmark::State& state, int kisi) {
    if (bench::mariaDbYok(state))
        return;
    AjandaSirketi db(state.range(0) == 1, kAyinRandevulari * 2, kAyinRandevulari);
    qsizetype satir = 0;
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        satir = AjandaDonemiYukle(db.baglanti, kAy.addDays(-7), kAy.addDays(41), kisi).size();
        state.SetIterationTime(bench::saniye(sure));
    }
    state.counters["satir"] = static_cast<double>(satir);
}

void BM_AjandaAyBirKisi(benchmark::State& state) {
    ayYukle(state, 1);
}

void BM_AjandaAyHerkes(benchmark::State& state) {
    ayYukle(state, 0);
}

// The planner's loader as the agenda sets it: the period's appointments of person Kisi (0 all).
ormo::ui::PlannerStore::Loader yukleyici(ormo::db::Connection& Baglanti, int Kisi) {
    return [&Baglanti, Kisi](const QDate& Ilk, const QDate& Son) {
        QList<ormo::ui::PlannerAppointment> l;
        for (const AjandaRandevusu& r : AjandaDonemiYukle(Baglanti, Ilk, Son, Kisi))
            l.append(PlanlayiciRandevusu(r.Kayit, r.Metin(), r.Persirano));
        return l;
    };
}

// The Ay page turned to the month: its six weeks loaded into the store and every day drawn.
void ayCiz(benchmark::State& state, int kisi) {
    if (bench::mariaDbYok(state))
        return;
    AjandaSirketi db(state.range(0) == 1, kAyinRandevulari * 2, kAyinRandevulari);
    ormo::ui::PlannerStore depo;
    depo.setLoader(yukleyici(db.baglanti, kisi));
    ormo::ui::PlannerCalendarView ay(depo, true);
    ay.resize(1000, 560);
    ay.show();
    QStringList kisiler;
    for (int k = 1; k <= (kisi == 0 ? kKisiler : 1); ++k)
        kisiler << QString::number(k);
    QImage resim(ay.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        depo.forget();
        QElapsedTimer sure;
        sure.start();
        ay.showDate(kAy, kisiler);
        ay.render(&resim);
        state.SetIterationTime(bench::saniye(sure));
    }
    state.counters["satir"] = static_cast<double>(depo.all().size());
}

void BM_AjandaAyCizimiBirKisi(benchmark::State& state) {
    ayCiz(state, 1);
}

void BM_AjandaAyCizimiHerkes(benchmark::State& state) {
    ayCiz(state, 0);
}

// One Down key in the day grid of one person's 31 days at one minute a row, the month's
// appointments loaded: the selection moved and the grid drawn again.
void BM_AjandaDakikaAdimi(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    AjandaSirketi db(state.range(0) == 1, kAyinRandevulari, kAyinRandevulari);
    ormo::ui::PlannerDayGrid izgara;
    izgara.setLoader(yukleyici(db.baglanti, 1));
    izgara.resize(1200, 640);
    izgara.show();
    izgara.setGranularity(1);
    izgara.showLinear(kAy, 31, QStringLiteral("1"));
    izgara.selectCells(600, 0, 600, 0);
    QImage resim(izgara.viewport()->size(), QImage::Format_RGB32);
    izgara.viewport()->render(&resim);
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        QKeyEvent asagi(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(&izgara, &asagi);
        izgara.viewport()->render(&resim);
        state.SetIterationTime(bench::saniye(sure));
    }
    state.counters["satir"] = static_cast<double>(izgara.store().all().size());
}

// The list page as it opens: its count and the first slice of its rows.
void BM_AjandaListesi(benchmark::State& state) {
    if (bench::mariaDbYok(state))
        return;
    AjandaSirketi db(state.range(0) == 1, kTumRandevular, 0);
    int satir = 0;
    for (auto _ : state) {
        QElapsedTimer sure;
        sure.start();
        const AjandaListesi l = AjandaListesiGetir(db.baglanti.dialect(), 1, 0);
        ormo::db::ListQuery liste(db.baglanti, l.Sql, l.Siralama, QStringLiteral("Sirano"));
        const int toplam = liste.count();
        ormo::db::Query q(db.baglanti);
        liste.openPart(q, liste.sliceParts(0, 50, toplam)[0]);
        for (satir = 0; !q.eof(); q.next())
            ++satir;
        state.SetIterationTime(bench::saniye(sure));
    }
    state.counters["satir"] = satir;
}

} // namespace

BENCHMARK(BM_AjandaAyBirKisi)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_AjandaAyHerkes)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_AjandaAyCizimiBirKisi)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_AjandaAyCizimiHerkes)->Apply(bench::ikiMotor)->Iterations(3);
BENCHMARK(BM_AjandaDakikaAdimi)->Apply(bench::ikiMotor)->Iterations(20);
BENCHMARK(BM_AjandaListesi)->Apply(bench::ikiMotor)->Iterations(3);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::benchMain(argc, argv);
}
