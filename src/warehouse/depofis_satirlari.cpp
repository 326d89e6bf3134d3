/*
 * Keeps the lines of a warehouse transfer in work tables while they are edited. Loading empties
 * those tables and, for Mod 2 or 4, copies the stored lines and colour/size rows in. A code, card
 * or unit change then reads its line by row key, writes the new columns and calls Hesapla in the
 * same transaction, so the recompute must come after the write it depends on. The entry class
 * holds nothing but the connection, so the work tables are the one state shared between calls. The
 * totals, the check and the two readers at the end go over the same tables without changing them.
 */
#include "warehouse/depofis_satirlari.h"

#include "accounts/filtre_kosulu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"
#include "platform/messages/messages.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/belge_satir_tablosu.h"

#include <algorithm>
#include <optional>

using ormo::db::Query;
using ormo::db::RowValues;

namespace {

constexpr int kYardim = 10001;
const QString kSatirlar = QStringLiteral("Depfissatir");
// Names the key column for updateRows and for KaynakDegisti's read. The SQL texts spell Depsirano
// out themselves, so a rename has to reach them as well.
const QString kAnahtar = QStringLiteral("Depsirano");

// What a line holds of its card and its quantities.
struct Satir {
    // Stsirano 0 means a line without a card. Oldstsirano is the card the line was loaded with; no
    // edit here rewrites it, so a value other than 0 marks a line that came from a stored one.
    // Satirno is what ties the line to its colour/size rows.
    int Satirno = 0, Stsirano = 0, Oldstsirano = 0, Deprenk = 0, Depbeden = 0;
    QString Stokkod, Birim, Birim2, Birim3;
    // Miktar and Fiyat are in the line's own unit, OrgFiyat is the price of one base unit, and
    // Bir2mik and Bir3mik are how many base units one Birim2 or Birim3 holds.
    double Miktar = 0, Fiyat = 0, OrgFiyat = 0, Bir2mik = 0, Bir3mik = 0;
};

// Gives a copy of the row as it stands now, which later updates do not change; Hesapla therefore
// reads the line again instead of taking a Satir from its caller. Empty when no row has the key,
// on which the callers return without writing.
std::optional<Satir> satirOku(ormo::db::Connection& c, int Anahtar) {
    Query q(c, QStringLiteral("SELECT * FROM ") + c.work(kSatirlar) +
                   QStringLiteral(" WHERE Depsirano = :Anahtar"));
    q.bind(QStringLiteral("Anahtar"), Anahtar);
    q.open();
    if (q.eof())
        return std::nullopt;
    Satir s;
    s.Satirno = q.asInt(QStringLiteral("Satirno"));
    s.Stsirano = q.asInt(QStringLiteral("Stsirano"));
    s.Oldstsirano = q.asInt(QStringLiteral("Oldstsirano"));
    s.Deprenk = q.asInt(QStringLiteral("Deprenk"));
    s.Depbeden = q.asInt(QStringLiteral("Depbeden"));
    s.Stokkod = q.asText(QStringLiteral("Stokkod"));
    s.Birim = q.asText(QStringLiteral("Birim"));
    s.Birim2 = q.asText(QStringLiteral("Birim2"));
    s.Birim3 = q.asText(QStringLiteral("Birim3"));
    s.Miktar = q.asDouble(QStringLiteral("Miktar"));
    s.Fiyat = q.asDouble(QStringLiteral("Fiyat"));
    s.OrgFiyat = q.asDouble(QStringLiteral("OrgFiyat"));
    s.Bir2mik = q.asDouble(QStringLiteral("Bir2mik"));
    s.Bir3mik = q.asDouble(QStringLiteral("Bir3mik"));
    return s;
}

// Callers rely on columns left out of v keeping their values: KodGirildi leaves out what the user
// typed. It opens no transaction; that is up to the caller.
void satirGuncelle(ormo::db::Connection& c, int Anahtar, const RowValues& v) {
    ormo::db::updateRows(c, c.work(kSatirlar), v, kAnahtar, Anahtar);
}

// The card's columns a line shows, from an open query over Stokkart.
RowValues kartDegerleri(const Query& q) {
    // The query must stand on a row and select each column named here. Some names change on the
    // way: the card's Birim becomes Birim1, and Birim2kar and Birim3kar become Bir2mik and
    // Bir3mik. The line's own Birim is not among them, so KartYaz adds it.
    return {{QStringLiteral("Stsirano"), q.asInt(QStringLiteral("Stsirano"))},
            {QStringLiteral("Stokkod"), q.asText(QStringLiteral("Stokkod"), 20)},
            {QStringLiteral("Stokadi"), q.asText(QStringLiteral("Stokadi"), 40)},
            {QStringLiteral("Birim1"), q.asText(QStringLiteral("Birim"), 10)},
            {QStringLiteral("Birim2"), q.asText(QStringLiteral("Birim2"), 10)},
            {QStringLiteral("Birim3"), q.asText(QStringLiteral("Birim3"), 10)},
            {QStringLiteral("Bir2mik"), q.asDouble(QStringLiteral("Birim2kar"))},
            {QStringLiteral("Bir3mik"), q.asDouble(QStringLiteral("Birim3kar"))},
            {QStringLiteral("Deprenk"), q.asInt(QStringLiteral("Renk"))},
            {QStringLiteral("Depbeden"), q.asInt(QStringLiteral("Beden"))},
            {QStringLiteral("Depbedentip"), q.asInt(QStringLiteral("Bedentip"))}};
}

// A plain whole number, no sign, no blanks.
std::optional<qint64> tamSayi(const QString& Metin) {
    // The digits are tested first because toLongLong would also take a sign or surrounding blanks.
    // Empty text needs its own test, as all_of holds for an empty range.
    if (Metin.isEmpty() ||
        !std::all_of(Metin.cbegin(), Metin.cend(), [](QChar k) { return k >= u'0' && k <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    // Digits alone can still exceed the range of qint64; ok is then false and the text counts as
    // no number.
    const qint64 n = Metin.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

double DepoMevcudu(ormo::db::Connection& Baglanti, int Stsirano, int Depono) {
    // The warehouse number becomes part of a column name, which cannot be bound as a value, so it
    // has to be within 1 to 15 before the statement is built.
    if (Depono < 1 || Depono > 15 || Stsirano == 0)
        return 0;
    // With no value to read, the empty QVariant turns into 0, so a card that does not exist counts
    // as having no stock.
    return Baglanti
        .scalar(
            QStringLiteral("SELECT Depo%1 FROM Stokkart WHERE Stsirano = :Stsirano").arg(Depono),
            {{QStringLiteral("Stsirano"), Stsirano}})
        .toDouble();
}

// Emptying and filling are committed together. In a Mod other than 2 and 4 the tables stay empty
// and the result is 1.
int DepofisSatirlariYukle(ormo::db::Connection& Baglanti, const DepofisKaydi& Baslik, int Mod) {
    ormo::db::Connection& c = Baglanti;
    ormo::db::Transaction t(c);
    // All three tables are emptied whatever the Mod, or rows of a transfer opened earlier would
    // mix with this one's.
    for (const char* tablo : {"Depfissatir", "Depfisasil", "Drenksatir"})
        c.exec(QStringLiteral("DELETE FROM ") + c.work(QString::fromLatin1(tablo)));
    int enBuyuk = 0;
    if (Mod == 2 || Mod == 4) {
        // The same range rule as in DepoMevcudu, but the column is read within the join, which
        // spares a query for each line. Outside the range a literal 0 takes its place, so that
        // Mevcut exists in the result either way.
        const QString depo = Baslik.Depo1 >= 1 && Baslik.Depo1 <= 15
                                 ? QStringLiteral("Stokkart.Depo%1").arg(Baslik.Depo1)
                                 : QStringLiteral("0");
        // The LEFT JOIN keeps a stored line whose card is gone, so that DepofisSatirKontrolu can
        // report it later. Depohar has a Birim of its own, the unit the line was entered in; the
        // card's is renamed Kartbirim to keep the two apart.
        Query q(c, QStringLiteral("SELECT Depohar.*, Stokkart.Stokkod, Stokkart.Stokadi, "
                                  "Stokkart.Birim AS Kartbirim, Stokkart.Birim2, Stokkart.Birim3, "
                                  "Stokkart.Birim2kar, Stokkart.Birim3kar, Stokkart.Fiyat1, "
                                  "Stokkart.Renk, Stokkart.Beden, Stokkart.Bedentip, ") +
                       depo +
                       QStringLiteral(" AS Mevcut FROM Depohar LEFT JOIN Stokkart ON "
                                      "Stokkart.Stsirano = Depohar.Stsirano WHERE "
                                      "Depohar.Dfsirano = :Dfsirano ORDER BY Depohar.Dfsirano, "
                                      "Depohar.Satirno"));
        q.bind(QStringLiteral("Dfsirano"), Baslik.Sirano);
        const QString tablo = c.work(kSatirlar);
        for (q.open(); !q.eof(); q.next()) {
            const double miktar = q.asDouble(QStringLiteral("Miktar"));
            const double fiyat = q.asDouble(QStringLiteral("Fiyat"));
            const double asil = q.asDouble(QStringLiteral("Asilmik"));
            enBuyuk = std::max(enBuyuk, q.asInt(QStringLiteral("Satirno")));
            // Fiyat stays the stored price while OrgFiyat is the card's present Fiyat1, so opening
            // changes no price but a later unit change starts from the card. Oldmiktar takes
            // Asilmik, not Miktar, because Hesapla sets it against Asilmik and both must be in
            // base units.
            ormo::db::insertRow(
                c, tablo,
                {{QStringLiteral("Sirano"), q.asInt(QStringLiteral("Sirano"))},
                 {QStringLiteral("Satirno"), q.asInt(QStringLiteral("Satirno"))},
                 {QStringLiteral("Stsirano"), q.asInt(QStringLiteral("Stsirano"))},
                 {QStringLiteral("Stokkod"), q.asText(QStringLiteral("Stokkod"), 20)},
                 {QStringLiteral("Stokadi"), q.asText(QStringLiteral("Stokadi"), 40)},
                 {QStringLiteral("Aciklama"), q.asText(QStringLiteral("Aciklama"), 50)},
                 {QStringLiteral("Miktar"), miktar},
                 {QStringLiteral("Birim"), q.asText(QStringLiteral("Birim"), 10)},
                 {QStringLiteral("Birimmik"), asil},
                 {QStringLiteral("Birim1"), q.asText(QStringLiteral("Kartbirim"), 10)},
                 {QStringLiteral("Birim2"), q.asText(QStringLiteral("Birim2"), 10)},
                 {QStringLiteral("Birim3"), q.asText(QStringLiteral("Birim3"), 10)},
                 {QStringLiteral("Bir2mik"), q.asDouble(QStringLiteral("Birim2kar"))},
                 {QStringLiteral("Bir3mik"), q.asDouble(QStringLiteral("Birim3kar"))},
                 {QStringLiteral("Asilmik"), asil},
                 {QStringLiteral("Fiyat"), fiyat},
                 {QStringLiteral("Depomevcut"), q.asDouble(QStringLiteral("Mevcut"))},
                 {QStringLiteral("OrgFiyat"), q.asDouble(QStringLiteral("Fiyat1"))},
                 {QStringLiteral("Tutar"), miktar * fiyat},
                 {QStringLiteral("Deprenk"), q.asInt(QStringLiteral("Renk"))},
                 {QStringLiteral("Depbeden"), q.asInt(QStringLiteral("Beden"))},
                 {QStringLiteral("Depbedentip"), q.asInt(QStringLiteral("Bedentip"))},
                 {QStringLiteral("Oldstsirano"), q.asInt(QStringLiteral("Stsirano"))},
                 {QStringLiteral("Oldmiktar"), asil},
                 {QStringLiteral("Oldfiyat"), fiyat},
                 {QStringLiteral("Olddepono"), 0},
                 {QStringLiteral("Degismis"), 0},
                 {QStringLiteral("Durum"), 0}});
        }
        q.close();
        // The joins only fetch the colour's code and the size's name; being LEFT JOINs, they keep
        // a row whose colour or size no longer exists.
        Query r(c, QStringLiteral("SELECT Depoharrenk.*, Renkler.Kod AS Renkkod, "
                                  "Bedensatir.Bedenadi FROM Depoharrenk LEFT JOIN Renkler ON "
                                  "Renkler.Sirano = Depoharrenk.Renkno LEFT JOIN Bedensatir ON "
                                  "Bedensatir.Sirano = Depoharrenk.Bedenno WHERE "
                                  "Depoharrenk.Fisno = :Fisno ORDER BY Depoharrenk.Sirano"));
        r.bind(QStringLiteral("Fisno"), Baslik.Sirano);
        const QString renkler = c.work(QStringLiteral("Drenksatir"));
        // Fatsatirno holds the line's Satirno, not its Depsirano: colour/size rows find their line
        // by line number. OldMiktar starts as a copy of Miktar, so a later change shows as the
        // difference between them.
        for (r.open(); !r.eof(); r.next())
            ormo::db::insertRow(
                c, renkler,
                {{QStringLiteral("Hareketno"), r.asInt(QStringLiteral("Sirano"))},
                 {QStringLiteral("Fatsatirno"), r.asInt(QStringLiteral("Satirno"))},
                 {QStringLiteral("Stsirano"), r.asInt(QStringLiteral("Stsirano"))},
                 {QStringLiteral("Renksirano"), r.asInt(QStringLiteral("Renkno"))},
                 {QStringLiteral("Renksatir"), r.asInt(QStringLiteral("Renksatir"))},
                 {QStringLiteral("Renkkod"), r.asText(QStringLiteral("Renkkod"), 50)},
                 {QStringLiteral("Bedensirano"), r.asInt(QStringLiteral("Bedenno"))},
                 {QStringLiteral("Bedensatir"), r.asInt(QStringLiteral("Bedensatir"))},
                 {QStringLiteral("Bedenadi"), r.asText(QStringLiteral("Bedenadi"), 20)},
                 {QStringLiteral("Miktar"), r.asDouble(QStringLiteral("Miktar"))},
                 {QStringLiteral("OldMiktar"), r.asDouble(QStringLiteral("Miktar"))},
                 {QStringLiteral("Durum"), 2}});
    }
    t.commit();
    return enBuyuk + 1;
}

// Only a reference is kept, so the connection must outlive this object.
DepofisSatirGirisi::DepofisSatirGirisi(ormo::db::Connection& Baglanti) : c_(Baglanti) {}

void DepofisSatirGirisi::KodGirildi(int Anahtar, const QString& Kod, const DepofisSatirOrtami& O) {
    const std::optional<Satir> s = satirOku(c_, Anahtar);
    if (!s)
        return;
    const QString kod = Kod.trimmed();
    if (!kod.isEmpty()) {
        // Stokkod is tried over all cards before Barkod, so a code that is one card's Stokkod and
        // another's Barkod picks the first. Among cards sharing a code the lowest Stsirano wins.
        // KartYaz does its own transaction and recompute, hence the return.
        for (const char* sutun : {"Stokkod", "Barkod"}) {
            const QVariant kart = c_.scalar(QStringLiteral("SELECT Stsirano FROM Stokkart WHERE ") +
                                                QString::fromLatin1(sutun) +
                                                QStringLiteral(" = :Kod ORDER BY Stsirano LIMIT 1"),
                                            {{QStringLiteral("Kod"), kod}});
            if (kart.isValid() && !kart.isNull()) {
                KartYaz(Anahtar, kart.toInt(), O);
                return;
            }
        }
    }
    // No card for the code: the line keeps what was typed but no card of another code, so
    // that the confirmation names the unknown code; an empty code empties the line.
    ormo::db::Transaction t(c_);
    // The colour/size rows belong to the old card and line number, so they are removed while s
    // still holds both; the update below sets the line's Stsirano to 0.
    if (s->Stsirano != 0 && (s->Deprenk != 0 || s->Depbeden != 0))
        RenkBedenHucreleriniKaldir(c_, s->Stsirano, s->Satirno, s->Oldstsirano != 0);
    RowValues v = {{QStringLiteral("Stsirano"), 0},       {QStringLiteral("Birim1"), QString()},
                   {QStringLiteral("Birim2"), QString()}, {QStringLiteral("Birim3"), QString()},
                   {QStringLiteral("Bir2mik"), 0.0},      {QStringLiteral("Bir3mik"), 0.0},
                   {QStringLiteral("Deprenk"), 0},        {QStringLiteral("Depbeden"), 0},
                   {QStringLiteral("Depbedentip"), 0},    {QStringLiteral("Depomevcut"), 0.0},
                   {QStringLiteral("Birim"), QString()}};
    // For an unknown code Stokkod and Miktar are left as they are; DepofisSatirKontrolu later
    // stops at a Stokkod whose Stsirano is 0.
    if (kod.isEmpty())
        v.insert(v.end(),
                 {{QStringLiteral("Stokkod"), QString()}, {QStringLiteral("Miktar"), 0.0}});
    // s still shows the line before this change. If it had a card, name and prices were that
    // card's and go with it; a line that had none keeps the name and price it has.
    if (kod.isEmpty() || s->Stsirano != 0)
        v.insert(v.end(), {{QStringLiteral("Stokadi"), QString()},
                           {QStringLiteral("Fiyat"), 0.0},
                           {QStringLiteral("OrgFiyat"), 0.0}});
    satirGuncelle(c_, Anahtar, v);
    // Needs the update above, as it reads the row again. With Stsirano now 0 it recomputes the
    // amounts and returns before the stock warning.
    Hesapla(Anahtar, O);
    t.commit();
}

void DepofisSatirGirisi::KartYaz(int Anahtar, int Stsirano, const DepofisSatirOrtami& O) {
    const std::optional<Satir> s = satirOku(c_, Anahtar);
    if (!s)
        return;
    Query q(c_, QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, Birim, Birim2, Birim3, "
                               "Birim2kar, Birim3kar, Renk, Beden, Bedentip, Stilkdeger, Fiyat1 "
                               "FROM Stokkart WHERE Stsirano = :Stsirano"));
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    q.open();
    // A card that cannot be found leaves the line untouched, with no warning and no recompute.
    if (q.eof())
        return;
    // The line itself is left out of the count, so choosing its own card again does not warn. The
    // message does not stop the entry: the card is written all the same.
    if (O.AyniStokUyarisi &&
        c_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + c_.work(kSatirlar) +
                      QStringLiteral(" WHERE Stsirano = :Stsirano AND Depsirano <> :Anahtar"),
                  {{QStringLiteral("Stsirano"), Stsirano}, {QStringLiteral("Anahtar"), Anahtar}})
                .toInt() > 0)
        HataMesajMetinOdakli(
            QStringLiteral("Dikkat !.. Bu Ürünü Bu Fiş İçinde Önceden Girmişsiniz !.."), kYardim);
    ormo::db::Transaction t(c_);
    double miktar = s->Miktar;
    double fiyat = s->Fiyat;
    // Only a different card resets anything; choosing the same one again keeps quantity and price.
    // The quantity is dropped only along with the colour/size rows removed here, while a plain
    // line carries its quantity over to the new card.
    if (s->Stsirano != 0 && s->Stsirano != Stsirano) {
        if (s->Deprenk != 0 || s->Depbeden != 0) {
            RenkBedenHucreleriniKaldir(c_, s->Stsirano, s->Satirno, s->Oldstsirano != 0);
            miktar = 0;
        }
        // The price was the card's that goes.
        fiyat = 0;
    }
    RowValues v = kartDegerleri(q);
    v.push_back({QStringLiteral("Birim"), q.asText(QStringLiteral("Birim"), 10)});
    // A card with colours or sizes gets no default quantity. For a plain one, Stilkdeger 6 gives 6
    // and Stilkdeger 0 gives 1, while a line already holding 4 keeps 4.
    if (q.asInt(QStringLiteral("Renk")) == 0 && q.asInt(QStringLiteral("Beden")) == 0 &&
        miktar == 0) {
        const double ilk = q.asDouble(QStringLiteral("Stilkdeger"));
        miktar = ilk != 0 ? ilk : 1;
    }
    // A price of 0 counts as none, which covers both a new line and one whose card was just
    // replaced.
    if (fiyat == 0)
        fiyat = q.asDouble(QStringLiteral("Fiyat1"));
    // Depomevcut is stored on the line because Hesapla takes the stock on hand from there and not
    // from the card.
    v.insert(v.end(), {{QStringLiteral("Miktar"), miktar},
                       {QStringLiteral("Fiyat"), fiyat},
                       {QStringLiteral("OrgFiyat"), fiyat},
                       {QStringLiteral("Depomevcut"), DepoMevcudu(c_, Stsirano, O.Depo1)}});
    q.close();
    satirGuncelle(c_, Anahtar, v);
    Hesapla(Anahtar, O);
    t.commit();
}

void DepofisSatirGirisi::BirimDegisti(int Anahtar, const QString& Birim,
                                      const DepofisSatirOrtami& O) {
    const std::optional<Satir> s = satirOku(c_, Anahtar);
    if (!s)
        return;
    // The price is worked out from OrgFiyat, never from the present Fiyat, so repeated changes do
    // not pile up: with OrgFiyat 10 and a factor of 12, Birim2 gives 120 and going back gives 10.
    // A price typed by hand is replaced. An empty unit, or one that is neither Birim2 nor Birim3,
    // takes the base price.
    double fiyat = s->OrgFiyat;
    // The test for empty matters on a card without a second unit: its empty Birim2 would match an
    // empty Birim and bring its factor into the price.
    if (!Birim.isEmpty() && Birim == s->Birim2)
        fiyat = s->OrgFiyat * s->Bir2mik;
    else if (!Birim.isEmpty() && Birim == s->Birim3)
        fiyat = s->OrgFiyat * s->Bir3mik;
    ormo::db::Transaction t(c_);
    satirGuncelle(c_, Anahtar,
                  {{QStringLiteral("Birim"), Birim.left(10)}, {QStringLiteral("Fiyat"), fiyat}});
    Hesapla(Anahtar, O);
    t.commit();
}

// Opens no transaction of its own; the methods here that call it have one open and commit after
// it.
void DepofisSatirGirisi::Hesapla(int Anahtar, const DepofisSatirOrtami& O) {
    const std::optional<Satir> s = satirOku(c_, Anahtar);
    if (!s)
        return;
    // Converts to base units: 3 of a Birim2 that holds 12 give an Asilmik of 36. Tutar below needs
    // no conversion, as Miktar and Fiyat are both in the line's unit: 3 at 120 make 360.
    double asil = s->Miktar;
    if (!s->Birim.isEmpty()) {
        if (s->Birim == s->Birim2)
            asil = s->Miktar * s->Bir2mik;
        else if (s->Birim == s->Birim3)
            asil = s->Miktar * s->Bir3mik;
    }
    satirGuncelle(
        c_, Anahtar,
        {{QStringLiteral("Asilmik"), asil}, {QStringLiteral("Tutar"), s->Miktar * s->Fiyat}});
    if (!O.NegatifStokUyarisi || s->Stsirano == 0)
        return;
    // Takes in all lines of the card, since each may fit the stock alone while together they
    // exceed it. This line's new Asilmik has to be written before the read, as it is above.
    Query q(c_, QStringLiteral("SELECT Depomevcut, Asilmik, Oldmiktar FROM ") + c_.work(kSatirlar) +
                    QStringLiteral(" WHERE Stsirano = :Stsirano ORDER BY Satirno, Depsirano"));
    q.bind(QStringLiteral("Stsirano"), s->Stsirano);
    q.open();
    // Taken from the first line only: each line carries the card's whole stock, and adding them up
    // would count it several times.
    const double mevcut = q.eof() ? 0 : q.asDouble(QStringLiteral("Depomevcut"));
    double kullanilan = 0;
    // Only the change against the loaded quantity counts as used. With 5 on hand and a line loaded
    // with 10, raising it to 14 uses 4 and leaves 1; raising it to 16 uses 6 and warns at -1.
    for (; !q.eof(); q.next())
        kullanilan +=
            q.asDouble(QStringLiteral("Asilmik")) - q.asDouble(QStringLiteral("Oldmiktar"));
    q.close();
    // Rounded so that floating-point residue does not warn: 0.3 on hand less 0.1 and 0.2 comes out
    // slightly below zero in doubles. The warning undoes nothing, as the line is already written.
    if (Yuvarla(6, mevcut - kullanilan) < 0)
        HataMesajMetinOdakli(s->Stokkod +
                                 QStringLiteral(" Kodlu Stok Kartın Miktarı Bu Depoda Negatif "
                                                "Oluyor !.."),
                             kYardim);
}

void DepofisSatirGirisi::KaynakDegisti(const DepofisSatirOrtami& O) {
    // The keys are collected first, and the inner block ends the query, so that the table is not
    // updated while it is still being read.
    std::vector<std::pair<int, int>> satirlar;
    {
        Query q(c_, QStringLiteral("SELECT Depsirano, Stsirano FROM ") + c_.work(kSatirlar) +
                        QStringLiteral(" WHERE Stsirano <> 0 ORDER BY Depsirano"));
        for (q.open(); !q.eof(); q.next())
            satirlar.emplace_back(q.asInt(kAnahtar), q.asInt(QStringLiteral("Stsirano")));
    }
    ormo::db::Transaction t(c_);
    // Only the stored stock changes here. Hesapla is not called, so a shortage in the new
    // warehouse is reported at the next recompute of a line with that card.
    for (const auto& [anahtar, kart] : satirlar)
        satirGuncelle(c_, anahtar,
                      {{QStringLiteral("Depomevcut"), DepoMevcudu(c_, kart, O.Depo1)}});
    t.commit();
}

DepofisToplami DepofisToplamHesapla(ormo::db::Connection& Baglanti) {
    // An aggregate without GROUP BY returns one row even from an empty table, so there is no eof
    // test. Quantities are added as entered, not in base units: 2 boxes and 3 pieces give 5.
    Query q(Baglanti, QStringLiteral("SELECT SUM(Miktar) AS Topmik, SUM(Tutar) AS Toptutar FROM ") +
                          Baglanti.work(kSatirlar));
    q.open();
    // The order follows DepofisToplami, Tutar before Miktar, which is the reverse of the SELECT.
    return {q.asDouble(QStringLiteral("Toptutar")), q.asDouble(QStringLiteral("Topmik"))};
}

QString DepofisSatirKontrolu(ormo::db::Connection& Baglanti, int& Satirsay) {
    // The alias lets the columns be named Depfissatir whatever name work() returns. The LEFT JOIN
    // leaves Kart null where the line's card no longer exists.
    Query q(Baglanti, QStringLiteral("SELECT Depfissatir.Stsirano, Depfissatir.Stokkod, "
                                     "Stokkart.Stsirano AS Kart FROM ") +
                          Baglanti.work(kSatirlar) +
                          QStringLiteral(" Depfissatir LEFT JOIN Stokkart ON Stokkart.Stsirano = "
                                         "Depfissatir.Stsirano ORDER BY Depfissatir.Satirno, "
                                         "Depfissatir.Depsirano"));
    int kodlu = 0;
    // Stops at the first line that fails. A line with neither code nor card passes and is not
    // counted, so blank lines do not block the transfer.
    for (q.open(); !q.eof(); q.next()) {
        const int st = q.asInt(QStringLiteral("Stsirano"));
        const QString kod = q.asText(QStringLiteral("Stokkod")).trimmed();
        if (st != 0 && q.isNull(QStringLiteral("Kart")))
            return QStringLiteral("Dikkat !.. Tanımsız Bir Stok Girmişsiniz!..") + kod;
        if (!kod.isEmpty() && st == 0)
            return QStringLiteral("Dikkat !.. Tanımsız Bir Stok Girmişsiniz!..");
        if (!kod.isEmpty())
            ++kodlu;
    }
    if (kodlu == 0)
        return QStringLiteral("Hiç Bir Satıra Bilgi Girmemişsiniz");
    // Set only when the check passes; after a message the caller's variable still has its former
    // value.
    Satirsay = kodlu;
    return {};
}

// Returns each line of the table, blank ones included; nothing is filtered or checked here.
std::vector<DepoharKaydi> DepofisCalismaSatirlari(ormo::db::Connection& Baglanti) {
    std::vector<DepoharKaydi> satirlar;
    Query q(Baglanti, QStringLiteral("SELECT * FROM ") + Baglanti.work(kSatirlar) +
                          QStringLiteral(" ORDER BY Satirno, Depsirano"));
    for (q.open(); !q.eof(); q.next()) {
        DepoharKaydi s;
        // Resets the record first, as the assignments below fill just the fields the work table
        // supplies.
        DepoharTemizle(s);
        s.Sirano = q.asInt(QStringLiteral("Sirano"));
        s.Satirno = q.asInt(QStringLiteral("Satirno"));
        s.Stsirano = q.asInt(QStringLiteral("Stsirano"));
        s.Miktar = q.asDouble(QStringLiteral("Miktar"));
        s.Fiyat = q.asDouble(QStringLiteral("Fiyat"));
        s.Birim = q.asText(QStringLiteral("Birim"), 10);
        s.Asilmik = q.asDouble(QStringLiteral("Asilmik"));
        s.Aciklama = q.asText(QStringLiteral("Aciklama"), 40);
        satirlar.push_back(s);
    }
    return satirlar;
}

std::vector<DepoRenkBeden> DepofisRenkBedenSatirlari(ormo::db::Connection& Baglanti) {
    std::vector<DepoRenkBeden> renkler;
    Query q(Baglanti, QStringLiteral("SELECT * FROM ") +
                          Baglanti.work(QStringLiteral("Drenksatir")) +
                          QStringLiteral(" ORDER BY Fatsatirno, Hareketno"));
    for (q.open(); !q.eof(); q.next()) {
        DepoRenkBeden r;
        r.Durum = q.asInt(QStringLiteral("Durum"));
        r.Hareketno = q.asInt(QStringLiteral("Hareketno"));
        // The names turn back from those of the work table: Fatsatirno to Satirno here, Renksirano
        // to Renkno and Bedensirano to Bedenno below, the reverse of the mapping in
        // DepofisSatirlariYukle.
        r.Satirno = q.asInt(QStringLiteral("Fatsatirno"));
        r.Stsirano = q.asInt(QStringLiteral("Stsirano"));
        r.Renkno = q.asInt(QStringLiteral("Renksirano"));
        r.Renksatir = q.asInt(QStringLiteral("Renksatir"));
        r.Bedenno = q.asInt(QStringLiteral("Bedensirano"));
        r.Bedensatir = q.asInt(QStringLiteral("Bedensatir"));
        r.Miktar = q.asDouble(QStringLiteral("Miktar"));
        r.OldMiktar = q.asDouble(QStringLiteral("OldMiktar"));
        renkler.push_back(r);
    }
    return renkler;
}

// Compares the endings as numbers, not as text: with A9 and A10 stored, the proposal for A is A11,
// although A9 sorts last as text.
QString DepofisNoVer(ormo::db::Connection& Baglanti, const QString& Onek) {
    const qsizetype n = Onek.size();
    Query q(Baglanti, n == 0 ? QStringLiteral("SELECT Fisno FROM Depofis ORDER BY Sirano")
                             : QStringLiteral("SELECT Fisno FROM Depofis WHERE Fisno LIKE :Onek "
                                              "ESCAPE '!' ORDER BY Sirano"));
    if (n > 0) {
        QString desen = IcerirDeseni(Onek);
        // Dropping the first character of the pattern ties Onek to the start of Fisno instead of
        // letting it stand anywhere in it.
        desen.remove(0, 1);
        q.bind(QStringLiteral("Onek"), desen);
    }
    std::optional<qint64> enBuyuk;
    for (q.open(); !q.eof(); q.next()) {
        const QString no = q.asText(QStringLiteral("Fisno"));
        // LIKE may ignore case, depending on the database, so the prefix is compared again
        // exactly. With an empty Onek both sides are empty and each number goes on.
        if (no.left(n) != Onek)
            continue;
        // Only the first 11 characters of a number count, prefix included, and blanks around the
        // ending are trimmed before the digit test.
        if (const std::optional<qint64> sayi = tamSayi(no.mid(n, 11 - n).trimmed()))
            enBuyuk = std::max(enBuyuk.value_or(0), *sayi);
    }
    // Leading zeros are not kept: after A007 comes A8. A highest number of 0 and no number at all
    // both lead to 1.
    return Onek + QString::number(enBuyuk ? *enBuyuk + 1 : 1);
}
