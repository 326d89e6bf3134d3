#pragma once

#include <QString>
#include <QStringList>

// The document templates that come with the program, from which a new form's document file is
// made, so that a new installation prints its documents at once.
const QStringList& SunulanSablonlar(); // file names, "OrmoFatura.tep"

// Makes sure the template file (a plain name in "Raporlar") is there: a shipped template of
// that name is written when the file is missing; a file already there is kept (the user may
// have designed it). True when the file exists afterwards.
bool SunulanSablonuKur(const QString& Dosya);
// Writes the shipped template Dosya to the file Hedef when Hedef is missing (an existing file
// is kept). True when Hedef exists afterwards.
bool SunulanSablonuYaz(const QString& Dosya, const QString& Hedef);
