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
    // Empties the draft for a builder: the lines it adds next are numbered 1, 2, 3 ... and
    // totalled as they come and kept here, and go to the table in one statement when the draft
    // is next read or changed through this object or by Yaz. So a save right after the builder
    // writes them into the voucher without a round through the table.
    void YeniTaslak();
    // The lines kept here into the table, for one who reads the table itself (a grid). Never
    // inside a save that may run again: its rollback would take the lines with it.
    void Yaz() const;
    // The lines added since YeniTaslak, in order, while the table does not hold them yet; null
    // once it does (read the table then).
    const std::vector<TaslakSatir>* YazilmamisSatirlar() const {
        return yazilmadi_ ? &bekleyen_ : nullptr;
    }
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
    // Emptied by YeniTaslak and not written since: the table is to hold bekleyen_ alone.
    mutable bool yazilmadi_ = false;
    mutable std::vector<TaslakSatir> bekleyen_;
};
