/*
 * Moves the sale and payment rows of a till database into the company database: a copy of the
 * sales, one invoice per buyer, one collection per cash box and a closing record. Aktar drives it:
 * it claims the till, undoes unfinished takeovers, reads and checks the rows, writes the copy, the
 * invoices and the closing in separate saves, and then deletes the taken rows from the till. What
 * one takeover writes shares a Keyvalue, by which it is undone or rebuilt. A Poskasabas header
 * without a Kasiyerbas row of the same Keyvalue counts as unfinished, so the closing has to come
 * last. FaturalariYenidenOlustur later repairs invoices from the copied rows, without the till.
 */
#include "exchange/poskasa_aktarim.h"

#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "invoicing/fatura_belge_no.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_tipleri.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"
#include "platform/db/work_claim.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTime>
#include <algorithm>
#include <map>

namespace {

// Used for the invoice's Ftur, for the Fattip row its settings are loaded from and for drawing its
// number; the three have to agree.
constexpr int kSatisFaturasi = 2;
constexpr int kTahsilat = 1;
const QString kOnek = QStringLiteral("SAT-");
const QString kAciklama = QStringLiteral("Poskasa Satışları");

QString saat() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

// The first five characters of "hh:mm:ss", so 14:05:37 becomes 14:05. The invoices and collections
// take this form, while the Poskasabas and Kasiyerbas records keep the seconds.
QString kisaSaat() {
    return saat().left(5);
}

// The cashier is a number in the settings but is stored and compared as text. Writing and
// searching both go through here, so the two forms can't drift apart.
QString kasiyerMetni(int Kasiyer) {
    return QString::number(Kasiyer);
}

// One invoice line: the summed rows of one stock card.
struct KartToplami {
    int Stsirano = 0;
    QString Stokkod;
    QString Aciklama;
    // Fiyat is the price of the card's first row; the other five are sums over its rows.
    double Miktar = 0, Fiyat = 0, Aratutar = 0, Kdvtutar = 0, Isktutar = 0, Tutar = 0;
};

// Groups rows by stock card and keeps the cards in the order they first appear. Rows of cards 7,
// 9, 7 with quantities 2, 1, 3 give two entries: card 7 with 5 and card 9 with 1.
std::vector<KartToplami> kartToplamlari(const std::vector<const PosSatis*>& Satirlar) {
    std::vector<KartToplami> kartlar;
    std::map<int, size_t> yer;
    for (const PosSatis* s : Satirlar) {
        // The map holds positions and not pointers, because the vector may move its elements as it
        // grows. For a new card the current size is the index the entry pushed below will get; for
        // a known card emplace changes nothing and returns the old position.
        auto [it, yeni] = yer.emplace(s->Stsirano, kartlar.size());
        if (yeni) {
            KartToplami k;
            k.Stsirano = s->Stsirano;
            k.Stokkod = s->Stokkod;
            // The first row of a card decides the line's text; the card name stands in when that
            // row has no description.
            k.Aciklama = s->Aciklama.isEmpty() ? s->Stokadi : s->Aciklama;
            k.Fiyat = s->Fiyat;
            kartlar.push_back(k);
        }
        // Taken after the push_back above, which could have left an earlier reference dangling.
        KartToplami& k = kartlar[it->second];
        k.Miktar += s->Miktar;
        k.Aratutar += s->Aratutar;
        k.Kdvtutar += s->Kdvtutar;
        k.Isktutar += s->Isktutar;
        k.Tutar += s->Tutar;
    }
    return kartlar;
}

// The invoice's lines, one per card, and its totals: the subtotal the lines' sum, no VAT on a
// till invoice, its own line count. A rebuilt line is priced by its summed amount (none for a
// quantity of 0); a taken one keeps the till's first price with its VAT and discount amounts.
void satirlariYaz(const std::vector<KartToplami>& Kartlar, bool Yeniden, FaturaBilgi& f,
                  FaturaKayit& k) {
    // An invoice being edited comes in with the subtotal read from the database; without this
    // reset the new lines would be added on top of it.
    f.Faratoplam = 0;
    for (const KartToplami& kt : Kartlar) {
        DfatsatirSatiri d;
        d.Dfsatirno = static_cast<int>(k.Satirlar.size()) + 1;
        d.Dfstsirano = kt.Stsirano;
        d.Dfaciklama = kt.Aciklama;
        d.Dfmiktar = d.Dfasilmik = kt.Miktar;
        d.Dfaratutar = kt.Aratutar;
        d.Dftutar = kt.Tutar;
        if (Yeniden) {
            // With 3 pieces and a summed Tutar of 30 the price is 10. The test keeps a card whose
            // sales and returns cancel out to 0 from dividing by zero.
            d.Dffiyat = kt.Miktar != 0 ? kt.Tutar / kt.Miktar : 0;
        } else {
            d.Dffiyat = kt.Fiyat;
            d.Dfkdvtutar = kt.Kdvtutar;
            d.Dfisktutar = kt.Isktutar;
        }
        // The subtotal is built from the same Aratutar that goes into the lines.
        // FaturalariYenidenOlustur relies on this when it compares Faratoplam with the sum of the
        // saved lines.
        f.Faratoplam += kt.Aratutar;
        k.Satirlar.push_back(d);
    }
    f.Fsatirsay = static_cast<int>(k.Satirlar.size());
    f.Ftutar = f.Faratoplam;
}

// A row of a finished takeover is the same till row when its key, day, time and card agree:
// a till made anew, whose keys start again, is not mistaken for the one taken before.
struct AlinmisSatir {
    QDate Tarih;
    QString Saat;
    int Stsira = 0;
};

} // namespace

// The till is known by the path of its connection until KasaDosyasiAta gives another name. Claims
// and the Kasadosyasi column both use this identity.
PoskasaAktarimi::PoskasaAktarimi(ormo::db::Connection& Sirket, ormo::db::Connection& Kasa)
    : sirket_(Sirket), kasa_(Kasa), fatura_(std::make_unique<FaturaKayitServisi>(Sirket)),
      kimlik_(Kasa.target().path) {}

// Defined here, where FaturaKayitServisi is a complete type, which its owning pointer needs in
// order to destroy it.
PoskasaAktarimi::~PoskasaAktarimi() = default;
PoskasaAktarimi::PoskasaAktarimi(PoskasaAktarimi&&) noexcept = default;

// To be called before any takeover or cleanup on this object. Earlier takeovers are found by this
// text, so under another name their copied rows are not recognised and their unfinished headers
// are not picked up.
void PoskasaAktarimi::KasaDosyasiAta(const QString& Dosya) {
    kimlik_ = Dosya;
}

// Carries just the identity and serves as the key of the work claim; no connection is opened with
// it here.
ormo::db::ConnectionTarget PoskasaAktarimi::kasaHedefi() const {
    ormo::db::ConnectionTarget t;
    t.path = kimlik_;
    return t;
}

QString PoskasaAktarimi::SatirHatasi(const QString& KasaDosyasi, int Sirano, const QString& Neden) {
    return QStringLiteral("%1, satır %2: %3").arg(KasaDosyasi).arg(Sirano).arg(Neden);
}

// MIN gives one row even when nobody matches; its NULL then turns into 0, which means no such
// person. When several people share the number, the lowest Persirano wins.
int PoskasaAktarimi::KasiyerPersoneli(int Kasiyer) {
    return sirket_
        .scalar(QStringLiteral("SELECT MIN(Persirano) FROM Personel WHERE Otomasno = :No"),
                {{QStringLiteral("No"), kasiyerMetni(Kasiyer)}})
        .toInt();
}

// Reads the whole till table, then sets aside the rows an earlier takeover already copied. Their
// keys go into alinmislar_ so that Aktar can delete them from the till without invoicing them
// again. Rows without a stock card are still in the result; Aktar sorts those out.
std::vector<PosSatis> PoskasaAktarimi::AlinacakSatislar(int Kasiyer) {
    std::vector<PosSatis> satislar;
    ormo::db::Query q(kasa_, QStringLiteral("SELECT * FROM Dpossat ORDER BY Sirano"));
    q.setForwardOnly(true);
    for (q.open(); !q.eof(); q.next()) {
        PosSatis s;
        s.Sirano = q.asInt(QStringLiteral("Sirano"));
        s.Tarih = q.asDate(QStringLiteral("Dftarih"));
        s.Saat = q.asText(QStringLiteral("Dfsaat"), 10);
        s.Carisira = q.asInt(QStringLiteral("Dfcarisira"));
        s.Stsirano = q.asInt(QStringLiteral("Dfstsirano"));
        s.Stokkod = q.asText(QStringLiteral("Dfstokkod"), 25);
        s.Stokadi = q.asText(QStringLiteral("Dfstokadi"), 50);
        s.Aciklama = q.asText(QStringLiteral("Dfaciklama"), 50);
        s.Miktar = q.asDouble(QStringLiteral("Dfmiktar"));
        s.Fiyat = q.asDouble(QStringLiteral("Dffiyat"));
        s.Aratutar = q.asDouble(QStringLiteral("Dfaratutar"));
        s.Kdvoran = q.asDouble(QStringLiteral("Dfkdvoran"));
        s.Kdvtutar = q.asDouble(QStringLiteral("Dfkdvtutar"));
        s.Iskoran = q.asDouble(QStringLiteral("Dfiskoran"));
        s.Isktutar = q.asDouble(QStringLiteral("Dfisktutar"));
        s.Tutar = q.asDouble(QStringLiteral("Dftutar"));
        satislar.push_back(std::move(s));
    }
    q.close();
    if (satislar.empty())
        return satislar;
    // The rows finished takeovers of this till hold, from the smallest key the till has on.
    int enKucuk = satislar.front().Sirano;
    QHash<int, AlinmisSatir> alinmis;
    {
        // The query does not itself look for a closing. It can treat each header it finds as
        // finished because Aktar has undone the unfinished ones before calling this.
        ormo::db::Query a(
            sirket_, QStringLiteral(
                         "SELECT Poskasasat.Possira, Poskasasat.Tarih, Poskasasat.Saat, "
                         "Poskasasat.Stsira FROM Poskasasat INNER JOIN Poskasabas ON "
                         "Poskasabas.Sirano = Poskasasat.Baslikno WHERE Poskasasat.Possira >= "
                         ":EnKucuk AND Poskasabas.Kasiyer = :Kasiyer AND Poskasabas.Kasadosyasi = "
                         ":Dosya"));
        a.bind(QStringLiteral("EnKucuk"), enKucuk);
        a.bind(QStringLiteral("Kasiyer"), kasiyerMetni(Kasiyer));
        // Cut to 255 as PoskasaKaydiYaz cuts it when writing; a longer identity would otherwise
        // never match its own rows.
        a.bind(QStringLiteral("Dosya"), kimlik_.left(255));
        a.setForwardOnly(true);
        for (a.open(); !a.eof(); a.next())
            alinmis.insert(a.asInt(QStringLiteral("Possira")),
                           {a.asDate(QStringLiteral("Tarih")), a.asText(QStringLiteral("Saat")),
                            a.asInt(QStringLiteral("Stsira"))});
    }
    alinmislar_.clear();
    if (!alinmis.isEmpty()) {
        std::vector<PosSatis> kalan;
        kalan.reserve(satislar.size());
        for (PosSatis& s : satislar) {
            // The key alone doesn't decide. If key 5 was taken at 10:15:00 and the till now holds
            // a key 5 at 16:40:00, that is a new sale and stays in the list.
            const auto it = alinmis.constFind(s.Sirano);
            if (it != alinmis.constEnd() && it->Tarih == s.Tarih && it->Saat == s.Saat &&
                it->Stsira == s.Stsirano)
                alinmislar_.push_back(s.Sirano);
            else
                kalan.push_back(std::move(s));
        }
        satislar.swap(kalan);
    }
    return satislar;
}

std::vector<PosOdeme> PoskasaAktarimi::AlinacakOdemeler() {
    std::vector<PosOdeme> odemeler;
    ormo::db::Query q(
        kasa_, QStringLiteral("SELECT Sirano, Kasasira, Tutar FROM Dposodeme ORDER BY Sirano"));
    q.setForwardOnly(true);
    for (q.open(); !q.eof(); q.next())
        odemeler.push_back({q.asInt(QStringLiteral("Sirano")), q.asInt(QStringLiteral("Kasasira")),
                            q.asDouble(QStringLiteral("Tutar"))});
    return odemeler;
}

// Runs before the first write, so a missing card or account stops the takeover with nothing to
// undo. It also fills kasaKodlari with the code of each box that will get a collection, which
// KasiyerTahsilatlariYaz uses later.
void PoskasaAktarimi::denetle(const PosAktarimAyarlari& a, const std::vector<PosSatis>& satislar,
                              const std::vector<PosOdeme>& odemeler,
                              QHash<int, QString>& kasaKodlari) {
    QHash<int, bool> stoklar, cariler;
    // Remembers each answer, found or not, so a card sold on a hundred rows costs one query. Stock
    // cards and accounts have separate hashes because the same number can occur in both.
    const auto var = [&](QHash<int, bool>& bilinen, const QString& sql, int Anahtar) {
        const auto it = bilinen.constFind(Anahtar);
        if (it != bilinen.constEnd())
            return *it;
        const bool v = sirket_.scalar(sql, {{QStringLiteral("K"), Anahtar}}).isValid();
        bilinen.insert(Anahtar, v);
        return v;
    };
    const QString stokSql = QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Stsirano = :K");
    const QString cariSql = QStringLiteral("SELECT Crsirano FROM Carikart WHERE Crsirano = :K");
    if (!var(cariler, cariSql, a.PesinCari))
        throw PosAktarimHatasi(
            QStringLiteral("Peşin Satışların Atılacağı Cari Hesap Bulunamadı !.."));
    for (const PosSatis& s : satislar) {
        // A row without a stock card stays in the till, so its buyer isn't checked either and
        // can't block the rest.
        if (s.Stsirano == 0)
            continue;
        if (!var(stoklar, stokSql, s.Stsirano))
            throw PosAktarimHatasi(
                SatirHatasi(a.KasaDosyasi, s.Sirano, QStringLiteral("Stok Kartı Bulunamadı !..")));
        // Buyer 0 stands for a cash sale; it is invoiced to PesinCari, which was checked above.
        if (s.Carisira != 0 && !var(cariler, cariSql, s.Carisira))
            throw PosAktarimHatasi(
                SatirHatasi(a.KasaDosyasi, s.Sirano, QStringLiteral("Cari Hesap Bulunamadı !..")));
    }
    for (const PosOdeme& o : odemeler) {
        // Boxes of 0 or below get no collection and so need no code. A box already in the hash has
        // been found before, since a missing one throws.
        if (o.Kasasira <= 0 || kasaKodlari.contains(o.Kasasira))
            continue;
        const QVariant kod =
            sirket_.scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = :K"),
                           {{QStringLiteral("K"), o.Kasasira}});
        if (!kod.isValid())
            throw PosAktarimHatasi(
                SatirHatasi(a.KasaDosyasi, o.Sirano, QStringLiteral("Kasa Bulunamadı !..")));
        kasaKodlari.insert(o.Kasasira, kod.toString());
    }
}

// The header and the copied rows go into one save, so no header stands without its rows. From here
// until kapanisYaz succeeds the takeover counts as unfinished. Fatsira starts at 0 because the
// invoices don't exist yet; PosFaturaBagla fills it in.
int PoskasaAktarimi::PoskasaKaydiYaz(const PosAktarimAyarlari& a, const QString& key,
                                     const std::vector<const PosSatis*>& satislar, double tutar) {
    return ormo::db::inSave(sirket_, [&] {
        const int sirano = ormo::db::insertRow(
                               sirket_, QStringLiteral("Poskasabas"),
                               {{QStringLiteral("Keyvalue"), key},
                                {QStringLiteral("Depono"), a.Depo},
                                {QStringLiteral("Tarih"), ormo::db::toSerial(QDate::currentDate())},
                                {QStringLiteral("Saat"), saat()},
                                {QStringLiteral("Aktaran"), a.Kullanici.left(8)},
                                {QStringLiteral("Kasiyer"), kasiyerMetni(a.Kasiyer)},
                                {QStringLiteral("Fatsira"), 0},
                                {QStringLiteral("Tutar"), tutar},
                                {QStringLiteral("Kasadosyasi"), kimlik_.left(255)}})
                               .toInt();
        if (sirano == 0)
            throw ormo::db::DbError(QStringLiteral("Kayıt Yapılırken Bir Sorun Oldu !.."));
        ormo::db::Query ekle(
            sirket_,
            QStringLiteral("INSERT INTO Poskasasat (Keyvalue, Baslikno, Possira, Tarih, Saat, "
                           "Carisira, Stsira, Aciklama, Miktar, Fiyat, Aratutar, Kdvoran, "
                           "Kdvtutar, Iskoran, Isktutar, Tutar) VALUES (:Keyvalue, :Baslikno, "
                           ":Possira, :Tarih, :Saat, :Carisira, :Stsira, :Aciklama, :Miktar, "
                           ":Fiyat, :Aratutar, :Kdvoran, :Kdvtutar, :Iskoran, :Isktutar, :Tutar)"));
        for (const PosSatis* s : satislar) {
            ekle.bind(QStringLiteral("Keyvalue"), key);
            ekle.bind(QStringLiteral("Baslikno"), sirano);
            // The till's own key. Together with Tarih, Saat and Stsira it is what AlinacakSatislar
            // compares to recognise the row in a later takeover, so these four must be stored as
            // the till had them.
            ekle.bind(QStringLiteral("Possira"), s->Sirano);
            ekle.bind(QStringLiteral("Tarih"), ormo::db::toSerial(s->Tarih));
            ekle.bind(QStringLiteral("Saat"), s->Saat);
            ekle.bind(QStringLiteral("Carisira"), s->Carisira);
            ekle.bind(QStringLiteral("Stsira"), s->Stsirano);
            ekle.bind(QStringLiteral("Aciklama"), s->Aciklama.left(50));
            ekle.bind(QStringLiteral("Miktar"), s->Miktar);
            ekle.bind(QStringLiteral("Fiyat"), s->Fiyat);
            ekle.bind(QStringLiteral("Aratutar"), s->Aratutar);
            ekle.bind(QStringLiteral("Kdvoran"), s->Kdvoran);
            ekle.bind(QStringLiteral("Kdvtutar"), s->Kdvtutar);
            ekle.bind(QStringLiteral("Iskoran"), s->Iskoran);
            ekle.bind(QStringLiteral("Isktutar"), s->Isktutar);
            ekle.bind(QStringLiteral("Tutar"), s->Tutar);
            ekle.execSql();
        }
        return sirano;
    });
}

// Writes one invoice for the given rows and returns its Sirano. Everything that doesn't depend on
// other users is prepared in a draft outside the save; the number is drawn inside it.
int PoskasaAktarimi::faturaYaz(const PosAktarimAyarlari& a, const QString& key, int Cari,
                               const std::vector<const PosSatis*>& satirlar) {
    const std::vector<KartToplami> kartlar = kartToplamlari(satirlar);
    FaturaBilgi taslak;
    FaturaTemizle(taslak);
    {
        ormo::db::Query t(sirket_, QStringLiteral("SELECT * FROM Fattip WHERE Fattip = :Tur"));
        t.bind(QStringLiteral("Tur"), kSatisFaturasi);
        t.open();
        // The type's settings are loaded before the fields below are set, so that the takeover's
        // own values have the last word.
        FaturaTipYukle(t, taslak);
    }
    taslak.Ftur = kSatisFaturasi;
    taslak.Fcalistipi = 2;
    taslak.Crsirano = Cari;
    taslak.Keyvalue = key;
    // QDateTime turns the invalid QTime into midnight, so the invoice date has no time of day; the
    // time is kept apart in Fsaat. The due date is the same day.
    taslak.Ftarih = taslak.Fvade = QDateTime(a.Tarih, QTime());
    taslak.Fsaat = kisaSaat();
    taslak.Fdepo = a.Depo;
    taslak.Faciklama1 = kAciklama;
    taslak.Fozelkod = QStringLiteral("POS");
    taslak.Acan = a.Kullanici.left(8);
    taslak.Actarih = QDate::currentDate();
    taslak.Acsaat = kisaSaat();
    taslak.BelgenoOnerildi = true;

    FaturaKayit k;
    k.KayitTipi = 1;
    satirlariYaz(kartlar, false, taslak, k);
    return ormo::db::inSave(sirket_, [&] {
        // A fresh copy for each run of the save: a number or Sirano left by a failed attempt
        // doesn't carry over into the next one.
        FaturaBilgi f = taslak;
        // The number drawn inside the save: the next "SAT-" one, the one after it when another
        // user saves it first.
        f.Fbelgeno = FaturaBelgeNoHesapla(sirket_, kOnek, kSatisFaturasi).left(10);
        fatura_->FaturaKaydet(f, k);
        return f.Sirano;
    });
}

// Takes the lowest Sirano among the takeover's invoices, or 0 when there is none, since MIN over
// no rows is NULL. It must run after the invoices are written.
int PoskasaAktarimi::PosFaturaBagla(const QString& key, int Poskasabas) {
    const int fatsira =
        sirket_
            .scalar(QStringLiteral("SELECT MIN(Sirano) FROM Fatura WHERE Keyvalue = :K"),
                    {{QStringLiteral("K"), key}})
            .toInt();
    ormo::db::updateRows(sirket_, QStringLiteral("Poskasabas"),
                         {{QStringLiteral("Fatsira"), fatsira}}, QStringLiteral("Sirano"),
                         Poskasabas);
    return fatsira;
}

// Opens no save of its own: kapanisYaz calls it inside its save, so the closing and its
// collections stand or fall together. Returns the number of collections written.
int PoskasaAktarimi::KasiyerTahsilatlariYaz(int Kasiyerbas, const QString& key,
                                            const PosAktarimAyarlari& a,
                                            const std::vector<PosOdeme>& odemeler,
                                            const QHash<int, QString>& kasaKodlari) {
    // The boxes in their order, each with its summed payments; box 0 posts nothing.
    std::map<int, double> kasalar;
    // Payments of 50 into box 1, 30 into box 2 and 20 into box 1 become 70 for box 1 and 30 for
    // box 2. The map's order also makes the Satirno numbering follow the box numbers.
    for (const PosOdeme& o : odemeler)
        if (o.Kasasira > 0)
            kasalar[o.Kasasira] += o.Tutar;
    CariHareketServisi cari(sirket_);
    int satir = 0;
    for (const auto& [kasa, toplam] : kasalar) {
        CariHareket h;
        CariharTemizle(h);
        // Till payments carry no buyer, so each collection is booked on the cash sales account.
        h.Crsirano = a.PesinCari;
        h.Tarih = QDateTime(a.Tarih, QTime());
        h.Saat = kisaSaat();
        h.Miktar = toplam;
        h.Aciklama = QStringLiteral("Kasiyer Tahsilatı");
        h.Islem = 1;
        h.Tur = kTahsilat;
        h.Keyvalue = key;
        h.Kasasira = kasa;
        // The code is there for each box above 0 because denetle has looked it up or thrown.
        h.Kasakod = kasaKodlari.value(kasa);
        h.Acan = a.Kullanici.left(8);
        h.Actarih = QDate::currentDate();
        h.Acsaat = kisaSaat();
        // A collection into a box writes its receipt in the box too.
        cari.CariHareketKaydet(h, 1);
        // Written after the movement is saved, because Evrakno takes the Cariharkod it has by
        // then. AktarimiGeriAl reads Evrakno to find the movements it has to delete.
        ormo::db::insertRow(sirket_, QStringLiteral("Kasiyersat"),
                            {{QStringLiteral("Satirno"), ++satir},
                             {QStringLiteral("Tip"), 1},
                             {QStringLiteral("Hesapsira"), kasa},
                             {QStringLiteral("Tutar"), toplam},
                             {QStringLiteral("Evrakno"), h.Cariharkod},
                             {QStringLiteral("Baslikno"), Kasiyerbas},
                             {QStringLiteral("Keyvalue"), key}});
    }
    return satir;
}

// The step that makes a takeover count as finished. The link to the invoice, the closing record
// and the collections share one save, so YarimKalanlariGeriAl can go by the closing record alone.
void PoskasaAktarimi::kapanisYaz(const PosAktarimAyarlari& a, const QString& key,
                                 const std::vector<PosOdeme>& odemeler,
                                 const QHash<int, QString>& kasaKodlari, double tutar,
                                 PosAktarimSonucu& s) {
    // The work is done on a copy and s is assigned after the save succeeds, so a failed attempt
    // leaves it as it was. Aktar passes s.Keyvalue as key, which refers into s itself; clearing s
    // beforehand would empty the key too.
    s = ormo::db::inSave(sirket_, [&] {
        PosAktarimSonucu r = s;
        // The first invoice of the takeover, linked from its header and its closing.
        r.Fatsira = PosFaturaBagla(key, r.Poskasabas);
        // Inserted before the collections, whose Baslikno needs the number of this row.
        r.Kasiyerbas = ormo::db::insertRow(
                           sirket_, QStringLiteral("Kasiyerbas"),
                           {{QStringLiteral("Persirano"), a.Persirano},
                            {QStringLiteral("Fatsirano"), r.Fatsira},
                            {QStringLiteral("Tarih"), ormo::db::toSerial(QDate::currentDate())},
                            {QStringLiteral("Saat"), saat()},
                            {QStringLiteral("Satistoplam"), tutar},
                            {QStringLiteral("Kapanantop"), 0},
                            {QStringLiteral("Acik"), 0},
                            {QStringLiteral("Fazla"), 0},
                            {QStringLiteral("Keyvalue"), key}})
                           .toInt();
        r.Tahsilatlar = KasiyerTahsilatlariYaz(r.Kasiyerbas, key, a, odemeler, kasaKodlari);
        return r;
    });
}

// Deletes by key and doesn't empty the tables, so rows rung up since the reading, and those
// without a stock card, stay in the till. Both tables are handled in one save on the till's own
// connection, apart from the company's saves.
void PoskasaAktarimi::kasadanSil(const std::vector<int>& satislar,
                                 const std::vector<int>& odemeler) {
    ormo::db::inSave(kasa_, [&] {
        ormo::db::Query sat(kasa_, QStringLiteral("DELETE FROM Dpossat WHERE Sirano = :S"));
        for (int s : satislar) {
            sat.bind(QStringLiteral("S"), s);
            sat.execSql();
        }
        ormo::db::Query ode(kasa_, QStringLiteral("DELETE FROM Dposodeme WHERE Sirano = :S"));
        for (int s : odemeler) {
            ode.bind(QStringLiteral("S"), s);
            ode.execSql();
        }
    });
}

// Throws PosAktarimHatasi when the till is claimed, a check fails, there is nothing to take or a
// write goes wrong. The claim is held by a local variable, so it covers the deletion from the till
// at the end as well.
PosAktarimSonucu PoskasaAktarimi::Aktar(const PosAktarimAyarlari& a, const PosIlerleme& Ilerleme) {
    ormo::db::WorkClaim tutulan;
    if (!tutulan.take(kasaHedefi()))
        throw PosAktarimHatasi(QStringLiteral(
            "Bu Kasiyerin Satışları Başka Bir Kullanıcı Tarafından Aktarılıyor !.."));
    // Has to come before the sales are read. Rows copied by an unfinished takeover would otherwise
    // pass for already taken, and would then be deleted from the till without having been
    // invoiced.
    YarimKalanlariGeriAl(a.Kasiyer);

    PosAktarimSonucu s;
    const std::vector<PosSatis> satislar = AlinacakSatislar(a.Kasiyer);
    const std::vector<PosOdeme> odemeler = AlinacakOdemeler();
    QHash<int, QString> kasaKodlari;
    denetle(a, satislar, odemeler, kasaKodlari);

    // The rows taken: those with a stock card; the others stay in the till.
    std::vector<const PosSatis*> alinan;
    std::vector<int> cariler;
    QSet<int> gorulen;
    for (const PosSatis& p : satislar) {
        if (p.Stsirano == 0) {
            ++s.StoksuzKalan;
            continue;
        }
        // Points into satislar, which must not change for the rest of the method.
        alinan.push_back(&p);
        // Sums Aratutar and not Tutar, as the invoice subtotals do, so the header's amount agrees
        // with the invoices.
        s.Tutar += p.Aratutar;
        if (!gorulen.contains(p.Carisira)) {
            gorulen.insert(p.Carisira);
            cariler.push_back(p.Carisira);
        }
    }
    if (alinan.empty())
        throw PosAktarimHatasi(QStringLiteral("Aktarılacak Kayıt Yok !.."));
    // Buyers 0, 12, 0, 5 become 0, 5, 12, which puts the invoice of the cash sales first.
    std::sort(cariler.begin(), cariler.end());
    s.Satirlar = static_cast<int>(alinan.size());

    // One step for the copy, one per buyer and one for the closing. With three buyers that is 5:
    // the copy is reported at 0, the invoices at 1, 2 and 3, the closing at 4 and the end at 5.
    const int adim = static_cast<int>(cariler.size()) + 2;
    const auto ilerle = [&](const QString& Metin, int Yapilan) {
        if (Ilerleme)
            Ilerleme(Metin, Yapilan, adim);
    };
    // Made before the try block, so the handler knows the key whichever write fails.
    s.Keyvalue = KeyvalueUret();
    try {
        ilerle(QStringLiteral("Kasa Satışları Kopyalanıyor"), 0);
        // Needs to be the first write: if the program stops during the invoices, this header is
        // what leads the next takeover to them.
        s.Poskasabas = PoskasaKaydiYaz(a, s.Keyvalue, alinan, s.Tutar);
        int yapilan = 1;
        for (int cari : cariler) {
            ilerle(QStringLiteral("Faturalar Oluşturuluyor"), yapilan);
            std::vector<const PosSatis*> satirlar;
            for (const PosSatis* p : alinan)
                if (p->Carisira == cari)
                    satirlar.push_back(p);
            faturaYaz(a, s.Keyvalue, cari == 0 ? a.PesinCari : cari, satirlar);
            ++s.Faturalar;
            ++yapilan;
        }
        ilerle(QStringLiteral("Kasiyer Tahsilatları Yazılıyor"), yapilan);
        kapanisYaz(a, s.Keyvalue, odemeler, kasaKodlari, s.Tutar, s);
        ilerle(QStringLiteral("Kasiyer Tahsilatları Yazılıyor"), adim);
    } catch (const std::exception& e) {
        // Each invoice has its own save, so a failure at the third leaves two behind, and the undo
        // below removes them by key. An exception from the progress callback ends up here too;
        // even one thrown by the last call, after the closing is written, undoes the takeover.
        const QString neden = QString::fromUtf8(e.what());
        try {
            AktarimiGeriAl(s.Keyvalue);
        } catch (const std::exception& g) {
            throw PosAktarimHatasi(
                QStringLiteral("Kayıt Yapılırken Bir Sorun Oldu !.. ") + neden +
                QStringLiteral("\nYazılanlar geri alınamadı; kasa bir sonraki aktarımda "
                               "temizlenecek: ") +
                QString::fromUtf8(g.what()));
        }
        throw PosAktarimHatasi(
            QStringLiteral("Kayıt Yapılırken Bir Sorun Oldu !.. Kayıt Yapılmadan Geri "
                           "Dönülüyor.\n") +
            neden);
    }

    // Out of the till: the rows taken now and those an earlier takeover took and left.
    if (!a.SaltOkunur) {
        // Reached after the company's side is complete. An error in this part goes to the caller
        // as it is and undoes nothing; sale rows left in the till are recognised by their copies
        // the next time. The same recognition applies when SaltOkunur leaves the till untouched.
        std::vector<int> silinecek = alinmislar_;
        for (const PosSatis* p : alinan)
            silinecek.push_back(p->Sirano);
        std::vector<int> odemeSira;
        for (const PosOdeme& o : odemeler)
            odemeSira.push_back(o.Sirano);
        kasadanSil(silinecek, odemeSira);
    }
    return s;
}

// Removes whatever a takeover has written, however far it got: stages it didn't reach just give
// empty lists. An empty key is refused, as it would match any record that has no Keyvalue.
void PoskasaAktarimi::AktarimiGeriAl(const QString& Keyvalue) {
    if (Keyvalue.isEmpty())
        return;
    const QVariantMap anahtar{{QStringLiteral("K"), Keyvalue}};
    ormo::db::runSave(sirket_, [&] {
        // Declared inside the save, so a repeated run starts with empty lists. Both are filled
        // before anything is deleted, because Evrakno is lost once Kasiyersat is cleared.
        std::vector<int> faturalar, tahsilatlar;
        {
            ormo::db::Query q(sirket_,
                              QStringLiteral("SELECT Sirano FROM Fatura WHERE Keyvalue = :K"));
            q.bind(QStringLiteral("K"), Keyvalue);
            for (q.open(); !q.eof(); q.next())
                faturalar.push_back(q.asInt(QStringLiteral("Sirano")));
        }
        {
            ormo::db::Query q(sirket_,
                              QStringLiteral("SELECT Evrakno FROM Kasiyersat WHERE Keyvalue = :K"));
            q.bind(QStringLiteral("K"), Keyvalue);
            for (q.open(); !q.eof(); q.next())
                tahsilatlar.push_back(q.asInt(QStringLiteral("Evrakno")));
        }
        // Invoices and collections are deleted through their services and not by a plain DELETE,
        // since saving them touched more than their own rows, such as stock and the receipts in
        // the boxes.
        for (int f : faturalar)
            fatura_->FaturaBelgesiSil(f);
        CariHareketServisi cari(sirket_);
        for (int t : tahsilatlar) {
            CariHareket h;
            cari.CariHareketSil(t, h);
        }
        // Detail rows go before the headers they point to. The Poskasabas header is last, as it is
        // the record by which an unfinished takeover is found.
        for (const char* tablo : {"Kasiyersat", "Kasiyerbas", "Poskasasat", "Poskasabas"})
            sirket_.exec(
                QStringLiteral("DELETE FROM %1 WHERE Keyvalue = :K").arg(QLatin1String(tablo)),
                anahtar);
    });
}

// The caller must hold the till's claim: a takeover still running has no closing yet and would
// look the same as an abandoned one. Returns how many were undone.
int PoskasaAktarimi::YarimKalanlariGeriAl(int Kasiyer) {
    std::vector<QString> yarim;
    {
        // The LEFT JOIN with the NULL test picks the headers that have no closing. The cashier and
        // till conditions keep the takeovers of other tills out of it.
        ormo::db::Query q(
            sirket_,
            QStringLiteral("SELECT Poskasabas.Keyvalue FROM Poskasabas LEFT JOIN Kasiyerbas ON "
                           "Kasiyerbas.Keyvalue = Poskasabas.Keyvalue WHERE Poskasabas.Kasiyer = "
                           ":Kasiyer AND Poskasabas.Kasadosyasi = :Dosya AND Kasiyerbas.Sirano IS "
                           "NULL"));
        q.bind(QStringLiteral("Kasiyer"), kasiyerMetni(Kasiyer));
        q.bind(QStringLiteral("Dosya"), kimlik_.left(255));
        for (q.open(); !q.eof(); q.next())
            yarim.push_back(q.asText(QStringLiteral("Keyvalue")));
    }
    // The keys are collected first because the undo deletes from the table just queried. Each
    // takeover is undone in a save of its own, so an error at the second doesn't bring the first
    // back.
    for (const QString& k : yarim)
        AktarimiGeriAl(k);
    return static_cast<int>(yarim.size());
}

// The same cleanup without a takeover. False means someone else holds the till and nothing was
// touched; true doesn't say whether there was anything to undo.
bool PoskasaAktarimi::YarimKalanlariTemizle(int Kasiyer) {
    ormo::db::WorkClaim tutulan;
    if (!tutulan.take(kasaHedefi()))
        return false;
    YarimKalanlariGeriAl(Kasiyer);
    return true;
}

void PoskasaAktarimi::SatisSil(int Sirano) {
    ormo::db::runSave(kasa_, [&] {
        kasa_.exec(QStringLiteral("DELETE FROM Dpossat WHERE Sirano = :S"),
                   {{QStringLiteral("S"), Sirano}});
    });
}

// Works in two passes over the copied rows: buyers without an invoice get a new one, then invoices
// that existed before and don't add up get their lines again. Returns true when something was
// written and false when all was in order or the header doesn't exist. Mesajlar gets one line per
// invoice written.
bool PoskasaAktarimi::FaturalariYenidenOlustur(int Poskasabas, int PesinCari, const QString& KulKod,
                                               QStringList& Mesajlar) {
    PosAktarimAyarlari a;
    QString key;
    {
        ormo::db::Query q(sirket_, QStringLiteral("SELECT * FROM Poskasabas WHERE Sirano = :S"));
        q.bind(QStringLiteral("S"), Poskasabas);
        q.open();
        if (q.eof())
            return false;
        key = q.asText(QStringLiteral("Keyvalue"));
        a.Depo = q.asInt(QStringLiteral("Depono"));
        a.Kasiyer = q.asText(QStringLiteral("Kasiyer")).toInt();
    }
    a.Kullanici = KulKod;
    a.PesinCari = PesinCari;
    // The copied rows of the takeover, buyer by buyer.
    std::vector<PosSatis> kopya;
    {
        ormo::db::Query q(sirket_, QStringLiteral("SELECT * FROM Poskasasat WHERE Baslikno = :B "
                                                  "AND Keyvalue = :K ORDER BY Baslikno, "
                                                  "Carisira, Stsira"));
        q.bind(QStringLiteral("B"), Poskasabas);
        q.bind(QStringLiteral("K"), key);
        for (q.open(); !q.eof(); q.next()) {
            PosSatis s;
            s.Sirano = q.asInt(QStringLiteral("Possira"));
            s.Tarih = q.asDate(QStringLiteral("Tarih"));
            // Ends up as the date of the last row read. It is a fallback: the lowest date of the
            // invoices still there replaces it below, and today's date is used when neither is
            // valid.
            a.Tarih = s.Tarih;
            s.Carisira = q.asInt(QStringLiteral("Carisira"));
            s.Stsirano = q.asInt(QStringLiteral("Stsira"));
            s.Aciklama = q.asText(QStringLiteral("Aciklama"));
            s.Miktar = q.asDouble(QStringLiteral("Miktar"));
            s.Fiyat = q.asDouble(QStringLiteral("Fiyat"));
            s.Aratutar = q.asDouble(QStringLiteral("Aratutar"));
            s.Kdvtutar = q.asDouble(QStringLiteral("Kdvtutar"));
            s.Isktutar = q.asDouble(QStringLiteral("Isktutar"));
            s.Tutar = q.asDouble(QStringLiteral("Tutar"));
            if (s.Stsirano != 0)
                kopya.push_back(s);
        }
    }
    {
        // The invoices' date is the takeover's.
        const QVariant t =
            sirket_.scalar(QStringLiteral("SELECT MIN(Ftarih) FROM Fatura WHERE Keyvalue = :K"),
                           {{QStringLiteral("K"), key}});
        // MIN over no invoices returns a row holding NULL, so a valid value can still be null;
        // both are tested.
        if (t.isValid() && !t.isNull())
            a.Tarih = ormo::db::dateFromSerial(t.toDouble());
        if (!a.Tarih.isValid())
            a.Tarih = QDate::currentDate();
    }
    // The pointers refer into kopya, which is complete by now and must not grow afterwards.
    const auto satirlari = [&](int Cari) {
        std::vector<const PosSatis*> v;
        for (const PosSatis& s : kopya)
            if (s.Carisira == Cari)
                v.push_back(&s);
        return v;
    };

    // The invoices there are: each with its buyer, subtotal and the sum of its lines.
    struct Mevcut {
        int Sirano;
        int Crsirano;
        double Aratoplam;
        double Satirlar;
    };
    // Read once, before anything is written, so the invoices added by the first pass aren't looked
    // at again in the second.
    std::vector<Mevcut> mevcut;
    {
        ormo::db::Query q(
            sirket_, QStringLiteral("SELECT Fatura.Sirano, Fatura.Crsirano, Fatura.Faratoplam, "
                                    "(SELECT SUM(Fatsatir.Fsaratutar) FROM Fatsatir WHERE "
                                    "Fatsatir.Ffatsirano = Fatura.Sirano) AS Satirtop FROM "
                                    "Fatura WHERE Fatura.Keyvalue = :K ORDER BY Fatura.Keyvalue, "
                                    "Fatura.Sirano"));
        q.bind(QStringLiteral("K"), key);
        for (q.open(); !q.eof(); q.next())
            mevcut.push_back(
                {q.asInt(QStringLiteral("Sirano")), q.asInt(QStringLiteral("Crsirano")),
                 q.asDouble(QStringLiteral("Faratoplam")), q.asDouble(QStringLiteral("Satirtop"))});
    }
    bool yapildi = false;
    // The buyers of the copy; an invoice on none of them is the cash sales' one.
    QSet<int> veresiye;
    bool pesinVar = false;
    for (const PosSatis& s : kopya) {
        if (s.Carisira == 0)
            pesinVar = true;
        else
            veresiye.insert(s.Carisira);
    }
    // If the copy has buyers 5 and 12, an invoice on 5 belongs to 5 and one on 40 belongs to 0.
    // The cash invoice is thus recognised even when PesinCari is now another account than at the
    // takeover.
    const auto alicisi = [&](int Crsirano) { return veresiye.contains(Crsirano) ? Crsirano : 0; };
    QSet<int> faturali;
    for (const Mevcut& m : mevcut)
        faturali.insert(alicisi(m.Crsirano));
    // A buyer without an invoice gets it again as the takeover wrote it.
    std::vector<int> eksik(veresiye.begin(), veresiye.end());
    std::sort(eksik.begin(), eksik.end());
    // Buyer 0 goes to the front, the order in which Aktar writes the invoices too.
    if (pesinVar)
        eksik.insert(eksik.begin(), 0);
    for (int cari : eksik) {
        if (faturali.contains(cari))
            continue;
        // An account for the cash sales is demanded just when their invoice is missing. As 0 comes
        // first in the list, this throws before anything has been written.
        if (cari == 0 && PesinCari == 0)
            throw PosAktarimHatasi(QStringLiteral("Aktarım İçin Bir Cari Hesap Seçin !.."));
        const std::vector<const PosSatis*> v = satirlari(cari);
        const int f = PosFaturaBaslikYenidenYaz(a, key, cari == 0 ? PesinCari : cari, v);
        // Counts the invoice's lines, one per stock card, and not the till rows behind them.
        Mesajlar << QString::number(f) + QStringLiteral(" Sıra Numaralı faturaya ait ") +
                        QString::number(kartToplamlari(v).size()) +
                        QStringLiteral(" Satır Yenilendi.");
        yapildi = true;
    }
    // An invoice whose lines no longer add up to its subtotal gets its lines again.
    for (const Mevcut& m : mevcut) {
        // Allows for rounding in the doubles: 100.00 against 99.996 passes, while 100.00 against
        // 99.99 is rewritten.
        if (std::abs(m.Aratoplam - m.Satirlar) < 0.005)
            continue;
        const int adet = PosFaturaSatirlariYenile(m.Sirano, satirlari(alicisi(m.Crsirano)), KulKod);
        Mesajlar << QString::number(m.Sirano) + QStringLiteral(" Sıra Numaralı faturaya ait ") +
                        QString::number(adet) + QStringLiteral(" Satır Yenilendi.");
        yapildi = true;
    }
    return yapildi;
}

// Goes the same way as the takeover itself, with the same key, so the new invoice is found and
// undone together with the others.
int PoskasaAktarimi::PosFaturaBaslikYenidenYaz(const PosAktarimAyarlari& a, const QString& key,
                                               int Cari,
                                               const std::vector<const PosSatis*>& satirlar) {
    return faturaYaz(a, key, Cari, satirlar);
}

// Keeps the invoice's own record and replaces all its lines with the grouped rows; returns the
// number of lines. The invoice is read inside the save, so a repeated run starts from its current
// state.
int PoskasaAktarimi::PosFaturaSatirlariYenile(int Sirano,
                                              const std::vector<const PosSatis*>& satirlar,
                                              const QString& KulKod) {
    const std::vector<KartToplami> kartlar = kartToplamlari(satirlar);
    ormo::db::runSave(sirket_, [&] {
        FaturaBilgi f;
        ormo::db::Query oku(sirket_);
        FaturaOku(Sirano, oku, f);
        {
            ormo::db::Query t(sirket_, QStringLiteral("SELECT * FROM Fattip WHERE Fattip = :Tur"));
            // The settings follow the type stored on the invoice and not the constant used for new
            // ones.
            t.bind(QStringLiteral("Tur"), f.Ftur);
            t.open();
            FaturaTipYukle(t, f);
        }
        // Saved as an edit: the lines it had give their stock back, the new ones take it.
        FaturaKayit k;
        k.KayitTipi = 2;
        // Recomputes the subtotal together with the lines, so both come from the same rows again.
        satirlariYaz(kartlar, true, f, k);
        // The change is recorded in its own fields; who opened the invoice and when is not set
        // here.
        f.Degistiren = KulKod.left(8);
        f.Degtarih = QDate::currentDate();
        f.Degsaat = kisaSaat();
        fatura_->FaturaKaydet(f, k);
    });
    return static_cast<int>(kartlar.size());
}
