#include "shell/core/app_settings.h"

#include "shell/core/program_folder.h"

#include <QSettings>

QVariant ProgramAyari(const QString& key, const QVariant& defaultValue) {
    QSettings settings(ProgramKlasoru() + QStringLiteral("Ormo-ayar.ini"), QSettings::IniFormat);
    return settings.value(key, defaultValue);
}

QString SaticiWebAdresi() {
    return ProgramAyari(QStringLiteral("Program/SaticiWebAdresi"),
                        QStringLiteral("https://www.ormoyazilim.com.tr"))
        .toString();
}

QString PoskasaSifresi() {
    return ProgramAyari(QStringLiteral("Kasa/PoskasaSifresi"), QStringLiteral("OrmoPos01"))
        .toString();
}

int BeklemeSuresi() {
    return ProgramAyari(QStringLiteral("Veritabani/BeklemeSuresi"), 60000).toInt();
}

QString MySqlSunucu() {
    return ProgramAyari(QStringLiteral("MySql/Sunucu"), QStringLiteral("localhost")).toString();
}

QString MySqlKullanici() {
    return ProgramAyari(QStringLiteral("MySql/Kullanici"), QStringLiteral("Admin")).toString();
}

QString MySqlSifre() {
    return ProgramAyari(QStringLiteral("MySql/Sifre"), QString()).toString();
}

int MySqlPort() {
    return ProgramAyari(QStringLiteral("MySql/Port"), 0).toInt();
}

QString MySqlSoket() {
    return ProgramAyari(QStringLiteral("MySql/Soket"), QString()).toString();
}
