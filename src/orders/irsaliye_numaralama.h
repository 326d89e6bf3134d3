#pragma once

#include <QString>
#include <QVariant>

namespace ormo::db {
class Connection;
}

// Numbering by account group: the delivery notes of one day that have no document number get
// consecutive numbers of the "S" series (prefix counter row "S" of Fatbelno), in the order of
// their accounts' group key and title; notes whose account is missing are left alone.

// The first number the run would give ("S" + the counter padded to its width); empty when the
// company has no "S" counter row.
QString IrsaliyeGrupBaslangicNo(ormo::db::Connection& Baglanti);

// Numbers the notes of date Tarih (as stored in Irsaliye.Itarih) in one transaction, retried
// whole on another user's lock: the counter is read and raised inside it, and each number is
// taken through the delivery-note number guard, so two users numbering one day give no number
// twice (a number another note already has is passed over). Returns how many notes were
// numbered; a failure writes nothing and reaches the caller. -1 without an "S" counter row.
int IrsaliyeleriGrubaGoreNumarala(ormo::db::Connection& Baglanti, const QVariant& Tarih);
