#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

// Incremental search of lists and pickers. Key codes are the original's virtual-key codes
// (65 "A", 186 the key right of "L", ...); the user's key map ProgramAyarlari.Tuslar tells
// which character such a key gives.

// The character of key `Tus` in the key map appended to Metin; false (Metin unchanged) when
// the map has no entry for it.
bool TusHaritasiKarakteri(QString& Metin, int Tus);

// Edits the search text by one key: Backspace removes the last character, digits and letters
// are appended, other keys through the key map; Tamam false means the key has no character.
void TusKarakteriEkle(int Tus, Qt::KeyboardModifiers Shift, QString& Metin, bool& Tamam);

// The same for a key as it arrives: a letter or digit comes from the key's text, upper-cased
// the Turkish way (so "i" gives "İ" and "ı" gives "I"); another character is the key map's for
// its key code, or else itself (so "'" types as "'" on any keyboard); keys without a character
// go through their key code, Shift and AltGr released alone change nothing
// and a key held with Ctrl, Alt or the Windows key types nothing.
void TusKarakteriEkle(const QKeyEvent& Tus, QString& Metin, bool& Tamam);

// The original's virtual-key code of a key; 0 for keys it had none for. A punctuation key has a
// code only where the Turkish keyboard the built-in key map was made for types that character
// without Shift (",", "-", ".", the double quote).
int WindowsTusKodu(const QKeyEvent& Tus);
