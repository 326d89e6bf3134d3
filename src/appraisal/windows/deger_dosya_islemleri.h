#pragma once

#include <QList>
#include <functional>

class QWidget;

// What the file list hands to the areas built with the file expenses and the map export: the
// window for the expenses of one file, and the map file of the listed files. Until an area
// installs its part, the user is told that it is not available yet.
using DegerDosyaIslemi = std::function<void(QWidget* parent, const QList<int>& Siranolar)>;

void DegerGiderPenceresiKur(DegerDosyaIslemi islem);
void DegerHaritaAktarimiKur(DegerDosyaIslemi islem);

void DegerGiderleriniAc(QWidget* parent, int Sirano);
void DegerHaritaAktar(QWidget* parent, const QList<int>& Siranolar);
