#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// The document-number prefix counters of table Fatbelno: per prefix (Kodbas) the next number of
// invoices (Fatsirano), orders (Sipsirano) and delivery notes (Irssirano), and the width of the
// numeric part (Hanesayisi). Database errors reach the caller.

enum class OnekSayaci { Fatura, Siparis, Irsaliye };

// The counter column of a document kind.
QString OnekSayacSutunu(OnekSayaci Sayac);

// A proposal from the prefix counter of Onek. Onek is what the document window's hidden prefix
// label takes, set only when OnekAlindi (a counter row exists and the caller asked for it).
struct OnekliBelgeNo {
    QString BelgeNo;
    bool OnekAlindi = false;
    QString Onek;
};
// Onek + the counter padded to Hanesayisi digits; the bare prefix without a counter row; an empty
// prefix is refused with a warning and gives nothing.
OnekliBelgeNo FaturaOnekliNoVer(ormo::db::Connection& Baglanti, const QString& Onek,
                                bool OnekGoster, OnekSayaci Sayac = OnekSayaci::Fatura);

// After a number from prefix Onek is saved: moves the prefix's counter past the numeric part of
// BelgeNo (the characters after the prefix, 0 when they are not an integer). A number below the
// counter leaves it alone, and so does a counter another user has meanwhile moved further.
void FaturaOnekSayaciIlerlet(ormo::db::Connection& Baglanti, const QString& Onek,
                             const QString& BelgeNo, OnekSayaci Sayac = OnekSayaci::Fatura);

// Where a document kind keeps its printed numbers: the table, the number column and the column
// of the document's type.
struct BelgeNumaraSutunu {
    QString Tablo, Numara, Tur;
};
// Onek + the highest numeric part that follows Onek (compared the Turkish way) in the numbers of
// type Tur, plus one, padded with "0" to the width of the newest such number (a longer number is
// not cut); Onek + "1" when the type has none. The numeric part is at most 11 - the prefix's
// length characters long. A null text when a number of the type has no integer there (Harfli).
QString OnekliBelgeNoHesapla(ormo::db::Connection& Baglanti, const BelgeNumaraSutunu& Sutun,
                             const QString& Onek, int Tur);
