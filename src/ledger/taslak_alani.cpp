#include "ledger/taslak_alani.h"

#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "platform/db/whole_database.h"
#include "workdb/work_tables.h"

#include <QCoreApplication>

namespace {
// Beside the company: a file next to its file, or a database next to it on its server.
ormo::db::ConnectionTarget calismaHedefi(const ormo::db::Connection& c) {
    ormo::db::ConnectionTarget t = c.target();
    t.path += QStringLiteral("_taslak_") + QString::number(QCoreApplication::applicationPid());
    return t;
}
} // namespace

bool TaslakAlaniHazirla(ormo::db::Connection& c) {
    const bool ekle = !c.hasWork();
    if (ekle)
        c.attachWork(calismaHedefi(c).path);
    // The draft, and the selections and staging lines of bulk posting.
    ormo::db::Schema s;
    MuhasebeCalismaTablolariTanimla(s);
    for (const char* tablo : {"DMuhfis", "DMuhfis2", "Dmuhfatsec", "Dmuhfatsatsec", "Dmuhcarisec",
                              "Dmuhbansec", "Dmuhcekhsec"}) {
        const QString t = QString::fromLatin1(tablo);
        if (!c.tableExists(t, true))
            ormo::db::createTable(c, *s.find(t), true);
    }
    return ekle;
}

void TaslakAlaniniKaldir(ormo::db::Connection& c) {
    c.detachWork();
    ormo::db::dropDatabase(calismaHedefi(c));
}
