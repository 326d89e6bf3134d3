#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace ormo::sheet {

// One cell as the workbook stores it: a number (a date is its serial, days from 1899-12-30), a
// text, or nothing.
struct Cell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;
};

// The columns a row is read with: A to P.
constexpr int kColumns = 16;

// A workbook of either kind, chosen by the file's content: an Excel 97-2003 file (.xls, read by
// libfreexl) or an Office Open XML one (.xlsx, a zip read by our own reader, its sheet
// streamed).
class Workbook {
public:
    virtual ~Workbook() = default;
    // Null when the file cannot be read or is neither kind.
    static std::unique_ptr<Workbook> open(const QString& path);

    virtual QStringList sheets() const = 0;
    // Hands every row of sheet Index in order, from row 1, with its number in the sheet and its
    // cells A to P; rows the sheet leaves out come as empty rows. Visit returns false to stop.
    // False when the sheet cannot be read.
    using RowVisit = std::function<bool(int Row, const std::vector<Cell>& Cells)>;
    virtual bool readRows(int Index, const RowVisit& Visit) = 0;
};

} // namespace ormo::sheet
