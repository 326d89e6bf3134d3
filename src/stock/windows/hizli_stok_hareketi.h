#pragma once

class QWidget;

// A new stock movement of type Tip for account Crsirano (0: none), entered in the movement
// dialog and saved; the account card list's quick stock sale. Gives the account of the saved
// movement, 0 when nothing was saved.
int HizliStokHareketi(QWidget* parent, int Tip, int Crsirano);
