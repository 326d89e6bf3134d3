#pragma once

namespace ormo::db {
class Connection;
struct PostedMark;
} // namespace ormo::db

// The ledger posting marks of cheques (Cek by Csirano) and of their status changes (Cekdurum by
// Sirano): "M" and the voucher's key, written inside the posting's save and cleared by its
// unlink.
const ormo::db::PostedMark& CekMuhasebeIsareti();
const ormo::db::PostedMark& CekdurumMuhasebeIsareti();
