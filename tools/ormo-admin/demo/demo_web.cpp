/*
 * Fills the web shop settings, creates its menus and puts the demo goods on show. The menus come
 * before the goods, since the update stores the menu keys in the goods cards.
 */
#include "demo/demo_keys.h"
#include "exchange/web_ayarlari.h"
#include "platform/db/connection.h"

namespace ormo::admin {

void DemoWebAyarlariniYaz(db::Connection& c, const DemoAnahtarlari& k) {
    WebAyar a;
    a.Deffiyat = 4;
    a.Carideffiy = 4;
    a.Ustmenuolsun = true;
    a.Solmenuolsun = true;
    a.Unvan = QStringLiteral("Demo Gayrimenkul Değerleme A.Ş.");
    a.Adres1 = QStringLiteral("Büyükdere Cad. No: 120");
    a.Sehir = QStringLiteral("İstanbul");
    a.Telefon = QStringLiteral("0212 555 00 00");
    a.Firmazeminren = QStringLiteral("#FFFFFF");
    // Built from the company fields above, so a change to them must come before this call to reach
    // the saved block.
    const WebFirmaBlogu b =
        WebFirmaBloguHazirla(a.Unvan, a.Adres1, a.Adres2, a.Sehir, a.Telefon, a.Firmazeminren);
    a.Firmadiv = b.Firmadiv;
    a.Firmabilgi = b.Firmabilgi;
    WebAyarlariniKaydet(c, a, {}, WebGorunumIlkDegerleri(), false);
    // Two menus: the goods under the top menu's first entry, the field tools under the left
    // menu's entry and its second level.
    const int ofis = WebMenuEkle(c, WebMenu::Ust1, QStringLiteral("Ofis Malzemeleri"), 0);
    WebMenuEkle(c, WebMenu::Ust1, QStringLiteral("Kitaplar"), 0);
    const int saha = WebMenuEkle(c, WebMenu::Sol1, QStringLiteral("Saha Ekipmanı"), 0);
    // The key of the first-level entry is passed as the parent, so saha must be created first.
    const int olcum = WebMenuEkle(c, WebMenu::Sol2, QStringLiteral("Ölçüm Aletleri"), saha);
    // All goods go under ofis, but only indexes 0 to 4 also get the left menus; from index 5 on
    // both left keys are 0. The order of k.Mallar therefore matters.
    for (int i = 0; i < static_cast<int>(k.Mallar.size()); ++i)
        c.exec(QStringLiteral("UPDATE Stokkart SET Webgoster = 1, Webustmenu1 = :U, Websolmenu1 "
                              "= :S, Websolmenu2 = :S2 WHERE Stsirano = :K"),
               {{QStringLiteral("U"), ofis},
                {QStringLiteral("S"), i < 5 ? saha : 0},
                {QStringLiteral("S2"), i < 5 ? olcum : 0},
                {QStringLiteral("K"), k.Mallar[i]}});
}

} // namespace ormo::admin
