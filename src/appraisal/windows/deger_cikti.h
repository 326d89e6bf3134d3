#pragma once

#include <QString>
#include <functional>

// Where the appraisal area writes the files it hands to other programs (the map, the analysis
// exports): a folder of the program's own under the user's cache folder, made when missing, so
// nothing lands beside a temporary database the user placed elsewhere.
QString DegerCiktiKlasoru();

// Opens a written file with the program the desktop associates with it. Tests install their
// own opener; an empty one restores the desktop's.
using DegerDosyaAcici = std::function<void(const QString& Yol)>;
void DegerDosyaAciciKur(DegerDosyaAcici Acici);
void DegerDosyaAc(const QString& Yol);
