/*
 * Saves, copies and deletes stock cards and records their price changes. A card's code and barcode
 * are reserved, moved and released through the number guard in the same transaction that writes or
 * deletes the card, so the reservations and the rows cannot drift apart. Saving and deleting open
 * that transaction themselves; StokkartKaydiniKaldir and FiyatDegisimKaydet open none and work
 * within their caller's.
 */
#include "stock/stok_kart_kaydet.h"

#include "platform/db/connection.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "shell/core/oturum.h"
#include "shell/data/duzhar.h"
#include "stock/renk_beden.h"
#include "stock/stock_error.h"
#include "stock/stokkart_record.h"

#include <QDate>
#include <QTime>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

// A card's code and its barcode are each its own; the codes are reserved inside the save, so of
// two users saving one code at once one saves.
const ormo::db::NumberColumn kStokkod{QStringLiteral("Stokkart.Stokkod"),
                                      QStringLiteral("Stokkart"), QStringLiteral("Stokkod"), 20,
                                      QStringLiteral("Stsirano")};
// kodAl tells the barcode from the code by this column name, so the two must be changed together.
const ormo::db::NumberColumn kBarkod{QStringLiteral("Stokkart.Barkod"), QStringLiteral("Stokkart"),
                                     QStringLiteral("Barkod"), 25, QStringLiteral("Stsirano")};

// The value now in the database, not the one the card was read with: another user may have saved
// the card since. Alan goes into the SQL text unbound and comes from the two columns above. A card
// that does not exist gives an empty text.
QString sakliDeger(Connection& c, const QString& Alan, int Stsirano) {
    return c
        .scalar(QStringLiteral("SELECT ") + Alan +
                    QStringLiteral(" FROM Stokkart WHERE Stsirano = :Stsirano"),
                {{QStringLiteral("Stsirano"), Stsirano}})
        .toString();
}

bool kodAl(Connection& c, const ormo::db::NumberColumn& Sutun, const QString& Deger,
           const StokKartBilgi& Kart, int Mod) {
    // A blank barcode is no barcode.
    const QString deger =
        Sutun.column == QLatin1String("Barkod") && Deger.trimmed().isEmpty() ? QString() : Deger;
    // A new card only takes its number. An edited one passes on the stored value too, so that its
    // own number does not count as taken by another. False makes tekillikDenetle refuse the save.
    if (Mod == 1)
        return ormo::db::takeNumber(c, Sutun, deger);
    return ormo::db::moveNumber(c, Sutun, sakliDeger(c, Sutun.column, Kart.Stsirano).trimmed(),
                                deger, Kart.Stsirano);
}

// Must run inside the save: when the second number is refused, the throw undoes the reservation of
// the first. The order decides which message the user sees if both are taken: the code first for a
// new card, the barcode first for an edit.
void tekillikDenetle(Connection& c, const StokKartBilgi& Kart, int Mod) {
    if (Mod == 1) {
        if (!kodAl(c, kStokkod, Kart.Stokkod, Kart, Mod))
            throw StokKayitHatasi(QStringLiteral("Bu Kodda Bir Stok Kayıt Mevcuttur !.."));
        if (!kodAl(c, kBarkod, Kart.Barkod, Kart, Mod))
            throw StokKayitHatasi(QStringLiteral("Bu Barkodda Bir Stok Kayıt Mevcuttur !.."));
        return;
    }
    if (!kodAl(c, kBarkod, Kart.Barkod, Kart, Mod))
        throw StokKayitHatasi(QStringLiteral("Bu Barkodda Bir Stok Kayıt Mevcuttur !.."));
    if (!kodAl(c, kStokkod, Kart.Stokkod, Kart, Mod))
        throw StokKayitHatasi(QStringLiteral("Bu Kodlu Bir Stok Kayıt Mevcuttur !.."));
}

// Only whether a first row exists matters, so none of its values is read. Table and column go into
// the text unbound and are literals at each call.
bool satirVar(Connection& c, const QString& tablo, const QString& alan, int Stsirano) {
    // An area whose table this company database has not yet holds nothing of the card.
    if (!c.tableExists(tablo))
        return false;
    Query q(c, QStringLiteral("SELECT ") + alan + QStringLiteral(" FROM ") + tablo +
                   QStringLiteral(" WHERE ") + alan + QStringLiteral(" = :Stsirano"));
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    q.open();
    return !q.eof();
}

} // namespace

int StokSiraNoAl(Connection& Baglanti) {
    // On an empty table MAX is null and reads as 0, so the first card gets 1; with 41 as the
    // highest number the next is 42.
    return Baglanti.scalar(QStringLiteral("SELECT MAX(Stsirano) FROM Stokkart")).toInt() + 1;
}

void StokKartGetir(Connection& Baglanti, int Stsirano, StokKartBilgi& Kart) {
    Query q(Baglanti);
    // Whether the card was found is told by Kart.Bulundu, which StokkartKaydiniKaldir tests for 1.
    StokkartOku(Stsirano, q, Kart);
}

void StokKartKaydet(Connection& Baglanti, StokKartBilgi& Kart, int Mod,
                    const QList<FiyatDegisimi>& Degisimler, int RenkKaynagi) {
    // The save works on this copy, so the caller's Kart stays as it was when the save is refused
    // or fails.
    StokKartBilgi yazilan;
    ormo::db::runSave(Baglanti, [&] {
        yazilan = Kart; // a retried attempt starts from the card as it was handed over
        // Comes before the write, so a taken code or barcode ends the save with its own message.
        tekillikDenetle(Baglanti, yazilan, Mod);
        Query yaz(Baglanti, Mod == 1 ? StokkartEkleSql() : StokkartDuzeltSql());
        StokkartYaz(yaz, yazilan, Mod == 1 ? 1 : 2);
        // A new card takes over the colour definitions of card RenkKaynagi when one is given, and
        // returns before the price log: Degisimler is written for edits only.
        if (Mod == 1) {
            if (RenkKaynagi > 0)
                RenkTanimlariniKopyala(Baglanti, RenkKaynagi, yazilan.Stsirano);
            return;
        }
        Query log(Baglanti);
        for (const FiyatDegisimi& f : Degisimler)
            FiyatDegisimKaydet(log, yazilan.Stsirano, f.Fiyatno, f.Fiyatadi, f.Yenifiyat,
                               f.Eskifiyat);
    });
    // Reached only once the save has succeeded. The values as read are set to those just stored,
    // so the same Kart can be edited again.
    Kart = yazilan;
    Kart.OkunanStokkod = Kart.Stokkod;
    Kart.OkunanBarkod = Kart.Barkod;
}

// Turns a loaded card into the start of a new one. List prices and descriptive fields stay, and so
// does Stokkod: it must be changed before saving, as the code still belongs to the source card.
void StokKartKopyaHazirla(StokKartBilgi& Kart) {
    Kart.Stsirano = 0;
    // The barcode names one card only; the copy gets its own.
    Kart.Barkod.clear();
    // Totals, open orders and last, lowest and highest prices belong to the source card's own
    // history, so the copy starts from 0.
    for (double* alan :
         {&Kart.Alinan, &Kart.Satilan, &Kart.Alinansip, &Kart.Verilensip, &Kart.Topaltut,
          &Kart.Topsattut, &Kart.Sonalfiy, &Kart.Sonsatfiy, &Kart.Endusalf, &Kart.Endussatf,
          &Kart.Enyukalf, &Kart.Enyuksatf, &Kart.Acilismik})
        *alan = 0;
    Kart.Sonaltar = {};
    Kart.Sonsattar = {};
    Kart.Sonhartar = {};
    Kart.Sonhartur = 0;
    Kart.Acilishar = 0;
    Kart.Degistiren.clear();
    Kart.Degtarih = {};
    Kart.Degsaat.clear();
    Kart.Durum = 1;
    Kart.Bulundu = 0;
}

// Gives the text of the first obstacle found, in the order movements, recipes, orders; an empty
// text means the card may be deleted. An area whose table does not exist is no obstacle.
QString StokKartSilmeEngeli(Connection& Baglanti, int Stsirano) {
    if (satirVar(Baglanti, QStringLiteral("Stokhar"), QStringLiteral("Stsirano"), Stsirano))
        return QStringLiteral("Hareketi Olan Kartı Silemezsiniz !..");
    if (satirVar(Baglanti, QStringLiteral("Yemmest"), QStringLiteral("Stsirano"), Stsirano))
        return QStringLiteral("Yemek reçetesinde bu ürün kullanılmış. Silemezsiniz !..");
    if (satirVar(Baglanti, QStringLiteral("Sipsatir"), QStringLiteral("Ssstsirano"), Stsirano))
        return QStringLiteral("Siparişi Olan Kartı Silemezsiniz !..");
    return {};
}

void StokKartiSil(Connection& Baglanti, int Stsirano) {
    ormo::db::runSave(Baglanti, [&] {
        // Looked for inside the transaction that deletes, so an answer the caller got earlier does
        // not decide.
        const QString engel = StokKartSilmeEngeli(Baglanti, Stsirano);
        if (!engel.isEmpty())
            throw StokKayitHatasi(engel);
        StokkartKaydiniKaldir(Baglanti, Stsirano);
    });
}

// Needs a transaction opened by the caller, as StokKartiSil and StokKartBirlestir do, because
// deletion, released numbers and log entry belong together. False means there was no such card and
// nothing was changed.
bool StokkartKaydiniKaldir(Connection& Baglanti, int Stsirano) {
    StokKartBilgi kart;
    StokkartTemizle(kart);
    Query q(Baglanti);
    // Read before the delete, because the code, the barcode and the log entry below are taken from
    // it.
    StokkartOku(Stsirano, q, kart);
    if (kart.Bulundu != 1)
        return false;
    StokkartSil(Stsirano, q);
    // Without the release, the code and barcode of a deleted card would stay reserved.
    ormo::db::releaseNumber(Baglanti, kStokkod, kart.Stokkod);
    ormo::db::releaseNumber(Baglanti, kBarkod, kart.Barkod.trimmed());
    Query duzhekle(Baglanti, DuzharEkleSql());
    StokkartSilmeKaydi(duzhekle, kart, 2);
    return true;
}

QString VarsayilanFiyatAdi(int Fiyatno) {
    // Numbers 1 to 3 are purchase prices, 4 to 6 sale prices counted again from 1: 5 gives "Satış
    // Fiyatı-2".
    return Fiyatno <= 3 ? QStringLiteral("Alış Fiyatı-") + QString::number(Fiyatno)
                        : QStringLiteral("Satış Fiyatı-") + QString::number(Fiyatno - 3);
}

void FiyatDegisimKaydet(Query& Sorgu, int Stsirano, int Fiyatno, const QString& Fiyatadi,
                        double Yenifiyat, double Eskifiyat) {
    // StokKartKaydet passes the same query for each change, so it is closed before it gets its
    // text and again after the insert.
    Sorgu.close();
    Sorgu.setSql(QStringLiteral(
        "INSERT INTO Fiyatdeg (Stsirano, Eskifiyat, Yenifiyat, Tarih, Saat, Kullanici, Fiyatno, "
        "Fiyatadi) VALUES (:Stsirano, :Eskifiyat, :Yenifiyat, :Tarih, :Saat, :Kullanici, "
        ":Fiyatno, :Fiyatadi)"));
    // The user is cut to 8 characters and the price name to 30, the widths FiyatdegTablosuTanimla
    // gives these columns. A blank name is replaced by the default for its number.
    Sorgu.bind(QStringLiteral("Stsirano"), Stsirano)
        .bind(QStringLiteral("Eskifiyat"), Eskifiyat)
        .bind(QStringLiteral("Yenifiyat"), Yenifiyat)
        .bindDate(QStringLiteral("Tarih"), QDate::currentDate())
        .bind(QStringLiteral("Saat"), QTime::currentTime().toString(QStringLiteral("hh:mm:ss")))
        .bind(QStringLiteral("Kullanici"), BaglantiOturumu(Sorgu.connection()).Kullanici.left(8))
        .bind(QStringLiteral("Fiyatno"), Fiyatno)
        .bind(QStringLiteral("Fiyatadi"),
              (Fiyatadi.trimmed().isEmpty() ? VarsayilanFiyatAdi(Fiyatno) : Fiyatadi).left(30));
    Sorgu.execSql();
    Sorgu.close();
}

void StokKartAktifligiDegistir(Connection& Baglanti, int Stsirano, int Aktif) {
    // Changes this one column directly, without the number checks of a full save; a number no card
    // has changes no row.
    Baglanti.exec(QStringLiteral("UPDATE Stokkart SET Aktif = :Aktif WHERE Stsirano = :Stsirano"),
                  {{QStringLiteral("Aktif"), Aktif}, {QStringLiteral("Stsirano"), Stsirano}});
}

// A card's own barcode wins over an additional one in Stekbar. The result is 0 when neither
// matches.
int BarkodluKartBul(Connection& Baglanti, const QString& Barkod) {
    Query q(Baglanti, QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Barkod = :Barkod"));
    q.bind(QStringLiteral("Barkod"), Barkod);
    q.open();
    if (!q.eof())
        return q.asInt(QStringLiteral("Stsirano"));
    q.close();
    if (!Baglanti.tableExists(QStringLiteral("Stekbar")))
        return 0;
    // The join makes sure the card still exists: an additional barcode left behind by a deleted
    // card gives 0.
    q.setSql(QStringLiteral("SELECT Stokkart.Stsirano FROM Stekbar INNER JOIN Stokkart ON "
                            "Stokkart.Stsirano = Stekbar.Stsirano WHERE Stekbar.Barkod = :Barkod"));
    q.bind(QStringLiteral("Barkod"), Barkod);
    q.open();
    return q.eof() ? 0 : q.asInt(QStringLiteral("Stsirano"));
}

void FiyatdegTablosuTanimla(ormo::db::Schema& schema) {
    // Saat is stored as hh:mm:ss, whose text order is also time order, so the second index can
    // sort by it; Sirano at its end settles changes made within the same second.
    schema.table(QStringLiteral("Fiyatdeg"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stsirano"))
        .real(QStringLiteral("Eskifiyat"))
        .real(QStringLiteral("Yenifiyat"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 10)
        .text(QStringLiteral("Kullanici"), 8)
        .integer(QStringLiteral("Fiyatno"))
        .text(QStringLiteral("Fiyatadi"), 30)
        .index(QStringLiteral("Stsirano"), {QStringLiteral("Stsirano"), QStringLiteral("Sirano")})
        // The card's price history in the order the changes were made.
        .index(QStringLiteral("StsiranoTarih"),
               {QStringLiteral("Stsirano"), QStringLiteral("Tarih"), QStringLiteral("Saat"),
                QStringLiteral("Sirano")});
}
