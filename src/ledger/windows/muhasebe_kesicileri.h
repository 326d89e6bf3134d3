#pragma once

// Installs the ledger posting window and the voucher unlink as the windows of other areas reach
// them (accounts/windows/komsu_bolumler.h).
void MuhasebeKesicileriniKur();
