#pragma once

#include <QList>

class QWidget;

// "Google Earth'de Göster": the listed files (keys in list order) written to OrmoRapor.kml in
// the program's output folder, replaced at every use, and the file opened. A file that cannot
// be made is told and nothing is opened; so is a failed read or write.
void DegerHaritaDosyasiAc(QWidget* parent, const QList<int>& Siranolar);
