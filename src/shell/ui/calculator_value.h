#pragma once

class QWidget;

// Puts a calculator result into the control that had the focus: a number field takes it; an
// editable grid takes it into the selected cell when that is a float column and writes the
// row (an error of that write reaches the caller). True when the value was taken.
bool HesapMakinesiDegerAta(QWidget* Kontrol, double Deger);
