// The import wizard driven by keys: the pages and their refusals in order, the summary of what
// will be taken, a takeover of the demo Eta folder with its pictures, a faulty source refused as
// a whole, and the help window on its page.

#include "exchange/ornek_dosyalar.h"
#include "exchange/windows/tfdigerprbilgial.h"
#include "exchange/windows/tfdigprogramyardim.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Durum = TFDigerprbilgial::Durum;

// The wizard works here on a temporary folder of sample export files and an empty company. Control
// runs from the source page, through kaynakSec(), to the page of that source, whose own button
// checks the entries and leads to the summary SBilgial; BBilgial there does the takeover. Row
// states read with SatirDurumu() tell what was chosen and what is done, and say() tells what
// reached the tables. kaynakSec() needs the first page on show, so a test that changes source goes
// back to the start before calling it.
class Sihirbaz : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        {
            // On SQLite one transaction round the whole schema means a single commit instead of
            // one for each statement.
            ormo::db::Transaction t(db());
            ormo::db::createSchema(db(), SirketVeritabaniSemasi());
            t.commit();
        }
        logIn(QStringLiteral("Taksit"), QString(20, u'1'));
        ASSERT_TRUE(dizin_.isValid());
        // A fixed date keeps the sample rows the same on whatever day the tests run.
        OrnekAktarimDosyalariniYaz(dizin_.path(), QDate(2026, 12, 19));
        w_ = std::make_unique<TFDigerprbilgial>(nullptr);
        ASSERT_TRUE(showActive(w_.get()));
    }
    void TearDown() override {
        // The window goes before the base class takes down the company database it works on.
        w_.reset();
        CompanyTest::TearDown();
    }
    // Space on a button, a radio button or a box, as a user tabbing to it would press it.
    void bas(QWidget* w) {
        w->setFocus();
        pressKey(Qt::Key_Space);
    }
    // The source enumerators double as the ids of the radio buttons in the EProgram group.
    void kaynakSec(int Kaynak) {
        bas(w_->EProgram->button(Kaynak));
        bas(w_->Bileri1);
    }
    // A table name cannot be a bound parameter, so it is joined into the text; callers pass
    // literals.
    int say(const char* Tablo) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(Tablo)).toInt();
    }

    QTemporaryDir dizin_;
    // Held by pointer so that it can be built after the login and destroyed before the base
    // TearDown.
    std::unique_ptr<TFDigerprbilgial> w_;
};

TEST_P(Sihirbaz, TheFirstPageWantsASourceAndLeadsToItsPage) {
    ScriptedMessages m;
    m.expect(QStringLiteral("Lütfen Bilgilerin Alınacağı Programı Seçin !.."));
    bas(w_->Bileri1);
    EXPECT_EQ(w_->Sayfalar->currentWidget(), w_->SKaynaksec);
    EXPECT_TRUE(m.allAnswered());
    // Ilk is the field that must have the focus on arrival, so that a keyboard user can type at
    // once.
    struct Sayfa {
        int Kaynak;
        QWidget* Sayfa;
        QWidget* Ilk;
    };
    for (const Sayfa& s :
         std::vector<Sayfa>{{TFDigerprbilgial::Eta, w_->SEta, w_->EEtaDizin},
                            {TFDigerprbilgial::Lks, w_->SLksbilgi, w_->ELksdb},
                            {TFDigerprbilgial::VegaDos, w_->SVega7Bilgi, w_->EVega7dizin},
                            {TFDigerprbilgial::Fet, w_->SFetokyanus, w_->EFetVeritabani},
                            {TFDigerprbilgial::VegaWindows, w_->SVegawin, w_->EVegawinsirket},
                            {TFDigerprbilgial::Link, w_->SLink, w_->ELinkdizin}}) {
        // Going back first makes every round start at the source page, whichever page the last one
        // ended on.
        w_->BasaDon();
        kaynakSec(s.Kaynak);
        EXPECT_EQ(w_->Sayfalar->currentWidget(), s.Sayfa) << s.Kaynak;
        EXPECT_EQ(QApplication::focusWidget(), s.Ilk) << s.Kaynak;
    }
}

// The ticks add up from round to round, and the message of the newest tick hides those of the
// earlier ones. The table therefore runs from the last check to the first: with stock cards and
// movements both ticked, the missing movement file is named, and once the account cards are ticked
// too, theirs is.
TEST_P(Sihirbaz, TheEtaPageChecksInItsOrder) {
    kaynakSec(TFDigerprbilgial::Eta);
    // The folder exists but is empty, so the messages are about missing files and not a missing
    // folder.
    const QString bos = dizin_.filePath(QStringLiteral("Bos"));
    QDir().mkpath(bos);
    struct Vaka {
        QCheckBox* Kutu;
        QString Mesaj;
    };
    const Vaka durumlar[] = {
        {nullptr, QStringLiteral("Aktarım İçin En Az Bir Seçeneği İşaretlemelisiniz !..")},
        {w_->CbEtaStokKart, QStringLiteral("Stok Kart Dosyası Bulunamadı. Eta stokkart dosyasını "
                                           "doğru attığınıza emin olun.")},
        {w_->CbEtacarihar, QStringLiteral("Cari Hareket Dosyası Bulunamadı. Eta carihareket "
                                          "dosyasını doğru attığınıza emin olun.")},
        {w_->CbEtacarikart,
         QStringLiteral("Cari Dosyası Bulunamadı. Eta Şirket Dizinini Doğru Seçin.")},
    };
    retypeText(w_->EEtaDizin, bos);
    for (const Vaka& d : durumlar) {
        // The first case has no box, which leaves the page with nothing ticked.
        if (d.Kutu)
            bas(d.Kutu);
        ScriptedMessages m;
        m.expect(d.Mesaj);
        bas(w_->BEtaileri);
        EXPECT_TRUE(m.allAnswered()) << d.Mesaj.toStdString();
        EXPECT_EQ(w_->Sayfalar->currentWidget(), w_->SEta);
    }
}

TEST_P(Sihirbaz, TheDemoEtaFolderComesInWithItsRowsTurnedToDone) {
    kaynakSec(TFDigerprbilgial::Eta);
    retypeText(w_->EEtaDizin, dizin_.filePath(QStringLiteral("Eta")));
    bas(w_->CbEtacarikart);
    bas(w_->CbEtacarihar);
    bas(w_->BEtaileri);
    ASSERT_EQ(w_->Sayfalar->currentWidget(), w_->SBilgial);
    using enum AktarimAdimTuru;
    EXPECT_EQ(w_->SatirDurumu(CariKart), Durum::Secildi);
    EXPECT_EQ(w_->SatirDurumu(StokKart), Durum::Secilmedi);
    // Hidden and not chosen are two things. A step the source cannot supply has its row hidden,
    // while one it offers but the user left unticked, such as Cek, stays in view. isHidden() reads
    // the row's own flag, whatever its parents show.
    EXPECT_TRUE(w_->Satirlar[static_cast<int>(GiderTanim)]->isHidden()) << "Eta offers no expenses";
    EXPECT_FALSE(w_->Satirlar[static_cast<int>(Cek)]->isHidden());
    bas(w_->BBilgial);
    EXPECT_EQ(w_->SatirDurumu(CariKart), Durum::Tamam);
    EXPECT_EQ(w_->SatirDurumu(CariHareket), Durum::Tamam);
    EXPECT_EQ(w_->SatirDurumu(StokKart), Durum::Secilmedi);
    EXPECT_EQ(say("Carikart"), 5);
    EXPECT_EQ(say("Carihar"), 12);
    EXPECT_EQ(say("Stokkart"), 0);
    // The button stays on after a takeover, so the run can be repeated.
    EXPECT_TRUE(w_->BBilgial->isEnabled());

    // Back to the start and over to Link: only its stock row is offered.
    bas(w_->BBilgialbasa);
    kaynakSec(TFDigerprbilgial::Link);
    retypeText(w_->ELinkdizin, dizin_.filePath(QStringLiteral("Link")));
    retypeText(w_->ELinksirket, QStringLiteral("01"));
    bas(w_->Cblinkstkart);
    bas(w_->BLinkileri);
    ASSERT_EQ(w_->Sayfalar->currentWidget(), w_->SBilgial);
    EXPECT_TRUE(w_->Satirlar[static_cast<int>(CariKart)]->isHidden());
    EXPECT_EQ(w_->SatirDurumu(StokKart), Durum::Secildi);
    bas(w_->BBilgial);
    // The Eta run left Stokkart at 0, so these 11 cards all come from Link.
    EXPECT_EQ(say("Stokkart"), 11);
}

TEST_P(Sihirbaz, AFaultyLineIsNamedAndNothingIsWritten) {
    QFile f(dizin_.filePath(QStringLiteral("Eta/Carihar.Txt")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(DosSatiri({{1, QStringLiteral("05/03/2007")}, {12, QStringLiteral("ETA001")}}) +
            "\r\n");
    // Writes are buffered; closing puts the line on disk before the wizard reads the file.
    f.close();
    kaynakSec(TFDigerprbilgial::Eta);
    retypeText(w_->EEtaDizin, dizin_.filePath(QStringLiteral("Eta")));
    bas(w_->CbEtacarikart);
    bas(w_->CbEtacarihar);
    bas(w_->BEtaileri);
    ScriptedMessages m;
    m.expect(QStringLiteral("Kaynakta hatalı satırlar var; hiçbir bilgi aktarılmadı.\n") +
             dizin_.filePath(QStringLiteral("Eta/Carihar.Txt")) +
             QStringLiteral(", satır 15: Borç / Alacak Tutarı Hatalı !.."));
    bas(w_->BBilgial);
    EXPECT_TRUE(m.allAnswered());
    // The account cards have no fault of their own, yet they stay out too. Counts cannot be
    // negative, so a sum of 0 means both tables are empty.
    EXPECT_EQ(say("Carikart") + say("Carihar"), 0);
    // The row is still chosen, not done, as it was before the run.
    EXPECT_EQ(w_->SatirDurumu(AktarimAdimTuru::CariKart), Durum::Secildi);
}

TEST_P(Sihirbaz, TheHelpOpensOnItsSourcesPage) {
    kaynakSec(TFDigerprbilgial::Eta);
    bool gosterildi = false;
    // Set up before the button is pressed, because a modal dialog holds that key press until it
    // closes. An ASSERT in the lambda ends only the lambda, so gosterildi, set after the checks,
    // shows that it got that far.
    driveNextModal([&](QDialog* d) {
        auto* y = qobject_cast<TFDigprogramyardim*>(d);
        ASSERT_NE(y, nullptr);
        // Tab 1 belongs to Eta, the source chosen above; tab 0 is one of those kept out of view.
        EXPECT_FALSE(y->Sayfalar->isTabVisible(0));
        EXPECT_TRUE(y->Sayfalar->isTabVisible(1));
        gosterildi = true;
        // Closing the window lets the press of BEtayapilacak below return.
        bas(y->BCikis);
    });
    bas(w_->BEtayapilacak);
    EXPECT_TRUE(gosterildi);
}

// Runs the wizard against each company back end the macro supplies.
ORMO_COMPANY_BACKENDS(Sihirbaz);

} // namespace
