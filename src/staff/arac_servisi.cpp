/*
 * Saves, reads and deletes vehicles and their movements, and keeps each movement in step with the
 * stock and account postings it makes. A movement save locks the vehicle's row, settles the slip
 * number, writes the stock posting, then the account posting, and stores the movement row last,
 * because that row holds the keys the two postings return. A delete undoes the postings by the
 * keys in the stored row, not by what a window holds. QK_Temp is shared by the reads and deletes,
 * so one use has to be finished before the next begins.
 */
#include "staff/arac_servisi.h"

#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"
#include "platform/numeric/number_text.h"
#include "stock/stock_error.h"
#include "stock/stock_movement_service.h"

#include <QTime>

using ormo::db::DbError;

namespace {

// The width 15 matches the cut that AracKaydet and PlakaVar apply, so a longer plate is reserved
// and compared in the same shortened form.
const ormo::db::NumberColumn& plakalar() {
    static const ormo::db::NumberColumn n{QStringLiteral("Araclar"), QStringLiteral("Araclar"),
                                          QStringLiteral("Aracplaka"), 15,
                                          QStringLiteral("Sirano")};
    return n;
}

const ormo::db::NumberColumn& fisNumaralari() {
    static const ormo::db::NumberColumn n{QStringLiteral("Arachar"), QStringLiteral("Arachar"),
                                          QStringLiteral("Fisno"), 10, QStringLiteral("Sirano")};
    return n;
}

// What the stored movement has, read under the save's lock: what its postings undo.
struct SakliAracHareketi {
    // Stays false when the row is gone; the keys are then 0 as well, so test this before reading 0
    // as "no posting".
    bool Var = false;
    QString Fisno;
    int Stharkod = 0;
    int Crharkod = 0;
};

SakliAracHareketi sakliAracHareketi(ormo::db::Query& q, int Sirano) {
    // Must run inside a save: the lock clause holds the row until the transaction ends, so the
    // keys read here stay true while the postings are changed.
    q.setSql(
        QStringLiteral("SELECT Fisno, Stharkod, Crharkod FROM Arachar WHERE Sirano = :Sirano") +
        q.connection().dialect().forUpdate());
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    SakliAracHareketi s;
    s.Var = !q.eof();
    if (s.Var) {
        s.Fisno = q.asText(QStringLiteral("Fisno"));
        s.Stharkod = q.asInt(QStringLiteral("Stharkod"));
        s.Crharkod = q.asInt(QStringLiteral("Crharkod"));
    }
    // Closed before returning, because AracharHareketleriyleSil uses the same query again for its
    // delete.
    q.close();
    return s;
}

// The vehicle's row under the save's lock: a movement saved and the vehicle's delete wait for
// each other, so that no movement is left on a vehicle that is gone. False when it is gone.
bool aracKilitle(ormo::db::Connection& c, int Sirano) {
    return !c.scalar(QStringLiteral("SELECT Sirano FROM Araclar WHERE Sirano = :Sirano") +
                         c.dialect().forUpdate(),
                     {{QStringLiteral("Sirano"), Sirano}})
                .isNull();
}

bool kayitVar(ormo::db::Connection& c, const QString& sql, const QString& alan,
              const QVariant& deger) {
    // COUNT(*) gives a row even when nothing matches, so no test for null is needed.
    return c.scalar(sql, {{alan, deger}}).toInt() > 0;
}

// A refusal of the stock writer reaches the windows as every other refusal of the save.
template <class F> void stokYazicisiyla(F&& yaz) {
    try {
        yaz();
    } catch (const StokKayitHatasi& e) {
        // Still an exception, so the save is left before the account posting and the movement row
        // are written.
        throw DbError(e.message());
    }
}

} // namespace

QString PlakaGirilmeliMesaji() {
    return QStringLiteral("Plakayı Girmelisiniz !..");
}

QString PlakaMevcutMesaji() {
    return QStringLiteral("Bu Plakalı Bir Araç Mevcuttur !..");
}

QString AracFisnoMevcutMesaji() {
    return QStringLiteral("Bu Fiş Noda Bir Hareket Mevcuttur !..");
}

QString AracBulunamadiMesaji() {
    return QStringLiteral("Araç Bulunamadı !..");
}

QString AracHareketiBulunamadiMesaji() {
    return QStringLiteral("Araç Hareketi Bulunamadı !..");
}

QString HareketliAracSilinmezMesaji() {
    return QStringLiteral("Hareketi Olan Kartı Silemezsiniz !..");
}

// A plate of 10, a stock code of 20, the comma and ",(" make exactly 33, so the first cut spares
// fields of full width. Seven characters remain: " LT)" takes four, which leaves three for the
// quantity. After a full 33, a quantity of four characters loses the closing bracket to the second
// cut.
QString AracYakitAciklamasi(const QString& Plaka, const QString& Stokkod, double Miktar) {
    const QString bas = QString(Plaka + u',' + Stokkod + QStringLiteral(",(")).left(33);
    return QString(bas + ormo::numeric::plainNumber(Miktar) + QStringLiteral(" LT)")).left(40);
}

// The four write statements get their SQL once and are used again by later saves, while QK_Temp
// gets its text at each use. The stock and account writers share this connection, which puts their
// writes in the same transaction as the movement.
AracServisi::AracServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti), QK_Temp(Baglanti), QK_Aracekle(Baglanti, AraclarEkleSql()),
      QK_Aracduzelt(Baglanti, AraclarDuzeltSql()), QK_Arachekle(Baglanti, AracharEkleSql()),
      QK_Arachduzelt(Baglanti, AracharDuzeltSql()),
      stok_(std::make_unique<StokHareketServisi>(Baglanti)),
      cari_(std::make_unique<CariHareketServisi>(Baglanti)) {}

// Defined here because the header only forward-declares the two writers, and unique_ptr needs
// their full types to delete them.
AracServisi::~AracServisi() = default;

void AracServisi::AracGetir(int Sirano, AracKart& Kayit) {
    AraclarOku(Sirano, QK_Temp, Kayit);
}

void AracServisi::AracKaydet(AracKart& Kayit) {
    // The body can run more than once when another user's lock makes the save retry, so its
    // changes go into k and not into Kayit.
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](AracKart& k) {
        if (k.Aracplaka.trimmed().isEmpty())
            throw DbError(PlakaGirilmeliMesaji());
        // Whatever is not 2 is inserted, including the 0 a read leaves, so a card that was read
        // must be set to 2 before it is saved back.
        if (k.Kayittip != 2) {
            if (!ormo::db::takeNumber(baglanti_, plakalar(), k.Aracplaka.left(15)))
                throw DbError(PlakaMevcutMesaji());
            AraclarYaz(QK_Aracekle, k);
            return;
        }
        const QString eski =
            baglanti_
                .scalar(QStringLiteral("SELECT Aracplaka FROM Araclar WHERE Sirano = :Sirano"),
                        {{QStringLiteral("Sirano"), k.Sirano}})
                .toString();
        // Compared after the cut to 15; otherwise a longer text would look like a changed plate at
        // each save.
        if (eski != k.Aracplaka.left(15)) {
            // Edited plates may repeat another vehicle's; the reservation follows the vehicle.
            ormo::db::releaseNumber(baglanti_, plakalar(), eski);
            ormo::db::takeNumber(baglanti_, plakalar(), k.Aracplaka.left(15), k.Sirano);
        }
        AraclarYaz(QK_Aracduzelt, k);
    });
}

bool AracServisi::AracSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        if (!aracKilitle(baglanti_, Sirano))
            return true;
        // Counted after the lock: a movement save holds the vehicle's row, so it has ended before
        // this runs. Counting first could miss a movement still being saved.
        if (kayitVar(baglanti_,
                     QStringLiteral("SELECT COUNT(*) FROM Arachar WHERE Aracsira = :Aracsira"),
                     QStringLiteral("Aracsira"), Sirano))
            return false;
        // The plate comes from the stored row, so this has to precede AraclarSil.
        ormo::db::releaseNumber(
            baglanti_, plakalar(),
            baglanti_
                .scalar(QStringLiteral("SELECT Aracplaka FROM Araclar WHERE Sirano = :Sirano"),
                        {{QStringLiteral("Sirano"), Sirano}})
                .toString());
        AraclarSil(Sirano, QK_Temp);
        return true;
    });
}

// Takes no lock: another user can take the plate between this answer and the save, where
// takeNumber decides.
bool AracServisi::PlakaVar(const QString& Aracplaka) {
    return kayitVar(baglanti_,
                    QStringLiteral("SELECT COUNT(*) FROM Araclar WHERE Aracplaka = :Aracplaka"),
                    QStringLiteral("Aracplaka"), Aracplaka.left(15));
}

// An empty slip number counts as free without asking the database.
bool AracServisi::FisnoVar(const QString& Fisno) {
    return !Fisno.isEmpty() &&
           kayitVar(baglanti_, QStringLiteral("SELECT COUNT(*) FROM Arachar WHERE Fisno = :Fisno"),
                    QStringLiteral("Fisno"), Fisno.left(10));
}

QString AracServisi::AracharTipYukle(AracHareket& Kayit) {
    QK_Temp.setSql(QStringLiteral("SELECT Aciklama, Crharno, Stharno FROM Arachtip WHERE Sirano "
                                  "= :Tur"));
    QK_Temp.bind(QStringLiteral("Tur"), Kayit.Tur);
    QK_Temp.open();
    const bool bulundu = !QK_Temp.eof();
    // Set to 0 for an unknown type, so that posting types left from an earlier choice do not make
    // stokIsle and cariIsle post.
    Kayit.Crharno = bulundu ? QK_Temp.asInt(QStringLiteral("Crharno")) : 0;
    Kayit.Stharno = bulundu ? QK_Temp.asInt(QStringLiteral("Stharno")) : 0;
    const QString ad = bulundu ? QK_Temp.asText(QStringLiteral("Aciklama")) : QString();
    QK_Temp.close();
    return ad;
}

void AracServisi::AracharGetir(int Sirano, AracHareket& Kayit) {
    AracharOku(Sirano, QK_Temp, Kayit);
}

// Brings the stock side in line with the type: removes a posting the type no longer calls for, or
// writes one, and leaves its key in h for the movement row. It must therefore run before
// AracharYaz.
void AracServisi::stokIsle(AracHareket& h, bool yeni) {
    if (h.Stharno == 0) {
        // A type that takes nothing out of stock keeps no stock movement.
        if (h.Stharkod != 0)
            stok_->StokHareketBaglantilariylaSil(h.Stharkod);
        // Cleared so that the movement row does not keep the key of a deleted posting.
        h.Stharkod = 0;
        return;
    }
    StokHarBilgi s;
    StokharTemizle(s);
    s.Stharkod = yeni ? 0 : h.Stharkod;
    s.Stfisno = h.Fisno;
    s.Stsirano = h.Stsirano;
    s.Sttarih = h.Tarih;
    s.Stsaat = h.Saat;
    s.Stislem = 2;
    s.Sttur = s.Sthartip = h.Stharno;
    s.Calistipi = 2;
    s.Stfiyat = s.Stnetfiy = h.Fiyat;
    s.Stadet = s.Stasilmik = h.Miktar;
    s.Staciklama = AracYakitAciklamasi(h.Plaka, h.Stokkod, h.Miktar);
    // Mode 1 inserts and 2 rewrites. An edit from a type without stock to one with it has yeni
    // false but Stharkod 0, so it inserts as well.
    stokYazicisiyla([&] { stok_->StokHareketKaydet(s, yeni || s.Stharkod == 0 ? 1 : 2, false); });
    h.Stharkod = s.Stharkod;
}

// The account counterpart of stokIsle, with the same three outcomes: remove, insert or rewrite,
// and the key left in h.
void AracServisi::cariIsle(AracHareket& h, bool yeni) {
    if (h.Crharno == 0) {
        if (h.Crharkod != 0) {
            CariHareket c;
            cari_->CariHareketSil(h.Crharkod, c);
        }
        h.Crharkod = 0;
        return;
    }
    // Tested after the type, so a movement that posts to no account can be saved without one. The
    // stock posting is already written here; the exception ends the save and takes it back.
    if (h.Crsirano == 0)
        throw DbError(QStringLiteral("Bir Cari Hesap Seçmelisiniz !.."));
    CariHareket c;
    CariharTemizle(c);
    c.Cariharkod = yeni ? 0 : h.Crharkod;
    c.Carifisno = h.Fisno;
    c.Crsirano = h.Crsirano;
    c.Tarih = c.Valor = QDateTime(h.Tarih, QTime(0, 0));
    c.Saat = h.Saat;
    c.Islem = 1;
    c.Tur = h.Crharno;
    // The account moves by money, the stock by quantity: with h.Miktar 50 and h.Tutar 2000 the
    // stock posting carries 50 and this one 2000.
    c.Miktar = h.Tutar;
    // A plate of 10 and the 16 characters after it make exactly 26, so the cut touches longer
    // plates only.
    c.Aciklama = QString(h.Plaka + QStringLiteral(" Kodlu Araç İçin")).left(26);
    cari_->CariHareketKaydet(c, yeni || c.Cariharkod == 0 ? 1 : 2);
    h.Crharkod = c.Cariharkod;
}

void AracServisi::AracharKaydet(AracHareket& Kayit) {
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](AracHareket& h) {
        const bool yeni = h.Kayittip != 2;
        if (h.Aracsira == 0)
            throw DbError(PlakaGirilmeliMesaji());
        // Another user may have deleted the vehicle since the dialog offered it.
        if (!aracKilitle(baglanti_, h.Aracsira))
            throw DbError(AracBulunamadiMesaji());
        if (yeni) {
            // A copy gets postings of its own; those of the copied movement stay.
            h.Stharkod = h.Crharkod = 0;
            if (!ormo::db::takeNumber(baglanti_, fisNumaralari(), h.Fisno.left(10)))
                throw DbError(AracFisnoMevcutMesaji());
        } else {
            // A delete of the same movement meets this save at the row: it either waits, or has
            // finished and shows here as Var false.
            const SakliAracHareketi s = sakliAracHareketi(QK_Temp, h.Sirano);
            if (!s.Var)
                throw DbError(AracHareketiBulunamadiMesaji());
            // What the postings follow is what is stored, not what the dialog read.
            h.Stharkod = s.Stharkod;
            h.Crharkod = s.Crharkod;
            if (s.Fisno != h.Fisno.left(10)) {
                // Edited slip numbers are not compared; the reservation follows the movement.
                ormo::db::releaseNumber(baglanti_, fisNumaralari(), s.Fisno);
                ormo::db::takeNumber(baglanti_, fisNumaralari(), h.Fisno.left(10), h.Sirano);
            }
        }
        stokIsle(h, yeni);
        if (ArayaGir)
            ArayaGir();
        cariIsle(h, yeni);
        AracharYaz(yeni ? QK_Arachekle : QK_Arachduzelt, h);
        // The old values move up to what was just written, so a record kept open and saved again
        // starts from this save.
        h.EskiStsirano = h.Stsirano;
        h.EskiCrsirano = h.Crsirano;
        h.EskiMiktar = h.Miktar;
        h.EskiTutar = h.Tutar;
    });
}

bool AracServisi::AracharHareketleriyleSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        // Of two users deleting the same movement, the second finds Var false and does not take
        // the postings back again.
        const SakliAracHareketi s = sakliAracHareketi(QK_Temp, Sirano);
        if (!s.Var)
            return false;
        if (s.Crharkod != 0) {
            CariHareket c;
            cari_->CariHareketSil(s.Crharkod, c);
        }
        // The stock movement with its quantity off the card's out total.
        if (s.Stharkod != 0)
            stok_->StokHareketBaglantilariylaSil(s.Stharkod);
        ormo::db::releaseNumber(baglanti_, fisNumaralari(), s.Fisno);
        AracharSil(Sirano, QK_Temp);
        return true;
    });
}
