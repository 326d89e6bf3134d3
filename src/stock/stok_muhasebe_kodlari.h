#pragma once

#include <QString>
#include <QStringList>

namespace ormo::db {
class Connection;
}

// The ledger-code columns of the stock cards, in the order the bulk assignment offers them.
inline constexpr const char* StokMuhasebeKoduAlanlari[] = {
    "Muhalkod", "Muhsatkod", "Muhaliade", "Muhsatiade", "Muhurgiren", "Muhurcikan"};

// Writes one ledger code into ledger-code column Alan (one of the columns above; anything else
// is refused) of many stock cards with one UPDATE: with SadeceBoslar only where the column is
// empty, and with a group key above 0 only the cards of that stock group. Returns how many
// cards were written.
int StokMuhasebeKoduAta(ormo::db::Connection& Baglanti, const QString& Alan, const QString& Kod,
                        bool SadeceBoslar, int Stokgrup);
