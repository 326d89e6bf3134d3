/*
 * Describes the current-account tables to a schema object and supplies the rows that go with two
 * of them. The movement kinds sit in one constant array, which is copied row by row into the
 * Chartip definition; the meeting manners are a short list numbered as it is added. One public
 * function runs the local helpers and those of the included headers against the same schema, so
 * all their definitions gather there. Row values are positional and must follow the order in which
 * the columns were declared.
 */
#include "accounts/account_tables.h"

#include "accounts/carihar_record.h"
#include "accounts/carikart_record.h"
#include "accounts/closing_meeting_transfer_records.h"
#include "accounts/stoklu_ekstre.h"
#include "platform/db/table_def.h"

namespace {

// One movement kind as it is seeded. Type 13, for example, is a credit that a document writes:
// Calistipi 1, Chargir 0, Carduz 2, and its Orijin makes the message read "Bu Hareketi Fatura
// Kısmından Düzeltebilirsiniz".
struct HareketTipi {
    // Distinct throughout kTipler, with gaps such as 9 and 10. It is the index key and the column
    // given to seedMissingBy, so a new kind needs an unused number and renumbering a row turns it
    // into another kind.
    int Carhartip;
    // The Chartip column takes 30, but the tighter limit of 20 is the one to keep; "Gönderdiğimiz
    // Havale" already uses all 20.
    const char* Tipprompt; // at most 20: closing rows keep 20
    int Calistipi;         // 1 credit, 2 debit
    int Chargir;           // 1 entered by hand
    const char* Kisaadi;   // at most 10
    const char* Orijin;    // at most 15, read in "Bu Hareketi ... Kısmından Düzeltebilirsiniz"
    int Carduz;            // 2 changed only in the owning area
};

// Hand-entered types are Chargir 1; types written by a document are Chargir 0 (the document
// keeps its own closing rows) and Carduz 2. Type 3 is also 0: the closing rebuild already adds
// its debit rows on their own.
const HareketTipi kTipler[] = {
    {1, "Nakit Tahsilat", 1, 1, "Tahsilat", "Cari", 1},
    {2, "Nakit Ödeme", 2, 1, "Ödeme", "Cari", 1},
    {3, "Borç Fişi", 2, 0, "Borç Fişi", "Cari", 1},
    {4, "Alacak Fişi", 1, 1, "Alacak F.", "Cari", 1},
    {5, "Alacak Dekontu", 1, 1, "Al.Dekont", "Cari", 1},
    {6, "Borç Dekontu", 2, 1, "Br.Dekont", "Cari", 1},
    {7, "Elden Tahsilat", 1, 1, "Elden Tah.", "Cari", 1},
    {8, "Elden Ödeme", 2, 1, "Elden Öd.", "Cari", 1},
    {11, "Alınan Virman", 1, 0, "Al.Virman", "Virman", 2},
    {12, "Verilen Virman", 2, 0, "Ver.Virman", "Virman", 2},
    {13, "Alış Faturası", 1, 0, "Alış Fat.", "Fatura", 2},
    {14, "Satış Faturası", 2, 0, "Satış Fat.", "Fatura", 2},
    {15, "Satış İade Faturası", 1, 0, "Sat.İade", "Fatura", 2},
    {16, "Alış İade Faturası", 2, 0, "Alış İade", "Fatura", 2},
    {17, "Alınan Çek", 1, 0, "Al.Çek", "Çek", 2},
    {18, "Verilen Çek", 2, 0, "Ver.Çek", "Çek", 2},
    {20, "Alınan Senet", 1, 0, "Al.Senet", "Senet", 2},
    {21, "Verilen Senet", 2, 0, "Ver.Senet", "Senet", 2},
    {22, "Tahsilat Makbuzu", 1, 1, "T.Makbuzu", "Cari", 1},
    {23, "Tediye Makbuzu", 2, 1, "Td.Makbuzu", "Cari", 1},
    {24, "Mahsup Fişi", 2, 1, "Mahsup", "Cari", 1},
    {28, "Diğer Ödeme", 2, 1, "Diğer Öd.", "Cari", 1},
    {29, "Çek Cirosu", 2, 0, "Çek Ciro", "Çek", 2},
    {30, "Çek İadesi", 2, 0, "Çek İade", "Çek", 2},
    {31, "Çek Geri Alımı", 1, 0, "Çek Geri", "Çek", 2},
    {32, "Alınan Çek Bordrosu", 1, 0, "Al.Bordro", "Çek Bordrosu", 2},
    {33, "Verilen Çek Bordrosu", 2, 0, "Ver.Bordro", "Çek Bordrosu", 2},
    {34, "Çek İade Bordrosu", 2, 0, "İade Brd.", "Çek Bordrosu", 2},
    {35, "Stok Hareketi", 2, 0, "Stok Har.", "Stok", 2},
    {36, "Peşin Satış Tahsilat", 1, 0, "Peşin Tah.", "Stok", 2},
    {38, "Hizmet Alacağı", 1, 1, "Hiz.Alacak", "Cari", 1},
    {40, "Diğer Tahsilat", 1, 1, "Diğer Tah.", "Cari", 1},
    {42, "Senet Cirosu", 2, 0, "Senet Ciro", "Senet", 2},
    {43, "Senet İadesi", 2, 0, "Senet İade", "Senet", 2},
    {44, "Senet Geri Alımı", 1, 0, "Senet Geri", "Senet", 2},
    {47, "Gönderdiğimiz Havale", 2, 0, "Gön.Havale", "Banka", 2},
    {48, "Bize Gelen Havale", 1, 0, "Gel.Havale", "Banka", 2},
    {49, "Fatura KDV Tutarı", 2, 0, "Fat.KDV", "Fatura", 2},
    {54, "Devir Alacak", 1, 1, "Dev.Alacak", "Cari", 1},
    {55, "Devir Borç", 2, 1, "Dev.Borç", "Cari", 1},
    {68, "Araç Ödeme", 2, 0, "Araç Öd.", "Araç", 2},
    {69, "Araç Tahsilatı", 1, 0, "Araç Tah.", "Araç", 2},
    {72, "Çeşitli Ödeme", 2, 1, "Çeş.Ödeme", "Cari", 1},
    {73, "Araç Hareketi", 1, 0, "Araç Har.", "Araç", 2},
    {84, "Şirket Kredi Kartı", 2, 1, "Şirk.K.K.", "Cari", 1},
    {85, "Kredi Kartı Tahsilat", 1, 1, "K.K.Tah.", "Cari", 1},
    {86, "Kur Farkı Alacak", 1, 1, "Kur F.Al.", "Cari", 1},
    {87, "Kur Farkı Borç", 2, 1, "Kur F.Br.", "Cari", 1},
    {88, "Yuvarlama Farkı", 2, 1, "Yuvarlama", "Cari", 1},
    {89, "Akaryakıt Veresiye", 2, 0, "Akaryakıt", "Akaryakıt", 2},
    {91, "Gider Faturası", 1, 0, "Gider Fat.", "Gider Faturası", 2},
    {101, "Bilet Alışı", 1, 0, "Bilet", "Acente", 2},
};

// Every row passes both edition filters (series level 3, program type 35).
constexpr int kProgtip = 1;

void chartipTanimla(ormo::db::Schema& schema) {
    // Held by reference because the rows are added after the chain has ended; they have to reach
    // the definition that belongs to the schema, not a copy of it.
    ormo::db::TableDef& t =
        schema.table(QStringLiteral("Chartip"))
            .integer(QStringLiteral("Carhartip"))
            .text(QStringLiteral("Tipprompt"), 30)
            .integer(QStringLiteral("Calistipi"))
            .integer(QStringLiteral("Chargir"))
            .text(QStringLiteral("Kisaadi"), 10)
            .text(QStringLiteral("Orijin"), 15)
            .integer(QStringLiteral("Carduz"))
            .integer(QStringLiteral("Progtip"))
            .index(QStringLiteral("Carhartip"), {QStringLiteral("Carhartip")}, true)
            // The account movements by their kind's short name walk the kinds in that order.
            .index(QStringLiteral("KisaadiCarhartip"),
                   {QStringLiteral("Kisaadi"), QStringLiteral("Carhartip")})
            .seedMissingBy(QStringLiteral("Carhartip"));
    // The values follow the column order above, with the shared kProgtip last, so a new column
    // needs its value at the same position here. fromUtf8 turns each Turkish letter into one
    // character, which is how the length limits are counted.
    for (const HareketTipi& h : kTipler)
        t.row({h.Carhartip, QString::fromUtf8(h.Tipprompt), h.Calistipi, h.Chargir,
               QString::fromUtf8(h.Kisaadi), QString::fromUtf8(h.Orijin), h.Carduz, kProgtip});
}

// The manners of a meeting; a new company starts with the usual ones, users add their own.
void gorsekliTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(QStringLiteral("Gorsekli"))
                                .integer(QStringLiteral("Sirano"))
                                .text(QStringLiteral("Aciklama"), 30)
                                .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
    // Numbers come from the position in the list: Telefon gets 1 and Faks 5. A manner inserted in
    // the middle would shift the numbers after it, so new ones belong at the end.
    int sira = 0;
    for (const char* a : {"Telefon", "Yüz Yüze", "Ziyaret", "E-Posta", "Faks"})
        t.row({++sira, QString::fromUtf8(a)});
}

} // namespace

// Only this function is visible outside the file. A further account table needs its helper called
// here to become part of the schema.
void CariTablolariTanimla(ormo::db::Schema& schema) {
    CarikartTablosuTanimla(schema);
    CariharTablosuTanimla(schema);
    chartipTanimla(schema);
    KapatmaGorusmeVirmanTablolariTanimla(schema);
    gorsekliTanimla(schema);
    FasonfatfisTablosuTanimla(schema);
}
