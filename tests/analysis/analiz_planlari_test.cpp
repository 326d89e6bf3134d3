// The grouped reads of the monthly grid, the yearly chart, the dashboard and the neighbouring
// cards run over indexes: none reads a movement table whole.

#include "analiz_fixture.h"

#include "platform/db/connection.h"
#include "reporting/analiz/aylik_durum.h"
#include "reporting/analiz/yillik_grafik.h"
#include "reporting/analiz/yonetici_raporu.h"
#include "support/db/query_plan.h"

#include <gtest/gtest.h>

namespace {

class AnalizPlanlari : public AnalizTest {};

TEST_P(AnalizPlanlari, TheGroupedReadsOfOneCardAndOfAYearUseIndexes) {
    // SQLite judges; a server weighs its plans by the few rows of a test company.
    if (GetParam() != TestBackend::Sqlite)
        GTEST_SKIP() << "plans judged on SQLite";
    stok(1, "S1", "Vida");
    cari(1, "C1", "Işık Ltd.");
    banka(1, "B1", "Ziraat", "1");
    struct Okuma {
        QString sql;
        QVariantMap degerler;
    };
    std::vector<Okuma> okumalar;
    db().setStatementWatch([&](const QString& sql, const QVariantMap& v) {
        if (sql.trimmed().startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive))
            okumalar.push_back({sql, v});
    });
    AylikDurumStok(db(), 1, yil(), 0);
    AylikDurumStok(db(), 1, yil(), 7);
    AylikDurumCari(db(), 1, yil());
    AylikDurumBanka(db(), 1, yil());
    for (int tur : {1, 2, 3})
        for (int yon : {-1, 1})
            KomsuKart(db(), AylikKartSirasi(tur), {1, S("K"), {}, {}}, yon);
    YillikGrafikHazirla(db(), 1, 1, yil(), true);
    YillikGrafikHazirla(db(), 2, 1, yil(), false);
    AlisSatisGrafigi(db(), yil());
    TahsilatGrafigi(db(), yil());
    OdemeGrafigi(db(), yil());
    TahsilatOdemeGrafigi(db(), yil());
    db().setStatementWatch({});
    ASSERT_GT(okumalar.size(), 20u);
    const QStringList buyuyenler{S("Stokhar"),  S("Carihar"),  S("Bankahar"), S("Fatura"),
                                 S("Sozlesme"), S("Stokkart"), S("Carikart"), S("Bankalar")};
    for (const Okuma& o : okumalar) {
        const QueryPlan p = explainStatement(db(), o.sql, o.degerler);
        for (const QString& t : p.scanned)
            EXPECT_FALSE(buyuyenler.contains(t, Qt::CaseInsensitive)) << o.sql.toStdString() << "\n"
                                                                      << p.text.toStdString();
    }
}

ORMO_COMPANY_BACKENDS(AnalizPlanlari);

} // namespace
