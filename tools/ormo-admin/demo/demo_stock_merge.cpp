#include "demo/demo_keys.h"
#include "platform/db/query.h"
#include "stock/stock_movement_service.h"
#include "stock/stokhar_record.h"
#include "stock/stokkart_record.h"

namespace ormo::admin {

void DemoCiftKartYaz(db::Connection& c, const DemoAnahtarlari& k) {
    // The copy paper was once opened a second time under another code: a card to merge into the
    // first one ("Kart Birleştir"), with the count surplus found on it.
    StokKartBilgi kart;
    StokkartTemizle(kart);
    kart.Stokkod = QStringLiteral("MLZ-001-E");
    kart.Stokadi = QStringLiteral("A4 Fotokopi Kağıdı 80 gr (Eski Kart)");
    kart.Birim = QStringLiteral("PAKET");
    kart.Fiyat1 = 95;
    kart.Fiyat4 = 130;
    kart.Kdvorani = QStringLiteral("20");
    kart.Actarih = k.Bugun.addMonths(-3);
    kart.Muhalkod = kart.Muhaliade = QStringLiteral("153");
    kart.Muhsatkod = QStringLiteral("600");
    kart.Muhsatiade = QStringLiteral("610");
    db::Query ekle(c, StokkartEkleSql());
    StokkartYaz(ekle, kart, 1);

    StokHarBilgi h;
    StokharTemizle(h);
    h.Stsirano = kart.Stsirano;
    h.Sttur = 18;
    h.Stislem = 1;
    h.Stadet = h.Stasilmik = 12;
    h.Stfiyat = h.Stnetfiy = 95;
    h.Stdepono = 1;
    h.Sttarih = k.Bugun.addMonths(-1);
    h.Stfisno = QStringLiteral("SAY-001");
    h.Staciklama = QStringLiteral("Sayım fazlası (eski kart)");
    h.Acan = QStringLiteral("ORMO");
    StokHareketServisi(c).StokHareketKaydet(h, 1, false);
}

} // namespace ormo::admin
