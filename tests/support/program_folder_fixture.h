#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A program folder and a configuration folder of the test's own: ORMO_DATA_DIR and
// XDG_CONFIG_HOME point into a temporary folder for the fixture's lifetime, and the
// process-wide values start empty.
class ProgramFolderFixture {
public:
    ProgramFolderFixture();
    ~ProgramFolderFixture();

    QString programFolder() const; // with trailing separator
    QString configFolder() const;  // what XDG_CONFIG_HOME names
    // Creates Common/Zodozez.<extension> with the declared general tables; returns its path.
    QString createGeneralDatabase(const QString& extension = QStringLiteral("tdb"));

private:
    QTemporaryDir dir_;
    QByteArray oldData_;
    QByteArray oldConfig_;
};
