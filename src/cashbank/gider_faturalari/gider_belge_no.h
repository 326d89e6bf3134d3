#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// The next document number of an expense invoice. The prefix is the typed text; with nothing
// typed, the newest invoice's number up to its last character that is not a digit. The
// suggestion is the prefix and the highest number that follows it in the invoices' numbers
// (at most 11 characters from the start), plus one, padded with "0" to the width of the newest
// such number; the prefix and "1" when there is none. Harfli: a number under the prefix holds
// something else than digits there, and nothing is suggested.
struct GiderBelgeNo {
    QString Oneri;
    bool Harfli = false;
};
GiderBelgeNo GiderBelgeNoUret(ormo::db::Connection& Baglanti, const QString& Yazilan);
QString GiderBelgeNoHarfMesaji();
