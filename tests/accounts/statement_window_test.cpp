/*
 * Drives the account statement window through its widgets and checks its movement grid, report
 * pages, prints and exported files. SetUp builds a program folder, a company database and a
 * general database, points the global Dm at them and writes five movements and a delivery note for
 * account 1. Tests open a window into w_, through ac() or by hand, and satirlar, satir and raporda
 * read whichever window w_ then holds. The expected totals are worked from the fixture's amounts,
 * so changing a movement in SetUp moves figures in several tests.
 */
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/tfcariekstre.h"
#include "accounts/windows/tfcariharnew.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report/laid_out_pages.h"
#include "platform/report/page_view.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "statement_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Records the file links that would have gone to the desktop. QDesktopServices finds the
// receiver's method by its name at run time, so the class needs Q_OBJECT, a slot still called
// "open" and the moc include that ends the file.
class FileCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

QDateTime gun(int ay, int g) {
    return QDateTime(QDate(2026, ay, g), QTime(0, 0));
}

// Changes the page by a mouse click in the middle of its tab, as a user does. A failed ASSERT in
// here leaves this helper alone; the calling test goes on with its next statement.
void tiklat(QTabWidget* sayfalar, QWidget* sayfa) {
    QTabBar* bar = sayfalar->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(sayfalar->indexOf(sayfa)).center());
    ASSERT_EQ(sayfalar->currentWidget(), sayfa);
}

// typeText is given no widget, so the field needs the focus first. Ctrl+A selects the date already
// there, and the typed text replaces it instead of being added to it.
void tarihYaz(ormo::ui::DateEdit* alan, const QString& tarih) {
    alan->setFocus();
    QTest::keyClick(alan, Qt::Key_A, Qt::ControlModifier);
    typeText(tarih);
}

} // namespace

class StatementWindowTest : public ::testing::TestWithParam<TestBackend> {
protected:
    // Folder, databases and Dm come first, then the report layouts, and the rows last. The
    // movements leave 1000.10 - 400.05 = 600.05 on the debit side at the end of January and 600.05
    // + 250.25 - 99.90 - 10 = 740.40 over the whole range; the tests lean on both figures.
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        folder_ = std::make_unique<ProgramFolderFixture>();
        folder_->createGeneralDatabase();
        d_ = std::make_unique<StatementData>(GetParam(), true);
        dm_ = std::make_unique<TDm>();
        Dm = dm_.get();
        genel_ = std::make_unique<TestDatabase>(GetParam());
        Dm->DBK_Zodozezel.disconnect();
        Dm->DBK_Zodozezel.setTarget(genel_->target());
        ASSERT_TRUE(Dm->DBK_Zodozezel.connect());
        const ormo::db::Schema gs = GenelVeritabaniSemasi();
        for (const char* t : {"Rapors", "Rapor2"})
            ormo::db::createTable(Dm->DBK_Zodozezel, *gs.find(QString::fromLatin1(t)));
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
        Dm->DBK_Ormodb.setTarget(d_->database().target());
        ASSERT_TRUE(Dm->DBK_Ormodb.connect());
        Dm->DBK_Ormodb.attachWork(d_->workLocation());
        SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
        Kullanici = QStringLiteral("ORMO");

        d_->kart(1, QStringLiteral("120.01"), QStringLiteral("Işık Tekstil Ltd. Şti."));
        d_->hareket(1, 1, gun(1, 5), 14, 1000.10);
        d_->hareket(2, 1, gun(1, 20), 1, 400.05);
        d_->hareket(3, 1, gun(2, 1), 6, 250.25);
        d_->hareket(4, 1, gun(2, 10), 17, 99.90); // a received cheque
        d_->hareket(5, 1, gun(3, 2), 1, 10);
        d_->irsaliye(1, 1, QDate(2026, 2, 20), 2, 118);
        d_->stokTablolari();
        d_->c().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi) VALUES "
                                    "(1, 'K1', 'Kumaş')"));
        d_->c().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Sttarih, Stadet, "
                                    "Stfiyat, Sttur, Stislem, Crsirano) VALUES (1, 1, 46000, 2, "
                                    "50, 3, 2, 1)"));
    }
    // The window goes first, as it works through Dm, then Dm with its connections, then the
    // databases these reach, and the folder last. After a SetUp cut short some pointers are still
    // null, and reset on those does nothing.
    void TearDown() override {
        w_.reset();
        Dm = nullptr;
        dm_.reset();
        genel_.reset();
        d_.reset();
        folder_.reset();
    }
    // Opens account 1's statement in a new window, loaded before it is shown. The returned pointer
    // is borrowed and lasts until w_ is set again or TearDown runs.
    TFCariekstre* ac() {
        w_ = std::make_unique<TFCariekstre>();
        w_->CariEkstreYukle(1);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(showActive(w_.get()));
        return w_.get();
    }
    int satirlar() { return w_->RDbCrekstre->gridModel().rowCount(); }
    QString satir(int r, const char* alan) {
        return w_->RDbCrekstre->gridModel().value(r, QString::fromLatin1(alan)).toString();
    }
    // Goes through hazirRapor(), which brings in the whole statement, rows not yet listed
    // included; a test about the first page alone must make its checks before calling this. The
    // text has to stand within a single item of a page, as items are not joined.
    bool raporda(const QString& metin) {
        for (int p = 0; p < w_->hazirRapor().pageCount(); ++p)
            for (const QString& t : w_->hazirRapor().pageTexts(p))
                if (t.contains(metin))
                    return true;
        return false;
    }

    ScriptedMessages mesajlar_; // a message no test expects fails it
    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<StatementData> d_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> genel_;
    std::unique_ptr<TFCariekstre> w_;
};

TEST_P(StatementWindowTest, LoadsTheWholeRangeAndFiltersByKeys) {
    TFCariekstre* w = ac();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cari Ekstresi"));
    EXPECT_EQ(w->LUnvan->text(), QStringLiteral("Işık Tekstil Ltd. Şti."));
    EXPECT_EQ(w->LSehir->text(), QStringLiteral("İzmir"));
    EXPECT_EQ(w->EBastar->date(), QDate(2026, 1, 5));
    EXPECT_EQ(w->EBittar->date(), QDate(2026, 3, 2));
    EXPECT_EQ(w->SSayfalar->currentWidget(), w->SEkstre);
    ASSERT_EQ(w->ESablon->count(), 1);
    EXPECT_EQ(w->ESablon->currentText(), QStringLiteral("Cari Hesap Ekstresi"));
    EXPECT_EQ(satirlar(), 5) << "no carried-over row over the whole range";
    EXPECT_TRUE(raporda(QStringLiteral("Işık Tekstil Ltd. Şti.")));
    EXPECT_TRUE(raporda(QStringLiteral("CARİ HESAP EKSTRESİ")));

    // February with the delivery notes, typed and confirmed from the keyboard.
    tarihYaz(w->EBastar, QStringLiteral("01.02.2026"));
    tarihYaz(w->EBittar, QStringLiteral("28.02.2026"));
    w->Cbirsaliye->setFocus();
    QTest::keyClick(w->Cbirsaliye, Qt::Key_Space);
    w->SbOpenEkstre->setFocus();
    QTest::keyClick(w->SbOpenEkstre, Qt::Key_Space);
    // The carried-over row, the debit note of 1 February, the cheque of 10 February and the
    // delivery note of 20 February; the collection of 2 March falls outside.
    ASSERT_EQ(satirlar(), 4);
    EXPECT_EQ(satir(0, "Fistip"), QStringLiteral("Devir"));
    // January's 1000.10 less 400.05, a debit balance and so in Cikan.
    EXPECT_DOUBLE_EQ(satir(0, "Cikan").toDouble(), 600.05);
    EXPECT_EQ(satir(3, "Orijin"), QStringLiteral("İrsaliye"));
    EXPECT_TRUE(raporda(QStringLiteral("600,05")));
    EXPECT_TRUE(raporda(QStringLiteral("868,40"))); // 600.05 + 250.25 - 99.90 + 118
    EXPECT_TRUE(raporda(QStringLiteral("Borç Bakiyesi vermektedir")));

    // "Devri Göster" off, then F8 takes the whole range again.
    w->EDevir->setFocus();
    QTest::keyClick(w->EDevir, Qt::Key_Space);
    QTest::keyClick(w->EDevir, Qt::Key_F8);
    EXPECT_EQ(w->EBastar->date(), QDate(2026, 1, 5));
    // Five movements and the delivery note, since Cbirsaliye is still ticked.
    EXPECT_EQ(satirlar(), 6);
    EXPECT_FALSE(raporda(QStringLiteral("Devir")));
}

// The statement opens on its first page drawn where the preview stands: nobody scrolls to it.
TEST_P(StatementWindowTest, OpensOnItsFirstPageDrawn) {
    TFCariekstre* w = ac();
    auto* onizleme = w->findChild<ormo::report::PageView*>(QStringLiteral("Raponizle"));
    ASSERT_TRUE(onizleme);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onizleme->pageCount() > 0; }));
    EXPECT_TRUE(showsTopOfFirstPage(*onizleme));
}

// A long statement shows its first page from its first rows, and writes and lists the rest
// once it has shown it; printing takes every row at once.
TEST_P(StatementWindowTest, ALongStatementShowsItsFirstPageBeforeTheRestOfItsRows) {
    // An even i is a debit and the next one a credit larger by 1: 10 and 11, 12 and 13, up to 808
    // and 809. The 400 pairs make the difference of 400.
    for (int i = 0; i < 800; ++i) // 400 more on the credit side than on the debit side
        d_->hareket(100 + i, 1, gun(2, 1 + i % 28), i % 2 ? 1 : 14, 10 + i);
    // One round lets the event loop bring in the rest; the other asks for the report at once,
    // which has to bring it in by itself. Both must end with the same rows and totals.
    for (const bool bekle : {true, false}) {
        w_ = std::make_unique<TFCariekstre>();
        w_->CariEkstreYukle(1);
        // Plain show() and not ac(): the next checks need the state before the event loop has had
        // its turns.
        w_->show();
        auto* onizleme = w_->findChild<ormo::report::PageView*>(QStringLiteral("Raponizle"));
        ASSERT_TRUE(onizleme);
        EXPECT_EQ(onizleme->pageCount(), 1);
        EXPECT_LT(satirlar(), 805);
        if (bekle) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return satirlar() == 805; }));
        }
        // hazirRapor() answers for the whole statement, so in the round without a wait this call
        // is what completes the rows counted next.
        EXPECT_GT(w_->hazirRapor().pageCount(), 2);
        EXPECT_EQ(satirlar(), 805);
        EXPECT_TRUE(raporda(QStringLiteral("340,40"))); // 740.40 of the others, less 400
        EXPECT_TRUE(raporda(QStringLiteral("Borç Bakiyesi vermektedir")));
    }
}

// A long statement shows its first page before its rows are all written, read and laid out;
// the rest comes in parts between which the window answers, the page count printed once it is
// known, and the document it ends with is the one laid out at once.
TEST_P(StatementWindowTest, ALongStatementLaidOutWhileShownEndsAsTheOneLaidOutAtOnce) {
    {
        ormo::db::Transaction t(d_->c());
        // Even i are debits in January and odd i credits in February, 2300 of each, spread over
        // days 1 to 28.
        for (int i = 0; i < 4600; ++i) // more on either side than one part takes
            d_->hareket(100 + i, 1, gun(1 + i % 2, 1 + i / 2 % 28), i % 2 ? 1 : 14, 10 + i % 90);
        t.commit();
    }
    // Leaves out the texts holding a colon, so that reports laid out in different minutes compare
    // equal. The parameter is generic because both hazirRapor() and shownPages() are passed in.
    const auto metinler = [](const auto& r, int p) {
        QStringList m;
        for (const QString& t : r.pageTexts(p))
            if (!t.contains(u':')) // the time of the report
                m << t;
        return m;
    };
    // Every page asked for as the window shows: laid out at once.
    w_ = std::make_unique<TFCariekstre>();
    w_->CariEkstreYukle(1);
    w_->show();
    // Asking hazirRapor() for its page count forces the whole layout. Count and texts are copied
    // out here, as this window is destroyed when w_ is set again.
    const int sayfalar = w_->hazirRapor().pageCount();
    ASSERT_GT(sayfalar, 50);
    const QStringList ilkSayfa = metinler(w_->hazirRapor(), 0),
                      sonSayfa = metinler(w_->hazirRapor(), sayfalar - 1);
    const QString toplam = QStringLiteral("Sayfa 1 / %1").arg(sayfalar);
    EXPECT_TRUE(ilkSayfa.contains(toplam));

    w_ = std::make_unique<TFCariekstre>();
    w_->CariEkstreYukle(1);
    w_->show();
    // laidOut() and shownPages() look without forcing the layout, unlike hazirRapor(), so the
    // half-finished state can be checked.
    ASSERT_FALSE(w_->laidOut());
    ASSERT_EQ(w_->shownPages().pageCount(), 1);
    EXPECT_TRUE(metinler(w_->shownPages(), 0).contains(QStringLiteral("Sayfa 1 / ")))
        << "no page count before it is known";
    const int ilk = d_->satirSayisi(QStringLiteral("Dcariekst"));
    EXPECT_LT(ilk, 1000);
    // Turns of the window once the rest has begun and before the last page is laid out: how
    // many depends on the machine's speed, but the rest never comes in one.
    int arada = 0;
    // At interval 0 the timer fires whenever the event loop has worked off its waiting events. A
    // count above 0 therefore shows that the loop was free while the table had already grown and
    // the layout was not finished.
    QTimer bakan;
    QObject::connect(&bakan, &QTimer::timeout, [&] {
        if (!w_->laidOut() && d_->satirSayisi(QStringLiteral("Dcariekst")) > ilk)
            ++arada;
    });
    bakan.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w_->laidOut(); }, 120000));
    bakan.stop();
    EXPECT_GT(arada, 0) << "brought in over turns of the window";

    const ormo::report::PageSource& sonunda = w_->shownPages();
    ASSERT_EQ(sonunda.pageCount(), sayfalar);
    EXPECT_TRUE(metinler(sonunda, 0).contains(toplam));
    EXPECT_EQ(metinler(sonunda, 0), ilkSayfa);
    EXPECT_EQ(metinler(sonunda, sayfalar - 1), sonSayfa);
    EXPECT_EQ(satirlar(), 4605);

    // Saved as PDF, it is the statement laid out at once, page for page, from pages laid out
    // only as they are taken.
    ASSERT_NE(dynamic_cast<const ormo::report::LaidOutPages*>(&w_->hazirRapor()), nullptr);
    FileCatcher dosyalar;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &dosyalar, "open");
    w_->BEkstreAktar->setFocus();
    QTest::keyClick(w_->BEkstreAktar, Qt::Key_Space);
    ASSERT_TRUE(w_->Aktarpopup->isVisible());
    QTest::keyClick(w_->Aktarpopup, Qt::Key_Down);
    QTest::keyClick(w_->Aktarpopup, Qt::Key_Down);
    QTest::keyClick(w_->Aktarpopup, Qt::Key_Return);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_TRUE(w_->SonAktarilanDosya.endsWith(QStringLiteral(".pdf")));
    // Taken by value because remove() changes the string in place. The seconds are optional in the
    // pattern, so 09:15 and 09:15:30 both go.
    const auto saatsiz = [](QString metin) { // the time of the report
        return metin.remove(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d(:\\d\\d)?")));
    };
    const QString kaydedilen = saatsiz(pdfFileText(w_->SonAktarilanDosya));
    // The extracted text has a form feed for each page, so their number is the page count.
    EXPECT_EQ(kaydedilen.count(u'\f'), sayfalar);
    EXPECT_TRUE(kaydedilen.contains(QStringLiteral("Sayfa %1 / %1").arg(sayfalar)));
    EXPECT_EQ(kaydedilen,
              saatsiz(pdfText(w_->report().prepare(),
                              folder_->programFolder() + QStringLiteral("birden.pdf"))));
}

// Enter answers by the kind of row: a message that nothing lies behind the carried-over row,
// another that the cheque's inspection is not available, and a dialog for the debit note.
TEST_P(StatementWindowTest, InspectsTheRowOfTheMovementGrid) {
    TFCariekstre* w = ac();
    tarihYaz(w->EBastar, QStringLiteral("01.02.2026"));
    w->SbOpenEkstre->setFocus();
    QTest::keyClick(w->SbOpenEkstre, Qt::Key_Space);
    tiklat(w->SSayfalar, w->SHareketler);
    ASSERT_EQ(satirlar(), 4); // carried over, debit note, cheque, the March collection
    w->RDbCrekstre->setFocus();
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Cari Harekete Ait Bilgiler Bulunamadı !.."));
        w->RDbCrekstre->setCurrentRow(0);
        QTest::keyClick(w->RDbCrekstre, Qt::Key_Return);
        m.expect(QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !.."));
        w->RDbCrekstre->setCurrentRow(2);
        QTest::keyClick(w->RDbCrekstre, Qt::Key_Return);
        // Enter in a stock grid inspects the statement row, not the stock row.
        m.expect(QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !.."));
        // Row 2 of the statement stays current across the page change, so the message expected is
        // the cheque's again.
        tiklat(w->SSayfalar, w->Saldiklari);
        ASSERT_EQ(w->DbBizdenAldiklari->gridModel().rowCount(), 1);
        EXPECT_EQ(w->DbBizdenAldiklari->gridModel().value(0, QStringLiteral("Sttutar")).toDouble(),
                  100);
        w->DbBizdenAldiklari->setFocus();
        QTest::keyClick(w->DbBizdenAldiklari, Qt::Key_Return);
        EXPECT_TRUE(m.allAnswered());
    }
    // A movement of the account opens the movement dialog to look at.
    tiklat(w->SSayfalar, w->SHareketler);
    EXPECT_EQ(w->DbBizdenAldiklari->gridModel().rowCount(), 0) << "closed on a page change";
    w->RDbCrekstre->setCurrentRow(1);
    int gorulen = 0;
    // Set before the key is pressed, since the modal dialog blocks keyClick until it closes. The
    // handler has to close it, here with Escape. Grid row 1 is movement 3, as row 0 is the
    // carried-over one.
    driveNextModal([&](QDialog* d) {
        auto* h = qobject_cast<TFCariharnew*>(d);
        ASSERT_NE(h, nullptr);
        gorulen = h->Kayit.Cariharkod;
        EXPECT_EQ(h->Islem, 3);
        EXPECT_FALSE(h->BKaydet->isVisible());
        pressKey(Qt::Key_Escape);
    });
    w->RDbCrekstre->setFocus();
    QTest::keyClick(w->RDbCrekstre, Qt::Key_Return);
    EXPECT_EQ(gorulen, 3);
}

// An invoice row opens the inspection of its invoice, which the invoicing area installs.
TEST_P(StatementWindowTest, AnInvoiceRowOpensItsInspection) {
    // Karsievrno is the number handed to the inspection, so 77 has to come back and not the
    // movement's own 1.
    d_->c().exec(QStringLiteral("UPDATE Carihar SET Karsievrno = 77 WHERE Cariharkod = 1"));
    int incelenen = 0;
    // The callback holds a reference to incelenen, so an empty one takes its place below, before
    // the variable goes out of scope.
    CariPenceresiKur(QStringLiteral("TFFatincele"),
                     [&](QWidget*, int Sirano) { incelenen = Sirano; });
    TFCariekstre* w = ac();
    tiklat(w->SSayfalar, w->SHareketler);
    ASSERT_EQ(satir(0, "Tur").toInt(), 14);
    w->RDbCrekstre->setCurrentRow(0);
    w->Bincele->click();
    CariPenceresiKur(QStringLiteral("TFFatincele"), {});
    EXPECT_EQ(incelenen, 77);
}

TEST_P(StatementWindowTest, PrintsToPdfAndExportsTheStatement) {
    TFCariekstre* w = ac();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("basilan.pdf"));
    driveNextModal([&](QDialog* d) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(d), nullptr);
        // Never a real printer: the file entry comes last.
        if (auto* yazicilar = d->findChild<QComboBox*>(QStringLiteral("printers")))
            yazicilar->setCurrentIndex(yazicilar->count() - 1);
        auto* dosya = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(dosya, nullptr);
        dosya->setFocus();
        QTest::keyClick(dosya, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dosya, pdf);
        QTest::keyClick(dosya, Qt::Key_Return);
    });
    w->JvImgBtn1->setFocus();
    QTest::keyClick(w->JvImgBtn1, Qt::Key_Space);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString metin = pdfFileText(pdf);
    for (const char* beklenen : {"Işık Tekstil Ltd. Şti.", "05.01.2026 - 02.03.2026", "1.000,10",
                                 "600,05", "Borç Bakiyesi vermektedir"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;

    FileCatcher dosyalar;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &dosyalar, "open");
    // asagi is how often Down is pressed in the newly opened menu to reach the entry; uzanti is
    // the ending the file must get.
    const struct {
        int asagi;
        const char* uzanti;
    } aktarimlar[] = {{1, ".xlsx"}, {2, ".pdf"}, {3, ".html"}, {4, ".rtf"}};
    for (const auto& a : aktarimlar) {
        w->BEkstreAktar->setFocus();
        QTest::keyClick(w->BEkstreAktar, Qt::Key_Space);
        ASSERT_TRUE(w->Aktarpopup->isVisible());
        for (int i = 0; i < a.asagi; ++i)
            QTest::keyClick(w->Aktarpopup, Qt::Key_Down);
        QTest::keyClick(w->Aktarpopup, Qt::Key_Return);
        // The name takes the first 20 characters of the account's title, so "Işık Tekstil Ltd.
        // Şti." loses its last two.
        const QString beklenen = folder_->programFolder() +
                                 QStringLiteral("Ekstre_Işık Tekstil Ltd. Şt") +
                                 QString::fromLatin1(a.uzanti);
        EXPECT_EQ(w->SonAktarilanDosya, beklenen);
        EXPECT_TRUE(QFile::exists(beklenen)) << a.uzanti;
        ASSERT_FALSE(dosyalar.opened.isEmpty());
        EXPECT_EQ(dosyalar.opened.back(), QUrl::fromLocalFile(beklenen));
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The last export ends in .rtf; dropping four characters and adding .pdf names the PDF written
    // two rounds earlier.
    EXPECT_TRUE(pdfFileText(w->SonAktarilanDosya.chopped(4) + QStringLiteral(".pdf"))
                    .contains(QStringLiteral("Borç Bakiyesi vermektedir")));
}

// A layout that cannot be found must leave the loaded one in use: the message names the path
// looked for, and the report shown afterwards still has its old heading.
TEST_P(StatementWindowTest, MissingLayoutFileIsToldAndThePreviousOneStays) {
    TFCariekstre* w = ac();
    ScriptedMessages m;
    m.expect(QStringLiteral("Dosya Bulunamadı : ") + folder_->programFolder() +
             QStringLiteral("Raporlar/Yok.frf"));
    w->EkstreSablonYukle(QStringLiteral("Yok"));
    EXPECT_TRUE(m.allAnswered());
    w->EkstreRaporGoster();
    EXPECT_TRUE(raporda(QStringLiteral("CARİ HESAP EKSTRESİ")));
}

INSTANTIATE_TEST_SUITE_P(Backends, StatementWindowTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

#include "statement_window_test.moc"
