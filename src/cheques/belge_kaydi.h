#pragma once

#include "platform/db/query.h"
#include "platform/db/record_table.h"

#include <QDate>
#include <QString>
#include <QTime>

// What the cheque and note records do alike: an empty record dated today at the time now, an
// empty history row likewise, and a document's history removed whole.

inline QString BelgeSaati() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

// Empties the record: the given-on date and the due date today, the time now "hh:mm".
template <class K>
void BelgeKaydiTemizle(const ormo::db::RecordTable<K>& Tablo, K& Kayit, QDate K::*Alvertar,
                       QDate K::*Vade, QString K::*Alversaat) {
    Tablo.clear(Kayit);
    Kayit.*Alvertar = QDate::currentDate();
    Kayit.*Vade = Kayit.*Alvertar;
    Kayit.*Alversaat = BelgeSaati();
}

// Empties a history row with today's date and the time now.
template <class D> void BelgeGecmisiBaslat(const ormo::db::RecordTable<D>& Tablo, D& Kayit) {
    Tablo.clear(Kayit);
    Kayit.Tarih = QDate::currentDate();
    Kayit.Saat = BelgeSaati();
}

// Deletes every row of Tablo whose Anahtar is the document's key.
inline void BelgeGecmisiSil(ormo::db::Query& Sorgu, const QString& Tablo, const QString& Anahtar,
                            int Sirano) {
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("DELETE FROM %1 WHERE %2 = :%2").arg(Tablo, Anahtar));
    Sorgu.bind(Anahtar, Sirano);
    Sorgu.execSql();
    Sorgu.close();
}
