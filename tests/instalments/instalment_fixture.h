#pragma once

#include "instalments/sozlesme_kayitlari.h"
#include "support/company_fixture.h"

#include <memory>
#include <vector>

class TFMustaksits;

// A company with the instalment, cash and bank tables, the box 1 "Merkez", the customer 1
// "Ayşe Kaya" and the user ALI holding every instalment and cash right.
class InstalmentTest : public CompanyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    double sayi(const QString& sql, const QVariantMap& p = {}) { return scalar(sql, p).toDouble(); }
    int musteri(const QString& Kod, const QString& Ad, const QString& Soyad);
    // A sale as the sale dialog leaves it, saved through the contract service.
    SozlesmeKaydi satis(int Tur, double Tutar, double Pesinat = 0, int TaksitSayisi = 0,
                        const QDate& Takbastar = {}, int Musteri = 1);
    // The same sale as the dialog leaves it, not saved yet.
    SozlesmeKaydi satisKaydi(int Tur, double Tutar, double Pesinat = 0, int TaksitSayisi = 0,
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
    // The user's work tables: the lines and the plan of a sale with stock lines, a re-spread.
    void isTablolari();
    // The stock, bank and work tables a sale with stock lines and a collection reach: cards S1
    // (VAT group A, 18 %) and S2 (group B, 8 %), warehouse 1, bank 1 "Ziraat" with a rate of 2 %
    // for 3 instalments.
    void stokVeBanka();
    // A sale with stock lines of kind Tur saved through the contract service.
    SozlesmeKaydi stokluSatis(int Tur, const std::vector<SozsatirKaydi>& Satirlar, double Pesinat,
                              const std::vector<double>& Plan, int Stokdusmus = 0,
                              int Taksittipi = 0);
    static SozsatirKaydi satir(int Stsirano, double Miktar, double Fiyat, double Kdvoran = 18);

    int musteri_ = 0;
};

// The same with box 1 as the program's default and the customer's status window at hand.
class InstalmentWindowTest : public InstalmentTest {
protected:
    void SetUp() override;
    void TearDown() override;
    TFMustaksits& ac();
    // The list's row of a contract or an instalment becomes the current one.
    void satiraGit(int Sirano, int Tur);
    std::unique_ptr<TFMustaksits> w_;
};
