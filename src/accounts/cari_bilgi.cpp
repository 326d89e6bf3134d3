/*
 * Reads account cards from Carikart: CariBilgiAl copies four texts into a structure, while
 * CariKartiBul builds its query from the key and the extra tables asked for and leaves the
 * caller's query open on the card.
 */
#include "accounts/cari_bilgi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

void CariBilgiAl(ormo::db::Connection& Baglanti, int Crsirano, CariBilgisi& Bilgi,
                 const CariBilgiGenislikleri& Genislik) {
    // Emptied before the search, so a missing card cannot leave the texts of an earlier one
    // behind.
    Bilgi = CariBilgisi{};
    ormo::db::Query q(Baglanti, QStringLiteral("Select Carikart.* From Carikart Where Crsirano = "
                                               ":Crsirano"));
    q.bind(QStringLiteral("Crsirano"), Crsirano);
    q.open();
    if (q.eof())
        return;
    Bilgi.Carikod = q.asText(QStringLiteral("Carikod"), Genislik.Carikod);
    Bilgi.Unvan = q.asText(QStringLiteral("Unvan"), Genislik.Unvan);
    Bilgi.Yetkili = q.asText(QStringLiteral("Yetkili"), Genislik.Yetkili);
    Bilgi.Kurumadi = q.asText(QStringLiteral("Kurumadi"), Genislik.Kurumadi);
}

bool CariKartiBul(ormo::db::Query& Sorgu, CariAnahtari Anahtar, const QVariant& Deger,
                  CariEkleri Ekler) {
    ormo::db::Connection& c = Sorgu.connection();
    QString alanlar = QStringLiteral("Carikart.*");
    QString tablolar = QStringLiteral("Carikart");
    if (Ekler.Personel) {
        if (c.tableExists(QStringLiteral("Personel"))) {
            // The left join keeps a card whose Csatici matches no Personel row; Persirano and
            // Perkod are then NULL.
            alanlar += QStringLiteral(", Personel.Persirano, Personel.Perkod");
            tablolar += QStringLiteral(" LEFT JOIN Personel ON Carikart.Csatici = "
                                       "Personel.Persirano");
        } else {
            alanlar += QStringLiteral(", 0 AS Persirano, '' AS Perkod");
        }
    }
    if (Ekler.Doviz) {
        if (c.tableExists(QStringLiteral("Dovizler"))) {
            alanlar += QStringLiteral(", Dovizler.Dovkod");
            tablolar += QStringLiteral(" LEFT JOIN Dovizler ON Carikart.Dovcins = Dovizler.Sirano");
        } else {
            alanlar += QStringLiteral(", NULL AS Dovkod");
        }
    }
    // The column name comes from this fixed choice and only the value is bound, as a placeholder
    // cannot stand for a column.
    const QString sutun = Anahtar == CariAnahtari::Carikod ? QStringLiteral("Carikod")
                          : Anahtar == CariAnahtari::Unvan ? QStringLiteral("Unvan")
                                                           : QStringLiteral("Crsirano");
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("SELECT ") + alanlar + QStringLiteral(" FROM ") + tablolar +
                 QStringLiteral(" WHERE Carikart.") + sutun + QStringLiteral(" = :Anahtar"));
    Sorgu.bind(QStringLiteral("Anahtar"), Deger);
    Sorgu.open();
    // If several cards share the value, the query stands on the first one delivered, in no set
    // order.
    return !Sorgu.eof();
}
