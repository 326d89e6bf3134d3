/*
 * Triggers the main window's menu entries, tool buttons and quick menu, and checks what opens,
 * what is refused and how the list of open windows keeps up. Tests log in through openMainform,
 * which builds the window for the user whose rights are under test, then put stub windows or
 * dialogs into the registry under a class name. Entries are found by caption, and the class behind
 * one is looked up when it is triggered, so a stub registered after the login still takes effect.
 * ScriptedMessages stands in front of the message boxes: an expected text is queued before the
 * trigger and counted afterwards.
 */
#include "mainform_fixture.h"

#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/tfmainform.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

const QString kUnavailable = QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..");

QString refused(const QString& user, const QString& field) {
    // With "STOKSUZ" and "Stok" the text ends in "Kullanıcı : STOKSUZ ,Yetki Kodu : Stok", so a
    // match proves both which user was refused and which rights field was tested.
    return QStringLiteral("Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ") + user +
           QStringLiteral(" ,Yetki Kodu : ") + field;
}

// Accelerator marks stay in the texts, so expected lists must spell them out, and a separator
// counts as an item of its own. Positions in the result therefore equal positions in actions().
QStringList captions(const QMenu* menu) {
    QStringList c;
    for (const QAction* a : menu->actions())
        c << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return c;
}

class MainformDispatch : public MainformTest {};

TEST_F(MainformDispatch, AChildWindowOpensOnceAndTheOpenWindowsListFollowsIt) {
    ScriptedMessages none;
    TFMainform& f = openMainform();
    registerTestWindow(QStringLiteral("TFStokkart"), QStringLiteral("Stok Kartları"));
    registerTestWindow(QStringLiteral("TFStokhar"), QStringLiteral("Stok Hareketleri"));

    entry(QStringLiteral("Stok Kartlar"))->trigger();
    QMdiSubWindow* kartlar = f.MdiAlani()->activeSubWindow();
    ASSERT_NE(kartlar, nullptr);
    // TestListe sets only its title, so this object name comes from the code that opened it. It is
    // the class name without the leading T, and MdiPencereAcikmi is asked with the same form
    // below.
    EXPECT_EQ(kartlar->widget()->objectName(), QStringLiteral("FStokkart"));
    entry(QStringLiteral("Stok Hareketler"))->trigger();
    EXPECT_NE(f.MdiAlani()->activeSubWindow(), kartlar);
    // The second choice brings the open list forward and creates nothing.
    entry(QStringLiteral("Stok Kartlar"))->trigger();
    EXPECT_EQ(children().size(), 2);
    EXPECT_EQ(f.MdiAlani()->activeSubWindow(), kartlar);
    EXPECT_TRUE(f.MdiPencereAcikmi(QStringLiteral("FStokhar")));

    const QString first = QStringLiteral("Geçmek İstediğiniz Pencere İsmini Seçin...");
    // The titles arrive from the TestListe constructor and stand in the order of opening. Bringing
    // "Stok Kartları" forward a second time neither moves nor repeats it.
    EXPECT_EQ(captions(f.PencereMenusu), (QStringList{first, QStringLiteral("Stok Kartları"),
                                                      QStringLiteral("Stok Hareketleri")}));
    EXPECT_FALSE(f.PencereMenusu->actions().first()->isEnabled());
    EXPECT_FALSE(f.MsAcikPencere->isVisible());
    // Choosing an entry of the list: accelerator marks do not count.
    f.AcikPencereyeGec(QStringLiteral("Stok &Hareketleri"));
    EXPECT_EQ(f.MdiAlani()->activeSubWindow()->windowTitle(), QStringLiteral("Stok Hareketleri"));

    // A list window that closes itself takes its subwindow and its list entry with it.
    kartlar->widget()->close();
    // The list entry is withdrawn in the TestListe destructor, and closing leaves that deletion to
    // the event loop. Without the flush the checks below would still see the closed window.
    flushDeletes();
    EXPECT_FALSE(f.MdiPencereAcikmi(QStringLiteral("FStokkart")));
    EXPECT_EQ(captions(f.PencereMenusu), (QStringList{first, QStringLiteral("Stok Hareketleri")}));
    f.AltPencereleriKapat();
    flushDeletes();
    EXPECT_TRUE(children().isEmpty());
    EXPECT_EQ(captions(f.PencereMenusu), QStringList{first});
}

TEST_F(MainformDispatch, ButtonsAndEntriesFollowTheRightsOfGenel) {
    // One login per case: genel is the user's Genel field, read digit by digit, enabled names the
    // buttons that must be usable, and authorised tells whether the definitions menu and the
    // entries listed below are.
    struct Case {
        const char* genel;
        QStringList enabled;
        bool authorised;
    };
    const QStringList all = {"SbDegerleme", "SBStok",     "SBCari",   "SbFatura",    "SBirsaliye",
                             "SBSiparis",   "SBCekSenet", "SBBanka",  "SBPersonel",  "SBKasa",
                             "SbMuhasebe",  "Sbrandevu",  "SbAnaliz", "SBKullanici", "SBCikis"};
    // These need no digit of Genel at all: they stay enabled even for the user whose field is
    // empty.
    const QStringList always = {"SbMuhasebe", "Sbrandevu", "SBKullanici", "SBCikis"};
    const QStringList nine = {"SBStok",     "SBCari",  "SbFatura",   "SBirsaliye", "SBSiparis",
                              "SBCekSenet", "SBBanka", "SBPersonel", "SBKasa"};
    // The first string has nine ones and enables the nine plain buttons. The second has ones at
    // positions 10, 12 and 15: position 10 makes the user authorised, as the user GENELSIZ further
    // down shows with that digit alone, and the other two go with SbDegerleme and SbAnaliz. A
    // string too short to reach a position, or empty, grants nothing there.
    const Case cases[] = {
        {"111111111", nine + always, false},
        {"000000000101001", QStringList{"SbDegerleme", "SbAnaliz"} + always, true},
        {"", always, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.genel);
        // Users stay in the database for the whole test, so each case needs a new code: K1, K2,
        // K3.
        const QString code = QStringLiteral("K%1").arg(++n);
        addUser(code, {{QStringLiteral("Genel"), QString::fromLatin1(c.genel)}});
        ScriptedMessages none;
        TFMainform& f = openMainform(code, QStringLiteral("sifre"));
        // Kullanici is global and would keep the former case's user if this login failed, and the
        // checks below would then judge the wrong rights.
        ASSERT_EQ(Kullanici, code);
        for (const QString& ad : all)
            EXPECT_EQ(f.Dugme(ad)->isEnabled(), c.enabled.contains(ad)) << ad.toStdString();
        // isHidden asks about the button itself, whereas isVisible would also be false whenever
        // the window around it is not shown.
        EXPECT_FALSE(f.Dugme(QStringLiteral("SbMuhasebe"))->isHidden());
        EXPECT_EQ(f.MsTanimlamalar->isEnabled(), c.authorised);
        for (const char* e :
             {"Kasiyer Satışlarını Al", "Toplu Fiyat Girişi",
              "Stok Hareketleri Yeniden Fiyatlandır", "Sayım Girişi", "Kart Birleştir",
              "Excel'den Bilgi Al", "Diğer Şirketden Bilgi Aktar"})
            EXPECT_EQ(entry(QString::fromUtf8(e))->isEnabled(), c.authorised) << e;
        EXPECT_TRUE(entry(QStringLiteral("Barkod Basımı"))->isEnabled());
        // Quick-menu entries follow their buttons.
        QMenu* kartlar = f.PHizlimenu->actions().at(7)->menu();
        ASSERT_NE(kartlar, nullptr);
        // Positions 0 and 1 are the invoice and cash entries. Position 7 holds the cards submenu,
        // where 1 is stock and 3 is bank. All four are enabled in the first case and disabled in
        // the other two.
        EXPECT_EQ(f.PHizlimenu->actions().at(0)->isEnabled(), c.enabled.contains("SbFatura"));
        EXPECT_EQ(f.PHizlimenu->actions().at(1)->isEnabled(), c.enabled.contains("SBKasa"));
        EXPECT_EQ(kartlar->actions().at(1)->isEnabled(), c.enabled.contains("SBStok"));
        EXPECT_EQ(kartlar->actions().at(3)->isEnabled(), c.enabled.contains("SBBanka"));
        // openMainform builds the new window before it lets go of the old one, so without this
        // reset two main windows would exist during the next login.
        mainform_.reset();
    }
}

TEST_F(MainformDispatch, EntriesTestTheirRightBeforeAnythingOpens) {
    addUser(QStringLiteral("STOKSUZ"), {{QStringLiteral("Genel"), QStringLiteral("1")},
                                        {QStringLiteral("Stok"), QStringLiteral("0")}});
    {
        // The block ends this message script before the second user's script starts, so each count
        // below covers one user only.
        ScriptedMessages m;
        TFMainform& f = openMainform(QStringLiteral("STOKSUZ"), QStringLiteral("sifre"));
        registerTestWindow(QStringLiteral("TFStokkart"), QStringLiteral("Stok Kartları"));
        // The button opens its menu, but the entry is refused.
        EXPECT_TRUE(f.Dugme(QStringLiteral("SBStok"))->isEnabled());
        EXPECT_EQ(f.Dugme(QStringLiteral("SBStok"))->menu(), f.DugmeMenusu(TMenu::Stok));
        m.expect(refused(QStringLiteral("STOKSUZ"), QStringLiteral("Stok")));
        entry(QStringLiteral("Stok Kartlar"))->trigger();
        EXPECT_TRUE(m.allAnswered());
        EXPECT_TRUE(children().isEmpty());
        // An entry whose window is not in this build: the right first, then the one message.
        unregister(QStringLiteral("TFStokhar"));
        // The window is unregistered, yet the refusal is expected and not kUnavailable, which
        // proves that the right is tested before the registry is asked.
        m.expect(refused(QStringLiteral("STOKSUZ"), QStringLiteral("Stok")));
        entry(QStringLiteral("Stok Hareketler"))->trigger();
        // The valuation and the profitability show every cost and margin: the card-report right.
        for (const char* e : {"Envanter Raporu", "Stok Karlılık Raporu"}) {
            m.expect(refused(QStringLiteral("STOKSUZ"), QStringLiteral("Stok")));
            entry(QString::fromUtf8(e))->trigger();
        }
        unregister(QStringLiteral("TFdepofis"));
        m.expect(kUnavailable);
        entry(QStringLiteral("Depo Fişi"))->trigger(); // Genel 1 granted
        unregister(QStringLiteral("TRMuhmizan"));
        m.expect(kUnavailable);
        entry(QStringLiteral("Mizan"))->trigger(); // modal, no right
        EXPECT_TRUE(m.allAnswered());
        // Two refusals for the stock entries, two for the reports and two unavailable windows make
        // six, so no entry showed a second message.
        EXPECT_EQ(m.shown().size(), 6u);
        mainform_.reset();
    }

    // Authorised, but without Genel 1: every entry behind Genel 1 refuses.
    addUser(QStringLiteral("GENELSIZ"),
            {{QStringLiteral("Genel"), QStringLiteral("000000000100000")}});
    // Only digit 10 is set. It is needed because "Sayım Girişi" is disabled for users who are not
    // authorised, and a disabled entry would never reach its rights test.
    ScriptedMessages m;
    TFMainform& f = openMainform(QStringLiteral("GENELSIZ"), QStringLiteral("sifre"));
    EXPECT_FALSE(f.Dugme(QStringLiteral("SBStok"))->isEnabled());
    const QStringList behindGenel1 = {"Depo Fişi",
                                      "Genel Durum Raporu",
                                      "Cari Ciro Raporu",
                                      "Plasiyer Yükleme",
                                      "Plasiyer Satış Girişi",
                                      "Plasiyer Hesabı",
                                      "Plasiyer Raporu",
                                      "Seri Numaralar",
                                      "Seri No Raporu",
                                      "Sayım Girişi",
                                      "Kdv Tanımları",
                                      "Ba-Bs Formu Dökümü",
                                      "Yönetici Raporu",
                                      "En ..."};
    for (const QString& e : behindGenel1) {
        m.expect(refused(QStringLiteral("GENELSIZ"), QStringLiteral("Genel")));
        // trigger() does nothing on a disabled action, so a disabled entry would leave its
        // expected message unanswered and spoil the entries after it.
        ASSERT_TRUE(entry(e)->isEnabled()) << e.toStdString();
        entry(e)->trigger();
    }
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(m.shown().size(), static_cast<size_t>(behindGenel1.size()));
    EXPECT_TRUE(children().isEmpty());
}

TEST_F(MainformDispatch, ModalEntriesShowTheirDialogAndTheParametersReloadTheSettings) {
    ScriptedMessages none;
    openMainform();
    int kdv = 0;
    // The stub only counts and returns at once, so no modal loop starts and nothing has to close a
    // dialog.
    registerTestDialog(QStringLiteral("TFKdvtanim"), [&] { ++kdv; });
    entry(QStringLiteral("Kdv Tanımları"))->trigger();
    EXPECT_EQ(kdv, 1);
    EXPECT_TRUE(children().isEmpty());
    // Other windows open the same registrations by class name, without a rights test.
    EXPECT_TRUE(KayitliPencereyiAc(QStringLiteral("TFKdvtanim")));
    EXPECT_EQ(kdv, 2);
    registerTestWindow(QStringLiteral("TFCarikart"), QStringLiteral("Cari Kartlar"));
    EXPECT_TRUE(KayitliPencereyiAc(QStringLiteral("TFCarikart")));
    EXPECT_EQ(children().size(), 1);
    unregister(QStringLiteral("TFBirlestir"));
    {
        ScriptedMessages m;
        m.expect(kUnavailable);
        EXPECT_FALSE(KayitliPencereyiAc(QStringLiteral("TFBirlestir")));
    }

    // The settings are loaded again after the parameters window, saved or not.
    registerTestDialog(QStringLiteral("TFparametreler"), [] {
        // The stub writes Depo to the table only and spoils ProgramTipi in memory only. Depo
        // turning true and ProgramTipi returning to its value can then both come only from a
        // reload after the dialog.
        Dm->DBK_Ormodb.exec(QStringLiteral("Update Params Set Depo = 1"));
        ProgramAyarlari.ProgramTipi = 0;
    });
    ASSERT_FALSE(ProgramAyarlari.Depo);
    entry(QStringLiteral("Parametreler"))->trigger();
    EXPECT_TRUE(ProgramAyarlari.Depo);
    EXPECT_EQ(ProgramAyarlari.ProgramTipi, DegerlemeProgramTipi);
}

TEST_F(MainformDispatch, QuickMenuOpensWithF5AndTheRightButtonAndRunsItsEntries) {
    ScriptedMessages none;
    TFMainform& f = openMainform();
    registerTestWindow(QStringLiteral("TFStokkart"), QStringLiteral("Stok Kartları"));
    EXPECT_EQ(
        captions(f.PHizlimenu),
        (QStringList{"&Fatura", "&Kasa", "&Cari Hareket", "&Çek Girişleri", "&Senet Girişleri",
                     "&İrsaliye", "Si&pariş", "Kart&lar", "-", "Ormo Hızlı Erişim Menüsü"}));
    EXPECT_FALSE(f.PHizlimenu->actions().last()->isEnabled());
    QMenu* kartlar = f.PHizlimenu->actions().at(7)->menu();
    EXPECT_EQ(captions(kartlar), (QStringList{"&Cari Kartlar", "&Stok Kartlar",
                                              "&Personel Kartları", "&Banka Hesapları"}));
    kartlar->actions().at(1)->trigger();
    EXPECT_TRUE(f.MdiPencereAcikmi(QStringLiteral("FStokkart")));

    f.setWindowState(Qt::WindowNoState);
    f.setGeometry(100, 100, 640, 480);
    f.show();
    QAction* hizli = f.findChild<QAction*>(QStringLiteral("MHizliMenu"));
    ASSERT_NE(hizli, nullptr);
    EXPECT_EQ(hizli->shortcut(), QKeySequence(Qt::Key_F5));
    hizli->trigger();
    EXPECT_TRUE(f.PHizlimenu->isVisible());
    // In a 640 by 480 window rect().center() is (319, 239), so the menu's corner lies at (259,
    // 179) inside the window.
    EXPECT_EQ(f.PHizlimenu->pos(), f.mapToGlobal(f.rect().center()) - QPoint(60, 60));
    // The menu must be gone before the next way of opening it, or the visibility check there would
    // pass on the old popup.
    f.PHizlimenu->hide();

    QWidget* free = f.MdiAlani()->viewport();
    const QPoint at(300, 40);
    // Only a release is sent, without a press: the menu opens when the right button comes up. From
    // (300, 40) it is placed at (260, 50) in the viewport.
    QTest::mouseRelease(free, Qt::RightButton, {}, at);
    EXPECT_TRUE(f.PHizlimenu->isVisible());
    EXPECT_EQ(f.PHizlimenu->pos(), free->mapToGlobal(at) + QPoint(-40, 10));
    f.PHizlimenu->hide();
}

// Every entry whose window this build registers opens it in the entry's own way: a child
// window in the frame, a dialog modally. A window registered in the other kind would say that
// it is not available.
TEST_F(MainformDispatch, EveryRegisteredWindowOpensTheWayItsEntryOpensIt) {
    addUser(QStringLiteral("IKINCI"), {}); // the user rights dialog needs a second user
    ScriptedMessages m;
    TFMainform& f = openMainform();
    int acilan = 0;
    for (const TMenuGirisi& g : MenuGirisleri()) {
        const bool pencere = KayitliPencere(g.Sinif) != nullptr;
        const bool diyalog = KayitliDiyalog(g.Sinif) != nullptr;
        if (!pencere && !diyalog)
            continue;
        SCOPED_TRACE(g.Baslik.toStdString() + " " + g.Sinif.toStdString());
        if (g.Acilis == TAcilis::Modal) {
            ASSERT_TRUE(diyalog) << "registered as a child window";
            bool gosterildi = false;
            // Set up before the trigger, because a modal dialog keeps trigger() from returning
            // until it is closed. The flag tells a dialog that was shown from an entry that did
            // nothing.
            driveNextModal([&](QDialog* d) {
                gosterildi = true;
                d->reject();
            });
            entry(g.Baslik)->trigger();
            ASSERT_TRUE(gosterildi);
            continue;
        }
        ASSERT_TRUE(pencere) << "registered as a dialog";
        entry(g.Baslik)->trigger();
        QMdiSubWindow* sub = f.MdiAlani()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        // Earlier children stay open, so an entry that opened nothing would leave the former
        // window active. The name check catches that, where the null check would not.
        EXPECT_EQ(sub->widget()->objectName(), FormAdi(g.Sinif));
        ++acilan;
    }
    EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'|').toStdString();
    // Entries without a registration are skipped, so this lower bound keeps the test from passing
    // when the registry is nearly empty.
    EXPECT_GE(acilan, 20);
    EXPECT_TRUE(f.MdiPencereAcikmi(QStringLiteral("RCrstekstre")));
}

} // namespace
