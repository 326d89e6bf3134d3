#pragma once

#include <QString>
#include <functional>

struct KasaHareket;

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The deletes of the cash movement window. Each is one transaction, retried whole on another
// user's lock: the owning document's delete (run by the owner's service, which joins it), the
// cash movement and the other row of its pair are all deleted, or none is.

// Deletes the cash movement with the other row of its pair: the counter movement of a
// transfer (88), the other side of an exchange (84 to 87). SahibiSil runs first, inside the
// same transaction; none: the cash movement alone.
void KasaHareketiSil(ormo::db::Connection& Baglanti, const KasaHareket& Kayit,
                     const std::function<void()>& SahibiSil = {});

// The links that decide whether a movement may go from the cash window. A table the company
// does not have counts as no link.
// A contract names the movement as its down payment (35).
bool SozlesmeBagli(ormo::db::Connection& Baglanti, int Sirano);
// An expense slip (37, Genelgid) or invoice (38, Giderbas) is paid by the movement.
bool GiderOdemesiBagli(ormo::db::Connection& Baglanti, int Tur, int Sirano);
// A fuel shift account names the movement as its advance payment (40).
bool VardiyaBagli(ormo::db::Connection& Baglanti, int Sirano);
// The outgoing transfer (88) the incoming one points at still exists.
bool VirmanCikisiVar(ormo::db::Connection& Baglanti, int Virkasahar);
