#include "cheques/senet_durum.h"

#include "cashbank/banka_bakiye.h"
#include "cheques/senet_servisi.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "shell/core/process_values.h"

#include <QTime>

using ormo::db::Connection;
using ormo::db::Query;

QString SenetDurumuDegismisMesaji() {
    return QStringLiteral("Bu Senedin Durumu Başka Bir Kullanıcı Tarafından Değiştirilmiş !..");
}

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

SenetKaydi senet(Connection& c, int Ssirano) {
    SenetKaydi k;
    SenetTemizle(k);
    Query q(c);
    SenetOku(Ssirano, q, k);
    return k;
}

bool oku(Connection& c, int Ssirano, DurumBelgesi& b) {
    Query q(c, QStringLiteral("SELECT Ssirano FROM Senet WHERE Ssirano = :Ssirano") +
                   c.dialect().forUpdate());
    q.bind(QStringLiteral("Ssirano"), Ssirano);
    q.open();
    if (q.eof())
        return false;
    q.close();
    b = SenetDurumBelgesi(senet(c, Ssirano));
    return true;
}

void yaz(Connection& c, const DurumBelgesi& b) {
    Query q(c, QStringLiteral(
                   "UPDATE Senet SET Sdurum = :Sdurum, Ssondurtar = :Ssondurtar, Skasano = "
                   ":Skasano, Skasakod = :Skasakod, Skasatar = :Skasatar, Skasahno = :Skasahno, "
                   "Scirocari = :Scirocari, Scirochar = :Scirochar, Sencrhiade = :Sencrhiade, "
                   "Sencrhiade2 = :Sencrhiade2, Stahhesap = :Stahhesap, Sbanharno = :Sbanharno, "
                   "Degistiren = :Degistiren, Degtarih = :Degtarih, Degsaat = :Degsaat WHERE "
                   "Ssirano = :Ssirano"));
    q.bind(QStringLiteral("Sdurum"), b.Durum);
    q.bindDate(QStringLiteral("Ssondurtar"), b.Sondurtar);
    q.bind(QStringLiteral("Skasano"), b.Kasano);
    q.bind(QStringLiteral("Skasakod"), b.Kasakod.left(10));
    q.bindDate(QStringLiteral("Skasatar"), b.Kasatar);
    q.bind(QStringLiteral("Skasahno"), b.Kasahno);
    q.bind(QStringLiteral("Scirocari"), b.Cirocari);
    q.bind(QStringLiteral("Scirochar"), b.Cirochar);
    q.bind(QStringLiteral("Sencrhiade"), b.Crhiade);
    q.bind(QStringLiteral("Sencrhiade2"), b.Crhiade2);
    q.bind(QStringLiteral("Stahhesap"), b.Tahhesap);
    q.bind(QStringLiteral("Sbanharno"), b.Banharno);
    q.bind(QStringLiteral("Degistiren"), Kullanici.left(8));
    q.bindDate(QStringLiteral("Degtarih"), QDate::currentDate());
    q.bind(QStringLiteral("Degsaat"), QTime::currentTime().toString(QStringLiteral("hh:mm")));
    q.bind(QStringLiteral("Ssirano"), b.Sirano);
    q.execSql();
}

void gecmisYaz(Connection& c, const DurumGecmisi& g) {
    Query q(c);
    SendurumKaydi d;
    SendurumBaslat(d);
    d.Sirano = SendurumYeniSiraNo(q);
    d.Sensirano = g.Belgesira;
    d.Crsirano = g.Crsirano;
    d.Sentur = g.Tur;
    d.Tarih = g.Tarih;
    d.Aciklama = g.Aciklama;
    d.Eskidurum = g.Eskidurum;
    d.Yenidurum = g.Yenidurum;
    d.Cirocari = g.Cirocari;
    d.Tahbanka = g.Tahbanka;
    d.Takbanka = g.Takbanka;
    d.Degistiren = Kullanici.left(8);
    d.Degtarih = QDate::currentDate();
    d.Degsaat = d.Saat;
    Query ekle(c, SendurumEkleSql());
    SendurumYaz(ekle, d);
}

} // namespace

const DurumHaritasi& SenetDurumHaritasi() {
    static const DurumHaritasi h = [] {
        DurumHaritasi m;
        m.Oku = oku;
        m.Yaz = yaz;
        m.GecmisYaz = gecmisYaz;
        m.GecmisiSil = [](Connection& c, int Ssirano) {
            c.exec(QStringLiteral("DELETE FROM Sendurum WHERE Sensirano = :K AND (Muhfisno IS "
                                  "NULL OR Muhfisno = 0)"),
                   {{QStringLiteral("K"), Ssirano}});
        };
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
