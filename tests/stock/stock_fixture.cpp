/*
 * Builds a fresh stock database for each test and supplies the rows and consistency checks that
 * the stock tests share. A test adds cards, accounts and cash desks directly, asks hareket for a
 * filled movement, and saves it through the stock service. The checks then recompute card and
 * account totals from the stored movements and compare them with the running totals. Helpers and
 * checks read through the one connection opened in SetUp, so SetUp must have completed before they
 * are called.
 */
#include "stock_fixture.h"

#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stock_movement_service.h"
#include "stock/stokkart_record.h"

using ormo::db::Query;

void StockTest::SetUp() {
    // If this skips the test, db_ and c_ stay null and c() must not be called, so a derived SetUp
    // has to check IsSkipped() after calling this one.
    ORMO_REQUIRE_BACKEND(GetParam());
    db_ = std::make_unique<TestDatabase>(GetParam());
    c_ = db_->connect();
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    ormo::db::Transaction t(*c_);
    // Each name must exist in the schema, because the result of find is dereferenced directly.
    for (const char* ad : {"Stokkart", "Stokhar", "Shartip", "Carikart", "Carihar", "Chartip",
                           "Kasa", "Kasahar", "Duzhar", "Anahtarsayac", "Ayrilannumara"})
        ormo::db::createTable(*c_, *sema.find(QString::fromLatin1(ad)));
    t.commit();
    // hareket copies this user name into Acan, so it is set before any movement is built.
    Kullanici = QStringLiteral("ORMO");
}

// The caller chooses the key, so tests can refer to cards by fixed numbers. Stokkod also serves as
// the card's name.
void StockTest::kartEkle(int Stsirano, const QString& Stokkod) {
    StokKartBilgi k;
    StokkartTemizle(k);
    k.Stsirano = Stsirano;
    k.Stokkod = Stokkod;
    k.Stokadi = Stokkod;
    Query ekle(c(), StokkartEkleSql());
    StokkartYaz(ekle, k, 1);
}

// Account 2 gets the code "120.2", which is bound once and used for both Carikod and Unvan. Totals
// start at 0 to match an account with no movements, as cariTutarli expects.
void StockTest::cariEkle(int Crsirano) {
    c().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                            "Dovbakiye) VALUES (:K, :C, :C, 0, 0, 0)"),
             {{QStringLiteral("K"), Crsirano},
              {QStringLiteral("C"), QString(QStringLiteral("120.") + QString::number(Crsirano))}});
}

// Unlike the card and account helpers, this lets the database assign the key and returns it, so it
// must be read right after the insert on the same connection.
int StockTest::kasaEkle(const QString& Kasakod) {
    Query q(c(), QStringLiteral("INSERT INTO Kasa (Kasakod, Kasaadi, Dovsira) VALUES (:K, :K, 0)"));
    q.bind(QStringLiteral("K"), Kasakod);
    q.execSql();
    return q.lastInsertId().toInt();
}

// Only builds the record; nothing is stored until the caller saves it. Clearing comes first, then
// the type settings, then the fields derived from them and from the arguments.
StokHarBilgi StockTest::hareket(int Stsirano, int Sttur, double Miktar, double Fiyat, int Depono,
                                int Crsirano) {
    StokHarBilgi h;
    StokharTemizle(h);
    Query tip(c(), QStringLiteral("SELECT * FROM Shartip WHERE Sthartip = :T"));
    tip.bind(QStringLiteral("T"), Sttur);
    tip.open();
    EXPECT_FALSE(StokHareketTipYukle(tip, h).isEmpty()) << "type " << Sttur;
    tip.close();
    // Both values come from the type row, so they must follow the load. Type 7 loads Calistipi 2,
    // which gives Sttur 7 and Stislem 2.
    h.Sttur = h.Sthartip;
    h.Stislem = h.Calistipi;
    h.Stsirano = Stsirano;
    h.Crsirano = Crsirano;
    // Both quantities start equal. The card checks sum Stasilmik, so that is the one an edit must
    // change to move the totals.
    h.Stadet = Miktar;
    h.Stasilmik = Miktar;
    h.Stfiyat = Fiyat;
    h.Stnetfiy = Fiyat;
    h.Stdepono = Depono;
    h.Sttarih = QDate(2026, 3, 10);
    h.Stfisno = QStringLiteral("S-") + QString::number(Sttur);
    h.Staciklama = QStringLiteral("Deneme");
    h.Acan = Kullanici;
    h.Kayittipi = 1;
    return h;
}

// The SQL must use :K, since that is the one parameter bound. Date columns are read this way too,
// just to compare one stored date with another.
double StockTest::sayi(const QString& sql, int anahtar) {
    return c().scalar(sql, {{QStringLiteral("K"), anahtar}}).toDouble();
}

int StockTest::satirSayisi(const QString& tablo, const QString& kosul) {
    return c()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo + QStringLiteral(" WHERE ") + kosul)
        .toInt();
}

// A column name cannot be a bound parameter, so it is joined into the text; this also lets the
// warehouse loop build names such as Depo2.
double StockTest::kart(const QString& sutun, int Stsirano) {
    return sayi(QStringLiteral("SELECT ") + sutun +
                    QStringLiteral(" FROM Stokkart WHERE Stsirano = :K"),
                Stsirano);
}

// Stislem 1 counts as incoming and any other value as outgoing. An incoming 10 at price 3 in
// warehouse 2 must give Alinan 10, Topaltut 30 and Depo2 10.
void StockTest::kartTutarli(int Stsirano) {
    // COALESCE makes a card without movements sum to 0 instead of NULL. Rounding both sides to
    // four places keeps floating-point noise from failing the exact comparison.
    const auto toplam = [&](const QString& ifade, const QString& kosul) {
        return Yuvarla(4, sayi(QStringLiteral("SELECT COALESCE(SUM(") + ifade +
                                   QStringLiteral("), 0) FROM Stokhar WHERE Stsirano = :K AND ") +
                                   kosul,
                               Stsirano));
    };
    const QString giris = QStringLiteral("Stislem = 1");
    const QString cikis = QStringLiteral("Stislem <> 1");
    EXPECT_EQ(Yuvarla(4, kart(QStringLiteral("Alinan"), Stsirano)),
              toplam(QStringLiteral("Stasilmik"), giris))
        << "Alinan of " << Stsirano;
    EXPECT_EQ(Yuvarla(4, kart(QStringLiteral("Satilan"), Stsirano)),
              toplam(QStringLiteral("Stasilmik"), cikis))
        << "Satilan of " << Stsirano;
    EXPECT_EQ(Yuvarla(4, kart(QStringLiteral("Topaltut"), Stsirano)),
              toplam(QStringLiteral("Stasilmik * Stfiyat"), giris))
        << "Topaltut of " << Stsirano;
    EXPECT_EQ(Yuvarla(4, kart(QStringLiteral("Topsattut"), Stsirano)),
              toplam(QStringLiteral("Stasilmik * Stfiyat"), cikis))
        << "Topsattut of " << Stsirano;
    // A movement with Stdepono 0 matches no warehouse here, yet still counts in the card totals
    // above. The difference is rounded again because subtracting two rounded doubles can bring
    // noise back.
    for (int n = 1; n <= 15; ++n) {
        const QString d = QStringLiteral("Stdepono = ") + QString::number(n);
        EXPECT_EQ(
            Yuvarla(4, kart(QStringLiteral("Depo") + QString::number(n), Stsirano)),
            Yuvarla(4,
                    toplam(QStringLiteral("Stasilmik"), d + QStringLiteral(" AND ") + giris) -
                        toplam(QStringLiteral("Stasilmik"), d + QStringLiteral(" AND ") + cikis)))
            << "Depo" << n << " of " << Stsirano;
    }
}

// Islem 1 rows must add up to Alacak and Islem 2 rows to Borc, both rounded to two places.
void StockTest::cariTutarli(int Crsirano) {
    const auto toplam = [&](int islem) {
        return Yuvarla(2,
                       c().scalar(QStringLiteral("SELECT COALESCE(SUM(Miktar), 0) FROM Carihar "
                                                 "WHERE Crsirano = :K AND Islem = :I"),
                                  {{QStringLiteral("K"), Crsirano}, {QStringLiteral("I"), islem}})
                           .toDouble());
    };
    EXPECT_EQ(Yuvarla(2, sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"),
                              Crsirano)),
              toplam(1))
        << "Alacak of " << Crsirano;
    EXPECT_EQ(
        Yuvarla(2, sayi(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = :K"), Crsirano)),
        toplam(2))
        << "Borc of " << Crsirano;
}

void StockTest::baglantilarTutarli() {
    // Every account movement belongs to a stock movement, and every link points at one.
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")),
              satirSayisi(QStringLiteral("Stokhar"), QStringLiteral("Stcrhar <> 0")) +
                  satirSayisi(QStringLiteral("Stokhar"), QStringLiteral("Stkapatcrh <> 0")));
    // The inner join drops movements without a posting, and also links whose target row is gone;
    // the count comparison above is what exposes the latter.
    Query q(c(), QStringLiteral("SELECT s.Stharkod, s.Stasilmik, s.Stfiyat, s.Stislem, s.Crsirano, "
                                "c.Miktar, c.Islem, c.Tur, c.Crsirano AS Hesap, c.Karsievrno "
                                "FROM Stokhar s JOIN Carihar c ON c.Cariharkod = s.Stcrhar"));
    q.open();
    for (; !q.eof(); q.next()) {
        const int kod = q.asInt(QStringLiteral("Stharkod"));
        EXPECT_EQ(q.asDouble(QStringLiteral("Miktar")),
                  Yuvarla(2, q.asDouble(QStringLiteral("Stasilmik")) *
                                 q.asDouble(QStringLiteral("Stfiyat"))))
            << "movement " << kod;
        EXPECT_EQ(q.asInt(QStringLiteral("Islem")), q.asInt(QStringLiteral("Stislem")));
        EXPECT_EQ(q.asInt(QStringLiteral("Tur")), 35);
        EXPECT_EQ(q.asInt(QStringLiteral("Hesap")), q.asInt(QStringLiteral("Crsirano")));
        // The link must hold in both directions: Stcrhar leads to the account row, and Karsievrno
        // leads back to the movement.
        EXPECT_EQ(q.asInt(QStringLiteral("Karsievrno")), kod);
    }
}

// Turns each row into text such as "Stokkart|Stsirano=1|...", so two equal lists mean the same
// stored contents. The counter tables Anahtarsayac and Ayrilannumara are left out, so a number
// used up by a failed save does not show as a difference.
QStringList StockTest::goruntu() {
    QStringList satirlar;
    for (const char* tablo : {"Stokkart", "Stokhar", "Carikart", "Carihar", "Kasahar", "Duzhar"}) {
        const QString t = QString::fromLatin1(tablo);
        Query q(c(), QStringLiteral("SELECT * FROM ") + t);
        q.open();
        for (; !q.eof(); q.next()) {
            QStringList degerler{t};
            for (int i = 0; i < q.fieldCount(); ++i)
                degerler << q.fieldName(i) + u'=' + q.value(i).toString();
            satirlar << degerler.join(u'|');
        }
    }
    // The queries have no ORDER BY, so sorting makes the result independent of the order in which
    // rows arrive.
    satirlar.sort();
    return satirlar;
}
