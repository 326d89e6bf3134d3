#include "warehouse/kart_parcalari.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/order_ranges.h"
#include "platform/db/query.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Of each order, in KartParcalari::Sira's: the cards' column that leads it (none by the key
// alone) and the cards' index of it.
struct Tanim {
    const char* sutun;
    const char* dizin;
};
constexpr Tanim kSiralar[] = {{"Stokkod", "Stokkart_StokkodListe"},
                              {"Stokadi", "Stokkart_StokadiListe"},
                              {"Barkod", "Stokkart_BarkodListe"},
                              {"", "Stokkart_Stsirano"}};

} // namespace

void KartParcalari::basla(Sira Siralama, const QStringList& kosullar, const QVariantMap& degerler) {
    const Tanim& t = kSiralar[static_cast<int>(Siralama)];
    terimler_.clear();
    if (*t.sutun)
        terimler_ << QStringLiteral("Stokkart.") + QLatin1String(t.sutun);
    terimler_ << QStringLiteral("Stokkart.Stsirano");
    dizin_ = QLatin1String(t.dizin);
    kosullar_ = kosullar;
    degerler_ = degerler;
    son_.clear();
    sonSira_ = ilkSira_ = satir_ = 0;
    bitti_ = false;
}

void KartParcalari::ilkParcalar(int Kart, int Satir, const std::function<void(int)>& yaz) {
    for (int n = Kart; !bitti_ && satir_ < Satir; n = std::min(n * 2, Kart * 64))
        yaz(n);
    ilkSira_ = sonSira_;
}

void KartParcalari::devam(int Kart, const std::function<void(int)>& yaz) {
    if (bitti_)
        return;
    try {
        yaz(Kart);
    } catch (...) {
        bitti_ = true;
        throw;
    }
}

void KartParcalari::yazildi(ormo::db::Connection& Baglanti, int Kart, qint64 satir, qint64 son) {
    satir_ += satir;
    if (satir > 0)
        sonSira_ = son;
    bitti_ = !ilerle(Baglanti, Kart);
}

QString KartParcalari::ilkParca(const QString& sutun, const QString& ad, qint64 ilk,
                                QVariantMap& Degerler) const {
    if (bitti_)
        return {};
    Degerler.insert(ad, ilk);
    return sutun + QStringLiteral(" <= :") + ad;
}

QString KartParcalari::kartlar(const ormo::db::Dialect& Dialect, QVariantMap& d) const {
    // After the last card read: the leading column's bound first, so that the order's index
    // is read from there.
    QStringList kosul = kosullar_;
    d.insert(degerler_);
    if (!son_.isEmpty()) {
        const std::vector<ormo::db::OrderTerm> t = ormo::db::ascending(terimler_);
        const ormo::db::NameValue ad = [&d](qsizetype n, const QVariant& deger) -> QString {
            const QString k = QStringLiteral("Kson%1").arg(n);
            d.insert(k, deger);
            return u':' + k;
        };
        QStringList yollar;
        for (qsizetype n = 0; n < terimler_.size(); ++n)
            if (const std::optional<QStringList> y = ormo::db::afterOn(t, son_, 0, n, ad))
                yollar << u'(' + y->join(QStringLiteral(" AND ")) + u')';
        if (terimler_.size() > 1 && !son_.front().isNull())
            kosul << terimler_.front() + QStringLiteral(" >= ") + ad(0, son_.front());
        kosul << yollar.join(QStringLiteral(" OR "));
    }
    return QStringLiteral(" FROM Stokkart") + Dialect.pageOverIndex(dizin_) +
           (kosul.isEmpty()
                ? QString()
                : QStringLiteral(" WHERE (") + kosul.join(QStringLiteral(") AND (")) + u')') +
           QStringLiteral(" ORDER BY ") + terimler_.join(QStringLiteral(", "));
}

QString KartParcalari::sonraki(const ormo::db::Dialect& Dialect, const QString& kart, int Kart,
                               QVariantMap& Degerler) const {
    // A sub-select with a LIMIT inside IN reads as a table of its own on MariaDB.
    return kart + QStringLiteral(" IN (SELECT p.Stsirano FROM (SELECT Stokkart.Stsirano") +
           kartlar(Dialect, Degerler) + QStringLiteral(" LIMIT %1) p)").arg(Kart);
}

bool KartParcalari::ilerle(ormo::db::Connection& Baglanti, int Kart) {
    QVariantMap d;
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT ") + terimler_.join(QStringLiteral(", ")) +
                                    kartlar(Baglanti.dialect(), d) +
                                    QStringLiteral(" LIMIT 1 OFFSET %1").arg(Kart - 1));
    for (auto i = d.cbegin(); i != d.cend(); ++i)
        q.bind(i.key(), i.value());
    q.open();
    if (q.eof())
        return false;
    son_.clear();
    for (int i = 0; i < terimler_.size(); ++i)
        son_ << q.value(i);
    return true;
}
