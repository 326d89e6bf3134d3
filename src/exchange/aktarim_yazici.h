#pragma once

#include "exchange/aktarim_adimi.h"
#include "instalments/taksit_kurallari.h"
#include "platform/db/query.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
}
class CariHareketServisi;
class SozlesmeServisi;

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

    // A card whose code, trailing blanks left off, another card has is not written.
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

    ormo::db::Connection& baglanti_;
    AktarimDamgasi damga_;
    std::unique_ptr<CariHareketServisi> cari_;
    std::unique_ptr<SozlesmeServisi> sozlesme_;
    std::unique_ptr<ormo::db::Query> musteriEkle_;
};
