/*
 * Changes one of the six card prices in bulk by way of the work table Dsayim. Loading copies the
 * cards that pass the filter, with the chosen price in both Fiyat and Sayilan; the percentage and
 * single-card edits then touch Sayilan alone, and saving writes to Stokkart the rows where the two
 * differ. The work table does not record which price was loaded, so the caller must pass the same
 * Fiyatno to each step.
 */
#include "stock/stok_fiyat_degisimi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "stock/stock_error.h"

#include <utility>
#include <vector>

namespace {

const QString kTablo = QStringLiteral("Dsayim");
constexpr int kSayfa = 1000;

} // namespace

// The result is joined into SQL text, where a column name cannot be bound, so the range check
// limits it to Fiyat1 to Fiyat6; any other number throws before a statement is run.
QString FiyatSutunu(int Fiyatno) {
    if (Fiyatno < 1 || Fiyatno > 6)
        throw StokKayitHatasi(QStringLiteral("Tanımsız fiyat: ") + QString::number(Fiyatno));
    return QStringLiteral("Fiyat") + QString::number(Fiyatno);
}

int StokFiyatlariniGetir(ormo::db::Connection& Baglanti, const StokFiyatSuzgeci& Suzgec,
                         int Fiyatno) {
    const QString tablo = Baglanti.work(kTablo);
    QString sql = QStringLiteral("INSERT INTO ") + tablo +
                  QStringLiteral(" (Stsirano, Stokkod, Barkod, Stokadi, Ozelkod, Mevcut, Fiyat1, "
                                 "Fiyat2, Fiyat3, Fiyat4, Fiyat5, Fiyat6, Fiyat, Sayilan) SELECT "
                                 "Stsirano, Stokkod, SUBSTR(Barkod, 1, 25), SUBSTR(Stokadi, 1, "
                                 "40), Ozkod1, COALESCE(Alinan, 0) - COALESCE(Satilan, 0)");
    // NULL prices are loaded as 0, so the later multiplication and comparison work on numbers.
    for (int n = 1; n <= 6; ++n)
        sql += QStringLiteral(", COALESCE(Fiyat%1, 0)").arg(n);
    const QString fiyat =
        QStringLiteral("COALESCE(") + FiyatSutunu(Fiyatno) + QStringLiteral(", 0)");
    // The same expression fills Fiyat and Sayilan: a row just loaded counts as unchanged. WHERE 1
    // = 1 lets each filter below start with AND.
    sql += QStringLiteral(", ") + fiyat + QStringLiteral(", ") + fiyat +
           QStringLiteral(" FROM Stokkart WHERE 1 = 1");
    QVariantMap degerler;
    // Index 0 to 2 stands for Ozkod1 to Ozkod3. An empty filter adds no condition, and the Esit
    // and Farkli prefixes keep the two values of one column apart when both are given.
    for (int i = 0; i < 3; ++i) {
        const QString sutun = QStringLiteral("Ozkod") + QString::number(i + 1);
        if (!Suzgec.Ozkod[i].isEmpty()) {
            sql += QStringLiteral(" AND ") + sutun + QStringLiteral(" = :Esit") + sutun;
            degerler.insert(QStringLiteral("Esit") + sutun, Suzgec.Ozkod[i]);
        }
        if (!Suzgec.OzkodHaric[i].isEmpty()) {
            sql += QStringLiteral(" AND ") + sutun + QStringLiteral(" <> :Farkli") + sutun;
            degerler.insert(QStringLiteral("Farkli") + sutun, Suzgec.OzkodHaric[i]);
        }
    }
    if (Suzgec.Stokgrup != 0) {
        sql += QStringLiteral(" AND Stokgrup = :Stokgrup");
        degerler.insert(QStringLiteral("Stokgrup"), Suzgec.Stokgrup);
    }
    // Loading again discards new prices that were not saved.
    return ormo::db::inSave(Baglanti, [&] {
        Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo);
        Baglanti.exec(sql, degerler);
        return Baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toInt();
    });
}

// Computed from the loaded price column, not from Sayilan, so repeated calls do not compound: at
// 200, 10 gives 220, and 20 after it gives 240. It also overwrites prices entered singly. Dividing
// by 100.0 keeps the fraction.
void FiyatlariOranlaArtir(ormo::db::Connection& Baglanti, int Fiyatno, int Oran) {
    Baglanti.exec(QStringLiteral("UPDATE ") + Baglanti.work(kTablo) +
                      QStringLiteral(" SET Sayilan = ") + FiyatSutunu(Fiyatno) +
                      QStringLiteral(" * :Carpan"),
                  {{QStringLiteral("Carpan"), (Oran + 100) / 100.0}});
}

void YeniFiyatYaz(ormo::db::Connection& Baglanti, int Stsirano, double Sayilan) {
    Baglanti.exec(QStringLiteral("UPDATE ") + Baglanti.work(kTablo) +
                      QStringLiteral(" SET Sayilan = :Sayilan WHERE Stsirano = :Stsirano"),
                  {{QStringLiteral("Sayilan"), Sayilan}, {QStringLiteral("Stsirano"), Stsirano}});
}

int YeniFiyatlariKaydet(ormo::db::Connection& Baglanti, int Fiyatno,
                        const FiyatIlerleme& Ilerleme) {
    const QString tablo = Baglanti.work(kTablo);
    const QString sutun = FiyatSutunu(Fiyatno);
    // Count and pages share this condition, so the progress total describes the rows being
    // written.
    const QString degisen = QStringLiteral(" FROM ") + tablo +
                            QStringLiteral(" WHERE COALESCE(Fiyat, 0) <> COALESCE(Sayilan, 0)");
    return ormo::db::inSave(Baglanti, [&] {
        const int toplam = Baglanti.scalar(QStringLiteral("SELECT COUNT(*)") + degisen).toInt();
        ormo::db::Query sayfa(Baglanti, QStringLiteral("SELECT Stsirano, Sayilan") + degisen +
                                            QStringLiteral(" AND Stsirano > :Son ORDER BY "
                                                           "Stsirano LIMIT ") +
                                            QString::number(kSayfa));
        ormo::db::Query yaz(Baglanti, QStringLiteral("UPDATE Stokkart SET ") + sutun +
                                          QStringLiteral(" = :Yenifiyat WHERE Stsirano = :Stsira"));
        std::vector<std::pair<int, double>> satirlar;
        // Paging goes by key: each page starts after the last Stsirano of the one before. With
        // 2500 changed rows the pages hold 1000, 1000 and 500, and a fourth, empty one ends the
        // loop.
        int son = -1, yapilan = 0;
        for (;;) {
            satirlar.clear();
            sayfa.bind(QStringLiteral("Son"), son);
            for (sayfa.open(); !sayfa.eof(); sayfa.next())
                satirlar.emplace_back(sayfa.asInt(QStringLiteral("Stsirano")),
                                      sayfa.asDouble(QStringLiteral("Sayilan")));
            sayfa.close();
            if (satirlar.empty())
                break;
            for (const auto& [stsirano, fiyat] : satirlar) {
                yaz.bind(QStringLiteral("Yenifiyat"), fiyat)
                    .bind(QStringLiteral("Stsira"), stsirano);
                yaz.execSql();
            }
            son = satirlar.back().first;
            yapilan += int(satirlar.size());
            if (Ilerleme)
                Ilerleme(yapilan, toplam);
        }
        // Unchanged rows go too, so the list must be loaded again before another edit.
        Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo);
        return yapilan;
    });
}
