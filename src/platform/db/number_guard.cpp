/*
 * Keeps two documents of one kind from sharing a number by combining a reservation row per kind
 * and number with a look into the documents already stored. takeNumber is the core: it inserts the
 * row when no other document has the number, and when nothing was inserted it finds out whether
 * the caller's own document is the holder. takeProposedNumber repeats it over successive numbers,
 * and moveNumber pairs it with releaseNumber. The functions open no transaction themselves, so a
 * reservation lasts or falls with the one the caller is in.
 */
#include "platform/db/number_guard.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/turkish_text.h"

namespace ormo::db {

namespace {

const QString kTable = QStringLiteral("Ayrilannumara");
constexpr int kNumberWidth = 60;

bool sameNumber(const QString& a, const QString& b) {
    return trCompare(a, b) == 0;
}

void checkWidth(const NumberColumn& column, const QString& number) {
    // A width of zero or less means the column sets no limit.
    if (column.width > 0 && number.size() > column.width)
        throw DbError(numberTooLongMessage(column.width));
}

// The condition that no document but the one of Key is stored with the number.
QString notStoredElsewhere(Connection& c, const NumberColumn& column, const QVariant& key,
                           QVariantMap& params) {
    const Dialect& d = c.dialect();
    // Names cannot be bound, so table and column go into the text as they stand. The caller has to
    // supply the value of :Saklanan.
    QString sql = QStringLiteral("NOT EXISTS (SELECT 1 FROM ") + column.table +
                  QStringLiteral(" WHERE ") + d.collateTurkish(column.column) +
                  QStringLiteral(" = ") + d.collateTurkish(QStringLiteral(":Saklanan"));
    // A null key excludes nothing. Comparing with NULL would be true for no row, so NOT EXISTS
    // would then hold for every number.
    if (key.isValid() && !key.isNull()) {
        sql += QStringLiteral(" AND ") + column.key + QStringLiteral(" <> :Anahtar");
        params.insert(QStringLiteral("Anahtar"), key);
    }
    return sql + u')';
}

bool storedElsewhere(Connection& c, const NumberColumn& column, const QString& number,
                     const QVariant& key) {
    QVariantMap params{{QStringLiteral("Saklanan"), number}};
    const QString kosul = notStoredElsewhere(c, column, key, params);
    // The select yields a row only while the condition holds, so an invalid value means another
    // document has the number.
    return !c.scalar(QStringLiteral("SELECT 1 WHERE ") + kosul, params).isValid();
}

// Inserts the reservation row, with UnlessStored only when no other document is stored with the
// number, in one statement; false when one is, or when another save holds the reservation
// already.
bool reserve(Connection& c, const NumberColumn& column, const QString& number, const QVariant& key,
             bool unlessStored) {
    QVariantMap params;
    QString sql = c.dialect().insertUnlessPresent() + kTable + QStringLiteral(" (Tur, Numara) ");
    if (unlessStored) {
        params.insert(QStringLiteral("Saklanan"), number);
        sql += QStringLiteral("SELECT :Tur, :Numara WHERE ") +
               notStoredElsewhere(c, column, key, params);
    } else {
        sql += QStringLiteral("VALUES (:Tur, :Numara)");
    }
    Query q(c, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.bind(QStringLiteral("Tur"), column.kind).bind(QStringLiteral("Numara"), number);
    q.execSql();
    // Zero rows covers both refusals, a stored document and an existing reservation; takeNumber
    // tells them apart afterwards.
    return q.rowsAffected() > 0;
}

bool reservedByKey(Connection& c, const NumberColumn& column, const QString& number,
                   const QVariant& key) {
    // A document saved again under its own number already holds the reservation.
    if (!key.isValid() || key.isNull())
        return false;
    // This asks the document table, not the reservations, so the answer rests on the row as it
    // stood before the save writes the new number.
    return c
        .scalar(QStringLiteral("SELECT ") + column.key + QStringLiteral(" FROM ") + column.table +
                    QStringLiteral(" WHERE ") + column.key + QStringLiteral(" = :Anahtar AND ") +
                    c.dialect().collateTurkish(column.column) + QStringLiteral(" = ") +
                    c.dialect().collateTurkish(QStringLiteral(":Numara")),
                {{QStringLiteral("Anahtar"), key}, {QStringLiteral("Numara"), number}})
        .isValid();
}

} // namespace

void declareNumberReservations(Schema& schema) {
    schema.table(kTable)
        .text(QStringLiteral("Tur"), 30)
        .text(QStringLiteral("Numara"), kNumberWidth)
        .index(QStringLiteral("TurNumara"), {QStringLiteral("Tur"), QStringLiteral("Numara")},
               true);
}

QString numberTooLongMessage(int width) {
    return QStringLiteral("Numara En Fazla %1 Karakter Olabilir !..").arg(width);
}

bool takeNumber(Connection& connection, const NumberColumn& column, const QString& number,
                const QVariant& key) {
    if (number.isEmpty())
        return true;
    checkWidth(column, number);
    if (reserve(connection, column, number, key, true))
        return true;
    // If document 7 is saved again under its own A010, the insert adds nothing, no other document
    // has A010 and row 7 does, so it passes. A new document with a null key fails here.
    return !storedElsewhere(connection, column, number, key) &&
           reservedByKey(connection, column, number, key);
}

bool reserveNumber(Connection& connection, const NumberColumn& column, const QString& number) {
    if (number.isEmpty())
        return true;
    checkWidth(column, number);
    // No key is passed, so a row the document itself reserved earlier also gives false.
    return reserve(connection, column, number, {}, false);
}

QString takeProposedNumber(Connection& connection, const NumberColumn& column,
                           const QString& proposed, const QVariant& key) {
    // A proposal that is too long throws here; without this the loop would not run and the result
    // would be empty.
    checkWidth(column, proposed);
    // With width 4 and A999 taken, the next candidate A1000 has five characters and ends the
    // search.
    for (QString number = proposed; column.width <= 0 || number.size() <= column.width;
         number = followingNumber(number)) {
        if (takeNumber(connection, column, number, key))
            return number;
    }
    return {};
}

bool moveNumber(Connection& connection, const NumberColumn& column, const QString& before,
                const QString& after, const QVariant& key) {
    // Numbers that compare equal keep the existing reservation; only the new spelling's length is
    // checked.
    if (sameNumber(before, after)) {
        checkWidth(column, after);
        return true;
    }
    // Taking comes before releasing, so a refusal leaves the old reservation in place.
    if (!takeNumber(connection, column, after, key))
        return false;
    releaseNumber(connection, column, before);
    return true;
}

void releaseNumber(Connection& connection, const NumberColumn& column, const QString& number) {
    if (number.isEmpty())
        return;
    // A number stored before reservations existed may have no row; the delete then removes nothing
    // and raises no complaint.
    connection.exec(QStringLiteral("DELETE FROM ") + kTable +
                        QStringLiteral(" WHERE Tur = :Tur AND Numara = :Numara"),
                    {{QStringLiteral("Tur"), column.kind}, {QStringLiteral("Numara"), number}});
}

QString followingNumber(const QString& number) {
    qsizetype start = number.size();
    // isDigit also accepts digits of other scripts, while the carry below works only on 0 to 9.
    while (start > 0 && number.at(start - 1).isDigit() && number.at(start - 1) < u'\x80')
        --start;
    const QString digits = number.mid(start);
    if (digits.isEmpty())
        return number + u'1';
    // Carried by hand so that a run longer than any integer still counts on.
    QString next = digits;
    qsizetype i = next.size();
    while (i > 0) {
        --i;
        // A199 turns both nines to 0, then raises 1 to 2 and returns A200.
        if (next.at(i) != u'9') {
            next[i] = QChar(next.at(i).unicode() + 1);
            return number.left(start) + next;
        }
        next[i] = u'0';
    }
    // Only a run of nines gets here, and it grows by one digit: A99 becomes A100.
    return number.left(start) + u'1' + next;
}

} // namespace ormo::db
