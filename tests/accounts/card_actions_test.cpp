/*
 * Runs the card list's actions through its shortcuts, buttons and popup menu, and checks which
 * windows open, for which card and under which rights. Windows of other areas are replaced by
 * recorders that note each request in a shared list; the windows of this area open for real and
 * are driven while modal. Each test writes its cards first, since the list is opened on them, and
 * callbacks for modal windows are set before the key that opens the window. TearDown takes the
 * recorders out again, because they point into the fixture.
 */
#include "accounts/posting_service.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/tfcarifiyatgir.h"
#include "accounts/windows/tfcarigornew.h"
#include "accounts/windows/tfcarigorusme.h"
#include "accounts/windows/tfcariharnew.h"
#include "accounts/windows/tfcarikart.h"
#include "accounts/windows/tfcaririsk.h"
#include "card_actions_fixture.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// The answer of an action whose window has not been registered.
const QString kYok = QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..");

// The refusal for a missing right; the area's field name ends the text, as in "Yetki Kodu : Cari".
QString yetkiYok(const char* alan) {
    return QStringLiteral(
               "Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki Kodu : ") +
           QLatin1String(alan);
}

// What the windows of other areas were asked to open: class, type and card.
struct Acilan {
    QString sinif;
    // Stays 0 for windows that are opened without a type.
    int tip;
    int kart;
    // Lets a test compare the whole list of requests, order included.
    bool operator==(const Acilan&) const = default;
};

class CardActions : public CardActionsTest {
protected:
    void SetUp() override {
        CardActionsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The lambda copies the pointer s, which stays valid after the loop because it points to a
        // string literal.
        for (const char* s : {"TFCariekstre", "TFHeskapat", "TFStaylikdur"})
            CariPenceresiKur(QString::fromLatin1(s), [this, s](QWidget*, int kart) {
                acilan_.push_back({QString::fromLatin1(s), 0, kart});
            });
        for (const char* s : {"TFSiparisnew", "TFStharnew"})
            CariBelgePenceresiKur(QString::fromLatin1(s), [this, s](QWidget*, int tip, int kart) {
                acilan_.push_back({QString::fromLatin1(s), tip, kart});
                // 0 names no account to move the list to; the invoice test returns a card's key
                // instead.
                return 0;
            });
        // Wide limits, so that entries dated today are accepted.
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 12, 31);
        ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
    }
    void TearDown() override {
        // The list goes first, while the registrations and the database it may use are still
        // there.
        list_.reset();
        // An empty function takes the recorder out; otherwise it would keep a pointer to a fixture
        // that is gone.
        for (const char* s : {"TFCariekstre", "TFHeskapat", "TFStaylikdur"})
            CariPenceresiKur(QString::fromLatin1(s), {});
        // TFFaturanew is registered by single tests, with lambdas that refer to their local
        // variables, so it has to be cleared here as well.
        for (const char* s : {"TFSiparisnew", "TFStharnew", "TFFaturanew"})
            CariBelgePenceresiKur(QString::fromLatin1(s), {});
        // The default box is global and would carry over into the next test.
        ProgramAyarlari.Defkasa = 0;
        CardActionsTest::TearDown();
    }

    // Opens a new list on the given card, or wherever it starts when kart is 0. The earlier list
    // is destroyed by the assignment, so references from an earlier call must no longer be used.
    TFCarikart& open(int kart = 0) {
        list_ = std::make_unique<TFCarikart>();
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(showActive(list_.get()));
        if (kart)
            list_->CariyeGit(kart);
        // The shortcuts are sent to the widget with the focus, so it has to be the grid.
        list_->DbCarikart->setFocus();
        return *list_;
    }
    // A menu entry of the list, in a submenu too.
    static QAction* entry(QMenu* menu, const QString& text) {
        // Searches depth first and takes the first entry with exactly this text; null when no menu
        // has it.
        for (QAction* a : menu->actions()) {
            if (a->text() == text)
                return a;
            if (a->menu())
                if (QAction* alt = entry(a->menu(), text))
                    return alt;
        }
        return nullptr;
    }
    // Triggers the entry without showing the menu. A disabled entry does nothing when triggered,
    // which the tests without a right rely on.
    void choose(const QString& text) {
        QAction* a = entry(list_->popupMenu(), text);
        ASSERT_NE(a, nullptr) << text.toStdString();
        a->trigger();
    }
    // Runs a key or entry that must not open a dialog; true when one came up anyway.
    bool opensDialog(const std::function<void()>& act) {
        bool opened = false;
        QObject scope; // the dialog that may come up is awaited here
        expectModalsWhile(&scope);
        // Runs inside the event loop of a dialog that act opens, which is the only chance to close
        // it before act returns. Without a dialog it runs in processEvents below.
        QTimer::singleShot(0, &scope, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                // -1 is neither Accepted nor Rejected, so a caller that tests for acceptance saves
                // nothing.
                d->done(-1);
            }
        });
        act();
        // Lets the timer run while the variables it refers to still exist.
        QCoreApplication::processEvents();
        return opened;
    }
    // Debit and credit as stored on the card, such as "250/0", read from the database and not from
    // the list.
    QString balance(int kart) {
        return QStringLiteral("%1/%2").arg(
            scalar(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = %1").arg(kart))
                .toString(),
            scalar(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = %1").arg(kart))
                .toString());
    }

    std::unique_ptr<TFCarikart> list_;
    // The requests in the order they were made; tests clear it before a new round.
    std::vector<Acilan> acilan_;
};

TEST_P(CardActions, RiskViewShowsTheAccountsExposure) {
    // Sorted before the risky account, so that a view opened on the first card instead of the
    // current one is noticed.
    card(QStringLiteral("A1"), QStringLiteral("Başka"));
    const int a = card(QStringLiteral("B1"), QStringLiteral("Riskli"),
                       {{QStringLiteral("Telefon1"), QStringLiteral("0232 111")},
                        {QStringLiteral("Sehir"), QStringLiteral("İzmir")}});
    movement(a, 2, 1000);
    movement(a, 1, 400);
    cheque(a, 2, 0, 300);
    cheque(a, 1, 0, 100);
    cheque(a, 2, 2, 50, QDate::currentDate().addDays(1));
    note(a, 2, 0, 200);
    open(a);
    // Checks inside the callback do not run at all if no dialog appears, so the flag is what
    // proves that they did.
    bool shown = false;
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFCaririsk*>(d);
        ASSERT_NE(F, nullptr);
        shown = true;
        EXPECT_EQ(F->LCarikod->text(), QStringLiteral("B1"));
        EXPECT_EQ(F->LSehir->text(), QStringLiteral("İzmir"));
        EXPECT_EQ(F->Eacikhesap->text(), QStringLiteral("600,00"));
        EXPECT_EQ(F->Lbakiye->text(), QStringLiteral("(Borçlu)"));
        // 300 to collect plus 50 endorsed less 100 to pay.
        EXPECT_EQ(F->ECekriski->text(), QStringLiteral("250,00"));
        EXPECT_EQ(F->ESenriski->text(), QStringLiteral("200,00"));
        // 600 + 250 + 200; the total is shown without decimals, unlike the other amounts.
        EXPECT_EQ(F->EToprisk->text(), QStringLiteral("1.050"));
        EXPECT_EQ(QApplication::focusWidget(), F->BCik);
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(shown);
}

TEST_P(CardActions, TemplatePriceIsSavedAndNoAnswersDeleteNothing) {
    const int a = card(QStringLiteral("A1"), QStringLiteral("Müşteri"));
    stockCard(10, QStringLiteral("S10"), QStringLiteral("Vida"));
    stockCard(11, QStringLiteral("S11"), QStringLiteral("Somun"));
    stockCard(12, QStringLiteral("S12"), QStringLiteral("Pul"));
    open(a);
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFCariFiyatgir*>(d);
        ASSERT_NE(F, nullptr);
        ormo::ui::GridModel& m = F->DbCrFiyat->gridModel();
        // All three items are offered although none has a price for this account yet.
        ASSERT_EQ(m.rowCount(), 3);
        EXPECT_EQ(F->DbCrFiyat->currentIndex().column(), m.columnOf(QStringLiteral("Fiyat")));
        // Nothing is typed on the first row, so S10 stays unchanged.
        pressKey(Qt::Key_Return); // the next item
        EXPECT_EQ(F->DbCrFiyat->currentIndex().row(), 1);
        // Read the Turkish way whatever the system's locale (the tests run under C.UTF-8).
        typeText(QStringLiteral("12,5"));
        pressKey(Qt::Key_Return); // stores it and goes on by one row
        EXPECT_EQ(F->DbCrFiyat->currentIndex().row(), 2);
        typeText(QStringLiteral("7"));
        pressKey(Qt::Key_Return);
        EXPECT_EQ(F->DbCrFiyat->currentIndex().row(), 2); // the last row stays
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_S, Qt::ControlModifier);
    // Only the two changed items are written; S10 leaves no row.
    EXPECT_EQ(count(QStringLiteral("Stfiyat")), 2);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Fiyat FROM Stfiyat WHERE Stsirano = 11")).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Fiyat FROM Stfiyat WHERE Stsirano = 12")).toDouble(), 7);

    ScriptedMessages m;
    const QString ilk =
        QStringLiteral("Bu Cari İçin Yapılmış Tüm Fiyat Tanımlarını Silmek İstiyor musunuz ?..");
    const QString ikinci = QStringLiteral(
        "Fiyatları Sonradan Geri Getiremezsiniz. Silmek İstediğinize Emin misiniz ?..");
    // Answer 2 is no and 1 is yes. The first click stops at the first question, the second gets to
    // the second question and stops there, so neither deletes.
    m.expect(ilk, 2).expect(ilk, 1).expect(ikinci, 2);
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFCariFiyatgir*>(d);
        ASSERT_NE(F, nullptr);
        const ormo::ui::GridModel& g = F->DbCrFiyat->gridModel();
        const int r = g.findRow(QStringLiteral("Stokkod"), QStringLiteral("S11"));
        // On reopening, the saved price is both the current price and the starting value of the
        // new one.
        EXPECT_DOUBLE_EQ(g.value(r, QStringLiteral("Eskifiyat")).toDouble(), 12.5);
        EXPECT_DOUBLE_EQ(g.value(r, QStringLiteral("Fiyat")).toDouble(), 12.5);
        F->BTumunuSil->click();
        F->BTumunuSil->click();
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(count(QStringLiteral("Stfiyat")), 2);
}

TEST_P(CardActions, MeetingsAreEnteredEditedAndDeletedUnderTheirRights) {
    const int a = card(QStringLiteral("A1"), QStringLiteral("Müşteri"));
    // The card list opens them for its card.
    open(a);
    driveNextModal([&](QDialog* d) {
        // Here the meetings window is a child inside the dialog, not the dialog itself, hence
        // findChild and no cast.
        auto* F = d->findChild<TFCarigorusme*>();
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->ECrhesap->text(), QStringLiteral("A1"));
        EXPECT_EQ(F->LCrsirano->text(), QString::number(a));
        pressKey(Qt::Key_Escape);
    });
    choose(QStringLiteral("Görüşmeler"));
    // The rest of the test opens the meetings window on its own, without the card list behind it.
    list_.reset();

    std::unique_ptr<TFCarigorusme> pencere;
    // Opens the window as the card list would, with the card's key and code put into its fields
    // before it is shown, runs the steps and destroys it.
    const auto meetings = [&](const std::function<void(TFCarigorusme*)>& drive) {
        pencere = std::make_unique<TFCarigorusme>();
        pencere->LCrsirano->setText(QString::number(a));
        pencere->ECrhesap->setText(QStringLiteral("A1"));
        ASSERT_TRUE(showActive(pencere.get()));
        pencere->DBGorusmeler->setFocus();
        drive(pencere.get());
        pencere.reset();
    };
    // Sets up the entry form that the next key will open, fills it and saves it with F9. It has to
    // be called before F7 or F8 is pressed.
    const auto entry = [](const std::function<void(TFCariGorNew*)>& drive) {
        driveNextModal([drive](QDialog* d) {
            auto* G = qobject_cast<TFCariGorNew*>(d);
            ASSERT_NE(G, nullptr);
            drive(G);
            pressKey(Qt::Key_F9);
        });
    };
    meetings([&](TFCarigorusme* F) {
        entry([](TFCariGorNew* G) {
            EXPECT_EQ(G->LMod->text(), QStringLiteral("Yeni Kayıt"));
            EXPECT_EQ(G->LCarikod->text(), QStringLiteral("A1"));
            G->Egorusulen->setFocus();
            typeText(QStringLiteral("Ayşe"));
            G->EHarcama->setFocus();
            // The space after the number stands for three zeros, so "12 " becomes 12000.
            typeText(QStringLiteral("12 "));
            EXPECT_DOUBLE_EQ(G->EHarcama->value(), 12000);
            // The rate turns the spending into the currency amount; the spending alone does not.
            G->EKur->setFocus();
            // Selects what is there so that the typed rate replaces it.
            G->EKur->selectAll();
            typeText(QStringLiteral("40"));
            // 12000 / 40 = 300.
            EXPECT_DOUBLE_EQ(G->EDoviz->value(), 300);
            G->EHarcama->setFocus();
            G->EHarcama->selectAll();
            typeText(QStringLiteral("8000"));
            // Recomputing would give 8000 / 40 = 200; the amount stays at 300 until the rate is
            // touched.
            EXPECT_DOUBLE_EQ(G->EDoviz->value(), 300);
            // Goes back to the 12000 that is checked in the table after saving.
            G->EHarcama->selectAll();
            typeText(QStringLiteral("12000"));
        });
        pressKey(Qt::Key_F7);
        ASSERT_EQ(F->rows().rowCount(), 1);
        entry([](TFCariGorNew* G) {
            EXPECT_EQ(G->LMod->text(), QStringLiteral("Düzeltme"));
            G->Egorusulen->setFocus();
            G->Egorusulen->selectAll();
            typeText(QStringLiteral("Mehmet"));
        });
        F->DBGorusmeler->setFocus();
        // F8 opens the same form on the current row, so the edit below must show in that row.
        pressKey(Qt::Key_F8);
        EXPECT_EQ(F->currentValue(QStringLiteral("Gorusulen")).toString(),
                  QStringLiteral("Mehmet"));
        // "Yenile" lists again what another user has written meanwhile.
        db().exec(QStringLiteral("UPDATE Carigorusme SET Gorusulen = 'Zeynep', Sebep = 'Fiyat'"));
        F->SBRefresh->click();
        EXPECT_EQ(F->currentValue(QStringLiteral("Gorusulen")).toString(),
                  QStringLiteral("Zeynep"));
        // The text field beside the grid has to follow the reloaded row too.
        EXPECT_EQ(F->MSebep->toPlainText(), QStringLiteral("Fiyat"));
    });
    // The edit kept the key, so there is still the one meeting that was entered first.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Sirano FROM Carigorusme")).toInt(), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Harcama FROM Carigorusme")).toDouble(), 12000);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Dovkur FROM Carigorusme")).toDouble(), 40);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Doviz FROM Carigorusme")).toDouble(), 300);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Acan FROM Carigorusme")).toString(),
              QStringLiteral("ALI"));

    // Without the rights of new, edit and delete nothing is opened or deleted.
    rights(QStringLiteral("10010") + QString(17, u'0'));
    {
        // Kept in its own block so that these scripted answers are gone before the next set is
        // created.
        ScriptedMessages m;
        m.expect(yetkiYok("Cari")).expect(yetkiYok("Cari")).expect(yetkiYok("Cari"));
        meetings([&](TFCarigorusme* F) {
            F->DBGorusmeler->setFocus();
            for (Qt::Key k : {Qt::Key_F7, Qt::Key_F8, Qt::Key_F3})
                pressKey(k);
        });
        EXPECT_TRUE(m.allAnswered());
    }
    EXPECT_EQ(count(QStringLiteral("Carigorusme")), 1);
    rights(QString(22, u'1'));
    ScriptedMessages m;
    // Answer 1 confirms the deletion.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    meetings([&](TFCarigorusme* F) {
        F->DBGorusmeler->setFocus();
        pressKey(Qt::Key_F3);
        EXPECT_TRUE(F->isEmpty());
    });
    EXPECT_EQ(count(QStringLiteral("Carigorusme")), 0);
}

// Every action opens its window for the current card under its right, or refuses.
TEST_P(CardActions, ActionsOpenTheirWindowsUnderTheirRights) {
    // The first card is not the one used, so an action that took the first row would record the
    // wrong key.
    card(QStringLiteral("A1"), QStringLiteral("Birinci"));
    const int b = card(QStringLiteral("B1"), QStringLiteral("İkinci"));
    TFCarikart& L = open(b);
    pressKey(Qt::Key_E, Qt::ControlModifier);
    pressKey(Qt::Key_K, Qt::ControlModifier);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    // The button and Ctrl+A ask for the same window, which is why TFStaylikdur is recorded twice.
    L.BAylik->click();
    pressKey(Qt::Key_P, Qt::ControlModifier);
    pressKey(Qt::Key_H, Qt::ControlModifier);
    choose(QStringLiteral("Firmadan Yeni Sipariş Alma"));
    choose(QStringLiteral("Firmaya Yeni Sipariş Verme"));
    EXPECT_EQ(acilan_, (std::vector<Acilan>{{"TFCariekstre", 0, b},
                                            {"TFHeskapat", 0, b},
                                            {"TFStaylikdur", 0, b},
                                            {"TFStaylikdur", 0, b},
                                            {"TFStharnew", 3, b},
                                            {"TFStharnew", 7, b},
                                            {"TFSiparisnew", 1, b},
                                            {"TFSiparisnew", 2, b}}));
    {
        // Windows of areas that are not there yet say so.
        ScriptedMessages m;
        // The invoice is among these four because this test does not register TFFaturanew.
        m.expect(kYok).expect(kYok).expect(kYok).expect(kYok);
        pressKey(Qt::Key_C, Qt::ControlModifier);
        L.BGrafik->click();
        choose(QStringLiteral("Barkod Yazıcıdan Etiket Çıkar"));
        choose(QStringLiteral("Firmaya Mal Satış Faturası Girişi"));
        EXPECT_TRUE(m.allAnswered());
    }

    acilan_.clear();
    // A rights field, the place of the flag in it counted from 1, and the menu entry that needs
    // it.
    struct Hak {
        const char* alan;
        int sira;
        const char* giris;
    };
    const Hak haklar[] = {{"Stok", 7, "Perakende Satış Girişi"},
                          {"Siparis", 2, "Firmadan Yeni Sipariş Alma"},
                          {"Fatura", 2, "Firmadan Mal Alış Faturası Girişi"},
                          {"Cari", 7, "Kasaya Nakit Tahsilat"}};
    for (const Hak& h : haklar) {
        QString yetki(22, u'1');
        // The place counts from 1 and the string from 0: place 7 is index 6. The other 21 rights
        // stay, so only this one can cause the refusal.
        yetki[h.sira - 1] = u'0';
        // The card area's own rights are set through the card fixture, the other areas' through
        // areaRights.
        if (QLatin1String(h.alan) == QLatin1String("Cari"))
            rights(yetki);
        else
            areaRights(QString::fromLatin1(h.alan), yetki);
        ScriptedMessages m;
        m.expect(yetkiYok(h.alan));
        // A refusal has to come before any window: no dialog may appear, and the check after the
        // loop finds no recorded request.
        EXPECT_FALSE(opensDialog([&] { choose(QString::fromUtf8(h.giris)); })) << h.giris;
        EXPECT_TRUE(m.allAnswered()) << h.giris;
        // Gives the right back, so that the next round lacks only its own.
        areaRights(QString::fromLatin1(h.alan), QString(22, u'1'));
    }
    rights(QString(22, u'1'));
    EXPECT_TRUE(acilan_.empty());

    // Without the statement right its button and entry do nothing.
    rights(QString(15, u'1') + u'0' + QString(6, u'1'));
    // The list is opened again after the change, so that the state of its button can reflect the
    // new rights.
    TFCarikart& yeni = open(b);
    EXPECT_FALSE(yeni.BEkstre->isEnabled());
    pressKey(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(acilan_.empty());
}

TEST_P(CardActions, TheGroupedPageKeepsTheCardOnlyActions) {
    const int a = card(QStringLiteral("A1"), QStringLiteral("Birinci"));
    TFCarikart& L = open(a);
    // On this page the shortcuts reach another grid, and those that belong to the single card have
    // to stay silent.
    L.Sayfalar->setCurrentWidget(L.SGruplar);
    L.Dbgrupsec->setFocus();
    // Looks for dialogs here; windows that would only be recorded are caught by the empty list
    // checked after the loop.
    for (Qt::Key k : {Qt::Key_E, Qt::Key_R, Qt::Key_C, Qt::Key_A, Qt::Key_S, Qt::Key_P})
        EXPECT_FALSE(opensDialog([k] { pressKey(k, Qt::ControlModifier); })) << k;
    EXPECT_TRUE(acilan_.empty());
    // Closing and orders still work from this page, for the card that was current before the
    // switch.
    pressKey(Qt::Key_K, Qt::ControlModifier);
    choose(QStringLiteral("Firmadan Yeni Sipariş Alma"));
    EXPECT_EQ(acilan_, (std::vector<Acilan>{{"TFHeskapat", 0, a}, {"TFSiparisnew", 1, a}}));

    // An empty list: only the quick cash movement and invoice open, without an account.
    db().exec(QStringLiteral("DELETE FROM Carikart"));
    // Destroys the earlier list, so L must not be used from here on.
    TFCarikart& bos = open();
    ASSERT_TRUE(bos.isEmpty());
    acilan_.clear();
    pressKey(Qt::Key_K, Qt::ControlModifier);
    choose(QStringLiteral("Görüşmeler"));
    choose(QStringLiteral("Firmadan Yeni Sipariş Alma"));
    EXPECT_TRUE(acilan_.empty());
    // Starts at -1 because 0 is the expected result; otherwise a window that never opened would
    // pass.
    int hesap = -1;
    // Holds a reference to a local variable; TearDown takes the registration out again.
    CariBelgePenceresiKur(QStringLiteral("TFFaturanew"), [&](QWidget*, int, int kart) {
        hesap = kart;
        return 0;
    });
    choose(QStringLiteral("Firmaya Mal Satış Faturası Girişi"));
    // 0 stands for no account: the invoice opens although there is no card to start from.
    EXPECT_EQ(hesap, 0);
    bool acildi = false;
    // The callback closes whatever came up, and the flag is set only if it was the movement entry.
    driveNextModal([&](QDialog* d) {
        acildi = qobject_cast<TFCariharnew*>(d) != nullptr;
        pressKey(Qt::Key_Escape);
    });
    choose(QStringLiteral("Kasaya Nakit Tahsilat"));
    EXPECT_TRUE(acildi);
}

TEST_P(CardActions, QuickDocumentsMoveTheListToTheCardWithItsNewBalance) {
    card(QStringLiteral("A1"), QStringLiteral("Birinci"));
    const int b = card(QStringLiteral("B1"), QStringLiteral("İkinci"));
    const int c = card(QStringLiteral("C1"), QStringLiteral("Üçüncü"));
    // With a default box the cash receipt can be saved after typing only an amount.
    ProgramAyarlari.Defkasa = box(QStringLiteral("MERKEZ"));
    TFCarikart& L = open(b);
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFCariharnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->ECarikod->text(), QStringLiteral("B1"));
        F->EMiktar->setFocus();
        typeText(QStringLiteral("40"));
        pressKey(Qt::Key_F9);
    });
    choose(QStringLiteral("Kasaya Nakit Tahsilat"));
    EXPECT_EQ(L.currentKey().toInt(), b);
    // The list's own row has to show the new credit without being opened again.
    EXPECT_DOUBLE_EQ(L.currentValue(QStringLiteral("Alacak")).toDouble(), 40);
    // The receipt leaves a closing row and a cash row, as the quick movement service does.
    EXPECT_EQ(count(QStringLiteral("Heskapat")), 1);
    EXPECT_EQ(count(QStringLiteral("Kasahar")), 1);

    // The invoice was written for another account than the one it started from.
    CariBelgePenceresiKur(QStringLiteral("TFFaturanew"), [&](QWidget*, int tip, int) {
        // The sales invoice entry asks for type 2.
        EXPECT_EQ(tip, 2);
        CariHareket h;
        CariharTemizle(h);
        h.Crsirano = c;
        h.Tur = 14;
        h.Islem = 2;
        h.Miktar = 250;
        CariHareketKaydet(db(), h, 1);
        // Spoils the total on purpose, so that the 250 expected below can only come from a
        // recompute after the window closes.
        db().exec(QStringLiteral("UPDATE Carikart SET Borc = 0 WHERE Crsirano = %1").arg(c));
        // The returned key tells the list which card to go to, here C1 although it started from
        // B1.
        return c;
    });
    choose(QStringLiteral("Firmaya Mal Satış Faturası Girişi"));
    EXPECT_EQ(L.currentKey().toInt(), c);
    EXPECT_DOUBLE_EQ(L.currentValue(QStringLiteral("Borc")).toDouble(), 250)
        << "recomputed from its movements";
    // The recomputed total is on the stored card too, not just in the list.
    EXPECT_EQ(balance(c), QStringLiteral("250/0"));
}

ORMO_COMPANY_BACKENDS(CardActions);

} // namespace
