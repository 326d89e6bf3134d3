#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

// An exported file as readers that share nothing with the program see it (read_back.py beside
// this file: openpyxl, dbfread and Python's own csv and html readers), run in the C locale.
// The tables of the file: one per Excel sheet, each a list of rows of cells (texts, numbers,
// "D:yyyy-mm-dd" for dates, null for empty cells). Empty when the reader fails (its error is
// logged).
QJsonArray readBackTables(const QString& file);
// The rows of each table of the file (each sheet of an Excel workbook), as that reader counts
// them.
QList<qint64> readBackSheetRows(const QString& file);
