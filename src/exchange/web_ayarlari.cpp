/*
 * Stores the settings, colours and menus of the web shop in the company database and reads them
 * back. The column name arrays drive everything about Webayar: the table definition, the reading
 * and the saving loop over them, and metin, sayi and bayrak give the WebAyar field for the same
 * index. Webgorunum works likewise from the list of WebGorunumSutunlari. The menu functions serve
 * four tables through WebMenuTablosu and WebMenuUstSutunu, where an empty parent column marks a
 * first-level menu. Every write runs inside runSave or inSave, so that its steps belong to one
 * save.
 */
#include "exchange/web_ayarlari.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"

using ormo::db::Connection;
using ormo::db::Query;

namespace {

// Written by WebAyarlariniKaydet into the kGonderSutunlari column of each flag the caller sets.
constexpr int kYeniden = 2;
// Written into Ustmenuhazgon and Solmenuhazgon when the Webayar row is first inserted; a flag set
// in the same save then replaces it with kYeniden.
constexpr int kBekliyor = 99;

// The settings columns of Webayar as texts, numbers and flags (2 ticked, 1 not).
const char* const kMetinler[] = {"Bannerdosya",   "Unvan",    "Adres1",   "Adres2",
                                 "Sehir",         "Telefon",  "Firmadiv", "Firmabilgi",
                                 "Firmazeminren", "Ulasim",   "Hakkinda", "Kosullar",
                                 "Sorucevap",     "Metakeys", "Metadesc", "Googlesv"};
const char* const kSayilar[] = {"Stokdurum", "Deffiyat", "Carideffiy", "Hemensiparis",
                                "Uyecarigrup"};
const char* const kBayraklar[] = {"Ustmenuolsun", "Solmenuolsun", "Firmabilhazgon"};
// The order is that of WebGonderBayraklari: flag i of the save marks column i here, so moving a
// name makes a flag mark another column.
const char* const kGonderSutunlari[kWebGonderSayisi] = {
    "Ustmenuhazgon", "Metahazgon", "Solmenuhazgon", "Carihartipyaz",
    "ulashazgon",    "hakhazgon",  "kosulhazgon",   "soruhazgon"};

// Maps index i of kMetinler to its field. Both lists must keep the same order and length, since a
// text would otherwise be stored in another's column without any error; i is not checked. The
// pointer is into A and lives no longer than A does.
QString* metin(WebAyar& A, int i) {
    QString* alanlar[] = {&A.Bannerdosya,   &A.Unvan,    &A.Adres1,   &A.Adres2,
                          &A.Sehir,         &A.Telefon,  &A.Firmadiv, &A.Firmabilgi,
                          &A.Firmazeminren, &A.Ulasim,   &A.Hakkinda, &A.Kosullar,
                          &A.Sorucevap,     &A.Metakeys, &A.Metadesc, &A.Googlesv};
    return alanlar[i];
}
// Follows the order of kSayilar in the same way: index 1 is Deffiyat in both lists.
int* sayi(WebAyar& A, int i) {
    int* alanlar[] = {&A.Stokdurum, &A.Deffiyat, &A.Carideffiy, &A.Hemensiparis, &A.Uyecarigrup};
    return alanlar[i];
}
// Follows the order of kBayraklar; the change between bool and the stored 1 or 2 is made by the
// reader and the writer, not here.
bool* bayrak(WebAyar& A, int i) {
    bool* alanlar[] = {&A.Ustmenuolsun, &A.Solmenuolsun, &A.Firmabilhazgon};
    return alanlar[i];
}

// Gives the columns written by every save. Durum and the kGonderSutunlari columns are left out, so
// an ordinary update does not reset the send marks.
QStringList ayarSutunlari() {
    QStringList s;
    for (const char* a : kMetinler)
        s << QString::fromLatin1(a);
    for (const char* a : kSayilar)
        s << QString::fromLatin1(a);
    for (const char* a : kBayraklar)
        s << QString::fromLatin1(a);
    return s;
}

// Escapes <, >, & and the double quote, so "A & B" becomes "A &amp; B" and typed text cannot open
// a tag or end an attribute.
QString htmlMetni(const QString& Metin) {
    return Metin.toHtmlEscaped();
}

} // namespace

void WebTablolariTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& ayar = schema.table(QStringLiteral("Webayar"));
    ayar.counter(QStringLiteral("Sirano")).integer(QStringLiteral("Durum"));
    for (const char* a : kMetinler) {
        const QString s = QString::fromLatin1(a);
        // The seven long texts become memo columns; the others have a fixed width of 100 for
        // Googlesv, 255 for Bannerdosya and Firmadiv, and 50 for the rest. A name added to
        // kMetinler falls under 50 unless it is listed here.
        if (s == QLatin1String("Firmabilgi") || s == QLatin1String("Ulasim") ||
            s == QLatin1String("Hakkinda") || s == QLatin1String("Kosullar") ||
            s == QLatin1String("Sorucevap") || s == QLatin1String("Metakeys") ||
            s == QLatin1String("Metadesc"))
            ayar.memo(s);
        else
            ayar.text(s, s == QLatin1String("Googlesv") ? 100
                         : s == QLatin1String("Bannerdosya") || s == QLatin1String("Firmadiv")
                             ? 255
                             : 50);
    }
    for (const char* a : kSayilar)
        ayar.integer(QString::fromLatin1(a));
    for (const char* a : kBayraklar)
        ayar.integer(QString::fromLatin1(a));
    for (const char* a : kGonderSutunlari)
        ayar.integer(QString::fromLatin1(a));
    ormo::db::TableDef& gorunum = schema.table(QStringLiteral("Webgorunum"));
    gorunum.counter(QStringLiteral("Sirano")).integer(QStringLiteral("Durum"));
    // The width of 35 is repeated in WebAyarlariniKaydet, which cuts each value to it; change both
    // together.
    for (const QString& s : WebGorunumSutunlari())
        gorunum.text(s, 35);
    for (const WebMenu m : {WebMenu::Ust1, WebMenu::Ust2, WebMenu::Sol1, WebMenu::Sol2}) {
        ormo::db::TableDef& t = schema.table(WebMenuTablosu(m));
        t.counter(QStringLiteral("Sirano"))
            .text(QStringLiteral("Aciklama"), 50)
            .integer(QStringLiteral("Siralama"))
            .integer(QStringLiteral("Durum"))
            .index(QStringLiteral("Siralama"),
                   {QStringLiteral("Siralama"), QStringLiteral("Sirano")})
            .index(QStringLiteral("Aciklama"),
                   {QStringLiteral("Aciklama"), QStringLiteral("Sirano")});
        // Only Ust2 and Sol2 get a parent column, with an index that starts with it so the entries
        // of one parent are found together in their order.
        const QString ust = WebMenuUstSutunu(m);
        if (!ust.isEmpty())
            t.integer(ust).index(ust, {ust, QStringLiteral("Siralama"), QStringLiteral("Sirano")});
    }
    // The pictures of the items, per colour; rows removed stay with Durum 9.
    schema.table(QStringLiteral("Stokresim"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stoksira"))
        .integer(QStringLiteral("Renksira"))
        .text(QStringLiteral("Dosya"), 255)
        .integer(QStringLiteral("Siralama"))
        .integer(QStringLiteral("Anasayfares"))
        .integer(QStringLiteral("Durum"))
        .index(QStringLiteral("Stoksira"),
               {QStringLiteral("Stoksira"), QStringLiteral("Siralama"), QStringLiteral("Sirano")});
}

// The order matters: WebGorunumIlkDegerleri, the list from WebGorunumOku and the Gorunum argument
// of the save are all matched to these names by position.
const QStringList& WebGorunumSutunlari() {
    static const QStringList s = {"Anadivtop",    "Anadivbackcol", "Anatabwidth", "Anatableft",
                                  "Anatabright",  "Anatabbackcol", "Sepetheight", "Sepetwidth",
                                  "Sepetbackcol", "Sepetright",    "Sepetbottom", "Sepetborder",
                                  "Bsepfont",     "Bsepfsize",     "Bsepfweight", "Bsepwidth",
                                  "Bsepheight",   "Bsepcolor",     "Bsepbackcol", "Urunpadding",
                                  "Urunmargin",   "Urunwidth",     "Urunheight",  "Urunborder",
                                  "Urunbackgr",   "Urunhover"};
    return s;
}

// One value per name of WebGorunumSutunlari, at the same position: the first, "30px", belongs to
// Anadivtop and the last to Urunhover. A column added there needs its value here at the same
// place.
const QStringList& WebGorunumIlkDegerleri() {
    static const QStringList s = {"30px",
                                  "#A8a8a8",
                                  "90%",
                                  "5%",
                                  "5%",
                                  "White",
                                  "120px",
                                  "100px",
                                  "#FE9EAD",
                                  "1px",
                                  "1px",
                                  "1px dotted threedshadow",
                                  "Verdana",
                                  "small",
                                  "bold",
                                  "90px",
                                  "23px",
                                  "#000080",
                                  "#FFFF99",
                                  "10px",
                                  "5px",
                                  "230px",
                                  "230px",
                                  "none",
                                  "whitesmoke !important",
                                  "silver !important"};
    return s;
}

// Reads the first row only. Without a row it returns false and leaves Ayar as the caller passed
// it, so defaults set beforehand survive.
bool WebAyarlariOku(Connection& Baglanti, WebAyar& Ayar) {
    Query q(Baglanti, QStringLiteral("SELECT * FROM Webayar"));
    q.open();
    if (q.eof())
        return false;
    for (int i = 0; i < static_cast<int>(std::size(kMetinler)); ++i)
        *metin(Ayar, i) = q.asText(QString::fromLatin1(kMetinler[i]));
    for (int i = 0; i < static_cast<int>(std::size(kSayilar)); ++i)
        *sayi(Ayar, i) = q.asInt(QString::fromLatin1(kSayilar[i]));
    // Every number other than 1 reads as ticked, not just the 2 that the save writes.
    for (int i = 0; i < static_cast<int>(std::size(kBayraklar)); ++i)
        *bayrak(Ayar, i) = q.asInt(QString::fromLatin1(kBayraklar[i])) != 1;
    q.close();
    return true;
}

// Returns the values in the order of WebGorunumSutunlari, or an empty list when the table has no
// row, which lets the caller tell "never saved" from a row of empty values.
QStringList WebGorunumOku(Connection& Baglanti) {
    Query q(Baglanti, QStringLiteral("SELECT * FROM Webgorunum"));
    q.open();
    QStringList s;
    if (!q.eof())
        for (const QString& a : WebGorunumSutunlari())
            s << q.asText(a);
    q.close();
    return s;
}

void WebAyarlariniKaydet(Connection& Baglanti, const WebAyar& Ayar,
                         const WebGonderBayraklari& Gonder, const QStringList& Gorunum,
                         bool GorunumGonder) {
    ormo::db::runSave(Baglanti, [&] {
        // The field helpers take a WebAyar that can be changed, hence the copy of the const
        // argument. The copy and the value maps are built inside the lambda, so each call of it
        // starts afresh.
        WebAyar a = Ayar;
        QVariantMap d;
        for (int i = 0; i < static_cast<int>(std::size(kMetinler)); ++i)
            d.insert(QString::fromLatin1(kMetinler[i]), *metin(a, i));
        for (int i = 0; i < static_cast<int>(std::size(kSayilar)); ++i)
            d.insert(QString::fromLatin1(kSayilar[i]), *sayi(a, i));
        for (int i = 0; i < static_cast<int>(std::size(kBayraklar)); ++i)
            d.insert(QString::fromLatin1(kBayraklar[i]), *bayrak(a, i) ? 2 : 1);
        const QStringList sutunlar = ayarSutunlari();
        // The table is used as a single row: inserted when there is none, otherwise updated
        // without a WHERE.
        const bool var =
            Baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM Webayar")).toInt() > 0;
        if (!var) {
            d.insert(QStringLiteral("Durum"), 1);
            d.insert(QStringLiteral("Ustmenuhazgon"), kBekliyor);
            d.insert(QStringLiteral("Solmenuhazgon"), kBekliyor);
            QStringList hepsi = sutunlar;
            hepsi << QStringLiteral("Durum") << QStringLiteral("Ustmenuhazgon")
                  << QStringLiteral("Solmenuhazgon");
            // The names serve as columns and as placeholders: joining Unvan and Adres1 with ", :"
            // after the opening "(:" gives "(:Unvan, :Adres1)". The keys of d must therefore be
            // spelt exactly like the columns.
            Baglanti.exec(QStringLiteral("INSERT INTO Webayar (") +
                              hepsi.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:") +
                              hepsi.join(QStringLiteral(", :")) + QStringLiteral(")"),
                          d);
        } else {
            QStringList atamalar;
            for (const QString& s : sutunlar)
                atamalar << s + QStringLiteral(" = :") + s;
            Baglanti.exec(QStringLiteral("UPDATE Webayar SET Durum = 2, ") +
                              atamalar.join(QStringLiteral(", ")),
                          d);
        }
        // Comes after the insert or update because it needs the row to exist. On a new row with
        // flag 0 set, Ustmenuhazgon goes from 99 to 2 and Durum from 1 to 2, while Solmenuhazgon
        // keeps 99 unless flag 2 is set too.
        for (int i = 0; i < kWebGonderSayisi; ++i)
            if (Gonder[i])
                Baglanti.exec(QStringLiteral("UPDATE Webayar SET Durum = 2, ") +
                              QString::fromLatin1(kGonderSutunlari[i]) + QStringLiteral(" = ") +
                              QString::number(kYeniden));
        QVariantMap g;
        const QStringList& gs = WebGorunumSutunlari();
        // A Gorunum list shorter than the columns is allowed: value(i) gives an empty text past
        // its end, and that is what gets stored.
        for (int i = 0; i < gs.size(); ++i)
            g.insert(gs[i], Gorunum.value(i).left(35));
        if (Baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM Webgorunum")).toInt() == 0) {
            Baglanti.exec(QStringLiteral("INSERT INTO Webgorunum (") +
                              gs.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:") +
                              gs.join(QStringLiteral(", :")) + QStringLiteral(")"),
                          g);
        } else {
            QStringList atamalar;
            for (const QString& s : gs)
                atamalar << s + QStringLiteral(" = :") + s;
            Baglanti.exec(
                QStringLiteral("UPDATE Webgorunum SET ") + atamalar.join(QStringLiteral(", ")), g);
        }
        // Also has to follow the insert, which does not fill Durum. Without GorunumGonder the
        // Durum of an existing row stays as it was, even if values changed.
        if (GorunumGonder)
            Baglanti.exec(QStringLiteral("UPDATE Webgorunum SET Durum = 2"));
    });
}

// Returns seven entries in every case, so that the position in the list is the price number: 0
// shows no price without login, 1 to 6 are the prices of Params.
QStringList WebFiyatListesi(Connection& Baglanti) {
    QStringList l{QStringLiteral("Giriş Yapmadan Fiyat Gösterme")};
    Query q(Baglanti, QStringLiteral("SELECT Fiy1adi, Fiy2adi, Fiy3adi, Fiy4adi, Fiy5adi, "
                                     "Fiy6adi FROM Params"));
    q.open();
    for (int n = 1; n <= 6; ++n) {
        const QString ad =
            q.eof() ? QString()
                    : q.asText(QStringLiteral("Fiy") + QString::number(n) + QStringLiteral("adi"))
                          .trimmed();
        // A blank name, or no Params row at all, falls back to a numbered one. The first three are
        // purchase prices and the rest sales prices counted from 1 again, so n = 5 gives "Satış
        // Fiyatı-2".
        l << (!ad.isEmpty() ? ad
              : n <= 3      ? QStringLiteral("Alış Fiyatı-") + QString::number(n)
                            : QStringLiteral("Satış Fiyatı-") + QString::number(n - 3));
    }
    q.close();
    return l;
}

// The block is split in two: Firmadiv opens the div and Firmabilgi closes it, so a page must
// output both, in that order. All the arguments are escaped; an empty address line still leaves
// its line break.
WebFirmaBlogu WebFirmaBloguHazirla(const QString& Unvan, const QString& Adres1,
                                   const QString& Adres2, const QString& Sehir,
                                   const QString& Telefon, const QString& Zeminrengi) {
    WebFirmaBlogu b;
    b.Firmadiv = QStringLiteral("<div id=\"DivFooter\" runat=\"server\" align=\"center\" "
                                "style=\"background-color: ") +
                 htmlMetni(Zeminrengi) + QStringLiteral("\">");
    b.Firmabilgi =
        QStringList{QStringLiteral("<br/>"),
                    QStringLiteral("<h2>") + htmlMetni(Unvan) + QStringLiteral("</h2><br/>"),
                    htmlMetni(Adres1) + QStringLiteral("<br />"),
                    htmlMetni(Adres2) + QStringLiteral("<br />"),
                    htmlMetni(Sehir) + QStringLiteral("<br />"),
                    htmlMetni(Telefon) + QStringLiteral("<br />"),
                    QStringLiteral("</div>")}
            .join(QStringLiteral("\r\n"));
    return b;
}

// The table names come from this fixed set and not from input, which is why the functions below
// can join them into SQL, where a name cannot be bound as a parameter.
QString WebMenuTablosu(WebMenu Menu) {
    switch (Menu) {
    case WebMenu::Ust1:
        return QStringLiteral("Webustmenu1");
    case WebMenu::Ust2:
        return QStringLiteral("Webustmenu2");
    case WebMenu::Sol1:
        return QStringLiteral("Websolmenu1");
    case WebMenu::Sol2:
        return QStringLiteral("Websolmenu2");
    }
    return {};
}

// The column in a second-level table that holds the Sirano of its first-level entry. Callers test
// the result for empty to tell the two levels apart.
QString WebMenuUstSutunu(WebMenu Menu) {
    switch (Menu) {
    case WebMenu::Ust2:
        return QStringLiteral("Ustmenu1sira");
    case WebMenu::Sol2:
        return QStringLiteral("Solmenu1sira");
    case WebMenu::Ust1:
    case WebMenu::Sol1:
        break;
    }
    return {};
}

// The two forms differ for the caller: a second-level menu needs :Ust bound to the parent's Sirano
// and has no Stoksayisi, while a first-level menu takes no parameter and returns that count.
// Neither sets an order, so the caller has to add or apply one.
QString WebMenuSorgusu(WebMenu Menu) {
    const QString t = WebMenuTablosu(Menu);
    const QString ust = WebMenuUstSutunu(Menu);
    if (!ust.isEmpty())
        return QStringLiteral("SELECT Sirano, Siralama, Aciklama FROM ") + t +
               QStringLiteral(" WHERE ") + ust + QStringLiteral(" = :Ust");
    // The cards filed under each entry, counted over the card's menu index.
    return QStringLiteral("SELECT Sirano, Siralama, Aciklama, (SELECT COUNT(*) FROM Stokkart "
                          "WHERE Stokkart.") +
           t + QStringLiteral(" = ") + t + QStringLiteral(".Sirano) AS Stoksayisi FROM ") + t;
}

// Appends an entry and returns its new Sirano. Ust is used for second-level menus only and ignored
// for the others.
int WebMenuEkle(Connection& Baglanti, WebMenu Menu, const QString& Aciklama, int Ust) {
    const QString t = WebMenuTablosu(Menu);
    const QString ust = WebMenuUstSutunu(Menu);
    return ormo::db::inSave(Baglanti, [&] {
        // The next place is taken over the whole table, not per parent: highest 5 gives 6, and an
        // empty table gives 1 through COALESCE. The dialect's forUpdate text is added to the
        // reading because the insert below relies on that number.
        const int sira = Baglanti
                             .scalar(QStringLiteral("SELECT COALESCE(MAX(Siralama), 0) + 1 FROM ") +
                                     t + Baglanti.dialect().forUpdate())
                             .toInt();
        QVariantMap d{{QStringLiteral("Aciklama"), Aciklama.left(50)},
                      {QStringLiteral("Siralama"), sira}};
        QString sql =
            QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (Aciklama, Siralama, Durum");
        // The column, the placeholder and the bound value for the parent must appear together or
        // not at all, since the loop below binds everything that is in d.
        if (!ust.isEmpty()) {
            sql += QStringLiteral(", ") + ust;
            d.insert(QStringLiteral("Ust"), Ust);
        }
        sql += QStringLiteral(") VALUES (:Aciklama, :Siralama, 1") +
               (ust.isEmpty() ? QString() : QStringLiteral(", :Ust")) + QStringLiteral(")");
        Query q(Baglanti, sql);
        for (auto it = d.cbegin(); it != d.cend(); ++it)
            q.bind(it.key(), it.value());
        q.execSql();
        return q.lastInsertId().toInt();
    });
}

// Marks the entry with Durum 2 along with the new text, which is cut to the column's 50
// characters. A Sirano that does not exist changes nothing and is not reported.
void WebMenuDuzelt(Connection& Baglanti, WebMenu Menu, int Sirano, const QString& Aciklama) {
    ormo::db::runSave(Baglanti, [&] {
        Baglanti.exec(
            QStringLiteral("UPDATE ") + WebMenuTablosu(Menu) +
                QStringLiteral(" SET Aciklama = :Aciklama, Durum = 2 WHERE Sirano = "
                               ":Sirano"),
            {{QStringLiteral("Aciklama"), Aciklama.left(50)}, {QStringLiteral("Sirano"), Sirano}});
    });
}

// Returns false and deletes nothing while a first-level entry still has entries below it, as they
// would be left pointing to a missing parent. The count and the delete share one save.
bool WebMenuSil(Connection& Baglanti, WebMenu Menu, int Sirano) {
    return ormo::db::inSave(Baglanti, [&] {
        // A second-level menu maps to itself, which skips the check for entries below; for Ust1
        // the entries to count are in Ust2, for Sol1 in Sol2.
        const WebMenu alt = Menu == WebMenu::Ust1   ? WebMenu::Ust2
                            : Menu == WebMenu::Sol1 ? WebMenu::Sol2
                                                    : Menu;
        if (alt != Menu && Baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                               WebMenuTablosu(alt) + QStringLiteral(" WHERE ") +
                                               WebMenuUstSutunu(alt) + QStringLiteral(" = :Sirano"),
                                           {{QStringLiteral("Sirano"), Sirano}})
                                   .toInt() > 0)
            return false;
        Baglanti.exec(QStringLiteral("DELETE FROM ") + WebMenuTablosu(Menu) +
                          QStringLiteral(" WHERE Sirano = :Sirano"),
                      {{QStringLiteral("Sirano"), Sirano}});
        return true;
    });
}

// Only the sign of Yon counts: negative moves the entry one place up, positive one place down, and
// 0 does nothing.
void WebMenuTasi(Connection& Baglanti, WebMenu Menu, int Sirano, int Yon) {
    const QString t = WebMenuTablosu(Menu);
    ormo::db::runSave(Baglanti, [&] {
        const int sira = Baglanti
                             .scalar(QStringLiteral("SELECT Siralama FROM ") + t +
                                         QStringLiteral(" WHERE Sirano = :Sirano"),
                                     {{QStringLiteral("Sirano"), Sirano}})
                             .toInt();
        const int adet = Baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t).toInt();
        if ((Yon < 0 && sira <= 1) || (Yon > 0 && sira >= adet) || Yon == 0)
            return;
        const int komsu = sira + (Yon < 0 ? -1 : 1);
        // The neighbour moves first. From place 3 upwards, the row at 2 becomes 3, then this
        // entry, found by its Sirano, becomes 2. In the other order both rows would hold 2 and
        // this statement would move them both.
        Baglanti.exec(QStringLiteral("UPDATE ") + t +
                          QStringLiteral(" SET Siralama = :Sira WHERE Siralama = :Komsu"),
                      {{QStringLiteral("Sira"), sira}, {QStringLiteral("Komsu"), komsu}});
        Baglanti.exec(QStringLiteral("UPDATE ") + t +
                          QStringLiteral(" SET Siralama = :Komsu WHERE Sirano = :Sirano"),
                      {{QStringLiteral("Komsu"), komsu}, {QStringLiteral("Sirano"), Sirano}});
    });
}

// Renumbers the whole table from 1 by name, across all parents in a second-level menu. Equal names
// keep the order of their Sirano, so the result is the same on each run.
void WebMenuIsimSirasi(Connection& Baglanti, WebMenu Menu) {
    const QString t = WebMenuTablosu(Menu);
    ormo::db::runSave(Baglanti, [&] {
        // The keys are collected first and the reading query ends with its block, so no cursor is
        // open on the table while its rows are updated.
        std::vector<int> siralar;
        {
            Query q(Baglanti, QStringLiteral("SELECT Sirano FROM ") + t +
                                  QStringLiteral(" ORDER BY Aciklama, Sirano"));
            for (q.open(); !q.eof(); q.next())
                siralar.push_back(q.asInt(QStringLiteral("Sirano")));
        }
        // Clears the old places first, so that during the loop a row not yet reached holds 0 and
        // not a number already given to another.
        Baglanti.exec(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Siralama = 0"));
        Query guncelle(Baglanti,
                       QStringLiteral("UPDATE ") + t +
                           QStringLiteral(" SET Siralama = :Sira WHERE Sirano = :Sirano"));
        for (int i = 0; i < static_cast<int>(siralar.size()); ++i) {
            // One statement is bound again for each row; the index starts at 0 and the places at
            // 1, hence i + 1.
            guncelle.bind(QStringLiteral("Sira"), i + 1).bind(QStringLiteral("Sirano"), siralar[i]);
            guncelle.execSql();
        }
    });
}
