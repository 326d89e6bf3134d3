#pragma once

#include <QString>
#include <functional>

class QWidget;

// Windows of neighbouring areas that the card dialog opens. Each area installs its own when it
// is built; until then a call tells the user that this part is not available yet, and nothing
// is chosen or written.

// The ledger account entry for a new account with the proposed code and the card's title; it
// saves the account itself. True when it was saved, Hesapkod then holding the final code.
using YeniMuhasebeHesabiAcici =
    std::function<bool(QWidget* parent, QString& Hesapkod, const QString& Hesapadi)>;
void YeniMuhasebeHesabiAciciKur(YeniMuhasebeHesabiAcici acici);
bool YeniMuhasebeHesabiAc(QWidget* parent, QString& Hesapkod, const QString& Hesapadi);

// The staff picker: true with the chosen staff member's code (Perkod) and key (Persirano).
using PersonelSecici = std::function<bool(QWidget* parent, QString& Perkod, int& Persirano)>;
void PersonelSeciciKur(PersonelSecici secici);
bool PersonelSec(QWidget* parent, QString& Perkod, int& Persirano);
