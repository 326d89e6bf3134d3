#pragma once

#include "cheques/cek_record.h"
#include "cheques/durum_degisimi.h"
#include "support/company_fixture.h"

#include <QString>
#include <string>

// A company with the cheque, bank, current-account and closing tables and their kind rows;
// bank accounts 1 "AKB" and 2 "ZRT", current accounts 1 "C1" and 2 "C2".
class ChequeTest : public CompanyTest {
protected:
    void SetUp() override;

    ormo::db::Connection& c() { return db(); }
    double sayi(const QString& sql);
    // A new cheque of kind Ctur for account 1, on bank account 1 for the given kinds.
    CekKaydi cek(int Ctur, double Tutar, const QString& Cekno = QStringLiteral("A100"));
    // Every row of the tables a cheque save writes, for before-and-after compares.
    std::string goruntu();
    // A status change of the document to Yeni on 10.03.2026, seen at status Gorulen.
    static DurumIstegi istek(int Belgesira, int Gorulen, int Yeni, int Hesap, int Kasa);
};
