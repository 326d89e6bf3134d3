/*
 * Keeps the totals stored on account cards in step with the movements in Carihar and fills empty
 * card columns. CariBakiyeHesapla sums the two sides through toplamlar on one shared query, then
 * writes three totals to Carikart; both public functions do their writing inside runSave.
 */
#include "accounts/cari_bakiye.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/numbers_text_dates.h"

namespace {

void toplamlar(ormo::db::Query& Sorgu, int Crsirano, int Islem, double& Tutar, double& Doviz) {
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("SELECT Sum(Miktar) AS Toplam, Sum(Dovtutar) AS Dovtoplam "
                                "FROM Carihar WHERE (Islem = :Islem) AND (Crsirano = :Crsirano)"));
    Sorgu.bind(QStringLiteral("Islem"), Islem).bind(QStringLiteral("Crsirano"), Crsirano);
    Sorgu.open();
    // A sum without GROUP BY returns a row even when no movement matches, its values then NULL, so
    // the zero of an empty card comes from asDouble and not from the eof test.
    Tutar = Sorgu.eof() ? 0 : Sorgu.asDouble(QStringLiteral("Toplam"));
    Doviz = Sorgu.eof() ? 0 : Sorgu.asDouble(QStringLiteral("Dovtoplam"));
    Sorgu.close();
}

} // namespace

void CariBakiyeHesapla(ormo::db::Query& Sorgu, int Crsirano) {
    ormo::db::runSave(Sorgu.connection(), [&] {
        double giren = 0, girdov = 0, cikan = 0, cikdov = 0;
        toplamlar(Sorgu, Crsirano, 1, giren, girdov);
        toplamlar(Sorgu, Crsirano, 2, cikan, cikdov);
        // The currency balance is rounded after the subtraction, so noise from either sum goes
        // too: 0.1 + 0.2 against 0.3 gives 0.
        Sorgu.setSql(QStringLiteral("UPDATE Carikart SET Alacak = :Toplamgir, Borc = :Toplamcik, "
                                    "Dovbakiye = :Dovbak WHERE (Crsirano = :Crsirano)"));
        Sorgu.bind(QStringLiteral("Toplamgir"), Yuvarla(2, giren))
            .bind(QStringLiteral("Toplamcik"), Yuvarla(2, cikan))
            .bind(QStringLiteral("Dovbak"), Yuvarla(2, girdov - cikdov))
            .bind(QStringLiteral("Crsirano"), Crsirano);
        Sorgu.execSql();
        Sorgu.close();
    });
}

void CariKartEksikBilgiTamamla(ormo::db::Connection& Baglanti) {
    static const struct {
        const char* alan;
        int deger;
    } kVarsayilanlar[] = {
        {"Alfiyat", 0},     {"Satfiyat", 3},  {"Csatici", 0},   {"Risklimiti", 0},
        {"Iskorani", 0},    {"Iskorani2", 0}, {"Iskorani3", 0}, {"Tevkifator", 0},
        {"Tevkifpayda", 0}, {"Calistip", 0},  {"Carigrup", 0},  {"Aktif", 0},
        {"Stokiskoran", 0}, {"Karaliste", 0}, {"Acilishar", 0}, {"Borc", 0},
        {"Alacak", 0},      {"Dovbakiye", 0}, {"Dovcins", 0},
    };
    ormo::db::runSave(Baglanti, [&] {
        for (const auto& v : kVarsayilanlar) {
            const QString alan = QString::fromLatin1(v.alan);
            // Only NULL is replaced, so a second run changes nothing. Satfiyat gives SET Satfiyat
            // = 3 WHERE Satfiyat IS NULL.
            Baglanti.exec(QStringLiteral("UPDATE Carikart SET %1 = %2 WHERE %1 IS NULL")
                              .arg(alan)
                              .arg(v.deger));
        }
    });
}
