// Saves from several processes into one company database: numbers and balances stay right, and
// a process killed in the middle of its saves leaves only whole invoices.

#include "fatura_kayit_fixture.h"

#include "invoicing/fatura_kaydet.h"
#include "platform/db/connection.h"
#include "shell/core/process_values.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <iostream>

namespace {

const char* const kIsciVeritabani = "ORMO_FATURA_ISCI_DB";
const char* const kIsciAdet = "ORMO_FATURA_ISCI_ADET"; // 0: until killed
const QString kKaydedildi = QStringLiteral("FATURA KAYDEDILDI");

DfatsatirSatiri isciSatiri(int No, int Stsirano, double Miktar, double Fiyat) {
    DfatsatirSatiri d;
    d.Dfsatirno = No;
    d.Dfstsirano = Stsirano;
    d.Dfmiktar = d.Dfasilmik = Miktar;
    d.Dffiyat = Fiyat;
    d.Dfbirim = QStringLiteral("ADET");
    d.Dfaratutar = Yuvarla(2, Miktar * Fiyat);
    d.Dfkdvoran = 18;
    d.Dfkdvtutar = Yuvarla(2, d.Dfaratutar * 0.18);
    d.Dftutar = d.Dfaratutar + d.Dfkdvtutar;
    return d;
}

// Invoice i of a worker: purchases and sales alternately, over the cards, accounts and
// warehouses of the test company.
void isciFaturasi(int i, FaturaBilgi& f, FaturaKayit& k) {
    FaturaTemizle(f);
    const bool satis = i % 2 == 1;
    f.Ftur = f.Fcalistipi = satis ? 2 : 1;
    f.Crtur = f.Sttur = satis ? 14 : 13;
    f.Crsirano = 1 + i % 2;
    f.Fdepo = 1 + i % 3;
    f.Fbelgeno = QStringLiteral("P") + QString::number(i);
    f.Keyvalue = KeyvalueUret();
    f.Acan = Kullanici;
    k = FaturaKayit{};
    k.Satirlar = {isciSatiri(1, 1 + i % 3, 1 + i % 4, 10), isciSatiri(2, 1 + (i + 1) % 3, 2, 7.5)};
    for (const DfatsatirSatiri& d : k.Satirlar) {
        f.Faratoplam += d.Dfaratutar;
        f.Fkdvtop += d.Dfkdvtutar;
        f.Ftutar += d.Dftutar;
    }
}

QProcess* isciBaslat(const QString& Veritabani, int Adet, QObject* Sahip) {
    auto* p = new QProcess(Sahip);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kIsciVeritabani), Veritabani);
    env.insert(QString::fromLatin1(kIsciAdet), QString::number(Adet));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_also_run_disabled_tests"),
              QStringLiteral("--gtest_filter=FaturaIsci.DISABLED_Kaydet")});
    return p;
}

} // namespace

// The worker the tests below start as a second process of this program.
TEST(FaturaIsci, DISABLED_Kaydet) {
    const QString yol = qEnvironmentVariable(kIsciVeritabani);
    ASSERT_FALSE(yol.isEmpty());
    const int adet = qEnvironmentVariableIntValue(kIsciAdet);
    Kullanici = QStringLiteral("ISCI");
    ormo::db::Connection c(QStringLiteral("isci"));
    ormo::db::ConnectionTarget t;
    t.path = yol;
    c.setTarget(t);
    QString hata;
    ASSERT_TRUE(c.connect(&hata)) << hata.toStdString();
    FaturaKayitServisi servis(c);
    for (int i = 0; adet == 0 || i < adet; ++i) {
        FaturaBilgi f;
        FaturaKayit k;
        isciFaturasi(i, f, k);
        servis.FaturaKaydet(f, k);
        std::cout << kKaydedildi.toStdString() << std::endl;
    }
}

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
INSTANTIATE_TEST_SUITE_P(Sqlite, FaturaEszamanli, ::testing::Values(TestBackend::Sqlite),
                         [](const auto& info) { return backendName(info.param); });

TEST_P(FaturaEszamanli, TwoProcessesGetDistinctNumbersAndConsistentBalances) {
    QObject sahip;
    const QString yol = db_->target().path;
    QProcess* a = isciBaslat(yol, 200, &sahip);
    QProcess* b = isciBaslat(yol, 200, &sahip);
    for (QProcess* p : {a, b}) {
        ASSERT_TRUE(p->waitForFinished(-1));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(p->readAllStandardOutput()).count(kKaydedildi), 200);
    }
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatura")), 400);
    butunFaturalar();
}

TEST_P(FaturaEszamanli, ProcessKilledDuringItsSavesLeavesOnlyWholeInvoices) {
    QObject sahip;
    QProcess* p = isciBaslat(db_->target().path, 0, &sahip);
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
