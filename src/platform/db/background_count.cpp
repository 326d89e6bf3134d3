#include "platform/db/background_count.h"

#include "platform/db/background_work.h"
#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <exception>

namespace ormo::db {

bool reachableFromAnotherConnection(const QString& sqlitePath) {
    return !sqlitePath.isEmpty() && !sqlitePath.startsWith(u':') &&
           !sqlitePath.startsWith(QStringLiteral("file::memory:"));
}

bool BackgroundCount::possible(const Connection& connection) {
    const ConnectionTarget& t = connection.target();
    if (connection.transactionDepth() > 0 || connection.inEngineTransaction())
        return false;
    if (t.backend == Backend::Sqlite)
        return reachableFromAnotherConnection(t.path);
    return t.backend == Backend::MariaDb;
}

namespace {

// Runs `work` over a copy of the list on a connection of its own, on a pooled thread; `done`
// runs later on the program's thread while `context` lives, with the copy, or null when the
// work failed.
void onCopy(const ListQuery& list, QObject* context, std::function<void(ListQuery&)> work,
            std::function<void(std::shared_ptr<const ListQuery>)> done) {
    const ConnectionTarget target = list.connection().target();
    const QString workTarget = list.connection().workTarget();
    QThreadPool::globalInstance()->start([target, workTarget, copier = list.copier(),
                                          guard = QPointer<QObject>(context),
                                          work = std::move(work), done = std::move(done)] {
        std::shared_ptr<const ListQuery> result;
        try {
            Connection c(QStringLiteral("count"));
            QString error;
            if (connectLike(c, target, workTarget, &error)) {
                std::shared_ptr<ListQuery> copy = copier(c);
                work(*copy);
                result = std::move(copy);
            } else {
                qWarning("%s", qPrintable(error));
            }
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
            result.reset();
        }
        // The copy's connection is gone: only what it counted is read from here on. A program
        // that is ending takes nothing.
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [guard, done, result] {
                if (guard)
                    done(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace

void BackgroundCount::start(const ListQuery& list, QObject* context, Done done) {
    onCopy(
        list, context, [](ListQuery& copy) { copy.countWhole(); }, std::move(done));
}

void BackgroundCount::startPlace(const ListQuery& list, QObject* context, PlaceDone done) {
    auto place = std::make_shared<int>(-1);
    onCopy(
        list, context,
        [place, found = list.lastFound()](ListQuery& copy) { *place = copy.placeBefore(found); },
        [place, done = std::move(done)](std::shared_ptr<const ListQuery> copy) {
            done(copy ? *place : -1);
        });
}

} // namespace ormo::db
