#pragma once

#include <QString>

// A till of another program is a Jet file; it is read, never written: its two tables are copied
// by libmdb into a till of the program's own kind at Kopya (made anew each time), which the
// views and the takeover read in its place. False with the reason in Hata when the file cannot
// be read as such a till.
bool PoskasaJetKopyala(const QString& JetDosyasi, const QString& Kopya, QString& Hata);

// Where the copy of cashier Kasiyer's Jet till is kept: the user's cache folder.
QString PoskasaJetKopyaYolu(int Kasiyer);
