#pragma once

#include "ledger/fis_satirlari.h"
#include "ledger/muhasebe_fisi_girisi.h"
#include "posting_fixture.h"

#include <QStringList>
#include <memory>

// The posting company with a cash ledger account and two sub-accounts (100, 100.01,
// 100.01.001, 100.01.002), a bank account 102, a second customer 120.02, the VAT accounts of
// 600.01 and 153.01 at 18 percent, the trial balance's work table, and the manual voucher
// entry over the draft.
class ManualVoucher : public PostingTest {
protected:
    void SetUp() override;

    FisHesabi hesap(const QString& kod);
    // A line at the end with the account applied (none for null), then its amounts typed; its
    // Dmsirano.
    int satir(const char* kod, double Borc, double Alacak);
    // The draft's lines that carry an account, in line order: "code debit credit".
    QStringList taslak();
    // The stored lines of voucher v: "code debit credit type date".
    QStringList kayitli(int v);
    MuhFisBasligi baslik(const QString& No, const QDate& Tarih = QDate(2026, 1, 15));
    // Checks and saves as the window does; the key or 0.
    int kaydet(MuhFisBasligi b, int Mod = 1, int Sirano = 0);
    // A voucher of two lines on the accounts debited and credited, saved new; a cash, customer
    // or supplier account as the second line, so that no VAT lines come in between.
    int fis(const QString& No, const QDate& Tarih, const char* BorcKod, const char* AlacakKod,
            double Tutar, int Tur = 1);

    std::unique_ptr<MuhFisGirisi> g_;
};
