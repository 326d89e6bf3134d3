// The appraisal analysis over 100,000 files: the gathering into the work table and the cube
// built on it (what "İleri" costs), and the pivot alone over 100,000 rows rearranged. SQLite
// always; MariaDB when ORMO_TEST_MARIADB_* name a server.

#include "appraisal/deger_analiz.h"
#include "appraisal/windows/trdegeranaliz.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/ui/pivot_model.h"
#include "workdb/work_tables.h"

#include "bench_support.h"
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

const int kDosya = bench::adet(100000);
// These serve both as row counts of the lookup tables and as divisors for the files' keys: 1 + i %
// kDurum stays within 1 to 8, so the keys drawn from them name rows that exist.
constexpr int kEksper = 40, kCari = 2000, kFormat = 6, kDurum = 8;

// A company filled with lookup rows and appraisal files, with the Degeranaliz work table ready for
// the gathering. The work location is attached before that table is created, and the rows are
// committed together at the end of the constructor.
class AnalizVeritabani : public bench::Sirket {
public:
    explicit AnalizVeritabani(bool maria) : Sirket(maria) {
        baglanti.attachWork(veritabani().workLocation());
        ormo::db::Schema gecici;
        DegerlemeKasaCekCalismaTablolariTanimla(gecici);
        ormo::db::createTable(baglanti, *gecici.find(QStringLiteral("Degeranaliz")), true);

        ormo::db::Transaction t(baglanti);
        // Prepares the statement once and runs it n times; deger binds the values for row i,
        // counted from 1. It is a generic parameter because each caller passes a lambda of a
        // different type.
        const auto ekle = [&](const QString& sql, int n, auto deger) {
            ormo::db::Query q(baglanti, sql);
            for (int i = 1; i <= n; ++i) {
                deger(q, i);
                q.execSql();
            }
        };
        // :K stands twice in the statement but is bound once, so both key columns get the same
        // number.
        ekle(QStringLiteral("INSERT INTO Degertip (Sirano, Degtipsira, Aciklama) VALUES (:K, :K, "
                            ":A)"),
             kDurum, [](ormo::db::Query& q, int i) {
                 q.bind(QStringLiteral("K"), i)
                     .bind(QStringLiteral("A"), QStringLiteral("Durum %1").arg(i));
             });
        ekle(QStringLiteral("INSERT INTO Degerrapor (Sirano, Rapsira, Aciklama) VALUES (:K, :K, "
                            ":A)"),
             kFormat, [](ormo::db::Query& q, int i) {
                 q.bind(QStringLiteral("K"), i)
                     .bind(QStringLiteral("A"), QStringLiteral("Format %1").arg(i));
             });
        ekle(QStringLiteral("INSERT INTO Personel (Persirano, Perkod, Perissoy) VALUES (:K, :K, "
                            ":A)"),
             kEksper, [](ormo::db::Query& q, int i) {
                 q.bind(QStringLiteral("K"), i)
                     .bind(QStringLiteral("A"), QStringLiteral("Eksper Şahin %1").arg(i));
             });
        ekle(QStringLiteral("INSERT INTO Carikart (Crsirano, Unvan) VALUES (:K, :A)"), kCari,
             [](ormo::db::Query& q, int i) {
                 q.bind(QStringLiteral("K"), i)
                     .bind(QStringLiteral("A"), QStringLiteral("Müşteri %1 A.Ş.").arg(i));
             });
        // Dates are stored as serial day numbers, so adding whole days moves the date: i % 1800
        // spreads the files from 1 January 2020 to 4 December 2024.
        const double ilk = ormo::db::toSerial(QDate(2020, 1, 1));
        ekle(QStringLiteral("INSERT INTO Degertalep (Crsirano, Tarih, Rapformat, Durum, Eksper, "
                            "Ekspercari, Ekstasdeger, Ekshizbedel) VALUES (:C, :T, :F, :D, :E, "
                            ":X, :V, :H)"),
             kDosya, [&](ormo::db::Query& q, int i) {
                 // Exactly one of Eksper and Ekspercari is non-zero. File 5 gets Eksper 0 and
                 // Ekspercari 6; file 7 gets Eksper 8 and Ekspercari 0. As 5 divides both 40 and
                 // 50, the files name 32 of the 40 staff experts and ten external ones (1, 6, up
                 // to 46).
                 const bool dis = i % 5 == 0; // every fifth file by an external expert
                 q.bind(QStringLiteral("C"), 1 + i % kCari)
                     .bind(QStringLiteral("T"), ilk + i % 1800)
                     .bind(QStringLiteral("F"), 1 + i % kFormat)
                     .bind(QStringLiteral("D"), 1 + i % kDurum)
                     .bind(QStringLiteral("E"), dis ? 0 : 1 + i % kEksper)
                     .bind(QStringLiteral("X"), dis ? 1 + i % 50 : 0)
                     .bind(QStringLiteral("V"), 100000.0 + i)
                     .bind(QStringLiteral("H"), 1500.0 + i % 100);
             });
        t.commit();
    }
};

// "İleri" without dates: every file gathered, the cube built with the experts down the rows.
void BM_DegerAnalizHazirla(benchmark::State& state) {
    const bool maria = state.range(0) == 1;
    // Checked before the company is built, since its constructor already needs the server.
    if (maria && !mariaDbAvailable()) {
        state.SkipWithError("MariaDB not configured (ORMO_TEST_MARIADB_*)");
        return;
    }
    AnalizVeritabani db(maria);
    ormo::ui::PivotModel kup;
    double doldur = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        DegerAnalizVerileriniDoldur(db.baglanti, {}, {});
        // The timer is not restarted here: this reading is the gathering alone, while the
        // iteration time below covers the gathering and the cube together.
        doldur = t.nsecsElapsed() / 1e9;
        DegerKupuKur(kup, db.baglanti);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    // Both counters describe the last iteration; the earlier gathering times are overwritten.
    state.counters["doldurma_s"] = doldur;
    state.counters["satir"] = kup.rowCount();
}
// Argument 0 is SQLite and 1 MariaDB. With manual time the library reports what SetIterationTime
// was given.
BENCHMARK(BM_DegerAnalizHazirla)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The pivot alone: 100,000 rows built, then a dimension moved into the columns and back.
void BM_PivotYenidenDuzenle(benchmark::State& state) {
    ormo::ui::PivotFacts facts;
    facts.fields = QStringList{QStringLiteral("Eksper"), QStringLiteral("Durum"),
                               QStringLiteral("Musteri"), QStringLiteral("Tutar")};
    // The values stand in the order of facts.fields. Because 40, 8 and 100 all divide 2000, a
    // customer always comes with the same expert, status and amount: Müşteri 41 has Eksper 1,
    // Durum 1 and 1541. So 100,000 rows hold 2,000 distinct combinations of fifty rows each.
    for (int i = 0; i < kDosya; ++i)
        facts.rows.push_back({QStringLiteral("Eksper %1").arg(i % kEksper),
                              QStringLiteral("Durum %1").arg(i % kDurum),
                              QStringLiteral("Müşteri %1").arg(i % kCari), 1500.0 + i % 100});
    ormo::ui::PivotModel m;
    for (auto _ : state) {
        // The model is shared by the iterations, so it is deactivated before the dimensions and
        // the measure are declared again.
        m.deactivate();
        for (const char* d : {"Eksper", "Durum", "Musteri"})
            m.addDimension(
                {QString::fromLatin1(d), QString::fromLatin1(d), QString::fromLatin1(d)});
        m.addMeasure({QStringLiteral("Tutar"), QStringLiteral("Tutar"),
                      ormo::ui::PivotCalculation::Sum, QStringLiteral("Tutar")});
        // Handing over the facts, the first build and both moves all fall inside the measured
        // loop; only making the rows is left out.
        m.setFacts(facts);
        m.activate();
        m.moveDimension(QStringLiteral("Durum"), ormo::ui::PivotArea::Columns);
        m.moveDimension(QStringLiteral("Musteri"), ormo::ui::PivotArea::Rows);
        benchmark::DoNotOptimize(m.rowCount());
    }
    // Read after the loop, so the sizes are those of the final layout, with Durum across the
    // columns.
    state.counters["satir"] = m.rowCount();
    state.counters["sutun"] = m.columnCount();
}
BENCHMARK(BM_PivotYenidenDuzenle)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::benchMain(argc, argv);
}
