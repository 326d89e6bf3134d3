// The wizard's database sources driven by keys against a MariaDB database of sample LKS, Fet
// and Vega Windows tables, reached through ODBC: opening with a wrong and a right password (the
// password left nowhere), the firm and period lists and their checks, a takeover and a second
// one that adds nothing.

#include "exchange/windows/tfdigerprbilgial.h"
#include "kaynak_fixture.h"
#include "platform/db/kaynak_baglantisi.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "shell/settings/ormo_ini.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Durum = TFDigerprbilgial::Durum;

// Here the wizard reads from a live sample database, kaynak_, whose address is kept in adres_ and
// typed into the pages. The path is longer than with files: choose the source, fill in the
// connection with bilgiler(), open the database, pick firm and period with sec() where the source
// has them, tick the steps, go on to the summary and run bilgiAl(). SetUp follows a fixed order,
// with the ODBC driver's name put in the ini file before the window is built. The company is the
// target and kaynak_ the source, two databases that must not be confused when counting rows.
class VeritabaniSihirbazi : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Eksik() returns a text saying what the machine lacks, or an empty one when the source
        // can be used; the text becomes the reason for the skip.
        const QString eksik = OrnekKaynak::Eksik();
        if (!eksik.isEmpty())
            GTEST_SKIP() << eksik.toStdString();
        {
            ormo::db::Transaction t(db());
            ormo::db::createSchema(db(), SirketVeritabaniSemasi());
            t.commit();
        }
        logIn(QStringLiteral("Taksit"), QString(20, u'1'));
        kaynak_ = std::make_unique<OrnekKaynak>();
        adres_ = kaynak_->Adres();
        {
            // The block ends the life of the QSettings object, and its destructor writes pending
            // changes to the file, so the driver is on disk before the wizard is built.
            QSettings ini(IniDosyasi(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("DigerProgramlar/OdbcSurucu"), OrnekKaynak::Surucu());
        }
        w_ = std::make_unique<TFDigerprbilgial>(nullptr);
        ASSERT_TRUE(showActive(w_.get()));
    }
    void TearDown() override {
        // Taken down against the order of building: the window, which may still have the source
        // open, then the source, then the company.
        w_.reset();
        kaynak_.reset();
        CompanyTest::TearDown();
    }
    void bas(QWidget* w) {
        w->setFocus();
        pressKey(Qt::Key_Space);
    }
    void kaynakSec(int Kaynak) {
        bas(w_->EProgram->button(Kaynak));
        bas(w_->Bileri1);
    }
    // The item n of a list (from 0), reached with the arrow keys as a user would.
    void sec(QComboBox* Liste, int n) {
        // Home goes to the first item and n presses of Down lead to item n, so the start position
        // does not matter. If the list still has no current item after that, one more Down takes
        // its first.
        Liste->setFocus();
        pressKey(Qt::Key_Home);
        for (int i = 0; i < n; ++i)
            pressKey(Qt::Key_Down);
        if (Liste->currentIndex() < 0)
            pressKey(Qt::Key_Down);
    }
    // Each source page has its own four fields, hence the parameters. The password comes apart
    // from adres_ so that a wrong one can be tried with an otherwise right address.
    void bilgiler(QLineEdit* Sunucu, QLineEdit* Veritabani, QLineEdit* Kullanici, QLineEdit* Sifre,
                  const QString& Parola) {
        retypeText(Sunucu, adres_.Sunucu);
        retypeText(Veritabani, adres_.Veritabani);
        retypeText(Kullanici, adres_.Kullanici);
        retypeText(Sifre, Parola);
    }
    int say(const char* Tablo) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(Tablo)).toInt();
    }
    // "Bilgi Al" with the messages it shows.
    void bilgiAl(const QStringList& Mesajlar) {
        // The messages are queued in the order they will appear, because the whole takeover runs
        // inside the key press. With an empty list none is awaited.
        ScriptedMessages m;
        for (const QString& t : Mesajlar)
            m.expect(t);
        bas(w_->BBilgial);
        EXPECT_TRUE(m.allAnswered());
    }

    std::unique_ptr<OrnekKaynak> kaynak_;
    ormo::db::KaynakAdresi adres_;
    std::unique_ptr<TFDigerprbilgial> w_;
};

TEST_P(VeritabaniSihirbazi, LksOpensWithTheRightPasswordOnlyAndComesInOnce) {
    kaynakSec(TFDigerprbilgial::Lks);
    // An unusual text, so that finding it in the ini file further down could not be chance.
    const QString yanlis = QStringLiteral("Yanlis-Parola-7");
    bilgiler(w_->ELksSunucu, w_->ELksdb, w_->ELksKullanici, w_->ELksSifre, yanlis);
    {
        ScriptedMessages m;
        m.expect(QStringLiteral(
            "Lks Veritabanı Açılamadı !.. Sql Server Açık mı ? Kontrol Ediniz. !.."));
        bas(w_->BLksVeriTabAc);
        EXPECT_TRUE(m.allAnswered());
        // A failed opening leaves no firms to choose from.
        EXPECT_EQ(w_->ELksSirket->count(), 0);
    }
    // Only the password is typed again; server, database and user are still there from the failed
    // attempt.
    retypeText(w_->ELksSifre, adres_.Sifre);
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Lks Veritabanı Açıldı. Lütfen Aktarılacak Şirket ve Dönemi "
                                "Seçiniz."));
        bas(w_->BLksVeriTabAc);
        EXPECT_TRUE(m.allAnswered());
    }
    // The names stay for the next run; the password is nowhere.
    {
        // Read as raw bytes and not through QSettings, so that a password would show up under any
        // key. PWD is the password keyword of an ODBC connection string, so a stored string would
        // be noticed as well.
        QFile ini(IniDosyasi());
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        const QByteArray icerik = ini.readAll();
        EXPECT_TRUE(icerik.contains(adres_.Veritabani.toUtf8()));
        EXPECT_FALSE(icerik.contains(yanlis.toUtf8()));
        EXPECT_FALSE(icerik.contains("PWD"));
    }
    EXPECT_EQ(w_->ELksSirket->count(), 2);
    EXPECT_EQ(w_->ELksSirket->itemText(0), QStringLiteral("(5)-Merkez Ticaret"));
    // Ticked before the firm is chosen, so the refusals below can come only from the missing firm
    // and period.
    for (QCheckBox* c : {w_->CbLkscarikart, w_->CbLkscarihar, w_->CbLksGidertanim,
                         w_->CbLksstokkart, w_->CbLksStokHarAktar})
        bas(c);
    // Presses the page's next button for a refusal: the message must come and the page must stay.
    const auto ileri = [&](const QString& Mesaj) {
        ScriptedMessages m;
        m.expect(Mesaj);
        bas(w_->BLksileri);
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(w_->Sayfalar->currentWidget(), w_->SLksbilgi);
    };
    ileri(QStringLiteral("Aktarılacak Lks Şirketini Seçmelisiniz !.."));
    sec(w_->ELksSirket, 0);
    // The periods belong to the chosen firm, so this list is checked after the firm is picked.
    EXPECT_EQ(w_->ELksDonem->count(), 2);
    ileri(QStringLiteral("Aktarılacak Lks Dönemini Seçmelisiniz !.."));
    sec(w_->ELksDonem, 0);
    // The period's text carries its number after an equals sign; section 1 is the part behind it.
    EXPECT_EQ(w_->ELksDonem->currentText().section(u'=', 1), QStringLiteral("1"));
    bas(w_->BLksileri);
    ASSERT_EQ(w_->Sayfalar->currentWidget(), w_->SBilgial);
    // One message gathers the kinds of movement that have no counterpart, a line for each with its
    // row count. The parts run together, as in "99Sign", because the wizard writes them so.
    const QString uyari =
        QStringLiteral("Tip Bulunamadı. Trcode : 99Sign : 0, Modulen : 5 (1 satır)\nTip "
                       "Bulunamadı. Trcode : 12IOCODE : 4 (1 satır)");
    // The second round must leave the same counts: movements taken twice would make 6 in Carihar.
    // The warning comes again, since the rows it names are left out both times.
    for (int tur = 1; tur <= 2; ++tur) {
        bilgiAl({uyari});
        EXPECT_EQ(say("Carikart"), 3) << tur;
        EXPECT_EQ(say("Carihar"), 3) << tur;
        EXPECT_EQ(say("Stokkart"), 2) << tur;
        EXPECT_EQ(say("Stokhar"), 3) << tur;
    }
    // These are the five steps ticked on the LKS page, one for each box.
    for (AktarimAdimTuru t :
         {AktarimAdimTuru::CariKart, AktarimAdimTuru::CariHareket, AktarimAdimTuru::GiderTanim,
          AktarimAdimTuru::StokKart, AktarimAdimTuru::StokHareket})
        EXPECT_EQ(w_->SatirDurumu(t), Durum::Tamam);
    // Choosing LKS again closes the database: it must be opened anew.
    w_->BasaDon();
    kaynakSec(TFDigerprbilgial::Lks);
    EXPECT_EQ(w_->ELksSirket->count(), 0);
    EXPECT_FALSE(w_->DB_Data->Acik());
}

TEST_P(VeritabaniSihirbazi, LksReachesItsDatabaseThroughAnOdbcDataSource) {
    // A data source of the user's odbc.ini names the driver and the server.
    QTemporaryDir dizin;
    const QString ini = dizin.filePath(QStringLiteral("odbc.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The address is either a socket path, which starts with a slash, or host and port joined
        // by a colon. "host:3307" gives SERVER=host here and PORT=3307 below, while a socket needs
        // no port.
        const bool soket = adres_.Sunucu.startsWith(u'/');
        f.write(QStringLiteral("[LKSKAYNAK]\nDriver=%1\n%2=%3\n")
                    .arg(OrnekKaynak::Surucu(),
                         soket ? QStringLiteral("SOCKET") : QStringLiteral("SERVER"),
                         soket ? adres_.Sunucu : adres_.Sunucu.section(u':', 0, 0))
                    .toUtf8());
        if (!soket)
            f.write(QStringLiteral("PORT=%1\n").arg(adres_.Sunucu.section(u':', 1)).toUtf8());
    }
    // The environment is shared by the whole test process, so the old values are kept to be put
    // back.
    const QByteArray onceki = qgetenv("ODBCINI");
    const QByteArray oncekiKlasor = qgetenv("ODBCSYSINI");
    // unixODBC finds the user's data sources through ODBCINI and the system files through
    // ODBCSYSINI. Pointing both at the temporary folder keeps the machine's own data sources out
    // of the test.
    qputenv("ODBCINI", ini.toLocal8Bit());
    qputenv("ODBCSYSINI", dizin.path().toLocal8Bit());
    kaynakSec(TFDigerprbilgial::Lks);
    retypeText(w_->ELksdb, adres_.Veritabani);
    retypeText(w_->ELksKullanici, adres_.Kullanici);
    retypeText(w_->ELksSifre, adres_.Sifre);
    // The server field is not filled in: with Cblksodbc ticked the data source supplies it, while
    // database, user and password still come from the page.
    retypeText(w_->ELksOdbc, QStringLiteral("LKSKAYNAK"));
    bas(w_->Cblksodbc);
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Lks Veritabanı Açıldı. Lütfen Aktarılacak Şirket ve Dönemi "
                                "Seçiniz."));
        bas(w_->BLksVeriTabAc);
        EXPECT_TRUE(m.allAnswered());
    }
    // Put back as soon as the database is open, ahead of the checks that no longer need the data
    // source.
    qputenv("ODBCINI", onceki);
    qputenv("ODBCSYSINI", oncekiKlasor);
    EXPECT_EQ(w_->ELksSirket->count(), 2);
    // A new QSettings reads what the wizard stored; the data source's name is kept for the next
    // run like the other names.
    QSettings ayarlar(IniDosyasi(), QSettings::IniFormat);
    EXPECT_EQ(ayarlar.value(QStringLiteral("DigerProgramlar/LksOdbc")).toString(),
              QStringLiteral("LKSKAYNAK"));
}

TEST_P(VeritabaniSihirbazi, VegaWindowsTakesItsFirmAndPeriodAndItsInvoicesRowTurnsToDone) {
    kaynakSec(TFDigerprbilgial::VegaWindows);
    bilgiler(w_->EVegaSunucu, w_->EVegawin, w_->EVegaKullanici, w_->EVegaSifre, adres_.Sifre);
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Vega Veritabanı Açıldı. Lütfen Aktarılacak Şirket ve Dönemi "
                                "Seçiniz."));
        bas(w_->BVegawvertabac);
        EXPECT_TRUE(m.allAnswered());
    }
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Aktarılacak Vega Şirketini Seçmelisiniz !.."));
        // Nothing is ticked yet either, and it is the missing firm that gets named.
        bas(w_->BVegawileri);
        EXPECT_TRUE(m.allAnswered());
    }
    sec(w_->EVegawinsirket, 0);
    sec(w_->EVegawdonem, 0);
    // A period is listed as its number in brackets followed by its name, here 12 and 2026.
    EXPECT_EQ(w_->EVegawdonem->currentText(), QStringLiteral("(12)-2026"));
    for (QCheckBox* c : {w_->CbVegawcrkart, w_->CbVegawcrhar, w_->CbVegawStkart, w_->CbVegawSthar,
                         w_->CbVegawFatura})
        bas(c);
    bas(w_->BVegawileri);
    ASSERT_EQ(w_->Sayfalar->currentWidget(), w_->SBilgial);
    // No message is awaited, in contrast to the LKS and Fet runs with their rows left out.
    bilgiAl({});
    EXPECT_EQ(say("Carikart"), 2);
    EXPECT_EQ(say("Carihar"), 4);
    EXPECT_EQ(say("Stokhar"), 4);
    // For the invoices just the state of their row is checked; the counts above cover cards and
    // movements.
    EXPECT_EQ(w_->SatirDurumu(AktarimAdimTuru::Fatura), Durum::Tamam);
}

TEST_P(VeritabaniSihirbazi, FetWantsItsDatabaseOpenAndThenComesIn) {
    kaynakSec(TFDigerprbilgial::Fet);
    for (QCheckBox* c : {w_->Cbfetmustaktar, w_->CbFettakaktar, w_->CbFetStokaktar, w_->CbFetfatura,
                         w_->CbFetCekler})
        bas(c);
    // Unlike the LKS page, this one lets the user go on with no database open; the refusal comes
    // at the takeover itself.
    bas(w_->BFetileri);
    ASSERT_EQ(w_->Sayfalar->currentWidget(), w_->SBilgial);
    bilgiAl({QStringLiteral("Fet Veritabanı Açılmamış !..")});
    EXPECT_EQ(say("Musteri"), 0);
    w_->BasaDon();
    kaynakSec(TFDigerprbilgial::Fet);
    bilgiler(w_->EFetSunucu, w_->EFetVeritabani, w_->EFetveruser, w_->EFetverpass, adres_.Sifre);
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Okyanus Veritabanı Açıldı. Lütfen Aktaracağınız Bilgiyi Seçin."));
        bas(w_->BFetvertabac);
        EXPECT_TRUE(m.allAnswered());
    }
    // The boxes are not ticked again. The ticks of the first attempt outlive the return to the
    // start, and pressing Space on them now would clear them.
    bas(w_->BFetileri);
    // A sale deleted in Fet: its instalments come in and wait, named after the run.
    kaynak_->Calistir(QStringLiteral("UPDATE tbl_SatisBaslik SET Silindi = 1 WHERE Referans = 9"));
    bilgiAl({QStringLiteral("Aktarılmayan stok fişi türü: Fisturu 5, Islemturu 7 (1 satır)"),
             QStringLiteral("Satışı Aktarılmayan Taksitler Var. Fet Satış No : 9")});
    EXPECT_EQ(say("Musteri"), 3);
    EXPECT_EQ(say("Taksits"), 5);
    // Two of the five instalments belong to sale 9, which did not come in. They hold the sale
    // number negated, -9, where a contract number would stand, so they can be found again and
    // match no contract with a positive number.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Taksits WHERE Sozlesme = -9")), 2);
    EXPECT_EQ(say("Sozlesme"), 2);
    EXPECT_EQ(say("Cek"), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Adres1 FROM Musteri WHERE Referansno = 1")),
              QStringLiteral("Cumhuriyet Mah."));
}

// The company's engine varies here, while the source stays on MariaDB.
ORMO_COMPANY_BACKENDS(VeritabaniSihirbazi);

} // namespace
