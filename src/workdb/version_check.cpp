/*
 * Decides whether an open temporary database is recent enough, and rebuilds it through TFgecici
 * when it is not. The query's own connection is released for the rebuild and reconnected to the
 * same target afterwards. A separate routine fills gaps in the tables without rebuilding.
 */
#include "workdb/version_check.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/schema_upgrade.h"
#include "shell/core/oturum.h"
#include "workdb/tfgecici.h"
#include "workdb/work_tables.h"

namespace {
// Versiyonno of the row the query stands on; 0 without a row, without the column, or for a
// value that is not a whole number.
int okunanSurum(const ormo::db::Query& q) {
    if (q.eof())
        return 0;
    for (int i = 0; i < q.fieldCount(); ++i) {
        if (q.fieldName(i).compare(QLatin1String("Versiyonno"), Qt::CaseInsensitive) != 0)
            continue;
        const QVariant deger = q.value(i);
        if (deger.isNull())
            return 0;
        bool tamam = false;
        // Text is trimmed before conversion: " 12 " gives 12, while "1.5" fails and counts as 0,
        // which leads to a rebuild if the build's version is above 0.
        const int surum = deger.typeId() == QMetaType::QString
                              ? deger.toString().trimmed().toInt(&tamam)
                              : deger.toInt(&tamam);
        return tamam ? surum : 0;
    }
    return 0;
}
} // namespace

bool GeciciSurumKontrol(ormo::db::Query& Sorgu) {
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("Select Versiyon.* From Versiyon"));
    Sorgu.open();
    const int surum = okunanSurum(Sorgu);
    Sorgu.close();
    if (surum >= GeciciVeritabaniSurumu)
        return true;

    ormo::db::Connection& baglanti = Sorgu.connection();
    const ormo::db::ConnectionTarget hedef = baglanti.target();
    // The rebuild drops this very database, so the connection has to let go of it first.
    baglanti.disconnect();
    {
        const Oturum& oturum = BaglantiOturumu(baglanti);
        TFgecici f(oturum.Kullanici, oturum.SirketAdi);
        f.Hedef = hedef;
        f.BBakimClick();
    }
    QString hata;
    if (!baglanti.connect(&hata))
        throw ormo::db::DbError(hata);
    Sorgu.close();
    return false;
}

void GeciciTablolariTamamla(ormo::db::Connection& Baglanti) {
    const ormo::db::Schema sema = GeciciVeritabaniSemasi(BaglantiOturumu(Baglanti).SirketAdi);
    // With no gap the database is not touched.
    if (!ormo::db::schemaGap(Baglanti, sema).empty())
        ormo::db::upgradeSchema(Baglanti, sema);
}
