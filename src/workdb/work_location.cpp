/*
 * Works out where a user's temporary database lives, as a file path or a schema name, and derives
 * the further seats' locations from it. Nothing is created or opened here; the functions only
 * compute names and targets. Both schema name builders end in kisalt, which keeps them within the
 * length limit.
 */
#include "workdb/work_location.h"

#include "platform/db/turkish_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
constexpr int kEnUzunAd = 64; // MariaDB's limit for a schema name

// ASCII only, unlike QChar's own letter test, which would also accept letters such as "ş".
bool asciiHarfVeyaRakam(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

QString kisalt(QString ad) {
    if (ad.size() > kEnUzunAd) {
        // The hash covers the whole name, so long names that share their first 55 characters still
        // end differently. The result is 55 + 1 + 8 = 64 characters.
        const QByteArray ozet =
            QCryptographicHash::hash(ad.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
        ad = ad.left(kEnUzunAd - 9) + u'_' + QString::fromLatin1(ozet);
    }
    return ad;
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
        // "_" is escaped too: "A-1" becomes "A_002D1" and "A_1" becomes "A_005F1".
        if (asciiHarfVeyaRakam(c))
            ad += c;
        else
            ad += u'_' + QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
    }
    return kisalt(ad);
}

ormo::db::ConnectionTarget GeciciVeritabaniHedefi(const ormo::db::ConnectionTarget& Sirket,
                                                  const QString& Gecicidos,
                                                  const QString& KullaniciKodu) {
    ormo::db::ConnectionTarget hedef;
    if (Sirket.keepsWorkInSchema()) {
        // The server settings are copied whole and only the schema name changes; the file branch
        // below takes over just the busy timeout.
        hedef = Sirket;
        hedef.path = GeciciSemaAdi(Sirket.path, KullaniciKodu);
    } else {
        hedef.path = GeciciDosyaYolu(Gecicidos);
        hedef.busyTimeoutMs = Sirket.busyTimeoutMs;
    }
    return hedef;
}

ormo::db::ConnectionTarget KoltukHedefi(const ormo::db::ConnectionTarget& Temel, int Koltuk) {
    if (Koltuk <= 1)
        return Temel;
    ormo::db::ConnectionTarget hedef = Temel;
    const QString ek = QString::number(Koltuk);
    if (Temel.livesInFile()) {
        const QFileInfo dosya(Temel.path);
        const QString uzanti = dosya.suffix();
        // Only the last suffix is split off, so seat 2 of "a.b.mdb" is "a.b-2.mdb".
        const QString ad = dosya.completeBaseName() + u'-' + ek;
        hedef.path = dosya.dir().filePath(uzanti.isEmpty() ? ad : ad + u'.' + uzanti);
    } else {
        // A user code's other characters read as "_" and four hex digits, so "_" and at most
        // two digits at the end never meet another user's name.
        hedef.path = kisalt(Temel.path + u'_' + ek);
    }
    return hedef;
}
