#pragma once

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}

// One line of the draft voucher DMuhfis (the user's work database).
struct TaslakSatir {
    int Dmsirano = 0;
    int Satirno = 0;
    int Hesapfadr = 0;
    QString Hesapkod;
    QString Hesapadi;
    QString Aciklama;
    double Borc = 0;
    double Alacak = 0;
    double Miktar = 0;
};

// The draft voucher of a posting: the builders fill it, the user corrects it line by line, the
// save writes it. Every operation finds its line by Dmsirano.
class MuhasebeTaslagi {
public:
    explicit MuhasebeTaslagi(ormo::db::Connection& Baglanti) : c_(Baglanti) {}

    void Bosalt();
    // A new line (Durum 0); line numbers come from TaslakFisYenile.
    void SatirEkle(const TaslakSatir& Satir);
    std::vector<TaslakSatir> Satirlar() const; // by line number, then as stored

    // Totals again, line numbers 1, 2, 3 ... in stored order when Numarala, empty values as 0.
    void TaslakFisYenile(bool Numarala);
    double BorcToplam() const { return borc_; }
    double AlacakToplam() const { return alacak_; }
    // The Save rule: debit and credit agree (to 1e-7), both agree with the expected total in
    // cents, and no line with an amount lacks its account.
    bool KaydetDurumuAyarla(double OlmasiGereken) const;

    void HesabiDegistir(int Dmsirano, int Hesapfadr, const QString& Hesapkod,
                        const QString& Hesapadi);
    void SatirDuzelt(int Dmsirano, const TaslakSatir& Yeni);
    // Lines of one account added into its earliest line; then renumbered.
    void AyniOlanlariTopla();
    void SatirSil(int Dmsirano);

private:
    QString tablo() const;
    ormo::db::Connection& c_;
    double borc_ = 0;
    double alacak_ = 0;
    bool hesapsizTutar_ = false;
    // The number the last line added after emptying was given; -1 once the lines may stand in
    // another order (they are numbered again then).
    int sonSatir_ = -1;
};
