/*
 * Drives the invoice save, edit and delete against a real database and checks the rows and
 * balances they leave behind. The usual path is baslik for a header, satir for each line, toplamla
 * for the totals and kaydet with kayit(1) for a new invoice. An edit reopens the saved one with
 * duzenle, changes lines through satirGuncelle, satirSil or satir, and saves with kayit(2). The
 * totals are taken after the last line change, because the save is given the header that holds
 * them. Expected values are then read back from the tables, so the header and the stored rows are
 * checked separately. Two parts stand apart: the pricing of a stock movement, tested on plain
 * structs, and a save that meets another connection's lock.
 */
#include "fatura_kayit_fixture.h"

#include "invoicing/fatsatir_record.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_kontrol.h"
#include "invoicing/fatura_tipleri.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"
#include "platform/messages/message_sink.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/lot_yaz.h"
#include "stock/stock_movement_service.h"
#include "stock/stokhar_record.h"
#include "support/db/failing_write.h"

#include <functional>
#include <gtest/gtest.h>

using ormo::db::toSerial;

namespace {

// Binds one number to the placeholder :K, the name the keyed queries in these tests share. The map
// key is written without the colon.
QVariantMap anahtar(int n) {
    return {{QStringLiteral("K"), n}};
}

} // namespace

class FaturaKaydi : public FaturaKayitTest {};
// GoogleTest runs a TEST_P only for a suite that has been instantiated, so without this line none
// of the FaturaKaydi tests below would run.
FATURA_BACKENDS(FaturaKaydi);

// Each invoice kind saved new, edited (a line changed, one dropped, one added; account,
// warehouse and date changed) and deleted, against hand-computed amounts on every table.
TEST_P(FaturaKaydi, SavesEditsAndDeletesEachKindOnEveryTable) {
    // One row per invoice kind. Calistipi is the direction, 1 for goods in and 2 for goods out,
    // and is expected again as Islem, Fstur, Stislem and Calisma. Crtur is expected both on the
    // account movement (Tur) and on the stock movement (Sttur).
    struct Tur {
        int Ftur, Calistipi, Crtur;
        const char* Tipprompt;
    };
    const Tur turler[] = {{1, 1, 13, "Alış Faturası"},
                          {2, 2, 14, "Satış Faturası"},
                          {3, 2, 16, "Alış İade Faturası"},
                          {4, 1, 15, "Satış İade Faturası"}};
    // Expected invoice number. Every kind deletes its invoice at the end of its round, yet the
    // next one gets n + 1, so a delete does not wind the counter back.
    int n = 0;
    for (const Tur& t : turler) {
        SCOPED_TRACE(t.Tipprompt);
        ++n;
        // Direction decides the columns, not whether the kind is a purchase or a sale by name. A
        // sales return (4) brings goods in and so adds to Alinan, Topaltut and Alacak like a
        // purchase, while a purchase return (3) adds to Satilan, Topsattut and Borc like a sale.
        const bool giris = t.Calistipi == 1;
        const QString miktar = giris ? QStringLiteral("Alinan") : QStringLiteral("Satilan");
        const QString tutar = giris ? QStringLiteral("Topaltut") : QStringLiteral("Topsattut");
        const QString bakiye = giris ? QStringLiteral("Alacak") : QStringLiteral("Borc");
        // Sign of the warehouse balance: ten pieces in give Depo1 = 10, ten pieces out give -10.
        // The quantity and amount columns grow in both directions and need no sign.
        const double yon = giris ? 1 : -1;

        FaturaBilgi f = baslik(t.Ftur);
        satir(1, 10, 5);         // 50 + 9 VAT = 59
        satir(2, 4, 25, 18, 10); // 100 - 10 + 16.20 VAT = 106.20
        toplamla(f);
        ASSERT_EQ(f.Ftutar, 165.2);
        kaydet(f, kayit(1));

        EXPECT_EQ(f.Sirano, n);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Fatsira FROM Msiranum")), n);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Ftutar FROM Fatura WHERE Sirano = :K"), anahtar(n)),
                  165.2);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Fcrhar FROM Fatura WHERE Sirano = :K"), anahtar(n)),
                  f.Fcrhar);
        // Kept from the first save to show after the edit that the account movement was updated in
        // place and not replaced.
        const int crhar = f.Fcrhar;
        // The column name goes in through arg, as a placeholder can only stand for a value. The
        // key stays bound as :K.
        const QString hareket = QStringLiteral("SELECT %1 FROM Carihar WHERE Cariharkod = :K");
        EXPECT_EQ(sayi(hareket.arg(QStringLiteral("Miktar")), anahtar(crhar)), 165.2);
        EXPECT_EQ(sayi(hareket.arg(QStringLiteral("Islem")), anahtar(crhar)), t.Calistipi);
        EXPECT_EQ(sayi(hareket.arg(QStringLiteral("Tur")), anahtar(crhar)), t.Crtur);
        EXPECT_EQ(sayi(hareket.arg(QStringLiteral("Karsievrno")), anahtar(crhar)), n);
        // The invoice's number is the movement's counter document; its own number stays empty.
        EXPECT_EQ(deger(hareket.arg(QStringLiteral("Karsievrak")), anahtar(crhar)).toString(),
                  f.Fbelgeno);
        EXPECT_EQ(deger(hareket.arg(QStringLiteral("Carifisno")), anahtar(crhar)).toString(),
                  QString());
        EXPECT_EQ(cari(bakiye, 1), 165.2);
        EXPECT_EQ(
            satirSayisi(QStringLiteral("Fatsatir"), QStringLiteral("Ffatsirano = :K"), anahtar(n)),
            2);
        const QString line = QStringLiteral("SELECT %1 FROM Fatsatir WHERE Ffatsirano = :K AND "
                                            "FsStsirano = 2");
        EXPECT_EQ(sayi(line.arg(QStringLiteral("Fsiskor1")), anahtar(n)), 10);
        EXPECT_EQ(sayi(line.arg(QStringLiteral("Fsisktop1")), anahtar(n)), 10);
        EXPECT_EQ(sayi(line.arg(QStringLiteral("Fstur")), anahtar(n)), t.Calistipi);
        EXPECT_EQ(sayi(line.arg(QStringLiteral("Fsfattur")), anahtar(n)), t.Ftur);
        const int sth1 = static_cast<int>(sayi(QStringLiteral("SELECT Fsstharno FROM Fatsatir "
                                                              "WHERE Ffatsirano = :K AND "
                                                              "FsStsirano = 1"),
                                               anahtar(n)));
        const QString mov = QStringLiteral("SELECT %1 FROM Stokhar WHERE Stharkod = :K");
        // The movement price is the line total with VAT per piece, 59 / 10 = 5.9. It comes from a
        // division, so it is rounded to four places before an exact comparison.
        EXPECT_EQ(Yuvarla(4, sayi(mov.arg(QStringLiteral("Stfiyat")), anahtar(sth1))), 5.9);
        EXPECT_EQ(sayi(mov.arg(QStringLiteral("Stislem")), anahtar(sth1)), t.Calistipi);
        EXPECT_EQ(sayi(mov.arg(QStringLiteral("Sttur")), anahtar(sth1)), t.Crtur);
        EXPECT_EQ(sayi(mov.arg(QStringLiteral("Karsievr")), anahtar(sth1)), n);
        EXPECT_EQ(kart(miktar, 1), 10);
        EXPECT_EQ(kart(tutar, 1), 59);
        EXPECT_EQ(kart(QStringLiteral("Depo1"), 1), 10 * yon);
        EXPECT_EQ(kart(tutar, 2), 106.2);
        const QString kapat = QStringLiteral("SELECT %1 FROM Heskapat WHERE Tip = 1 AND "
                                             "Belgesira = :K");
        EXPECT_EQ(sayi(kapat.arg(QStringLiteral("Miktar")), anahtar(n)), 165.2);
        EXPECT_EQ(sayi(kapat.arg(QStringLiteral("Calisma")), anahtar(n)), t.Calistipi);
        EXPECT_EQ(deger(kapat.arg(QStringLiteral("Tipprompt")), anahtar(n)).toString(),
                  QString::fromUtf8(t.Tipprompt));

        // The edit: another account, warehouse and date; line 1 from 10 to 12, line 2 dropped,
        // a line of card 3 added (100 + 8 VAT).
        f = duzenle(n);
        f.Crsirano = 2;
        f.Fdepo = 2;
        f.Ftarih = QDateTime(QDate(2026, 3, 12), QTime(0, 0));
        f.Degistiren = QStringLiteral("ORMO2");
        satirGuncelle(satirKey(1), {{QStringLiteral("Dfmiktar"), 12}});
        satirSil(satirKey(2));
        satir(3, 1, 100, 8);
        toplamla(f);
        ASSERT_EQ(f.Ftutar, 178.8);
        kaydet(f, kayit(2));

        EXPECT_EQ(f.Sirano, n);
        EXPECT_EQ(f.Fcrhar, crhar);
        // An edit keeps the invoice's number and takes none from the counter.
        EXPECT_EQ(sayi(QStringLiteral("SELECT Fatsira FROM Msiranum")), n);
        EXPECT_EQ(
            satirSayisi(QStringLiteral("Carihar"), QStringLiteral("Karsievrno = :K"), anahtar(n)),
            1);
        EXPECT_EQ(sayi(hareket.arg(QStringLiteral("Miktar")), anahtar(crhar)), 178.8);
        EXPECT_EQ(sayi(hareket.arg(QStringLiteral("Crsirano")), anahtar(crhar)), 2);
        // With the account changed, the old account gives back the full 165.2 and the new one
        // takes the full 178.8. Posting only the difference of 13.6 would leave both wrong.
        EXPECT_EQ(cari(bakiye, 1), 0);
        EXPECT_EQ(cari(bakiye, 2), 178.8);
        EXPECT_EQ(
            satirSayisi(QStringLiteral("Fatsatir"), QStringLiteral("Ffatsirano = :K"), anahtar(n)),
            2);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Fsstharno FROM Fatsatir WHERE Ffatsirano = :K AND "
                                      "FsStsirano = 1"),
                       anahtar(n)),
                  sth1);
        EXPECT_EQ(sayi(mov.arg(QStringLiteral("Stasilmik")), anahtar(sth1)), 12);
        EXPECT_EQ(sayi(mov.arg(QStringLiteral("Stdepono")), anahtar(sth1)), 2);
        EXPECT_EQ(sayi(mov.arg(QStringLiteral("Crsirano")), anahtar(sth1)), 2);
        EXPECT_EQ(sayi(mov.arg(QStringLiteral("Sttarih")), anahtar(sth1)),
                  toSerial(QDate(2026, 3, 12)));
        // The dropped line takes its stock movement with it. The count needs no invoice key,
        // because the earlier kinds have deleted their movements by now.
        EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar"), QStringLiteral("Stsirano = 2")), 0);
        EXPECT_EQ(kart(miktar, 1), 12);
        // The old warehouse is emptied by the old quantity, 10, and the new one filled by the new
        // quantity, 12. Applying the change of 2 to either of them would not give these numbers.
        EXPECT_EQ(kart(QStringLiteral("Depo1"), 1), 0);
        EXPECT_EQ(kart(QStringLiteral("Depo2"), 1), 12 * yon);
        EXPECT_EQ(kart(miktar, 2), 0);
        EXPECT_EQ(kart(tutar, 2), 0);
        EXPECT_EQ(kart(tutar, 3), 108);
        // Still one closing row for the invoice, now with the new amount and account.
        EXPECT_EQ(satirSayisi(QStringLiteral("Heskapat")), 1);
        EXPECT_EQ(sayi(kapat.arg(QStringLiteral("Miktar")), anahtar(n)), 178.8);
        EXPECT_EQ(sayi(kapat.arg(QStringLiteral("Crsirano")), anahtar(n)), 2);
        // The edit leaves one Duzhar row with Islem 1, and the delete further down leaves one with
        // Islem 2. These rows outlive the invoice, which is why they are looked up by its number.
        EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar"),
                              QStringLiteral("Tip = 4 AND Islem = 1 AND Harsirano = :K"),
                              anahtar(n)),
                  1);
        for (int k = 1; k <= 3; ++k)
            kartTutarli(k);
        cariTutarli(1);
        cariTutarli(2);

        ASSERT_TRUE(FaturaKayitServisi(c()).FaturaBelgesiSil(n));
        // Deleting an invoice that is already gone reports false instead of throwing, and the
        // balances checked below must not be taken back a second time.
        EXPECT_FALSE(FaturaKayitServisi(c()).FaturaBelgesiSil(n));
        // Whole tables are counted, so a row left behind under a wrong key would show up too. This
        // also gives the next kind empty tables to start from.
        for (const char* tablo : {"Fatura", "Fatsatir", "Stokhar", "Carihar", "Heskapat"})
            EXPECT_EQ(satirSayisi(QString::fromLatin1(tablo)), 0) << tablo;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(kart(miktar, k), 0);
            EXPECT_EQ(kart(tutar, k), 0);
            kartTutarli(k);
        }
        EXPECT_EQ(cari(bakiye, 2), 0);
        EXPECT_EQ(satirSayisi(QStringLiteral("Duzhar"),
                              QStringLiteral("Tip = 4 AND Islem = 2 AND Harsirano = :K"),
                              anahtar(n)),
                  1);
    }
}

TEST_P(FaturaKaydi, StoresLineColumnsAsTheSaveFillsThem) {
    FaturaBilgi f = baslik(2);
    satir(1, 2, 50, 18, 0, {{QStringLiteral("Dfbrutmiktar"), 2.6}});
    satir(2, 1, 10, 18, 0, {{QStringLiteral("Dfbrutmiktar"), 2.5}});
    // One KOLİ of card 3 is five pieces: the movement and the card count in pieces.
    satir(3, 1, 60, 18, 0, {{QStringLiteral("Dfbirim"), QStringLiteral("KOLİ")}});
    toplamla(f);
    kaydet(f, kayit(1));
    const QString sutun = QStringLiteral("SELECT %1 FROM Fatsatir WHERE FsStsirano = :K");
    // The gross quantity is stored as a whole number. 2.6 becomes 3, but 2.5 becomes 2, so a half
    // does not simply round up.
    EXPECT_EQ(sayi(sutun.arg(QStringLiteral("Brutmiktar")), anahtar(1)), 3);
    EXPECT_EQ(sayi(sutun.arg(QStringLiteral("Brutmiktar")), anahtar(2)), 2);
    EXPECT_EQ(sayi(sutun.arg(QStringLiteral("Fsasilmik")), anahtar(3)), 5);
    EXPECT_EQ(deger(sutun.arg(QStringLiteral("Keyvalue")), anahtar(3)).toString(), f.Keyvalue);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 3), 5);
    // Stadet keeps the quantity as entered, one KOLİ, while Fsasilmik and the card hold the five
    // pieces.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Stadet FROM Stokhar WHERE Stsirano = 3")), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Staciklama FROM Stokhar WHERE Stsirano = 1")).toString(),
              QStringLiteral("Deneme"));
}

// The save prepares each statement once per connection: a second invoice of the same shape
// prepares nothing.
TEST_P(FaturaKaydi, SecondSaveOfTheSameShapePreparesNothing) {
    int belge = 0;
    const auto preparesOfASave = [&] {
        // Empties the work lines before the two are entered again, so that both runs save exactly
        // two lines. Another number of lines would be another shape of save.
        c().exec(QStringLiteral("DELETE FROM ") + c().work(QStringLiteral("Dfatsatir")));
        FaturaBilgi f = baslik(2);
        f.Fbelgeno = QStringLiteral("P") + QString::number(++belge); // each its own number
        satir(1, 10, 5);
        satir(2, 4, 25, 18, 10);
        toplamla(f);
        const FaturaKayit k = kayit(1);
        // The counter is read after the header, lines and totals are ready, so only statements
        // prepared by the save itself are counted.
        const quint64 before = c().statementsPrepared();
        kaydet(f, k);
        return c().statementsPrepared() - before;
    };
    // The first save must prepare something. Otherwise the zero expected of the second could just
    // mean that the counter never moves.
    EXPECT_GT(preparesOfASave(), 0u);
    EXPECT_EQ(preparesOfASave(), 0u);
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatura")), 2);
}

// A type that posts neither to an account nor to stock still has its header, its lines and
// its closing row.
TEST_P(FaturaKaydi, TypeWithoutAccountAndStockWritesHeaderLinesAndClosingRow) {
    // Crtur and Sttur of 0 are what make this type post nothing to account or stock. Calistipi is
    // still 2, so the direction alone does not cause a posting.
    c().exec(QStringLiteral("INSERT INTO Fattip (Fattip, Tipprompt, Kisaadi, Renk, Dmrenk, "
                            "Calistipi, Crtur, Sttur, Progtip) VALUES (90, 'Proforma', 'Prof', "
                            "0, 0, 2, 0, 0, 1)"));
    FaturaBilgi f = baslik(90);
    satir(1, 1, 10);
    toplamla(f);
    kaydet(f, kayit(1));
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatura")), 1);
    // A line without a stock movement carries 0 as its movement number, as the header does in
    // Fcrhar for the missing account movement.
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatsatir"), QStringLiteral("Fsstharno = 0")), 1);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 0);
    EXPECT_EQ(f.Fcrhar, 0);
    // The closing row has the total with VAT, 10 + 1.80 = 11.80, although no account was charged.
    EXPECT_EQ(satirSayisi(QStringLiteral("Heskapat"), QStringLiteral("Miktar = 11.8")), 1);
}

// Changing the card of a saved line is not an update in place: the line gets a new FsSirano and
// the old card gives back its quantity. Compare the quantity edit in the first test, where line
// and movement keep their numbers.
TEST_P(FaturaKaydi, AnotherCardOnAnEditedLineReplacesLineAndMovement) {
    FaturaBilgi f = baslik(1);
    satir(1, 10, 5);
    toplamla(f);
    kaydet(f, kayit(1));
    const int eskiSatir = deger(QStringLiteral("SELECT FsSirano FROM Fatsatir")).toInt();

    f = duzenle(f.Sirano);
    satirGuncelle(satirKey(1), {{QStringLiteral("Dfstsirano"), 2}});
    toplamla(f);
    kaydet(f, kayit(2));
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatsatir")), 1);
    EXPECT_NE(deger(QStringLiteral("SELECT FsSirano FROM Fatsatir")).toInt(), eskiSatir);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 1);
    // The movement is looked up through the number on the new line, so this also proves that the
    // two are linked and that the line does not point to the old movement.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Stsirano FROM Stokhar WHERE Stharkod = :K"),
                   anahtar(deger(QStringLiteral("SELECT Fsstharno FROM Fatsatir")).toInt())),
              2);
    EXPECT_EQ(kart(QStringLiteral("Alinan"), 1), 0);
    EXPECT_EQ(kart(QStringLiteral("Alinan"), 2), 10);
    kartTutarli(1);
    kartTutarli(2);
}

// An edited VAT-only invoice (account type 49) moves the account by the VAT it posted, not by
// the difference of its totals.
TEST_P(FaturaKaydi, VatOnlyAccountMovementIsEditedAgainstWhatItPosted) {
    c().exec(QStringLiteral("INSERT INTO Fattip (Fattip, Tipprompt, Kisaadi, Renk, Dmrenk, "
                            "Calistipi, Crtur, Sttur, Progtip) VALUES (91, 'KDV Faturası', 'KDV', "
                            "0, 0, 2, 49, 0, 1)"));
    FaturaBilgi f = baslik(91);
    satir(1, 1, 100);
    toplamla(f);
    kaydet(f, kayit(1));
    EXPECT_EQ(cari(QStringLiteral("Borc"), 1), 18);

    f = duzenle(f.Sirano);
    satirGuncelle(satirKey(1), {{QStringLiteral("Dffiyat"), 200}});
    toplamla(f);
    kaydet(f, kayit(2));
    // The VAT goes from 18 to 36, so the account moves by 18. The invoice totals go from 118 to
    // 236, and posting their difference would have left 18 + 118 = 136.
    EXPECT_EQ(cari(QStringLiteral("Borc"), 1), 36);
    cariTutarli(1);

    ASSERT_TRUE(FaturaKayitServisi(c()).FaturaBelgesiSil(f.Sirano));
    EXPECT_EQ(cari(QStringLiteral("Borc"), 1), 0);
}

// Follows one order through save, edit, dropped line and delete. Delivered quantities move by what
// each save changes on the linked lines, in pieces, and Alinansip on the card moves the opposite
// way. The order's status is worked out again from all its lines: 1 when everything is delivered,
// 3 when only part is.
TEST_P(FaturaKaydi, OrderDeliveriesFollowLinesInBaseUnits) {
    c().exec(QStringLiteral("INSERT INTO Siparis (Sirano, SDurum, Sfatno) VALUES (5, 0, 0)"));
    c().exec(QStringLiteral("INSERT INTO Sipsatir (SsSirano, Ssipsirano, SsStsirano, Ssasilmik, "
                            "SsTesmik) VALUES (51, 5, 1, 10, 4), (52, 5, 2, 5, 0)"));
    c().exec(QStringLiteral("UPDATE Stokkart SET Alinansip = 6 WHERE Stsirano = 1"));
    c().exec(QStringLiteral("UPDATE Stokkart SET Alinansip = 5 WHERE Stsirano = 2"));
    const auto teslim = [&](int satir) {
        return sayi(QStringLiteral("SELECT SsTesmik FROM Sipsatir WHERE SsSirano = :K"),
                    anahtar(satir));
    };
    const auto durum = [&] { return sayi(QStringLiteral("SELECT SDurum FROM Siparis")); };

    FaturaBilgi f = baslik(2);
    satir(1, 6, 10, 18, 0, {{QStringLiteral("Dfsipno"), 5}, {QStringLiteral("Dfsipsirano"), 51}});
    toplamla(f);
    FaturaKayit k = kayit(1);
    k.SecilenSiparisler = {5};
    kaydet(f, k);
    EXPECT_EQ(teslim(51), 10);
    EXPECT_EQ(kart(QStringLiteral("Alinansip"), 1), 0);
    EXPECT_EQ(durum(), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Sfatno FROM Siparis")), f.Sirano);

    // 6 to 8, and one KOLİ (5 pieces) of the second order line: everything is delivered.
    f = duzenle(f.Sirano);
    satirGuncelle(satirKey(1), {{QStringLiteral("Dfmiktar"), 8}});
    satir(2, 1, 50, 18, 0,
          {{QStringLiteral("Dfsipno"), 5},
           {QStringLiteral("Dfsipsirano"), 52},
           {QStringLiteral("Dfbirim"), QStringLiteral("KOLİ")}});
    toplamla(f);
    kaydet(f, kayit(2));
    // Delivering more than was ordered is allowed: 10 + 2 = 12 against an order of 10, and the
    // open quantity goes to -2. It is not held at zero, so that taking the delivery back later
    // lands on the right number.
    EXPECT_EQ(teslim(51), 12);
    EXPECT_EQ(teslim(52), 5);
    EXPECT_EQ(kart(QStringLiteral("Alinansip"), 1), -2);
    EXPECT_EQ(kart(QStringLiteral("Alinansip"), 2), 0);
    EXPECT_EQ(durum(), 1);

    // A dropped line gives its delivery back.
    f = duzenle(f.Sirano);
    satirSil(satirKey(1));
    toplamla(f);
    kaydet(f, kayit(2));
    // The line gives back all of its 8, not just the last change of 2: 12 - 8 = 4 delivered and -2
    // + 8 = 6 open, which are the values from before the invoice.
    EXPECT_EQ(teslim(51), 4);
    EXPECT_EQ(kart(QStringLiteral("Alinansip"), 1), 6);
    EXPECT_EQ(durum(), 3);

    ASSERT_TRUE(FaturaKayitServisi(c()).FaturaBelgesiSil(f.Sirano));
    EXPECT_EQ(teslim(52), 0);
    EXPECT_EQ(kart(QStringLiteral("Alinansip"), 2), 5);
    EXPECT_EQ(durum(), 3);
    // Still partly delivered, but by no invoice: the deleted one is not named.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Sfatno FROM Siparis")), 0);
}

TEST_P(FaturaKaydi, DeliveryNoteLinesKeepTheNotesMovementRepricedByTheInvoice) {
    // The delivery note has already taken three pieces out of stock through this movement. The
    // invoice may reprice it but must not count the goods again.
    StokHarBilgi h;
    StokharTemizle(h);
    h.Stsirano = 1;
    h.Sttur = 31;
    h.Stislem = 2;
    h.Stadet = h.Stasilmik = 3;
    h.Stfiyat = h.Stnetfiy = 10;
    h.Stdepono = 1;
    h.Sttarih = QDate(2026, 3, 1);
    // The save fills in h.Stharkod, which the note line and later the invoice line use to point to
    // this movement, so it has to come before both.
    StokHareketServisi(c()).StokHareketKaydet(h, 1, false);
    c().exec(QStringLiteral("INSERT INTO Irsaliye (Sirano, Ibelgeno, Crsirano, Ifatno, Iirsdurum) "
                            "VALUES (7, 'İ-1', 1, 0, 0)"));
    c().exec(QStringLiteral("INSERT INTO Irssatir (Irssirano, Irsaliyeno, IrsStsirano, Irssthar) "
                            "VALUES (71, 7, 1, :S)"),
             {{QStringLiteral("S"), h.Stharkod}});

    FaturaBilgi f = baslik(2);
    // Dfirsno ties the line to the note's line and Dfstharno to its movement. With these set the
    // save reuses the movement instead of adding a second one.
    satir(1, 3, 12, 18, 0,
          {{QStringLiteral("Dfirsno"), 71}, {QStringLiteral("Dfstharno"), h.Stharkod}});
    toplamla(f); // 36 + 6.48 VAT
    FaturaKayit k = kayit(1);
    k.SecilenIrsaliyeler = {7};
    k.Irsaliyeno = QStringLiteral("İ-1 01.03.2026, ");
    kaydet(f, k);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fsstharno FROM Fatsatir")), h.Stharkod);
    EXPECT_EQ(satirSayisi(QStringLiteral("Irsaliye"),
                          QStringLiteral("Iirsdurum = 1 AND Ifatno = "
                                         ":K"),
                          anahtar(f.Sirano)),
              1);
    EXPECT_EQ(deger(QStringLiteral("SELECT Irsaliyeno FROM Fatirsno WHERE Faturano = :K"),
                    anahtar(f.Sirano))
                  .toString(),
              k.Irsaliyeno);
    // The note's price of 10 gives way to the invoice's: 42.48 / 3 = 14.16 with VAT and 36 / 3 =
    // 12 without.
    EXPECT_EQ(Yuvarla(4, sayi(QStringLiteral("SELECT Stfiyat FROM Stokhar"))), 14.16);
    EXPECT_EQ(Yuvarla(4, sayi(QStringLiteral("SELECT Stnetfiy FROM Stokhar"))), 12);
    // Still three pieces, not six, since the note had counted them.
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 3);
    kartTutarli(1);

    // The text cleared on an edit keeps the row; the dropped line leaves the note's movement.
    f = duzenle(f.Sirano);
    satirSil(satirKey(1));
    toplamla(f);
    kaydet(f, kayit(2));
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatsatir")), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 1);
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatirsno")), 1);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 3);

    // Deleting the invoice releases the note, with status and invoice number back to 0, so it can
    // be invoiced again. Its stock movement stays, because the goods did leave with the note.
    ASSERT_TRUE(FaturaKayitServisi(c()).FaturaBelgesiSil(f.Sirano));
    EXPECT_EQ(satirSayisi(QStringLiteral("Irsaliye"), QStringLiteral("Iirsdurum = 0 AND Ifatno = "
                                                                     "0")),
              1);
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatirsno")), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 1);
}

TEST_P(FaturaKaydi, BatchBalancesFollowPurchasesSalesEditsAndDeletes) {
    // Returns the raw value, not a number, so that a batch with no row (not valid) can be told
    // from a batch whose balance is zero.
    const auto mevcut = [&](const char* lot) {
        return deger(QStringLiteral("SELECT Mevcut FROM Lotkart WHERE Lotno = :L AND Stsirano = 1"),
                     {{QStringLiteral("L"), QString::fromLatin1(lot)}});
    };
    const QDate skt(2027, 1, 31);
    FaturaBilgi alis = baslik(1);
    satir(1, 5, 10, 18, 0,
          {{QStringLiteral("Dflotno"), QStringLiteral("L1")}, {QStringLiteral("Dflottar"), skt}});
    // A batch that came with a delivery note was counted by the note.
    satir(1, 9, 10, 18, 0,
          {{QStringLiteral("Dflotno"), QStringLiteral("L9")}, {QStringLiteral("Dflotkaynak"), 1}});
    toplamla(alis);
    kaydet(alis, kayit(1));
    EXPECT_EQ(mevcut("L1").toDouble(), 5);
    // Read without a batch number, as L1 is the only row at this point. The expiry date is stored
    // as a serial number, hence toSerial.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Bittar FROM Lotkart")), toSerial(skt));
    EXPECT_FALSE(mevcut("L9").isValid());

    FaturaBilgi satis = baslik(2);
    satir(1, 2, 20, 18, 0, {{QStringLiteral("Dflotno"), QStringLiteral("L1")}});
    satir(1, 1, 20, 18, 0, {{QStringLiteral("Dflotno"), QStringLiteral("L2")}});
    toplamla(satis);
    kaydet(satis, kayit(1));
    EXPECT_EQ(mevcut("L1").toDouble(), 3);
    EXPECT_EQ(mevcut("L2").toDouble(), -1); // sold before it was bought

    satis = duzenle(satis.Sirano);
    satirGuncelle(satirKey(1), {{QStringLiteral("Dfmiktar"), 3}});
    satirSil(satirKey(2));
    toplamla(satis);
    kaydet(satis, kayit(2));
    // The line goes from 2 to 3, so the balance drops by one more, 3 - 1 = 2. L2 had only the
    // dropped line, and its row goes too instead of staying at zero.
    EXPECT_EQ(mevcut("L1").toDouble(), 2);
    EXPECT_FALSE(mevcut("L2").isValid());

    ASSERT_TRUE(FaturaKayitServisi(c()).FaturaBelgesiSil(alis.Sirano));
    // Taking back the purchase of 5 leaves 2 - 5 = -3, the three pieces still sold. The row must
    // stay for as long as the sale does.
    EXPECT_EQ(mevcut("L1").toDouble(), -3);
    ASSERT_TRUE(FaturaKayitServisi(c()).FaturaBelgesiSil(satis.Sirano));
    EXPECT_EQ(satirSayisi(QStringLiteral("Lotkart")), 0);
}

TEST_P(FaturaKaydi, ColourSizeMovementsFollowTheCells) {
    // Colour and size cells are kept in a work table of their own, written here directly.
    // Fatsatirno joins them to the work line, Durum 1 marks a cell in use and Durum 9 one that was
    // removed.
    const QString r = c().work(QStringLiteral("Drenksatir"));
    FaturaBilgi f = baslik(1);
    satir(1, 5, 10);
    c().exec(QStringLiteral("INSERT INTO ") + r +
             QStringLiteral(" (Fatsatirno, Stsirano, Renksirano, Bedensirano, Miktar, OldMiktar, "
                            "Hareketno, Hareketno3, Durum) VALUES (1, 1, 3, 4, 2, 0, 0, 0, 1), "
                            "(1, 1, 3, 5, 3, 0, 0, 0, 1), (1, 1, 6, 4, 0, 0, 0, 0, 1)"));
    toplamla(f);
    kaydet(f, kayit(1));
    // Three cells were entered but two rows are expected: the cell with quantity 0 writes no
    // movement. The other two add up to the line's quantity, 2 + 3 = 5.
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokrenk"),
                          QStringLiteral("Fisno = :K AND Fistipi = 1 AND Fisadi = 'Fatura' AND "
                                         "Depono = 1 AND Cikan = 0"),
                          anahtar(f.Sirano)),
              2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Giren) FROM Stokrenk")), 5);

    // One cell to 4, one removed; the invoice moves to warehouse 2.
    f = duzenle(f.Sirano);
    f.Fdepo = 2;
    c().exec(QStringLiteral("UPDATE ") + r +
             QStringLiteral(" SET Miktar = 4 WHERE Bedensirano = 4"));
    c().exec(QStringLiteral("UPDATE ") + r +
             QStringLiteral(" SET Durum = 9 WHERE Bedensirano = 5"));
    toplamla(f);
    kaydet(f, kayit(2));
    // The removed cell loses its movement, and the remaining one takes both the new quantity and
    // the new warehouse. The warehouse comes from the header, so a header change alone has to
    // reach these rows.
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokrenk")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Giren FROM Stokrenk")), 4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Depono FROM Stokrenk")), 2);

    ASSERT_TRUE(FaturaKayitServisi(c()).FaturaBelgesiSil(f.Sirano));
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokrenk")), 0);
}

// The save is one transaction: a failure in its last steps leaves no trace of the invoice,
// not even its number.
TEST_P(FaturaKaydi, FailureLateInTheSaveLeavesNoTrace) {
    // Makes every insert into Heskapat fail while this object lives. The closing row is written
    // late, so the other tables have already been written when the error comes.
    const FailingWrite hata(c(), QStringLiteral("Heskapat"), QStringLiteral("INSERT"));
    FaturaBilgi f = baslik(2);
    satir(1, 2, 10);
    toplamla(f);
    EXPECT_ANY_THROW(kaydet(f, kayit(1)));
    // The caller's header must not keep the number of a save that was rolled back. A number left
    // there would make the next try look like an edit of an invoice that does not exist.
    EXPECT_EQ(f.Sirano, 0);
    for (const char* tablo : {"Fatura", "Fatsatir", "Stokhar", "Carihar", "Duzhar"})
        EXPECT_EQ(satirSayisi(QString::fromLatin1(tablo)), 0) << tablo;
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fatsira FROM Msiranum")), 0);
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 1), 0);
    EXPECT_EQ(cari(QStringLiteral("Borc"), 1), 0);
}

// The stock movement of a line: prices per base unit with the invoice-level discount and the
// expense share, the net price without VAT, and the card price by option.
TEST(FaturaSatirStokHareketi, PricesTheMovementFromTheLine) {
    // Inputs first, then the three expected prices. Satis and Alis are the card price options for
    // sales and purchases: 0 sets no card price, 1 takes the line's own price (40 here) and 2 the
    // price worked out for the movement.
    struct Durum {
        double Tutar, Asilmik, Kdv, Soniskor, Gider;
        int Calistipi, Satis, Alis;
        double Stfiyat, Stnetfiy, KartFiyati;
    };
    // First row: 118 less 10 percent is 106.20, over 2 pieces 53.10, and without 18 percent VAT
    // 45. Second row: 118 / 2 = 59 plus an expense share of 10 / 2 = 5 gives 64, and the net price
    // is 50 + 5 = 55, so the expense carries no VAT. In the third and fourth rows the options
    // differ, so reading the wrong one would give 59 instead of 40.
    const Durum durumlar[] = {
        {118, 2, 18, 10, 0, 1, 0, 0, 53.1, 45, 0},
        {118, 2, 18, 0, 10, 1, 0, 2, 64, 55, 64},
        {118, 2, 18, 0, 0, 1, 2, 1, 59, 50, 40}, // a purchase takes the purchase option
        {118, 2, 18, 0, 0, 2, 1, 2, 59, 50, 40},
        {118, 0, 18, 0, 0, 2, 0, 0, 0, 0, 0}, // no base quantity, no price
    };
    for (const Durum& d : durumlar) {
        FatsatirBilgi s;
        FatsatirTemizle(s);
        s.FsTutar = d.Tutar;
        s.Fsasilmik = d.Asilmik;
        s.FsKdvoran = d.Kdv;
        s.Fsgider = d.Gider;
        s.FsFiyat = 40;
        s.FsSatacik = QStringLiteral("Satır");
        FaturaBilgi f;
        FaturaTemizle(f);
        f.Fsoniskor = d.Soniskor;
        f.Fcalistipi = d.Calistipi;
        f.Faciklama1 = QStringLiteral("Fatura açıklaması");
        StokHarBilgi h;
        StokharTemizle(h);
        FaturaSatirStokHareketiHazirla(h, s, f, d.Satis, d.Alis);
        EXPECT_EQ(Yuvarla(4, h.Stfiyat), d.Stfiyat) << d.Tutar << "/" << d.Asilmik;
        EXPECT_EQ(Yuvarla(4, h.Stnetfiy), d.Stnetfiy);
        EXPECT_EQ(Yuvarla(4, h.KartFiyati), d.KartFiyati);
        // The movement's text joins the line's description and the invoice's with a dash, the
        // line's first.
        EXPECT_EQ(h.Staciklama, QStringLiteral("Satır - Fatura açıklaması"));
        EXPECT_EQ(h.Chartip, 0);
    }
}

// A number is one invoice's: a typed one another invoice has is refused with nothing written, a
// proposed one gives way to the next free number, a longer one than the column is refused
// rather than cut, an edit cannot take another's number, and a deleted invoice frees its own.
TEST_P(FaturaKaydi, NumberBelongsToOneInvoice) {
    satir(1, 10, 5);
    FaturaBilgi ilk = baslik(2);
    ilk.Fbelgeno = QStringLiteral("B1");
    toplamla(ilk);
    kaydet(ilk, kayit(1));

    struct Durum {
        const char* ad;
        const char* Belgeno;
        bool Onerildi;
        QString Hata;        // the refusal, empty when it saves
        const char* Kayitli; // the number saved
    };
    // The typed number is in lower case and still clashes with B1, so the comparison ignores case.
    // The last one has 11 characters for a column of 10.
    const Durum durumlar[] = {
        {"typed, taken", "b1", false, FaturaBelgeNoMevcutMesaji(), nullptr},
        {"proposed, taken", "B1", true, QString(), "B2"},
        {"proposed, free", "B7", true, QString(), "B7"},
        {"too long", "B1234567890", false, ormo::db::numberTooLongMessage(10), nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Counted before each try, so a refused save can be shown to have added no invoice,
        // whatever the rows before it saved.
        const int once = satirSayisi(QStringLiteral("Fatura"));
        FaturaBilgi f = baslik(2);
        f.Fbelgeno = QString::fromUtf8(d.Belgeno);
        f.BelgenoOnerildi = d.Onerildi;
        toplamla(f);
        // Both outcomes are checked. A save that should have been refused fails on the
        // empty-message test, and a refusal that was not expected fails on the headline.
        try {
            kaydet(f, kayit(1));
            EXPECT_TRUE(d.Hata.isEmpty());
            EXPECT_EQ(f.Fbelgeno, QString::fromUtf8(d.Kayitli));
            EXPECT_EQ(deger(QStringLiteral("SELECT Fbelgeno FROM Fatura WHERE Sirano = :K"),
                            anahtar(f.Sirano))
                          .toString(),
                      f.Fbelgeno);
        } catch (const ormo::db::DbError& e) {
            EXPECT_EQ(e.headline(), d.Hata);
            EXPECT_EQ(satirSayisi(QStringLiteral("Fatura")), once);
        }
    }

    // Invoice 2 is the one saved as B2: the refused try before it used up no number.
    FaturaBilgi ikinci = duzenle(2);
    ikinci.Fbelgeno = QStringLiteral("B1");
    try {
        kaydet(ikinci, kayit(2));
        ADD_FAILURE() << "an edit took another invoice's number";
    } catch (const ormo::db::DbError& e) {
        EXPECT_EQ(e.headline(), FaturaBelgeNoMevcutMesaji());
    }
    ASSERT_TRUE(FaturaKayitServisi(c()).FaturaBelgesiSil(ilk.Sirano));
    // The same header and lines are saved again after the refusal, with no reopening. Only the
    // number's owner has gone, so this shows that the number alone stood in the way.
    kaydet(ikinci, kayit(2));
    EXPECT_EQ(deger(QStringLiteral("SELECT Fbelgeno FROM Fatura WHERE Sirano = 2")).toString(),
              QStringLiteral("B1"));
}

TEST_P(FaturaKaydi, TypesLoadIntoTheHeaderAndTheCounterStartsAtOne) {
    ormo::db::Query k(c());
    FaturaTipleriniAc(k);
    int sayac = 0;
    for (; !k.eof(); k.next()) {
        FaturaBilgi f;
        // Cleared for every type, so that what is checked below was loaded from the current row
        // and not left over from the one before.
        FaturaTemizle(f);
        const FaturaTipi tip = FaturaTipYukle(k, f);
        ++sayac;
        EXPECT_EQ(f.Ftur, tip.TipKodu);
        EXPECT_EQ(f.Fcalistipi, k.asInt(QStringLiteral("Calistipi")));
        EXPECT_EQ(f.Sttur, k.asInt(QStringLiteral("Sttur")));
        // Purchases and purchase returns (1 and 3) start with price choice 0, all the other types
        // with 3.
        EXPECT_EQ(tip.FiyatSecimi, tip.TipKodu == 1 || tip.TipKodu == 3 ? 0 : 3) << tip.TipKodu;
    }
    EXPECT_EQ(sayac, satirSayisi(QStringLiteral("Fattip")));
    ormo::db::Query q(c());
    // Two calls in a row show that the number is stored at once and not just worked out: the
    // second call must see what the first one wrote.
    EXPECT_EQ(FaturaSiraNoAl(q), 1);
    EXPECT_EQ(FaturaSiraNoAl(q), 2);
}

namespace {

// Answers every message and lets the other user's transaction go at the first one.
class KilidiBirakan : public ormo::ui::MessageSink {
public:
    explicit KilidiBirakan(std::function<void()> Birak)
        : birak_(std::move(Birak)), onceki_(ormo::ui::setMessageSink(this)) {}
    ~KilidiBirakan() override { ormo::ui::setMessageSink(onceki_); }
    int show(const ormo::ui::MessageRequest& r) override {
        metinler << r.text;
        // Run once and then dropped, because the callback commits a transaction and a later
        // message must not commit it again.
        if (birak_) {
            birak_();
            birak_ = nullptr;
        }
        return 1;
    }
    QStringList metinler;

private:
    std::function<void()> birak_;
    ormo::ui::MessageSink* onceki_;
};

} // namespace

class FaturaKilidi : public FaturaKayitTest {};
// Runs on SQLite alone, where one connection's open transaction can hold up the whole database and
// the wait is set by busyTimeoutMs.
INSTANTIATE_TEST_SUITE_P(Sqlite, FaturaKilidi, ::testing::Values(TestBackend::Sqlite),
                         [](const auto& p) { return backendName(p.param); });

// Another user holds the database past the wait: the user is told once and the whole save runs
// again.
TEST_P(FaturaKilidi, AnotherUsersLockIsReportedAndTheSaveRunsAgain) {
    // The invoice is prepared on the fixture's connection before the lock is taken, since its own
    // writes would otherwise have to wait for the lock as well.
    FaturaBilgi f = baslik(2);
    satir(1, 2, 10);
    toplamla(f);
    const FaturaKayit k = kayit(1);

    std::unique_ptr<ormo::db::Connection> diger = db_->connect(QStringLiteral("diger"));
    // Nothing is written through this transaction: being open is enough to hold the database. It
    // is declared after its connection and so is destroyed before it.
    auto kilit = std::make_unique<ormo::db::Transaction>(*diger);
    ormo::db::ConnectionTarget hedef = db_->target();
    // A short wait of 50 ms on a connection of its own lets the save run into the lock quickly
    // without changing the fixture's connection.
    hedef.busyTimeoutMs = 50;
    ormo::db::Connection kisa(QStringLiteral("kisa"));
    kisa.setTarget(hedef);
    ASSERT_TRUE(kisa.connect());

    // Has to be in place before the save, which blocks this thread: the lock can only be released
    // from inside the message it shows. Declared after kilit, it is gone before the transaction
    // its callback refers to.
    KilidiBirakan mesajlar([&] { kilit->commit(); });
    FaturaKayitServisi(kisa).FaturaKaydet(f, k);
    // Exactly one message means that the second run got through. Number 1 and a counter of 1 show
    // that the blocked run used up no number.
    EXPECT_EQ(mesajlar.metinler, QStringList{FaturaKilitMesaji()});
    EXPECT_EQ(f.Sirano, 1);
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatsatir")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fatsira FROM Msiranum")), 1);
}
