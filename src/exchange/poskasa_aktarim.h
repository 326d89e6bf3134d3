#pragma once

#include "platform/db/connection.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class FaturaKayitServisi;

// The takeover of a point-of-sale till's sales into the company's books: one sales invoice per
// buyer (cash sales on a chosen account), a copy of the till rows taken, a cashier closing with
// one collection per cash box paid into, and the taken rows out of the till. Everything one
// takeover writes carries one key (Keyvalue).
//
// A takeover takes the rows the till holds when it starts and that no finished takeover holds
// (Poskasasat.Possira); a sale the till records meanwhile stays for the next one, as do the rows
// without a stock card. Every row is checked before anything is written. It writes in bounded
// transactions, each retried whole on another user's lock: the header with the copy, one per
// invoice, then the closing with the collections. A failure undoes what the takeover wrote
// through the owners' deletes; a takeover of the till left unfinished (no closing) is undone the
// same way the next time the till is taken over. The till is emptied of the taken rows last.

// One sold item of the till (Dpossat).
struct PosSatis {
    int Sirano = 0;
    QDate Tarih;
    QString Saat;
    int Carisira = 0;
    int Stsirano = 0;
    QString Stokkod, Stokadi, Aciklama;
    double Miktar = 0, Fiyat = 0, Aratutar = 0, Kdvoran = 0, Kdvtutar = 0, Iskoran = 0,
           Isktutar = 0, Tutar = 0;
};

// One payment into a cash box (Dposodeme); box 0 posts nothing.
struct PosOdeme {
    int Sirano = 0;
    int Kasasira = 0;
    double Tutar = 0;
};

struct PosAktarimAyarlari {
    int Kasiyer = 1;   // the till's number, 1 to 5
    int Persirano = 0; // the cashier's staff card
    int PesinCari = 0; // the account of cash sales
    int Depo = 0;      // the warehouse the stock leaves
    QDate Tarih;       // the invoices' and collections' date
    QString Kullanici;
    QString KasaDosyasi;     // named in the refusals
    bool SaltOkunur = false; // a till of another program: read, never emptied
};

struct PosAktarimSonucu {
    QString Keyvalue;
    int Poskasabas = 0;
    int Kasiyerbas = 0;
    int Fatsira = 0; // the first invoice
    int Faturalar = 0;
    int Tahsilatlar = 0;
    int Satirlar = 0;     // till rows taken
    int StoksuzKalan = 0; // rows without a stock card left in the till
    double Tutar = 0;
};

// A refusal of the takeover before anything was written, or a failure after which what was
// written is undone; the text is the user's.
class PosAktarimHatasi : public std::runtime_error {
public:
    explicit PosAktarimHatasi(const QString& Mesaj)
        : std::runtime_error(Mesaj.toStdString()), mesaj_(Mesaj) {}
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// Told as the takeover goes: the step's text, the steps done and their number.
using PosIlerleme = std::function<void(const QString& Metin, int Yapilan, int Toplam)>;

class PoskasaAktarimi {
public:
    // Sirket is the company database, Kasa the till's own.
    PoskasaAktarimi(ormo::db::Connection& Sirket, ormo::db::Connection& Kasa);
    ~PoskasaAktarimi();
    PoskasaAktarimi(PoskasaAktarimi&&) noexcept;

    // The till file itself when Kasa reads a copy of it (a Jet till): what the takeovers know
    // the till by and what a takeover holds while it runs. By default Kasa's own file.
    void KasaDosyasiAta(const QString& Dosya);

    // The staff card whose automation number is the till's number; 0 when none.
    int KasiyerPersoneli(int Kasiyer);

    // The rows of the till that no finished takeover of this till file holds, by key; the rows
    // such a takeover holds and left in the till are kept aside to leave it with the next one.
    std::vector<PosSatis> AlinacakSatislar(int Kasiyer);
    std::vector<PosOdeme> AlinacakOdemeler();

    // The takeover; a refusal or failure throws PosAktarimHatasi (after undoing what it wrote).
    // Holds the till for its run: a till another user is taking over is refused.
    PosAktarimSonucu Aktar(const PosAktarimAyarlari& Ayarlar, const PosIlerleme& Ilerleme = {});

    // Undoes everything takeover Keyvalue wrote in the company; the till is not touched.
    void AktarimiGeriAl(const QString& Keyvalue);
    // Undoes the takeovers of till Kasiyer from this till file that have no closing, while the
    // caller holds the till; how many.
    int YarimKalanlariGeriAl(int Kasiyer);
    // The same holding the till for it; false when another user holds it.
    bool YarimKalanlariTemizle(int Kasiyer);

    // Deletes one sale row of the till.
    void SatisSil(int Sirano);

    // The invoices of earlier takeover Poskasabas written again where they are missing (on
    // PesinCari for the cash sales) and their lines where they no longer add up to the
    // invoice's subtotal. Mesajlar gets one line per invoice mended; false when every invoice
    // was sound and nothing was done.
    bool FaturalariYenidenOlustur(int Poskasabas, int PesinCari, const QString& Kullanici,
                                  QStringList& Mesajlar);

    // A refusal's text: "<till file>, satır <Sirano>: <reason>".
    static QString SatirHatasi(const QString& KasaDosyasi, int Sirano, const QString& Neden);

private:
    void denetle(const PosAktarimAyarlari& a, const std::vector<PosSatis>& satislar,
                 const std::vector<PosOdeme>& odemeler, QHash<int, QString>& kasaKodlari);
    // The header of the takeover and the copy of the rows it takes, in one transaction; the
    // header's key.
    int PoskasaKaydiYaz(const PosAktarimAyarlari& a, const QString& key,
                        const std::vector<const PosSatis*>& satislar, double tutar);
    // The takeover's first invoice linked from its header; its key, 0 without one.
    int PosFaturaBagla(const QString& key, int Poskasabas);
    // One collection on the cash-sale account per box paid into, with its closing row; how
    // many.
    int KasiyerTahsilatlariYaz(int Kasiyerbas, const QString& key, const PosAktarimAyarlari& a,
                               const std::vector<PosOdeme>& odemeler,
                               const QHash<int, QString>& kasaKodlari);
    int faturaYaz(const PosAktarimAyarlari& a, const QString& key, int Cari,
                  const std::vector<const PosSatis*>& satirlar);
    void kapanisYaz(const PosAktarimAyarlari& a, const QString& key,
                    const std::vector<PosOdeme>& odemeler, const QHash<int, QString>& kasaKodlari,
                    double tutar, PosAktarimSonucu& s);
    // A lost invoice of a buyer written again from the copied rows; its key.
    int PosFaturaBaslikYenidenYaz(const PosAktarimAyarlari& a, const QString& key, int Cari,
                                  const std::vector<const PosSatis*>& satirlar);
    // Invoice Sirano's lines written again from the copied rows of its buyer, summed per card;
    // how many.
    int PosFaturaSatirlariYenile(int Sirano, const std::vector<const PosSatis*>& satirlar,
                                 const QString& Kullanici);
    void kasadanSil(const std::vector<int>& satislar, const std::vector<int>& odemeler);

    ormo::db::Connection& sirket_;
    ormo::db::Connection& kasa_;
    std::unique_ptr<FaturaKayitServisi> fatura_;
    std::vector<int> alinmislar_; // rows a finished takeover holds, still in the till
    QString kimlik_;
    ormo::db::ConnectionTarget kasaHedefi() const;
};
