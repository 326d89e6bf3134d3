#pragma once

#include "instalments/sozlesme_kayitlari.h"
#include "support/company_fixture.h"

#include <vector>

// A company with the instalment, cash and bank tables, the box 1 "Merkez", the customer 1
// "Ayşe Kaya" and the user ALI holding every instalment and cash right.
class InstalmentTest : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    double sayi(const QString& sql, const QVariantMap& p = {}) { return scalar(sql, p).toDouble(); }
    int musteri(const QString& Kod, const QString& Ad, const QString& Soyad);
    // A sale as the sale dialog leaves it, saved through the contract service.
    SozlesmeKaydi satis(int Tur, double Tutar, double Pesinat = 0, int Taksit = 0,
                        const QDate& Takbastar = {}, int Musteri = 1);
    struct Taksit {
        int Sirano;
        int Sozlesme;
        int Takno;
        QDate Vade;
        double Miktar;
        double Tahmik;
        QString Aciklama;
    };
    // The customer's instalments by key.
    std::vector<Taksit> taksitler(int Musteri = 1);
    std::vector<double> miktarlar(int Musteri = 1);
    // Instalment Sirano collected whole (as a collection leaves it).
    void tahsilEt(int Sirano);
    // Counts of contracts, instalments and cash movements: what a failed save must not change.
    std::vector<double> durum();

    int musteri_ = 0;
};
