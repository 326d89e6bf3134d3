#pragma once

class QWidget;
struct FormKaydi;

namespace ormo::report {
class DocumentReport;
}

// The bank receipt of a movement, printed through the forms of type 7 of the general database.

// Loads the form's document for movement Sirano with its amount in words (YAZIYLA) and key
// (FISNO); false after the message when the form's file is missing or unreadable.
bool BankaFisiHazirla(const FormKaydi& Form, int Sirano, double Miktar,
                      ormo::report::DocumentReport& Belge);
// Mod 1 previews the receipt of the movement, 2 opens the form in the designer. Without a form
// of type 7 the user is told so; with several a menu near the window's middle offers them.
void BankaFisYazdir(QWidget* Pencere, int Mod, int Sirano, double Miktar);
