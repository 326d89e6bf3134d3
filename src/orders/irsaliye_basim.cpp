#include "orders/irsaliye_basim.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "shell/util/amounts_in_words.h"

namespace {

constexpr int kSatisIrsaliyesi = 2;

} // namespace

std::vector<IrsaliyeBasimBasligi> IrsaliyeBasimListesiAc(ormo::db::Connection& Baglanti,
                                                         const IrsaliyeBasimSecimi& Secim) {
    const ormo::db::Dialect& d = Baglanti.dialect();
    const QString belgeno = d.collateTurkish(QStringLiteral("Ibelgeno"));
    QString kosul;
    switch (Secim.Mod) {
    case 1:
        kosul = QStringLiteral("Sirano = :Sirano");
        break;
    case 2:
    case 3:
        kosul = QStringLiteral("Itur = :Tur AND Itarih = :Tarih");
        if (!Secim.Onek.isEmpty())
            kosul +=
                QStringLiteral(" AND ") +
                d.collateTurkish(QStringLiteral("SUBSTR(Ibelgeno, 1, %1)").arg(Secim.Onek.size())) +
                QStringLiteral(" = ") + d.collateTurkish(QStringLiteral(":Onek"));
        break;
    case 4:
        kosul = QStringLiteral("Itur = :Tur AND Itarih = :Tarih");
        break;
    case 5:
        kosul = QStringLiteral("Itur = :Tur AND Itarih = :Tarih AND ") + belgeno +
                QStringLiteral(" >= ") + d.collateTurkish(QStringLiteral(":Belgeno"));
        break;
    default:
        return {};
    }
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Sirano, Itutar FROM Irsaliye WHERE ") +
                                    kosul + QStringLiteral(" ORDER BY ") + belgeno +
                                    QStringLiteral(", Sirano"));
    if (Secim.Mod == 1) {
        q.bind(QStringLiteral("Sirano"), Secim.Sirano);
    } else {
        // The date and number as stored, whatever a list showed of them.
        ormo::db::Query f(Baglanti, QStringLiteral("SELECT Itarih, Ibelgeno FROM Irsaliye WHERE "
                                                   "Sirano = :Sirano"));
        f.bind(QStringLiteral("Sirano"), Secim.Sirano);
        f.open();
        if (f.eof())
            return {};
        q.bind(QStringLiteral("Tur"), kSatisIrsaliyesi);
        q.bind(QStringLiteral("Tarih"), f.value(QStringLiteral("Itarih")));
        if (Secim.Mod == 5)
            q.bind(QStringLiteral("Belgeno"), f.asText(QStringLiteral("Ibelgeno")));
        if ((Secim.Mod == 2 || Secim.Mod == 3) && !Secim.Onek.isEmpty())
            q.bind(QStringLiteral("Onek"), Secim.Onek);
        f.close();
    }
    std::vector<IrsaliyeBasimBasligi> out;
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.asInt(QStringLiteral("Sirano")), q.asDouble(QStringLiteral("Itutar"))});
    q.close();
    return out;
}

QVariantMap IrsaliyeBelgeDegerleri(const IrsaliyeBasimBasligi& Irsaliye) {
    return {
        {QStringLiteral("IRSALIYENO"), QString::number(Irsaliye.Sirano)},
        {QStringLiteral("YAZIYLA"), YaziyaCevir(QString(), QString(), Irsaliye.Itutar)},
    };
}
