// The count window and its terminal-file dialog, and the stock card report, driven offscreen by
// keys with the scripted message sink.

#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "read_back.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/birbilgial.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/windows/tfozelkodsec.h"
#include "support/company_fixture.h"
#include "support/db/query_plan.h"
#include "support/db/table_rows.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"
#include "warehouse/envanter.h"
#include "warehouse/sayim.h"
#include "warehouse/windows/tfsayimgirisi.h"
#include "warehouse/windows/trenvanter.h"
#include "warehouse/windows/trstkarrap.h"
#include "warehouse/windows/trstokkart.h"
#include "workdb/work_tables.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

namespace {

// These texts are handed to ScriptedMessages as the messages expected next, so a change of wording
// in the windows has to be made here too. kHesapSorusu is the one question that is also answered
// with no below.
const QString kYenileSorusu =
    QStringLiteral("Bu Sayım Ekranındaki Geçici Bilgileri Silip Stok Bilgilerinden Kartların Son "
                   "Durumlarını Okumak İstediğinize Eminmisiniz ?..");
const QString kHesapSorusu = QStringLiteral("Stok Miktarlarının Yeniden Hesaplanması Gerekiyor. "
                                            "Bu İşlemi Şimdi Yapmak İster misiniz ?..");
const QString kYenilendi = QStringLiteral("Dosya Yenilendi. Sayım Bilgilerinizi Girebilirsiniz.");
const QString kKayitSorusu =
    QStringLiteral("Sayım Sonuçlarını Kayıt Etmek İstediğinize Emin misiniz ?..");
const QString kKaydedildi = QStringLiteral("Sayım Kaydedildi !..");
const QString kOncekiSayim = QStringLiteral(
    "Önceden Kalmış Sayım Bilgileri Mevcut. Bunları Silip Sayım Dosyanızı Yenilemenizi "
    "Öneririz. Bunun İçin Yenile Düğmesine Basmalısınız. (Eğer Son Girdiğiniz Sayıma Devam "
    "Ediyorsanız Bu Uyarıyı Dikkate Almayın).");

// Sets up a company with two warehouses, four cards and a few movements, and drives the count
// window and the stock reports over it. kart, hareket and transfer write the rows; yenile,
// sayilanaGit and say work the count window the way a user does; sayfa and satirlar read the
// result straight from the tables. Modal dialogs are scripted before the key or click that opens
// them, since that call does not return until the dialog closes.
class SayimPenceresi : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        // The base SetUp may have skipped or failed, which ends only itself; going on would use a
        // database that is not there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The work database has to be attached before its tables Dsayim and Dsayimtoplam are
        // created below.
        db().attachWork(company_->workLocation());
        createTables(SirketVeritabaniSemasi(),
                     {"Stokkart", "Stokhar", "Shartip", "Stokgrup", "Carikart", "Carihar",
                      "Chartip", "Kasa", "Kasahar", "Params", "Duzhar", "Depolar", "Depofis",
                      "Depohar", "Stekbar", "Sayimbas", "Sayimsat", "Siparis", "Sipsatir"});
        createTables(GeciciVeritabaniSemasi(QString()), {"Dsayim", "Dsayimtoplam"}, true);
        db().exec(QStringLiteral("INSERT INTO Params (Stokharsgun, Depokon) VALUES (0, 0)"));
        logIn(QStringLiteral("Stok"), QString(30, u'1'));
        // The date limits are globals, set wide enough here for today to pass; the rights case
        // narrows them and puts them back.
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 12, 31);
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
        db().exec(QStringLiteral("INSERT INTO Depolar (Sirano, Depokod, Depoadi) VALUES (1, "
                                 "'MRK', 'Merkez'), (2, 'ANK', 'Ankara')"));
        // A: 10 in and 3 out of Ankara, 2 moved out and 4 moved in; B 10 bought in Merkez; a
        // colour card; B1 beside B for the code range.
        kart(1, "A", "Vida", "8690000000011", 5);
        kart(2, "B", "Somun", "8690000000028", 7);
        kart(3, "B1", "Pul", "8690000000035", 9);
        kart(4, "R", "Renkli Tişört", "8690000000042", 1);
        db().exec(QStringLiteral("UPDATE Stokkart SET Renk = 3 WHERE Stsirano = 4"));
        // In Ankara card 1 stands at 10 - 3 - 2 + 4 = 9, over both warehouses at 10 - 3 = 7,
        // because a transfer moves stock without changing the total. The cases below count against
        // one or the other figure.
        hareket(1, 1, 10, 2);
        hareket(1, 2, 3, 2);
        hareket(2, 1, 10, 1);
        transfer(1, 2, 1, 2);
        transfer(1, 1, 2, 4);
        // A second barcode for card 2, beside the one on the card itself.
        db().exec(QStringLiteral("INSERT INTO Stekbar (Stsirano, Barkod) VALUES (2, 'EK-B')"));
    }

    // Puts the price into both Fiyat1 and Fiyat4 and starts Alinan and Satilan at 0; hareket
    // raises them from there.
    void kart(int Stsirano, const char* Kod, const char* Ad, const char* Barkod, double Fiyat) {
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, Birim, "
                                 "Fiyat1, Fiyat4, Ozkod1, Stokgrup, Renk, Beden, Alinan, Satilan, "
                                 "Minseviye, Maxseviye) VALUES (:S, :K, :A, :B, 'ADET', :F, :F, "
                                 "'', 0, 0, 0, 0, 0, 0, 0)"),
                  {{QStringLiteral("S"), Stsirano},
                   {QStringLiteral("K"), QString::fromUtf8(Kod)},
                   {QStringLiteral("A"), QString::fromUtf8(Ad)},
                   {QStringLiteral("B"), QString::fromUtf8(Barkod)},
                   {QStringLiteral("F"), Fiyat}});
    }
    // Next movement key. hareket, girisliKartlar and the profitability case draw from it, so rows
    // from different helpers do not collide. GoogleTest builds a new fixture for each test, so it
    // starts at 1 again.
    int harNo_ = 1;
    // Writes a movement and adds the quantity to the card's own totals, Alinan for Islem 1 and
    // Satilan otherwise. Both are needed, as the stock card report takes the quantity from the
    // totals. Date and price stay unset; a case that values stock fills them in afterwards.
    void hareket(int Stsirano, int Islem, double Miktar, int Depo) {
        db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Stdepono, "
                                 "Stadet, Stasilmik, Sttur) VALUES (:H, :S, :I, :D, :M, :M, 1)"),
                  {{QStringLiteral("H"), harNo_++},
                   {QStringLiteral("S"), Stsirano},
                   {QStringLiteral("I"), Islem},
                   {QStringLiteral("D"), Depo},
                   {QStringLiteral("M"), Miktar}});
        db().exec(QStringLiteral("UPDATE Stokkart SET %1 = %1 + :M WHERE Stsirano = :S")
                      .arg(Islem == 1 ? QStringLiteral("Alinan") : QStringLiteral("Satilan")),
                  {{QStringLiteral("S"), Stsirano}, {QStringLiteral("M"), Miktar}});
    }
    // Cards E0000 ... from key 100 on, each 3 in on one day, of the type and at the price
    // `giris` gives for its number.
    void girisliKartlar(int Kart, const std::function<std::pair<int, double>(int)>& giris) {
        // The rows go in as one transaction, committed once at the end, which spares a commit for
        // each of some two thousand inserts.
        ormo::db::Transaction t(db());
        for (int k = 0; k < Kart; ++k) {
            // The number is padded to four digits so that the codes sort as the numbers do: E0999
            // comes before E1000. Alinan is not raised here, unlike in hareket, so these cards
            // have stock in their movements alone.
            ormo::db::insertRow(
                db(), QStringLiteral("Stokkart"),
                {{QStringLiteral("Stsirano"), 100 + k},
                 {QStringLiteral("Stokkod"), QStringLiteral("E%1").arg(k, 4, 10, QLatin1Char('0'))},
                 {QStringLiteral("Stokadi"), QStringLiteral("Ürün %1").arg(k)}});
            const auto [tur, fiyat] = giris(k);
            ormo::db::insertRow(db(), QStringLiteral("Stokhar"),
                                {{QStringLiteral("Stharkod"), harNo_++},
                                 {QStringLiteral("Stsirano"), 100 + k},
                                 {QStringLiteral("Stislem"), 1},
                                 {QStringLiteral("Sttur"), tur},
                                 {QStringLiteral("Stadet"), 3},
                                 {QStringLiteral("Stasilmik"), 3},
                                 {QStringLiteral("Stfiyat"), fiyat},
                                 {QStringLiteral("Sttarih"), QDate(2026, 1, 5)}});
        }
        t.commit();
    }
    // Numbers a slip and its single line alike.
    int fisNo_ = 1;
    // Writes a slip and one line with the warehouses on both, from Depo1 to Depo2. The card's
    // totals are not touched: transfer(1, 2, 1, 2) takes 2 from Ankara and adds them to Merkez.
    void transfer(int Stsirano, int Depo1, int Depo2, double Miktar) {
        const int fis = fisNo_++;
        db().exec(QStringLiteral("INSERT INTO Depofis (Sirano, Fisno, Depo1, Depo2) VALUES (:F, "
                                 ":N, :D1, :D2)"),
                  {{QStringLiteral("F"), fis},
                   {QStringLiteral("N"), QStringLiteral("V%1").arg(fis)},
                   {QStringLiteral("D1"), Depo1},
                   {QStringLiteral("D2"), Depo2}});
        db().exec(QStringLiteral("INSERT INTO Depohar (Sirano, Dfsirano, Stsirano, Miktar, "
                                 "AsilMik, Depo1, Depo2) VALUES (:F, :F, :S, :M, :M, :D1, :D2)"),
                  {{QStringLiteral("F"), fis},
                   {QStringLiteral("S"), Stsirano},
                   {QStringLiteral("M"), Miktar},
                   {QStringLiteral("D1"), Depo1},
                   {QStringLiteral("D2"), Depo2}});
    }
    // Gives each row as its values joined by a blank. Doubles pass through QString::number, so 9.0
    // reads as 9 and whole quantities can be written plainly in the expectations.
    QStringList satirlar(const QString& sql) {
        QStringList s;
        ormo::db::Query q(db(), sql);
        for (q.open(); !q.eof(); q.next()) {
            QStringList r;
            for (int i = 0; i < q.fieldCount(); ++i) {
                const QVariant v = q.value(i);
                r << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble())
                                                      : v.toString());
            }
            s << r.join(u' ');
        }
        return s;
    }
    // The sheet as the work table has it, not as the grid shows it: code, on hand, counted and the
    // difference, counted minus on hand. A 9 12 3 is 12 counted against 9.
    QStringList sayfa() {
        return satirlar(QStringLiteral("SELECT Stokkod, Mevcut, Sayilan, Fark FROM ") +
                        db().work(QStringLiteral("Dsayim")) + QStringLiteral(" ORDER BY Stokkod"));
    }
    // F7 with warehouse Depo (0: none) chosen and the questions answered; Hesapla the answer to
    // the recount question.
    void yenile(ScriptedMessages& m, const QString& Depo, int Hesapla = 1) {
        driveNextModal([&](QDialog* d) {
            auto* F = qobject_cast<TFOzelKodSec*>(d);
            ASSERT_TRUE(F);
            // An empty name leaves the box as the dialog opened it, for a count over both
            // warehouses.
            if (!Depo.isEmpty())
                F->EDepo->setCurrentIndex(F->EDepo->findText(Depo));
            pressKey(Qt::Key_F9);
        });
        // Saying 2 to the recount ends the refresh, so the closing message is expected after a 1
        // alone.
        m.expect(kYenileSorusu).expect(kHesapSorusu, Hesapla);
        if (Hesapla == 1)
            m.expect(kYenilendi);
        pressKey(Qt::Key_F7);
    }
    // The sheet's current row put on the card, in the count column.
    static void sayilanaGit(TFSayimgirisi& w, const QString& Kod) {
        // ASSERT leaves just this helper; the calling test runs on with the failure recorded.
        ASSERT_TRUE(w.moveTo(QStringLiteral("Stokkod"), Kod));
        // Digits typed go to the cell that is current, so the column has to be chosen as well as
        // the row.
        w.grid()->setCurrentIndex(
            w.rows().index(w.grid()->currentRow(), w.rows().columnOf(QStringLiteral("Sayilan"))));
        w.grid()->setFocus();
    }
    static void say(const QString& Miktar) {
        typeText(Miktar);
        // Return hands the figure over; running the event loop afterwards lets queued work finish
        // before the caller reads the sheet.
        pressKey(Qt::Key_Return);
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }
    // Writes the terminal file anew under one name. The bytes are flushed when the QFile goes out
    // of scope at the return, before the dialog opens the path.
    QString dosya(const QByteArray& icerik) {
        const QString yol = dir_.filePath(QStringLiteral("sayim.txt"));
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
        return yol;
    }
    // Holds terminal files, PDFs and exports, and is deleted with the fixture.
    QTemporaryDir dir_;
};

TEST_P(SayimPenceresi, ACountOfAnkaraIsTypedSavedAfterReopeningAndPostedThere) {
    ScriptedMessages m;
    auto* w = new TFSayimgirisi;
    ASSERT_TRUE(showActive(w));
    w->grid()->setFocus();
    yenile(m, QStringLiteral("Ankara"));
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(w->LDepo->text(), QStringLiteral("Ankara"));
    // 10 in, 3 out, 2 moved out, 4 moved in; the colour card is not counted.
    EXPECT_EQ(sayfa(), (QStringList{"A 9 0 -9", "B 0 0 0", "B1 0 0 0"}));
    // Enter in the count column goes down a row; letters there are the search's.
    sayilanaGit(*w, QStringLiteral("A"));
    // 12 against 9 gives a difference of 3, which becomes the posted quantity below.
    say(QStringLiteral("12"));
    EXPECT_EQ(w->currentValue(QStringLiteral("Stokkod")).toString(), QStringLiteral("B"));
    EXPECT_EQ(w->grid()->currentIndex().column(), w->rows().columnOf(QStringLiteral("Sayilan")));
    typeText(QStringLiteral("a"));
    EXPECT_EQ(w->currentValue(QStringLiteral("Stokkod")).toString(), QStringLiteral("A"));
    EXPECT_EQ(sayfa(), (QStringList{"A 9 12 3", "B 0 0 0", "B1 0 0 0"}));
    w->close();

    // The sheet stays in the seat: reopened, the window warns, shows its warehouse and posts
    // there.
    m.expect(kOncekiSayim);
    // Built after the warning is expected, as it comes up while the window is shown and the queued
    // events run.
    auto* y = new TFSayimgirisi;
    ASSERT_TRUE(showActive(y));
    QCoreApplication::processEvents();
    EXPECT_EQ(y->LDepo->text(), QStringLiteral("Ankara"));
    // The choice opposite RYaz, which writes the sheet's prices to the cards.
    y->RYazma->setChecked(true);
    y->grid()->setFocus();
    m.expect(kKayitSorusu).expect(kKaydedildi);
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(m.allAnswered());
    // One movement in for card 1: 12 - 9 = 3 pieces at the card's price 5, in warehouse 2, of type
    // 18, a surplus. The two cards without a difference get none.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT Stsirano, Stislem, Sttur, Stasilmik, Stfiyat, "
                                      "Stdepono FROM Stokhar WHERE Sttur = 18")),
              QStringList{"1 1 18 3 5 2"});
    // Posting lists the count among the saved ones and empties the sheet.
    EXPECT_EQ(y->DbSayimlar->gridModel().rowCount(), 1);
    EXPECT_EQ(y->rows().rowCount(), 0);
    // The saved count's lines, and its export read back.
    y->gridPages()->setCurrentIndex(1);
    y->DbSayimlar->setCurrentRow(0);
    y->OncekiSayfalar->setCurrentIndex(1);
    // Cards without a difference are stored in the count as well, hence 3.
    EXPECT_EQ(y->DbSayimsat->gridModel().rowCount(), 3);
    QString yol;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->EDosyaadi->text(), QStringLiteral("RSayim"));
        // Folder and type are set first because HedefDosya is asked for the finished path right
        // after; the test reads that file back.
        a->EDizinadi->setText(dir_.path());
        a->EDosyatipi->setCurrentRow(0);
        yol = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(y->DbSayimlar->currentRow(), 0);
    EXPECT_TRUE(y->BAktar2->isVisible());
    QTest::mouseClick(y->BAktar2, Qt::LeftButton);
    const QJsonArray tablolar = readBackTables(yol);
    ASSERT_EQ(tablolar.size(), 1) << yol.toStdString();
    const QString metin = QString::fromUtf8(QJsonDocument(tablolar).toJson());
    EXPECT_TRUE(metin.contains(QStringLiteral("Vida"))) << metin.toStdString();
    y->close();
}

// "Miktar Ata" counts every card as it stands: F9 then stores the count and posts no difference.
TEST_P(SayimPenceresi, MiktarAtaThenF9PostsNothing) {
    ScriptedMessages m;
    auto* w = new TFSayimgirisi;
    ASSERT_TRUE(showActive(w));
    w->grid()->setFocus();
    yenile(m, QStringLiteral("Ankara"));
    QTest::mouseClick(w->BMiktarAta, Qt::LeftButton);
    // Counted equals on hand on each row, so the differences are 0.
    EXPECT_EQ(sayfa(), (QStringList{"A 9 9 0", "B 0 0 0", "B1 0 0 0"}));
    w->RYazma->setChecked(true);
    w->grid()->setFocus();
    m.expect(kKayitSorusu).expect(kKaydedildi);
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Sayimbas")).toInt(), 1);
    // There is a header in Sayimbas, yet no movement: a difference of 0 is not posted.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM Stokhar WHERE Sttur IN (17, 18)")).toInt(), 0);
    EXPECT_EQ(w->rows().rowCount(), 0);
    w->close();
}

TEST_P(SayimPenceresi, TerminalFilesRightsAndTheBarcodeSearch) {
    ScriptedMessages m;
    auto* w = new TFSayimgirisi;
    ASSERT_TRUE(showActive(w));
    w->grid()->setFocus();
    // "Hayır" to the recount leaves the sheet as it was.
    yenile(m, QString(), 2);
    // The sheet had not been filled yet, so as it was means empty.
    EXPECT_TRUE(sayfa().isEmpty());
    yenile(m, QString());
    // Without a warehouse the figures cover both: the transfers cancel out and A stands at 7.
    EXPECT_EQ(sayfa(), (QStringList{"A 7 0 -7", "B 10 0 -10", "B1 0 0 0"}));

    // One terminal file: the action that reads its format, its bytes, the messages, the sheet
    // afterwards and the lines reported as not found.
    struct Aktarim {
        const char* ad;
        QAction* bicim;
        QByteArray icerik;
        QStringList mesajlar; // after "Bilgiler Aktarıldı" or instead of it
        QStringList sayfa;
        QStringList bulunamayanlar;
    };
    const Aktarim aktarimlar[] = {
        {"letters on line 3 add nothing",
         w->BilgiAlFormat2,
         "8690000000011,1\nEK-B,1\n8690000000028,x\n",
         {QStringLiteral("3. 8690000000028,x Satırından Miktar Bilgisi Okunurken Hata Oluştu !..")},
         {"A 7 0 -7", "B 10 0 -10", "B1 0 0 0"},
         {}},
        {"fixed columns, an extra barcode and a card off the sheet",
         w->BilgiAlFormat1,
         "8690000000011 0012\nEK-B          0005\n8690000000042 0001\n",
         {QStringLiteral("Bilgiler Aktarıldı !..")},
         {"A 7 12 5", "B 10 5 -5", "B1 0 0 0"},
         {"8690000000042 0001"}},
        {"comma, the same barcode twice",
         w->BilgiAlFormat2,
         "8690000000035,5\n8690000000035,5\n",
         {QStringLiteral("Bilgiler Aktarıldı !..")},
         {"A 7 12 5", "B 10 5 -5", "B1 0 10 10"},
         {}},
    };
    for (const Aktarim& a : aktarimlar) {
        const QString yol = dosya(a.icerik);
        QStringList bulunamayanlar;
        driveNextModal([&](QDialog* d) {
            auto* F = qobject_cast<TFSayimbilaktar*>(d);
            ASSERT_TRUE(F);
            F->EDosya->setText(yol);
            // Expected here, behind the two warnings queued before the action is triggered, which
            // come up first.
            for (const QString& t : a.mesajlar)
                m.expect(t);
            QTest::mouseClick(F->BAktar, Qt::LeftButton);
            // After a run, good or failed, the button is off, so the same file cannot be counted
            // twice by a second click.
            EXPECT_FALSE(F->BAktar->isEnabled()) << a.ad;
            // Copied out while the dialog lives; the list is compared after it has closed.
            for (int i = 0; i < F->LBulunamayanlar->count(); ++i)
                bulunamayanlar << F->LBulunamayanlar->item(i)->text();
            QTest::mouseClick(F->BCik, Qt::LeftButton);
        });
        m.expect(QStringLiteral("Aktarımdan Önce Stoklara Bakım Yapmanızı Öneririz."))
            .expect(QStringLiteral("Sayım Ekranında Stok Miktarlarını Sıfırlamanızı Öneririz."));
        // Shows the warnings and then the dialog, and returns after BCik closes it.
        a.bicim->trigger();
        EXPECT_TRUE(m.allAnswered()) << a.ad;
        EXPECT_EQ(sayfa(), a.sayfa) << a.ad;
        EXPECT_EQ(bulunamayanlar, a.bulunamayanlar) << a.ad;
    }

    // Ctrl+O: an extra barcode finds its card's row; an unknown one is told.
    for (const auto& [barkod, kod] : {std::pair{"EK-B", "B"}, std::pair{"YOK", ""}}) {
        driveNextModal([&](QDialog* d) {
            auto* F = qobject_cast<TFBirbilgial*>(d);
            ASSERT_TRUE(F);
            F->EBarkod->setText(QString::fromLatin1(barkod));
            // Ends the dialog with result 1, which the window takes as a confirmed entry.
            F->done(1);
        });
        // An empty code marks a barcode that no card has: a message is expected instead of a move.
        if (*kod == '\0')
            m.expect(QStringLiteral("Aradığınız Barkod Bulunamadı !.."));
        w->grid()->setFocus();
        pressKey(Qt::Key_O, Qt::ControlModifier);
        if (*kod != '\0') {
            EXPECT_EQ(w->currentValue(QStringLiteral("Stokkod")).toString(),
                      QString::fromLatin1(kod));
        }
    }

    // Posting needs right 7 of Stok, writing the prices also right 3; today must be allowed.
    const QString yetkisiz = QStringLiteral(
        "Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki Kodu : Stok");
    // The seventh character is 0, so posting itself is refused.
    setUserRights(QStringLiteral("Stok"), QStringLiteral("1111110111"));
    m.expect(yetkisiz);
    pressKey(Qt::Key_F9);
    // The third is 0. Posting is allowed again, but the window still stands on writing the prices,
    // which needs this right too.
    setUserRights(QStringLiteral("Stok"), QStringLiteral("1101111111"));
    m.expect(yetkisiz);
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(m.allAnswered());
    // Yesterday becomes the last allowed day, which puts today outside the limits.
    IzinBittar = QDate::currentDate().addDays(-1);
    // Without writing prices right 3 is not needed, so the save gets as far as the date check.
    w->RYazma->setChecked(true);
    m.expect(QStringLiteral("Girebileceğiniz Tarih Sınırları ") + ormo::shortDateText(IzinBastar) +
             QStringLiteral(" İle ") + ormo::shortDateText(IzinBittar) +
             QStringLiteral(" Arasındadır !.. Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) "
                            "Programını Çalıştırın. Kullanıcı Tanımına Gelin. Düzelt Deyin. "
                            "Çalışma Bilgilerinde Tarih Aralığını Düzeltip. Kaydedin."));
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(m.allAnswered());
    // Limits and rights are opened again for the save that must succeed.
    IzinBittar = QDate(2100, 12, 31);
    setUserRights(QStringLiteral("Stok"), QString(30, u'1'));
    // None of the three refusals has stored a count.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Sayimbas")).toInt(), 0);
    // "Yaz " with both rights: every sheet card's price goes to its card.
    w->RYaz->setChecked(true);
    m.expect(kKayitSorusu).expect(kKaydedildi);
    pressKey(Qt::Key_F9);
    EXPECT_TRUE(m.allAnswered());
    // A +5, B -5 and B1 +10: three differences, three movements.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM Stokhar WHERE Sttur IN (17, 18)")).toInt(), 3);
    w->close();
}

TEST_P(SayimPenceresi, TheCountReportPreviewsTheDifferences) {
    // Prepares the sheet without the window, so the window finds it on opening and warns.
    SayimDosyasiHazirla(db(), {});
    // Card 1 is counted at 9 against 7 on hand. The others stay at 0, which is short for B with 10
    // on hand and even for B1.
    SayimSatiriYaz(db(), 1, 5, 9);
    ScriptedMessages m;
    m.expect(kOncekiSayim);
    auto* w = new TFSayimgirisi;
    ASSERT_TRUE(showActive(w));
    QCoreApplication::processEvents();
    bool onizlendi = false;
    // The preview is modal; it is recognised and closed at once, and the text is checked on a
    // second report built by RaporHazirla.
    driveNextModal([&](QDialog* d) {
        onizlendi = qobject_cast<ormo::report::ReportPreview*>(d) != nullptr;
        d->reject();
    });
    w->grid()->setFocus();
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(onizlendi);
    ormo::report::Report r;
    ASSERT_TRUE(w->RaporHazirla(r));
    const QString pdf = pdfText(r.prepare(), dir_.filePath(QStringLiteral("sayim.pdf")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("SAYIM RAPORU"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Vida")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("Somun")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("Pul"))); // no difference
    // B is short, B1 equal and A over, one of each.
    for (const auto& [ad, adet] : {std::pair{"Eksikler", 1}, {"Aynilar", 1}, {"Fazlalar", 1}})
        EXPECT_EQ(r.variables().value(QLatin1String(ad)).toInt(), adet) << ad;
    w->close();
}

// Every card, read whole as printing and "Aktar" read it, comes in each order of " Sıralama "
// over that order's index: no engine sorts the cards, with every column of theirs, first. The
// grid reads the columns it shows; printing every column of every card, as the cards hold them.
TEST_P(SayimPenceresi, TheStockCardReportReadsEveryCardOverItsOrdersIndex) {
    // Gives card 2 distinct values, some in columns the grid does not show, so a column that is
    // dropped or mixed up would be noticed.
    db().exec(QStringLiteral("UPDATE Stokkart SET Alinan = 7, Satilan = 2, Fiyat4 = 12.5, Ozkod2 = "
                             "'MAVİ', Minseviye = 3 WHERE Stsirano = 2"));
    // The expectation, read from the table directly with the same derived Mevcut, Alinan minus
    // Satilan, that the report has.
    ormo::report::DataSet kartlar;
    {
        ormo::db::Query q(db(), QStringLiteral("SELECT Stokkart.*, Stokkart.Alinan - "
                                               "Stokkart.Satilan AS Mevcut FROM Stokkart"));
        q.open();
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        kartlar = ormo::report::DataSet::fromQuery(q, {}, &sema);
    }
    // Finds the expected row by key, as the report's order changes from round to round; -1 if the
    // card is missing.
    const auto kartSatiri = [&](const QVariant& sirano) {
        for (int i = 0; i < kartlar.rowCount(); ++i)
            if (kartlar.value(i, QStringLiteral("Stsirano")) == sirano)
                return i;
        return -1;
    };
    ScriptedMessages m;
    auto* w = new TRStokkart;
    ASSERT_TRUE(showActive(w));
    const QList<QRadioButton*> siralar = w->RSiralama->findChildren<QRadioButton*>();
    ASSERT_EQ(siralar.size(), 3);
    const struct {
        QString sira;
        QStringList kodlar;
    } durumlar[] = {
        {QStringLiteral("Stok Kod"), {"A", "B", "B1", "R"}},
        {QStringLiteral("Stok Adı"), {"B1", "R", "B", "A"}}, // Pul, Renkli Tişört, Somun, Vida
        {QStringLiteral("Sıra Numarası (Giriş Sırası)"), {"A", "B", "B1", "R"}},
    };
    for (const auto& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        // Resets the filters first, so each order is read over the four cards.
        QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
        for (QRadioButton* b : siralar)
            if (b->text() == d.sira)
                b->setChecked(true);
        w->Filtre->Kodbas.Alan->setFocus();
        pressKey(Qt::Key_F9);
        ASSERT_EQ(w->Sayfalar->currentIndex(), 1) << d.sira.toStdString();
        // Reads the result whole with the card's full set of columns, while resultColumns names
        // the seven the grid shows.
        const ormo::report::DataSet& hepsi = w->everyRow();
        QStringList kodlar;
        for (int i = 0; i < hepsi.rowCount(); ++i)
            kodlar << hepsi.value(i, QStringLiteral("Stokkod")).toString();
        EXPECT_EQ(kodlar, d.kodlar) << d.sira.toStdString();
        EXPECT_EQ(w->resultColumns(), QStringList({"Stsirano", "Stokkod", "Stokadi", "Birim",
                                                   "Fiyat1", "Fiyat4", "Mevcut"}));
        ASSERT_EQ(hepsi.columns(), kartlar.columns());
        for (int i = 0; i < hepsi.rowCount(); ++i) {
            const int k = kartSatiri(hepsi.value(i, QStringLiteral("Stsirano")));
            ASSERT_GE(k, 0);
            for (const QString& sutun : kartlar.columns())
                EXPECT_EQ(hepsi.value(i, sutun), kartlar.value(k, sutun))
                    << d.sira.toStdString() << ' ' << sutun.toStdString();
        }
        // The grid's model leads to the source behind it, whose statement is what has to be
        // explained.
        const auto* satirlar = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
        ASSERT_TRUE(satirlar && satirlar->source()) << d.sira.toStdString();
        QString sql;
        {
            ormo::db::Query q(db());
            // Opened for its SQL text; the query is closed with the scope before the plan is asked
            // for.
            satirlar->source()->openWhole(q);
            sql = q.sql();
        }
        const QueryPlan plan = explainStatement(db(), sql, {});
        // A sort step here would mean the order no longer comes from an index.
        EXPECT_FALSE(plan.sortsTable) << d.sira.toStdString() << "\n" << plan.text.toStdString();
    }
    w->close();
}

TEST_P(SayimPenceresi, TheStockCardReportNarrowsByRangeAndState) {
    // B1 was only bought (Alinan alone); minimum levels: A 20 (under it), B 0 with a negative
    // quantity.
    db().exec(QStringLiteral("UPDATE Stokkart SET Alinan = 5 WHERE Stsirano = 3"));
    db().exec(QStringLiteral("UPDATE Stokkart SET Minseviye = 20 WHERE Stsirano = 1"));
    // 10 in less 15 out puts B at -5.
    db().exec(QStringLiteral("UPDATE Stokkart SET Satilan = 15 WHERE Stsirano = 2"));
    db().exec(QStringLiteral("UPDATE Stokkart SET Ozkod1 = 'KIRMIZI' WHERE Stsirano = 4"));
    ScriptedMessages m;
    auto* w = new TRStokkart;
    ASSERT_TRUE(showActive(w));
    EXPECT_TRUE(w->Filtre->Kodbas.Alan->hasFocus());
    ASSERT_GE(w->Filtre->EStokgrubu->count(), 1);
    EXPECT_TRUE(
        w->Filtre->EStokgrubu->itemText(0).startsWith(QStringLiteral("___TÜM KAYITLAR___")));
    const auto kodlar = [&] {
        QStringList k;
        for (int i = 0; i < w->result().rowCount(); ++i)
            k << w->result().value(i, QStringLiteral("Stokkod")).toString();
        return k;
    };
    // durum is the entry chosen in EMiktar, 0 for no condition on the quantity.
    struct Durum {
        const char* ad;
        const char* kodbas;
        const char* kodbit;
        const char* ozkod;
        int durum;
        bool tumGruplar;
        QStringList kodlar;
    };
    // The code range compares whole codes: B1 sorts after the upper end B and stays out. Entry 8
    // takes a card with either total set, so B1 with 5 bought counts as moved, and entry 7 is its
    // opposite. Entry 5 leaves out B, though -5 is below its level of 0, since a level of 0 is
    // skipped.
    const Durum durumlar[] = {
        {"every card", "", "", "", 0, false, {"A", "B", "B1", "R"}},
        {"every group chosen adds nothing", "", "", "", 0, true, {"A", "B", "B1", "R"}},
        {"A to B holds B, not B1", "A", "B", "", 0, false, {"A", "B"}},
        {"a special code matches whole", "", "", "KIRMIZI", 0, false, {"R"}},
        {"moved: a card only bought", "", "", "", 8, false, {"A", "B", "B1"}},
        {"never moved", "", "", "", 7, false, {"R"}},
        {"under the minimum skips level 0", "", "", "", 5, false, {"A"}},
        {"below zero", "", "", "", 2, false, {"B"}},
    };
    for (const Durum& d : durumlar) {
        w->Sayfalar->setCurrentIndex(0);
        QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
        w->Filtre->Kodbas.Alan->setText(QString::fromLatin1(d.kodbas));
        w->Filtre->Kodbit.Alan->setText(QString::fromLatin1(d.kodbit));
        w->Filtre->EOzkod[0]->setText(QString::fromLatin1(d.ozkod));
        w->EMiktar->setCurrentIndex(d.durum);
        // Row 0 is the entry for all records, so choosing it must equal choosing nothing.
        if (d.tumGruplar)
            w->Filtre->EStokgrubu->setCurrentIndex(0);
        w->Filtre->Kodbas.Alan->setFocus();
        pressKey(Qt::Key_F9);
        ASSERT_EQ(w->Sayfalar->currentIndex(), 1) << d.ad;
        EXPECT_EQ(kodlar(), d.kodlar) << d.ad;
    }
    // Still the result of the last case, below zero, which found B alone.
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Stok Kayıtları (1 Kayıt)"));
    // Kind 11 to PDF, and the export read back.
    w->Sayfalar->setCurrentIndex(0);
    // Cleared so that print and export cover the full list; Somun and Renkli Tişört are looked for
    // in them.
    QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
    w->Filtre->Kodbas.Alan->setFocus();
    pressKey(Qt::Key_F9);
    bool onizlendi = false;
    driveNextModal([&](QDialog* d) {
        onizlendi = qobject_cast<ormo::report::ReportPreview*>(d) != nullptr;
        d->reject();
    });
    QTest::mouseClick(w->Bonizle, Qt::LeftButton);
    EXPECT_TRUE(onizlendi);
    const QString pdf =
        pdfText(w->report().prepare(), dir_.filePath(QStringLiteral("stokkart.pdf")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("STOK KARTLARI RAPORU"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Somun")));
    QString yol;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->EDosyaadi->text(), QStringLiteral("RStokkart"));
        a->EDizinadi->setText(dir_.path());
        a->EDosyatipi->setCurrentRow(0);
        yol = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    w->BaktarClick();
    const QString metin = QString::fromUtf8(QJsonDocument(readBackTables(yol)).toJson());
    EXPECT_TRUE(metin.contains(QStringLiteral("Renkli Tişört"))) << metin.toStdString();
    w->close();
}

TEST_P(SayimPenceresi, TheInventoryReportValuesListsTheLayersAndExportsBoth) {
    // The valuation works in these tables, which SetUp does not create.
    createTables(GeciciVeritabaniSemasi(QString()),
                 {"Envstoks", "Envsthar", "Envfiyats", "Envtemp"}, true);
    // Prices on the movements: A's 10 in at 4 and 3 out leave 7 at 4; B has sold more than it
    // took in at a price: only a count surplus, left out, so its layers fall short.
    db().exec(QStringLiteral("UPDATE Stokhar SET Stfiyat = 4, Sttarih = :T"),
              {{QStringLiteral("T"), QDate(2026, 1, 5)}});
    db().exec(QStringLiteral("UPDATE Stokhar SET Sttur = 18 WHERE Stsirano = 2"));
    ScriptedMessages m;
    auto* w = new TREnvanter;
    ASSERT_TRUE(showActive(w));
    EXPECT_TRUE(w->Filtre->Kodbas.Alan->hasFocus());
    EXPECT_EQ(w->EStkdvdurum->currentIndex(), 1);
    EXPECT_EQ(w->ETarbas->date(), QDate::currentDate());
    // Expected before F9, since it comes while the report is built.
    m.expect(EnvanterEksikVeriMesaji());
    pressKey(Qt::Key_F9);
    // The report page at once; the warning once the build has listed its rows.
    ASSERT_EQ(w->Sayfalar->currentIndex(), 1);
    // The build goes on after the page has changed, so the rows are read once it is done.
    ASSERT_TRUE(builtReport(*w));
    EXPECT_TRUE(m.allAnswered());
    ASSERT_EQ(w->result().rowCount(), 1);
    EXPECT_EQ(w->result().value(0, QStringLiteral("Stokkod")).toString(), QStringLiteral("A"));
    // 7 on hand at 4 each is 28.
    EXPECT_DOUBLE_EQ(w->result().value(0, QStringLiteral("Deger")).toDouble(), 28);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Stoklar (1 Kayıt) "));
    // The layer page: the one layer, taken for the 7 still on hand.
    const ormo::report::DataSet katman = w->katmanlar();
    // One purchase, one layer: 10 came in and 3 went out, leaving 7.
    ASSERT_EQ(katman.rowCount(), 1);
    EXPECT_DOUBLE_EQ(katman.value(0, QStringLiteral("Miktar")).toDouble(), 7);
    EXPECT_DOUBLE_EQ(katman.value(0, QStringLiteral("Fiyat")).toDouble(), 4);
    bool onizlendi = false;
    driveNextModal([&](QDialog* d) {
        onizlendi = qobject_cast<ormo::report::ReportPreview*>(d) != nullptr;
        d->reject();
    });
    QTest::mouseClick(w->Bonizle, Qt::LeftButton);
    EXPECT_TRUE(onizlendi);
    const QString pdf =
        pdfText(w->report().prepare(), dir_.filePath(QStringLiteral("envanter.pdf")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("ENVANTER RAPORU"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Vida")));
    QString yol;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->EDosyaadi->text(), QStringLiteral("REnvanter"));
        a->EDizinadi->setText(dir_.path());
        a->EDosyatipi->setCurrentRow(0);
        yol = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    w->BaktarClick();
    // Both sheets read back: the summary and the layer, each under its heading.
    EXPECT_EQ(readBackSheetRows(yol), (QList<qint64>{2, 2})) << yol.toStdString();
    // A last-price run after the layers shows no layers.
    w->Sayfalar->setCurrentIndex(0);
    w->EMaliyet->setCurrentIndex(2);
    w->Filtre->Kodbas.Alan->setFocus();
    pressKey(Qt::Key_F9);
    // The last run's layers go as the build starts, with the rows they belong to.
    EXPECT_EQ(w->katmanlar().rowCount(), 0);
    // Checked before and after the build: neither the old layers nor new ones may appear.
    ASSERT_TRUE(builtReport(*w));
    EXPECT_EQ(w->katmanlar().rowCount(), 0);
    EXPECT_EQ(w->result().rowCount(), 2); // B at 0: no purchase but its count
    w->close();
}

TEST_P(SayimPenceresi, TheProfitabilityReportComparesPurchasesAndSalesAndPrints) {
    // The profitability report needs more company tables than SetUp makes.
    createTables(SirketVeritabaniSemasi(), {"Cek", "Genelgid", "Gidertur", "Perhar", "Personel"});
    createTables(GeciciVeritabaniSemasi(QString()), {"Dstokrap"}, true);
    // A: the 10 in bought at 100 and the 3 out sold at 150 today; B bought only.
    db().exec(QStringLiteral("UPDATE Stokhar SET Sttarih = :T, Sttur = CASE WHEN Stislem = 1 "
                             "THEN 13 ELSE 14 END, Stfiyat = CASE WHEN Stislem = 1 THEN 100 ELSE "
                             "150 END"),
              {{QStringLiteral("T"), QDate::currentDate()}});
    ScriptedMessages m;
    auto* w = new TRStkarrap;
    ASSERT_TRUE(showActive(w));
    EXPECT_TRUE(w->Filtre->Kodbas.Alan->hasFocus());
    // The choices the window opens with: the sale price as the base, and cards without a sale left
    // out. The later case with many cards relies on them.
    EXPECT_EQ(w->RDurum->currentIndex(), 5);
    EXPECT_EQ(w->RKarlilik->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(w->EOrtmin->value(), -500);
    EXPECT_EQ(w->Tarbit->date(), QDate::currentDate());
    // "Satış-Alış / Alış", every card.
    w->RKarlilik->setCurrentIndex(0);
    w->RDurum->setCurrentIndex(0);
    pressKey(Qt::Key_F9);
    ASSERT_EQ(w->Sayfalar->currentIndex(), 1);
    ASSERT_TRUE(builtReport(*w));
    ASSERT_EQ(w->result().rowCount(), 2);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Stok Kayıtları (2 Kayıt)"));
    const ormo::report::DataSet& r = w->result();
    // Listed by name, so Somun comes before Vida.
    EXPECT_EQ(r.value(0, QStringLiteral("Stokkod")).toString(), QStringLiteral("B")); // "Somun"
    EXPECT_EQ(r.value(1, QStringLiteral("Stokkod")).toString(), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(r.value(1, QStringLiteral("Ortalisfiy")).toDouble(), 100);
    EXPECT_DOUBLE_EQ(r.value(1, QStringLiteral("Ortsatfiy")).toDouble(), 150);
    // (150 - 100) / 100 = 50 %, with the purchase as the base.
    EXPECT_DOUBLE_EQ(r.value(1, QStringLiteral("Ortkarlilik")).toDouble(), 50);
    // The cost of the 3 sold, 3 × 100, not of the 10 bought. B has no sale and adds nothing, so
    // the total comes to the same 50 %.
    EXPECT_DOUBLE_EQ(w->toplamlar().TopSatMaliyet, 300);
    EXPECT_DOUBLE_EQ(w->toplamlar().ToplamKarlilik, 50);
    bool onizlendi = false;
    driveNextModal([&](QDialog* d) {
        onizlendi = qobject_cast<ormo::report::ReportPreview*>(d) != nullptr;
        d->reject();
    });
    QTest::mouseClick(w->Bonizle, Qt::LeftButton);
    EXPECT_TRUE(onizlendi);
    const QString pdf =
        pdfText(w->report().prepare(), dir_.filePath(QStringLiteral("karlilik.pdf")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("STOK KARLILIK RAPORU"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Vida")));
    QString yol;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->EDosyaadi->text(), QStringLiteral("RSkarrap"));
        a->EDizinadi->setText(dir_.path());
        a->EDosyatipi->setCurrentRow(0);
        yol = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    w->BaktarClick();
    // A heading and two cards.
    EXPECT_EQ(readBackSheetRows(yol), (QList<qint64>{3})) << yol.toStdString();
    // The other way round, and not sold in the period left out: A alone at 33.33 %.
    w->Sayfalar->setCurrentIndex(0);
    // Now the sale is the base: (150 - 100) / 150 = 33.33 %.
    w->RKarlilik->setCurrentIndex(1);
    w->RDurum->setCurrentIndex(5);
    w->Filtre->Kodbas.Alan->setFocus();
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(builtReport(*w));
    ASSERT_EQ(w->result().rowCount(), 1);
    EXPECT_NEAR(w->toplamlar().ToplamKarlilik, 100.0 / 3, 1e-9);
    EXPECT_NEAR(w->result().value(0, QStringLiteral("Ortkarlilik")).toDouble(), 100.0 / 3, 1e-9);
    EXPECT_TRUE(m.allAnswered());
    w->close();
}

TEST_P(SayimPenceresi, TheInventoryReportWindowValuesItsFirstPartAndTheRestAsItComes) {
    createTables(GeciciVeritabaniSemasi(QString()),
                 {"Envstoks", "Envsthar", "Envfiyats", "Envtemp"}, true);
    // More cards than a part reads, each 3 in at 5; the last by code only a count surplus, so
    // its layers fall short.
    constexpr int kKart = 1100;
    // The last card, number 1099, gets type 18, a count surplus that gives no price layer, which
    // makes EksikVeri true.
    girisliKartlar(kKart, [&](int k) { return std::pair{k == kKart - 1 ? 18 : 1, 5.0}; });
    // What the whole run values, as the window's choices stand when it opens.
    EnvanterSuzgeci f;
    f.Tarih = QDate::currentDate();
    // A run over the whole stock in one go. It leaves its results in the work tables, where the
    // next lines count them as the yardstick for the window.
    ASSERT_TRUE(EnvanterHazirla(db(), f).EksikVeri);
    const auto sayi = [&](const char* tablo) {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + db().work(QLatin1String(tablo)))
            .toInt();
    };
    const int butun = sayi("Envstoks"), katman = sayi("Envfiyats");
    // If one part held them all, the window would be finished at once and the checks on a partial
    // list would say nothing.
    ASSERT_GT(butun, EnvanterYazici::parcaKarti);
    ScriptedMessages m;
    auto* w = new TREnvanter;
    ASSERT_TRUE(showActive(w));
    m.expect(EnvanterEksikVeriMesaji());
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(builtReport(*w));
    // The first part's cards at once, their layers beside them; the warning once every card
    // is valued.
    auto* grid = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
    ASSERT_TRUE(grid);
    // These checks hold only until the event loop brings in the rest, so nothing may wait between
    // the build and here.
    EXPECT_LT(grid->rowCount(), butun);
    EXPECT_LT(w->katmanlar().rowCount(), katman);
    EXPECT_FALSE(m.allAnswered());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.allAnswered(); }));
    // Asked for again, since the view may have been given another model while the rest came in.
    grid = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->rowCount(), butun);
    EXPECT_EQ(w->katmanlar().rowCount(), katman);
    w->RxRapor->setFocus();
    QTest::keyClick(w->RxRapor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w->RxRapor->currentIndex().row(), butun - 1);
    // Sorted by code the last card is E1098: 1100 cards numbered from 0, less the last, which is
    // left out.
    EXPECT_EQ(grid->value(butun - 1, QStringLiteral("Stokkod")).toString(),
              QStringLiteral("E%1").arg(kKart - 2));
    // 3 pieces at 5 make 15.
    EXPECT_DOUBLE_EQ(grid->value(butun - 1, QStringLiteral("Deger")).toDouble(), 15);
    // Every row asked for while the rest is still to come: valued whole at once, the warning
    // with it.
    w->Sayfalar->setCurrentIndex(0);
    w->Filtre->Kodbas.Alan->setFocus();
    // A second run warns again, so the message is expected a second time.
    m.expect(EnvanterEksikVeriMesaji());
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(builtReport(*w));
    EXPECT_EQ(w->everyRow().rowCount(), butun);
    EXPECT_EQ(w->katmanlar().rowCount(), katman);
    EXPECT_TRUE(m.allAnswered());
    w->close();
}

// By the highest value, the window lists the highest values in their order before every card is
// valued, and the rest as it comes.
TEST_P(SayimPenceresi, TheInventoryReportWindowListsTheHighestValuesBeforeEveryCardIsValued) {
    createTables(GeciciVeritabaniSemasi(QString()),
                 {"Envstoks", "Envsthar", "Envfiyats", "Envtemp"}, true);
    // More cards than a part reads, each 3 in at its own price, the prices out of the keys' order.
    constexpr int kKart = 1100;
    // The prices run 1, 390, 779, 168 and so on. 389 shares no factor with 1000, so the first
    // thousand cards get the thousand prices from 1 to 1000 in mixed order, and the last hundred
    // repeat the first hundred.
    girisliKartlar(kKart, [](int k) { return std::pair{1, 1.0 + (k * 389) % 1000}; });
    EnvanterSuzgeci f;
    f.Tarih = QDate::currentDate();
    ASSERT_FALSE(EnvanterHazirla(db(), f).EksikVeri);
    const QString tablo = db().work(QStringLiteral("Envstoks"));
    const int butun = db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toInt();
    // Highest and lowest value from the whole run, to hold the window's first and last row
    // against.
    const double enYuksek =
        db().scalar(QStringLiteral("SELECT MAX(Deger) FROM ") + tablo).toDouble();
    const double enDusuk =
        db().scalar(QStringLiteral("SELECT MIN(Deger) FROM ") + tablo).toDouble();
    ASSERT_GT(butun, EnvanterYazici::parcaKarti);
    ScriptedMessages m;
    auto* w = new TREnvanter;
    ASSERT_TRUE(showActive(w));
    for (QRadioButton* b : w->RSiralama->findChildren<QRadioButton*>())
        if (b->text() == QStringLiteral("Değeri En Yüksek Olanlara Göre"))
            b->setChecked(true);
    w->Filtre->Kodbas.Alan->setFocus();
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(builtReport(*w));
    // The rows went into the indexes the order and the layer page read alone, on the server
    // into the one by code the general status lists them by as well.
    QStringList dizinler{QStringLiteral("DegerSira"), QStringLiteral("StsiranoSira")};
    // Inserted in the middle because the list is compared in order, and the names stand
    // alphabetically.
    if (!db().dialect().isSqlite())
        dizinler.insert(1, QStringLiteral("Stokkod"));
    EXPECT_EQ(workIndexNames(db(), QStringLiteral("Envstoks")), dizinler);
    // Looks the model up on each call, as the view can get a new one while rows arrive; a pointer
    // kept from before could be stale.
    const auto satirlar = [&] {
        return qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
    };
    const ormo::ui::GridModel* grid = satirlar();
    ASSERT_TRUE(grid);
    // The first listing: fewer rows than the result, the highest first, none above the one
    // before it.
    const int ilk = grid->rowCount();
    // At least a first page of rows, but not the whole result.
    EXPECT_GE(ilk, ormo::db::OrderedParts::firstRows);
    EXPECT_LT(ilk, butun);
    EXPECT_DOUBLE_EQ(grid->value(0, QStringLiteral("Deger")).toDouble(), enYuksek);
    // Equal values are allowed, as the last hundred prices repeat earlier ones.
    for (int i = 1; i < ilk; ++i)
        ASSERT_LE(grid->value(i, QStringLiteral("Deger")).toDouble(),
                  grid->value(i - 1, QStringLiteral("Deger")).toDouble())
            << i;
    // The lambda gives null while the view has no such model, so that is tested before the count.
    ASSERT_TRUE(QTest::qWaitFor([&] { return satirlar() && satirlar()->rowCount() == butun; }));
    grid = satirlar();
    EXPECT_DOUBLE_EQ(grid->value(0, QStringLiteral("Deger")).toDouble(), enYuksek);
    w->RxRapor->setFocus();
    QTest::keyClick(w->RxRapor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w->RxRapor->currentIndex().row(), butun - 1);
    EXPECT_DOUBLE_EQ(grid->value(butun - 1, QStringLiteral("Deger")).toDouble(), enDusuk);
    EXPECT_TRUE(m.allAnswered());
    w->close();
}

TEST_P(SayimPenceresi, TheProfitabilityReportWindowListsItsFirstPartAndTheRestAsItComes) {
    createTables(SirketVeritabaniSemasi(), {"Cek", "Genelgid", "Gidertur", "Perhar", "Personel"});
    createTables(GeciciVeritabaniSemasi(QString()), {"Dstokrap"}, true);
    // More cards than a part reads, each bought 2 at 10 and sold 1 at 15 today, their codes
    // against their names' order.
    constexpr int kKart = 1100;
    {
        ormo::db::Transaction t(db());
        // Code and name run against each other: card 0 is P9999 Parça 0000, card 1099 is P8900
        // Parça 1099. A list by name can thus be told from one by code.
        for (int k = 0; k < kKart; ++k) {
            ormo::db::insertRow(db(), QStringLiteral("Stokkart"),
                                {{QStringLiteral("Stsirano"), 100 + k},
                                 {QStringLiteral("Stokkod"), QStringLiteral("P%1").arg(9999 - k)},
                                 {QStringLiteral("Stokadi"),
                                  QStringLiteral("Parça %1").arg(k, 4, 10, QLatin1Char('0'))}});
            // In and out for a card: Stislem, Sttur, quantity and price. 2 bought at 10 and 1 sold
            // at 15 leave a cost of 10 against a sale of 15.
            for (const auto& [islem, tur, miktar, fiyat] :
                 {std::tuple{1, 13, 2, 10}, std::tuple{2, 14, 1, 15}})
                ormo::db::insertRow(db(), QStringLiteral("Stokhar"),
                                    {{QStringLiteral("Stharkod"), harNo_++},
                                     {QStringLiteral("Stsirano"), 100 + k},
                                     {QStringLiteral("Stislem"), islem},
                                     {QStringLiteral("Sttur"), tur},
                                     {QStringLiteral("Stadet"), miktar},
                                     {QStringLiteral("Stasilmik"), miktar},
                                     {QStringLiteral("Stfiyat"), fiyat},
                                     {QStringLiteral("Sttarih"), QDate::currentDate()}});
        }
        t.commit();
    }
    ScriptedMessages m;
    auto* w = new TRStkarrap;
    ASSERT_TRUE(showActive(w));
    // Run with the window's opening choices, so cards not sold in the period are left out and the
    // cards of SetUp do not add to the 1100.
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(builtReport(*w));
    // The first parts' cards at once (until they hold a page), in the name's order; the rest a
    // part a turn.
    static_assert(KarlilikYazici::parcaKarti == 250);
    // Three parts of 250. The expected title depends on that size, which is why it is asserted at
    // compile time.
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Stok Kayıtları (750 Kayıt)"));
    // The title carries the count, with a point between the thousands, and shows when the last
    // part is in.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return w->Gridgrup->title() == QStringLiteral(" Stok Kayıtları (1.100 Kayıt)");
    })) << w->Gridgrup->title().toStdString();
    w->RxRapor->setFocus();
    QTest::keyClick(w->RxRapor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w->RxRapor->currentIndex().row(), kKart - 1);
    auto* grid = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
    ASSERT_TRUE(grid);
    // 9999 - 1100 + 1 = 8900, the lowest code under the last name.
    EXPECT_EQ(grid->value(kKart - 1, QStringLiteral("Stokkod")).toString(),
              QStringLiteral("P%1").arg(9999 - kKart + 1));
    // (15 - 10) / 15, with the sale as the base.
    EXPECT_NEAR(grid->value(kKart - 1, QStringLiteral("Ortkarlilik")).toDouble(), 100.0 / 3, 1e-9);
    // The totals of every part.
    EXPECT_NEAR(w->toplamlar().TopSatilan, 15.0 * kKart, 1e-6);
    // Cost counts the 1 sold per card, not the 2 bought: 1100 × 10 = 11000 against sales of 16500.
    EXPECT_NEAR(w->toplamlar().TopSatMaliyet, 10.0 * kKart, 1e-6);
    EXPECT_NEAR(w->toplamlar().ToplamKarlilik, 100.0 / 3, 1e-9);
    // Every row asked for while the rest is still to come: written whole at once, the totals
    // with it.
    w->Sayfalar->setCurrentIndex(0);
    w->Filtre->Kodbas.Alan->setFocus();
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(builtReport(*w));
    // Asked for without a wait, so the call itself has to write the parts still open before it
    // returns.
    EXPECT_EQ(w->everyRow().rowCount(), kKart);
    EXPECT_NEAR(w->toplamlar().TopSatilan, 15.0 * kKart, 1e-6);
    EXPECT_TRUE(m.allAnswered());
    w->close();
}

// The TEST_P cases above run only through this instantiation, once for each backend it names.
ORMO_COMPANY_BACKENDS(SayimPenceresi);

} // namespace
