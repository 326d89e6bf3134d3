#pragma once

#include "document_fixture.h"
#include "ledger/toplu_muhasebe.h"

#include <QDate>
#include <QStringList>

// The fixture's invoice date.
inline const QDate kTopluGun = QDate(1899, 12, 30).addDays(46100);

// The documents' company with the cheque tables, the type tables the pages read, the
// selection tables and a portfolio account; the filter set to the fixture's invoice date.
class BulkPosting : public DocumentPostingTest {
protected:
    void SetUp() override;

    // A purchase (1) or sales (2) invoice of 100.00 goods and 18.00 VAT in rate slot 1.
    void fatura(int Sirano, int Ftur, int Cari = 1);
    // A current-account movement in cash box 1 of Islem and Tur.
    void cariHareket(int Kod, int Islem, int Tur, double Miktar);
    // The rows of a selection table: "key account debit credit", in row order.
    QStringList secim(const char* Tablo, const char* Anahtar);
    // The stored lines of voucher v: "line code debit credit description".
    QStringList fisSatirlari(int v);
    // "mark/voucher" of a document.
    QString isaret(const char* Tablo, const char* Anahtar, int Sirano);
    int muhasebelestir(int Sayfa) { return TopluMuhasebe(db()).SayfayiMuhasebelestir(Sayfa, f_); }

    TopluMuhasebeFiltresi f_;
};
