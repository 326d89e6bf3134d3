/*
 * Saves, deletes and repairs cheques together with what hangs on them: the account movement, the
 * bank total, the history and the closing row. A save or delete locks and rereads the stored
 * cheque, tests it against the refusal texts, and then changes the dependents step by step inside
 * one save, where a thrown DbError reports a refusal. The methods share QK_Temp as a scratch
 * query, so its result must be read before the next helper runs. The status repair, the
 * endorsement check and the carried-over operations work on the Cek row with direct SQL instead of
 * the full save.
 */
#include "cheques/cek_servisi.h"

#include "accounts/carihar_record.h"
#include "accounts/closing_meeting_transfer_records.h"
#include "accounts/filtre_kosulu.h"
#include "accounts/posting_service.h"
#include "cashbank/banka_bakiye.h"
#include "cheques/belge_alanlari.h"
#include "cheques/belge_kapatma.h"
#include "cheques/belge_kaydi.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/save_retry.h"
#include "shell/core/oturum.h"

using ormo::db::DbError;

QString CekBulunamadiMesaji() {
    return QStringLiteral("Çeke Ait Bilgiler Bulunamadı !..");
}

QString CekTipiBulunamadiMesaji() {
    return QStringLiteral("Çek Tipi Bulunamadı !..");
}

QString CekCiroHatasiYokMesaji() {
    return QStringLiteral("Bu Çek Durumu İle İlgili Bir Hata Bulunamadı !..");
}

// The first test that matches decides the text, so the order of the tests is part of the
// behaviour. A cheque from a bordereau that is also out of status 0 is sent to the bordereau
// first. Callers take an empty string as leave to go on.
QString CekDuzeltmeEngeli(const CekKaydi& k, bool Bordrodan) {
    if (k.Cbordrono != 0 && !Bordrodan)
        return QStringLiteral("Bu Çeki Bordrodan Düzeltebilirsiniz !..");
    // CekDevirIslemi sets Cekkaynak to 9 while a carried-over cheque is endorsed or at the bank,
    // so such a cheque is stopped here before its status is looked at.
    if (k.Cekkaynak != 0)
        return QStringLiteral("Bu Çeki Buradan Düzeltemezsiniz !..");
    if (k.Cdurum != 0)
        return QStringLiteral("Çeki Düzeltmek İçin Lütfen Önce Beklemeye Alın !..");
    if (k.Muhasebe == QStringLiteral("M"))
        return QStringLiteral("Bu Çek Muhasebeleştirilmiş. Düzeltemezsiniz !..");
    return {};
}

// Makes the same four tests as CekDuzeltmeEngeli, but the accounting mark comes before source and
// status. A cheque with Muhasebe "M" and status 2 is told here that it is accounted, while an edit
// of it is told to put it back on hold.
QString CekSilmeEngeli(const CekKaydi& k, bool Bordrodan) {
    if (k.Cbordrono != 0 && !Bordrodan)
        return QStringLiteral("Bu Çeki Bordrodan Silebilirsiniz !..");
    if (k.Muhasebe == QStringLiteral("M"))
        return QStringLiteral("Bu Çek Muhasebeleştirilmiş. Silemezsiniz !..");
    if (k.Cekkaynak != 0)
        return QStringLiteral("Bu Çek Buradan Silemezsiniz !..");
    if (k.Cdurum != 0)
        return QStringLiteral("Çeki Silmek İçin Lütfen Önce Beklemeye Alın !..");
    return {};
}

namespace {

// The carried-over kinds, 3 given and 4 received. They get neither a movement nor a Tip 3 closing
// row.
bool devir(int Ctur) {
    return Ctur == 3 || Ctur == 4;
}

using C = CekKaydi;
// Member pointers through which the shared document helpers read a cheque without knowing its
// type. They are matched by position, so their order must follow the fields of BelgeAlanlari.
const BelgeAlanlari<C> kCekAlanlari{&C::Csirano, &C::Ccrsirano, &C::Ctur,       &C::Ccrhar,
                                    &C::Ccekno,  &C::Ccekacik,  &C::Calvertar,  &C::Calversaat,
                                    &C::Cvade,   &C::Ctutar,    &C::Cpersirano, &C::Cdovsira,
                                    &C::Cdovkur, &C::Cdoviz};

} // namespace

// Passes the foreign amount when Cdovkay is 1 and the local one otherwise: with Ctutar 3000 and
// Cdoviz 100, Cdovkay 1 gives 100 and 0 gives 3000. The numbers 18 and 17 are the movement types
// seeded for kinds 1 and 2 in the Cektip table.
void CekCariHareketHazirla(CariHareket& h, const CekKaydi& k) {
    BelgeCariHareketiHazirla(h, k, kCekAlanlari, {QStringLiteral("ÇEK"), 18, 17},
                             k.Cdovkay == 1 ? k.Cdoviz : k.Ctutar);
}

// The queries are built from the parameter, not from baglanti_: that member is declared after them
// and is not yet set when they are constructed.
CekServisi::CekServisi(ormo::db::Connection& Baglanti)
    : QK_Temp(Baglanti), QK_Cekekle(Baglanti, CekEkleSql()), QK_Cekduzelt(Baglanti, CekDuzeltSql()),
      QK_Cekdurum(Baglanti, CekdurumEkleSql()), QK_Heskapekle(Baglanti, HeskapatEkleSql()),
      QK_Heskapduz(Baglanti, HeskapatDuzeltSql()), baglanti_(Baglanti) {}

void CekServisi::adim(int n) const {
    if (ArayaGir)
        ArayaGir(n);
}

CekTipi CekServisi::CekTipYukle(int Ctur) {
    return BelgeTipiOku(QK_Temp, QStringLiteral("Cektip"), QStringLiteral("Cektip"),
                        &CekTipi::Cektip, Ctur);
}

void CekServisi::CekGetir(int Csirano, CekKaydi& Kayit) {
    CekOku(Csirano, QK_Temp, Kayit);
}

// The stored row, locked until the save ends.
bool CekServisi::sakliCekOku(int Csirano, CekKaydi& Sakli) {
    // The lock comes before the read, so the values read are still the stored ones when the caller
    // reverses them. Callers treat false as a cheque that no longer exists.
    if (!BelgeSatiriKilitle(baglanti_, QStringLiteral("Cek"), QStringLiteral("Csirano"), Csirano))
        return false;
    CekOku(Csirano, QK_Temp, Sakli);
    return true;
}

void CekServisi::CekKaydet(int Mod, CekKaydi& Kayit) {
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](CekKaydi& k) {
        const CekTipi tip = CekTipYukle(k.Ctur);
        if (!tip.Bulundu)
            throw DbError(CekTipiBulunamadiMesaji());
        // The kind row decides, whatever the caller left in the field: CekCariHareketKaydet reads
        // Crhartip to tell whether to post.
        k.Crhartip = tip.Crhartip;
        CekKaydi sakli;
        if (Mod == 1) {
            k.Csirano = CekYeniSiraNo(QK_Temp);
            // A record filled from another cheque may still carry that cheque's movement key,
            // which must not be tied to the new one.
            k.Ccrhar = 0;
        } else {
            if (!sakliCekOku(k.Csirano, sakli))
                throw DbError(CekBulunamadiMesaji());
            const QString engel = CekDuzeltmeEngeli(sakli, Bordrodan);
            if (!engel.isEmpty())
                throw DbError(engel);
            // What the save reverses is what is stored, not what the window read.
            k.Ccrhar = sakli.Ccrhar;
            k.EskiCcrsirano = sakli.Ccrsirano;
            k.EskiCbnsirano = sakli.Cbnsirano;
            k.EskiCtutar = sakli.Ctutar;
            k.EskiCdoviz = sakli.Cdoviz;
            k.EskiCdovkay = sakli.Cdovkay;
            k.EskiCdurum = sakli.Cdurum;
            k.EskiCcirocari = sakli.Ccirocari;
            k.EskiCtahhesap = sakli.Ctahhesap;
        }
        adim(1);
        CariHareket h;
        // Must run before CekYaz: the movement's key is put into k.Ccrhar here and goes into the
        // cheque row with the write below.
        CekCariHareketKaydet(Mod, h, k);
        adim(2);
        CekYaz(Mod == 1 ? QK_Cekekle : QK_Cekduzelt, k);
        adim(3);
        // An edit takes the stored amount off the stored bank account before adding the new one.
        // From 1000 on account 5 to 1200 on account 7, account 5 gets -1000 and account 7 gets
        // +1200; on the same account the net is +200. The stored kind is tested, so a cheque that
        // was kind 1 is reversed even when its kind has changed.
        if (Mod != 1 && sakli.Ctur == 1)
            CekBankaToplamIsle(sakli.Cbnsirano, 1, -sakli.Ctutar);
        CekBankaToplamIsle(k.Cbnsirano, k.Ctur, k.Ctutar);
        adim(4);
        if (Mod == 1)
            CekIlkDurumYaz(k);
        adim(5);
        CekHeskapatYaz(k, Mod);
        adim(6);
        // From here the Eski fields describe the row just written, no longer the one it replaced.
        k.EskiCcrsirano = k.Ccrsirano;
        k.EskiCbnsirano = k.Cbnsirano;
        k.EskiCtutar = k.Ctutar;
        k.EskiCdoviz = k.Cdoviz;
        k.EskiCdovkay = k.Cdovkay;
        k.Bulundu = 1;
    });
}

void CekServisi::CekCariHareketKaydet(int Mod, CariHareket& Hareket, CekKaydi& Kayit) {
    // Leaves Kayit.Ccrhar as it was, which for a new cheque is the 0 set by CekKaydet.
    if (Kayit.Crhartip == 0 || Kayit.Cbordrono != 0 || devir(Kayit.Ctur))
        return;
    CekCariHareketHazirla(Hareket, Kayit);
    // Set after the shared filling so that this text is the one saved. Cheque number 123 of kind 1
    // gives "123 Nolu Çek İle Ödeme".
    Hareket.Aciklama = Kayit.Ccekno + (Kayit.Ctur == 1 ? QStringLiteral(" Nolu Çek İle Ödeme")
                                                       : QStringLiteral(" Nolu Çek İle Tahsil"));
    CariHareketServisi(baglanti_).CariHareketKaydet(Hareket, Mod);
    Kayit.Ccrhar = Hareket.Cariharkod;
}

void CekServisi::CekAktarKaydet(CekKaydi& Kayit) {
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](CekKaydi& k) {
        CekYaz(QK_Cekekle, k);
        CekIlkDurumYaz(k);
        k.Bulundu = 1;
    });
}

// Kayit.Csirano must already hold the final key, as it links the history row to the cheque. No
// transaction is opened here; CekKaydet and CekAktarKaydet call it inside theirs.
void CekServisi::CekIlkDurumYaz(const CekKaydi& Kayit) {
    CekdurumKaydi d;
    CekdurumBaslat(d);
    d.Sirano = CekdurumYeniSiraNo(QK_Temp);
    d.Ceksirano = Kayit.Csirano;
    d.Crsirano = Kayit.Ccrsirano;
    d.Bordrono = Kayit.Cbordrono;
    d.Cektur = Kayit.Ctur;
    d.Tarih = Kayit.Calvertar;
    d.Eskidurum = -1;
    d.Yenidurum = 0;
    d.Acan = BaglantiOturumu(baglanti_).Kullanici;
    d.Actarih = QDate::currentDate();
    d.Acsaat = BelgeSaati();
    CekdurumYaz(QK_Cekdurum, d);
}

// A negative Tutar takes the amount off again, which is how edits and deletes reverse it. Kinds
// other than 1 are ignored, so callers need not test the kind first.
void CekServisi::CekBankaToplamIsle(int Bansirano, int Ctur, double Tutar) {
    if (Ctur == 1)
        BankaCekToplamEkle(QK_Temp, Bansirano, 1, Tutar);
}

// Tip 3 is the cheque's own row and takes the kind's title; the other caller passes 6 for a
// return, which adds " İadesi". The title is cut to 20 characters: "Verilen Çek İadesi" has 18 and
// stays whole, "Verilen Devir Çeki İadesi" becomes "Verilen Devir Çeki İ".
void CekServisi::kapatmaSatiriYaz(const CekKaydi& Kayit, int Tip, int Mod,
                                  const QDate& Islemtarih) {
    const CekTipi tip = CekTipYukle(Kayit.Ctur);
    const bool kendi = Tip == 3;
    const QString prompt =
        QString(kendi ? tip.Tipprompt : tip.Tipprompt + QStringLiteral(" İadesi")).left(20);
    BelgeKapatmaSatiriYaz(QK_Temp, QK_Heskapekle, QK_Heskapduz,
                          BelgeKapatmaSatiriHazirla(Kayit, kCekAlanlari, Tip, kendi, tip.Calistipi,
                                                    prompt, Islemtarih),
                          Mod);
}

void CekServisi::kapatmaSatiriSil(int Csirano, int Tip) {
    BelgeKapatmaSatiriSil(QK_Temp, Csirano, Tip);
}

// The row is dated with the due date Cvade, unlike a return row, which takes the date handed in.
void CekServisi::CekHeskapatYaz(const CekKaydi& Kayit, int Mod) {
    if (devir(Kayit.Ctur) || Kayit.Cbordrono != 0)
        return;
    ormo::db::runSave(baglanti_, [&] { kapatmaSatiriYaz(Kayit, 3, Mod, Kayit.Cvade); });
}

void CekServisi::CekHeskapatSil(int Csirano) {
    ormo::db::runSave(baglanti_, [&] { kapatmaSatiriSil(Csirano, 3); });
}

void CekServisi::CekIadeHeskapatYaz(const CekKaydi& Kayit, int Mod, const QDate& IadeTarihi) {
    ormo::db::runSave(baglanti_, [&] { kapatmaSatiriYaz(Kayit, 6, Mod, IadeTarihi); });
}

void CekServisi::CekIadeHeskapatSil(int Csirano) {
    ormo::db::runSave(baglanti_, [&] { kapatmaSatiriSil(Csirano, 6); });
}

bool CekServisi::CekKaydiSil(int Csirano) {
    return ormo::db::inSave(baglanti_, [&] {
        CekKaydi k;
        CekTemizle(k);
        if (!sakliCekOku(Csirano, k))
            return false;
        const QString engel = CekSilmeEngeli(k, Bordrodan);
        if (!engel.isEmpty())
            throw DbError(engel);
        if (k.Ccrhar != 0) {
            CariHareket h;
            // The movement is rebuilt from the locked row, so the service is handed the stored
            // amounts and not those of a window.
            CekCariHareketHazirla(h, k);
            CariHareketServisi(baglanti_).CariHareketSil(k.Ccrhar, h);
        }
        adim(1);
        CekBankaToplamIsle(k.Cbnsirano, k.Ctur, -k.Ctutar);
        adim(2);
        CekSil(Csirano, QK_Temp);
        adim(3);
        CekdurumlariSil(Csirano, QK_Temp);
        adim(4);
        kapatmaSatiriSil(Csirano, 3);
        adim(5);
        return true;
    });
}

namespace {

// A received cheque out of the endorsed status that still names its endorsement.
bool ciroKalintili(const CekKaydi& k) {
    // Bulundu is tested because a missing cheque leaves no real fields to judge. Kind 2 in status
    // 0 with Ccirocari 15 counts as a leftover; the same cheque in status 2 does not, since there
    // the link belongs.
    return k.Bulundu == 1 && k.Ctur == 2 && k.Cdurum != 2 && (k.Ccirocari != 0 || k.Ccirochar != 0);
}

// Key 0 means no movement and needs no query. Any result open in q is closed, so the caller must
// have finished with it.
bool cariHareketVar(ormo::db::Query& q, int Cariharkod) {
    if (Cariharkod == 0)
        return false;
    q.close();
    q.setSql(QStringLiteral("SELECT Cariharkod FROM Carihar WHERE Cariharkod = :K"));
    q.bind(QStringLiteral("K"), Cariharkod);
    q.open();
    const bool var = !q.eof();
    q.close();
    return var;
}

} // namespace

// Reads without a lock, so the answer may be out of date by the time the user decides;
// CekCiroKalintisiTemizle tests the locked row again.
int CekServisi::CekCiroKalintisi(int Csirano) {
    CekKaydi k;
    CekTemizle(k);
    CekOku(Csirano, QK_Temp, k);
    if (!ciroKalintili(k))
        return 0;
    return cariHareketVar(QK_Temp, k.Ccirochar) ? 2 : 1;
}

void CekServisi::CekCiroKalintisiTemizle(int Csirano, bool HareketiSil) {
    ormo::db::runSave(baglanti_, [&] {
        CekKaydi k;
        CekTemizle(k);
        if (!sakliCekOku(Csirano, k) || !ciroKalintili(k))
            throw DbError(CekCiroHatasiYokMesaji());
        // The cheque may name a movement that is already gone; then there is nothing to delete and
        // the links alone are cleared.
        if (HareketiSil && cariHareketVar(QK_Temp, k.Ccirochar)) {
            CariHareket h;
            // An empty record is enough here, unlike in CekKaydiSil: the movement is found by its
            // key.
            CariharTemizle(h);
            CariHareketServisi(baglanti_).CariHareketSil(k.Ccirochar, h);
        }
        QK_Temp.close();
        QK_Temp.setSql(
            QStringLiteral("UPDATE Cek SET Ccirocari = 0, Ccirochar = 0 WHERE Csirano = :Csirano"));
        QK_Temp.bind(QStringLiteral("Csirano"), Csirano);
        QK_Temp.execSql();
        QK_Temp.close();
    });
}

void CekServisi::CekDurumlariniDuzelt(const QString& Kaynak, const FiltreKosulu& Kosul) {
    ormo::db::runSave(baglanti_, [&] {
        std::vector<int> cekler;
        QK_Temp.close();
        // Kaynak is SQL text starting at FROM and must keep the table name Cek, because the select
        // list uses it. The keys are gathered first so that QK_Temp is closed before the updates
        // begin.
        QK_Temp.setSql(QStringLiteral("SELECT Cek.Csirano ") + Kaynak + Kosul.Metin());
        Kosul.Bagla(QK_Temp);
        for (QK_Temp.open(); !QK_Temp.eof(); QK_Temp.next())
            cekler.push_back(QK_Temp.asInt(QStringLiteral("Csirano")));
        QK_Temp.close();
        // The highest Sirano counts as the last history row. With rows 10 (-1 to 0) and 14 (0 to
        // 2) the cheque gets status 2.
        ormo::db::Query son(baglanti_,
                            QStringLiteral("SELECT Yenidurum FROM Cekdurum WHERE Sirano = (SELECT "
                                           "MAX(Sirano) FROM Cekdurum WHERE Ceksirano = :C)"));
        ormo::db::Query yaz(baglanti_,
                            QStringLiteral("UPDATE Cek SET Cdurum = :D WHERE Csirano = :C"));
        for (const int c : cekler) {
            son.bind(QStringLiteral("C"), c);
            son.open();
            if (!son.eof()) {
                const int durum = son.asInt(QStringLiteral("Yenidurum"));
                son.close();
                yaz.bind(QStringLiteral("D"), durum).bind(QStringLiteral("C"), c);
                yaz.execSql();
            }
            // Reached with a result still open when the cheque has no history; its Cdurum is then
            // left alone.
            son.close();
        }
        // Not narrowed by Kosul: it covers the whole history table, whichever cheques the list
        // showed.
        QK_Temp.setSql(QStringLiteral("UPDATE Cekdurum SET Takbanka = Tahbanka WHERE Eskidurum = "
                                      "3 AND Yenidurum = 4 AND Takbanka = 0"));
        QK_Temp.execSql();
        QK_Temp.close();
    });
}

void CekServisi::CekDevirIslemi(int Csirano, int Islem, int Hedef) {
    ormo::db::runSave(baglanti_, [&] {
        CekKaydi k;
        CekTemizle(k);
        if (!sakliCekOku(Csirano, k))
            throw DbError(CekBulunamadiMesaji());
        if (k.Ctur != 4)
            throw DbError(
                QStringLiteral("Bu işlemi alınan devir çekleri üzerinde yapabilirsiniz !.."));
        // The status the cheque must be in: 2 to take back an endorsement, 3 to take it back from
        // the bank, 0 to send it out.
        const int gereken = Islem == 2 ? 2 : Islem == 4 ? 3 : 0;
        if (k.Cdurum != gereken)
            throw DbError(
                gereken == 0
                    ? QStringLiteral(
                          "Bu işlemi sadece portföydeki devir çekleri üzerinde yapabilirsiniz !..")
                : gereken == 2 ? QStringLiteral("Bu işlemi sadece cirolanmış devir çekleri "
                                                "üzerinde yapabilirsiniz !..")
                               : QStringLiteral("Bu işlemi sadece bankaya tahsile verilmiş devir "
                                                "çekleri üzerinde yapabilirsiniz !.."));
        QString sql;
        switch (Islem) {
        case 1:
            // The 9 in Cekkaynak makes the edit and delete refusals stop the cheque while it is
            // out; operations 2 and 4 set it back to 0.
            sql = QStringLiteral("Cdurum = 2, Ccirocari = :Hedef, Cekkaynak = 9");
            break;
        case 2:
            sql = QStringLiteral("Cdurum = 0, Ccirocari = 0, Cekkaynak = 0");
            break;
        case 3:
            sql = QStringLiteral("Cdurum = 3, Ctahhesap = :Hedef, Cekkaynak = 9");
            break;
        default:
            sql = QStringLiteral("Cdurum = 0, Ctahhesap = 0, Cekkaynak = 0");
            break;
        }
        QK_Temp.close();
        QK_Temp.setSql(QStringLiteral("UPDATE Cek SET ") + sql +
                       QStringLiteral(" WHERE Csirano = :Csirano"));
        // The take-back texts have no :Hedef, so it is bound for operations 1 and 3 alone.
        if (Islem == 1 || Islem == 3)
            QK_Temp.bind(QStringLiteral("Hedef"), Hedef);
        QK_Temp.bind(QStringLiteral("Csirano"), Csirano);
        QK_Temp.execSql();
        QK_Temp.close();
    });
}
