/*
 * Builds the set of named values a cash receipt is filled from. The movement's type picks one row
 * of a constant table, and that row supplies the columns and joins for a single select by the
 * movement's key. Every select gives its columns the same aliases, so one block of reads serves
 * all types. The map starts with a default under each name, so a caller finds the same names in it
 * even when the type, the table or the movement is not found.
 */
#include "cashbank/kasa/kasa_makbuzu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/util/amounts_in_words.h"

#include <QDate>

namespace {

// How a movement type finds its counterparty: the joined tables and the columns that give each
// variable, read by the cash movement's key.
struct MakbuzKaynagi {
    int Tur;
    const char* Tablo; // must exist in the company
    // Follows the two Kasahar columns in the finished statement, so it starts with a column,
    // carries its own FROM and joins, and stops before WHERE. An alias left out or spelt
    // differently breaks the reads by name.
    const char* Secim; // Kod, Isim, Fisno, Tarih, Saat, Miktar, Aciklama
};

// The inner join makes the linked Carihar row a condition: a movement with Hareketno 7 gives a row
// only if some Cariharkod is 7. The card is joined loosely, so a missing card costs only Kod and
// Isim.
const char* const kCari =
    "Carikart.Carikod AS Kod, Carikart.Unvan AS Isim, Carihar.Carifisno AS Fisno, Carihar.Tarih "
    "AS Tarih, Carihar.Saat AS Saat, Carihar.Miktar AS Miktar, Carihar.Aciklama AS Aciklama FROM "
    "Kasahar JOIN Carihar ON Carihar.Cariharkod = Kasahar.Hareketno LEFT JOIN Carikart ON "
    "Carikart.Crsirano = Carihar.Crsirano";

// Same shape as the select above, with the amount, date and text taken from Perhar and not from
// Kasahar.
const char* const kPersonel =
    "Personel.Perkod AS Kod, Personel.Perissoy AS Isim, Perhar.PhFisno AS Fisno, Perhar.PhTarih "
    "AS Tarih, Perhar.Phsaat AS Saat, Perhar.PhMiktar AS Miktar, Perhar.Phaciklama AS Aciklama "
    "FROM Kasahar JOIN Perhar ON Perhar.Perharkod = Kasahar.Hareketno LEFT JOIN Personel ON "
    "Personel.Persirano = Perhar.Persirano";

// An instalment collection names its customer in Kodno.
const char* const kMusteri =
    "Musteri.Kod AS Kod, Musteri.Ad AS Isim, Kasahar.Belgeno AS Fisno, Kasahar.Tarih AS Tarih, "
    "Kasahar.Saat AS Saat, Kasahar.Giren AS Miktar, Kasahar.Aciklama AS Aciklama FROM Kasahar "
    "LEFT JOIN Musteri ON Musteri.Sirano = Kasahar.Kodno";

// The amount column follows the direction of the type: 5 reads Cikan, while 6 and 36 read Giren. A
// new type needs only a row here, provided its select keeps the shared aliases.
const MakbuzKaynagi kKaynaklar[] = {
    {1, "Carihar", kCari},
    {2, "Carihar", kCari},
    {20, "Perhar", kPersonel},
    {21, "Perhar", kPersonel},
    {36, "Musteri", kMusteri},
    {5, "Gidertur",
     "Gidertur.Gidkod AS Kod, Gidertur.Aciklama AS Isim, Kasahar.Belgeno AS Fisno, Kasahar.Tarih "
     "AS Tarih, Kasahar.Saat AS Saat, Kasahar.Cikan AS Miktar, Kasahar.Aciklama AS Aciklama FROM "
     "Kasahar LEFT JOIN Gidertur ON Gidertur.Sirano = Kasahar.Kodno"},
    {6, "Gelirtur",
     "Gelirtur.Gelkod AS Kod, Gelirtur.Aciklama AS Isim, Kasahar.Belgeno AS Fisno, Kasahar.Tarih "
     "AS Tarih, Kasahar.Saat AS Saat, Kasahar.Giren AS Miktar, Kasahar.Aciklama AS Aciklama FROM "
     "Kasahar LEFT JOIN Gelirtur ON Gelirtur.Sirano = Kasahar.Kodno"},
};

// The pointer leads into the constant array, so it stays valid and nobody frees it.
const MakbuzKaynagi* kaynak(int Tur) {
    for (const MakbuzKaynagi& k : kKaynaklar)
        if (k.Tur == Tur)
            return &k;
    return nullptr;
}

} // namespace

QVariantMap KasaMakbuzDegiskenleri(ormo::db::Connection& Baglanti, int Sirano, int Tur,
                                   const QString& Haradi) {
    QVariantMap v{
        {QStringLiteral("Kasakod"), QString()},  {QStringLiteral("Sirano"), 0},
        {QStringLiteral("Kod"), QString()},      {QStringLiteral("Isim"), QString()},
        {QStringLiteral("Fisno"), QString()},    {QStringLiteral("Tarih"), QDate::currentDate()},
        {QStringLiteral("Saat"), QString()},     {QStringLiteral("Giren"), 0.0},
        {QStringLiteral("Cikan"), 0.0},          {QStringLiteral("Miktar"), 0.0},
        {QStringLiteral("Aciklama"), QString()}, {QStringLiteral("Mikyaziyla"), QString()},
        {QStringLiteral("Hartip"), Haradi},
    };
    const MakbuzKaynagi* k = kaynak(Tur);
    if (!k)
        return v;
    // Tested before the select is built, since a join to a table the company lacks would fail as a
    // statement.
    if (!Baglanti.tableExists(QString::fromLatin1(k->Tablo)))
        return v;
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Kasahar.Kasakod AS Kasakod, Kasahar.Sirano "
                                               "AS Sirano, ") +
                                    QString::fromLatin1(k->Secim) +
                                    QStringLiteral(" WHERE Kasahar.Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    // Reached also when an inner join finds no partner, not only when the key is unknown; the
    // defaults then go back unchanged.
    if (q.eof())
        return v;
    // Read once, so that the figure and its wording below come from the same number.
    const double miktar = q.asDouble(QStringLiteral("Miktar"));
    v.insert(QStringLiteral("Kasakod"), q.asText(QStringLiteral("Kasakod")));
    v.insert(QStringLiteral("Sirano"), q.asInt(QStringLiteral("Sirano")));
    v.insert(QStringLiteral("Kod"), q.asText(QStringLiteral("Kod")));
    v.insert(QStringLiteral("Isim"), q.asText(QStringLiteral("Isim")));
    v.insert(QStringLiteral("Fisno"), q.asText(QStringLiteral("Fisno")));
    v.insert(QStringLiteral("Tarih"), q.asDate(QStringLiteral("Tarih")));
    v.insert(QStringLiteral("Saat"), q.asText(QStringLiteral("Saat")));
    v.insert(QStringLiteral("Miktar"), miktar);
    v.insert(QStringLiteral("Aciklama"), q.asText(QStringLiteral("Aciklama")));
    v.insert(QStringLiteral("Mikyaziyla"), YaziyaCevir(QString(), QString(), miktar));
    q.close();
    return v;
}
