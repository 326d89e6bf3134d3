#pragma once

#include <QString>
#include <functional>

class QWidget;
struct CariKart;

// Windows the account picker and the account lists open for one card, installed by the
// windows that build them. Until one is installed, asking for it tells the user that this
// part is not available yet.

// The card dialog in mode 1 (new, also a copy), 2 (edit) or 3 (inspect) on the given card;
// true when it closed with 1, Kayit then holding the card as it was saved.
using CariKartDiyalogu = std::function<bool(QWidget* parent, CariKart& Kayit, int Mod)>;
void CariKartDiyaloguKur(CariKartDiyalogu Diyalog);
bool CariKartDiyaloguAc(QWidget* parent, CariKart& Kayit, int Mod);

// A modal window for one card: "TFCariekstre" (statement from the first of this month to
// today, carry-over shown), "TFStaylikdur" (monthly in and out of an account), "TFHeskapat"
// (account closing).
using CariPenceresi = std::function<void(QWidget* parent, int Crsirano)>;
void CariPenceresiKur(const QString& Sinif, CariPenceresi Pencere);
void CariPenceresiAc(const QString& Sinif, QWidget* parent, int Crsirano);
