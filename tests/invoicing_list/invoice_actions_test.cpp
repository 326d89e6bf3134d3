/*
 * Runs the actions of the invoice list on an invoice saved by satis(): closing by cash, transfer
 * or in bulk, posting to the ledger, cancelling and restoring, type colours and the two checks. A
 * test opens the list on the invoice with liste(), queues the expected messages and the callback
 * for the next modal dialog, and then presses the shortcut. Both must be set beforehand, since the
 * key press returns after the dialog has closed. Results are read from the tables, mostly as the
 * balance of account 1 and the number of movements left.
 */
#include "accounts/windows/komsu_bolumler.h"
#include "accounts/windows/tfcariharnew.h"
#include "cashbank/windows/tfbanharnew.h"
#include "cheques/windows/tfcekrenk.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_tipleri.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffaturakapat.h"
#include "ledger/windows/muhasebe_kesicileri.h"
#include "ledger/windows/tfmuhfisnew.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "list_fixture.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/schema/database_catalogue.h"
#include "stock/stokkart_record.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// What a ledger item answers while no ledger handler is installed.
const QString kKullanilamaz = QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..");
const QString kKapatildi = QStringLiteral("Fatura Kapatıldı !..");

// A company with one bank, one cash desk and one stock card, each with key 1, and with the
// ledger's handlers emptied so that a test must install them itself.
class InvoiceActions : public InvoiceListTest {
protected:
    void SetUp() override {
        InvoiceListTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tables the closing dialogs need beyond those the base fixture creates.
        createTables(SirketVeritabaniSemasi(),
                     {"Kktaksit", "Bankalar", "Bankahar", "Bhartip", "Bankakomisyon", "Genelgid",
                      "Genelgel", "Gidertur", "Gelirtur", "Kasaizin", "Hesplan", "Dovizler"});
        db().exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, "
                                 "Dovcins, Yatan, Cekilen, Kkartbak) VALUES (1, 'AKB', "
                                 "'Akbank', '111', 0, 0, 0, 0)"));
        db().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES "
                                 "(1, 'TL', 'Merkez', 0)"));
        // A process-wide setting, not part of the company's database, so TearDown has to put it
        // back to 0.
        ProgramAyarlari.Defkasa = 1;
        ormo::db::Query ekle(db(), StokkartEkleSql());
        StokKartBilgi k;
        StokkartTemizle(k);
        // satis() sells this card, and the cancel test follows its Satilan.
        k.Stsirano = 1;
        k.Stokkod = QStringLiteral("S1");
        k.Stokadi = QStringLiteral("Kalem");
        k.Birim = QStringLiteral("ADET");
        StokkartYaz(ekle, k, 1);
        // The list's side of the ledger items, without the ledger's dialogs (tested with the
        // ledger).
        MuhasebeIstegiKesiciKur({});
        MuhasebeFisiKesiciKur({});
        MuhasebeBaglantiKopariciKur({});
        MuhasebeFisiBasiciKur({});
    }
    void TearDown() override {
        ProgramAyarlari.Defkasa = 0;
        InvoiceListTest::TearDown();
    }
    // A sales invoice of 4 pieces at 25 plus VAT 18, saved as the invoice window saves it.
    int satis() {
        FaturaBilgi f;
        FaturaTemizle(f);
        ormo::db::Query tip(db());
        FaturaTipleriniAc(tip);
        // Goes on to the row of type 2, the sales invoice; the query must stand on that row when
        // FaturaTipYukle copies its settings into f.
        while (!tip.eof() && tip.asInt(QStringLiteral("Fattip")) != 2)
            tip.next();
        FaturaTipYukle(tip, f);
        f.Crsirano = 1;
        f.Fdepo = 1;
        f.Fbelgeno = QStringLiteral("S-1");
        f.Ftarih = QDateTime(today_, QTime(0, 0));
        f.Fvade = QDateTime(today_.addDays(30), QTime(0, 0));
        // The header's amounts must match the single line below: 4 x 25 = 100, VAT 18, together
        // 118. The check of line totals compares Faratoplam with the lines' sum.
        f.Faratoplam = 100;
        f.Fkdvtop = 18;
        f.Ftutar = 118;
        f.Okunan.Crsirano = 1;
        f.Okunan.Fdepo = 1;
        FaturaKayit kayit;
        kayit.KayitTipi = 1;
        DfatsatirSatiri s;
        s.Dfsatirno = 1;
        s.Dfstsirano = 1;
        s.Dfmiktar = 4;
        s.Dfasilmik = 4;
        s.Dfbirim = QStringLiteral("ADET");
        s.Dffiyat = 25;
        s.Dfaratutar = 100;
        s.Dfkdvoran = 18;
        s.Dfkdvtutar = 18;
        s.Dftutar = 118;
        kayit.Satirlar = {s};
        // The save writes the new key into f, which is where the return value comes from.
        FaturaKaydet(db(), f, kayit);
        return f.Sirano;
    }
    // Opens a new list each time, replacing the one from an earlier call, so references from
    // before are no longer valid. The grid gets the focus because the shortcuts are pressed there.
    TFFatura& liste(int Sirano) {
        list_ = std::make_unique<TFFatura>();
        EXPECT_TRUE(showActive(list_.get()));
        EXPECT_TRUE(list_->FaturaBul(Sirano));
        list_->DbFatura->setFocus();
        return *list_;
    }
    // Has no WHERE, so it fits tests with a single invoice in Fatura.
    QVariant fatura(const char* alan) {
        return scalar(QStringLiteral("SELECT %1 FROM Fatura").arg(QString::fromLatin1(alan)));
    }
    // Debit less credit of account 1: 118 while the sale is unpaid, 0 once it is closed.
    double bakiye() {
        return scalar(QStringLiteral("SELECT Borc - Alacak FROM Carikart WHERE Crsirano = 1"))
            .toDouble();
    }
    int say(const char* tablo) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tablo)).toInt();
    }
    // The next movement dialog saved under voucher number Fisno.
    static void hareketKaydet(const QString& Fisno) {
        // Fisno is captured by value because the callback runs when the dialog opens, after this
        // function has returned.
        driveNextModal([Fisno](QDialog* d) {
            auto* F = qobject_cast<TFCariharnew*>(d);
            ASSERT_NE(F, nullptr);
            F->EFisno->setText(Fisno);
            pressKey(Qt::Key_F9);
        });
    }
    // The bulk closing window of invoice Sirano from the list, driven by `islem`.
    void topluKapatma(int Sirano, const std::function<void(TFFaturakapat*)>& islem) {
        liste(Sirano);
        driveNextModal([islem](QDialog* d) {
            auto* F = qobject_cast<TFFaturakapat*>(d);
            ASSERT_NE(F, nullptr);
            islem(F);
        });
        // Returns after the window has closed, so islem may refer to the caller's local variables.
        pressKey(Qt::Key_T, Qt::ControlModifier);
    }
    // In order of due date, so the instalments of an earlier collection come before those of a
    // later one.
    QList<double> taksitler() {
        QList<double> l;
        ormo::db::Query q(db(), QStringLiteral("SELECT Tutar FROM Kktaksit ORDER BY Vade"));
        for (q.open(); !q.eof(); q.next())
            l << q.asDouble(QStringLiteral("Tutar"));
        return l;
    }

    // Kept by the fixture so that the window outlives liste() and can be asked after the keys are
    // pressed.
    std::unique_ptr<TFFatura> list_;
};

TEST_P(InvoiceActions, CashClosingMarksTheInvoiceAndTheSameKeysUndoIt) {
    const int s = satis();
    ASSERT_EQ(bakiye(), 118);
    ScriptedMessages m;
    liste(s);
    // The dialog must come up already filled with the invoice's full total and its account, so F9
    // alone is enough to save.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFCariharnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_DOUBLE_EQ(F->EMiktar->value(), 118);
        EXPECT_EQ(F->ECarikod->text(), QStringLiteral("120.001"));
        pressKey(Qt::Key_F9);
    });
    m.expect(kKapatildi);
    pressKey(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(fatura("Kapanmis").toString(), QStringLiteral("K"));
    EXPECT_EQ(fatura("Kapanan").toDouble(), 118);
    // The invoice keeps the key of the movement that closed it. That movement carries Degis 3, and
    // undoing the closing finds its way back through this key.
    const int kapatan = fatura("Fkapatcrhar").toInt();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Degis FROM Carihar WHERE Cariharkod = :K"),
                     {{QStringLiteral("K"), kapatan}})
                  .toInt(),
              3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Carihar WHERE Cariharkod = :K"),
                     {{QStringLiteral("K"), kapatan}})
                  .toString(),
              QStringLiteral("Zeytin Ltd,S-1 Nolu Fat.Kapanışı"));
    EXPECT_EQ(say("Kasahar"), 1);
    EXPECT_EQ(bakiye(), 0);
    // The list itself has read the row again, not just the table changed.
    EXPECT_EQ(list_->currentValue(QStringLiteral("Kapanmis")).toString(), QStringLiteral("K"));

    // The 1 answers the question with yes; the same shortcut then undoes the closing.
    m.expect(QStringLiteral("Bu Fatura kapatılmıştır !.. Geri Almak İstiyor musunuz ?.."), 1)
        .expect(QStringLiteral("Fatura Kapatma Geri Alındı."));
    pressKey(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(fatura("Kapanmis").toString().isEmpty());
    EXPECT_EQ(fatura("Fkapatcrhar").toInt(), 0);
    // The movement left is the sale's own; the closing's account and cash movements are both gone,
    // and the balance is back at 118.
    EXPECT_EQ(say("Carihar"), 1);
    EXPECT_EQ(say("Kasahar"), 0);
    EXPECT_EQ(bakiye(), 118);
}

TEST_P(InvoiceActions, TransferClosingWritesItsBankMovementWithTheAccountMovement) {
    const int s = satis();
    ScriptedMessages m;
    liste(s);
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFBanharnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->ECarikod->text(), QStringLiteral("120.001"));
        // The bank is the one thing the dialog cannot take from the invoice, so its code is typed
        // before saving.
        F->EBankakod->setFocus();
        typeText(QStringLiteral("AKB"));
        pressKey(Qt::Key_F9);
    });
    m.expect(kKapatildi);
    pressKey(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tur FROM Bankahar")).toInt(), 4);
    // Crharno leads from the bank movement to the account movement, and the invoice's Fkapatcrhar
    // must name that same movement, so all three records are tied together.
    const int crhar = scalar(QStringLiteral("SELECT Crharno FROM Bankahar")).toInt();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tur FROM Carihar WHERE Cariharkod = :K"),
                     {{QStringLiteral("K"), crhar}})
                  .toInt(),
              48);
    EXPECT_EQ(fatura("Fkapatcrhar").toInt(), crhar);
    EXPECT_EQ(bakiye(), 0);
}

TEST_P(InvoiceActions, TheClosingMovementPostsIsRefusedIsCancelledAndIsCut) {
    createTables(SirketVeritabaniSemasi(), {"Fishead", "Fissat", "Kdvtan"});
    createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"DMuhfis"}, true);
    // The accounts of the voucher: the cash desk points to 100.01 through Muhsira, and the account
    // card to 120.01 through Muhsatkod.
    db().exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, "
                             "'100.01', 'Merkez Kasa'), (2, '120.01', 'Müşteri')"));
    db().exec(QStringLiteral("UPDATE Carikart SET Muhsatkod = '120.01'"));
    db().exec(QStringLiteral("UPDATE Kasa SET Muhsira = 1"));
    const int s = satis();
    ScriptedMessages m;
    liste(s);
    // An open invoice has no closing movement that could be posted, so Ctrl+H refuses.
    m.expect(QStringLiteral("Bu Fatura Kapatılmamış !.. Muhasebeleştiremezsiniz !.."));
    pressKey(Qt::Key_H, Qt::ControlModifier);
    driveNextModal([](QDialog*) { pressKey(Qt::Key_F9); });
    m.expect(kKapatildi);
    pressKey(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    const int kapatan = fatura("Fkapatcrhar").toInt();
    // Reads a field of the closing movement afresh on each call, since posting, cancelling and
    // cutting change the same row in turn.
    const auto hareket = [&](const char* alan) {
        return scalar(QStringLiteral("SELECT %1 FROM Carihar WHERE Cariharkod = :K")
                          .arg(QString::fromLatin1(alan)),
                      {{QStringLiteral("K"), kapatan}});
    };

    // SetUp emptied the ledger's handlers; this test needs the real ones from here on and empties
    // them again at its end.
    MuhasebeKesicileriniKur();
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMuhFisNew*>(d);
        ASSERT_NE(F, nullptr);
        const ormo::ui::GridModel& g = F->DbMuhfis->gridModel();
        // One row debits the cash desk with 118 and the other belongs to the account. Fatal,
        // because both rows are read below.
        ASSERT_EQ(g.rowCount(), 2);
        EXPECT_EQ(g.value(0, QStringLiteral("Hesapkod")).toString(), QStringLiteral("100.01"));
        EXPECT_DOUBLE_EQ(g.value(0, QStringLiteral("Borc")).toDouble(), 118);
        EXPECT_EQ(g.value(1, QStringLiteral("Hesapkod")).toString(), QStringLiteral("120.01"));
        EXPECT_TRUE(F->BKaydet->isEnabled());
        // The saved voucher's print follows the save.
        driveNextModal([](QDialog* p) {
            EXPECT_NE(qobject_cast<TRMuhfisbasim*>(p), nullptr);
            pressKey(Qt::Key_Escape);
        });
        // Pressed after the callback for the print window is set, as the save opens that window
        // before it returns.
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(hareket("Muhasebe").toString(), QStringLiteral("M"));
    const int v = hareket("Muhfisno").toInt();
    // The movement keeps the voucher's key in Muhfisno, which is how the cancel below finds the
    // voucher.
    EXPECT_EQ(v, scalar(QStringLiteral("SELECT Sirano FROM Fishead")).toInt());

    // A movement that is already posted cannot be posted again until its voucher is cancelled.
    m.expect(QStringLiteral("Önce Kapatılmış Hareketin Muhasebe Fişini İptal Edin !.."));
    pressKey(Qt::Key_H, Qt::ControlModifier);
    // The voucher number in the second text is read from Fishead now, while the voucher still
    // exists; after the click there is no row to read it from.
    m.expect(QStringLiteral("Kapatma Hareketinin Muhasebe Fişini İptal Etmek İstediğinize Emin "
                            "misiniz ?.."),
             1)
        .expect(scalar(QStringLiteral("SELECT Yevmiyeno FROM Fishead")).toString() +
                QStringLiteral(" Yevmiye Nolu Muhasebe Fişi Silindi !.."));
    list_->KapatmaFisiIptalClick();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(hareket("Muhasebe").toString().isEmpty());
    EXPECT_EQ(say("Fishead"), 0);

    // Cutting the link keeps the voucher for the user to correct by hand.
    db().exec(QStringLiteral("UPDATE Carihar SET Muhasebe = 'M', Muhfisno = 9 WHERE Cariharkod = "
                             ":K"),
              {{QStringLiteral("K"), kapatan}});
    // Fishead is empty by now, so the 9 written above names no voucher there. Cutting has to work
    // from the movement alone and clear its Muhasebe and Muhfisno.
    m.expect(QStringLiteral("Kapatma Hareketinin Muhasebe Bağlantısını Koparmak İstediğinize Emin "
                            "misiniz ?.."),
             1)
        .expect(QStringLiteral("Muhasebe Bağlantısı Kesildi. Muhasebe Fişini Ayrıca Elle "
                               "Düzenlemeyi Unutmayın."));
    list_->KapatmaBaglantisiKesClick();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(hareket("Muhasebe").toString().isEmpty());
    EXPECT_EQ(hareket("Muhfisno").toInt(), 0);
    MuhasebeIstegiKesiciKur({});
    MuhasebeFisiKesiciKur({});
    MuhasebeBaglantiKopariciKur({});
}

TEST_P(InvoiceActions, BulkWindowSplitsCardCollectionsAndTheirDeleteTakesTheInstalments) {
    const int s = satis();
    ScriptedMessages m;
    topluKapatma(s, [&](TFFaturakapat* F) {
        EXPECT_EQ(F->LTutar->text(), QStringLiteral("118,00"));
        EXPECT_EQ(F->LCari->text(), QStringLiteral("120.001 - Zeytin Ltd"));
        // Without a bank the card collection is refused. The bank's key is set in LBanka right
        // after, and the same button then works.
        m.expect(QStringLiteral("Bankayı seçmelisiniz."));
        F->BTaksitEkle->click();
        F->LBanka->setText(QStringLiteral("1"));
        struct Cekim {
            double Tutar;
            int Sayi;
            QDate Baslangic;
        };
        // Both amounts do not divide evenly: 1000 in 3 gives 333, 333, 334 and 10 in 4 gives 2, 2,
        // 2, 4, whole amounts with the rest in the last. The second starts on a 31st to reach
        // months that are shorter.
        for (const Cekim& c :
             {Cekim{1000, 3, QDate(2026, 5, 10)}, Cekim{10, 4, QDate(2027, 1, 31)}}) {
            F->ECekilen->setValue(c.Tutar);
            F->ETaksitsay->setValue(c.Sayi);
            F->EBastar->setDate(c.Baslangic);
            // The instalment button opens a movement dialog, so its callback is renewed in each
            // round. The number of instalments serves as the voucher number, which keeps the two
            // apart.
            hareketKaydet(QString::number(c.Sayi));
            F->BTaksitEkle->click();
        }
        EXPECT_EQ(F->DbTaksit->gridModel().rowCount(), 7);
        EXPECT_EQ(F->DbTahsilat->gridModel().rowCount(), 2);
        EXPECT_EQ(taksitler(), (QList<double>{333, 333, 334, 2, 2, 2, 4}));
        // Starting on 31 January 2027, the four due dates end on 30 April, the last day of a
        // shorter month.
        EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(Vade) FROM Kktaksit")).toDouble(),
                  ormo::db::toSerial(QDate(2027, 4, 30)));
        // February has no 31st, so that instalment falls on the 28th.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Kktaksit WHERE Vade = :V"),
                         {{QStringLiteral("V"), ormo::db::toSerial(QDate(2027, 2, 28))}})
                      .toInt(),
                  1);

        // The first card collection goes with its three instalments.
        F->Sayfalar->setCurrentIndex(0);
        // Looked up by amount, so the test does not depend on the order of the collections.
        F->DbTahsilat->setCurrentRow(
            F->DbTahsilat->gridModel().findRow(QStringLiteral("Miktar"), 1000.0));
        m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
        F->BSil->click();
        EXPECT_EQ(F->DbTahsilat->gridModel().rowCount(), 1);
        // 7 - 3 = 4: the instalments of the second collection stay.
        EXPECT_EQ(F->DbTaksit->gridModel().rowCount(), 4);
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(taksitler(), (QList<double>{2, 2, 2, 4}));
    // Neither the collections nor the delete have marked the invoice as closed.
    EXPECT_TRUE(fatura("Kapanmis").toString().isEmpty());
}

// Two collections close one invoice in parts: both carry the invoice's number and the closing's
// description as the window put them in.
TEST_P(InvoiceActions, BulkWindowTakesTwoCollectionsUnderTheInvoicesNumber) {
    const int s = satis();
    ScriptedMessages m;
    topluKapatma(s, [&](TFFaturakapat* F) {
        // 18 + 100 make up the invoice's 118. The second dialog must accept the voucher number S-1
        // although the first collection already carries it.
        for (double tutar : {18.0, 100.0}) {
            driveNextModal([tutar](QDialog* d) {
                auto* H = qobject_cast<TFCariharnew*>(d);
                ASSERT_NE(H, nullptr);
                EXPECT_EQ(H->EFisno->text(), QStringLiteral("S-1"));
                EXPECT_EQ(H->EAciklama->text(), QStringLiteral("S-1 Nolu Fat.Kapanışı"));
                H->EMiktar->setValue(tutar);
                pressKey(Qt::Key_F9);
                EXPECT_FALSE(H->isVisible()) << "the collection was refused";
                // A refused save leaves the dialog open. Rejecting it lets the click return, so
                // the test fails instead of hanging.
                if (H->isVisible())
                    H->reject();
            });
            F->BEkle->click();
        }
        EXPECT_EQ(F->DbTahsilat->gridModel().rowCount(), 2);
        pressKey(Qt::Key_Escape);
    });
    EXPECT_TRUE(m.allAnswered());
    // Number, description and Degis stand in one condition, so a collection that lost any of them
    // is not counted.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Degis = 3 AND "
                                    "Carifisno = 'S-1' AND Aciklama = 'S-1 Nolu Fat.Kapanışı'"))
                  .toInt(),
              2);
    EXPECT_EQ(bakiye(), 0);
}

// The actions that change an invoice ask for the right to edit invoices and say so when the
// user lacks it.
TEST_P(InvoiceActions, ActionsThatChangeTheInvoiceRefuseWithoutTheEditRight) {
    const int s = satis();
    rights(QStringLiteral("110111111"));
    ScriptedMessages m;
    liste(s);
    const QString yetkisiz =
        QStringLiteral("Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ALI ,Yetki Kodu : "
                       "Fatura");
    // Each key is pressed with its own expected message, and the trace names the key that failed.
    for (Qt::Key k :
         {Qt::Key_K, Qt::Key_D, Qt::Key_V, Qt::Key_N, Qt::Key_T, Qt::Key_I, Qt::Key_S, Qt::Key_B}) {
        SCOPED_TRACE(QKeySequence(Qt::CTRL | k).toString().toStdString());
        m.expect(yetkisiz);
        list_->DbFatura->setFocus();
        pressKey(k, Qt::ControlModifier);
        EXPECT_TRUE(m.allAnswered());
    }
    // This action is reached through its text. If it were missing the loop would pass without a
    // word, but the count of nine messages below, eight keys and this action, would not.
    for (QAction* a : list_->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Gümrük Bilgileri")) {
            m.expect(yetkisiz);
            a->trigger();
        }
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(m.shown().size(), 9u);
    EXPECT_TRUE(fatura("Kapanmis").toString().isEmpty());
    EXPECT_TRUE(fatura("Iptal").toString().isEmpty());
    // The one movement is the sale's own, so none of the refused actions has written anything.
    EXPECT_EQ(say("Carihar"), 1);
}

// "Fatura Tip Renkleri" stores the type colours and the switch, and the list paints with them.
TEST_P(InvoiceActions, TheTypeColoursSavedFromTheListColourItsRows) {
    const int s = satis();
    TumPencereleriKaydet();
    ScriptedMessages m;
    TFFatura& L = liste(s);
    // The switch must be off beforehand, or the check after the dialog would prove nothing.
    EXPECT_FALSE(L.Secenekler.Fatrenk);
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFCekrenk*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->Mod, 3);
        // Takes the dialog's preset colours, turns the switch on and saves both with F9.
        F->Bilkdeger->click();
        F->CKullan->setChecked(true);
        pressKey(Qt::Key_F9);
    });
    for (QAction* a : L.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Fatura Tip Renkleri"))
            a->trigger();
    // The open list has taken over the new switch itself; it is not built again.
    EXPECT_TRUE(L.Secenekler.Fatrenk);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fatrenk FROM Params")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Renk FROM Fattip WHERE Fattip = 2")).toInt(), 12639424);
    EXPECT_TRUE(L.FaturaBul(s));
    // The sale is of type 2, so its row carries the colour just stored for that type in Fattip.
    EXPECT_EQ(L.currentValue(QStringLiteral("Renk")).toInt(), 12639424);
}

TEST_P(InvoiceActions, CancelKeepsTheLinesWithoutMovementsAndRestoreGivesNewOnes) {
    const int s = satis();
    // The movement keys from before the cancel, kept to show that the restore does not bring the
    // old ones back.
    const int cari = fatura("Fcrhar").toInt();
    const int stok = scalar(QStringLiteral("SELECT Fsstharno FROM Fatsatir")).toInt();
    ScriptedMessages m;
    liste(s);
    m.expect(QStringLiteral("Bu Faturayı İptal Etmek İstediğinize Emin misiniz ?.."), 1)
        .expect(QStringLiteral("Fatura İptal Edildi."));
    pressKey(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(fatura("Iptal").toString(), QStringLiteral("x"));
    // Cancelling deletes the account and stock movements but keeps the invoice line, whose link
    // Fsstharno goes to 0. The sold quantity and the balance fall back to 0 with them.
    EXPECT_EQ(say("Carihar"), 0);
    EXPECT_EQ(say("Stokhar"), 0);
    EXPECT_EQ(say("Fatsatir"), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fsstharno FROM Fatsatir")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Satilan FROM Stokkart")).toDouble(), 0);
    EXPECT_EQ(bakiye(), 0);

    m.expect(QStringLiteral("Bu Fatura İptal Edilmiştir !.. Kapatamazsınız !.."));
    pressKey(Qt::Key_K, Qt::ControlModifier);
    m.expect(QStringLiteral("Bu Fatura İptal Edilmiştir !.. Geri Almak İstiyor musunuz ?.."), 1)
        .expect(QStringLiteral("Fatura Geri Alındı."));
    pressKey(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(fatura("Iptal").toString().isEmpty());
    // Checked against 0 as well as the old key, since a link left empty would also differ from the
    // old one.
    EXPECT_NE(fatura("Fcrhar").toInt(), 0);
    EXPECT_NE(fatura("Fcrhar").toInt(), cari);
    const int yeniStok = scalar(QStringLiteral("SELECT Fsstharno FROM Fatsatir")).toInt();
    EXPECT_NE(yeniStok, 0);
    EXPECT_NE(yeniStok, stok);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Satilan FROM Stokkart")).toDouble(), 4);
    EXPECT_EQ(bakiye(), 118);
}

TEST_P(InvoiceActions, LedgerItemsRefuseOrSayTheLedgerIsNotThere) {
    const int s = satis();
    // One case: the two marks set on the invoice, the key pressed with Ctrl, and the message due.
    // A null Mesaj means the item got past its own checks and met the missing ledger handler.
    struct Durum {
        const char* Muhasebe;
        const char* Kapanmis;
        Qt::Key Tus;
        const char* Mesaj;
    };
    const Durum durumlar[] = {
        {"", "", Qt::Key_M, nullptr}, // the posting window is the ledger's
        {"M", "", Qt::Key_M, "Bu Fatura Muhasebeleştirilmiş !.."},
        {"", "", Qt::Key_Y, "Bu Fatura Muhasebeleştirilmemiş !.."},
        {"M", "", Qt::Key_Y, nullptr},
        {"", "", Qt::Key_P, "Bu Fatura Muhasebeleştirilmemiş !.."},
        {"", "", Qt::Key_H, "Bu Fatura Kapatılmamış !.. Muhasebeleştiremezsiniz !.."},
        {"M", "", Qt::Key_I, "Bu Fatura Muhasebeleştirilmiş !.."},
        {"", "K", Qt::Key_I, "Bu Fatura Kapatılmış !.. İptal Edemezsiniz !.."},
    };
    ScriptedMessages m;
    for (const Durum& d : durumlar) {
        db().exec(QStringLiteral("UPDATE Fatura SET Muhasebe = :M, Kapanmis = :K"),
                  {{QStringLiteral("M"), QString::fromLatin1(d.Muhasebe)},
                   {QStringLiteral("K"), QString::fromLatin1(d.Kapanmis)}});
        // The list is opened anew in each case so that it reads the marks just written.
        liste(s);
        // The messages hold Turkish letters and are read as UTF-8; the marks are plain ASCII, so
        // Latin-1 does for them.
        m.expect(d.Mesaj ? QString::fromUtf8(d.Mesaj) : kKullanilamaz);
        pressKey(d.Tus, Qt::ControlModifier);
        EXPECT_TRUE(m.allAnswered()) << d.Tus;
    }
    // Whatever the case, no key may have added a movement or cancelled the invoice.
    EXPECT_EQ(say("Carihar"), 1);
    EXPECT_TRUE(fatura("Iptal").toString().isEmpty());
}

TEST_P(InvoiceActions, ChecksFindInvoicesWithoutTheirMovementOrWithOtherLineTotals) {
    const int s = satis();
    // 100.5 rounds to 100 as the lines' 100 does; 102 does not, nor does an invoice of no line.
    invoice(20, 2, 1, today_, 50, {{QStringLiteral("Faratoplam"), 0}});
    ScriptedMessages m;
    TFFatura& l = liste(s);
    m.expect(QStringLiteral("Tüm Hareketler Bulunamadı !.."));
    l.CariHareketKontrolClick();
    // Invoice 20 was written without an account movement, and the check leaves the list standing
    // on it.
    EXPECT_EQ(l.currentKey().toInt(), 20);
    // The case 100.5 depends on halves going to the even number: 100 matches the lines, while
    // rounding up would give 101 and list the sale too. Invoice 20 turns up both times, as it has
    // no lines.
    for (auto [aratoplam, listelenen] :
         {std::pair{100.5, QList<int>{20}}, std::pair{102.0, QList<int>{s, 20}}}) {
        db().exec(QStringLiteral("UPDATE Fatura SET Faratoplam = :A WHERE Sirano = :S"),
                  {{QStringLiteral("A"), aratoplam}, {QStringLiteral("S"), s}});
        l.FaturaKontrolClick();
        QList<int> satirlar;
        for (int r = 0; r < l.rows().rowCount(); ++r)
            satirlar << l.rows().value(r, QStringLiteral("Sirano")).toInt();
        // Sorted so that the list's own order does not matter; the expected lists are written in
        // ascending order, with the sale's key below 20.
        std::sort(satirlar.begin(), satirlar.end());
        EXPECT_EQ(satirlar, listelenen) << aratoplam;
    }
    // With invoice 20 gone, the sale is left, and its movement exists, so the same check now
    // reports that all is complete.
    db().exec(QStringLiteral("DELETE FROM Fatura WHERE Sirano = 20"));
    m.expect(QStringLiteral("Tüm Hareketler Tamam."));
    l.CariHareketKontrolClick();
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(InvoiceActions);

} // namespace
