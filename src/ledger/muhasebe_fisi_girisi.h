#pragma once

#include "ledger/fis_satirlari.h"
#include "ledger/muhasebe_fisi.h"

#include <QStringList>
#include <optional>

// The manual voucher entry over its draft DMuhfis (the user's work database): loading a stored
// voucher, the line maintenance, the VAT lines, closing the difference, the checks and the save.
// The window only shows the draft and hands keys over; every line is addressed by Dmsirano.
class MuhFisGirisi {
public:
    explicit MuhFisGirisi(ormo::db::Connection& Baglanti);

    // Modes: 1 new, 2 edit, 3 inspect, 4 copy (a new voucher from a stored one).
    // Empties the draft and fills it from voucher Sirano (modes 2-4), then adds three empty
    // lines. False, after "Fiş Bulunamadı !..", when the voucher is not there (the header stays
    // empty, the draft gets its empty lines). Copy clears the numbers and the line keys.
    bool FisiYukle(int Mod, int Sirano, MuhFisBasligi& Baslik);
    int FisTuru() const { return tur_; }
    // The type a new voucher is saved with (the opener's choice).
    void FisTuruAyarla(int Tur) { tur_ = Tur; }
    QString AsilYevmiye() const { return asilYevmiye_; }

    void BosSatirlarEkle();                   // three empty lines after the last
    int SonaSatirEkle();                      // one empty line at the end; its Dmsirano
    int BulunulanYereSatirEkle(int Dmsirano); // an empty line before that one
    // Deletes the line (its stored key goes on the deleted list, removed from Fissat at save);
    // the Dmsirano of the line that followed, else of the new last line, 0 when none is left.
    int SatirSil(int Dmsirano);
    const QStringList& SilinenSatirlar() const { return silinen_; }

    void ToplamlariHesapla();
    double BorcToplam() const { return borc_; }
    double AlacakToplam() const { return alacak_; }
    double BorcBakiye() const { return borc_ > alacak_ ? borc_ - alacak_ : 0; }
    double AlacakBakiye() const { return borc_ > alacak_ ? 0 : alacak_ - borc_; }

    // VAT mode: 1 amounts include VAT, 2 they exclude it.
    int KdvModu = 1;

    // The account a typed code means: completed when typed without its points, then read.
    std::optional<FisHesabi> HesapKoduBul(const QString& Yazilan);
    // Applies an account to the line (picked or typed); makes the VAT lines when a sales,
    // goods or expense account follows a cash, customer or supplier line. The Dmsirano the
    // cursor goes to.
    int HesapAta(int Dmsirano, const FisHesabi& Hesap);
    // What the user typed into the line's own cells.
    void SatirYaz(int Dmsirano, const QString& Aciklama, double Borc, double Alacak,
                  const QString& Ozelkod);
    // The line lost its account (an emptied code).
    void SatirTemizle(int Dmsirano);
    // After an amount of the line changed: the payment amount is remembered while a payment
    // line is pending.
    void TutarDegisti(int Dmsirano);
    // A description "*" becomes the one of the line above; true when it changed.
    bool AciklamaKopyala(int Dmsirano);

    // F8: the voucher's difference put on the line (acts only on a line with an account).
    void FisiKapat(int Dmsirano);
    // The account's stored balance on the line, sides swapped when Ters.
    void HesapBakiyesiAta(int Dmsirano, bool Ters);
    // A calculator's value written into the amount column Alan ("Borc" or "Alacak").
    void TutarYaz(int Dmsirano, const QString& Alan, double Deger);

    // The checks before a save, in their order; 0 when the voucher may be saved, else the
    // number of the check that refused it (its message shown). Check 1 takes numbers into
    // Baslik when both are empty. HataliSatir gets the line check 8 stopped at.
    int FisKontrol(MuhFisBasligi& Baslik, int Mod, int Sirano, int& HataliSatir);
    // The save: lines without an account dropped, the voucher written through the voucher save
    // (caller 99), the deleted lines removed, in one transaction retried whole; the duplicate
    // numbers check again under the counter lock, and an edit refused when the voucher is gone
    // or was changed by another user since it was loaded; a closing voucher (type 5) refused
    // while another one is dated in its year. The voucher key, or 0 after the message.
    int FisKaydet(const MuhFisBasligi& Baslik, int Mod, int Sirano);

    MuhFisServisi& Servis() { return servis_; }
    // The text of the last refusal of the checks or the save (for callers without a screen).
    const QString& SonRed() const { return sonRed_; }

private:
    QString tablo() const;
    int enBuyukSatirno() const;
    int bosSatir(int Satirno);
    int altinaSatirEkle(int Dmsirano); // an empty line right below that one
    // What tells whether a stored voucher changed since it was loaded.
    QString imza(int Sirano) const;
    bool numaraAlinmis(const MuhFisBasligi& Baslik, int Mod, int Sirano) const;
    // A closing voucher other than Sirano dated in the year of Tarih.
    bool kapanisGirilmis(const QDate& Tarih, int Sirano) const;

    ormo::db::Connection& c_;
    MuhFisServisi servis_;
    int tur_ = 1;
    QString asilYevmiye_;
    QString yukluImza_;
    QStringList silinen_;
    QString sonRed_;
    QString hatirlananKod_;
    int odemeSatiri_ = 0; // the pending payment line (Dmsirano)
    double odemeTutari_ = 0;
    double borc_ = 0;
    double alacak_ = 0;
};

// The messages of the checks (for the window's tests and the writer registry).
QString FisNumarasiMevcutMesaji();
QString HesapsizSatirMesaji();
QString KapanisFisiMevcutMesaji();
