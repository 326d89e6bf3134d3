#pragma once

#include "platform/db/connection.h"

#include <QProcessEnvironment>
#include <QString>

// The environment that points a saving process (tests/worker/kayit_isci.cpp) at the company
// database Hedef, on top of this process's own.
inline QProcessEnvironment kayitIsciOrtami(const ormo::db::ConnectionTarget& Hedef) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORMO_ISCI_MOTOR"), Hedef.backend == ormo::db::Backend::MariaDb
                                                      ? QStringLiteral("mariadb")
                                                      : QStringLiteral("sqlite"));
    env.insert(QStringLiteral("ORMO_ISCI_YOL"), Hedef.path);
    env.insert(QStringLiteral("ORMO_ISCI_SOKET"), Hedef.socket);
    env.insert(QStringLiteral("ORMO_ISCI_SUNUCU"), Hedef.host);
    env.insert(QStringLiteral("ORMO_ISCI_PORT"), QString::number(Hedef.port));
    env.insert(QStringLiteral("ORMO_ISCI_KULLANICI"), Hedef.user);
    env.insert(QStringLiteral("ORMO_ISCI_SIFRE"), Hedef.password);
    return env;
}
