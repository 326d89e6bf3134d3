/*
 * Declares the bank tables in the schema. Three come from functions of their own; Bhartip, the
 * list of bank movement types, is defined here together with its fixed rows.
 */
#include "cashbank/bank_tables.h"

#include "cashbank/banka_komisyon_orani.h"
#include "cashbank/bankahar_record.h"
#include "cashbank/bankalar_record.h"
#include "platform/db/table_def.h"

namespace {

struct BankaHareketTipi {
    int Bhartip;
    const char* Tipprompt; // at most 20
    const char* Kisaadi;   // at most 10
    int Calistipi;         // 1 money into Hesap, 2 out of it
    int Nakit;             // 1 also a cash movement
    int Bankduz;           // 1 entered in the bank movement window
};

// The key is written out in each row and does not follow from the position: 16 is not used, so
// "Fon Satışı" is the 18th row but has key 19. Calistipi decides the direction, as with 1 for
// "Gel.Havale" coming in and 2 for "Gön.Havale" going out.
const BankaHareketTipi kTipler[] = {
    {1, "Nakit Yatan", "Nak.Yatan", 1, 1, 1},
    {2, "Nakit Çekilen", "Nak.Çekil.", 2, 1, 1},
    {3, "Verilen Çek Ödemesi", "Çek Ödeme", 2, 0, 0},
    {4, "Bize Gelen Havale", "Gel.Havale", 1, 0, 1},
    {5, "Gönderdiğimiz Havale", "Gön.Havale", 2, 0, 1},
    {6, "Banka Virman Fişi", "Virman", 2, 0, 1},
    {7, "Çek Tahsili", "Çek Tahs.", 1, 0, 0},
    {8, "K.Kartı Tahsilatı", "K.K.Tahs.", 1, 0, 0},
    {9, "Banka Gider Fişi", "Gider", 2, 0, 1},
    {10, "Senet Tahsili", "Sen.Tahs.", 1, 0, 0},
    {11, "Bloke Çözümü", "Bloke Çöz.", 2, 0, 1},
    {12, "Diğer Hareket", "Diğer", 1, 0, 0},
    {13, "Personele Ödeme", "Per.Ödeme", 2, 0, 0},
    {14, "K.Kartı Komisyonu", "K.K.Kom.", 2, 0, 0},
    {15, "Döviz Bozdurma", "Döv.Bozd.", 2, 0, 1},
    {17, "Banka Gelir Fişi", "Gelir", 1, 0, 1},
    {18, "Fon Alışı", "Fon Alış", 2, 0, 1},
    {19, "Fon Satışı", "Fon Satış", 1, 0, 1},
};

// Every row passes the lists' series filter (3).
constexpr int kProgtip = 1;

void bhartipTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t =
        schema.table(QStringLiteral("Bhartip"))
            .integer(QStringLiteral("Bhartip"))
            .text(QStringLiteral("Tipprompt"), 50)
            .text(QStringLiteral("Kisaadi"), 10)
            .integer(QStringLiteral("Calistipi"))
            .integer(QStringLiteral("Nakit"))
            .integer(QStringLiteral("Bankduz"))
            .integer(QStringLiteral("Progtip"))
            .index(QStringLiteral("Bhartip"), {QStringLiteral("Bhartip")}, true);
    // Values are given by position, in the order the columns are declared above, so a new column
    // needs its value at the same place here. The texts hold Turkish letters, hence fromUtf8.
    for (const BankaHareketTipi& b : kTipler)
        t.row({b.Bhartip, QString::fromUtf8(b.Tipprompt), QString::fromUtf8(b.Kisaadi), b.Calistipi,
               b.Nakit, b.Bankduz, kProgtip});
}

} // namespace

void BankaTablolariTanimla(ormo::db::Schema& schema) {
    BankalarTablosuTanimla(schema);
    BankaharTablosuTanimla(schema);
    bhartipTanimla(schema);
    BankaKomisyonTablosuTanimla(schema);
}
