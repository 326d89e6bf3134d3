/*
 * Fills and recalculates document lines in a work table as the user enters codes, barcodes, units,
 * currencies and amounts. HucreDegisti routes a changed cell; a stock code goes on through
 * StokKoduIleDoldur, which looks for a card by code, then by barcode, and ends in kartYaz or
 * kartiKaldir. SatirAlanDegisti reads the new value from the row, so the cell must be stored
 * before the call, while the unit and currency handlers receive theirs as an argument. Changes are
 * written first and SatirHesapla then derives the amounts from the stored row. The functions at
 * the end set a line's discount from an entered total.
 */
#include "stock/belge_satir_girisi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/oturum.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/conversion_error.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/stok_secim.h"
#include "stock/stokkart_record.h"

#include <array>

using ormo::db::Query;
using ormo::db::RowValues;

// Adds nothing to StokKartBilgi, so a Kart can be passed wherever that record is expected, as in
// kartFiyati.
struct FaturaSatirGirisi::Kart : StokKartBilgi {};

// Two queries kept for reuse. Kart belongs to kartBul; Temp is lent to the rate lookups and reused
// for the special price, so a result in it must be read before the next such call.
struct FaturaSatirGirisi::Sorgular {
    explicit Sorgular(ormo::db::Connection& c) : Kart(c), Temp(c) {}
    Query Kart;
    Query Temp;
};

namespace {

// The columns a card puts on a line; a line whose card goes takes them back to 0 or empty.
const QStringList& kartSutunlari() {
    // Dfstokkod and Dfmiktar are left out on purpose of use: the typed code stays while the user
    // is still completing it, and so does a typed quantity.
    static const QStringList s = {
        QStringLiteral("Dfstsirano"), QStringLiteral("Dfstokadi"),  QStringLiteral("Dfbirim"),
        QStringLiteral("Dfbirim1"),   QStringLiteral("Dfbirim2"),   QStringLiteral("Dfbirim3"),
        QStringLiteral("Dfbir2mik"),  QStringLiteral("Dfbir3mik"),  QStringLiteral("Dfbir2kar"),
        QStringLiteral("Dfbir3kar"),  QStringLiteral("Dfmevcut"),   QStringLiteral("Dfhacim"),
        QStringLiteral("Dfbrutagir"), QStringLiteral("Dfnetagir"),  QStringLiteral("Dfminsev"),
        QStringLiteral("Dfmaxsev"),   QStringLiteral("Dfmaxvade"),  QStringLiteral("Dfminfiyat"),
        QStringLiteral("Dfmaxfiyat"), QStringLiteral("Dfkdvoran"),  QStringLiteral("Dfrenk"),
        QStringLiteral("Dfbeden"),    QStringLiteral("Dfbedentip"), QStringLiteral("Dfagirlik"),
        QStringLiteral("Dfotvvar"),   QStringLiteral("Dfotvoran"),  QStringLiteral("Dfiskor1"),
        QStringLiteral("Dfiskor2"),   QStringLiteral("Dfiskor3"),   QStringLiteral("Dfiskoran"),
        QStringLiteral("Dffiyat"),    QStringLiteral("Dforgfiyat"), QStringLiteral("Dfdovsira"),
        QStringLiteral("Dfdovcins"),  QStringLiteral("Dfdovkur"),   QStringLiteral("Dfdovfiy"),
        QStringLiteral("Dfnetuyari"),
    };
    return s;
}

// Takes the empty value from BosSatirDegerleri; a column that has no entry there is left out and
// keeps its content on the line.
RowValues bosDegerler(const QStringList& Sutunlar) {
    RowValues v;
    for (const auto& d : BosSatirDegerleri())
        if (Sutunlar.contains(d.first))
            v.push_back(d);
    return v;
}

// The values are positional and must follow the member order of FaturaHesapAyarlari.
FaturaHesapAyarlari hesapAyarlari(const FaturaSatirOrtami& O) {
    return {O.Ayarlar.Tekkrs, O.Ayarlar.OtvKgFiyati, O.OtvVar, O.FiyatGirilir};
}

double ilkMiktar(const FaturaSatirOrtami& O) {
    return O.Ayarlar.Ilkmiktar > 0 ? O.Ayarlar.Ilkmiktar : 1;
}

struct KartFiyati {
    double Fiyat = 0;
    QString Tur;
    int Kdvdahil = 0;
};

// Price No (1-6) of the card with its currency and VAT-inclusive flag.
KartFiyati kartFiyati(const StokKartBilgi& k, int No) {
    const std::array<KartFiyati, 6> f = {{{k.Fiyat1, k.Fiy1tur, k.Kdvdahil1},
                                          {k.Fiyat2, k.Fiy2tur, k.Kdvdahil2},
                                          {k.Fiyat3, k.Fiy3tur, k.Kdvdahil3},
                                          {k.Fiyat4, k.Fiy4tur, k.Kdvdahil4},
                                          {k.Fiyat5, k.Fiy5tur, k.Kdvdahil5},
                                          {k.Fiyat6, k.Fiy6tur, k.Kdvdahil6}}};
    // A number outside 1 to 6 gives a price of 0 without currency or VAT flag.
    return No >= 1 && No <= 6 ? f[static_cast<size_t>(No - 1)] : KartFiyati{};
}

bool esit(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

FaturaSatirGirisi::FaturaSatirGirisi(ormo::db::Connection& Baglanti, ormo::db::Connection& Genel,
                                     const BelgeSatirTanimi& Tanim)
    : baglanti_(Baglanti), genel_(Genel), T_(Tanim), q_(std::make_unique<Sorgular>(Baglanti)) {}

// Defined here because destroying the owned Sorgular needs its complete type.
FaturaSatirGirisi::~FaturaSatirGirisi() = default;

// Sutun becomes part of the SQL text, so callers pass fixed column names; the value is bound. When
// several cards match, the lowest Stsirano wins. K is filled only when a card is found.
bool FaturaSatirGirisi::kartBul(const QString& Sutun, const QVariant& Deger, Kart& K) {
    Query& q = q_->Kart;
    q.setSql(QStringLiteral("SELECT * FROM Stokkart WHERE ") + Sutun +
             QStringLiteral(" = :Deger ORDER BY Stsirano"));
    q.bind(QStringLiteral("Deger"), Deger);
    q.open();
    const bool var = !q.eof();
    if (var)
        StokkartAlanlariOku(q, K);
    q.close();
    return var;
}

void FaturaSatirGirisi::StokBilgisiSatiraYaz(int Sirano, int Stsirano, double Miktar,
                                             const FaturaSatirOrtami& O) {
    Kart k;
    // No key, or a key without a card, empties the line and recalculates it, so no amounts of the
    // former card remain.
    if (Stsirano == 0 || !kartBul(QStringLiteral("Stsirano"), Stsirano, k)) {
        SatirTemizle(baglanti_, Sirano, T_);
        SatirHesapla(baglanti_, Sirano, QString(), hesapAyarlari(O), T_);
        return;
    }
    kartYaz(Sirano, k, Miktar, false, O);
}

void FaturaSatirGirisi::kartYaz(int Sirano, const Kart& K, double Miktar, bool MiktarZorunlu,
                                const FaturaSatirOrtami& O) {
    GirisSatiri s;
    if (!GirisSatiriOku(baglanti_, Sirano, s, T_))
        return;
    ormo::db::Transaction t(baglanti_);
    RowValues v;
    double miktar = s.Dfmiktar;
    double fiyat = s.Dffiyat;
    // A change from one card to another is the case that needs clearing. An empty line has nothing
    // to remove, and the same card entered again keeps its cells, quantity and price.
    if (s.Dfstsirano != 0 && s.Dfstsirano != K.Stsirano) {
        // The colour and size cells are stored under the old card's key, so they are removed while
        // that key is still known. Their quantity goes with them, which lets the rules below
        // choose a new one.
        if (s.Dfrenk != 0 || s.Dfbeden != 0) {
            RenkBedenHucreleriniKaldir(baglanti_, s.Dfstsirano, s.Dfsatirno, s.Dfoldstno != 0);
            miktar = 0;
        }
        // The price, its currency and the warning belonged to the card that goes: while a code
        // is typed its beginning may name another card, whose price must not stay.
        fiyat = 0;
        v.push_back({QStringLiteral("Dfnetuyari"), 0});
    }
    // The card holds a reference to a VAT rate, not the percentage; the percentage found here is
    // also needed to take VAT out of the price.
    const int kdv = KdvOraniBul(q_->Temp, K.Kdvorani);
    // The unit factors cross over: Dfbir2mik, by which a quantity is multiplied to reach unit 1,
    // comes from the card's Birim2kar, and Dfbir2kar from Birim2mik. Unit 3 follows the same
    // pattern. The code and name are cut to 20 and 40 characters.
    v.insert(v.end(), {
                          {QStringLiteral("Dfstsirano"), K.Stsirano},
                          {QStringLiteral("Dfstokkod"), K.Stokkod.left(20)},
                          {QStringLiteral("Dfstokadi"), K.Stokadi.left(40)},
                          {QStringLiteral("Dfbirim"), K.Birim},
                          {QStringLiteral("Dfbirim1"), K.Birim},
                          {QStringLiteral("Dfbirim2"), K.Birim2},
                          {QStringLiteral("Dfbirim3"), K.Birim3},
                          {QStringLiteral("Dfbir2mik"), K.Birim2kar},
                          {QStringLiteral("Dfbir3mik"), K.Birim3kar},
                          {QStringLiteral("Dfbir2kar"), K.Birim2mik},
                          {QStringLiteral("Dfbir3kar"), K.Birim3mik},
                          {QStringLiteral("Dfmevcut"), K.Alinan - K.Satilan},
                          {QStringLiteral("Dfhacim"), K.Hacim},
                          {QStringLiteral("Dfbrutagir"), K.Brutagirlik},
                          {QStringLiteral("Dfnetagir"), K.Netagirlik},
                          {QStringLiteral("Dfminsev"), K.Minseviye},
                          {QStringLiteral("Dfmaxsev"), K.Maxseviye},
                          {QStringLiteral("Dfmaxvade"), K.Maxvade},
                          {QStringLiteral("Dfminfiyat"), K.Minfiyat},
                          {QStringLiteral("Dfmaxfiyat"), K.Maxfiyat},
                          {QStringLiteral("Dfkdvoran"), kdv},
                          {QStringLiteral("Dfrenk"), K.Renk},
                          {QStringLiteral("Dfbeden"), K.Beden},
                          {QStringLiteral("Dfbedentip"), K.Bedentip},
                          {QStringLiteral("Dfagirlik"), K.Agirlik},
                          {QStringLiteral("Dfotvvar"), K.Otvsekli},
                          {QStringLiteral("Dfotvoran"), K.Otvorani},
                      });
    // The three card discounts are chained into the one rate the line amounts use: 10, 10 and 0
    // give 100 - 90 × 90 × 100 / 10000, so 19.
    if (O.Fcalistipi == 2 && O.KartIskontosu) {
        v.push_back({QStringLiteral("Dfiskor1"), K.Iskonto1});
        v.push_back({QStringLiteral("Dfiskor2"), K.Iskonto2});
        v.push_back({QStringLiteral("Dfiskor3"), K.Iskonto3});
        v.push_back({QStringLiteral("Dfiskoran"),
                     100 - (100 - K.Iskonto1) * (100 - K.Iskonto2) * (100 - K.Iskonto3) / 10000});
    }
    // A forced quantity replaces what the line held. Otherwise a quantity already present stays,
    // and a missing one is taken from the card's Stilkdeger or, if that is 0, from Miktar. A card
    // with colours or sizes gets no default, since its quantity comes from the cells.
    if (MiktarZorunlu)
        miktar = Miktar;
    else if (K.Renk == 0 && K.Beden == 0 && miktar == 0)
        miktar = K.Stilkdeger != 0 ? K.Stilkdeger : Miktar;
    v.push_back({QStringLiteral("Dfmiktar"), miktar});

    // A price already on the line for the same card is kept. FiyatSecimi 0 to 5 selects card
    // prices 1 to 6; outside that range Fcalistipi 1 takes price 1 and other values price 4.
    if (fiyat == 0) {
        const int no = O.FiyatSecimi >= 0 && O.FiyatSecimi <= 5 ? O.FiyatSecimi + 1
                       : O.Fcalistipi == 1                      ? 1
                                                                : 4;
        const KartFiyati f = kartFiyati(K, no);
        fiyat = f.Fiyat;
        // Takes the VAT out before the currency step: 120 at a rate of 20 becomes 100. Five
        // decimals are kept.
        if (f.Kdvdahil == 1)
            fiyat = Yuvarla(5, fiyat * 100 / (kdv + 100));
        int dovsira = 0;
        double dovkur = 0, dovfiy = 0;
        if (!f.Tur.isEmpty()) {
            // With currency work on, the line keeps the foreign price and its rate beside the
            // converted price: 10 at a rate of 34 gives 340. With it off, just the converted price
            // is kept and the currency fields stay empty.
            if (BaglantiOturumu(baglanti_).DovizliCalisma) {
                if (baglanti_.tableExists(QStringLiteral("Dovizler")))
                    dovsira = baglanti_
                                  .scalar(QStringLiteral("SELECT Sirano FROM Dovizler WHERE "
                                                         "Dovkod = :Dovkod"),
                                          {{QStringLiteral("Dovkod"), f.Tur}})
                                  .toInt();
                dovfiy = fiyat;
                // The document's own rate comes first when the currencies agree and it is set.
                // Otherwise converting an amount of 1 yields the rate.
                dovkur = f.Tur == O.Dovcins && O.Kur != 0
                             ? O.Kur
                             : DovizliTutar(q_->Temp, f.Tur, O.Fcalistipi, O.Tarih, 1);
                fiyat = dovkur * fiyat;
            } else {
                fiyat = DovizliTutar(q_->Temp, f.Tur, O.Fcalistipi, O.Tarih, fiyat);
            }
        }
        // Written even when the price has no currency, so the line does not keep the currency of
        // an earlier price.
        v.push_back({QStringLiteral("Dfdovsira"), dovsira});
        v.push_back({QStringLiteral("Dfdovcins"),
                     BaglantiOturumu(baglanti_).DovizliCalisma ? f.Tur.left(5) : QString()});
        v.push_back({QStringLiteral("Dfdovkur"), dovkur});
        v.push_back({QStringLiteral("Dfdovfiy"), dovfiy});

        // The special price stored last for the card and the account.
        Query& q = q_->Temp;
        q.setSql(QStringLiteral("SELECT Fiyat FROM Stfiyat WHERE Fiytur = :Fiytur AND Stsirano = "
                                ":Stsirano AND Crsirano = :Crsirano ORDER BY Sirano DESC LIMIT 1"));
        q.bind(QStringLiteral("Fiytur"), O.Fcalistipi);
        q.bind(QStringLiteral("Stsirano"), K.Stsirano);
        q.bind(QStringLiteral("Crsirano"), O.Crsirano);
        q.open();
        // A stored price of 0 leaves the card price in force. Another value is taken as it stands,
        // without the VAT and currency steps above.
        if (!q.eof() && q.asDouble(QStringLiteral("Fiyat")) != 0)
            fiyat = q.asDouble(QStringLiteral("Fiyat"));
        q.close();
        // The line starts in unit 1, so Dforgfiyat holds the price per unit 1 that BirimDegisti
        // later multiplies.
        v.push_back({QStringLiteral("Dffiyat"), fiyat});
        v.push_back({QStringLiteral("Dforgfiyat"), fiyat});
    }
    // The row is updated before SatirHesapla because that reads the stored line; one transaction
    // covers both.
    GirisSatiriGuncelle(baglanti_, Sirano, v, T_);
    SatirHesapla(baglanti_, Sirano, QString(), hesapAyarlari(O), T_);
    t.commit();
}

void FaturaSatirGirisi::kartiKaldir(int Sirano, const FaturaSatirOrtami& O) {
    GirisSatiri s;
    // A line without a card is left alone, which preserves text the user typed on it.
    if (!GirisSatiriOku(baglanti_, Sirano, s, T_) || s.Dfstsirano == 0)
        return;
    ormo::db::Transaction t(baglanti_);
    RowValues v = bosDegerler(kartSutunlari());
    // The quantity of a colour and size line is the sum of cells that are now removed, so it
    // returns to 0. On other lines the typed quantity remains.
    if (s.Dfrenk != 0 || s.Dfbeden != 0) {
        RenkBedenHucreleriniKaldir(baglanti_, s.Dfstsirano, s.Dfsatirno, s.Dfoldstno != 0);
        v.push_back({QStringLiteral("Dfmiktar"), 0.0});
    }
    GirisSatiriGuncelle(baglanti_, Sirano, v, T_);
    SatirHesapla(baglanti_, Sirano, QString(), hesapAyarlari(O), T_);
    t.commit();
}

bool FaturaSatirGirisi::StokKoduIleDoldur(int Sirano, const QString& Kod,
                                          const FaturaSatirOrtami& O) {
    // A blank code clears the whole line, whereas an unknown code further down removes just the
    // card's values.
    if (Kod.trimmed().isEmpty()) {
        SatirTemizle(baglanti_, Sirano, T_);
        SatirHesapla(baglanti_, Sirano, QString(), hesapAyarlari(O), T_);
        return false;
    }
    Kart k;
    // The stock code is tried before the barcode, so text that is both names the card with that
    // code. The result is true when a card was written.
    if (kartBul(QStringLiteral("Stokkod"), Kod, k)) {
        kartYaz(Sirano, k, ilkMiktar(O), false, O);
        return true;
    }
    if (BarkodIleDoldur(Sirano, Kod, O))
        return true;
    kartiKaldir(Sirano, O);
    return false;
}

bool FaturaSatirGirisi::BarkodIleDoldur(int Sirano, const QString& Girilen,
                                        const FaturaSatirOrtami& O) {
    QString kod = Girilen;
    double miktar = ilkMiktar(O);
    bool etiketMiktari = false;
    // The first two characters choose a label layout in the Kantar table. With Urunkodlen 7,
    // Mikkodlen 5 and Mikbolen 1000, 2712345015006 gives the product code 2712345 and the quantity
    // 01500 / 1000, so 1.5; the last digit is ignored. Without a layout the full text is looked up
    // as a barcode.
    if (kod.startsWith(u'2') && genel_.connected()) {
        Query k(genel_, QStringLiteral("SELECT Urunkodlen, Mikkodlen, Mikbolen FROM Kantar "
                                       "WHERE Baskodu = :Baskodu"));
        k.bind(QStringLiteral("Baskodu"), kod.left(2));
        k.open();
        const int urun = k.eof() ? 0 : k.asInt(QStringLiteral("Urunkodlen"));
        if (urun > 0) {
            const int uzunluk = qMin(k.asInt(QStringLiteral("Mikkodlen")), 10);
            const double bolen = k.asDouble(QStringLiteral("Mikbolen"));
            const QString miktarMetni = uzunluk > 0 ? kod.mid(urun, uzunluk) : QString();
            // A layout without a divisor has no quantity part.
            if (!miktarMetni.isEmpty() && bolen != 0) {
                miktar = static_cast<double>(ormo::integerFromText(miktarMetni)) / bolen;
                etiketMiktari = true;
            }
            kod = kod.left(urun);
        }
    }
    // Stops before the lookups, where an empty code would match cards that have no barcode.
    if (kod.isEmpty())
        return false;

    Kart kart;
    bool bulundu = kartBul(QStringLiteral("Barkod"), kod, kart);
    if (!bulundu) {
        // An extra barcode is tried once the card's own has failed. No row converts to 0, which
        // the test below reads as not found.
        const int ek =
            baglanti_
                .scalar(QStringLiteral("SELECT Stsirano FROM Stekbar WHERE Barkod = :Barkod "
                                       "ORDER BY Sirano"),
                        {{QStringLiteral("Barkod"), kod}})
                .toInt();
        // By the card's key: its own barcode may be empty, and an empty barcode names any card.
        bulundu = ek != 0 && kartBul(QStringLiteral("Stsirano"), ek, kart);
    }
    if (bulundu) {
        // The quantity printed on a scale label is the line's, whatever the line held before.
        kartYaz(Sirano, kart, miktar, etiketMiktari, O);
        return true;
    }

    {
        // Next the code is tried as a serial number. A serial whose card is gone gives an empty
        // Stokkod through the LEFT JOIN, and the search goes on.
        Query q(baglanti_,
                QStringLiteral("SELECT Serino.Sirano, Serino.Seri1, Stokkart.Stokkod FROM Serino "
                               "LEFT JOIN Stokkart ON Serino.Stsirano = Stokkart.Stsirano WHERE "
                               "Serino.Seri1 = :Seri1 ORDER BY Serino.Sirano"));
        q.bind(QStringLiteral("Seri1"), kod);
        q.open();
        const QString stokkod = q.eof() ? QString() : q.asText(QStringLiteral("Stokkod"));
        q.close();
        if (!stokkod.isEmpty() && kartBul(QStringLiteral("Stokkod"), stokkod, kart)) {
            kartYaz(Sirano, kart, ilkMiktar(O), false, O);
            return true;
        }
    }

    // Last, the code may name a colour and size combination. The INNER JOIN passes over
    // combinations without a card.
    Query q(baglanti_, QStringLiteral("SELECT Stokkart.Stsirano, Stokkart.Stokkod, "
                                      "Stokkart.Stilkdeger, Renkbeden.Renksirano, "
                                      "Renkbeden.Bedensirano, Renkbeden.Barkod FROM Renkbeden "
                                      "INNER JOIN Stokkart ON Renkbeden.Stsirano = "
                                      "Stokkart.Stsirano WHERE Renkbeden.Barkod = :Barkod "
                                      "ORDER BY Renkbeden.Sirano"));
    q.bind(QStringLiteral("Barkod"), kod);
    q.open();
    if (q.eof())
        return false;
    const int stsirano = q.asInt(QStringLiteral("Stsirano"));
    const int renk = q.asInt(QStringLiteral("Renksirano"));
    const int beden = q.asInt(QStringLiteral("Bedensirano"));
    // The card's Stilkdeger, where set, replaces both the default and a label quantity.
    if (q.asInt(QStringLiteral("Stilkdeger")) != 0)
        miktar = q.asInt(QStringLiteral("Stilkdeger"));
    q.close();
    if (!kartBul(QStringLiteral("Stsirano"), stsirano, kart))
        return false;

    ormo::db::Transaction t(baglanti_);
    // The card is written first, because kartYaz removes the cells of a former card under its old
    // key. The line is then read again for its number, which the new cell needs. kartYaz opens its
    // own transaction inside this one.
    kartYaz(Sirano, kart, ilkMiktar(O), false, O);
    GirisSatiri s;
    GirisSatiriOku(baglanti_, Sirano, s, T_);
    // The barcode names the line's one colour/size cell: a cell scanned before on the same line
    // goes, so that the cells add up to the line's quantity.
    RenkBedenHucreleriniKaldir(baglanti_, stsirano, s.Dfsatirno, s.Dfoldstno != 0);
    baglanti_.exec(QStringLiteral("INSERT INTO ") + baglanti_.work(QStringLiteral("Drenksatir")) +
                       QStringLiteral(" (Stsirano, Fatsatirno, Renksirano, Bedensirano, Miktar, "
                                      "OldMiktar, Durum) VALUES (:Stsirano, :Satirno, :Renksirano, "
                                      ":Bedensirano, :Miktar, :OldMiktar, 1)"),
                   {{QStringLiteral("Stsirano"), stsirano},
                    {QStringLiteral("Satirno"), s.Dfsatirno},
                    {QStringLiteral("Renksirano"), renk},
                    {QStringLiteral("Bedensirano"), beden},
                    {QStringLiteral("Miktar"), miktar},
                    {QStringLiteral("OldMiktar"), 0.0}});
    // The line takes the quantity of its single cell, since kartYaz sets no default for a card
    // with colours or sizes.
    GirisSatiriGuncelle(baglanti_, Sirano, {{QStringLiteral("Dfmiktar"), miktar}}, T_);
    SatirHesapla(baglanti_, Sirano, QStringLiteral("Dfmiktar"), hesapAyarlari(O), T_);
    t.commit();
    return true;
}

SatirAlanSonucu FaturaSatirGirisi::HucreDegisti(int Sirano, const QString& Alan,
                                                const QString& Deger, const FaturaSatirOrtami& O) {
    // These two columns need the new value itself, and their handlers report nothing back, so an
    // empty result is returned.
    if (Alan == QLatin1String("Dfbirim"))
        BirimDegisti(Sirano, Deger, O);
    else if (Alan == QLatin1String("Dfdovcins"))
        DovizDegisti(Sirano, Deger, O);
    else
        return SatirAlanDegisti(Sirano, Alan, O);
    return {};
}

SatirAlanSonucu FaturaSatirGirisi::SatirAlanDegisti(int Sirano, const QString& Alan,
                                                    const FaturaSatirOrtami& O) {
    SatirAlanSonucu r;
    GirisSatiri s;
    if (!GirisSatiriOku(baglanti_, Sirano, s, T_))
        return r;
    r.Degisti = true;
    const FaturaGirisAyarlari& a = O.Ayarlar;
    if (esit(Alan, "Dfstokadi") && s.Dfstokkod.trimmed().isEmpty())
        return r; // a name typed on a line without a code is the line's own text: kept
    // A name changed beside a code also reloads the card from that code, so the card's name
    // replaces the typed one when the card is found.
    if (esit(Alan, "Dfstokkod") || esit(Alan, "Dfstokadi")) {
        StokKoduIleDoldur(Sirano, s.Dfstokkod, O);
        uyarilar(Sirano, O, r);
        GirisSatiri sonra;
        // Read again because s still holds the line as it was before the card was filled in.
        GirisSatiriOku(baglanti_, Sirano, sonra, T_);
        r.SonrakiSatiraGec = sonra.Dfstsirano != 0 && ((O.TipKodu == 2 && a.Satfatasagi == 1) ||
                                                       (O.TipKodu == 1 && a.Alfatasagi == 1));
        return r;
    }

    RowValues v;
    if (esit(Alan, "Dfalan1") || esit(Alan, "Dfalan2") || esit(Alan, "Dfalan3")) {
        // Without a divisor the dimensions give no quantity.
        if ((a.Fatekalan == 1 || a.Fatekalan == 2) && a.Fatekbolen != 0) {
            // In mode 2, 2 × 1.5 with a divisor of 1 gives 3; mode 1 also multiplies by the third
            // dimension. The result is rounded to Ekalanyuvhane decimals.
            double m = s.Dfalan1 * s.Dfalan2;
            if (a.Fatekalan == 1)
                m *= s.Dfalan3;
            v.push_back({QStringLiteral("Dfmiktar"), Yuvarla(a.Ekalanyuvhane, m / a.Fatekbolen)});
        }
    } else if (esit(Alan, "Dfbrutmiktar") || esit(Alan, "Dffiremiktar")) {
        // A set waste rate overrides a typed waste quantity: 200 gross at 5 % gives 10 waste and a
        // net quantity of 190. Without a rate the typed waste is subtracted.
        double fire = s.Dffiremiktar;
        if (O.FireOrani != 0) {
            fire = s.Dfbrutmiktar * O.FireOrani / 100;
            v.push_back({QStringLiteral("Dffiremiktar"), fire});
        }
        v.push_back({QStringLiteral("Dfmiktar"), s.Dfbrutmiktar - fire});
    } else if (esit(Alan, "Dffiyat")) {
        // Keeps the foreign price in step with a typed price: 340 at a rate of 34 gives 10. A rate
        // of 0 leaves it unchanged.
        if (BaglantiOturumu(baglanti_).DovizliCalisma && s.Dfdovkur != 0)
            v.push_back({QStringLiteral("Dfdovfiy"), s.Dffiyat / s.Dfdovkur});
    } else if (esit(Alan, "Dfdovkur") || esit(Alan, "Dfdovfiy")) {
        v.push_back({QStringLiteral("Dffiyat"), s.Dfdovkur * s.Dfdovfiy});
    } else if (esit(Alan, "Dfaratutar") || esit(Alan, "Dftutar")) {
        // A typed total is first freed of VAT: 240 at 20 % becomes 200. With Fatmikfiy 1 and a
        // quantity of 4 the price becomes 50; otherwise a price of 50 gives a quantity of 4. If
        // the divisor is 0, neither is changed.
        double tutar = s.Dfaratutar;
        if (esit(Alan, "Dftutar"))
            tutar = s.Dfkdvoran + 100 != 0 ? s.Dftutar / (s.Dfkdvoran + 100) * 100 : 0;
        if (a.Fatmikfiy == 1 && s.Dfmiktar != 0)
            v.push_back({QStringLiteral("Dffiyat"), tutar / s.Dfmiktar});
        else if (a.Fatmikfiy != 1 && s.Dffiyat != 0)
            v.push_back({QStringLiteral("Dfmiktar"), tutar / s.Dffiyat});
    }
    // Runs even when v is empty, because a typed quantity or discount still changes the amounts.
    // Alan is passed on so that a typed Dfisktutar stays the leading value.
    ormo::db::Transaction t(baglanti_);
    GirisSatiriGuncelle(baglanti_, Sirano, v, T_);
    SatirHesapla(baglanti_, Sirano, Alan, hesapAyarlari(O), T_);
    t.commit();
    return r;
}

void FaturaSatirGirisi::uyarilar(int Sirano, const FaturaSatirOrtami& O, SatirAlanSonucu& Sonuc) {
    GirisSatiri s;
    if (!GirisSatiriOku(baglanti_, Sirano, s, T_) || s.Dfstsirano == 0)
        return;
    const QVariantMap kart{{QStringLiteral("Stsirano"), s.Dfstsirano}};
    // Dfnetuyari limits the stock warning to once per line and card; kartYaz and kartiKaldir reset
    // it when the card goes.
    if (O.Fcalistipi == 2 && O.Ayarlar.Fatnegstuayar != 0 && s.Dfnetuyari != 1) {
        Query q(baglanti_,
                T_.sql(QStringLiteral("SELECT Dfmevcut AS Dfmevcut, Dfasilmik AS Dfasilmik, "
                                      "Dfoldmiktar AS Dfoldmiktar FROM Dfatsatir WHERE Dfstsirano "
                                      "= :Stsirano ORDER BY Dfsatirno, Sirano"))
                    .replace(T_.Tablo, baglanti_.work(T_.Tablo)));
        q.bind(QStringLiteral("Stsirano"), s.Dfstsirano);
        q.open();
        const double mevcut = q.eof() ? 0 : q.asDouble(QStringLiteral("Dfmevcut"));
        double kullanilan = 0;
        // Adds up the lines of this card, counting just the change against Dfoldmiktar. With 10 in
        // stock, two new lines of 6 use 12 and leave -2, which warns; a line raised from 6 to 8
        // uses 2.
        for (; !q.eof(); q.next())
            kullanilan +=
                q.asDouble(QStringLiteral("Dfasilmik")) - q.asDouble(QStringLiteral("Dfoldmiktar"));
        q.close();
        // Rounding to 6 decimals keeps a tiny floating-point remainder from passing as negative
        // stock.
        if (Yuvarla(6, mevcut - kullanilan) < 0) {
            Sonuc.Bip = true;
            HataMesajMetinOdakli(s.Dfstokkod + QStringLiteral(" Kodlu Stok Kartın Miktarı Negatif "
                                                              "Oluyor !.."),
                                 10001);
            GirisSatiriGuncelle(baglanti_, Sirano, {{QStringLiteral("Dfnetuyari"), 1}}, T_);
        }
    }
    // The line itself is in the count, so a repeated card shows as more than 1.
    if (O.Ayarlar.Fataynistuayar != 0 &&
        baglanti_
                .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + baglanti_.work(T_.Tablo) +
                            QStringLiteral(" WHERE ") + T_.ad(QStringLiteral("Dfstsirano")) +
                            QStringLiteral(" = :Stsirano"),
                        kart)
                .toInt() > 1)
        HataMesajMetinOdakli(QStringLiteral("Dikkat !.. Bu Ürünü Bu ") + O.BelgeAdi +
                                 QStringLiteral(" İçinde Önceden Girmişsiniz !.."),
                             10001);
}

void FaturaSatirGirisi::BirimDegisti(int Sirano, const QString& Birim, const FaturaSatirOrtami& O) {
    GirisSatiri s;
    if (!GirisSatiriOku(baglanti_, Sirano, s, T_))
        return;
    // As the base quantity is found: unit 3 after unit 2, so it wins when the names agree.
    // The price follows the unit from the card's own price; a document that keeps no such
    // price (Dforgfiyat) leaves the line's price as it is.
    double fiyat = s.Dffiyat;
    if (T_.var(QStringLiteral("Dforgfiyat"))) {
        // Starting from the unit 1 price instead of the current one keeps repeated unit changes
        // from piling up. At 10 per piece a box of 12 costs 120, and returning to pieces gives 10
        // again. An empty unit keeps the unit 1 price.
        fiyat = s.Dforgfiyat;
        if (!Birim.isEmpty() && Birim == s.Dfbirim2)
            fiyat = s.Dforgfiyat * s.Dfbir2mik;
        if (!Birim.isEmpty() && Birim == s.Dfbirim3)
            fiyat = s.Dforgfiyat * s.Dfbir3mik;
    }
    ormo::db::Transaction t(baglanti_);
    GirisSatiriGuncelle(
        baglanti_, Sirano,
        {{QStringLiteral("Dfbirim"), Birim.left(10)}, {QStringLiteral("Dffiyat"), fiyat}}, T_);
    SatirHesapla(baglanti_, Sirano, QString(), hesapAyarlari(O), T_);
    t.commit();
}

void FaturaSatirGirisi::DovizDegisti(int Sirano, const QString& Dovkod,
                                     const FaturaSatirOrtami& O) {
    GirisSatiri s;
    if (!GirisSatiriOku(baglanti_, Sirano, s, T_))
        return;
    int dovsira = 0;
    // An empty code, or a database without the Dovizler table, leaves the currency key at 0.
    if (!Dovkod.isEmpty() && baglanti_.tableExists(QStringLiteral("Dovizler")))
        dovsira = baglanti_
                      .scalar(QStringLiteral("SELECT Sirano FROM Dovizler WHERE Dovkod = :Dovkod"),
                              {{QStringLiteral("Dovkod"), Dovkod}})
                      .toInt();
    // Converting an amount of 1 gives the rate of the currency for the document's date.
    const double kur = DovizliTutar(q_->Temp, Dovkod, O.Fcalistipi, O.Tarih, 1);
    ormo::db::Transaction t(baglanti_);
    GirisSatiriGuncelle(baglanti_, Sirano,
                        {{QStringLiteral("Dfdovcins"), Dovkod.left(5)},
                         {QStringLiteral("Dfdovsira"), dovsira},
                         {QStringLiteral("Dfdovkur"), kur}},
                        T_);
    SatirHesapla(baglanti_, Sirano, QString(), hesapAyarlari(O), T_);
    t.commit();
}

bool SatirdaStokVar(ormo::db::Connection& Baglanti, int Sirano, const QString& Mesaj,
                    const BelgeSatirTanimi& T) {
    GirisSatiri s;
    // A missing row is treated like a line without a card: the message is shown and the result is
    // false.
    if (GirisSatiriOku(Baglanti, Sirano, s, T) && s.Dfstsirano != 0)
        return true;
    UyariMesaj(Mesaj, 10001);
    return false;
}

bool IskontoluTutarSor(ormo::db::Connection& Baglanti, int Sirano, IskontoluTutarSorusu& Soru,
                       const BelgeSatirTanimi& T) {
    if (!SatirdaStokVar(Baglanti, Sirano, QStringLiteral("Önce Bir Stok Seçiniz !."), T))
        return false;
    GirisSatiri s;
    GirisSatiriOku(Baglanti, Sirano, s, T);
    // Offers the current total as the starting value and gross plus current VAT as the upper limit
    // for the entry.
    Soru.Tutar = s.Dftutar;
    Soru.UstSinir = s.Dfaratutar + s.Dfkdvtutar;
    return true;
}

void IskontoluTutarUygula(ormo::db::Connection& Baglanti, int Sirano, const double* Girilen,
                          const FaturaHesapAyarlari& Ayarlar, const BelgeSatirTanimi& T) {
    GirisSatiri s;
    if (!GirisSatiriOku(Baglanti, Sirano, s, T))
        return;
    ormo::db::Transaction t(Baglanti);
    // Turns the entered total, VAT included, into a discount: gross 100, a rate of 20 and an entry
    // of 108 give a net of 90, so a discount of 10. A null Girilen keeps the stored discount and
    // just recalculates.
    if (Girilen && s.Dfkdvoran + 100 != 0)
        GirisSatiriGuncelle(
            Baglanti, Sirano,
            {{QStringLiteral("Dfisktutar"), s.Dfaratutar - (*Girilen / (s.Dfkdvoran + 100)) * 100}},
            T);
    // Naming Dfisktutar makes the rate follow the amount; with another column the old rate would
    // overwrite the discount just stored.
    SatirHesapla(Baglanti, Sirano, QStringLiteral("Dfisktutar"), Ayarlar, T);
    t.commit();
}
