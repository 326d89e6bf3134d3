#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace ormo::db {
class Connection;
class Dialect;
} // namespace ormo::db

// The stock cards of a report's order a part at a time, for a report whose statement sums each
// card's movements and keeps only some cards: each part is the next cards of the order after the
// last part's, read over the cards' index of the order under the report's conditions on the
// cards, so that a part reads a bounded number of cards however few of them the report keeps.
// It follows the report's rows as they are written, by the counter of its table that numbers
// them: how many the parts wrote, and the last of the first parts', whose rows the window lists
// while the rest is written.
class KartParcalari {
public:
    // The orders an index of the cards serves, each closed by the card's key: by code, by name,
    // by barcode, by the key alone.
    enum class Sira { Kod, Ad, Barkod, Sirano };

    // From the first card of the order; `kosullar` conditions on Stokkart, with their values.
    void basla(Sira Siralama, const QStringList& kosullar, const QVariantMap& degerler);
    // Parts from the first, each `yaz` given its cards' number, until they hold `Satir` rows or
    // reach the end: each twice the one before, up to a bound, so that cards a rare row passes
    // the filter of cost few statements.
    void ilkParcalar(int Kart, int Satir, const std::function<void(int)>& yaz);
    // The next part of `Kart` cards; after one that failed nothing more is written.
    void devam(int Kart, const std::function<void(int)>& yaz);
    // Every row written (by a part, or whole at once).
    void bitir() { bitti_ = true; }
    bool bitti() const { return bitti_; }
    // A condition on `kart`, a column that holds a card's key, that keeps the next `Kart` cards;
    // its values added to `Degerler`.
    QString sonraki(const ormo::db::Dialect& Dialect, const QString& kart, int Kart,
                    QVariantMap& Degerler) const;
    // After a part of `Kart` cards has written its rows: how many, and the counter of its last
    // (as before where none); the next part goes on past those cards.
    void yazildi(ormo::db::Connection& Baglanti, int Kart, qint64 satir, qint64 son);
    // The counter of the last row written (0 before any).
    qint64 sonSira() const { return sonSira_; }
    // While parts are missing: the condition on the counter `sutun` that keeps the first parts'
    // rows, its value added to `Degerler` under `ad`; empty once every row is written.
    QString ilkParca(const QString& sutun, const QString& ad, qint64 ilk,
                     QVariantMap& Degerler) const;
    QString ilkParca(QVariantMap& Degerler) const {
        return ilkParca(QStringLiteral("Sirano"), QStringLiteral("IlkSira"), ilkSira_, Degerler);
    }

private:
    // Past the cards of a part: false where they reached the last card.
    bool ilerle(ormo::db::Connection& Baglanti, int Kart);
    // "FROM Stokkart ... ORDER BY ..." of the cards after the last part's, its values into d.
    QString kartlar(const ormo::db::Dialect& Dialect, QVariantMap& d) const;

    QStringList terimler_; // the order's columns of Stokkart, the key last
    QString dizin_;
    QStringList kosullar_;
    QVariantMap degerler_;
    QVariantList son_;   // the order's values of the last card read
    qint64 sonSira_ = 0; // the counter of the last row written
    qint64 ilkSira_ = 0; // and of the first parts' last
    qint64 satir_ = 0;   // the rows written
    bool bitti_ = true;
};
