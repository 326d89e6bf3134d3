#pragma once

#include <QString>
#include <functional>

class QWidget;

// Windows the bank account list opens for one account that other parts build, installed by
// them: "TFBankakomisyonoran" (the card commission rates of the account) and "TFStaylikdur"
// (the monthly in and out of the account, kind 3). Until one is installed, asking for it tells
// the user that this part is not available yet.
using BankaPenceresi = std::function<void(QWidget* parent, int Sirano)>;
void BankaPenceresiKur(const QString& Sinif, BankaPenceresi Pencere);
void BankaPenceresiAc(const QString& Sinif, QWidget* parent, int Sirano);
