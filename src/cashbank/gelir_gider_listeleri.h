#pragma once

#include <QString>

namespace ormo::db {
class Connection;
}

// The selects of the income window and of an appraisal file's expenses, without ORDER BY. The
// ledger voucher's number (Muhfisno) is read where the company has vouchers, else empty.
QString GelirListeSecimi(ormo::db::Connection& Baglanti);
// The expenses of the file bound as :Karsisira.
QString DosyaGiderListeSecimi(ormo::db::Connection& Baglanti);
