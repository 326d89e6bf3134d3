/*
 * Runs a Python script as a separate process on an exported file and turns what it prints into
 * tables or row counts. Both public functions go through runReader, whose empty output on failure
 * becomes an empty result.
 */
#include "read_back.h"

#include "build_paths.h"

#include <QDebug>
#include <QJsonDocument>
#include <QProcess>

namespace {
QByteArray runReader(const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANG"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    // The C locale alone could make Python print in another encoding, while the JSON parser
    // expects UTF-8.
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    // Debian's own Python, the one its packages of the readers install for.
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(ORMO_READ_BACK_SCRIPT)} + arguments);
    // Waits up to ten minutes; a reader that cannot start also ends here, as waitForFinished then
    // returns false.
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << "read_back.py" << arguments.join(u' ')
                             << "failed:" << QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return p.readAllStandardOutput();
}
} // namespace

QJsonArray readBackTables(const QString& file) {
    return QJsonDocument::fromJson(runReader({file})).array();
}

QList<qint64> readBackSheetRows(const QString& file) {
    QList<qint64> rows;
    // The newline at the end leaves an empty last piece, which is skipped: "12\n7\n" gives 12 and
    // 7.
    for (const QByteArray& line : runReader({QStringLiteral("--count"), file}).split('\n'))
        if (!line.trimmed().isEmpty())
            rows << line.trimmed().toLongLong();
    return rows;
}
