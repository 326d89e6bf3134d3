#pragma once

#include <QList>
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
// (account closing), "TRGrafik" (turnover chart of an account). Also "TFFatincele", the
// inspection of the invoice with that key, which the statement opens.
using CariPenceresi = std::function<void(QWidget* parent, int Crsirano)>;
void CariPenceresiKur(const QString& Sinif, CariPenceresi Pencere);
void CariPenceresiAc(const QString& Sinif, QWidget* parent, int Crsirano);

// A new document of another area for one card (Crsirano 0: none), shown modally; the window
// saves it itself. "TFSiparisnew" an order of type Tip (1 received from the account, 2 given
// to it), "TFFaturanew" an invoice of type Tip (1 purchase, 2 sale), "TFStharnew" a stock
// movement of type Tip. Gives the account of the saved document, 0 when nothing was saved.
using CariBelgePenceresi = std::function<int(QWidget* parent, int Tip, int Crsirano)>;
void CariBelgePenceresiKur(const QString& Sinif, CariBelgePenceresi Pencere);
int CariBelgePenceresiAc(const QString& Sinif, QWidget* parent, int Tip, int Crsirano);

// Address labels of the cards, in the order given, through the label choice window (one
// choice of printer and template for all).
using CariEtiketBasici = std::function<void(QWidget* parent, const QList<int>& Kartlar)>;
void CariEtiketBasiciKur(CariEtiketBasici Basici);
void CariEtiketleriBas(QWidget* parent, const QList<int>& Kartlar);
