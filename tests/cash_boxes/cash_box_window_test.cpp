/*
 * Drives the cash box windows with simulated keys and checks both what they show and what ends up
 * in the Kasa and Kasahar tables. A test first queues the messages it expects and the handler of
 * the next modal dialog, then presses the key that opens it, since that key press returns only
 * when the dialog has closed. The fixture holds one movements window at a time: ac() opens it for
 * a box and fis() sends its keys to it, so ac() has to come first. The later tests cover the
 * totals summed in the background, which have to be waited for before they are read.
 */
#include "cash_box_fixture.h"
#include "cashbank/genel_gelir.h"
#include "cashbank/windows/tfkasa.h"
#include "cashbank/windows/tfkasaacilis.h"
#include "cashbank/windows/tfkasahar.h"
#include "cashbank/windows/tfkasanew.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <tuple>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class CashBoxWindow : public CashBoxTest {
protected:
    void TearDown() override {
        // The window goes first, so it is already destroyed when the base fixture takes its own
        // state down.
        hareketler_.reset();
        CashBoxTest::TearDown();
    }
    // The movements of a box, shown as the box list shows them.
    TFKasahar& ac(int Kasa) {
        // The assignment destroys the window of an earlier call, so a reference returned by that
        // call must not be used after the next one.
        hareketler_ = std::make_unique<TFKasahar>();
        hareketler_->Kasasira = Kasa;
        hareketler_->Kasakod = scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = :S"),
                                      {{QStringLiteral("S"), Kasa}})
                                   .toString();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a reference.
        EXPECT_TRUE(showActive(hareketler_.get()));
        hareketler_->grid()->setFocus();
        return *hareketler_;
    }
    // A new movement of the type, its slip dialog driven by `doldur`.
    void fis(int Tur, const std::function<void(TFkasaAcilis&)>& doldur, Qt::Key Tus = Qt::Key_F7) {
        // Only a new movement takes its type from the combo. With F8 the current row is edited and
        // Tur has no effect.
        if (Tus == Qt::Key_F7)
            sec(hareketler_->KHartip, Tur);
        hareketler_->grid()->setFocus();
        // Queued before the key is pressed, as the dialog runs inside pressKey. `doldur` may press
        // F9 itself for saves it expects to be refused; the F9 after it is the one meant to save
        // and close. If the dialog is of another class, the assertion leaves only this handler,
        // not the test.
        driveNextModal([doldur](QDialog* d) {
            auto* F = qobject_cast<TFkasaAcilis*>(d);
            ASSERT_NE(F, nullptr);
            doldur(*F);
            pressKey(Qt::Key_F9);
        });
        pressKey(Tus);
    }
    // Null until ac() runs and again after a reset. fis() dereferences it unchecked, so a box must
    // be open by then.
    std::unique_ptr<TFKasahar> hareketler_;
};
ORMO_COMPANY_BACKENDS(CashBoxWindow);

TEST_P(CashBoxWindow, BoxesAreCreatedAndAnOpeningAndATransferEnteredChangedAndDeleted) {
    // Removes the boxes the fixture starts with, so that the counts of 2 below are K1 and K2
    // alone.
    db().exec(QStringLiteral("DELETE FROM Kasa"));
    ScriptedMessages m;
    TFKasa L;
    ASSERT_TRUE(showActive(&L));
    // Creates a box with three saves: the first F9 is refused for the missing name, the second for
    // account code 999, and the third, with code 100, goes through. Each call therefore uses up
    // two queued messages, in that order.
    const auto yeni = [&](const QString& kod, const QString& ad) {
        driveNextModal([=](QDialog* d) {
            auto* F = qobject_cast<TFKasanew*>(d);
            ASSERT_NE(F, nullptr);
            typeText(kod);
            pressKey(Qt::Key_F9);
            yaz(F->EKasaadi, ad);
            yaz(F->Emuhkodu, QStringLiteral("999"));
            pressKey(Qt::Key_F9);
            yaz(F->Emuhkodu, QStringLiteral("100"));
            pressKey(Qt::Key_F9);
        });
        L.grid()->setFocus();
        pressKey(Qt::Key_F7);
    };
    m.expect(QStringLiteral("Kasa Adını Girmelisiniz !.."))
        .expect(QStringLiteral("Tanımsız Hesap Kodu !.."));
    yeni(QStringLiteral("K1"), QStringLiteral("Merkez"));
    m.expect(QStringLiteral("Kasa Adını Girmelisiniz !.."))
        .expect(QStringLiteral("Tanımsız Hesap Kodu !.."));
    yeni(QStringLiteral("K2"), QStringLiteral("Şube"));
    EXPECT_TRUE(m.allAnswered());
    ASSERT_EQ(L.rows().rowCount(), 2);
    // The list stands on the box created last, which the copy below starts from.
    EXPECT_EQ(L.currentValue(QStringLiteral("Kasakod")).toString(), QStringLiteral("K2"));
    // The account is kept by its key: code 100 typed in the dialog is stored as Muhsira 2 in both
    // boxes.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasa WHERE Muhsira = 2")), 2);
    // A copy that keeps the code is refused.
    m.expect(QStringLiteral("Bu Kodda Bir Kasa Mevcuttur !.."));
    // F9 on the unchanged code K2 brings the message and leaves the dialog open, so the handler
    // has to reject it for the key press to return.
    driveNextModal([](QDialog* d) {
        pressKey(Qt::Key_F9);
        d->reject();
    });
    L.grid()->setFocus();
    pressKey(Qt::Key_F6);
    EXPECT_TRUE(m.allAnswered());
    // The keys are read back by code, since the test does not choose them.
    const int k1 = sayi(QStringLiteral("SELECT Sirano FROM Kasa WHERE Kasakod = 'K1'"));
    const int k2 = sayi(QStringLiteral("SELECT Sirano FROM Kasa WHERE Kasakod = 'K2'"));

    TFKasahar& H = ac(k1);
    fis(98, [](TFkasaAcilis& F) {
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Kasa Açılış Hareketi"));
        EXPECT_FALSE(F.GDigerkasa->isVisibleTo(&F));
        yaz(F.EMiktar, QStringLiteral("1000"));
    });
    ASSERT_EQ(H.rows().rowCount(), 1);
    EXPECT_EQ(bakiye(H), QStringLiteral("1.000,00"));

    // The transfer is saved three times: with no other box chosen, with box k1 itself, and at last
    // with k2 by the F9 that fis() presses. The first two use up these messages in order.
    m.expect(QStringLiteral("Kasayı Seçmelisiniz  !.."))
        .expect(QStringLiteral("Farklı Bir Kasa Seçmelisiniz  !.."));
    fis(88, [k1, k2](TFkasaAcilis& F) {
        yaz(F.EMiktar, QStringLiteral("400"));
        yaz(F.EAciklama, QStringLiteral("nakit"));
        pressKey(Qt::Key_F9);
        sec(F.EDigerkasa, k1);
        pressKey(Qt::Key_F9);
        sec(F.EDigerkasa, k2);
        EXPECT_EQ(F.LDigkasa->text(), QStringLiteral("K2"));
    });
    EXPECT_TRUE(m.allAnswered());
    // The grid stands on the movement just saved, the outgoing side. Its Virkasahar leads to the
    // incoming side, which must point back to it and share its Keyvalue. With 400 out of the
    // opening 1000, the balance is 600.
    const int cikis = H.currentKey().toInt();
    const KasaHareket c = hareket(cikis);
    const KasaHareket g = hareket(c.Virkasahar);
    EXPECT_EQ(c.Tur, 88);
    EXPECT_EQ(c.Cikan, 400);
    EXPECT_EQ(c.Digerkasa, k2);
    EXPECT_EQ(c.Aciklama, QStringLiteral("Virman:K2,nakit"));
    EXPECT_EQ(g.Tur, 89);
    EXPECT_EQ(g.Giren, 400);
    EXPECT_EQ(g.Kasasira, k2);
    EXPECT_EQ(g.Kasakod, QStringLiteral("K2"));
    EXPECT_EQ(g.Digerkasa, k1);
    EXPECT_EQ(g.Aciklama, QStringLiteral("Virman:K1,nakit"));
    EXPECT_EQ(g.Virkasahar, cikis);
    EXPECT_EQ(g.Keyvalue, c.Keyvalue);
    EXPECT_EQ(bakiye(H), QStringLiteral("600,00"));

    // The edit shows the text without its prefix; both rows follow, no third row.
    fis(
        88,
        [](TFkasaAcilis& F) {
            EXPECT_EQ(F.EAciklama->text(), QStringLiteral("nakit"));
            yaz(F.EMiktar, QStringLiteral("450"));
        },
        Qt::Key_F8);
    // Three rows are the opening and the two sides of the transfer. The incoming side is read
    // again by its old key, so finding 450 there shows the row was changed in place and not
    // replaced.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 3);
    EXPECT_EQ(hareket(g.Sirano).Giren, 450);
    EXPECT_EQ(hareket(g.Sirano).Aciklama, QStringLiteral("Virman:K1,nakit"));
    EXPECT_EQ(hareket(cikis).Aciklama, QStringLiteral("Virman:K2,nakit"));

    // The grid still stands on the outgoing side. One F3 removes both sides, which takes the three
    // rows down to the opening alone.
    m.expect(kSilSoru);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 1);
    EXPECT_EQ(H.rows().rowCount(), 1);

    // A box with movements stays.
    m.expect(QStringLiteral("Hareketi Olan Kartı Silemezsiniz !.."));
    // H refers to the window destroyed here and must not be used below. The opening movement is
    // still in the table, and it is what keeps K1 from being deleted.
    hareketler_.reset();
    ASSERT_TRUE(showActive(&L));
    L.refreshAt(QStringLiteral("Kasakod"), QStringLiteral("K1"));
    L.grid()->setFocus();
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
}

// An expense or an income paid from a box names it by its key alone, a row of an older edition
// by its code alone: either keeps the box; a box that nothing names is deleted.
TEST_P(CashBoxWindow, ABoxThatAnyMovementNamesByKeyOrCodeIsNotDeleted) {
    const int gelirKasasi = kasaEkle(QStringLiteral("K3"), 0);
    kasaEkle(QStringLiteral("K4"), 0);
    giderYaz(1, 100);
    GenelGelir l;
    GelirTemizle(l);
    l.Gelsirano = 1;
    l.Kasasira = gelirKasasi;
    l.Miktar = 50;
    GenelGelirServisi(db()).GenelGelirKaydet(l, 1);
    // Checks the ground the cases stand on: the expense and the income are both stored without a
    // code, so TL and K3 can be found in use only through Kasasira.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE COALESCE(Kasakod, '') = ''")),
              2);
    // The opposite case: Kasasira is 0 and only the code leads to K4.
    db().exec(QStringLiteral("INSERT INTO Kasahar (Sirano, Kasasira, Kasakod, Islem, Tur, Giren, "
                             "Cikan) VALUES (90, 0, 'K4', 1, 6, 10, 0)"));
    // TL is held by the expense, K3 by the income and K4 by the row inserted above; USD is named
    // by no movement, so F3 asks the question and deletes it.
    const struct {
        const char* kod;
        bool kalir;
    } cases[] = {{"TL", true}, {"K3", true}, {"K4", true}, {"USD", false}};
    TFKasa L;
    ASSERT_TRUE(showActive(&L));
    for (const auto& c : cases) {
        const QString kod = QString::fromLatin1(c.kod);
        SCOPED_TRACE(c.kod);
        // A new script for each case, so that allAnswered() speaks of this box's message alone.
        ScriptedMessages m;
        m.expect(c.kalir ? QStringLiteral("Hareketi Olan Kartı Silemezsiniz !..") : kSilSoru, 1);
        L.refreshAt(QStringLiteral("Kasakod"), kod);
        // Stops before F3 if the list is not on the wanted box, as the key would then act on
        // another one.
        ASSERT_EQ(L.currentValue(QStringLiteral("Kasakod")).toString(), kod);
        L.grid()->setFocus();
        pressKey(Qt::Key_F3);
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasa WHERE Kasakod = '%1'").arg(kod)),
                  c.kalir ? 1 : 0);
    }
}

TEST_P(CashBoxWindow, BuyingCurrencyWritesBothSidesAndEitherSideDeletesThePair) {
    ScriptedMessages m;
    TFKasahar& H = ac(1);
    // Answers the first F9 in the handler, pressed while no currency box is chosen. After box 2 is
    // selected, the F9 from fis() saves.
    m.expect(QStringLiteral("Döviz Kasasını Doğru Seçin. !.."));
    fis(84, [](TFkasaAcilis& F) {
        EXPECT_TRUE(F.GDoviz->isVisibleTo(&F));
        EXPECT_EQ(F.GDigerkasa->title(), QStringLiteral(" Döviz Kasası "));
        sec(F.EDovcins, 7);
        yaz(F.EKur, QStringLiteral("30"));
        yaz(F.EDoviz, QStringLiteral("100"));
        // The amount is worked out when the field is left: 100 units at a rate of 30 give 3000.
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(F.EMiktar->value(), 3000);
        pressKey(Qt::Key_F9);
        sec(F.EDigerkasa, 2);
    });
    EXPECT_TRUE(m.allAnswered());
    // Each side holds its own box's money in Giren or Cikan and the other side's in Dovmik: 3000
    // goes out of box 1 with Dovmik 100, and 100 comes into box 2 with Dovmik 3000.
    const KasaHareket a = hareket(H.currentKey().toInt());
    const KasaHareket b = hareket(a.Virkasahar);
    EXPECT_EQ(a.Tur, 84);
    EXPECT_EQ(a.Cikan, 3000);
    EXPECT_EQ(a.Giren, 0);
    EXPECT_EQ(a.Dovmik, 100);
    EXPECT_EQ(b.Tur, 85);
    EXPECT_EQ(b.Kasasira, 2);
    EXPECT_EQ(b.Giren, 100);
    EXPECT_EQ(b.Cikan, 0);
    EXPECT_EQ(b.Dovmik, 3000);
    EXPECT_EQ(b.Islem, 2);
    EXPECT_EQ(b.Virkasahar, a.Sirano);
    EXPECT_EQ(b.Aciklama, QStringLiteral("Döviz Alış:TL,"));

    // Deleting the currency box's side takes both.
    TFKasahar& D = ac(2);
    // Opening box 2 destroyed the window H refers to; a and b are copies and stay valid.
    ASSERT_EQ(D.rows().rowCount(), 1);
    m.expect(kSilSoru);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0);
    EXPECT_TRUE(D.isEmpty());
}

TEST_P(CashBoxWindow, ReservedBoxesAreTheOnlyOnesListedAndOthersReservationsRefuseTheMovements) {
    // With the two boxes the fixture starts with, these three make keys 1 to 5, which the fixed
    // Sirano values below depend on.
    for (const char* kod : {"K3", "K4", "K5"})
        kasaEkle(QString::fromLatin1(kod), 0);
    ScriptedMessages m;
    {
        db().exec(QStringLiteral("INSERT INTO Kasaizin (Kulkod, Kasasira) VALUES ('ALI', 2), "
                                 "('ALI', 5)"));
        // In a block of its own, so this list is gone before the reservations change.
        TFKasa L;
        ASSERT_TRUE(showActive(&L));
        ASSERT_EQ(L.rows().rowCount(), 2);
        EXPECT_TRUE(L.moveTo(QStringLiteral("Sirano"), 2));
        EXPECT_TRUE(L.moveTo(QStringLiteral("Sirano"), 5));
    }
    db().exec(QStringLiteral("DELETE FROM Kasaizin"));
    db().exec(QStringLiteral("INSERT INTO Kasaizin (Kulkod, Kasasira) VALUES ('VELI', 3)"));
    TFKasa L;
    ASSERT_TRUE(showActive(&L));
    // The user now has no reservation of his own, so all five boxes are listed, box 3 included.
    // The refusal comes only when F4 tries to open its movements.
    EXPECT_EQ(L.rows().rowCount(), 5);
    ASSERT_TRUE(L.moveTo(QStringLiteral("Sirano"), 3));
    m.expect(QStringLiteral("Bu Kasayı Görmeye ve İşlem Girmeye Yetkili Değilsiniz !.."));
    L.grid()->setFocus();
    pressKey(Qt::Key_F4);
    EXPECT_TRUE(m.allAnswered());
    // A box nobody reserved opens.
    ASSERT_TRUE(L.moveTo(QStringLiteral("Sirano"), 4));
    // Starts false, so the test also fails if no dialog comes up. The handler can capture it by
    // reference because it runs within the pressKey below.
    bool acildi = false;
    driveNextModal([&](QDialog* d) {
        acildi = d->findChild<TFKasahar*>() != nullptr;
        pressKey(Qt::Key_Escape);
    });
    L.grid()->setFocus();
    pressKey(Qt::Key_F4);
    EXPECT_TRUE(acildi);
}

// The list shows every box at once and each one's totals once summed: what came in, what went
// out and the balance over all its movements, nothing for a box without any. The totals follow
// the movements entered while the list is open, and a user with reservations sees his boxes'.
TEST_P(CashBoxWindow, TheBoxListShowsEachBoxsTotalsOnceSummed) {
    // Left without movements at first, to show that such a box has empty totals and not zeros.
    const int bos = kasaEkle(QStringLiteral("K3"), 0);
    int sirano = 0;
    // Writes a movement straight to the table, past the windows, so an open list shows it only
    // after it sums again. The running `sirano` gives each row its own key.
    const auto hareketEkle = [&](int Kasa, double Giren, double Cikan) {
        KasaHareket k;
        KasaharTemizle(k);
        k.Sirano = ++sirano;
        k.Kasasira = Kasa;
        k.Tarih = QDate(2026, 3, 1);
        k.Tur = Giren != 0 ? 98 : 91;
        k.Giren = Giren;
        k.Cikan = Cikan;
        ormo::db::Query q(db(), KasaharEkleSql());
        KasaharYaz(q, k);
    };
    hareketEkle(1, 1000, 0);
    hareketEkle(1, 0, 400);
    hareketEkle(1, 25.5, 0);
    hareketEkle(2, 0, 70);
    // A default QVariant, written {} below, is null and stands for a total that must be empty.
    struct Beklenen {
        int kasa;
        QVariant giren, cikan, bakiye;
    };
    const auto dogrula = [](TFKasa& L, std::initializer_list<Beklenen> Kasalar) {
        // The totals are summed in the background, so nothing is compared until the count has
        // ended, for at most 10 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !L.toplamlarSayiliyor(); }, 10000));
        ASSERT_EQ(L.rows().rowCount(), static_cast<int>(Kasalar.size()));
        for (const Beklenen& b : Kasalar) {
            SCOPED_TRACE(b.kasa);
            ASSERT_TRUE(L.moveTo(QStringLiteral("Sirano"), b.kasa));
            for (const auto& [alan, deger] :
                 {std::pair{"ToplamGiren", b.giren}, std::pair{"ToplamCikan", b.cikan},
                  std::pair{"KasaBakiye", b.bakiye}}) {
                const QVariant v = L.currentValue(QLatin1String(alan));
                EXPECT_EQ(v.isNull(), deger.isNull()) << alan;
                EXPECT_DOUBLE_EQ(v.toDouble(), deger.toDouble()) << alan;
            }
        }
    };
    {
        TFKasa L;
        ASSERT_TRUE(showActive(&L));
        // Box 1 takes in 1000 + 25.5 = 1025.5 and pays out 400, which leaves 625.5; box 2 only
        // pays out 70, so its balance is -70.
        dogrula(L, {{1, 1025.5, 400, 625.5}, {2, 0, 70, -70}, {bos, {}, {}, {}}});
        // A movement entered from the list, in the movements of a box.
        ASSERT_TRUE(L.moveTo(QStringLiteral("Sirano"), bos));
        // The row is added while the dialog opened by F4 is up. Once it closes, the list has to
        // sum again without being told to, and the empty box shows 10, 0 and 10.
        driveNextModal([&](QDialog*) {
            hareketEkle(bos, 10, 0);
            pressKey(Qt::Key_Escape);
        });
        L.grid()->setFocus();
        pressKey(Qt::Key_F4);
        dogrula(L, {{1, 1025.5, 400, 625.5}, {2, 0, 70, -70}, {bos, 10, 0, 10}});
        // Asked again while summing: the totals shown are those after the last movement.
        hareketEkle(2, 5, 0);
        // The second click may come while the first sum is still running. Only a sum that starts
        // after the last insert gives 5 in, 70 + 1 = 71 out and a balance of -66, so an earlier
        // result must not be the one left showing.
        L.SBRefresh->click();
        hareketEkle(2, 0, 1);
        L.SBRefresh->click();
        dogrula(L, {{1, 1025.5, 400, 625.5}, {2, 5, 71, -66}, {bos, 10, 0, 10}});
    }
    db().exec(QStringLiteral("INSERT INTO Kasaizin (Kulkod, Kasasira) VALUES ('ALI', 2)"));
    TFKasa L;
    ASSERT_TRUE(showActive(&L));
    dogrula(L, {{2, 5, 71, -66}});
}

// Closed while its totals are still being summed, each window closes at once: the sum is left
// to end on its own and is never heard of. The sum is held on its statement until the window has
// gone; a close that waited for it would wait the whole hold and find it ended.
TEST_P(CashBoxWindow, ClosedMidSumTheWindowClosesAtOnceAndTheSumIsLeft) {
    // Shared by the test and the thread that sums, with every flag read and written under m:
    // icerde is set when the sum reaches its statement, birak when the test lets it go, bitti when
    // the hold is over.
    struct Tutulan {
        std::mutex m;
        std::condition_variable cv;
        bool icerde = false, birak = false, bitti = false;
    };
    ScriptedMessages m; // a sum heard after its window had gone would show its error here
    // The movements window needs its box's key and code before it is shown, as ac() of the fixture
    // sets them too.
    const std::function<std::unique_ptr<ormo::ui::ListWindow>()> pencereler[] = {
        [] { return std::make_unique<TFKasa>(); },
        [] {
            auto H = std::make_unique<TFKasahar>();
            H->Kasasira = 1;
            H->Kasakod = QStringLiteral("TL");
            return H;
        },
    };
    for (const auto& ac : pencereler) {
        auto t = std::make_shared<Tutulan>();
        db().setStatementWatch(
            [t, ana = QThread::currentThread()](const QString& sql, const QVariantMap&) {
                // The watch is called on the thread that runs the statement. Holding the test's
                // own thread would block the window being tested, so only a SUM( statement from
                // another thread is held.
                if (QThread::currentThread() == ana || !sql.contains(QLatin1String("SUM(")))
                    return;
                std::unique_lock l(t->m);
                t->icerde = true;
                t->cv.notify_all();
                // Ends on release or after 30 seconds, and bitti is set either way. A close that
                // waited for the sum would sit out those seconds and find bitti already true.
                t->cv.wait_for(l, std::chrono::seconds(30), [&] { return t->birak; });
                t->bitti = true;
            });
        std::unique_ptr<ormo::ui::ListWindow> P = ac();
        SCOPED_TRACE(P->objectName().toStdString());
        ASSERT_TRUE(showActive(P.get()));
        // The window is closed only once the sum is known to be held; closing it earlier could
        // pass without any sum running.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const std::lock_guard l(t->m);
                return t->icerde;
            },
            10000));
        const QPointer<QWidget> acik(P.get());
        P->grid()->setFocus();
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(P->isVisible());
        P.reset();
        {
            // bitti has to be read before birak is set, because after the release the sum may end
            // at any moment.
            const std::lock_guard l(t->m);
            EXPECT_FALSE(t->bitti) << "the close waited for the sum";
            t->birak = true;
        }
        t->cv.notify_all();
        // The order matters: the sum ends first, then the watch is removed, then pending events
        // are delivered. A late result or error would reach its receiver in processEvents() and
        // show up in the messages checked below.
        QThreadPool::globalInstance()->waitForDone();
        db().setStatementWatch({});
        QCoreApplication::processEvents();
        EXPECT_TRUE(acik.isNull());
        EXPECT_TRUE(m.shown().empty());
    }
}

TEST_P(CashBoxWindow, TypingSearchesTheSortedColumnTheCalculatorTakesCtrlHAndMaintenanceRestamps) {
    // Three movements of box 1 that carry a stale code, ESKI, for the maintenance step at the end
    // to replace.
    for (const auto& [sirano, gun, belge] :
         {std::tuple{1, QDate(2026, 3, 1), "A-1"}, std::tuple{2, QDate(2026, 3, 15), "H-7"},
          std::tuple{3, QDate(2026, 2, 10), "B-2"}}) {
        KasaHareket k;
        KasaharTemizle(k);
        k.Sirano = sirano;
        k.Kasasira = 1;
        k.Kasakod = QStringLiteral("ESKI");
        k.Tarih = gun;
        k.Belgeno = QString::fromLatin1(belge);
        k.Tur = 98;
        k.Giren = 10;
        ormo::db::Query q(db(), KasaharEkleSql());
        KasaharYaz(q, k);
    }
    TFKasahar& H = ac(1);
    // Key 3 has the earliest date of the three, so the last movement here is the one with the
    // highest key and not the latest day.
    EXPECT_EQ(H.currentKey().toInt(), 3); // opened on the last movement
    // Emits the header's signal directly, as a click on the column title would, then gives the
    // grid the focus so that typed text goes to its search.
    const auto baslik = [&](const char* alan) {
        H.grid()->horizontalHeader()->sectionClicked(H.rows().columnOf(QLatin1String(alan)));
        H.grid()->setFocus();
    };
    baslik("Tarih");
    typeText(QStringLiteral("15.03.2026"));
    EXPECT_EQ(H.currentKey().toInt(), 2);
    baslik("Belgeno");
    // A small h is taken into the search as H and finds H-7.
    typeText(QStringLiteral("h"));
    EXPECT_EQ(H.currentKey().toInt(), 2);
    EXPECT_EQ(H.searchText(), QStringLiteral("H"));

    bool hesap = false;
    driveNextModal([&](QDialog* d) {
        hesap = d->objectName() == QStringLiteral("Hesapmakinasi");
        d->reject();
    });
    // With Ctrl the same key opens the calculator. The handler notes the dialog's object name and
    // closes it.
    pressKey(Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(hesap);

    TFKasa L;
    ASSERT_TRUE(showActive(&L));
    // The menu entry is found by its text. If it were not there, nothing would run, the rows would
    // keep ESKI and the count below would fail.
    for (QAction* a : L.popupMenu()->actions())
        if (a->text() == QStringLiteral("Bakım Yap"))
            a->trigger();
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Kasakod = 'TL'")), 3);
}

} // namespace
