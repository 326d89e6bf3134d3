/*
 * Drives the cheque list and its status, history, filter and colour dialogs with real key presses
 * and clicks, then checks the outcome by SQL on the company tables and by what the list shows. A
 * callback handed to driveNextModal works each modal dialog, so it has to be registered before the
 * key or menu entry that opens the dialog. Expected messages are queued in ScriptedMessages before
 * the action that raises them, and allAnswered at the end catches one that never came. Steps
 * inside a test share one database, so later ones start from the status and rows left by earlier
 * ones.
 */
#include "cheque_windows_fixture.h"

#include "cheques/cek_durum.h"
#include "cheques/windows/tfcekdurgos.h"
#include "cheques/windows/tfcekdurum.h"
#include "cheques/windows/tfcekfilitre.h"
#include "cheques/windows/tfcekrenk.h"
#include "platform/ui/colour_box.h"
#include "shell/data/tdm.h"
#include "shell/ui/anahtar_kutusu.h"
#include "support/scripted_messages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Compares the whole caption, so a changed menu text shows up as a recorded failure carrying the
// caption that was looked for, and null comes back.
QAction* girdi(ormo::ui::ListWindow& L, const QString& baslik) {
    for (QAction* a : L.popupMenu()->actions())
        if (a->text() == baslik)
            return a;
    ADD_FAILURE() << baslik.toStdString();
    return nullptr;
}

// Adds the targets a status change can post to: cash box K1 and a second account C2 for
// endorsements, beside account C1 and bank AKB from the base.
class ChequeStatusWindows : public ChequePortfolio {
protected:
    void SetUp() override {
        ChequePortfolio::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested again here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES "
                                 "(1, 'K1', 'Merkez', 0)"));
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                                 "Dovbakiye) VALUES (2, 'C2', 'Satıcı', 0, 0, 0)"));
    }
    // Saves a cheque of 1000 on account 1 through the service and returns its key; kind 2 is a
    // received cheque, kind 1 a given one drawn on bank 1.
    int cek(int Ctur, const QString& No = QStringLiteral("A1")) {
        return cekKaydet(Ctur, 1000, No).Csirano;
    }
    int sayi(const char* Sql) { return scalar(QString::fromUtf8(Sql)).toInt(); }
};

} // namespace

TEST_P(ChequeStatusWindows, F12ChecksTheChangeInOrderAndPostsIt) {
    ScriptedMessages m;
    cek(2);
    TFcekler& L = ac();
    // The callback runs inside the F12 press further down, once the status dialog is open.
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFCekdurum*>(d);
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Çek Durumu"));
        EXPECT_EQ(F.LEskidurum->text(), QStringLiteral("Beklemede (Portföyde)"));
        EXPECT_EQ(F.LCekcari->text(), QStringLiteral("C1"));
        EXPECT_FALSE(F.RYeniVerilen->isVisibleTo(&F));
        // The steps build on each other, since an edit stays in the dialog for the next row. The
        // first empties the date, the second restores it so that F9 gets as far as the missing
        // cash box, and the C2 typed for status 2 is cleared again before the bank is asked for.
        const struct {
            int Durum;
            std::function<void()> hazirla;
            const char* mesaj;
        } adimlar[] = {
            {1, [&] { F.Eislemtarihi->setDate({}); }, "İşlem Tarihini Girmelisiniz !.."},
            {1, [&] { F.Eislemtarihi->setDate(QDate(2026, 3, 10)); },
             "Bir Kasa Hesabı Seçmelisiniz !.."},
            {2, [] {}, "Bir Cari Hesap Seçmelisiniz !.."},
            {2, [&] { yaz(F.ECarihesap, QStringLiteral("C2")); }, "Tanımsız Cari Hesap !.."},
            {3, [&] { F.ECarihesap->clear(); }, "Bir Banka Hesabı Seçmelisiniz !.."},
            {4, [&] { yaz(F.ECarihesap, QStringLiteral("AKB")); }, "Tanımsız Banka Hesabı !.."},
            {6, [] {}, "Ciro Edilmiş Bir Çeki İade Alabilirsiniz !.."},
        };
        for (const auto& a : adimlar) {
            F.Alinanlar->button(a.Durum)->click();
            a.hazirla();
            m.expect(QString::fromUtf8(a.mesaj));
            pressKey(Qt::Key_F9);
            EXPECT_TRUE(F.isVisible()) << a.mesaj;
        }
        // Back to status 1 after the refusals: the cash box group replaces the account group, and
        // choosing box 1 supplies the last missing value, so this F9 closes the dialog.
        F.Alinanlar->button(1)->click();
        EXPECT_TRUE(F.GrKasasec->isVisible());
        EXPECT_FALSE(F.GCarihesap->isVisible());
        anahtarKutusuSec(F.EKasakod, 1);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F12);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kasahar WHERE Tur = 12 AND Giren = 1000 AND Kasasira = 1"),
              1);
    EXPECT_EQ(L.currentValue(QStringLiteral("Duradi")).toString(), QStringLiteral("Tahsil Edildi"));

    // Another user moved the cheque while the dialog was open: refused, nothing written.
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFCekdurum*>(d);
        // Runs after the dialog has loaded status 1 and before F9, so the stored status 3 no
        // longer matches the one the user saw.
        db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 3"));
        F.Alinanlar->button(0)->click();
        pressKey(Qt::Key_F9);
    });
    m.expect(CekDurumuDegismisMesaji());
    pressKey(Qt::Key_F12);
    // The one row is the collection posted by the first change; the refused change added none and
    // took none back.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Kasahar"), 1);

    // Endorsed with a bordereau: a warning, then leaving it credits the endorsee back.
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 2, Ccirocari = 2, Ccirochar = 0, Ckasahno "
                             "= 0"));
    m.expect(QStringLiteral("Dikkat !.. Bu çek çek bordrosu kullanılarak ciro edilmiş. Çekin "
                            "durumunu değiştirmekle cari hesap bakiyesinde sorun "
                            "yaşayabilirsiniz."));
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFCekdurum*>(d);
        EXPECT_EQ(F.ECarihesap->text(), QStringLiteral("C2"));
        F.Alinanlar->button(0)->click();
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F12);
    // Account 2 gets its credit although the endorsement was set by a plain UPDATE and had no
    // account row of its own to take back.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Carihar WHERE Crsirano = 2 AND Tur = 5 AND Islem = 1"), 1);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ChequeStatusWindows, APostedChangeIsNeitherPostedAgainNorDeleted) {
    ScriptedMessages m;
    const int k = cek(2);
    // The change is made through the service, without the dialog. For status 3 Hesap is a bank
    // key, here AKB.
    DurumIstegi i;
    i.Belgesira = k;
    i.Yeni = 3;
    i.Hesap = 1;
    i.Tarih = QDate(2026, 3, 5);
    CekDurumDegistir(db(), i);
    // Marks just the change to status 3 as posted. The row written when the cheque was saved stays
    // unposted, so the history offers one row of each sort.
    db().exec(QStringLiteral("UPDATE Cekdurum SET Muhasebe = 'M', Muhfisno = 5 WHERE Yenidurum = "
                             "3"));
    TFCekdurGos W(1, k);
    ASSERT_TRUE(showActive(&W));
    // One row from saving the cheque and one from the change; the moves below rely on both being
    // there.
    ASSERT_EQ(W.rows().rowCount(), 2);
    EXPECT_EQ(W.LBelgeno->text(), QStringLiteral("A1"));
    EXPECT_EQ(W.LTur->text(), QStringLiteral("Alınan Çek"));
    EXPECT_EQ(W.LCarikod->text(), QStringLiteral("C1"));
    W.moveToLast();
    EXPECT_EQ(W.currentValue(QStringLiteral("Yenidur")).toString(),
              QStringLiteral("Bankaya Tahsile Verildi"));
    // On the posted row both actions end in a refusal: posting it again here, deleting it next,
    // where the refusal comes in place of the usual question.
    m.expect(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."));
    girdi(W, QStringLiteral("Muhasebeleştir"))->trigger();
    m.expect(CekDurumuMuhasebelesmisMesaji());
    W.BSil->click();
    // The first row goes; the cheque stays where it is.
    W.moveTo(QStringLiteral("Yenidurum"), 0);
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    W.BSil->click();
    EXPECT_EQ(W.rows().rowCount(), 1);
    EXPECT_EQ(sayi("SELECT Cdurum FROM Cek"), 3);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ChequeStatusWindows, TheFilterLeavesOutUntickedTypesAndMatchesTypedTextAsTyped) {
    // One given and one received cheque, with numbers chosen so that the kind filter and the text
    // filter can each tell them apart.
    cek(1, QStringLiteral("V_1"));
    cek(2, QStringLiteral("A1"));
    TFcekler& L = ac();
    ASSERT_EQ(L.rows().rowCount(), 2);
    // Registers the filter dialog's callback, then opens the dialog from the popup menu. The
    // callback has to end with a key that closes the dialog, because the trigger returns only
    // after that.
    const auto filtre = [&](const std::function<void(TFCekfilitre&)>& doldur) {
        driveNextModal([&](QDialog* d) { doldur(*static_cast<TFCekfilitre*>(d)); });
        girdi(L, QStringLiteral("Ayrıntılı Filitre"))->trigger();
    };
    filtre([](TFCekfilitre& F) {
        // The kinds are listed with their number in front, so "2-" finds the received cheques;
        // unticking them leaves V_1 alone in the list.
        for (int i = 0; i < F.EHartip->count(); ++i)
            if (F.EHartip->item(i)->text().startsWith(QStringLiteral("2-")))
                F.EHartip->item(i)->setCheckState(Qt::Unchecked);
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(L.rows().rowCount(), 1);
    EXPECT_EQ(L.currentValue(QStringLiteral("Ctur")).toInt(), 1);
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Filitre : Filitreli"));
    // "_" stands for itself: it finds V_1 and not A1's like.
    filtre([](TFCekfilitre& F) {
        // F4 drops the filter: both cheques return and the label goes back to "Tümü".
        pressKey(Qt::Key_F4);
        (void)F;
    });
    EXPECT_EQ(L.rows().rowCount(), 2);
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Filitre : Tümü"));
    filtre([](TFCekfilitre& F) {
        // In an SQL LIKE pattern a bare "_" matches any one character and would find A1 as well,
        // so getting V_1 alone shows that the text is escaped.
        yaz(F.ECeknoicinde, QStringLiteral("_"));
        pressKey(Qt::Key_F9);
    });
    ASSERT_EQ(L.rows().rowCount(), 1);
    EXPECT_EQ(L.currentValue(QStringLiteral("Ccekno")).toString(), QStringLiteral("V_1"));
    // The label follows the unticked kinds, not the typed number: it still reads "Tümü" while the
    // list is narrowed to one row.
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Filitre : Tümü"));
}

TEST_P(ChequeStatusWindows, ColoursStayInTheWindowUntilSaved) {
    // Fattip is not among the tables the base fixture creates, and the invoice colours at the end
    // need it.
    createTables(SirketVeritabaniSemasi(), {"Fattip"});
    // The window's settings are read back from Params below, and an UPDATE on an empty table would
    // store nothing.
    if (sayi("SELECT COUNT(*) FROM Params") == 0)
        db().exec(QStringLiteral("INSERT INTO Params (Cekrenk, Fatrenk) VALUES (0, 0)"));
    // Reads the stored colour of one status of one kind; a NULL colour counts as 0.
    const auto renk = [&](int Tip, int Durum) {
        return scalar(QStringLiteral("SELECT COALESCE(Renk, 0) * 1 FROM Cekdurtip WHERE Cektip = "
                                     "%1 AND Cekdurtip = %2")
                          .arg(Tip)
                          .arg(Durum))
            .toLongLong();
    };
    {
        TFCekrenk F(1);
        driveNextModal([&](QDialog*) {
            EXPECT_EQ(F.DbAlinan->rowCount(), 9);
            EXPECT_EQ(F.DbVerilen->rowCount(), 3);
            // Loads the default colours into the dialog only. Leaving with Escape must not write
            // them, which the stored 0 for kind 2, status 0 confirms afterwards.
            F.Bilkdeger->click();
            EXPECT_EQ(F.ERenk->value(), 65535u); // the first received status
            pressKey(Qt::Key_Escape);
        });
        EXPECT_NE(F.exec(), 1);
    }
    EXPECT_EQ(renk(2, 0), 0);
    {
        TFCekrenk F(1);
        driveNextModal([&](QDialog*) {
            F.Bilkdeger->click();
            // This tick is what ends up as Cekrenk = 1 in Params.
            F.CKullan->setChecked(true);
            pressKey(Qt::Key_F9);
        });
        EXPECT_EQ(F.exec(), 1);
    }
    // Samples from all four kinds, plus status -1 of kind 2, which keeps 0 even after the defaults
    // are saved.
    const struct {
        int Tip, Durum;
        qint64 Renk;
    } beklenen[] = {{2, 0, 65535}, {4, 8, 65408}, {3, 2, 11182332}, {1, 0, 16754943}, {2, -1, 0}};
    for (const auto& b : beklenen)
        EXPECT_EQ(renk(b.Tip, b.Durum), b.Renk) << b.Tip << " " << b.Durum;
    // No row may differ from its own default in Dmrenk, NULL and 0 being taken as equal.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Cekdurtip WHERE COALESCE(Renk, 0) <> COALESCE(Dmrenk, 0)"),
              0);
    EXPECT_EQ(sayi("SELECT Cekrenk FROM Params"), 1);
    // The grid colour has to reach both the settings held in memory and the user's row in the
    // other database.
    EXPECT_EQ(KullaniciAyarlari.GridhBackcol, 3448548u);
    EXPECT_EQ(Dm->DBK_Zodozezel
                  .scalar(QStringLiteral("SELECT GridhBackcol FROM User WHERE Userkod = 'ALI'"))
                  .toLongLong(),
              3448548);

    // The invoice types: the colour given to the row shown.
    {
        TFCekrenk F(3);
        driveNextModal([&](QDialog*) {
            ASSERT_GT(F.DbFattip->rowCount(), 1);
            // The colour goes to the current row, so the row is selected before the value is set.
            F.DbFattip->setCurrentCell(1, 0);
            F.ERenk->setValue(255);
            // Qt emits activated for a choice made by the user, not for one set by code, so the
            // test sends it to stand for the pick.
            Q_EMIT F.ERenk->activated(F.ERenk->currentIndex());
            pressKey(Qt::Key_F9);
        });
        EXPECT_EQ(F.exec(), 1);
    }
    // Exactly one type has the new colour, so the other rows were left alone. Fatrenk stays 0
    // because CKullan was not ticked this time.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Fattip WHERE Renk = 255"), 1);
    EXPECT_EQ(sayi("SELECT Fatrenk FROM Params"), 0);
}

// Every change of a received and of a given cheque from F12 over the portfolio takes back what
// the old status posted and posts the new one's; the reset under the setting keeps the history
// rows posted to the ledger.
TEST_P(ChequeStatusWindows, EachChangeFromF12TakesBackTheOldStatusAndPostsTheNew) {
    db().exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, Sube, "
                             "Dovcins, Kesilencek) VALUES (2, 'ZRT', 'Ziraat', '222', 'Ulus', 0, "
                             "0)"));
    // A cash box in currency 2, the same as the received cheque's below, so its collection is
    // booked in that currency: 1000 at rate 25 is 40, the Giren the first step looks for.
    db().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (2, "
                             "'K2', 'Döviz', 2)"));
    const int alinan = cek(2);
    // Has no WHERE clause, so it must run before the given cheque is saved; otherwise that one
    // would become a currency cheque too.
    db().exec(QStringLiteral("UPDATE Cek SET Cdovsira = 2, Cdovkur = 25, Cdoviz = 40"));
    const int verilen = cek(1, QStringLiteral("V1"));
    // Each step starts from the status the previous one left. The received cheque goes 0, 1, 0, 2,
    // 6, 0, 3, 4, 0 and the given one 0, 1, 2. A query written as 1 - COUNT(*) yields 1 when the
    // old posting is gone, and the EXISTS parts tie the new posting to the removal of the old.
    const struct {
        int Cek;
        DurumAdimi Adim;
        const char* Sql; // 1 once the change is done
    } adimlar[] = {
        {alinan, {1, nullptr, 0, 2}, "SELECT COUNT(*) FROM Kasahar WHERE Tur = 12 AND Giren = 40"},
        {alinan, {0}, "SELECT 1 - COUNT(*) FROM Kasahar"},
        {alinan, {2, "C2", 2}, "SELECT COUNT(*) FROM Carihar WHERE Tur = 29 AND Crsirano = 2"},
        {alinan,
         {6},
         "SELECT COUNT(*) FROM Carihar WHERE Tur = 29 AND EXISTS (SELECT 1 FROM Carihar WHERE Tur "
         "= 30 AND Crsirano = 1) AND EXISTS (SELECT 1 FROM Carihar WHERE Tur = 31 AND Crsirano = "
         "2)"},
        {alinan, {0}, "SELECT 1 - COUNT(*) FROM Carihar WHERE Tur IN (29, 30, 31)"},
        {alinan,
         {3, "AKB", 1},
         "SELECT COUNT(*) FROM Bankalar WHERE Sirano = 1 AND Tahsilcek = 1000"},
        {alinan,
         {4, "ZRT", 2},
         "SELECT COUNT(*) FROM Bankahar WHERE Tur = 7 AND Hesap = 2 AND Miktar = 1000 AND NOT "
         "EXISTS (SELECT 1 FROM Bankalar WHERE Tahsilcek <> 0) AND EXISTS (SELECT 1 FROM Cekdurum "
         "WHERE Eskidurum = 3 AND Yenidurum = 4 AND Takbanka = 1 AND Tahbanka = 2)"},
        {alinan, {0}, "SELECT 1 - COUNT(*) FROM Bankahar"},
        {verilen, {1}, "SELECT COUNT(*) FROM Bankahar WHERE Tur = 3 AND Hesap = 1"},
        {verilen,
         {2},
         "SELECT COUNT(*) FROM Carihar WHERE Tur = 31 AND Crsirano = 1 AND NOT EXISTS (SELECT 1 "
         "FROM Bankahar) AND EXISTS (SELECT 1 FROM Heskapat WHERE Tip = 6)"},
    };
    ScriptedMessages m;
    TFcekler& L = ac();
    for (const auto& a : adimlar) {
        // The comparison with verilen picks the side of the dialog whose status buttons are
        // clicked.
        F12IleDegistir(L, QStringLiteral("Csirano"), a.Cek, a.Cek == verilen, a.Adim);
        EXPECT_EQ(sayi(a.Sql), 1) << a.Sql;
        // The list has to show the new status on the same row after the dialog closes.
        EXPECT_EQ(L.currentValue(QStringLiteral("Cdurum")).toInt(), a.Adim.Yeni) << a.Sql;
    }
    // Waiting again with the old statuses removed: the posted row stays, the take-back goes.
    if (sayi("SELECT COUNT(*) FROM Params2") == 0)
        db().exec(QStringLiteral("INSERT INTO Params2 (Cekeskidurum) VALUES (0)"));
    db().exec(QStringLiteral("UPDATE Params2 SET Cekeskidurum = 1"));
    // Marks the given cheque's change to status 1 as posted, so that the reset has one row it must
    // keep.
    db().exec(QStringLiteral("UPDATE Cekdurum SET Muhasebe = 'M', Muhfisno = 9 WHERE Ceksirano = "
                             "%1 AND Yenidurum = 1")
                  .arg(verilen));
    F12IleDegistir(L, QStringLiteral("Csirano"), verilen, true, {0});
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM Cekdurum WHERE Ceksirano = %1").arg(verilen))
            .toInt(),
        2);
    // Both remaining rows are accounted for: the posted one with Muhfisno 9 and one from -1 to 0
    // that names who changed it. The row for status 2 is gone.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Cekdurum WHERE Muhfisno = 9 OR (Eskidurum = -1 AND "
                   "Yenidurum = 0 AND Degistiren <> '')"),
              2);
    // The reset also takes back what status 2 had posted, the account row and its Heskapat entry.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Carihar WHERE Tur = 31"), 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Heskapat WHERE Tip = 6"), 0);
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(ChequeStatusWindows);
