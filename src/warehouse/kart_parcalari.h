#pragma once

#include <QList>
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
// A part's cards are read once, before its statements, which name them by their keys. It
// follows the report's rows as they are written, by the counter of its table that numbers them:
// how many the parts wrote, and the last of the first parts', whose rows the window lists while
// the rest is written. An order no index of the cards holds walks instead the cards' keys a pass
// of the report's own put in that order.
class KartParcalari {
public:
    // The orders an index of the cards serves, each closed by the card's key: by code, by name,
    // by barcode, by the key alone.
    enum class Sira { Kod, Ad, Barkod, Sirano };

    // From the first card of the order; `kosullar` conditions on Stokkart, `hareket` (where
    // given) one on Stokhar h that at least one of a card's movements is to pass, with their
    // values. A part then walks a bounded number of cards of the order and keeps those that have
    // such a movement, each looked for over the index of a card's movements by direction and
    // date, so that a long run of cards it leaves out costs a few look-ups a turn rather than
    // the report's statements. Only the cards from the first key such a movement names to the
    // last are walked, both read over that index in the cards' order; by the key alone each part
    // starts at the first past the last part's. The cards outside, which would all be left out,
    // are passed over on the order's index without a look-up.
    void basla(Sira Siralama, const QStringList& kosullar, const QVariantMap& degerler,
               const QString& hareket = {});
    // From the first of `Kartlar`, the keys of the cards in the order, each one card's.
    void basla(QList<qint64> Kartlar);
    // Parts from the first, each of `Kart` cards or more, `yaz` writing each, until they hold
    // `Satir` rows or reach the end: each twice the one before, up to a bound, so that cards a
    // rare row passes the filter of cost few statements. `listelenen`, where given, counts the
    // rows the window's first listing holds after a part, where not every row written is in it.
    void ilkParcalar(ormo::db::Connection& Baglanti, int Kart, int Satir,
                     const std::function<void()>& yaz,
                     const std::function<qint64()>& listelenen = {});
    // The next part of `Kart` cards; after one that failed nothing more is written.
    void devam(ormo::db::Connection& Baglanti, int Kart, const std::function<void()>& yaz);
    // Every row written (by a part, or whole at once).
    void bitir() { bitti_ = true; }
    bool bitti() const { return bitti_; }
    // A condition on `kart`, a column that holds a card's key, that keeps the cards of the part
    // being written; its values added to `Degerler`.
    QString sonraki(const QString& kart, QVariantMap& Degerler) const;
    // After the part has written its rows: how many, and the counter of its last (as before
    // where none); the next part goes on past its cards.
    void yazildi(qint64 satir, qint64 son);
    // The counter of the last row written (0 before any).
    qint64 sonSira() const { return sonSira_; }
    // Over given keys: how many of them the parts have read, the first a part has not.
    qsizetype okunan() const { return konum_; }
    // While parts are missing: the condition on the counter `sutun` that keeps the first parts'
    // rows, its value added to `Degerler` under `ad`; empty once every row is written.
    QString ilkParca(const QString& sutun, const QString& ad, qint64 ilk,
                     QVariantMap& Degerler) const;
    QString ilkParca(QVariantMap& Degerler) const {
        return ilkParca(QStringLiteral("Sirano"), QStringLiteral("IlkSira"), ilkSira_, Degerler);
    }

private:
    // The cards a part names at most, each key a bound value: below the count at which MariaDB
    // turns a list of values into a table of its own.
    static constexpr int kEnCok = 900;
    // The cards a part walks at most under `hareket`, for each card it is to name.
    static constexpr int kYurume = 16;
    // The next part's cards, at most `Kart`, as parca_; false where it names none (at the end,
    // or where `hareket` left out every card of its walk).
    bool oku(ormo::db::Connection& Baglanti, int Kart);
    // The part's cards read, then written by `yaz`.
    void parca(ormo::db::Connection& Baglanti, int Kart, const std::function<void()>& yaz);
    // "FROM Stokkart ... ORDER BY ..." of the cards after the last part's, its values into d.
    QString kartlar(const ormo::db::Dialect& Dialect, QVariantMap& d) const;
    // Under `hareket`: the first key (the last, `sondan`) that a movement `hareket` passes names,
    // by the key alone past the last part's; null where none does.
    QVariant hareketli(ormo::db::Connection& Baglanti, bool sondan) const;

    QStringList terimler_; // the order's columns of Stokkart, the key last
    QString dizin_;
    QStringList kosullar_;
    QString hareket_;
    QVariantMap degerler_;
    QVariantList son_;       // the order's values of the last card read
    QVariant ilk_, sonKart_; // the keys the walk keeps to, where movements named them
    bool listeden_ = false;  // over given keys
    QList<qint64> liste_;    // those keys in the order, and the first a part has not read
    qsizetype konum_ = 0;
    QList<qint64> parca_;   // the cards of the part being written
    bool sonParca_ = false; // and whether it reached the last card
    qint64 sonSira_ = 0;    // the counter of the last row written
    qint64 ilkSira_ = 0;    // and of the first parts' last
    qint64 satir_ = 0;      // the rows written
    bool bitti_ = true;
};
