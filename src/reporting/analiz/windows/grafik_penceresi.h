#pragma once

#include <QDialog>

class QPushButton;
class QString;
class QToolButton;
class QWidget;

namespace ormo::ui {
class BarChart;
}

// What the chart windows share: "Yazdır" prints the window as it is shown after the printer
// set-up; "Kopyala" leaves the chart on the clipboard as a bitmap on white, and with Vektorel
// as an SVG document beside it for the programs that take vectors.
void GrafikPenceresiniYazdir(QWidget* Pencere, const ormo::ui::BarChart& Grafik);
void GrafigiKopyala(const ormo::ui::BarChart& Grafik, bool Vektorel);

// The buttons of the analysis windows: a push button that is never the default, and a flat
// button of a choice among several.
QPushButton* AnalizDugmesi(const QString& Ad, const QString& Metin);
QToolButton* AnalizSecimi(const QString& Ad, const QString& Metin);
