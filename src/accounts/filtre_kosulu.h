#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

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
    // " Where a And b", or empty without conditions; goes between FROM and ORDER BY.
    QString Metin() const;
    void Bagla(ormo::db::Query& Sorgu) const;
};

// The pattern of "contains the text" for `LIKE :p ESCAPE '!'`: a typed %, _ or ! stands for
// itself.
QString IcerirDeseni(const QString& Metin);
