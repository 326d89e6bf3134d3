#pragma once

namespace ormo::db {
class Connection;
}

// The consistency test of the stored vouchers and the clean-up of lines left without a voucher.

// Fills the work table DMuhhatalifis anew with every voucher whose header debit or credit total
// differs in cents from the sum of its lines, whose line count differs from its lines, or whose
// line count is 0; empty debits, credits and quantities of the lines of a voucher become 0 on
// the way. The number of vouchers listed.
int HataliFisleriBul(ormo::db::Connection& c);

// Deletes every voucher line whose header does not exist, in one statement; how many.
int FisKalintilariniTemizle(ormo::db::Connection& c);
