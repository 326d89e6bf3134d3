#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures of the tool band, drawn here so that they need no files: one per button,
// by the button's object name.
QIcon AracDugmesiResmi(const QString& dugmeAdi);

// The vendor's logo for the main window and the about window.
QPixmap SaticiLogosu(int genislik, int yukseklik);

// The program's icon, on every window's title bar: the vendor's colours with a house.
QIcon ProgramSimgesi();
