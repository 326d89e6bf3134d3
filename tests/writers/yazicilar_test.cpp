// Every registered writer of numbered documents, eight processes at once on one company: no
// document is lost, no key or number is stored twice, typed numbers are saved once and refused
// to the others with the writer's message, proposed numbers all save, and the running totals
// equal their movements. Delivery notes and orders saved and deleted at once leave nothing of the
// deleted; two processes moving stock between warehouses keep every warehouse quantity; a takeover
// from another program's files runs while another process saves invoices.

#include "exchange/aktarim_motoru.h"
#include "exchange/aktarim_yazici.h"
#include "exchange/eta_kaynagi.h"
#include "exchange/ornek_dosyalar.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "staff/personel_kart.h"
#include "support/db/kayit_isci_ortami.h"
#include "support/db/test_backends.h"
#include "warehouse/sayim.h"

#include "workdb/work_tables.h"
#include "yazicilar.h"
#include <QRegularExpression>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kSurec = 8;
constexpr int kBelge = 15;

class TumYazicilar : public ::testing::TestWithParam<TestBackend> {};

// What two processes of one command wrote at once: the keys of the documents they kept and how
// many they deleted; a refusal fails the test. Onek takes the process's number.
struct IkiSurec {
    QStringList Anahtarlar;
    int Silinen = 0;
};

IkiSurec ikiSurecCalistir(TestDatabase& Db, const QString& Komut, int Adet, const QString& Onek) {
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int p = 0; p < 2; ++p)
        isciler.push_back(
            kayitIsciBaslat(Db.target(), {Komut, QString::number(Adet), Onek.arg(p)}, &sahip));
    IkiSurec k;
    for (const QString& s : kayitIscileriniBitir(isciler)) {
        EXPECT_FALSE(s.startsWith(QStringLiteral("REDDEDILDI "))) << s.toStdString();
        if (s.startsWith(QStringLiteral("KAYDEDILDI ")))
            k.Anahtarlar << s.section(u' ', 1, 1);
        else if (s.startsWith(QStringLiteral("SILINDI ")))
            ++k.Silinen;
    }
    return k;
}
INSTANTIATE_TEST_SUITE_P(Backends, TumYazicilar, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST_P(TumYazicilar, EveryWriterKeepsKeysAndNumbersApartUnderEightProcesses) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    const auto sayi = [&](const QString& sql) { return c->scalar(sql).toInt(); };
    for (const Yazici& y : Yazicilar()) {
        SCOPED_TRACE(y.Ad.toStdString());
        QObject sahip;
        std::vector<QProcess*> isciler;
        for (int p = 0; p < kSurec; ++p)
            isciler.push_back(kayitIsciBaslat(
                db.target(), {QStringLiteral("yazici"), QString::number(kBelge), y.Ad}, &sahip));
        const QStringList satirlar = kayitIscileriniBitir(isciler);
        QStringList kaydedilen, numaralar;
        for (const QString& s : satirlar) {
            if (s.startsWith(QStringLiteral("KAYDEDILDI "))) {
                kaydedilen << s;
                numaralar << s.section(u' ', 2);
            } else if (s.startsWith(QStringLiteral("REDDEDILDI "))) {
                EXPECT_FALSE(y.Onerilen) << s.toStdString();
                EXPECT_EQ(s.mid(11), y.Mesaj);
            }
        }
        const int beklenen = y.Onerilen ? kSurec * kBelge : kBelge;
        EXPECT_EQ(kaydedilen.size(), beklenen);
        numaralar.removeDuplicates();
        EXPECT_EQ(numaralar.size(), beklenen);
        const QString tablo = y.Tablo;
        const QString kosul = QStringLiteral(" FROM ") + tablo + QStringLiteral(" WHERE ") +
                              y.Numara + QStringLiteral(" IN ('") + numaralar.join("', '") +
                              QStringLiteral("')");
        // Every saved document is there once, under a key of its own.
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*)") + kosul), beklenen);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT ") + y.Anahtar + QStringLiteral(")") +
                       kosul),
                  beklenen);
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM ") + tablo),
                  sayi(QStringLiteral("SELECT COUNT(DISTINCT ") + y.Anahtar +
                       QStringLiteral(") FROM ") + tablo));
    }
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
    // Every cash amount sent to the other company came in there whole, under the same key.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar g INNER JOIN Kasahar c ON "
                                  "c.Keyvalue = g.Keyvalue AND c.Tur = 92 AND c.Cikan = g.Giren "
                                  "WHERE g.Tur = 93")),
              kSurec * kBelge);
    // The representatives' sales and returns took numbers apart; each settlement brought its
    // cash into the box once.
    for (const char* onek : {"SAT", "İADE"})
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Fbelgeno) FROM Fatura WHERE Fozelkod "
                                      "= 'PLS' AND Fbelgeno LIKE '%1%'")
                           .arg(QString::fromUtf8(onek))),
                  kSurec * kBelge);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar INNER JOIN Plashesap ON "
                                  "Plashesap.Kasaharno = Kasahar.Sirano")),
              kSurec * kBelge);
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT SUM(Giren) FROM Kasahar WHERE Sirano IN "
                                              "(SELECT Kasaharno FROM Plashesap)"))
                         .toDouble(),
                     c->scalar(QStringLiteral("SELECT SUM(Toplamnak) FROM Plashesap")).toDouble());
}

TEST_P(TumYazicilar, AnImportWhileInvoicesAreSavedKeepsEveryRowOfBoth) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    QObject sahip;
    std::vector<QProcess*> isciler;
    constexpr int kYari = kSurec / 2;
    for (const char* ad : {"fatura-onerilen", "aktarilan-stok-hareketi"})
        for (int p = 0; p < kYari; ++p)
            isciler.push_back(kayitIsciBaslat(
                db.target(),
                {QStringLiteral("yazici"), QString::number(kBelge), QString::fromLatin1(ad)},
                &sahip));
    int kaydedilen = 0;
    QStringList isaretler;
    for (const QString& s : kayitIscileriniBitir(isciler)) {
        if (s.startsWith(QStringLiteral("KAYDEDILDI "))) {
            ++kaydedilen;
            if (s.section(u' ', 2).startsWith(QStringLiteral("LS")))
                isaretler << s.section(u' ', 2);
        } else if (s.startsWith(QStringLiteral("REDDEDILDI "))) {
            EXPECT_EQ(s.mid(11), QStringLiteral("Bu Hareket Önceden Aktarılmış !.."));
        }
    }
    const auto sayi = [&](const QString& sql) { return c->scalar(sql).toInt(); };
    // Every invoice of every process, each imported row once, no movement key twice.
    EXPECT_EQ(kaydedilen, kYari * kBelge + kBelge);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Fbelgeno) FROM Fatura")), kYari * kBelge);
    // The imported rows are found by their marks: an invoice's random key may begin as a mark
    // does.
    const qsizetype raporlanan = isaretler.size();
    isaretler.removeDuplicates();
    EXPECT_EQ(isaretler.size(), raporlanan);
    EXPECT_EQ(isaretler.size(), kBelge);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar WHERE Keyvalue IN ('") +
                   isaretler.join(QStringLiteral("', '")) + QStringLiteral("')")),
              kBelge);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Stokhar")),
              sayi(QStringLiteral("SELECT COUNT(DISTINCT Stharkod) FROM Stokhar")));
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

TEST_P(TumYazicilar, DeliveryNotesAndOrdersSavedAndDeletedAtOnceLeaveNothingOfTheDeleted) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int p = 0; p < kSurec; ++p)
        isciler.push_back(kayitIsciBaslat(db.target(),
                                          {QStringLiteral("irsaliye-sil"), QString::number(kBelge),
                                           QStringLiteral("P%1-").arg(p)},
                                          &sahip));
    constexpr int kSiparisSurec = kSurec / 2;
    for (int p = 0; p < kSiparisSurec; ++p)
        isciler.push_back(kayitIsciBaslat(
            db.target(),
            {QStringLiteral("siparis-sil"), QString::number(kBelge), QStringLiteral("O%1-").arg(p)},
            &sahip));
    int kalan = 0, silinen = 0, kalanSiparis = 0, silinenSiparis = 0;
    QStringList siparisNumaralari;
    for (const QString& s : kayitIscileriniBitir(isciler)) {
        EXPECT_FALSE(s.startsWith(QStringLiteral("REDDEDILDI "))) << s.toStdString();
        const bool siparis = s.section(u' ', 2).startsWith(u'O');
        const bool kaldi = s.startsWith(QStringLiteral("KAYDEDILDI "));
        const bool silindi = s.startsWith(QStringLiteral("SILINDI "));
        (siparis ? kalanSiparis : kalan) += kaldi ? 1 : 0;
        (siparis ? silinenSiparis : silinen) += silindi ? 1 : 0;
        if (siparis && (kaldi || silindi))
            siparisNumaralari << s.section(u' ', 2);
    }
    EXPECT_EQ(kalan, kSurec * ((kBelge + 1) / 2));
    EXPECT_EQ(silinen, kSurec * (kBelge / 2));
    EXPECT_EQ(kalanSiparis, kSiparisSurec * ((kBelge + 1) / 2));
    EXPECT_EQ(silinenSiparis, kSiparisSurec * (kBelge / 2));
    const qsizetype numaraSayisi = siparisNumaralari.size();
    siparisNumaralari.removeDuplicates();
    EXPECT_EQ(siparisNumaralari.size(), numaraSayisi);
    const auto sayi = [&](const char* sql) { return c->scalar(QString::fromUtf8(sql)).toInt(); };
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Irsaliye"), kalan);
    // Two lines a kept note, each with its stock movement; nothing of a deleted one.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Irssatir"), 2 * kalan);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Irssatir WHERE Irsaliyeno NOT IN (SELECT Sirano FROM "
                   "Irsaliye)"),
              0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stokhar WHERE Karsievr NOT IN (SELECT Sirano FROM "
                   "Irsaliye)"),
              0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stokhar"), 2 * kalan);
    // Two lines and a payment row a kept order, each key its own.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Siparis"), kalanSiparis);
    EXPECT_EQ(sayi("SELECT COUNT(DISTINCT SsSirano) FROM Sipsatir"), 2 * kalanSiparis);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Sipodeme WHERE Siparisno IN (SELECT Sirano FROM "
                   "Siparis)"),
              kalanSiparis);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Sipodeme"), kalanSiparis);
    // The open orders on the cards are what a recount finds.
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

// Two processes delivering one order line by notes at once: the line holds the sum of what they
// delivered and the card's open orders what a recount finds. Two processes invoicing one note
// at once: one invoice takes it, the other is refused whole.
TEST_P(TumYazicilar, TwoProcessesDeliveringOneOrderLineAndInvoicingOneNote) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    const auto sayi = [&](const QString& sql) { return c->scalar(sql).toDouble(); };
    c->exec(QStringLiteral("INSERT INTO Siparis (Sirano, Stur, SCalistipi, Crsirano, Sdurum, "
                           "Sfatno, Sirsno) VALUES (1, 1, 2, 1, 0, 0, 0)"));
    c->exec(QStringLiteral("INSERT INTO Sipsatir (SsSirano, Ssipsirano, Ssatirno, SsStsirano, "
                           "SsMiktar, Ssasilmik, SsTesmik) VALUES (1, 1, 1, 1, 20, 20, 0)"));
    c->exec(QStringLiteral("UPDATE Stokkart SET Alinansip = 20 WHERE Stsirano = 1"));
    constexpr int kTeslim = 5;
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int p = 0; p < 2; ++p)
        isciler.push_back(kayitIsciBaslat(db.target(),
                                          {QStringLiteral("teslim"), QString::number(kTeslim),
                                           QStringLiteral("T%1-").arg(p), QStringLiteral("1")},
                                          &sahip));
    for (const QString& s : kayitIscileriniBitir(isciler))
        EXPECT_TRUE(s.startsWith(QStringLiteral("KAYDEDILDI "))) << s.toStdString();
    EXPECT_EQ(sayi(QStringLiteral("SELECT SsTesmik FROM Sipsatir WHERE SsSirano = 1")),
              2 * kTeslim);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Sdurum FROM Siparis WHERE Sirano = 1")), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Alinansip FROM Stokkart WHERE Stsirano = 1")),
              20 - 2 * kTeslim);
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());

    const int irsaliye = c->scalar(QStringLiteral("SELECT MIN(Sirano) FROM Irsaliye")).toInt();
    isciler.clear();
    for (int p = 0; p < 2; ++p)
        isciler.push_back(
            kayitIsciBaslat(db.target(),
                            {QStringLiteral("irsaliye-faturala"), QStringLiteral("1"),
                             QStringLiteral("F%1-").arg(p), QString::number(irsaliye)},
                            &sahip));
    int kaydedilen = 0;
    for (const QString& s : kayitIscileriniBitir(isciler))
        kaydedilen += s.startsWith(QStringLiteral("KAYDEDILDI ")) ? 1 : 0;
    EXPECT_EQ(kaydedilen, 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatsatir")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Irsaliye i JOIN Fatura f ON f.Sirano = "
                                  "i.Ifatno WHERE i.Iirsdurum = 1")),
              1);
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

TEST_P(TumYazicilar, TwoProcessesMovingStockBetweenWarehousesKeepEveryWarehouseQuantity) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    constexpr int kFis = 200;
    IkiSurec k = ikiSurecCalistir(db, QStringLiteral("depo-fisi"), kFis, QStringLiteral("T%1-"));
    const int kalan = static_cast<int>(k.Anahtarlar.size());
    // Of every three transfers one is kept, one edited to a line, one deleted.
    EXPECT_EQ(kalan, 2 * (kFis - kFis / 3));
    k.Anahtarlar.removeDuplicates();
    EXPECT_EQ(k.Anahtarlar.size(), kalan);
    const auto sayi = [&](const char* sql) { return c->scalar(QString::fromUtf8(sql)).toInt(); };
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Depofis"), kalan);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Depohar"), sayi("SELECT COUNT(DISTINCT Sirano) FROM "
                                                         "Depohar"));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Depohar WHERE Dfsirano NOT IN (SELECT Sirano FROM "
                   "Depofis)"),
              0);
    EXPECT_EQ(sayi("SELECT SUM(Satirsay) FROM Depofis"), sayi("SELECT COUNT(*) FROM Depohar"));
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

// Two processes finishing 100 work orders each, all of them taking the first card at once: no
// movement is lost, and the card's issued total is what every order used.
TEST_P(TumYazicilar, TwoProcessesFinishingWorkOrdersOfOneComponentLoseNoMovement) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    constexpr int kEmir = 100;
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int p = 0; p < 2; ++p)
        isciler.push_back(kayitIsciBaslat(
            db.target(),
            {QStringLiteral("yazici"), QString::number(kEmir), QStringLiteral("uretim-emri")},
            &sahip));
    QStringList anahtarlar;
    for (const QString& s : kayitIscileriniBitir(isciler))
        if (s.startsWith(QStringLiteral("KAYDEDILDI ")))
            anahtarlar << s.section(u' ', 1, 1);
    EXPECT_EQ(anahtarlar.size(), 2 * kEmir);
    anahtarlar.removeDuplicates();
    EXPECT_EQ(anahtarlar.size(), 2 * kEmir);
    const auto sayi = [&](const char* sql) { return c->scalar(QString::fromUtf8(sql)).toDouble(); };
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Urfsat WHERE Stharno <> 0"), 2 * kEmir * 3);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Stokhar WHERE Sttur = 71 AND Stsirano = 1"), 2 * kEmir);
    // Each process used 1 and 2 sets in turn: 150 units of the first card.
    EXPECT_EQ(sayi("SELECT Satilan FROM Stokkart WHERE Stsirano = 1"), 2 * 150);
    EXPECT_EQ(sayi("SELECT Satilan FROM Stokkart WHERE Stsirano = 1"),
              sayi("SELECT SUM(Miktar) FROM Urfsat WHERE Stsirano = 1"));
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

// Counts of each warehouse in turn, saved by this process while another one moves the same cards
// between the warehouses: every warehouse column stays the sum of its movements and transfers.
TEST_P(TumYazicilar, ACountSavedWhileAnotherProcessMovesTheCardsKeepsEveryWarehouseQuantity) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    c->attachWork(db.workLocation());
    ormo::db::Schema calisma;
    DepoUretimCalismaTablolariTanimla(calisma);
    ormo::db::createTable(*c, *calisma.find(QStringLiteral("Dsayim")), true);
    QObject sahip;
    const std::vector<QProcess*> isciler{kayitIsciBaslat(
        db.target(), {QStringLiteral("depo-fisi"), QStringLiteral("120"), QStringLiteral("S-")},
        &sahip)};
    QProcess& isci = *isciler.front();
    int sayim = 0, hareket = 0;
    bool bitti = false;
    while (sayim < 3 || (!bitti && sayim < 60)) {
        SayimSuzgeci s;
        s.Depo = 1 + sayim % 3;
        SayimDosyasiHazirla(*c, s);
        c->exec(QStringLiteral("UPDATE ") + c->work(QStringLiteral("Dsayim")) +
                QStringLiteral(" SET Sayilan = Stsirano + 5"));
        SayimFarklariniHesapla(*c);
        hareket +=
            SayimKaydet(*c, false, QStringLiteral("ALI"), QDateTime::currentDateTime()).Hareket;
        ++sayim;
        bitti = bitti || isci.waitForFinished(1);
    }
    if (!bitti) {
        EXPECT_TRUE(isci.waitForFinished(-1));
    }
    EXPECT_EQ(isci.exitCode(), 0);
    EXPECT_FALSE(isci.readAllStandardOutput().contains("REDDEDILDI"));
    EXPECT_GT(hareket, 0);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Sayimbas")).toInt(), sayim);
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

// Two processes saving, editing and deleting 200 cheques each: every cheque kept under a key of
// its own with its movement, history and closing row, nothing of a deleted one, and the bank's
// issued cheques and the accounts equal to what stands.
TEST_P(TumYazicilar, TwoProcessesSavingAndDeletingChequesKeepKeysAndTotals) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    constexpr int kCek = 200;
    IkiSurec k = ikiSurecCalistir(db, QStringLiteral("cek-sil"), kCek, QStringLiteral("Ç%1-"));
    const int kalan = static_cast<int>(k.Anahtarlar.size());
    EXPECT_EQ(kalan, kCek);
    EXPECT_EQ(k.Silinen, kCek);
    k.Anahtarlar.removeDuplicates();
    EXPECT_EQ(k.Anahtarlar.size(), kalan);
    const auto sayi = [&](const char* sql) { return c->scalar(QString::fromUtf8(sql)).toInt(); };
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Cek"), kalan);
    EXPECT_EQ(sayi("SELECT COUNT(DISTINCT Ccekno) FROM Cek"), kalan);
    // Each kept cheque has its one movement, history row and closing row.
    for (const char* sql :
         {"SELECT COUNT(*) FROM Carihar WHERE Tur IN (17, 18) AND Karsievrno IN (SELECT Csirano "
          "FROM Cek WHERE Cek.Ccrhar = Carihar.Cariharkod)",
          "SELECT COUNT(*) FROM Carihar",
          "SELECT COUNT(*) FROM Cekdurum WHERE Ceksirano IN (SELECT Csirano FROM Cek)",
          "SELECT COUNT(*) FROM Cekdurum",
          "SELECT COUNT(*) FROM Heskapat WHERE Tip = 3 AND Belgesira IN (SELECT Csirano FROM Cek)",
          "SELECT COUNT(*) FROM Heskapat"})
        EXPECT_EQ(sayi(sql), kalan) << sql;
    EXPECT_GT(sayi("SELECT COUNT(*) FROM Bankalar WHERE Kesilencek > 0"), 0);
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

TEST_P(TumYazicilar, WorkbooksImportedBesideInvoiceSavesKeepEveryRowAndNoNumberTwice) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int p = 0; p < kSurec; ++p)
        isciler.push_back(kayitIsciBaslat(
            db.target(),
            {QStringLiteral("yazici"), QString::number(kBelge),
             p % 2 ? QStringLiteral("excel-aktarimi") : QStringLiteral("fatura-onerilen")},
            &sahip));
    int kaydedilen = 0;
    for (const QString& s : kayitIscileriniBitir(isciler)) {
        // A user may be asked to try again when another holds the lock long; nothing is refused.
        EXPECT_FALSE(s.startsWith(QStringLiteral("REDDEDILDI "))) << s.toStdString();
        kaydedilen += s.startsWith(QStringLiteral("KAYDEDILDI ")) ? 1 : 0;
    }
    const auto sayi = [&](const char* sql) { return c->scalar(QString::fromUtf8(sql)).toInt(); };
    EXPECT_EQ(kaydedilen, kSurec * kBelge);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Fatura"), kSurec * kBelge);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Excaktar"), kSurec / 2 * kBelge);
    // Each import's movement and its invoice's, marked by their sheet rows: "XL", ten letters of
    // the workbook's digest and the row's number. An invoice's random key may begin "XL" too (or
    // "xL", which both engines' LIKE takes for it), so the whole mark is matched here.
    const QRegularExpression isaret(QStringLiteral("^XL[0-9a-f]{10}[0-9]{8}$"));
    int isaretli = 0;
    ormo::db::Query q(*c, QStringLiteral("SELECT Keyvalue FROM Carihar WHERE Keyvalue LIKE 'XL%'"));
    for (q.open(); !q.eof(); q.next())
        isaretli += isaret.match(q.asText(QStringLiteral("Keyvalue"))).hasMatch();
    EXPECT_EQ(isaretli, kSurec * kBelge);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM (SELECT Ftur, Fbelgeno FROM Fatura GROUP BY Ftur, "
                   "Fbelgeno HAVING COUNT(*) > 1) d"),
              0);
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

TEST_P(TumYazicilar, EightProcessesNumberingOneDayGiveNoNumberTwice) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    constexpr int kNot = 30;
    NumarasizIrsaliyeler(*c, kNot, 42);
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int p = 0; p < kSurec; ++p)
        isciler.push_back(kayitIsciBaslat(
            db.target(), {QStringLiteral("irsaliye-numarala"), QStringLiteral("3")}, &sahip));
    int numaralanan = 0;
    for (const QString& s : kayitIscileriniBitir(isciler)) {
        EXPECT_TRUE(s.startsWith(QStringLiteral("NUMARA "))) << s.toStdString();
        numaralanan += s.section(u' ', 1).toInt();
    }
    // Every note got one number, the counter moved once per note.
    EXPECT_EQ(numaralanan, kNot);
    const auto sayi = [&](const char* sql) { return c->scalar(QString::fromUtf8(sql)).toInt(); };
    EXPECT_EQ(sayi("SELECT COUNT(DISTINCT Ibelgeno) FROM Irsaliye WHERE Ibelgeno <> ''"), kNot);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Irsaliye WHERE Ibelgeno BETWEEN 'S000042' AND "
                   "'S000071'"),
              kNot);
    EXPECT_EQ(sayi("SELECT Irssirano FROM Fatbelno WHERE Kodbas = 'S'"), 42 + kNot);
}

TEST_P(TumYazicilar, BulkInvoicingRunsAtOnceInvoiceEveryNoteOnce) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    TopluFaturaIrsaliyeleri(*c, 6);
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (int p = 0; p < 4; ++p)
        isciler.push_back(kayitIsciBaslat(
            db.target(), {QStringLiteral("toplu-fatura"), QStringLiteral("2")}, &sahip));
    int fatura = 0;
    for (const QString& s : kayitIscileriniBitir(isciler)) {
        EXPECT_TRUE(s.startsWith(QStringLiteral("NUMARA "))) << s.toStdString();
        fatura += s.section(u' ', 1).toInt();
    }
    const auto sayi = [&](const char* sql) { return c->scalar(QString::fromUtf8(sql)).toInt(); };
    // One invoice per customer, every note in exactly one of them, its quantity invoiced once.
    EXPECT_EQ(fatura, 2);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Fatura"), 2);
    EXPECT_EQ(sayi("SELECT COUNT(DISTINCT Fbelgeno) FROM Fatura"), 2);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Irsaliye WHERE Ifatno = 0 OR Iirsdurum <> 1"), 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Irsaliye INNER JOIN Fatura ON Fatura.Sirano = "
                   "Irsaliye.Ifatno AND Fatura.Crsirano = Irsaliye.Crsirano"),
              12);
    EXPECT_EQ(sayi("SELECT SUM(Fsasilmik) FROM Fatsatir"), sayi("SELECT SUM(IrsAsilmik) FROM "
                                                                "Irssatir"));
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

// A payment to the employee and the month's salaries with an advance, each in a process of its
// own at once: every payment left the one box, and the card's totals are what its movements
// give when recomputed.
TEST_P(TumYazicilar, APaymentAndBulkSalariesAtOnceKeepTheCardAndTheBox) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    QObject sahip;
    std::vector<QProcess*> isciler;
    for (const char* yazici : {"personel-hareketi", "toplu-maas"})
        isciler.push_back(kayitIsciBaslat(
            db.target(),
            {QStringLiteral("yazici"), QString::number(kBelge), QString::fromLatin1(yazici)},
            &sahip));
    for (const QString& s : kayitIscileriniBitir(isciler))
        EXPECT_TRUE(s.startsWith(QStringLiteral("KAYDEDILDI "))) << s.toStdString();
    const auto sayi = [&](const char* sql) { return c->scalar(QString::fromUtf8(sql)).toDouble(); };
    // Each side paid 200 a time out of box 1, which held nothing before.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Perhar WHERE PhTur = 2"), 2 * kBelge);
    EXPECT_EQ(sayi("SELECT COALESCE(SUM(Giren - Cikan), 0) FROM Kasahar WHERE Kasasira = 1"),
              -400.0 * kBelge);
    const double alinan = sayi("SELECT Peraldigi FROM Personel WHERE Persirano = 1");
    const double verilen = sayi("SELECT Perverdigi FROM Personel WHERE Persirano = 1");
    EXPECT_EQ(alinan, 400.0 * kBelge);
    EXPECT_EQ(verilen, 1000.0 * kBelge);
    PersonelBakiyeKontrol(*c, 1);
    EXPECT_EQ(sayi("SELECT Peraldigi FROM Personel WHERE Persirano = 1"), alinan);
    EXPECT_EQ(sayi("SELECT Perverdigi FROM Personel WHERE Persirano = 1"), verilen);
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

// An Eta takeover written by this process while another one saves invoices on two of the accounts
// the takeover's movements go to as well: every card, movement and invoice of both is there once
// under keys of its own, and every account's totals equal its movements.
TEST_P(TumYazicilar, ATakeoverWhileAnotherProcessSavesInvoicesKeepsEveryRowOfBoth) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    constexpr int kKart = 50, kHareket = 600, kFatura = 40;
    QTemporaryDir dizin;
    {
        QFile kartlar(dizin.filePath(QStringLiteral("Cari.Dat")));
        ASSERT_TRUE(kartlar.open(QIODevice::WriteOnly));
        kartlar.write(DosKaydi(kEtaKartBoyu, {{0, QStringLiteral("BASLIK")}}));
        for (int i = 1; i <= kKart; ++i)
            kartlar.write(DosKaydi(kEtaKartBoyu, {{0, QStringLiteral("1")},
                                                  {2, QStringLiteral("E%1").arg(i)},
                                                  {40, QStringLiteral("Eta %1").arg(i)}}));
        QFile hareketler(dizin.filePath(QStringLiteral("Carihar.Txt")));
        ASSERT_TRUE(hareketler.open(QIODevice::WriteOnly));
        hareketler.write("BASLIK\r\n");
        // Every tenth movement on one of the invoices' accounts.
        for (int i = 0; i < kHareket; ++i)
            hareketler.write(
                DosSatiri({{1, QStringLiteral("01/12/2026")},
                           {12, i % 10 ? QStringLiteral("E%1").arg(1 + i % kKart)
                                       : QStringLiteral("120.%1").arg(1 + i / 10 % 2)},
                           {64, i % 2 ? QStringLiteral("NAKİT") : QStringLiteral("FATURA")},
                           {82, QString::number(i)},
                           {110, QStringLiteral("%1,25").arg(1 + i % 97)}}) +
                "\r\n");
    }
    AktarimMotoru motor(
        EtaAdimlari({dizin.path(), true, true, false}, [](int) { return QString(); }));
    ASSERT_TRUE(motor.Denetle().empty());

    QObject sahip;
    const std::vector<QProcess*> isciler{kayitIsciBaslat(
        db.target(),
        {QStringLiteral("yazici"), QString::number(kFatura), QStringLiteral("fatura-onerilen")},
        &sahip)};
    AktarimYazici yazici(*c, {QStringLiteral("ALI"), QDate(2026, 12, 19), QStringLiteral("10:00")});
    class Izleyici : public AktarimIzleyici {
    public:
        void AdimBasladi(const QString&, qint64) override {}
        void Ilerledi(const QStringList&, qint64, qint64) override {}
        void AdimBitti(AktarimAdimTuru, const QString& Hata) override {
            EXPECT_TRUE(Hata.isEmpty()) << Hata.toStdString();
        }
    } izleyici;
    // The takeover starts once the other process has saved its first invoice.
    ASSERT_TRUE(isciler.front()->waitForReadyRead(60000));
    motor.Yaz(yazici, izleyici);
    QStringList numaralar;
    for (const QString& s : kayitIscileriniBitir(isciler)) {
        EXPECT_TRUE(s.startsWith(QStringLiteral("KAYDEDILDI "))) << s.toStdString();
        numaralar << s.section(u' ', 2);
    }
    EXPECT_EQ(numaralar.size(), kFatura);
    numaralar.removeDuplicates();
    EXPECT_EQ(numaralar.size(), kFatura);

    const auto sayi = [&](const char* sql) { return c->scalar(QString::fromUtf8(sql)).toInt(); };
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Carikart WHERE Carikod LIKE 'E%'"), kKart);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Carihar WHERE Acan = 'ALI'"), kHareket);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Fatura"), kFatura);
    EXPECT_EQ(sayi("SELECT COUNT(DISTINCT Fbelgeno) FROM Fatura"), kFatura);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Carihar"),
              sayi("SELECT COUNT(DISTINCT Cariharkod) FROM Carihar"));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Carikart"),
              sayi("SELECT COUNT(DISTINCT Crsirano) FROM Carikart"));
    EXPECT_EQ(TutarsizToplamlar(*c), QStringList());
}

} // namespace
