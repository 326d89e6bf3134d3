#pragma once

#include "orders/irsaliye_kaydet.h"
#include "orders/siparis_record.h"
#include "platform/db/query.h"

#include <QDate>
#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
struct NumberColumn;
} // namespace ormo::db

// One expected payment of an order's payment plan (a row of Sipodeme).
struct SiparisOdemesi {
    QDate Vade;
    double Tutar = 0;
    QString Aciklama; // 60
};

// What the save checks besides the order itself, under the names of the settings.
struct SiparisKayitAyarlari {
    bool Risklisatis = false;  // the risk limit holds for received orders
    bool Riskcekdahil = false; // open cheques and notes count towards it
    QDate Bugun = QDate::currentDate();
    QString Onek; // the prefix whose counter the number came from; empty none
};

// The one writer of orders and quotations, their lines, payment plan and colour/size rows, and of
// the open-order quantities they put on the stock cards (Alinansip for the sale side, Verilensip
// for the purchase side, in base units: what a line has open is Ssasilmik - SsTesmik, so the
// cards always equal what StokMiktarHesapla recounts). Each save and each delete is one
// transaction, retried whole on another user's lock; the stored lines are read inside it.
class SiparisServisi {
public:
    explicit SiparisServisi(ormo::db::Connection& Baglanti);
    ~SiparisServisi();

    // Mod 1 a new order (a copy too: nothing of its source's keys or deliveries is kept), 2 an
    // edit. Satirlar are the lines as entered; a line without a stock card is no line; a stored
    // line missing from them is removed. Refused with a DbError, nothing written, for a number
    // another order has (new orders), an order no longer there or delivered in full, and an
    // account over its risk limit. On return the records hold the keys saved.
    void SiparisKaydet(SiparisKaydi& Baslik, std::vector<SipsatirKaydi>& Satirlar, int Mod,
                       const std::vector<SiparisOdemesi>& Odemeler,
                       const std::vector<IrsRenkBeden>& RenkBedenler = {},
                       const SiparisKayitAyarlari& Ayarlar = {});
    // False when the order is gone.
    bool SiparisGetir(int Sirano, SiparisKaydi& Baslik);
    // The order's lines in line order.
    std::vector<SipsatirKaydi> SiparisSatirlari(int Sirano);
    // The whole order: its open quantities leave the cards, its lines, colour/size rows and
    // payment plan go, the change log gets the delete. False when it is already gone.
    bool SiparisBelgesiSil(int Sirano);

private:
    void kaydet(SiparisKaydi& b, std::vector<SipsatirKaydi>& satirlar, int mod,
                const std::vector<SiparisOdemesi>& odemeler,
                const std::vector<IrsRenkBeden>& renkler, const SiparisKayitAyarlari& a);
    void SiparisBasligiKaydet(SiparisKaydi& b, int mod,
                              const std::vector<SiparisOdemesi>& odemeler);
    void SipsatirlariKaydet(const SiparisKaydi& b, std::vector<SipsatirKaydi>& satirlar,
                            const std::vector<SipsatirKaydi>& kayitli);
    void SipsatrenkKaydet(const SiparisKaydi& b, const std::vector<SipsatirKaydi>& satirlar,
                          const std::vector<IrsRenkBeden>& renkler);

    ormo::db::Connection& baglanti_;
    ormo::db::Query QK_Temp;
    ormo::db::Query QK_sipekle;
    ormo::db::Query QK_sipduzelt;
    ormo::db::Query QK_sipsatekle;
    ormo::db::Query QK_sipsatduzelt;
};

// Miktar more (negative: less) of card Stsirano on order in an order of working type Calistipi:
// Alinansip for 2 (sale), Verilensip for 1.
void SiparisKartToplamGuncelle(ormo::db::Connection& Baglanti, int Stsirano, int Calistipi,
                               double Miktar);

// The number F8 proposes for an order of type Stur from what is typed: the typed text followed by
// the highest number after it among the orders of that type plus one, in the width of the newest
// ("A" after A0009 and A0010 gives A0011; with none yet A1). Null when such a number has a letter
// where the number stands.
QString SiparisBelgeNoOner(ormo::db::Connection& Baglanti, const QString& Yazilan, int Stur);

// Where the number guard keeps the orders' numbers: one number for one order or quotation,
// whatever its type.
const ormo::db::NumberColumn& SiparisNumaraSutunu();
QString SiparisBelgeNoMevcutMesaji();
QString SiparisRiskMesaji();
