// Several users selling to, collecting from and spreading again the instalments of one customer
// at the same moment, each a process of its own (tests/worker/kayit_isci.cpp, writers
// "taksitli-satis" and "taksit-tahsilati", command "taksit-dagit"), on both engines.

#include "instalment_fixture.h"
#include "support/db/kayit_isci_ortami.h"

namespace {

class InstalmentConcurrency : public InstalmentTest {
protected:
    // Surec processes saving Adet documents each of the writer Yazici; the documents saved.
    int calistir(int Surec, int Adet, const char* Yazici) {
        QObject sahip;
        std::vector<QProcess*> isciler;
        for (int i = 0; i < Surec; ++i)
            isciler.push_back(kayitIsciBaslat(
                company_->target(),
                {QStringLiteral("yazici"), QString::number(Adet), QString::fromLatin1(Yazici)},
                &sahip));
        return static_cast<int>(
            kayitIscileriniBitir(isciler).filter(QStringLiteral("KAYDEDILDI ")).size());
    }
};
ORMO_COMPANY_BACKENDS(InstalmentConcurrency);

TEST_P(InstalmentConcurrency, SalesAndCollectionsAtOnceKeepKeysApartAndTotalsEqualToMovements) {
    stokVeBanka();
    // Two users selling 1,000 less 100 down in three, 200 sales each.
    ASSERT_EQ(calistir(2, 200, "taksitli-satis"), 400);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Sirano) FROM Sozlesme")), 400);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sozlesme s JOIN Kasahar k ON k.Sirano = "
                                  "s.Kasahar AND k.Hareketno = s.Sirano AND k.Tur = 35 AND "
                                  "k.Giren = s.Pesmiktar")),
              400)
        << "each down payment in a cash movement of its own";
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Giren - Cikan) FROM Kasahar")), 40000);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Taksits")), 1200);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Miktar) FROM Taksits")), 400 * 900);

    // Eight users collecting the customer's first open instalment, in cash and by card.
    ASSERT_EQ(calistir(8, 100, "taksit-tahsilati"), 800);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Taksits WHERE Tahmik <> 0")), 800);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Tahmik) FROM Taksits")), 800 * 300);
    // No instalment collected twice: each collection's movement holds one instalment, the
    // amount it collected.
    for (const auto& [tablo, tutar, tur] :
         {std::tuple("Kasahar", "Giren", 36), std::tuple("Bankahar", "Miktar", 8)}) {
        SCOPED_TRACE(tablo);
        const QString t = QString::fromLatin1(tablo);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Tur = %2").arg(t).arg(tur)),
                  400);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM %1 h WHERE h.Tur = %2 AND h.%3 = "
                                      "(SELECT SUM(Tahmik) FROM Taksits WHERE Taksits.%1 = "
                                      "h.Sirano) AND (SELECT COUNT(*) FROM Taksits WHERE "
                                      "Taksits.%1 = h.Sirano) = 1")
                           .arg(t)
                           .arg(tur)
                           .arg(QString::fromLatin1(tutar))),
                  400);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Musteritah m JOIN %1 h ON h.Sirano = "
                                      "m.%1 AND h.%2 = m.Tutar")
                           .arg(t)
                           .arg(QString::fromLatin1(tutar))),
                  400)
            << "one receipt a movement, of its amount";
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Musteritah")), 800);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(Giren - Cikan) FROM Kasahar")), 40000 + 400 * 300);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Kkartbak FROM Bankalar")), 400 * 300);
}

// One user spreads the customer's open instalments again and again while two collect them: a
// re-spread never spreads collected money again nor drops a collected instalment, so what the
// instalments amount to stays what was sold, and each collection's movement still holds the
// instalments it collected.
TEST_P(InstalmentConcurrency, ReSpreadsBesideCollectionsKeepWhatIsOwedAndWhatWasCollected) {
    stokVeBanka();
    satis(TaksitliSatis, 900, 0, 3, QDate(2026, 4, 1));
    QObject sahip;
    std::vector<QProcess*> isciler{kayitIsciBaslat(
        company_->target(), {QStringLiteral("taksit-dagit"), QStringLiteral("150")}, &sahip)};
    // The collections begin once the first re-spread is saved: started together, they could
    // take every open instalment before the re-spreading process had begun.
    ASSERT_TRUE(isciler.front()->waitForReadyRead(60000));
    for (int i = 0; i < 2; ++i)
        isciler.push_back(kayitIsciBaslat(
            company_->target(),
            {QStringLiteral("yazici"), QStringLiteral("60"), QStringLiteral("taksit-tahsilati")},
            &sahip));
    const QStringList satirlar = kayitIscileriniBitir(isciler);
    EXPECT_GT(satirlar.filter(QStringLiteral("KAYDEDILDI ")).size(), 120) << "no re-spread saved";
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT SUM(Miktar) FROM Taksits")),
                     sayi(QStringLiteral("SELECT SUM(Tutar - Pesmiktar) FROM Sozlesme")));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Taksits WHERE Tahmik > Miktar")), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Musteritah")), 120);
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT SUM(Tahmik) FROM Taksits")),
                     sayi(QStringLiteral("SELECT SUM(Tutar) FROM Musteritah")));
    for (const auto& [tablo, tutar] :
         {std::pair("Kasahar", "Giren"), std::pair("Bankahar", "Miktar")}) {
        SCOPED_TRACE(tablo);
        const QString t = QString::fromLatin1(tablo);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Musteritah m JOIN %1 h ON h.Sirano = "
                                      "m.%1 WHERE h.%2 <> (SELECT COALESCE(SUM(Tahmik), 0) FROM "
                                      "Taksits WHERE Taksits.%1 = h.Sirano)")
                           .arg(t)
                           .arg(QString::fromLatin1(tutar))),
                  0)
            << "a collection lost its instalment";
    }
}

} // namespace
