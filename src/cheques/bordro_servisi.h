#pragma once

#include "cheques/bordro_record.h"
#include "platform/db/query.h"

#include <QString>
#include <functional>
#include <vector>

namespace ormo::db {
class Connection;
}

// A bordereau kind row (Bortip): its title and the side of its movement.
struct BordroTipi {
    int Bortip = 0;
    QString Tipprompt;
    int Calistipi = 0;
    bool Bulundu = false;
};

// One line as the entry dialog hands it over. Satir.Sirano is the stored line's key (0 for a
// line added in the dialog); Durum 1 added (typed or picked), 2 loaded, 9 removed; Cekdurum the
// cheque's status when the line was loaded or picked.
struct BordroSatiri {
    BorsatirKaydi Satir;
    int Durum = 1;
    int Cekdurum = 0;
};

// The one way bordereaux are saved and deleted with everything they cause: the movement that
// covers the bordereau, its header and lines, the cheques it writes, the statuses it gives
// portfolio cheques (through the status engine), the bank's cheques-at-collection total and its
// account-closing row. A save and a delete are one transaction each, retried whole; keys and the
// bordereau and document numbers are taken inside it, and every cheque is read again under its
// lock: one that is no longer where the bordereau saw it, or that another bordereau carries
// meanwhile, refuses the save.
class BordroServisi {
public:
    explicit BordroServisi(ormo::db::Connection& Baglanti);

    BordroTipi BordroTipYukle(int Btur);
    void BorbasOku(int Sirano, BorbasKaydi& Kayit);
    // The stored lines with their cheques' statuses, in line order (state 2).
    std::vector<BordroSatiri> BordroSatirlariYukle(int Bordrosira);

    // Mod 1 new (its key left in Kayit.Sirano), 2 an edit of Kayit.Sirano. Lines in state 1 and
    // 2 whose Tutar is not 0 are saved, lines in state 9 taken back; the keys of new lines and
    // cheques are left in Satirlar.
    void BordroKaydet(int Mod, BorbasKaydi& Kayit, std::vector<BordroSatiri>& Satirlar);
    // The bordereau with its cheques, statuses, movement, closing row and history. False when
    // it was gone already.
    bool BordroSil(int Sirano);
    // Why the bordereau may not be deleted as it is stored now: posted, or a cheque of it moved
    // in the portfolio; empty when nothing stops it (the delete checks again).
    QString BordroSilmeEngeli(int Sirano);

    // One status change a bordereau causes, with its history row carrying the bordereau's key.
    void CekDurumKaydet(int Bordrono, int Ceksirano, int Cektip, int Crsirano, const QDate& Tarih,
                        int Eski, int Yeni, int Banka, int Cirocari);

    // Tests only: runs after each step of a save or delete with the step's number.
    std::function<void(int Adim)> ArayaGir;

    ormo::db::Query QK_Temp;

private:
    void adim(int n) const;
    void numaralariAl(int Mod, const BorbasKaydi& Kayit, const BorbasKaydi& Sakli);
    void cekleriDenetle(const BorbasKaydi& Kayit, const std::vector<BordroSatiri>& Satirlar);
    void hareketYaz(int Mod, BorbasKaydi& Kayit);
    void satirlariYaz(BorbasKaydi& Kayit, std::vector<BordroSatiri>& Satirlar);
    void cikanlariGeriAl(const BorbasKaydi& Kayit, const std::vector<BordroSatiri>& Satirlar);
    void kapatmaSatiriYaz(const BorbasKaydi& Kayit);
    void kendiCekiniSil(int Ceksirano);
    QString silmeEngeli(const BorbasKaydi& Kayit, const std::vector<BordroSatiri>& Satirlar);

    ormo::db::Connection& baglanti_;
};

// The status a bordereau of kind Btur gives the cheque of a line: its own typed cheques wait
// (0), an endorsed one 2, one at the bank 3, a returned one 5.
int BordroCekDurumu(int Btur, const BorsatirKaydi& Satir);
// A bordereau's own typed cheque, as against one picked from the portfolio.
bool BordroKendiCeki(int Btur, const BorsatirKaydi& Satir);

// "… sıra nolu çekin durumu bordro dışında düzeltilmiş. Bordroda değişim yapamazsınız."
QString BordroDisiDegisimMesaji(int Ceksirano);
QString BordroBulunamadiMesaji();
QString BordroTipiBulunamadiMesaji();
