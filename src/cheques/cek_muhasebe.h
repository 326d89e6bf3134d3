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
