/*
 * Saves and deletes notes together with what they post, as steps of one transaction. A save loads
 * the kind, takes a key or locks and checks the stored row, claims the number, posts the movement,
 * and then writes the note, its first history row and its closing row. A delete checks the stored
 * row and takes these back. The methods share QK_Temp, so a result on it must be used up before
 * the next helper is called.
 */
#include "cheques/senet_servisi.h"

#include "accounts/carihar_record.h"
#include "accounts/closing_meeting_transfer_records.h"
#include "accounts/posting_service.h"
#include "cheques/belge_alanlari.h"
#include "cheques/belge_kapatma.h"
#include "cheques/belge_kaydi.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"
#include "shell/core/oturum.h"

using ormo::db::DbError;

QString SenetBulunamadiMesaji() {
    return QStringLiteral("Senede Ait Bilgiler Bulunamadı !..");
}

QString SenetTipiBulunamadiMesaji() {
    return QStringLiteral("Senet Tipi Bulunamadı !..");
}

// The first match decides the message. A note with Sdurum 2 and Muhasebe "M" is told here to go
// back to waiting first, whereas SenetSilmeEngeli tests the posting before the status and reports
// that instead.
QString SenetDuzeltmeEngeli(const SenetKaydi& k) {
    if (k.Sbordrono != 0)
        return QStringLiteral("Bu Senedi Bordrodan Düzeltebilirsiniz !..");
    if (k.Sdurum != 0)
        return QStringLiteral("Senedi Düzeltmek İçin Lütfen Önce Beklemeye Alın !..");
    if (k.Muhasebe == QStringLiteral("M"))
        return QStringLiteral("Bu Senet Muhasebeleştirilmiş. Düzeltemezsiniz !..");
    return {};
}

QString SenetSilmeEngeli(const SenetKaydi& k) {
    if (k.Sbordrono != 0)
        return QStringLiteral("Bu Senedi Bordrodan Silebilirsiniz !..");
    if (k.Muhasebe == QStringLiteral("M"))
        return QStringLiteral("Bu Senet Muhasebeleştirilmiş. Silemezsiniz !..");
    if (k.Sdurum != 0)
        return QStringLiteral("Senedi Silmek İçin Lütfen Önce Beklemeye Alın !..");
    return {};
}

// For example, 10000 at Oran 7.5 with Sabit 2 gives 75 + 2 = 77.
double GerekliPulTutari(double Tutar, double Oran, double Sabit) {
    return Tutar * Oran / 1000 + Sabit;
}

// The parts are not checked, only cut: "12" and "345" give "12:34".
QString SenetSaati(const QString& Saat, const QString& Dakika) {
    return QString(Saat + QLatin1Char(':') + Dakika).left(5);
}

namespace {

// Carried-over kinds post no movement and get no Tip 4 closing row; the places that skip them ask
// here.
bool devir(int Stur) {
    return Stur == 3 || Stur == 4;
}

// A note's number is its own in any letter case, among all kinds.
const ormo::db::NumberColumn kSenetNo{QStringLiteral("Senet"), QStringLiteral("Senet"),
                                      QStringLiteral("Ssenetno"), 20, QStringLiteral("Ssirano")};

using S = SenetKaydi;
// The initialisers are matched by position. Several members share a type, so two swapped entries
// would still compile and mix up columns.
const BelgeAlanlari<S> kSenetAlanlari{&S::Ssirano,  &S::Scrsirano,  &S::Stur,       &S::Scrhar,
                                      &S::Ssenetno, &S::Ssenetacik, &S::Salvertar,  &S::Salversaat,
                                      &S::Svade,    &S::Stutar,     &S::Spersirano, &S::Sdovsira,
                                      &S::Sdovkur,  &S::Sdoviz};

} // namespace

void SenetCariHareketHazirla(CariHareket& h, const SenetKaydi& k) {
    BelgeCariHareketiHazirla(h, k, kSenetAlanlari, {QStringLiteral("SENET"), 21, 20}, k.Stutar);
}

// The queries are built from the parameter because baglanti_ is declared after them and is not yet
// bound at that point. The connection must outlive this object.
SenetServisi::SenetServisi(ormo::db::Connection& Baglanti)
    : QK_Temp(Baglanti), QK_Senetekle(Baglanti, SenetEkleSql()),
      QK_Senetduzelt(Baglanti, SenetDuzeltSql()), QK_Sendurum(Baglanti, SendurumEkleSql()),
      QK_Heskapekle(Baglanti, HeskapatEkleSql()), QK_Heskapduz(Baglanti, HeskapatDuzeltSql()),
      baglanti_(Baglanti) {}

void SenetServisi::adim(int n) const {
    if (ArayaGir)
        ArayaGir(n);
}

SenetTipi SenetServisi::SenetTipYukle(SenetKaydi& Kayit, int Stur) {
    const SenetTipi t = BelgeTipiOku(QK_Temp, QStringLiteral("Sentip"), QStringLiteral("Senettip"),
                                     &SenetTipi::Senettip, Stur);
    // The record is touched only when the kind exists, so callers that need it must test Bulundu
    // in the result.
    if (t.Bulundu) {
        Kayit.Stur = t.Senettip;
        Kayit.Calistipi = t.Calistipi;
        Kayit.Crhartip = t.Crhartip;
    }
    return t;
}

void SenetServisi::SenetGetir(int Ssirano, SenetKaydi& Kayit) {
    SenetOku(Ssirano, QK_Temp, Kayit);
}

// The stored row, locked until the save ends.
bool SenetServisi::sakliSenetOku(int Ssirano, SenetKaydi& Sakli) {
    // Locking comes before reading; otherwise another user could change the row between the read
    // and the write that relies on it.
    if (!BelgeSatiriKilitle(baglanti_, QStringLiteral("Senet"), QStringLiteral("Ssirano"), Ssirano))
        return false;
    SenetOku(Ssirano, QK_Temp, Sakli);
    return true;
}

// An early answer for the dialog; SenetKaydet claims the number again when it saves. An empty
// number is not looked up at all.
QString SenetServisi::SenetNoEngeli(int Mod, const SenetKaydi& Kayit) {
    if (Kayit.Ssenetno.isEmpty())
        return {};
    const auto& d = baglanti_.dialect();
    QString sql = QStringLiteral("SELECT COUNT(*) FROM Senet WHERE ") +
                  d.collateTurkish(QStringLiteral("Ssenetno")) + QStringLiteral(" = ") +
                  d.collateTurkish(QStringLiteral(":No"));
    QVariantMap p{{QStringLiteral("No"), Kayit.Ssenetno}};
    // An edited note must not count its own row, or an unchanged number would look taken.
    if (Mod != 1) {
        sql += QStringLiteral(" AND Ssirano <> :S");
        p.insert(QStringLiteral("S"), Kayit.Ssirano);
    }
    if (baglanti_.scalar(sql, p).toInt() == 0)
        return {};
    return Mod == 1 ? QStringLiteral("Bu Senet No Önceden Girilmiş !..")
                    : QStringLiteral("Bu Nolu Senet Önceden Girilmiş !..");
}

void SenetServisi::SenetKaydet(int Mod, SenetKaydi& Kayit) {
    // The steps work on k, not on Kayit, because a lock can make the whole block run again from
    // the start.
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](SenetKaydi& k) {
        if (!SenetTipYukle(k, k.Stur).Bulundu)
            throw DbError(SenetTipiBulunamadiMesaji());
        // Declared outside the branch because moveNumber below needs the old number from the
        // stored row.
        SenetKaydi sakli;
        if (Mod == 1) {
            k.Ssirano = SenetYeniSiraNo(QK_Temp);
            // A record filled from another note could still carry that note's movement key.
            k.Scrhar = 0;
        } else {
            if (!sakliSenetOku(k.Ssirano, sakli))
                throw DbError(SenetBulunamadiMesaji());
            const QString engel = SenetDuzeltmeEngeli(sakli);
            if (!engel.isEmpty())
                throw DbError(engel);
            // What the save reverses is what is stored, not what the window read.
            k.Scrhar = sakli.Scrhar;
            // If the window read 1000 and another user has since saved 1200, EskiStutar becomes
            // 1200 here, whatever k held before.
            k.EskiScrsirano = sakli.Scrsirano;
            k.EskiStutar = sakli.Stutar;
            k.EskiSdoviz = sakli.Sdoviz;
            k.EskiSdurum = sakli.Sdurum;
        }
        // The dialog's number checks, again under the number guard.
        if (Mod == 1 && !ormo::db::takeNumber(baglanti_, kSenetNo, k.Ssenetno))
            throw DbError(QStringLiteral("Bu Senet No Önceden Girilmiş !.."));
        if (Mod != 1 &&
            !ormo::db::moveNumber(baglanti_, kSenetNo, sakli.Ssenetno, k.Ssenetno, k.Ssirano))
            throw DbError(QStringLiteral("Bu Nolu Senet Önceden Girilmiş !.."));
        adim(1);
        CariHareket h;
        // Has to come before SenetYaz: it puts the movement's key in k.Scrhar, which is stored
        // with the row.
        SenetCariHareketKaydet(Mod, h, k);
        adim(2);
        SenetYaz(Mod == 1 ? QK_Senetekle : QK_Senetduzelt, k);
        adim(3);
        if (Mod == 1)
            SenetIlkDurumYaz(k);
        adim(4);
        // The note's own closing row is dated by its due date, not by the transaction date.
        if (!devir(k.Stur))
            kapatmaSatiriYaz(k, 4, Mod, k.Svade);
        adim(5);
        // The saved values become the new starting point, so the same record can be edited and
        // saved again.
        k.EskiScrsirano = k.Scrsirano;
        k.EskiStutar = k.Stutar;
        k.EskiSdoviz = k.Sdoviz;
        k.Bulundu = 1;
    });
}

// Relies on Crhartip having been loaded by SenetTipYukle. It is not a column, so a fresh record
// that was only read holds 0 and posts nothing.
void SenetServisi::SenetCariHareketKaydet(int Mod, CariHareket& Hareket, SenetKaydi& Kayit) {
    if (Kayit.Crhartip == 0 || devir(Kayit.Stur))
        return;
    SenetCariHareketHazirla(Hareket, Kayit);
    // Replaces the text after the shared preparation. Number 125 of kind 1 becomes "125 Nolu Senet
    // İle Ödeme"; other kinds that reach this line end in "Tahsil".
    Hareket.Aciklama =
        Kayit.Ssenetno + (Kayit.Stur == 1 ? QStringLiteral(" Nolu Senet İle Ödeme")
                                          : QStringLiteral(" Nolu Senet İle Tahsil"));
    CariHareketServisi(baglanti_).CariHareketKaydet(Hareket, Mod);
    Kayit.Scrhar = Hareket.Cariharkod;
}

void SenetServisi::SenetIlkDurumYaz(const SenetKaydi& Kayit) {
    SendurumKaydi d;
    SendurumBaslat(d);
    d.Sirano = SendurumYeniSiraNo(QK_Temp);
    d.Sensirano = Kayit.Ssirano;
    d.Crsirano = Kayit.Scrsirano;
    d.Sentur = Kayit.Stur;
    // The history is dated by the note's transaction, while Actarih below records the day of
    // entry; they differ for a note entered late.
    d.Tarih = Kayit.Salvertar;
    // No status came before the first one, and 0 is already the waiting status, so -1 marks the
    // start.
    d.Eskidurum = -1;
    d.Yenidurum = 0;
    // The Acan column holds 8 characters.
    d.Acan = BaglantiOturumu(baglanti_).Kullanici.left(8);
    d.Actarih = QDate::currentDate();
    d.Acsaat = BelgeSaati();
    SendurumYaz(QK_Sendurum, d);
}

void SenetServisi::kapatmaSatiriYaz(const SenetKaydi& Kayit, int Tip, int Mod,
                                    const QDate& Islemtarih) {
    // The kind is loaded into a copy because SenetTipYukle writes into the record it is given and
    // Kayit must stay as it is.
    SenetKaydi tipli = Kayit;
    const SenetTipi tip = SenetTipYukle(tipli, Kayit.Stur);
    // Tip 4 is the note's own row. Otherwise the row belongs to a return, and its title gets "
    // İadesi" added.
    const bool kendi = Tip == 4;
    const QString prompt =
        kendi ? tip.Tipprompt.left(20) : tip.Tipprompt.left(15) + QStringLiteral(" İadesi");
    BelgeKapatmaSatiriYaz(QK_Temp, QK_Heskapekle, QK_Heskapduz,
                          BelgeKapatmaSatiriHazirla(Kayit, kSenetAlanlari, Tip, kendi,
                                                    tip.Calistipi, prompt, Islemtarih),
                          Mod);
}

void SenetServisi::kapatmaSatiriSil(int Ssirano, int Tip) {
    BelgeKapatmaSatiriSil(QK_Temp, Ssirano, Tip);
}

void SenetServisi::SenetHeskapatYaz(const SenetKaydi& Kayit) {
    if (devir(Kayit.Stur))
        return;
    ormo::db::runSave(baglanti_, [&] { kapatmaSatiriYaz(Kayit, 4, 2, Kayit.Svade); });
}

void SenetServisi::SenetHeskapatSil(int Ssirano) {
    ormo::db::runSave(baglanti_, [&] { kapatmaSatiriSil(Ssirano, 4); });
}

void SenetServisi::SenetIadeHeskapatYaz(const SenetKaydi& Kayit, int Mod, const QDate& IadeTarihi) {
    ormo::db::runSave(baglanti_, [&] { kapatmaSatiriYaz(Kayit, 7, Mod, IadeTarihi); });
}

void SenetServisi::SenetIadeHeskapatSil(int Ssirano) {
    ormo::db::runSave(baglanti_, [&] { kapatmaSatiriSil(Ssirano, 7); });
}

bool SenetServisi::SenetKaydiSil(int Ssirano) {
    return ormo::db::inSave(baglanti_, [&] {
        SenetKaydi k;
        SenetTemizle(k);
        if (!sakliSenetOku(Ssirano, k))
            return false;
        const QString engel = SenetSilmeEngeli(k);
        if (!engel.isEmpty())
            throw DbError(engel);
        // Scrhar 0 means no movement was posted. The movement is prepared from the stored note
        // before the row is deleted.
        if (k.Scrhar != 0) {
            CariHareket h;
            SenetCariHareketHazirla(h, k);
            CariHareketServisi(baglanti_).CariHareketSil(k.Scrhar, h);
        }
        adim(1);
        SenetSil(Ssirano, QK_Temp);
        // Uses the number read before the delete, and frees it in the same transaction so that
        // another note can take it.
        ormo::db::releaseNumber(baglanti_, kSenetNo, k.Ssenetno);
        adim(2);
        SendurumlariSil(Ssirano, QK_Temp);
        adim(3);
        kapatmaSatiriSil(Ssirano, 4);
        adim(4);
        return true;
    });
}
