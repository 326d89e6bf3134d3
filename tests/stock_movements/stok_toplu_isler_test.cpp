/*
 * Tests the jobs that change many stock records in one go: raising card prices, re-pricing
 * movements in a date range and merging one card into another, by direct calls and through their
 * windows. The price job fetches cards into the work table Dsayim, changes the new prices there
 * and saves them back to Stokkart, so its calls have to come in that order. Re-pricing and merging
 * take one call each and also bring account rows or card totals into line. The failure tests take
 * a text image of the tables, force a write to fail and compare the image afterwards.
 */
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stock_error.h"
#include "stock/stock_movement_service.h"
#include "stock/stok_fiyat_degisimi.h"
#include "stock/stok_hareket_fiyatlandir.h"
#include "stock/stok_kart_birlestir.h"
#include "stock/windows/tfbirlestir.h"
#include "stock/windows/tfstfiydegis.h"
#include "stock/windows/tfstharfiyat.h"
#include "stok_hareket_fixture.h"
#include "support/db/failing_write.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The tables naming a card that the merge moves, created with the movement screens' ones.
const std::initializer_list<const char*> kKartaBaglilar = {
    "Serino",   "Sipsatir",  "Stfiyat", "Urfsat", "Uretsat",   "Stekbar",    "Stekalan",
    "Fiyatdeg", "Renkbeden", "Lotkart", "Lothar", "Irssabsat", "Fatkarekod", "Stokresim"};

// Common fixture for the direct and window tests, holding account 1 and group 1. Cards get the
// code K plus their key; of the numbered price columns, 1 is filled as the first purchase price
// and 4 as the first sale price.
class StokTopluIsler : public StokHareketTest {
protected:
    void SetUp() override {
        StokHareketTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Attached before the tables are created, because Dsayim is reached through db().work()
        // and not as a company table.
        db().attachWork(company_->workLocation());
        ormo::db::Schema gecici;
        DepoUretimCalismaTablolariTanimla(gecici);
        createTables(gecici, {"Dsayim"}, true);
        createTables(SirketVeritabaniSemasi(), kKartaBaglilar);
        account(1, QStringLiteral("S001"));
        group(1, QStringLiteral("Boya"));
    }

    // A card with its purchase price 1 and sale price 1 and its first special code.
    void fiyatliKart(int Stsirano, double Fiyat1, double Fiyat4, const QString& Ozkod1 = {},
                     int Stokgrup = 0) {
        card(Stsirano, QStringLiteral("K") + QString::number(Stsirano), Stokgrup);
        db().exec(QStringLiteral("UPDATE Stokkart SET Fiyat1 = :F1, Fiyat4 = :F4, Ozkod1 = :O, "
                                 "Ozkod2 = '', Ozkod3 = '' WHERE Stsirano = :K"),
                  {{QStringLiteral("F1"), Fiyat1},
                   {QStringLiteral("F4"), Fiyat4},
                   {QStringLiteral("O"), Ozkod1},
                   {QStringLiteral("K"), Stsirano}});
    }
    double fiyat(int Stsirano, int n) {
        // The price number becomes part of the column name, which cannot be bound as a value; the
        // card key can and is.
        return number(QStringLiteral("SELECT Fiyat%1 FROM Stokkart WHERE Stsirano = :K").arg(n),
                      {{QStringLiteral("K"), Stsirano}});
    }
    double yeniFiyat(int Stsirano) {
        return number(QStringLiteral("SELECT Sayilan FROM ") + db().work(QStringLiteral("Dsayim")) +
                          QStringLiteral(" WHERE Stsirano = :K"),
                      {{QStringLiteral("K"), Stsirano}});
    }
    int isSatiri() { return count(db().work(QStringLiteral("Dsayim"))); }

    // A movement with account 1, Miktar in the base unit, saved through the writer.
    int hareket(int Stsirano, int Sttur, double Adet, double Carpan, double Stfiyat,
                const QDate& Sttarih) {
        StokHarBilgi h;
        StokharTemizle(h);
        // The type's own row supplies its settings, which are then copied into the movement's
        // Sttur and Stislem.
        ormo::db::Query tip(db(), QStringLiteral("SELECT * FROM Shartip WHERE Sthartip = :T"));
        tip.bind(QStringLiteral("T"), Sttur);
        tip.open();
        StokHareketTipYukle(tip, h);
        tip.close();
        h.Sttur = h.Sthartip;
        h.Stislem = h.Calistipi;
        h.Stsirano = Stsirano;
        h.Crsirano = 1;
        h.Stadet = Adet;
        // Two boxes with Carpan 12 make 24 in the base unit, the amount the price is multiplied
        // by.
        h.Stasilmik = Adet * Carpan;
        h.Stfiyat = h.Stnetfiy = Stfiyat;
        h.Sttarih = Sttarih;
        h.Stdepono = 2;
        // The writer fills in Stharkod while saving, which is why h can give the new key
        // afterwards.
        StokHareketServisi(db()).StokHareketKaydet(h, 1, false);
        return h.Stharkod;
    }
    double hareketFiyati(int Stharkod) {
        return number(QStringLiteral("SELECT Stfiyat FROM Stokhar WHERE Stharkod = :K"),
                      {{QStringLiteral("K"), Stharkod}});
    }

    // Every row of the tables, in a stable order: what a failed job must leave as it was.
    std::string goruntu(const QStringList& tablolar) {
        QStringList g;
        for (const QString& t : tablolar) {
            // The text goes straight after FROM, so a bracketed SELECT with an alias works as well
            // as a table name.
            ormo::db::Query q(db(), QStringLiteral("SELECT * FROM ") + t);
            for (q.open(); !q.eof(); q.next()) {
                // The table name leads each line, so equal rows of two tables stay distinct in the
                // image.
                QStringList satir{t};
                for (int i = 0; i < q.fieldCount(); ++i)
                    satir << q.value(i).toString();
                g << satir.join(u'|');
            }
        }
        // Without ORDER BY the database may return rows in another order after an update; sorting
        // makes only their content count.
        g.sort();
        return g.join(u'\n').toStdString();
    }
};

TEST_P(StokTopluIsler, PricesAreFetchedByTheFilterRaisedAndSavedIntoTheChosenColumn) {
    fiyatliKart(1, 10, 20, QStringLiteral("X"), 1);
    fiyatliKart(2, 8, 30, QStringLiteral("Y"));
    fiyatliKart(3, 5, 40, QStringLiteral("X"));
    struct Durum {
        const char* ad;
        StokFiyatSuzgeci suzgec;
        int satir;
    };
    StokFiyatSuzgeci esit, farkli, grup;
    // Ozkod keeps the cards with this code, 1 and 3; OzkodHaric leaves them out and keeps card 2.
    esit.Ozkod[0] = QStringLiteral("X");
    farkli.OzkodHaric[0] = QStringLiteral("X");
    grup.Stokgrup = 1;
    // A text that would change the statement is only a value.
    StokFiyatSuzgeci tirnak;
    tirnak.Ozkod[1] = QStringLiteral("' OR 1 = 1 --");
    for (const Durum& d :
         {Durum{"all", {}, 3}, Durum{"equal", esit, 2}, Durum{"different", farkli, 1},
          Durum{"group", grup, 1}, Durum{"quoted", tirnak, 0}})
        EXPECT_EQ(StokFiyatlariniGetir(db(), d.suzgec, 4), d.satir) << d.ad;

    // 10 % on 20 gives 22; an unchanged row is not written, and no price history is kept.
    EXPECT_EQ(StokFiyatlariniGetir(db(), esit, 4), 2);
    EXPECT_DOUBLE_EQ(yeniFiyat(1), 20);
    // The rate applies to price column 4 of each fetched card, so 20 becomes 22 and 40 becomes 44.
    FiyatlariOranlaArtir(db(), 4, 10);
    EXPECT_DOUBLE_EQ(yeniFiyat(1), 22);
    // Writing 40 back makes card 3 equal to its stored price, so the save has one row left to
    // write and reports progress as 1 of 1.
    YeniFiyatYaz(db(), 3, 40);
    std::vector<std::pair<int, int>> ilerleme;
    EXPECT_EQ(YeniFiyatlariKaydet(db(), 4, [&](int a, int b) { ilerleme.emplace_back(a, b); }), 1);
    EXPECT_EQ(ilerleme, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_DOUBLE_EQ(fiyat(1, 4), 22);
    EXPECT_DOUBLE_EQ(fiyat(3, 4), 40);
    EXPECT_EQ(isSatiri(), 0);
    EXPECT_EQ(count(QStringLiteral("Fiyatdeg")), 0);

    // Fetched without a change: nothing is written.
    StokFiyatlariniGetir(db(), {}, 4);
    EXPECT_EQ(YeniFiyatlariKaydet(db(), 4), 0);

    // The purchase price raised into the sale price, unrounded; a typed price goes into the
    // column chosen at saving.
    StokFiyatlariniGetir(db(), {}, 4);
    // Price 1 is the source here, although 4 was fetched and 5 is saved: at 33 % 10 gives 13.3 and
    // 5 gives 6.65, while the 10.64 of card 2 is replaced by the typed price.
    FiyatlariOranlaArtir(db(), 1, 33);
    YeniFiyatYaz(db(), 2, 12.34567);
    EXPECT_EQ(YeniFiyatlariKaydet(db(), 5), 3);
    EXPECT_DOUBLE_EQ(fiyat(1, 5), 13.3);
    EXPECT_DOUBLE_EQ(fiyat(2, 5), 12.34567);
    EXPECT_DOUBLE_EQ(fiyat(3, 5), 6.65);
    EXPECT_DOUBLE_EQ(fiyat(2, 4), 30);
    EXPECT_THROW(FiyatSutunu(7), StokKayitHatasi);
}

TEST_P(StokTopluIsler, AFailedPriceSaveWritesNoCardAndKeepsTheWorkRows) {
    fiyatliKart(1, 10, 20);
    fiyatliKart(2, 10, 30);
    StokFiyatlariniGetir(db(), {}, 4);
    FiyatlariOranlaArtir(db(), 4, 50);
    {
        // Only the update of card 2 fails, so card 1 may already have its new price by then;
        // finding 20 there afterwards shows that the whole save was rolled back.
        const FailingWrite hata(db(), QStringLiteral("Stokkart"), QStringLiteral("UPDATE"),
                                QStringLiteral("NEW.Stsirano = 2"));
        EXPECT_ANY_THROW(YeniFiyatlariKaydet(db(), 4));
    }
    EXPECT_DOUBLE_EQ(fiyat(1, 4), 20);
    EXPECT_EQ(isSatiri(), 2);
    // The work rows survived and the forced failure ended with the block, so the same call now
    // succeeds: 30 raised by 50 % is 45.
    EXPECT_EQ(YeniFiyatlariKaydet(db(), 4), 2);
    EXPECT_DOUBLE_EQ(fiyat(2, 4), 45);
}

TEST_P(StokTopluIsler, RepricingTakesTheRangeAndRepriceableTypesOnly) {
    // Both ends of the range have a movement of their own, ilk on the first day and alis on the
    // last; sonraki lies one day past it.
    const QDate bas(2026, 3, 1), bit(2026, 3, 31);
    fiyatliKart(1, 3, 5);
    // 2 boxes of 12 bought at 2: the account takes 48, the re-pricing makes it 120.
    const int alis = hareket(1, 1, 2, 12, 2, bit);
    const int sonraki = hareket(1, 2, 1, 1, 2, bit.addDays(1));
    const int ilk = hareket(1, 2, 1, 1, 2, bas);
    // Types 13 and 131 fall inside the range and still keep price 2, so it is the type that shuts
    // them out, not the date.
    const int fatura = movement(1, 13, 4, {}, bas.addDays(3));
    const int bekleyen = movement(1, 131, 1, {}, bas.addDays(3));
    const auto cariTutar = [&](int Stharkod) {
        return number(QStringLiteral("SELECT c.Miktar FROM Carihar c JOIN Stokhar s ON "
                                     "s.Stcrhar = c.Cariharkod WHERE s.Stharkod = :K"),
                      {{QStringLiteral("K"), Stharkod}});
    };
    EXPECT_DOUBLE_EQ(cariTutar(alis), 48);
    // Read beforehand because other movements may have put amounts on the account too; only the
    // rise counts, 120 - 48 = 72.
    const double alacakOnce = alacak(1);
    const double sonAlis =
        number(QStringLiteral("SELECT Sonalfiy FROM Stokkart WHERE Stsirano = 1"));

    // The new price is the card's sale price 5 for the type 1 purchase as well, not its purchase
    // price 3.
    EXPECT_EQ(StokHareketleriniFiyatlandir(db(), bas, bit), 2);
    EXPECT_DOUBLE_EQ(hareketFiyati(alis), 5);
    EXPECT_DOUBLE_EQ(hareketFiyati(ilk), 5);
    for (int k : {sonraki, fatura, bekleyen})
        EXPECT_DOUBLE_EQ(hareketFiyati(k), 2) << k;
    EXPECT_DOUBLE_EQ(cariTutar(alis), 120);
    EXPECT_DOUBLE_EQ(alacak(1), alacakOnce + 72);
    EXPECT_EQ(count(QStringLiteral("Stokhar"), QStringLiteral("Stharkod = :K AND Durum = 2"),
                    {{QStringLiteral("K"), alis}}),
              1);
    // Stfiyat is rewritten, while the net price keeps the 2 it was saved with.
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT Stnetfiy FROM Stokhar WHERE Stharkod = :K"),
                            {{QStringLiteral("K"), alis}}),
                     2);
    // The card's last price stays; its amount total follows its movements.
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT Sonalfiy FROM Stokkart WHERE Stsirano = 1")),
                     sonAlis);
    // The 24 units of alis now count at 5 and the 4 of fatura still at 2, which gives 128; the
    // type 131 movement adds nothing.
    EXPECT_DOUBLE_EQ(number(QStringLiteral("SELECT Topaltut FROM Stokkart WHERE Stsirano = 1")),
                     24 * 5 + 4 * 2);

    // Twice is once.
    const QStringList tablolar{
        QStringLiteral("(SELECT Stharkod, Stfiyat, Stnetfiy, Stasilmik, Stcrhar FROM Stokhar) s"),
        QStringLiteral("(SELECT Cariharkod, Miktar, Islem FROM Carihar) c"),
        QStringLiteral("(SELECT Alinan, Satilan, Topaltut, Topsattut FROM Stokkart) k"),
        QStringLiteral("(SELECT Borc, Alacak FROM Carikart) a")};
    const std::string once = goruntu(tablolar);
    // The count is of movements handled, not changed: the second run finds price 5 in place, yet
    // returns 2 again without raising the balance twice.
    EXPECT_EQ(StokHareketleriniFiyatlandir(db(), bas, bit), 2);
    EXPECT_EQ(goruntu(tablolar), once);
}

TEST_P(StokTopluIsler, AFailedRepricingLeavesEveryMovementAsItWas) {
    fiyatliKart(1, 3, 5);
    const QDate gun(2026, 3, 10);
    hareket(1, 1, 1, 1, 2, gun);
    hareket(1, 2, 3, 1, 2, gun);
    // Whole tables are compared here, unlike above, because a failed run may not leave even a
    // status mark behind.
    const QStringList tablolar{QStringLiteral("Stokhar"), QStringLiteral("Carihar"),
                               QStringLiteral("Stokkart"), QStringLiteral("Carikart"),
                               QStringLiteral("Duzhar")};
    const std::string once = goruntu(tablolar);
    struct Adim {
        const char* tablo;
        const char* olay;
    };
    for (const Adim& a : {Adim{"Stokhar", "UPDATE"}, Adim{"Carihar", "UPDATE"}}) {
        // Declared inside the loop, so the Stokhar failure is gone before the Carihar one is set
        // up and each is tested alone.
        const FailingWrite hata(db(), QString::fromLatin1(a.tablo), QString::fromLatin1(a.olay));
        EXPECT_ANY_THROW(StokHareketleriniFiyatlandir(db(), gun, gun)) << a.tablo;
        EXPECT_EQ(goruntu(tablolar), once) << a.tablo;
    }
}

// Two cards of the same goods: 7 with movements in warehouse 2, a line, serial, price, barcode,
// batch and variant in each table naming a card, 3 with a few of its own.
class StokKartBirlestirme : public StokTopluIsler {
protected:
    void SetUp() override {
        StokTopluIsler::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        fiyatliKart(3, 1, 2);
        fiyatliKart(7, 1, 2);
        // Together these movements give the totals expected after the merge: 10 + 2 in, 4 out, 8
        // on hand, and a highest sale price of 6.
        hareket(7, 1, 10, 1, 3, QDate(2026, 3, 1));
        hareket(7, 2, 4, 1, 6, QDate(2026, 3, 2));
        hareket(3, 1, 2, 1, 4, QDate(2026, 3, 3));
        for (const BirlestirilenSutun& b : BirlestirilenSutunlar()) {
            const QString t = QString::fromLatin1(b.Tablo);
            // Stokhar has real movements already, and a table that does not exist is passed over.
            // Elsewhere one row holding just the card key is enough to show that it moves.
            if (t != QLatin1String("Stokhar") && db().tableExists(t))
                db().exec(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") +
                          QString::fromLatin1(b.Sutun) + QStringLiteral(") VALUES (7)"));
        }
        db().exec(QStringLiteral("INSERT INTO Stekalan (Stsirano, Alan1) VALUES (7, 'eski')"));
        const auto varyant = [&](int k, int renk, double giren) {
            db().exec(QStringLiteral("INSERT INTO Renkbeden (Stsirano, Renksirano, Bedensirano, "
                                     "Giren, Cikan, Acilismik) VALUES (:K, :R, 1, :G, 1, 0)"),
                      {{QStringLiteral("K"), k},
                       {QStringLiteral("R"), renk},
                       {QStringLiteral("G"), giren}});
        };
        // Colour 1 exists on both cards and has to be added up, 5 + 2 in; colour 2 exists on card
        // 7 alone and just changes its card. The batches below follow the same pattern: L1 gives 4
        // + 1, L2 has no twin.
        varyant(7, 1, 5);
        varyant(7, 2, 3);
        varyant(3, 1, 2);
        const auto parti = [&](int k, const char* lot, double mevcut) {
            db().exec(QStringLiteral("INSERT INTO Lotkart (Lotno, Stsirano, Mevcut) VALUES (:L, "
                                     ":K, :M)"),
                      {{QStringLiteral("K"), k},
                       {QStringLiteral("L"), QString::fromLatin1(lot)},
                       {QStringLiteral("M"), mevcut}});
        };
        parti(7, "L1", 4);
        parti(7, "L2", 2);
        parti(3, "L1", 1);
    }
    // Covers the tables a merge writes together with the account tables, so that comparing images
    // shows what a refused or failed merge left behind.
    QStringList tablolar() {
        QStringList t{QStringLiteral("Stokkart"), QStringLiteral("Duzhar"),
                      QStringLiteral("Carihar"), QStringLiteral("Carikart")};
        for (const BirlestirilenSutun& b : BirlestirilenSutunlar())
            if (db().tableExists(QString::fromLatin1(b.Tablo)))
                t << QString::fromLatin1(b.Tablo);
        return t << QStringLiteral("Stekalan") << QStringLiteral("Renkbeden")
                 << QStringLiteral("Lotkart");
    }
    double deger(const QString& sql) { return number(sql); }
};

TEST_P(StokKartBirlestirme, EverythingOfTheOldCardMovesAndItsQuantitiesAddUp) {
    // A stale warehouse column of the new card is computed again too.
    db().exec(QStringLiteral("UPDATE Stokkart SET Depo5 = 99 WHERE Stsirano = 3"));
    StokKartBirlestir(db(), 7, 3);
    int tasinan = 0;
    for (const BirlestirilenSutun& b : BirlestirilenSutunlar()) {
        const QString t = QString::fromLatin1(b.Tablo), s = QString::fromLatin1(b.Sutun);
        if (!db().tableExists(t))
            continue;
        ++tasinan;
        EXPECT_EQ(count(t, s + QStringLiteral(" = 7")), 0) << b.Tablo;
        // At least one and not exactly one, since card 3 can have rows of its own, as it does in
        // Stokhar.
        EXPECT_GE(count(t, s + QStringLiteral(" = 3")), 1) << b.Tablo;
    }
    // Missing tables are skipped above, so this floor keeps the loop from passing on a nearly
    // empty schema.
    EXPECT_GE(tasinan, 12);
    // The two movements brought over from 7 carry Durum 2; the one card 3 had before is not among
    // them.
    EXPECT_EQ(count(QStringLiteral("Stokhar"), QStringLiteral("Stsirano = 3 AND Durum = 2")), 2);
    EXPECT_EQ(count(QStringLiteral("Stokkart"), QStringLiteral("Stsirano = 7")), 0);
    EXPECT_EQ(count(QStringLiteral("Duzhar"), QStringLiteral("Harsirano = 7 AND Islem = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("Stekalan"), QStringLiteral("Stsirano = 3 AND Alan1 = 'eski'")),
              1);
    // Variants and batches meet their twins on 3 and add to them.
    EXPECT_EQ(count(QStringLiteral("Renkbeden"), QStringLiteral("Stsirano = 7")), 0);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Giren FROM Renkbeden WHERE Stsirano = 3 AND "
                                          "Renksirano = 1")),
                     7);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Cikan FROM Renkbeden WHERE Stsirano = 3 AND "
                                          "Renksirano = 1")),
                     2);
    // Two rows, not three: colour 1 was added to its twin and only colour 2 moved as a row.
    EXPECT_EQ(count(QStringLiteral("Renkbeden"), QStringLiteral("Stsirano = 3")), 2);
    EXPECT_EQ(count(QStringLiteral("Lotkart"), QStringLiteral("Stsirano = 7")), 0);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Mevcut FROM Lotkart WHERE Stsirano = 3 AND "
                                          "Lotno = 'L1'")),
                     5);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Mevcut FROM Lotkart WHERE Stsirano = 3 AND "
                                          "Lotno = 'L2'")),
                     2);
    // The card's totals are those of the movements it now has.
    EXPECT_DOUBLE_EQ(onHand(3), 8);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Alinan FROM Stokkart WHERE Stsirano = 3")), 12);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Depo2 FROM Stokkart WHERE Stsirano = 3")), 8);
    // Card 3 has no movement in warehouse 5, so a fresh calculation gives 0; adding the two cards'
    // columns would have kept the 99.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Depo5 FROM Stokkart WHERE Stsirano = 3")), 0);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT Enyuksatf FROM Stokkart WHERE Stsirano = 3")), 6);
}

TEST_P(StokKartBirlestirme, RefusalsAndFailuresLeaveEveryRowAsItWas) {
    const QStringList t = tablolar();
    const std::string once = goruntu(t);
    struct Ret {
        int eski, yeni;
        const char* metin;
    };
    // Key 99 belongs to no card and gets the same answer as 0, the value for nothing chosen.
    for (const Ret& r : {Ret{0, 3, "Silinecek Stok Kartı Seçiniz !.."},
                         Ret{99, 3, "Silinecek Stok Kartı Seçiniz !.."},
                         Ret{7, 0, "Aktarılacak Stok Kartı Seçiniz !.."},
                         Ret{7, 7, "Aynı Kartı Birleştiremezsiniz !.."}}) {
        try {
            StokKartBirlestir(db(), r.eski, r.yeni);
            ADD_FAILURE() << r.eski << " into " << r.yeni << " was merged";
        } catch (const StokKayitHatasi& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(r.metin));
        }
    }
    EXPECT_EQ(goruntu(t), once);
    // Each step names a table and the kind of write to break. EXPECT_ANY_THROW fails for a step
    // the merge never reaches, so this list has to follow the merge when its writes change.
    QStringList adimlar;
    for (const BirlestirilenSutun& b : BirlestirilenSutunlar())
        if (db().tableExists(QString::fromLatin1(b.Tablo)))
            adimlar << QString::fromLatin1(b.Tablo) + QStringLiteral(" UPDATE");
    adimlar << QStringLiteral("Stekalan UPDATE") << QStringLiteral("Renkbeden UPDATE")
            << QStringLiteral("Renkbeden DELETE") << QStringLiteral("Lotkart UPDATE")
            << QStringLiteral("Lotkart DELETE") << QStringLiteral("Stokkart DELETE")
            << QStringLiteral("Duzhar INSERT") << QStringLiteral("Stokkart UPDATE");
    for (const QString& adim : adimlar) {
        const QStringList p = adim.split(u' ');
        // One failure at a time, on the same rows: the next pass can start from the same image
        // only because this one was rolled back completely.
        const FailingWrite hata(db(), p[0], p[1]);
        EXPECT_ANY_THROW(StokKartBirlestir(db(), 7, 3)) << qPrintable(adim);
        EXPECT_EQ(goruntu(t), once) << qPrintable(adim);
    }
}

// Every table the company declares with a card key column is merged, or is one the merge
// treats row by row.
TEST(StokKartBirlestirKapsami, EveryTableNamingACardIsMoved) {
    // The card table itself and the three tables handled row by row are named here because their
    // keys do not come from BirlestirilenSutunlar.
    QSet<QString> bilinen{QStringLiteral("Stokkart.Stsirano"), QStringLiteral("Stekalan.Stsirano"),
                          QStringLiteral("Renkbeden.Stsirano"), QStringLiteral("Lotkart.Stsirano")};
    for (const BirlestirilenSutun& b : BirlestirilenSutunlar())
        bilinen << QString::fromLatin1(b.Tablo) + u'.' + QString::fromLatin1(b.Sutun);
    QStringList eksik;
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    for (const ormo::db::TableDef& t : sema.tables())
        for (const ormo::db::ColumnDef& c : t.columns) {
            // The ending also catches prefixed names such as FsStsirano. A new column that matches
            // has to join the merged ones or the exceptions above, otherwise the test fails and
            // prints its name.
            const QString ad = c.name.toLower();
            if ((ad.endsWith(QLatin1String("stsirano")) || ad == QLatin1String("stsira")) &&
                !bilinen.contains(t.name + u'.' + c.name))
                eksik << t.name + u'.' + c.name;
        }
    EXPECT_TRUE(eksik.isEmpty()) << qPrintable(eksik.join(u' '));
}

// The windows, driven offscreen.
class StokTopluPencereler : public StokTopluIsler {
protected:
    static void into(QLineEdit* alan, const QString& metin) {
        // The typed keys go to the widget in focus, and the selection makes them replace the old
        // text instead of adding to it.
        alan->setFocus();
        alan->selectAll();
        typeText(metin);
    }
};

TEST_P(StokTopluPencereler, PriceChangeRefusesRaisesTypesAndSavesOnlyOnYes) {
    fiyatliKart(1, 10, 20);
    fiyatliKart(2, 8, 30);
    // Expected messages are queued with their answers before the click that raises them;
    // allAnswered() at the end then shows that none was left over.
    ScriptedMessages m;
    TFStfiydegis F;
    ASSERT_TRUE(showActive(&F));
    EXPECT_EQ(F.Efiyatlar->currentText(), QStringLiteral("Satış Fiyatı - 1"));
    m.expect(QStringLiteral("Önce stok seçmelisiniz !.."));
    F.BArtir->click();
    F.BGetir->click();
    ASSERT_EQ(F.rows().rowCount(), 2);

    m.expect(QStringLiteral("Artırım oranını girmelisiniz !.."))
        .expect(QStringLiteral("Pozitif bir deger girmelisiniz !.."));
    // Set up before BArtir is clicked, since the click does not return while the dialog is open.
    driveNextModal([&](QDialog* d) {
        auto* O = static_cast<TFStfiydegoran*>(d);
        EXPECT_EQ(O->EAlinacak->currentText(), QStringLiteral("Satış Fiyatı - 1"));
        // The first F9 meets an empty rate and the second a negative one; after each message the
        // dialog stays open for another try.
        pressKey(Qt::Key_F9);
        into(O->EOran, QStringLiteral("-5"));
        pressKey(Qt::Key_F9);
        O->EAlinacak->setCurrentIndex(0); // "Alış Fiyatı - 1"
        into(O->EOran, QStringLiteral("10"));
        pressKey(Qt::Key_F9);
    });
    F.BArtir->click();
    // The rate was taken on the purchase prices, so 10 and 8 become 11 and 8.8 although the window
    // shows sale price 1.
    EXPECT_DOUBLE_EQ(yeniFiyat(1), 11);
    EXPECT_DOUBLE_EQ(yeniFiyat(2), 8.8);

    // A new price is typed with five decimals.
    F.grid()->setFocus();
    // Row 1 holds card 2. Typing on the current cell opens its editor, which indexWidget then
    // finds, and the number is typed with a decimal comma.
    F.grid()->setCurrentIndex(F.rows().index(1, F.rows().columnOf(QStringLiteral("Sayilan"))));
    typeText(QStringLiteral("12,34567"));
    auto* ed = qobject_cast<QLineEdit*>(F.grid()->indexWidget(F.grid()->currentIndex()));
    ASSERT_NE(ed, nullptr);
    pressKey(Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor hands its text over on the next turn
    EXPECT_DOUBLE_EQ(yeniFiyat(2), 12.34567);

    const QString soru = QStringLiteral("Yeni Fiyatları Kaydetmek İstiyormusunuz ?..");
    // Answer 2 declines: the card keeps 20 and both work rows stay, so the new prices are still
    // there for the next click.
    m.expect(soru, 2);
    F.BKaydet->click();
    EXPECT_DOUBLE_EQ(fiyat(1, 4), 20);
    EXPECT_EQ(isSatiri(), 2);
    m.expect(soru, 1);
    F.BKaydet->click();
    // The prices go to column 4, the one chosen in the window, even though the dialog raised them
    // from purchase price 1.
    EXPECT_DOUBLE_EQ(fiyat(1, 4), 11);
    EXPECT_DOUBLE_EQ(fiyat(2, 4), 12.34567);
    EXPECT_EQ(F.rows().rowCount(), 0);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StokTopluPencereler, RepricingWindowRefusesMissingAndForbiddenDates) {
    fiyatliKart(1, 3, 5);
    const int bugun = hareket(1, 1, 1, 1, 2, QDate::currentDate());
    ScriptedMessages m;
    TFStharfiyat F;
    ASSERT_TRUE(showActive(&F));
    EXPECT_EQ(F.Ebastar->date(), QDate::currentDate());
    EXPECT_EQ(F.EBittar->date(), QDate::currentDate());
    F.BKaydet->click(); // nothing chosen yet
    EXPECT_DOUBLE_EQ(hareketFiyati(bugun), 2);
    F.Ebastar->setDate({});
    m.expect(QStringLiteral("Başlangıç Tarihini Girmelisiniz !.."));
    F.BSec->click();
    F.Ebastar->setDate(QDate::currentDate());
    F.EBittar->setDate({});
    m.expect(QStringLiteral("Bitiş Tarihini Girmelisiniz !.."));
    F.BSec->click();
    // A date the user may not work on is refused.
    IzinBittar = QDate::currentDate().addDays(-1);
    // The range now ends today while the limit is yesterday, so it reaches one day too far.
    F.EBittar->setDate(QDate::currentDate());
    m.expect(QStringLiteral("Girebileceğiniz Tarih Sınırları ") + ormo::shortDateText(IzinBastar) +
             QStringLiteral(" İle ") + ormo::shortDateText(IzinBittar) +
             QStringLiteral(" Arasındadır !.. Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) "
                            "Programını Çalıştırın. Kullanıcı Tanımına Gelin. Düzelt Deyin. "
                            "Çalışma Bilgilerinde Tarih Aralığını Düzeltip. Kaydedin."));
    F.BSec->click();
    // The limit is not part of the window, so it has to be put back here or the next click would
    // be refused as well.
    IzinBittar = QDate(2100, 12, 31);
    EXPECT_EQ(F.rows().rowCount(), 0);
    F.BSec->click();
    ASSERT_EQ(F.rows().rowCount(), 1);
    F.BKaydet->click();
    EXPECT_DOUBLE_EQ(hareketFiyati(bugun), 5);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StokTopluPencereler, MergeWindowChecksAsksAndClearsBothSides) {
    fiyatliKart(3, 1, 2);
    fiyatliKart(7, 1, 2);
    hareket(7, 1, 4, 1, 3, QDate(2026, 3, 1));
    ScriptedMessages m;
    TFBirlestir F;
    ASSERT_TRUE(showActive(&F));
    EXPECT_EQ(F.Eski.Sirano->text(), QStringLiteral("0"));
    m.expect(QStringLiteral("Silinecek Stok Kartı Seçiniz !.."));
    F.BKaydet->click();
    // The pick stays in force until another replaces it, which is how the Yeni side later gets K7
    // as well.
    pick(QStringLiteral("K7"), 0);
    F.Eski.Sec->click();
    EXPECT_EQ(F.Eski.Sirano->text(), QStringLiteral("7"));
    EXPECT_EQ(F.Eski.Adi->text(), QStringLiteral("K7 Kartı"));
    EXPECT_EQ(F.Eski.Miktar->text(), QStringLiteral("4,00"));
    m.expect(QStringLiteral("Aktarılacak Stok Kartı Seçiniz !.."));
    F.BKaydet->click();
    // One card on both sides is refused before the question.
    F.Yeni.Sec->click();
    m.expect(QStringLiteral("Aynı Kartı Birleştiremezsiniz !.."));
    F.BKaydet->click();
    pick(QStringLiteral("K3"), 0);
    F.Yeni.Sec->click();
    const QString soru = QStringLiteral("Eski Stok Kartı Silmek İstediğinize Emin misiniz ?..");
    // Both answers other than 1 have to leave card 7 in place.
    for (int cevap : {2, 3}) {
        m.expect(soru, cevap);
        F.BKaydet->click();
    }
    EXPECT_EQ(count(QStringLiteral("Stokkart"), QStringLiteral("Stsirano = 7")), 1);
    m.expect(soru, 1);
    F.BKaydet->click();
    EXPECT_EQ(count(QStringLiteral("Stokkart"), QStringLiteral("Stsirano = 7")), 0);
    // Card 3 had no movements before, so the 4 on hand came with the one from card 7.
    EXPECT_DOUBLE_EQ(onHand(3), 4);
    // Card 7 no longer exists after the merge, so both sides go back to the empty state, key 0 and
    // no code.
    for (const TFBirlestir::Taraf* t : {&F.Eski, &F.Yeni}) {
        EXPECT_EQ(t->Sirano->text(), QStringLiteral("0"));
        EXPECT_TRUE(t->Kod->text().isEmpty());
    }
    // A cancelled pick leaves its side cleared.
    pick(QStringLiteral("K3"), 0);
    F.Yeni.Sec->click();
    // An empty code stands for leaving the picker without a choice; the K3 picked just before must
    // not remain.
    pick({}, 0);
    F.Yeni.Sec->click();
    EXPECT_EQ(F.Yeni.Sirano->text(), QStringLiteral("0"));
    EXPECT_TRUE(m.allAnswered());
}

} // namespace

// A TEST_P suite runs no case until it is instantiated, and a derived fixture is a suite of its
// own, so each needs its line. The coverage test is a plain TEST and needs none.
ORMO_COMPANY_BACKENDS(StokTopluIsler);
ORMO_COMPANY_BACKENDS(StokTopluPencereler);
ORMO_COMPANY_BACKENDS(StokKartBirlestirme);
