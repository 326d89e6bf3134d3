#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace ormo::db {
class Connection;
}

// What ran over a work table (qualified) on the connection while `work` ran: the inserts into
// it, and the statements that emptied it while a transaction was open. A DELETE inside the
// transaction that fills the table, even one of no row, keeps the server from loading the table
// in bulk.
struct FillWatch {
    int inserts = 0;
    QStringList emptiedInside;
};
FillWatch watchFill(ormo::db::Connection& connection, const QString& table,
                    const std::function<void()>& work);
