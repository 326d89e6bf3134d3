#pragma once

#include "platform/report_data/data_set.h"

#include <QString>
#include <vector>

namespace ormo::report {

// Writing a data set to a file that other programs open. Every writer writes the whole file
// or throws ReportError (a partly written file is removed); what it had to change to fit the
// format comes back as notes for the user, so that nothing is lost without a word.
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

// What a written file holds otherwise than the data set: empty when it holds it all as it is.
struct ExportNotes {
    int sheets = 1;             // Excel: sheets the rows were spread over
    int cutTexts = 0;           // texts longer than a cell of the format holds, cut
    int textLimit = 0;          // the characters a cell holds, when texts were cut
    int unmappedCharacters = 0; // characters the file's code page lacks, written as '?'
    QString text() const;       // the notes in the user's words; empty when there are none
};

QString extensionFor(ExportFormat format); // with the dot: ".xlsx", ".html", ...
ExportNotes exportDataSet(const DataSet& data, ExportFormat format, const QString& path,
                          const ExportOptions& options = {});

// A file name a user typed, made safe to write beside others: no folder parts, no "..", none
// of the characters file systems refuse; empty when nothing usable is left.
QString sanitizedFileName(const QString& name);

// Writers, one per format.
ExportNotes writeXlsx(const DataSet& data, const QString& path, const ExportOptions& options);
// A workbook of several data sets, each on sheets of its own (its options' name and title), in
// the order given; the notes tell the most sheets one data set was spread over.
struct XlsxSheet {
    const DataSet* data;
    ExportOptions options;
};
ExportNotes writeXlsx(const std::vector<XlsxSheet>& sheets, const QString& path);
ExportNotes writeDbf(const DataSet& data, const QString& path);
void writeHtml(const DataSet& data, const QString& path, const ExportOptions& options);
void writeDelimited(const DataSet& data, const QString& path, bool quoteAllTexts);
void writeRtf(const DataSet& data, const QString& path, const ExportOptions& options);

} // namespace ormo::report
