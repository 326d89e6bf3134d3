#pragma once

#include "cheques/cek_record.h"
#include "platform/db/query.h"

#include <QDate>
#include <QString>
#include <functional>

struct CariHareket;
struct FiltreKosulu;

namespace ormo::db {
class Connection;
}

// A cheque's kind row (Cektip): its title, side (1 received, 2 given) and whether entering a
// cheque of the kind posts a current-account movement (Crhartip not 0).
struct CekTipi {
    int Cektip = 0;
    QString Tipprompt;
    int Calistipi = 0;
    int Crhartip = 0;
    bool Bulundu = false;
};

// The one way cheques are saved and deleted with what they post: the current-account movement
// (through the movement service), the Cek row, the issued-cheques total of a given cheque's
// bank account, the first history row and the account-closing row. Each save and delete is one
// transaction (joining the caller's), retried whole on another user's lock; keys are taken
// inside it and the stored row is read again under its lock, so what is reversed is what is
// stored and a cheque another user moved or posted meanwhile is refused.
class CekServisi {
public:
    explicit CekServisi(ormo::db::Connection& Baglanti);

    CekTipi CekTipYukle(int Ctur);
    // Bulundu -1 when there is no such cheque.
    void CekGetir(int Csirano, CekKaydi& Kayit);
    // Mod 1: a new cheque (its key left in Kayit.Csirano); 2: an edit of Kayit.Csirano, refused
    // as the portfolio refuses on the stored row. The closing row (Tip 3) is written with it.
    void CekKaydet(int Mod, CekKaydi& Kayit);
    // The cheque with its movement, its issued-cheques amount, its history and its closing row,
    // after the portfolio's refusals on the stored row. False when it was gone already.
    bool CekKaydiSil(int Csirano);

    // The cheque's own movement, posted (Mod 1) or re-posted (2) unless the kind posts none, the
    // cheque came with a bordereau or is carried over; its key is left in Kayit.Ccrhar.
    void CekCariHareketKaydet(int Mod, CariHareket& Hareket, CekKaydi& Kayit);
    // A cheque another program kept, under its own key: the row and its first history row in
    // one save; it posts no movement and no bank total.
    void CekAktarKaydet(CekKaydi& Kayit);
    // The history row of a new cheque: -1 to 0 on its transaction date.
    void CekIlkDurumYaz(const CekKaydi& Kayit);
    // The closing rows of a cheque (Tip 3; none for carried-over kinds nor for a bordereau's
    // cheques, whose bordereau has its own row) and of its return (Tip
    // 6, every kind, with the return date). A Tip 3 row rewritten keeps what it has closed.
    void CekHeskapatYaz(const CekKaydi& Kayit, int Mod);
    void CekHeskapatSil(int Csirano);
    void CekIadeHeskapatYaz(const CekKaydi& Kayit, int Mod, const QDate& IadeTarihi);
    void CekIadeHeskapatSil(int Csirano);
    // The carried-over operations on a received carried-over cheque (kind 4), each one update
    // of the stored row, refused with the portfolio's text when the kind or the status is not
    // theirs; none posts a movement, a history row or a bank total. Islem 1 endorses it to
    // account Hedef (status 2), 2 takes the endorsement back, 3 hands it to bank account Hedef for
    // collection (status 3), 4 takes it back from the bank.
    void CekDevirIslemi(int Csirano, int Islem, int Hedef = 0);
    // The endorsement check of one cheque: a received cheque (kind 2) out of the endorsed status
    // that still names an endorsee or an endorsement movement. CiroKalintisi tells what is left:
    // 0 nothing to mend, 1 the links alone, 2 the endorsement movement stands as well.
    // CiroKalintisiTemizle mends it in one transaction on the stored row: the movement deleted
    // (its stored amount off the card it stands on) when HareketiSil, the links cleared; refused
    // with "Bu Çek Durumu İle İlgili Bir Hata Bulunamadı !.." when nothing is left to mend.
    int CekCiroKalintisi(int Csirano);
    void CekCiroKalintisiTemizle(int Csirano, bool HareketiSil);
    // The status repair over the cheques a list shows (Kaynak: its FROM with the joins, Kosul
    // its conditions): each cheque with history takes the new status of its last history row;
    // then every history row from the bank for collection (3) into the bank (4) without the
    // holding bank gets the collecting one. One transaction; posts nothing.
    void CekDurumlariniDuzelt(const QString& Kaynak, const FiltreKosulu& Kosul);
    // Kind 1 only: Tutar onto Kesilencek of the bank account.
    void CekBankaToplamIsle(int Bansirano, int Ctur, double Tutar);

    // Tests only: runs after each step of a save or delete with the step's number.
    std::function<void(int Adim)> ArayaGir;
    // Set by the bordereau save: the cheques a bordereau wrote are edited and deleted through
    // it, so its own writes pass the refusal that sends everyone else to the bordereau.
    bool Bordrodan = false;

    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Cekekle;
    ormo::db::Query QK_Cekduzelt;
    ormo::db::Query QK_Cekdurum;
    ormo::db::Query QK_Heskapekle;
    ormo::db::Query QK_Heskapduz;

private:
    void adim(int n) const;
    bool sakliCekOku(int Csirano, CekKaydi& Sakli);
    void kapatmaSatiriYaz(const CekKaydi& Kayit, int Tip, int Mod, const QDate& Islemtarih);
    void kapatmaSatiriSil(int Csirano, int Tip);

    ormo::db::Connection& baglanti_;
};

// The movement a cheque posts, filled from the cheque; the stored values are its writer's.
void CekCariHareketHazirla(CariHareket& Hareket, const CekKaydi& Kayit);

// The portfolio's refusals of an edit and a delete, in its order; empty when none applies.
// Bordrodan: the bordereau's own write, which the bordereau refusal does not stop.
QString CekDuzeltmeEngeli(const CekKaydi& Kayit, bool Bordrodan = false);
QString CekSilmeEngeli(const CekKaydi& Kayit, bool Bordrodan = false);

// "Çeke Ait Bilgiler Bulunamadı !.." and "Çek Tipi Bulunamadı !.."
QString CekBulunamadiMesaji();
QString CekTipiBulunamadiMesaji();
// "Bu Çek Durumu İle İlgili Bir Hata Bulunamadı !.."
QString CekCiroHatasiYokMesaji();
