/*
 * Tests how a stored invoice is read back and loaded into the work tables. ucSatirliFatura() saves
 * an invoice through the inherited fixture, okunan() reads its header and FaturaSatirlariniYukle()
 * fills the work tables by mode: 1 leaves empty lines, 2 and 4 load for editing, 3 copies and 5
 * copies a share. The tests then count the work rows or compare them with the stored ones, and
 * some save the result again through kaydet(). A load replaces what the tables held, which lets a
 * test run several in a row.
 */
#include "fatura_kayit_fixture.h"

#include "invoicing/fatura_satir_yukle.h"
#include "invoicing/fatura_tipleri.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/counters_keys_barcodes.h"
#include "workdb/work_tables.h"

#include <gtest/gtest.h>
#include <vector>

using ormo::db::Query;

namespace {

class FaturaYukleme : public FaturaKayitTest {
protected:
    // The base class may skip the test and leave c_ null, so IsSkipped() has to be asked before
    // the first use of c().
    void SetUp() override {
        FaturaKayitTest::SetUp();
        if (IsSkipped())
            return;
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        for (const char* ad : {"Renkler", "Bedensatir", "Kdvorans"})
            ormo::db::createTable(c(), *sema.find(QString::fromLatin1(ad)));
        ormo::db::Schema is;
        FaturaCalismaTablolariTanimla(is);
        ormo::db::createTable(c(), *is.find(QStringLiteral("Dfatasil")), true);
        // The ids match the Stokrenk row that ucSatirliFatura() writes: colour 4 and size 6.
        // Stokrenk's Bedenno refers to Bedensatir's Sirano, 6, not to its Bedenno column, which is
        // 1.
        c().exec(QStringLiteral("INSERT INTO Renkler (Sirano, Kod) VALUES (4, 'KIRMIZI')"));
        c().exec(QStringLiteral(
            "INSERT INTO Bedensatir (Sirano, Bedenno, Satir, Bedenadi) VALUES (6, 1, 2, 'M')"));
    }

    int veritabTipi() const { return GetParam() == TestBackend::MariaDb ? 3 : 1; }

    // A sales invoice of lines of S1, S2, S3 (quantity, price) with a colour/size movement on
    // line 1; its id.
    int ucSatirliFatura(const std::vector<std::pair<double, double>>& Satirlar = {{2, 10},
                                                                                  {3, 20},
                                                                                  {1, 100}},
                        double Kdv = 18) {
        // baslik() comes first because it empties the work tables; the id in f.Sirano is there
        // only after kaydet().
        FaturaBilgi f = baslik(2);
        int kartNo = 0;
        // Line 2 in the card's second unit, so its base quantity differs from its quantity.
        for (const auto& [miktar, fiyat] : Satirlar) {
            // One counter serves as card and line number, so a call can pass three lines at most:
            // the fixture has three cards.
            ++kartNo;
            satir(kartNo, miktar, fiyat, Kdv, 0,
                  {{QStringLiteral("Dfbirim"),
                    kartNo == 2 ? QStringLiteral("KOLİ") : QStringLiteral("ADET")}});
        }
        toplamla(f);
        kaydet(f, kayit(1));
        c().exec(
            QStringLiteral("INSERT INTO Stokrenk (Fisno, Fistipi, Stsirano, Renkno, Bedenno, "
                           "Satirno, Depono, Giren, Cikan) VALUES (:F, 1, 1, 4, 6, 1, 1, 0, 2)"),
            {{QStringLiteral("F"), f.Sirano}});
        return f.Sirano;
    }

    // The stored header as an opener reads it, with its type.
    FaturaBilgi okunan(int Sirano) {
        FaturaBilgi f;
        FaturaTemizle(f);
        Query q(c());
        FaturaGetir(veritabTipi(), Sirano, q, f);
        EXPECT_EQ(f.Bulundu, 1);
        Query k(c());
        FaturaTipleriniAc(k);
        while (!k.eof() && k.asInt(QStringLiteral("Fattip")) != f.Ftur)
            k.next();
        FaturaTipYukle(k, f);
        return f;
    }

    QString w(const char* tablo) { return c().work(QString::fromLatin1(tablo)); }
    int sayac(const char* tablo, const QString& kosul = QStringLiteral("1 = 1")) {
        return satirSayisi(w(tablo), kosul);
    }
};
FATURA_BACKENDS(FaturaYukleme);

// Kinds 1, 2 and 3 are tried on the same backend. For an id that is not stored, Bulundu becomes
// 255 and the header keeps what it held, which the text KALIR shows.
TEST_P(FaturaYukleme, ReadsAStoredHeaderForEveryKindACompanyOpensWith) {
    const int id = ucSatirliFatura();
    for (int tip : {1, 2, 3}) {
        FaturaBilgi f;
        FaturaTemizle(f);
        Query q(c());
        FaturaGetir(tip, id, q, f);
        EXPECT_EQ(f.Bulundu, 1) << tip;
        EXPECT_EQ(f.Sirano, id);
    }
    FaturaBilgi f;
    FaturaTemizle(f);
    f.Fbelgeno = QStringLiteral("KALIR");
    Query q(c());
    FaturaGetir(veritabTipi(), id + 1, q, f);
    EXPECT_EQ(f.Bulundu, 255);
    EXPECT_EQ(f.Fbelgeno, QStringLiteral("KALIR"));
}

// What each mode leaves in the work tables, loaded one after another over the same tables.
TEST_P(FaturaYukleme, FillsTheWorkTablesPerMode) {
    const int id = ucSatirliFatura();
    c().exec(QStringLiteral("UPDATE Fatsatir SET Fssipno = 9 WHERE FsSatirno = 2"));
    c().exec(QStringLiteral("UPDATE Fatsatir SET Fssipno = 7 WHERE FsSatirno <> 2"));
    c().exec(QStringLiteral("INSERT INTO Fatirsno (Faturano, Irsaliyeno) VALUES (:F, :I)"),
             {{QStringLiteral("F"), id}, {QStringLiteral("I"), QStringLiteral("İ-1 10.03.2026")}});
    const int fatirsno = deger(QStringLiteral("SELECT Sirano FROM Fatirsno WHERE Faturano = :F"),
                               {{QStringLiteral("F"), id}})
                             .toInt();
    const FaturaBilgi f = okunan(id);

    struct Durum {
        int mod, kayitTipi;
        bool duzeltme; // loaded with the stored ids, as loaded and with the movement ids
        // Durum expected on the colour row: 0 stands for no row at all, 1 for a copied row, 2 for
        // a stored one. Mode 2 runs again at the end to show that the loads before it leave
        // nothing behind.
        int renkDurumu;
    } const durumlar[] = {
        {2, 2, true, 2}, {1, 1, false, 0}, {3, 1, false, 1}, {4, 2, true, 2}, {2, 2, true, 2}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.mod);
        const FaturaYuklemeSonucu s = FaturaSatirlariniYukle(c(), d.mod, f);
        const int satirlar = d.mod == 1 ? 0 : 3;
        EXPECT_EQ(s.KayitTipi, d.kayitTipi);
        EXPECT_EQ(sayac("Dfatsatir", QStringLiteral("Dfstsirano <> 0")), satirlar);
        EXPECT_EQ(sayac("Dfatsatir", QStringLiteral("Dfsirano <> 0")), d.duzeltme ? 3 : 0);
        if (d.duzeltme) {
            EXPECT_EQ(satirSayisi(w("Dfatsatir"),
                                  QStringLiteral("Dfsirano IN (SELECT FsSirano FROM Fatsatir "
                                                 "WHERE Ffatsirano = :F)"),
                                  {{QStringLiteral("F"), id}}),
                      3);
        }
        // Two empty lines after the last one, and the next number after them.
        EXPECT_EQ(sayac("Dfatsatir"), satirlar + 2);
        // With three lines the empty ones are 4 and 5 and the counter stands at 6; mode 1 gives 1,
        // 2 and 3.
        EXPECT_EQ(sayac("Dfatsatir", QStringLiteral("Dfstsirano = 0 AND Dfsatirno > ") +
                                         QString::number(satirlar)),
                  2);
        EXPECT_EQ(deger(QStringLiteral("SELECT MAX(Dfsatirno) FROM ") + w("Dfatsatir")).toInt(),
                  satirlar + 2);
        EXPECT_EQ(s.SatirSayaci, satirlar + 3);
        // The condition also covers the two empty lines, which must get values rather than nulls.
        EXPECT_EQ(sayac("Dfatsatir", QStringLiteral("Dfstokkod IS NULL OR Dffiyat IS NULL OR "
                                                    "Dflottar IS NULL OR Dfdegismis IS NULL")),
                  0);
        // Dfatasil keeps the original lines for an edit; a new invoice or a copy has no originals
        // to keep.
        EXPECT_EQ(sayac("Dfatasil"), d.duzeltme ? 3 : 0);
        EXPECT_EQ(sayac("Drenksatir"), d.renkDurumu == 0 ? 0 : 1);
        if (d.renkDurumu != 0) {
            Query r(c(), QStringLiteral("SELECT * FROM ") + w("Drenksatir"));
            r.open();
            EXPECT_EQ(r.asInt(QStringLiteral("Durum")), d.renkDurumu);
            EXPECT_EQ(r.asInt(QStringLiteral("Fatsatirno")), 1);
            EXPECT_EQ(r.asText(QStringLiteral("Renkkod")), QStringLiteral("KIRMIZI"));
            EXPECT_EQ(r.asText(QStringLiteral("Bedenadi")), QStringLiteral("M"));
            EXPECT_EQ(r.asDouble(QStringLiteral("Miktar")), 2);
            EXPECT_EQ(r.asDouble(QStringLiteral("OldMiktar")), 2);
            // A copied colour row has no movement of its own yet, so Hareketno is 0; an edit keeps
            // the stored movement's id.
            EXPECT_EQ(r.asInt(QStringLiteral("Hareketno")) != 0, d.duzeltme);
        }
        EXPECT_EQ(s.FatirsnoSirano, d.duzeltme ? fatirsno : 0);
        EXPECT_EQ(s.Irsaliyeno, d.duzeltme ? QStringLiteral("İ-1 10.03.2026") : QString());
        const std::vector<int> siparisler =
            d.duzeltme ? std::vector<int>{7, 9} : std::vector<int>{};
        EXPECT_EQ(s.Siparisler, siparisler);
    }
}

// Each work-table column against the stored line and its card.
TEST_P(FaturaYukleme, TakesEveryColumnFromTheLineAndItsCard) {
    const int id = ucSatirliFatura();
    FaturaSatirlariniYukle(c(), 2, okunan(id));
    Query d(c(), QStringLiteral("SELECT * FROM ") + w("Dfatsatir") +
                     QStringLiteral(" WHERE Dfsatirno = 2"));
    d.open();
    Query s(c(), QStringLiteral("SELECT * FROM Fatsatir WHERE Ffatsirano = :F AND FsSatirno = 2"));
    s.bind(QStringLiteral("F"), id);
    s.open();
    const std::vector<std::pair<const char*, const char*>> ayni = {
        {"Dfsirano", "FsSirano"},      {"Dfstsirano", "FsStsirano"}, {"Dfmiktar", "FsMiktar"},
        {"Dffiyat", "FsFiyat"},        {"Dforgfiyat", "FsFiyat"},    {"Dfasilmik", "Fsasilmik"},
        {"Dfaratutar", "FsAratutar"},  {"Dfkdvoran", "FsKdvoran"},   {"Dfkdvtutar", "FsKdvtutar"},
        {"Dftutar", "FsTutar"},        {"Dfstharno", "Fsstharno"},   {"Dfoldsatirno", "FsSatirno"},
        {"Dfoldstno", "FsStsirano"},   {"Dfoldmiktar", "Fsasilmik"}, {"Dfoldfiyat", "FsFiyat"},
        {"Dfoldstharno", "Fsstharno"}, {"Dfdepo", "Fsdepo"},         {"Dfiskoran", "Fsiskor"},
        {"Dfisktutar", "Fsisktop"},
    };
    for (const auto& [df, fs] : ayni)
        EXPECT_EQ(d.asDouble(QString::fromLatin1(df)), s.asDouble(QString::fromLatin1(fs))) << df;
    // Without this, the comparison of Dfstharno above would also hold if both sides were 0.
    EXPECT_NE(d.asInt(QStringLiteral("Dfstharno")), 0);
    EXPECT_EQ(d.asText(QStringLiteral("Dfstokkod")), QStringLiteral("S2"));
    EXPECT_EQ(d.asText(QStringLiteral("Dfbirim")), QStringLiteral("KOLİ"));
    EXPECT_EQ(d.asDouble(QStringLiteral("Dfasilmik")), 15);
    EXPECT_EQ(d.asText(QStringLiteral("Dfbirim1")), QStringLiteral("ADET"));
    EXPECT_EQ(d.asText(QStringLiteral("Dfbirim2")), QStringLiteral("KOLİ"));
    EXPECT_EQ(d.asDouble(QStringLiteral("Dfbir2mik")), 5); // the card's Birim2kar
    EXPECT_EQ(d.asDouble(QStringLiteral("Dfmevcut")),
              kart(QStringLiteral("Alinan"), 2) - kart(QStringLiteral("Satilan"), 2));
    // Stock on hand is bought minus sold: 0 - 15 = -15. It already includes this invoice, whose
    // save moved the stock, and is not cut off at zero.
    EXPECT_EQ(d.asDouble(QStringLiteral("Dfmevcut")), -15);
    EXPECT_EQ(d.asInt(QStringLiteral("Dfdegismis")), 0);
}

// Loaded lines saved again unchanged leave the invoice, its movements and the cards as they
// were; a copy saved becomes a second invoice of its own.
TEST_P(FaturaYukleme, LoadedLinesSaveBackUnchangedAndCopiesSaveAsNew) {
    const int id = ucSatirliFatura();
    FaturaBilgi f = okunan(id);
    const double tutar = f.Ftutar;
    FaturaSatirlariniYukle(c(), 2, f);
    // Saved as an edit, the loaded lines must land on the rows they came from: the counts below
    // would grow if they were added again.
    kaydet(f, kayit(2));
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatsatir")), 3);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 3);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokrenk")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ftutar FROM Fatura")), tutar);

    FaturaBilgi k = okunan(id);
    const FaturaYuklemeSonucu s = FaturaSatirlariniYukle(c(), 3, k);
    // k still has the original's number and key; the copy gets its own before it is saved as a new
    // invoice.
    k.Fbelgeno = QStringLiteral("K1");
    k.Keyvalue = KeyvalueUret();
    FaturaKayit girdi = kayit(s.KayitTipi);
    kaydet(k, girdi);
    EXPECT_NE(k.Sirano, id);
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatsatir"), QStringLiteral("Ffatsirano = :F"),
                          {{QStringLiteral("F"), id}}),
              3);
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatsatir")), 6);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 6);
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokrenk"), QStringLiteral("Fisno = :F"),
                          {{QStringLiteral("F"), k.Sirano}}),
              1);
    for (int kartNo = 1; kartNo <= 3; ++kartNo)
        kartTutarli(kartNo);
    // Two invoices with 3 KOLİ each sell 2 * 15 = 30; the unchanged save in between added nothing.
    EXPECT_EQ(kart(QStringLiteral("Satilan"), 2), 30);
}

// A copy is a new invoice of its own: its lines neither come from the original's delivery
// notes and orders nor own its stock movements, so saving it moves stock for every line.
TEST_P(FaturaYukleme, ACopyDropsTheDeliveryNoteAndOrderLinksOfItsLines) {
    const int id = ucSatirliFatura();
    // The links are filled in first so that the zeros found after the copy mean something. Loading
    // the same invoice in mode 2 then shows that an edit keeps them.
    c().exec(QStringLiteral("UPDATE Fatsatir SET Fsirsno = 7, Fsirsbelno = 'I7', Fssipno = 3, "
                            "Fssipsirano = 5, Fslotkaynak = 1 WHERE FsSatirno = 1"));
    FaturaSatirlariniYukle(c(), 3, okunan(id));
    EXPECT_EQ(sayac("Dfatsatir", QStringLiteral("Dfirsno <> 0 OR Dfsipno <> 0 OR Dfsipsirano <> 0 "
                                                "OR Dflotkaynak <> 0 OR Dfstharno <> 0 OR "
                                                "Dfoldstharno <> 0 OR Dfirsbelno <> ''")),
              0);
    FaturaSatirlariniYukle(c(), 2, okunan(id));
    EXPECT_EQ(sayac("Dfatsatir", QStringLiteral("Dfirsno = 7 AND Dfsipno = 3")), 1);
}

TEST_P(FaturaYukleme, LoadsALineWhoseCardWasDeleted) {
    const int id = ucSatirliFatura();
    // The card goes after the save, since saving the invoice moves stock on it. The loaded line
    // keeps card id 2 and its quantity, while the card's texts come back empty.
    c().exec(QStringLiteral("DELETE FROM Stokkart WHERE Stsirano = 2"));
    FaturaSatirlariniYukle(c(), 2, okunan(id));
    EXPECT_EQ(sayac("Dfatsatir", QStringLiteral("Dfstsirano <> 0")), 3);
    Query d(c(), QStringLiteral("SELECT * FROM ") + w("Dfatsatir") +
                     QStringLiteral(" WHERE Dfsatirno = 2"));
    d.open();
    EXPECT_EQ(d.asInt(QStringLiteral("Dfstsirano")), 2);
    // Null and empty text are different outcomes, so the column is tested for null before its text
    // is compared.
    EXPECT_FALSE(d.isNull(QStringLiteral("Dfstokkod")));
    EXPECT_EQ(d.asText(QStringLiteral("Dfstokkod")), QString());
    EXPECT_EQ(d.asText(QStringLiteral("Dfstokadi")), QString());
    EXPECT_EQ(d.asDouble(QStringLiteral("Dfmiktar")), 3);
}

// Three lines of 100 without VAT (total 300) copied for an account with a special share.
TEST_P(FaturaYukleme, CutsACopyToTheAccountsSpecialShare) {
    const int id = ucSatirliFatura({{1, 100}, {1, 100}, {1, 100}}, 0);
    ASSERT_EQ(sayi(QStringLiteral("SELECT Ftutar FROM Fatura")), 300);
    c().exec(QStringLiteral("UPDATE Stokkart SET Kdvorani = '1'"));
    c().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani) VALUES ('1', 18)"));
    // Share of 300 and the lines that remain: 50 percent is 150, and two lines of 100 are needed
    // to reach it; 100 percent needs three; 10 percent is 30, which the first line already covers.
    // The line that crosses the share stays whole.
    struct Durum {
        int oran, kalan;
    } const durumlar[] = {{50, 2}, {100, 3}, {10, 1}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.oran);
        c().exec(QStringLiteral("UPDATE Carikart SET Ozfatoran = :O WHERE Crsirano = 1"),
                 {{QStringLiteral("O"), d.oran}});
        const FaturaYuklemeSonucu s = FaturaSatirlariniYukle(c(), 5, okunan(id));
        EXPECT_EQ(s.KayitTipi, 1);
        EXPECT_EQ(sayac("Dfatsatir", QStringLiteral("Dfstsirano <> 0")), d.kalan);
        // With the highest number equal to the count, the kept lines are numbered from 1 without
        // gaps.
        EXPECT_EQ(deger(QStringLiteral("SELECT MAX(Dfsatirno) FROM ") + w("Dfatsatir") +
                        QStringLiteral(" WHERE Dfstsirano <> 0"))
                      .toInt(),
                  d.kalan);
        EXPECT_EQ(sayac("Dfatsatir"), d.kalan + 2);
        // The kept lines had no VAT rate: they take their card's and are recalculated.
        EXPECT_EQ(sayac("Dfatsatir",
                        QStringLiteral("Dfstsirano <> 0 AND Dfkdvoran = 18 AND Dftutar = 118")),
                  d.kalan);
        EXPECT_EQ(sayac("Dfatsatir", QStringLiteral("Dfsirano <> 0")), 0);
        EXPECT_EQ(sayac("Dfatasil"), 0);
    }
}

} // namespace
