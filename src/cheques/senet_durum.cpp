/*
 * Plugs promissory notes into the shared status engine through a view of the note's row, its
 * column names and a map of callbacks. A change enters at SenetDurumDegistir, which gives the map
 * to DurumDegistirici. The callbacks take the connection as an argument, so one map serves all
 * connections and holds none itself.
 */
#include "cheques/senet_durum.h"

#include "cashbank/banka_bakiye.h"
#include "cheques/durum_sutunlari.h"
#include "cheques/senet_servisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

using ormo::db::Connection;
using ormo::db::Query;

QString SenetDurumuDegismisMesaji() {
    return QStringLiteral("Bu Senedin Durumu Başka Bir Kullanıcı Tarafından Değiştirilmiş !..");
}

// Belgeno takes the note number Ssenetno, while Evrakno takes the note's own Sbelgeno; the similar
// names cross here.
DurumBelgesi SenetDurumBelgesi(const SenetKaydi& k) {
    DurumBelgesi b;
    b.Sirano = k.Ssirano;
    b.Crsirano = k.Scrsirano;
    b.Tur = k.Stur;
    b.Durum = k.Sdurum;
    b.Bordrono = k.Sbordrono;
    b.Belgeno = k.Ssenetno;
    b.Evrakno = k.Sbelgeno;
    b.Saat = k.Salversaat;
    b.Aciklama = k.Ssenetacik;
    b.Vade = k.Svade;
    b.Tutar = k.Stutar;
    b.Doviz = k.Sdoviz;
    b.Dovsira = k.Sdovsira;
    b.Dovkur = k.Sdovkur;
    b.Persirano = k.Spersirano;
    b.Bnsirano = k.Sbnsirano;
    b.Kasano = k.Skasano;
    b.Kasakod = k.Skasakod;
    b.Kasatar = k.Skasatar;
    b.Kasahno = k.Skasahno;
    b.Cirocari = k.Scirocari;
    b.Cirochar = k.Scirochar;
    b.Crhiade = k.Sencrhiade;
    b.Crhiade2 = k.Sencrhiade2;
    b.Tahhesap = k.Stahhesap;
    b.Banharno = k.Sbanharno;
    b.Sondurtar = k.Ssondurtar;
    return b;
}

namespace {

// The map keeps a pointer to this object, so it has to be static. "S" and "Sen" begin column names
// such as Sdurum and Sencrhiade.
const DurumSutunlari& sutunlar() {
    static const DurumSutunlari s{QStringLiteral("Senet"),    QStringLiteral("Ssirano"),
                                  QStringLiteral("S"),        QStringLiteral("Sen"),
                                  QStringLiteral("Sendurum"), QStringLiteral("Sensirano")};
    return s;
}

// A missing key gives back an emptied note with Bulundu at -1, not an error. The map's Oku locks
// the row first and gets here only when that succeeds.
SenetKaydi senet(Connection& c, int Ssirano) {
    SenetKaydi k;
    SenetTemizle(k);
    Query q(c);
    SenetOku(Ssirano, q, k);
    return k;
}

const GecmisYazimi<SendurumKaydi> gecmis{
    SendurumBaslat, SendurumYeniSiraNo,        SendurumEkleSql,
    SendurumYaz,    &SendurumKaydi::Sensirano, &SendurumKaydi::Sentur};

} // namespace

const DurumHaritasi& SenetDurumHaritasi() {
    // Built on the first call. sutunlar() is completed inside this initialiser, so it is destroyed
    // after the map that points to it.
    static const DurumHaritasi h = [] {
        DurumHaritasi m;
        DurumYazimlariniBagla(m, sutunlar(), gecmis, senet, SenetDurumBelgesi);
        // The note is read again by key, so the closing row is made from what the table holds at
        // this moment.
        m.IadeKapatmaYaz = [](Connection& c, int Ssirano, const QDate& Tarih) {
            SenetServisi(c).SenetIadeHeskapatYaz(senet(c, Ssirano), 2, Tarih);
        };
        m.IadeKapatmaSil = [](Connection& c, int Ssirano) {
            SenetServisi(c).SenetIadeHeskapatSil(Ssirano);
        };
        m.TahsilToplami = [](Connection& c, int Banka, double Tutar) {
            Query q(c);
            BankaSenetToplamEkle(q, Banka, 2, Tutar);
        };
        m.Ozelkod = QStringLiteral("Senet");
        m.CariOzelkod = QStringLiteral("SENET");
        m.KasaMetni = QStringLiteral("Senet Tahsili, Senet No:");
        m.OdemeKasaMetni = QStringLiteral("Senet Ödemesi, Senet No:");
        m.BankaNoMetni = QStringLiteral(",SenNo:");
        m.BelgeninAdi = QStringLiteral(" Nolu Senedin");
        m.CiroBelgeAciklamasi = true;
        m.Degisti = SenetDurumuDegismisMesaji();
        m.Bulunamadi = SenetBulunamadiMesaji();
        m.KasaTuru = 13;
        m.OdemeKasaTuru = 14;
        m.CiroTuru = 42;
        m.IadeTuru = 43;
        m.GeriAlmaTuru = 44;
        m.TahsilTuru = 10;
        return m;
    }();
    return h;
}

DurumBelgesi SenetDurumDegistir(Connection& Baglanti, const DurumIstegi& Istek) {
    return DurumDegistirici(Baglanti, SenetDurumHaritasi()).Degistir(Istek);
}

bool SendurumSatiriSil(Connection& c, int Sirano) {
    return GecmisSatiriSil(c, QStringLiteral("Sendurum"), Sirano,
                           QStringLiteral("Bu Senet Durumu Muhasebeleştirilmiş. Silemezsiniz !.."));
}
