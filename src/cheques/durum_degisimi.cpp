/*
 * Moves a cheque or note from one status to another and keeps the cash, bank and current-account
 * movements in step with it. Degistir reads the stored document through the map h_, checks the
 * request against it, writes the history row, undoes the old status, posts the new one and writes
 * the document back. The movement keys in DurumBelgesi link one change to the next: a posting
 * leaves its key there, and a later undo finds the movement by it. BordroDurumu changes status,
 * history and the collection total without posting movements of its own. GecmisSatiriSil stands
 * apart and removes a single history row.
 */
#include "cheques/durum_degisimi.h"

#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "cashbank/banka_bakiye.h"
#include "cashbank/bankahar_record.h"
#include "cashbank/kasahar_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/numbers_text_dates.h"

#include <QTime>
#include <algorithm>

using ormo::db::DbError;
using ormo::db::Query;

namespace {

QString simdi() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

// For a received document in these statuses Hesap is a bank: Degistir looks it up in Bankalar and
// then keeps it in Tahhesap.
bool bankaDurumu(int Durum) {
    return Durum == 3 || Durum == 4 || Durum == 7;
}

// A key of 0 counts as not found without running the query, so a request with no box or account
// chosen is refused like one naming a deleted row. Sql must return a count and take its key as :K.
bool var(ormo::db::Connection& c, const char* Sql, int Anahtar) {
    return Anahtar != 0 &&
           c.scalar(QString::fromUtf8(Sql), {{QStringLiteral("K"), Anahtar}}).toInt() > 0;
}

} // namespace

// Both are kept by reference, so the connection and the map must outlive this object.
DurumDegistirici::DurumDegistirici(ormo::db::Connection& Baglanti, const DurumHaritasi& Harita)
    : c_(Baglanti), h_(Harita) {}

void DurumDegistirici::adim(int n) const {
    if (ArayaGir)
        ArayaGir(n);
}

DurumBelgesi DurumDegistirici::Degistir(const DurumIstegi& i) {
    return ormo::db::inSave(c_, [&] {
        DurumBelgesi b;
        if (!h_.Oku(c_, i.Belgesira, b))
            throw DbError(h_.Bulunamadi);
        // Compared as stored, before the clamp to 0 further down: a document stored with -1 needs
        // a Gorulen of -1 too.
        if (b.Durum != i.Gorulen)
            throw DbError(h_.Degisti);
        if (b.Tur == 4 && b.Kaynak == 9 && !h_.DevirEngeli.isEmpty())
            throw DbError(h_.DevirEngeli);
        const bool alinan = AlinanTarafi(b.Tur);
        if (!i.Tarih.isValid())
            throw DbError(QStringLiteral("İşlem Tarihini Girmelisiniz !.."));
        // What the dialog checked, checked again on what is stored now.
        const bool kasadan = alinan || h_.OdemeKasaTuru != 0;
        // A given document needs a box only where the map pays in cash. With OdemeKasaTuru 0 its
        // status 1 goes through its own bank account and Kasa is not looked at.
        if (kasadan && i.Yeni == 1 &&
            !var(c_, "SELECT COUNT(*) FROM Kasa WHERE Sirano = :K", i.Kasa))
            throw DbError(QStringLiteral("Tanımsız Kasa Hesabı !.."));
        if (alinan && i.Yeni == 2 &&
            !var(c_, "SELECT COUNT(*) FROM Carikart WHERE Crsirano = :K", i.Hesap))
            throw DbError(QStringLiteral("Tanımsız Cari Hesap !.."));
        if (alinan && bankaDurumu(i.Yeni) &&
            !var(c_, "SELECT COUNT(*) FROM Bankalar WHERE Sirano = :K", i.Hesap))
            throw DbError(QStringLiteral("Tanımsız Banka Hesabı !.."));
        if (alinan && i.Yeni == 6 && b.Durum != 2 && !h_.YalnizCirodan.isEmpty())
            throw DbError(h_.YalnizCirodan);

        // A negative stored status counts as 0 from here on, so an old status of -1 reaches the
        // history row only through a reset.
        const int eski = std::max(b.Durum, 0);
        // Waiting again with the old statuses removed: the history not posted to the ledger
        // goes and the change is recorded as the first one.
        const bool sifirla =
            i.Yeni == 0 &&
            c_.scalar(QStringLiteral("SELECT Cekeskidurum FROM Params2")).toInt() == 1;
        // Has to run before GecmisYaz: the new row is not posted to the ledger either and would be
        // deleted with the old ones.
        if (sifirla)
            h_.GecmisiSil(c_, b.Sirano);
        adim(1);
        // Built before the undo, because gecmis takes the old endorsee or bank from b and
        // eskiyiGeriAl clears those fields.
        h_.GecmisYaz(c_, gecmis(b, i, sifirla ? -1 : eski));
        adim(2);
        // The undo comes before the new postings because both use the same key fields. Going from
        // 2 to 5 in the other order, the undo would find the fresh return movement in Cirochar and
        // delete that one.
        eskiyiGeriAl(b, i);
        adim(3);
        yeniyiIsle(b, i);
        adim(4);
        // Replaced only now, as the undo needs the old bank to correct its collection total. Given
        // documents, and received ones outside 3, 4 and 7, end with 0.
        b.Tahhesap = alinan && bankaDurumu(i.Yeni) ? i.Hesap : 0;
        b.Durum = i.Yeni;
        b.Sondurtar = i.Tarih;
        h_.Yaz(c_, b);
        adim(5);
        return b;
    });
}

// The history row takes its old status from the request (Eski), while the bank total and the
// endorsee go by the status stored in the document, so the two need not agree.
bool DurumDegistirici::BordroDurumu(const BordroDurumIstegi& i) {
    return ormo::db::inSave(c_, [&] {
        DurumBelgesi b;
        if (!h_.Oku(c_, i.Belgesira, b))
            return false;
        DurumGecmisi g;
        g.Belgesira = i.Belgesira;
        g.Crsirano = i.Crsirano;
        g.Tur = i.Tur;
        g.Tarih = i.Tarih;
        g.Eskidurum = i.Eski;
        g.Yenidurum = i.Yeni;
        g.Cirocari = i.Cirocari;
        g.Takbanka = i.Banka;
        g.Bordrono = i.Bordrono;
        h_.BordroGecmisiYaz(c_, g);
        // The bank's total of documents at collection follows the status: a save that leaves
        // the document where it stands moves nothing.
        const int eskiBanka = b.Durum == 3 ? b.Tahhesap : 0;
        const int yeniBanka = i.Yeni == 3 ? i.Banka : 0;
        // With Tutar 1000, a move from bank 5 to bank 8 takes 1000 off 5 and adds it to 8; leaving
        // status 3 at bank 5 only takes it off 5.
        if (eskiBanka != yeniBanka) {
            if (eskiBanka != 0)
                h_.TahsilToplami(c_, eskiBanka, -b.Tutar);
            if (yeniBanka != 0)
                h_.TahsilToplami(c_, yeniBanka, b.Tutar);
        }
        // Cirochar 0 beside a filled Cirocari marks an endorsement without a movement of its own.
        // eskiyiGeriAl relies on this to credit the endorsee instead of deleting a movement.
        if (i.Yeni == 2) {
            b.Cirocari = i.Cirocari;
            b.Cirochar = 0;
        } else if (b.Durum == 2 && b.Cirochar == 0) {
            // Only an endorsement without its own movement loses its endorsee here; with a
            // Cirochar set, both fields stay as they were.
            b.Cirocari = 0;
        }
        b.Tahhesap = yeniBanka;
        b.Durum = i.Yeni;
        b.Sondurtar = i.Tarih;
        h_.Yaz(c_, b);
        return true;
    });
}

// Combines the document as it stood before the change with the request. The row of a given
// document carries neither endorsee nor bank.
DurumGecmisi DurumDegistirici::gecmis(const DurumBelgesi& b, const DurumIstegi& i, int Eski) const {
    DurumGecmisi g;
    g.Belgesira = b.Sirano;
    g.Crsirano = b.Crsirano;
    g.Tur = b.Tur;
    g.Tarih = i.Tarih;
    g.Aciklama = i.Aciklama.left(30);
    g.Eskidurum = Eski;
    g.Yenidurum = i.Yeni;
    if (!AlinanTarafi(b.Tur))
        return g;
    // The old status's links first, then those of the new one: 3 -> 4 keeps both banks.
    if (Eski == 2 || Eski == 6)
        g.Cirocari = b.Cirocari;
    else if (Eski == 3 || Eski == 7)
        g.Takbanka = b.Tahhesap;
    else if (Eski == 4)
        g.Tahbanka = b.Tahhesap;
    // From 3 at bank 5 to 4 at bank 8 the row gets Takbanka 5 and Tahbanka 8, which is why case 4
    // leaves Takbanka alone. Status 5 falls to the default and keeps the link of the status it
    // leaves, so 2 to 5 still names the endorsee.
    switch (i.Yeni) {
    case 0:
    case 1:
    case 8:
        g.Cirocari = g.Tahbanka = g.Takbanka = 0;
        break;
    case 2:
        g.Cirocari = i.Hesap;
        g.Tahbanka = g.Takbanka = 0;
        break;
    // The endorsee comes from the document, since Degistir does not check Hesap for this status.
    case 6:
        g.Cirocari = b.Cirocari;
        g.Tahbanka = g.Takbanka = 0;
        break;
    case 3:
    case 7:
        g.Takbanka = i.Hesap;
        g.Cirocari = g.Tahbanka = 0;
        break;
    case 4:
        g.Tahbanka = i.Hesap;
        g.Cirocari = 0;
        break;
    default:
        break;
    }
    return g;
}

// Takes back what the stored status posted, going by the keys in b, and clears the keys it used so
// that the document does not point at deleted movements. For a received document, statuses 0, 7
// and 8 post nothing in yeniyiIsle and so have nothing to undo.
void DurumDegistirici::eskiyiGeriAl(DurumBelgesi& b, const DurumIstegi& i) {
    const int eski = std::max(b.Durum, 0);
    const auto sil = [this](int& Anahtar) {
        if (Anahtar != 0)
            cariHareketSil(Anahtar);
        Anahtar = 0;
    };
    if (!AlinanTarafi(b.Tur)) {
        if (eski == 2) {
            // yeniyiIsle writes the closing row together with this movement, so the key tells
            // whether there is one to delete. It must be tested before sil sets it to 0.
            if (b.Cirochar != 0)
                h_.IadeKapatmaSil(c_, b.Sirano);
            sil(b.Cirochar);
        } else if (eski == 1 && h_.OdemeKasaTuru != 0) {
            kasaHareketiGeriAl(b);
        } else if (eski == 1) {
            if (b.Banharno != 0)
                bankaHareketiGeriAl(b.Banharno);
            b.Banharno = b.Tahhesap = 0;
        }
        return;
    }
    switch (eski) {
    case 1:
        kasaHareketiGeriAl(b);
        break;
    case 2:
        // Status 6 builds on the endorsement: its movement stays, and yeniyiIsle still needs
        // Cirocari to post the take-back.
        if (i.Yeni == 6)
            break;
        // The key of the credit posted in the second branch is not kept in b, so a later status
        // change does not take it back.
        if (b.Cirochar != 0)
            cariHareketSil(b.Cirochar);
        else if (b.Cirocari != 0)
            // Endorsed with a bordereau: its movement is the bordereau's, so the endorsee is
            // credited back.
            cariHareket(b, b.Cirocari, h_.CiroIadeTuru, 1, i.Tarih,
                        QString::number(b.Sirano) + QStringLiteral(" Sıra Nolu,") + b.Belgeno +
                            h_.BelgeninAdi + QStringLiteral(" Cirosunun Geri İadesi"));
        b.Cirochar = b.Cirocari = 0;
        break;
    case 3:
        // Status 3 posts no movement, only the total. Tahhesap is not cleared here because
        // Degistir overwrites it after the new postings.
        if (b.Tahhesap != 0)
            h_.TahsilToplami(c_, b.Tahhesap, -b.Tutar);
        break;
    case 4:
        if (b.Banharno != 0)
            bankaHareketiGeriAl(b.Banharno);
        b.Banharno = b.Tahhesap = 0;
        break;
    case 5:
        if (b.Cirochar != 0)
            h_.IadeKapatmaSil(c_, b.Sirano);
        sil(b.Cirochar);
        break;
    case 6:
        // Three movements go together: the endorsement that status 6 had kept, the take-back and
        // the return. A key of 0 is skipped, as after an endorsement by bordereau.
        sil(b.Cirochar);
        sil(b.Crhiade);
        sil(b.Crhiade2);
        b.Cirocari = 0;
        break;
    default:
        break;
    }
}

// Posts what the new status calls for and stores the new keys in b for the next undo. In the
// cariHareket calls Islem 2 is a debit and 1 a credit.
void DurumDegistirici::yeniyiIsle(DurumBelgesi& b, const DurumIstegi& i) {
    const QString no = b.Belgeno + h_.BelgeninAdi;
    if (!AlinanTarafi(b.Tur)) {
        if (i.Yeni == 2) {
            // A given document keeps its take-back in Cirochar, the field that holds the
            // endorsement or the return of a received one. The undo tells them apart by Tur and
            // the old status.
            b.Cirochar = cariHareket(b, b.Crsirano, h_.GeriAlmaTuru, 1, i.Tarih,
                                     no + QStringLiteral(" Geri Alınması"));
            h_.IadeKapatmaYaz(c_, b.Sirano, i.Tarih);
        } else if (i.Yeni == 1 && h_.OdemeKasaTuru != 0) {
            b.Kasahno = kasaHareketi(b, i.Kasa, i.Tarih, false);
        } else if (i.Yeni == 1) {
            b.Banharno = bankaHareketi(b, b.Bnsirano, h_.OdemeTuru, 2, i.Tarih, i.Aciklama);
        }
        return;
    }
    switch (i.Yeni) {
    case 1:
        b.Kasahno = kasaHareketi(b, i.Kasa, i.Tarih, true);
        break;
    case 2:
        b.Cirocari = i.Hesap;
        // With key 12, number A7 and the name " Nolu Çekin" the text reads "12 Sıra Nolu,A7 Nolu
        // Çekin Cirosu".
        b.Cirochar = cariHareket(b, i.Hesap, h_.CiroTuru, 2, i.Tarih,
                                 h_.CiroBelgeAciklamasi
                                     ? b.Aciklama
                                     : QString::number(b.Sirano) + QStringLiteral(" Sıra Nolu,") +
                                           no + QStringLiteral(" Cirosu"));
        break;
    case 3:
        h_.TahsilToplami(c_, i.Hesap, b.Tutar);
        break;
    case 4: {
        const QString kod =
            c_.scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = :K"),
                      {{QStringLiteral("K"), b.Crsirano}})
                .toString();
        // bankaHareketi sets no current account on the movement, so the code of the document's
        // account goes into the text. Standing last, it is the first part lost when the text is
        // cut to 50 characters.
        b.Banharno =
            bankaHareketi(b, i.Hesap, h_.TahsilTuru, 1, i.Tarih,
                          QStringLiteral("Vade :") + ormo::shortDateText(b.Vade) + h_.BankaNoMetni +
                              b.Belgeno + QStringLiteral(",Cari:") + kod);
        break;
    }
    case 5:
        b.Cirochar =
            cariHareket(b, b.Crsirano, h_.IadeTuru, 2, i.Tarih, no + QStringLiteral(" İadesi"));
        h_.IadeKapatmaYaz(c_, b.Sirano, i.Tarih);
        break;
    case 6:
        // The endorsement stays; the return and the take-back join it.
        b.Crhiade2 =
            cariHareket(b, b.Crsirano, h_.IadeTuru, 2, i.Tarih, no + QStringLiteral(" İadesi"));
        b.Crhiade = cariHareket(b, b.Cirocari, h_.GeriAlmaTuru, 1, i.Tarih,
                                no + QStringLiteral(" Geri Alınması"));
        break;
    default:
        break;
    }
}

// Valor takes the due date and Tarih the date of the change. The key is read from h after the
// save, and callers keep it in b if the movement is to be undone later.
int DurumDegistirici::cariHareket(const DurumBelgesi& b, int Crsirano, int Tur, int Islem,
                                  const QDate& Tarih, const QString& Metin) {
    CariHareket h;
    CariharTemizle(h);
    h.Crsirano = Crsirano;
    // With Tutar 3200 and Doviz 100, Dovkay 1 posts 100 and any other value 3200; Dovtutar carries
    // 100 in both cases.
    h.Miktar = b.Dovkay == 1 ? b.Doviz : b.Tutar;
    h.Dovsira = b.Dovsira;
    h.Dovkur = b.Dovkur;
    h.Dovtutar = b.Doviz;
    h.Valor = QDateTime(b.Vade, QTime(0, 0));
    h.Karsievrno = b.Sirano;
    h.Karsievrak = b.Belgeno.left(10);
    h.Ozelkod = h_.CariOzelkod;
    h.Persirano = b.Persirano;
    h.Saat = b.Saat;
    h.Tur = Tur;
    h.Islem = Islem;
    h.Tarih = QDateTime(Tarih, QTime(0, 0));
    h.Aciklama = Metin.left(50);
    CariHareketServisi(c_).CariHareketKaydet(h, 1);
    return h.Cariharkod;
}

void DurumDegistirici::cariHareketSil(int Cariharkod) {
    // The stored movement's amount comes off the card it stands on.
    CariHareket h;
    CariharTemizle(h);
    CariHareketServisi(c_).CariHareketSil(Cariharkod, h);
}

// Reads the movement before deleting it, because its own account and amounts have to come off the
// balance, not those the document holds now. A movement of 1000 is run through the balance again
// as -1000. If it is no longer there, the balance is left alone.
void DurumDegistirici::bankaHareketiGeriAl(int Banharno) {
    Query q(c_);
    BankaHareket k;
    BankaharTemizle(k);
    BankaharOku(Banharno, q, k);
    if (k.Bulundu != 1)
        return;
    BankaharSil(Banharno, q);
    k.Miktar = -k.Miktar;
    k.Dovtutar = -k.Dovtutar;
    BankaBakiyeIsle(q, 1, k);
}

// Inserts the movement and adds it to the balance with the same mode 1 that bankaHareketiGeriAl
// uses with the sign turned; the two must stay matched. The key is drawn before the insert, so it
// can be returned directly.
int DurumDegistirici::bankaHareketi(const DurumBelgesi& b, int Hesap, int Tur, int Calismatip,
                                    const QDate& Tarih, const QString& Metin) {
    Query q(c_);
    BankaHareket k;
    BankaharTemizle(k);
    k.Sirano = BankaharYeniSiraNo(q);
    k.Hesap = Hesap;
    k.Tur = Tur;
    k.Calismatip = Calismatip;
    // Unlike cariHareket, this takes Tutar whatever Dovkay says, with the currency amount beside
    // it.
    k.Miktar = b.Tutar;
    k.Dovsira = b.Dovsira;
    k.DovKur = b.Dovkur;
    k.Dovtutar = b.Doviz;
    k.Ozelkod = h_.Ozelkod;
    k.Degis = 4;
    k.Tarih = Tarih;
    k.Saat = simdi();
    k.Aciklama = Metin.left(50);
    Query ekle(c_, BankaharEkleSql());
    BankaharYaz(ekle, k);
    BankaBakiyeIsle(q, 1, k);
    return k.Sirano;
}

// The box's key and code are cleared even when there is no movement to delete.
void DurumDegistirici::kasaHareketiGeriAl(DurumBelgesi& b) {
    if (b.Kasahno != 0) {
        Query q(c_);
        KasaharSil(b.Kasahno, q);
    }
    b.Kasahno = b.Kasano = 0;
    b.Kasakod.clear();
}

// Fills the box fields of b itself, but leaves it to the caller to store the returned key in
// Kasahno. With Tutar 3200 and Doviz 100, a box in the document's currency moves 100 and a box
// with Dovsira 0 moves 3200.
int DurumDegistirici::kasaHareketi(DurumBelgesi& b, int Kasa, const QDate& Tarih, bool Giris) {
    Query q(c_, QStringLiteral("SELECT Kasakod, Dovsira FROM Kasa WHERE Sirano = :K"));
    q.bind(QStringLiteral("K"), Kasa);
    q.open();
    const QString kod = q.eof() ? QString() : q.asText(QStringLiteral("Kasakod"), 10);
    const int dovsira = q.eof() ? 0 : q.asInt(QStringLiteral("Dovsira"));
    // Code and currency are copied out first, since q is closed here and used again to draw the
    // new key.
    q.close();
    KasaHareket k;
    KasaharTemizle(k);
    k.Sirano = KasaharYeniSiraNo(q);
    k.Kasasira = Kasa;
    k.Kasakod = kod;
    k.Belgeno = b.Evrakno.left(10);
    k.Tarih = Tarih;
    k.Saat = simdi();
    // Islem 2 goes with an amount in Giren, 1 with one in Cikan.
    k.Islem = Giris ? 2 : 1;
    k.Tur = Giris ? h_.KasaTuru : h_.OdemeKasaTuru;
    k.Aciklama = QString((Giris ? h_.KasaMetni : h_.OdemeKasaMetni) + b.Belgeno).left(50);
    k.Kodno = b.Crsirano;
    k.Degis = 2;
    k.Ozelkod = h_.Ozelkod;
    k.Iskodu = 0;
    k.Hareketno = b.Sirano;
    k.Dovsirano = b.Dovsira;
    k.Dovkur = b.Dovkur;
    k.Dovmik = b.Doviz;
    // A box kept in the document's currency counts the currency amount.
    const double tutar = dovsira != 0 && dovsira == b.Dovsira ? b.Doviz : b.Tutar;
    (Giris ? k.Giren : k.Cikan) = tutar;
    Query ekle(c_, KasaharEkleSql());
    KasaharYaz(ekle, k);
    b.Kasano = Kasa;
    b.Kasakod = kod;
    b.Kasatar = Tarih;
    return k.Sirano;
}

// Check and delete share one save, and forUpdate asks for the row to be locked, so that it is not
// posted between the two. Tablo is joined into the SQL as text and must be a fixed name from the
// code.
bool GecmisSatiriSil(ormo::db::Connection& c, const QString& Tablo, int Sirano,
                     const QString& Muhasebeli) {
    return ormo::db::inSave(c, [&] {
        Query q(c, QStringLiteral("SELECT Muhasebe FROM ") + Tablo +
                       QStringLiteral(" WHERE Sirano = :S") + c.dialect().forUpdate());
        q.bind(QStringLiteral("S"), Sirano);
        q.open();
        if (q.eof())
            return false;
        if (q.asText(QStringLiteral("Muhasebe")) == QStringLiteral("M"))
            throw DbError(Muhasebeli);
        q.close();
        c.exec(QStringLiteral("DELETE FROM ") + Tablo + QStringLiteral(" WHERE Sirano = :S"),
               {{QStringLiteral("S"), Sirano}});
        return true;
    });
}
