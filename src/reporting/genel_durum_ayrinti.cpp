/*
 * Chooses, for one line of the general status, the SQL list of the records behind it. The side and
 * code given to GenelDurumAyrintiSecimi lead to a switch that fills a record with title, SELECT,
 * ORDER BY, key column and column headings, mostly through small builders, one per kind of record.
 * No query runs here; the connection only supplies the names of work tables. Lists over a period
 * carry the placeholders :Bas and :Bitis, which have to be bound when the SQL runs, while balance
 * lists have none. Lists over work tables show what was last written there, so the report or
 * inventory must have filled them first.
 */
#include "reporting/genel_durum_ayrinti.h"

#include "platform/db/connection.h"
#include "reporting/genel_durum.h"

// User text saying that this item has no detail. The selection below signals that case with
// nullopt, not with this text.
const QString kAyrintiYok = QStringLiteral("Bu işleme ait bir ayrıntı yok.");

namespace {

using A = GenelDurumAyrintisi;

// The tail of a half-open range; donemde puts the column name in front and in place of %1. Bitis
// is the day after the last, hence < and not <=.
const QString kDonem = QStringLiteral(" >= :Bas AND %1 < :Bitis");

// For Fatura.Ftarih this gives "Fatura.Ftarih >= :Bas AND Fatura.Ftarih < :Bitis". With a period
// of 1 to 31 March, Bitis is 1 April, so an entry of 31 March at 17:00 still counts. The text has
// no outer parentheses, so join it to other conditions with AND only.
QString donemde(const QString& alan) {
    return alan + kDonem.arg(alan);
}

// A list read as the grid shows it, in the order closed by the first table's key.
A liste(const QString& baslik, const QString& sql, const QString& sira, const QString& anahtar,
        const QHash<QString, QString>& basliklar = {}) {
    // The words ORDER BY are added here, so callers pass bare column names. An empty heading map
    // leaves the columns without headings of their own.
    return A{baslik, sql, QStringLiteral("ORDER BY ") + sira, anahtar, basliklar};
}

// By due date, or in the order the items were taken or given.
A cekler(const QString& baslik, const QString& kosul, bool vadeye = true) {
    // Both orders end in Csirano, so cheques sharing a date keep a fixed order. The LEFT JOIN
    // keeps a cheque whose customer card is not found, with empty card columns.
    return liste(baslik,
                 QStringLiteral("SELECT Carikart.Carikod, Carikart.Unvan, Cek.Calvertar, "
                                "Cek.Cvade, Cek.Ccekno, Cek.Chesapno, Cek.Cbanka, Cek.Csube, "
                                "Cek.Ctutar FROM Cek LEFT JOIN Carikart ON Cek.Ccrsirano = "
                                "Carikart.Crsirano WHERE ") +
                     kosul,
                 vadeye ? QStringLiteral("Cek.Cvade, Cek.Csirano")
                        : QStringLiteral("Cek.Calvertar, Cek.Csirano"),
                 QStringLiteral("Csirano"));
}

// As with the cheques, but always by due date; Ssirano settles equal dates.
A senetler(const QString& baslik, const QString& kosul) {
    return liste(baslik,
                 QStringLiteral("SELECT Carikart.Carikod, Carikart.Unvan, Senet.Salvertar, "
                                "Senet.Svade, Senet.Ssenetno, Senet.Stutar FROM Senet LEFT JOIN "
                                "Carikart ON Senet.Scrsirano = Carikart.Crsirano WHERE ") +
                     kosul,
                 QStringLiteral("Senet.Svade, Senet.Ssirano"), QStringLiteral("Ssirano"));
}

// Serves both sides: tur 1 for purchase invoices among the assets, 2 for sales invoices among the
// liabilities.
A faturalar(const QString& baslik, int tur) {
    // A comparison with NULL is never true in SQL, so without COALESCE an invoice whose Iptal is
    // NULL would drop out of the list as if it were cancelled.
    return liste(baslik,
                 QStringLiteral("SELECT Fatura.Fbelgeno, Fatura.Ftarih, Carikart.Carikod, "
                                "Carikart.Unvan, Fatura.Fvade, Fatura.Ftutar FROM Fatura LEFT "
                                "JOIN Carikart ON Fatura.Crsirano = Carikart.Crsirano WHERE "
                                "Fatura.Ftur = %1 AND COALESCE(Fatura.Iptal, '') <> 'x' AND ")
                         .arg(tur) +
                     donemde(QStringLiteral("Fatura.Ftarih")),
                 QStringLiteral("Fatura.Ftarih, Fatura.Sirano"), QStringLiteral("Sirano"));
}

// The period is added here, so kosul holds only the choice of movement type. It is followed by
// AND: a condition containing OR would need its own parentheses.
A bankaHareketleri(const QString& baslik, const QString& kosul) {
    // Both joined tables have a Sirano column, so the order must name Bankahar; a bare Sirano
    // there would be ambiguous.
    return liste(baslik,
                 QStringLiteral("SELECT Bankalar.Bankakod, Bankalar.Bankaadi, Bankalar.Hesapno, "
                                "Bankahar.Tarih, Bankahar.Saat, Bankahar.Miktar FROM Bankahar "
                                "LEFT JOIN Bankalar ON Bankahar.Hesap = Bankalar.Sirano WHERE ") +
                     kosul + QStringLiteral(" AND ") + donemde(QStringLiteral("Bankahar.Tarih")),
                 QStringLiteral("Bankahar.Sirano"), QStringLiteral("Sirano"));
}

// Customer movements of one type in the period: 1 lists collections, 2 payments.
A cariHareketleri(const QString& baslik, int tur) {
    return liste(baslik,
                 QStringLiteral("SELECT Carikart.Carikod, Carikart.Unvan, Carihar.Tarih, "
                                "Carihar.Miktar FROM Carihar LEFT JOIN Carikart ON "
                                "Carihar.Crsirano = Carikart.Crsirano WHERE Carihar.Tur = %1 AND ")
                         .arg(tur) +
                     donemde(QStringLiteral("Carihar.Tarih")),
                 QStringLiteral("Carihar.Tarih, Carihar.Cariharkod"), QStringLiteral("Cariharkod"));
}

// tutar is a SELECT expression with its alias, kosul the whole WHERE condition. Column names can
// stay unqualified because Carikart is the only table.
A cariler(const QString& baslik, const QString& tutar, const QString& kosul) {
    return liste(
        baslik,
        QStringLiteral("SELECT Carikod, Unvan, %1 FROM Carikart WHERE %2").arg(tutar, kosul),
        QStringLiteral("Carikart.Crsirano"), QStringLiteral("Crsirano"));
}

// Takes a complete SELECT, since the bank lists differ in columns and joins. It must read from
// Bankalar, whose Sirano gives both order and key.
A bankalar(const QString& baslik, const QString& sql) {
    return liste(baslik, sql, QStringLiteral("Bankalar.Sirano"), QStringLiteral("Sirano"));
}

// fiyat names the price column of the card and ad its alias. With price 10, Alinan 8 and Satilan 3
// the row shows Mevcut 5 and Deger 50. The filter is <> 0, so cards below zero are listed too,
// with a negative value.
A stoklar(const QString& fiyat, const QString& ad) {
    return liste(QStringLiteral("Stoklar"),
                 QStringLiteral("SELECT Stokkod, Stokadi, %1 AS %2, Alinan - Satilan AS Mevcut, "
                                "%1 * (Alinan - Satilan) AS Deger FROM Stokkart WHERE Alinan - "
                                "Satilan <> 0")
                     .arg(fiyat, ad),
                 QStringLiteral("Stokkart.Stsirano"), QStringLiteral("Stsirano"));
}

// A work table the last report (or the inventory) left, by stock code.
A calismaTablosu(const QString& baslik, const QString& sql, const QHash<QString, QString>& b) {
    // The sort uses the table's Sirano even where the SELECT leaves it out, so the table must have
    // both Stokkod and Sirano.
    return liste(baslik, sql, QStringLiteral("Stokkod, Sirano"), QStringLiteral("Sirano"), b);
}

// NULL and 0 both count as local currency. Code 7 takes the accounts with Dovcins <> 0, so no
// account appears in both the local and the currency list.
const QString kYerelBanka = QStringLiteral("COALESCE(Dovcins, 0) = 0");

// Details of the asset lines. Codes without a case, such as 4, 13 or 20, fall to default and have
// no detail.
std::optional<A> aktif(const ormo::db::Connection& c, int Kod) {
    switch (Kod) {
    // The inner join leaves out boxes without movements. The sums run over all movements, not the
    // period: 100 in and 30 out give a balance of 70. The key stays empty because each row is a
    // group.
    case 1:
        // One row per box: read whole.
        return A{QStringLiteral("Kasa"),
                 QStringLiteral("SELECT Kasa.Sirano, Kasa.Kasakod, Kasa.Kasaadi, Kasa.Aciklama, "
                                "SUM(Kasahar.Giren) AS ToplamGiren, SUM(Kasahar.Cikan) AS "
                                "ToplamCikan, SUM(Kasahar.Giren - Kasahar.Cikan) AS KasaBakiye "
                                "FROM Kasa JOIN Kasahar ON Kasahar.Kasasira = Kasa.Sirano GROUP "
                                "BY Kasa.Sirano, Kasa.Kasakod, Kasa.Kasaadi, Kasa.Aciklama"),
                 QStringLiteral("ORDER BY Kasa.Sirano"),
                 {},
                 {{QStringLiteral("Kasakod"), QStringLiteral("Kasa Kod")},
                  {QStringLiteral("Kasaadi"), QStringLiteral("Kasa Adı")},
                  {QStringLiteral("ToplamGiren"), QStringLiteral("Giren")},
                  {QStringLiteral("ToplamCikan"), QStringLiteral("Çıkan")},
                  {QStringLiteral("KasaBakiye"), QStringLiteral("Kasa Bakiye")}}};
    // Borc 500 and Alacak 200 give 300. The filter keeps the amount above zero; customers with
    // equal sums appear neither here nor under liability code 1.
    case 2:
        return cariler(QStringLiteral("Borçlu Cariler"), QStringLiteral("Borc - Alacak AS Altop"),
                       QStringLiteral("Alacak < Borc"));
    case 3:
        return faturalar(QStringLiteral("Alım Faturaları"), 1);
    case 5:
        return bankalar(QStringLiteral("Bankalar"),
                        QStringLiteral("SELECT Bankakod, Hesapno, Bankaadi, Yatan - Cekilen AS "
                                       "Bakiye FROM Bankalar WHERE ") +
                            kYerelBanka);
    case 6:
        return bankalar(QStringLiteral("Pos Bloke"),
                        QStringLiteral("SELECT Bankakod, Hesapno, Bankaadi, Kkartbak AS Karttop "
                                       "FROM Bankalar WHERE Kkartbak <> 0 AND ") +
                            kYerelBanka);
    // The inner join fetches the currency's code and name, so an account whose Dovcins has no row
    // in Dovizler is not listed.
    case 7:
        return bankalar(QStringLiteral("Banka Döviz Bakiye"),
                        QStringLiteral("SELECT Bankalar.Bankakod, Bankalar.Hesapno, "
                                       "Bankalar.Bankaadi, Bankalar.Yatan - Bankalar.Cekilen AS "
                                       "BanTop, Bankalar.Dovcins, Dovizler.Dovkod, "
                                       "Dovizler.Dovacik FROM Bankalar JOIN Dovizler ON "
                                       "Bankalar.Dovcins = Dovizler.Sirano WHERE "
                                       "Bankalar.Dovcins <> 0"));
    // Cheque and note types 2 and 4 are the received ones, 1 and 3 the given ones in pasif. Codes
    // 8 and 9 differ only in the state, 0 or 3, so a cheque is in one of them at most.
    case 8:
        return cekler(QStringLiteral("Tahsil Edilecek Çekler"),
                      QStringLiteral("Cek.Ctur IN (2, 4) AND Cek.Cdurum = 0"));
    case 9:
        return cekler(QStringLiteral("Bankada Tahsildeki Çekler"),
                      QStringLiteral("Cek.Ctur IN (2, 4) AND Cek.Cdurum = 3"));
    case 10:
        return senetler(QStringLiteral("Tahsil Edilecek Senetler"),
                        QStringLiteral("Senet.Stur IN (2, 4) AND Senet.Sdurum = 0"));
    case 11:
        return senetler(QStringLiteral("Bankada Tahsildeki Senetler"),
                        QStringLiteral("Senet.Stur IN (2, 4) AND Senet.Sdurum = 3"));
    // Value at the card's purchase price, worked out from the cards when the list is read; code 18
    // does the same with the sales price. Codes 16 and 19 read stored results instead.
    case 12:
        return stoklar(QStringLiteral("Fiyat1"), QStringLiteral("AlisFiyati"));
    case 14:
        return cariHareketleri(QStringLiteral("Tahsilatlar"), 1);
    // Chosen by the day the cheque was taken, whatever its state, but sorted by due date.
    case 15:
        return cekler(QStringLiteral("Alınan Çekler"),
                      QStringLiteral("Cek.Ctur IN (2, 4) AND ") +
                          donemde(QStringLiteral("Cek.Calvertar")));
    // SonAlisMaliyetHazirla fills this table, so the list is as old as its last run. The map goes
    // from column name to heading; Birim and Miktar have no entry.
    case 16:
        return calismaTablosu(
            QStringLiteral("Stok Değeri"),
            QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, Birim, Miktar, SonStFiyat, Tutar "
                           "FROM ") +
                c.work(QStringLiteral("OpenRecMaliyetTmp")),
            {{QStringLiteral("Stsirano"), QStringLiteral("Sıra No")},
             {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod")},
             {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı")},
             {QStringLiteral("SonStFiyat"), QStringLiteral("Son Alış Fiyatı")},
             {QStringLiteral("Tutar"), QStringLiteral("Stok Değeri")}});
    // Grouping by Stsirano as well as the code keeps two cards with the same code apart. The key
    // is empty, as the rows are sums.
    case 17:
        // One row per card that produced: read whole.
        return A{QStringLiteral("Üretim "),
                 QStringLiteral("SELECT Stokkart.Stsirano, Stokkart.Stokkod, Stokkart.Stokadi, "
                                "SUM(Stokhar.Stasilmik) AS ToplamUretim FROM Stokhar JOIN "
                                "Stokkart ON Stokhar.Stsirano = Stokkart.Stsirano WHERE "
                                "Stokhar.Sttur = 70 AND ") +
                     donemde(QStringLiteral("Stokhar.Sttarih")) +
                     QStringLiteral(" GROUP BY Stokkart.Stsirano, Stokkart.Stokkod, "
                                    "Stokkart.Stokadi"),
                 QStringLiteral("ORDER BY Stokkart.Stokkod"),
                 {},
                 {{QStringLiteral("Stokkod"), QStringLiteral("Stok Kod")},
                  {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı")},
                  {QStringLiteral("ToplamUretim"), QStringLiteral("Toplam Üretim")}}};
    case 18:
        return stoklar(QStringLiteral("Fiyat4"), QStringLiteral("SatisFiyati"));
    // FIFO and LIFO share this code, and the list shows whichever valuation last filled Envstoks.
    // A second case written with the number 19 would not compile; the same holds for 22 and
    // kBankayaYatanKodu.
    case kEnvanterKodu:
        return calismaTablosu(
            QStringLiteral("Stok Değeri"),
            QStringLiteral("SELECT Stokkod, Stokadi, Mevcut, Fiyat, Deger FROM ") +
                c.work(QStringLiteral("Envstoks")),
            {{QStringLiteral("Stokkod"), QStringLiteral("Stok Kod")},
             {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı")},
             {QStringLiteral("Mevcut"), QStringLiteral("Miktar")},
             {QStringLiteral("Deger"), QStringLiteral("Değer")}});
    case 21:
        return bankaHareketleri(QStringLiteral("Gelen Havale"),
                                QStringLiteral("Bankahar.Tur = 4 AND Bankahar.Calismatip = 1"));
    case kBankayaYatanKodu:
        return bankaHareketleri(QStringLiteral("Bankaya Yatan"),
                                QStringLiteral("Bankahar.Tur = 1"));
    default:
        return std::nullopt;
    }
}

// Details of the liability lines. The codes are counted apart from the asset side: 1 means boxes
// there and creditors here.
std::optional<A> pasif(const ormo::db::Connection& c, int Kod) {
    switch (Kod) {
    // The mirror of asset code 2, with the subtraction turned round so that the amount is again
    // above zero.
    case 1:
        return cariler(QStringLiteral("Alacaklı Cariler"),
                       QStringLiteral("Alacak - Borc AS Borctop"), QStringLiteral("Alacak > Borc"));
    case 3:
        return cekler(QStringLiteral("Ödenecek Çekler"),
                      QStringLiteral("Cek.Ctur IN (1, 3) AND Cek.Cdurum = 0"));
    case 4:
        return senetler(QStringLiteral("Ödenecek Senetler"),
                        QStringLiteral("Senet.Stur IN (1, 3) AND Senet.Sdurum = 0"));
    case 5:
        return faturalar(QStringLiteral("Satış Faturaları"), 2);
    // The inner join lists only expenses whose type exists in Gidertur, unlike the staff list
    // below, which keeps entries without a staff card.
    case 6:
        return liste(QStringLiteral("Giderler"),
                     QStringLiteral("SELECT Gidertur.Gidkod, Gidertur.Aciklama, Genelgid.Tarih, "
                                    "Genelgid.Fisno, Genelgid.Miktar FROM Genelgid JOIN Gidertur "
                                    "ON Genelgid.Gidsirano = Gidertur.Sirano WHERE ") +
                         donemde(QStringLiteral("Genelgid.Tarih")),
                     QStringLiteral("Genelgid.Sirano"), QStringLiteral("Sirano"));
    case 7:
        return liste(QStringLiteral("Personel Giderleri"),
                     QStringLiteral("SELECT Personel.Perkod, Personel.Perissoy, Perhar.Phtarih, "
                                    "Perhar.Phfisno, Perhar.Phmiktar FROM Perhar LEFT JOIN "
                                    "Personel ON Perhar.Persirano = Personel.Persirano WHERE "
                                    "Perhar.Phtur = 2 AND ") +
                         donemde(QStringLiteral("Perhar.Phtarih")),
                     QStringLiteral("Perhar.Perharkod"), QStringLiteral("Perharkod"));
    case 8:
        return cariHareketleri(QStringLiteral("Ödemeler"), 2);
    case 9:
        return cekler(QStringLiteral("Verilen Çekler"),
                      QStringLiteral("Cek.Ctur IN (1, 3) AND ") +
                          donemde(QStringLiteral("Cek.Calvertar")),
                      false);
    // These are received cheques passed on, hence types 2 and 4 on the liability side. The period
    // tests Calvertar, and false sorts by that date too.
    case 10:
        return cekler(QStringLiteral("Cirolu Çekler"),
                      QStringLiteral("Cek.Ctur IN (2, 4) AND Cek.Cdurum = 2 AND ") +
                          donemde(QStringLiteral("Cek.Calvertar")),
                      false);
    // SELECT * makes the columns follow the work table, with no headings set; a change to
    // Dgendurstok shows up here directly.
    case 11:
        return calismaTablosu(
            QStringLiteral("Stok Toplamları"),
            QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("Dgendurstok")), {});
    case 12:
        return bankaHareketleri(QStringLiteral("Bankadan Çekilen"),
                                QStringLiteral("Bankahar.Tur = 2"));
    // Balances of the moment, despite sharing its title with code 7, which lists entries of the
    // period. The sign is kept, so a person with Perverdigi 200 and Peraldigi 500 shows -300.
    case 13:
        return liste(QStringLiteral("Personel Giderleri"),
                     QStringLiteral("SELECT Perissoy, Perverdigi - Peraldigi AS Bakiye FROM "
                                    "Personel WHERE Perverdigi - Peraldigi <> 0"),
                     QStringLiteral("Personel.Persirano"), QStringLiteral("Persirano"));
    default:
        return std::nullopt;
    }
}

} // namespace

// Taraf 1 is the asset side, 2 the liability side. Another side, or a code without a list, gives
// nullopt, so test the result before using it. For lists with a period, GenelDurumDonemi gives the
// values to bind.
std::optional<GenelDurumAyrintisi> GenelDurumAyrintiSecimi(const ormo::db::Connection& c, int Taraf,
                                                           int Kod) {
    if (Taraf == 1)
        return aktif(c, Kod);
    if (Taraf == 2)
        return pasif(c, Kod);
    return std::nullopt;
}
