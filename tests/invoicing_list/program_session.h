#pragma once

#include "invoicing/windows/tffaturanew.h"
#include "platform/db/connection.h"
#include "shell/data/tdm.h"
#include "shell/mainform/tfmainform.h"
#include "support/db/test_backends.h"
#include "support/program_folder_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The whole program on one backend: the demo installation, the user ORMO logged in through the
// login dialog, the main window, and an empty company of the backend (cards() adds an account
// and a stock card).
class ProgramSession : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    QString program() const { return folder_->programFolder(); }
    ormo::db::Connection& db() { return Dm->DBK_Ormodb; }
    double value(const QString& sql) { return db().scalar(sql).toDouble(); }

    void login();
    // An account and a stock card priced 100 for sales, with nothing on hand.
    void cards();
    // Enter in the line grid: the grid takes the cell editor's text once the events run, as
    // they do between a person's keys.
    static void leaveCell();
    // In the line grid, Enter until the current column is Alan.
    static void toColumn(TFFaturanew* F, const QString& Alan);

    QByteArray oldCache_;
    QTemporaryDir cache_;
    QString firma_ = QStringLiteral("DEMO");
    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<ormo::db::Connection> general_;
    std::unique_ptr<TestDatabase> server_;
    ormo::db::ConnectionTarget target_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TFMainform> mainform_;
};
