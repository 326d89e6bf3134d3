// One user has every list window of the program open and an invoice dialog with a typed line
// waiting for the next key; another user's copy of the program saves an invoice meanwhile, at
// once: nothing the waiting windows hold keeps the company's books locked.

#include "program_session.h"

#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffaturanew.h"
#include "shell/core/process_values.h"
#include "shell/mainform/dispatch_table.h"
#include "shell/mainform/window_registry.h"
#include "shell/util/counters_keys_barcodes.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDriver>
#include <gtest/gtest.h>
#include <iostream>
#include <sqlite3.h>

namespace {

const char* const kSirket = "ORMO_KAYDEDEN_SIRKET";
const char* const kSunucu = "ORMO_KAYDEDEN_SUNUCU";
const QByteArray kKaydedildi = "KAYDEDILDI ";

// Statements of an SQLite connection that still have rows to step: each holds a read lock.
int adimlayanDeyimler(ormo::db::Connection& c) {
    const QVariant tutamac = c.database().driver()->handle();
    if (qstrcmp(tutamac.typeName(), "sqlite3*") != 0)
        return 0;
    sqlite3* db = *static_cast<sqlite3* const*>(tutamac.data());
    int n = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
        n += sqlite3_stmt_busy(s) != 0;
    return n;
}

} // namespace

// The other user's copy: one sales invoice through the invoicing service, waiting at most a
// second for a lock; prints how long the save took.
TEST(KaydedenIsci, DISABLED_Kaydet) {
    ormo::db::ConnectionTarget t;
    if (qEnvironmentVariableIsSet(kSunucu))
        t = mariaDbTarget(qEnvironmentVariable(kSirket));
    else
        t.path = qEnvironmentVariable(kSirket);
    t.busyTimeoutMs = 1000;
    ormo::db::Connection c(QStringLiteral("kaydeden"));
    c.setTarget(t);
    QString hata;
    ASSERT_TRUE(c.connect(&hata)) << hata.toStdString();
    if (qEnvironmentVariableIsSet(kSunucu))
        c.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    Kullanici = QStringLiteral("DIGER");
    FaturaBilgi f;
    FaturaTemizle(f);
    f.Ftur = f.Fcalistipi = 2;
    f.Crtur = f.Sttur = 14;
    f.Crsirano = 1;
    f.Fdepo = 1;
    f.Fbelgeno = QStringLiteral("D-1");
    f.Keyvalue = KeyvalueUret();
    f.Acan = Kullanici;
    FaturaKayit k;
    DfatsatirSatiri d;
    d.Dfsatirno = 1;
    d.Dfstsirano = 1;
    d.Dfmiktar = d.Dfasilmik = 1;
    d.Dffiyat = d.Dfaratutar = d.Dftutar = f.Faratoplam = f.Ftutar = 100;
    d.Dfbirim = QStringLiteral("ADET");
    k.Satirlar = {d};
    QElapsedTimer sure;
    sure.start();
    FaturaKayitServisi(c).FaturaKaydet(f, k);
    std::cout << kKaydedildi.constData() << sure.elapsed() << std::endl;
}

namespace {

class OpenWindowsSave : public ProgramSession {
protected:
    // Runs the other user's save to its end; its time in milliseconds, -1 when it failed.
    int digerKullaniciKaydeder() {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kSirket), db().target().path);
        if (GetParam() == TestBackend::MariaDb)
            env.insert(QString::fromLatin1(kSunucu), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=KaydedenIsci.DISABLED_Kaydet")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return -1;
        for (const QByteArray& satir : p.readAllStandardOutput().split('\n'))
            if (satir.startsWith(kKaydedildi))
                return satir.mid(kKaydedildi.size()).trimmed().toInt();
        return -1;
    }
};

TEST_P(OpenWindowsSave, AnotherUserSavesWhileEveryListAndAnInvoiceDialogWait) {
    ScriptedMessages m;
    login();
    ASSERT_TRUE(Dm->DBK_Ormodb.connected());
    cards();
    ASSERT_TRUE(showActive(mainform_.get()));
    int acilan = 0;
    for (const TMenuGirisi& g : MenuGirisleri()) {
        if (g.Acilis != TAcilis::AltPencere || !KayitliPencere(g.Sinif))
            continue;
        mainform_->GirisEylemi(g.Baslik)->trigger();
        QCoreApplication::processEvents();
        ++acilan;
    }
    EXPECT_GE(acilan, 5) << "the list windows of this build";
    mainform_->GirisEylemi(QStringLiteral("Fatura"))->trigger();
    auto* list = mainform_->findChild<TFFatura*>();
    ASSERT_NE(list, nullptr);
    list->DbFatura->setFocus();

    int sure = -1;
    int adimlayan = -1;
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFFaturanew*>(d);
        ASSERT_NE(F, nullptr);
        typeText(QStringLiteral("F-1"));
        child<QLineEdit>(F, QStringLiteral("Ecarikod"))->setFocus();
        typeText(QStringLiteral("120.001"));
        leaveCell();
        pressKey(Qt::Key_F12);
        typeText(QStringLiteral("S1"));
        leaveCell();
        toColumn(F, QStringLiteral("Dfmiktar"));
        typeText(QStringLiteral("2"));
        // The dialog waits for the next key.
        adimlayan = adimlayanDeyimler(Dm->DBK_Ormodb);
        sure = digerKullaniciKaydeder();
        leaveCell();
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_EQ(adimlayan, 0) << "a read left open on the company connection";
    // A lock held while the dialog waits would outlast every retry of the other user, whose
    // lock wait is a second: that save would fail.
    EXPECT_GE(sure, 0) << "the other user's save failed";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fatura")), 2)
        << "both invoices are stored";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Fbelgeno = 'D-1'")), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, OpenWindowsSave, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
