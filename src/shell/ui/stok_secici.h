#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// The stock picker of the stock area (TFStoksec), as windows of other areas reach it. The stock
// area installs it.
struct StokSecimIstegi {
    QString Siralama; // "STOKKOD" or "STOKADI" for the column being edited; empty keeps the sort
    QString Aranan;   // the text already typed into that cell
    bool GrupSeciminiKoru = false;
    bool SadeceSecim = false; // a bare choice: no card maintenance buttons
};
struct StokSecimSonucu {
    int Sonuc = -1; // 1 chosen, 2 cards collected with quantities in Dcarihar, -1 nothing
    int Stsirano = 0;
    QString Stokkod;
    QString Stokadi;
    QList<int> Secilenler; // the keys of the selected rows when several were selected
};
using StokSecici = std::function<StokSecimSonucu(QWidget* parent, const StokSecimIstegi&)>;
void StokSeciciKur(StokSecici secici);

// Until the picker is installed the user is told that this part is not available yet, and
// nothing is chosen.
StokSecimSonucu StokKartSec(QWidget* parent, const StokSecimIstegi& Istek = {});
