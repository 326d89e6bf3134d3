#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// The document forms that come with the program, one per printed document kind that has a
// shipped template (invoices, bank slips), so that a new installation prints them at once.
// Writes the form types, and for each kind without a form a form of the shipped template: its
// document "Raporlar/<Formkod>.rep" in the program folder (a file already there is kept) and its
// row in Forms, in one transaction; and the documents printed by their file name alone
// ("Taksitfat.rep").
void SunulanFormlariKur(ormo::db::Connection& Genel, const QString& ProgramKlasoru);
