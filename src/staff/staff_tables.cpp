#include "staff/staff_tables.h"

#include "staff/arac_record.h"

#include "platform/db/table_def.h"
#include "staff/ajanda_servisi.h"
#include "staff/perhar_record.h"
#include "staff/personel_record.h"
#include "staff/plashesap_record.h"

namespace {

struct PersonelHareketTipi {
    int Perhartip;
    const char* Tipprompt;
    const char* Kisaadi; // at most 10
    int Calistipi;       // becomes Phislem: 1 owed to the employee, 2 received by them
    int Nakit;           // 1 moves money through a cash box
    int Phargir;         // 1 offered in the movement list
};

// Only the payment moves cash out of a box; the other cash type brings it in.
const PersonelHareketTipi kTipler[] = {
    {1, "Maaş", "Maaş", 1, 0, 1},
    {2, "Ödeme", "Ödeme", 2, 1, 1},
    {3, "Para Alış", "Para Alış", 1, 1, 1},
    {4, "Pirim", "Pirim", 1, 0, 1},
    {5, "Yol Ücreti", "Yol Ücr.", 1, 0, 1},
    {6, "Özel Avans", "Öz.Avans", 2, 0, 1},
    {7, "Özel Tahakkuk", "Öz.Tahak.", 1, 0, 1},
    {8, "Banka Ödemesi", "Banka Öd.", 2, 0, 0},
};

constexpr int kProgtip = 1;

void tipleriTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t =
        schema.table(QStringLiteral("Phartip"))
            .integer(QStringLiteral("Perhartip"))
            .text(QStringLiteral("Tipprompt"), 50)
            .text(QStringLiteral("Kisaadi"), 10)
            .integer(QStringLiteral("Calistipi"))
            .integer(QStringLiteral("Nakit"))
            .integer(QStringLiteral("Phargir"))
            .integer(QStringLiteral("Progtip"))
            .index(QStringLiteral("Perhartip"), {QStringLiteral("Perhartip")}, true)
            // The staff movements by their kind's short name walk the kinds in that order.
            .index(QStringLiteral("KisaadiPerhartip"),
                   {QStringLiteral("Kisaadi"), QStringLiteral("Perhartip")});
    for (const PersonelHareketTipi& k : kTipler)
        t.row({k.Perhartip, QString::fromUtf8(k.Tipprompt), QString::fromUtf8(k.Kisaadi),
               k.Calistipi, k.Nakit, k.Phargir, kProgtip});
}

} // namespace

void PersonelTablosuTanimla(ormo::db::Schema& schema) {
    // The orders of the card list and the picker (code, name, job title), each closed by the key.
    ormo::db::TableDef& kartlar = PersonelTablosunuTanimla(schema);
    for (const char* alan : {"Perkod", "Perissoy", "Pergorev"})
        kartlar.index(QString::fromLatin1(alan),
                      {QString::fromLatin1(alan), QStringLiteral("Persirano")});
    // The planner's staff (those marked for planning) by name, read from the index alone of
    // the staff: a walk of every card by name held the planner's opening half a second over a
    // hundred thousand cards with none marked.
    kartlar.index(
        QStringLiteral("Planlama"),
        {QStringLiteral("Planlama"), QStringLiteral("Perissoy"), QStringLiteral("Persirano")});
    // So too the sales representatives the van windows offer, and those the representatives'
    // report offers (the sales window's opening walked every card by name for them).
    for (const char* isaret : {"Plasiyer", "Percalbol"})
        kartlar.index(
            QString::fromLatin1(isaret),
            {QString::fromLatin1(isaret), QStringLiteral("Perissoy"), QStringLiteral("Persirano")});
    // The statement reads an employee's movements by date; the cash window finds a movement by
    // its shared key value, the entry dialog by its document number.
    ormo::db::TableDef& hareketler = PerharTablosunuTanimla(schema);
    hareketler.text(QStringLiteral("Muhasebe"), 1)
        .integer(QStringLiteral("Muhfisno"))
        .index(QStringLiteral("Persirano"), {QStringLiteral("Persirano"), QStringLiteral("PhTarih"),
                                             QStringLiteral("Perharkod")})
        .index(QStringLiteral("PhFisno"), {QStringLiteral("PhFisno")})
        .index(QStringLiteral("Keyvalue"), {QStringLiteral("Keyvalue")})
        .index(QStringLiteral("Kasaharno"), {QStringLiteral("Kasaharno")})
        // A type's movements of a period, summed over the index alone (the general status).
        .index(QStringLiteral("PhturTarih"),
               {QStringLiteral("Phtur"), QStringLiteral("PhTarih"), QStringLiteral("PhMiktar")});
    // The orders of the movement list, each closed by the key; a joined table's order reads
    // its groups by the joining column.
    for (const char* alan : {"PhTarih", "PhMiktar", "Phaciklama", "Muhasebe", "Phtur", "Muhfisno"})
        hareketler.index(QStringLiteral("Liste") + QString::fromLatin1(alan),
                         {QString::fromLatin1(alan), QStringLiteral("Perharkod")});
    hareketler.index(QStringLiteral("ListePersirano"),
                     {QStringLiteral("Persirano"), QStringLiteral("Perharkod")});
    tipleriTanimla(schema);
    schema.table(QStringLiteral("Tspirgr"))
        .counter(QStringLiteral("Sirano"))
        .text(QStringLiteral("Grupkod"), 5)
        .real(QStringLiteral("Basfiy"))
        .real(QStringLiteral("Bitfiy"))
        .text(QStringLiteral("Aciklama"), 40)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
    AracTablolariTanimla(schema);
    AjandaTablolariTanimla(schema);
    PlashesapTablosuTanimla(schema);
}
