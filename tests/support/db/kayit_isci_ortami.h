#pragma once

#include "build_paths.h"
#include "platform/db/connection.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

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

// A saving process of its own (tests/worker/kayit_isci.cpp) on the company at Hedef.
inline QProcess* kayitIsciBaslat(const ormo::db::ConnectionTarget& Hedef,
                                 const QStringList& Argumanlar, QObject* Sahip) {
    auto* p = new QProcess(Sahip);
    p->setProcessEnvironment(kayitIsciOrtami(Hedef));
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(ORMO_KAYIT_ISCI), Argumanlar);
    return p;
}

// Every output line of the processes, after they all ended well.
inline QStringList kayitIscileriniBitir(const std::vector<QProcess*>& Isciler) {
    QStringList satirlar;
    for (QProcess* p : Isciler) {
        EXPECT_TRUE(p->waitForFinished(-1));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
        satirlar += QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    return satirlar;
}
