#pragma once

#include "instalments/sozlesme_kayitlari.h"
#include "platform/db/query.h"

#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// Saving a sale, deleting it and cancelling its down payment, on one company connection. Each
// is one transaction (the contract key from its counter, the cash movement key, the header,
// the instalments), retried whole on another user's lock; what a check needs is read again
// inside it. The service keeps the prepared statements of contracts, lines and instalments.
class SozlesmeServisi {
public:
    explicit SozlesmeServisi(ormo::db::Connection& Baglanti);

    // A new sale (Mod 1) or an edited one (Mod 2) of kind 1 or 2: the header with its stamps,
    // the down payment's cash movement (type 35), the equal split of a new instalment sale or
    // the change of an edited one's amount over the customer's open instalments. Afterwards the
    // record holds the contract key, the cash movement and the stamps. Sales with stock lines
    // are refused until they are available.
    void SozlesmeKaydet(SozlesmeKaydi& Kayit);

    // Deletes sale Sirano: its instalment total comes off the customer's open instalments
    // (refused when more was collected than is open), its down payment is reversed by a
    // counter movement. The refusal's message, empty when deleted (or gone already).
    QString SatisSil(int Sirano);
    // The down payment of sale Sirano reversed by a counter movement and turned into an open
    // instalment due today. The refusal's message, empty when cancelled.
    QString PesinatIptal(int Sirano);
    // An open instalment deleted, its amount onto the customer's last remaining open one. The
    // refusal's message, empty when deleted.
    QString TaksitSil(int Sirano);

    // Tests only: runs after each step of a save, a delete or a cancel, with its number.
    std::function<void(int Adim)> ArayaGir;

private:
    void adim(int No);
    int yeniSozlesmeNo();
    void pesinatKasaYaz(SozlesmeKaydi& Kayit);
    void karsiHareketYaz(int Kasahar, const QString& MusteriAdi);
    QString musteriAdi(int Musteri);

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
};

QString SatisSilinemezMesaji();
QString PesinatYokMesaji();
QString PesinatIptalSatirMesaji();
QString TahsilEdilmisTaksitSilinmezMesaji();
