// One item's web settings and pictures driven by keys over a company of either engine: the first
// picture is the home picture, a picture removed before saving leaves nothing and a stored one is
// marked 9, a save without a home picture is refused, the card's state moves as the publisher
// needs it, and a picture is copied into the picture folder under its web-safe name while the
// user's own file stays as it was.

#include "exchange/urun_web_ayarlari.h"
#include "exchange/windows/tfstokwebayar.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "shell/schema/database_catalogue.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives the web settings window of one item and follows its pictures through the two Stokresim
// tables, the work table while the window is open and the company's table after a save. ac opens
// the window on card 1, ekle adds a picture through the file dialog and bas presses a button;
// isSatirlari then shows the pending rows, sirketSatirlari the stored ones and kart a field of the
// card. The last test leaves the window out and calls the read and write functions directly. The
// user's files and the picture folder lie side by side in one temporary directory, so a copy can
// be told from its source.
class UrunWebAyarlari : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Params", "Stokkart", "Stokresim", "Renkler", "Renkbeden", "Webustmenu1",
                      "Webustmenu2", "Websolmenu1", "Websolmenu2"});
        db().attachWork(company_->workLocation());
        // The work database gets its own Stokresim beside the company's table of the same name,
        // which is why queries on it go through db().work.
        createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"Stokresim"}, true);
        // Only the path is set here; the folder itself is not created, so the code under test has
        // to manage without it.
        resimDizini_ = dir_.filePath(QStringLiteral("resimler"));
        // The UPDATE below changes nothing in an empty table, so a row must exist first.
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM Params")).toInt() == 0)
            db().exec(QStringLiteral("INSERT INTO Params (ResimDizin) VALUES ('')"));
        db().exec(QStringLiteral("UPDATE Params SET ResimDizin = :D"),
                  {{QStringLiteral("D"), resimDizini_}});
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Durum) VALUES "
                                 "(1, 'S1', 'Elma', 9)"));
    }
    // Files that share a name are told apart by their contents, and the colour is what makes these
    // differ.
    QString resim(const QString& Klasor, const QString& Ad, Qt::GlobalColor Renk) {
        QDir().mkpath(dir_.filePath(Klasor));
        const QString yol = dir_.filePath(Klasor + u'/' + Ad);
        QImage i(4, 4, QImage::Format_RGB32);
        i.fill(Renk);
        EXPECT_TRUE(i.save(yol, "PNG"));
        return yol;
    }
    std::unique_ptr<TFStokwebayar> ac() {
        auto w = std::make_unique<TFStokwebayar>();
        w->Stsirano = 1;
        EXPECT_TRUE(showActive(w.get()));
        return w;
    }
    void bas(QWidget* w) {
        w->setFocus();
        pressKey(Qt::Key_Space);
    }
    void ekle(TFStokwebayar& w, const QString& Dosya) {
        // The handler is set before the button is pressed, because the key press does not return
        // until the modal dialog closes. The path is captured by value, so the handler does not
        // depend on the caller's variables.
        driveNextModal([=](QDialog* d) {
            auto* f = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(f, nullptr);
            auto* ad = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(ad, nullptr);
            retypeText(ad, Dosya);
            pressKey(Qt::Key_Return);
        });
        bas(w.BEkle);
    }
    // The work rows as picture name and home flag, in their order.
    QStringList isSatirlari() {
        // Each entry ends with Durum. In the work rows 1 is a picture added in this window, 2 one
        // loaded from the company and 9 a loaded one that was removed.
        QStringList s;
        ormo::db::Query q(db(), QStringLiteral("SELECT Resim, Anasayfares, Durum FROM ") +
                                    db().work(QStringLiteral("Stokresim")) +
                                    QStringLiteral(" ORDER BY Siralama, Sirano"));
        for (q.open(); !q.eof(); q.next())
            s << QFileInfo(q.asText(QStringLiteral("Resim"))).fileName() + u' ' +
                     QString::number(q.asInt(QStringLiteral("Anasayfares"))) + u' ' +
                     QString::number(q.asInt(QStringLiteral("Durum")));
        return s;
    }
    QStringList sirketSatirlari() {
        QStringList s;
        ormo::db::Query q(db(), QStringLiteral("SELECT Dosya, Anasayfares, Durum FROM Stokresim "
                                               "WHERE Stoksira = 1 ORDER BY Sirano"));
        for (q.open(); !q.eof(); q.next())
            s << QFileInfo(q.asText(QStringLiteral("Dosya"))).fileName() + u' ' +
                     QString::number(q.asInt(QStringLiteral("Anasayfares"))) + u' ' +
                     QString::number(q.asInt(QStringLiteral("Durum")));
        return s;
    }
    // A column name cannot be bound as a parameter, so Alan goes into the statement as text; the
    // callers pass literals.
    int kart(const char* Alan) {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(Alan) +
                      QStringLiteral(" FROM Stokkart WHERE Stsirano = 1"))
            .toInt();
    }

    QTemporaryDir dir_;
    QString resimDizini_;
};

TEST_P(UrunWebAyarlari, PicturesAreAddedRemovedAndSavedWithTheirHomePicture) {
    // The name has dotless letters and a space, so its copy must become Kirmizi_Elma.png.
    const QString kullanici =
        resim(QStringLiteral("kullanici"), QStringLiteral("Kırmızı Elma.png"), Qt::red);
    const QString ikinci = resim(QStringLiteral("kullanici"), QStringLiteral("b.png"), Qt::blue);
    const QString baska =
        resim(QStringLiteral("baska"), QStringLiteral("Kırmızı Elma.png"), Qt::green);
    ScriptedMessages m;
    auto w = ac();
    EXPECT_EQ(w->LStokkod->text(), QStringLiteral("S1"));
    EXPECT_FALSE(w->LRenk->isVisible());
    ekle(*w, kullanici);
    ekle(*w, ikinci);
    // The first picture takes the home flag without being asked, the second does not.
    EXPECT_EQ(isSatirlari(), (QStringList{"Kirmizi_Elma.png 1 1", "b.png 0 1"}));
    EXPECT_TRUE(QFile::exists(kullanici)) << "the user's file keeps its name";
    EXPECT_TRUE(QFile::exists(QDir(resimDizini_).filePath(QStringLiteral("Kirmizi_Elma.png"))));
    // Another file of the same name is copied beside it; the same file again is not copied.
    ekle(*w, baska);
    ekle(*w, kullanici);
    // Adding the same file again gives a fourth row that shares the first copy, while the other
    // file, equal in name but not in content, gets the suffix -2.
    EXPECT_EQ(isSatirlari(), (QStringList{"Kirmizi_Elma.png 1 1", "b.png 0 1",
                                          "Kirmizi_Elma-2.png 0 1", "Kirmizi_Elma.png 0 1"}));
    // Removed before saving: gone from the work rows.
    for (int i = 0; i < 3; ++i) {
        // The answer must be scripted before the button is pressed. The last row is taken each
        // time, so the home picture in the first row is the one that remains.
        m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"));
        w->DbResimler->setCurrentRow(w->DbResimler->gridModel().rowCount() - 1);
        bas(w->BCikar);
    }
    EXPECT_EQ(isSatirlari(), QStringList{"Kirmizi_Elma.png 1 1"});
    bas(w->CbWebgoster);
    bas(w->BKaydet);
    EXPECT_EQ(w->result(), 1);
    EXPECT_EQ(sirketSatirlari(), QStringList{"Kirmizi_Elma.png 1 1"});
    // The card started at 9, and the save moves it to 2.
    EXPECT_EQ(kart("Durum"), 2);
    EXPECT_EQ(kart("Resimsayisi"), 1);
    EXPECT_EQ(kart("Webgoster"), 1);

    // A stored picture removed stays marked 9; a new one without the home picture is refused.
    w = ac();
    // The row that was saved with 1 comes back as 2, since it is now a stored picture.
    EXPECT_EQ(isSatirlari(), QStringList{"Kirmizi_Elma.png 1 2"});
    EXPECT_TRUE(w->CbWebgoster->isChecked());
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"));
    w->DbResimler->setCurrentRow(0);
    bas(w->BCikar);
    ekle(*w, ikinci);
    // The removed row keeps its home flag of 1, yet the save below is refused: a flag on a row
    // marked 9 does not count.
    EXPECT_EQ(isSatirlari(), (QStringList{"Kirmizi_Elma.png 1 9", "b.png 0 1"}));
    m.expect(QStringLiteral("Bir resmi ana sayfa resmi olarak seçmelisiniz !.."));
    bas(w->BKaydet);
    EXPECT_TRUE(w->isVisible());
    // The first row of the grid is now b.png, although the row marked 9 is still in the work
    // table.
    w->DbResimler->setCurrentRow(0);
    bas(w->Banasayres);
    EXPECT_TRUE(w->Granasayfa->isVisible());
    bas(w->BKaydet);
    EXPECT_EQ(sirketSatirlari(), (QStringList{"Kirmizi_Elma.png 1 9", "b.png 1 1"}));
    // The company holds two rows, but the one marked 9 is not counted.
    EXPECT_EQ(kart("Resimsayisi"), 1);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(UrunWebAyarlari, TheCardsStateGoesTo2AboveOneAndStaysOtherwise) {
    // Pairs of the state before and after a save: 9 and 2 end at 2, while 1 and 0 stay as they
    // are.
    const struct { int once, sonra; } durumlar[] = {{9, 2}, {2, 2}, {1, 1}, {0, 0}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.once);
        db().exec(QStringLiteral("UPDATE Stokkart SET Durum = :D"),
                  {{QStringLiteral("D"), d.once}});
        // The settings are read and written back untouched, so a change of state can come only
        // from the write itself.
        UrunWebAyari a;
        ASSERT_TRUE(UrunWebAyarlariOku(db(), 1, a));
        EXPECT_EQ(a.Durum, d.once);
        UrunWebAyarlariYaz(db(), 1, a);
        EXPECT_EQ(kart("Durum"), d.sonra);
        EXPECT_EQ(kart("Resimsayisi"), 0);
    }
    // Waiting pictures (99) become changed at the item's save.
    db().exec(QStringLiteral("INSERT INTO Stokresim (Stoksira, Dosya, Siralama, Anasayfares, "
                             "Durum) VALUES (1, 'a.png', 1, 1, 99)"));
    // A fresh object, so that the waiting picture is read from the table and nothing is carried
    // over from the loop.
    UrunWebAyari a;
    ASSERT_TRUE(UrunWebAyarlariOku(db(), 1, a));
    UrunWebAyarlariYaz(db(), 1, a);
    EXPECT_EQ(sirketSatirlari(), QStringList{"a.png 1 2"});
}

ORMO_COMPANY_BACKENDS(UrunWebAyarlari);

} // namespace
