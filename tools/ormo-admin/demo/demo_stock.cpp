/*
 * Writes the stock cards of the demo, services first and then goods, and collects their keys in k
 * in table order so that other steps can pick a card by its place. Both kinds go through kartEkle,
 * where an empty barcode marks a service and chooses its purchase account. The first service also
 * becomes the description card, kept in k and in the Degacikstok parameter.
 */
#include "demo/demo_keys.h"
#include "platform/db/query.h"
#include "shell/settings/ayar_yaz.h"
#include "stock/stokkart_record.h"

namespace ormo::admin {

namespace {

// A row's place matters as well as its values: for goods it gives the barcode and the scale
// number, so a row inserted in the middle changes both for those after it.
struct DemoStok {
    const char* kod;
    const char* ad;
    const char* birim;
    double alis;  // list purchase price
    double satis; // list sales price
    int kdv;      // VAT group, named by its rate
};

// The appraisal office's services; the first is the card appraisal invoices are written
// against.
const DemoStok kHizmetler[] = {
    {"HZM-001", "Ekspertiz Hizmet Bedeli", "ADET", 0, 2500, 20},
    {"HZM-002", "Konut Ekspertiz Raporu", "ADET", 0, 3000, 20},
    {"HZM-003", "İşyeri Ekspertiz Raporu", "ADET", 0, 4000, 20},
    {"HZM-004", "Arsa Ekspertiz Raporu", "ADET", 0, 3500, 20},
    {"HZM-005", "Tarla Ekspertiz Raporu", "ADET", 0, 3200, 20},
    {"HZM-006", "Sanayi Tesisi Değerlemesi", "ADET", 0, 15000, 20},
    {"HZM-007", "Harita Çizimi", "ADET", 0, 1800, 20},
    {"HZM-008", "Aplikasyon Ölçümü", "ADET", 0, 2200, 20},
    {"HZM-009", "Kroki Çizimi", "ADET", 0, 750, 20},
    {"HZM-010", "Kira Değer Tespiti", "ADET", 0, 2000, 20},
    {"HZM-011", "İmar Durumu Araştırması", "ADET", 0, 900, 20},
    {"HZM-012", "Tapu Kayıt Araştırması", "ADET", 0, 600, 20},
    {"HZM-013", "Yerinde İnceleme", "SAAT", 0, 450, 20},
    {"HZM-014", "Değerleme Danışmanlığı", "SAAT", 0, 1200, 20},
    {"HZM-015", "Hasar Tespit Raporu", "ADET", 0, 2800, 20},
    {"HZM-016", "Enerji Kimlik Belgesi", "ADET", 0, 1500, 20},
    {"HZM-017", "Proje İnceleme", "ADET", 0, 1000, 20},
    {"HZM-018", "Fotoğraf ve Video Çekimi", "ADET", 0, 500, 20},
};

// Office and field supplies the office buys and, some of them, sells on.
const DemoStok kMallar[] = {
    {"MLZ-001", "A4 Fotokopi Kağıdı 80 gr", "PAKET", 95, 130, 20},
    {"MLZ-002", "Lazer Yazıcı Toneri", "ADET", 1450, 1900, 20},
    {"MLZ-003", "Lazer Metre 60 m", "ADET", 2100, 2750, 20},
    {"MLZ-004", "Çelik Şerit Metre 5 m", "ADET", 140, 210, 20},
    {"MLZ-005", "El Tipi GPS Cihazı", "ADET", 9800, 12500, 20},
    {"MLZ-006", "Dijital Fotoğraf Makinesi", "ADET", 14500, 17900, 20},
    {"MLZ-007", "Geniş Klasör", "ADET", 38, 55, 20},
    {"MLZ-008", "Rapor Cildi", "ADET", 12, 20, 20},
    {"MLZ-009", "Tükenmez Kalem", "KUTU", 160, 230, 20},
    {"MLZ-010", "Harita Çizim Kağıdı", "RULO", 420, 560, 20},
    {"MLZ-011", "Plotter Mürekkebi", "ADET", 1150, 1480, 20},
    {"MLZ-012", "Baret", "ADET", 180, 260, 20},
    {"MLZ-013", "Reflektörlü Yelek", "ADET", 75, 120, 20},
    {"MLZ-014", "USB Bellek 64 GB", "ADET", 190, 280, 20},
    {"MLZ-015", "Harici Disk 1 TB", "ADET", 1650, 2150, 20},
    {"MLZ-016", "A4 Zarf", "PAKET", 110, 150, 20},
    {"MLZ-017", "Kaşe", "ADET", 250, 400, 20},
    {"MLZ-018", "Değerleme Mevzuatı Kitabı", "ADET", 380, 450, 10},
    {"MLZ-019", "İmar Kanunu Kitabı", "ADET", 220, 280, 10},
    {"MLZ-020", "Gazete Aboneliği", "ADET", 300, 300, 1},
    {"MLZ-021", "Dizüstü Bilgisayar Çantası", "ADET", 650, 900, 20},
    {"MLZ-022", "Pusula", "ADET", 320, 450, 20},
};

// An EAN-13 code of the demo's own range with its check digit.
QString barkod(int sira) {
    // The fixed prefix and the padded number make the twelve digits that the check digit needs; a
    // number above 999999 would make the code too long.
    const QString govde = QStringLiteral("869990%1").arg(sira, 6, 10, QLatin1Char('0'));
    int toplam = 0;
    // Digits are weighted 1 and 3 in turn from the left. For number 1 the body 869990000001 gives
    // 26 + 3 * 16 = 74, so the check digit is 6.
    for (int i = 0; i < govde.size(); ++i)
        toplam += govde.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten: number 3
    // gives 80 and ends in 0, not in 10.
    return govde + QString::number((10 - toplam % 10) % 10);
}

// Goods carry their place on the shop's label scale (Plu); services none.
int kartEkle(db::Query& ekle, const DemoStok& s, const QString& Barkod, const QDate& tarih,
             int Plu = 0) {
    StokKartBilgi k;
    StokkartTemizle(k);
    k.Stokkod = QString::fromUtf8(s.kod);
    k.Stokadi = QString::fromUtf8(s.ad);
    k.Birim = QString::fromUtf8(s.birim);
    k.Barkod = Barkod;
    // With Plu 0 the field stays as StokkartTemizle left it, rather than holding the text 0.
    if (Plu > 0)
        k.Teraziplu = QString::number(Plu);
    k.Fiyat1 = s.alis;
    k.Fiyat4 = s.satis;
    k.Kdvorani = QString::number(s.kdv);
    k.Actarih = tarih;
    // Goods are bought into stock (153), services are costs (770); both sell on 600, their
    // returns on 610.
    k.Muhalkod = Barkod.isEmpty() ? QStringLiteral("770") : QStringLiteral("153");
    k.Muhaliade = k.Muhalkod;
    k.Muhsatkod = QStringLiteral("600");
    k.Muhsatiade = QStringLiteral("610");
    StokkartYaz(ekle, k, 1);
    // The key is read from the record after StokkartYaz; nothing in this function sets it.
    return k.Stsirano;
}

} // namespace

void DemoStoklariYaz(db::Connection& c, DemoAnahtarlari& k) {
    const QDate acilis = k.Bugun.addMonths(-6);
    db::Query ekle(c, StokkartEkleSql());
    for (const DemoStok& s : kHizmetler)
        k.Hizmetler.push_back(kartEkle(ekle, s, QString(), acilis));
    int sira = 0;
    for (const DemoStok& s : kMallar) {
        // Counting starts at 1, and barcode and scale number share the count: MLZ-003 gets
        // 8699900000030 and 3.
        ++sira;
        k.Mallar.push_back(kartEkle(ekle, s, barkod(sira), acilis, sira));
    }
    // The lists are appended to and never cleared here, so this is the first service just written
    // as long as k.Hizmetler came in empty.
    k.AciklamaKarti = k.Hizmetler.front();
    ParametreleriYaz(c, QStringLiteral("Params"),
                     {{QStringLiteral("Degacikstok"), k.AciklamaKarti}});
}

} // namespace ormo::admin
