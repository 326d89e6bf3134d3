#pragma once

#include "accounts_fixture.h"

#include <QDate>

// The account tests' company with the documents the closing reads written straight into their
// tables, as the owning areas would leave them, and the work tables of the open-invoice report.
class ClosingTest : public AccountsTest {
protected:
    void SetUp() override;

    // An invoice of kind Ftur (Fattip), its Fcalistipi from the type.
    void fatura(int Sirano, int Crsirano, int Ftur, const QDate& Ftarih, double Ftutar,
                const QDate& Fvade = {}, const QString& Iptal = {});
    // A closing row as a document writer leaves it; returns its key.
    int kapama(int Tip, int Calisma, int Crsirano, int Belgesira, double Miktar,
               const QDate& Islemtarih, double Kapanan = 0, double Kapatan = 0);
    double deger(const QString& sql, int anahtar) { return sayi(sql, anahtar); }
    QString metin(const QString& sql, int anahtar);
};
