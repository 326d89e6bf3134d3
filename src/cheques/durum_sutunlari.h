#pragma once

#include "cheques/belge_alanlari.h"
#include "cheques/durum_degisimi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/core/oturum.h"

#include <QDate>
#include <QString>

// Where one kind of document keeps its status: its table and key, the letter its columns start
// with, the start of its two return-link columns, and its history table with the document's key
// there. Cheques and notes differ only in these names.
struct DurumSutunlari {
    QString Tablo;
    QString Anahtar;
    QString On;
    QString IadeOn;
    QString GecmisTablo;
    QString GecmisAnahtar;
};

// Writes back the status and what it holds, with the changer and the time.
void DurumSatiriYaz(ormo::db::Connection& Baglanti, const DurumSutunlari& Sutunlar,
                    const DurumBelgesi& Belge);
// Deletes the document's history rows not posted to the ledger.
void DurumGecmisiniSil(ormo::db::Connection& Baglanti, const DurumSutunlari& Sutunlar, int Sirano);

// The history record of one kind and its writer's functions.
template <class D> struct GecmisYazimi {
    void (*Baslat)(D&);
    int (*YeniSiraNo)(ormo::db::Query&);
    QString (*EkleSql)();
    void (*Yaz)(ormo::db::Query&, const D&);
    int D::*Belgesira;
    int D::*Tur;
};

// Inserts one history row of a change, stamped with the changer and the time.
template <class D>
void DurumGecmisiYaz(ormo::db::Connection& Baglanti, const GecmisYazimi<D>& Yazim,
                     const DurumGecmisi& g) {
    ormo::db::Query q(Baglanti);
    D d;
    Yazim.Baslat(d);
    d.Sirano = Yazim.YeniSiraNo(q);
    d.*Yazim.Belgesira = g.Belgesira;
    d.Crsirano = g.Crsirano;
    d.*Yazim.Tur = g.Tur;
    d.Tarih = g.Tarih;
    d.Aciklama = g.Aciklama;
    d.Eskidurum = g.Eskidurum;
    d.Yenidurum = g.Yenidurum;
    d.Cirocari = g.Cirocari;
    d.Tahbanka = g.Tahbanka;
    d.Takbanka = g.Takbanka;
    d.Bordrono = g.Bordrono;
    d.Degistiren = BaglantiOturumu(Baglanti).Kullanici.left(8);
    d.Degtarih = QDate::currentDate();
    d.Degsaat = d.Saat;
    ormo::db::Query ekle(Baglanti, Yazim.EkleSql());
    Yazim.Yaz(ekle, d);
}

// Rewrites the bordereau's history row of the same document and statuses; false when there is
// none.
bool BordroGecmisiniGuncelle(ormo::db::Connection& Baglanti, const DurumSutunlari& Sutunlar,
                             const DurumGecmisi& Gecmis);

// Fills the map's reading and writing of a kind: its document read under the save's lock by
// Getir and seen through Belge, its status written back, its history written and reset.
// Sutunlar and Yazim are kept by reference and must last as long as the map.
template <class K, class D>
void DurumYazimlariniBagla(DurumHaritasi& Harita, const DurumSutunlari& Sutunlar,
                           const GecmisYazimi<D>& Yazim, K (*Getir)(ormo::db::Connection&, int),
                           DurumBelgesi (*Belge)(const K&)) {
    using ormo::db::Connection;
    const DurumSutunlari* s = &Sutunlar;
    const GecmisYazimi<D>* y = &Yazim;
    Harita.Oku = [s, Getir, Belge](Connection& c, int Sirano, DurumBelgesi& b) {
        if (!BelgeSatiriKilitle(c, s->Tablo, s->Anahtar, Sirano))
            return false;
        b = Belge(Getir(c, Sirano));
        return true;
    };
    Harita.Yaz = [s](Connection& c, const DurumBelgesi& b) { DurumSatiriYaz(c, *s, b); };
    Harita.GecmisYaz = [y](Connection& c, const DurumGecmisi& g) { DurumGecmisiYaz(c, *y, g); };
    Harita.BordroGecmisiYaz = [s, y](Connection& c, const DurumGecmisi& g) {
        if (!BordroGecmisiniGuncelle(c, *s, g))
            DurumGecmisiYaz(c, *y, g);
    };
    Harita.GecmisiSil = [s](Connection& c, int Sirano) { DurumGecmisiniSil(c, *s, Sirano); };
}
