#include "ledger/taslak_alani.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/table_def.h"
#include "workdb/work_tables.h"

#include <QCoreApplication>

namespace {
QString semaAdi(const ormo::db::Connection& c) {
    return c.target().path + QStringLiteral("_taslak_") +
           QString::number(QCoreApplication::applicationPid());
}
} // namespace

bool TaslakAlaniHazirla(ormo::db::Connection& c) {
    const bool ekle = !c.hasWork();
    if (ekle)
        c.attachWork(c.dialect().isSqlite() ? QStringLiteral(":memory:") : semaAdi(c));
    if (!c.tableExists(QStringLiteral("DMuhfis"), true)) {
        ormo::db::Schema s;
        MuhasebeCalismaTablolariTanimla(s);
        ormo::db::createTable(c, *s.find(QStringLiteral("DMuhfis")), true);
    }
    return ekle;
}

void TaslakAlaniniKaldir(ormo::db::Connection& c) {
    const bool sema = !c.dialect().isSqlite();
    c.detachWork();
    if (sema)
        c.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + c.dialect().quote(semaAdi(c)));
}
