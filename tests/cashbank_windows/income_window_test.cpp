/*
 * Takes general incomes through their life in the income window: entry, copy, edit and delete,
 * each checked against the cash movement that belongs to the income. A second test collects the
 * refusals of the window, of its dialog and of the income type list. The fixture supplies one
 * income type that the tests share, and its dialog helper queues the steps for the dialog that the
 * next key opens. Messages are scripted before the action that brings them, and row counts
 * afterwards show whether anything was written.
 */
#include "cash_windows_fixture.h"
#include "cashbank/genel_gelir.h"
#include "cashbank/muhasebe_isaretleri.h"
#include "cashbank/windows/tfgengelir.h"
#include "cashbank/windows/tfgengelnew.h"
#include "cashbank/windows/tftursec.h"
#include "platform/ui/fields.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class IncomeWindow : public CashWindowsTest {
protected:
    void SetUp() override {
        CashWindowsTest::SetUp();
        // A skipped or failed base set-up returns here as well, and adding a type would then work
        // on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The type's name, rate and account 649 are what the dialog is later expected to fill in
        // by itself once the type is picked.
        kira_ = addType(false, QStringLiteral("Kira"), QStringLiteral("Kira Gelirleri"), 18,
                        QStringLiteral("649"));
    }
    // Drives the income dialog the next key opens: a slip number, then the caller's steps and
    // the save.
    void dialog(const QString& fisno, const std::function<void(TFGengelnew&)>& adimlar) {
        // Both values are captured by copy because the steps run later, when the key opens the
        // dialog; by then this helper has returned and references to its temporary arguments would
        // dangle.
        driveNextModal([fisno, adimlar](QDialog* d) {
            auto* F = qobject_cast<TFGengelnew*>(d);
            ASSERT_NE(F, nullptr);
            typeInto(F->EFisno, fisno);
            adimlar(*F);
            pressKey(Qt::Key_F9);
        });
    }
    int kira_ = 0;
};
ORMO_COMPANY_BACKENDS(IncomeWindow);

TEST_P(IncomeWindow, IncomesAreEnteredCopiedEditedAndDeletedWithTheirCashMovements) {
    ScriptedMessages m;
    TFGengelir list;
    ASSERT_TRUE(showActive(&list));
    // The two refusals come in this order: the first F9 finds no income code, the second finds the
    // code but no cash desk. The F9 that the helper adds at the end is the third and saves.
    m.expect(QStringLiteral("Gelir Kodu Girmelisiniz !.."))
        .expect(QStringLiteral("Kasa seçmelisiniz !.."));
    dialog(QStringLiteral("E1"), [](TFGengelnew& F) {
        pressKey(Qt::Key_F9);
        // Queued before F10, since F10 opens the picker and does not return until it closes.
        pickerChooses();
        F.EGelkod->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F.LGeladi->text(), QStringLiteral("Kira Gelirleri"));
        EXPECT_EQ(F.EKarsimuhhes->text(), QStringLiteral("649"));
        // The description is made from the type's code, "Kira", and not from its name "Kira
        // Gelirleri", which goes to the label.
        EXPECT_EQ(F.EAciklama->text(), QStringLiteral("Kira GELİRİ"));
        typeInto(F.EMiktar, QStringLiteral("250"));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible());
        // The desk is looked up by its key 1; its position in the box may differ.
        F.EKasakod->setCurrentIndex(F.EKasakod->findData(1));
    });
    list.grid()->setFocus();
    pressKey(Qt::Key_F7);
    ASSERT_EQ(list.rows().rowCount(), 1);
    EXPECT_EQ(list.currentValue(QStringLiteral("Kasaadi")).toString(), QStringLiteral("Merkez"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Gelhartip")).toString(),
              QStringLiteral("Genel Gelir"));
    // The join checks the link both ways: the income holds the movement's key and the movement
    // holds the income's. An amount of 250 or a desk other than 1 on an unlinked movement would
    // not count.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar k JOIN Genelgel g ON "
                                  "g.Kasaharno = k.Sirano AND k.Hareketno = g.Sirano WHERE "
                                  "k.Tur = 6 AND k.Giren = 250 AND k.Kasasira = 1")),
              1);

    // The copy needs nothing but a new slip number, as type, amount and desk come from the row
    // copied. It must still get its own Keyvalue and its own movement, hence two of each below.
    dialog(QStringLiteral("E2"), [](TFGengelnew&) {});
    pressKey(Qt::Key_F6);
    ASSERT_EQ(list.rows().rowCount(), 2);
    EXPECT_EQ(list.currentValue(QStringLiteral("Fisno")).toString(), QStringLiteral("E2"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(DISTINCT Keyvalue) FROM Genelgel")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Tur = 6")), 2);

    // The list still stands on the copy E2, so F8 edits that one. Its movement has to follow from
    // 250 to 300.
    dialog(QStringLiteral("E2"),
           [](TFGengelnew& F) { typeInto(F.EMiktar, QStringLiteral("300")); });
    pressKey(Qt::Key_F8);
    EXPECT_EQ(sayi(QStringLiteral("SELECT k.Giren FROM Kasahar k JOIN Genelgel g ON g.Kasaharno "
                                  "= k.Sirano WHERE g.Fisno = 'E2'")),
              300);

    // The answer 1 confirms the question. One movement and the income E1 must remain, so the
    // deletion took E2 together with its movement and left the other pair alone.
    m.expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(list.rows().rowCount(), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgel WHERE Fisno = 'E1'")), 1);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(IncomeWindow, RefusalsOfTheIncomeWindowAndItsDialog) {
    GenelGelirServisi s(db());
    // Saves an income through the service, past the window's checks, and returns the key the save
    // put in the record. Kind 2 stands for a bank's income in the cases below, kind 1 for one
    // entered here.
    const auto gelir = [&](const QString& fisno, int gelirtur) {
        GenelGelir g;
        GelirTemizle(g);
        g.Fisno = fisno;
        g.Gelsirano = kira_;
        g.Gelirtur = gelirtur;
        g.Kasasira = 1;
        g.Miktar = 10;
        s.GenelGelirKaydet(g, 1);
        return g.Sirano;
    };
    const int banka = gelir(QStringLiteral("B1"), 2);
    const int muhasebeli = gelir(QStringLiteral("M1"), 1);
    GelirMuhasebeIsaretiKoy(db(), muhasebeli, 5);
    const int serbest = gelir(QStringLiteral("S1"), 1);
    const QString tarihMesaji =
        QStringLiteral("Girebileceğiniz Tarih Sınırları 01.01.2020 İle 31.12.2030 Arasındadır !.. "
                       "Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) Programını Çalıştırın. "
                       "Kullanıcı Tanımına Gelin. Düzelt Deyin. Çalışma Bilgilerinde Tarih "
                       "Aralığını Düzeltip. Kaydedin.");

    TFGengelir list;
    ASSERT_TRUE(showActive(&list));
    // Wraps a key press so that the table below can hold key presses and menu actions alike; the
    // key is copied because the wrapper outlives this call.
    const auto tusla = [](Qt::Key tus) { return [tus] { pressKey(tus); }; };
    const auto muhasebe = [&] { list.Muhasebeletir1->trigger(); };
    // One refusal each: the income to stand on, the action tried there and the message it must
    // bring.
    struct Durum {
        const char* ad;
        int satir;
        std::function<void()> islem;
        QString mesaj;
    } durumlar[] = {
        {"editing a bank's income", banka, tusla(Qt::Key_F8),
         QStringLiteral("Bu hareketi buradan düzeltemezsiniz !..")},
        {"copying a bank's income", banka, tusla(Qt::Key_F6),
         QStringLiteral("Bu hareketi buradan kopyalayamazsınız !..")},
        {"deleting a bank's income", banka, tusla(Qt::Key_F3),
         QStringLiteral("Bu hareketi buradan silemezsiniz !..")},
        {"posting a bank's income", banka, muhasebe,
         QStringLiteral("Bu hareketi buradan muhasebeleştiremezsiniz !..")},
        {"editing a posted income", muhasebeli, tusla(Qt::Key_F8),
         QStringLiteral("Bu Hareket Muhasebeleştirilmiş !..")},
        {"deleting a posted income", muhasebeli, tusla(Qt::Key_F3),
         QStringLiteral("Bu Hareket Muhasebeleştirilmiş !..")},
        {"posting a posted income", muhasebeli, muhasebe,
         QStringLiteral("Bu Hareket Muhasebeleştirilmiş !..")},
        {"posting while the ledger is not there", serbest, muhasebe,
         QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..")},
    };
    for (const Durum& d : durumlar) {
        // A fresh script for each case ties a message that stays away to the case named in the
        // failure.
        ScriptedMessages m;
        m.expect(d.mesaj);
        ASSERT_TRUE(list.moveTo(QStringLiteral("Sirano"), d.satir)) << d.ad;
        list.grid()->setFocus();
        d.islem();
        EXPECT_TRUE(m.allAnswered()) << d.ad;
    }
    // Three incomes were saved, each with a movement, and none of the refused copies, deletions or
    // postings changed that.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Genelgel")), 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 3);

    struct DiyalogDurumu {
        const char* ad;
        std::function<void(TFGengelnew&)> hazirla;
        QString mesaj;
    } diyaloglar[] = {
        {"another income's slip number",
         [](TFGengelnew& F) { typeInto(F.EFisno, QStringLiteral("M1")); },
         QStringLiteral("Bu Numarada Bir Fiş Mevcuttur !..")},
        {"a date out of the allowed range",
         [](TFGengelnew& F) { F.ETarih->setDate(QDate(2031, 1, 1)); }, tarihMesaji},
    };
    // Both cases edit the income S1, which is neither a bank's nor posted, so the dialog opens. M1
    // is another income's slip number, and 1 January 2031 is the first day past the limit
    // 31.12.2030. The dialog stays open after the refusal and is closed by hand.
    for (const DiyalogDurumu& d : diyaloglar) {
        ScriptedMessages m;
        m.expect(d.mesaj);
        ASSERT_TRUE(list.moveTo(QStringLiteral("Sirano"), serbest));
        driveNextModal([&](QDialog* dlg) {
            auto* F = qobject_cast<TFGengelnew*>(dlg);
            ASSERT_NE(F, nullptr);
            d.hazirla(*F);
            pressKey(Qt::Key_F9);
            EXPECT_TRUE(F->isVisible()) << d.ad;
            F->done(-1);
        });
        list.grid()->setFocus();
        pressKey(Qt::Key_F8);
        EXPECT_TRUE(m.allAnswered()) << d.ad;
    }

    ScriptedMessages m;
    // The one income type is used by the three incomes above, so its deletion is refused and the
    // type remains.
    m.expect(QStringLiteral("Bu Gelir Türü İçin Gelir Girilmiş. Silemezsiniz !.."));
    TFGelirsec turler;
    turler.Mod = 2;
    ASSERT_TRUE(showActive(&turler));
    pressKey(Qt::Key_F3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Gelirtur")), 1);
    EXPECT_TRUE(m.allAnswered());
}

} // namespace
