/*
 * Walks the cards of Stokkart in one of four orders, or over a given list of keys, a part at a
 * time, so that a report's statements can be kept to the current part. basla sets the walk up;
 * ilkParcalar and devam both go through parca, where oku puts the next keys into parca_ and the
 * caller's yaz is to write them, naming them with sonraki and closing with yazildi. The place in
 * an order is held in son_ as the last card's own values rather than as a row count, so a part
 * seeks past what was read.
 */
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
// Indexed by the enum's value without a bound check, so a new order needs its row here at the same
// position.
constexpr Tanim kSiralar[] = {{"Stokkod", "Stokkart_StokkodListe"},
                              {"Stokadi", "Stokkart_StokadiListe"},
                              {"Barkod", "Stokkart_BarkodListe"},
                              {"", "Stokkart_Stsirano"}};

// The index of a card's movements by direction and date, which the look-ups for a movement of a
// card read alone.
const QString kHareketDizini = QStringLiteral("Stokhar_StsiranoMaliyet");

} // namespace

void KartParcalari::basla(Sira Siralama, const QStringList& kosullar, const QVariantMap& degerler,
                          const QString& hareket) {
    const Tanim& t = kSiralar[static_cast<int>(Siralama)];
    terimler_.clear();
    if (*t.sutun)
        terimler_ << QStringLiteral("Stokkart.") + QLatin1String(t.sutun);
    // The key closes the order: cards that share a name would otherwise have no fixed sequence,
    // and a part's end could fall between them with no way to say which were read.
    terimler_ << QStringLiteral("Stokkart.Stsirano");
    dizin_ = QLatin1String(t.dizin);
    kosullar_ = kosullar;
    hareket_ = hareket;
    degerler_ = degerler;
    son_.clear();
    ilk_.clear();
    sonKart_.clear();
    listeden_ = false;
    liste_.clear();
    parca_.clear();
    sonSira_ = ilkSira_ = satir_ = 0;
    bitti_ = false;
}

void KartParcalari::basla(QList<qint64> Kartlar) {
    terimler_.clear();
    kosullar_.clear();
    hareket_.clear();
    degerler_.clear();
    son_.clear();
    ilk_.clear();
    sonKart_.clear();
    listeden_ = true;
    liste_ = std::move(Kartlar);
    konum_ = 0;
    parca_.clear();
    sonSira_ = ilkSira_ = satir_ = 0;
    // An empty list is finished at once, so no part is read and yaz is not called.
    bitti_ = liste_.isEmpty();
}

void KartParcalari::ilkParcalar(ormo::db::Connection& Baglanti, int Kart, int Satir,
                                const std::function<void()>& yaz,
                                const std::function<qint64()>& listelenen) {
    // The part doubles while rows are short: from 100 cards it goes 100, 200, 400, 800, and then
    // 900 each time, since parca cuts the count to kEnCok.
    for (int n = Kart; !bitti_ && (listelenen ? listelenen() : satir_) < Satir;
         n = std::min(n * 2, Kart * 64))
        parca(Baglanti, n, yaz);
    // Fixed here and not moved by devam, so ilkParca goes on naming the same first rows while
    // later parts are added.
    ilkSira_ = sonSira_;
}

void KartParcalari::devam(ormo::db::Connection& Baglanti, int Kart,
                          const std::function<void()>& yaz) {
    if (bitti_)
        return;
    try {
        parca(Baglanti, Kart, yaz);
    } catch (...) {
        // The place has already moved past the failed part's cards, so trying again would leave
        // them out of the report without a sign; the walk is closed instead and the caller gets
        // the error.
        bitti_ = true;
        throw;
    }
}

void KartParcalari::parca(ormo::db::Connection& Baglanti, int Kart,
                          const std::function<void()>& yaz) {
    // A part without cards is not the end by itself: under hareket_ a whole walk may be left out
    // while cards remain, and then only the place moves on.
    if (oku(Baglanti, std::min(Kart, kEnCok)))
        yaz();
    else if (sonParca_)
        bitti_ = true;
}

void KartParcalari::yazildi(qint64 satir, qint64 son) {
    satir_ += satir;
    if (satir > 0)
        sonSira_ = son;
    // sonParca_ was set by oku before the rows were written; it counts only now, once the part's
    // rows are in.
    bitti_ = sonParca_;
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
        // Gives the value a parameter named by its number and returns the placeholder; a number
        // used twice lands on the same parameter.
        const ormo::db::NameValue ad = [&d](qsizetype n, const QVariant& deger) -> QString {
            const QString k = QStringLiteral("Kson%1").arg(n);
            d.insert(k, deger);
            return u':' + k;
        };
        QStringList yollar;
        // One branch for each column of the order. By name after card 7 called Vida they amount to
        // a later name, or the same name with a higher key.
        for (qsizetype n = 0; n < terimler_.size(); ++n)
            if (const std::optional<QStringList> y = ormo::db::afterOn(t, son_, 0, n, ad))
                yollar << u'(' + y->join(QStringLiteral(" AND ")) + u')';
        // Left out for a null value, as a comparison with NULL is true for no row and would end
        // the walk early.
        if (terimler_.size() > 1 && !son_.front().isNull())
            kosul << terimler_.front() + QStringLiteral(" >= ") + ad(0, son_.front());
        kosul << yollar.join(QStringLiteral(" OR "));
    }
    if (!ilk_.isNull()) {
        kosul << QStringLiteral("Stokkart.Stsirano BETWEEN :Kilk AND :Ksonkart");
        d.insert(QStringLiteral("Kilk"), ilk_);
        d.insert(QStringLiteral("Ksonkart"), sonKart_);
    }
    // Each condition stands in its own brackets because the branches above are joined by OR, which
    // binds weaker than AND.
    return QStringLiteral(" FROM Stokkart") + Dialect.pageOverIndex(dizin_) +
           (kosul.isEmpty()
                ? QString()
                : QStringLiteral(" WHERE (") + kosul.join(QStringLiteral(") AND (")) + u')') +
           QStringLiteral(" ORDER BY ") + terimler_.join(QStringLiteral(", "));
}

// Needs a part that holds cards, since an empty one would give "IN ()"; parca calls yaz only when
// oku found some.
QString KartParcalari::sonraki(const QString& kart, QVariantMap& Degerler) const {
    QStringList adlar;
    for (qsizetype i = 0; i < parca_.size(); ++i) {
        const QString ad = QStringLiteral("Kp%1").arg(i);
        Degerler.insert(ad, parca_.at(i));
        adlar << u':' + ad;
    }
    return kart + QStringLiteral(" IN (") + adlar.join(QStringLiteral(", ")) + u')';
}

QVariant KartParcalari::hareketli(ormo::db::Connection& Baglanti, bool sondan) const {
    QVariantMap d = degerler_;
    QString sql = QStringLiteral("SELECT h.Stsirano FROM Stokhar h") +
                  Baglanti.dialect().lookUpOverIndex(kHareketDizini) + QStringLiteral(" WHERE (") +
                  hareket_ + u')';
    // By the key alone the search starts past the last card read, so a gap between two cards with
    // movements is jumped in one look-up.
    if (terimler_.size() == 1 && !son_.isEmpty()) {
        sql += QStringLiteral(" AND h.Stsirano > :Kson");
        d.insert(QStringLiteral("Kson"), son_.front());
    }
    ormo::db::Query q(Baglanti, sql + QStringLiteral(" ORDER BY h.Stsirano") +
                                    (sondan ? QStringLiteral(" DESC") : QString()) +
                                    QStringLiteral(" LIMIT 1"));
    for (auto i = d.cbegin(); i != d.cend(); ++i)
        q.bind(i.key(), i.value());
    q.open();
    return q.eof() ? QVariant() : q.value(0);
}

bool KartParcalari::oku(ormo::db::Connection& Baglanti, int Kart) {
    parca_.clear();
    // Given keys are cut from the list: 250 keys in parts of 100 give 100, 100 and 50, and the
    // third part is known to be the last.
    if (listeden_) {
        parca_ = liste_.mid(konum_, Kart);
        konum_ += parca_.size();
        sonParca_ = konum_ >= liste_.size();
        return !parca_.isEmpty();
    }
    if (!hareket_.isEmpty() && (son_.isEmpty() || terimler_.size() == 1)) {
        ilk_ = hareketli(Baglanti, false);
        if (ilk_.isNull()) {
            sonParca_ = true;
            return false;
        }
        // The upper end is looked up for the first part alone and kept for the rest of the walk.
        if (son_.isEmpty())
            sonKart_ = hareketli(Baglanti, true);
    }
    const ormo::db::Dialect& dialect = Baglanti.dialect();
    const QString sutunlar = terimler_.join(QStringLiteral(", "));
    QVariantMap d;
    QString sql = QStringLiteral("SELECT ") + sutunlar + kartlar(dialect, d);
    const int yurume = Kart * kYurume;
    // The last card of the walk, where it named fewer than it was to.
    QVariantMap sonDegerleri;
    // Built before the cards are read, because kartlar starts from son_ and the loop below moves
    // it. For 100 cards the walk is 1600 long and this asks for its card at offset 1599.
    const QString sonuncu = QStringLiteral("SELECT ") + sutunlar + kartlar(dialect, sonDegerleri) +
                            QStringLiteral(" LIMIT 1 OFFSET %1").arg(yurume - 1);
    // The inner limit bounds how many cards are looked up, and the order is repeated outside
    // because a derived table promises none.
    if (!hareket_.isEmpty())
        // Those of the walk's cards with a movement `hareket` passes: the walk is named as the
        // table, so that the condition and the order name its columns as the table's.
        sql = dialect.existsAskedPerRow(
            QStringLiteral("SELECT ") + sutunlar + QStringLiteral(" FROM (") + sql +
            QStringLiteral(" LIMIT %1) Stokkart WHERE EXISTS (SELECT 1 FROM Stokhar h")
                .arg(yurume) +
            dialect.lookUpOverIndex(kHareketDizini) +
            QStringLiteral(" WHERE h.Stsirano = Stokkart.Stsirano AND (") + hareket_ +
            QStringLiteral(")) ORDER BY ") + sutunlar);
    ormo::db::Query q(Baglanti, sql + QStringLiteral(" LIMIT %1").arg(Kart));
    for (auto i = d.cbegin(); i != d.cend(); ++i)
        q.bind(i.key(), i.value());
    const int anahtar = static_cast<int>(terimler_.size()) - 1;
    for (q.open(); !q.eof(); q.next()) {
        parca_ << q.value(anahtar).toLongLong();
        son_.clear();
        for (int i = 0; i < terimler_.size(); ++i)
            son_ << q.value(i);
    }
    // A full part is not taken as the last even if no card follows it; the next part then finds
    // none and closes the walk.
    sonParca_ = parca_.size() < Kart;
    if (sonParca_ && !hareket_.isEmpty()) {
        ormo::db::Query s(Baglanti, sonuncu);
        for (auto i = sonDegerleri.cbegin(); i != sonDegerleri.cend(); ++i)
            s.bind(i.key(), i.value());
        s.open();
        // The walk was full, so few matches do not mean the end. If 30 of 1600 cards passed, the
        // next part starts after the 1600th rather than after the 30th match, whose followers were
        // already looked at.
        if (!s.eof()) {
            sonParca_ = false;
            son_.clear();
            for (int i = 0; i < terimler_.size(); ++i)
                son_ << s.value(i);
        }
    }
    return !parca_.isEmpty();
}
