/*
 * Saves, loads and deletes a bordereau together with what hangs on it: its cheques and their
 * status history, one current-account movement, a closing row and two reserved numbers.
 * BordroKaydet works on a copy and goes from locks and checks to the movement, the header, the
 * lines, the removed lines and the closing row; each step uses keys that earlier ones filled in.
 * BordroSil takes the same things back inside one save. BordroKendiCeki and BordroCekDurumu decide
 * for both whether a cheque is written and deleted or only changes status. Many helpers share the
 * query QK_Temp, so its result must be read out before the next helper is called.
 */
#include "cheques/bordro_servisi.h"

#include "accounts/carihar_record.h"
#include "accounts/closing_meeting_transfer_records.h"
#include "accounts/posting_service.h"
#include "cheques/belge_alanlari.h"
#include "cheques/belge_kapatma.h"
#include "cheques/belge_kaydi.h"
#include "cheques/cek_durum.h"
#include "cheques/cek_servisi.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"
#include "shell/core/oturum.h"

#include <QTime>

using ormo::db::DbError;
using ormo::db::Query;

namespace {

// No two bordereaux share a number, nor a document number.
const ormo::db::NumberColumn kBordroNo{QStringLiteral("Borbas"), QStringLiteral("Borbas"),
                                       QStringLiteral("Bordrono"), 10, QStringLiteral("Sirano")};
// Kept under a name of its own, BorbasBelge, because both numbers live in the table Borbas: a
// bordereau number and a document number may be equal without clashing.
const ormo::db::NumberColumn kBelgeNo{QStringLiteral("BorbasBelge"), QStringLiteral("Borbas"),
                                      QStringLiteral("Belgeno"), 10, QStringLiteral("Sirano")};

// The delete query in BordroSil repeats this pair as "Ctur NOT IN (2, 4)"; the two must change
// together.
bool alinan(int Cektip) {
    return Cektip == 2 || Cektip == 4;
}

// The movement type of a kind's one current-account movement; 0 for a kind that posts none.
int hareketTuru(int Btur) {
    // Kind 3, to the bank, falls to the default: no current account is touched, and hareketYaz and
    // BordroSil both skip the movement on 0.
    switch (Btur) {
    case 1:
        return 33;
    case 2:
        return 32;
    case 4:
        return 34;
    default:
        return 0;
    }
}

// The movement holds its dates as date-times; midnight is used here and the time of day travels
// apart in Saat.
QDateTime gunBasi(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

QString numaraKullanilmis() {
    return QStringLiteral("Bu Bordro Numarası Önceden Kullanılmış !..");
}

QString belgeNoKullanilmis() {
    return QStringLiteral("Bu Belge Numarası Önceden Kullanılmış !..");
}

// A copy of what one attempt of a save works on.
struct BordroBelgesi {
    BorbasKaydi Baslik;
    std::vector<BordroSatiri> Satirlar;
};

} // namespace

QString BordroDisiDegisimMesaji(int Ceksirano) {
    return QString::number(Ceksirano) +
           QStringLiteral(" sıra nolu çekin durumu bordro dışında "
                          "düzeltilmiş. Bordroda değişim yapamazsınız.");
}

QString BordroBulunamadiMesaji() {
    return QStringLiteral("Bordroya Ait Bilgiler Bulunamadı !..");
}

QString BordroTipiBulunamadiMesaji() {
    return QStringLiteral("Bordro Tipi Bulunamadı !..");
}

// Tells whether the bordereau itself wrote the cheque of a line. Kind 2 always does; kind 1 does
// unless the cheque is a received one passed on: Cektip 0 or 1 gives true, 2 or 4 false. Kinds 3
// and 4 only carry cheques that already exist. The answer chooses between writing or deleting the
// cheque and merely moving its status.
bool BordroKendiCeki(int Btur, const BorsatirKaydi& s) {
    return Btur == 2 || (Btur == 1 && !alinan(s.Cektip));
}

// The status a cheque must have while its saved line stands: 0 for a cheque the bordereau wrote,
// otherwise 2, 3 or 5 for kinds 1, 3 and 4. The save and the delete compare the cheque's real
// status with it to notice a change made elsewhere, so it has to agree with the new statuses
// satirlariYaz passes on.
int BordroCekDurumu(int Btur, const BorsatirKaydi& s) {
    if (BordroKendiCeki(Btur, s))
        return 0;
    switch (Btur) {
    case 1:
        return 2;
    case 3:
        return 3;
    case 4:
        return 5;
    default:
        return 0;
    }
}

BordroServisi::BordroServisi(ormo::db::Connection& Baglanti)
    : QK_Temp(Baglanti), baglanti_(Baglanti) {}

// Calls the hook ArayaGir, if one is set, with the number of the step just reached. It runs inside
// the save, so an exception from the hook ends the save like any other error.
void BordroServisi::adim(int n) const {
    if (ArayaGir)
        ArayaGir(n);
}

// Looks the kind up in Bortip. Bulundu is set only when a row exists; BordroKaydet refuses to save
// without it, since the side of the movement comes from here.
BordroTipi BordroServisi::BordroTipYukle(int Btur) {
    BordroTipi t;
    QK_Temp.close();
    QK_Temp.setSql(
        QStringLiteral("SELECT Bortip, Tipprompt, Calistipi FROM Bortip WHERE Bortip = :B"));
    QK_Temp.bind(QStringLiteral("B"), Btur);
    QK_Temp.open();
    if (!QK_Temp.eof()) {
        t.Bulundu = true;
        t.Bortip = QK_Temp.asInt(QStringLiteral("Bortip"));
        t.Tipprompt = QK_Temp.asText(QStringLiteral("Tipprompt"), 50);
        t.Calistipi = QK_Temp.asInt(QStringLiteral("Calistipi"));
    }
    QK_Temp.close();
    return t;
}

// The leading :: reaches the free function, which this method's own name would otherwise hide.
void BordroServisi::BorbasOku(int Sirano, BorbasKaydi& Kayit) {
    ::BorbasOku(Sirano, QK_Temp, Kayit);
}

std::vector<BordroSatiri> BordroServisi::BordroSatirlariYukle(int Bordrosira) {
    std::vector<BordroSatiri> l;
    // The inner join brings each cheque's present status along with its line; a line without a
    // cheque row is not returned.
    Query q(baglanti_, QStringLiteral("SELECT ") + BorsatirSutunlari() +
                           QStringLiteral(", Cek.Cdurum FROM Borsatir INNER JOIN Cek ON "
                                          "Borsatir.Ceksirano = Cek.Csirano WHERE "
                                          "Borsatir.Bordrosira = :B ORDER BY Borsatir.Satirno, "
                                          "Borsatir.Sirano"));
    q.bind(QStringLiteral("B"), Bordrosira);
    q.open();
    for (; !q.eof(); q.next()) {
        BordroSatiri s;
        BorsatirAlanlariOku(q, s.Satir);
        // 2 marks a stored line, against 1 for an added and 9 for a removed one.
        s.Durum = 2;
        s.Cekdurum = q.asInt(QStringLiteral("Cdurum"));
        l.push_back(s);
    }
    return l;
}

// Gathers one status change into a request. Bordrono receives the bordereau's key Sirano, not its
// printed number, and the deletes and updates of Cekdurum rely on that. Status 0 is the portfolio;
// Banka matters for the bank kind and Cirocari for the account a cheque is endorsed to.
void BordroServisi::CekDurumKaydet(int Bordrono, int Ceksirano, int Cektip, int Crsirano,
                                   const QDate& Tarih, int Eski, int Yeni, int Banka,
                                   int Cirocari) {
    BordroDurumIstegi i;
    i.Bordrono = Bordrono;
    i.Belgesira = Ceksirano;
    i.Tur = Cektip;
    i.Crsirano = Crsirano;
    i.Tarih = Tarih;
    i.Eski = Eski;
    i.Yeni = Yeni;
    i.Banka = Banka;
    i.Cirocari = Cirocari;
    DurumDegistirici(baglanti_, CekDurumHaritasi()).BordroDurumu(i);
}

// Reserves both numbers for the key k.Sirano, which must therefore be set before. A new bordereau
// takes them; an edited one moves from the stored numbers to the typed ones. Only the bordereau
// number is refused here when blank.
void BordroServisi::numaralariAl(int Mod, const BorbasKaydi& k, const BorbasKaydi& Sakli) {
    if (k.Bordrono.trimmed().isEmpty())
        throw DbError(QStringLiteral("Bordro Numarası Girmelisiniz !.."));
    if (Mod == 1) {
        if (!ormo::db::takeNumber(baglanti_, kBordroNo, k.Bordrono, k.Sirano))
            throw DbError(numaraKullanilmis());
        if (!ormo::db::takeNumber(baglanti_, kBelgeNo, k.Belgeno, k.Sirano))
            throw DbError(belgeNoKullanilmis());
        return;
    }
    if (!ormo::db::moveNumber(baglanti_, kBordroNo, Sakli.Bordrono, k.Bordrono, k.Sirano))
        throw DbError(numaraKullanilmis());
    if (!ormo::db::moveNumber(baglanti_, kBelgeNo, Sakli.Belgeno, k.Belgeno, k.Sirano))
        throw DbError(belgeNoKullanilmis());
}

// Every cheque of a line, read again under its lock, must stand where the bordereau left it (a
// picked one in the portfolio) and be carried by no other bordereau.
void BordroServisi::cekleriDenetle(const BorbasKaydi& k, const std::vector<BordroSatiri>& l) {
    Query q(baglanti_);
    for (const BordroSatiri& s : l) {
        const int c = s.Satir.Ceksirano;
        // A cheque still to be written has key 0 and nothing to compare, and a line without an
        // amount is not written either. A removed line is checked whatever its amount, because its
        // cheque will be changed.
        if (c == 0 || (s.Durum != 9 && s.Satir.Tutar == 0))
            continue;
        // Added and removed again before any save: nothing was stored, so there is nothing to take
        // back.
        if (s.Durum == 9 && s.Satir.Sirano == 0)
            continue;
        // The lock comes before the status is read, so that no one can change it between this
        // check and the write.
        if (!BelgeSatiriKilitle(baglanti_, QStringLiteral("Cek"), QStringLiteral("Csirano"), c))
            throw DbError(BordroDisiDegisimMesaji(c));
        const int durum = baglanti_
                              .scalar(QStringLiteral("SELECT Cdurum FROM Cek WHERE Csirano = :C"),
                                      {{QStringLiteral("C"), c}})
                              .toInt();
        // A line just added expects its cheque in the portfolio, a stored one expects the status
        // the bordereau gave. For kind 3 that is 0 for a new line and 3 for an old one.
        const int beklenen = s.Durum == 1 ? 0 : BordroCekDurumu(k.Btur, s.Satir);
        if (durum != beklenen) {
            // Removing an endorsed cheque that has moved on gets a message of its own, telling the
            // user to set it back to endorsed first.
            if (s.Durum == 9 && k.Btur == 1 && alinan(s.Satir.Cektip))
                throw DbError(QStringLiteral(
                    "Bu Çek İçin Çekler Ekranında Durum Değiştirilmiş. Bordrodan Silmek İçin "
                    "Çeki Ciro Durumuna Geri Almalısınız."));
            throw DbError(BordroDisiDegisimMesaji(c));
        }
        // Status 0 alone does not prove a newly picked cheque free, so the picked lines of other
        // bordereaux are searched as well; this bordereau's own lines are left out of the count.
        if (s.Durum == 1 && s.Satir.Cekciro == 1 &&
            baglanti_
                    .scalar(QStringLiteral("SELECT COUNT(*) FROM Borsatir WHERE Ceksirano = :C "
                                           "AND Cekciro = 1 AND Bordrosira <> :B"),
                            {{QStringLiteral("C"), c}, {QStringLiteral("B"), k.Sirano}})
                    .toInt() > 0)
            throw DbError(BordroDisiDegisimMesaji(c));
    }
}

// Writes the single movement that stands for the whole bordereau, with the total as its amount and
// the average due date as its value date. It must run before the header is written, because the
// movement's key is put into k.Crharno and saved with the header.
void BordroServisi::hareketYaz(int Mod, BorbasKaydi& k) {
    const int tur = hareketTuru(k.Btur);
    if (tur == 0)
        return;
    CariHareket h;
    CariharTemizle(h);
    h.Cariharkod = k.Crharno;
    h.Crsirano = k.Crsirano;
    h.Tarih = gunBasi(k.Tarih);
    h.Saat = k.Saat;
    h.Miktar = k.Tutar;
    h.Aciklama = k.Aciklama;
    h.Tur = tur;
    h.Islem = k.Calistipi;
    h.Valor = gunBasi(k.Ortvade);
    h.Dovsira = k.Cdovsira;
    h.Dovkur = k.Cdovkur;
    h.Dovtutar = k.Cdovtutar;
    h.Ozelkod = k.Ozelkod;
    h.Karsievrak = k.Bordrono;
    h.Karsievrno = k.Sirano;
    h.Acan = BaglantiOturumu(baglanti_).Kullanici.left(8);
    // 1 adds and 2 rewrites. An edited bordereau that has no movement yet, Crharno 0, is given a
    // new one.
    CariHareketServisi(baglanti_).CariHareketKaydet(h, Mod == 1 || k.Crharno == 0 ? 1 : 2);
    k.Crharno = h.Cariharkod;
}

void BordroServisi::satirlariYaz(BorbasKaydi& k, std::vector<BordroSatiri>& l) {
    Query ekle(baglanti_, BorsatirEkleSql());
    Query duzelt(baglanti_, BorsatirDuzeltSql());
    for (BordroSatiri& s : l) {
        // Removed lines are left to cikanlariGeriAl; lines without an amount are not stored.
        if (s.Durum == 9 || s.Satir.Tutar == 0)
            continue;
        BorsatirKaydi& r = s.Satir;
        r.Bordrosira = k.Sirano;
        r.Iskodu = 0;
        if (BordroKendiCeki(k.Btur, r)) {
            CekKaydi c;
            CekTemizle(c);
            c.Csirano = r.Ceksirano;
            c.Ccrsirano = k.Crsirano;
            // Ties the cheque to the bordereau's key; BordroSil finds the cheques to delete
            // through this column.
            c.Cbordrono = k.Sirano;
            c.Calvertar = k.Tarih;
            c.Calversaat = BelgeSaati();
            c.Cvade = r.Vade;
            c.Cbnsirano = r.Bnsirano;
            c.CBanka = r.Bankakod;
            c.Csube = r.Sube;
            c.Chesapno = r.Hesapno;
            c.Ccekno = r.Cekno;
            c.Casilsahip = r.Asilsahibi;
            c.Ccekacik = r.Aciklama;
            c.Cbelgeno = r.Belgeno;
            c.Cozkod = k.Ozelkod;
            c.Ctur = k.Btur;
            c.Cdurum = 0;
            c.Ctutar = r.Tutar;
            c.Cdovsira = r.Cdovsira;
            c.Cdovkur = r.Cdovkur;
            c.Cdoviz = r.Cdoviz;
            c.Acan = BaglantiOturumu(baglanti_).Kullanici.left(8);
            c.Actarih = QDate::currentDate();
            c.Acsaat = c.Calversaat;
            CekServisi cs(baglanti_);
            cs.Bordrodan = true;
            // A line without a cheque key adds a cheque, any other rewrites the cheque it already
            // has.
            cs.CekKaydet(r.Ceksirano == 0 ? 1 : 2, c);
            // The key is copied back before the line is written, so the Borsatir row points to its
            // cheque.
            r.Ceksirano = c.Csirano;
            // Keeps BordroKendiCeki true for the line later on: kind 1 stores 1, which is not a
            // received type.
            r.Cektip = k.Btur;
            r.Crsirano = k.Crsirano;
        } else if (k.Btur == 1) {
            // A received cheque handed on goes from 0 to 2. r.Crsirano stays the account it came
            // from, while k.Crsirano is the one it is endorsed to.
            CekDurumKaydet(k.Sirano, r.Ceksirano, 2, r.Crsirano, k.Tarih, 0, 2, 0, k.Crsirano);
        } else if (k.Btur == 3) {
            CekDurumKaydet(k.Sirano, r.Ceksirano, 2, r.Crsirano, k.Tarih, 0, 3, k.Bansirano, 0);
        } else if (k.Btur == 4) {
            CekDurumKaydet(k.Sirano, r.Ceksirano, 2, r.Crsirano, k.Tarih, 0, 5, 0, 0);
        }
        // Cut to the width of the line's column only after the cheque was written, so the cheque
        // was handed the name uncut.
        r.Asilsahibi = r.Asilsahibi.left(20);
        if (s.Durum == 1 || r.Sirano == 0) {
            r.Sirano = BorsatirYeniSiraNo(QK_Temp);
            BorsatirYaz(ekle, r);
        } else {
            BorsatirYaz(duzelt, r);
        }
        // From here the line counts as stored: saving the same list again updates this row and
        // expects the new status instead of the portfolio.
        s.Durum = 2;
        s.Cekdurum = BordroCekDurumu(k.Btur, r);
    }
}

// Shared by the removal of one line and the deletion of the whole bordereau.
void BordroServisi::kendiCekiniSil(int Ceksirano) {
    CekServisi cs(baglanti_);
    cs.Bordrodan = true;
    cs.CekKaydiSil(Ceksirano);
}

void BordroServisi::cikanlariGeriAl(const BorbasKaydi& k, const std::vector<BordroSatiri>& l) {
    for (const BordroSatiri& s : l) {
        // Only removed lines that have a row in Borsatir left traces to take back.
        if (s.Durum != 9 || s.Satir.Sirano == 0)
            continue;
        const BorsatirKaydi& r = s.Satir;
        if (BordroKendiCeki(k.Btur, r)) {
            if (r.Ceksirano != 0)
                kendiCekiniSil(r.Ceksirano);
        } else {
            // The status the line gave, as the history row of its taking back records it.
            const int eski = k.Btur == 3 ? 3 : k.Btur == 4 ? 5 : 0;
            CekDurumKaydet(k.Sirano, r.Ceksirano, r.Cektip, r.Crsirano, k.Tarih, eski, 0,
                           k.Bansirano, 0);
        }
        BorsatirSil(r.Sirano, QK_Temp);
    }
}

void BordroServisi::kapatmaSatiriYaz(const BorbasKaydi& k) {
    // Kind 3 has no current-account side, so it gets no closing row, just as it gets no movement.
    if (k.Btur == 3)
        return;
    const BordroTipi tip = BordroTipYukle(k.Btur);
    BelgeKapatmaSatiri s;
    // BordroSil deletes the closing row with the same 10; the two must stay equal.
    s.Tip = 10;
    s.Kendi = true;
    s.Belgesira = k.Sirano;
    s.Belgeno = k.Bordrono;
    s.Crsirano = k.Crsirano;
    s.Tarih = k.Tarih;
    s.Miktar = k.Tutar;
    s.Islemtarih = k.Ortvade;
    s.Calisma = tip.Calistipi;
    // The prompt is read with up to 50 characters, but the closing row takes the first 20.
    s.Tipprompt = tip.Tipprompt.left(20);
    Query ekle(baglanti_, HeskapatEkleSql());
    Query duzelt(baglanti_, HeskapatDuzeltSql());
    BelgeKapatmaSatiriYaz(QK_Temp, ekle, duzelt, s, 2);
}

void BordroServisi::BordroKaydet(int Mod, BorbasKaydi& Kayit, std::vector<BordroSatiri>& Satirlar) {
    // Keys, statuses and the removal of lines all happen on this copy. If the save throws, the
    // caller's header and lines are still as they were typed.
    BordroBelgesi belge{Kayit, Satirlar};
    ormo::db::saveOnCopy(baglanti_, belge, [&](BordroBelgesi& b) {
        BorbasKaydi& k = b.Baslik;
        BorbasKaydi sakli;
        if (Mod == 1) {
            // The key is needed first: the numbers, the movement, the cheques and the lines are
            // all stored under it.
            k.Sirano = BorbasYeniSiraNo(QK_Temp);
            k.Crharno = 0;
        } else {
            // The stored header is read under its lock, so the ledger check and the old numbers
            // below hold until the save ends.
            if (!BelgeSatiriKilitle(baglanti_, QStringLiteral("Borbas"), QStringLiteral("Sirano"),
                                    k.Sirano))
                throw DbError(BordroBulunamadiMesaji());
            ::BorbasOku(k.Sirano, QK_Temp, sakli);
            if (sakli.Muhasebe == QStringLiteral("M"))
                throw DbError(QStringLiteral("Bu Bordro Muhasebeleştirilmiş. Düzeltemezsiniz !.."));
            // The movement and the kind come from the stored row, whatever the caller passes: an
            // edit cannot turn a bordereau into another kind or detach it from its movement.
            k.Crharno = sakli.Crharno;
            k.Btur = sakli.Btur;
        }
        const BordroTipi tip = BordroTipYukle(k.Btur);
        if (!tip.Bulundu)
            throw DbError(BordroTipiBulunamadiMesaji());
        k.Calistipi = tip.Calistipi;
        numaralariAl(Mod, k, sakli);
        // Runs before the first cheque or movement is written, since satirlariYaz changes the very
        // statuses it compares.
        cekleriDenetle(k, b.Satirlar);
        adim(1);
        hareketYaz(Mod, k);
        adim(2);
        {
            Query h(baglanti_, Mod == 1 ? BorbasEkleSql() : BorbasDuzeltSql());
            BorbasYaz(h, k);
        }
        adim(3);
        satirlariYaz(k, b.Satirlar);
        adim(4);
        // Received cheques have their account in the status history too, so a changed account is
        // carried, with the date, to every history row of this bordereau.
        if (Mod != 1 && k.Btur == 2 && sakli.Crsirano != k.Crsirano)
            baglanti_.exec(QStringLiteral("UPDATE Cekdurum SET Crsirano = :C, Tarih = :T WHERE "
                                          "Bordrono = :B"),
                           {{QStringLiteral("C"), k.Crsirano},
                            {QStringLiteral("T"), k.Tarih},
                            {QStringLiteral("B"), k.Sirano}});
        cikanlariGeriAl(k, b.Satirlar);
        adim(5);
        kapatmaSatiriYaz(k);
        adim(6);
        // The removed lines had to stay in the list until their cheques were taken back; the
        // caller then receives only the remaining ones.
        std::erase_if(b.Satirlar, [](const BordroSatiri& s) { return s.Durum == 9; });
        k.Bulundu = 1;
    });
    // Reached only after a successful save; the caller now gets the new keys and statuses.
    Kayit = belge.Baslik;
    Satirlar = belge.Satirlar;
}

// Gives the reason against deleting, or an empty text if there is none. A ledger posting is tested
// first, then each line's present cheque status against the one the bordereau gave; the wording
// depends on the kind.
QString BordroServisi::silmeEngeli(const BorbasKaydi& k, const std::vector<BordroSatiri>& l) {
    if (k.Muhasebe == QStringLiteral("M"))
        return QStringLiteral("Bu Bordro Muhasebeleştirilmiş. Silemezsiniz !..");
    for (const BordroSatiri& s : l) {
        if (s.Cekdurum == BordroCekDurumu(k.Btur, s.Satir))
            continue;
        if (k.Btur == 1 && alinan(s.Satir.Cektip))
            return QStringLiteral(
                "Bu Bordrodaki Bir Çek İçin Çekler Ekranında Durum Değiştirilmiş. "
                "Bordroyu Silmek İçin Çeki Ciro Durumuna Geri Almalısınız.");
        if (k.Btur == 2)
            return QStringLiteral("Bordrodaki Bir Çekin Durumu Değiştirilmiş !..");
        if (k.Btur == 3 || k.Btur == 4)
            return BordroDisiDegisimMesaji(s.Satir.Ceksirano);
    }
    return {};
}

// For asking before the delete. An empty answer also comes for a bordereau that does not exist,
// and nothing is locked, so BordroSil tests again within its own save.
QString BordroServisi::BordroSilmeEngeli(int Sirano) {
    BorbasKaydi k;
    ::BorbasOku(Sirano, QK_Temp, k);
    if (k.Bulundu != 1)
        return {};
    return silmeEngeli(k, BordroSatirlariYukle(Sirano));
}

// Returns false if the bordereau is gone and throws the reason if it may not be deleted. The
// header and lines are read after the lock, and the steps below work from these copies once the
// rows are deleted.
bool BordroServisi::BordroSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        if (!BelgeSatiriKilitle(baglanti_, QStringLiteral("Borbas"), QStringLiteral("Sirano"),
                                Sirano))
            return false;
        BorbasKaydi k;
        ::BorbasOku(Sirano, QK_Temp, k);
        const std::vector<BordroSatiri> satirlar = BordroSatirlariYukle(Sirano);
        const QString engel = silmeEngeli(k, satirlar);
        if (!engel.isEmpty())
            throw DbError(engel);
        adim(1);
        // The cheques the bordereau wrote go with their postings and history.
        if (k.Btur == 1 || k.Btur == 2) {
            // The cheques are found by the bordereau key they carry, not through the lines. For
            // kind 1 the received types are left out, as those were only passed on.
            Query q(baglanti_,
                    QStringLiteral("SELECT Csirano FROM Cek WHERE Cbordrono = :B") +
                        (k.Btur == 1 ? QStringLiteral(" AND Ctur NOT IN (2, 4)") : QString()));
            q.bind(QStringLiteral("B"), Sirano);
            q.open();
            std::vector<int> cekler;
            for (; !q.eof(); q.next())
                cekler.push_back(q.asInt(QStringLiteral("Csirano")));
            // The keys are collected and the query closed before the first delete, which works on
            // the same table it was reading.
            q.close();
            for (int c : cekler)
                kendiCekiniSil(c);
        }
        adim(2);
        // Every other cheque goes back to the portfolio.
        for (const BordroSatiri& s : satirlar)
            if (!BordroKendiCeki(k.Btur, s.Satir))
                CekDurumKaydet(Sirano, s.Satir.Ceksirano, s.Satir.Cektip, s.Satir.Crsirano, k.Tarih,
                               s.Cekdurum, 0, k.Bansirano, 0);
        adim(3);
        BorbasSil(Sirano, QK_Temp);
        BorsatirBordroSil(Sirano, QK_Temp);
        // Kind 3 has no movement type, and a key of 0 means no movement was written.
        if (hareketTuru(k.Btur) != 0 && k.Crharno != 0) {
            CariHareket h;
            CariharTemizle(h);
            CariHareketServisi(baglanti_).CariHareketSil(k.Crharno, h);
        }
        adim(4);
        BelgeKapatmaSatiriSil(QK_Temp, Sirano, 10);
        // Comes after the cheques went back to the portfolio, because each of those status changes
        // is recorded under this bordereau too; cleared earlier, the history would keep those
        // rows.
        BelgeGecmisiSil(QK_Temp, QStringLiteral("Cekdurum"), QStringLiteral("Bordrono"), Sirano);
        // Gives both numbers back, from the header read before its row was deleted, so another
        // bordereau can take them.
        ormo::db::releaseNumber(baglanti_, kBordroNo, k.Bordrono);
        ormo::db::releaseNumber(baglanti_, kBelgeNo, k.Belgeno);
        adim(5);
        return true;
    });
}
