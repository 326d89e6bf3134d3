#pragma once

#include <QString>
#include <QVariant>

namespace ormo::db {

class Connection;
class Schema;

// Where the documents of one kind keep a number or code that no two of them may share: the
// document table, its number column with the column's width and the document's own key column.
// Kind names the reservations; documents numbered apart (each type its own numbers) add the
// scope to it.
struct NumberColumn {
    QString kind;
    QString table;
    QString column;
    int width = 0;
    QString key;
};

// The company's reserved numbers: one row per kind and number, the pair a unique key. A save
// inserts its row inside its own transaction, so of two users saving one number at once the
// engine lets one through and the other meets the row (it waits for the first to commit).
// Numbers stored before the reservations existed are found in the documents themselves.
void declareNumberReservations(Schema& schema);

// A number longer than its column is refused, never cut.
QString numberTooLongMessage(int width);

// Inside the save's transaction: takes Number for the document whose key is Key (null for a new
// document not stored yet). False when another document of the kind has it, stored or being
// saved; an empty number is no number and always passes. Throws a DbError when Number is longer
// than the column.
bool takeNumber(Connection& connection, const NumberColumn& column, const QString& number,
                const QVariant& key = {});

// takeNumber for a new document whose caller found, inside the same transaction, that no stored
// document has Number (a batch reads the numbers of all its rows in one statement): only the
// reservation is taken. False when another save holds it, committed or still in flight.
bool reserveNumber(Connection& connection, const NumberColumn& column, const QString& number);

// A number the program proposed: itself when it is free, else the first free one after it (the
// digits it ends with counted on in their width). Empty when none fits the column.
QString takeProposedNumber(Connection& connection, const NumberColumn& column,
                           const QString& proposed, const QVariant& key = {});

// An edited document moves from Before to After: the new number is taken first, then the old one
// given back. False, with nothing changed, when After is taken.
bool moveNumber(Connection& connection, const NumberColumn& column, const QString& before,
                const QString& after, const QVariant& key);

// A removed document gives its number back.
void releaseNumber(Connection& connection, const NumberColumn& column, const QString& number);

// The number after Number: the digits it ends with plus one, in at least their width ("A009"
// gives "A010"); "1" appended when it ends with no digit.
QString followingNumber(const QString& number);

} // namespace ormo::db
