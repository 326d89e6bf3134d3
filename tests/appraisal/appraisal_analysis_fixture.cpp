/*
 * Creates the work table the analysis is gathered into, points the cache folder at a temporary one
 * and records the paths given to the file opener. TearDown undoes the process-wide changes before
 * the base class runs its own.
 */
#include "appraisal_analysis_fixture.h"

#include "appraisal/degertalep.h"
#include "appraisal/windows/deger_cikti.h"
#include "platform/db/table_def.h"
#include "workdb/work_tables.h"

void AppraisalAnalysisTest::SetUp() {
    AppraisalWindows::SetUp();
    // A skipped or failed base set-up may leave no company or connection to use below.
    if (IsSkipped() || HasFatalFailure())
        return;
    db().attachWork(company_->workLocation());
    ormo::db::Schema gecici;
    DegerlemeKasaCekCalismaTablolariTanimla(gecici);
    createTables(gecici, {"Degeranaliz"}, true);
    oldCache_ = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
    // The opener captures this fixture, so TearDown has to replace it before the object is gone.
    DegerDosyaAciciKur([this](const QString& yol) { opened_ << yol; });
}

void AppraisalAnalysisTest::TearDown() {
    DegerDosyaAciciKur({});
    qputenv("XDG_CACHE_HOME", oldCache_);
    AppraisalWindows::TearDown();
}

int AppraisalAnalysisTest::file(const Dosya& d) {
    DegerTalep t;
    t.Raporno = QString::fromUtf8(d.Raporno);
    t.Tarih = d.Tarih;
    t.Rapformat = d.Rapformat;
    t.Durum = d.Durum;
    t.Crsirano = d.Crsirano;
    const int sirano = addFile(t);
    // Adds the appraiser, the amounts and the position to the row just made, found by its key.
    db().exec(QStringLiteral("UPDATE Degertalep SET Rapformat = :F, Durum = :D, Eksper = :E, "
                             "Ekspercari = :C, Ekstasdeger = :T, Ekshizbedel = :H, Eksenlem = "
                             ":En, Eksboylam = :Bo WHERE Sirano = :S"),
              {{QStringLiteral("F"), d.Rapformat},
               {QStringLiteral("D"), d.Durum},
               {QStringLiteral("E"), d.Eksper},
               {QStringLiteral("C"), d.Ekspercari},
               {QStringLiteral("T"), d.Tasdeger},
               {QStringLiteral("H"), d.Hizbedel},
               {QStringLiteral("En"), d.Enlem},
               {QStringLiteral("Bo"), d.Boylam},
               {QStringLiteral("S"), sirano}});
    return sirano;
}
