#pragma once

#include <QString>

class QWidget;

// The definition screen of one kind (statuses 15, natures 16, report formats 17, standard texts
// 18) as a picker, made and freed for each use. True when a row was chosen: its text and its
// code (the kind's number column).
bool TanimSec(QWidget* parent, int TipNo, QString& Aciklama, int& Kod);
