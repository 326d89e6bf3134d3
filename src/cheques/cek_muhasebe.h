#pragma once

namespace ormo::db {
class Connection;
struct PostedMark;
} // namespace ormo::db

// The ledger posting marks of cheques (Cek by Csirano), of their status changes (Cekdurum by
// Sirano), of notes (Senet by Ssirano) and of theirs (Sendurum by Sirano): "M" and the voucher's
// key, written inside the posting's save and cleared by its unlink.
const ormo::db::PostedMark& CekMuhasebeIsareti();
const ormo::db::PostedMark& CekdurumMuhasebeIsareti();
const ormo::db::PostedMark& SenetMuhasebeIsareti();
const ormo::db::PostedMark& SendurumMuhasebeIsareti();

// A bordereau's mark (Borbas by Sirano) and those of the history rows it caused: "M" and the
// voucher's key on the bordereau and on its unposted history rows of the status its kind gives
// (kind 2 waiting on its account, 3 at its bank, 4 returned by its account; kind 1 every row);
// false when the bordereau was posted already or is gone. The unlink clears the bordereau and
// every history row of it posted on that voucher; Toplu: also every other bordereau on it.
bool BordroMuhasebeIsaretiKoy(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno);
void BordroMuhasebeIsaretiKaldir(ormo::db::Connection& Baglanti, int Sirano, int Muhfisno,
                                 bool Toplu);
