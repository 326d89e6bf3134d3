/*
 * Declares the cash side's tables in the schema and fills the table of cash movement types.
 * KasaTablolariTanimla is the one entry point: helpers here define Kasahtip, Genelgid and
 * Genelgel, and the same schema is passed to other modules for the rest. Each helper gets its
 * table from the schema, adds the columns and then the indexes that name them. The rows of
 * Kasahtip come from kTipler, so a movement type is added or changed there and not in the code
 * that declares the table.
 */
#include "cashbank/cash_tables.h"

#include "cashbank/bank_tables.h"
#include "cashbank/gelir_gider_turleri.h"
#include "cashbank/gider_tablolari.h"
#include "cashbank/kasa_record.h"
#include "cashbank/kasahar_record.h"
#include "cashbank/para_hesabi.h"
#include "platform/db/table_def.h"

namespace {

// One row of Kasahtip as it stands in kTipler. The members follow the table's columns except
// Progtip, which is the same for every type and is put in when the row is added.
struct KasaHareketTipi {
    // The type's number and the key of its row, under an index of the same name. The numbers have
    // gaps (6 is followed by 12), so a type cannot be used as a position in kTipler.
    int Kasahtip;
    const char* Tipprompt;
    // The limit counts characters, not bytes: "Devir Çık." is exactly 10 characters but takes 12
    // bytes in UTF-8.
    const char* Kisaadi; // at most 10
    int Calistipi;       // the Islem an entered slip takes
    int Hartur;          // the partner-area type the cash window opens, 0 none
    // A transfer shows the difference: 88 has 1 and can be chosen, while its entry side 89 has 0.
    // Types such as 12 or 36 have 0 as well.
    int Duzelt;          // 1 offered by the cash window
    // Read together with Ytlhar. A currency purchase is split over the two kinds of box: 84 has 0
    // and 1, so it is offered for a home-currency box, and 85 has 1 and 0, so it is offered for a
    // foreign-currency one. Type 88 has 1 in both and suits either.
    int Dovhar;          // 1 offered for a foreign-currency box
    int Ytlhar;          // 1 offered for a home-currency box
};

// Entered slips follow their counter movements: 1 with Cikan, 2 with Giren. Current-account
// rows 1 and 2 are written with Islem equal to Tur.
const KasaHareketTipi kTipler[] = {
    {1, "Nakit Tahsilat", "Tahsilat", 1, 1, 1, 1, 1},
    {2, "Nakit Ödeme", "Ödeme", 2, 2, 1, 1, 1},
    {3, "Bankaya Yatırılan", "Bankaya", 1, 1, 1, 1, 1},
    {4, "Bankadan Çekilen", "Bankadan", 2, 2, 1, 1, 1},
    {5, "Genel Gider", "Gider", 1, 0, 1, 1, 1},
    {6, "Genel Gelir", "Gelir", 2, 0, 1, 1, 1},
    {12, "Çek Tahsili", "Çek Tah.", 2, 0, 0, 1, 1},
    {13, "Senet Tahsili", "Senet Tah.", 2, 0, 0, 1, 1},
    {14, "Senet Ödemesi", "Senet Öd.", 1, 0, 0, 1, 1},
    {20, "Personele Ödeme", "Per.Ödeme", 1, 2, 1, 1, 1},
    {21, "Personelden Nakit Alış", "Per.Alış", 2, 3, 1, 1, 1},
    {35, "Sözleşme Peşinatı", "Peşinat", 1, 0, 0, 1, 1},
    {36, "Taksit Tahsili", "Taksit", 2, 0, 0, 1, 1},
    {37, "Gider Fişi Ödemesi", "Gid.Fişi", 1, 0, 0, 1, 1},
    {38, "Gider Faturası Ödemesi", "Gid.Fat.", 1, 0, 0, 1, 1},
    {40, "Vardiya Ön Ödemesi", "Vardiya", 1, 0, 0, 1, 1},
    {45, "Şirket Kartı Ödemesi", "Kart Öd.", 1, 0, 0, 1, 1},
    {84, "Döviz Alış", "Döv.Alış", 1, 0, 1, 0, 1},
    {85, "Döviz Alış Girişi", "Döv.Giriş", 2, 0, 1, 1, 0},
    {86, "Döviz Satış", "Döv.Satış", 2, 0, 1, 0, 1},
    {87, "Döviz Satış Çıkışı", "Döv.Çıkış", 1, 0, 1, 1, 0},
    {88, "Kasa Virman Hareketi", "Virman", 1, 0, 1, 1, 1},
    {89, "Kasa Virman Girişi", "Vir.Giriş", 2, 0, 0, 1, 1},
    {90, "Kasa Açığı", "Açık", 2, 0, 1, 1, 1},
    {91, "Kasa Fazlası", "Fazla", 1, 0, 1, 1, 1},
    {92, "Başka Şirkete Devir", "Devir Çık.", 1, 0, 0, 1, 1},
    {93, "Başka Şirketten Devir", "Devir Gir.", 2, 0, 0, 1, 1},
    {98, "Kasa Açılış Hareketi", "Açılış", 2, 0, 1, 1, 1},
};

// Every row passes the cash window's program-type filter (35).
constexpr int kProgtip = 1;

// Columns and rows are declared together, and the rows are given by position, so the order of the
// columns here is binding for the loop at the end.
void kasahtipTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t =
        schema.table(QStringLiteral("Kasahtip"))
            .integer(QStringLiteral("Kasahtip"))
            .text(QStringLiteral("Tipprompt"), 50)
            .text(QStringLiteral("Kisaadi"), 10)
            .integer(QStringLiteral("Calistipi"))
            .integer(QStringLiteral("Hartur"))
            .integer(QStringLiteral("Duzelt"))
            .integer(QStringLiteral("Progtip"))
            .integer(QStringLiteral("Dovhar"))
            .integer(QStringLiteral("Ytlhar"))
            .index(QStringLiteral("Kasahtip"), {QStringLiteral("Kasahtip")}, true);
    // The values must stand in the order of the columns above, with kProgtip between Duzelt and
    // Dovhar. Type 84 becomes 84, its two texts, 1, 0, 1, 1, 0, 1: the fourth of these numbers
    // after the texts is Progtip, the last two are Dovhar and Ytlhar. The texts are decoded as
    // UTF-8 because they hold Turkish letters.
    for (const KasaHareketTipi& k : kTipler)
        t.row({k.Kasahtip, QString::fromUtf8(k.Tipprompt), QString::fromUtf8(k.Kisaadi),
               k.Calistipi, k.Hartur, k.Duzelt, kProgtip, k.Dovhar, k.Ytlhar});
}

// The six audit columns, opened by and changed by with date and time, added in one place so that
// Genelgid and Genelgel have them under equal names and widths. The five characters of the times
// fit "hh:mm".
void damgalar(ormo::db::TableDef& t) {
    t.text(QStringLiteral("Acan"), 8)
        .date(QStringLiteral("Actarih"))
        .text(QStringLiteral("Acsaat"), 5)
        .text(QStringLiteral("Degistiren"), 8)
        .date(QStringLiteral("Degtarih"))
        .text(QStringLiteral("Degsaat"), 5);
}

// Expense lines, also the lines of expense invoices and slips; Yevmiyeno is kept by ledger
// posting.
void genelgidTanimla(ormo::db::Schema& schema) {
    // The chain ends after Referans and its table is kept in t, because damgalar needs the table
    // itself to append to. What follows goes on adding to the same table.
    ormo::db::TableDef& t = schema.table(QStringLiteral("Genelgid"))
                                .integer(QStringLiteral("Sirano"))
                                .integer(QStringLiteral("Gidsirano"))
                                .date(QStringLiteral("Tarih"))
                                .date(QStringLiteral("Vade"))
                                .text(QStringLiteral("Saat"), 5)
                                .text(QStringLiteral("Fisno"), 10)
                                .text(QStringLiteral("Ozkod"), 5)
                                .integer(QStringLiteral("Fistip"))
                                .integer(QStringLiteral("Fisbasno"))
                                .integer(QStringLiteral("Satirno"))
                                .text(QStringLiteral("Aciklama"), 40)
                                .integer(QStringLiteral("Crsirano"))
                                .integer(QStringLiteral("Persirano"))
                                .integer(QStringLiteral("Iskodu"))
                                .integer(QStringLiteral("Aracsira"))
                                .real(QStringLiteral("Miktar"))
                                .real(QStringLiteral("Bruttutar"))
                                .integer(QStringLiteral("Kdvorani"))
                                .real(QStringLiteral("Kdvtutari"))
                                .real(QStringLiteral("Iskoran"))
                                .real(QStringLiteral("Isktutar"))
                                .integer(QStringLiteral("Dovsirano"))
                                .real(QStringLiteral("Dovkur"))
                                .real(QStringLiteral("Doviz"))
                                .integer(QStringLiteral("Kasasira"))
                                .integer(QStringLiteral("Kasaharno"))
                                .integer(QStringLiteral("Kaynak"))
                                .integer(QStringLiteral("Kaynaksira"))
                                .integer(QStringLiteral("Sirketkkarti"))
                                .integer(QStringLiteral("Karsisira"))
                                .smallint(QStringLiteral("Duzelt"))
                                .text(QStringLiteral("Referans"), 20);
    damgalar(t);
    // GidsiranoTarih begins with Gidsirano, so a search by type alone can use it too and the plain
    // index Gidsirano is retired. Fisnosira takes the place of Fisno in the same way. Changing the
    // first column of either would leave those searches without an index.
    t.integer(QStringLiteral("Yevmiyeno"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Fisbasno"), {QStringLiteral("Fisbasno")})
        .index(QStringLiteral("Kaynak"), {QStringLiteral("Kaynak"), QStringLiteral("Kaynaksira")})
        // A type's expenses by date, with what the work-order report's sums test and add.
        .index(QStringLiteral("GidsiranoTarih"),
               {QStringLiteral("Gidsirano"), QStringLiteral("Tarih"), QStringLiteral("Ozkod"),
                QStringLiteral("Miktar")})
        .retireIndex(QStringLiteral("Gidsirano"))
        // The expense list's orders, each closed by the key as the list closes it; the kind
        // after them picks the slips from the index alone, when the list counts them.
        .index(QStringLiteral("Fisnosira"),
               {QStringLiteral("Fisno"), QStringLiteral("Sirano"), QStringLiteral("Fistip")})
        .retireIndex(QStringLiteral("Fisno"))
        .index(QStringLiteral("Tarihsira"),
               {QStringLiteral("Tarih"), QStringLiteral("Sirano"), QStringLiteral("Fistip")})
        .index(QStringLiteral("Karsisira"), {QStringLiteral("Karsisira"), QStringLiteral("Tarih")});
    // The expense list's other orders of the slip's own columns, the kind after them as above,
    // and of the columns that join a looked-up table: its orders of that table's column read
    // the slips of one looked-up row at a time.
    for (const char* alan : {"Aciklama", "Bruttutar", "Isktutar", "Kdvtutari", "Saat", "Miktar",
                             "Vade", "Gidsirano", "Kasasira", "Yevmiyeno"})
        t.index(QString::fromLatin1(alan) + QStringLiteral("Sira"),
                {QString::fromLatin1(alan), QStringLiteral("Sirano"), QStringLiteral("Fistip")});
    // The kind leads here, while in the indexes above it comes last. Those follow an order of the
    // list and test the kind on the way; this one goes straight to the slips of one kind and
    // yields them by Sirano.
    t.index(QStringLiteral("FistipSira"), {QStringLiteral("Fistip"), QStringLiteral("Sirano")});
}

void genelgelTanimla(ormo::db::Schema& schema) {
    // Built like Genelgid, with Fisno, Ozkod and Aciklama at the same widths, but not column for
    // column: where that table has the integer Crsirano, this one has the text Carikod, so a query
    // on that column cannot be shared between them.
    ormo::db::TableDef& t = schema.table(QStringLiteral("Genelgel"))
                                .integer(QStringLiteral("Sirano"))
                                .text(QStringLiteral("Fisno"), 10)
                                .integer(QStringLiteral("Gelsirano"))
                                .date(QStringLiteral("Tarih"))
                                .text(QStringLiteral("Saat"), 5)
                                .real(QStringLiteral("Miktar"))
                                .text(QStringLiteral("Aciklama"), 40)
                                .text(QStringLiteral("Ozkod"), 5)
                                .smallint(QStringLiteral("Duzelt"))
                                .text(QStringLiteral("Carikod"), 15)
                                .integer(QStringLiteral("Kasasira"))
                                .integer(QStringLiteral("Kasaharno"))
                                .text(QStringLiteral("Karsimuhhes"), 20)
                                .integer(QStringLiteral("Kdvorani"))
                                .integer(QStringLiteral("Gelirtur"))
                                .integer(QStringLiteral("Iskodu"))
                                .text(QStringLiteral("Keyvalue"), 20);
    // Same split as in Genelgid: the stamps go in between the table's own columns and Yevmiyeno.
    damgalar(t);
    // Each index holds a single column, so rows are found by key, by Gelsirano or by slip number;
    // an order by Tarih is not served by any of them.
    t.integer(QStringLiteral("Yevmiyeno"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Gelsirano"), {QStringLiteral("Gelsirano")})
        .index(QStringLiteral("Fisno"), {QStringLiteral("Fisno")});
}

} // namespace

// The schema goes by reference through all nine calls, which add to one description. Three of them
// are the helpers above, the other six belong to the included headers. A helper added to the
// anonymous namespace has no effect until it is called here, since nothing outside can reach it.
void KasaTablolariTanimla(ormo::db::Schema& schema) {
    KasaTablosuTanimla(schema);
    KasaharTablosuTanimla(schema);
    BankaTablolariTanimla(schema);
    kasahtipTanimla(schema);
    genelgidTanimla(schema);
    genelgelTanimla(schema);
    GiderTablolariTanimla(schema);
    GelirGiderTurTablolariTanimla(schema);
    ParaHesabiTablosuTanimla(schema);
}
