#pragma once

#include "cheques/senet_record.h"
#include "platform/db/query.h"

#include <QDate>
#include <QString>
#include <functional>

struct CariHareket;

namespace ormo::db {
class Connection;
}

// A note's kind row (Sentip): its title, side (1 received, 2 given) and the current-account
// movement type entering a note of the kind posts (0: none).
struct SenetTipi {
    int Senettip = 0;
    QString Tipprompt;
    int Calistipi = 0;
    int Crhartip = 0;
    bool Bulundu = false;
};

// The one way notes are saved and deleted with what they post: the current-account movement
// (through the movement service), the Senet row, the first history row and the account-closing
// row. Each save and delete is one transaction (joining the caller's), retried whole on another
// user's lock; keys are taken inside it, the number is checked again against the stored notes
// and the stored row is read again under its lock, so that what is reversed is what is stored
// and a note another user moved or posted meanwhile is refused.
class SenetServisi {
public:
    explicit SenetServisi(ormo::db::Connection& Baglanti);

    // Fills the record's kind, side and movement type; an unknown kind leaves it as it was.
    SenetTipi SenetTipYukle(SenetKaydi& Kayit, int Stur);
    // Bulundu -1 when there is no such note.
    void SenetGetir(int Ssirano, SenetKaydi& Kayit);
    // Mod 1: a new note (its key left in Kayit.Ssirano); 2: an edit of Kayit.Ssirano, refused as
    // the portfolio refuses on the stored row. The closing row (Tip 4) is written with it.
    void SenetKaydet(int Mod, SenetKaydi& Kayit);
    // The note with its movement, its history and its closing row, after the portfolio's
    // refusals on the stored row. False when it was gone already.
    bool SenetKaydiSil(int Ssirano);

    // The note's own movement, posted (Mod 1) or re-posted (2) unless the kind posts none or is
    // carried over; its key is left in Kayit.Scrhar.
    void SenetCariHareketKaydet(int Mod, CariHareket& Hareket, SenetKaydi& Kayit);
    // The history row of a new note: -1 to 0 on its transaction date.
    void SenetIlkDurumYaz(const SenetKaydi& Kayit);
    // The closing rows of a note (Tip 4; none for carried-over kinds) and of its return or
    // take-back (Tip 7, every kind, with the return date). A Tip 4 row rewritten keeps what it
    // has closed; a Tip 7 row starts afresh.
    void SenetHeskapatYaz(const SenetKaydi& Kayit);
    void SenetHeskapatSil(int Ssirano);
    void SenetIadeHeskapatYaz(const SenetKaydi& Kayit, int Mod, const QDate& IadeTarihi);
    void SenetIadeHeskapatSil(int Ssirano);
    // The entry dialog's number checks: another note holds Ssenetno in any letter case (in an
    // edit only when the number changed). Empty when none applies.
    QString SenetNoEngeli(int Mod, const SenetKaydi& Kayit);

    // Tests only: runs after each step of a save or delete with the step's number.
    std::function<void(int Adim)> ArayaGir;

    ormo::db::Query QK_Temp;
    ormo::db::Query QK_Senetekle;
    ormo::db::Query QK_Senetduzelt;
    ormo::db::Query QK_Sendurum;
    ormo::db::Query QK_Heskapekle;
    ormo::db::Query QK_Heskapduz;

private:
    void adim(int n) const;
    bool sakliSenetOku(int Ssirano, SenetKaydi& Sakli);
    void kapatmaSatiriYaz(const SenetKaydi& Kayit, int Tip, int Mod, const QDate& Islemtarih);
    void kapatmaSatiriSil(int Ssirano, int Tip);

    ormo::db::Connection& baglanti_;
};

// The movement a note posts, filled from the note; every movement of its statuses starts here.
void SenetCariHareketHazirla(CariHareket& Hareket, const SenetKaydi& Kayit);

// The stamp duty a note of Tutar needs: Oran per thousand and Sabit on top, unrounded.
double GerekliPulTutari(double Tutar, double Oran, double Sabit);
// The hour and minute as typed, joined by a colon ("9" and "5" give "9:5"), at most 5 long.
QString SenetSaati(const QString& Saat, const QString& Dakika);

// The portfolio's refusals of an edit and a delete, in its order; empty when none applies.
QString SenetDuzeltmeEngeli(const SenetKaydi& Kayit);
QString SenetSilmeEngeli(const SenetKaydi& Kayit);

// "Senede Ait Bilgiler Bulunamadı !.." and "Senet Tipi Bulunamadı !.."
QString SenetBulunamadiMesaji();
QString SenetTipiBulunamadiMesaji();
