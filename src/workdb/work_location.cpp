#include "workdb/work_location.h"

#include "platform/db/db_error.h"
#include "platform/db/turkish_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
constexpr int kEnUzunAd = 64; // MariaDB's limit for a schema name

bool asciiHarfVeyaRakam(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}
} // namespace

QString VarsayilanGeciciDosya() {
    QString klasor = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (klasor.isEmpty())
        klasor = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return QDir(klasor).filePath(QStringLiteral("RIVOVEDO.MDB"));
}

QString GeciciDosyaYolu(const QString& Gecicidos) {
    return Gecicidos.trimmed().isEmpty() ? VarsayilanGeciciDosya() : Gecicidos.trimmed();
}

QString GeciciSemaAdi(const QString& SirketVeritabani, const QString& KullaniciKodu) {
    QString ad;
    for (QChar c : SirketVeritabani)
        ad += asciiHarfVeyaRakam(c) || c == u'_' ? c : QChar(u'_');
    ad += QStringLiteral("_gecici_");
    // Letters and digits stay; anything else becomes "_" and its code, so two codes never meet.
    for (QChar c : ormo::db::trUpper(KullaniciKodu.trimmed())) {
        if (asciiHarfVeyaRakam(c))
            ad += c;
        else
            ad += u'_' + QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
    }
    if (ad.size() > kEnUzunAd) {
        const QByteArray ozet =
            QCryptographicHash::hash(ad.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
        ad = ad.left(kEnUzunAd - 9) + u'_' + QString::fromLatin1(ozet);
    }
    return ad;
}

ormo::db::ConnectionTarget GeciciVeritabaniHedefi(const ormo::db::ConnectionTarget& Sirket,
                                                  const QString& Gecicidos,
                                                  const QString& KullaniciKodu) {
    ormo::db::ConnectionTarget hedef;
    if (Sirket.backend == ormo::db::Backend::MariaDb) {
        hedef = Sirket;
        hedef.path = GeciciSemaAdi(Sirket.path, KullaniciKodu);
    } else {
        hedef.backend = ormo::db::Backend::Sqlite;
        hedef.path = GeciciDosyaYolu(Gecicidos);
        hedef.busyTimeoutMs = Sirket.busyTimeoutMs;
    }
    return hedef;
}

void SunucuyaBaglan(ormo::db::Connection& Baglanti, const ormo::db::ConnectionTarget& Hedef) {
    ormo::db::ConnectionTarget sunucu = Hedef;
    sunucu.path.clear();
    Baglanti.setTarget(sunucu);
    QString hata;
    if (!Baglanti.connect(&hata))
        throw ormo::db::DbError(hata);
}

bool GeciciVeritabaniVar(const ormo::db::ConnectionTarget& Hedef) {
    if (Hedef.backend != ormo::db::Backend::MariaDb)
        return QFileInfo::exists(Hedef.path);
    ormo::db::Connection sunucu(QStringLiteral("Gecici-sunucu"));
    SunucuyaBaglan(sunucu, Hedef);
    return sunucu
        .scalar(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA "
                               "WHERE SCHEMA_NAME = :Ad"),
                {{QStringLiteral("Ad"), Hedef.path}})
        .isValid();
}
