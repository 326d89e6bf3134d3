#pragma once

#include "platform/db/connection.h"
#include "shell/data/tdm.h"
#include "support/program_folder_fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class QWidget;
class TFSirketSec;

// What `ormo-admin demo DIR` makes (user ORMO with password "ormo", company DEMO in Dedozaz)
// in a program folder of the test's own, or what the given commands make, each run with the
// folder after its name. The default temporary database lives in the cache folder, so that one
// is the test's own as well.
class DemoProgramFolder {
public:
    explicit DemoProgramFolder(const std::vector<QStringList>& commands = {
                                   {QStringLiteral("demo")}});
    ~DemoProgramFolder();
    QString programFolder() const { return folder_.programFolder(); }
    QString cacheFolder() const { return cache_.path(); }

private:
    QTemporaryDir cache_;
    QByteArray oldCache_;
    ProgramFolderFixture folder_;
};

// The demo installation with the user's temporary database in the test's folder, and the data
// module created on it.
class LoginTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The ormo-admin commands that make the installation; the demo by default.
    virtual std::vector<QStringList> installation() const { return {{QStringLiteral("demo")}}; }

    QString programFolder() const { return demo_->programFolder(); }
    // The path the demo user's temporary database is set to.
    QString tempPath() const;
    // The installation's general database, for changing users and companies.
    ormo::db::Connection& general() { return *general_; }
    void setUserField(const QString& user, const QString& field, const QVariant& value);
    void setCompanyField(const QString& code, const QString& field, const QVariant& value);
    QString companyFile() const; // the demo company's file

    std::unique_ptr<DemoProgramFolder> demo_;
    std::unique_ptr<ormo::db::Connection> general_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<QTimer> dueList_;
};

// Replaces the text of a field as a user would: select all, then type.
void typeInto(QWidget* field, const QString& text);
// Types the three fields of the dialog and presses F9 in the password field.
void confirmLogin(TFSirketSec& dialog, const QString& user, const QString& password,
                  const QString& company);

// The demo holds cheques due by its date: their list, which the login shows, is read and left
// as a person would, without storing its check box, while the returned timer lives.
std::unique_ptr<QTimer> leaveDueList();
// Runs `action` on the login dialog once it is shown modally (the login runs inside exec()).
// The watch ends with the returned timer.
std::unique_ptr<QTimer> whenModal(std::function<void(TFSirketSec&)> action);
// Runs the company selection, driving its dialog with `action`; a dialog the action leaves
// open is left with Esc.
int selectCompany(std::function<void(TFSirketSec&)> action);
// Runs `action` once the main window is shown and the program's own message loop runs; the
// loop of the login dialog before it does not count.
std::unique_ptr<QTimer> whenMainWindowRuns(std::function<void()> action);

QString iniText(const QString& key);
