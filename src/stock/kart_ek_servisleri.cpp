/*
 * Saves and deletes a stock card's special prices, extra barcodes and extra fields, each write
 * running as a lambda inside a save wrapper of the database layer. The price and field writers
 * only choose between insert and update; the SQL and the binding come from the record functions.
 * An extra barcode passes two look-ups and a reservation before its row goes in, and deleting it
 * releases the reservation in the same save.
 */
#include "stock/kart_ek_servisleri.h"

#include "platform/db/connection.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "stock/stock_error.h"

using ormo::db::Connection;
using ormo::db::Query;

namespace {

// Column name and bind parameter name in one; it stands before kEkBarkod, whose initialiser uses
// it.
const QString kBarkod = QStringLiteral("Barkod");

// Extra barcodes are reserved apart from the cards' own, which their look-up covers.
const ormo::db::NumberColumn kEkBarkod{QStringLiteral("Stekbar.Barkod"), QStringLiteral("Stekbar"),
                                       kBarkod, 25, QStringLiteral("Sirano")};

// Only the presence of a value counts, not the value itself, so callers select a key column.
bool varMi(Connection& c, const QString& sql, const QString& ad, const QVariant& deger) {
    return c.scalar(sql, {{ad, deger}}).isValid();
}

} // namespace

QString TanimsizCariMesaji() {
    return QStringLiteral("Tanımsız Cari Hesap !..");
}

QString BarkoduGirmelisinizMesaji() {
    return QStringLiteral("Barkodu Girmelisiniz !..");
}

QString BarkodTanimliMesaji() {
    return QStringLiteral("Bu Barkod Tanımlı !..");
}

QString StfiyatListesiSql() {
    return QStringLiteral("SELECT Stfiyat.Sirano, Stfiyat.Crsirano, Stfiyat.Bastar, Stfiyat.Fiyat, "
                          "Stfiyat.Aciklama, Carikart.Carikod, Carikart.Unvan FROM Stfiyat INNER "
                          "JOIN Carikart ON Carikart.Crsirano = Stfiyat.Crsirano WHERE "
                          "Stfiyat.Stsirano = :Stsirano AND Stfiyat.Fiytur = :Fiytur");
}

// A bare column for the caller's ordering; it needs a select that has Carikart in its FROM.
QString StfiyatListesiSirasi() {
    return QStringLiteral("Carikart.Carikod");
}

void StfiyatKaydet(Connection& Baglanti, StfiyatBilgi& Kayit, int Kayittipi) {
    ormo::db::saveOnCopy(Baglanti, Kayit, [&](StfiyatBilgi& k) {
        if (!varMi(Baglanti,
                   QStringLiteral("SELECT Crsirano FROM Carikart WHERE Crsirano = :Crsirano"),
                   QStringLiteral("Crsirano"), k.Crsirano))
            throw StokKayitHatasi(TanimsizCariMesaji());
        // A record loaded from an existing price, say Sirano 57, and saved as new must not carry
        // 57 into the insert.
        if (Kayittipi == 1)
            k.Sirano = 0;
        Query q(Baglanti, Kayittipi == 1 ? StfiyatEkleSql() : StfiyatDuzeltSql());
        StfiyatYaz(q, k);
    });
}

void StfiyatGetir(Connection& Baglanti, int Sirano, StfiyatBilgi& Kayit) {
    Query q(Baglanti);
    StfiyatOku(Sirano, q, Kayit);
}

void StfiyatKayitSil(Connection& Baglanti, int Sirano) {
    ormo::db::runSave(Baglanti, [&] {
        Query q(Baglanti);
        StfiyatSil(Sirano, q);
    });
}

int StekbarEkle(Connection& Baglanti, int Stsirano, const QString& Barkod) {
    if (Barkod.isEmpty())
        throw StokKayitHatasi(BarkoduGirmelisinizMesaji());
    return ormo::db::inSave(Baglanti, [&] {
        // The chain stops at the first hit, so the number is reserved only when neither table has
        // the barcode; a reservation that fails is refused with the same text.
        if (varMi(Baglanti, QStringLiteral("SELECT Sirano FROM Stekbar WHERE Barkod = :Barkod"),
                  kBarkod, Barkod) ||
            varMi(Baglanti, QStringLiteral("SELECT Stsirano FROM Stokkart WHERE Barkod = :Barkod"),
                  kBarkod, Barkod) ||
            !ormo::db::takeNumber(Baglanti, kEkBarkod, Barkod))
            throw StokKayitHatasi(BarkodTanimliMesaji());
        Query q(
            Baglanti,
            QStringLiteral("INSERT INTO Stekbar (Stsirano, Barkod) VALUES (:Stsirano, :Barkod)"));
        q.bind(QStringLiteral("Stsirano"), Stsirano).bind(kBarkod, Barkod);
        q.execSql();
        return q.lastInsertId().toInt();
    });
}

void StekbarSil(Connection& Baglanti, int Sirano) {
    ormo::db::runSave(Baglanti, [&] {
        const QVariantMap anahtar{{QStringLiteral("Sirano"), Sirano}};
        // Read before the delete, because releaseNumber needs the barcode's text and the row is
        // gone afterwards.
        const QVariant barkod =
            Baglanti.scalar(QStringLiteral("SELECT Barkod FROM Stekbar WHERE Sirano = :Sirano") +
                                Baglanti.dialect().forUpdate(),
                            anahtar);
        // With no such row there is nothing to delete or release; this leaves only the lambda, and
        // the save ends without an error.
        if (!barkod.isValid())
            return;
        Baglanti.exec(QStringLiteral("DELETE FROM Stekbar WHERE Sirano = :Sirano"), anahtar);
        ormo::db::releaseNumber(Baglanti, kEkBarkod, barkod.toString());
    });
}

// The record is const: no key comes back to the caller, unlike in StfiyatKaydet.
void StekalanKaydet(Connection& Baglanti, const StekalanBilgi& Kayit, int Kayittipi) {
    ormo::db::runSave(Baglanti, [&] {
        Query q(Baglanti, Kayittipi == 1 ? StekalanEkleSql() : StekalanDuzeltSql());
        StekalanYaz(q, Kayit);
    });
}
