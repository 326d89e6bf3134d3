#include "warehouse/stok_hareket_toplamlari.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/save_retry.h"

void StokHareketToplamlariniYaz(ormo::db::Connection& c, const StokHareketToplamSecimi& s) {
    const QString grup = c.dialect().onePassGroupKey(QStringLiteral("Stokhar.Stsirano"));
    QStringList secim{grup};
    QString sutunlar = QStringLiteral("(Stsirano");
    QString kartlar = QStringLiteral("SELECT Stokkart.Stsirano");
    for (auto [islem, kaynak] : {std::pair{1, kGirisToplamlari}, std::pair{2, kCikisToplamlari}})
        for (int i = 0; i < 3; ++i) {
            const StokHareketToplami& t = kaynak[i];
            const QLatin1String ad(t.ad);
            secim << QStringLiteral("SUM(CASE WHEN Stokhar.Stislem = %1 THEN %2 END)")
                         .arg(islem)
                         .arg(QLatin1String(t.ifade));
            sutunlar += QStringLiteral(", ") + ad;
            kartlar += QStringLiteral(", Stokhareket.") + ad;
        }
    sutunlar += u')';
    const QString gruplar = c.work(QStringLiteral("Sthartopgrp"));
    const QString hedef = c.work(QStringLiteral("Sthartoprap"));
    const QString grupla = QStringLiteral("INSERT INTO ") + gruplar + u' ' + sutunlar +
                           QStringLiteral(" SELECT ") + secim.join(QStringLiteral(", ")) + u' ' +
                           s.Hareketler + QStringLiteral(" GROUP BY ") + grup;
    kartlar += QStringLiteral(" FROM Stokkart LEFT JOIN ") + gruplar +
               QStringLiteral(" Stokhareket ON Stokhareket.Stsirano = Stokkart.Stsirano");
    QStringList yazilar;
    const auto yaz = [&](const QString& kosul, const QString& sira) {
        QStringList k = s.KartKosullari;
        if (!kosul.isEmpty())
            k << kosul;
        yazilar << QStringLiteral("INSERT INTO ") + hedef + u' ' + sutunlar + u' ' + kartlar +
                       (k.isEmpty() ? QString()
                                    : QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND "))) +
                       u' ' + sira;
    };
    if (s.Toplam.isEmpty()) {
        yaz({}, s.KartSirasi);
    } else {
        const QString toplam = QStringLiteral("Stokhareket.") + s.Toplam;
        yaz(toplam + QStringLiteral(" IS NULL"), QStringLiteral("ORDER BY Stokkart.Stsirano"));
        yaz(toplam + QStringLiteral(" IS NOT NULL"),
            QStringLiteral("ORDER BY ") + toplam + QStringLiteral(", Stokkart.Stsirano"));
    }
    // The last report's rows go first, outside the save's transaction, where the server empties
    // a table at once; the save empties them again for a run of its own, and fills them as
    // empty tables are filled, with room to group and sort every card.
    for (const QString& t : {gruplar, hedef})
        c.exec(c.dialect().emptyTable(t, c.transactionDepth() > 0));
    ormo::db::runSave(c, [&] {
        for (const QString& t : {gruplar, hedef})
            c.exec(c.dialect().emptyTable(t, true));
        c.exec(c.dialect().fillingEmptyTable(grupla, true), s.HareketDegerleri);
        for (const QString& y : yazilar)
            c.exec(c.dialect().fillingEmptyTable(y, true), s.KartDegerleri);
    });
}
