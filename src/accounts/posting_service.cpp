/*
 * Writes, reads and deletes current-account movements together with the rows that hang on them: a
 * cash row for cash types, a closing row of Tip 2, and a bank's card balance for type 85. The
 * saves nest: the save with closing calls the plain save, which calls the cash step, and the keys
 * pass along in the record. On an edit or delete the stored row decides what happens to the cash
 * row. The methods share QK_Temp, so a method that reads through it must be done with it before it
 * calls another.
 */
#include "accounts/posting_service.h"

#include "accounts/closing_meeting_transfer_records.h"
#include "cashbank/bank_card_balance.h"
#include "cashbank/kasahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"

namespace {

// How a cash type becomes its cash row.
struct KasaSatiri {
    int Islem;     // also the cash Tur
    bool Giren;    // amount in, else out
    QString Sonek; // appended to the description
    // Goes to the cash row's Degis, unless the movement's own Degis is 3.
    int Degis;
};

// An empty result means that the type has no cash row; KasaliHareketTipi and CariKasaHareketiYaz
// both rest on this, so a new cash type needs only a case here. Type 36 differs from type 1 only
// in its Degis of 2.
std::optional<KasaSatiri> kasaSatiri(int Tur) {
    switch (Tur) {
    case 1:
        return KasaSatiri{1, true, QStringLiteral(", Tahsilat"), 0};
    case 2:
        return KasaSatiri{2, false, QStringLiteral(", Ödeme"), 0};
    case 36:
        return KasaSatiri{1, true, QStringLiteral(", Tahsilat"), 2};
    case 69:
        return KasaSatiri{1, true, QStringLiteral(", Araç Tahsilatı"), 2};
    case 68:
        return KasaSatiri{2, false, QStringLiteral(", Araç Ödeme"), 2};
    default:
        return std::nullopt;
    }
}

} // namespace

bool KasaliHareketTipi(int Tur) {
    return kasaSatiri(Tur).has_value();
}

// The queries take the parameter and not baglanti_, which is declared after them and is not yet
// set while they are built.
CariHareketServisi::CariHareketServisi(ormo::db::Connection& Baglanti)
    : QK_Temp(Baglanti), QK_Temp2(Baglanti), QK_Carihekle(Baglanti, CariharEkleSql()),
      QK_Carihduzelt(Baglanti, CariharDuzeltSql()), K_Kasahekle(Baglanti, KasaharEkleSql()),
      K_Kashduz(Baglanti, KasaharDuzeltSql()), QK_Heskapekle(Baglanti, HeskapatEkleSql()),
      QK_Heskapduz(Baglanti, HeskapatDuzeltSql()), baglanti_(Baglanti) {}

// Reads what the database holds now, as opposed to what the caller's record says; empty when the
// row is gone. The dialect's forUpdate text asks for a lock on the row, since callers write on the
// strength of this answer.
std::optional<CariHareketServisi::SakliHareket> CariHareketServisi::sakliHareket(int Cariharkod) {
    QK_Temp.setSql(
        QStringLiteral("SELECT Tur, Kasaharno, Kkbanka, Miktar FROM Carihar WHERE Cariharkod = "
                       ":Cariharkod") +
        baglanti_.dialect().forUpdate());
    QK_Temp.bind(QStringLiteral("Cariharkod"), Cariharkod);
    QK_Temp.open();
    std::optional<SakliHareket> sonuc;
    if (!QK_Temp.eof())
        sonuc = SakliHareket{
            QK_Temp.asInt(QStringLiteral("Tur")), QK_Temp.asInt(QStringLiteral("Kasaharno")),
            QK_Temp.asInt(QStringLiteral("Kkbanka")), QK_Temp.asDouble(QStringLiteral("Miktar"))};
    QK_Temp.close();
    return sonuc;
}

int CariHareketServisi::kasaDovizi(int Kasasira) {
    // The cached currencies hold for one engine transaction. Another transaction number, or 0,
    // empties them, so a box whose currency has changed in between is read again; under 0 nothing
    // is kept either.
    const quint64 islem = baglanti_.engineTransaction();
    if (islem == 0 || islem != kasaDovizleriIslemi_) {
        kasaDovizleri_.clear();
        kasaDovizleriIslemi_ = islem;
    }
    if (const auto it = kasaDovizleri_.constFind(Kasasira); it != kasaDovizleri_.cend())
        return *it;
    QK_Temp.setSql(QStringLiteral("SELECT Dovsira FROM Kasa WHERE Sirano = :Sirano"));
    QK_Temp.bind(QStringLiteral("Sirano"), Kasasira);
    QK_Temp.open();
    // A missing box counts as currency 0. It never matches in CariKasaHareketiYaz, which compares
    // only a Dovsira other than 0, so such a box takes the Miktar amount.
    const int doviz = QK_Temp.eof() ? 0 : QK_Temp.asInt(QStringLiteral("Dovsira"));
    QK_Temp.close();
    if (islem != 0)
        kasaDovizleri_.insert(Kasasira, doviz);
    return doviz;
}

void CariHareketServisi::CariHareketKaydet(CariHareket& Girilen, int Mod) {
    ormo::db::saveOnCopy(baglanti_, Girilen, [&](CariHareket& Kayit) {
        const std::optional<SakliHareket> sakli =
            Mod == 1 ? std::nullopt : sakliHareket(Kayit.Cariharkod);
        // Empty both for Mod 1 and for an edit whose row is gone, which is why this branch passes
        // a fixed 1 on and not Mod.
        if (!sakli) {
            // A cash type: the movement's key first, so that its cash row is written pointing
            // at it, then the cash row, so that the movement carries the row's key.
            const bool kasali = KasaliHareketTipi(Kayit.Tur) && !Kayit.KasaSatirsiz;
            if (kasali)
                Kayit.Cariharkod = CariharYeniSiraNo(QK_Temp);
            CariKasaHareketiYaz(Kayit, 1);
            // The last argument is true exactly when the key was already drawn above.
            CariharYaz(QK_Carihekle, QK_Temp, Kayit, 1, kasali);
        } else {
            // The old side is judged by the stored type, the new side by the type now entered.
            const bool eskiKasali = KasaliHareketTipi(sakli->Tur);
            const bool yeniKasali = KasaliHareketTipi(Kayit.Tur) && !Kayit.KasaSatirsiz;
            // A cash movement with a key rewrites that cash row; one that was no cash type before
            // gets a new row; one that leaves the cash types loses its row. Going from type 1 with
            // Kasaharno 7 to type 85 deletes cash row 7 and sets the link to 0.
            if (yeniKasali && Kayit.Kasaharno != 0) {
                CariKasaHareketiYaz(Kayit, Mod);
            } else if (yeniKasali && !eskiKasali) {
                CariKasaHareketiYaz(Kayit, 1); // became a cash movement
            } else if (!yeniKasali && eskiKasali && sakli->Kasaharno != 0) {
                KasaharSil(sakli->Kasaharno, QK_Temp2); // no longer one
                Kayit.Kasaharno = 0;
            }
            // Written after the cash step, so that the row carries the Kasaharno just set or
            // cleared.
            CariharYaz(QK_Carihduzelt, QK_Temp, Kayit, Mod);
        }
        // The previous amount leaves the bank only when it was a card movement that got there.
        const bool eskiKartli = sakli && sakli->Tur == 85;
        // Three cases: card before and now, the old amount comes off and the new one goes on; card
        // only now, Mod 1 adds without taking off; card only before, the old amount comes off. The
        // old bank and amount come from Okunan, so an edit needs a record that was read before it
        // was changed.
        if (Kayit.Tur == 85)
            CariBankaKartBakiye(Kayit, eskiKartli ? Mod : 1);
        else if (eskiKartli)
            BankaKkartBakiyeEkle(QK_Temp, Kayit.Okunan.Kkbanka, -Kayit.Okunan.Miktar);
    });
}

void CariHareketServisi::CariHareketGetir(int Cariharkod, CariHareket& Kayit) {
    CariharOku(Cariharkod, QK_Temp, Kayit);
}

bool CariHareketServisi::CariHareketSil(int Cariharkod, CariHareket& Girilen) {
    bool silindi = false;
    ormo::db::saveOnCopy(baglanti_, Girilen, [&](CariHareket& Kayit) {
        // Set again here, so that a repeated run of this body does not keep the result of an
        // earlier one.
        silindi = false;
        // The stored link names the cash row; a key kept in a record read earlier may since
        // have been given to another box movement.
        const std::optional<SakliHareket> sakli = sakliHareket(Cariharkod);
        if (!sakli)
            return;
        if (sakli->Kasaharno != 0)
            KasaharSil(sakli->Kasaharno, QK_Temp2);
        CariharSil(Cariharkod, QK_Temp, Kayit);
        silindi = true;
    });
    return silindi;
}

bool CariHareketServisi::CariharVarmi(int Cariharkod) {
    QK_Temp.setSql(QStringLiteral("SELECT Cariharkod FROM Carihar WHERE Cariharkod = :Cariharkod") +
                   baglanti_.dialect().forUpdate());
    QK_Temp.bind(QStringLiteral("Cariharkod"), Cariharkod);
    QK_Temp.open();
    const bool var = !QK_Temp.eof();
    QK_Temp.close();
    return var;
}

void CariHareketServisi::CariKasaHareketiYaz(CariHareket& Girilen, int Mod) {
    const std::optional<KasaSatiri> tip = kasaSatiri(Girilen.Tur);
    // An edit without a cash key has no row to rewrite, so it stops here; only Mod 1 may create
    // one.
    if (!tip || Girilen.KasaSatirsiz || (Mod != 1 && Girilen.Kasaharno == 0))
        return;
    ormo::db::saveOnCopy(baglanti_, Girilen, [&](CariHareket& Kayit) {
        KasaHareket k;
        KasaharTemizle(k);

        // A box kept in the movement's currency counts the currency amount.
        const bool dovizKasasi = Kayit.Dovsira != 0 && kasaDovizi(Kayit.Kasasira) == Kayit.Dovsira;
        // Example: a movement with Dovtutar 100 in currency 2 and Miktar 3000. A box kept in
        // currency 2 counts 100 and holds 3000 in Dovmik; any other box counts 3000 and holds 100.
        const double tutar = dovizKasasi ? Kayit.Dovtutar : Kayit.Miktar;
        k.Dovmik = dovizKasasi ? Kayit.Miktar : Kayit.Dovtutar;
        k.Dovkur = Kayit.Dovkur;
        k.Dovsirano = Kayit.Dovsira;

        k.Kasakod = Kayit.Kasakod;
        k.Kasasira = Kayit.Kasasira;
        k.Belgeno = Kayit.Carifisno;
        k.Tarih = Kayit.Tarih.date();
        k.Saat = Kayit.Saat;
        k.Kodno = Kayit.Crsirano;
        k.Hareketno = Kayit.Cariharkod;
        k.Keyvalue = Kayit.Keyvalue;
        k.Islem = tip->Islem;
        k.Tur = tip->Islem;
        (tip->Giren ? k.Giren : k.Cikan) = tutar;
        // Cut after the suffix is joined, so a long description loses the end of the suffix first:
        // 45 characters of text leave room for 5 of the 10 in ", Tahsilat".
        k.Aciklama = QString(Kayit.Aciklama + tip->Sonek).left(50);
        // A movement with Degis 3 gives its cash row 2 whatever its type; otherwise types 1 and 2
        // give 0 and the other cash types 2.
        k.Degis = Kayit.Degis == 3 ? 2 : tip->Degis;

        if (Mod == 1) {
            k.Sirano = KasaharYeniSiraNo(QK_Temp);
            KasaharYaz(K_Kasahekle, k);
        } else {
            k.Sirano = Kayit.Kasaharno;
            KasaharYaz(K_Kashduz, k);
        }
        // Changes the record only; the link reaches the table when the caller writes the movement
        // afterwards, as CariHareketKaydet does.
        Kayit.Kasaharno = k.Sirano;
    });
}

void CariHareketServisi::CariBankaKartBakiye(const CariHareket& Kayit, int Mod) {
    if (Kayit.Tur != 85)
        return;
    ormo::db::runSave(baglanti_, [&] {
        // The old amount leaves the bank it was read with, which may not be the new one: moving
        // 100 from bank 3 to bank 4 books -100 on 3 and 100 on 4. At one bank, a change from 100
        // to 150 books -100 and 150.
        if (Mod != 1)
            BankaKkartBakiyeEkle(QK_Temp, Kayit.Okunan.Kkbanka, -Kayit.Okunan.Miktar);
        BankaKkartBakiyeEkle(QK_Temp, Kayit.Kkbanka, Kayit.Miktar);
    });
}

QString CariHareketServisi::tipAdi(int Tur) {
    QK_Temp.setSql(QStringLiteral("SELECT Tipprompt FROM Chartip WHERE Carhartip = :Tur"));
    QK_Temp.bind(QStringLiteral("Tur"), Tur);
    QK_Temp.open();
    const QString ad = QK_Temp.eof() ? QString() : QK_Temp.asText(QStringLiteral("Tipprompt"));
    QK_Temp.close();
    return ad;
}

void CariHareketServisi::CariKapatmaSatiriYaz(const CariHareket& Kayit, int Mod,
                                              const QString& TipAdi) {
    ormo::db::runSave(baglanti_, [&] {
        HesKapat h;
        HeskapatTemizle(h);
        // Starts as an insert. The statement at the end follows this field and not Mod, so an edit
        // for which the read leaves it at 1 inserts the closing row.
        h.Yazmodu = 1;
        if (Mod != 1)
            HeskapatBelgeOku(QK_Temp, 2, Kayit.Cariharkod, h);
        // Assigned after the read, so the movement's values replace the stored ones while the
        // fields not named here keep what the read gave.
        h.Tip = 2;
        h.Calisma = Kayit.Islem;
        h.Tipprompt = (TipAdi.isEmpty() ? tipAdi(Kayit.Tur) : TipAdi).left(20);
        h.Crsirano = Kayit.Crsirano;
        h.Belgesira = Kayit.Cariharkod;
        h.Belgeno = Kayit.Carifisno;
        h.Tarih = Kayit.Tarih;
        h.Islemtarih = Kayit.Tarih;
        h.Miktar = Kayit.Miktar;
        HeskapatYaz(h.Yazmodu == 1 ? QK_Heskapekle : QK_Heskapduz, h);
    });
}

void CariHareketServisi::CariKapatmaSatiriSil(int Cariharkod) {
    // Tip 2 with the movement's key names the row, the same pair that the write stores.
    HeskapatBelgeSil(QK_Temp, 2, Cariharkod);
}

namespace {

// A movement entered by hand keeps its document number to itself: the number is reserved inside
// the save, so of two users saving one number at once one saves. The collections that close one
// invoice all carry its number and are not compared; nor is an edit.
const ormo::db::NumberColumn kCariFisNo{QStringLiteral("Carihar"), QStringLiteral("Carihar"),
                                        QStringLiteral("Carifisno"), 10,
                                        QStringLiteral("Cariharkod")};

// Both conditions count: a movement with Degis 3 but Karsievrno 0 still has its number reserved.
bool faturaKapatmasi(const CariHareket& h) {
    return h.Degis == 3 && h.Karsievrno != 0;
}

QString sakliFisNo(ormo::db::Connection& c, int Cariharkod) {
    return c
        .scalar(QStringLiteral("SELECT Carifisno FROM Carihar WHERE Cariharkod = :Kod"),
                {{QStringLiteral("Kod"), Cariharkod}})
        .toString();
}

} // namespace

QString CariFisNoMevcutMesaji() {
    return QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !..");
}

void CariHareketServisi::CariHareketKapatmasiylaKaydet(CariHareket& Girilen, int Mod,
                                                       const QString& TipAdi) {
    ormo::db::saveOnCopy(baglanti_, Girilen, [&](CariHareket& Kayit) {
        // Comes before any write of the movement; a number already taken throws and so ends the
        // whole save.
        if (Mod == 1 && !faturaKapatmasi(Kayit) &&
            !ormo::db::takeNumber(baglanti_, kCariFisNo, Kayit.Carifisno))
            throw ormo::db::DbError(CariFisNoMevcutMesaji());
        // An edit from number 15 to 16 gives 15 back for others to use; an unchanged number stays
        // reserved.
        if (Mod != 1 && Kayit.Cariharkod != 0) {
            const QString sakli = sakliFisNo(baglanti_, Kayit.Cariharkod);
            if (sakli != Kayit.Carifisno)
                ormo::db::releaseNumber(baglanti_, kCariFisNo, sakli);
        }
        // The movement goes first, because the closing row stores its Cariharkod as Belgesira and
        // a new movement has no key until then.
        CariHareketKaydet(Kayit, Mod);
        CariKapatmaSatiriYaz(Kayit, Mod, TipAdi);
    });
}

void CariHareketServisi::CariHareketKapatmasiylaSil(int Cariharkod, CariHareket& Girilen) {
    ormo::db::saveOnCopy(baglanti_, Girilen, [&](CariHareket& Kayit) {
        // The bank gives back what the stored movement put there, whatever the record read
        // before the delete says: another user may have changed the movement since.
        const std::optional<SakliHareket> sakli = sakliHareket(Cariharkod);
        // The stored number, like the stored bank and amount above, has to be read before the
        // delete removes the row.
        ormo::db::releaseNumber(baglanti_, kCariFisNo, sakliFisNo(baglanti_, Cariharkod));
        CariHareketSil(Cariharkod, Kayit);
        CariKapatmaSatiriSil(Cariharkod);
        if (sakli && sakli->Tur == 85)
            BankaKkartBakiyeEkle(QK_Temp, sakli->Kkbanka, -sakli->Miktar);
    });
}

void CariHareketKaydet(ormo::db::Connection& Baglanti, CariHareket& Kayit, int Mod) {
    // The service is a temporary, as in the functions below, so its statements and cached
    // currencies serve this one call.
    CariHareketServisi(Baglanti).CariHareketKaydet(Kayit, Mod);
}

void CariHareketGetir(ormo::db::Connection& Baglanti, int Cariharkod, CariHareket& Kayit) {
    CariHareketServisi(Baglanti).CariHareketGetir(Cariharkod, Kayit);
}

bool CariHareketSil(ormo::db::Connection& Baglanti, int Cariharkod, CariHareket& Kayit) {
    return CariHareketServisi(Baglanti).CariHareketSil(Cariharkod, Kayit);
}

bool CariharVarmi(ormo::db::Connection& Baglanti, int Cariharkod) {
    return CariHareketServisi(Baglanti).CariharVarmi(Cariharkod);
}

void CariKapatmaSatiriYaz(ormo::db::Connection& Baglanti, const CariHareket& Kayit, int Mod,
                          const QString& TipAdi) {
    CariHareketServisi(Baglanti).CariKapatmaSatiriYaz(Kayit, Mod, TipAdi);
}

void CariKapatmaSatiriSil(ormo::db::Connection& Baglanti, int Cariharkod) {
    CariHareketServisi(Baglanti).CariKapatmaSatiriSil(Cariharkod);
}

void CariHareketKapatmasiylaKaydet(ormo::db::Connection& Baglanti, CariHareket& Kayit, int Mod,
                                   const QString& TipAdi) {
    CariHareketServisi(Baglanti).CariHareketKapatmasiylaKaydet(Kayit, Mod, TipAdi);
}

void CariHareketKapatmasiylaSil(ormo::db::Connection& Baglanti, int Cariharkod,
                                CariHareket& Kayit) {
    CariHareketServisi(Baglanti).CariHareketKapatmasiylaSil(Cariharkod, Kayit);
}
