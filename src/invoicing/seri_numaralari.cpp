/*
 * Carries the serial numbers of one document from a work table into the register Serino.
 * SeriGirisiHazirla lays out the rows and fills in what is already stored, SeriSatiriYaz and
 * SiraNumarasiVer change them, SeriKontrol tests them and SeriKaydet writes them. The work rows
 * are the only state between these calls, and their Oldsirano ties a row to its stored record.
 * SeriKaydet does not call SeriKontrol, so the check has to come first, with the same kind and
 * key.
 */
#include "invoicing/seri_numaralari.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "stock/card_extras_records.h"

#include <cmath>

namespace {

using ormo::db::Connection;
using ormo::db::Query;

// Kinds whose document key is a Fatura key. Elsewhere 71 is tested next, and whatever is left is
// handled as a work order.
bool faturaTuru(int Tip) {
    return (Tip >= 1 && Tip <= 4) || Tip == 11;
}

// The three selects return the same column names, so SeriGirisiHazirla reads them with one loop.
// The left join keeps a line whose card is missing, with empty card texts.
QString kaynakSql(int Tip) {
    const QString kart = QStringLiteral(" LEFT JOIN Stokkart ON Stokkart.Stsirano = ");
    if (faturaTuru(Tip))
        return QStringLiteral("SELECT Fatsatir.FsStsirano AS Stsirano, Fatsatir.FsMiktar AS "
                              "Miktar, Fatsatir.Fsdepo AS Depo, Stokkart.Stokkod, "
                              "Stokkart.Stokadi, Stokkart.Barkod FROM Fatsatir") +
               kart +
               QStringLiteral("Fatsatir.FsStsirano WHERE Fatsatir.Ffatsirano = :Belge ORDER BY "
                              "Fatsatir.FsSatirno, Fatsatir.FsSirano");
    if (Tip == 71)
        return QStringLiteral("SELECT Depohar.Stsirano, Depohar.Miktar, Depofis.Depo2 AS Depo, "
                              "Stokkart.Stokkod, Stokkart.Stokadi, Stokkart.Barkod FROM Depohar "
                              "LEFT JOIN Depofis ON Depofis.Sirano = Depohar.Dfsirano") +
               kart +
               QStringLiteral("Depohar.Stsirano WHERE Depohar.Dfsirano = :Belge ORDER BY "
                              "Depohar.Sirano");
    // Work order lines give no warehouse here, so Depo is 0. Tip 1 picks the raw materials for
    // kind 72, Tip 2 the products.
    return QStringLiteral("SELECT Urfsat.Stsirano, Urfsat.Miktar, 0 AS Depo, Stokkart.Stokkod, "
                          "Stokkart.Stokadi, Stokkart.Barkod FROM Urfsat") +
           kart +
           QStringLiteral("Urfsat.Stsirano WHERE Urfsat.Urembasno = :Belge AND Urfsat.Tip = ") +
           QString::number(Tip == 72 ? 1 : 2) + QStringLiteral(" ORDER BY Urfsat.Sirano");
}

// The document's stored serials.
QString kayitliKosul(int Tip) {
    // These conditions must match what SeriKaydet writes. The stored type is not always the kind:
    // hareketYaz stores a sale of kind 2 as 1. Kinds 2 and 11 search both stored types, since both
    // are keyed by Fatura. Kinds 72 and 73 share Uretimno, so the serials found are placed by
    // their card alone.
    switch (Tip) {
    case 1:
        return QStringLiteral("Albeltip = 1 AND Albelno = :Belge");
    case 2:
    case 11:
        return QStringLiteral("Satbeltip IN (1, 11) AND Satbelno = :Belge");
    case 3:
        return QStringLiteral("Aiadebeltip = 3 AND Aiadebelno = :Belge");
    case 4:
        return QStringLiteral("Siadebeltip = 4 AND Siadebelno = :Belge");
    case 71:
        return QStringLiteral("Depofisno = :Belge");
    default:
        return QStringLiteral("Uretimno = :Belge");
    }
}

QString seriTablosu(Connection& c) {
    return c.work(QStringLiteral("Dserino"));
}

// The document's head as the serials carry it: account, date, key and warehouse.
struct Baslik {
    int Crsirano = 0;
    QDate Tarih;
    int Belge = 0;
    int Depo = 0;
};

Baslik baslikOku(Connection& c, int Tip, int Belgesirano) {
    Baslik b;
    b.Belge = Belgesirano;
    QString sql;
    if (faturaTuru(Tip))
        sql = QStringLiteral("SELECT Crsirano, Ftarih AS Tarih FROM Fatura WHERE Sirano = :Belge");
    else if (Tip == 71)
        sql = QStringLiteral("SELECT Depo2 FROM Depofis WHERE Sirano = :Belge");
    else
        sql = QStringLiteral("SELECT Urfsat.Urembasno, Urfbas.Tarih FROM Urfsat LEFT JOIN Urfbas "
                             "ON Urfbas.Sirano = Urfsat.Urembasno WHERE Urfsat.Urembasno = :Belge "
                             "AND Urfsat.Tip = ") +
              QString::number(Tip == 72 ? 1 : 2) + QStringLiteral(" ORDER BY Urfsat.Sirano");
    Query q(c, sql);
    q.bind(QStringLiteral("Belge"), Belgesirano);
    q.open();
    // When the document is not found, the caller still gets its key, with account 0, no date and
    // warehouse 0.
    if (q.eof())
        return b;
    if (faturaTuru(Tip)) {
        b.Crsirano = q.asInt(QStringLiteral("Crsirano"));
        b.Tarih = q.asDate(QStringLiteral("Tarih"));
    } else if (Tip == 71) {
        b.Depo = q.asInt(QStringLiteral("Depo2"));
    } else {
        b.Belge = q.asInt(QStringLiteral("Urembasno"));
        b.Tarih = q.asDate(QStringLiteral("Tarih"));
    }
    return b;
}

// What a sale, return, transfer or production writes on a stored serial; the purchase, the
// card and the second serial stay as stored.
void hareketYaz(SerinoBilgi& s, int Tip, const Baslik& b, int Depo) {
    // Each kind fills its own group of fields, so a unit that was sold and then returned keeps
    // both movements. A second movement of the same kind replaces the first.
    switch (Tip) {
    case 2:
    case 11:
        s.Satdepo = Depo;
        s.Satcrsira = b.Crsirano;
        s.Sattarih = b.Tarih;
        s.Satbelno = b.Belge;
        s.Satbeltip = Tip == 2 ? 1 : 11;
        break;
    case 3:
        s.Aiadedepo = Depo;
        s.Aiadecrsira = b.Crsirano;
        s.Aiadetarih = b.Tarih;
        s.Aiadebelno = b.Belge;
        s.Aiadebeltip = 3;
        break;
    case 4:
        s.Siadedepo = Depo;
        s.Siadecrsira = b.Crsirano;
        s.Siadetarih = b.Tarih;
        s.Siadebelno = b.Belge;
        s.Siadebeltip = 4;
        break;
    case 71:
        // A transfer changes where the unit is now and takes the warehouse from the slip's head,
        // not from the row's Depo.
        s.Buldepo = b.Depo;
        s.Depofisno = b.Belge;
        break;
    default:
        // Production shares the date and type fields of a sale but leaves Satbelno alone. Its type
        // 72 or 73 lies outside the IN (1, 11) of kayitliKosul, so a sales document does not pick
        // up the record through it.
        s.Uretimno = b.Belge;
        s.Sattarih = b.Tarih;
        s.Satbeltip = Tip;
        break;
    }
}

} // namespace

void SeriGirisiHazirla(Connection& Baglanti, int Belgetipi, int Belgesirano) {
    const QString d = seriTablosu(Baglanti);
    // Whatever was entered before and not saved is lost here.
    Baglanti.exec(QStringLiteral("DELETE FROM ") + d);
    Query kaynak(Baglanti, kaynakSql(Belgetipi));
    kaynak.bind(QStringLiteral("Belge"), Belgesirano);
    Query ekle(Baglanti, QStringLiteral("INSERT INTO %1 (Sirano, Stsirano, Stokkod, Stokadi, "
                                        "Barkod, Seri1, Seri2, Depo, Aciklama, Oldsirano) VALUES "
                                        "(:Sirano, :Stsirano, :Stokkod, :Stokadi, :Barkod, '', "
                                        "'', :Depo, '', 0)")
                             .arg(d));
    int sira = 0;
    for (kaynak.open(); !kaynak.eof(); kaynak.next()) {
        // Whole units only: 2.9 gives two rows, 0.5 none.
        const int adet = static_cast<int>(std::trunc(kaynak.asDouble(QStringLiteral("Miktar"))));
        for (int i = 0; i < adet; ++i) {
            // The numbering runs on across the lines: lines of 2 and 3 units give rows 1 to 5.
            // SeriSatiriYaz addresses a row by this number.
            ekle.bind(QStringLiteral("Sirano"), ++sira)
                .bind(QStringLiteral("Stsirano"), kaynak.value(QStringLiteral("Stsirano")))
                .bind(QStringLiteral("Stokkod"), kaynak.asText(QStringLiteral("Stokkod")))
                .bind(QStringLiteral("Stokadi"), kaynak.asText(QStringLiteral("Stokadi")))
                .bind(QStringLiteral("Barkod"), kaynak.asText(QStringLiteral("Barkod")))
                .bind(QStringLiteral("Depo"), kaynak.value(QStringLiteral("Depo")));
            ekle.execSql();
            ekle.close();
        }
    }
    Query kayitli(Baglanti, QStringLiteral("SELECT Sirano, Seri1, Seri2, Stsirano, Aldepo FROM "
                                           "Serino WHERE ") +
                                kayitliKosul(Belgetipi) + QStringLiteral(" ORDER BY Sirano"));
    kayitli.bind(QStringLiteral("Belge"), Belgesirano);
    for (kayitli.open(); !kayitli.eof(); kayitli.next()) {
        // The lowest row of the same card without a Seri1 takes the serial, and the update below
        // makes it count as taken for the next pass. With rows 1 to 3 of one card and two stored
        // serials, rows 1 and 2 are filled and row 3 stays blank.
        const QVariant bosSatir = Baglanti.scalar(
            QStringLiteral("SELECT MIN(Sirano) FROM %1 WHERE (Seri1 IS NULL OR Seri1 = '') AND "
                           "Stsirano = :Stsirano")
                .arg(d),
            {{QStringLiteral("Stsirano"), kayitli.value(QStringLiteral("Stsirano"))}});
        if (bosSatir.isNull())
            continue; // more stored than there are units: the rest stay stored, unseen
        // Oldsirano keeps the Serino key, by which a purchase save corrects that record instead of
        // adding another. The stored purchase warehouse replaces the one the line brought.
        Baglanti.exec(QStringLiteral("UPDATE %1 SET Seri1 = :Seri1, Seri2 = :Seri2, Depo = :Depo, "
                                     "Oldsirano = :Old WHERE Sirano = :Sirano")
                          .arg(d),
                      {{QStringLiteral("Seri1"), kayitli.asText(QStringLiteral("Seri1"))},
                       {QStringLiteral("Seri2"), kayitli.asText(QStringLiteral("Seri2"))},
                       {QStringLiteral("Depo"), kayitli.value(QStringLiteral("Aldepo"))},
                       {QStringLiteral("Old"), kayitli.value(QStringLiteral("Sirano"))},
                       {QStringLiteral("Sirano"), bosSatir}});
    }
}

void SeriSatiriYaz(Connection& Baglanti, int Sirano, const QString& Seri1, const QString& Seri2,
                   const QString& Aciklama) {
    // Oldsirano and Depo are left as they are, so a corrected serial still belongs to the same
    // stored record.
    Baglanti.exec(QStringLiteral("UPDATE %1 SET Seri1 = :Seri1, Seri2 = :Seri2, Aciklama = "
                                 ":Aciklama WHERE Sirano = :Sirano")
                      .arg(seriTablosu(Baglanti)),
                  {{QStringLiteral("Seri1"), Seri1},
                   {QStringLiteral("Seri2"), Seri2},
                   {QStringLiteral("Aciklama"), Aciklama},
                   {QStringLiteral("Sirano"), Sirano}});
}

void SiraNumarasiVer(Connection& Baglanti, int Baslangic, int Artis) {
    Query q(Baglanti,
            QStringLiteral("SELECT Sirano FROM %1 ORDER BY Sirano").arg(seriTablosu(Baglanti)));
    Query yaz(Baglanti, QStringLiteral("UPDATE %1 SET Seri1 = :Seri1 WHERE Sirano = :Sirano")
                            .arg(seriTablosu(Baglanti)));
    // Counting in 64 bits keeps a high start with many rows from overflowing an int. Start 100 and
    // step 5 give 100, 105, 110, and serials already in the rows are overwritten. A step of 0
    // repeats one number, which SeriKontrol refuses from two rows on.
    qint64 n = Baslangic;
    for (q.open(); !q.eof(); q.next(), n += Artis) {
        yaz.bind(QStringLiteral("Seri1"), QString::number(n))
            .bind(QStringLiteral("Sirano"), q.value(QStringLiteral("Sirano")));
        yaz.execSql();
        yaz.close();
    }
}

QString SeriKontrol(Connection& Baglanti, int Belgetipi, int Belgesirano) {
    const QString d = seriTablosu(Baglanti);
    // Repeats within the entry are looked for first, in each field on its own and across all
    // cards. Blank fields do not count as repeats.
    for (const char* alan : {"Seri1", "Seri2"}) {
        const QString a = QString::fromLatin1(alan);
        if (!Baglanti
                 .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL AND %1 <> '' "
                                        "GROUP BY %1 HAVING COUNT(*) > 1")
                             .arg(a, d))
                 .isNull())
            return QStringLiteral("%1 Alanına Aynı Seri Noyu Girmişsiniz. Düzeltiniz.")
                .arg(QStringLiteral("Seri-") + a.right(1));
    }
    Query q(Baglanti, QStringLiteral("SELECT Seri1, Stsirano, Stokkod, Stokadi FROM %1 WHERE "
                                     "Seri1 IS NOT NULL AND Seri1 <> '' ORDER BY Sirano")
                          .arg(d));
    for (q.open(); !q.eof(); q.next()) {
        const QString s = q.asText(QStringLiteral("Seri1"));
        const QVariantMap p = {{QStringLiteral("Seri"), s}, {QStringLiteral("Belge"), Belgesirano}};
        // A purchase and a finished product bring a unit in, so their serial must not belong to
        // another document. Leaving out the document's own key lets a document that is already
        // stored be checked and saved again.
        if (Belgetipi == 1 || Belgetipi == 73) {
            const QString baska =
                Belgetipi == 1 ? QStringLiteral("Albelno") : QStringLiteral("Uretimno");
            if (!Baglanti
                     .scalar(QStringLiteral("SELECT Sirano FROM Serino WHERE Seri1 = :Seri AND "
                                            "%1 <> :Belge")
                                 .arg(baska),
                             p)
                     .isNull())
                return s + QStringLiteral(" Seri Nolu Bir Ürün Önceden Girilmiş !..");
            continue;
        }
        // The other kinds move a unit that must already be registered. The lowest key decides when
        // a serial occurs more than once, and SeriKaydet orders the same way, so both look at the
        // same record.
        const QVariant kart = Baglanti.scalar(
            QStringLiteral("SELECT Stsirano FROM Serino WHERE Seri1 = :Seri ORDER BY Sirano"),
            {{QStringLiteral("Seri"), s}});
        if (kart.isNull())
            return QStringLiteral("Stokda ") + s +
                   QStringLiteral(" Seri Nolu Bir Ürün Bulunamadı !..");
        if (kart.toInt() != q.asInt(QStringLiteral("Stsirano")))
            return s + QStringLiteral(" Seri Numaralı Ürün ") +
                   QStringLiteral("Başka Bir Ürün Olarak Alınmış. ") +
                   q.asText(QStringLiteral("Stokkod")) + QStringLiteral(" - ") +
                   q.asText(QStringLiteral("Stokadi")) +
                   QStringLiteral(" Satırına Girerek Satamazsınız.");
    }
    return {};
}

void SeriKaydet(Connection& Baglanti, int Belgetipi, int Belgesirano) {
    ormo::db::runSave(Baglanti, [&] {
        const Baslik b = baslikOku(Baglanti, Belgetipi, Belgesirano);
        Query ekle(Baglanti, SerinoEkleSql());
        Query duzelt(Baglanti, SerinoDuzeltSql());
        Query oku(Baglanti);
        Query q(Baglanti,
                QStringLiteral("SELECT * FROM %1 ORDER BY Sirano").arg(seriTablosu(Baglanti)));
        for (q.open(); !q.eof(); q.next()) {
            const QString seri1 = q.asText(QStringLiteral("Seri1"));
            const QString seri2 = q.asText(QStringLiteral("Seri2"));
            const int depo = q.asInt(QStringLiteral("Depo"));
            SerinoBilgi s;
            // Each row starts from a cleared record, so nothing of the unit before it is carried
            // over.
            SerinoTemizle(s);
            if (Belgetipi == 1) {
                if (seri1.isEmpty() && seri2.isEmpty())
                    continue; // a serial stored before for the unit stays stored
                const int eski = q.asInt(QStringLiteral("Oldsirano"));
                // The stored record is loaded before the purchase fields are set, so later
                // movements of the unit remain in it.
                if (eski != 0)
                    SerinoOku(eski, oku, s);
                s.Stsirano = q.asInt(QStringLiteral("Stsirano"));
                s.Aldepo = depo;
                s.Alcrsira = b.Crsirano;
                s.Altarih = b.Tarih;
                s.Albelno = b.Belge;
                s.Albeltip = 1;
                s.Seri1 = seri1;
                s.Seri2 = seri2;
                // A row without a stored record, or one whose Bulundu is not 1 after the read, is
                // added as new with key 0. Only then does Buldepo take the purchase warehouse; on
                // a correction it stays, because a transfer may have moved the unit since.
                if (eski == 0 || s.Bulundu != 1) {
                    s.Sirano = 0;
                    s.Buldepo = depo;
                }
                SerinoYaz(s.Sirano != 0 ? duzelt : ekle, s);
                continue;
            }
            // Outside purchases Seri1 alone identifies the unit, so a row with only Seri2 filled
            // is passed over.
            if (seri1.isEmpty())
                continue;
            const QVariant kayitli = Baglanti.scalar(
                QStringLiteral("SELECT Sirano FROM Serino WHERE Seri1 = :Seri ORDER BY Sirano"),
                {{QStringLiteral("Seri"), seri1}});
            if (!kayitli.isNull()) {
                // hareketYaz sets only the fields of its own movement. Reading the record first is
                // what keeps the rest of it through the update.
                SerinoOku(kayitli.toInt(), oku, s);
                hareketYaz(s, Belgetipi, b, depo);
                SerinoYaz(duzelt, s);
            } else if (Belgetipi == 72 || Belgetipi == 73) {
                // Production may register a serial that is not known yet, with no purchase data.
                // For a sale, return or transfer an unknown serial is skipped without a message,
                // so it is SeriKontrol that tells the user.
                s.Seri1 = seri1;
                s.Seri2 = seri2;
                s.Stsirano = q.asInt(QStringLiteral("Stsirano"));
                hareketYaz(s, Belgetipi, b, depo);
                SerinoYaz(ekle, s);
            }
        }
    });
}
