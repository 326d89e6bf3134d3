#pragma once

#include "login_fixture.h"
#include "shell/mainform/window_registry.h"

#include <QWidget>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QMdiSubWindow;
class TFMainform;

// A list window of a test: announces itself to the open-windows list as list windows do.
class TestListe : public QWidget {
public:
    TestListe(const QString& baslik, QWidget* parent);
    ~TestListe() override;

private:
    QString baslik_;
};

// The demo installation with the main window logged in: users are added with their rights
// and log in through the real login dialog. Registrations a test changes are put back.
class MainformTest : public LoginTest {
protected:
    void TearDown() override;

    // A user with password "sifre", its own temporary database and the given rights fields.
    void addUser(const QString& code, const std::map<QString, QString>& rights);
    // Creates the main window; its creation logs in with these codes to company DEMO.
    TFMainform& openMainform(const QString& user = QStringLiteral("ORMO"),
                             const QString& password = QStringLiteral("ormo"));
    void registerTestWindow(const QString& sinif, const QString& baslik);
    void registerTestDialog(const QString& sinif, std::function<void()> shown);
    void unregister(const QString& sinif);

    QAction* entry(const QString& caption) const;
    QList<QMdiSubWindow*> children() const;
    // Runs the deletions that closed windows left for the event loop.
    static void flushDeletes();

    std::unique_ptr<TFMainform> mainform_;

private:
    void remember(const QString& sinif);

    struct Previous {
        std::optional<PencereOlusturucu> pencere;
        std::optional<DiyalogGosterici> diyalog;
    };
    std::map<QString, Previous> previous_;
};

// Where tests put files for people to look at: ORMO_ARTIFACT_DIR, else ormo-artifacts in the
// temporary folder.
QString artifactFolder();
