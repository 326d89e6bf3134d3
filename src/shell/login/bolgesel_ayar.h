#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The warnings for regional forms that the program does not work well with, in order; empty
// when all is well. Nothing is changed.
QStringList BolgeselAyarUyarilari(QChar Ondalik, QChar Basamak, QChar TarihAyiraci,
                                  const QString& KisaTarihBicimi);

// Checks the forms the program works in (Turkish: decimal comma, thousands point, dd.MM.yyyy),
// warning for each finding. The program sets them itself, so they pass.
void BolgeselAyarKontrol();
