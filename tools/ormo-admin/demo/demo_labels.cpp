/*
 * Stores a shelf label design and its printer text through BarkodEtiketiKaydet, passing it the
 * general database and the Raporlar folder under the program folder.
 */
#include "demo/demo_keys.h"

#include "platform/db/connection.h"
#include "reporting/barkod_etiketleri.h"

#include <QDir>

namespace ormo::admin {

void DemoBarkodEtiketiYaz(db::Connection& Genel, const QString& ProgramKlasoru) {
    // A RAF design already in the table ends the call before the folder is made, so a repeated run
    // adds no second one and leaves an edited one alone.
    if (Genel.scalar(QStringLiteral("SELECT COUNT(*) FROM Baryazicibas WHERE Dosyaadi = 'RAF'"))
            .toInt() > 0)
        return;
    const QString raporlar = QDir(ProgramKlasoru).filePath(QStringLiteral("Raporlar")) + u'/';
    QDir().mkpath(raporlar);
    BarkodEtiketKaydi k;
    k.Dosyaadi = QStringLiteral("RAF");
    k.Etiketadi = QStringLiteral("Raf Etiketi");
    k.YaziciAdi = QStringLiteral("Etiket");
    k.Adettamamla = 1;
    k.Adethane = 4;
    // A label printer's commands (EPL): the name, the price, the EAN-13 bars and the copies.
    BarkodEtiketiKaydet(Genel, k,
                        QStringLiteral("N\nq400\nA20,10,0,3,1,1,N,\"~STOKADI~\"\nA20,40,0,4,1,1,N,"
                                       "\"~FIYAT1~ TL\"\nB20,80,0,E30,2,4,60,B,\"~BARKOD~\"\n"
                                       "P~ETIKETADET~\n"),
                        true, raporlar);
}

} // namespace ormo::admin
