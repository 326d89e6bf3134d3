// A user logs in, opens "Fatura", writes a sales invoice with a stock line, corrects it and
// deletes it; the account's balance and the stock card follow each step.

#include "admin/admin_commands.h"
#include "admin/company_admin.h"
#include "admin/general_database.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffaturanew.h"
#include "platform/db/connection.h"
#include "platform/db/whole_database.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/login/windows/tfsirketsec.h"
#include "shell/mainform/tfmainform.h"
#include "stock/stokkart_record.h"
#include "support/db/test_backends.h"
#include "support/gui/gui_driver.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_messages.h"
#include "workdb/work_location.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class InvoiceBar : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        oldCache_ = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
        folder_ = std::make_unique<ProgramFolderFixture>();
        QString out, err, in;
        QTextStream o(&out), e(&err), i(&in);
        ASSERT_EQ(ormo::admin::runAdminCommand({QStringLiteral("demo"), program()}, o, e, i), 0)
            << err.toStdString();
        general_ = ormo::admin::openGeneralDatabase(program());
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
            s.sync();
            ormo::admin::NewCompany company;
            company.code = firma_ = QStringLiteral("MARIA");
            company.title = QStringLiteral("Sunucudaki Şirket");
            company.kind = 3;
            company.path = target_.path;
            company.server = target_;
            ASSERT_TRUE(ormo::admin::addCompany(program(), *general_, company).tablesCreated);
        }
        dm_ = std::make_unique<TDm>();
        Dm = dm_.get();
    }
    void TearDown() override {
        mainform_.reset();
        FMainform = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm_.reset();
        Dm = nullptr;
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

    QString program() const { return folder_->programFolder(); }
    ormo::db::Connection& db() { return Dm->DBK_Ormodb; }
    double value(const QString& sql) { return db().scalar(sql).toDouble(); }

    void login() {
        driveNextModal([this](QDialog* d) {
            auto* s = qobject_cast<TFSirketSec*>(d);
            ASSERT_NE(s, nullptr);
            const std::pair<QWidget*, QString> alanlar[] = {{s->EUser, QStringLiteral("ORMO")},
                                                            {s->Epass, QStringLiteral("ormo")},
                                                            {s->EFirma, firma_}};
            for (const auto& [alan, metin] : alanlar) {
                alan->setFocus();
                QTest::keyClick(alan, Qt::Key_A, Qt::ControlModifier);
                typeText(metin);
            }
            s->Epass->setFocus();
            pressKey(Qt::Key_F9);
        });
        mainform_ = std::make_unique<TFMainform>();
        FMainform = mainform_.get();
    }
    // An account and a stock card priced 100 for sales, with nothing on hand.
    void cards() {
        db().exec(
            QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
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
    // Enter in the line grid: the grid takes the cell editor's text once the events run, as
    // they do between a person's keys.
    static void leaveCell() {
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // In the line grid, Enter until the current column is Alan.
    static void toColumn(TFFaturanew* F, const QString& Alan) {
        auto* g = F->findChild<ormo::ui::GridView*>(QStringLiteral("DBsatirlar"));
        ASSERT_NE(g, nullptr);
        for (int i = 0; i < 30 && !(g->currentColumn() && g->currentColumn()->field == Alan); ++i)
            leaveCell();
        ASSERT_TRUE(g->currentColumn() && g->currentColumn()->field == Alan);
    }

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

TEST_P(InvoiceBar, ASalesInvoiceIsWrittenCorrectedAndDeletedWithItsPostings) {
    ScriptedMessages m;
    login();
    ASSERT_TRUE(Dm->DBK_Ormodb.connected());
    cards();
    ASSERT_TRUE(showActive(mainform_.get()));
    mainform_->GirisEylemi(QStringLiteral("Fatura"))->trigger();
    auto* list = mainform_->findChild<TFFatura*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->EFattip->currentData().toInt(), 2);
    list->DbFatura->setFocus();

    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFFaturanew*>(d);
        ASSERT_NE(F, nullptr);
        typeText(QStringLiteral("F-1"));
        child<QLineEdit>(F, QStringLiteral("Ecarikod"))->setFocus();
        typeText(QStringLiteral("120.001"));
        leaveCell();
        pressKey(Qt::Key_F12); // to the lines
        typeText(QStringLiteral("S1"));
        leaveCell();
        toColumn(F, QStringLiteral("Dfmiktar"));
        typeText(QStringLiteral("2"));
        leaveCell();
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    ASSERT_EQ(list->rows().rowCount(), 1);
    EXPECT_EQ(list->currentValue(QStringLiteral("Fbelgeno")).toString(), QStringLiteral("F-1"));
    EXPECT_EQ(list->currentValue(QStringLiteral("Carikod")).toString(), QStringLiteral("120.001"));
    const double tutar = value(QStringLiteral("SELECT Ftutar FROM Fatura"));
    EXPECT_GE(tutar, 200);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Borc FROM Carikart")), tutar);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Alinan - Satilan FROM Stokkart")), -2);

    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFFaturanew*>(d);
        ASSERT_NE(F, nullptr);
        pressKey(Qt::Key_F12);
        toColumn(F, QStringLiteral("Dfmiktar"));
        typeText(QStringLiteral("5"));
        leaveCell();
        pressKey(Qt::Key_F9);
    });
    list->DbFatura->setFocus();
    pressKey(Qt::Key_F8);
    const double yeniTutar = value(QStringLiteral("SELECT Ftutar FROM Fatura"));
    EXPECT_DOUBLE_EQ(yeniTutar, tutar * 2.5);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Borc FROM Carikart")), yeniTutar);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Alinan - Satilan FROM Stokkart")), -5);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 1);

    m.expect(kSilSoru, 1);
    list->DbFatura->setFocus();
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(list->isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fatura")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fatsatir")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Stokhar")), 0);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Borc FROM Carikart")), 0);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Alinan - Satilan FROM Stokkart")), 0);
    EXPECT_TRUE(m.allAnswered());
}

INSTANTIATE_TEST_SUITE_P(Backends, InvoiceBar, ::testing::ValuesIn(testBackends()),
                         [](const auto& info) { return backendName(info.param); });

} // namespace
