// Takeovers from the files of Eta, Vega and Link written into a company of each engine: what is
// written, what a second run leaves alone, the check that stops a run before its first write and
// a run broken off between two of its transactions.

#include "accounts/carihar_record.h"
#include "exchange/aktarim_motoru.h"
#include "exchange/aktarim_yazici.h"
#include "exchange/eta_kaynagi.h"
#include "exchange/link_kaynagi.h"
#include "exchange/ornek_dosyalar.h"
#include "exchange/vega_dos_kaynagi.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "support/company_fixture.h"
#include "workdb/work_tables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

// Keeps what a run reports instead of showing it: the errors of its steps and the last count of
// records transferred.
class SessizIzleyici : public AktarimIzleyici {
public:
    void AdimBasladi(const QString&, qint64) override {}
    void Ilerledi(const QStringList&, qint64, qint64 Aktarilan) override { aktarilan = Aktarilan; }
    // An empty Hata means the step ended without an error, so only real messages are collected.
    void AdimBitti(AktarimAdimTuru, const QString& Hata) override {
        if (!Hata.isEmpty())
            hatalar << Hata;
    }
    QStringList hatalar;
    qint64 aktarilan = 0;
};

// Gives each test a company with the full schema, two VAT groups and a temporary folder for source
// files. aktar() carries a run from check to write, and izleyici_ holds what the last write
// reported.
class Aktarim : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        {
            // The block commits and closes the schema transaction before the work database is
            // attached.
            ormo::db::Transaction t(db());
            ormo::db::createSchema(db(), SirketVeritabaniSemasi());
            t.commit();
        }
        db().attachWork(company_->workLocation());
        // Dtahsil comes from the work schema, so it is created after attachWork.
        createTables(GeciciVeritabaniSemasi(QString()), {"Dtahsil"}, true);
        logIn(QStringLiteral("Taksit"), QString(20, u'1'));
        // The takeover turns a rate into the letter of its group through these rows: 18 gives A
        // and 8 gives B.
        db().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES ('A', "
                                 "18, 'Genel'), ('B', 8, 'Gıda')"));
        ASSERT_TRUE(dizin_.isValid());
    }

    // The steps call this back while they run and it reads the database each time, so it must not
    // outlive the fixture.
    KdvGrubuBul kdv() {
        return [this](int Oran) { return KdvOraninGrubu(db(), Oran); };
    }
    // Key 0 means the customer is not stored. The Vega steps ask this so that instalments can also
    // belong to a customer an earlier run brought in.
    MusteriVarmi musteriVar() {
        return [this](int No) { return KaynakMusteriAnahtari(db(), No) != 0; };
    }
    int say(const char* Tablo) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(Tablo)).toInt();
    }
    QString yol(const QString& Ad) { return dizin_.filePath(Ad); }
    // Writes a source file under the temporary folder, replacing one already there. The ASSERT
    // leaves only this helper, so a test goes on after a failed open, though it is marked failed.
    void dosya(const QString& Ad, const QByteArray& Icerik) {
        // QFile does not create missing folders, so they have to exist before the open.
        QDir().mkpath(QFileInfo(yol(Ad)).absolutePath());
        QFile f(yol(Ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Icerik);
    }
    // Checks, then writes; the faults of the check when it refused.
    std::vector<AktarimHatasi> aktar(std::vector<std::unique_ptr<AktarimAdimi>> Adimlar,
                                     std::function<void(int)> ArayaGir = {}) {
        // The engine takes ownership of the steps, so a second run needs newly built ones; that is
        // why the tests wrap their steps in lambdas.
        AktarimMotoru motor(std::move(Adimlar));
        std::vector<AktarimHatasi> hatalar = motor.Denetle();
        // Returned before a writer exists, so a refused check cannot have written anything.
        if (!hatalar.empty())
            return hatalar;
        // Set after the check, so the hook acts on the write alone.
        motor.ArayaGir = std::move(ArayaGir);
        AktarimYazici yazici(db(),
                             {QStringLiteral("ALI"), QDate(2026, 12, 19), QStringLiteral("10:00")});
        // Starts from a fresh observer; otherwise errors and counts of an earlier run would be
        // read as this one's.
        izleyici_ = SessizIzleyici();
        motor.Yaz(yazici, izleyici_);
        // Empty says that the check passed, not that the write succeeded. Errors of the write are
        // in izleyici_.hatalar.
        return {};
    }

    QTemporaryDir dizin_;
    SessizIzleyici izleyici_;
};

TEST_P(Aktarim, TheDemoFoldersComeInOnceAndASecondRunAddsNothing) {
    OrnekAktarimDosyalariniYaz(dizin_.path(), QDate(2026, 12, 19));
    const auto eta = [&] {
        return EtaAdimlari({yol(QStringLiteral("Eta")), true, true, true}, kdv());
    };
    const auto vega = [&] {
        return VegaAdimlari({yol(QStringLiteral("Vega")), true, true, true}, kdv(), musteriVar());
    };
    const auto link = [&] {
        return LinkAdimlari({yol(QStringLiteral("Link")), QStringLiteral("01"), true});
    };
    // Both rounds expect the same counts, which is how the second run is shown to add nothing.
    for (int tur = 1; tur <= 2; ++tur) {
        ASSERT_TRUE(aktar(eta()).empty());
        ASSERT_TRUE(aktar(vega()).empty());
        ASSERT_TRUE(aktar(link()).empty());
        EXPECT_TRUE(izleyici_.hatalar.isEmpty()) << izleyici_.hatalar.join(u'\n').toStdString();
        // The deleted Eta card and the Link card not in use are shown, never written.
        EXPECT_EQ(say("Carikart"), 5) << "run " << tur;
        EXPECT_EQ(say("Carihar"), 12) << "run " << tur;
        EXPECT_EQ(say("Stokkart"), 12 + 12 + 11) << "run " << tur;
        EXPECT_EQ(say("Musteri"), 6) << "run " << tur;
        EXPECT_EQ(say("Sozlesme"), 6) << "run " << tur;
        EXPECT_EQ(say("Taksits"), 12) << "run " << tur;
    }
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM Carikart WHERE Carikod = 'ETA006'")).toInt(),
        0);
    // The fields of a card record keep the blanks that pad them; only the code loses them.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Unvan FROM Carikart WHERE Carikod = 'ETA001'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("Çağlar Gıda Ltd."));
    // MIN also brings up a name that sorts before ALI, such as an empty one, if a movement missed
    // the writer's stamp.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MIN(Acan) FROM Carihar")).toString(),
              QStringLiteral("ALI"));
    // A card's totals follow its movements, as the movement writer keeps them.
    EXPECT_NEAR(
        scalar(QStringLiteral("SELECT Borc - Alacak FROM Carikart WHERE Carikod = 'ETA001'"))
            .toDouble(),
        scalar(QStringLiteral("SELECT SUM(CASE WHEN Islem = 2 THEN Miktar ELSE -Miktar END) FROM "
                              "Carihar h JOIN Carikart k ON k.Crsirano = h.Crsirano WHERE "
                              "k.Carikod = 'ETA001'"))
            .toDouble(),
        0.005);
    // A stock card stores the letter of the VAT group in Kdvorani, not the rate, so A shows that
    // the lookup through kdv() worked.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kdvorani FROM Stokkart WHERE Stokkod = 'ETA-ST003'"))
                  .toString(),
              QStringLiteral("A"));
    // LIKE finds the card even if padding were left behind its code, and the comparison then
    // requires the bare code.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Stokkod FROM Stokkart WHERE Stokkod LIKE 'LNK001%'"))
                  .toString(),
              QStringLiteral("LNK001"))
        << "the code's NUL padding is left off";
}

TEST_P(Aktarim, AVegaCustomersInstalmentsBecomeOneContractInDueDateOrder) {
    dosya(QStringLiteral("Kre.007"), "VEGA");
    // Each pair gives a starting column and the text placed there. The first line is a heading,
    // and the customer number is padded on the left to five characters.
    dosya(QStringLiteral("vegatext/tmus.txt"),
          "BASLIK\r\n" + DosSatiri({{1, QStringLiteral("   12")},
                                    {7, QStringLiteral("M12")},
                                    {23, QStringLiteral("YILMAZ, AHMET")}}));
    // The April instalment stands before the March one, so the expected order can only come from
    // sorting by due date.
    dosya(QStringLiteral("vegatext/ttak.txt"),
          "BASLIK\r\n" +
              DosSatiri({{1, QStringLiteral("   12")},
                         {7, QStringLiteral("15.04.2005")},
                         {17, QStringLiteral("     1.000.000")}}) +
              "\r\n" +
              DosSatiri({{1, QStringLiteral("   12")},
                         {7, QStringLiteral("15.03.2005")},
                         {17, QStringLiteral("     2.500.000")}}) +
              "\r\n");
    // The second round finds both the customer and the contract stored and must leave them as they
    // are.
    for (int tur = 1; tur <= 2; ++tur) {
        ASSERT_TRUE(
            aktar(VegaAdimlari({dizin_.path(), true, true, false}, kdv(), musteriVar())).empty());
        EXPECT_TRUE(izleyici_.hatalar.isEmpty()) << izleyici_.hatalar.join(u'\n').toStdString();
        EXPECT_EQ(say("Musteri"), 1);
        EXPECT_EQ(say("Sozlesme"), 1) << "a customer with its contract gets none again";
    }
    ormo::db::Query m(db(), QStringLiteral("SELECT Sirano, Kod, Ad, Soyad FROM Musteri"));
    m.open();
    // The name is split at the comma: the surname comes before it, and the rest keeps its leading
    // blank, giving " AHMET".
    EXPECT_EQ(m.asText(QStringLiteral("Soyad")), QStringLiteral("YILMAZ"));
    EXPECT_EQ(m.asText(QStringLiteral("Ad")), QStringLiteral(" AHMET"));
    const int musteri = m.asInt(QStringLiteral("Sirano"));
    ormo::db::Query s(db(), QStringLiteral("SELECT * FROM Sozlesme"));
    s.open();
    EXPECT_EQ(s.asInt(QStringLiteral("Musteri")), musteri);
    // Amounts are divided by a million, with the dots read as thousands separators: 1.000.000
    // becomes 1.0 and 2.500.000 becomes 2.5, which makes 3.5.
    EXPECT_DOUBLE_EQ(s.asDouble(QStringLiteral("Toplam")), 3.5);
    EXPECT_EQ(s.asInt(QStringLiteral("Taksitsay")), 2);
    EXPECT_EQ(s.asInt(QStringLiteral("Tur")), 2);
    // The contract takes the date of its earliest instalment, although that one is second in the
    // file.
    EXPECT_EQ(s.asDate(QStringLiteral("Tarih")), QDate(2005, 3, 15));
    ormo::db::Query t(
        db(), QStringLiteral("SELECT Takno, Vade, Miktar, Mustip FROM Taksits ORDER BY Takno"));
    std::vector<std::tuple<int, QDate, double>> taksitler;
    for (t.open(); !t.eof(); t.next())
        taksitler.emplace_back(t.asInt(QStringLiteral("Takno")), t.asDate(QStringLiteral("Vade")),
                               t.asDouble(QStringLiteral("Miktar")));
    // Numbering follows the due date, so March is instalment 1 although April was read first.
    const std::vector<std::tuple<int, QDate, double>> beklenen{{1, QDate(2005, 3, 15), 2.5},
                                                               {2, QDate(2005, 4, 15), 1.0}};
    EXPECT_EQ(taksitler, beklenen);
}

TEST_P(Aktarim, AFaultyRowStopsTheRunBeforeAnythingIsWritten) {
    QByteArray hareketler = "BASLIK\r\n";
    for (int i = 2; i <= 8; ++i)
        hareketler +=
            DosSatiri({{1, i == 7 ? QStringLiteral("31/02/2007") : QStringLiteral("05/03/2007")},
                       {12, QStringLiteral("ETA001")},
                       {64, QStringLiteral("NAKİT")},
                       {110, QStringLiteral("1,00")}}) +
            "\r\n";
    OrnekAktarimDosyalariniYaz(dizin_.path(), QDate(2026, 12, 19));
    // Written after the demo files, so that it replaces their sound Carihar.Txt; the other way
    // round the fault would be lost.
    dosya(QStringLiteral("Eta/Carihar.Txt"), hareketler);
    const std::vector<AktarimHatasi> hatalar =
        aktar(EtaAdimlari({yol(QStringLiteral("Eta")), true, true, false}, kdv()));
    // Fatal on purpose, as the next lines read element 0.
    ASSERT_EQ(hatalar.size(), 1u);
    EXPECT_EQ(hatalar[0].Satir, 7);
    EXPECT_EQ(AktarimHatasiMetni(hatalar[0]),
              yol(QStringLiteral("Eta/Carihar.Txt")) +
                  QStringLiteral(", satır 7: Hareket Tarihi Hatalı !.."));
    EXPECT_EQ(say("Carikart"), 0) << "the cards of a sound file wait for the faulty one";
    EXPECT_EQ(say("Carihar"), 0);

    // Instalments of a customer neither stored nor coming in are refused, not written under 0.
    dosya(QStringLiteral("Vega/Vegatext/TTAK.txt"),
          "BASLIK\r\n" + DosSatiri({{1, QStringLiteral("   99")},
                                    {7, QStringLiteral("15.03.2005")},
                                    {17, QStringLiteral("1.000.000")}}));
    const auto vega =
        aktar(VegaAdimlari({yol(QStringLiteral("Vega")), true, true, false}, kdv(), musteriVar()));
    ASSERT_EQ(vega.size(), 1u);
    EXPECT_EQ(vega[0].Metin, QStringLiteral("Taksitin Müşterisi Bulunamadı !.."));
    EXPECT_EQ(say("Musteri") + say("Sozlesme") + say("Taksits"), 0);
}

TEST_P(Aktarim, ARunBrokenOffKeepsItsTransactionsAndTheNextWritesExactlyTheRest) {
    OrnekAktarimDosyalariniYaz(dizin_.path(), QDate(2026, 12, 19));
    QByteArray hareketler = "BASLIK\r\n";
    // 2500 movements, spread over the accounts ETA001 to ETA005 by i % 5, are enough to need
    // several transactions.
    for (int i = 0; i < 2500; ++i)
        hareketler += DosSatiri({{1, QStringLiteral("05/03/2007")},
                                 {12, QStringLiteral("ETA00%1").arg(1 + i % 5)},
                                 {64, QStringLiteral("FATURA")},
                                 // Two lines alike are two movements.
                                 {110, QString::number(i == 1 ? 0 : i) + QStringLiteral(",00")}}) +
                      "\r\n";
    dosya(QStringLiteral("Eta/Carihar.Txt"), hareketler);
    const auto eta = [&] {
        return EtaAdimlari({yol(QStringLiteral("Eta")), true, true, false}, kdv());
    };
    // The result is empty although the run breaks, because aktar() returns only the faults of the
    // check. The exception thrown in the hook ends up as the step's error in the observer.
    ASSERT_TRUE(aktar(eta(), [](int Parti) {
                    if (Parti == 3)
                        throw std::runtime_error("disk dolu");
                }).empty());
    ASSERT_EQ(izleyici_.hatalar.size(), 1);
    // The transactions committed before the break stay: 2000 of the 2500 movements.
    EXPECT_EQ(say("Carihar"), 2000);
    // The same file again: the 2000 stored movements are recognised and the missing 500 written.
    ASSERT_TRUE(aktar(eta()).empty());
    EXPECT_TRUE(izleyici_.hatalar.isEmpty());
    EXPECT_EQ(say("Carihar"), 2500);
    ASSERT_TRUE(aktar(eta()).empty());
    EXPECT_EQ(say("Carihar"), 2500);
    // With everything stored, a third run ends normally and reports 0 transferred.
    EXPECT_EQ(izleyici_.aktarilan, 0);
}

TEST_P(Aktarim, ACardItsWriterRefusesStaysOutAndTheOthersOfItsTransactionComeIn) {
    // Two cards of one title: the card writer takes the first and refuses the second.
    QByteArray kartlar = DosKaydi(kEtaKartBoyu, {{0, QStringLiteral("BASLIK")}});
    // K1 and K2 share a title while K3 has its own. K3 comes after the refused card, so it shows
    // that the run carries on past it.
    for (const char* kod : {"K1", "K2", "K3"})
        kartlar += DosKaydi(kEtaKartBoyu, {{0, QStringLiteral("1")},
                                           {2, QString::fromLatin1(kod)},
                                           {40, QString::fromLatin1(kod) == QStringLiteral("K3")
                                                    ? QStringLiteral("Başka")
                                                    : QStringLiteral("Aynı Ünvan")}});
    dosya(QStringLiteral("Cari.Dat"), kartlar);
    ASSERT_TRUE(aktar(EtaAdimlari({dizin_.path(), true, false, false}, kdv())).empty());
    // A refused card is not an error of the step, so nothing is reported here.
    EXPECT_TRUE(izleyici_.hatalar.isEmpty()) << izleyici_.hatalar.join(u'\n').toStdString();
    EXPECT_EQ(say("Carikart"), 2);
    // Counts the cards written, not those read: 2 of 3.
    EXPECT_EQ(izleyici_.aktarilan, 2);
    // No row gives an invalid QVariant, which is how K2's absence shows.
    EXPECT_FALSE(
        scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = 'K2'")).isValid());
}

// Two users taking one marked current-account movement over at once: the second reads its
// batch's stored marks while the first has written the movement and not yet committed, then
// waits for the first. Once the first commits, the second leaves the movement; it comes in once.
TEST_P(Aktarim, AMovementTwoUsersTakeOverAtOnceIsWrittenOnce) {
    // The movement names its account by code, so the card has to exist before either user starts.
    // Its totals begin at 0 for the check at the end.
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                             "Dovbakiye) VALUES (1, '120.1', 'Bir', 0, 0, 0)"));
    CariHareket h;
    CariharTemizle(h);
    h.Carikod = QStringLiteral("120.1");
    h.Islem = 2;
    h.Tur = 3;
    h.Miktar = 10;
    h.Tarih = QDateTime(QDate(2026, 12, 19), QTime(0, 0));
    // The mark that identifies the movement; it is the same for both users and decides that the
    // second one leaves it.
    h.Keyvalue = QStringLiteral("ETACH0000000000001");
    const std::vector<AktarimKaydi> parti{h};
    const AktarimDamgasi damga{QStringLiteral("ALI"), QDate(2026, 12, 19), QStringLiteral("10:00")};
    // One batch of the one movement on its own connection; whether it wrote the movement.
    const auto yaz = [&](ormo::db::Connection& Baglanti, const std::function<void()>& Okuduktan) {
        AktarimYazici y(Baglanti, damga);
        ormo::db::Transaction t(Baglanti);
        // PartiBasla runs inside the transaction, and Okuduktan is called between it and Yaz. That
        // is the point at which the second user is let in while this transaction is still open.
        y.PartiBasla(parti, 0, 1);
        if (Okuduktan)
            Okuduktan();
        AktarimKaydi k = parti.front();
        const bool yazdi = y.Yaz(k);
        y.PartiBitti();
        t.commit();
        return yazdi;
    };
    if (GetParam() == TestBackend::Sqlite) {
        // SQLite writers take turns: the second begins after the first committed.
        ASSERT_TRUE(yaz(db(), {}));
        // A connection of its own, so the second run sees only what the first has committed.
        auto ikinci = company_->connect(QStringLiteral("ikinci"));
        EXPECT_FALSE(yaz(*ikinci, {}));
    } else {
        // The optional tells a second run that never finished from one that finished and wrote
        // nothing.
        std::optional<bool> ikinciYazdi;
        QString ikinciHata;
        std::thread ikinci;
        // The first user's hook starts the second and returns only once that one is seen waiting,
        // or the time is up. The first then writes and commits, which releases the second.
        EXPECT_TRUE(yaz(db(), [&] {
            ikinci = std::thread([&] {
                // An exception that leaves a thread's function ends the whole program, so it is
                // kept as text and reported after the join.
                try {
                    auto c = company_->connect(QStringLiteral("ikinci"));
                    ikinciYazdi = yaz(*c, {});
                } catch (const std::exception& e) {
                    ikinciHata = QString::fromUtf8(e.what());
                }
            });
            // The second has read the marks and waits in a write for the first's transaction.
            const QString bekleyen = QStringLiteral(
                "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = DATABASE() AND "
                "ID <> CONNECTION_ID() AND STATE IN ('Updating', 'Update')");
            int i = 0;
            // Polls up to 200 times with 50 ms between, about ten seconds. The query leaves out
            // its own connection and counts others on this database that are in an update or
            // insert.
            for (; i < 200 && scalar(bekleyen).toInt() == 0; ++i)
                QThread::msleep(50);
            // A timeout is reported without throwing, so the first still commits and the join
            // below can end.
            EXPECT_LT(i, 200) << "the second user never waited for the first";
        }));
        // Joined before the results are read, so no lock is needed; a thread still joinable when
        // destroyed would also end the program.
        ikinci.join();
        ASSERT_TRUE(ikinciYazdi.has_value()) << ikinciHata.toStdString();
        EXPECT_FALSE(*ikinciYazdi);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Keyvalue = :K"),
                     {{QStringLiteral("K"), h.Keyvalue}})
                  .toInt(),
              1);
    // The account must have moved once as well: 10, where a second posting would make 20.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Borc + Alacak FROM Carikart WHERE Crsirano = 1")).toDouble(),
        10);
}

ORMO_COMPANY_BACKENDS(Aktarim);

} // namespace
