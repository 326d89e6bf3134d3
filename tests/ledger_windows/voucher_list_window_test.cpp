// The voucher list driven by keys: F7 with a chosen type, F8, F6, F4 and F3 through the manual
// entry and the archive, the search in the sorted column; the faulty-voucher window with its
// clean-up and "Düzelt"; the closing and opening vouchers generated in the entry, the other
// company chosen in its dialog, and that dialog's refusals.

#include "read_back.h"
#include "voucher_entry_keys.h"
#include "voucher_list_fixture.h"

#include "exchange/windows/exchange_windows.h"
#include "exchange/windows/tfdigerfirmayagonder.h"
#include "ledger/hesplan_table.h"
#include "ledger/windows/tfmuhasebefis.h"
#include "ledger/windows/tfmuhhatalifis.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "shell/schema/company_entry_tables.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Compares the whole text of each action at the top level of the menu; submenus are not entered. A
// caption that is not found is recorded as a failure that does not end the test by itself, and
// gives null.
QAction* eylem(QMenu* menu, const QString& baslik) {
    for (QAction* a : menu->actions())
        if (a->text() == baslik)
            return a;
    ADD_FAILURE() << "no menu item " << baslik.toStdString();
    return nullptr;
}

// Keeps one list window per test over the vouchers written by the helpers fis, header and stored,
// and adds other companies through firma. A test queues the script of a modal dialog with
// driveNextModal before the key or menu item that opens it, because that call comes back only when
// the dialog has closed. Where a dialog opens another, the inner script is queued inside the outer
// one.
class VoucherListWindow : public VoucherList {
protected:
    void SetUp() override {
        VoucherList::SetUp();
        // A skip or a fatal failure in the base's SetUp ends only that function, so it has to be
        // asked for here before the rest runs on a company that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The code of the company the test works in. Tests add a row of the same code to the
        // company list, which the dialog must refuse as the other side.
        SirketKodu = QStringLiteral("ACIK");
        // The other company's books open through the data exchange's dialog.
        ormo::exchange::registerWindows();
    }
    // Shows a new list window and gives it the focus in its grid, so that the keys pressed next
    // reach the list. The fixture owns the window; the reference holds until the next call or the
    // end of the fixture.
    TFMuhasebefis& ac() {
        list_ = std::make_unique<TFMuhasebefis>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->grid()->setFocus();
        return *list_;
    }
    // A company of the company list in a file of its own, its chart and books as given.
    void firma(const QString& Kod, bool Dosya = true, bool Engelli = false, int Surum = 2) {
        const QString yol = company_->folder() + u'/' + Kod + QStringLiteral(".tdb");
        // Without Dosya only the row in the company list is written, with a path at which no file
        // was made: a company that can be chosen but not opened.
        if (Dosya) {
            // The connection lives only in this block, so the helper no longer holds the file when
            // the dialog opens it later.
            ormo::db::Connection c(QStringLiteral("diger"));
            ormo::db::ConnectionTarget hedef;
            hedef.path = yol;
            c.setTarget(hedef);
            ASSERT_TRUE(c.connect());
            ormo::db::Schema s;
            SirketGirisTablolariTanimla(s);
            HesplanTablosuTanimla(s);
            MuhasebeFisTablolariTanimla(s);
            ormo::db::Transaction t(c);
            // The result of find is dereferenced at once, so each name here must be among the
            // tables defined just above.
            for (const char* tablo : {"Versiyon", "Users", "Hesplan", "Fishead", "Fissat"})
                ormo::db::createTable(c, *s.find(QString::fromLatin1(tablo)));
            c.exec(QStringLiteral("INSERT INTO Versiyon (Versiyonno) VALUES (:V)"),
                   {{QStringLiteral("V"), Surum}});
            // One user other than the one at work is enough to close the company to the test; with
            // Users left empty, as for DIGER, the dialog lets it in.
            if (Engelli)
                c.exec(QStringLiteral("INSERT INTO Users (Userkod) VALUES ('ALI')"));
            // The keys 70 to 72 belong to this chart alone. A voucher built from these books has
            // to find its accounts by Hesapkod, as the same key means nothing in the company at
            // work.
            c.exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (70, "
                                  "'100.01.001', 'Eski Kasa'), (71, '102', 'Eski Banka'), (72, "
                                  "'999.99', 'Eski Hesap')"));
            // Debit 1000 on 100.01.001 against credits of 400 on 102 and 600 on 999.99: the books
            // balance, so a voucher generated from them balances too.
            c.exec(QStringLiteral("INSERT INTO Fissat (Fhsirano, Hessirano, Borc, Alacak) VALUES "
                                  "(1, 70, 1000, 0), (1, 71, 0, 400), (1, 72, 0, 600)"));
            t.commit();
        }
        // The row goes into the common catalogue, not into the company's own file. Code and title
        // are the same text, so the letter a test types finds the company by either.
        Dm->DBK_Zodozezel.exec(
            QStringLiteral("INSERT INTO Firma (Firmakod, Firmaunvan, Dizin, "
                           "Veritab) VALUES (:K, :K2, :D, 1)"),
            {{QStringLiteral("K"), Kod}, {QStringLiteral("K2"), Kod}, {QStringLiteral("D"), yol}});
    }
    std::unique_ptr<TFMuhasebefis> list_;
};

// One voucher is taken through entry, correction, copy, view, print and deletion. The steps depend
// on each other: each key acts on the row where the step before left the list, so their order
// cannot be changed freely.
TEST_P(VoucherListWindow, KeysOpenTheEntryInEveryModeAndTheListLandsOnTheVoucher) {
    for (int i = 1; i <= 5; ++i)
        fis(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QDate(2026, 1, i), "102",
            "100.01.001", 10 * i);
    ScriptedMessages m;
    TFMuhasebefis& L = ac();
    ASSERT_EQ(L.rows().rowCount(), 5);
    EXPECT_EQ(L.grid()->currentRow(), 4); // last row first
    EXPECT_EQ(L.currentValue(QStringLiteral("Yevmiyeno")).toString(), QStringLiteral("0005"));
    ASSERT_EQ(L.Efistip->count(), 5);
    // The type chosen here is what F7 hands to the entry: index 3 shows there as "Açılış Fişi" and
    // is stored as Tur 4.
    L.Efistip->setCurrentIndex(3);

    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMuhfisgirisi*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Fiş"));
        EXPECT_EQ(F->LFistipi->text(), QStringLiteral("Açılış Fişi"));
        fisHucresi(F, 0, "Hesapkod", QStringLiteral("102"));
        fisHucresi(F, 0, "Borc", QStringLiteral("75"));
        fisHucresi(F, 1, "Hesapkod", QStringLiteral("100.01.001"));
        fisHucresi(F, 1, "Alacak", QStringLiteral("75"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    // The voucher saved last has the highest key, so MAX(Sirano) finds it independently of the
    // window, and the list's own current key can be checked against it.
    const int yeni = count(QStringLiteral("SELECT MAX(Sirano) FROM Fishead"));
    EXPECT_EQ(L.rows().rowCount(), 6);
    EXPECT_EQ(L.currentKey().toInt(), yeni);
    EXPECT_EQ(count(QStringLiteral("SELECT Tur FROM Fishead WHERE Sirano = %1").arg(yeni)), 4);

    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMuhfisgirisi*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
        retypeText(F->EAciklama, QStringLiteral("Açılış kaydı"));
        pressKey(Qt::Key_F9);
    });
    // F8 stores into the same voucher: the key stays and only the description changes.
    pressKey(Qt::Key_F8);
    EXPECT_EQ(L.currentKey().toInt(), yeni);
    EXPECT_EQ(L.currentValue(QStringLiteral("Aciklama")).toString(),
              QStringLiteral("Açılış kaydı"));

    // The copy opens as a new voucher with the lines of the old one filled in but no voucher
    // number, so that the number is not used twice.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMuhfisgirisi*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Fiş"));
        EXPECT_TRUE(F->EFisno->text().isEmpty());
        EXPECT_EQ(fisSatirlari(F), QStringList({"102 75 0", "100.01.001 0 75"}));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    const int kopya = count(QStringLiteral("SELECT MAX(Sirano) FROM Fishead"));
    // If the copy had been stored over its source, MAX(Sirano) would still give the old key and
    // the checks below would pass for the wrong voucher; hence the fatal check.
    ASSERT_NE(kopya, yeni);
    EXPECT_EQ(L.currentKey().toInt(), kopya);
    EXPECT_EQ(count(QStringLiteral("SELECT Tur FROM Fishead WHERE Sirano = %1").arg(kopya)), 4);

    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMuhfisgirisi*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("İnceleme"));
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F4);

    // The print must get the key of the row the list stands on, which is still the copy after the
    // view was left with Esc.
    driveNextModal([&](QDialog* d) {
        auto* P = qobject_cast<TRMuhfisbasim*>(d);
        ASSERT_NE(P, nullptr);
        EXPECT_EQ(P->FisSirano, kopya);
        d->reject();
    });
    pressKey(Qt::Key_F2);

    // The second argument is the scripted answer: 1 agrees to the deletion, 2 declines it.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(L.rows().rowCount(), 6);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead WHERE Sirano = %1").arg(kopya)),
              0);
    // Deletion moves the voucher to the archive: its header is in Silfhead under the same key, and
    // its two lines are in Silfissat. The list falls from 7 rows to 6.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Silfhead WHERE Sirano = %1").arg(kopya)),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Silfissat")), 2);
    // "Hayır" keeps it.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 2);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(L.rows().rowCount(), 6);
    // The menu's "Fişi Sil" and "İncele" are F3 and F4.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 2);
    eylem(L.popupMenu(), QStringLiteral("Fişi Sil"))->trigger();
    EXPECT_EQ(L.rows().rowCount(), 6);
    // The flag is set only inside the dialog's script, so the check after the trigger also fails
    // if no dialog opened at all.
    bool incelendi = false;
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMuhfisgirisi*>(d);
        ASSERT_NE(F, nullptr);
        incelendi = F->LKayittip->text() == QStringLiteral("İnceleme");
        d->reject();
    });
    eylem(L.popupMenu(), QStringLiteral("İncele"))->trigger();
    EXPECT_TRUE(incelendi);

    // The journal number's column title, then its digits typed.
    QHeaderView* baslik = L.grid()->horizontalHeader();
    const int sutun = L.rows().columnOf(QStringLiteral("Yevmiyeno"));
    // The click lands 5 pixels inside the left edge of the section, at half its height. The
    // position is taken from the viewport, so it stays right if the columns are moved or scrolled.
    QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {},
                      QPoint(baslik->sectionViewportPosition(sutun) + 5, baslik->height() / 2));
    EXPECT_EQ(L.SiralamaKodu, 3);
    // The digits go to the search only while the grid has the focus. The text typed so far stands
    // in the title of the box around the grid.
    L.grid()->setFocus();
    typeText(QStringLiteral("0004"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Yevmiyeno")).toString(), QStringLiteral("0004"));
    EXPECT_EQ(L.gridBox()->title(), QStringLiteral("0004"));
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(VoucherListWindow, AnEmptyListPrintsNothingAndTellsWhy) {
    ScriptedMessages m;
    TFMuhasebefis& L = ac();
    // F8 and F3 come before any message is scripted and without a dialog script: on an empty list
    // both must do nothing. Only F2 answers, with its message.
    pressKey(Qt::Key_F8);
    pressKey(Qt::Key_F3);
    m.expect(QStringLiteral("Yazdırmak İçin Önce Bir Fişin Girin."));
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(L.isEmpty());
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(VoucherListWindow, TheFaultyVouchersAreCleanedAndPutRightFromTheirWindow) {
    // The header claims 100 on each side in 2 lines while the lines add up to 90, which makes
    // voucher 1 faulty. It balances within its lines, so it can be saved again as it is.
    header(1, 100, 100, 2);
    stored(1, "102", 90, 0);
    stored(1, "100.01.001", 0, 90);
    stored(9, "102", 1, 0); // the lines of a voucher gone
    stored(9, "100.01.001", 0, 1);
    ScriptedMessages m;
    TFMuhasebefis& L = ac();
    driveNextModal([&](QDialog* d) {
        // The window sits inside the modal dialog, so it is looked up among the dialog's children
        // and not cast from it.
        auto* H = d->findChild<TFMuhhatalifis*>();
        ASSERT_NE(H, nullptr);
        EXPECT_EQ(H->rows().rowCount(), 1);
        EXPECT_DOUBLE_EQ(H->currentValue(QStringLiteral("FissBorc")).toDouble(), 90);
        // The two lines stored under key 9 have no header and are deleted. The second click finds
        // none left, which shows that the lines of voucher 1 were not taken for remains.
        m.expect(QStringLiteral("2 Adet Fiş Kalıntısı Temizlendi."));
        H->BFiskaltemizle->click();
        m.expect(QStringLiteral("Fiş Kalıntısına Rastlanmadı."));
        H->BFiskaltemizle->click();
        // "Aktar": the list into the file named in the export dialog.
        driveNextModal([&](QDialog* e) {
            auto* A = qobject_cast<TFdosyaaktar*>(e);
            ASSERT_NE(A, nullptr);
            EXPECT_EQ(A->EDosyaadi->text(), QStringLiteral("RHataliFis"));
            A->EDizinadi->setText(company_->folder());
            // The first file type in the list is the one that gives the .xlsx file looked for
            // below; the name is left as the window proposes it.
            A->EDosyatipi->setCurrentRow(0);
            A->BitBtn1->click();
        });
        H->BAktar->click();
        EXPECT_TRUE(QFile::exists(company_->folder() + QStringLiteral("/RHataliFis.xlsx")));
        // Saved again, the voucher's totals follow its lines and it leaves the list.
        driveNextModal([](QDialog* e) {
            auto* F = qobject_cast<TFMuhfisgirisi*>(e);
            ASSERT_NE(F, nullptr);
            EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
            pressKey(Qt::Key_F9);
        });
        H->BDuzelt->click();
        EXPECT_TRUE(H->isEmpty());
        H->grid()->setFocus();
        pressKey(Qt::Key_Escape);
    });
    eylem(L.popupMenu(), QStringLiteral("Hatalı Fişleri Bul"))->trigger();
    // Of the four lines stored at first, the two of voucher 1 remain, and its header now carries
    // their 90 instead of 100.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 2);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Borc FROM Fishead")).toDouble(), 90);
    EXPECT_TRUE(m.allAnswered());
}

// "Aktar" of more faulty vouchers than a slice reads writes every one, in the list's order of
// dates and vouchers: the rows are read a slice at a time as the file takes them.
TEST_P(VoucherListWindow, TheFaultyVoucherExportWritesEveryVoucherInTheListOrder) {
    constexpr int kFis = 1300;
    {
        // One transaction for all the headers spares 1300 separate commits.
        ormo::db::Transaction islem(db());
        // Dates scattered against the keys; no lines, though each header counts one.
        for (int i = 1; i <= kFis; ++i)
            header(i, 10, 10, 1, 1, QDate(2026, 1, 1).addDays(i * 37 % 90));
        islem.commit();
    }
    ScriptedMessages m;
    TFMuhasebefis& L = ac();
    QString dosya;
    QStringList beklenen;
    driveNextModal([&](QDialog* d) {
        auto* H = d->findChild<TFMuhhatalifis*>();
        ASSERT_NE(H, nullptr);
        // The expected order is read from the window's work table while the window is still open
        // and filled, and before the export runs.
        ormo::db::Query q(db(), QStringLiteral("SELECT Fisno FROM ") +
                                    db().work(QStringLiteral("DMuhhatalifis")) +
                                    QStringLiteral(" ORDER BY Tarih, Fissira, Sirano"));
        for (q.open(); !q.eof(); q.next())
            beklenen << q.asText(QStringLiteral("Fisno"));
        driveNextModal([&](QDialog* e) {
            auto* A = qobject_cast<TFdosyaaktar*>(e);
            ASSERT_NE(A, nullptr);
            A->EDizinadi->setText(company_->folder());
            A->EDosyatipi->setCurrentRow(0);
            A->BitBtn1->click();
        });
        H->BAktar->click();
        dosya = company_->folder() + QStringLiteral("/RHataliFis.xlsx");
        H->grid()->setFocus();
        pressKey(Qt::Key_Escape);
    });
    eylem(L.popupMenu(), QStringLiteral("Hatalı Fişleri Bul"))->trigger();
    // Checked first, since two empty lists would compare equal at the end and the test would pass
    // without a voucher.
    ASSERT_EQ(beklenen.size(), kFis);
    const QJsonArray tablolar = readBackTables(dosya);
    ASSERT_EQ(tablolar.size(), 1);
    const QJsonArray satirlar = tablolar[0].toArray();
    // The title and the column names above the vouchers.
    QStringList yazilan;
    // The second cell of a row holds the voucher number, which starts with H for these vouchers. A
    // row with fewer cells gives an undefined value, hence an empty text, and is passed over like
    // the headings.
    for (const QJsonValue& s : satirlar)
        if (const QString no = s.toArray().at(1).toString(); no.startsWith(u'H'))
            yazilan << no;
    EXPECT_EQ(yazilan, beklenen);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(VoucherListWindow, TheEntryGeneratesClosingAndOpeningVouchers) {
    fis(QStringLiteral("0001"), QDate(2026, 1, 5), "102", "100.01.001", 1000);
    fis(QStringLiteral("0002"), QDate(2026, 2, 5), "100.01.001", "102", 400);
    ScriptedMessages m;
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMuhfisgirisi*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LFistipi->text(), QStringLiteral("Kapanış Fişi"));
        eylem(F->FisMenu, QStringLiteral("Kapanış Fişi Oluştur"))->trigger();
        // Account 102 has 1000 debit and 400 credit, so 600 debit is left and the closing line
        // credits 600; 100.01.001 is the mirror of it. Each balance is closed by the opposite
        // side.
        EXPECT_EQ(fisSatirlari(F), QStringList({"102 0 600", "100.01.001 600 0"}));
        EXPECT_DOUBLE_EQ(F->ETopborc->value(), 600);
        pressKey(Qt::Key_F9);
    });
    // The last argument is the type, 5 for closing. The call returns the key of the voucher saved,
    // or 0 when the entry is left without saving, as further down.
    const int kapanis = MuhasebeFisiGirisiAc(nullptr, 1, 0, 5);
    ASSERT_GT(kapanis, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Tur FROM Fishead WHERE Sirano = %1").arg(kapanis)), 5);

    // The other company's books: its chart's keys are not ours; 999.99 is unknown here.
    firma(QStringLiteral("ACIK"), false);
    firma(QStringLiteral("DIGER"));
    m.expect(QStringLiteral("Tanımsız hesap var"));
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFMuhfisgirisi*>(d);
        ASSERT_NE(F, nullptr);
        driveNextModal([](QDialog* e) {
            auto* D = qobject_cast<TFDigerfirmayagonder*>(e);
            ASSERT_NE(D, nullptr);
            D->EFirma->setFocus();
            typeText(QStringLiteral("D"));
            // Choosing the company by its letter already opens its books; F9 only confirms the
            // choice.
            EXPECT_TRUE(D->DB_Karsifirma.connected());
            pressKey(Qt::Key_F9);
        });
        eylem(F->FisMenu, QStringLiteral("Eski Şirketden Açılış Fişi Oluştur"))->trigger();
        // The balances keep their sides here, unlike in the closing voucher. Both sides come to
        // 1000, so it is the unknown account, not a difference, that keeps Save disabled.
        EXPECT_EQ(fisSatirlari(F), QStringList({"102 0 400", "999.99 0 600", "100.01.001 1000 0"}));
        EXPECT_FALSE(F->BKaydet->isEnabled());
        const ormo::ui::GridModel& g = F->DbMuhfis->gridModel();
        const int r = g.findRow(QStringLiteral("Hesapkod"), QStringLiteral("999.99"));
        EXPECT_EQ(g.value(r, QStringLiteral("Aciklama")).toString(),
                  QStringLiteral("Tanımsız Hesap"));
        pressKey(Qt::Key_F9); // refused: nothing saved
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(MuhasebeFisiGirisiAc(nullptr, 1, 0, 4), 0);
    // The two vouchers of the start and the closing voucher; the refused opening voucher left no
    // header.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 3);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(VoucherListWindow, TheOtherCompanyDialogRefusesWhatCannotBeRead) {
    // The five codes start with different letters, so one typed letter is enough to choose each.
    // ENGEL has a user row, SURUM has version 0 in place of 2, and only DIGER can be opened.
    firma(QStringLiteral("ACIK"), false);
    firma(QStringLiteral("YOK"), false);
    firma(QStringLiteral("ENGEL"), true, true);
    firma(QStringLiteral("SURUM"), true, false, 0);
    firma(QStringLiteral("DIGER"));
    const QString acilamadi = QStringLiteral("Seçtiğiniz Firma Açılamadı !..");
    const struct {
        const char* Harf; // typed into the company box; empty: none chosen
        QStringList Mesajlar;
        int Sonuc;
    } cases[] = {
        {"", {QStringLiteral("Karşı Firmayı Seçmelisiniz !..")}, 0},
        {"A",
         {QStringLiteral("Bu işlemi aynı şirket içinde yapamazsınız !.."),
          QStringLiteral("Bu İşlemi Aynı Şirket İçinde Yapamazsınız !..")},
         0},
        {"Y", {acilamadi, acilamadi}, 0},
        {"E", {QStringLiteral("Bu Şirkete Girmeye Yetkiniz Yok !.."), acilamadi}, 0},
        {"S",
         {QStringLiteral("Şirket dosyanızda yenilemeler yapılması gerekiyor.OKAV programına "
                         "girin. Şirketlere gelin.Tüm şirketler için Kontrol Et(F6) Butonuna "
                         "basın ve şirketleri güncelleyin"),
          acilamadi},
         0},
        {"D", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Harf);
        // Made anew in each round, so that allAnswered speaks for this case alone.
        ScriptedMessages m;
        for (const QString& mesaj : c.Mesajlar)
            m.expect(mesaj);
        TFDigerfirmayagonder D;
        driveNextModal([&](QDialog* d) {
            D.EFirma->setFocus();
            // An empty text starts with its terminating zero, so nothing is typed and F9 meets a
            // dialog without a company.
            if (*c.Harf)
                typeText(QString::fromLatin1(c.Harf));
            pressKey(Qt::Key_F9);
            // A refusal leaves the dialog open, and exec would not return; done(0) ends it with
            // the result 0. For DIGER the dialog has closed itself by then and its result 1
            // stands.
            if (d->isVisible())
                d->done(0);
        });
        EXPECT_EQ(D.exec(), c.Sonuc);
        // The connection must agree with the result: a refused company may not stay open behind
        // the dialog.
        EXPECT_EQ(D.DB_Karsifirma.connected(), c.Sonuc == 1);
        EXPECT_TRUE(m.allAnswered());
    }
}

ORMO_COMPANY_BACKENDS(VoucherListWindow);

} // namespace
