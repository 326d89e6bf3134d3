// A save that meets another program's write lock: past the first second the wait window shows
// the time waited and "Vazgeç"; giving up brings the question at once, and nothing is written.

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "shell/messages/ui/kilit_bekleme.h"
#include "support/db/test_backends.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ormo::db;

namespace {

TFKilitBekleme* gorunenPencere() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TFKilitBekleme*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

TEST(KilitBekleme, WaitWindowShowsTheTimeAndVazgecBringsTheQuestion) {
    TestDatabase db(TestBackend::Sqlite);
    auto c = db.connect();
    TableDef t;
    t.name = QStringLiteral("Ornek");
    t.integer(QStringLiteral("Sirano"));
    createTable(*c, t);
    // Another program holds the write lock and keeps it.
    auto diger = db.connect(QStringLiteral("diger"));
    diger->exec(QStringLiteral("BEGIN IMMEDIATE"));

    ScriptedMessages mesajlar;
    mesajlar.expect(anotherUserSavingMessage(), 2);
    QString metin;
    QElapsedTimer sure;
    qint64 gorundugu = -1;
    QTimer bakici;
    QObject::connect(&bakici, &QTimer::timeout, [&] {
        if (gorundugu < 0 && gorunenPencere())
            gorundugu = sure.elapsed();
    });
    bakici.start(20);
    // The wait window is found by the timer above, not by a drive.
    expectModalsWhile(&bakici);
    QTimer::singleShot(2300, [&] {
        TFKilitBekleme* p = gorunenPencere();
        ASSERT_NE(p, nullptr);
        metin = p->LBekleme->text();
        QTest::mouseClick(p->BVazgec, Qt::LeftButton);
    });
    sure.start();
    try {
        runSave(*c, [&] { c->exec(QStringLiteral("INSERT INTO Ornek (Sirano) VALUES (1)")); });
        ADD_FAILURE() << "saved under another program's lock";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.lockConflict()) << e.message().toStdString();
    }
    EXPECT_LT(sure.elapsed(), 15000);
    // Not before the first second.
    EXPECT_GE(gorundugu, 1000);
    EXPECT_EQ(metin, QStringLiteral("Başka Bir Kullanıcının Kaydının Bitmesi Bekleniyor... 2 sn"));
    EXPECT_EQ(gorunenPencere(), nullptr);
    EXPECT_TRUE(mesajlar.allAnswered());
    diger->exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt(), 0);
}

} // namespace
