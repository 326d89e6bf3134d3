#pragma once

#include "instalments/sozlesme_kayitlari.h"
#include "instalments/taksit_kurallari.h"
#include "platform/db/query.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
}
class StokHareketServisi;
class TahsilatServisi;

// A line taken off a stored contract while it was edited: its key, the stock card and movement
// it had and its quantity as loaded.
struct SilinenSozsatir {
    int Sirano = 0;
    int Stsirano = 0;
    int Stharkod = 0;
    double Miktar = 0;
};

// What a sale with stock lines brings besides its header: the lines as entered (a line of no
// card, quantity and price is no line), the lines removed from a stored contract and, for a new
// instalment sale, the plan's rows (those left out are not passed).
struct SozlesmeIcerigi {
    std::vector<SozsatirKaydi> Satirlar;
    std::vector<SilinenSozsatir> Silinenler;
    std::vector<PlanSatiri> Plan;
};

// Saving a sale, deleting it and cancelling its down payment, on one company connection. Each
// is one transaction (the contract key from its counter, the cash movement key, the header,
// the instalments), retried whole on another user's lock; what a check needs is read again
// inside it. The service keeps the prepared statements of contracts, lines and instalments.
class SozlesmeServisi {
public:
    explicit SozlesmeServisi(ormo::db::Connection& Baglanti);
    ~SozlesmeServisi();

    // A new sale (Mod 1) or an edited one (Mod 2): the header with its stamps, the down
    // payment's cash movement (type 35); for kinds 3 and 4 the lines with their stock movements
    // (type 3, or the card's reservation for a sale that takes stock later) and the removed
    // lines given back; the equal split of a new sale by amount (or the plan given with it,
    // as an import brings it), the plan of a new instalment sale with stock lines, or the change of
    // an edited one's amount over the customer's open instalments; card instalments collected at
    // once into the terminal's bank, and the card commission. Afterwards the record holds the
    // contract key, the cash movement and the stamps, the lines their keys and movements.
    void SozlesmeKaydet(SozlesmeKaydi& Kayit, SozlesmeIcerigi& Icerik);
    void SozlesmeKaydet(SozlesmeKaydi& Kayit);
    // The stored lines of contract Sozno in line order.
    std::vector<SozsatirKaydi> SozlesmeSatirlari(int Sozno);

    // Deletes sale Sirano: its instalment total comes off the customer's open instalments
    // (refused when more was collected than is open), its lines give their stock movements or
    // reservations back, its commission is taken back and its down payment is reversed by a
    // counter movement. The refusal's message, empty when deleted (or gone already).
    QString SatisSil(int Sirano);
    // The down payment of sale Sirano reversed by a counter movement and turned into an open
    // instalment due today. The refusal's message, empty when cancelled.
    QString PesinatIptal(int Sirano);
    // An open instalment deleted, its amount onto the customer's last remaining open one. The
    // refusal's message, empty when deleted.
    QString TaksitSil(int Sirano);
    // Open instalment Sirano given the due date Vade, the note and the amount Yeni; a changed
    // amount moves its difference over the customer's other open instalments, latest due
    // first. Refused, with nothing changed, for a collected instalment, for a changed amount
    // when no other instalment is open, and for a raise above what the others amount to: all
    // read inside the save. The refusal's message, empty when saved.
    QString TaksitDuzelt(int Sirano, double Yeni, const QDate& Vade, const QString& Aciklama);
    // The customer's open instalments replaced by Plan (each of the contract of the last open
    // one, numbered 1). Refused, with nothing changed, when what the customer owes, read again
    // inside the save, is not Hedef (another user collected or sold meanwhile) or the plan's
    // rows do not add up to it. The refusal's message, empty when saved.
    QString TaksitleriYenidenDagit(int Musteri, double Hedef, const std::vector<PlanSatiri>& Plan);

    // The invoice columns of the contract (FUnvan to FEnsonyaztar) as Kayit holds them; false
    // when the contract is gone.
    bool FaturaBilgileriniYaz(const SozlesmeKaydi& Kayit);

    // Tests only: runs after each step of a save, a delete or a cancel, with its number.
    std::function<void(int Adim)> ArayaGir;

private:
    void adim(int No);
    int yeniSozlesmeNo();
    void pesinatKasaYaz(SozlesmeKaydi& Kayit);
    void karsiHareketYaz(int Kasahar, const QString& MusteriAdi);
    QString musteriAdi(int Musteri);
    void satirlariKaydet(const SozlesmeKaydi& Kayit, SozlesmeIcerigi& Icerik);
    void satirStokHareketiYaz(const SozlesmeKaydi& Kayit, SozsatirKaydi& Satir);
    void satirlariSil(int Sozno);
    void taksitleriPlandanYaz(const SozlesmeKaydi& Kayit, const std::vector<PlanSatiri>& Plan);
    void komisyonYaz(const SozlesmeKaydi& Kayit, int EskiKomisyon);

    ormo::db::Connection& baglanti_;
    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Sozekle;
    ormo::db::Query QK_Sozduzelt;
    ormo::db::Query QK_Sozsatekle;
    ormo::db::Query QK_Sozsatduz;
    ormo::db::Query QK_Takekle;
    ormo::db::Query QK_Takduzelt;
    ormo::db::Query K_Kasahekle;
    ormo::db::Query K_Kashduz;
    std::unique_ptr<StokHareketServisi> stok_;
    std::unique_ptr<TahsilatServisi> tahsilat_;
};

QString SatisSilinemezMesaji();
QString PesinatYokMesaji();
QString PesinatIptalSatirMesaji();
QString TahsilEdilmisTaksitSilinmezMesaji();
QString TaksitToplamiFarkliMesaji();
QString TaksitBulunamadiMesaji();
QString TekTaksitDuzeltilemezMesaji();
// A raise above what the other open instalments amount to (Kalan).
QString ArtisSiniriMesaji(double Kalan);
QString YenidenDagitimToplamiMesaji();
