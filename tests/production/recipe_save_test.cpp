// The recipe service on both engines: what a save writes from the work table, copies, codes
// that two recipes may not share, the delete, a failure at every step, and a company whose
// work-order lines predate their key.

#include "production_fixture.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/schema_upgrade.h"
#include "platform/db/table_def.h"
#include "warehouse/production_tables.h"
#include "warehouse/recete_satirlari.h"
#include "warehouse/recete_servisi.h"

#include <QTemporaryDir>

using ormo::db::DbError;

namespace {

// Runs the recipe service against the company database that ProductionTest sets up, with set01
// giving a recipe of four lines and recete and satir building smaller ones. A case saves or
// deletes through ReceteServisi and then reads the tables back, lines through satirlar and single
// values through scalar. Where nothing may change, goruntu is taken before the call and compared
// after it.
class RecipeSave : public ProductionTest {};

UretsatKaydi yeniSatir(int Tur, int Stsirano, double Miktar) {
    UretsatKaydi s;
    UretsatTemizle(s);
    s.Tur = Tur;
    s.Satirmodu = 1;
    s.Miktar = Miktar;
    s.Stsirano = Stsirano;
    s.Gidersira = Tur == 3 ? Stsirano : 0;
    s.Urcins = Tur == 3 ? 3 : 0;
    return s;
}

} // namespace

TEST_P(RecipeSave, TheEditedLinesAreWrittenNumberedAndAddedThenRemovedOnesNot) {
    const int set = set01();
    ASSERT_GT(set, 0);
    EXPECT_EQ(satirlar(set),
              (QStringList{QStringLiteral("1:1:1:0:1"), QStringLiteral("2:1:2:0:2"),
                           QStringLiteral("3:2:3:0:1"), QStringLiteral("4:3:0:1:25")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT Sirano) FROM Uretsat")).toInt(), 4);

    // Loaded for an edit: the stored lines, the expense line by its type's code.
    ReceteSatirlariYukle(c(), set, false);
    const UretsatKaydi gider = ReceteSatiriOku(c(), 4);
    EXPECT_EQ(gider.Tur, 3);
    EXPECT_EQ(gider.Gidersira, 1);
    EXPECT_EQ(gider.Miktar, 25);
    EXPECT_EQ(gider.Stokadi, QStringLiteral("ISC"));
    // The highest line removed, then two lines added: numbers 5 and 6; one of them removed
    // again, and a changed line.
    ReceteSatiriSil(c(), 4);
    // Called without a line number, ReceteSatiriUygula adds a line and returns the number it gave.
    // The 4 just removed is not handed out again.
    EXPECT_EQ(ReceteSatiriUygula(c(), yeniSatir(1, 2, 3)), 5);
    EXPECT_EQ(ReceteSatiriUygula(c(), yeniSatir(3, 2, 40)), 6);
    ReceteSatiriSil(c(), 5);
    UretsatKaydi ikinci = ReceteSatiriOku(c(), 2);
    ikinci.Miktar = 4;
    ReceteSatiriUygula(c(), ikinci, 2);

    UretbasKaydi k;
    ormo::db::Query q(c());
    UretbasOku(set, q, k);
    // Mode 2 saves over the row UretbasOku just read; in the other cases 1 makes a new recipe and
    // 3 a copy.
    k.Kayitmodu = 2;
    const auto anahtarlar = [&] {
        return scalar(QStringLiteral("SELECT MAX(Sirano) FROM Uretsat")).toInt();
    };
    const int enBuyuk = anahtarlar();
    ReceteServisi(c()).ReceteKaydet(k, ReceteSatirlariOku(c()), {});
    EXPECT_EQ(satirlar(set),
              (QStringList{QStringLiteral("1:1:1:0:1"), QStringLiteral("2:1:2:0:4"),
                           QStringLiteral("3:2:3:0:1"), QStringLiteral("6:3:0:2:40")}));
    // Line 5 never took a key.
    EXPECT_EQ(anahtarlar(), enBuyuk + 1);
}

TEST_P(RecipeSave, ACopyIsANewRecipeWithNewLinesAndThePicturesTheSourceUnchanged) {
    QTemporaryDir d;
    const QString resim = d.filePath(QStringLiteral("set.png"));
    const int set = set01({resim});
    const QStringList kaynak = satirlar(set);

    UretbasKaydi k;
    ormo::db::Query q(c());
    UretbasOku(set, q, k);
    ReceteSatirlariYukle(c(), set, true);
    // k still carries the source's key here. Mode 3 makes the save give it a new one, and
    // afterwards the record stands at mode 1 with the copy's key.
    k.Kayitmodu = 3;
    k.Kod = QStringLiteral("SET-02");
    ReceteServisi(c()).ReceteKaydet(k, ReceteSatirlariOku(c()), ReceteResimleri(c(), set));
    EXPECT_NE(k.Sirano, set);
    EXPECT_EQ(k.Kayitmodu, 1);
    EXPECT_EQ(satirlar(k.Sirano), satirlar(set));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT Sirano) FROM Uretsat")).toInt(), 8);
    EXPECT_EQ(ReceteResimleri(c(), k.Sirano), QStringList{resim});

    // The source as it was, also once the copy is gone.
    EXPECT_EQ(ReceteServisi(c()).ReceteSil(k.Sirano), ReceteServisi::Silme::Silindi);
    EXPECT_EQ(satirlar(set), kaynak);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kod FROM Uretbas WHERE Sirano = :S"),
                     {{QStringLiteral("S"), set}})
                  .toString(),
              QStringLiteral("SET-01"));
    EXPECT_EQ(ReceteResimleri(c(), set), QStringList{resim});
}

TEST_P(RecipeSave, ACodeAnotherRecipeHasIsRefusedInEveryModeComparedTheTurkishWay) {
    const int set = set01();
    const int diger = recete(QStringLiteral("ışık-1"), {satir(1, 1, 1, 1)});
    const struct {
        int Mod;
        int Sirano;
        const char* Kod;
        bool Reddedilir;
    } durumlar[] = {
        {1, 0, "SET-01", true},  {3, 0, "set-01", true},    {2, diger, "SET-01", true},
        {1, 0, "IŞIK-1", true},  {2, set, "SET-01", false}, {2, set, "Set-01", false},
        {1, 0, "ISIK-1", false},
    };
    for (const auto& d : durumlar) {
        // Taken anew for each row, since accepted saves before it have changed the tables.
        const std::string once = goruntu();
        UretbasKaydi k;
        UretbasTemizle(k);
        k.Sirano = d.Sirano;
        // The table holds UTF-8 literals; reading them as Latin-1 would break Ş into two
        // characters.
        k.Kod = QString::fromUtf8(d.Kod);
        k.Aciklama = QStringLiteral("Deneme");
        k.Kayitmodu = d.Mod;
        try {
            ReceteServisi(c()).ReceteKaydet(k, {}, {});
            // Reached only when the save did not throw, so a row marked as refused fails here.
            EXPECT_FALSE(d.Reddedilir) << d.Kod << " " << d.Mod;
        } catch (const DbError& e) {
            EXPECT_TRUE(d.Reddedilir) << d.Kod << " " << d.Mod;
            EXPECT_EQ(e.message(), ReceteKoduMevcutMesaji());
            EXPECT_EQ(goruntu(), once) << d.Kod;
        }
    }
    // The new code of an edit frees the old one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kod FROM Uretbas WHERE Sirano = :S"),
                     {{QStringLiteral("S"), set}})
                  .toString(),
              QStringLiteral("Set-01"));
}

TEST_P(RecipeSave, ADeleteWaitsForNoWorkOrderAndLeavesThePictures) {
    const int set = set01({QStringLiteral("/yok/set.jpg")});
    const int diger = recete(QStringLiteral("R-2"), {satir(1, 1, 1, 1)});
    c().exec(QStringLiteral("INSERT INTO Urfbas (Sirano, Recete) VALUES (1, :R)"),
             {{QStringLiteral("R"), set}});
    const std::string once = goruntu();
    EXPECT_TRUE(ReceteUretimEmrindeVar(c(), set));
    EXPECT_EQ(ReceteServisi(c()).ReceteSil(set), ReceteServisi::Silme::EmirVar);
    EXPECT_EQ(goruntu(), once);

    c().exec(QStringLiteral("DELETE FROM Urfbas"));
    EXPECT_EQ(ReceteServisi(c()).ReceteSil(set), ReceteServisi::Silme::Silindi);
    EXPECT_EQ(ReceteServisi(c()).ReceteSil(set), ReceteServisi::Silme::Yok);
    EXPECT_TRUE(satirlar(set).isEmpty());
    EXPECT_EQ(satirlar(diger).size(), 1);
    EXPECT_EQ(ReceteResimleri(c(), set), QStringList{QStringLiteral("/yok/set.jpg")});
    // Its code is free again, and its key is not taken again.
    const int yeni = set01();
    // diger was made after set and has the higher key, so the new one lies above both. Were the
    // old key given out again, the picture rows left behind by the delete would show up under the
    // new recipe.
    EXPECT_GT(yeni, diger);
    EXPECT_TRUE(ReceteResimleri(c(), yeni).isEmpty());
}

TEST_P(RecipeSave, APictureListEditedKeepsTheRowsOfThePathsThatStay) {
    const int set = set01({QStringLiteral("/a.jpg"), QStringLiteral("/b.jpg")});
    // The row key of b.jpg before the edit. The list goes from a and b to b and c; a save that
    // deleted and rewrote the rows could give b.jpg another key.
    const QVariant b =
        scalar(QStringLiteral("SELECT Sirano FROM Receteresim WHERE Dizin = '/b.jpg'"));
    UretbasKaydi k;
    ormo::db::Query q(c());
    UretbasOku(set, q, k);
    k.Kayitmodu = 2;
    ReceteServisi(c()).ReceteKaydet(k, {}, {QStringLiteral("/b.jpg"), QStringLiteral("/c.jpg")});
    EXPECT_EQ(ReceteResimleri(c(), set),
              (QStringList{QStringLiteral("/b.jpg"), QStringLiteral("/c.jpg")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Sirano FROM Receteresim WHERE Dizin = '/b.jpg'")), b);
}

TEST_P(RecipeSave, AFailureAtAnyStepOfASaveOrADeleteLeavesNothing) {
    const int set = set01({QStringLiteral("/a.jpg")});
    const std::string once = goruntu();
    for (int adim = 1; adim <= 3; ++adim) {
        ReceteServisi s(c());
        // ArayaGir is called with the number of the step the service has reached; throwing from it
        // stands in for a database error there.
        s.ArayaGir = [adim](int n) {
            if (n == adim)
                throw DbError(QStringLiteral("deneme hatasi"));
        };
        UretbasKaydi k;
        UretbasTemizle(k);
        k.Kod = QStringLiteral("YENI");
        k.Aciklama = QStringLiteral("Yeni");
        k.Kayitmodu = 1;
        EXPECT_THROW(s.ReceteKaydet(k, {satir(1, 1, 1, 1)}, {QStringLiteral("/b.jpg")}), DbError);
        // The record must still have no key, or a retry would carry the key of a recipe that was
        // rolled back.
        EXPECT_EQ(k.Sirano, 0);
        // The delete is made to fail at steps 1 and 2, the save at 1 to 3.
        if (adim <= 2) {
            EXPECT_THROW(s.ReceteSil(set), DbError);
        }
        EXPECT_EQ(goruntu(), once) << adim;
    }
}

TEST_P(RecipeSave, TheRecordLayerReadsAndWritesWorkOrdersWhole) {
    UrfbasKaydi e;
    UrfbasTemizle(e);
    EXPECT_EQ(e.Tarih.date(), QDate::currentDate());
    EXPECT_FALSE(e.Bittar.isValid());
    e.Sirano = 7;
    e.Fisno = QStringLiteral("UE-1");
    e.Recete = 3;
    e.Durum = 2;
    e.Girdepo = 1;
    e.Cikdepo = 2;
    e.Miktar = 5;
    // 45 characters go in and 40 come back: the text is cut, not refused.
    e.Aciklama = QString(45, u'x');
    e.Tarih = QDateTime(QDate(2026, 3, 4), QTime(14, 30));
    ormo::db::Query ekle(c(), UrfbasEkleSql());
    UrfbasYaz(ekle, e);
    // Set outside the record; the update statement below must leave the 9 alone.
    c().exec(QStringLiteral("UPDATE Urfbas SET Muhfissira = 9"));
    UrfbasKaydi okunan;
    ormo::db::Query q(c());
    UrfbasOku(7, q, okunan);
    EXPECT_EQ(okunan.Bulundu, 1);
    EXPECT_EQ(okunan.Tarih, e.Tarih);
    EXPECT_EQ(okunan.Aciklama, QString(40, u'x'));
    EXPECT_EQ(okunan.SakliDurum, 2);
    EXPECT_EQ(okunan.SakliGirdepo, 1);
    EXPECT_EQ(okunan.SakliCikdepo, 2);
    okunan.Durum = 1;
    ormo::db::Query duzelt(c(), UrfbasDuzeltSql());
    UrfbasYaz(duzelt, okunan);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Muhfissira FROM Urfbas")).toInt(), 9);

    UrfsatKaydi l;
    l.Sirano = 1;
    l.Urembasno = 7;
    l.Stsirano = 2;
    l.Tip = 1;
    l.Stharno = 55;
    ormo::db::Query satirEkle(c(), UrfsatEkleSql());
    UrfsatYaz(satirEkle, l);
    // A 0 has to overwrite the stored 55 and not be passed over as an empty value.
    l.Stharno = 0; // the movement reversed
    ormo::db::Query satirDuz(c(), UrfsatDuzeltSql());
    UrfsatYaz(satirDuz, l);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Stharno FROM Urfsat WHERE Sirano = 1")).toInt(), 0);
    // A key without a row leaves the record.
    UrfbasOku(99, q, okunan);
    EXPECT_EQ(okunan.Bulundu, -1);
    EXPECT_EQ(okunan.Fisno, QStringLiteral("UE-1"));
    UrfbasSil(7, q);
    // UrfbasSil removes the header row and leaves the order's line.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Urfsat")).toInt(), 1);
}

TEST_P(RecipeSave, ACompanyWithTheWorkOrderLinesOfBeforeUpgrades) {
    c().exec(QStringLiteral("DROP TABLE Urfsat"));
    c().exec(QStringLiteral("CREATE TABLE Urfsat (Urembasno INTEGER, Tip INTEGER, Stsirano "
                            "INTEGER, Miktar DOUBLE, Fiyat DOUBLE)"));
    c().exec(QStringLiteral("INSERT INTO Urfsat (Urembasno, Tip, Stsirano, Miktar, Fiyat) VALUES "
                            "(1, 1, 1, 2, 10), (1, 2, 3, 1, 0)"));
    ormo::db::Schema s;
    UretimTablolariTanimla(s);
    ormo::db::upgradeSchema(c(), s);
    // Both old rows get 0 in the added columns; a NULL would not match the comparison.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Urfsat WHERE Sirano = 0 AND Stharno = 0"))
                  .toInt(),
              2);
    // 2 × 10 + 1 × 0 = 20, so quantities and prices came through the upgrade.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Miktar * Fiyat) FROM Urfsat")).toDouble(), 20);
}

ORMO_COMPANY_BACKENDS(RecipeSave);
