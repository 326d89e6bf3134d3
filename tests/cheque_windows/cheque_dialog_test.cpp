/*
 * Drives the cheque entry dialog and the cheque list through their widgets and keys, then checks
 * the outcome on the screen and by SQL on the company database. A dialog blocks its caller until
 * it closes, so the code that fills it is handed over first, by yeni or driveNextModal, and the
 * key or menu entry that opens it comes after. Message boxes work the same way: the expected text,
 * with its answer where one is needed, is queued before the action that raises it. Several tests
 * replace process-wide hooks for the account picker, the posting or a window, and have to put them
 * back before they end.
 */
#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/komsu_bolumler.h"
#include "cheque_windows_fixture.h"
#include "cheques/cek_muhasebe.h"
#include "cheques/cek_servisi.h"
#include "cheques/windows/cheque_windows.h"
#include "cheques/windows/tfcekler.h"
#include "cheques/windows/tfceknew.h"
#include "platform/db/posted_mark.h"
#include "platform/report/report.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/fields.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/rapor_yukle.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/cari_secici.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

TEST_P(ChequeDialog, TheEntryIsCheckedInOrderAndFillsTheRecord) {
    ScriptedMessages m;
    CekKaydi k;
    // Kind 1 is the given cheque, whose bank is one of the company's own, so the bank picker is
    // shown. The result is 1 when the dialog closes by saving.
    const int sonuc = yeni(
        1,
        [&](TFceknew& F) {
            EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Yeni Kayıt"));
            EXPECT_EQ(F.LFistipi->text(), QStringLiteral("Verilen Çek"));
            EXPECT_TRUE(F.BBankasec->isVisibleTo(&F));
            // The steps build on each other: each change satisfies the check that spoke last, so
            // the next message shows which check follows. Blank fields and dates are checked
            // before any code is looked up, which is why the unknown codes XX and YOK get past the
            // early steps and are refused only at the end.
            kontrolleriDene(
                m, F,
                {
                    {[] {}, "Cari Kodu Girmelisiniz !.."},
                    {[&] { yaz(F.Ecarikod, QStringLiteral("XX")); }, "Tutarı Girmelisiniz !.."},
                    {[&] { F.ETutar->setValue(-500); }, "Bankayı Girmelisiniz !.."},
                    {[&] {
                         yaz(F.Ebankakod, QStringLiteral("YOK"));
                         F.Ealvertar->setDate(QDate(1999, 12, 31));
                     },
                     "Lütfen işlem tarihini kontrol edin."},
                    {[&] {
                         F.Ealvertar->setDate(QDate(2026, 3, 2));
                         F.Evade->setDate(QDate(1999, 1, 1));
                     },
                     "Lütfen çek vadesini kontrol edin."},
                    {[&] { F.Evade->setDate(QDate(2026, 4, 1)); }, "Tanımsız Cari Kart !.."},
                    {[&] { yaz(F.Ecarikod, QStringLiteral("C1")); }, "Tanımsız Banka !.."},
                });
            // The last queued step has just been refused for the unknown bank, so a defined code
            // is the one thing still needed before F9 can save.
            yaz(F.Ebankakod, QStringLiteral("AKB"));
            yaz(F.Ecekno, QStringLiteral("Ç-1"));
            pressKey(Qt::Key_F9);
        },
        &k);
    EXPECT_EQ(sonuc, 1);
    EXPECT_TRUE(m.allAnswered());
    // The record holds account and bank numbers and not the typed codes: C1 became 1.
    EXPECT_EQ(k.Ccrsirano, 1);
    EXPECT_EQ(k.Cbnsirano, 1); // the typed bank code stands for its account
    EXPECT_EQ(k.Ctutar, -500);
    EXPECT_EQ(k.Ctur, 1);
    EXPECT_EQ(k.Ccekno, QStringLiteral("Ç-1"));
    EXPECT_EQ(k.Acan, QStringLiteral("ALI"));
}

TEST_P(ChequeDialog, TheCurrencyAmountRateAndAmountFollowOneAnother) {
    ScriptedMessages m;
    yeni(2, [](TFceknew& F) {
        EXPECT_FALSE(F.BBankasec->isVisibleTo(&F)); // a received cheque's bank is typed
        F.ETutar->setFocus();
        yaz(F.ETutar, QStringLiteral("1000"));
        // With the amount at 1000, typing a rate works out the currency amount: 1000 / 25 = 40.
        yaz(F.EKur, QStringLiteral("25"));
        EXPECT_DOUBLE_EQ(F.EDoviz->value(), 40);
        // While an amount stands, typing the currency amount moves the rate and leaves the amount
        // alone: 1000 / 50 = 20.
        yaz(F.EDoviz, QStringLiteral("50"));
        EXPECT_DOUBLE_EQ(F.EKur->value(), 20);
        // A zero amount takes the currency amount to zero with it, but the rate of 20 survives,
        // and the next step depends on that.
        yaz(F.ETutar, QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(F.EDoviz->value(), 0);
        yaz(F.EDoviz, QStringLiteral("50"));
        // With no amount to divide, the currency amount now fills the amount from the kept rate,
        // 50 * 20 = 1000. The value is read after Tab has left the field.
        pressKey(Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(F.ETutar->value(), 1000);
        pressKey(Qt::Key_Escape);
    });
}

TEST_P(ChequeDialog, F8ProposesTheNextDocumentNumberOfTheKind) {
    ScriptedMessages m;
    const struct {
        const char* Onceki; // the last cheque of the kind, nullptr none
        const char* Yazilan;
        const char* Onerilen;
    } durumlar[] = {
        {nullptr, "", "000001"},
        {"A0009", "", "A0010"},
        {"A0009", "B", "B000001"},
    };
    for (const auto& d : durumlar) {
        // Each case needs its own cheque to be the last one, so the cheques of the case before are
        // cleared first.
        db().exec(QStringLiteral("DELETE FROM Cek"));
        if (d.Onceki) {
            CekServisi s(db());
            CekKaydi c;
            CekTemizle(c);
            // The earlier cheque is of kind 2, the same kind as the dialog opened below, because
            // the proposal follows the numbers of one kind.
            c.Ctur = 2;
            c.Ccrsirano = 1;
            c.Ctutar = 5;
            c.Cbelgeno = QString::fromLatin1(d.Onceki);
            s.CekKaydet(1, c);
        }
        yeni(2, [&](TFceknew& F) {
            yaz(F.EBelgeno, QString::fromLatin1(d.Yazilan));
            pressKey(Qt::Key_F8);
            EXPECT_EQ(F.EBelgeno->text(), QString::fromLatin1(d.Onerilen)) << d.Onerilen;
            pressKey(Qt::Key_Escape);
        });
    }
}

TEST_P(ChequeDialog, TheStatementInspectsTheChequeOfItsOwnKindWithoutASaveButton) {
    ScriptedMessages m;
    CekServisi s(db());
    CekKaydi c;
    CekTemizle(c);
    c.Ctur = 2;
    c.Ccrsirano = 1;
    c.Ctutar = 750;
    c.Ccekno = QStringLiteral("X9");
    c.CBanka = QStringLiteral("Garanti");
    s.CekKaydet(1, c);
    // The handler is queued before CekIncele, which returns only after the dialog has closed. The
    // cast inside relies on that next dialog being a TFceknew.
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFceknew*>(d);
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("İncele"));
        EXPECT_EQ(F.LFistipi->text(), QStringLiteral("Alınan Çek"));
        EXPECT_FALSE(F.BKaydet->isVisible());
        EXPECT_EQ(F.Ecekno->text(), QStringLiteral("X9"));
        EXPECT_EQ(F.EUnvan->text(), QStringLiteral("Müşteri"));
        EXPECT_EQ(F.Lbakiye->text(), QStringLiteral("-550,00")); // 300 - 100 - 750
        // CekFormuAcik is true while a cheque dialog is open and is what can be seen from outside
        // it. It has to fall back to false on closing, as checked after the call, or later
        // inspections would look like nested ones.
        EXPECT_TRUE(CekFormuAcik);
        // Another cheque from inside this one is refused.
        ScriptedMessages ic;
        ic.expect(QStringLiteral("Çekin İçinden Çeki İnceleyemezsiniz !.."));
        CekIncele(&F, 1);
        pressKey(Qt::Key_Escape);
    });
    CekIncele(nullptr, c.Csirano);
    EXPECT_FALSE(CekFormuAcik);
    m.expect(CekBulunamadiMesaji());
    // No cheque has number 999, so the not-found message appears and no dialog opens; none is
    // queued here to close one.
    CekIncele(nullptr, 999);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ChequePortfolio, NewEditCopyAndDeleteGoThroughTheDialogAndTheService) {
    ScriptedMessages m;
    TFcekler& L = ac();
    EXPECT_EQ(L.windowTitle(), QStringLiteral("Çekler"));
    EXPECT_EQ(L.Cektip->currentText(), QStringLiteral("Alınan Çek")); // the second kind
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Sıralama : Vadeye Göre"));
    // A new cheque under a quick filter brings every cheque back.
    L.Listele(4);
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFceknew*>(d);
        temel(F);
        F.Evade->setDate(QDate(2026, 1, 31));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_EQ(L.Hizlifiltre, 1);
    // This one is an ASSERT because the copy, edit and delete steps below all need a row to work
    // on.
    ASSERT_EQ(L.rows().rowCount(), 1);
    // Saving one received cheque writes three things: the cheque, an account movement of kind 17
    // whose text is built from the cheque number, and a first history row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tur FROM Carihar")).toInt(), 17);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Carihar")).toString(),
              QStringLiteral("Ç-1 Nolu Çek İle Tahsil"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Cekdurum")).toInt(), 1);

    // The next month's copy of 31 January is due on February's last day.
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFceknew*>(d);
        EXPECT_EQ(F.Evade->date(), QDate(2026, 2, 28));
        pressKey(Qt::Key_F9);
    });
    menuItem(L, QStringLiteral("Sonraki Aya Çek Kopyala"))->trigger();
    EXPECT_EQ(L.rows().rowCount(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar")).toInt(), 2);

    // An edit to 1,200 re-posts the same movement.
    const int ilk = scalar(QStringLiteral("SELECT MIN(Csirano) FROM Cek")).toInt();
    // F8 edits the row the list stands on, and after the copy that need not be the original, so
    // the list is moved there explicitly.
    L.moveTo(QStringLiteral("Csirano"), ilk);
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFceknew*>(d);
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Düzeltme"));
        F.ETutar->setValue(1200);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    // Karsievrno ties a movement to its cheque. Reading 1200 through it shows that the edit
    // reached the movement and not just the cheque row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Miktar FROM Carihar WHERE Karsievrno = %1").arg(ilk))
                  .toDouble(),
              1200);

    // A cheque another user moved meanwhile is refused, here and in the save.
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 2 WHERE Csirano = %1").arg(ilk));
    m.expect(QStringLiteral("Çeki Düzeltmek İçin Lütfen Önce Beklemeye Alın !.."));
    pressKey(Qt::Key_F8);
    m.expect(QStringLiteral("Çeki Silmek İçin Lütfen Önce Beklemeye Alın !.."));
    pressKey(Qt::Key_F3);
    // Status 0 is the waiting state that both refusals ask for; without this reset the deletes
    // below would be refused as well.
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 0"));

    // Each pass deletes one cheque, so one confirmation, answered 1, is queued per pass. The loop
    // ends only because the list shrinks after every delete.
    while (!L.isEmpty()) {
        m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
        pressKey(Qt::Key_F3);
    }
    EXPECT_TRUE(m.allAnswered());
    // Deleting has to take the dependent rows along: movements, history and account closings must
    // be as empty as the cheque table.
    for (const char* t : {"Cek", "Carihar", "Cekdurum", "Heskapat"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)).toInt(),
                  0)
            << t;
}

TEST_P(ChequePortfolio, TheFirstRightAloneLeavesTheFiveActionsDisabled) {
    // The rights are set before the window is opened, so that it starts with them.
    setUserRights(QStringLiteral("Cek"), QStringLiteral("1"));
    TFcekler& L = ac();
    for (QPushButton* b : {L.BYeni, L.BDuzelt, L.Bincele, L.BSil, L.BDurum})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The menu entries lead to the same five actions as the buttons, so both routes have to be
    // closed. Printing stays open under the first right.
    for (const char* m : {"Yeni Çek", "Düzelt", "İncele", "Sil", "Çek Durumu"})
        EXPECT_FALSE(menuItem(L, QString::fromUtf8(m))->isEnabled()) << m;
    EXPECT_TRUE(L.BYazdir->isEnabled());
}

TEST_P(ChequePortfolio, EachSortOrdersAndNamesItself) {
    CekServisi s(db());
    for (int i = 0; i < 3; ++i) {
        CekKaydi c;
        CekTemizle(c);
        c.Ctur = 2;
        c.Ccrsirano = 1;
        // Amounts fall while due dates rise: 300 on 1 May, 200 on 2 May, 100 on 3 May. The two
        // sorts therefore give opposite orders, and a click that sorted nothing could not pass.
        c.Ctutar = 300 - i * 100;
        c.Cvade = QDate(2026, 5, 1).addDays(i);
        s.CekKaydet(1, c);
    }
    TFcekler& L = ac();
    const auto tutarlar = [&] {
        QList<double> t;
        for (int r = 0; r < L.rows().rowCount(); ++r)
            t << L.rows().value(r, QStringLiteral("Ctutar")).toDouble();
        return t;
    };
    EXPECT_EQ(tutarlar(), (QList<double>{300, 200, 100}));
    const int sutun = L.rows().columnOf(QStringLiteral("Ctutar"));
    // The header's signal is emitted directly, which stands for a click without needing the
    // column's position on the screen.
    L.grid()->horizontalHeader()->sectionClicked(sutun);
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Sıralama : Tutara Göre"));
    EXPECT_EQ(L.Siralama, 4);
    EXPECT_EQ(tutarlar(), (QList<double>{100, 200, 300}));
}

TEST_P(ChequePortfolio, ACarriedOverChequeIsEndorsedAndTakenBackFromTheMenu) {
    ScriptedMessages m;
    CekServisi s(db());
    CekKaydi c;
    CekTemizle(c);
    // Kind 4 is a cheque carried over from before, which has its own menu entries for endorsing
    // and collecting.
    c.Ctur = 4;
    c.Ccrsirano = 1;
    c.Ctutar = 800;
    s.CekKaydet(1, c);
    // The account picker is replaced by one that answers account 1 at once; returning true means a
    // choice was made.
    CariSeciciKur([](QWidget*, int& Crsirano, QString& Unvan) {
        Crsirano = 1;
        Unvan = QStringLiteral("Müşteri");
        return true;
    });
    TFcekler& L = ac();
    menuItem(L, QStringLiteral("Çekin Bir Cari Hesaba Cirosunun Devri"))->trigger();
    // Three columns are packed into one number: 219 is status 2 (endorsed), endorsed to account 1,
    // source 9. Cancelling has to bring all three back to 0.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Cdurum * 100 + Ccirocari * 10 + Cekkaynak FROM Cek")).toInt(),
        219);
    EXPECT_EQ(L.currentValue(QStringLiteral("Duradi")).toString(), QStringLiteral("Ciro Edildi"));
    m.expect(QStringLiteral("Bu Çeki Buradan Düzeltemezsiniz !.."));
    pressKey(Qt::Key_F8);
    // The cheque is now endorsed and no longer in the portfolio, so handing it to a bank is
    // refused until the endorsement is cancelled.
    m.expect(
        QStringLiteral("Bu işlemi sadece portföydeki devir çekleri üzerinde yapabilirsiniz !.."));
    menuItem(L, QStringLiteral("Çekin Banka Tahsile Devri"))->trigger();
    m.expect(QStringLiteral("Dikkat !.. Ciro ettiğiniz çek tutarı cari hesabın devir bakiyesi "
                            "içindedir. Geri alınan çek tutarı kadar bir dekont girerek cari "
                            "hesabın bakiyesini düzenlemelisiniz. Bu işlem otomatik olarak "
                            "YAPILMAYACAKTIR !.."));
    menuItem(L, QStringLiteral("Devir Ciro İşleminin İptali"))->trigger();
    // The picker hook outlives this test, so it is cleared here. The checks that follow are
    // EXPECTs and cannot leave the function before it.
    CariSeciciKur(nullptr);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Cdurum * 100 + Ccirocari * 10 + Cekkaynak FROM Cek")).toInt(),
        0);
    // No movement is left behind, in line with the warning above: the endorsed amount is part of
    // the account's opening balance, and the user corrects that by hand.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar")).toInt(), 0);
    EXPECT_TRUE(m.allAnswered());
}

// A given cheque entered, edited and moved to another bank through the portfolio's keys: the
// issued-cheques totals follow it, and its delete takes it back off with its rows.
TEST_P(ChequePortfolio, AGivenChequeCarriesTheIssuedTotalOfItsBankThroughEditAndDelete) {
    // The second bank starts with an issued total of 0, so whatever it shows later comes from the
    // cheque moved to it.
    db().exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, Sube, "
                             "Dovcins, Kesilencek) VALUES (2, 'ZRT', 'Ziraat', '222', 'Merkez', "
                             "0, 0)"));
    ScriptedMessages m;
    TFcekler& L = ac();
    // The list's kind decides the kind of a new cheque, so it is switched before F7.
    L.Cektip->setCurrentIndex(0); // "Verilen Çek"
    const auto kesilen = [&](int Banka) {
        return scalar(
                   QStringLiteral("SELECT Kesilencek FROM Bankalar WHERE Sirano = %1").arg(Banka))
            .toDouble();
    };
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFceknew*>(d);
        EXPECT_EQ(F.LFistipi->text(), QStringLiteral("Verilen Çek"));
        temel(F);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_EQ(kesilen(1), 1000);
    // 182 packs movement kind 18 and direction 2: a given cheque debits the account.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tur * 10 + Islem FROM Carihar")).toInt(), 182);
    const struct {
        const char* Banka;
        double Tutar, Birinci, Ikinci;
    } adimlar[] = {{"AKB", 1200, 1200, 0}, {"ZRT", 1500, 0, 1500}};
    for (const auto& a : adimlar) {
        driveNextModal([&](QDialog* d) {
            auto& F = *static_cast<TFceknew*>(d);
            yaz(F.Ebankakod, QString::fromLatin1(a.Banka));
            F.ETutar->setValue(a.Tutar);
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F8);
        EXPECT_EQ(kesilen(1), a.Birinci) << a.Banka;
        EXPECT_EQ(kesilen(2), a.Ikinci) << a.Banka;
    }
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(kesilen(2), 0);
    for (const char* t : {"Cek", "Carihar", "Cekdurum", "Heskapat"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)).toInt(),
                  0)
            << t;
    // The account's debit is back at the 300 it had before the cheque, so the delete also undid
    // the movement's effect on the balance.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Borc FROM Carikart")).toDouble(), 300);
    EXPECT_TRUE(m.allAnswered());
}

// Under both settings a new cheque is posted at once (kind 5, its amount rounded, its due date)
// and its account closing opened; the posting is cancelled from the menu.
TEST_P(ChequePortfolio, ANewChequeIsPostedAndItsAccountClosedAtOnceAndItsPostingCancelled) {
    // An UPDATE on an empty table changes nothing, so a settings row is made first if there is
    // none.
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM Params")).toInt() == 0)
        db().exec(QStringLiteral("INSERT INTO Params (Cekgoster) VALUES (0)"));
    db().exec(QStringLiteral("UPDATE Params SET Otomuhasebe = 1, Kapatsoru = 1"));
    int kapatilan = 0;
    // Stands in for the account closing window and notes the account it is opened for; kapatilan
    // stays 0 if nobody asks for it.
    CariPenceresiKur(QStringLiteral("TFHeskapat"), [&](QWidget*, int Kart) { kapatilan = Kart; });
    MuhasebeFisiIstegi istek;
    // Takes the place of the real posting: it keeps a copy of the request for the checks below,
    // hands back slip number 55 and marks the cheque as posted, so the list can show its mark.
    MuhasebeIstegiKesiciKur([&](QWidget*, const MuhasebeFisiIstegi& i, int& Muhfisno) {
        istek = i;
        Muhfisno = 55;
        return ormo::db::markPosted(db(), CekMuhasebeIsareti(), i.BelgeSirano, Muhfisno);
    });
    int kopan = 0;
    // The counterpart for cancelling: it notes the document type and clears the mark that the
    // posting set.
    MuhasebeBaglantiKopariciKur([&](int BelgeTipi, int, int Belgesira, double) {
        kopan = BelgeTipi;
        ormo::db::clearPosted(db(), CekMuhasebeIsareti(), Belgesira);
    });
    // The hooks hold references to locals of this test, so they must be gone before those locals
    // are. A destructor does this on every way out, and birak is declared after the captured
    // variables and so is destroyed before them.
    struct Birak {
        ~Birak() {
            CariPenceresiKur(QStringLiteral("TFHeskapat"), {});
            MuhasebeIstegiKesiciKur({});
            MuhasebeBaglantiKopariciKur({});
        }
    } birak;
    ScriptedMessages m;
    TFcekler& L = ac();
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFceknew*>(d);
        temel(F);
        F.ETutar->setValue(1000.456);
        F.Evade->setDate(QDate(2026, 6, 30));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_EQ(istek.IslemTipi, 5);
    EXPECT_EQ(istek.AltTip, 2);
    // The entered 1000.456 is rounded to two decimals for the posting, giving 1000.46.
    EXPECT_DOUBLE_EQ(istek.OlmasiGerekenTutar, 1000.46);
    EXPECT_EQ(istek.VadeMetni, QStringLiteral("30.06.2026"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Muhasebe")).toString(), QStringLiteral("M"));
    // The closing window was opened for account 1 without any further key, straight after the
    // save.
    EXPECT_EQ(kapatilan, 1);
    m.expect(QStringLiteral("Bu Çek Muhasebeleştirilmiş !.."));
    // Ctrl+M asks for the posting by hand; a cheque that already carries the mark is refused.
    pressKey(Qt::Key_M, Qt::ControlModifier);
    m.expect(QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?.."), 1);
    menuItem(L, QStringLiteral("Muhasebe Fişi İptal"))->trigger();
    // The cancellation names the same document type, 5, as the posting did. The mark then
    // disappears from the current row.
    EXPECT_EQ(kopan, 5);
    EXPECT_TRUE(L.currentValue(QStringLiteral("Muhasebe")).toString().isEmpty());
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ChequePortfolio, TheShippedLayoutPrintsTheChequeWithItsAmountInWords) {
    QTemporaryDir dir;
    // The layouts are written to a temporary directory, which keeps the test away from any
    // installed reports and is removed with dir.
    SunulanRaporlariKur(Dm->DBK_Zodozezel, dir.path());
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                             "Dovbakiye) VALUES (2, 'C2', 'Tedarikçi', 0, 0, 0)"));
    const CekKaydi c = cekKaydet(2, 2000, QStringLiteral("Ç-77"), QStringLiteral("Garanti"));
    // The cheque is endorsed to account 2 directly in the table, so that the print has an endorsee
    // to name; Tedarikçi is looked for in the text below.
    db().exec(QStringLiteral("UPDATE Cek SET Ccirocari = 2"));
    // The stored credit is spoilt on purpose. The 2000 expected at the end can then only come from
    // a recalculation.
    db().exec(QStringLiteral("UPDATE Carikart SET Alacak = 0 WHERE Crsirano = 1"));
    ormo::report::Report rapor;
    ASSERT_TRUE(RaporDosyasiniYukle(rapor, dir.filePath(QStringLiteral("Raporlar/Cek.frf"))));
    // The variables, among them the amount in words, have to be set before prepare() builds the
    // pages from them.
    CekBasimiHazirla(db(), rapor, c.Csirano);
    EXPECT_EQ(ormo::report::globalVariables().value(QStringLiteral("Tutyazi")).toString(),
              QStringLiteral("İkiBinTLirası"));
    const QString metin = pdfText(rapor.prepare(), dir.filePath(QStringLiteral("cek.pdf")));
    for (const char* parca : {"Ç-77", "Müşteri", "Garanti", "İkiBinTLirası", "Tedarikçi"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << metin.toStdString();
    // The print recomputed the account's balance from its movements.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1")).toDouble(),
              2000);
}

// The endorsement check mends a received cheque out of the endorsed status that still names its
// endorsement, the movement going only when the user says so; the status repair takes each
// listed cheque's status from its last history row.
TEST_P(ChequePortfolio, TheEndorsementCheckAndTheStatusRepairMendLeftovers) {
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                             "Dovbakiye) VALUES (2, 'C2', 'Tedarikçi', 0, 0, 0)"));
    const CekKaydi c = cekKaydet(2, 400);
    // A leftover endorsement movement on account 2 that the cheque still names.
    CariHareket h;
    CariharTemizle(h);
    h.Crsirano = 2;
    h.Tur = 29;
    h.Islem = 2;
    h.Miktar = 400;
    // The save debits account 2 by 400 and gives h its movement number, which the cases below
    // write into the cheque.
    CariHareketServisi(db()).CariHareketKaydet(h, 1);
    const auto bag = [&] {
        // Packs account and movement into one number: account 2 with movement 1 gives 2001. The
        // query names no cheque, so it relies on there being a single one until the loop is over.
        return scalar(QStringLiteral("SELECT Ccirocari * 1000 + Ccirochar FROM Cek")).toInt();
    };
    const auto borc2 = [&] {
        return scalar(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 2")).toDouble();
    };
    const struct {
        int Cdurum;
        bool Hareket;    // the movement still stands
        int Yanit;       // the answer to the question, 0 none asked
        const char* Red; // the refusal, nullptr none
        int Bag;         // Ccirocari * 1000 + Ccirochar after, -1 both kept
        double Borc;     // account 2's debit after
    } durumlar[] = {
        {2, true, 0, "Bu Çek Durumu İle İlgili Bir Hata Bulunamadı !..", -1, 400},
        {0, true, 2, nullptr, 0, 400},
        {0, false, 0, "Bu Çek Durumu İle İlgili Bir Hata Bulunamadı !..", 0, 400},
        {0, true, 1, nullptr, 0, 0},
    };
    TFcekler& L = ac();
    for (const auto& d : durumlar) {
        // Earlier cases may have cleared the links, so every case sets them anew.
        db().exec(QStringLiteral("UPDATE Cek SET Cdurum = %1, Ccirocari = 2, Ccirochar = %2")
                      .arg(d.Cdurum)
                      .arg(h.Cariharkod));
        // Only the cheque's links are cleared here; the movement row and its debit stay, and the
        // check finds nothing because it starts from the links.
        if (!d.Hareket)
            db().exec(QStringLiteral("UPDATE Cek SET Ccirocari = 0, Ccirochar = 0"));
        ScriptedMessages m;
        if (d.Yanit)
            m.expect(QStringLiteral("Cari Hareketde Bir Ciro Kalıntısı Görünüyor. Bu Hareketi "
                                    "Silmek İstermisiniz ?.. (Cari Hesap Bakiyesi Değişecek)."),
                     d.Yanit);
        if (d.Red)
            m.expect(QString::fromUtf8(d.Red));
        menuItem(L, QStringLiteral("Çek Ciro Kontrolü"))->trigger();
        EXPECT_TRUE(m.allAnswered()) << d.Yanit;
        EXPECT_EQ(bag(), d.Bag < 0 ? 2000 + h.Cariharkod : d.Bag) << d.Yanit;
        EXPECT_EQ(borc2(), d.Borc) << d.Yanit;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Tur = 29")).toInt(), 0);

    // The repair: the last history row (0 to 3) gives the status, a 3 to 4 row its holding bank;
    // a cheque without history is left alone.
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 5"));
    // Row 90 takes the cheque from 0 to 3, so 3 is the status to restore. Row 91 belongs to cheque
    // 77 and must not affect that; it goes from 3 to 4 with Takbanka 0, and the repair has to fill
    // in bank 1.
    db().exec(QStringLiteral("INSERT INTO Cekdurum (Sirano, Ceksirano, Eskidurum, Yenidurum, "
                             "Tahbanka, Takbanka) VALUES (90, %1, 0, 3, 0, 1), (91, 77, 3, 4, 1, "
                             "0)")
                  .arg(c.Csirano));
    const CekKaydi yalniz = cekKaydet(2, 10);
    // Saving leaves a history row, so it is removed to get a cheque without any. Its status 8 must
    // then survive the repair.
    db().exec(QStringLiteral("DELETE FROM Cekdurum WHERE Ceksirano = %1").arg(yalniz.Csirano));
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 8 WHERE Csirano = %1").arg(yalniz.Csirano));
    // The repair works through the listed cheques, so the list has to be reloaded to take in the
    // second one.
    L.refresh();
    menuItem(L, QStringLiteral("Çeklerin Durumlarını Kontrol Et"))->trigger();
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Cdurum FROM Cek WHERE Csirano = %1").arg(c.Csirano)).toInt(),
        3);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Cdurum FROM Cek WHERE Csirano = %1").arg(yalniz.Csirano))
            .toInt(),
        8);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Takbanka FROM Cekdurum WHERE Sirano = 91")).toInt(), 1);
    // The repair walks the list, and afterwards the window has to stand on the first row again.
    EXPECT_EQ(L.currentValue(QStringLiteral("Csirano")).toInt(),
              L.rows().value(0, QStringLiteral("Csirano")).toInt());
}

// TEST_P only defines the tests; they run once parameters are supplied for the suite, so each of
// the two fixtures needs its own line here.
ORMO_COMPANY_BACKENDS(ChequeDialog);
ORMO_COMPANY_BACKENDS(ChequePortfolio);
