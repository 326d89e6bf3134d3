#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace ormo::db {
class Connection;
class Schema;
} // namespace ormo::db

// The web shop's settings, its two two-level menus and its appearance, in the company database,
// for the separate publishing component: rows it must act on carry Durum 1 (inserted) or 2
// (changed), and send flags set to 2 (prepare and send again; 99 on a new settings row).

void WebTablolariTanimla(ormo::db::Schema& schema);

// The settings row (Webayar) without its state and send flags.
struct WebAyar {
    int Stokdurum = 0;    // 0 show the items not in stock, 1 do not
    int Deffiyat = 0;     // the price shown when the page opens (index in WebFiyatListesi)
    int Carideffiy = 0;   // the price of a new member
    int Hemensiparis = 0; // 1: a member may order before being approved
    int Uyecarigrup = 0;  // the current-account group of new members; 0 none
    QString Bannerdosya;
    bool Ustmenuolsun = false, Solmenuolsun = false;
    QString Unvan, Adres1, Adres2, Sehir, Telefon;
    QString Firmadiv, Firmabilgi, Firmazeminren;
    bool Firmabilhazgon = false;
    QString Ulasim, Hakkinda, Kosullar, Sorucevap;
    QString Metakeys, Metadesc, Googlesv;
};

// The "prepare and send again" boxes, in the order they are written: the top menu, the meta
// tags, the left menu, the current-account types, the contact, about, terms and questions
// pages.
inline constexpr int kWebGonderSayisi = 8;
using WebGonderBayraklari = std::array<bool, kWebGonderSayisi>;

// The 26 appearance columns of Webgorunum in their groups' order, and their first values.
const QStringList& WebGorunumSutunlari();
const QStringList& WebGorunumIlkDegerleri();

// False (Ayar left as it was) while the shop has no settings row.
bool WebAyarlariOku(ormo::db::Connection& Baglanti, WebAyar& Ayar);
// The appearance values in WebGorunumSutunlari order; empty while there is no row.
QStringList WebGorunumOku(ormo::db::Connection& Baglanti);

// "Kaydet": the settings row inserted (Durum 1, both menu flags 99) or updated (Durum 2, the
// flags kept), then each ticked send box, then the appearance row inserted or updated and, when
// GorunumGonder, marked changed; all in one transaction retried whole on another user's lock.
void WebAyarlariniKaydet(ormo::db::Connection& Baglanti, const WebAyar& Ayar,
                         const WebGonderBayraklari& Gonder, const QStringList& Gorunum,
                         bool GorunumGonder);

// The two price lists: "Giriş Yapmadan Fiyat Gösterme", then the names of prices 1 to 6 of the
// settings, an empty one as "Alış Fiyatı-n" (1 to 3) or "Satış Fiyatı-n" (4 to 6 as 1 to 3).
QStringList WebFiyatListesi(ormo::db::Connection& Baglanti);

// The company block: its opening tag with the background colour, and its markup. What was typed
// is escaped as HTML text.
struct WebFirmaBlogu {
    QString Firmadiv;
    QString Firmabilgi;
};
WebFirmaBlogu WebFirmaBloguHazirla(const QString& Unvan, const QString& Adres1,
                                   const QString& Adres2, const QString& Sehir,
                                   const QString& Telefon, const QString& Zeminrengi);

// The menus: first level of the top (Webustmenu1) and left (Websolmenu1) menu, and their second
// levels, whose rows name their parent. Each change is one transaction.
enum class WebMenu { Ust1, Ust2, Sol1, Sol2 };
QString WebMenuTablosu(WebMenu Menu);
QString WebMenuUstSutunu(WebMenu Menu); // the parent column of a second level; empty otherwise
// The first level's rows with the number of cards filed under each (Stoksayisi); a second
// level's rows of parent :Ust.
QString WebMenuSorgusu(WebMenu Menu);
inline constexpr const char* WebMenuSirasi = "Siralama, Sirano";

// A new row (Durum 1) after the table's last (Siralama the highest plus one); its Sirano.
int WebMenuEkle(ormo::db::Connection& Baglanti, WebMenu Menu, const QString& Aciklama, int Ust);
// A new name (Durum 2).
void WebMenuDuzelt(ormo::db::Connection& Baglanti, WebMenu Menu, int Sirano,
                   const QString& Aciklama);
// Deletes the row; a first-level row that still has second-level rows is kept and false
// returned.
bool WebMenuSil(ormo::db::Connection& Baglanti, WebMenu Menu, int Sirano);
// Swaps the row with the one before (Yon -1) or after (Yon 1) it; nothing at either end. Only
// Siralama changes.
void WebMenuTasi(ormo::db::Connection& Baglanti, WebMenu Menu, int Sirano, int Yon);
// Numbers the rows 1, 2, 3 ... by name.
void WebMenuIsimSirasi(ormo::db::Connection& Baglanti, WebMenu Menu);
