/*
 * Turns the filter's fields into conditions with bound values, and reads the movement types those
 * conditions refer to from Chartip. Building the conditions needs no connection.
 */
#include "accounts/carihar_filtre.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "shell/core/oturum.h"

FiltreKosulu CariharFiltreKosulu(const CariharFiltre& Filtre, const QDate& Bugun) {
    using ormo::db::toSerial;
    FiltreKosulu k;
    // Zero or a negative count adds no condition. With Songun 7 and Bugun the 15th, the bound is
    // the 8th, that day included; there is no upper bound here, so later dates pass too.
    if (Filtre.Songun > 0)
        k.Ekle(QStringLiteral("Carihar.Tarih >= :Songun"), QStringLiteral("Songun"),
               toSerial(Bugun.addDays(-Filtre.Songun)));
    k.MetinAraligi(QStringLiteral("Carikart.Carikod"), QStringLiteral("Kodbas"), Filtre.Carikod1,
                   QStringLiteral("Kodbit"), Filtre.Carikod2);
    k.MetinAraligi(QStringLiteral("Carihar.Carifisno"), QStringLiteral("Fisbas"), Filtre.Fisno1,
                   QStringLiteral("Fisbit"), Filtre.Fisno2);
    k.GunAraligi(QStringLiteral("Carihar.Tarih"), QStringLiteral("Bastar"), Filtre.Tarih1,
                 QStringLiteral("Bittar"), Filtre.Tarih2);
    // Kasasira 0 adds no condition, so it cannot be used to find the movements that hold 0 there.
    if (Filtre.Kasasira != 0)
        k.Ekle(QStringLiteral("Carihar.Kasasira = :Kasa"), QStringLiteral("Kasa"), Filtre.Kasasira);
    k.HaricTipler(QStringLiteral("Carihar.Tur"), Filtre.Tipler, Filtre.Secili);
    return k;
}

QStringList CariharTipListesi(ormo::db::Connection& Baglanti) {
    ormo::db::Query q(Baglanti, QStringLiteral("Select Chartip.* From Chartip Where Progtip <= "
                                               ":Seviye Order By Carhartip"));
    q.bind(QStringLiteral("Seviye"), BaglantiOturumu(Baglanti).Ayarlar.SeriSeviyesi);
    return TipOgeleri(q, QStringLiteral("Carhartip"));
}

// toInt also gives 0 for a NULL Calistipi, so 0 alone does not prove that the type is missing.
int CariharTipYonu(ormo::db::Connection& Baglanti, int Carhartip) {
    return Baglanti
        .scalar(QStringLiteral("Select Calistipi From Chartip Where Carhartip = :Carhartip"),
                {{QStringLiteral("Carhartip"), Carhartip}})
        .toInt();
}
