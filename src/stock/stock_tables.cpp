#include "stock/stock_tables.h"

#include "platform/db/table_def.h"
#include "stock/card_extras_records.h"
#include "stock/stok_kart_kaydet.h"
#include "stock/stokhar_record.h"
#include "stock/stokkart_record.h"

namespace {

struct HareketTipi {
    int Sthartip;
    const char* Tipprompt; // at most 20
    const char* Kisaadi;   // at most 10
    int Calistipi;         // 1 in, 2 out
    int Chartip;           // the current-account type it posts, 0 none
    int Stduz;             // 1 entered in the movement list, 2 owned by Orijin, 0 neither
    const char* Orijin;    // at most 15, read in "Bu Hareketi ... Kısmından Düzeltebilirsiniz"
};

// Hand-entered types with an account post the stock type 35 on it; the cash sale also settles
// it (36 with its cash row). Types written by a document post nothing of their own: the
// document keeps its account movement.
const HareketTipi kTipler[] = {
    {1, "Genel Giriş", "Giriş", 1, 35, 1, "Stok"},
    {2, "Genel Çıkış", "Çıkış", 2, 35, 1, "Stok"},
    {3, "Perakende Satış", "Perakende", 2, 35, 1, "Stok"},
    {4, "Girişten İade", "Giriş İade", 1, 35, 1, "Stok"},
    {5, "Çıkıştan İade", "Çıkış İade", 2, 35, 1, "Stok"},
    {7, "Peşin Satış", "Peşin Sat.", 2, 35, 1, "Stok"},
    {12, "Açılış Miktarı", "Açılış", 1, 0, 2, "Stok Kart"},
    {13, "Alış Faturası", "Alış Fat.", 1, 0, 2, "Fatura"},
    {14, "Satış Faturası", "Satış Fat.", 2, 0, 2, "Fatura"},
    {15, "Satış İade Faturası", "Sat.İade", 1, 0, 2, "Fatura"},
    {16, "Alış İade Faturası", "Alış İade", 2, 0, 2, "Fatura"},
    {17, "Sayım Eksiği", "Sayım Eks.", 2, 0, 2, "Sayım"},
    {18, "Sayım Fazlası", "Sayım Faz.", 1, 0, 2, "Sayım"},
    {30, "Alış İrsaliyesi", "Alış İrs.", 1, 0, 2, "İrsaliye"},
    {31, "Satış İrsaliyesi", "Satış İrs.", 2, 0, 2, "İrsaliye"},
    {40, "Hızlı Satış", "Hızlı Sat.", 2, 35, 1, "Stok"},
    {60, "Araç Yakıt Çıkışı", "Araç Yakıt", 2, 0, 2, "Araç"},
    {70, "Üretimden Giriş", "Üret.Giriş", 1, 0, 2, "Üretim"},
    {71, "Üretime Çıkış", "Üret.Çıkış", 2, 0, 2, "Üretim"},
    {131, "Bekleyen Üretim", "Bek.Üretim", 2, 0, 0, "Üretim"},
};

// Every row passes both edition filters (series level 3, program type 35).
constexpr int kProgtip = 1;

void shartipTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t =
        schema.table(QStringLiteral("Shartip"))
            .integer(QStringLiteral("Sthartip"))
            .text(QStringLiteral("Tipprompt"), 30)
            .text(QStringLiteral("Kisaadi"), 10)
            .integer(QStringLiteral("Calistipi"))
            .integer(QStringLiteral("Chartip"))
            .integer(QStringLiteral("Stduz"))
            .text(QStringLiteral("Orijin"), 15)
            .integer(QStringLiteral("Progtip"))
            .index(QStringLiteral("Sthartip"), {QStringLiteral("Sthartip")}, true);
    for (const HareketTipi& h : kTipler)
        t.row({h.Sthartip, QString::fromUtf8(h.Tipprompt), QString::fromUtf8(h.Kisaadi),
               h.Calistipi, h.Chartip, h.Stduz, QString::fromUtf8(h.Orijin), kProgtip});
}

} // namespace

void StokTablolariTanimla(ormo::db::Schema& schema) {
    StokkartTablosuTanimla(schema);
    StokharTablosuTanimla(schema);
    shartipTanimla(schema);
    KartEkTablolariTanimla(schema);
    FiyatdegTablosuTanimla(schema);
}
