#pragma once

#include "shell/data/tdm.h"
#include "support/db/test_backends.h"
#include "support/program_folder_fixture.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

// A program folder with a "Raporlar" folder, the data module, and the general database on the
// backend of the test (SQLite file or a MariaDB database) with every declared general table.
class ReportingTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    // A layout file in "Raporlar" (simpleLayout() unless `text` is given).
    void layoutFile(const QString& name, const QString& text = {});
    void catalogueRow(const QString& name, const QString& description, int kind, int def);
    int catalogueCount(const QString& where = QStringLiteral("1 = 1"));
    QString raporlar() const;

    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> general_;
    std::unique_ptr<TestDatabase> company_;
};

// A list over frDbRapor (Kod, Adi, Tutar) with the company in the title and a total.
QString simpleLayout(const QString& title = QStringLiteral("Deneme Listesi"));

// A modal window shown by `show` is handed to `drive` once it is up; one left open is closed.
int whileModal(const std::function<int()>& show, const std::function<void(QWidget*)>& drive);
