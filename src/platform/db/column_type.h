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

} // namespace ormo::db
