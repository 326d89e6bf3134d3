// Saves from several processes into one company database: numbers and balances stay right, and
// a process killed in the middle of its saves leaves only whole invoices.

#include "fatura_kayit_fixture.h"

#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_kontrol.h"
#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/kayit_isci_ortami.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <iostream>

namespace {

const QString kKaydedildi = QStringLiteral("KAYDEDILDI");
const QString kReddedildi = QStringLiteral("REDDEDILDI");

QStringList basliyanlar(const QStringList& Satirlar, const QString& Bas) {
    QStringList s;
    for (const QString& l : Satirlar)
        if (l.startsWith(Bas))
            s << l;
    return s;
}

} // namespace

class FaturaEszamanli : public FaturaKayitTest {
protected:
    // Every invoice whole: its lines, movements, account movement and closing row, the counter
    // at the last number, the balances equal to the movements.
    void butunFaturalar() {
        const int n = satirSayisi(QStringLiteral("Fatura"));
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Sirano) FROM Fatura")), n);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COALESCE(MAX(Sirano), 0) FROM Fatura")), n);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Fatsira FROM Msiranum")), n);
        EXPECT_EQ(satirSayisi(QStringLiteral("Fatsatir")), 2 * n);
        EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 2 * n);
        EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), n);
        EXPECT_EQ(satirSayisi(QStringLiteral("Heskapat")), n);
        EXPECT_EQ(satirSayisi(QStringLiteral("Fatsatir"),
                              QStringLiteral("Ffatsirano NOT IN (SELECT Sirano FROM Fatura)")),
                  0);
        for (int k = 1; k <= 3; ++k)
            kartTutarli(k);
        cariTutarli(1);
        cariTutarli(2);
    }
};
FATURA_BACKENDS(FaturaEszamanli);

TEST_P(FaturaEszamanli, TwoProcessesGetDistinctNumbersAndConsistentBalances) {
    QObject sahip;
    // Both run before either is awaited, so that their saves meet.
    std::vector<QProcess*> isciler;
    for (const char* onek : {"A", "B"})
        isciler.push_back(kayitIsciBaslat(
            db_->target(),
            {QStringLiteral("fatura"), QStringLiteral("200"), QString::fromLatin1(onek)}, &sahip));
    const QStringList satirlar = kayitIscileriniBitir(isciler);
    for (const char* onek : {" A", " B"})
        EXPECT_EQ(basliyanlar(satirlar, kKaydedildi).filter(QString::fromLatin1(onek)).size(), 200)
            << onek;
    EXPECT_EQ(basliyanlar(satirlar, kReddedildi).size(), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatura")), 400);
    butunFaturalar();
}

TEST_P(FaturaEszamanli, ProcessKilledDuringItsSavesLeavesOnlyWholeInvoices) {
    QObject sahip;
    QProcess* p = kayitIsciBaslat(
        db_->target(), {QStringLiteral("fatura"), QStringLiteral("0"), QStringLiteral("K")},
        &sahip);
    QString cikti;
    while (cikti.count(kKaydedildi) < 20) {
        ASSERT_TRUE(p->waitForReadyRead(-1)) << "worker ended early";
        cikti += QString::fromUtf8(p->readAllStandardOutput());
    }
    p->kill();
    ASSERT_TRUE(p->waitForFinished(-1));
    cikti += QString::fromUtf8(p->readAllStandardOutput());
    const int kaydedilen = cikti.count(kKaydedildi);
    const int n = satirSayisi(QStringLiteral("Fatura"));
    // The one reported and the one committed just before the kill.
    EXPECT_GE(n, kaydedilen);
    EXPECT_LE(n, kaydedilen + 1);
    butunFaturalar();
}

// Eight users save 150 invoices each at once, two by two under the same numbers: of each pair
// of one number exactly one is saved, the other is refused with the message, and nothing else
// is lost or shared.
TEST_P(FaturaEszamanli, EightProcessesKeepKeysAndNumbersApart) {
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int i = 0; i < 8; ++i)
        isciler.push_back(kayitIsciBaslat(
            db_->target(),
            {QStringLiteral("fatura"), QStringLiteral("150"), QStringLiteral("N%1-").arg(i / 2)},
            &sahip));
    const QStringList satirlar = kayitIscileriniBitir(isciler);
    const QStringList kayitli = basliyanlar(satirlar, kKaydedildi);
    const QStringList reddedilen = basliyanlar(satirlar, kReddedildi);
    EXPECT_EQ(kayitli.size(), 600);
    EXPECT_EQ(reddedilen.size(), 600);
    for (const QString& r : reddedilen)
        EXPECT_EQ(r, kReddedildi + u' ' + FaturaBelgeNoMevcutMesaji());
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatura")), 600);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Fbelgeno) FROM Fatura")), 600);
    std::cout << "sorulan: " << basliyanlar(satirlar, QStringLiteral("SORULDU")).size()
              << std::endl;
    butunFaturalar();
}

// Two clerks save at once the numbers the program proposes to each: where the other took the
// proposal first, the save takes the next free number, so every invoice is saved, each with a
// number of its own.
TEST_P(FaturaEszamanli, TwoClerksWithProposedNumbersBothSave) {
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int i = 0; i < 2; ++i)
        isciler.push_back(kayitIsciBaslat(
            db_->target(), {QStringLiteral("onerilen"), QStringLiteral("100")}, &sahip));
    const QStringList satirlar = kayitIscileriniBitir(isciler);
    EXPECT_EQ(basliyanlar(satirlar, kKaydedildi).size(), 200);
    EXPECT_EQ(basliyanlar(satirlar, kReddedildi), QStringList());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Fbelgeno) FROM Fatura")), 200);
    butunFaturalar();
}

// Eight users post 300 cash movements each at once: every one is stored once, with a key and a
// cash row of its own, and the balances add up.
TEST_P(FaturaEszamanli, EightProcessesPostEveryMovementOnce) {
    c().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, "
                            "'K1', 'Merkez', 0)"));
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int i = 0; i < 8; ++i)
        isciler.push_back(kayitIsciBaslat(db_->target(),
                                          {QStringLiteral("cari"), QStringLiteral("300")}, &sahip));
    const QStringList satirlar = kayitIscileriniBitir(isciler);
    EXPECT_EQ(basliyanlar(satirlar, kKaydedildi).size(), 2400);
    EXPECT_EQ(basliyanlar(satirlar, kReddedildi).size(), 0);
    EXPECT_EQ(satirSayisi(QStringLiteral("Carihar")), 2400);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Cariharkod) FROM Carihar")), 2400);
    EXPECT_EQ(satirSayisi(QStringLiteral("Kasahar")), 2400);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Sirano) FROM Kasahar")), 2400);
    EXPECT_EQ(satirSayisi(QStringLiteral("Kasahar"),
                          QStringLiteral("Hareketno NOT IN (SELECT Cariharkod FROM Carihar)")),
              0);
    std::cout << "sorulan: " << basliyanlar(satirlar, QStringLiteral("SORULDU")).size()
              << std::endl;
    cariTutarli(1);
    cariTutarli(2);
}

// Two users write the closing rows of one account at once from an invoice, a bank movement, a
// transfer and a cash posting, each saved and then edited: every document keeps one closing row
// carrying its edited amount, and the balances equal the movements.
TEST_P(FaturaEszamanli, TwoProcessesKeepOneClosingRowPerDocumentOfOneAccount) {
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    for (const char* ad : {"Bankalar", "Bankahar", "Bhartip", "Bankakomisyon", "Crvirman",
                           "Genelgid", "Genelgel", "Gidertur", "Gelirtur"})
        ormo::db::createTable(c(), *sema.find(QString::fromLatin1(ad)));
    for (const char* sql : {"INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, 'K1', "
                            "'Merkez', 0)",
                            "INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, Dovcins, "
                            "Yatan, Cekilen, Kkartbak) VALUES (1, 'AKB', 'Akbank', '111', 0, 0, "
                            "0, 0)"})
        c().exec(QString::fromUtf8(sql));
    constexpr int kTur = 40;
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (const char* onek : {"A", "B"})
        isciler.push_back(kayitIsciBaslat(
            db_->target(),
            {QStringLiteral("kapama"), QString::number(kTur), QString::fromLatin1(onek)}, &sahip));
    const QStringList satirlar = kayitIscileriniBitir(isciler);
    EXPECT_EQ(basliyanlar(satirlar, kKaydedildi).size(), 2 * kTur);
    EXPECT_EQ(basliyanlar(satirlar, kReddedildi), QStringList{});

    const int n = 2 * kTur;
    // Closing type, the document it belongs to and the amount it must carry.
    const struct {
        int tip;
        const char* belgeler;
        int adet;
    } belgeler[] = {
        {1, "SELECT Sirano AS Belge, Ftutar AS Tutar FROM Fatura", n},
        {5, "SELECT Sirano AS Belge, Miktar AS Tutar FROM Bankahar", n},
        {8, "SELECT Cariharkod AS Belge, Miktar AS Tutar FROM Carihar WHERE Tur IN (11, 12)",
         2 * n},
        {2, "SELECT Cariharkod AS Belge, Miktar AS Tutar FROM Carihar WHERE Kasasira = 1", n},
    };
    for (const auto& b : belgeler) {
        const QVariantMap tip{{QStringLiteral("Tip"), b.tip}};
        EXPECT_EQ(satirSayisi(QStringLiteral("Heskapat"), QStringLiteral("Tip = %1").arg(b.tip)),
                  b.adet)
            << b.tip;
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat h JOIN (%1) d ON d.Belge = "
                                      "h.Belgesira AND d.Tutar = h.Miktar WHERE h.Tip = :Tip")
                           .arg(QString::fromLatin1(b.belgeler)),
                       tip),
                  b.adet)
            << b.tip;
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM (SELECT Tip, Belgesira FROM Heskapat "
                                  "GROUP BY Tip, Belgesira HAVING COUNT(*) > 1) x")),
              0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Yatan FROM Bankalar WHERE Sirano = 1")),
              sayi(QStringLiteral("SELECT SUM(Miktar) FROM Bankahar")));
    cariTutarli(1);
    cariTutarli(2);
}
