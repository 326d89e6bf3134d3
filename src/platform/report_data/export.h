#pragma once

#include "platform/report_data/data_set.h"

#include <QString>

namespace ormo::report {

// Writing a data set to a file that other programs open. Every writer writes the whole file
// or throws ReportError (a partly written file is removed).
enum class ExportFormat {
    Xlsx, // Excel workbook, one sheet: numbers and dates typed
    Html, // a table in a UTF-8 page
    Text, // ';'-separated, texts quoted, caption line first (the database engine's text form)
    Csv,  // ';'-separated, quoted only where needed
    Dbf,  // dBase III table, texts in the Turkish Windows code page
    Rtf,  // a table Word opens
};

struct ExportOptions {
    QString sheetName = QStringLiteral("Tablo-1"); // Excel: cut to what Excel accepts
    QString title; // Excel, HTML and Word: a heading line above the table
};

QString extensionFor(ExportFormat format); // with the dot: ".xlsx", ".html", ...
void exportDataSet(const DataSet& data, ExportFormat format, const QString& path,
                   const ExportOptions& options = {});

// A file name a user typed, made safe to write beside others: no folder parts, no "..", none
// of the characters file systems refuse; empty when nothing usable is left.
QString sanitizedFileName(const QString& name);

// Writers, one per format.
void writeXlsx(const DataSet& data, const QString& path, const ExportOptions& options);
void writeDbf(const DataSet& data, const QString& path);
void writeHtml(const DataSet& data, const QString& path, const ExportOptions& options);
void writeDelimited(const DataSet& data, const QString& path, bool quoteAllTexts);
void writeRtf(const DataSet& data, const QString& path, const ExportOptions& options);

} // namespace ormo::report
