#pragma once

#include <QString>

namespace ormo::db {

// Column types as the table declarations name them; each backend maps them once.
enum class ColumnType {
    Integer,  // 32-bit whole number (Jet Long / Integer in DDL)
    Smallint, // 16-bit whole number
    Double,   // Float / Double
    Currency, // money: a double, rounded by the program
    Date,     // serial day number with time fraction, 0 = no date
    Text,     // String(n)
    Memo,     // long text
    YesNo,    // 0 / non-zero flag
    Counter,  // AutoIncrement key given by the engine
};

struct ColumnDef {
    QString name;
    ColumnType type = ColumnType::Integer;
    int width = 0; // characters, for Text
};

// A value of a row's own columns that an order reads over an index: a balance, the start of a
// long text. The file engine indexes the expression itself; the server, whose indexes hold no
// expression, keeps it in a hidden virtual column of this name, which a select of every column
// leaves out and no writer names. A text keeps `width` characters on the server, as many as its
// index holds; the file engine indexes the whole of it.
struct DerivedDef {
    QString name;
    QString expression; // over the table's own columns, each written %1.Column
    ColumnType type = ColumnType::Double;
    int width = 0;
};

} // namespace ormo::db
