/*
 * Builds the import steps for current accounts, expense definitions and stock from the tables of
 * one firm and period. LksFirmalari and LksDonemleri list what can be chosen, and LksAdimlari
 * makes a query step for each chosen kind. A step's Hazirla, where it has one, loads side tables
 * into a shared LksBellek, and its Satir then turns a source row into a record by looking
 * references up there. So Hazirla has to run before the first row. LksCariTuru and LksStokTuru map
 * the source's type codes.
 */
#include "exchange/lks_kaynagi.h"

#include "exchange/veritabani_kaynagi.h"
#include "platform/db/kaynak_baglantisi.h"
#include "shell/util/numbers_text_dates.h"

#include <QHash>
#include <QMap>

namespace {

using ormo::db::KaynakBaglantisi;

// One statement over one table; Kaynak.Ad supplies the table name in the form the statement uses.
QString tumu(KaynakBaglantisi& Kaynak, const QString& Tablo, const QString& Sutunlar = "*") {
    return QStringLiteral("SELECT %1 FROM %2").arg(Sutunlar, Kaynak.Ad(Tablo));
}

// A card of the source as the lines show it.
struct LksKart {
    QString Kod;
    QString Unvan;
};

// What a stock line takes from its document. The defaults also stand for a document that is not
// found: no number, no invoice reference and not cancelled.
struct LksFis {
    QString Fisno;
    double Fatura = 0;
    int Iptal = 0;
};

// The tables a step joins, read whole before its rows (a card, an item and a document are a
// few dozen bytes each).
struct LksBellek {
    QHash<int, LksKart> Kartlar;
    QHash<int, QString> Stoklar;
    QHash<int, LksFis> Fisler;
    QHash<int, QString> Barkodlar;
    QHash<int, QString> Birimler;
};

// Used by both movement steps. The old cards go first, so after a failed read the table does not
// hold the previous load.
bool kartlariOku(KaynakBaglantisi& Kaynak, const QString& Tablo, QHash<int, LksKart>& Kartlar) {
    Kartlar.clear();
    return Kaynak.Oku(
        tumu(Kaynak, Tablo, QStringLiteral("LOGICALREF, CODE, DEFINITION_")), {},
        [&](const QSqlRecord& r) {
            const KaynakKaydi k(r);
            Kartlar.insert(k.Tam("LOGICALREF"), {k.Metin("CODE"), k.Metin("DEFINITION_")});
        });
}

} // namespace

// The firm is padded to three digits and the period to two. With Jet, firm 5, period 1 and
// "CLFLINE" this gives "dbo_LG_005_01_CLFLINE"; with period 0 the period part is left out.
QString LksTabloAdi(bool Jet, int Firma, int Donem, const QString& Ad) {
    QString t = (Jet ? QStringLiteral("dbo_") : QString()) + QStringLiteral("LG_") +
                SifirDoldur(Firma, 3) + u'_';
    if (Donem > 0)
        t += SifirDoldur(Donem, 2) + u'_';
    return t + Ad;
}

// The catalogue is a handful of rows: read whole and sorted and filtered here, which the Access
// copy's driver cannot do.
bool LksFirmalari(KaynakBaglantisi& Kaynak, bool Jet, QStringList& Ogeler) {
    Ogeler.clear();
    const QString tablo = (Jet ? QStringLiteral("dbo_") : QString()) + QStringLiteral("L_CAPIFIRM");
    // QMap keeps its keys sorted, which gives the firm order; if a number occurs twice, the later
    // row's name wins.
    QMap<int, QString> firmalar;
    if (!Kaynak.Oku(tumu(Kaynak, tablo, QStringLiteral("NR, NAME")), {}, [&](const QSqlRecord& r) {
            const KaynakKaydi k(r);
            firmalar.insert(k.Tam("NR"), k.Metin("NAME"));
        }))
        return false;
    // The name is filled in last, so a percent sign in it is not taken for a placeholder.
    for (auto i = firmalar.cbegin(); i != firmalar.cend(); ++i)
        Ogeler << QStringLiteral("(%1)-%2").arg(i.key()).arg(i.value());
    return true;
}

// The catalogue holds the periods of all firms, so rows of other firms are dropped while reading.
// The items keep the order in which the source returns the rows.
QStringList LksDonemleri(KaynakBaglantisi& Kaynak, bool Jet, int Firma) {
    QStringList ogeler;
    const QString tablo =
        (Jet ? QStringLiteral("dbo_") : QString()) + QStringLiteral("L_CAPIPERIOD");
    Kaynak.Oku(tumu(Kaynak, tablo, QStringLiteral("NR, FIRMNR, BEGDATE, ENDDATE")), {},
               [&](const QSqlRecord& r) {
                   const KaynakKaydi k(r);
                   if (k.Tam("FIRMNR") != Firma)
                       return;
                   const int nr = k.Tam("NR");
                   // The first arg replaces both places of %1, so the period number stands at the
                   // front and again after the equals sign.
                   ogeler << QStringLiteral("(%1)-%2-%3=%1")
                                 .arg(nr)
                                 .arg(ormo::shortDateText(k.Tarih("BEGDATE")),
                                      ormo::shortDateText(k.Tarih("ENDDATE")));
               });
    return ogeler;
}

// The same Trcode can mean different types on the two sides: 14 gives 3 as a debit and 4 as a
// credit. A Sign other than 0 is looked up as a credit, and a code missing from the chosen table
// gives 0.
int LksCariTuru(int Sign, int Trcode) {
    static const QHash<int, int> borc{{2, 2},   {3, 7},   {5, 12},  {14, 3}, {21, 47},
                                      {36, 16}, {37, 14}, {38, 14}, {63, 29}};
    static const QHash<int, int> alacak{{1, 1},   {4, 5},   {5, 11},  {14, 4},  {20, 48},
                                        {31, 13}, {33, 15}, {34, 38}, {61, 17}, {62, 20}};
    return (Sign == 0 ? borc : alacak).value(Trcode, 0);
}

// Going in, codes 1, 2, 3 and 14 give type 2; going out, 6 gives 5 and 7 to 9 give 2. Type 2
// occurs on both sides, so the direction has to be kept apart from it, as the stock step does in
// Stislem.
int LksStokTuru(int Iocode, int Trcode) {
    if (Iocode == 1)
        return (Trcode == 1 || Trcode == 2 || Trcode == 3 || Trcode == 14) ? 2 : 0;
    if (Iocode == 4)
        return Trcode == 6 ? 5 : (Trcode >= 7 && Trcode <= 9) ? 2 : 0;
    return 0;
}

// Steps are added in a fixed order: account cards, account lines, expense definitions, stock
// cards, stock lines. They keep references to Kaynak, and the card steps also to Sirket, so both
// connections must outlive the returned steps.
std::vector<std::unique_ptr<AktarimAdimi>>
LksAdimlari(KaynakBaglantisi& Kaynak, ormo::db::Connection& Sirket, const LksSecimi& Secim) {
    std::vector<std::unique_ptr<AktarimAdimi>> adimlar;
    // firma and donem refer to Secim, which may be gone when a step runs. They are therefore
    // called while the steps are built, and the steps keep the finished names.
    const auto firma = [&](const char* Ad) {
        return LksTabloAdi(Secim.Jet, Secim.Firma, 0, QString::fromLatin1(Ad));
    };
    const auto donem = [&](const char* Ad) {
        return LksTabloAdi(Secim.Jet, Secim.Firma, Secim.Donem, QString::fromLatin1(Ad));
    };
    // Held by shared pointer because the lambdas that use it live on after this function returns.
    auto bellek = std::make_shared<LksBellek>();
    const QString kartTablosu = firma("CLCARD");
    // Firm and period as a key prefix: firm 5 and period 1 give "00501:".
    const QString isaret = SifirDoldur(Secim.Firma, 3) + SifirDoldur(Secim.Donem, 2) + u':';

    if (Secim.CariKart) {
        SorguAdimiTanimi t{AktarimAdimTuru::CariKart, QStringLiteral("Cari Kartlar Alınıyor ..."),
                           kartTablosu, QStringLiteral("Cari Kart Dosyası Açılamadı !..")};
        t.Sql = tumu(Kaynak, kartTablosu);
        t.SayimSql = KaynakSayimi(Kaynak, kartTablosu);
        t.Satir = [&Sirket, kartTablosu](int No, const KaynakKaydi& r) {
            CariKart k;
            CariKartTemizle(k);
            // The source's reference becomes the card's number. Account lines put CLIENTREF in the
            // same field, so the two agree on which card is meant.
            k.Crsirano = r.Tam("LOGICALREF");
            k.Carikod = r.Metin("CODE", 20);
            k.Unvan = r.Metin("DEFINITION_", 50);
            k.Adres1 = r.Metin("ADDR1", 50);
            k.Adres2 = r.Metin("ADDR2", 50);
            // District and town share one field, joined without a separator and cut to 50
            // characters.
            k.Adres3 = QString(r.Metin("DISTRICTCODE") + r.Metin("TOWNCODE")).left(50);
            k.Sehir = r.Metin("CITY", 20);
            k.Telefon1 = r.Metin("TELNRS1", 15);
            k.Telefon2 = r.Metin("TELNRS2", 15);
            k.Faxno = r.Metin("FAXNR", 15);
            k.Vergi_da = r.Metin("TAXOFFICE", 20);
            k.Vergi_no = r.Metin("TAXNR", 20);
            k.Yetkili = r.Metin("INCHARGE", 30);
            k.Web = r.Metin("WEBADDR", 60);
            k.Banka1 = r.Metin("BANKBRANCHS1", 35);
            return KaynakKartSatiri(Sirket, kartTablosu, No, std::move(k));
        };
        adimlar.push_back(SorguAdimi(Kaynak, std::move(t)));
    }
    if (Secim.CariHareket) {
        const QString tablo = donem("CLFLINE");
        SorguAdimiTanimi t{AktarimAdimTuru::CariHareket,
                           QStringLiteral("Cari Hareketler Alınıyor ..."), tablo,
                           QStringLiteral("Cari Hareket Dosyası Açılamadı !..")};
        // The Access copy's driver sorts nothing: its lines come in the order it keeps them.
        t.Sql = tumu(Kaynak, tablo) + (Secim.Jet ? QString() : QStringLiteral(" ORDER BY DATE_"));
        t.SayimSql = KaynakSayimi(Kaynak, tablo);
        t.Hazirla = [&Kaynak, bellek, kartTablosu] {
            return kartlariOku(Kaynak, kartTablosu, bellek->Kartlar);
        };
        // The counter must exist before Satir is set below, because that lambda copies the
        // pointer. Both then point to the same counter, so what Satir counts can be read through
        // the step.
        t.Tipler = std::make_shared<TipSayaci>();
        t.Satir = [bellek, tipler = t.Tipler, isaret](int No, const KaynakKaydi& r) {
            KaynakSatiri s;
            s.Satirno = No;
            // The card is looked up before the rest of the row is read; a reference without a card
            // returns a row with just its number.
            const auto kart = bellek->Kartlar.constFind(r.Tam("CLIENTREF"));
            if (kart == bellek->Kartlar.cend())
                return s; // a line without its card is not read
            CariHareket h;
            CariharTemizle(h);
            h.Carifisno = r.Metin("TRANNO", 10);
            h.Crsirano = r.Tam("CLIENTREF");
            h.Tarih = QDateTime(r.Tarih("DATE_"), QTime(0, 0));
            h.Aciklama = r.Metin("LINEEXP", 50);
            h.Miktar = r.Sayi("AMOUNT");
            const int sign = r.Tam("SIGN");
            const int trcode = r.Tam("TRCODE");
            h.Islem = sign == 0 ? 2 : 1;
            h.Tur = LksCariTuru(sign, trcode);
            // A code without a type does not stop the line: a debit becomes type 6 and a credit
            // type 5, and the pair is counted for the report. Trcode 1 with Sign 0 goes this way,
            // while with Sign 1 it is type 1.
            if (h.Tur == 0) {
                h.Tur = sign == 0 ? 6 : 5;
                tipler->Say(QStringLiteral("Tip Bulunamadı. Trcode : %1Sign : %2, Modulen : %3")
                                .arg(trcode)
                                .arg(sign == 0 ? 0 : 1)
                                .arg(r.Tam("MODULENR")));
            }
            // Row 1234 of firm 5, period 1 gets "LC00501:1234". The stock step starts its keys
            // with "LS", so an account line and a stock line with the same LOGICALREF get
            // different keys.
            h.Keyvalue = QStringLiteral("LC") + isaret + QString::number(r.Tam("LOGICALREF"));
            s.Etiketler = {kart->Kod, kart->Unvan};
            // A cancelled line is still filled in and labelled, but not marked to be taken.
            s.Alinir = r.Tam("CANCELLED") == 0;
            s.Kayit = std::move(h);
            return s;
        };
        adimlar.push_back(SorguAdimi(Kaynak, std::move(t)));
    }
    if (Secim.Gider) {
        const QString tablo = firma("SRVCARD");
        SorguAdimiTanimi t{AktarimAdimTuru::GiderTanim,
                           QStringLiteral("Gider Tanımları Alınıyor ..."), tablo,
                           QStringLiteral("Gider Tanımları Dosyası Açılamadı !..")};
        t.Sql = tumu(Kaynak, tablo);
        t.SayimSql = KaynakSayimi(Kaynak, tablo);
        // An expense definition needs no side table and no lookup, so this step has no Hazirla and
        // its lambda captures nothing.
        t.Satir = [](int No, const KaynakKaydi& r) {
            KaynakSatiri s;
            s.Satirno = No;
            GiderTanimi g;
            g.Tur.Kod = r.Metin("CODE", 15);
            g.Tur.Aciklama = r.Metin("DEFINITION_", 40);
            g.Tur.Kdvorani = r.Tam("VAT");
            s.Etiketler = {g.Tur.Kod, g.Tur.Aciklama};
            s.Alinir = true;
            s.Kayit = std::move(g);
            return s;
        };
        adimlar.push_back(SorguAdimi(Kaynak, std::move(t)));
    }
    if (Secim.StokKart) {
        const QString tablo = firma("ITEMS");
        SorguAdimiTanimi t{AktarimAdimTuru::StokKart, QStringLiteral("Stok Kartlar Alınıyor ..."),
                           tablo, QStringLiteral("Stok Kart Dosyası Açılamadı !..")};
        t.Sql = tumu(Kaynak, tablo);
        t.SayimSql = KaynakSayimi(Kaynak, tablo);
        // An item's first unit row gives its barcode and unit.
        t.Hazirla = [&Kaynak, bellek, birim = firma("ITMUNITA"), set = firma("UNITSETL")] {
            bellek->Barkodlar.clear();
            bellek->Birimler.clear();
            return Kaynak.Oku(tumu(Kaynak, birim, QStringLiteral("ITEMREF, BARCODE")), {},
                              [&](const QSqlRecord& r) {
                                  const KaynakKaydi k(r);
                                  // Later rows of the same item are passed over, even when the
                                  // first one has an empty barcode. The order is the one the
                                  // source returns, as the statement does not sort.
                                  if (!bellek->Barkodlar.contains(k.Tam("ITEMREF")))
                                      bellek->Barkodlar.insert(k.Tam("ITEMREF"),
                                                               k.Metin("BARCODE"));
                              }) &&
                   Kaynak.Oku(tumu(Kaynak, set, QStringLiteral("UNITSETREF, CODE")), {},
                              [&](const QSqlRecord& r) {
                                  const KaynakKaydi k(r);
                                  if (!bellek->Birimler.contains(k.Tam("UNITSETREF")))
                                      bellek->Birimler.insert(k.Tam("UNITSETREF"), k.Metin("CODE"));
                              });
        };
        t.Satir = [&Sirket, bellek, tablo](int No, const KaynakKaydi& r) {
            StokKartBilgi k;
            StokkartTemizle(k);
            k.Stsirano = r.Tam("LOGICALREF");
            k.Stokkod = r.Metin("CODE", 20);
            k.Stokadi = r.Metin("NAME", 50);
            // An item without a unit row gets an empty barcode, and an unknown unit set an empty
            // unit. The tables hold the full texts, so the cut to 25 and 10 characters is made
            // here.
            k.Barkod = bellek->Barkodlar.value(k.Stsirano).left(25);
            k.Birim = bellek->Birimler.value(r.Tam("UNITSETREF")).left(10);
            return KaynakKartSatiri(Sirket, tablo, No, std::move(k));
        };
        adimlar.push_back(SorguAdimi(Kaynak, std::move(t)));
    }
    if (Secim.StokHareket) {
        const QString tablo = donem("STLINE");
        SorguAdimiTanimi t{AktarimAdimTuru::StokHareket,
                           QStringLiteral("Stok Hareketler Alınıyor ..."), tablo,
                           QStringLiteral("Stok Hareket Dosyası Açılamadı !..")};
        t.Sql = tumu(Kaynak, tablo);
        t.SayimSql = KaynakSayimi(Kaynak, tablo);
        // Three side tables are read in turn, and the first failure ends the preparation with
        // false.
        t.Hazirla = [&Kaynak, bellek, kartTablosu, fis = donem("STFICHE"), stok = firma("ITEMS")] {
            bellek->Fisler.clear();
            bellek->Stoklar.clear();
            return kartlariOku(Kaynak, kartTablosu, bellek->Kartlar) &&
                   Kaynak.Oku(tumu(Kaynak, fis,
                                   QStringLiteral("LOGICALREF, FICHENO, INVOICEREF, CANCELLED")),
                              {},
                              [&](const QSqlRecord& r) {
                                  const KaynakKaydi k(r);
                                  bellek->Fisler.insert(k.Tam("LOGICALREF"),
                                                        {k.Metin("FICHENO"), k.Sayi("INVOICEREF"),
                                                         k.Tam("CANCELLED")});
                              }) &&
                   Kaynak.Oku(tumu(Kaynak, stok, QStringLiteral("LOGICALREF, NAME")), {},
                              [&](const QSqlRecord& r) {
                                  const KaynakKaydi k(r);
                                  bellek->Stoklar.insert(k.Tam("LOGICALREF"), k.Metin("NAME"));
                              });
        };
        t.Tipler = std::make_shared<TipSayaci>();
        t.Satir = [bellek, tipler = t.Tipler, isaret](int No, const KaynakKaydi& r) {
            KaynakSatiri s;
            s.Satirno = No;
            // A line whose document is missing gets a default LksFis, so it goes on with an empty
            // document number and counts as not cancelled.
            const LksFis fis = bellek->Fisler.value(r.Tam("STFICHEREF"));
            StokHarBilgi h;
            StokharTemizle(h);
            h.Stfisno = fis.Fisno.left(10);
            h.Stsirano = r.Tam("STOCKREF");
            h.Crsirano = r.Tam("CLIENTREF");
            h.Sttarih = r.Tarih("DATE_");
            h.Staciklama = r.Metin("LINEEXP", 40);
            h.Stadet = h.Stasilmik = r.Sayi("AMOUNT");
            h.Stfiyat = r.Sayi("PRICE");
            h.Stkdvor = r.Sayi("VAT");
            h.Karsievr = fis.Fatura;
            const int io = r.Tam("IOCODE");
            const int trcode = r.Tam("TRCODE");
            // This comes before LksStokTuru, which returns 0 for such a code too; without it the
            // line would take the fallback type below instead of an error.
            if (io != 1 && io != 4) {
                // LKS would stop here half-way; the check stops the run before any write.
                s.Hata = QStringLiteral("Tip Bulunamadı. Aktarım Yapılamadı. Çıkılıyor. Trcode : "
                                        "%1IOCODE : %2")
                             .arg(trcode)
                             .arg(io);
                return s;
            }
            h.Stislem = io == 1 ? 1 : 2;
            h.Sttur = LksStokTuru(io, trcode);
            // The fallback type equals the direction. An incoming Trcode 13 becomes type 1 and is
            // counted, whereas an outgoing 6 keeps direction 2 with type 5.
            if (h.Sttur == 0) {
                h.Sttur = io == 1 ? 1 : 2;
                tipler->Say(
                    QStringLiteral("Tip Bulunamadı. Trcode : %1IOCODE : %2").arg(trcode).arg(io));
            }
            h.Keyvalue = QStringLiteral("LS") + isaret + QString::number(r.Tam("LOGICALREF"));
            // An unknown item or account leaves its label empty; unlike an account line, a stock
            // line without a card is still passed on.
            s.Etiketler = {bellek->Stoklar.value(h.Stsirano),
                           bellek->Kartlar.value(h.Crsirano).Unvan};
            // Cancellation is taken from the document, so one flag there leaves out all of its
            // lines.
            s.Alinir = fis.Iptal == 0;
            s.Kayit = std::move(h);
            return s;
        };
        adimlar.push_back(SorguAdimi(Kaynak, std::move(t)));
    }
    return adimlar;
}
