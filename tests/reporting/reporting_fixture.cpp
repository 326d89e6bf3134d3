/*
 * Gives the reporting tests a temporary program folder, two test databases and helpers to fill
 * them. SetUp points the global Dm at a new data module and connects it to both databases, but
 * creates tables only in the general one. Layout files and Rapors rows are written by separate
 * helpers, so a test needing both calls both. whileModal uses none of this state.
 */
#include "reporting_fixture.h"

#include "platform/db/table_def.h"
#include "reporting/rapor_katalogu.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

void ReportingTest::SetUp() {
    ORMO_REQUIRE_BACKEND(GetParam());
    folder_ = std::make_unique<ProgramFolderFixture>();
    folder_->createGeneralDatabase();
    dm_ = std::make_unique<TDm>();
    Dm = dm_.get();
    general_ = std::make_unique<TestDatabase>(GetParam());
    Dm->DBK_Zodozezel.disconnect();
    Dm->DBK_Zodozezel.setTarget(general_->target());
    ASSERT_TRUE(Dm->DBK_Zodozezel.connect());
    ormo::db::createSchema(Dm->DBK_Zodozezel, GenelVeritabaniSemasi());
    company_ = std::make_unique<TestDatabase>(GetParam());
    Dm->DBK_Ormodb.setTarget(company_->target());
    ASSERT_TRUE(Dm->DBK_Ormodb.connect());
    QDir().mkpath(raporlar());
}

// Undoes SetUp in reverse: the global pointer is cleared before its module is destroyed, and the
// module with its connections goes before the databases they are connected to.
void ReportingTest::TearDown() {
    Dm = nullptr;
    dm_.reset();
    company_.reset();
    general_.reset();
    folder_.reset();
}

// Ends in a slash because callers append the file name directly.
QString ReportingTest::raporlar() const {
    return folder_->programFolder() + QStringLiteral("Raporlar/");
}

void ReportingTest::layoutFile(const QString& name, const QString& text) {
    QFile f(raporlar() + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((text.isEmpty() ? simpleLayout() : text).toUtf8());
}

QString simpleLayout(const QString& title) {
    // One arg call fills both %1 places. The detail columns span the title's width: 40 + 90 + 50 =
    // 180.
    return QStringLiteral(
               "ormo-report 1\n"
               "title text=\"%1\"\n"
               "band kind=title height=10\n"
               "text x=0 y=0 w=180 h=8 text=\"[SirketAdi] - %1\" bold=1\n"
               "band kind=detail height=5 dataset=frDbRapor\n"
               "text x=0 y=0 w=40 h=5 text=\"[Kod]\"\n"
               "text x=40 y=0 w=90 h=5 text=\"[Adi]\"\n"
               "text x=130 y=0 w=50 h=5 text=\"[Tutar]\" format=\"#,##0.00\" align=right\n"
               "band kind=summary height=6\n"
               "text x=0 y=0 w=130 h=6 text=\"[KayitSayisi] Kayıt\"\n"
               "text x=130 y=0 w=50 h=6 text=\"[SUM(Tutar)]\" format=\"#,##0.00\" align=right\n")
        .arg(title);
}

void ReportingTest::catalogueRow(const QString& name, const QString& description, int kind,
                                 int def) {
    // DEFAULT is an SQL keyword, so the column name is quoted the way the backend's dialect wants
    // it.
    Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO Rapors (Raporadi, Rapacik, Raportip, ") +
                               Dm->DBK_Zodozezel.dialect().quote(QStringLiteral("Default")) +
                               QStringLiteral(") VALUES (:A, :B, :T, :D)"),
                           {{QStringLiteral("A"), name},
                            {QStringLiteral("B"), description},
                            {QStringLiteral("T"), kind},
                            {QStringLiteral("D"), def}});
}

int ReportingTest::catalogueCount(const QString& where) {
    return Dm->DBK_Zodozezel.scalar(QStringLiteral("SELECT COUNT(*) FROM Rapors WHERE ") + where)
        .toInt();
}

int whileModal(const std::function<int()>& show, const std::function<void(QWidget*)>& drive) {
    QObject scope;
    expectModalsWhile(&scope);
    bool driven = false;
    // show() blocks, so the driving is queued beforehand and runs from the event loop that the
    // modal window spins. With scope as context, a timer that never fired is dropped on return
    // instead of touching dead locals.
    QTimer::singleShot(0, &scope, [&] {
        QWidget* w = nullptr;
        const bool up = QTest::qWaitFor([&] {
            w = QApplication::activeModalWidget();
            return w != nullptr;
        });
        driven = true;
        if (!up) {
            ADD_FAILURE() << "no modal window came up";
            return;
        }
        drive(w);
        if (w->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(-1000);
            else
                w->close();
        }
    });
    const int result = show();
    EXPECT_TRUE(driven) << "no modal window was shown";
    return result;
}
