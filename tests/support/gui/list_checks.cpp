#include "support/gui/list_checks.h"

#include "platform/db/query.h"
#include "platform/ui/list_window.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

QVariantList firstFieldOfEveryRow(ormo::db::Connection& connection, const QString& sql) {
    ormo::db::Query q(connection, sql);
    QVariantList out;
    for (q.open(); !q.eof(); q.next())
        out << q.value(0);
    return out;
}

void expectSameRows(const ormo::ui::ListWindow& list, const QVariantList& keys) {
    ASSERT_EQ(list.rows().rowCount(), keys.size());
    const int n = static_cast<int>(keys.size());
    for (int r : {0, 1, n / 2, n - 2, n - 1})
        EXPECT_EQ(list.rows().value(r, list.keyField()).toInt(), keys[r].toInt()) << r;
}

void clickHeader(ormo::ui::ListWindow& list, const QString& field) {
    Q_EMIT list.grid()->horizontalHeader()->sectionClicked(list.rows().columnOf(field));
    // A list of many rows reads the new order off the window's thread: the rows are those of
    // the order once they have arrived, as the user sees them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list.sorting(); }, 60000));
}
