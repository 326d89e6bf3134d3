#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

namespace ormo::admin {

struct NewUser {
    QString code;     // Userkod, 8 characters at most
    QString name;     // Username; the code when empty
    QString password; // stored only as its salted hash
    bool allRights = false;
};

// Rows of table User in the general database. Codes are compared without regard to case, so
// two users never differ only in letter case.
void addUser(ormo::db::Connection& general, const NewUser& user);
void setUserPassword(ormo::db::Connection& general, const QString& code, const QString& password);
// module: one of the rights fields (Stok, Cari, ... Genel); rights: a text of "0" and "1".
void setUserRights(ormo::db::Connection& general, const QString& code, const QString& module,
                   const QString& rights);
// The dates between which the user may enter movements, both included.
void setUserDates(ormo::db::Connection& general, const QString& code, const QDate& first,
                  const QDate& last);

// A rights text that grants every position any module tests.
QString allRightsText();

} // namespace ormo::admin
