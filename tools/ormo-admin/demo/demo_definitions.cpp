/*
 * Writes the definitions the other demo steps build on: depots, type lists, two cash boxes, six
 * staff members and the default parameters. DemoTanimlariYaz calls the helpers in order and keeps
 * the main cash box and the staff numbers in DemoAnahtarlari for later steps. The chart of
 * accounts must be in place first, because the cash boxes look up their ledger account in it.
 */
#include "cashbank/kasa_record.h"
#include "demo/demo_keys.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/definitions/tanim_kayitlari.h"
#include "shell/definitions/tip_turleri.h"
#include "shell/settings/ayar_yaz.h"
#include "staff/personel_kaydet.h"

namespace ormo::admin {

namespace {

// Depot codes matter beyond this list: DemoTanimlariYaz finds the default depot by MRK.
void depolar(db::Connection& c) {
    const struct {
        const char* kod;
        const char* ad;
        const char* adres;
    } depolar[] = {{"MRK", "Merkez Depo", "Büyükdere Cad. No: 120 Şişli / İstanbul"},
                   {"ANK", "Ankara Şube Deposu", "Atatürk Bulvarı No: 45 Çankaya / Ankara"},
                   {"IZM", "İzmir Şube Deposu", "Kıbrıs Şehitleri Cad. No: 8 Alsancak / İzmir"},
                   {"PLS", "Plasiyer Aracı", "34 PLS 34"}};
    for (const auto& d : depolar)
        DepoKaydet(c, 1, 0,
                   {{QStringLiteral("Depokod"), QString::fromUtf8(d.kod)},
                    {QStringLiteral("Depoadi"), QString::fromUtf8(d.ad)},
                    {QStringLiteral("Adres1"), QString::fromUtf8(d.adres)}});
}

// Adds one row per text, in the order given. TipNo must be a type TipTuruBul finds, since its
// result is dereferenced for each row.
void tipler(db::Connection& c, int TipNo, std::initializer_list<const char*> adlar) {
    const TipTuru* tur = TipTuruBul(TipNo);
    for (const char* ad : adlar)
        TipKaydet(c, *tur, 1, 0, {{QStringLiteral("Aciklama"), QString::fromUtf8(ad)}});
}

void kasa(db::Connection& c, DemoAnahtarlari& k) {
    KasaKart kasa;
    KasaTemizle(kasa);
    kasa.Kasakod = QStringLiteral("MERKEZ");
    kasa.Kasaadi = QStringLiteral("Merkez Kasa");
    kasa.Adres1 = QStringLiteral("Büyükdere Cad. No: 120");
    kasa.Adres2 = QStringLiteral("Şişli / İstanbul");
    kasa.Aciklama = QStringLiteral("Günlük tahsilat ve ödemeler");
    // Muhsira holds the record number of ledger account 100, not its code.
    kasa.Muhsira =
        c.scalar(QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod = '100'")).toInt();
    // One prepared insert serves both boxes.
    db::Query ekle(c, KasaEkleSql());
    KasaYaz(ekle, kasa);
    // Only the main box goes into k; its number is read back by code after the insert, and
    // DemoCekleriYaz uses it for cash collections and payments.
    k.Kasakod = kasa.Kasakod;
    k.Kasasira = c.scalar(QStringLiteral("SELECT Sirano FROM Kasa WHERE Kasakod = :K"),
                          {{QStringLiteral("K"), kasa.Kasakod}})
                     .toInt();
    // The shop's till pays into a box of its own as well as into the main one.
    KasaKart magaza;
    KasaTemizle(magaza);
    magaza.Kasakod = QStringLiteral("MAGAZA");
    magaza.Kasaadi = QStringLiteral("Mağaza Kasası");
    magaza.Aciklama = QStringLiteral("Kasiyer tahsilatları");
    // Both boxes post to the same ledger account.
    magaza.Muhsira = kasa.Muhsira;
    KasaYaz(ekle, magaza);
}

// The order is relied on elsewhere: DemoDegerlemeleriYaz takes the first three as experts and the
// next three as receivers of requests, and DemoAjandaYaz plans for the first two.
void personel(db::Connection& c, DemoAnahtarlari& k) {
    const struct {
        const char* kod;
        const char* ad;
    } kisiler[] = {{"P001", "Mehmet Öztürk"}, {"P002", "Zeynep Çelik"}, {"P003", "Burak Şahin"},
                   {"P004", "Elif Yıldız"},   {"P005", "Hakan Arslan"}, {"P006", "Gülşen Kaya"}};
    for (const auto& p : kisiler)
        k.Personel.push_back(PersonelEkle(c, QString::fromUtf8(p.kod), QString::fromUtf8(p.ad)));
}

} // namespace

void DemoTanimlariYaz(db::Connection& c, DemoAnahtarlari& k) {
    depolar(c);
    // The order fixes the status numbers used by DemoDegerlemeleriYaz: the first text is 1, the
    // second 2 and "Rapor Teslim Edildi" 5.
    tipler(c, kDegerlemeDurumTipi,
           {"Talep Alındı", "Eksper Atandı", "Ekspertiz Yapıldı", "Rapor Yazılıyor",
            "Rapor Teslim Edildi", "İptal Edildi"});
    tipler(c, 16, {"Konut", "İşyeri", "Arsa", "Tarla", "Sanayi Tesisi", "Villa"});
    tipler(
        c, 17,
        {"Banka Kredi Raporu", "SPK Değerleme Raporu", "Kira Tespit Raporu", "Bilirkişi Raporu"});
    // Has to come before the parameters, because Defkasa takes the Kasasira found here.
    kasa(c, k);
    personel(c, k);
    // A first sales invoice starts in the main depot with lines of one; a quantity worked out
    // from a line's extra fields keeps two decimals, the entry moves on to a new line after an
    // item, and a sale beyond the stock is warned about.
    const QVariant anaDepo =
        c.scalar(QStringLiteral("SELECT Sirano FROM Depolar WHERE Depokod = 'MRK'"));
    // Defkasa and Defdepo are record numbers, so the cash box and the depot must be saved by now.
    ParametreleriYaz(c, QStringLiteral("Params"),
                     {{QStringLiteral("Defkasa"), k.Kasasira},
                      {QStringLiteral("Defdepo"), anaDepo},
                      {QStringLiteral("Ilkmiktar"), 1},
                      {QStringLiteral("Ekalanyuvhane"), 2},
                      {QStringLiteral("Satfatasagi"), 1}});
    ParametreleriYaz(c, QStringLiteral("Params2"), {{QStringLiteral("Degtapuharci"), 250}});
}

} // namespace ormo::admin
