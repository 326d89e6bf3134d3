#include "genel_durum_fixture.h"

#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "workdb/work_tables.h"

void GenelDurumTest::SetUp() {
    CompanyTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Kasa",     "Kasahar",  "Bankalar", "Bankahar", "Genelgid", "Gidertur",
                  "Giderbas", "Carikart", "Carihar",  "Dovizler", "Dovkur",   "Fatura",
                  "Fatsatir", "Akalis",   "Cek",      "Senet",    "Stokkart", "Stokhar",
                  "Personel", "Perhar",   "Params",   "Carigrup"});
    db().attachWork(company_->workLocation());
    ormo::db::Schema calisma;
    PersonelRaporlamaCalismaTablolariTanimla(calisma);
    DepoUretimCalismaTablolariTanimla(calisma);
    createTables(calisma,
                 {"DGenduraktif", "DGendurpasif", "Dgendurstok", "DTempbabsrapor", "Dbabsrapayr",
                  "Dbabsrapor", "OpenRecMaliyetTmp", "Envstoks"},
                 true);
    logIn(QStringLiteral("Genel"), QString(20, u'1'));
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
}

void GenelDurumTest::ekle(const QString& tablo, const QVariantMap& alanlar) {
    QStringList adlar, yerler;
    for (auto it = alanlar.begin(); it != alanlar.end(); ++it) {
        adlar << it.key();
        yerler << u':' + it.key();
    }
    db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(tablo, adlar.join(u','), yerler.join(u',')),
              alanlar);
}

QStringList GenelDurumTest::satirlar(const QString& tablo) {
    ormo::db::Query q(db(), QStringLiteral("SELECT * FROM ") + db().work(tablo) +
                                QStringLiteral(" ORDER BY Satirno"));
    QStringList out;
    int beklenen = 1;
    for (q.open(); !q.eof(); q.next()) {
        EXPECT_EQ(q.asInt(QStringLiteral("Satirno")), beklenen++) << tablo.toStdString();
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(q.asInt(QStringLiteral("AnaKod")))
                   .arg(q.asText(QStringLiteral("Aciklama")))
                   .arg(q.asDouble(QStringLiteral("Tutar")))
                   .arg(q.asInt(QStringLiteral("Sermaye")));
    }
    return out;
}
