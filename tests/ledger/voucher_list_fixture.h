#pragma once

#include "manual_voucher_fixture.h"

#include <QDate>
#include <QStringList>

// The manual voucher company with the archive of deleted vouchers, the faulty-voucher work
// table and the stock count sheet, and vouchers written as another program might have left
// them.
class VoucherList : public ManualVoucher {
protected:
    void SetUp() override;

    // A stored header with the totals and line count given, as found (not as the save writes).
    void header(int Sirano, double Borc, double Alacak, int Satirsay, int Tur = 1,
                const QDate& Tarih = QDate(2026, 2, 1));
    // A stored line of voucher Fhsirano on the account of the code.
    void stored(int Fhsirano, const char* Kod, double Borc, double Alacak);
    // The faulty-voucher list: "key debit credit count / line debit credit count".
    QStringList faulty();
};
