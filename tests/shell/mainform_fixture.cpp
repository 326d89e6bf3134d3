/*
 * Gives the main window tests their logged-in window, their users and their stub registrations,
 * and undoes all of it afterwards. The registry is global, so each change first goes through
 * remember, which keeps the earlier state in previous_ for TearDown to put back.
 */
#include "mainform_fixture.h"

#include "admin/user_admin.h"
#include "shell/login/windows/tfsirketsec.h"
#include "shell/mainform/tfmainform.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

TestListe::TestListe(const QString& baslik, QWidget* parent) : QWidget(parent), baslik_(baslik) {
    setWindowTitle(baslik);
    PencereMenuGuncelle(1, baslik);
}

// Withdraws the title kept from construction, so the entry is found even if the window title has
// changed since.
TestListe::~TestListe() {
    PencereMenuGuncelle(2, baslik_);
}

void MainformTest::TearDown() {
    mainform_.reset();
    FMainform = nullptr;
    // Closed windows may still wait for deletion, so they go before the registrations change and
    // the login fixture is taken down.
    flushDeletes();
    for (auto& [sinif, onceki] : previous_) {
        // Clearing first also drops a registration the class did not have before the test, as
        // nothing is then put back for it.
        PencereKaydiniSil(sinif);
        if (onceki.pencere)
            PencereKaydet(sinif, *onceki.pencere);
        if (onceki.diyalog)
            DiyalogKaydet(sinif, *onceki.diyalog);
    }
    LoginTest::TearDown();
}

void MainformTest::addUser(const QString& code, const std::map<QString, QString>& rights) {
    ormo::admin::addUser(general(), {code, code, QStringLiteral("sifre"), false});
    const QString temp =
        QFileInfo(tempPath()).path() + QStringLiteral("/") + code + QStringLiteral(".MDB");
    setUserField(code, QStringLiteral("Gecicidos"), temp);
    for (const auto& [alan, yetki] : rights)
        ormo::admin::setUserRights(general(), code, alan, yetki);
}

TFMainform& MainformTest::openMainform(const QString& user, const QString& password) {
    // Must stand before the window is created: the constructor itself runs the login dialog, which
    // this answers.
    const auto watch = whenModal([user, password](TFSirketSec& dialog) {
        confirmLogin(dialog, user, password, QStringLiteral("DEMO"));
    });
    mainform_ = std::make_unique<TFMainform>();
    FMainform = mainform_.get();
    return *mainform_;
}

void MainformTest::remember(const QString& sinif) {
    // Only the first change counts. A second call would otherwise save the test's own stub as the
    // state to restore.
    if (previous_.count(sinif))
        return;
    Previous p;
    if (const PencereOlusturucu* o = KayitliPencere(sinif))
        p.pencere = *o;
    if (const DiyalogGosterici* g = KayitliDiyalog(sinif))
        p.diyalog = *g;
    previous_[sinif] = std::move(p);
}

void MainformTest::registerTestWindow(const QString& sinif, const QString& baslik) {
    remember(sinif);
    // The title is captured by value because the factory runs long after this call has returned.
    PencereKaydet(sinif, [baslik](QWidget* parent) { return new TestListe(baslik, parent); });
}

void MainformTest::registerTestDialog(const QString& sinif, std::function<void()> shown) {
    remember(sinif);
    DiyalogKaydet(sinif, [shown](QWidget*) { shown(); });
}

void MainformTest::unregister(const QString& sinif) {
    remember(sinif);
    PencereKaydiniSil(sinif);
}

QAction* MainformTest::entry(const QString& caption) const {
    QAction* a = mainform_->GirisEylemi(caption);
    EXPECT_NE(a, nullptr) << caption.toStdString();
    return a;
}

QList<QMdiSubWindow*> MainformTest::children() const {
    return mainform_->MdiAlani()->subWindowList();
}

void MainformTest::flushDeletes() {
    // The null receiver means every object. Only deferred deletions are delivered, and other
    // posted events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString artifactFolder() {
    const QString env = qEnvironmentVariable("ORMO_ARTIFACT_DIR");
    const QString folder =
        env.isEmpty() ? QDir::temp().filePath(QStringLiteral("ormo-artifacts")) : env;
    QDir().mkpath(folder);
    return folder;
}
