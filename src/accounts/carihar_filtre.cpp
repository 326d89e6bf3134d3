#include "accounts/carihar_filtre.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "shell/core/process_values.h"

FiltreKosulu CariharFiltreKosulu(const CariharFiltre& Filtre, const QDate& Bugun) {
    using ormo::db::toSerial;
    FiltreKosulu k;
    if (Filtre.Songun > 0)
        k.Ekle(QStringLiteral("Carihar.Tarih >= :Songun"), QStringLiteral("Songun"),
               toSerial(Bugun.addDays(-Filtre.Songun)));
    if (!Filtre.Carikod1.isEmpty())
        k.Ekle(QStringLiteral("Carikart.Carikod >= :Kodbas"), QStringLiteral("Kodbas"),
               Filtre.Carikod1);
    if (!Filtre.Carikod2.isEmpty())
        k.Ekle(QStringLiteral("Carikart.Carikod <= :Kodbit"), QStringLiteral("Kodbit"),
               Filtre.Carikod2);
    if (!Filtre.Fisno1.isEmpty())
        k.Ekle(QStringLiteral("Carihar.Carifisno >= :Fisbas"), QStringLiteral("Fisbas"),
               Filtre.Fisno1);
    if (!Filtre.Fisno2.isEmpty())
        k.Ekle(QStringLiteral("Carihar.Carifisno <= :Fisbit"), QStringLiteral("Fisbit"),
               Filtre.Fisno2);
    if (Filtre.Tarih1.isValid())
        k.Ekle(QStringLiteral("Carihar.Tarih >= :Bastar"), QStringLiteral("Bastar"),
               toSerial(Filtre.Tarih1));
    if (Filtre.Tarih2.isValid())
        k.Ekle(QStringLiteral("Carihar.Tarih < :Bittar"), QStringLiteral("Bittar"),
               toSerial(Filtre.Tarih2.addDays(1)));
    if (Filtre.Kasasira != 0)
        k.Ekle(QStringLiteral("Carihar.Kasasira = :Kasa"), QStringLiteral("Kasa"), Filtre.Kasasira);
    for (size_t i = 0; i < Filtre.Tipler.size(); ++i) {
        if (Filtre.Secili[i] != 0 || Filtre.Tipler[i] == 0)
            continue;
        const QString ad = QStringLiteral("Tur%1").arg(i);
        k.Ekle(QStringLiteral("Carihar.Tur <> :") + ad, ad, Filtre.Tipler[i]);
    }
    return k;
}

QStringList CariharTipListesi(ormo::db::Connection& Baglanti) {
    ormo::db::Query q(Baglanti, QStringLiteral("Select Chartip.* From Chartip Where Progtip <= "
                                               ":Seviye Order By Carhartip"));
    q.bind(QStringLiteral("Seviye"), ProgramAyarlari.SeriSeviyesi);
    QStringList ogeler;
    for (q.open(); !q.eof(); q.next())
        ogeler << QString::number(q.asInt(QStringLiteral("Carhartip"))) + u'-' +
                      q.asText(QStringLiteral("Tipprompt"));
    return ogeler;
}

int CariharTipKodu(const QString& Oge) {
    const qsizetype tire = Oge.indexOf(u'-');
    return tire < 0 ? 0 : Oge.left(tire).trimmed().toInt();
}

int CariharTipYonu(ormo::db::Connection& Baglanti, int Carhartip) {
    return Baglanti
        .scalar(QStringLiteral("Select Calistipi From Chartip Where Carhartip = :Carhartip"),
                {{QStringLiteral("Carhartip"), Carhartip}})
        .toInt();
}
