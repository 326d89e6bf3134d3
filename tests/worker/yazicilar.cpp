#include "yazicilar.h"

#include "accounts/cari_virman.h"
#include "accounts/carikart_kaydet.h"
#include "accounts/carikart_record.h"
#include "accounts/posting_service.h"
#include "appraisal/degertalep.h"
#include "cashbank/bagli_kasa_hareketi.h"
#include "cashbank/banka_kart.h"
#include "cashbank/bankahar_record.h"
#include "cashbank/bankalar_record.h"
#include "cashbank/genel_gelir.h"
#include "cashbank/genel_gider.h"
#include "cashbank/gider_faturalari/gider_faturasi.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "cashbank/kasa/kasa_kartlari.h"
#include "cashbank/kasa_record.h"
#include "cheques/bordro_servisi.h"
#include "cheques/cek_durum.h"
#include "cheques/cek_servisi.h"
#include "cheques/senet_durum.h"
#include "cheques/senet_servisi.h"
#include "exchange/aktarim_motoru.h"
#include "exchange/aktarim_yazici.h"
#include "exchange/bilgi_kopyala.h"
#include "exchange/excel_aktarim.h"
#include "exchange/excel_ornek.h"
#include "exchange/kasa_aktarimi.h"
#include "exchange/poskasa_aktarim.h"
#include "exchange/poskasa_dosyasi.h"
#include "instalments/sozlesme_servisi.h"
#include "instalments/tahsilat_servisi.h"
#include "invoicing/fatura_belge_no.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_kontrol.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_toplu.h"
#include "ledger/fis_satirlari.h"
#include "ledger/muhasebe_fisi_girisi.h"
#include "ledger/taslak_alani.h"
#include "ledger/toplu_muhasebe.h"
#include "orders/irsaliye_kaydet.h"
#include "orders/irsaliye_numaralama.h"
#include "orders/irsaliye_sablon.h"
#include "orders/siparis_durum.h"
#include "orders/siparis_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/sheet/workbook.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"
#include "staff/ajanda_servisi.h"
#include "staff/arac_servisi.h"
#include "staff/guzergah_servisi.h"
#include "staff/personel_hareket.h"
#include "staff/personel_kart.h"
#include "staff/plasiyer/plasiyer_servisi.h"
#include "staff/toplu_maas.h"
#include "stock/kart_ek_servisleri.h"
#include "stock/seri_servisleri.h"
#include "stock/stock_movement_service.h"
#include "stock/stok_kart_kaydet.h"
#include "stock/stokhar_record.h"
#include "stock/stokkart_record.h"
#include "warehouse/depofis_kaydet.h"
#include "warehouse/recete_servisi.h"
#include "warehouse/sayim.h"
#include "warehouse/uretim_emri.h"
#include "warehouse/uretim_satirlari.h"
#include "workdb/work_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <tuple>

using ormo::db::Connection;
using Kayitli = std::pair<QVariant, QString>;

namespace {

const QDateTime kGun(QDate(2026, 3, 10), QTime(0, 0));

QString numara(const QString& Onek, int I) {
    return Onek + QString::number(I);
}

// An invoice of two lines over the test company's cards, purchases and sales alternately.
Kayitli fatura(Connection& c, int I, bool Onerilen) {
    FaturaBilgi f;
    FaturaTemizle(f);
    const bool satis = I % 2 == 1;
    f.Ftur = f.Fcalistipi = satis ? 2 : 1;
    f.Crtur = f.Sttur = satis ? 14 : 13;
    f.Crsirano = 1 + I % 2;
    f.Fdepo = 1 + I % 3;
    f.Ftarih = kGun;
    f.Keyvalue = KeyvalueUret();
    f.Acan = Kullanici;
    f.Fbelgeno = Onerilen ? FaturaBelgeNoVer(c, QStringLiteral("P"), f.Ftur) : numara("F", I);
    f.BelgenoOnerildi = Onerilen;
    FaturaKayit k;
    for (int s = 1; s <= 2; ++s) {
        DfatsatirSatiri d;
        d.Dfsatirno = s;
        d.Dfstsirano = 1 + (I + s) % 3;
        d.Dfmiktar = d.Dfasilmik = s;
        d.Dffiyat = 10;
        d.Dfbirim = QStringLiteral("ADET");
        d.Dfaratutar = 10.0 * s;
        d.Dftutar = d.Dfaratutar;
        f.Faratoplam += d.Dfaratutar;
        f.Ftutar += d.Dftutar;
        k.Satirlar.push_back(d);
    }
    FaturaKayitServisi(c).FaturaKaydet(f, k);
    return {f.Sirano, f.Fbelgeno};
}

Kayitli giderFaturasi(Connection& c, int I) {
    GiderBas g;
    GiderbasTemizle(g);
    g.Kayitmodu = 1;
    g.Tip = 11;
    g.Crsirano = 1;
    g.Fisno = numara("G", I);
    g.Tarih = g.Vade = kGun;
    g.Aratoplam = g.Tutar = 12;
    GiderSatiri s;
    s.Dfsatirno = 1;
    s.Dfstsirano = 1;
    s.Dfaratutar = s.Dftutar = 12;
    GiderFaturaServisi(c).GiderFaturasiKaydet(g, {s});
    return {g.Sirano, g.Fisno};
}

Kayitli stokHareketi(Connection& c, int I) {
    StokHarBilgi h;
    StokharTemizle(h);
    h.Kayittipi = h.Calistipi = h.Sthartip = h.Sttur = h.Stislem = 1;
    h.Stsirano = 1 + I % 3;
    h.Stdepono = 1;
    h.Stadet = h.Stasilmik = 2;
    h.Stfiyat = 3;
    h.Stfisno = numara("S", I);
    h.Sttarih = kGun.date();
    StokHareketServisi(c).ElleGirilenHareketiKaydet(h, 1);
    return {h.Stharkod, h.Stfisno};
}

Kayitli stokKarti(Connection& c, int I) {
    StokKartBilgi k;
    StokkartTemizle(k);
    k.Stokkod = numara("K", I);
    k.Stokadi = k.Stokkod;
    StokKartKaydet(c, k, 1);
    return {k.Stsirano, k.Stokkod};
}

// Collected in cash, endorsed to the other account, taken back and returned, back to waiting,
// handed to the bank for collection, collected into the bank, back to waiting and handed to
// the bank again.
void durumlardanGecir(Connection& c, int I, int Belgesira,
                      DurumBelgesi (*Degistir)(Connection&, const DurumIstegi&)) {
    const struct {
        int Yeni, Hesap, Kasa;
    } adimlar[] = {{1, 0, 1}, {2, 2 - I % 2, 0}, {6, 0, 0}, {0, 0, 0},
                   {3, 1, 0}, {4, 1, 0},         {0, 0, 0}, {3, 1, 0}};
    int durum = 0;
    for (const auto& a : adimlar) {
        DurumIstegi i;
        i.Belgesira = Belgesira;
        i.Gorulen = durum;
        i.Yeni = a.Yeni;
        i.Tarih = kGun.date();
        i.Hesap = a.Hesap;
        i.Kasa = a.Kasa;
        durum = Degistir(c, i).Durum;
    }
}

// A received cheque moved through the statuses that post (durumlardanGecir).
// Its last history row is the document; its key stands for the number.
Kayitli cekDurumu(Connection& c, int I) {
    CekKaydi k;
    CekTemizle(k);
    k.Ctur = 2;
    k.Ccrsirano = 1 + I % 2;
    k.Calvertar = k.Cvade = kGun.date();
    k.Ccekno = numara("Ç", I);
    k.Ctutar = 100 + I;
    CekServisi(c).CekKaydet(1, k);
    durumlardanGecir(c, I, k.Csirano, CekDurumDegistir);
    const int son = c.scalar(QStringLiteral("SELECT MAX(Sirano) FROM Cekdurum WHERE Ceksirano = ") +
                             QString::number(k.Csirano))
                        .toInt();
    return {son, QString::number(son)};
}

// A received-cheque bordereau of one typed cheque, then a bordereau that hands that cheque to
// the bank for collection; the first is the document.
Kayitli cekBordrosu(Connection& c, int I) {
    BordroServisi s(c);
    BorbasKaydi b;
    BorbasTemizle(b);
    b.Btur = 2;
    b.Bordrono = numara("B", I);
    b.Tarih = b.Ortvade = kGun.date();
    b.Crsirano = 1 + I % 2;
    b.Tutar = 100 + I;
    std::vector<BordroSatiri> l(1);
    l[0].Satir.Tutar = b.Tutar;
    l[0].Satir.Cekno = numara("Ç", I);
    l[0].Satir.Vade = kGun.date();
    s.BordroKaydet(1, b, l);
    BorbasKaydi t = b;
    t.Sirano = 0;
    t.Btur = 3;
    t.Bordrono = numara("T", I);
    t.Crsirano = 0;
    t.Bansirano = 1;
    std::vector<BordroSatiri> tl = l;
    tl[0].Durum = 1;
    tl[0].Satir.Sirano = 0;
    tl[0].Satir.Cekciro = 1;
    tl[0].Satir.Cektip = 2;
    tl[0].Satir.Crsirano = b.Crsirano;
    s.BordroKaydet(1, t, tl);
    return {b.Sirano, b.Bordrono};
}

// A received promissory note moved as the cheque is, from cash collection to the bank.
Kayitli senet(Connection& c, int I) {
    SenetKaydi k;
    SenetTemizle(k);
    k.Stur = 2;
    k.Scrsirano = 1 + I % 2;
    k.Salvertar = k.Svade = kGun.date();
    k.Ssenetno = numara("N", I);
    k.Stutar = 100 + I;
    SenetServisi(c).SenetKaydet(1, k);
    durumlardanGecir(c, I, k.Ssirano, SenetDurumDegistir);
    return {k.Ssirano, k.Ssenetno};
}

Kayitli cariKart(Connection& c, int I) {
    CariKart k;
    CariKartTemizle(k);
    k.Carikod = numara("C", I);
    k.Unvan = k.Carikod;
    CariKartKaydet(c, k, 1);
    return {k.Crsirano, k.Carikod};
}

// A card taken over from another program's file: a code another user takes over or saves at
// the same time leaves the card not written, which the writer reports as the card's refusal.
const QString kAktarilmis = QStringLiteral("Bu Hareket Önceden Aktarılmış !..");

Kayitli aktarilanCariKart(Connection& c, int I) {
    AktarimYazici yazici(c,
                         {QStringLiteral("ISCI"), QDate::currentDate(), QStringLiteral("10:00")});
    CariKart k;
    CariKartTemizle(k);
    k.Carikod = numara("A", I);
    k.Unvan = k.Carikod;
    if (PartiYaz(yazici, {k}) == 0)
        throw ormo::db::DbError(CariKodMevcutMesaji());
    return {c.scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :K"),
                     {{QStringLiteral("K"), k.Carikod}}),
            k.Carikod};
}

// A movement another program kept, taken over in a batch of its own under its re-run mark
// Isaret: the key of the movement stored, or the refusal when the mark was stored or taken.
Kayitli aktarilanHareket(Connection& c, const AktarimKaydi& Hareket, const QString& Tablo,
                         const QString& Anahtar, const QString& Isaret) {
    AktarimYazici yazici(c,
                         {QStringLiteral("ISCI"), QDate::currentDate(), QStringLiteral("10:00")});
    if (PartiYaz(yazici, {Hareket}) == 0)
        throw ormo::db::DbError(kAktarilmis);
    return {c.scalar(QStringLiteral("SELECT ") + Anahtar + QStringLiteral(" FROM ") + Tablo +
                         QStringLiteral(" WHERE Keyvalue = :K"),
                     {{QStringLiteral("K"), Isaret}}),
            Isaret};
}

// A stock movement another program kept, marked as its source row: of the processes taking
// one row over, one writes it.
Kayitli aktarilanStokHareketi(Connection& c, int I) {
    StokHarBilgi h;
    StokharTemizle(h);
    h.Sttur = h.Stislem = 1;
    h.Stsirano = 1 + I % 3;
    h.Stadet = h.Stasilmik = 2;
    h.Stfiyat = 3;
    h.Stfisno = numara("L", I);
    h.Sttarih = kGun.date();
    h.Keyvalue = QStringLiteral("LS") + h.Stfisno;
    return aktarilanHareket(c, h, QStringLiteral("Stokhar"), QStringLiteral("Stharkod"),
                            h.Keyvalue);
}

// A current-account movement another program kept, marked as its source row and written
// through its batch's one read of the stored marks: of the processes taking one row over, one
// writes it.
Kayitli aktarilanCariHareketi(Connection& c, int I) {
    CariHareket h;
    CariharTemizle(h);
    h.Carikod = QStringLiteral("120.%1").arg(1 + I % 2);
    h.Islem = 2;
    h.Tur = 3;
    h.Miktar = 10 + I;
    h.Tarih = kGun;
    h.Carifisno = numara("LC", I);
    h.Keyvalue = QStringLiteral("LC") + h.Carifisno;
    return aktarilanHareket(c, h, QStringLiteral("Carihar"), QStringLiteral("Cariharkod"),
                            h.Keyvalue);
}

// A card copied from another company, a file of this process and document holding it: of the
// users copying one code at once, one copies it and the others find it there.
Kayitli kopyalananCariKart(Connection& c, int I) {
    const QString dosya = QDir(QDir::tempPath())
                              .filePath(QStringLiteral("ormo-yazici-kaynak-%1-%2.tdb")
                                            .arg(QCoreApplication::applicationPid())
                                            .arg(I));
    const QString kod = numara("K", I);
    KopyaSayilari s;
    {
        ormo::db::Connection kaynak(QStringLiteral("yazici-kaynak"));
        ormo::db::ConnectionTarget t;
        t.path = dosya;
        kaynak.setTarget(t);
        if (!kaynak.connect())
            throw ormo::db::DbError(QStringLiteral("source not opened"));
        ormo::db::Schema sema;
        CarikartTablosuTanimla(sema);
        ormo::db::createSchema(kaynak, sema);
        kaynak.exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                                   "Dovbakiye) VALUES (1, :K, :K, 5, 0, 0)"),
                    {{QStringLiteral("K"), kod}});
        s = BilgiKopyalama(c, kaynak,
                           {QStringLiteral("ISCI"), QDate::currentDate(), QStringLiteral("10:00")})
                .Kopyala(KopyaTuru::CariKart);
        kaynak.disconnect();
    }
    QFile::remove(dosya);
    if (s.Kopyalanan == 0)
        throw ormo::db::DbError(CariKodMevcutMesaji());
    return {c.scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :K"),
                     {{QStringLiteral("K"), kod}}),
            kod};
}

Kayitli genelGider(Connection& c, int I) {
    GenelGider g;
    GenelgidTemizle(g);
    g.Gidsirano = 1;
    g.Fistip = 1;
    g.Kasasira = 1;
    g.Miktar = 5;
    g.Tarih = kGun;
    g.Fisno = numara("E", I);
    g.Referans = KeyvalueUret();
    g.Acan = Kullanici;
    GenelGiderServisi(c).GenelGiderKaydet(g, 1);
    return {g.Sirano, g.Fisno};
}

Kayitli genelGelir(Connection& c, int I) {
    GenelGelir g;
    GelirTemizle(g);
    g.Gelsirano = 1;
    g.Gelirtur = 1;
    g.Kasasira = 1;
    g.Miktar = 5;
    g.Tarih = kGun;
    g.Fisno = numara("GL", I);
    g.Keyvalue = KeyvalueUret();
    g.Acan = Kullanici;
    GenelGelirServisi(c).GenelGelirKaydet(g, 1);
    return {g.Sirano, g.Fisno};
}

// A payment of 10 + I entered by hand on one of the two accounts, its document number I's own.
Kayitli cariHareket(Connection& c, int I) {
    CariHareket h;
    CariharTemizle(h);
    h.Crsirano = 1 + I % 2;
    h.Islem = 2;
    h.Tur = 3;
    h.Miktar = 10 + I;
    h.Tarih = kGun;
    h.Carifisno = numara("CH", I);
    h.Keyvalue = KeyvalueUret();
    CariHareketKapatmasiylaKaydet(c, h, 1, QString());
    return {h.Cariharkod, h.Carifisno};
}

// A transfer of 10 + I between the two accounts, its number unique by the setting.
Kayitli cariVirman(Connection& c, int I) {
    CariVirman v;
    CrvirmanTemizle(v);
    v.Virmanno = numara("V", I);
    v.Valinan = 1 + I % 2;
    v.Vverilen = 2 - I % 2;
    v.Vmiktar = 10 + I;
    v.Vtarih = kGun;
    v.Keyvalue = KeyvalueUret();
    if (!CrvirmanYaz(c, v, 1, true))
        throw ormo::db::DbError(QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !.."));
    return {v.Sirano, v.Virmanno};
}

Kayitli bankaKarti(Connection& c, int I) {
    BankaKarti k;
    BankalarTemizle(k);
    k.Bankakod = numara("BK", I);
    k.Bankaadi = k.Bankakod;
    if (!BankaKartKaydet(c, k, 1))
        throw ormo::db::DbError(QStringLiteral("Bu Kodda Bir Banka Kaydı Mevcuttur !.."));
    return {k.Sirano, k.Bankakod};
}

// A cash box; the engine gives its key.
Kayitli kasaKarti(Connection& c, int I) {
    KasaKart k;
    KasaTemizle(k);
    k.Kasakod = numara("KS", I);
    k.Kasaadi = k.Kasakod;
    if (!KasaKartKaydet(c, k, 1))
        throw ormo::db::DbError(QStringLiteral("Bu Kodda Bir Kasa Mevcuttur !.."));
    return {c.scalar(QStringLiteral("SELECT Sirano FROM Kasa WHERE Kasakod = :Kod"),
                     {{QStringLiteral("Kod"), k.Kasakod}}),
            k.Kasakod};
}

// A cash amount sent from box 1 to box 1 of "another company", here the same company on a
// connection of its own: each of the two movements takes its key under the other processes'.
Kayitli kasaAktarimi(Connection& c, int I) {
    static Connection karsi(QStringLiteral("yazici-karsi"));
    if (!karsi.connected()) {
        karsi.setTarget(c.target());
        if (!karsi.connect())
            throw ormo::db::DbError(QStringLiteral("Karşı şirket açılamadı"));
    }
    KasaAktarimi a;
    a.SirketKodu = QStringLiteral("A");
    a.Kasasira = a.KarsiKasasira = 1;
    a.Kasakod = a.KarsiKasakod = QStringLiteral("K1");
    a.Kasaadi = QStringLiteral("K1");
    a.KarsiSirketKodu = QStringLiteral("B");
    a.Miktar = 10 + I % 7;
    a.Kullanici = QStringLiteral("ISCI");
    a.Zaman = QDateTime::currentDateTime();
    QString anahtar, hata;
    KasaAktarimServisi servis;
    if (servis.Gonder(c, karsi, a, anahtar, hata) != KasaAktarimSonucu::Gonderildi)
        throw ormo::db::DbError(hata);
    const QVariant giden =
        c.scalar(QStringLiteral("SELECT Sirano FROM Kasahar WHERE Keyvalue = :K AND Tur = 92"),
                 {{QStringLiteral("K"), anahtar}});
    return {giden, giden.toString()};
}

Kayitli bankaHareketi(Connection& c, int I) {
    BankaHareket b;
    BankaharTemizle(b);
    b.Kayitmodu = 1;
    b.Tur = 4;
    b.Hesap = b.Crsirano = 1;
    b.Miktar = 10;
    b.Tarih = kGun.date();
    b.Fisno = numara("B", I);
    BankaHareketServisi(c).BankaharGirisKaydet(b);
    return {b.Sirano, b.Fisno};
}

Kayitli degerTalebi(Connection& c, int I) {
    DegerTalep t;
    t.Raporno = numara("R", I);
    t.Durum = 1;
    t.Crsirano = 1;
    t.Tarih = kGun.date();
    const int sirano = DegerTalepEkle(c, t);
    return {sirano, t.Raporno};
}

// A delivery note of two lines, purchases and sales alternately.
Kayitli irsaliye(Connection& c, int I, const QString& Onek = QStringLiteral("I")) {
    IrsaliyeKaydi b;
    IrsaliyeTemizle(b);
    b.Itur = I % 2 == 1 ? 2 : 1;
    b.Crsirano = 1 + I % 2;
    b.Idepo = 1 + I % 3;
    b.Itarih = kGun;
    b.Ibelgeno = Onek.isNull() ? QString() : numara(Onek, I);
    b.Keyvalue = KeyvalueUret();
    b.Acan = Kullanici;
    std::vector<IrssatirKaydi> satirlar;
    for (int s = 1; s <= 2; ++s) {
        IrssatirKaydi d;
        IrssatirTemizle(d);
        d.IrsSatirno = s;
        d.IrsStsirano = 1 + (I + s) % 3;
        d.IrsMiktar = d.IrsAsilmik = s;
        d.IrsFiyat = 10;
        d.IrsAratutar = d.IrsTutar = 10.0 * s;
        b.Itutar += d.IrsTutar;
        satirlar.push_back(d);
    }
    IrsaliyeServisi(c).IrsaliyeKaydet(b, satirlar, 1);
    return {b.Sirano, b.Ibelgeno};
}

// A transfer of two lines between two of the three warehouses, the pair turning with I.
DepofisKaydi depoFisiBasligi(int I, const QString& Onek) {
    DepofisKaydi b;
    DepofisTemizle(b);
    b.Fisno = numara(Onek, I);
    b.Tarih = kGun;
    b.Depo1 = 1 + I % 3;
    b.Depo2 = 1 + (I + 1) % 3;
    return b;
}

std::vector<DepoharKaydi> depoFisiSatirlari(int I) {
    std::vector<DepoharKaydi> satirlar;
    for (int s = 1; s <= 2; ++s) {
        DepoharKaydi d;
        DepoharTemizle(d);
        d.Satirno = s;
        d.Stsirano = 1 + (I + s) % 3;
        d.Miktar = d.Asilmik = s;
        d.Fiyat = 10;
        satirlar.push_back(d);
    }
    return satirlar;
}

Kayitli depoFisi(Connection& c, int I) {
    DepofisKaydi b = depoFisiBasligi(I, QStringLiteral("D"));
    std::vector<DepoharKaydi> satirlar = depoFisiSatirlari(I);
    DepofisServisi(c).Kaydet(b, satirlar, {}, 1);
    return {b.Sirano, b.Fisno};
}

// An order of two lines in the second unit of its cards, received and given alternately, with a
// payment row.
Kayitli siparis(Connection& c, int I, const QString& Onek = QStringLiteral("O")) {
    SiparisKaydi b;
    SiparisTemizle(b);
    b.Stur = I % 2 == 1 ? 1 : 2;
    b.SCalistipi = I % 2 == 1 ? 2 : 1;
    b.Crsirano = 1 + I % 2;
    b.Starih = kGun;
    b.Sbelgeno = numara(Onek, I);
    b.Acan = Kullanici;
    std::vector<SipsatirKaydi> satirlar;
    for (int s = 1; s <= 2; ++s) {
        SipsatirKaydi d;
        SipsatirTemizle(d);
        d.Ssatirno = s;
        d.SsStsirano = 1 + (I + s) % 3;
        d.SsMiktar = s;
        d.Ssasilmik = 12.0 * s;
        d.SsFiyat = 10;
        d.SsAratutar = d.SsTutar = 10.0 * s;
        b.Stutar += d.SsTutar;
        satirlar.push_back(d);
    }
    SiparisServisi(c).SiparisKaydet(b, satirlar, 1, {{kGun.date(), b.Stutar, QString()}});
    return {b.Sirano, b.Sbelgeno};
}

// Order I invoiced whole by a proposed number (its lines linked), approved, checked against its
// links and closed: the order's keys and numbers and the invoice's keep apart.
Kayitli siparisFaturasi(Connection& c, int I) {
    // The order's number is the process's own: the number each process saves is the invoice's.
    const QString onek =
        QStringLiteral("P") + QString::number(QCoreApplication::applicationPid() % 100000) + u'-';
    const int siparis = ::siparis(c, I, onek).first.toInt();
    SiparisKaydi b;
    SiparisServisi(c).SiparisGetir(siparis, b);
    FaturaBilgi f;
    FaturaTemizle(f);
    const bool satis = b.SCalistipi == 2;
    f.Ftur = f.Fcalistipi = satis ? 2 : 1;
    f.Crtur = f.Sttur = satis ? 14 : 13;
    f.Crsirano = b.Crsirano;
    f.Fdepo = 1;
    f.Ftarih = kGun;
    f.Keyvalue = KeyvalueUret();
    f.Acan = Kullanici;
    f.Fbelgeno = FaturaBelgeNoVer(c, QStringLiteral("SF"), f.Ftur);
    f.BelgenoOnerildi = true;
    FaturaKayit k;
    k.SecilenSiparisler = {siparis};
    for (const SipsatirKaydi& s : SiparisServisi(c).SiparisSatirlari(siparis)) {
        DfatsatirSatiri d;
        d.Dfsatirno = s.Ssatirno;
        d.Dfstsirano = s.SsStsirano;
        d.Dfmiktar = d.Dfasilmik = s.Ssasilmik;
        d.Dffiyat = 1;
        d.Dfbirim = QStringLiteral("ADET");
        d.Dfaratutar = d.Dftutar = s.Ssasilmik;
        d.Dfsipno = siparis;
        d.Dfsipsirano = s.SsSirano;
        f.Faratoplam += d.Dfaratutar;
        f.Ftutar += d.Dftutar;
        k.Satirlar.push_back(d);
    }
    FaturaKayitServisi(c).FaturaKaydet(f, k);
    SiparisDurumServisi durum(c);
    durum.Onayla(siparis, Kullanici, kGun);
    if (durum.BaglantiKontrol(siparis) != SiparisDurumServisi::Sonuc::Yapildi ||
        c.scalar(QStringLiteral("SELECT SDurum FROM Siparis WHERE Sirano = :S"),
                 {{QStringLiteral("S"), siparis}})
                .toInt() != 1)
        throw ormo::db::DbError(QStringLiteral("the order is not delivered by its invoice"));
    durum.DurumYaz(siparis, 12);
    return {f.Sirano, f.Fbelgeno};
}

// Delivery note I made from the company's template as the note window hands it over: the
// template's header and lines, the writers' day and the number typed.
Kayitli sablondanIrsaliye(Connection& c, int I) {
    const int sablon = c.scalar(QStringLiteral("SELECT MIN(Sirano) FROM Irssabbas")).toInt();
    IrsaliyeKaydi b;
    IrsaliyeTemizle(b);
    IrsaliyeSablonServisi(c).SablonGetir(sablon, b);
    b.Sirano = 0;
    b.Sablon = sablon;
    b.Ibelgeno = numara("IS", I);
    b.Itarih = b.Ivade = kGun;
    b.Keyvalue = KeyvalueUret();
    b.Acan = Kullanici;
    std::vector<IrssatirKaydi> satirlar;
    ormo::db::Query q(c, QStringLiteral("SELECT * FROM Irssabsat WHERE Irsaliyeno = :S ORDER BY "
                                        "IrsSatirno, IrsSirano"));
    q.bind(QStringLiteral("S"), sablon);
    for (q.open(); !q.eof(); q.next()) {
        IrssatirKaydi d;
        IrssatirAlanlariOku(q, d);
        d.IrsSirano = 0;
        d.Irsaliyeno = 0;
        d.EskiStsirano = 0;
        d.EskiAsilmik = 0;
        satirlar.push_back(d);
    }
    q.close();
    IrsaliyeServisi(c).IrsaliyeKaydet(b, satirlar, 1);
    return {b.Sirano, b.Ibelgeno};
}

// A recipe of one input line and one expense line.
Kayitli recete(Connection& c, int I) {
    UretbasKaydi r;
    UretbasTemizle(r);
    r.Kod = numara("RC", I);
    r.Aciklama = r.Kod;
    r.Tarih = kGun.date();
    r.Kayitmodu = 1;
    ReceteServisi(c).ReceteKaydet(r, {{0, 1, 1 + I % 3, {}, 2, 1, 0, 1}, {0, 2, 1, {}, 5, 3, 3, 1}},
                                  {});
    return {r.Sirano, r.Kod};
}

// A finished work order of 1 or 2 sets of the writers' recipe: the first card and two of the
// second go in, the third comes out. The key stands for the number (a work order's document
// number is free text).
Kayitli uretimEmri(Connection& c, int I) {
    UrfbasKaydi e;
    UrfbasTemizle(e);
    e.Fisno = numara("UE", I);
    e.Recete = c.scalar(QStringLiteral("SELECT Sirano FROM Uretbas WHERE Kod = 'UE-SET'")).toInt();
    e.Tarih = kGun;
    e.Miktar = 1 + I % 2;
    e.Durum = 2;
    e.Girdepo = e.Cikdepo = 1;
    e.Kayitmodu = 1;
    std::vector<UrfsatKaydi> satirlar = ReceteUretimSatirlari(c, e.Recete, e.Miktar);
    UretimEmriServisi(c).Kaydet(e, satirlar);
    return {e.Sirano, QString::number(e.Sirano)};
}

// A count of the warehouse of I's turn with every card counted one over what is on hand, on the
// process's own sheet: its header, lines and two postings.
Kayitli sayim(Connection& c, int I) {
    TaslakAlaniHazirla(c); // a process's own work database, kept while it runs
    if (!c.tableExists(QStringLiteral("Dsayim"), true)) {
        ormo::db::Schema s;
        DepoUretimCalismaTablolariTanimla(s);
        ormo::db::createTable(c, *s.find(QStringLiteral("Dsayim")), true);
    }
    SayimSuzgeci f;
    f.Depo = 1 + I % 3;
    SayimDosyasiHazirla(c, f);
    c.exec(QStringLiteral("UPDATE ") + c.work(QStringLiteral("Dsayim")) +
           QStringLiteral(" SET Sayilan = Mevcut + 1 WHERE Stsirano < 3"));
    SayimFarklariniHesapla(c);
    const SayimSonucu r = SayimKaydet(c, false, Kullanici, kGun);
    return {r.Sirano, QString::number(r.Sirano)};
}

// An extra barcode on one of the test company's cards.
Kayitli ekBarkod(Connection& c, int I) {
    const QString barkod = numara("EB", I);
    return {StekbarEkle(c, 1 + I % 3, barkod), barkod};
}

// A serial of one of the test company's cards, bought from an account; the key the engine
// gives stands for the number.
Kayitli seriNumarasi(Connection& c, int I) {
    SerinoBilgi s;
    SerinoTemizle(s);
    s.Seri1 = numara("SN", I);
    s.Stsirano = 1 + I % 3;
    s.Alcrsira = 1 + I % 2;
    SerinoKaydet(c, 1, s);
    return {s.Sirano, QString::number(s.Sirano)};
}

// A payment of 200 to the one employee from the one box, with its cash movement.
Kayitli personelHareketi(Connection& c, int I) {
    PersonelHareketServisi s(c);
    PerHareket p;
    PerharTemizle(p);
    p.Kayittip = 1;
    p.Perhartip = p.Phtur = 2;
    s.PerharTipYukle(p);
    p.Phislem = p.Calistipi;
    p.Persirano = 1;
    p.Phfisno = numara("P", I);
    p.Phtarih = kGun;
    p.Phmiktar = 200;
    p.Kasasira = 1;
    p.Keyvalue = KeyvalueUret();
    p.Acan = Kullanici;
    s.PersonelHareketKaydet(p);
    return {p.Perharkod, p.Phfisno};
}

// A sale of 1,000 to the one instalment customer with 100 down into the one box, in 3.
Kayitli taksitliSatis(Connection& c, int) {
    SozlesmeKaydi k;
    SozlesmeTemizle(k);
    k.Musteri = 1;
    k.MusteriAdi = QStringLiteral("Ayşe Kaya");
    k.Tur = TaksitliSatis;
    k.Mod = 1;
    k.Tarih = k.Pestarih = kGun.date();
    k.Takbastar = kGun.date().addMonths(1);
    k.Toplam = k.Tutar = 1000;
    k.Pesmiktar = 100;
    k.Taksitsay = 3;
    k.Kasasira = 1;
    SozlesmeServisi(c).SozlesmeKaydet(k);
    return {k.Sirano, QString::number(k.Sirano)};
}

// A collection of the customer's first open instalment, as a user chooses it, in cash or, every
// other one, by card into the one bank: one another process collected meanwhile is refused and
// chosen again. With none open a sale of 800 in 8 brings new ones.
Kayitli taksitTahsilati(Connection& c, int I) {
    for (;;) {
        ormo::db::Query q(c, QStringLiteral("SELECT Sirano, Vade, Miktar FROM Taksits WHERE "
                                            "Musteri = 1 AND Tahmik = 0 ORDER BY Musteri, Tahmik, "
                                            "Sirano"));
        q.open();
        if (q.eof()) {
            q.close();
            SozlesmeKaydi k;
            SozlesmeTemizle(k);
            k.Musteri = 1;
            k.MusteriAdi = QStringLiteral("Ayşe Kaya");
            k.Tur = TaksitliSatis;
            k.Mod = 1;
            k.Tarih = kGun.date();
            k.Takbastar = kGun.date().addMonths(1);
            k.Toplam = k.Tutar = 800;
            k.Taksitsay = 8;
            k.Kasasira = 1;
            SozlesmeServisi(c).SozlesmeKaydet(k);
            continue;
        }
        TahsilatSecimi s{q.asInt(QStringLiteral("Sirano")), q.asDate(QStringLiteral("Vade")),
                         q.asDouble(QStringLiteral("Miktar")), q.asDouble(QStringLiteral("Miktar")),
                         0};
        q.close();
        TahsilatBilgisi b;
        b.Musteri = 1;
        b.MusteriAdi = QStringLiteral("Ayşe Kaya");
        b.Tahtarih = kGun.date();
        const bool kart = I % 2 == 1;
        b.Tahtip = kart ? 2 : 1;
        (kart ? b.Bankasira : b.Kasasira) = 1;
        b.Secilenler = {s};
        const QString red = TahsilatServisi(c).TahsilatKaydet(b);
        if (red == TahsilEdilmisTaksitDuzeltilemezMesaji())
            continue;
        if (!red.isEmpty())
            throw ormo::db::DbError(red);
        const QString alan = kart ? QStringLiteral("Bankahar") : QStringLiteral("Kasahar");
        const int makbuz = c.scalar(QStringLiteral("SELECT Musteritah.Sirano FROM Musteritah "
                                                   "INNER JOIN Taksits ON Taksits.%1 = "
                                                   "Musteritah.%1 WHERE Taksits.Sirano = :S")
                                        .arg(alan),
                                    {{QStringLiteral("S"), s.Sirano}})
                               .toInt();
        return {makbuz, QString::number(makbuz)};
    }
}

// The month's salary of the one employee with an advance of 200 out of the one box.
Kayitli topluMaas(Connection& c, int) {
    TopluMaasSatiri s;
    s.Sirano = 1;
    s.Maas = s.Toplam = 1000;
    s.Avans = 200;
    TopluMaasSatirHesapla(s, HesapSekli::Aylik);
    const int kod = TopluMaasYaz(c, {s}, kGun.date(), 1, HesapSekli::Aylik).at(0);
    return {kod, QString::number(kod)};
}

// Two sales of card I's own, one for cash and one to account 2, paid into box 1, in a till of
// this process and document, taken over at once.
Kayitli kasiyerSatislari(Connection& c, int I) {
    const QString dosya = QDir(QDir::tempPath())
                              .filePath(QStringLiteral("ormo-yazici-kasa-%1-%2.Tdb")
                                            .arg(QCoreApplication::applicationPid())
                                            .arg(I));
    PoskasaOlustur(dosya);
    ormo::db::Connection kasa(QStringLiteral("yazici-kasa"));
    QString hata;
    if (!PoskasaBaglan(kasa, dosya, hata))
        throw ormo::db::DbError(hata);
    for (int cari : {0, 2})
        kasa.exec(QStringLiteral("INSERT INTO Dpossat (Dftarih, Dfsaat, Dfcarisira, Dfstsirano, "
                                 "Dfmiktar, Dffiyat, Dfaratutar, Dftutar) VALUES (:T, '10:00:00', "
                                 ":C, :S, 1, 10, 10, 10)"),
                  {{QStringLiteral("T"), ormo::db::toSerial(kGun)},
                   {QStringLiteral("C"), cari},
                   {QStringLiteral("S"), 1 + I % 3}});
    kasa.exec(QStringLiteral("INSERT INTO Dposodeme (Tarih, Saat, Kasasira, Tutar) VALUES (:T, "
                             "'18:00:00', 1, 10)"),
              {{QStringLiteral("T"), ormo::db::toSerial(kGun)}});
    PosAktarimAyarlari a;
    a.Kasiyer = 1;
    a.Persirano = 1;
    a.PesinCari = 1;
    a.Depo = 1;
    a.Tarih = kGun.date();
    a.Kullanici = QStringLiteral("YAZICI");
    a.KasaDosyasi = dosya;
    const PosAktarimSonucu s = PoskasaAktarimi(c, kasa).Aktar(a);
    kasa.disconnect();
    for (const char* ek : {"", "-wal", "-shm", ".lock"})
        QFile::remove(dosya + QLatin1String(ek));
    return {s.Fatsira, c.scalar(QStringLiteral("SELECT Fbelgeno FROM Fatura WHERE Sirano = :S"),
                                {{QStringLiteral("S"), s.Fatsira}})
                           .toString()};
}

// A workbook of this process and document imported at once: an account movement and a sales
// invoice of one line, numbered inside the import's transaction.
Kayitli excelAktarimi(Connection& c, int I) {
    const QString serino = QStringLiteral("X%1-%2").arg(QCoreApplication::applicationPid()).arg(I);
    const QString dosya = QDir(QDir::tempPath()).filePath(serino + QStringLiteral(".xlsx"));
    const QDate gun = kGun.date();
    if (!ExcelKitabiYaz(dosya,
                        {{QStringLiteral("Tip")},
                         {1},
                         {serino},
                         {1, {}, QStringLiteral("120.1"), gun, 10, serino, 2, 6},
                         {2, {}, QStringLiteral("120.1"), gun, 1, serino, {}, 2, {}, 10, {}, 0},
                         {3, {}, numara("S", 1 + I % 3), {}, {}, {}, 1, 10, 10, 10, 0, 0}}))
        throw ormo::db::DbError(QStringLiteral("workbook not written"));
    const std::unique_ptr<ormo::sheet::Workbook> kitap = ormo::sheet::Workbook::open(dosya);
    ExcelAktarimi a(c, *kitap, 0, serino);
    const ExcelDenetimi d = a.Denetle();
    if (!d.Gecti())
        throw ormo::db::DbError(d.Red.isEmpty() ? AktarimHatasiMetni(d.Hatalar.front()) : d.Red);
    a.Al({QStringLiteral("YAZICI"), gun, QStringLiteral("10:00")});
    QFile::remove(dosya);
    ormo::db::Query q(c,
                      QStringLiteral("SELECT Sirano, Fbelgeno FROM Fatura WHERE Faciklama1 = :S"));
    q.bind(QStringLiteral("S"), serino);
    q.open();
    return {q.asInt(QStringLiteral("Sirano")), q.asText(QStringLiteral("Fbelgeno"), 20)};
}

Kayitli personelKarti(Connection& c, int I) {
    PerKart k;
    PersonelTemizle(k);
    k.Perkod = numara("PK", I);
    k.Perissoy = k.Perkod;
    PersonelKartKaydet(c, k, 1);
    return {k.Persirano, k.Perkod};
}

// 10 litres of fuel for the one vehicle out of the first card, slip number I's own.
Kayitli aracHareketi(Connection& c, int I) {
    AracServisi s(c);
    AracHareket h;
    AracharTemizle(h);
    h.Kayittip = 1;
    h.Tur = kAracYakitTuru;
    s.AracharTipYukle(h);
    h.Aracsira = 1;
    h.Plaka = QStringLiteral("34W1");
    h.Stsirano = 1;
    h.Stokkod = QStringLiteral("S1");
    h.Miktar = 10;
    h.Fiyat = 4;
    h.Tutar = 40;
    h.Tarih = kGun.date();
    h.Fisno = numara("AH", I);
    s.AracharKaydet(h);
    return {h.Sirano, h.Fisno};
}

Kayitli aracKarti(Connection& c, int I) {
    AracKart k;
    AraclarTemizle(k);
    k.Kayittip = 1;
    k.Aracplaka = numara("PL", I);
    AracServisi(c).AracKaydet(k);
    return {k.Sirano, k.Aracplaka};
}

// A representative card of its own for each save, with the van warehouse 2, the return
// warehouse 3 and the accounts 1 and 2.
int plasiyerKarti(Connection& c) {
    PerKart k;
    PersonelTemizle(k);
    k.Perissoy = QStringLiteral("Plasiyer");
    k.Plasiyer = k.Percalbol = 1;
    k.Perdepo = 2;
    k.Periadedepo = 3;
    k.Persatcr = k.Percekcr = 1;
    k.Periadecr = 2;
    PersonelKartKaydet(c, k, 1);
    return k.Persirano;
}

// One piece of the first card into the van of the one representative.
Kayitli plasiyerYuklemesi(Connection& c, int) {
    c.exec(QStringLiteral("UPDATE Personel SET Plasiyer = 1, Perdepo = 2 WHERE Persirano = 1"));
    const PlasiyerYuklemesi y =
        PlasiyerYuklemeKaydet(c, 1, kGun.date(), {{1, QStringLiteral("ADET"), 4, 1, 0}});
    return {y.Sirano, y.Fisno};
}

// A representative of its own sells two pieces of the first card, takes one of the second
// back and settles the day: 11.8 of the sale by cheque, the rest in cash into box 1.
Kayitli plasiyerHesabi(Connection& c, int) {
    const int p = plasiyerKarti(c);
    const PlasiyerFaturalari f = PlasiyerSatisKaydet(
        c, {p, kGun.date(), 1, 2, 0},
        {{1, QStringLiteral("ADET"), 10, 2, 0}, {2, QStringLiteral("ADET"), 5, 0, 1}});
    PlasiyerHesap h;
    PlashesapTemizle(h);
    h.Persirano = p;
    h.Tarih = kGun.date();
    h.Satistop = PlasiyerGunlukSatis(c, p, kGun.date());
    h.Cektop = 11.8;
    h.Iadetoplam = 5.9;
    h.Crsirano = h.Nakitcari = h.Degkagcr = 1;
    h.Iadecari = 2;
    h.Kasasira = 1;
    PlashesapServisi(c).PlashesapYaz(h, 1, f.SatisNo);
    return {h.Sirano, QString::number(h.Sirano)};
}

// An appointment of the one employee on the day, its identifier made anew.
Kayitli randevu(Connection& c, int I) {
    AjandaKaydi k;
    k.Appid = YeniAjandaKimligi();
    k.Bastar = k.Bittar = kGun.date();
    k.Bassaat = QStringLiteral("09:00:00");
    k.Bitsaat = QStringLiteral("09:24:59");
    k.Aciklama = numara("RV", I);
    AjandaKaydiYaz(c, k, 1, 1);
    return {c.scalar(QStringLiteral("SELECT Sirano FROM Planapp WHERE Appid = :Appid"),
                     {{QStringLiteral("Appid"), k.Appid}}),
            k.Appid};
}

Kayitli guzergah(Connection& c, int I) {
    GuzergahKart g;
    GuzerbasTemizle(g);
    g.Kayittip = 1;
    g.Kod = numara("G", I);
    GuzergahKaydet(c, g);
    return {g.Sirano, QString::number(g.Sirano)};
}

// A manual ledger voucher of two lines on accounts 100 and 600, with the numbers typed (I's
// own) or taken from the counters as the entry proposes them.
Kayitli muhasebeFisi(Connection& c, int I, bool Onerilen, int Tur = 1) {
    TaslakAlaniHazirla(c);          // a process's own draft, kept while it runs
    IzinBastar = QDate(2000, 1, 1); // the test's user may work on any date
    IzinBittar = QDate(2100, 12, 31);
    MuhFisGirisi g(c);
    MuhFisBasligi b;
    g.FisiYukle(1, 0, b);
    g.FisTuruAyarla(Tur);
    ormo::db::Query q(c);
    double tutar = 10 + I;
    for (const char* kod : {"100", "600"}) {
        const int dm = g.SonaSatirEkle();
        g.HesapAta(dm, *HesapKoduBul(q, QString::fromLatin1(kod)));
        g.TutarYaz(dm, kod[0] == '1' ? QStringLiteral("Borc") : QStringLiteral("Alacak"), tutar);
    }
    // A closing voucher of I's own year: one a year, whoever saves it first.
    b.Tarih = Tur == 5 ? QDate(2001 + I, 12, 31) : kGun.date();
    if (!Onerilen)
        b.Fisno = b.Yevmiyeno = numara("M", I);
    int hatali = 0;
    if (g.FisKontrol(b, 1, 0, hatali) != 0)
        throw ormo::db::DbError(g.SonRed());
    const int key = g.FisKaydet(b, 1, 0);
    if (key == 0)
        throw ormo::db::DbError(g.SonRed());
    return {key, b.Fisno};
}

// Bulk posting of the current-account page of one day: movement I (a cash collection of a day
// of its own, written by whichever process comes first) posted by the page of its day; of the
// processes that reach it, one posts it, the others find it posted.
Kayitli topluMuhasebe(Connection& c, int I) {
    TaslakAlaniHazirla(c);
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    const QDate gun = kGun.date().addDays(1 + I);
    const int kod = 900000 + I;
    const double miktar = 10 + I;
    {
        ormo::db::Transaction t(c);
        ormo::db::Query q(c, c.dialect().insertUnlessPresent() +
                                 QStringLiteral("Carihar (Cariharkod, Crsirano, Islem, Tur, Tarih, "
                                                "Carifisno, Miktar, Kasasira, Muhasebe, Muhfisno) "
                                                "VALUES (:K, 1, 1, 1, :T, :F, :M, 1, '', 0)"));
        q.bind(QStringLiteral("K"), kod);
        q.bindDate(QStringLiteral("T"), gun);
        q.bind(QStringLiteral("F"), numara("T", I));
        q.bind(QStringLiteral("M"), miktar);
        q.execSql();
        // The card's running credit follows its movement.
        if (q.rowsAffected() > 0)
            c.exec(QStringLiteral("UPDATE Carikart SET Alacak = Alacak + :M WHERE Crsirano = 1"),
                   {{QStringLiteral("M"), miktar}});
        t.commit();
    }
    const auto isaretli = [&] {
        return c.scalar(QStringLiteral("SELECT Muhasebe FROM Carihar WHERE Cariharkod = :K"),
                        {{QStringLiteral("K"), kod}})
                   .toString() == QLatin1String("M");
    };
    if (isaretli())
        throw ormo::db::DbError(MuhFisServisi::MuhasebelestirilmisMesaji(2));
    TopluMuhasebeFiltresi f;
    f.Bastar = f.Bittar = gun;
    const int key = TopluMuhasebe(c).SayfayiMuhasebelestir(kTopluCari, f);
    if (key == 0)
        throw ormo::db::DbError(isaretli() ? MuhFisServisi::MuhasebelestirilmisMesaji(2)
                                           : QStringLiteral("toplu muhasebe kaydedilmedi"));
    return {key, c.scalar(QStringLiteral("SELECT Fisno FROM Fishead WHERE Sirano = :S"),
                          {{QStringLiteral("S"), key}})
                     .toString()};
}

const QString kFisMevcut = QStringLiteral("Bu Fiş Numaralı Bir Kayıt Mevcuttur !..");

} // namespace

const std::vector<Yazici>& Yazicilar() {
    static const std::vector<Yazici> yazicilar = {
        {QStringLiteral("fatura"), QStringLiteral("Fatura"), QStringLiteral("Sirano"),
         QStringLiteral("Fbelgeno"), false, FaturaBelgeNoMevcutMesaji(),
         [](Connection& c, int I) { return fatura(c, I, false); }},
        {QStringLiteral("fatura-onerilen"), QStringLiteral("Fatura"), QStringLiteral("Sirano"),
         QStringLiteral("Fbelgeno"), true, QString(),
         [](Connection& c, int I) { return fatura(c, I, true); }},
        {QStringLiteral("gider-faturasi"), QStringLiteral("Giderbas"), QStringLiteral("Sirano"),
         QStringLiteral("Fisno"), false, GiderBelgeNoMevcutMesaji(), giderFaturasi},
        {QStringLiteral("stok-hareketi"), QStringLiteral("Stokhar"), QStringLiteral("Stharkod"),
         QStringLiteral("Stfisno"), false, kFisMevcut, stokHareketi},
        {QStringLiteral("stok-karti"), QStringLiteral("Stokkart"), QStringLiteral("Stsirano"),
         QStringLiteral("Stokkod"), false, QStringLiteral("Bu Kodda Bir Stok Kayıt Mevcuttur !.."),
         stokKarti},
        {QStringLiteral("cari-kart"), QStringLiteral("Carikart"), QStringLiteral("Crsirano"),
         QStringLiteral("Carikod"), false, CariKodMevcutMesaji(), cariKart},
        {QStringLiteral("kopyalanan-cari-kart"), QStringLiteral("Carikart"),
         QStringLiteral("Crsirano"), QStringLiteral("Carikod"), false, CariKodMevcutMesaji(),
         kopyalananCariKart},
        {QStringLiteral("aktarilan-cari-kart"), QStringLiteral("Carikart"),
         QStringLiteral("Crsirano"), QStringLiteral("Carikod"), false, CariKodMevcutMesaji(),
         aktarilanCariKart},
        {QStringLiteral("aktarilan-stok-hareketi"), QStringLiteral("Stokhar"),
         QStringLiteral("Stharkod"), QStringLiteral("Keyvalue"), false, kAktarilmis,
         aktarilanStokHareketi},
        {QStringLiteral("aktarilan-cari-hareketi"), QStringLiteral("Carihar"),
         QStringLiteral("Cariharkod"), QStringLiteral("Keyvalue"), false, kAktarilmis,
         aktarilanCariHareketi},
        {QStringLiteral("genel-gider"), QStringLiteral("Genelgid"), QStringLiteral("Sirano"),
         QStringLiteral("Fisno"), false, FisNoMevcutMesaji(), genelGider},
        {QStringLiteral("genel-gelir"), QStringLiteral("Genelgel"), QStringLiteral("Sirano"),
         QStringLiteral("Fisno"), false, FisNoMevcutMesaji(), genelGelir},
        {QStringLiteral("cari-hareketi"), QStringLiteral("Carihar"), QStringLiteral("Cariharkod"),
         QStringLiteral("Carifisno"), false, CariFisNoMevcutMesaji(), cariHareket},
        {QStringLiteral("cari-virman"), QStringLiteral("Crvirman"), QStringLiteral("Sirano"),
         QStringLiteral("Virmanno"), false, kFisMevcut, cariVirman},
        {QStringLiteral("banka-karti"), QStringLiteral("Bankalar"), QStringLiteral("Sirano"),
         QStringLiteral("Bankakod"), false,
         QStringLiteral("Bu Kodda Bir Banka Kaydı Mevcuttur !.."), bankaKarti},
        {QStringLiteral("kasa-karti"), QStringLiteral("Kasa"), QStringLiteral("Sirano"),
         QStringLiteral("Kasakod"), false, QStringLiteral("Bu Kodda Bir Kasa Mevcuttur !.."),
         kasaKarti},
        {QStringLiteral("kasa-aktarimi"), QStringLiteral("Kasahar"), QStringLiteral("Sirano"),
         QStringLiteral("Sirano"), true, QString(), kasaAktarimi},
        {QStringLiteral("banka-hareketi"), QStringLiteral("Bankahar"), QStringLiteral("Sirano"),
         QStringLiteral("Fisno"), false, kFisMevcut, bankaHareketi},
        {QStringLiteral("irsaliye"), QStringLiteral("Irsaliye"), QStringLiteral("Sirano"),
         QStringLiteral("Ibelgeno"), false, IrsaliyeBelgeNoMevcutMesaji(),
         [](Connection& c, int I) { return irsaliye(c, I); }},
        {QStringLiteral("siparis"), QStringLiteral("Siparis"), QStringLiteral("Sirano"),
         QStringLiteral("Sbelgeno"), false, SiparisBelgeNoMevcutMesaji(),
         [](Connection& c, int I) { return siparis(c, I); }},
        {QStringLiteral("irsaliye-sablondan"), QStringLiteral("Irsaliye"), QStringLiteral("Sirano"),
         QStringLiteral("Ibelgeno"), false, IrsaliyeBelgeNoMevcutMesaji(), sablondanIrsaliye},
        {QStringLiteral("siparis-faturasi"), QStringLiteral("Fatura"), QStringLiteral("Sirano"),
         QStringLiteral("Fbelgeno"), true, QString(), siparisFaturasi},
        {QStringLiteral("cek-durumu"),
         QStringLiteral("Cekdurum"),
         QStringLiteral("Sirano"),
         QStringLiteral("Sirano"),
         true,
         {},
         cekDurumu},
        {QStringLiteral("cek-bordrosu"), QStringLiteral("Borbas"), QStringLiteral("Sirano"),
         QStringLiteral("Bordrono"), false,
         QStringLiteral("Bu Bordro Numarası Önceden Kullanılmış !.."), cekBordrosu},
        {QStringLiteral("senet"), QStringLiteral("Senet"), QStringLiteral("Ssirano"),
         QStringLiteral("Ssenetno"), false, QStringLiteral("Bu Senet No Önceden Girilmiş !.."),
         senet},
        {QStringLiteral("deger-talebi"), QStringLiteral("Degertalep"), QStringLiteral("Sirano"),
         QStringLiteral("Raporno"), false, RaporNoMevcutMesaji(), degerTalebi},
        {QStringLiteral("depo-fisi"), QStringLiteral("Depofis"), QStringLiteral("Sirano"),
         QStringLiteral("Fisno"), false, DepofisNoMevcutMesaji(), depoFisi},
        {QStringLiteral("recete"), QStringLiteral("Uretbas"), QStringLiteral("Sirano"),
         QStringLiteral("Kod"), false, ReceteKoduMevcutMesaji(), recete},
        {QStringLiteral("uretim-emri"), QStringLiteral("Urfbas"), QStringLiteral("Sirano"),
         QStringLiteral("Sirano"), true, QString(), uretimEmri},
        {QStringLiteral("ek-barkod"), QStringLiteral("Stekbar"), QStringLiteral("Sirano"),
         QStringLiteral("Barkod"), false, BarkodTanimliMesaji(), ekBarkod},
        {QStringLiteral("seri-numarasi"), QStringLiteral("Serino"), QStringLiteral("Sirano"),
         QStringLiteral("Sirano"), true, QString(), seriNumarasi},
        {QStringLiteral("sayim"), QStringLiteral("Sayimbas"), QStringLiteral("Sirano"),
         QStringLiteral("Sirano"), true, QString(), sayim},
        {QStringLiteral("personel-hareketi"), QStringLiteral("Perhar"), QStringLiteral("Perharkod"),
         QStringLiteral("PhFisno"), false, kFisMevcut, personelHareketi},
        {QStringLiteral("toplu-maas"), QStringLiteral("Perhar"), QStringLiteral("Perharkod"),
         QStringLiteral("Perharkod"), true, QString(), topluMaas},
        {QStringLiteral("taksitli-satis"), QStringLiteral("Sozlesme"), QStringLiteral("Sirano"),
         QStringLiteral("Sirano"), true, QString(), taksitliSatis},
        {QStringLiteral("taksit-tahsilati"), QStringLiteral("Musteritah"), QStringLiteral("Sirano"),
         QStringLiteral("Sirano"), true, QString(), taksitTahsilati},
        {QStringLiteral("kasiyer-satislari"), QStringLiteral("Fatura"), QStringLiteral("Sirano"),
         QStringLiteral("Fbelgeno"), true, QString(), kasiyerSatislari},
        {QStringLiteral("excel-aktarimi"), QStringLiteral("Fatura"), QStringLiteral("Sirano"),
         QStringLiteral("Fbelgeno"), true, QString(), excelAktarimi},
        {QStringLiteral("personel-karti"), QStringLiteral("Personel"), QStringLiteral("Persirano"),
         QStringLiteral("Perkod"), false, PersonelKoduMevcutMesaji(), personelKarti},
        {QStringLiteral("arac-hareketi"), QStringLiteral("Arachar"), QStringLiteral("Sirano"),
         QStringLiteral("Fisno"), false, AracFisnoMevcutMesaji(), aracHareketi},
        {QStringLiteral("arac-karti"), QStringLiteral("Araclar"), QStringLiteral("Sirano"),
         QStringLiteral("Aracplaka"), false, PlakaMevcutMesaji(), aracKarti},
        {QStringLiteral("plasiyer-yuklemesi"), QStringLiteral("Depofis"), QStringLiteral("Sirano"),
         QStringLiteral("Fisno"), true, QString(), plasiyerYuklemesi},
        {QStringLiteral("plasiyer-hesabi"), QStringLiteral("Plashesap"), QStringLiteral("Sirano"),
         QStringLiteral("Sirano"), true, QString(), plasiyerHesabi},
        {QStringLiteral("randevu"), QStringLiteral("Planapp"), QStringLiteral("Sirano"),
         QStringLiteral("Appid"), true, QString(), randevu},
        {QStringLiteral("guzergah"), QStringLiteral("Guzerbas"), QStringLiteral("Sirano"),
         QStringLiteral("Sirano"), true, QString(), guzergah},
        {QStringLiteral("muhasebe-fisi"), QStringLiteral("Fishead"), QStringLiteral("Sirano"),
         QStringLiteral("Fisno"), false, FisNumarasiMevcutMesaji(),
         [](Connection& c, int I) { return muhasebeFisi(c, I, false); }},
        {QStringLiteral("muhasebe-fisi-onerilen"), QStringLiteral("Fishead"),
         QStringLiteral("Sirano"), QStringLiteral("Fisno"), true, QString(),
         [](Connection& c, int I) { return muhasebeFisi(c, I, true); }},
        {QStringLiteral("kapanis-fisi"), QStringLiteral("Fishead"), QStringLiteral("Sirano"),
         QStringLiteral("Fisno"), false, KapanisFisiMevcutMesaji(),
         [](Connection& c, int I) { return muhasebeFisi(c, I, true, 5); }},
        {QStringLiteral("toplu-muhasebe"), QStringLiteral("Fishead"), QStringLiteral("Sirano"),
         QStringLiteral("Fisno"), false, MuhFisServisi::MuhasebelestirilmisMesaji(2),
         topluMuhasebe},
    };
    return yazicilar;
}

void NumarasizIrsaliyeler(Connection& Baglanti, int Adet, int Baslangic) {
    Baglanti.exec(QStringLiteral("INSERT INTO Fatbelno (Kodbas, Fatsirano, Sipsirano, Irssirano, "
                                 "Hanesayisi) VALUES ('S', 0, 0, %1, 6)")
                      .arg(Baslangic));
    for (int i = 0; i < Adet; ++i)
        irsaliye(Baglanti, i, QString());
}

void TopluFaturaIrsaliyeleri(Connection& Baglanti, int Adet) {
    for (int i = 0; i < 2 * Adet; ++i) {
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Itur = b.Icalistipi = 2;
        b.Crsirano = 1 + i % 2;
        b.Idepo = 1;
        b.Itarih = kGun;
        b.Ibelgeno = numara("TI", i);
        b.Keyvalue = KeyvalueUret();
        IrssatirKaydi d;
        IrssatirTemizle(d);
        d.IrsSatirno = 1;
        d.IrsStsirano = 1 + i % 3;
        d.IrsMiktar = d.IrsAsilmik = 2;
        d.IrsFiyat = 10;
        d.IrsAratutar = d.IrsTutar = b.Iaratoplam = b.Itutar = 20;
        std::vector<IrssatirKaydi> satirlar{d};
        IrsaliyeServisi(Baglanti).IrsaliyeKaydet(b, satirlar, 1);
    }
}

int TopluFaturala(Connection& Baglanti) {
    const TopluFaturaFiltresi f{kGun.date(), kGun.date(), QString(), QString(), 0};
    return TopluFaturaServisi(Baglanti).Olustur(
        f, {kGun.date(), QStringLiteral("10:00"), 2, Kullanici});
}

int IrsaliyeleriNumarala(Connection& Baglanti) {
    return IrsaliyeleriGrubaGoreNumarala(Baglanti, kGun);
}

bool IrsaliyeKaydetVeSil(Connection& Baglanti, int I, const QString& Onek, QVariant& Anahtar,
                         QString& Numara) {
    std::tie(Anahtar, Numara) = irsaliye(Baglanti, I, Onek);
    if (I % 2 == 0)
        return false;
    return IrsaliyeServisi(Baglanti).IrsaliyeTamamenSil(Anahtar.toInt());
}

// Cheque I numbered Onek + I: given on the bank (its amount issued on the bank) and received
// in turn, on accounts 1 and 2; saved, edited to a higher amount and, every other pair,
// deleted.
bool CekKaydetVeSil(Connection& Baglanti, int I, const QString& Onek, QVariant& Anahtar,
                    QString& Numara) {
    CekServisi servis(Baglanti);
    CekKaydi k;
    CekTemizle(k);
    k.Ctur = 1 + I % 2;
    k.Ccrsirano = 1 + (I / 4) % 2;
    k.Cbnsirano = k.Ctur == 1 ? 1 : 0;
    k.CBanka = QStringLiteral("AKB");
    k.Calvertar = k.Cvade = kGun.date();
    k.Ccekno = Onek + QString::number(I);
    k.Ctutar = 100 + I;
    servis.CekKaydet(1, k);
    Anahtar = k.Csirano;
    Numara = k.Ccekno;
    k.Ctutar += 50;
    servis.CekKaydet(2, k);
    return (I / 2) % 2 == 1 && servis.CekKaydiSil(k.Csirano);
}

bool DepofisKaydetVeDegistir(Connection& Baglanti, int I, const QString& Onek, QVariant& Anahtar,
                             QString& Numara) {
    DepofisServisi servis(Baglanti);
    DepofisKaydi b = depoFisiBasligi(I, Onek);
    std::vector<DepoharKaydi> satirlar = depoFisiSatirlari(I);
    servis.Kaydet(b, satirlar, {}, 1);
    Anahtar = b.Sirano;
    Numara = b.Fisno;
    if (I % 3 == 1) {
        // Another card on the first line, the second line dropped, another destination.
        satirlar.resize(1);
        satirlar[0].Stsirano = 1 + satirlar[0].Stsirano % 3;
        satirlar[0].Miktar = satirlar[0].Asilmik = 3;
        b.Depo2 = 1 + (b.Depo1 + 1) % 3;
        servis.Kaydet(b, satirlar, {}, 2);
    }
    return I % 3 == 2 && servis.DepofisSil(b.Sirano);
}

bool SiparisKaydetVeSil(Connection& Baglanti, int I, const QString& Onek, QVariant& Anahtar,
                        QString& Numara) {
    std::tie(Anahtar, Numara) = siparis(Baglanti, I, Onek);
    if (I % 2 == 0)
        return false;
    return SiparisServisi(Baglanti).SiparisBelgesiSil(Anahtar.toInt());
}

Kayitli SiparisSatiriniTeslimEt(Connection& c, int I, const QString& Onek, int SsSirano) {
    ormo::db::Query q(c, QStringLiteral("SELECT s.SsStsirano, p.Crsirano, p.Sirano FROM Sipsatir s "
                                        "JOIN Siparis p ON p.Sirano = s.Ssipsirano WHERE "
                                        "s.SsSirano = :S"));
    q.bind(QStringLiteral("S"), SsSirano);
    q.open();
    IrsaliyeKaydi b;
    IrsaliyeTemizle(b);
    b.Itur = b.Icalistipi = 2;
    b.Sttur = 31;
    b.Crsirano = q.asInt(QStringLiteral("Crsirano"));
    b.Idepo = 1;
    b.Itarih = kGun;
    b.Ibelgeno = numara(Onek, I);
    b.Keyvalue = KeyvalueUret();
    b.Acan = Kullanici;
    IrssatirKaydi d;
    IrssatirTemizle(d);
    d.IrsSatirno = 1;
    d.IrsStsirano = q.asInt(QStringLiteral("SsStsirano"));
    d.IrsMiktar = d.IrsAsilmik = 1;
    d.IrsFiyat = d.IrsAratutar = d.IrsTutar = b.Itutar = 10;
    d.Irssipno = q.asInt(QStringLiteral("Sirano"));
    d.Irssipsirano = SsSirano;
    q.close();
    std::vector<IrssatirKaydi> satirlar{d};
    IrsaliyeServisi(c).IrsaliyeKaydet(b, satirlar, 1);
    return {b.Sirano, b.Ibelgeno};
}

Kayitli IrsaliyeyiFaturala(Connection& c, int Irsaliye, const QString& Belgeno) {
    FaturaBilgi f;
    FaturaTemizle(f);
    f.Ftur = f.Fcalistipi = 2;
    f.Crtur = f.Sttur = 14;
    f.Ftarih = kGun;
    f.Keyvalue = KeyvalueUret();
    f.Acan = Kullanici;
    f.Fbelgeno = Belgeno;
    FaturaKayit k;
    k.SecilenIrsaliyeler = {Irsaliye};
    ormo::db::Query q(c, QStringLiteral("SELECT i.Crsirano, i.Idepo, s.Irssirano, s.Irssthar, "
                                        "s.IrsStsirano, s.IrsMiktar, s.IrsFiyat FROM Irssatir s "
                                        "JOIN Irsaliye i ON i.Sirano = s.Irsaliyeno WHERE "
                                        "s.Irsaliyeno = :I ORDER BY s.Irssatirno"));
    q.bind(QStringLiteral("I"), Irsaliye);
    for (q.open(); !q.eof(); q.next()) {
        f.Crsirano = q.asInt(QStringLiteral("Crsirano"));
        f.Fdepo = q.asInt(QStringLiteral("Idepo"));
        DfatsatirSatiri d;
        d.Dfsatirno = static_cast<int>(k.Satirlar.size()) + 1;
        d.Dfstsirano = q.asInt(QStringLiteral("IrsStsirano"));
        d.Dfmiktar = d.Dfasilmik = q.asDouble(QStringLiteral("IrsMiktar"));
        d.Dffiyat = q.asDouble(QStringLiteral("IrsFiyat"));
        d.Dfbirim = QStringLiteral("ADET");
        d.Dfaratutar = d.Dftutar = d.Dfmiktar * d.Dffiyat;
        d.Dfirsno = q.asInt(QStringLiteral("Irssirano"));
        d.Dfstharno = q.asInt(QStringLiteral("Irssthar"));
        f.Faratoplam += d.Dfaratutar;
        f.Ftutar += d.Dftutar;
        k.Satirlar.push_back(d);
    }
    q.close();
    FaturaKayitServisi(c).FaturaKaydet(f, k);
    return {f.Sirano, f.Fbelgeno};
}

const Yazici* YaziciBul(const QString& Ad) {
    for (const Yazici& y : Yazicilar())
        if (y.Ad == Ad)
            return &y;
    return nullptr;
}

void YaziciSirketiniKur(Connection& c) {
    ormo::db::createSchema(c, SirketVeritabaniSemasi());
    ormo::db::Transaction t(c);
    ormo::db::Query kart(c, StokkartEkleSql());
    for (int i = 1; i <= 3; ++i) {
        StokKartBilgi k;
        StokkartTemizle(k);
        k.Stsirano = i;
        k.Stokkod = numara("S", i);
        k.Stokadi = k.Stokkod;
        k.Birim = QStringLiteral("ADET");
        StokkartYaz(kart, k, 1);
    }
    for (const char* sql :
         {"INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye, Muhalkod) "
          "VALUES (1, '120.1', 'Bir', 0, 0, 0, '600'), (2, '120.2', 'İki', 0, 0, 0, '600')",
          "INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira, Muhsira) VALUES (1, 'K1', "
          "'Merkez', 0, 1)",
          "INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, Dovcins, Yatan, Cekilen, "
          "Kkartbak) VALUES (1, 'AKB', 'Akbank', '111', 0, 0, 0, 0)",
          "INSERT INTO Gidertur (Sirano, Gidkod, Aciklama) VALUES (1, 'G1', 'Masraf')",
          "INSERT INTO Gelirtur (Sirano, Gelkod, Aciklama) VALUES (1, 'GL1', 'Kira')",
          "INSERT INTO Personel (Persirano, Perkod, Perissoy, Peraldigi, Perverdigi) VALUES (1, "
          "'P1', 'Bir', 0, 0)",
          "INSERT INTO Araclar (Sirano, Crsirano, Aracplaka) VALUES (1, 0, '34W1')",
          "INSERT INTO Musteri (Sirano, Kod, Ad, Soyad) VALUES (1, 'M1', 'Ayşe', 'Kaya')",
          "INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, '100', 'Kasa'), (2, '600', "
          "'Satışlar')"})
        c.exec(QString::fromUtf8(sql));
    t.commit();
    // A template of a sales note of two lines, which notes are made from.
    IrsaliyeKaydi b;
    IrsaliyeTemizle(b);
    b.Itur = b.Icalistipi = 2;
    b.Crsirano = 2;
    b.Idepo = 1;
    std::vector<IrssatirKaydi> satirlar;
    for (int s = 1; s <= 2; ++s) {
        IrssatirKaydi d;
        IrssatirTemizle(d);
        d.IrsSatirno = s;
        d.IrsStsirano = s;
        d.IrsMiktar = d.IrsAsilmik = s;
        d.IrsFiyat = 10;
        d.IrsAratutar = d.IrsTutar = 10.0 * s;
        satirlar.push_back(d);
    }
    IrsaliyeSablonServisi(c).SablonKaydet(b, satirlar, 9, {});
    // The work orders' recipe.
    UretbasKaydi r;
    UretbasTemizle(r);
    r.Kod = r.Aciklama = QStringLiteral("UE-SET");
    r.Tarih = kGun.date();
    r.Kayitmodu = 1;
    ReceteServisi(c).ReceteKaydet(
        r, {{0, 1, 1, {}, 1, 1, 0, 1}, {0, 2, 2, {}, 2, 1, 0, 1}, {0, 3, 3, {}, 1, 2, 1, 1}}, {});
}

QStringList TutarsizToplamlar(Connection& c) {
    QStringList farklar;
    const auto karsilastir = [&](const QString& ad, const QString& sql) {
        ormo::db::Query q(c, sql);
        for (q.open(); !q.eof(); q.next())
            if (Yuvarla(2, q.asDouble(QStringLiteral("Toplam"))) !=
                Yuvarla(2, q.asDouble(QStringLiteral("Hareket"))))
                farklar << ad + u' ' + q.asText(QStringLiteral("Kod")) + u' ' +
                               q.asText(QStringLiteral("Toplam")) + QStringLiteral(" <> ") +
                               q.asText(QStringLiteral("Hareket"));
    };
    karsilastir(QStringLiteral("Alinan"),
                QStringLiteral("SELECT Stokkod AS Kod, Alinan AS Toplam, (SELECT COALESCE(SUM("
                               "Stasilmik), 0) FROM Stokhar WHERE Stokhar.Stsirano = "
                               "Stokkart.Stsirano AND Stislem = 1) AS Hareket FROM Stokkart"));
    karsilastir(QStringLiteral("Satilan"),
                QStringLiteral("SELECT Stokkod AS Kod, Satilan AS Toplam, (SELECT COALESCE(SUM("
                               "Stasilmik), 0) FROM Stokhar WHERE Stokhar.Stsirano = "
                               "Stokkart.Stsirano AND Stislem <> 1) AS Hareket FROM Stokkart"));
    for (int islem : {1, 2})
        karsilastir(islem == 1 ? QStringLiteral("Alacak") : QStringLiteral("Borc"),
                    QStringLiteral("SELECT Carikod AS Kod, %1 AS Toplam, (SELECT COALESCE(SUM("
                                   "Miktar), 0) FROM Carihar WHERE Carihar.Crsirano = "
                                   "Carikart.Crsirano AND Islem = %2) AS Hareket FROM Carikart")
                        .arg(islem == 1 ? QStringLiteral("Alacak") : QStringLiteral("Borc"))
                        .arg(islem));
    for (int islem : {1, 2})
        karsilastir(
            islem == 1 ? QStringLiteral("Perverdigi") : QStringLiteral("Peraldigi"),
            QStringLiteral("SELECT Perkod AS Kod, %1 AS Toplam, (SELECT COALESCE(SUM("
                           "PhMiktar), 0) FROM Perhar WHERE Perhar.Persirano = "
                           "Personel.Persirano AND Phislem = %2) AS Hareket FROM Personel")
                .arg(islem == 1 ? QStringLiteral("Perverdigi") : QStringLiteral("Peraldigi"))
                .arg(islem));
    // Every warehouse column is its movements and transfers in, less those out.
    for (int d = 1; d <= 3; ++d)
        karsilastir(QStringLiteral("Depo%1").arg(d),
                    QStringLiteral("SELECT Stokkod AS Kod, Depo%1 AS Toplam, (SELECT COALESCE(SUM("
                                   "CASE WHEN Stislem = 1 THEN Stasilmik ELSE -Stasilmik END), 0) "
                                   "FROM Stokhar WHERE Stokhar.Stsirano = Stokkart.Stsirano AND "
                                   "Stdepono = %1) + (SELECT COALESCE(SUM(CASE WHEN Depo2 = %1 "
                                   "THEN Asilmik ELSE -Asilmik END), 0) FROM Depohar WHERE "
                                   "Depohar.Stsirano = Stokkart.Stsirano AND (Depo1 = %1 OR Depo2 "
                                   "= %1)) AS Hareket FROM Stokkart")
                        .arg(d));
    // The open orders on the cards are what their lines have open.
    for (const auto& [sutun, tip] : {std::pair("Alinansip", 2), std::pair("Verilensip", 1)})
        karsilastir(QString::fromLatin1(sutun),
                    QStringLiteral("SELECT Stokkod AS Kod, %1 AS Toplam, (SELECT COALESCE(SUM("
                                   "Ssasilmik - SsTesmik), 0) FROM Sipsatir INNER JOIN Siparis ON "
                                   "Siparis.Sirano = Sipsatir.Ssipsirano WHERE "
                                   "Sipsatir.SsStsirano = Stokkart.Stsirano AND "
                                   "Siparis.SCalistipi = %2) AS Hareket FROM Stokkart")
                        .arg(QString::fromLatin1(sutun))
                        .arg(tip));
    // Every staff payment left the box through its cash movement.
    karsilastir(QStringLiteral("Kasa"),
                QStringLiteral("SELECT 'K1' AS Kod, (SELECT COALESCE(SUM(Cikan), 0) FROM Kasahar "
                               "WHERE Tur = 20) AS Toplam, (SELECT COALESCE(SUM(PhMiktar), 0) "
                               "FROM Perhar WHERE PhTur = 2) AS Hareket"));
    // Every down payment came into the box, every sale's rest went into its instalments.
    karsilastir(QStringLiteral("Pesinat"),
                QStringLiteral("SELECT 'K1' AS Kod, (SELECT COALESCE(SUM(Giren - Cikan), 0) FROM "
                               "Kasahar WHERE Tur = 35) AS Toplam, (SELECT COALESCE(SUM("
                               "Pesmiktar), 0) FROM Sozlesme) AS Hareket"));
    karsilastir(QStringLiteral("Taksit"),
                QStringLiteral("SELECT 'M1' AS Kod, (SELECT COALESCE(SUM(Miktar), 0) FROM Taksits) "
                               "AS Toplam, (SELECT COALESCE(SUM(Tutar - Pesmiktar), 0) FROM "
                               "Sozlesme WHERE Tur = 2) AS Hareket"));
    // Every collection's movement carries what its instalments collected, and so does its
    // receipt: an instalment collected twice leaves a movement that no instalment points at.
    karsilastir(QStringLiteral("Tahsilat"),
                QStringLiteral("SELECT Sirano AS Kod, Giren AS Toplam, (SELECT COALESCE(SUM("
                               "Tahmik), 0) FROM Taksits WHERE Taksits.Kasahar = Kasahar.Sirano) "
                               "AS Hareket FROM Kasahar WHERE Tur = 36"));
    karsilastir(QStringLiteral("Kartla tahsilat"),
                QStringLiteral("SELECT Sirano AS Kod, Miktar AS Toplam, (SELECT COALESCE(SUM("
                               "Tahmik), 0) FROM Taksits WHERE Taksits.Bankahar = Bankahar.Sirano) "
                               "AS Hareket FROM Bankahar WHERE Tur = 8"));
    karsilastir(
        QStringLiteral("Makbuz"),
        QStringLiteral("SELECT Sirano AS Kod, Tutar AS Toplam, (SELECT COALESCE(SUM("
                       "Giren), 0) FROM Kasahar WHERE Kasahar.Sirano = Musteritah.Kasahar) "
                       "+ (SELECT COALESCE(SUM(Miktar), 0) FROM Bankahar WHERE "
                       "Bankahar.Sirano = Musteritah.Bankahar) AS Hareket FROM Musteritah"));
    // The card balance is what the card collections brought in.
    karsilastir(QStringLiteral("Kkartbak"),
                QStringLiteral("SELECT Bankakod AS Kod, Kkartbak AS Toplam, (SELECT COALESCE(SUM("
                               "Miktar), 0) FROM Bankahar WHERE Bankahar.Hesap = Bankalar.Sirano "
                               "AND Tur = 8) AS Hareket FROM Bankalar"));
    karsilastir(QStringLiteral("Tahsilcek"),
                QStringLiteral("SELECT Bankakod AS Kod, Tahsilcek AS Toplam, (SELECT COALESCE(SUM("
                               "Ctutar), 0) FROM Cek WHERE Cek.Ctahhesap = Bankalar.Sirano AND "
                               "Cek.Cdurum = 3 AND Cek.Ctur IN (2, 4)) AS Hareket FROM Bankalar"));
    // A collection into the bank taken back leaves no bank movement behind: those that stand
    // are the ones a cheque or note collected into the bank names.
    for (const auto& [ad, tur, tablo, durum, banhar, sira] :
         {std::tuple("Cek bankasi", 7, "Cek", "Cdurum", "Cbanharno", "Ctur"),
          std::tuple("Senet bankasi", 10, "Senet", "Sdurum", "Sbanharno", "Stur")})
        karsilastir(QString::fromLatin1(ad),
                    QStringLiteral("SELECT 'B' AS Kod, (SELECT COUNT(*) FROM Bankahar WHERE Tur = "
                                   "%1) AS Toplam, (SELECT COUNT(*) FROM %2 WHERE %3 = 4 AND %4 IN "
                                   "(2, 4) AND %5 IN (SELECT Sirano FROM Bankahar WHERE Tur = %1)) "
                                   "AS Hareket")
                        .arg(tur)
                        .arg(QString::fromLatin1(tablo), QString::fromLatin1(durum),
                             QString::fromLatin1(sira), QString::fromLatin1(banhar)));
    // A bank's issued cheques are its given cheques standing.
    karsilastir(QStringLiteral("Kesilencek"),
                QStringLiteral("SELECT Bankakod AS Kod, Kesilencek AS Toplam, (SELECT COALESCE("
                               "SUM(Ctutar), 0) FROM Cek WHERE Cek.Cbnsirano = Bankalar.Sirano "
                               "AND Cek.Ctur = 1) AS Hareket FROM Bankalar"));
    karsilastir(QStringLiteral("Tahsilsen"),
                QStringLiteral("SELECT Bankakod AS Kod, Tahsilsen AS Toplam, (SELECT COALESCE(SUM("
                               "Stutar), 0) FROM Senet WHERE Senet.Stahhesap = Bankalar.Sirano AND "
                               "Senet.Sdurum = 3 AND Senet.Stur IN (2, 4)) AS Hareket FROM "
                               "Bankalar"));
    return farklar;
}
