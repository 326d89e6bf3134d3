#pragma once

#include <QString>
#include <functional>

class QWidget;

// The ledger account picker of the ledger area, as windows of other areas reach it, starting on
// the typed code: true with the chosen account's code, key (Hesplan.Sirano) and name. Until the
// picker is installed the user is told that this part is not available yet, and nothing is
// chosen.
struct SecilenHesap {
    QString Hesapkod;
    int Sirano = 0;
    QString Hesapadi;
};
using MuhasebeHesabiSecici =
    std::function<bool(QWidget* parent, const QString& Arama, SecilenHesap& Hesap)>;
void MuhasebeHesabiSeciciKur(MuhasebeHesabiSecici secici);
bool MuhasebeHesabiSec(QWidget* parent, const QString& Arama, SecilenHesap& Hesap);
