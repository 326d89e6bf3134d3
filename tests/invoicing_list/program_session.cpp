/*
 * Runs the whole program against one backend inside temporary folders and drives it through its
 * own windows. SetUp makes the demo installation, adds an empty company and hangs the new data
 * module on the global Dm; login() then types that company's code into the login dialog and builds
 * the main window. The helpers work through that state: cards() writes through Dm's connection,
 * and toColumn() steps with leaveCell(). TearDown takes things apart in reverse, so that windows
 * go before the data module and the data module before the databases.
 */
#include "program_session.h"

#include "admin/admin_commands.h"
#include "admin/company_admin.h"
#include "admin/general_database.h"
#include "platform/db/query.h"
#include "platform/db/whole_database.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/login/windows/tfsirketsec.h"
#include "stock/stokkart_record.h"
#include "support/gui/gui_driver.h"
#include "workdb/work_location.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTextStream>

void ProgramSession::SetUp() {
    ORMO_REQUIRE_BACKEND(GetParam());
    // A null value means the variable was not set, which differs from set but empty; TearDown uses
    // the difference to unset or restore it.
    oldCache_ = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
    folder_ = std::make_unique<ProgramFolderFixture>();
    QString out, err, in;
    QTextStream o(&out), e(&err), i(&in);
    ASSERT_EQ(ormo::admin::runAdminCommand({QStringLiteral("demo"), program()}, o, e, i), 0)
        << err.toStdString();
    general_ = ormo::admin::openGeneralDatabase(program());
    // The user's work database is pointed into cache_, so it disappears with the temporary
    // directory. The path is bound as a parameter, so its characters need no quoting.
    general_->exec(QStringLiteral("UPDATE User SET Gecicidos = :Yol WHERE Userkod = 'ORMO'"),
                   {{QStringLiteral("Yol"), cache_.filePath(QStringLiteral("ORMO.MDB"))}});
    if (GetParam() == TestBackend::MariaDb) {
        server_ = std::make_unique<TestDatabase>(TestBackend::MariaDb);
        target_ = server_->target();
        QSettings s(program() + QStringLiteral("Ormo-ayar.ini"), QSettings::IniFormat);
        s.setValue(QStringLiteral("MySql/Sunucu"), target_.host);
        s.setValue(QStringLiteral("MySql/Port"), target_.port);
        s.setValue(QStringLiteral("MySql/Soket"), target_.socket);
        s.setValue(QStringLiteral("MySql/Kullanici"), target_.user);
        s.setValue(QStringLiteral("MySql/Sifre"), target_.password);
        // Writes the settings to disk now, so that code opening the ini file by itself finds the
        // server before the company is added.
        s.sync();
        ormo::admin::NewCompany company;
        company.code = firma_ = QStringLiteral("MARIA");
        company.title = QStringLiteral("Sunucudaki Şirket");
        company.kind = 3;
        company.path = target_.path;
        company.server = target_;
        ASSERT_TRUE(ormo::admin::addCompany(program(), *general_, company).tablesCreated);
    } else {
        // An empty company of its own: the demo company comes filled with cards and documents.
        ormo::admin::NewCompany company;
        // One assignment feeds both the company and login(), so the code typed there is the code
        // created here.
        company.code = firma_ = QStringLiteral("BOS");
        company.title = QStringLiteral("Boş Şirket");
        ASSERT_TRUE(ormo::admin::addCompany(program(), *general_, company).tablesCreated);
    }
    dm_ = std::make_unique<TDm>();
    Dm = dm_.get();
}

void ProgramSession::TearDown() {
    mainform_.reset();
    FMainform = nullptr;
    // Objects handed to deleteLater() are destroyed here, while dm_ still lives; no event loop
    // would do it in time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dm_.reset();
    Dm = nullptr;
    // Only the server backend sets server_. Its work schema must be dropped before server_ goes,
    // and IF EXISTS covers a run that never made one.
    if (server_) {
        ormo::db::Connection c(QStringLiteral("test-sunucu"));
        ormo::db::connectToServer(c, target_);
        c.exec(QStringLiteral("DROP DATABASE IF EXISTS `") +
               GeciciSemaAdi(target_.path, QStringLiteral("ORMO")) + u'`');
    }
    server_.reset();
    general_.reset();
    folder_.reset();
    if (oldCache_.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", oldCache_);
}

void ProgramSession::login() {
    driveNextModal([this](QDialog* d) {
        auto* s = qobject_cast<TFSirketSec*>(d);
        ASSERT_NE(s, nullptr);
        const std::pair<QWidget*, QString> alanlar[] = {{s->EUser, QStringLiteral("ORMO")},
                                                        {s->Epass, QStringLiteral("ormo")},
                                                        {s->EFirma, firma_}};
        for (const auto& [alan, metin] : alanlar) {
            // Selecting all first makes the typed text replace whatever the field already holds.
            alan->setFocus();
            QTest::keyClick(alan, Qt::Key_A, Qt::ControlModifier);
            typeText(metin);
        }
        s->Epass->setFocus();
        pressKey(Qt::Key_F9);
    });
    // The handler above has to be in place by now, because a modal dialog holds up its caller
    // until it is closed.
    mainform_ = std::make_unique<TFMainform>();
    FMainform = mainform_.get();
}

void ProgramSession::cards() {
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                             "Dovbakiye, Satfiyat) VALUES (1, '120.001', 'Ormo Ltd', 0, 0, 0, 3)"));
    ormo::db::Query ekle(db(), StokkartEkleSql());
    StokKartBilgi k;
    StokkartTemizle(k);
    k.Stsirano = 1;
    k.Stokkod = k.Stokadi = QStringLiteral("S1");
    k.Birim = QStringLiteral("ADET");
    k.Fiyat4 = 100;
    StokkartYaz(ekle, k, 1);
}

void ProgramSession::leaveCell() {
    pressKey(Qt::Key_Return);
    QCoreApplication::processEvents();
}

void ProgramSession::toColumn(TFFaturanew* F, const QString& Alan) {
    auto* g = F->findChild<ormo::ui::GridView*>(QStringLiteral("DBsatirlar"));
    ASSERT_NE(g, nullptr);
    // Thirty steps bound the search, so a missing column ends in the failed assertion below and
    // not in an endless loop. Already being on the column presses nothing.
    for (int i = 0; i < 30 && !(g->currentColumn() && g->currentColumn()->field == Alan); ++i)
        leaveCell();
    ASSERT_TRUE(g->currentColumn() && g->currentColumn()->field == Alan);
}
