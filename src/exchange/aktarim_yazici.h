#pragma once

#include "exchange/aktarim_adimi.h"
#include "instalments/taksit_kurallari.h"
#include "platform/db/query.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
}
class CariHareketServisi;
class CekServisi;
class SozlesmeServisi;
class StokHareketServisi;

// Who takes the rows over and when: every card, movement and contract written carries it.
struct AktarimDamgasi {
    QString Acan; // 8
    QDate Tarih;
    QString Saat; // "hh:mm"
};

// The key of the instalment customer of a source's number, 0 when there is none.
int KaynakMusteriAnahtari(ormo::db::Connection& Baglanti, int Referansno);
// The VAT group of a rate among the company's rates, empty when none has it.
QString KdvOraninGrubu(ormo::db::Connection& Baglanti, int Oran);

// Inside the batch's transaction, before a row of Tablo (key column Anahtar) carrying the re-run
// mark Isaret is written: takes the mark as a number, so that of two users taking one source
// over at once one writes the row and the other waits for him and leaves it. False when the
// mark is stored or taken already. Okunan, when given, holds the marks the batch found stored
// in one read of its own; without it the stored rows are looked up here. An empty mark passes.
bool AktarimIsaretiAl(ormo::db::Connection& Baglanti, const QString& Tablo, const QString& Anahtar,
                      const QString& Isaret, const QSet<QString>* Okunan = nullptr);

// The writers of a takeover over the owning areas' own writers, one instance a run. Each
// returns whether the row was written: a row that is there already (by the source's key, its
// code or its re-run mark), a movement of an account not found and a row its writer refuses
// are not. Engine errors travel to the caller, whose transaction rolls back.
class AktarimYazici {
public:
    AktarimYazici(ormo::db::Connection& Baglanti, AktarimDamgasi Damga);
    ~AktarimYazici();
    ormo::db::Connection& Baglanti() { return baglanti_; }

    // The record written by its kind.
    bool Yaz(AktarimKaydi& Kayit);
    // Inside one transaction of Kayitlar[Bas, Son): which of their current-account movements'
    // re-run marks are stored already and the cards their codes name, each read in one
    // statement, so that each movement is not looked up by itself; and the keys of their
    // movements (with their cash rows) taken in one step. PartiBitti forgets them.
    void PartiBasla(const std::vector<AktarimKaydi>& Kayitlar, size_t Bas, size_t Son);
    // The same for a batch of another writer: its current-account movements written through
    // CariharAktarYaz, and the keys of the movements its other rows make (an invoice's account
    // and stock movements, bank movements) taken in one step with them.
    struct PartiIcerigi {
        std::vector<const CariHareket*> CariHareketler;
        int DigerCariHareketler = 0;
        int StokHareketleri = 0;
        int BankaHareketleri = 0;
        // Cards without a key of their own, which take theirs from the counter: their keys
        // come in one step only when no card of the batch brings its source's key.
        int CariKartlar = 0;
        int StokKartlar = 0;
    };
    void PartiBasla(const PartiIcerigi& Icerik);
    void PartiBitti();

    // A card without a key (the DOS sources): not written when another card has its code,
    // trailing blanks left off. A card with the source's own key (the database sources): not
    // written when a card has that key; a code another card has gets "-1", "-2" ..., the
    // source code shortened so that the whole stays within 20 characters.
    bool CariKartAktarYaz(CariKart& Kart);
    // The movement's card is found by its code when the key is 0; a movement whose re-run mark
    // (Keyvalue) is stored already is not written again.
    bool CariharAktarYaz(CariHareket& Hareket);
    // A card whose key (when given), code or barcode another card has is not written.
    bool StokkartAktarYaz(StokKartBilgi& Kart);
    // An instalment customer whose source number (Referansno) is stored already is not written.
    bool MusteriAktarYaz(MusteriKaydi& Musteri);
    // The key of the instalment customer of the source's number, 0 when there is none.
    int MusteriAnahtari(int Referansno);

    // A movement whose re-run mark (Keyvalue) is stored already, or whose card is not there,
    // is not written; an account that is not there is left off the movement. A movement its
    // writer refuses (a type that posts to an account, without one) is not written.
    bool StokharAktarYaz(StokHarBilgi& Hareket);
    // An expense definition whose code (or name) a definition has already is not written; a
    // new one takes a key of its own.
    bool GiderAktarYaz(GiderTanimi& Gider);
    // A cheque under the source's key: not written when a cheque has that key; its account
    // only when that card is there, else 0.
    bool CekAktarYaz(CekKaydi& Cek);
    // The next three are given the source's customer number in Musteri and turn it into the
    // customer's key. An instalment of a source customer (its source key in Sensira): not
    // written when the customer is unknown or has it already.
    bool TaksitAktarYaz(TaksitKaydi& Taksit);
    // The summed collections onto the instalment; false when no instalment has that key.
    bool TahsilatAktarYaz(KaynakTahsilat& Tahsilat);
    // A contract of a source with its lines (which move no stock: the source's stock
    // movements come in on their own); not written when the customer has a contract of that
    // description already. The source sale's instalments are moved onto the new contract.
    bool KaynakSozlesmeAktarYaz(KaynakSozlesme& Sozlesme);

    // The work table of the instalments read from a DOS program, emptied, then filled.
    void DisTaksitleriBosalt();
    void DisTaksitYaz(const DisTaksit& Taksit);
    // A new instalment sale with its instalments as the source gave them, numbered and saved by
    // the contract service.
    void SozlesmeAktarYaz(SozlesmeKaydi& Kayit, const std::vector<PlanSatiri>& Plan);

private:
    // Prepared when the run first needs them: a run of cards never touches the contracts.
    CariHareketServisi& cari();
    SozlesmeServisi& sozlesme();
    StokHareketServisi& stok();
    CekServisi& cek();

    ormo::db::Connection& baglanti_;
    AktarimDamgasi damga_;
    std::unique_ptr<CariHareketServisi> cari_;
    std::unique_ptr<SozlesmeServisi> sozlesme_;
    std::unique_ptr<StokHareketServisi> stok_;
    std::unique_ptr<CekServisi> cek_;
    std::unique_ptr<ormo::db::Query> musteriEkle_;
    std::unique_ptr<ormo::db::Query> taksitEkle_;
    bool isaretlerOkundu_ = false;
    QSet<QString> kayitliIsaretler_;
    QHash<QString, int> kartAnahtarlari_; // Carikod -> Crsirano of the batch's movements
};
