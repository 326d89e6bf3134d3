/*
 * Gives each stock movement of a date range the price its card holds in Fiyat4. One condition text
 * serves the list's query, the count and the paged reading, so all three choose the same
 * movements. The re-pricing walks the movements in key order a page at a time, and each one is
 * loaded, completed with its type's fields, priced and saved through StokHareketServisi.
 */
#include "stock/stok_hareket_fiyatlandir.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "stock/stock_movement_service.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Movements read per page: 2500 of them come as 1000, 1000 and 500, and a fourth, empty page ends
// the loop.
constexpr int kSayfa = 1000;

// The inner joins leave out a movement whose card or type row does not exist. The leading space
// lets the text follow a column list.
const QString kKosul = QStringLiteral(
    " FROM Stokhar JOIN Stokkart ON Stokkart.Stsirano = Stokhar.Stsirano JOIN Shartip ON "
    "Shartip.Sthartip = Stokhar.Sttur WHERE Stokhar.Sttarih BETWEEN :Bas AND :Bit AND "
    "Shartip.Stduz = 1");

} // namespace

QString FiyatlandirilacakHareketlerSql() {
    return QStringLiteral("SELECT Stokhar.*, Stokkart.*, Shartip.Stduz") + kKosul;
}

int StokHareketleriniFiyatlandir(ormo::db::Connection& Baglanti, const QDate& Bas, const QDate& Bit,
                                 const std::function<void(int, int)>& Ilerleme) {
    // Everything counted or collected is declared inside, so a retried attempt starts from zero;
    // Ilerleme may then be told smaller numbers again.
    return ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query sayi(Baglanti, QStringLiteral("SELECT COUNT(*) AS Adet") + kKosul);
        sayi.bindDate(QStringLiteral("Bas"), Bas).bindDate(QStringLiteral("Bit"), Bit);
        sayi.open();
        const int toplam = sayi.asInt(QStringLiteral("Adet"));
        sayi.close();
        // Pages continue after the last key rather than by offset. Saving a new price changes
        // nothing the condition tests, so no row slips between pages.
        ormo::db::Query sayfa(Baglanti, QStringLiteral("SELECT Stokhar.Stharkod, Stokkart.Fiyat4") +
                                            kKosul +
                                            QStringLiteral(" AND Stokhar.Stharkod > :Son ORDER BY "
                                                           "Stokhar.Stharkod LIMIT ") +
                                            QString::number(kSayfa));
        // The type list positioned on each movement's type: one open row per type met.
        std::map<int, std::unique_ptr<ormo::db::Query>> tipler;
        // The reference is to the map's own slot, so the query made here stays there and serves
        // later movements of the same type.
        const auto tip = [&](int Sthartip) -> const ormo::db::Query& {
            std::unique_ptr<ormo::db::Query>& q = tipler[Sthartip];
            if (!q) {
                q = std::make_unique<ormo::db::Query>(
                    Baglanti, QStringLiteral("SELECT * FROM Shartip WHERE Sthartip = :Sthartip"));
                q->bind(QStringLiteral("Sthartip"), Sthartip);
                q->open();
            }
            return *q;
        };
        StokHareketServisi servis(Baglanti);
        std::vector<std::pair<int, double>> satirlar;
        int son = -1, yapilan = 0;
        for (;;) {
            satirlar.clear();
            sayfa.bindDate(QStringLiteral("Bas"), Bas)
                .bindDate(QStringLiteral("Bit"), Bit)
                .bind(QStringLiteral("Son"), son);
            // The page is copied out and the query closed before the first save, so no reading is
            // open while movements are written.
            for (sayfa.open(); !sayfa.eof(); sayfa.next())
                satirlar.emplace_back(sayfa.asInt(QStringLiteral("Stharkod")),
                                      sayfa.asDouble(QStringLiteral("Fiyat4")));
            sayfa.close();
            if (satirlar.empty())
                break;
            for (const auto& [stharkod, fiyat] : satirlar) {
                StokHarBilgi h;
                servis.StokHareketGetir(stharkod, h);
                // The type row is chosen by h.Sttur, so the movement must be read first; the price
                // is set last, just before the save.
                StokHareketTipYukle(tip(h.Sttur), h);
                h.Stfiyat = fiyat;
                servis.StokHareketKaydet(h, 2, false);
            }
            // The rows come in key order, so the last one holds the highest key: after 5230 the
            // next page asks for keys above 5230.
            son = satirlar.back().first;
            yapilan += int(satirlar.size());
            if (Ilerleme)
                Ilerleme(yapilan, toplam);
        }
        return yapilan;
    });
}
