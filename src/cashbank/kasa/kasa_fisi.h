#pragma once

#include "cashbank/kasahar_record.h"

#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The box's own slips: openings (98), shortages (90), surpluses (91), transfers (88, with the
// incoming 89 in the other box) and currency purchases and sales (84 to 87, each with its
// counter movement). A pair points at each other through Virkasahar and shares one Keyvalue.
// Each save is one transaction, retried whole on another user's lock: the movement, its
// counter movement and the link are all written, or none is.

// The slip kind of a cash type: 1 opening, 2 transfer, 3 shortage, 4 surplus, 5 purchase,
// 6 sale; 0 for a type that is no slip.
int KasaFisiTuru(int Tur);
// A stored description without the prefix the save puts in front of it.
QString KasaFisiAciklamasi(const QString& Aciklama);

// The slip as its dialog filled it: the own movement (Aciklama the text typed, without any
// prefix), and the codes of the own and the other box.
struct KasaFisi {
    KasaHareket Kayit;
    QString Kasakod;
    QString Digerkasakod;
};

class KasaFisiServisi {
public:
    explicit KasaFisiServisi(ormo::db::Connection& Baglanti);

    // A new slip: its key is taken inside the save (a Keyvalue too, when it has none); both are
    // left in Fis.Kayit.
    void KasaFisiGir(KasaFisi& Fis);
    // The slip Fis.Kayit.Sirano changed, its counter movement with it (written anew when it is
    // missing).
    void KasaFisiDuzelt(KasaFisi& Fis);

    // Tests only: runs between the slip's movement and its counter movement.
    std::function<void()> ArayaGir;

private:
    void kaydet(KasaFisi& Fis, int Mod);
    // The counter movement of a transfer or an exchange (VirmanKarsiHareketYaz,
    // DovizKarsiHareketYaz): Mod 1 inserts it, 2 rewrites the one that points back at the
    // slip, or inserts one when it is gone. Returns its key.
    int karsiYaz(const KasaHareket& Kayit, int Mod);

    ormo::db::Connection& baglanti_;
};
