#pragma once

#include "shell/ui/cari_secici.h"

// The account picker for a field that shows the account's code: a picker that gives only the
// key has the code and title read from the card.
CariSecimSonucu CariSecKodlu(QWidget* parent, const CariSecimIstegi& Istek);
