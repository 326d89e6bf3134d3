/*
 * Finds a folder where Ormo.ini can live and keeps the last company, the last user and the session
 * times in it. Reading and writing go through IniDosyasi, which looks the folder up again at each
 * call. The names offered at login come from the Common group, which the exit routine fills; the
 * login routine writes only the Log group.
 */
#include "shell/settings/ormo_ini.h"

#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/util/numbers_text_dates.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString withSeparator(QString folder) {
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The user's configuration folder stands where the original used the Windows folder.
QString configFolder() {
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/OrmoDegerleme"));
}

// The long time format of the program's regional settings.
QString longTimeText(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

// The cut comes before the fallback, so a missing or empty key gives "Ormo" at any width; with
// width 8, "Muhasebeci" reads as "Muhasebe".
QString readCut(QSettings& ini, const QString& key, int width) {
    QString value = ini.value(key).toString().left(width);
    return value.isEmpty() ? QStringLiteral("Ormo") : value;
}

} // namespace

QString IniKlasoru() {
    const QString folder = configFolder();
    // An existing file settles the choice without a write test.
    if (QFile::exists(folder + QStringLiteral("Ormo.ini")))
        return folder;
    // Creating a trial file shows whether the folder can be written; it is removed again so that
    // no empty Ormo.ini stays behind. If it cannot be created, the program's folder is used.
    QDir().mkpath(folder);
    QFile probe(folder + QStringLiteral("Ormo.ini"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return folder;
    }
    return ProgramKlasoru();
}

QString IniDosyasi() {
    return IniKlasoru() + QStringLiteral("Ormo.ini");
}

void IniGirisOku() {
    QSettings ini(IniDosyasi(), QSettings::IniFormat);
    SirketKodu = readCut(ini, QStringLiteral("Common/LastFirm"), 15);
    Kullanici = readCut(ini, QStringLiteral("Common/LastUser"), 8);
}

void IniGirisYaz() {
    QSettings ini(IniDosyasi(), QSettings::IniFormat);
    const QDateTime now = QDateTime::currentDateTime();
    ini.setValue(QStringLiteral("Log/LastUser"), Kullanici);
    ini.setValue(QStringLiteral("Log/LoginDate"), ormo::shortDateText(now.date()));
    ini.setValue(QStringLiteral("Log/LoginTime"), longTimeText(now.time()));
    // Emptied so that the logout time of an earlier session does not stand beside the new login.
    ini.setValue(QStringLiteral("Log/LogoutDate"), QString());
    ini.setValue(QStringLiteral("Log/LogoutTime"), QString());
}

void IniCikisYaz() {
    QSettings ini(IniDosyasi(), QSettings::IniFormat);
    const QDateTime now = QDateTime::currentDateTime();
    ini.setValue(QStringLiteral("Common/LastFirm"), SirketKodu);
    ini.setValue(QStringLiteral("Common/LastUser"), Kullanici);
    ini.setValue(QStringLiteral("Log/LastUser"), Kullanici);
    ini.setValue(QStringLiteral("Log/LogoutDate"), ormo::shortDateText(now.date()));
    ini.setValue(QStringLiteral("Log/LogoutTime"), longTimeText(now.time()));
}
