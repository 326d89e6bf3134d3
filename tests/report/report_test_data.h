#pragma once

#include "platform/report/report.h"
#include "platform/report_data/data_set.h"

#include <QString>

// Movements of three current accounts, as a report window's query would give them.
ormo::report::DataSet sampleMovements(int rowsPerAccount = 4);

// A grouped movement list: title, column captions, a group per account with its totals, the
// report's totals and a page footer with "Sayfa n / m".
QString groupedLayoutText();

// Prints `report` to a PDF in a temporary folder and returns the text of its pages (one string
// per page, read back by pdftotext).
QStringList pdfPages(const ormo::report::PreparedReport& report, const QString& folder);
// The text of each page of a PDF file, read back the same way.
QStringList pdfFilePages(const QString& pdf);

// Where the tests leave pictures for a person to look at.
QString artifactFolder();
