/*
 * Adds users to the general database's User table and changes their password, rights and allowed
 * dates. Each operation checks its input first and writes with a single statement at the end, so a
 * refused call changes nothing. Codes are matched without regard to case by storedCode, and the
 * changing functions then address the row by the spelling found there. The rights columns come
 * from the list KullaniciYetkiAlanlari, which drives both the insert for a new user and the check
 * of a module name.
 */
#include "admin/user_admin.h"

#include "admin/admin_error.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/security/password_hash.h"
#include "shell/schema/general_tables.h"

#include <QStringList>

namespace ormo::admin {

namespace {
// Look of a new user's grids (Windows colour values, $00BBGGRR): white rows alternating with
// light grey, the selected cell white on navy.
constexpr int kWhite = 0xFFFFFF;
constexpr int kLightGrey = 0xF0F0F0;
// Blue is the highest byte here, so 0x800000 is half-strength blue; read as RRGGBB it would be
// dark red.
constexpr int kNavy = 0x800000;

// The program's built-in key map (Turkish letters and keypad signs with their key codes), so
// that a new user's incremental search knows the Turkish letters from the first login.
QString defaultKeyMap() {
    return QStringLiteral("Ü221;Ğ219;İ222;Ş186;Ç220;+107;-109;*106;.190;Ö191;-189;,188;\"192;");
}

// Wide enough not to lock a new user out of any working year.
const QDate kFirstAllowedDate(1990, 1, 1);
const QDate kLastAllowedDate(2099, 12, 31);

// Returns the column's declared spelling, not the caller's. The name ends up in the text of an SQL
// statement, so only names from the list get through; for others the error lists the valid ones.
QString rightsColumn(const QString& module) {
    for (const char* alan : KullaniciYetkiAlanlari) {
        const QString column = QString::fromLatin1(alan);
        if (column.compare(module, Qt::CaseInsensitive) == 0)
            return column;
    }
    QStringList names;
    for (const char* alan : KullaniciYetkiAlanlari)
        names << QString::fromLatin1(alan);
    throw AdminError(QStringLiteral("Geçersiz modül: ") + module + QStringLiteral(" (") +
                     names.join(QStringLiteral(", ")) + u')');
}

// The stored code of the user that matches without regard to case, or empty.
QString storedCode(db::Connection& general, const QString& code) {
    // Reads the codes and compares them here, so the match does not depend on how the database
    // compares text. With "ORMO" stored, "ormo" returns "ORMO".
    db::Query q(general, QStringLiteral("SELECT Userkod FROM User"));
    for (q.open(); !q.eof(); q.next()) {
        const QString stored = q.asText(QStringLiteral("Userkod"));
        if (stored.compare(code, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return {};
}

// For operations on a user who must exist. Use its result in the WHERE clause rather than the
// typed code, which may differ in case.
QString existingCode(db::Connection& general, const QString& code) {
    const QString stored = storedCode(general, code);
    if (stored.isEmpty())
        throw AdminError(QStringLiteral("Tanımsız Kullanıcı: ") + code);
    return stored;
}

// Writes one column of one user. The column name is put into the statement itself, so it must be a
// fixed name or come from rightsColumn; only the value and the code are bound. An update that
// matches no row is not reported here, so callers pass the code through existingCode first.
void updateUser(db::Connection& general, const QString& code, const QString& column,
                const QVariant& value) {
    db::Query q(general, QStringLiteral("UPDATE User SET ") + general.dialect().quote(column) +
                             QStringLiteral(" = :Deger WHERE Userkod = :Userkod"));
    q.bind(QStringLiteral("Deger"), value).bind(QStringLiteral("Userkod"), code);
    q.execSql();
}
} // namespace

QString allRightsText() {
    // A hundred characters, within the 255 that setUserRights accepts.
    return QString(100, u'1');
}

void addUser(db::Connection& general, const NewUser& user) {
    // Trimmed before the length test, so blanks around an eight-character code do not count
    // against it, and the trimmed form is what gets stored.
    const QString code = user.code.trimmed();
    if (code.isEmpty() || code.size() > 8)
        throw AdminError(QStringLiteral("Kullanıcı kodu 1 ile 8 karakter arası olmalı: ") +
                         user.code);
    // Two codes that differ only in case would be indistinguishable to storedCode, so "ormo" is
    // refused when "ORMO" exists.
    const QString taken = storedCode(general, code);
    if (!taken.isEmpty())
        throw AdminError(QStringLiteral("Kullanıcı zaten var: ") + taken);

    QStringList columns = {QStringLiteral("Userkod"),      QStringLiteral("Username"),
                           QStringLiteral("PassWord"),     QStringLiteral("Bastar"),
                           QStringLiteral("Bittar"),       QStringLiteral("Gecicidos"),
                           QStringLiteral("Gridfont"),     QStringLiteral("Gridfontsize"),
                           QStringLiteral("Gridcol"),      QStringLiteral("Gridcol1"),
                           QStringLiteral("Gridcol2"),     QStringLiteral("Gridhcol"),
                           QStringLiteral("GridhBackcol"), QStringLiteral("Tuslar"),
                           QStringLiteral("Yetkiseviye")};
    for (const char* alan : KullaniciYetkiAlanlari)
        columns << QString::fromLatin1(alan);
    // Column names and parameters come from the same list and cannot drift apart: Userkod and
    // Username give "(Userkod, Username" and "(:Userkod, :Username". A column added to the list
    // needs a bind below as well.
    db::Query q(general, QStringLiteral("INSERT INTO User (") + columns.join(QStringLiteral(", ")) +
                             QStringLiteral(") VALUES (:") + columns.join(QStringLiteral(", :")) +
                             u')');
    q.bind(QStringLiteral("Userkod"), code)
        .bind(QStringLiteral("Username"), user.name.isEmpty() ? code : user.name.left(50))
        .bind(QStringLiteral("PassWord"), security::hashPassword(user.password))
        .bindDate(QStringLiteral("Bastar"), kFirstAllowedDate)
        .bindDate(QStringLiteral("Bittar"), kLastAllowedDate)
        .bind(QStringLiteral("Gecicidos"), QString())
        .bind(QStringLiteral("Gridfont"), QStringLiteral("DejaVu Sans"))
        .bind(QStringLiteral("Gridfontsize"), 9)
        .bind(QStringLiteral("Gridcol"), kWhite)
        .bind(QStringLiteral("Gridcol1"), kWhite)
        .bind(QStringLiteral("Gridcol2"), kLightGrey)
        .bind(QStringLiteral("Gridhcol"), kWhite)
        .bind(QStringLiteral("GridhBackcol"), kNavy)
        .bind(QStringLiteral("Tuslar"), defaultKeyMap())
        .bind(QStringLiteral("Yetkiseviye"), 0);
    const QString rights = user.allRights ? allRightsText() : QString();
    // Every module gets the same text: all ones, or empty for a user without allRights.
    for (const char* alan : KullaniciYetkiAlanlari)
        q.bind(QString::fromLatin1(alan), rights);
    q.execSql();
}

void setUserPassword(db::Connection& general, const QString& code, const QString& password) {
    updateUser(general, existingCode(general, code), QStringLiteral("PassWord"),
               security::hashPassword(password));
}

void setUserRights(db::Connection& general, const QString& code, const QString& module,
                   const QString& rights) {
    // Module, text and user are checked in this order before the write. An empty text passes both
    // checks on it and clears the module's rights.
    const QString column = rightsColumn(module);
    if (rights.size() > 255)
        throw AdminError(QStringLiteral("Yetki metni en çok 255 karakter olabilir"));
    for (const QChar ch : rights)
        if (ch != u'0' && ch != u'1')
            throw AdminError(QStringLiteral("Yetki metni yalnız 0 ve 1 içerebilir: ") + rights);
    updateUser(general, existingCode(general, code), column, rights);
}

void setUserDates(db::Connection& general, const QString& code, const QDate& first,
                  const QDate& last) {
    // Equal dates pass, giving a range of one day.
    if (!first.isValid() || !last.isValid() || first > last)
        throw AdminError(QStringLiteral("Geçersiz tarih aralığı"));
    const QString stored = existingCode(general, code);
    // Both ends go into one statement, so the row never holds a new start with an old end;
    // updateUser sets a single column and does not use bindDate.
    db::Query q(general, QStringLiteral("UPDATE User SET Bastar = :Bastar, Bittar = :Bittar "
                                        "WHERE Userkod = :Userkod"));
    q.bindDate(QStringLiteral("Bastar"), first)
        .bindDate(QStringLiteral("Bittar"), last)
        .bind(QStringLiteral("Userkod"), stored);
    q.execSql();
}

} // namespace ormo::admin
