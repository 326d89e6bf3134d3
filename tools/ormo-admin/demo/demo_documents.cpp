#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "demo/demo_keys.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_tipleri.h"
#include "invoicing/fatura_toplam_baslik.h"
#include "orders/irsaliye_hesap.h"
#include "orders/irsaliye_kaydet.h"
#include "orders/irsaliye_record.h"
#include "orders/irsaliye_sablon.h"
#include "orders/siparis_durum.h"
#include "orders/siparis_hesap.h"
#include "orders/siparis_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/core/process_values.h"
#include "shell/definitions/kucuk_tanimlar.h"
#include "shell/util/counters_keys_barcodes.h"
#include "stock/belge_hesap.h"

namespace ormo::admin {

namespace {

constexpr int kAlisFaturasi = 1;
constexpr int kSatisFaturasi = 2;
constexpr int kNakitTahsilat = 1;
constexpr int kNakitOdeme = 2;

struct Kalem {
    int Stsirano;
    double Miktar;
    double Fiyat = 0; // 0: the card's price
};

// Writes invoices as the invoice window hands them to the save: a header of the type, lines
// priced from their cards and the totals of the invoice arithmetic.
class FaturaYazici {
public:
    explicit FaturaYazici(db::Connection& c) : c_(c), kayit_(c), tipler_(c) {}

    // Siparis: the order whose lines of the same cards the invoice delivers.
    int yaz(int Tur, int Crsirano, int Depo, const QString& Belgeno, const QDate& Tarih,
            const std::vector<Kalem>& Kalemler, int Is = 0, int Siparis = 0) {
        return yaz(Tur, Crsirano, Depo, Belgeno, Tarih, Kalemler, Is, {}, Siparis);
    }

    // An invoice of the lines of delivery note Irsaliye: each line keeps the note's movement,
    // and the note is marked invoiced by it.
    int irsaliyedenYaz(int Tur, int Irsaliye, const QString& Belgeno, const QDate& Tarih) {
        db::Query n(c_, QStringLiteral("SELECT Crsirano, Idepo, Ibelgeno, Itarih FROM Irsaliye "
                                       "WHERE Sirano = :S"));
        n.bind(QStringLiteral("S"), Irsaliye);
        n.open();
        IrsaliyeBagi bag;
        bag.Irsaliye = Irsaliye;
        bag.Metin = n.asText(QStringLiteral("Ibelgeno")) + u' ' +
                    n.asDate(QStringLiteral("Itarih")).toString(QStringLiteral("dd.MM.yyyy")) +
                    QStringLiteral(", ");
        const int cari = n.asInt(QStringLiteral("Crsirano"));
        const int depo = n.asInt(QStringLiteral("Idepo"));
        n.close();
        std::vector<Kalem> kalemler;
        db::Query q(c_, QStringLiteral("SELECT IrsStsirano, IrsMiktar, Irssirano, Irssthar FROM "
                                       "Irssatir WHERE Irsaliyeno = :S ORDER BY Irssatirno"));
        q.bind(QStringLiteral("S"), Irsaliye);
        for (q.open(); !q.eof(); q.next()) {
            kalemler.push_back(
                {q.asInt(QStringLiteral("IrsStsirano")), q.asDouble(QStringLiteral("IrsMiktar"))});
            bag.Satirlar.push_back(
                {q.asInt(QStringLiteral("Irssirano")), q.asInt(QStringLiteral("Irssthar"))});
        }
        return yaz(Tur, cari, depo, Belgeno, Tarih, kalemler, 0, bag, 0);
    }

private:
    struct IrsaliyeBagi {
        int Irsaliye = 0;
        QString Metin;
        std::vector<std::pair<int, int>> Satirlar; // each line's note line and movement
    };

    int yaz(int Tur, int Crsirano, int Depo, const QString& Belgeno, const QDate& Tarih,
            const std::vector<Kalem>& Kalemler, int Is, const IrsaliyeBagi& Bag, int Siparis) {
        FaturaBilgi f;
        FaturaTemizle(f);
        FaturaTipleriniAc(tipler_);
        while (!tipler_.eof() && tipler_.asInt(QStringLiteral("Fattip")) != Tur)
            tipler_.next();
        FaturaTipYukle(tipler_, f);
        f.Crsirano = Crsirano;
        f.Fdepo = Depo;
        f.Fiskodu = Is;
        f.Fbelgeno = Belgeno;
        f.Ftarih = QDateTime(Tarih, QTime(0, 0));
        f.Fvade = QDateTime(Tarih.addDays(30), QTime(0, 0));
        f.Fsaat = QStringLiteral("10:30");
        f.Keyvalue = KeyvalueUret();
        f.Acan = Kullanici;
        f.Actarih = Tarih;
        f.Acsaat = f.Fsaat;
        f.Okunan.Crsirano = Crsirano;
        f.Okunan.Fdepo = Depo;

        FaturaKayit k;
        std::vector<FaturaSatiri> hesap;
        int no = 0;
        for (const Kalem& kalem : Kalemler) {
            const Kart kart = kartOku(kalem.Stsirano);
            FaturaSatiri s;
            s.Dfmiktar = kalem.Miktar;
            s.Dffiyat = kalem.Fiyat > 0        ? kalem.Fiyat
                        : Tur == kAlisFaturasi ? kart.Alis
                                               : kart.Satis;
            s.Dfkdvoran = kart.Kdv;
            s.Dfbirim = kart.Birim;
            SatirHesapla(s, QString(), {});
            hesap.push_back(s);
            DfatsatirSatiri d;
            d.Dfsatirno = ++no;
            d.Dfstsirano = kalem.Stsirano;
            d.Dfaciklama = kart.Ad;
            d.Dfmiktar = s.Dfmiktar;
            d.Dfasilmik = s.Dfasilmik;
            d.Dfbirim = s.Dfbirim;
            d.Dffiyat = s.Dffiyat;
            d.Dfaratutar = s.Dfaratutar;
            d.Dfkdvoran = s.Dfkdvoran;
            d.Dfkdvtutar = s.Dfkdvtutar;
            d.Dftutar = s.Dftutar;
            if (Bag.Irsaliye != 0) {
                d.Dfirsno = Bag.Satirlar[static_cast<size_t>(no - 1)].first;
                d.Dfstharno = Bag.Satirlar[static_cast<size_t>(no - 1)].second;
            }
            if (Siparis != 0) {
                d.Dfsipno = Siparis;
                d.Dfsipsirano = c_.scalar(QStringLiteral("SELECT MIN(SsSirano) FROM Sipsatir "
                                                         "WHERE Ssipsirano = :S AND SsStsirano = "
                                                         ":K"),
                                          {{QStringLiteral("S"), Siparis},
                                           {QStringLiteral("K"), kalem.Stsirano}})
                                    .toInt();
            }
            k.Satirlar.push_back(d);
        }
        if (Bag.Irsaliye != 0) {
            k.SecilenIrsaliyeler = {Bag.Irsaliye};
            k.Irsaliyeno = Bag.Metin;
        }
        if (Siparis != 0)
            k.SecilenSiparisler = {Siparis};
        FaturaToplamlari t;
        t.Fkdvor1 = f.Fkdvor1 = 20;
        t.Fkdvor2 = f.Fkdvor2 = 10;
        t.Fkdvor3 = f.Fkdvor3 = 1;
        ToplamHesapla(hesap, t, {});
        ToplamlariFaturayaYaz(t, f);
        f.Fsatirsay = no;
        kayit_.FaturaKaydet(f, k);
        return f.Sirano;
    }

    struct Kart {
        QString Ad, Birim;
        double Alis = 0, Satis = 0, Kdv = 0;
    };
    Kart kartOku(int Stsirano) {
        db::Query q(c_, QStringLiteral("SELECT s.Stokadi, s.Birim, s.Fiyat1, s.Fiyat4, "
                                       "k.Kdvorani FROM Stokkart s LEFT JOIN Kdvorans k ON "
                                       "k.Kdvgrubu = s.Kdvorani WHERE s.Stsirano = :K"));
        q.bind(QStringLiteral("K"), Stsirano);
        q.open();
        return {q.asText(QStringLiteral("Stokadi")), q.asText(QStringLiteral("Birim")),
                q.asDouble(QStringLiteral("Fiyat1")), q.asDouble(QStringLiteral("Fiyat4")),
                q.asDouble(QStringLiteral("Kdvorani"))};
    }

    db::Connection& c_;
    FaturaKayitServisi kayit_;
    db::Query tipler_;

    friend class IrsaliyeYazici;
    friend class SiparisYazici;
};

// Writes delivery notes of goods not yet invoiced, priced from their cards as the note window
// prices them, with the totals of the note arithmetic.
class IrsaliyeYazici {
public:
    explicit IrsaliyeYazici(db::Connection& c) : c_(c), kartlar_(c), kayit_(c) {}

    // With Siparis, each line delivers that order's line of the same card.
    int yaz(int Tur, int Crsirano, int Depo, const QString& Belgeno, const QDate& Tarih,
            const std::vector<Kalem>& Kalemler, int Siparis = 0) {
        db::Query tip(c_, QStringLiteral("SELECT Sttur, Calistipi FROM Irstip WHERE Irstip = :T"));
        tip.bind(QStringLiteral("T"), Tur);
        tip.open();
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Itur = Tur;
        b.Sttur = tip.asInt(QStringLiteral("Sttur"));
        b.Icalistipi = tip.asInt(QStringLiteral("Calistipi"));
        b.Crsirano = Crsirano;
        b.Idepo = Depo;
        b.Ibelgeno = Belgeno;
        b.Itarih = QDateTime(Tarih, QTime(0, 0));
        b.Ivade = b.Itarih;
        b.Isaat = QStringLiteral("09:15");
        b.Keyvalue = KeyvalueUret();
        b.Acan = Kullanici;
        std::vector<FaturaSatiri> hesap;
        std::vector<IrssatirKaydi> satirlar;
        int no = 0;
        for (const Kalem& kalem : Kalemler) {
            const FaturaYazici::Kart kart = kartlar_.kartOku(kalem.Stsirano);
            FaturaSatiri s;
            s.Dfmiktar = kalem.Miktar;
            s.Dffiyat = kalem.Fiyat > 0        ? kalem.Fiyat
                        : Tur == kAlisFaturasi ? kart.Alis
                                               : kart.Satis;
            s.Dfkdvoran = kart.Kdv;
            s.Dfbirim = kart.Birim;
            SatirHesapla(s, QString(), IrsaliyeSatirKurallari(true));
            hesap.push_back(s);
            IrssatirKaydi d;
            IrssatirTemizle(d);
            d.IrsSatirno = ++no;
            d.IrsStsirano = kalem.Stsirano;
            d.IrsSatacik = kart.Ad;
            d.IrsMiktar = s.Dfmiktar;
            d.IrsAsilmik = s.Dfasilmik;
            d.IrsBirim = s.Dfbirim;
            d.IrsFiyat = s.Dffiyat;
            d.IrsAratutar = s.Dfaratutar;
            d.IrsKdvoran = s.Dfkdvoran;
            d.IrsKdvtutar = s.Dfkdvtutar;
            d.IrsTutar = s.Dftutar;
            if (Siparis != 0) {
                d.Irssipno = Siparis;
                d.Irssipsirano =
                    c_.scalar(
                          QStringLiteral("SELECT SsSirano FROM Sipsatir WHERE Ssipsirano = "
                                         ":S AND SsStsirano = :K"),
                          {{QStringLiteral("S"), Siparis}, {QStringLiteral("K"), kalem.Stsirano}})
                        .toInt();
            }
            satirlar.push_back(d);
        }
        IrsToplamHesapla(hesap, b);
        kayit_.IrsaliyeKaydet(b, satirlar, 1);
        return b.Sirano;
    }

private:
    db::Connection& c_;
    FaturaYazici kartlar_;
    IrsaliyeServisi kayit_;
};

// Writes orders and quotations as the order window hands them to the save, priced from their
// cards, so the cards' open-order quantities follow.
class SiparisYazici {
public:
    explicit SiparisYazici(db::Connection& c) : c_(c), kartlar_(c), kayit_(c) {}

    int yaz(int Tur, int Crsirano, const QString& Belgeno, const QDate& Tarih,
            const std::vector<Kalem>& Kalemler) {
        SiparisKaydi b;
        SiparisTemizle(b);
        b.Stur = Tur;
        b.SCalistipi = c_.scalar(QStringLiteral("SELECT Calistipi FROM Siptip WHERE Siptip = :T"),
                                 {{QStringLiteral("T"), Tur}})
                           .toInt();
        b.Crsirano = Crsirano;
        b.Sbelgeno = Belgeno;
        b.Starih = QDateTime(Tarih, QTime(0, 0));
        b.Svade = QDateTime(Tarih.addDays(10), QTime(0, 0));
        b.SSaat = QStringLiteral("11:00");
        b.Acan = Kullanici;
        b.Actarih = Tarih;
        b.Acsaat = b.SSaat;
        std::vector<FaturaSatiri> hesap;
        std::vector<SipsatirKaydi> satirlar;
        int no = 0;
        for (const Kalem& kalem : Kalemler) {
            const FaturaYazici::Kart kart = kartlar_.kartOku(kalem.Stsirano);
            FaturaSatiri s;
            s.Dfmiktar = kalem.Miktar;
            s.Dffiyat = b.SCalistipi == 1 ? kart.Alis : kart.Satis;
            s.Dfkdvoran = kart.Kdv;
            s.Dfbirim = kart.Birim;
            SatirHesapla(s, QString(), SiparisSatirKurallari());
            hesap.push_back(s);
            SipsatirKaydi d;
            SipsatirTemizle(d);
            d.Ssatirno = ++no;
            d.SsStsirano = kalem.Stsirano;
            d.SsSatacik = kart.Ad;
            d.SsMiktar = s.Dfmiktar;
            d.Ssasilmik = s.Dfasilmik;
            d.SsBirim = s.Dfbirim;
            d.SsFiyat = s.Dffiyat;
            d.SsAratutar = s.Dfaratutar;
            d.SsKdvoran = s.Dfkdvoran;
            d.SsKdvtutar = s.Dfkdvtutar;
            d.SsTutar = s.Dftutar;
            satirlar.push_back(d);
        }
        SipToplamHesapla(hesap, b);
        kayit_.SiparisKaydet(b, satirlar, 1, {{b.Svade.date(), b.Stutar, QString()}});
        return b.Sirano;
    }

private:
    db::Connection& c_;
    FaturaYazici kartlar_;
    SiparisServisi kayit_;
};

void nakit(CariHareketServisi& s, const DemoAnahtarlari& k, int Tur, int Crsirano, double Miktar,
           const QDate& Tarih, const QString& Fisno, const QString& Aciklama) {
    CariHareket h;
    CariharTemizle(h);
    h.Crsirano = Crsirano;
    h.Tur = Tur;
    h.Islem = Tur == kNakitTahsilat ? 1 : 2;
    h.Miktar = Miktar;
    h.Tarih = QDateTime(Tarih, QTime(0, 0));
    h.Valor = h.Tarih;
    h.Saat = QStringLiteral("14:00");
    h.Carifisno = Fisno;
    h.Aciklama = Aciklama;
    h.Kasasira = k.Kasasira;
    h.Kasakod = k.Kasakod;
    h.Keyvalue = KeyvalueUret();
    h.Acan = Kullanici;
    h.Actarih = Tarih;
    h.Acsaat = h.Saat;
    s.CariHareketKapatmasiylaKaydet(h, 1, QString());
}

QString belgeNo(const char* onek, int sira) {
    return QString::fromLatin1(onek) + QStringLiteral("%1").arg(sira, 6, 10, QLatin1Char('0'));
}

} // namespace

void DemoBelgeleriYaz(db::Connection& c, const DemoAnahtarlari& k) {
    FaturaYazici fatura(c);
    const auto mal = [&](size_t i) { return k.Mallar[i % k.Mallar.size()]; };
    const auto hizmet = [&](size_t i) { return k.Hizmetler[1 + i % (k.Hizmetler.size() - 1)]; };

    // Two jobs the first purchases and sales carry, for the job-tracking report.
    const KucukTanimTablosu& istakip = *KucukTanimTablosuBul(QStringLiteral("Istakip"));
    int isler[2];
    for (int i = 0; i < 2; ++i) {
        isler[i] = TanimSatiriEkle(c, istakip);
        TanimSatiriYaz(c, istakip, isler[i],
                       {{QStringLiteral("Aciklama"), i == 0 ? QStringLiteral("Merkez Ofis Tadilatı")
                                                            : QStringLiteral("Şube Açılışı")}});
    }
    const auto isi = [&](int sira) { return sira < 4 ? isler[sira % 2] : 0; };

    // Five months of buying supplies for both warehouses, a month apart.
    int alis = 0;
    for (int ay = 5; ay >= 1; --ay)
        for (int depo = 1; depo <= 2; ++depo) {
            const size_t n = static_cast<size_t>(alis);
            fatura.yaz(kAlisFaturasi, k.Tedarikciler[n % k.Tedarikciler.size()], depo,
                       belgeNo("AL", ++alis), k.Bugun.addMonths(-ay).addDays(depo * 3),
                       {{mal(n * 3), 20.0 + 5 * depo}, {mal(n * 3 + 1), 10}, {mal(n * 3 + 2), 30}},
                       isi(static_cast<int>(n)));
        }

    // The first supply bought again last month at a higher price, so that the stock valued
    // by its first purchases (FIFO) and by its last (LIFO) differ.
    const double ilkFiyat =
        c.scalar(QStringLiteral("SELECT Fiyat1 FROM Stokkart WHERE Stsirano = :S"),
                 {{QStringLiteral("S"), mal(0)}})
            .toDouble();
    fatura.yaz(kAlisFaturasi, k.Tedarikciler[0], 1, belgeNo("AL", ++alis), k.Bugun.addMonths(-1),
               {{mal(0), 40, ilkFiyat * 1.25}});

    // Sales of services, and now and then some goods, to every customer: two a month over the
    // twelve months before today, so that the dashboard and the monthly grids show a year.
    int satis = 0;
    for (int i = 0; i < 24; ++i) {
        const size_t n = static_cast<size_t>(i);
        std::vector<Kalem> kalemler{{hizmet(n), 1.0 + i % 3}, {hizmet(n + 5), 1}};
        if (i % 4 == 0)
            kalemler.push_back({mal(n), 2});
        fatura.yaz(kSatisFaturasi, k.Musteriler[n % k.Musteriler.size()], 1 + i % 2,
                   belgeNo("SF", ++satis), k.Bugun.addMonths(i / 2 - 11).addDays(-3 - i % 2 * 9),
                   kalemler, isi(i));
    }
    // Two falling due in the week the collection list first offers (from the Monday after
    // today), with the 30 days every demo invoice is given.
    const QDate pazartesi = k.Bugun.addDays(9 - (k.Bugun.dayOfWeek() % 7 + 1));
    for (int i = 0; i < 2; ++i)
        fatura.yaz(kSatisFaturasi, k.Musteriler[static_cast<size_t>(i)], 1, belgeNo("SF", ++satis),
                   pazartesi.addDays(1 + 2 * i - 30), {{hizmet(static_cast<size_t>(i)), 2}});

    // Goods delivered to customers this week, to be invoiced; today's two wait for their numbers
    // of the "S" series, which numbering by account group gives.
    c.exec(QStringLiteral("INSERT INTO Fatbelno (Kodbas, Fatsirano, Sipsirano, Irssirano, "
                          "Hanesayisi) VALUES ('S', 0, 0, 1, 6)"));
    IrsaliyeYazici irsaliye(c);
    std::vector<int> notlar;
    for (int i = 0; i < 4; ++i) {
        const size_t n = static_cast<size_t>(i);
        notlar.push_back(irsaliye.yaz(
            kSatisFaturasi, k.Musteriler[n], 1, i < 2 ? belgeNo("IR", i + 1) : QString(),
            k.Bugun.addDays(i < 2 ? -6 + i * 2 : 0), {{mal(n), 1.0 + i}, {mal(n + 4), 3}}));
    }
    // The first is invoiced already; goods came in from a supplier by a note.
    fatura.irsaliyedenYaz(kSatisFaturasi, notlar[0], belgeNo("SF", ++satis), k.Bugun.addDays(-5));
    irsaliye.yaz(kAlisFaturasi, k.Tedarikciler[1], 1, belgeNo("AI", 1), k.Bugun.addDays(-5),
                 {{mal(7), 10}});

    // The second customer has two notes open, for the bulk invoicing.
    irsaliye.yaz(kSatisFaturasi, k.Musteriler[1], 1, belgeNo("IR", 4), k.Bugun.addDays(-1),
                 {{mal(7), 2}});

    // Two regular customers have a template of what they take every week.
    IrsaliyeSablonServisi sablonlar(c);
    for (int i = 0; i < 2; ++i) {
        const size_t n = static_cast<size_t>(i);
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Itur = b.Icalistipi = kSatisFaturasi;
        b.Crsirano = k.Musteriler[n + 2];
        b.Idepo = 1;
        b.Isaat = QStringLiteral("08:30");
        IrssatirKaydi d;
        IrssatirTemizle(d);
        d.IrsSatirno = 1;
        d.IrsStsirano = mal(n + 2);
        d.IrsMiktar = d.IrsAsilmik = 5.0 + i;
        sablonlar.SablonKaydet(b, {d}, 9, {});
    }

    // Two orders of customers and one to a supplier wait for their goods; a quotation waits
    // for its answer. The first order is approved, half invoiced and partly delivered by a note
    // not invoiced yet; a third was cancelled.
    SiparisYazici siparis(c);
    int siparisler[2];
    for (int i = 0; i < 2; ++i) {
        const size_t n = static_cast<size_t>(i);
        siparisler[i] = siparis.yaz(1, k.Musteriler[n + 4], belgeNo("SP", i + 1),
                                    k.Bugun.addDays(-3 + i), {{mal(n + 1), 5}, {mal(n + 6), 2}});
    }
    SiparisDurumServisi durum(c);
    durum.Onayla(siparisler[0], Kullanici, QDateTime(k.Bugun.addDays(-3), QTime(11, 30)));
    fatura.yaz(kSatisFaturasi, k.Musteriler[4], 1, belgeNo("SF", ++satis), k.Bugun.addDays(-2),
               {{mal(1), 2.5}, {mal(6), 1}}, 0, siparisler[0]);
    durum.IptalEt(
        siparis.yaz(1, k.Musteriler[5], belgeNo("SP", 3), k.Bugun.addDays(-5), {{mal(2), 4}}));
    siparis.yaz(2, k.Tedarikciler[0], belgeNo("VS", 1), k.Bugun.addDays(-2), {{mal(2), 40}});
    siparis.yaz(3, k.Musteriler[6], belgeNo("TK", 1), k.Bugun, {{mal(3), 10}, {hizmet(0), 1}});
    irsaliye.yaz(kSatisFaturasi, k.Musteriler[4], 1, belgeNo("IR", 3), k.Bugun.addDays(-1),
                 {{mal(1), 2}}, siparisler[0]);

    // Customers pay part of their invoices in cash, one a month; the office pays its suppliers.
    CariHareketServisi cari(c);
    int fis = 0;
    for (int i = 0; i < 12; ++i)
        nakit(cari, k, kNakitTahsilat, k.Musteriler[static_cast<size_t>(i % 8)],
              2000.0 + 750 * (i % 8), k.Bugun.addMonths(i - 11).addDays(-4), belgeNo("TM", ++fis),
              QStringLiteral("Fatura tahsilatı"));
    for (int i = 0; i < 4; ++i)
        nakit(cari, k, kNakitOdeme, k.Tedarikciler[static_cast<size_t>(i)], 1500.0 + 500 * i,
              k.Bugun.addDays(-100 + i * 20), belgeNo("OD", ++fis),
              QStringLiteral("Fatura ödemesi"));
}

} // namespace ormo::admin
