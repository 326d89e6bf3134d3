#pragma once

#include <QString>
#include <cstddef>
#include <functional>

class QWidget;

// The account picker of the current-account area (TFCarisec), as windows of other areas reach
// it. That area installs it.
struct CariSecimIstegi {
    int SiralamaTuru = 0;     // 1 from a code field, 2 from a title field; 0 keeps the sort
    QString Aranan;           // the text already typed into that field
    bool SadeceSecim = false; // a bare choice: no card maintenance buttons
};
struct CariSecimSonucu {
    bool Secildi = false;
    int Crsirano = 0;
    QString Carikod;
    QString Unvan;
};
using CariSecici = std::function<CariSecimSonucu(QWidget* parent, const CariSecimIstegi&)>;
void CariSeciciKur(CariSecici secici);
// A picker that only gives key and title, for windows that stand in for the real one.
void CariSeciciKur(std::function<bool(QWidget* parent, int& Crsirano, QString& Unvan)> secici);
void CariSeciciKur(std::nullptr_t); // none: CariSeciciKur({}) removes the picker

// Until the picker is installed the user is told that this part is not available yet, and
// nothing is chosen.
CariSecimSonucu CariHesapSec(QWidget* parent, const CariSecimIstegi& Istek);
// A plain choice: true with the chosen card's key and title.
bool CariHesapSec(QWidget* parent, int& Crsirano, QString& Unvan);
