/*
 * Splits scanned 2D codes, matches them to the cards on an invoice and stores the accepted ones.
 * KarekodListesiHazirla has to run first, since KarekodEkle checks each scan against the two work
 * tables it fills. Durum carries the state between the steps: 2 marks codes loaded from
 * Fatkarekod, 1 marks fresh scans, and KarekodlariKaydet copies only the latter. Refusals travel
 * back as text, empty meaning accepted.
 */
#include "invoicing/fatura_karekod.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"

namespace {

constexpr int kGrupAyirici = 29;
constexpr qsizetype kEnUzun = 20; // the width of the serial and lot columns

// Starts from an empty record, so a refused code never hands back parts that were already split
// off.
KarekodParcalari hata(const char* Metin) {
    KarekodParcalari p;
    p.Hata = QString::fromUtf8(Metin);
    return p;
}

} // namespace

KarekodParcalari KarekodCoz(const QString& Girilen) {
    QString kod = Girilen;
    // Turns both accepted separators into one, so the search below needs to look for a single
    // character.
    kod.replace(QChar(kGrupAyirici), QLatin1Char('@'));
    // Positions below are counted from 0.
    if (kod.mid(0, 2) != QLatin1String("01"))
        return hata("Hatalı Barkod");
    // The mark 01 takes places 0 and 1 and the 14-digit GTIN places 2 to 15, so the serial's mark
    // must stand at 16 and the serial starts at 18. A code that is too short fails here as well,
    // because mid then returns less than two characters.
    if (kod.mid(16, 2) != QLatin1String("21"))
        return hata("Hatalı sıra numarası");
    KarekodParcalari p;
    const qsizetype ayirici = kod.indexOf(QLatin1Char('@'));
    if (ayirici >= 0 && ayirici < 18)
        return hata("Barkodda sorun var !..");
    if (ayirici >= 0) {
        // The expiry date and the lot follow under their marks, as without the separator.
        if (kod.mid(ayirici + 1, 2) != QLatin1String("17") ||
            kod.mid(ayirici + 9, 2) != QLatin1String("10"))
            return hata("Barkodda sorun var !..");
        // The separator ends the serial, which has no fixed length. After it come 17, six date
        // digits, 10, and the lot up to the end.
        p.Seri = kod.mid(18, ayirici - 18);
        p.Sonkultar = kod.mid(ayirici + 3, 6);
        p.Parti = kod.mid(ayirici + 11, 50);
    } else {
        // The first "17" from the GTIN's last two digits on may be the GTIN's own.
        qsizetype q = kod.indexOf(QLatin1String("17"), 14);
        // With GTIN 08691234567817, serial A5, date 261231 and lot L7, the first hit is at 14,
        // inside the GTIN. Place 22 holds 26 and not 10, so the search resumes at 16 and finds the
        // real mark at 20, with 10 at 28. It is repeated once only.
        if (q >= 0 && kod.mid(q + 8, 2) != QLatin1String("10"))
            q = kod.indexOf(QLatin1String("17"), q + 2);
        // Covers no match at all (q is -1) and a match before the serial's start.
        if (q < 18 || kod.mid(q + 8, 2) != QLatin1String("10"))
            return hata("Barkodda sorun var !..");
        p.Seri = kod.mid(18, q - 18);
        p.Sonkultar = kod.mid(q + 2, 6);
        p.Parti = kod.mid(q + 10, 50);
    }
    // The lot was read with up to 50 characters so that an overlong one is refused here instead of
    // being cut unnoticed.
    if (p.Seri.size() > kEnUzun || p.Parti.size() > kEnUzun)
        return hata("Seri veya lot numarası 20 karakterden uzun olamaz !..");
    p.Barkod = kod.mid(3, 13);
    return p;
}

QString KarekodListesiHazirla(ormo::db::Connection& Baglanti, int Faturano) {
    const QString tmp = Baglanti.work(QStringLiteral("KarekodTmp"));
    const QString rap = Baglanti.work(QStringLiteral("Dstokrap"));
    const QVariantMap fatura = {{QStringLiteral("Fatura"), Faturano}};
    // Both tables are emptied first; rows left from another invoice would make its products and
    // serials count for this one.
    Baglanti.exec(QStringLiteral("DELETE FROM ") + tmp);
    Baglanti.exec(QStringLiteral("DELETE FROM ") + rap);
    Baglanti.exec(QStringLiteral("INSERT INTO %1 (Stsirano, Stokkod, Stokadi, Barkod, Alinan, "
                                 "Satilan) SELECT Fatsatir.FsStsirano, Stokkart.Stokkod, "
                                 "Stokkart.Stokadi, Stokkart.Barkod, Fatsatir.FsMiktar, 0 FROM "
                                 "Fatsatir LEFT JOIN Stokkart ON Stokkart.Stsirano = "
                                 "Fatsatir.FsStsirano WHERE Fatsatir.Ffatsirano = :Fatura")
                      .arg(rap),
                  fatura);
    // Loading the stored codes lets KarekodEkle refuse a unit that was saved in an earlier
    // session.
    Baglanti.exec(QStringLiteral("INSERT INTO %1 (Satirno, Stsirano, Barkod, UrunSirano, "
                                 "Sonkultar, Partino, Durum) SELECT Satirno, Stsirano, barkod, "
                                 "Urunsirano, Sonkultar, Partino, 2 FROM Fatkarekod WHERE "
                                 "Faturano = :Fatura")
                      .arg(tmp),
                  fatura);
    return Baglanti
        .scalar(QStringLiteral("SELECT Stokadi FROM %1 WHERE Barkod IS NULL OR Barkod = '' ORDER "
                               "BY Sirano")
                    .arg(rap))
        .toString();
}

QString KarekodEkle(ormo::db::Connection& Baglanti, const QString& Kod, int Satirno) {
    const KarekodParcalari p = KarekodCoz(Kod);
    if (!p.Hata.isEmpty())
        return p.Hata;
    const QString tmp = Baglanti.work(QStringLiteral("KarekodTmp"));
    // A unit is identified by barcode and serial together; the same serial under another barcode
    // is accepted.
    if (!Baglanti
             .scalar(QStringLiteral("SELECT Sirano FROM %1 WHERE Barkod = :Barkod AND UrunSirano "
                                    "= :Seri")
                         .arg(tmp),
                     {{QStringLiteral("Barkod"), p.Barkod}, {QStringLiteral("Seri"), p.Seri}})
             .isNull())
        return QStringLiteral("Bu sıra nolu ürünü önceden okutmuşsunuz !..");
    // If several lines carry the barcode, the card of the first one is taken.
    const QVariant kart = Baglanti.scalar(
        QStringLiteral("SELECT Stsirano FROM %1 WHERE Barkod = :Barkod ORDER BY Sirano")
            .arg(Baglanti.work(QStringLiteral("Dstokrap"))),
        {{QStringLiteral("Barkod"), p.Barkod}});
    if (kart.isNull())
        return QStringLiteral("Bu ürün bu faturada yok !..");
    Baglanti.exec(QStringLiteral("INSERT INTO %1 (Satirno, Stsirano, Barkod, UrunSirano, "
                                 "Sonkultar, Partino, Durum) VALUES (:Satirno, :Stsirano, "
                                 ":Barkod, :Seri, :Sonkultar, :Parti, 1)")
                      .arg(tmp),
                  {{QStringLiteral("Satirno"), Satirno},
                   {QStringLiteral("Stsirano"), kart},
                   {QStringLiteral("Barkod"), p.Barkod},
                   {QStringLiteral("Seri"), p.Seri},
                   {QStringLiteral("Sonkultar"), p.Sonkultar},
                   {QStringLiteral("Parti"), p.Parti}});
    return {};
}

void KarekodlariKaydet(ormo::db::Connection& Baglanti, int Faturano) {
    ormo::db::runSave(Baglanti, [&] {
        // The work rows keep Durum 1 after the copy, so the list has to be filled again before
        // another save, or the same codes are appended twice.
        Baglanti.exec(QStringLiteral("INSERT INTO Fatkarekod (Faturano, Satirno, Stsirano, "
                                     "Urunsirano, Sonkultar, barkod, Partino, Durum) SELECT "
                                     ":Fatura, Satirno, Stsirano, UrunSirano, Sonkultar, Barkod, "
                                     "Partino, 1 FROM %1 WHERE Durum = 1 ORDER BY Satirno")
                          .arg(Baglanti.work(QStringLiteral("KarekodTmp"))),
                      {{QStringLiteral("Fatura"), Faturano}});
    });
}
