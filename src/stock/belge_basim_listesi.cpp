/*
 * Builds one SELECT for a print run and hands its rows to the caller one at a time. The scope of
 * the request chooses the WHERE condition, and the same scope then decides which parameters are
 * bound, so the two parts have to change together. A run tied to a date first reads the date and
 * number of the document it starts from. Table and column names cannot be bound and are joined
 * into the SQL text.
 */
#include "stock/belge_basim_listesi.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

void BelgeBasimListesi(ormo::db::Connection& Baglanti, const BelgeBasimTablosu& Tablo,
                       const QString& Sutunlar, const BelgeBasimIstegi& Istek,
                       const std::function<void(const ormo::db::Query&)>& Satir) {
    const ormo::db::Dialect& d = Baglanti.dialect();
    // The number is compared and sorted under the same collation; otherwise the bounds of a range
    // and the printed order could disagree.
    const QString belgeno = d.collateTurkish(Tablo.NoSutunu);
    const QString tur = Tablo.TurSutunu + QStringLiteral(" = :Tur AND ");
    const QString gunu = tur + Tablo.TarihSutunu + QStringLiteral(" = :Tarih");
    QString kosul;
    switch (Istek.Kapsam) {
    case BelgeBasimKapsami::Belge:
        kosul = QStringLiteral("Sirano = :Sirano");
        break;
    case BelgeBasimKapsami::Gunu:
        kosul = gunu;
        // With the prefix AB the condition compares SUBSTR(number, 1, 2) with :Onek. An empty
        // prefix adds no condition and no parameter, which is why the binding below repeats the
        // test.
        if (!Istek.Onek.isEmpty())
            kosul += QStringLiteral(" AND ") +
                     d.collateTurkish(QStringLiteral("SUBSTR(%1, 1, %2)")
                                          .arg(Tablo.NoSutunu)
                                          .arg(Istek.Onek.size())) +
                     QStringLiteral(" = ") + d.collateTurkish(QStringLiteral(":Onek"));
        break;
    case BelgeBasimKapsami::GunuNodan:
        kosul = gunu + QStringLiteral(" AND ") + belgeno + QStringLiteral(" >= ") +
                d.collateTurkish(QStringLiteral(":Belgeno"));
        break;
    case BelgeBasimKapsami::NoAraligi:
        kosul = tur + belgeno + QStringLiteral(" >= ") +
                d.collateTurkish(QStringLiteral(":Basno")) + QStringLiteral(" AND ") + belgeno +
                QStringLiteral(" <= ") + d.collateTurkish(QStringLiteral(":Bitno"));
        break;
    }
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT ") + Sutunlar + QStringLiteral(" FROM ") +
                                    Tablo.Tablo + QStringLiteral(" WHERE ") + kosul +
                                    QStringLiteral(" ORDER BY ") + belgeno +
                                    QStringLiteral(", Sirano"));
    if (Istek.Kapsam == BelgeBasimKapsami::Belge) {
        q.bind(QStringLiteral("Sirano"), Istek.Sirano);
    } else {
        q.bind(QStringLiteral("Tur"), Istek.Tur);
        if (Istek.Kapsam == BelgeBasimKapsami::NoAraligi)
            q.bind(QStringLiteral("Basno"), Istek.Basno).bind(QStringLiteral("Bitno"), Istek.Bitno);
    }
    if (Istek.Kapsam == BelgeBasimKapsami::Gunu || Istek.Kapsam == BelgeBasimKapsami::GunuNodan) {
        ormo::db::Query f(Baglanti, QStringLiteral("SELECT ") + Tablo.TarihSutunu +
                                        QStringLiteral(", ") + Tablo.NoSutunu +
                                        QStringLiteral(" FROM ") + Tablo.Tablo +
                                        QStringLiteral(" WHERE Sirano = :Sirano"));
        f.bind(QStringLiteral("Sirano"), Istek.Sirano);
        f.open();
        // Returning here leaves the main query unopened, so Satir is not called.
        if (f.eof())
            return;
        q.bind(QStringLiteral("Tarih"), Istek.TarihSayi ? QVariant(f.asDouble(Tablo.TarihSutunu))
                                                        : f.value(Tablo.TarihSutunu));
        if (Istek.Kapsam == BelgeBasimKapsami::GunuNodan)
            q.bind(QStringLiteral("Belgeno"), f.asText(Tablo.NoSutunu));
        if (Istek.Kapsam == BelgeBasimKapsami::Gunu && !Istek.Onek.isEmpty())
            q.bind(QStringLiteral("Onek"), Istek.Onek);
        f.close();
    }
    // Satir receives the open query on its current row, so it has to read what it needs before it
    // returns.
    for (q.open(); !q.eof(); q.next())
        Satir(q);
    q.close();
}
