/*
 * Runs the functions behind the small definition tables, scale rules, exchange rates and unit sets
 * against a real database and checks the rows they leave. The fixture creates the two extra tables
 * that the rate and unit tests need, and its helpers read a column or add a stock card. Within a
 * test the steps build on each other: keys, duplicates and imports are judged against the rows
 * that earlier steps stored.
 */
#include "patterns_fixture.h"
#include "platform/db/query.h"
#include "shell/definitions/birim_setleri.h"
#include "shell/definitions/kucuk_tanimlar.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/doviz_kurlari.h"
#include "shell/util/lookups_rates.h"

#include <gtest/gtest.h>

namespace {

// Builds a unit set with its factors worked out by BirimCarpani, as "/" with 1000 gives 0.001. The
// last argument, 0, becomes the factor when no direction is given.
BirimSeti set(const char* b1, const char* b2 = "", const char* c2 = "", double m2 = 0,
              const char* b3 = "", const char* c3 = "", double m3 = 0) {
    BirimSeti s;
    s.Birim1 = QString::fromUtf8(b1);
    s.Birim2 = QString::fromUtf8(b2);
    s.Birim2ces = QString::fromUtf8(c2);
    s.Birim2mik = m2;
    s.Birim2kar = BirimCarpani(s.Birim2ces, m2, 0);
    s.Birim3 = QString::fromUtf8(b3);
    s.Birim3ces = QString::fromUtf8(c3);
    s.Birim3mik = m3;
    s.Birim3kar = BirimCarpani(s.Birim3ces, m3, 0);
    return s;
}

class SmallDefinitions : public PatternsTest {
protected:
    void SetUp() override {
        PatternsTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here before tables are created.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Dovkur", "Stokkart"});
    }
    // Collects the first field of each row as text, so that values and their order are compared in
    // one expectation.
    QStringList column(const QString& sql) {
        ormo::db::Query q(db(), sql);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out;
    }
    // Adds a stock card whose second unit is held as a multiplication: :M fills both the quantity
    // and the factor, so "Gram" with 0.001 is stored as "*" 0.001. A factor of 0 leaves the
    // direction empty.
    void card(int key, const char* unit, const char* unit2 = "", double factor2 = 0) {
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Birim, Birim2, "
                                 "Birim2ces, Birim2mik, Birim2kar) VALUES (:K, :C, :B, :B2, "
                                 ":Y, :M, :M)"),
                  {{QStringLiteral("K"), key},
                   {QStringLiteral("C"), QStringLiteral("S%1").arg(key)},
                   {QStringLiteral("B"), QString::fromUtf8(unit)},
                   {QStringLiteral("B2"), QString::fromUtf8(unit2)},
                   {QStringLiteral("Y"), factor2 > 0 ? QStringLiteral("*") : QString()},
                   {QStringLiteral("M"), factor2}});
    }
};

TEST_P(SmallDefinitions, PresetsComeOnceWithTheNextKeysAndNewRowsTakeTheirOwnKeys) {
    const KucukTanimTablosu& is = *KucukTanimTablosuBul(QStringLiteral("Percalbol"));
    EXPECT_EQ(OnDegerleriEkle(db(), is), 7);
    EXPECT_EQ(
        column(QStringLiteral("SELECT Aciklama FROM Percalbol ORDER BY Sirano")),
        (QStringList{"Satış", "Pazarlama", "Muhasebe", "Yönetim", "Üretim", "Temizlik", "Mutfak"}));
    EXPECT_EQ(OnDegerleriEkle(db(), is), 0);
    // A preset whose text was changed comes back, with a key no row had.
    TanimSatiriYaz(db(), is, 1, {{QStringLiteral("Aciklama"), QStringLiteral("Satış Bölümü")}});
    TanimSatiriSil(db(), is, 7);
    // Presets are matched by their text. "Satış" is missing because row 1 now reads otherwise, and
    // "Mutfak" because row 7 was deleted, so two are added.
    EXPECT_EQ(OnDegerleriEkle(db(), is), 2);
    // Key 7 is not given out again although its row is gone; the highest remaining key plus one
    // would have led to 7 and 8.
    EXPECT_EQ(column(QStringLiteral("SELECT Sirano FROM Percalbol WHERE Aciklama IN ('Satış', "
                                    "'Mutfak') ORDER BY Sirano")),
              (QStringList{"8", "9"}));

    const KucukTanimTablosu& doviz = *KucukTanimTablosuBul(QStringLiteral("Dovizler"));
    const int bos = TanimSatiriEkle(db(), doviz);
    const int usd = TanimSatiriEkle(db(), doviz);
    EXPECT_EQ(usd, bos + 1);
    TanimSatiriYaz(db(), doviz, usd,
                   {{QStringLiteral("Dovkod"), QStringLiteral("USD")},
                    {QStringLiteral("Dovacik"), QStringLiteral("Amerikan Doları")}});
    const std::vector<Doviz> l = DovizListesi(db()); // a currency without a code is left out
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Sirano, usd);
    EXPECT_EQ(count(QStringLiteral("Dovizler")), 2);
}

TEST_P(SmallDefinitions, AScaleRuleIsFoundByItsValuesAndOnlyOneOfEqualRowsChanges) {
    ormo::db::Connection& genel = Dm->DBK_Zodozezel;
    const KantarKurali a{QStringLiteral("27"), 7, 5, 1000};
    KantarKuraliEkle(genel, a);
    KantarKuraliEkle(genel, a);
    // Both stored rows equal the old values, and the call gets no key to tell them apart. One must
    // become 28 while the other stays 27.
    KantarKuraliDuzelt(genel, a, {QStringLiteral("28"), 6, 5, 100});
    auto kodlar = [&] {
        ormo::db::Query q(genel, QStringLiteral("SELECT Baskodu FROM Kantar ORDER BY Baskodu"));
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out;
    };
    EXPECT_EQ(kodlar(), (QStringList{"27", "28"}));
    KantarKuraliSil(genel, a);
    EXPECT_EQ(kodlar(), (QStringList{"28"}));
}

TEST_P(SmallDefinitions, OneRateSetPerCurrencyAndDayWhichTheLookupFinds) {
    const QDate gun(2024, 3, 5);
    DovizKuru k{gun, 2, QStringLiteral("USD"), {32.1, 32.4, 0, 0, 0}};
    EXPECT_TRUE(DovizKuruEkle(db(), k));
    // The third argument counts the rates from 1, so 2 asks for Kur[1], which is 32.4.
    EXPECT_DOUBLE_EQ(DovizKuruGetir(Dm->QK_Temp, QStringLiteral("2"), 2, gun), 32.4);
    k.Kur[1] = 40;
    EXPECT_FALSE(DovizKuruEkle(db(), k)); // the same currency and day
    EXPECT_TRUE(DovizKuruGirilmis(db(), 2, gun));
    k.Tarih = gun.addDays(1);
    EXPECT_TRUE(DovizKuruEkle(db(), k)); // another day
    k.Dovsira = 3;
    k.Dovcins = QStringLiteral("EUR");
    EXPECT_TRUE(DovizKuruEkle(db(), k)); // another currency that day
    EXPECT_EQ(count(QStringLiteral("Dovkur")), 3);
    // The lowest key belongs to the first set stored, the dollar rates of gun. The next day's
    // dollar rates stay, so the check that follows also proves that the day counts.
    DovizKuruSil(db(), scalar(QStringLiteral("SELECT MIN(Sirano) FROM Dovkur")).toInt());
    EXPECT_FALSE(DovizKuruGirilmis(db(), 2, gun));
}

TEST_P(SmallDefinitions, UnitSetsAreCheckedInOrderSavedAndImportedFromTheCards) {
    struct Case {
        const char* name;
        BirimSeti set;
        QString message;
    };
    const QString b2 = QStringLiteral("2. Birim değerlerini dikkatli yazın.");
    const QString b3 = QStringLiteral("3. Birim değerlerini dikkatli yazın.");
    // Each faulty set must give the message of the first rule it breaks; an empty message means
    // the set is accepted.
    const Case cases[] = {
        {"main unit only", set("Kg"), {}},
        {"third without second", set("Kg", "", "", 0, "Ton", "*", 1000),
         "Lütfen önce Birim-2 yi tanımlayınız."},
        {"second as main", set("Kg", "Kg", "*", 1), "1.Birim ile 2.Birim aynı. Lütfen Değiştirin."},
        {"second without direction", set("Kg", "Gram", "", 1000), b2},
        {"second of quantity 0", set("Kg", "Gram", "/", 0), b2},
        {"third as second", set("Kg", "Gram", "/", 1000, "Gram", "*", 1),
         "2.Birim ile 3.Birim aynı. Lütfen Değiştirin."},
        {"third as main", set("Kg", "Gram", "/", 1000, "Kg", "*", 1),
         "1.Birim ile 3.Birim aynı. Lütfen Değiştirin."},
        {"third without quantity", set("Kg", "Gram", "/", 1000, "Ton", "*", 0), b3},
        {"names compare as typed", set("Kg", "kg", "*", 1), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number before the set tells a new set (1) from a changed one (2).
        EXPECT_EQ(BirimSetiKontrol(db(), 1, c.set).Mesaj, c.message);
    }
    // With "*" the factor is the quantity, with "/" its reciprocal, 1 / 1000 = 0.001. The third
    // argument counts only when the direction is empty: "*" with quantity 0 gives 0, not 7.
    EXPECT_DOUBLE_EQ(BirimCarpani(QStringLiteral("*"), 12, 0), 12);
    EXPECT_DOUBLE_EQ(BirimCarpani(QStringLiteral("/"), 1000, 0), 0.001);
    EXPECT_DOUBLE_EQ(BirimCarpani(QString(), 5, 7), 7);
    EXPECT_DOUBLE_EQ(BirimCarpani(QStringLiteral("*"), 0, 7), 0);

    BirimSeti koli = set("Adet", "Koli", "*", 12);
    // The save puts the new key into koli, which the later change and the reading back depend on.
    ASSERT_TRUE(BirimSetiKaydet(db(), 1, koli));
    EXPECT_GT(koli.Sirano, 0);
    BirimSeti ayni = set("ADET");
    // Against the stored sets letter case is ignored, so "ADET" clashes with "Adet", whereas
    // inside one set "Kg" and "kg" may stand together.
    EXPECT_EQ(BirimSetiKontrol(db(), 1, ayni).Mesaj, QStringLiteral("Tanımlı Birim !.."));
    EXPECT_FALSE(BirimSetiKaydet(db(), 1, ayni)); // checked again inside the save
    koli.Birim2mik = 24;
    EXPECT_TRUE(BirimSetiKontrol(db(), 2, koli).Mesaj.isEmpty()); // its own main unit
    ASSERT_TRUE(BirimSetiKaydet(db(), 2, koli));
    BirimSeti okunan;
    ASSERT_TRUE(BirimSetiOku(db(), koli.Sirano, okunan));
    EXPECT_DOUBLE_EQ(okunan.Birim2mik, 24);

    // Card 5 goes in before card 3, so taking the first inserted card would give "Gram" and fail
    // the check below.
    card(5, "Kg", "Gram", 0.001);
    card(3, "Kg", "Ton", 1000); // the lowest key of the unit gives the set
    card(4, "Metre");
    card(6, "");
    card(7, "adet", "Paket", 10); // a set exists for this unit already
    // Cards 3 and 5 share one set for "Kg" and card 4 gives one for "Metre". Card 6 has no unit
    // and "adet" on card 7 matches the stored "Adet", which leaves two.
    EXPECT_EQ(TanimliBirimleriAktar(db()), 2);
    EXPECT_EQ(TanimliBirimleriAktar(db()), 0);
    EXPECT_EQ(column(QStringLiteral("SELECT Birim2 FROM Stokbirim WHERE Birim1 = 'Kg'")),
              QStringList{"Ton"});
    EXPECT_EQ(BirimSetleri(db()).size(), 3u);
}

ORMO_COMPANY_BACKENDS(SmallDefinitions);

} // namespace
