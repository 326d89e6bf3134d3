#include "accounts/cari_bilgi.h"

#include "platform/db/query.h"

void CariBilgiAl(ormo::db::Connection& Baglanti, int Crsirano, CariBilgisi& Bilgi,
                 const CariBilgiGenislikleri& Genislik) {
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
