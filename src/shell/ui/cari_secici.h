#pragma once

#include <QString>
#include <functional>

class QWidget;

// The account picker of the current-account area (TFCarisec), as windows of other areas reach
// it: it chooses a card and gives its key and title. That area installs it.
using CariSecici = std::function<bool(QWidget* parent, int& Crsirano, QString& Unvan)>;
void CariSeciciKur(CariSecici secici);

// True when a card was chosen. Until the picker is installed the user is told that this part
// is not available yet, and nothing is chosen.
bool CariHesapSec(QWidget* parent, int& Crsirano, QString& Unvan);
