/*
 * Connects cheques to the shared status engine. One map, built on first use, names the columns and
 * texts of cheques and holds the functions that read a cheque, write its history and carry out
 * side effects. CekDurumDegistir hands that map and the request to a DurumDegistirici made for the
 * one call. Cheque data reaches the engine as a DurumBelgesi, which CekDurumBelgesi fills from the
 * record, so a field the engine needs must be copied there too.
 */
#include "cheques/cek_durum.h"

#include "cashbank/banka_bakiye.h"
#include "cheques/cek_servisi.h"
#include "cheques/durum_sutunlari.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

#include <QStringList>

using ormo::db::Connection;
using ormo::db::Query;

QString CekDevirDurumuEngeli() {
    return QStringLiteral("Devir çekinin ciro veya bankaya tahsil işlemini devir çeki menüsünden "
                          "iptal etmeden durumunu değiştiremezsiniz !..");
}

QString CekDurumuDegismisMesaji() {
    return QStringLiteral("Bu Çekin Durumu Başka Bir Kullanıcı Tarafından Değiştirilmiş !..");
}

// The position is the stored status, so a new name may only go at the end. BordroCekDurumu, for
// instance, gives 2, 3 and 5, which read here as "Ciro Edildi", "Bankaya Tahsile Verildi" and
// "İade Edildi".
const QStringList& AlinanCekDurumlari() {
    static const QStringList l = {QStringLiteral("Beklemede (Portföyde)"),
                                  QStringLiteral("Tahsil Edildi"),
                                  QStringLiteral("Ciro Edildi"),
                                  QStringLiteral("Bankaya Tahsile Verildi"),
                                  QStringLiteral("Tahsil (Banka Hesabına)"),
                                  QStringLiteral("İade Edildi"),
                                  QStringLiteral("Cironun Alınıp Geri İadesi"),
                                  QStringLiteral("Bankaya Teminata Verildi"),
                                  QStringLiteral("Karşılıksız")};
    return l;
}

// The same number means something else on this side: 2 is "Geri Alındı" here but "Ciro Edildi" for
// a received cheque. The list ends at 2, so the kind must choose the list before a status indexes
// it.
const QStringList& VerilenCekDurumlari() {
    static const QStringList l = {QStringLiteral("Beklemede (Portföyde)"), QStringLiteral("Ödendi"),
                                  QStringLiteral("Geri Alındı")};
    return l;
}

DurumBelgesi CekDurumBelgesi(const CekKaydi& k) {
    DurumBelgesi b;
    b.Sirano = k.Csirano;
    b.Crsirano = k.Ccrsirano;
    b.Tur = k.Ctur;
    b.Durum = k.Cdurum;
    b.Bordrono = k.Cbordrono;
    b.Kaynak = k.Cekkaynak;
    // Belgeno takes the cheque's own number, while Cbelgeno goes to Evrakno, despite the likeness
    // of the names.
    b.Belgeno = k.Ccekno;
    b.Evrakno = k.Cbelgeno;
    b.Saat = k.Calversaat;
    b.Aciklama = k.Ccekacik;
    b.Vade = k.Cvade;
    b.Tutar = k.Ctutar;
    b.Doviz = k.Cdoviz;
    b.Dovsira = k.Cdovsira;
    b.Dovkur = k.Cdovkur;
    b.Dovkay = k.Cdovkay;
    b.Persirano = k.Cpersirano;
    b.Bnsirano = k.Cbnsirano;
    b.Kasano = k.Ckasano;
    b.Kasakod = k.Ckasakod;
    b.Kasatar = k.Ckasatar;
    b.Kasahno = k.Ckasahno;
    b.Cirocari = k.Ccirocari;
    b.Cirochar = k.Ccirochar;
    b.Crhiade = k.Cekcrhiade;
    b.Crhiade2 = k.Cekcrhiade2;
    b.Tahhesap = k.Ctahhesap;
    b.Banharno = k.Cbanharno;
    b.Sondurtar = k.Csondurtar;
    return b;
}

namespace {

// Filled by position, with "Cek" standing twice, so a changed order would still compile.
const DurumSutunlari& sutunlar() {
    static const DurumSutunlari s{QStringLiteral("Cek"),      QStringLiteral("Csirano"),
                                  QStringLiteral("C"),        QStringLiteral("Cek"),
                                  QStringLiteral("Cekdurum"), QStringLiteral("Ceksirano")};
    return s;
}

// The last two entries are both pointers to int members: the cheque's key, then its kind. Swapped,
// they would compile and exchange the two values in the history.
const GecmisYazimi<CekdurumKaydi> gecmis{
    CekdurumBaslat, CekdurumYeniSiraNo,        CekdurumEkleSql,
    CekdurumYaz,    &CekdurumKaydi::Ceksirano, &CekdurumKaydi::Cektur};

// A missing key raises nothing here: the emptied record comes back with Bulundu -1, which
// CekDurumBelgesi does not pass on.
CekKaydi cek(Connection& c, int Csirano) {
    CekKaydi k;
    CekTemizle(k);
    Query q(c);
    CekOku(Csirano, q, k);
    return k;
}

} // namespace

const DurumHaritasi& CekDurumHaritasi() {
    static const DurumHaritasi h = [] {
        DurumHaritasi m;
        DurumYazimlariniBagla(m, sutunlar(), gecmis, cek, CekDurumBelgesi);
        // The cheque is read again on the connection handed in, so the closing row is made from
        // what the running change has already written there.
        m.IadeKapatmaYaz = [](Connection& c, int Csirano, const QDate& Tarih) {
            CekServisi(c).CekIadeHeskapatYaz(cek(c, Csirano), 2, Tarih);
        };
        m.IadeKapatmaSil = [](Connection& c, int Csirano) {
            CekServisi(c).CekIadeHeskapatSil(Csirano);
        };
        m.TahsilToplami = [](Connection& c, int Banka, double Tutar) {
            Query q(c);
            BankaCekToplamEkle(q, Banka, 2, Tutar);
        };
        m.Ozelkod = QStringLiteral("Çek");
        m.CariOzelkod = QStringLiteral("ÇEK");
        m.YalnizCirodan = QStringLiteral("Ciro Edilmiş Bir Çeki İade Alabilirsiniz !..");
        m.DevirEngeli = CekDevirDurumuEngeli();
        // These are fragments to be joined with a number, so the colons and the leading space
        // belong to them.
        m.KasaMetni = QStringLiteral("Çek Tahsili, Çek No:");
        m.BankaNoMetni = QStringLiteral(",ÇekNo:");
        m.BelgeninAdi = QStringLiteral(" Nolu Çekin");
        m.Degisti = CekDurumuDegismisMesaji();
        m.Bulunamadi = CekBulunamadiMesaji();
        return m;
    }();
    return h;
}

DurumBelgesi CekDurumDegistir(Connection& Baglanti, const DurumIstegi& Istek) {
    return DurumDegistirici(Baglanti, CekDurumHaritasi()).Degistir(Istek);
}

QString CekDurumuMuhasebelesmisMesaji() {
    return QStringLiteral("Bu Çek Durumu Muhasebeleştirilmiş. Silemezsiniz !..");
}

bool CekdurumSatiriSil(Connection& c, int Sirano) {
    return GecmisSatiriSil(c, QStringLiteral("Cekdurum"), Sirano, CekDurumuMuhasebelesmisMesaji());
}
