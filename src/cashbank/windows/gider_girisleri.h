#pragma once

#include <QString>

class QWidget;

// The entry routines the expense list and the source expense window share: a slip (kinds 1
// and 2) goes to the general expense dialog and is saved by the expense service, an invoice
// (kinds 10 and 11) to the invoice dialog, which saves itself. A new entry returns the key its
// rows were written with (empty when nothing was saved); an edit or copy returns whether it
// saved.

// Aracsira, Kaynak and Kaynaksira preset the entry's vehicle and source.
QString GiderFisiYeni(QWidget* parent, int Tip, int Aracsira, int Kaynak, int Kaynaksira);
QString GiderFaturasiYeni(QWidget* parent, int Tip, int Aracsira, int Kaynak, int Kaynaksira);
// Mod 2 edit, 3 view, 4 copy.
bool GiderFisiDuzelt(QWidget* parent, int Sirano, int Mod);
bool GiderFaturasiDuzelt(QWidget* parent, int Sirano, int Mod);
