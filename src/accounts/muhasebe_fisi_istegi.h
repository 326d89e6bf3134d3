#pragma once

#include <QString>

// What a list asks the ledger posting to post: the posting kind (1 invoice, 2 current-account
// movement, 3 transfer, ...), the document's key and sub-kind, the expected voucher total in two
// parts (a discount or withholding in the second) and a cheque's or note's due date as text.
struct MuhasebeFisiIstegi {
    int IslemTipi = 0;
    int BelgeSirano = 0;
    int AltTip = 0;
    double OlmasiGerekenTutar = 0;
    double OlmasiGerekenEk = 0;
    QString VadeMetni;
};
