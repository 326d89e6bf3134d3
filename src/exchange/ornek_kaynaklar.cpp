/*
 * Turns a set of sample tables, kept as C++ values, into SQL statements that create and fill them.
 * tablolar builds the tables around a given day, sqlDegeri turns one value into an SQL literal,
 * and OrnekKaynakKomutlari joins these into a list of statements, which OrnekKaynaklariYaz writes
 * out as a script. The statements have to run in list order, on a database that does not yet hold
 * tables of these names, as nothing is dropped first. Rows refer to each other by value alone: no
 * key or constraint is declared, so a row may name one that does not exist.
 */
#include "exchange/ornek_kaynaklar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QVariant>
#include <vector>

namespace {

// One table, in the member order that the braces in tablolar rely on: name, columns, rows.
struct OrnekTablo {
    // Goes into the statements without quotes, so it has to be a plain SQL name.
    QString Ad;
    // "NAME TYPE" per column, as both servers read them.
    QStringList Sutunlar;
    // A row holds one value for each column, in column order. Nothing compares the two lengths, so
    // a column added to Sutunlar needs a value in every row too. The C++ type of a value picks its
    // literal: 5 is written as 5 and 5.0 as 5.00, whatever type the column has.
    std::vector<QVariantList> Satirlar;
};

// Looks for a missing value first and then goes by the type the variant holds; a type without a
// case of its own is written as quoted text.
QString sqlDegeri(const QVariant& d) {
    // Only a variant with no value counts as null here, such as yok in tablolar. A QString() put
    // into a row is still a string and becomes '', not NULL, so the blank fields of the tables
    // arrive as empty texts.
    if (d.isNull())
        return QStringLiteral("NULL");
    switch (d.typeId()) {
    case QMetaType::QDate:
        // Year first and the day only, quoted like a text: '2024-03-15'.
        return u'\'' + d.toDate().toString(Qt::ISODate) + u'\'';
    case QMetaType::Int:
        return QString::number(d.toInt());
    case QMetaType::Double:
        // The C locale writes a decimal point and no grouping, so 12000.0 gives 12000.00 and 2.5
        // gives 2.50. A decimal comma would split the number into two values of the VALUES list. A
        // third decimal would be rounded away.
        return QLocale::c().toString(d.toDouble(), 'f', 2);
    default: {
        QString m = d.toString();
        // A single quote inside the text is doubled, which is how SQL keeps it from ending the
        // literal: a'b becomes 'a''b'.
        m.replace(u'\'', QStringLiteral("''"));
        return u'\'' + m + u'\'';
    }
    }
}

std::vector<OrnekTablo> tablolar(const QDate& b) {
    // Three different days, oldest first. addMonths falls back to the last day of a shorter month,
    // so 31 May gives 28 or 29 February, 31 March and 30 April, still in order.
    const QDate d1 = b.addMonths(-3), d2 = b.addMonths(-2), d3 = b.addMonths(-1);
    // A variant with no value, for the one NULL in the tables: KrediKartHesGecTarihi in the first
    // row of tbl_Tahsilat.
    const QVariant yok;
    // Three parts of fixed width with a bar between them: 30 + 1 + 30 + 1 + 33 = 95 characters,
    // within the 100 of ADRESFATURA. The first text is already 30 long and gets no dots, the
    // second gets 5 and the third 13. leftJustified does not cut, so a longer text would shift the
    // bars after it.
    const QString adres95 =
        QStringLiteral("Atatürk Bulvarı No:12 Kat:3 D:").leftJustified(30, u'.') + u'|' +
        QStringLiteral("Kızılay Mahallesi Çankaya").leftJustified(30, u'.') + u'|' +
        QStringLiteral("06420 Ankara Türkiye").leftJustified(33, u'.');
    // The Fet Okyanus amounts agree with each other and have to be changed together. Sale 7 totals
    // 600: lines of 400 + 200, instalments of 100 + 250 + 250. Sale 9 totals 300: one line,
    // instalments of 150 + 150. Instalment 901 is paid in two parts, 40 + 60, and 904 in one of
    // 150, which leaves 500 open on sale 7 and 150 on sale 9. Two references lead nowhere:
    // movement 5 of LG_005_01_CLFLINE names card 999, and article VS02 names KDVGRUBU 9 where
    // F0003TBLKDVGRUPLARI holds only 1.
    return {
        // LKS: the catalogue, firm 5 and its period 1.
        {QStringLiteral("L_CAPIFIRM"),
         {"NR INT", "NAME VARCHAR(50)"},
         {{5, QStringLiteral("Merkez Ticaret")}, {7, QStringLiteral("Şube Ticaret")}}},
        {QStringLiteral("L_CAPIPERIOD"),
         {"NR INT", "FIRMNR INT", "BEGDATE DATETIME", "ENDDATE DATETIME"},
         {{1, 5, QDate(b.year() - 1, 1, 1), QDate(b.year() - 1, 12, 31)},
          {2, 5, QDate(b.year(), 1, 1), QDate(b.year(), 12, 31)}}},
        {QStringLiteral("LG_005_CLCARD"),
         {"LOGICALREF INT", "CODE VARCHAR(20)", "DEFINITION_ VARCHAR(50)", "ADDR1 VARCHAR(50)",
          "ADDR2 VARCHAR(50)", "DISTRICTCODE VARCHAR(20)", "TOWNCODE VARCHAR(20)",
          "CITY VARCHAR(20)", "TELNRS1 VARCHAR(15)", "TELNRS2 VARCHAR(15)", "FAXNR VARCHAR(15)",
          "TAXOFFICE VARCHAR(20)", "TAXNR VARCHAR(20)", "INCHARGE VARCHAR(30)",
          "WEBADDR VARCHAR(60)", "BANKBRANCHS1 VARCHAR(35)"},
         {{101, QStringLiteral("A1"), QStringLiteral("Akın Ticaret Ltd."),
           QStringLiteral("İstiklal Cd. 5"), QStringLiteral("Beyoğlu"), QStringLiteral("34"),
           QStringLiteral("430"), QStringLiteral("İstanbul"), QStringLiteral("2122440000"),
           QString(), QStringLiteral("2122440001"), QStringLiteral("Beyoğlu"),
           QStringLiteral("1234567890"), QStringLiteral("Ali Akın"),
           QStringLiteral("www.akin.com.tr"), QStringLiteral("Garanti Beyoğlu")},
          {102, QStringLiteral("A1"), QStringLiteral("Aydın Yapı A.Ş."), QString(), QString(),
           QString(), QString(), QStringLiteral("İzmir"), QString(), QString(), QString(),
           QString(), QString(), QString(), QString(), QString()},
          {103, QStringLiteral("B2"), QStringLiteral("Bereket Gıda"), QString(), QString(),
           QString(), QString(), QStringLiteral("Bursa"), QString(), QString(), QString(),
           QString(), QString(), QString(), QString(), QString()}}},
        {QStringLiteral("LG_005_01_CLFLINE"),
         {"LOGICALREF INT", "CLIENTREF INT", "TRANNO VARCHAR(20)", "DATE_ DATETIME",
          "LINEEXP VARCHAR(50)", "AMOUNT DOUBLE PRECISION", "SIGN INT", "TRCODE INT",
          "MODULENR INT", "CANCELLED INT"},
         {{1, 101, QStringLiteral("F001"), d1, QStringLiteral("Satış Faturası"), 1000.0, 0, 38, 4,
           0},
          {2, 101, QStringLiteral("T001"), d2, QStringLiteral("Nakit Tahsilat"), 400.0, 1, 31, 10,
           0},
          {3, 102, QStringLiteral("V001"), d2, QStringLiteral("Virman"), 50.0, 0, 99, 5, 0},
          {4, 103, QStringLiteral("I001"), d3, QStringLiteral("İptal"), 75.0, 0, 38, 4, 1},
          {5, 999, QStringLiteral("K001"), d3, QStringLiteral("Kartsız"), 10.0, 1, 1, 5, 0}}},
        {QStringLiteral("LG_005_SRVCARD"),
         {"LOGICALREF INT", "CODE VARCHAR(15)", "DEFINITION_ VARCHAR(40)", "VAT INT"},
         {{1, QStringLiteral("KIRA"), QStringLiteral("Kira Gideri"), 18},
          {2, QStringLiteral("ELEKTRIK"), QStringLiteral("Elektrik Gideri"), 18}}},
        {QStringLiteral("LG_005_ITEMS"),
         {"LOGICALREF INT", "CODE VARCHAR(20)", "NAME VARCHAR(50)", "UNITSETREF INT"},
         {{201, QStringLiteral("ST001"), QStringLiteral("Vida 5 mm"), 1},
          {202, QStringLiteral("ST002"), QStringLiteral("Somun 5 mm"), 1}}},
        {QStringLiteral("LG_005_ITMUNITA"),
         {"ITEMREF INT", "BARCODE VARCHAR(25)"},
         {{201, QStringLiteral("8690000000011")},
          {201, QStringLiteral("8690000000012")},
          {202, QStringLiteral("8690000000028")}}},
        {QStringLiteral("LG_005_UNITSETL"),
         {"UNITSETREF INT", "CODE VARCHAR(10)"},
         {{1, QStringLiteral("ADET")}}},
        {QStringLiteral("LG_005_01_STFICHE"),
         {"LOGICALREF INT", "FICHENO VARCHAR(20)", "INVOICEREF INT", "CANCELLED INT"},
         {{1, QStringLiteral("SF001"), 0, 0}, {2, QStringLiteral("SF002"), 0, 1}}},
        {QStringLiteral("LG_005_01_STLINE"),
         {"LOGICALREF INT", "STOCKREF INT", "STFICHEREF INT", "DATE_ DATETIME", "CLIENTREF INT",
          "AMOUNT DOUBLE PRECISION", "PRICE DOUBLE PRECISION", "LINEEXP VARCHAR(40)",
          "VAT DOUBLE PRECISION", "LINENET DOUBLE PRECISION", "TRCODE INT", "IOCODE INT"},
         {{1, 201, 1, d1, 101, 10.0, 2.5, QStringLiteral("Alış"), 18.0, 25.0, 1, 1},
          {2, 201, 1, d2, 101, 4.0, 3.0, QStringLiteral("Satış"), 18.0, 12.0, 8, 4},
          {3, 202, 1, d2, 0, 1.0, 1.0, QStringLiteral("Sarf"), 18.0, 1.0, 12, 4},
          {4, 202, 2, d3, 0, 2.0, 1.0, QStringLiteral("İptal fişi"), 18.0, 2.0, 1, 1}}},
        // Vega Windows: firm 3 and its period 12.
        {QStringLiteral("TBLFIRMA"),
         {"IND INT", "KOD VARCHAR(20)"},
         {{3, QStringLiteral("VEGA03")}}},
        {QStringLiteral("TBLDONEM"),
         {"IND INT", "FIND INT", "DONEM VARCHAR(20)"},
         {{12, 3, QString::number(b.year())}}},
        {QStringLiteral("F0003TBLCARI"),
         {"IND INT", "FIRMAKODU VARCHAR(20)", "FIRMAADI VARCHAR(50)", "ADRESFATURA VARCHAR(100)",
          "TELEFON1 VARCHAR(15)", "TELEFON2 VARCHAR(15)", "FAKS VARCHAR(15)",
          "VERGIDAIRESI VARCHAR(20)", "VERGINO VARCHAR(20)", "YETKILI VARCHAR(30)"},
         {{301, QStringLiteral("V001"), QStringLiteral("Vega Kırtasiye"), adres95,
           QStringLiteral("3124180000"), QString(), QString(), QStringLiteral("Çankaya"),
           QStringLiteral("9876543210"), QStringLiteral("Veli Kaya")},
          {302, QStringLiteral("A1"), QStringLiteral("Vega A1 Pazarlama"), QString(), QString(),
           QString(), QString(), QString(), QString(), QString()}}},
        {QStringLiteral("F0003TBLKDVGRUPLARI"), {"IND INT", "KDV INT"}, {{1, 18}}},
        {QStringLiteral("F0003TBLSTOKLAR"),
         {"IND INT", "STOKKODU VARCHAR(20)", "MALINCINSI VARCHAR(50)",
          "ALISFIYATI DOUBLE PRECISION", "KDVGRUBU INT"},
         {{401, QStringLiteral("VS01"), QStringLiteral("Kurşun Kalem"), 1.5, 1},
          {402, QStringLiteral("VS02"), QStringLiteral("Defter"), 3.0, 9}}},
        {QStringLiteral("F0003D0012TBLCARIHAREKETLERI"),
         {"IND INT", "EVRAKNO VARCHAR(20)", "FIRMANO INT", "TARIH DATETIME",
          "BORC DOUBLE PRECISION", "ALACAK DOUBLE PRECISION"},
         {{1, QStringLiteral("E1"), 301, d1, 100.0, 0.0},
          {2, QStringLiteral("E2"), 301, d2, 0.0, 30.0},
          {3, QStringLiteral("E3"), 301, d2, 20.0, 5.0},
          {4, QStringLiteral("E4"), 301, d3, 0.0, 0.0}}},
        {QStringLiteral("F0003D0012TBLSTOKHAREKETLERI"),
         {"IND INT", "EVRAKNO VARCHAR(20)", "STOKNO INT", "FIRMANO INT", "TARIH DATETIME",
          "BIRIMFIYAT DOUBLE PRECISION", "KDV INT", "GIREN DOUBLE PRECISION",
          "CIKAN DOUBLE PRECISION"},
         {{1, QStringLiteral("S1"), 401, 301, d1, 1.5, 18, 100.0, 0.0},
          {2, QStringLiteral("S2"), 401, 301, d2, 2.0, 18, 0.0, 30.0},
          {3, QStringLiteral("S3"), 402, 0, d3, 3.0, 8, 5.0, 2.0}}},
        // Fet Okyanus.
        {QStringLiteral("tbl_MusteriKart"),
         {"Referans INT",
          "Kod VARCHAR(20)",
          "Unvan VARCHAR(50)",
          "Ad VARCHAR(30)",
          "SoyAd VARCHAR(30)",
          "Vergidairesi VARCHAR(20)",
          "Vergino VARCHAR(20)",
          "FatAd_Mahalle VARCHAR(30)",
          "FatAd_Cadde VARCHAR(30)",
          "FatAd_Sokak VARCHAR(30)",
          "FatAd_No VARCHAR(10)",
          "FatAd_DaireNo VARCHAR(10)",
          "FatAd_Ilce VARCHAR(30)",
          "FatAd_Semt VARCHAR(20)",
          "FatAd_IL VARCHAR(20)",
          "Telefon1 VARCHAR(15)",
          "Telefon2 VARCHAR(15)",
          "Telefon3 VARCHAR(15)",
          "DevirTarihi DATETIME",
          "DevirBorc DOUBLE PRECISION",
          "DevirAlacak DOUBLE PRECISION",
          "Silindi INT"},
         {{1,
           QStringLiteral("M001"),
           QString(),
           QStringLiteral("Ayşe"),
           QStringLiteral("Yılmaz"),
           QStringLiteral("Kızılbey"),
           QStringLiteral("11111111111"),
           QStringLiteral("Cumhuriyet"),
           QString(),
           QStringLiteral("Gül"),
           QStringLiteral("5"),
           QString(),
           QStringLiteral("Çankaya"),
           QStringLiteral("Kızılay"),
           QStringLiteral("Ankara"),
           QStringLiteral("3124250000"),
           QString(),
           QStringLiteral("3124250001"),
           d1,
           150.0,
           50.0,
           0},
          {2,
           QStringLiteral("M002"),
           QStringLiteral("Deniz Market"),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           QStringLiteral("Atatürk"),
           QString(),
           QStringLiteral("12"),
           QStringLiteral("3"),
           QString(),
           QString(),
           QStringLiteral("İzmir"),
           QString(),
           QString(),
           QString(),
           d1,
           0.0,
           0.0,
           0},
          {3,
           QStringLiteral("M003"),
           QStringLiteral("Silinmiş Müşteri"),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           QString(),
           d1,
           80.0,
           0.0,
           1}}},
        {QStringLiteral("tbl_SaticiKart"),
         {"Referans INT", "Kod VARCHAR(20)", "Unvan VARCHAR(50)", "Y1AdiSoyAdi VARCHAR(30)",
          "Y2AdiSoyAdi VARCHAR(30)", "Vergidairesi VARCHAR(20)", "Vergino VARCHAR(20)",
          "Adres VARCHAR(50)"},
         {{501, QStringLiteral("S001"), QStringLiteral("Beyaz Eşya Toptan A.Ş."),
           QStringLiteral("Kemal Er"), QString(), QStringLiteral("Ulus"),
           QStringLiteral("5555555555"), QStringLiteral("Sanayi Sitesi 4. Blok")},
          {502, QStringLiteral("A1"), QStringLiteral("Fet A1 Tedarik"), QString(), QString(),
           QString(), QString(), QString()}}},
        {QStringLiteral("tbl_Stokkart"),
         {"Referans INT", "Kod VARCHAR(20)", "Cins VARCHAR(50)", "Birim1 VARCHAR(10)",
          "Fiyat1 DOUBLE PRECISION", "Fiyat2 DOUBLE PRECISION", "Kdv_Orani INT"},
         {{601, QStringLiteral("F001"), QStringLiteral("Buzdolabı"), QStringLiteral("ADET"),
           12000.0, 9000.0, 18},
          {602, QStringLiteral("F002"), QStringLiteral("Fırın"), QStringLiteral("ADET"), 5000.0,
           4000.0, 7}}},
        {QStringLiteral("tbl_Ceksenet"),
         {"Referans INT", "Musteri_Referans INT", "TanzimTarihi DATETIME", "VadeTarihi DATETIME",
          "Cekno VARCHAR(20)", "Hesapno VARCHAR(20)", "Banka VARCHAR(15)", "Sube VARCHAR(20)",
          "Tutar DOUBLE PRECISION", "MusteriSatici INT", "Sonpozisyon INT", "Silindi INT"},
         {{701, 1, d1, b.addMonths(1), QStringLiteral("C0001"), QStringLiteral("H-1"),
           QStringLiteral("Ziraat"), QStringLiteral("Kızılay"), 1000.0, 1, 1, 0},
          {702, 501, d2, b.addMonths(2), QStringLiteral("C0002"), QStringLiteral("H-2"),
           QStringLiteral("Halk"), QStringLiteral("Ulus"), 2500.0, 2, 3, 0},
          {703, 1, d2, b.addMonths(2), QStringLiteral("C0003"), QString(), QString(), QString(),
           99.0, 1, 1, 1}}},
        {QStringLiteral("tbl_SatisBaslik"),
         {"Referans INT", "Musteri_Referans INT", "Tarih DATETIME", "GenelToplam DOUBLE PRECISION",
          "Fisno VARCHAR(20)", "Pesinat DOUBLE PRECISION", "Silindi INT"},
         {{7, 1, d1, 600.0, QStringLiteral("1234"), 0.0, 0},
          {9, 2, d2, 300.0, QStringLiteral("1240"), 0.0, 0}}},
        {QStringLiteral("tbl_SatisKalem"),
         {"Referans INT", "Baslik_Referans INT", "Musteri_Referans INT", "Stok_Referans INT",
          "Tarih DATETIME", "Miktar DOUBLE PRECISION", "Fiyat DOUBLE PRECISION",
          "Tutar DOUBLE PRECISION", "Silindi INT"},
         {{801, 7, 1, 601, d1, 1.0, 400.0, 400.0, 0},
          {802, 7, 1, 602, d1, 1.0, 200.0, 200.0, 0},
          {803, 9, 2, 602, d2, 1.0, 300.0, 300.0, 0}}},
        {QStringLiteral("tbl_Taksit"),
         {"Referans INT", "Musteri_Referans INT", "Satis_Referans INT", "Vade DATETIME",
          "Tutar DOUBLE PRECISION", "Silindi INT"},
         {{901, 1, 7, d2, 100.0, 0},
          {902, 1, 7, d3, 250.0, 0},
          {903, 1, 7, b, 250.0, 0},
          {904, 2, 9, d3, 150.0, 0},
          {905, 2, 9, b, 150.0, 0}}},
        {QStringLiteral("tbl_Tahsilat"),
         {"Referans INT", "KrediKart_Referans INT", "KrediKartHesGecTarihi DATETIME"},
         {{1, 0, yok}, {2, 5, d3}}},
        {QStringLiteral("tbl_TaksitTahsilat"),
         {"Referans INT", "Taksit_Referans INT", "Tutar DOUBLE PRECISION", "Tarih DATETIME",
          "Odeme_Referans INT", "Silindi INT"},
         {{1, 901, 40.0, d2, 1, 0}, {2, 901, 60.0, d3, 2, 0}, {3, 904, 150.0, d3, 1, 0}}},
        {QStringLiteral("tbl_FaturaKalem"),
         {"Referans INT", "Stok_Referans INT", "Tarih DATETIME", "Satici_Referans INT",
          "Miktar DOUBLE PRECISION", "Fiyat DOUBLE PRECISION", "MusteriSatici INT", "Silindi INT"},
         {{1, 601, d1, 501, 5.0, 9000.0, 1, 0}, {2, 602, d1, 501, 3.0, 4000.0, 0, 0}}},
        {QStringLiteral("tbl_Stokhareket"),
         {"Referans INT", "Stok_Referans INT", "Tarih DATETIME", "Miktar DOUBLE PRECISION",
          "Fiyat DOUBLE PRECISION", "Fisturu INT", "Islemturu INT", "Silindi INT"},
         {{1, 601, d1, 2.0, 9000.0, 9, 0, 0},
          {2, 602, d2, 1.0, 4000.0, 1, 1, 0},
          {3, 602, d2, 1.0, 4000.0, 5, 7, 0}}},
    };
}

} // namespace

// Gives one CREATE TABLE for each table and straight after it one INSERT for each of its rows, so
// a table exists before it is filled. No statement ends in a semicolon, so each can be run by
// itself. F0003TBLKDVGRUPLARI gives two: CREATE TABLE F0003TBLKDVGRUPLARI (IND INT, KDV INT) and
// INSERT INTO F0003TBLKDVGRUPLARI (IND, KDV) VALUES (1, 18).
QStringList OrnekKaynakKomutlari(const QDate& Bugun) {
    QStringList komutlar;
    for (const OrnekTablo& t : tablolar(Bugun)) {
        komutlar << QStringLiteral("CREATE TABLE %1 (%2)")
                        .arg(t.Ad, t.Sutunlar.join(QStringLiteral(", ")));
        // The column names are taken once for each table, since all its INSERT statements share
        // them.
        QStringList adlar;
        // The name is what stands before the first blank. The type may hold blanks itself: LINENET
        // DOUBLE PRECISION gives LINENET.
        for (const QString& s : t.Sutunlar)
            adlar << s.section(u' ', 0, 0);
        for (const QVariantList& satir : t.Satirlar) {
            QStringList degerler;
            // The values keep the order of the row, which is all that pairs them with the names in
            // adlar.
            for (const QVariant& d : satir)
                degerler << sqlDegeri(d);
            // The three texts go into one arg call, which fills the marks in a single pass. With
            // chained calls, a %2 inside a value filled in earlier would be taken for a mark.
            komutlar << QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(t.Ad, adlar.join(QStringLiteral(", ")),
                                 degerler.join(QStringLiteral(", ")));
        }
    }
    return komutlar;
}

// Makes the script anew from the same statements, replacing a file already at Dosya.
void OrnekKaynaklariYaz(const QString& Dosya, const QDate& Bugun) {
    // Opening a file for writing does not create its folder, so the folder has to be there first.
    QDir().mkpath(QFileInfo(Dosya).absolutePath());
    QFile f(Dosya);
    // Without an open file no script is written, and the caller gets no sign of it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // An SQL comment that starts with two dashes runs to the end of its line, so the line break
    // has to stay: without it the first CREATE TABLE would be part of the comment.
    f.write("-- LKS (firma 5, dönem 1), Fet Okyanus ve Vega Windows (firma 3, dönem 12) örnek "
            "tabloları.\n");
    // The semicolon is added only here, where the statements stand one after another in a single
    // text and need something to part them. The Turkish letters of the rows go out as UTF-8, so
    // whatever runs the script has to read it as UTF-8.
    for (const QString& k : OrnekKaynakKomutlari(Bugun))
        f.write((k + QStringLiteral(";\n")).toUtf8());
}
