#pragma once

#include "cashbank/bankahar_record.h"
#include "platform/db/query.h"

#include <QString>
#include <functional>

struct PerHareket;

namespace ormo::db {
class Connection;
}

// The one way a bank movement is saved, read and deleted with the rows its type calls for in
// other areas: the current-account movement (types 4, 5), the expense row (9, 14), the income
// row (17), the staff payment (13), the cash movement (types whose Bhartip.Nakit is 1), the
// account-closing row kept by the movement window, and the running totals of the accounts. Each
// save and delete is one transaction (joining the caller's), retried whole on another user's lock;
// keys are taken inside it, so every row is written with its links or none is.
//
// Staff payments (type 13) are refused: the staff movements are not part of this build.
class BankaHareketServisi {
public:
    explicit BankaHareketServisi(ormo::db::Connection& Baglanti);

    // Saves Kayit by its Kayitmodu (1 new, any other an edit of Kayit.Sirano). The type's
    // caption, direction and cash flag are loaded from Tur. On return the record holds every key
    // written: Sirano, Crharno, Gidharno, Gelharno, Kasaharno. An edit takes the old amounts
    // and accounts from the stored row, read under the save's lock.
    void BankaHareketKaydet(BankaHareket& Kayit);
    // The save and the movement's account-closing row together, as the movement window saves.
    void BankaharGirisKaydet(BankaHareket& Kayit);
    // Bulundu 255 when there is no such movement.
    void BankaHareketGetir(int Sirano, BankaHareket& Kayit);
    // The row alone, with its totals taken back (Dovizli set as the save sets it).
    void BankaHareketSil(BankaHareket& Kayit);
    // The current-account movement of types 4 and 5, with its amounts off the account card.
    void BankaCariHareketSil(const BankaHareket& Kayit);
    // The closing row (Heskapat Tip 5) of the movement: rewritten when it has one (what it has
    // closed kept), else inserted.
    void BankaHesapKapatYaz(const BankaHareket& Kayit);
    void BankaHesapKapatSil(int Sirano);
    // The movement with every row linked to it, as the movement window deletes: the totals taken
    // back, the current-account, cash, expense or income row and the closing row. False when the
    // movement was gone already; a movement posted to the ledger meanwhile is refused.
    bool BankaHareketiBaglantilariylaSil(int Sirano);

    // Tests only: runs after each step of a save or delete with the step's number.
    std::function<void(int Adim)> ArayaGir;

    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Banhekle;
    ormo::db::Query QK_Banhduzelt;
    ormo::db::Query QK_Gengekle;
    ormo::db::Query QK_Gengduzelt;
    ormo::db::Query QK_Gengelekle;
    ormo::db::Query QK_Gengelduz;
    ormo::db::Query K_Kasahekle;
    ormo::db::Query K_Kashduz;
    ormo::db::Query QK_Heskapekle;
    ormo::db::Query QK_Heskapduz;

private:
    void kaydet(BankaHareket& k);
    void adim(int n) const;
    void eskiDegerleriOku(BankaHareket& k);
    void dovizliBelirle(BankaHareket& k);
    void cariHareketYaz(BankaHareket& k, int Mod);
    void giderYaz(BankaHareket& k, int Mod);
    void gelirYaz(BankaHareket& k, int Mod);
    void personelHareketiYaz(BankaHareket& k, int Mod);
    bool perharOku(int Perharkod, PerHareket& p);
    void kasaHareketiYaz(BankaHareket& k, int Mod);

    ormo::db::Connection& baglanti_;
};

// "Banka Hareketine Ait Bilgiler Bulunamadı !.."
QString BankaHareketiBulunamadiMesaji();
// "Bu Hareket Muhasebeleştirilmiş. Silemezsiniz !.."
QString BankaHareketiSilinemezMesaji();
