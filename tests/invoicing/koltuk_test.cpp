// Running copies of the program of one user, as separate processes: each works in a seat of its
// own, so that an invoice opened on one never touches the lines on another; what a copy that
// died left is cleared at the user's next login, what a live one holds is not.

#include "fatura_kayit_fixture.h"

#include "invoicing/fatura_satir_yukle.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/whole_database.h"
#include "platform/db/work_claim.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "workdb/work_location.h"
#include "workdb/work_seat.h"
#include "workdb/work_tables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

using ormo::db::ConnectionTarget;
using ormo::db::Query;

namespace {

const char* const kMotor = "ORMO_KOLTUK_MOTOR"; // "MariaDB" or anything else for a file
const char* const kSirket = "ORMO_KOLTUK_SIRKET";
const char* const kGecici = "ORMO_KOLTUK_GECICI";
const char* const kFatura = "ORMO_KOLTUK_FATURA";

ConnectionTarget sirketHedefi(bool Sunucu, const QString& Yol) {
    if (Sunucu)
        return mariaDbTarget(Yol);
    ConnectionTarget t;
    t.path = Yol;
    return t;
}

// The user's own work database as the login finds it.
ConnectionTarget kullaniciHedefi(const ConnectionTarget& Sirket, const QString& Gecicidos) {
    return GeciciVeritabaniHedefi(Sirket, Gecicidos, QStringLiteral("ORMO"));
}

// Count and quantity total of the stock lines in a work database (the empty lines to type
// into do not count).
QString satirOzeti(ormo::db::Connection& c, const QString& Dfatsatir) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + Dfatsatir +
                    QStringLiteral(" WHERE Dfstsirano <> 0"))
               .toString() +
           u' ' +
           QString::number(
               c.scalar(QStringLiteral("SELECT COALESCE(SUM(Dfmiktar), 0) FROM ") + Dfatsatir)
                   .toDouble());
}

void calismaTablolariniKur(ormo::db::Connection& c) {
    ormo::db::Schema is;
    FaturaCalismaTablolariTanimla(is);
    StokCalismaTablolariTanimla(is);
    for (const char* ad : {"Dfatsatir", "Drenksatir", "Dfatasil"})
        ormo::db::createTable(c, *is.find(QString::fromLatin1(ad)), true);
}

} // namespace

// A running copy, started by the tests below: it takes its seat as the login does, opens the
// invoice for editing into its work tables and then, for every line read from its input, tells
// what its lines are. It ends at the end of its input, or is killed.
TEST(KoltukIsci, DISABLED_Calis) {
    const bool sunucu = qEnvironmentVariable(kMotor) == QLatin1String("MariaDB");
    const ConnectionTarget sirket = sirketHedefi(sunucu, qEnvironmentVariable(kSirket));
    Kullanici = QStringLiteral("ORMO");
    ormo::db::WorkClaim koltuk;
    const ConnectionTarget gecici =
        KoltukAl(koltuk, kullaniciHedefi(sirket, qEnvironmentVariable(kGecici)));
    // The opening builds a missing work database; the invoice's tables stand for the whole.
    const bool yeni = !ormo::db::databaseExists(gecici);
    ormo::db::createDatabase(gecici);
    ormo::db::Connection c(QStringLiteral("koltuk-isci"));
    c.setTarget(sirket);
    QString hata;
    ASSERT_TRUE(c.connect(&hata)) << hata.toStdString();
    c.attachWork(gecici.path);
    if (yeni)
        calismaTablolariniKur(c);
    FaturaBilgi f;
    FaturaTemizle(f);
    Query q(c);
    FaturaGetir(sunucu ? 3 : 1, qEnvironmentVariableIntValue(kFatura), q, f);
    ASSERT_EQ(f.Bulundu, 1);
    FaturaSatirlariniYukle(c, 2, f);
    const QString w = c.work(QStringLiteral("Dfatsatir"));
    std::cout << "KOLTUK " << gecici.path.toStdString() << std::endl;
    std::cout << "SATIRLAR " << satirOzeti(c, w).toStdString() << std::endl;
    for (std::string satir; std::getline(std::cin, satir);)
        std::cout << "SATIRLAR " << satirOzeti(c, w).toStdString() << std::endl;
}

namespace {

class Koltuklar : public FaturaKayitTest {
protected:
    void SetUp() override {
        FaturaKayitTest::SetUp();
        if (IsSkipped())
            return;
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        for (const char* ad : {"Renkler", "Bedensatir", "Kdvorans"})
            ormo::db::createTable(c(), *sema.find(QString::fromLatin1(ad)));
        sunucu_ = GetParam() == TestBackend::MariaDb;
        gecicidos_ = db_->folder() + QStringLiteral("/ORMO.MDB");
        temel_ = kullaniciHedefi(db_->target(), gecicidos_);
    }
    void TearDown() override {
        for (QProcess* p : isciler_) {
            p->closeWriteChannel();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished();
        }
        qDeleteAll(isciler_);
        if (sunucu_)
            for (int k = 1; k <= 4; ++k)
                ormo::db::dropDatabase(KoltukHedefi(temel_, k));
    }

    // A sales invoice of n lines of quantity `miktar`; its id.
    int fatura(int n, double miktar) {
        FaturaBilgi f = baslik(2);
        f.Fbelgeno = QStringLiteral("K") + QString::number(n);
        for (int i = 0; i < n; ++i)
            satir(1 + i % 3, miktar, 1000.50);
        toplamla(f);
        kaydet(f, kayit(1));
        return f.Sirano;
    }

    QProcess* isciBaslat(int Fatura) {
        auto* p = new QProcess;
        isciler_.push_back(p);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kMotor), QString::fromStdString(backendName(GetParam())));
        env.insert(QString::fromLatin1(kSirket), db_->target().path);
        env.insert(QString::fromLatin1(kGecici), gecicidos_);
        env.insert(QString::fromLatin1(kFatura), QString::number(Fatura));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=KoltukIsci.DISABLED_Calis")});
        return p;
    }

    // The next line of the worker that begins with Onek, without it.
    static std::string oku(QProcess* p, const char* Onek) {
        const QByteArray onek = QByteArray(Onek) + ' ';
        for (;;) {
            while (!p->canReadLine())
                if (!p->waitForReadyRead(30000))
                    return "(no answer)";
            const QByteArray satir = p->readLine().trimmed();
            if (satir.startsWith(onek))
                return satir.mid(onek.size()).toStdString();
        }
    }
    static std::string satirlariSor(QProcess* p) {
        p->write("?\n");
        return oku(p, "SATIRLAR");
    }
    // Kills the worker in seat Koltuk. The server ends a dead client's session, and with it
    // the seat's lock, once it notices: the test waits for that, as a later login would.
    void oldur(QProcess* p, int Koltuk) {
        p->kill();
        p->waitForFinished();
        if (!sunucu_)
            return;
        QElapsedTimer sure;
        sure.start();
        ormo::db::WorkClaim yoklama;
        while (!yoklama.take(KoltukHedefi(temel_, Koltuk)) && sure.elapsed() < 10000)
            QThread::msleep(20);
    }

    bool sunucu_ = false;
    QString gecicidos_;
    ConnectionTarget temel_;
    std::vector<QProcess*> isciler_;
};
FATURA_BACKENDS(Koltuklar);

TEST_P(Koltuklar, TwoSeatsOfOneUserKeepTheirInvoiceLinesApart) {
    const int dort = fatura(4, 1);
    const int bir = fatura(1, 7);
    QProcess* a = isciBaslat(dort);
    EXPECT_EQ(oku(a, "KOLTUK"), temel_.path.toStdString());
    EXPECT_EQ(oku(a, "SATIRLAR"), "4 4");
    QProcess* b = isciBaslat(bir);
    EXPECT_EQ(oku(b, "KOLTUK"), KoltukHedefi(temel_, 2).path.toStdString());
    EXPECT_EQ(oku(b, "SATIRLAR"), "1 7");
    // B opened its invoice after A: A's lines are still A's.
    EXPECT_EQ(satirlariSor(a), "4 4");
    EXPECT_EQ(satirlariSor(b), "1 7");
}

TEST_P(Koltuklar, ADeadSeatIsClearedAtTheNextLoginAndALiveOneIsNot) {
    const int id = fatura(2, 3);
    QProcess* canli = isciBaslat(id);
    ASSERT_EQ(oku(canli, "KOLTUK"), temel_.path.toStdString());
    ASSERT_EQ(oku(canli, "SATIRLAR"), "2 6");
    QProcess* ikinci = isciBaslat(id);
    ASSERT_EQ(oku(ikinci, "SATIRLAR"), "2 6");
    QProcess* ucuncu = isciBaslat(id);
    ASSERT_EQ(oku(ucuncu, "KOLTUK"), KoltukHedefi(temel_, 3).path.toStdString());
    ASSERT_EQ(oku(ucuncu, "SATIRLAR"), "2 6");
    oldur(ikinci, 2);
    oldur(ucuncu, 3);
    ASSERT_TRUE(ormo::db::databaseExists(KoltukHedefi(temel_, 3)));

    // Another user's seat beside them is not this login's business.
    const ConnectionTarget baska = KoltukHedefi(
        GeciciVeritabaniHedefi(db_->target(), db_->folder() + QStringLiteral("/ALI.MDB"),
                               QStringLiteral("ALI")),
        2);
    ormo::db::WorkClaim baskasininki;
    ASSERT_TRUE(baskasininki.take(baska));
    ormo::db::createDatabase(baska);
    ormo::db::Connection bc(QStringLiteral("baska"));
    bc.setTarget(baska);
    ASSERT_TRUE(bc.connect());
    bc.exec(QStringLiteral("CREATE TABLE Iz (No INTEGER)"));
    bc.disconnect();
    baskasininki.release();

    ormo::db::WorkClaim koltuk;
    const ConnectionTarget alinan = KoltukAl(koltuk, temel_);
    EXPECT_EQ(alinan.path.toStdString(), KoltukHedefi(temel_, 2).path.toStdString());
    EXPECT_FALSE(ormo::db::databaseExists(alinan)) << "the dead seat's database is built afresh";
    EXPECT_FALSE(ormo::db::databaseExists(KoltukHedefi(temel_, 3)));
    if (!sunucu_) {
        EXPECT_FALSE(QFileInfo::exists(KoltukHedefi(temel_, 3).path + QStringLiteral(".lock")));
    }
    EXPECT_TRUE(ormo::db::databaseExists(baska));
    ormo::db::dropDatabase(baska);
    // The live seat keeps its database and its lines.
    EXPECT_EQ(satirlariSor(canli), "2 6");
    ormo::db::WorkClaim ilk;
    EXPECT_FALSE(ilk.take(temel_));
}

} // namespace
