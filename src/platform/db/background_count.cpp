#include "platform/db/background_count.h"

#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <exception>

namespace ormo::db {

bool BackgroundCount::possible(const Connection& connection) {
    const ConnectionTarget& t = connection.target();
    if (connection.transactionDepth() > 0 || connection.inEngineTransaction())
        return false;
    if (t.backend == Backend::Sqlite)
        return !t.path.isEmpty() && !t.path.startsWith(u':') &&
               !t.path.startsWith(QStringLiteral("file::memory:"));
    return t.backend == Backend::MariaDb;
}

void BackgroundCount::start(const ListQuery& list, QObject* context, Done done) {
    const ConnectionTarget target = list.connection().target();
    const QString work = list.connection().workTarget();
    QThreadPool::globalInstance()->start([target, work, copier = list.copier(),
                                          guard = QPointer<QObject>(context),
                                          done = std::move(done)] {
        std::shared_ptr<const ListQuery> counted;
        try {
            Connection c(QStringLiteral("count"));
            c.setTarget(target);
            QString error;
            if (c.connect(&error)) {
                if (!work.isEmpty())
                    c.attachWork(work);
                std::shared_ptr<ListQuery> copy = copier(c);
                copy->countWhole();
                counted = std::move(copy);
            } else {
                qWarning("%s", qPrintable(error));
            }
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
            counted.reset();
        }
        // The copy's connection is gone: only its counts are read from here on. A program
        // that is ending takes no count.
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [guard, done, counted] {
                if (guard)
                    done(counted);
            },
            Qt::QueuedConnection);
    });
}

} // namespace ormo::db
