/*
 * Drives the promissory note list window by key presses and menu entries, then reads the grid, the
 * labels and the database rows to see what each action did. A modal dialog blocks the key that
 * opens it, so its script is handed to driveNextModal first, and expected message boxes are queued
 * before the key that raises them. Notes come either from the entry dialog or straight from the
 * service through the fixture's helper. Pickers, posting and account windows are replaced by hooks
 * set through free functions; these outlive a test body and have to be cleared, by TearDown or by
 * a guard in the test.
 */
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/komsu_bolumler.h"
#include "cheque_windows_fixture.h"
#include "cheques/cek_muhasebe.h"
#include "cheques/senet_durum.h"
#include "cheques/senet_servisi.h"
#include "cheques/windows/tfcekdurgos.h"
#include "cheques/windows/tfcekdurum.h"
#include "cheques/windows/tfcekrenk.h"
#include "cheques/windows/tfsenetler.h"
#include "cheques/windows/tfsenetnew.h"
#include "platform/db/posted_mark.h"
#include "platform/report/report.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/windows_colour.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/rapor_yukle.h"
#include "shell/data/tdm.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/kayit_bilgisi.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Adds to the note company a second account, a list window it owns and helpers that read the
// window and the tables. Notes made by the helper belong to account 1, so rows on account 2 come
// from an endorsement.
class NotePortfolio : public NoteCompany {
protected:
    void SetUp() override {
        NoteCompany::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it is
        // tested here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                                 "Dovbakiye) VALUES (2, 'C2', 'Satıcı', 0, 0, 0)"));
    }
    void TearDown() override {
        // The window goes first, while the hooks and the base fixture it may still use are in
        // place.
        list_.reset();
        // Tests install lambdas that capture their own locals by reference, so a hook left behind
        // would reach into a finished test.
        MuhasebeIstegiKesiciKur({});
        MuhasebeBaglantiKopariciKur({});
        CariSeciciKur(nullptr);
        NoteCompany::TearDown();
    }
    // Opens a fresh list and puts the focus on its grid, where the tests' key presses have to
    // land. Notes saved beforehand are in it from the start. The reference is good until the next
    // call or TearDown.
    TFSenetler& ac() {
        list_ = std::make_unique<TFSenetler>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->grid()->setFocus();
        return *list_;
    }
    // Saves a note through the service, so its account movement and first history row are written
    // as for a typed one. Stur is 2 for a received note and 1 for a given one. Returns the key the
    // save left in the record.
    int senet(int Stur, const QString& No, double Tutar, const QDate& Vade, int Durum = 0) {
        SenetKaydi k;
        SenetTemizle(k);
        SenetServisi s(db());
        s.SenetTipYukle(k, Stur);
        k.Scrsirano = 1;
        k.Ssenetno = No;
        k.Stutar = Tutar;
        k.Salvertar = QDate(2026, 3, 2);
        k.Svade = Vade;
        s.SenetKaydet(1, k);
        // A status other than 0 is written straight into the row: no posting and no history row
        // goes with it, which is enough for filter tests but not for tests of totals.
        if (Durum != 0)
            db().exec(QStringLiteral("UPDATE Senet SET Sdurum = %1 WHERE Ssirano = %2")
                          .arg(Durum)
                          .arg(k.Ssirano));
        return k.Ssirano;
    }
    // Note numbers in grid order, so one comparison checks both which notes are listed and how
    // they are sorted.
    QStringList numaralar(const TFSenetler& L) const {
        QStringList n;
        for (int r = 0; r < L.rows().rowCount(); ++r)
            n << L.rows().value(r, QStringLiteral("Ssenetno")).toString();
        return n;
    }
    int sayi(const QString& Sql) { return scalar(Sql).toInt(); }
    std::unique_ptr<TFSenetler> list_;
};

} // namespace

// Walks one note through its life from the keyboard: F7 new, F6 copy, F8 edit, F4 view, F3 delete.
// The steps build on each other's rows, so their order matters.
TEST_P(NotePortfolio, NewCopyEditAndDeleteGoThroughTheDialogWithTheirRefusals) {
    ScriptedMessages m;
    TFSenetler& L = ac();
    EXPECT_EQ(L.windowTitle(), QStringLiteral("Senetler"));
    EXPECT_EQ(L.Sentip->currentText(), QStringLiteral("Alınan Senet")); // the second kind
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Sıralama : Vadeye Göre"));
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Filitre : Tümü"));
    // A new note under a quick filter brings every note back.
    L.Listele(4);
    EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Filitre : Sadece Beklemedeki Verilenler"));
    // The cast is unchecked: it relies on the next key opening this very dialog.
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFSenetnew*>(d);
        EXPECT_EQ(F.LFistipi->text(), QStringLiteral("Alınan Senet"));
        yaz(F.Ecarikod, QStringLiteral("C1"));
        // Tab takes the focus out of the account box, so its entry is finished before the other
        // fields are filled.
        pressKey(Qt::Key_Tab);
        yaz(F.Esenetno, QStringLiteral("S-1"));
        yaz(F.ETutar, QStringLiteral("2000"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    // Filter 4 lists pending given notes, and S-1 is a received one; had the filter stayed, the
    // note just saved would be missing from the list.
    EXPECT_EQ(L.Hizlifiltre, 1);
    ASSERT_EQ(L.rows().rowCount(), 1);
    EXPECT_EQ(L.LGossayi->text(), QStringLiteral("Gösterilen Senet Sayısı : 1"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Tur = 20 AND Islem = 1")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Carihar")).toString(),
              QStringLiteral("S-1 Nolu Senet İle Tahsil"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat WHERE Tip = 4")), 1);

    // The copy is a new note with its own movement; its number must differ.
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFSenetnew*>(d);
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        EXPECT_EQ(F.Esenetno->text(), QStringLiteral("S-1"));
        // The refused F9 leaves the dialog open, so the same script corrects the number and saves
        // with a second F9.
        m.expect(QStringLiteral("Bu Senet No Önceden Girilmiş !.."));
        pressKey(Qt::Key_F9);
        yaz(F.Esenetno, QStringLiteral("S-2"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F6);
    EXPECT_EQ(L.rows().rowCount(), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar")), 2);

    // The lowest key is taken as the original S-1, the copy having been saved after it. The list
    // is moved there because the copy may be the current row.
    const int ilk = sayi(QStringLiteral("SELECT MIN(Ssirano) FROM Senet"));
    L.moveTo(QStringLiteral("Ssirano"), ilk);
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFSenetnew*>(d);
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Düzeltme"));
        yaz(F.ETutar, QStringLiteral("2500"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    // The movement finds its note through Karsievrno. The edit has to carry the new amount over to
    // it, 2000 becoming 2500.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Miktar FROM Carihar WHERE Karsievrno = %1").arg(ilk))
                  .toDouble(),
              2500);
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFSenetnew*>(d);
        // F4 opens the same dialog for viewing: there is no save button, and Escape leaves it.
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("İncele"));
        EXPECT_FALSE(F.BKaydet->isVisible());
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F4);

    // Each refusal of an edit and a delete, on the row as another user left it.
    const struct {
        // The assignment that puts the note into a blocked state, followed by the refusals
        // expected from F8 and from F3.
        const char* Sql;
        const char* Duzeltme;
        const char* Silme;
    } engeller[] = {
        {"Sbordrono = 5", "Bu Senedi Bordrodan Düzeltebilirsiniz !..",
         "Bu Senedi Bordrodan Silebilirsiniz !.."},
        {"Muhasebe = 'M'", "Bu Senet Muhasebeleştirilmiş. Düzeltemezsiniz !..",
         "Bu Senet Muhasebeleştirilmiş. Silemezsiniz !.."},
        {"Sdurum = 1", "Senedi Düzeltmek İçin Lütfen Önce Beklemeye Alın !..",
         "Senedi Silmek İçin Lütfen Önce Beklemeye Alın !.."},
    };
    for (const auto& e : engeller) {
        db().exec(QStringLiteral("UPDATE Senet SET ") + QString::fromLatin1(e.Sql) +
                  QStringLiteral(" WHERE Ssirano = %1").arg(ilk));
        // The row was changed behind the window, so it is read again and the list kept on the same
        // note.
        L.refreshAt(QStringLiteral("Ssirano"), ilk);
        m.expect(QString::fromUtf8(e.Duzeltme)).expect(QString::fromUtf8(e.Silme));
        pressKey(Qt::Key_F8);
        pressKey(Qt::Key_F3);
        // Clears all three blocking columns, so the next case meets its own obstacle and not the
        // one before.
        db().exec(QStringLiteral("UPDATE Senet SET Sbordrono = 0, Muhasebe = '', Sdurum = 0"));
    }
    L.refresh();
    // Each delete asks for its own confirmation, so one answer is queued per turn until the list
    // is empty.
    while (!L.isEmpty()) {
        m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
        pressKey(Qt::Key_F3);
    }
    EXPECT_TRUE(m.allAnswered());
    // Movements, history and closing rows go with their notes; a row left in one of these tables
    // would belong to a deleted note.
    for (const char* t : {"Senet", "Carihar", "Sendurum", "Heskapat"})
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)), 0) << t;
}

TEST_P(NotePortfolio, QuickFiltersSortsAndTheTypedSearch) {
    // The due dates lie in the current month because the typed search completes a day to a date of
    // this month. Days 1, 12 and 20 exist in every month. By due date the order is C, B, A and by
    // amount B, C, A, so the two sorts can't be mistaken for each other.
    const QDate bugun = QDate::currentDate();
    senet(2, QStringLiteral("A"), 300, QDate(bugun.year(), bugun.month(), 20));
    senet(2, QStringLiteral("B"), 100, QDate(bugun.year(), bugun.month(), 12), 3);
    senet(1, QStringLiteral("C"), 200, QDate(bugun.year(), bugun.month(), 1));
    TFSenetler& L = ac();
    EXPECT_EQ(numaralar(L), (QStringList{"C", "B", "A"}));
    const struct {
        int Filtre;
        const char* Etiket;
        QStringList Senetler;
    } filtreler[] = {
        {2, "Sadece Beklemedeki Alınanlar", {"A"}},
        {3, "Sadece Bankaya Tahsile Verilmişler", {"B"}},
        {4, "Sadece Beklemedeki Verilenler", {"C"}},
        {1, "Tümü", {"C", "B", "A"}},
    };
    for (const auto& f : filtreler) {
        // The captions stand in filter order, so filter 3 takes index 2. Filter 1 runs last and
        // leaves every note listed for the search and the sorts below.
        menuItem(L, QStringList{"Tüm Senetleri Göster", "Beklemedeki Alınan Senetleri Göster",
                                "Bankaya Tahsile Verilmiş Senetleri Göster",
                                "Beklemedeki Verilen Senetleri Göster"}[f.Filtre - 1])
            ->trigger();
        EXPECT_EQ(L.LFilitre->text(), QStringLiteral("Filitre : ") + QString::fromUtf8(f.Etiket));
        EXPECT_EQ(numaralar(L), f.Senetler);
    }
    // Typed keys under the due-date sort complete to a date of this month.
    L.grid()->setFocus();
    typeText(QStringLiteral("12"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Ssenetno")).toString(), QStringLiteral("B"));

    // The status column does not sort; the amount does, and names itself.
    L.grid()->horizontalHeader()->sectionClicked(L.rows().columnOf(QStringLiteral("Duradi")));
    EXPECT_EQ(numaralar(L), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Sıralama : Vadeye Göre"));
    L.grid()->horizontalHeader()->sectionClicked(L.rows().columnOf(QStringLiteral("Stutar")));
    EXPECT_EQ(L.Siralama, 4);
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Sıralama : Tutara Göre"));
    EXPECT_EQ(numaralar(L), (QStringList{"B", "C", "A"}));
}

// Endorses a note with F12, then checks that posting or a bordereau doesn't keep the dialog shut,
// while a status changed under the open dialog does stop the save.
TEST_P(NotePortfolio, F12MovesTheNoteEvenPostedAndAStaleDialogIsRefused) {
    ScriptedMessages m;
    const int n = senet(2, QStringLiteral("S1"), 2000, QDate(2026, 5, 1));
    // Stands in for the account picker and answers at once with account 2, so F10 opens no further
    // window.
    CariSeciciKur(CariSecici([](QWidget*, const CariSecimIstegi&) {
        return CariSecimSonucu{true, 2, QStringLiteral("C2"), QStringLiteral("Satıcı")};
    }));
    TFSenetler& L = ac();
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFCekdurum*>(d);
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Senet Durumu"));
        EXPECT_EQ(F.Tur, 6);
        // The button's id is the status it stands for: 2 is endorsed, 0 is back in the portfolio.
        F.Alinanlar->button(2)->click();
        F.ECarihesap->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F.ECarihesap->text(), QStringLiteral("C2"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F12);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Crsirano = 2 AND Tur = 42")),
              1);
    EXPECT_EQ(L.currentValue(QStringLiteral("Duradi")).toString(), QStringLiteral("Ciro Edildi"));

    // A posted note of a bordereau still opens the dialog; another user moved it meanwhile.
    db().exec(QStringLiteral("UPDATE Senet SET Muhasebe = 'M', Sbordrono = 3"));
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFCekdurum*>(d);
        // Runs while the dialog is open: it was opened on status 2 and the row now says 3, so F9
        // has to refuse instead of taking back an endorsement that is no longer the current
        // status.
        db().exec(QStringLiteral("UPDATE Senet SET Sdurum = 3"));
        F.Alinanlar->button(0)->click();
        pressKey(Qt::Key_F9);
    });
    m.expect(SenetDurumuDegismisMesaji());
    pressKey(Qt::Key_F12);
    // Still the single endorsement movement: the refused save neither removed it nor added
    // another.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Crsirano = 2")), 1);

    // The history in note mode: the first status and the endorsement; a row not posted goes,
    // the note staying where it is.
    {
        TFCekdurGos W(2, n);
        ASSERT_TRUE(showActive(&W));
        // One row from saving the note and one from the endorsement. The direct update to status 3
        // wrote no history.
        ASSERT_EQ(W.rows().rowCount(), 2);
        EXPECT_EQ(W.LTur->text(), QStringLiteral("Alınan Senet"));
        W.moveTo(QStringLiteral("Yenidurum"), 0);
        m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
        W.BSil->click();
        EXPECT_EQ(W.rows().rowCount(), 1);
        // Status 3 is what the direct update left; deleting a history row must not set the note
        // back to an earlier status.
        EXPECT_EQ(sayi(QStringLiteral("SELECT Sdurum FROM Senet")), 3);
    }
    L.grid()->setFocus();
    m.expect(QStringLiteral("Bu Senet Muhasebeleştirilmiş !.."));
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ssirano FROM Senet")), n);
    EXPECT_TRUE(m.allAnswered());
}

// Every change of a received and of a given note from F12 over the portfolio: what the old
// status posted is taken back, the new one's posted, and every history row carries the note's
// own account.
TEST_P(NotePortfolio, EachChangeFromF12TakesBackTheOldStatusAndPostsTheNew) {
    // The cash desk from which the given note is paid in its first step.
    db().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, "
                             "'K1', 'Merkez', 0)"));
    const int alinan = senet(2, QStringLiteral("S1"), 2000, QDate(2026, 5, 1));
    const int verilen = senet(1, QStringLiteral("V1"), 500, QDate(2026, 5, 1));
    // The steps run in order, each from the status the last one left: the received note goes 0, 2,
    // 6, 0, 3, 4, 0 and the given one 0, 1, 0, 2. Status 6 keeps the endorsement's movement and
    // adds type 43 on account 1 and type 44 on account 2; going back to 0 then removes all three.
    // A query written as 1 - COUNT(*) gives 1 when no such row is left.
    const struct {
        int Senet;
        DurumAdimi Adim;
        const char* Sql; // 1 once the change is done
    } adimlar[] = {
        {alinan, {2, "C2", 2}, "SELECT COUNT(*) FROM Carihar WHERE Tur = 42 AND Crsirano = 2"},
        {alinan,
         {6},
         "SELECT COUNT(*) FROM Carihar WHERE Tur = 42 AND EXISTS (SELECT 1 FROM Carihar WHERE Tur "
         "= 43 AND Crsirano = 1) AND EXISTS (SELECT 1 FROM Carihar WHERE Tur = 44 AND Crsirano = "
         "2)"},
        {alinan, {0}, "SELECT 1 - COUNT(*) FROM Carihar WHERE Tur IN (42, 43, 44)"},
        {alinan, {3, "AKB", 1}, "SELECT COUNT(*) FROM Bankalar WHERE Tahsilsen = 2000"},
        {alinan,
         {4, "AKB", 1},
         "SELECT COUNT(*) FROM Bankahar WHERE Tur = 10 AND Miktar = 2000 AND EXISTS (SELECT 1 "
         "FROM Bankalar WHERE Tahsilsen = 0 AND Yatan = 2000)"},
        {alinan,
         {0},
         "SELECT COUNT(*) FROM Bankalar WHERE Yatan + Tahsilsen = 0 AND NOT EXISTS (SELECT 1 FROM "
         "Bankahar)"},
        {verilen,
         {1, nullptr, 0, 1},
         "SELECT COUNT(*) FROM Kasahar WHERE Tur = 14 AND Cikan = 500 AND Kasasira = 1"},
        {verilen, {0}, "SELECT 1 - COUNT(*) FROM Kasahar"},
        {verilen,
         {2},
         "SELECT COUNT(*) FROM Carihar WHERE Tur = 44 AND Crsirano = 1 AND EXISTS (SELECT 1 FROM "
         "Heskapat WHERE Tip = 7)"},
    };
    ScriptedMessages m;
    TFSenetler& L = ac();
    for (const auto& a : adimlar) {
        F12IleDegistir(L, QStringLiteral("Ssirano"), a.Senet, a.Senet == verilen, a.Adim);
        EXPECT_EQ(sayi(QString::fromUtf8(a.Sql)), 1) << a.Sql;
        // The list has to show the new status by itself; the test doesn't refresh it.
        EXPECT_EQ(L.currentValue(QStringLiteral("Sdurum")).toInt(), a.Adim.Yeni) << a.Sql;
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sendurum WHERE Crsirano <> 1")), 0);
    // Two rows from saving the notes and one for each of the nine steps make 11.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Sendurum")), 11);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(NotePortfolio, ANewNoteIsPostedAndItsAccountClosedAtOnceAndItsPostingCancelled) {
    // With these two settings on, saving the note also requests its posting and opens the closing
    // window for its account.
    db().exec(QStringLiteral("UPDATE Params SET Otomuhasebe = 1, Kapatsoru = 1"));
    int kapatilan = 0;
    CariPenceresiKur(QStringLiteral("TFHeskapat"), [&](QWidget*, int Kart) { kapatilan = Kart; });
    // Clears the window hook even when the test ends early. It is declared after kapatilan, so it
    // is destroyed first and the hook can't outlive the variable it writes to.
    struct Birak {
        ~Birak() { CariPenceresiKur(QStringLiteral("TFHeskapat"), {}); }
    } birak;
    MuhasebeFisiIstegi istek;
    // Takes the place of the posting: it keeps the request for the checks below, hands back
    // voucher number 77 and marks the note posted itself, which is why the list later shows M.
    MuhasebeIstegiKesiciKur([&](QWidget*, const MuhasebeFisiIstegi& i, int& Muhfisno) {
        istek = i;
        Muhfisno = 77;
        return ormo::db::markPosted(db(), SenetMuhasebeIsareti(), i.BelgeSirano, Muhfisno);
    });
    int kopan = 0;
    // The counterpart for a cancel. Getting 77 here shows that the voucher number was stored with
    // the note, and clearPosted takes the mark off again.
    MuhasebeBaglantiKopariciKur([&](int BelgeTipi, int Muhfisno, int Belgesira, double) {
        kopan = BelgeTipi;
        EXPECT_EQ(Muhfisno, 77);
        ormo::db::clearPosted(db(), SenetMuhasebeIsareti(), Belgesira);
    });
    ScriptedMessages m;
    TFSenetler& L = ac();
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFSenetnew*>(d);
        yaz(F.Ecarikod, QStringLiteral("C1"));
        pressKey(Qt::Key_Tab);
        F.Evade->setDate(QDate(2026, 6, 30));
        yaz(F.Esenetno, QStringLiteral("S-9"));
        yaz(F.ETutar, QStringLiteral("1250.5"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_EQ(istek.IslemTipi, 8);
    EXPECT_EQ(istek.AltTip, 2);
    EXPECT_DOUBLE_EQ(istek.OlmasiGerekenTutar, 1250.5);
    EXPECT_EQ(istek.VadeMetni, QStringLiteral("30.06.2026"));
    EXPECT_EQ(L.currentValue(QStringLiteral("Muhasebe")).toString(), QStringLiteral("M"));
    // The closing window was asked for with key 1, the account of code C1.
    EXPECT_EQ(kapatilan, 1);
    m.expect(QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?.."), 1);
    menuItem(L, QStringLiteral("Muhasebe Fişi İptal"))->trigger();
    EXPECT_EQ(kopan, 8);
    EXPECT_TRUE(L.currentValue(QStringLiteral("Muhasebe")).toString().isEmpty());
    EXPECT_TRUE(m.allAnswered());
}

// Installs the shipped layouts into a temporary folder, loads the note's one and follows the
// amount in words from the variable into the printed page.
TEST_P(NotePortfolio, TheShippedLayoutPrintsTheNoteWithItsAmountInWords) {
    QTemporaryDir dir;
    SunulanRaporlariKur(Dm->DBK_Zodozezel, dir.path());
    const int n = senet(2, QStringLiteral("S-7"), 2000, QDate(2026, 5, 1));
    ormo::report::Report rapor;
    ASSERT_TRUE(RaporDosyasiniYukle(rapor, dir.filePath(QStringLiteral("Raporlar/Senet.frf"))));
    // Has to come before prepare: it sets the variables the layout prints, among them Tutyazi,
    // which for 2000 reads İkiBinTLirası.
    SenetBasimiHazirla(db(), rapor, n);
    EXPECT_EQ(ormo::report::globalVariables().value(QStringLiteral("Tutyazi")).toString(),
              QStringLiteral("İkiBinTLirası"));
    // Reads the text back from the finished PDF, since a variable with the right value could still
    // be missing from the layout.
    const QString metin = pdfText(rapor.prepare(), dir.filePath(QStringLiteral("senet.pdf")));
    EXPECT_TRUE(metin.contains(QStringLiteral("S-7"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Müşteri"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("İkiBinTLirası"))) << metin.toStdString();
}

// The menu's keys over the current note: the statement and the account closing of its account,
// its history, who entered it, and its status colours, used once saved with the box ticked.
TEST_P(NotePortfolio, TheMenuKeysOpenTheAccountWindowsHistoryRecordAndColours) {
    senet(2, QStringLiteral("S1"), 500, QDate(2026, 5, 1));
    db().exec(QStringLiteral("UPDATE Senet SET Acan = 'VELI'"));
    // Colouring starts switched off, so that the dialog below is what turns it on.
    db().exec(QStringLiteral("UPDATE Params SET Senrenk = 0"));
    QStringList acilan;
    // The window name is captured by value because the loop variable moves on; the list of opened
    // windows is shared by reference, and the guard below clears both hooks before it goes away.
    for (const char* s : {"TFCariekstre", "TFHeskapat"})
        CariPenceresiKur(QString::fromLatin1(s), [&acilan, s](QWidget*, int Kart) {
            acilan << QStringLiteral("%1 %2").arg(QLatin1String(s)).arg(Kart);
        });
    struct Birak {
        ~Birak() {
            for (const char* s : {"TFCariekstre", "TFHeskapat"})
                CariPenceresiKur(QString::fromLatin1(s), {});
        }
    } birak;
    TFSenetler& L = ac();
    pressKey(Qt::Key_E, Qt::ControlModifier);
    pressKey(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(acilan, (QStringList{"TFCariekstre 1", "TFHeskapat 1"}));
    // The checks inside a dialog script don't run if no dialog opens, so the flag shows that the
    // history really came up.
    bool gecmis = false;
    driveNextModal([&](QDialog* d) {
        // The history is a widget inside the dialog, not the dialog itself, so it is searched for
        // and not cast.
        auto* W = d->findChild<TFCekdurGos*>();
        ASSERT_NE(W, nullptr);
        gecmis = true;
        EXPECT_EQ(W->rows().rowCount(), 1);
        pressKey(Qt::Key_Escape);
    });
    L.grid()->setFocus();
    pressKey(Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(gecmis);
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFKayitBilgisi*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LAcan->text(), QStringLiteral("VELI"));
        pressKey(Qt::Key_Escape);
    });
    L.grid()->setFocus();
    pressKey(Qt::Key_B, Qt::ControlModifier);

    // Asks the grid how it would style the first row's second cell, starting from black on white,
    // so no screen pixels are read.
    const auto zemin = [&] {
        ormo::ui::CellStyle stil{L.grid()->font(), Qt::black, Qt::white};
        L.grid()->styleCell(L.rows().index(0, 1), false, stil);
        return stil.background;
    };
    const QColor once = zemin();
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFCekrenk*>(d);
        EXPECT_EQ(F.Mod, 2);
        F.Bilkdeger->click();
        F.CKullan->setChecked(true);
        pressKey(Qt::Key_F9);
    });
    menuItem(L, QStringLiteral("Senet Durum Renkleri"))->trigger();
    EXPECT_TRUE(L.Renkli);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Senrenk FROM Params")), 1);
    // Kind 2 with status 0 is the note in the list, so this is the stored colour its row has to
    // take.
    const qint64 renk = scalar(QStringLiteral("SELECT Renk FROM Sendurtip WHERE Sentip = 2 AND "
                                              "Sendurtip = 0"))
                            .toLongLong();
    EXPECT_NE(renk, 0);
    EXPECT_EQ(zemin(), ormo::ui::colourFromWindows(static_cast<quint32>(renk)));
    // The cell also has to differ from its colour before the dialog; otherwise a grid that ignored
    // the setting could pass.
    EXPECT_NE(zemin(), once);
}

// The TEST_P bodies above run only once their fixture is instantiated with its parameters.
ORMO_COMPANY_BACKENDS(NotePortfolio);
