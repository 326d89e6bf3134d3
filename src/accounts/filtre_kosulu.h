#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <cstddef>

namespace ormo::db {
class Query;
}

// Conditions a filter adds to a list's query. The texts name only columns the filter itself
// chose; every value the user gave is in Degerler and reaches the statement bound.
struct FiltreKosulu {
    QStringList Kosullar; // each in parentheses
    QVariantMap Degerler; // parameter name (without ':') -> value

    bool Bos() const { return Kosullar.isEmpty(); }
    void Ekle(const QString& Kosul) { Kosullar << u'(' + Kosul + u')'; }
    void Ekle(const QString& Kosul, const QString& Parametre, const QVariant& Deger);
    // Sutun >= :BasAdi and Sutun <= :BitAdi, each only when its text is not empty.
    void MetinAraligi(const QString& Sutun, const QString& BasAdi, const QString& Bas,
                      const QString& BitAdi, const QString& Bit);
    // Whole days of a column of serial dates: Sutun >= :BasAdi (Bas) and Sutun < :BitAdi (the
    // day after Bit), each only for a valid date, so the end day counts whatever the time.
    void GunAraligi(const QString& Sutun, const QString& BasAdi, const QDate& Bas,
                    const QString& BitAdi, const QDate& Bit);
    // Sutun <> :Tur<i> for every slot i whose flag is 0 and whose type is not 0.
    template <std::size_t N>
    void HaricTipler(const QString& Sutun, const std::array<int, N>& Tipler,
                     const std::array<int, N>& Bayraklar) {
        for (std::size_t i = 0; i < N; ++i)
            if (Bayraklar[i] == 0 && Tipler[i] != 0)
                haricTip(Sutun, static_cast<int>(i), Tipler[i]);
    }
    // " Where a And b", or empty without conditions; goes between FROM and ORDER BY.
    QString Metin() const;
    void Bagla(ormo::db::Query& Sorgu) const;

private:
    void haricTip(const QString& Sutun, int Slot, int Tip);
};

// The pattern of "contains the text" for `LIKE :p ESCAPE '!'`: a typed %, _ or ! stands for
// itself.
QString IcerirDeseni(const QString& Metin);

// The entries of a filter's type list from an unopened query of type rows: "code-Tipprompt" of
// each row, code from the column KodAlani, in the query's order.
QStringList TipOgeleri(ormo::db::Query& Sorgu, const QString& KodAlani);
// The number before the first "-" of such an entry; 0 when there is none.
int TipOgesiKodu(const QString& Oge);
