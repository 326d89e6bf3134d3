/*
 * Reads, writes and deletes rows of the Printers table through one YaziciKaydi record. The caller
 * sets Mod before YaziciYaz and looks at Durum after YaziciOku. The control strings are tied to
 * their columns by position alone, through YaziciKontrolAlanlari.
 */
#include "reporting/yazicilar.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"
#include "shell/util/counters_keys_barcodes.h"

#include <utility>

// Reading and writing both use this order, so Kontrol[2] is Yformfeed in either direction. The
// loops run to Kontrol.size(), so the two arrays must keep the same length.
const std::array<const char*, 15>& YaziciKontrolAlanlari() {
    static const std::array<const char*, 15> names = {
        "Yhazirla",   "Yclear",    "Yformfeed", "Ydarbas",   "Ydarbit",
        "Ykoyubas",   "Ykoyubit",  "Ygenisbas", "Ygenisbit", "Yitalikbas",
        "Yitalikbit", "Yozel1bas", "Yozel1bit", "Yozel2bas", "Yozel2bit"};
    return names;
}

void YaziciTemizle(YaziciKaydi& Kayit) {
    Kayit = YaziciKaydi();
}

// When the row is missing only Durum changes, to 255, and the other fields keep what the caller
// had in them. Mod is left alone in both cases.
void YaziciOku(int Sirano, ormo::db::Query& Sorgu, YaziciKaydi& Kayit) {
    if (!ormo::db::openKeyedRow(Sorgu, QStringLiteral("Printers"), QStringLiteral("Sirano"),
                                Sirano)) {
        Kayit.Durum = 255;
        return;
    }
    Kayit.Sirano = Sorgu.asInt(QStringLiteral("Sirano"));
    Kayit.Yazicikod = Sorgu.asText(QStringLiteral("Yazicikod"), 10);
    Kayit.Yazasiladi = Sorgu.asText(QStringLiteral("Yazasiladi"), 100);
    Kayit.YMarkasi = Sorgu.asText(QStringLiteral("YMarkasi"), 15);
    Kayit.YModeli = Sorgu.asText(QStringLiteral("YModeli"), 15);
    Kayit.Yformtur = Sorgu.asText(QStringLiteral("Yformtur"), 15);
    Kayit.Ysatirsay = Sorgu.asInt(QStringLiteral("Ysatirsay"));
    Kayit.Ykolonsay = Sorgu.asInt(QStringLiteral("Ykolonsay"));
    Kayit.Yaciklama = Sorgu.asText(QStringLiteral("Yaciklama"), 40);
    for (size_t i = 0; i < Kayit.Kontrol.size(); ++i)
        Kayit.Kontrol[i] = Sorgu.asText(QString::fromLatin1(YaziciKontrolAlanlari()[i]), 60);
    Kayit.Durum = 1;
    Sorgu.close();
}

void YaziciYaz(ormo::db::Connection& Genel, YaziciKaydi& Kayit) {
    ormo::db::Transaction t(Genel);
    // The new key is taken in the same transaction as the insert and stays in Kayit, where the
    // caller can read it afterwards.
    if (Kayit.Mod == 1) {
        ormo::db::Query numara(Genel);
        Kayit.Sirano = YeniSiraNo(numara, QStringLiteral("Sirano"), QStringLiteral("Printers"));
    }
    // Each text is cut to the length YaziciOku reads, without notice: a Yazicikod of 12 characters
    // keeps its first 10.
    ormo::db::RowValues values{{QStringLiteral("Yazicikod"), Kayit.Yazicikod.left(10)},
                               {QStringLiteral("Yazasiladi"), Kayit.Yazasiladi.left(100)},
                               {QStringLiteral("YMarkasi"), Kayit.YMarkasi.left(15)},
                               {QStringLiteral("YModeli"), Kayit.YModeli.left(15)},
                               {QStringLiteral("Yformtur"), Kayit.Yformtur.left(15)},
                               {QStringLiteral("Ysatirsay"), Kayit.Ysatirsay},
                               {QStringLiteral("Ykolonsay"), Kayit.Ykolonsay},
                               {QStringLiteral("Yaciklama"), Kayit.Yaciklama.left(40)}};
    for (size_t i = 0; i < Kayit.Kontrol.size(); ++i)
        values.emplace_back(QString::fromLatin1(YaziciKontrolAlanlari()[i]),
                            Kayit.Kontrol[i].left(60));
    // The last argument chooses the insert; a Mod other than 1 updates the row of Kayit.Sirano.
    ormo::db::writeKeyedRow(Genel, QStringLiteral("Printers"), QStringLiteral("Sirano"),
                            Kayit.Sirano, std::move(values), Kayit.Mod == 1);
    t.commit();
}

void YaziciSil(ormo::db::Connection& Genel, int Sirano) {
    ormo::db::deleteRows(Genel, QStringLiteral("Printers"), QStringLiteral("Sirano"), Sirano);
}
