#include "platform/db/save_retry.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/messages/lock_wait.h"
#include "platform/messages/messages.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>

namespace ormo::db {

namespace {

// Attempts before the user is asked, and how long they may take together: an engine that
// already waited its own lock timeout is not made to wait it again and again.
constexpr int kAttempts = 8;
constexpr qint64 kAutomaticRetryMs = 5000;
constexpr int kFirstPauseMs = 5;
constexpr int kLongestPauseMs = 250;

// A random pause that grows with the attempts, so writers that met do not meet again.
void pauseBeforeAttempt(int failed) {
    const int ceiling = std::min(kLongestPauseMs, kFirstPauseMs << std::min(failed, 8));
    QThread::msleep(QRandomGenerator::global()->bounded(1, ceiling + 1));
}

bool userTriesAgain(const QString& text) {
    return MesajGoster(text, 3, true, true, false, QStringLiteral("Tekrar Dene"),
                       QStringLiteral("Vazgeç"), QString(), 10001, 1) == 1;
}

} // namespace

QString anotherUserSavingMessage() {
    return QStringLiteral(
        "Başka Bir Kullanıcı Şu Anda Kayıt Ediyor !.. Tekrar Denemek İçin Enter Tuşuna Basınız.");
}

void runSave(Connection& connection, const std::function<void()>& attempt,
             const QString& busyText) {
    if (connection.transactionDepth() > 0) {
        Transaction t(connection);
        attempt();
        t.commit();
        return;
    }
    int failed = 0;
    QElapsedTimer since;
    since.start();
    ormo::ui::clearLockWaitGivenUp();
    for (;;) {
        try {
            Transaction t(connection);
            attempt();
            t.commit();
            return;
        } catch (const DbError& e) {
            if (e.connectionLost()) {
                // The engine dropped the transaction with the connection; the next action
                // finds the connection open again.
                connection.reopen();
                throw DbError(DbFailure::ConnectionLost,
                              QStringLiteral("Veritabanı Sunucusuyla Bağlantı Koptu !.. Kayıt "
                                             "Geri Alındı, Lütfen Tekrar Kaydediniz."),
                              e.detail(), e.sql());
            }
            if (!e.lockConflict())
                throw;
            ++failed;
            // A person who gave the wait up is asked at once.
            const bool givenUp = ormo::ui::lockWaitGivenUp();
            ormo::ui::clearLockWaitGivenUp();
            if (!givenUp && failed < kAttempts && since.elapsed() < kAutomaticRetryMs) {
                pauseBeforeAttempt(failed);
                continue;
            }
            if (!userTriesAgain(busyText.isEmpty() ? anotherUserSavingMessage() : busyText))
                throw DbError(DbFailure::LockConflict,
                              QStringLiteral("Kayıt Yapılmadı !.. Başka Bir Kullanıcı Şu Anda "
                                             "Kayıt Ediyor."),
                              e.detail(), e.sql());
            failed = 0;
            since.restart();
        }
    }
}

} // namespace ormo::db
