// The recipe list, the recipe editor with its line dialog and pictures, and the cost listing,
// driven offscreen by keys with the scripted message sink.

#include "production_fixture.h"

#include "platform/report/page_view.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "shell/ui/stok_secici.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"
#include "warehouse/recete_servisi.h"
#include "warehouse/windows/tfrecete.h"
#include "warehouse/windows/tfrecetemaliyet.h"
#include "warehouse/windows/tfrecetenew.h"
#include "warehouse/windows/tfrecsatgir.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the list window and the dialogs it opens by key presses. The dialogs are modal, so a test
// first hands driveNextModal what to do inside and then presses the key, which returns once the
// dialog has closed. SetUp logs in and puts a lookup in place of the stock picker; expected
// messages go into ScriptedMessages before the key that raises them.
class RecipeWindows : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so it is checked here
        // before a database that may not exist is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        logIn(QStringLiteral("Stok"), QString(20, u'1'));
        // The picker hands back the card whose code was typed into the field.
        StokSeciciKur([this](QWidget*, const StokSecimIstegi& i) {
            StokSecimSonucu s;
            // Matches code or name, since the dialog searches from either field: BRT and Baret
            // give the same card.
            const QVariant k = scalar(QStringLiteral("SELECT Stsirano FROM Stokkart WHERE "
                                                     "Stokkod = :K OR Stokadi = :K"),
                                      {{QStringLiteral("K"), i.Aranan}});
            // With no match the default answer goes back, without a result of 1 or a card.
            if (k.isValid()) {
                s.Sonuc = 1;
                s.Stsirano = k.toInt();
                s.Stokkod =
                    scalar(QStringLiteral("SELECT Stokkod FROM Stokkart WHERE Stsirano = ") +
                           k.toString())
                        .toString();
                s.Stokadi =
                    scalar(QStringLiteral("SELECT Stokadi FROM Stokkart WHERE Stsirano = ") +
                           k.toString())
                        .toString();
            }
            return s;
        });
    }
    void TearDown() override {
        // The window goes first, while the database of the base fixture is still there, and the
        // picker is taken out because its lambda holds this fixture.
        list_.reset();
        StokSeciciKur({});
        ProductionTest::TearDown();
    }
    // Opens a fresh list window and gives its grid the focus so that keys reach it. list_ owns it:
    // the reference is good until the next call of ac or TearDown. A failed show is recorded and
    // the call goes on, as the ASSERT macros need a function returning void.
    TFRecete& ac() {
        list_ = std::make_unique<TFRecete>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->grid()->setFocus();
        return *list_;
    }
    // A stock line through the line dialog: the card picked by F10 on its code, the quantity.
    static void stokSatiri(Qt::Key Tus, const char* Kod, double Miktar, int Urcins = 0) {
        // Armed before the key is pressed. The values are captured by copy, and the cast rests on
        // Tus opening a TFRecSatGir.
        driveNextModal([=](QDialog* d) {
            auto& S = *static_cast<TFRecSatGir*>(d);
            EXPECT_TRUE(S.Grurungir->isVisible());
            EXPECT_FALSE(S.Grgider->isVisible());
            retypeText(S.EStokkod, QString::fromLatin1(Kod));
            pressKey(Qt::Key_F10);
            S.EMiktar->setValue(Miktar);
            S.Etip->setCurrentIndex(Urcins);
            pressKey(Qt::Key_F9);
        });
        pressKey(Tus);
    }
    static void giderSatiri(Qt::Key Tus, const QString& Gider, double Tutar) {
        driveNextModal([=](QDialog* d) {
            auto& S = *static_cast<TFRecSatGir*>(d);
            EXPECT_TRUE(S.Grgider->isVisible());
            EXPECT_FALSE(S.Grurungir->isVisible());
            // findText gives -1 for an unknown name, which would leave the box without a choice.
            S.EGiderkod->setCurrentIndex(S.EGiderkod->findText(Gider));
            S.EGidermik->setValue(Tutar);
            pressKey(Qt::Key_F9);
        });
        pressKey(Tus);
    }
    // Reads the editor's lines from the grid's model as number, name and kind, because before the
    // save they are not in the recipe's tables. A line reads like 3 Saha Ekipman Seti Çıktı.
    static QStringList izgara(TFRecetenew& F) {
        QStringList v;
        const ormo::ui::GridModel& m = F.Dbrecetesat->gridModel();
        for (int r = 0; r < m.rowCount(); ++r)
            v << m.value(r, QStringLiteral("Satirno")).toString() + u' ' +
                     m.value(r, QStringLiteral("Stokadi")).toString() + u' ' +
                     m.value(r, QStringLiteral("Turacik")).toString();
        return v;
    }

    std::unique_ptr<TFRecete> list_;
};

} // namespace

TEST_P(RecipeWindows, ANewRecipeIsEnteredByKeysAndSavedFromTheList) {
    ScriptedMessages m;
    TFRecete& L = ac();
    EXPECT_EQ(L.windowTitle(), QStringLiteral("Üretim Reçeteleri"));
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFRecetenew*>(d);
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        // The code is checked before the description. After each message the dialog stays open, so
        // the next field can be filled and F9 pressed again.
        m.expect(QStringLiteral("Reçete Kodunu Girmelisiniz !.."));
        pressKey(Qt::Key_F9);
        retypeText(F.Ekod, QStringLiteral("SET-01"));
        m.expect(QStringLiteral("Reçete Açıklamasını Girmelisiniz !.."));
        pressKey(Qt::Key_F9);
        retypeText(F.Eaciklama, QStringLiteral("Saha Ekipman Seti"));
        // A stock line without a card or a quantity stays in its dialog.
        driveNextModal([&](QDialog* d2) {
            auto& S = *static_cast<TFRecSatGir*>(d2);
            m.expect(QStringLiteral("Lütfen Bir Stok Seçiniz !.."));
            pressKey(Qt::Key_F9);
            S.EStokadi->setFocus();
            S.EStokadi->setText(QStringLiteral("Baret"));
            pressKey(Qt::Key_F10);
            // The search by name fills in the card's code and unit as well.
            EXPECT_EQ(S.EStokkod->text(), QStringLiteral("BRT"));
            EXPECT_EQ(S.EBirim->text(), QStringLiteral("ADET"));
            m.expect(QStringLiteral("Miktarı girmelisiniz !.."));
            pressKey(Qt::Key_F9);
            S.EMiktar->setValue(1);
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F4);
        stokSatiri(Qt::Key_F4, "YLK", 2);
        // F5 enters an output line; the last 1 picks the entry of Etip that is stored as Urcins
        // and checked at the end.
        stokSatiri(Qt::Key_F5, "SET", 1, 1);
        giderSatiri(Qt::Key_F6, QStringLiteral("İşçilik"), 25);
        // A line added and removed again is never written.
        stokSatiri(Qt::Key_F4, "BRT", 9);
        // Removes the line with the cursor, here the BRT line just added as number 5.
        pressKey(Qt::Key_F3);
        EXPECT_EQ(izgara(F), (QStringList{QStringLiteral("1 Baret Girdi"),
                                          QStringLiteral("2 Reflektörlü Yelek Girdi"),
                                          QStringLiteral("3 Saha Ekipman Seti Çıktı"),
                                          QStringLiteral("4 İşçilik Gider")}));
        // The expense line opens in the expense fields with its type and amount.
        F.Dbrecetesat->setCurrentRow(3);
        driveNextModal([](QDialog* d2) {
            auto& S = *static_cast<TFRecSatGir*>(d2);
            EXPECT_TRUE(S.Grgider->isVisible());
            EXPECT_EQ(S.EGiderkod->currentText(), QStringLiteral("İşçilik"));
            EXPECT_EQ(S.EGidermik->value(), 25);
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F8);
        pressKey(Qt::Key_F9);
    });
    // F7 on the list opens the editor; by the time the call returns, the F9 inside has saved and
    // closed it.
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());
    const int set =
        scalar(QStringLiteral("SELECT Sirano FROM Uretbas WHERE Kod = 'SET-01'")).toInt();
    ASSERT_GT(set, 0);
    EXPECT_EQ(L.currentKey().toInt(), set);
    EXPECT_EQ(satirlar(set),
              (QStringList{QStringLiteral("1:1:1:0:1"), QStringLiteral("2:1:2:0:2"),
                           QStringLiteral("3:2:3:0:1"), QStringLiteral("4:3:0:1:25")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Urcins FROM Uretsat WHERE Satirno = 3")).toInt(), 1);
}

TEST_P(RecipeWindows, InspectSavesNothingAndACopyMayNotTakeACodeInUse) {
    ScriptedMessages m;
    const int set = set01();
    TFRecete& L = ac();
    const std::string once = goruntu();
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFRecetenew*>(d);
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("İnceleme"));
        EXPECT_FALSE(F.BKaydet->isVisible());
        EXPECT_EQ(izgara(F).size(), 4);
        // F9 must do nothing here: hiding the button alone would leave the key working.
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible());
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F4);
    EXPECT_EQ(goruntu(), once);

    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFRecetenew*>(d);
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Kopyalama"));
        // A copy opens with the source's code still in the field, so the first F9 is refused.
        m.expect(ReceteKoduMevcutMesaji());
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible());
        retypeText(F.Ekod, QStringLiteral("SET-02"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    const int kopya = L.currentKey().toInt();
    EXPECT_NE(kopya, set);
    EXPECT_EQ(satirlar(kopya), satirlar(set));

    // An edit may not take the code of the other recipe either.
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFRecetenew*>(d);
        // The list now stands on the copy, SET-02; the lower-case form of the other recipe's code
        // is still a clash.
        retypeText(F.Ekod, QStringLiteral("set-01"));
        m.expect(ReceteKoduMevcutMesaji());
        pressKey(Qt::Key_F9);
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F8);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(RecipeWindows, ADeleteIsRefusedWhileAWorkOrderNamesTheRecipe) {
    ScriptedMessages m;
    const int set = set01();
    const int diger = recete(QStringLiteral("R-2"), {satir(1, 1, 1, 1)});
    c().exec(QStringLiteral("INSERT INTO Urfbas (Sirano, Recete) VALUES (1, :R)"),
             {{QStringLiteral("R"), set}});
    TFRecete& L = ac();
    EXPECT_EQ(L.currentKey().toInt(), diger); // the list opens on its last row
    L.moveTo(QStringLiteral("Sirano"), set);
    // With a work order in place the refusal comes before any question.
    m.expect(ReceteUretimEmriMesaji());
    pressKey(Qt::Key_F3);
    EXPECT_EQ(m.shown().back().helpCode, 0);
    c().exec(QStringLiteral("DELETE FROM Urfbas"));
    // Answer 2 declines and the lines stay; answer 1 further down deletes.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 2);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(satirlar(set).size(), 4);
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(satirlar(set).isEmpty());
    EXPECT_EQ(L.currentKey().toInt(), diger);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(RecipeWindows, ASortByDateSearchesTheColumnSearchedBefore) {
    // Made in this order, B-1, A-2 and C-3 get the keys 1, 2 and 3, so the key order and the code
    // order differ.
    for (const char* kod : {"B-1", "A-2", "C-3"})
        recete(QString::fromLatin1(kod), {satir(1, 1, 1, 1)});
    TFRecete& L = ac();
    QHeaderView* basliklar = L.grid()->horizontalHeader();
    // Typing searches the number column at first and the code column after a click on column 1. A
    // click on column 3, the date, sorts but leaves the search on the code, so A still finds A-2;
    // a click on column 0 brings the search back to the number.
    const struct {
        int Sutun; // clicked before typing, -1 none
        Qt::Key Tus;
        int Sirano;
    } adimlar[] = {
        {-1, Qt::Key_2, 2},
        {1, Qt::Key_C, 3},
        {3, Qt::Key_A, 2},
        {0, Qt::Key_1, 1},
    };
    for (const auto& a : adimlar) {
        if (a.Sutun >= 0)
            Q_EMIT basliklar->sectionClicked(a.Sutun);
        L.grid()->setFocus();
        pressKey(a.Tus);
        EXPECT_EQ(L.currentKey().toInt(), a.Sirano) << a.Sutun;
    }
}

TEST_P(RecipeWindows, RightsTwelveToFifteenEnableTheirButtons) {
    // In each string the first eleven rights are set and one of the twelfth to fifteenth: the
    // twelfth gives new and copy, the thirteenth edit and cost, the fourteenth inspect, the
    // fifteenth delete.
    const struct {
        const char* Haklar;
        bool Yeni, Duzelt, Incele, Sil;
    } durumlar[] = {
        {"11111111111100000000", true, false, false, false},
        {"11111111111010000000", false, true, false, false},
        {"11111111111001000000", false, false, true, false},
        {"11111111111000100000", false, false, false, true},
    };
    for (const auto& d : durumlar) {
        setUserRights(QStringLiteral("Stok"), QString::fromLatin1(d.Haklar));
        // Opened again per row, after the rights have been set.
        TFRecete& L = ac();
        EXPECT_EQ(L.BYeni->isEnabled(), d.Yeni) << d.Haklar;
        EXPECT_EQ(L.BKopyala->isEnabled(), d.Yeni) << d.Haklar;
        EXPECT_EQ(L.BDuzelt->isEnabled(), d.Duzelt) << d.Haklar;
        EXPECT_EQ(L.BMaliyet->isEnabled(), d.Duzelt) << d.Haklar;
        EXPECT_EQ(L.Bincele->isEnabled(), d.Incele) << d.Haklar;
        EXPECT_EQ(L.BSil->isEnabled(), d.Sil) << d.Haklar;
    }
}

TEST_P(RecipeWindows, PicturesAreListedReadThroughQtAndKeptByPath) {
    ScriptedMessages m;
    QTemporaryDir d;
    const QString png = d.filePath(QStringLiteral("set.png"));
    QImage resim(4, 3, QImage::Format_RGB32);
    resim.fill(Qt::red);
    ASSERT_TRUE(resim.save(png));
    const QString wmf = d.filePath(QStringLiteral("set.wmf"));
    {
        // The inner scope closes the file, so its bytes are on disk before the editor reads it.
        QFile f(wmf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture Qt reads");
    }
    TFRecetenew F;
    UretbasTemizle(F.Kayit);
    F.Kayit.Kayitmodu = 1;
    driveNextModal([&](QDialog*) {
        // With no picture the position still reads 1, beside a count of 0.
        EXPECT_EQ(F.LResimsayisi->text(), QStringLiteral("Resim Sayısı : 1 / 0"));
        F.ResimEkle(png);
        EXPECT_FALSE(F.PResim->pixmap().isNull());
        m.expect(QStringLiteral("Bu resmi seçmişsiniz."));
        F.ResimEkle(png);
        // A file Qt cannot decode is taken into the list all the same; it becomes current and
        // shows no image.
        F.ResimEkle(wmf);
        EXPECT_TRUE(F.PResim->pixmap().isNull());
        EXPECT_EQ(F.LResimsayisi->text(), QStringLiteral("Resim Sayısı : 2 / 2"));
        // The position stays within the list: a step past the last picture keeps 1, two steps back
        // from there stop at 0.
        F.ResimGit(1);
        EXPECT_EQ(F.Resimsira, 1);
        F.ResimGit(-1);
        F.ResimGit(-1);
        EXPECT_EQ(F.Resimsira, 0);
        EXPECT_FALSE(F.PResim->pixmap().isNull());
        F.ResimGit(1);
        // Removes the current picture, the unreadable one, and the position falls back to the one
        // left.
        F.ResimCikar();
        EXPECT_EQ(F.Eresimler, QStringList{png});
        EXPECT_EQ(F.Resimsira, 0);
        pressKey(Qt::Key_Escape);
    });
    // Runs the block above inside its event loop and returns on the Escape at its end.
    F.exec();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(RecipeWindows, TheCostListingShowsAndPrintsTheThreeTotals) {
    ScriptedMessages m;
    SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    // Card 1 at 200 and card 2 at 80 price the recipe: 1 × 200 + 2 × 80 = 360 for stock, 25 for
    // labour, 385 together. The output line adds nothing to the cost.
    hareket(1, 1, 1, 200);
    hareket(2, 2, 1, 80);
    set01();
    TFRecete& L = ac();
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFRecetemaliyet*>(d);
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Reçete Dökümü"));
        EXPECT_EQ(F.LReckod->text(), QStringLiteral("SET-01"));
        EXPECT_EQ(F.EStokmaliyet->value(), 360);
        EXPECT_EQ(F.EGiderler->value(), 25);
        EXPECT_EQ(F.EToplamMaliyet->value(), 385);
        EXPECT_EQ(F.Rapcombo->currentText(), QStringLiteral("Reçete Dökümü"));
        auto* onizleme = F.findChild<ormo::report::PageView*>(QStringLiteral("Raponizle"));
        ASSERT_TRUE(onizleme);
        // The preview fills its pages after the window opens, so the count is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return onizleme->pageCount() == 1; }));
        const QString metin =
            pdfText(F.hazirRapor(), folder_->programFolder() + QStringLiteral("recete.pdf"));
        for (const char* parca : {"REÇETE DÖKÜMÜ", "SET-01 - SET-01 reçetesi", "Baret", "Yelek",
                                  "İşçilik", "360,0000", "25,0000", "385,0000"})
            EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n"
                                                                  << metin.toStdString();
        F.reject();
    });
    L.BMaliyet->click();
}

ORMO_COMPANY_BACKENDS(RecipeWindows);
