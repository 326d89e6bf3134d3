#pragma once

namespace ormo::exchange {

// The takeovers from other programs, the till and Excel workbooks, the copy of another
// company's cards and the ledger voucher export in the window registry, and the invoice list's
// Logo XML export.
void registerWindows();

} // namespace ormo::exchange
