#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// The movements dated Bas..Bit (both included) whose type allows re-pricing (Shartip.Stduz 1),
// for the list before the re-pricing: every column of the movement and of its card, and Stduz.
// Bound :Bas and :Bit; the list orders it by date.
QString FiyatlandirilacakHareketlerSql();

// Sets the price (Stfiyat) of each of those movements to its card's first sale price (Fiyat4)
// and saves it as an edit through the stock movement writer, without a list price update: the
// movement, and the amount of the current-account movement its type posts, follow the new price;
// the card's totals and last prices stay, and so does Stnetfiy. Purchases get the sale price too.
// One transaction retried whole: a failure leaves every movement as it was. The movements are
// read a page at a time; Ilerleme is told (done, total). Gives how many were saved.
int StokHareketleriniFiyatlandir(ormo::db::Connection& Baglanti, const QDate& Bas, const QDate& Bit,
                                 const std::function<void(int, int)>& Ilerleme = {});
