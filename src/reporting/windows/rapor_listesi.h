#pragma once

class QComboBox;

// Fills a " Rapor Şablonu " combo with the descriptions of the kind's layouts; the combo's text
// is left to the caller (which shows the first item).
void RaporListesiDoldur(QComboBox& Combo, int Raportip);
