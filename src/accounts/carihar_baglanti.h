#pragma once

namespace ormo::db {
class Connection;
}

// Whether the area that wrote a movement still holds it: true while the owning record (invoice,
// bank row, cheque, transfer ...) exists, so the movement must not be deleted here. When the
// owning record is gone the user is asked whether to break the link; "Evet" releases the
// movement (false). A type without an owning record always holds. Baglanti: the company.
bool CariharBaglantiKontrol(ormo::db::Connection& Baglanti, int Tur, int Karsievrno, int Cariharkod,
                            int Degis);
