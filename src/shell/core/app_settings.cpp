/*
 * Reads and writes the program's ini file, whose password makes its permissions part of the work.
 * The getters go through ProgramAyari, the numeric ones by way of ProgramAyariSayi, which checks
 * the range. MySqlAyarlariniYaz restricts the file before it stores the server settings.
 * yalnizSahibineAc is the shared step that takes access from group and others, used after a write
 * and when a password is read.
 */
#include "shell/core/app_settings.h"

#include "shell/core/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtDebug>

namespace {

QString ayarDosyasi() {
    // Plain joining works because ProgramKlasoru ends with a separator.
    return ProgramKlasoru() + QStringLiteral("Ormo-ayar.ini");
}

// A whole number within its bounds; anything else is the default, with a warning in the log.
int ProgramAyariSayi(const QString& key, int defaultValue, int enAz, int enCok) {
    const QVariant value = ProgramAyari(key, QVariant());
    // A missing key is normal and gives the default without a warning; a key present with an empty
    // value goes on and is warned about.
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    const int sayi = value.toString().trimmed().toInt(&ok);
    // Both bounds are allowed. For a port of 0 to 65535, " 3306 " is trimmed and accepted, while
    // "70000" or "33x" gives the default 0.
    if (ok && sayi >= enAz && sayi <= enCok)
        return sayi;
    qWarning().noquote() << QStringLiteral("Ormo-ayar.ini: %1 = \"%2\" geçersiz (%3 ile %4 "
                                           "arası bir tam sayı olmalı); %5 kullanılıyor")
                                .arg(key, value.toString())
                                .arg(enAz)
                                .arg(enCok)
                                .arg(defaultValue);
    return defaultValue;
}

} // namespace

QVariant ProgramAyari(const QString& key, const QVariant& defaultValue) {
    // Opened anew at each call, so no settings object is kept here between calls.
    QSettings settings(ayarDosyasi(), QSettings::IniFormat);
    return settings.value(key, defaultValue);
}

namespace {
const QFileDevice::Permissions kYalnizSahibi = QFile::ReadOwner | QFile::WriteOwner;

void yalnizSahibineAc(const QString& dosya) {
    const QFileDevice::Permissions baskalari = QFile::ReadGroup | QFile::WriteGroup |
                                               QFile::ExeGroup | QFile::ReadOther |
                                               QFile::WriteOther | QFile::ExeOther;
    // Mode 0644 has the read bits of group and others set and becomes 0600; a file already at 0600
    // is left alone, as is a missing one.
    if (!QFileInfo::exists(dosya) || (QFile::permissions(dosya) & baskalari) == 0)
        return;
    if (!QFile::setPermissions(dosya, kYalnizSahibi))
        qWarning().noquote() << QStringLiteral("Ormo-ayar.ini yalnız sahibinin okuyacağı hale "
                                               "getirilemedi: ") +
                                    dosya;
}
} // namespace

void AyarDosyasiniKoru() {
    yalnizSahibineAc(ayarDosyasi());
}

bool MySqlAyarlariniYaz(const QString& ProgramKlasorum, const TMySqlAyarlari& Ayarlar) {
    const QString dosya = QDir(ProgramKlasorum).absoluteFilePath(QStringLiteral("Ormo-ayar.ini"));
    // The file is its owner's alone before the password goes in.
    if (!QFileInfo::exists(dosya)) {
        // Creates an empty file, so there is something to restrict before any setting is stored;
        // it is closed at the end of this block.
        QFile yeni(dosya);
        if (!yeni.open(QIODevice::WriteOnly))
            return false;
    }
    // Failure ends the call before the password has been handed to QSettings.
    if (!QFile::setPermissions(dosya, kYalnizSahibi))
        return false;
    QSettings s(dosya, QSettings::IniFormat);
    s.setValue(QStringLiteral("MySql/Sunucu"), Ayarlar.Sunucu);
    s.setValue(QStringLiteral("MySql/Port"), Ayarlar.Port);
    s.setValue(QStringLiteral("MySql/Soket"), Ayarlar.Soket);
    s.setValue(QStringLiteral("MySql/Kullanici"), Ayarlar.Kullanici);
    s.setValue(QStringLiteral("MySql/Sifre"), Ayarlar.Sifre);
    // setValue may hold values in memory; sync writes them, and only then does status tell whether
    // that worked.
    s.sync();
    // Writing may have replaced the file, so its permissions are looked at again.
    yalnizSahibineAc(dosya);
    return s.status() == QSettings::NoError;
}

QString SaticiWebAdresi() {
    return ProgramAyari(QStringLiteral("Program/SaticiWebAdresi"),
                        QStringLiteral("https://www.ormoyazilim.com.tr"))
        .toString();
}

int BeklemeSuresi() {
    // In milliseconds: one minute by default, ten at most, and 0 is accepted.
    return ProgramAyariSayi(QStringLiteral("Veritabani/BeklemeSuresi"), 60000, 0, 600000);
}

QString MySqlSunucu() {
    return ProgramAyari(QStringLiteral("MySql/Sunucu"), QStringLiteral("localhost")).toString();
}

QString MySqlKullanici() {
    return ProgramAyari(QStringLiteral("MySql/Kullanici"), QStringLiteral("Admin")).toString();
}

QString MySqlSifre() {
    const QString sifre = ProgramAyari(QStringLiteral("MySql/Sifre"), QString()).toString();
    // Without a password the permissions stay as they are. A failure to restrict the file does not
    // hold the password back.
    if (!sifre.isEmpty())
        AyarDosyasiniKoru();
    return sifre;
}

int MySqlPort() {
    return ProgramAyariSayi(QStringLiteral("MySql/Port"), 0, 0, 65535);
}

QString MySqlSoket() {
    return ProgramAyari(QStringLiteral("MySql/Soket"), QString()).toString();
}
