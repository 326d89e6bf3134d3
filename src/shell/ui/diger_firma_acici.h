#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ormo::db {
class Connection;
}

// What other areas ask of another company of the company list, through the dialog the data
// exchange installs. Until it is installed the user is told that this part is not available
// yet, and nothing happens.

// Sends an amount from the given box of the open company to a box of another company the user
// chooses; true when it was sent.
using KasaBakiyesiGonderici = std::function<bool(QWidget* parent, int Kasasira,
                                                 const QString& Kasakod, const QString& Kasaadi)>;
void KasaBakiyesiGondericiKur(KasaBakiyesiGonderici Gonderici);
bool DigerFirmayaKasaBakiyesiGonder(QWidget* parent, int Kasasira, const QString& Kasakod,
                                    const QString& Kasaadi);

// Lets the user choose and open another company, then runs Oku over its database while it is
// open; false when none was opened.
using DigerFirmaOkuyucu =
    std::function<bool(QWidget* parent, const std::function<void(ormo::db::Connection&)>& Oku)>;
void DigerFirmaOkuyucuKur(DigerFirmaOkuyucu Okuyucu);
bool DigerFirmadanOku(QWidget* parent, const std::function<void(ormo::db::Connection&)>& Oku);
