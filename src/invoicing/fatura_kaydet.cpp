/*
 * Saves an invoice with everything that hangs on it: the account movement, the lines with their
 * stock movements, colour and size movements, order deliveries, delivery-note links, the closing
 * row and the batch balances. FaturaKaydet wraps one attempt in a transaction and kaydet fixes the
 * order of the steps inside it. Each step reads keys that earlier ones left in the invoice record
 * f or in its lines. For an edit, the lines as stored are read before anything is changed, and the
 * later steps work from the difference between them and the window's lines. QK_Temp is one query
 * shared by several methods, so each use has to be finished before the next begins.
 */
#include "invoicing/fatura_kaydet.h"

#include "accounts/carihar_record.h"
#include "accounts/closing_meeting_transfer_records.h"
#include "accounts/posting_service.h"
#include "invoicing/fatsatir_record.h"
#include "invoicing/fatura_kontrol.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_tipleri.h"
#include "invoicing/irsaliye_baglanti.h"
#include "invoicing/siparis_baglanti.h"
#include "orders/siparis_irsaliye_durumu.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"
#include "shell/util/deger_denetimi.h"
#include "stock/lot_yaz.h"
#include "stock/renk_beden_hareketi.h"
#include "stock/stock_movement_service.h"
#include "stock/stokhar_record.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

constexpr int kAlis = 1;
constexpr int kSatis = 2;
constexpr int kKdvHareketi = 49; // the account movement of a VAT-only invoice posts its VAT
constexpr int kFaturaFisi = 1;   // Stokrenk.Fistipi and Heskapat.Tip of an invoice
// Quantities are sums of doubles, so a difference that should be nothing may come out as a tiny
// remainder; anything below this counts as none.
constexpr double kSifir = 0.0000005;

// +1 for what comes in, -1 for what goes out.
double yon(int Calistipi) {
    // Every working type other than purchase counts as outgoing.
    return Calistipi == kAlis ? 1.0 : -1.0;
}

bool sifir(double Miktar) {
    return std::abs(Miktar) < kSifir;
}

// Builds the row to store from a window line and the invoice header: depot, account, working type
// and invoice type come from the header, so all lines of an invoice agree on them. The Onceki
// fields carry the state before the edit, the line's from the window row and the account and depot
// from f.Okunan; the stock movement receives most of them as its old values.
FatsatirBilgi satirKaydi(const DfatsatirSatiri& d, const FaturaBilgi& f) {
    FatsatirBilgi s;
    FatsatirTemizle(s);
    s.FsSirano = d.Dfsirano;
    s.Ffatsirano = f.Sirano;
    s.FsSatirno = d.Dfsatirno;
    s.FsStsirano = d.Dfstsirano;
    s.FsSatacik = d.Dfaciklama;
    s.FsMiktar = d.Dfmiktar;
    s.Fsmiktar2 = d.Dfmiktar2;
    s.Fsasilmik = d.Dfasilmik;
    s.Fsmalfazlasi = d.Dfmalfazlasi;
    s.Fshacim = d.Dfhacim;
    s.Fsbrutagir = d.Dfbrutagir;
    s.Fsnetagir = d.Dfnetagir;
    s.Fsdepo = f.Fdepo;
    s.FsBirim = d.Dfbirim;
    s.FsFiyat = d.Dffiyat;
    s.Fsgider = d.Dfgider;
    s.FsAratutar = d.Dfaratutar;
    s.FsKdvoran = d.Dfkdvoran;
    s.FsKdvtutar = d.Dfkdvtutar;
    s.Fsotvvar = d.Dfotvvar;
    s.Fsotvtutar = d.Dfotvtut;
    s.Fsiskor = d.Dfiskoran;
    s.Fsisktop = d.Dfisktutar;
    s.Fsiskor1 = d.Dfiskor1;
    s.Fsiskor2 = d.Dfiskor2;
    s.Fsiskor3 = d.Dfiskor3;
    s.Fsiskor4 = d.Dfiskor4;
    s.Fsiskor5 = d.Dfiskor5;
    s.Fsisktop1 = d.Dfisktutar1;
    s.Fsisktop2 = d.Dfisktutar2;
    s.Fsisktop3 = d.Dfisktutar3;
    s.Fsisktop4 = d.Dfisktutar4;
    s.Fsisktop5 = d.Dfisktutar5;
    // A single line discount is also the first of the chain.
    if (s.Fsiskor2 == 0 && s.Fsiskor != 0) {
        // With a rate of 10 and an amount of 50 the first step of the chain becomes 10 and 50.
        // When the second rate is not 0 the chain's own figures stand.
        s.Fsiskor1 = s.Fsiskor;
        s.Fsisktop1 = s.Fsisktop;
    }
    s.FsTutar = d.Dftutar;
    s.Fsirsno = d.Dfirsno;
    s.Fsirstar = d.Dfirstar;
    s.Fsirsbelno = d.Dfirsbelno.left(10);
    s.Fsirstescr = 0;
    s.Fssipno = d.Dfsipno;
    s.Fssipsirano = d.Dfsipsirano;
    s.Fstur = f.Fcalistipi;
    s.Fsfattur = f.Ftur;
    s.Fsstharno = d.Dfstharno;
    s.Crsirano = f.Crsirano;
    s.Fsdovcins = d.Dfdovcins;
    s.Fsdovsira = d.Dfdovsira;
    s.Fsdovkur = d.Dfdovkur;
    s.Fsdovfiy = d.Dfdovfiy;
    s.Fsalan1 = d.Dfalan1;
    s.Fsalan2 = d.Dfalan2;
    s.Fsalan3 = d.Dfalan3;
    s.Fslotno = d.Dflotno;
    s.Fslottar = d.Dflottar;
    s.Fslotkaynak = d.Dflotkaynak;
    // nearbyint rounds a half to the even number in the default rounding mode.
    s.Brutmiktar = std::nearbyint(d.Dfbrutmiktar);
    s.Firemiktar = std::nearbyint(d.Dffiremiktar);
    s.Keyvalue = f.Keyvalue;
    s.OncekiSatirno = d.Dfoldsatirno;
    s.OncekiStsirano = d.Dfoldstno;
    s.OncekiMiktar = d.Dfoldmiktar;
    s.OncekiFiyat = d.Dfoldfiyat;
    s.OncekiStharno = d.Dfoldstharno;
    s.OncekiCrsirano = f.Okunan.Crsirano;
    s.OncekiDepono = f.Okunan.Fdepo;
    return s;
}

// A batch balance to move: by batch number and card, with the expiry date a new row takes.
struct LotFarki {
    // Signed: positive raises the batch balance, negative lowers it.
    double Miktar = 0;
    QDate Bittar;
    // Set once Bittar comes from a line as it is now, which then outranks the dates of stored
    // lines.
    bool YeniTarih = false;
};

// Batch balances are moved only for lines that have a batch number, whose source is not 1, and
// that do not come from a delivery note. Stored and current lines must pass the same test, or a
// quantity would be given back that was never taken.
bool lotluSatir(const QString& Lotno, int Lotkaynak, int Irsno) {
    return !Lotno.isEmpty() && Lotkaynak != 1 && Irsno == 0;
}

} // namespace

// Fills a stock movement from an invoice line and its header without touching the database. The
// caller clears h beforehand, since only some of its fields are set here.
void FaturaSatirStokHareketiHazirla(StokHarBilgi& h, const FatsatirBilgi& s, const FaturaBilgi& f,
                                    int SatisSecenegi, int AlisSecenegi) {
    h.Stharkod = s.Fsstharno;
    h.Stsirano = s.FsStsirano;
    h.Stfisno = f.Fbelgeno;
    h.Crsirano = f.Crsirano;
    h.Stislem = f.Fcalistipi;
    h.Sttur = f.Sttur;
    h.Sttarih = f.Ftarih.date();
    h.Stsaat = f.Fsaat;
    h.Stbirim = s.FsBirim;
    h.Stdepono = s.Fsdepo;
    h.Stkdvor = s.FsKdvoran;
    // The surplus goods are added to the quantity moved, while the unit prices below divide by
    // Fsasilmik alone.
    h.Stadet = s.FsMiktar + s.Fsmalfazlasi;
    h.Stadet2 = s.Fsmiktar2;
    h.Karsievr = f.Sirano;
    h.Brutmiktar = s.Brutmiktar;
    h.Firemiktar = s.Firemiktar;
    h.Stasilmik = s.Fsasilmik;
    h.Stozelkod = f.Fozelkod;
    h.Stsatici = f.Fsatan;
    h.Stiskodu = f.Fiskodu;
    h.Stdoviz = f.Fdovsira;
    h.Stdovkur = s.Fsdovkur;
    h.Stdovfiy = s.Fsdovfiy;
    h.En = s.Fsalan1;
    h.Boy = s.Fsalan2;
    h.Yukseklik = s.Fsalan3;
    h.Keyvalue = f.Keyvalue;
    h.Acan = f.Acan;
    h.Actarih = f.Actarih;
    h.Acsaat = f.Acsaat;
    h.Degistiren = f.Degistiren;
    h.Degtarih = f.Degtarih;
    h.Degsaat = f.Degsaat;
    h.OncekiMiktar = s.OncekiMiktar;
    h.OncekiFiyat = s.OncekiFiyat;
    h.OncekiStsirano = s.OncekiStsirano;
    h.OncekiCrsirano = s.OncekiCrsirano;
    h.OncekiDepono = s.OncekiDepono;
    // The invoice's account movement is its own; the line's movement posts none.
    h.Chartip = 0;
    h.Sthartip = 0;
    h.Calistipi = 0;

    // Price per base unit, less the invoice's final discount, plus the line's expense per unit;
    // the total is taken as including VAT. A total of 1180 for 10 units gives 118, a final
    // discount of 10 percent makes it 106.2, and an expense of 20 adds 2 per unit. At 18 percent
    // VAT Stnetfiy is 90 + 2 = 92 and Stfiyat 108.2. A base quantity of 0 gives 0 instead of a
    // division by zero.
    double g = s.Fsasilmik != 0 ? s.FsTutar / s.Fsasilmik : 0;
    g = g * (100 - f.Fsoniskor) / 100;
    const double e = h.Stasilmik != 0 ? s.Fsgider / h.Stasilmik : 0;
    h.Stnetfiy = g * 100 / (h.Stkdvor + 100) + e;
    h.Stfiyat = g + e;

    // The joined text is cut to 40 characters; the invoice's own description goes in uncut when
    // the line has none.
    h.Staciklama = s.FsSatacik.isEmpty()
                       ? f.Faciklama1
                       : QString(s.FsSatacik + QStringLiteral(" - ") + f.Faciklama1).left(40);

    // Purchases follow the purchase option, sales the sales option, and other working types none.
    // Option 1 hands the card the price as entered on the line, option 2 the computed Stfiyat,
    // anything else 0.
    const int secenek = f.Fcalistipi == kAlis    ? AlisSecenegi
                        : f.Fcalistipi == kSatis ? SatisSecenegi
                                                 : 0;
    h.KartFiyati = secenek == 1 ? s.FsFiyat : secenek == 2 ? h.Stfiyat : 0;
}

// The insert and update statements are set up once per service and bound again for each line.
FaturaKayitServisi::FaturaKayitServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti), stok_(std::make_unique<StokHareketServisi>(Baglanti)),
      cari_(std::make_unique<CariHareketServisi>(Baglanti)), QK_Temp(Baglanti),
      QK_Fatekle(Baglanti, FaturaEkleSql()), QK_Fatduzelt(Baglanti, FaturaDuzeltSql()),
      QK_Fatsatekle(Baglanti, FatsatirEkleSql()), QK_Fatsatduzelt(Baglanti, FatsatirDuzeltSql()),
      QK_Heskapekle(Baglanti, HeskapatEkleSql()), QK_Heskapduz(Baglanti, HeskapatDuzeltSql()) {}

// Defined here, where the types held by the unique_ptr members are complete.
FaturaKayitServisi::~FaturaKayitServisi() = default;

void FaturaKayitServisi::FaturaKaydet(FaturaBilgi& Fatura, const FaturaKayit& Kayit) {
    // Fatura is assigned only after inSave has returned, so when the save throws, the caller's
    // record still has its old number and keys.
    Fatura = ormo::db::inSave(
        baglanti_,
        [&] {
            FaturaBilgi f = Fatura; // each attempt starts from the values the window gave
            // The keys taken ahead are this attempt's alone.
            const auto birak = qScopeGuard([this] { stok_->AyrilanSiralariBirak(); });
            kaydet(f, Kayit);
            return f;
        },
        FaturaKilitMesaji());
}

// Reserves the document number and checks that the account exists. It needs f.Sirano, because the
// reservation is made for that key. It may also replace f.Fbelgeno, so it has to run before any
// step that copies the number into another record.
void FaturaKayitServisi::kayitliVerileriDenetle(FaturaBilgi& f, int Mod) {
    // Checked again inside the save: what another user saved since the window's checks counts.
    // The number is reserved in the same transaction, so of two users saving one number at once
    // one saves; a proposed number another user took meanwhile gives way to the next free one.
    const ormo::db::NumberColumn& numara = FaturaNumarasi();
    if (Mod == 1 && f.BelgenoOnerildi) {
        const QString no = ormo::db::takeProposedNumber(baglanti_, numara, f.Fbelgeno, f.Sirano);
        if (no.isEmpty())
            throw ormo::db::DbError(FaturaBelgeNoMevcutMesaji());
        f.Fbelgeno = no;
    } else if (Mod == 1) {
        if (!ormo::db::takeNumber(baglanti_, numara, f.Fbelgeno, f.Sirano))
            throw ormo::db::DbError(FaturaBelgeNoMevcutMesaji());
    } else {
        // The old number is read from the stored row, not from what the window loaded, so the
        // reservation that moves is the one the invoice really holds.
        const QString kayitli =
            baglanti_
                .scalar(QStringLiteral("SELECT Fbelgeno FROM Fatura WHERE Sirano = :Sirano"),
                        {{QStringLiteral("Sirano"), f.Sirano}})
                .toString();
        if (!ormo::db::moveNumber(baglanti_, numara, kayitli, f.Fbelgeno, f.Sirano))
            throw ormo::db::DbError(FaturaBelgeNoMevcutMesaji());
    }
    // An invoice without an account is allowed; only a key that is given has to exist.
    if (f.Crsirano != 0) {
        QK_Temp.setSql(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Crsirano = :Crsirano"));
        QK_Temp.bind(QStringLiteral("Crsirano"), f.Crsirano);
        QK_Temp.open();
        const bool var = !QK_Temp.eof();
        QK_Temp.close();
        if (!var)
            throw ormo::db::DbError(QStringLiteral("Tanımsız Cari Hesap !.."));
    }
}

// The order of the steps matters. The account movement comes before the header, which can then be
// written with the movement's key. The lines come after both, as their stock movements carry the
// header's key and number. Orders and batches come last and compare the window's lines with
// kayitli, the rows as they were before this save.
void FaturaKayitServisi::kaydet(FaturaBilgi& f, const FaturaKayit& k) {
    // Anything but 2 is saved as a new invoice.
    const int mod = k.KayitTipi == 2 ? 2 : 1;
    // Dates and amounts are checked first, before a key or number is taken.
    TarihDenetle(f.Ftarih.date());
    for (double tutar : {f.Ftutar, f.Faratoplam, f.Fkdvtop})
        TutarDenetle(tutar);
    for (const DfatsatirSatiri& s : k.Satirlar)
        for (double tutar : {s.Dfmiktar, s.Dffiyat, s.Dftutar})
            TutarDenetle(tutar);
    const std::vector<FatsatirBilgi> kayitli =
        mod == 2 ? kayitliSatirlar(f.Sirano) : std::vector<FatsatirBilgi>{};

    // The key is drawn before all else is written, since the number reservation, the movements and
    // the lines refer to it.
    if (mod == 1)
        f.Sirano = FaturaSiraNoAl(QK_Temp);
    kayitliVerileriDenetle(f, mod);
    // A new invoice's lines take their stock movements' keys in one step; a line of a delivery
    // note moves no stock of its own and leaves its key unused.
    if (mod == 1 && f.Sttur != 0)
        stok_->StokharSiralariAyir(static_cast<int>(k.Satirlar.size()));
    cariHareketYaz(f, mod);
    FaturaYaz(mod == 1 ? QK_Fatekle : QK_Fatduzelt, f, mod);

    satirlariKaydet(f, k, kayitli);
    renkBedenKaydet(f, k);
    siparisleriGuncelle(f, k, kayitli);
    FaturaIrsaliyeBagla(baglanti_, f, k.Irsaliyeno, k.SecilenIrsaliyeler);
    if (k.KapatmaKaydi)
        kapatmaKaydiYaz(f, mod);
    lotBakiyeleriniYaz(f, k, kayitli);
}

// Writes the invoice's account movement and puts its key into f.Fcrhar. Movement type 0 means the
// invoice posts nothing to the account. A VAT-only invoice posts Fkdvtop: with a total of 118 and
// VAT of 18, the movement carries 18.
void FaturaKayitServisi::cariHareketYaz(FaturaBilgi& f, int Mod) {
    if (f.Crtur == 0)
        return;
    CariHareket c;
    CariharTemizle(c);
    // An edited invoice that has no movement yet comes with Fcrhar 0, which makes the save below
    // insert one instead of updating.
    c.Cariharkod = Mod == 1 ? 0 : f.Fcrhar;
    c.Crsirano = f.Crsirano;
    c.Tarih = f.Ftarih;
    c.Saat = f.Fsaat;
    c.Miktar = f.Crtur == kKdvHareketi ? f.Fkdvtop : f.Ftutar;
    c.Aciklama = f.Faciklama1;
    c.Islem = f.Fcalistipi;
    c.Tur = f.Crtur;
    c.Valor = f.Fvade;
    c.Ozelkod = f.Fozelkod;
    c.Karsievrak = f.Fbelgeno;
    c.Karsievrno = f.Sirano;
    c.Keyvalue = f.Keyvalue;
    c.Dovsira = f.Fdovsira;
    c.Dovkur = f.Fdovkur;
    c.Dovtutar = f.Fdoviz;
    c.Acan = f.Acan;
    c.Actarih = f.Actarih;
    c.Acsaat = f.Acsaat;
    c.Degistiren = f.Degistiren;
    c.Degtarih = f.Degtarih;
    c.Degsaat = f.Degsaat;
    // An edit is taken against the stored movement (its account, side and the amount it
    // posted), whatever the amount column of the type.
    cari_->CariHareketKaydet(c, c.Cariharkod == 0 ? 1 : 2);
    f.Fcrhar = c.Cariharkod;
}

// Returns the stored lines as copies and asks for a lock on them through the dialect's suffix, so
// they should not change while the save works out its differences.
std::vector<FatsatirBilgi> FaturaKayitServisi::kayitliSatirlar(int Sirano) {
    QK_Temp.close();
    QK_Temp.setSql(QStringLiteral("SELECT * FROM Fatsatir WHERE Ffatsirano = :Sirano ORDER BY "
                                  "FsSatirno, FsSirano") +
                   baglanti_.dialect().forUpdate());
    QK_Temp.bind(QStringLiteral("Sirano"), Sirano);
    QK_Temp.open();
    std::vector<FatsatirBilgi> satirlar;
    for (; !QK_Temp.eof(); QK_Temp.next()) {
        FatsatirBilgi s;
        FatsatirTemizle(s);
        FatsatirAlanlariOku(QK_Temp, s);
        satirlar.push_back(std::move(s));
    }
    QK_Temp.close();
    return satirlar;
}

// Removes the row only. Its stock movement has to be taken back by the caller, since the key to it
// is lost with the row.
void FaturaKayitServisi::satirSil(int FsSirano) {
    baglanti_.exec(QStringLiteral("DELETE FROM Fatsatir WHERE FsSirano = :Sira"),
                   {{QStringLiteral("Sira"), FsSirano}});
}

// Brings the stock movement of one line in step with the line and leaves the movement's key in
// s.Fsstharno. It must therefore run before the line is written, or the row would be stored
// without its key. The delivery-note test stands before the deletion, because the movement such a
// line points to belongs to the note.
void FaturaKayitServisi::stokHareketi(FatsatirBilgi& s, const FaturaBilgi& f, int SatisSecenegi,
                                      int AlisSecenegi, Islem islem) {
    if (f.Sttur == 0) {
        // An invoice without a stock movement type moves no stock, so the line must not keep a
        // key.
        s.Fsstharno = 0;
        return;
    }
    // A line taken from a delivery note moves stock through the note's own movement.
    if (s.Fsirsno != 0)
        return;
    if (islem == Islem::Sil) {
        // The stored movement says what its card was given.
        if (s.Fsstharno != 0)
            stok_->StokHareketBaglantilariylaSil(s.Fsstharno);
        return;
    }
    StokHarBilgi h;
    StokharTemizle(h);
    FaturaSatirStokHareketiHazirla(h, s, f, SatisSecenegi, AlisSecenegi);
    // Card prices are updated only when a line is added and a price option is set; a corrected
    // line leaves them alone.
    const bool fiyatGuncelle = islem == Islem::Ekle && (SatisSecenegi > 0 || AlisSecenegi > 0);
    stok_->StokHareketKaydet(h, islem == Islem::Ekle ? 1 : 2, fiyatGuncelle);
    s.Fsstharno = h.Stharkod;
}

// Matches the window's lines with the stored ones by row key. A line without a match is inserted,
// one with the same card is updated, and one whose card changed is deleted and inserted again.
// Matched lines are taken out of eskiler, so what is left there at the end are the lines the user
// removed.
void FaturaKayitServisi::satirlariKaydet(const FaturaBilgi& f, const FaturaKayit& k,
                                         const std::vector<FatsatirBilgi>& kayitli) {
    // Both options are switched off unless the invoice is of type 1 with a purchase option or of
    // type 2 with a sales option.
    const bool fiyatli = (f.Ftur == 1 && k.Alfatfiyst > 0) || (f.Ftur == 2 && k.Satfatfiyst > 0);
    const int satis = fiyatli ? k.Satfatfiyst : 0;
    const int alis = fiyatli ? k.Alfatfiyst : 0;
    std::map<int, const FatsatirBilgi*> eskiler;
    for (const FatsatirBilgi& e : kayitli)
        eskiler.emplace(e.FsSirano, &e);

    // Counts only lines with a card, the same ones the loop handles, so the progress ends exactly
    // at the total.
    const auto toplam =
        static_cast<int>(std::count_if(k.Satirlar.begin(), k.Satirlar.end(),
                                       [](const DfatsatirSatiri& d) { return d.Dfstsirano != 0; }));
    int yapilan = 0;
    const auto ilerle = [&] {
        if (k.Ilerleme)
            k.Ilerleme(++yapilan, toplam);
    };
    for (const DfatsatirSatiri& d : k.Satirlar) {
        // A line without a card is not stored. If it was stored before, it stays in eskiler and is
        // deleted below.
        if (d.Dfstsirano == 0)
            continue;
        ilerle();
        FatsatirBilgi s = satirKaydi(d, f);
        const auto eski = d.Dfsirano != 0 ? eskiler.find(d.Dfsirano) : eskiler.end();
        // A line whose key is no longer among the stored rows is also inserted as new, hence the
        // reset of the key.
        if (eski == eskiler.end()) {
            s.FsSirano = 0;
            stokHareketi(s, f, satis, alis, Islem::Ekle);
            FatsatirYaz(QK_Fatsatekle, s, 1);
            continue;
        }
        const FatsatirBilgi& o = *eski->second;
        // The reference o stays valid after the erase, because the map holds only pointers into
        // kayitli.
        eskiler.erase(eski);
        if (s.FsStsirano == o.FsStsirano) {
            stokHareketi(s, f, 0, 0, Islem::Guncelle);
            FatsatirYaz(QK_Fatsatduzelt, s, 2);
            continue;
        }
        // Another card: the old line and its movement go, the line is written anew.
        FatsatirBilgi eskiSatir = o;
        stokHareketi(eskiSatir, f, 0, 0, Islem::Sil);
        satirSil(o.FsSirano);
        s.FsSirano = 0;
        // The old key belonged to the movement just deleted; a line from a delivery note keeps the
        // key of the note's movement.
        s.Fsstharno = s.Fsirsno != 0 ? s.Fsstharno : 0;
        stokHareketi(s, f, 0, 0, Islem::Ekle);
        FatsatirYaz(QK_Fatsatekle, s, 1);
    }

    // Lines no longer among the lines: their stock comes back, except what a delivery note
    // moved; their order deliveries and batches follow in their own steps.
    for (const auto& [sira, e] : eskiler) {
        // Lines from a delivery note lose only their invoice row, as the goods left or arrived
        // with the note.
        if (e->Fsirsno == 0 && e->Fsstharno != 0)
            stok_->StokHareketBaglantilariylaSil(e->Fsstharno);
        satirSil(sira);
    }
}

void FaturaKayitServisi::renkBedenKaydet(const FaturaBilgi& f, const FaturaKayit& k) {
    // Filled by position, so the order of these values has to follow the members of
    // RenkBedenBelgesi.
    const RenkBedenBelgesi belge{f.Sirano,        kFaturaFisi, QStringLiteral("Fatura"),
                                 f.Ftarih.date(), f.Fdepo,     f.Keyvalue,
                                 f.Crsirano,      f.Fbelgeno,  f.Fcalistipi == kAlis};
    std::vector<RenkBedenSatiri> satirlar;
    satirlar.reserve(k.RenkBedenler.size());
    for (const DrenksatirSatiri& r : k.RenkBedenler)
        satirlar.push_back({r.Durum, r.Hareketno, r.Stsirano, r.Renksirano, r.Bedensirano,
                            r.Fatsatirno, f.Degistir == 3 ? r.Hareketno3 : 0, r.Miktar,
                            r.OldMiktar});
    // The last argument tells whether account and depot are still those the invoice was loaded
    // with.
    RenkBedenHareketleriniYaz(baglanti_, belge, satirlar,
                              f.Crsirano == f.Okunan.Crsirano && f.Fdepo == f.Okunan.Fdepo);
    const FaturaOkunan& o = f.Okunan;
    // Rows of unchanged colours and sizes also carry the document's depot, account, date and
    // number, so a change in one of these is written to them separately.
    if (k.KayitTipi == 2 && (f.Fdepo != o.Fdepo || f.Crsirano != o.Crsirano ||
                             f.Ftarih.date() != o.Ftarih.date() || f.Fbelgeno != o.Fbelgeno))
        RenkBedenBelgeBasliginiYaz(baglanti_, belge);
}

void FaturaKayitServisi::siparisleriGuncelle(const FaturaBilgi& f, const FaturaKayit& k,
                                             const std::vector<FatsatirBilgi>& kayitli) {
    // The stored lines give their deliveries back, the lines as they are now take theirs, in
    // base units; a line left as it was moves nothing.
    std::map<std::tuple<int, int, int>, double> teslim; // order line, card, working type
    // Starts with the chosen orders and gains those of stored and current lines, so an order that
    // just lost its last line here has its status worked out again too.
    std::set<int> siparisler(k.SecilenSiparisler.begin(), k.SecilenSiparisler.end());
    for (const FatsatirBilgi& e : kayitli) {
        if (e.Fssipno == 0 || e.Fssipsirano == 0)
            continue;
        teslim[{e.Fssipsirano, e.FsStsirano, e.Fstur}] -= e.Fsasilmik;
        siparisler.insert(e.Fssipno);
    }
    for (const DfatsatirSatiri& d : k.Satirlar) {
        if (d.Dfstsirano == 0 || d.Dfsipno == 0 || d.Dfsipsirano == 0)
            continue;
        teslim[{d.Dfsipsirano, d.Dfstsirano, f.Fcalistipi}] += d.Dfasilmik;
        siparisler.insert(d.Dfsipno);
    }
    for (const auto& [anahtar, miktar] : teslim)
        if (!sifir(miktar))
            SiparisTeslimIsle(baglanti_, std::get<0>(anahtar), std::get<1>(anahtar),
                              std::get<2>(anahtar), miktar);
    // Runs after all deliveries are booked, because one order may have several lines among them.
    for (int siparis : siparisler)
        SiparisDurumHesapla(baglanti_, siparis, SiparisBelgesi::Fatura, f.Sirano);
}

// Writes the invoice's account-closing row. An edit reads the existing row first, and the fields
// set afterwards overwrite what was read. Yazmodu decides between update and insert: it starts at
// 1, and only a 2 left by the read selects the update.
void FaturaKayitServisi::kapatmaKaydiYaz(const FaturaBilgi& f, int Mod) {
    HesKapat k;
    HeskapatTemizle(k);
    k.Yazmodu = 1;
    if (Mod == 2)
        HeskapatBelgeOku(QK_Temp, kFaturaFisi, f.Sirano, k);
    k.Tip = kFaturaFisi;
    k.Calisma = f.Fcalistipi;
    // Without a matching Fattip row the text is simply empty.
    k.Tipprompt = baglanti_
                      .scalar(QStringLiteral("SELECT Tipprompt FROM Fattip WHERE Fattip = :Tur"),
                              {{QStringLiteral("Tur"), f.Ftur}})
                      .toString()
                      .left(20);
    k.Crsirano = f.Crsirano;
    k.Belgesira = f.Sirano;
    k.Belgeno = f.Fbelgeno;
    k.Tarih = f.Ftarih;
    k.Miktar = f.Ftutar;
    k.Islemtarih = f.Fvade;
    HeskapatYaz(k.Yazmodu == 2 ? QK_Heskapduz : QK_Heskapekle, k);
    (k.Yazmodu == 2 ? QK_Heskapduz : QK_Heskapekle).close();
}

// Sums the change per batch and card, then books each sum once. A purchase line corrected from 10
// to 8 gives -10 + 8 = -2; a sales line raised from 5 to 7 gives +5 - 7 = -2.
void FaturaKayitServisi::lotBakiyeleriniYaz(const FaturaBilgi& f, const FaturaKayit& k,
                                            const std::vector<FatsatirBilgi>& kayitli) {
    std::map<std::pair<QString, int>, LotFarki> farklar;
    bool geriAlinan = false;
    for (const FatsatirBilgi& e : kayitli) {
        if (!lotluSatir(e.Fslotno, e.Fslotkaynak, e.Fsirsno))
            continue;
        LotFarki& l = farklar[{e.Fslotno, e.FsStsirano}];
        // The sign is turned round because a stored line is given back, using the working type it
        // was stored with.
        l.Miktar -= yon(e.Fstur) * e.Fsasilmik;
        if (!l.YeniTarih)
            l.Bittar = e.Fslottar;
        geriAlinan = true;
    }
    for (const DfatsatirSatiri& d : k.Satirlar) {
        if (d.Dfstsirano == 0 || !lotluSatir(d.Dflotno, d.Dflotkaynak, d.Dfirsno))
            continue;
        LotFarki& l = farklar[{d.Dflotno, d.Dfstsirano}];
        l.Miktar += yon(f.Fcalistipi) * d.Dfasilmik;
        // The first current line of a batch sets the expiry date; further lines of the same batch
        // add only their quantity.
        if (!l.YeniTarih) {
            l.Bittar = d.Dflottar;
            l.YeniTarih = true;
        }
    }
    // A sum of 0 is passed on as well, unlike with the orders, so the expiry date still reaches
    // LotkartIsle.
    for (const auto& [lot, fark] : farklar)
        LotkartIsle(baglanti_, lot.first, lot.second, fark.Bittar, fark.Miktar);
    // Runs after the booking and only when stored quantities were given back, the case in which an
    // edit can empty a batch.
    if (geriAlinan)
        LotSifirBakiyeleriniSil(baglanti_);
}

// Builds a service for this one call; its prepared statements go with it.
void FaturaKaydet(ormo::db::Connection& Baglanti, FaturaBilgi& Fatura, const FaturaKayit& Kayit) {
    FaturaKayitServisi(Baglanti).FaturaKaydet(Fatura, Kayit);
}

bool FaturaBelgesiSil(ormo::db::Connection& Baglanti, int Sirano) {
    return FaturaKayitServisi(Baglanti).FaturaBelgesiSil(Sirano);
}
