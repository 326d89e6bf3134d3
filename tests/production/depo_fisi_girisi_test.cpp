// The transfer entry driven from the transfer list by keys with the scripted message sink: the
// number proposal, the refusals in their order, lines by code and barcode, units and prices,
// Space, the save with what it moves between the warehouses; an edit that swaps and drops lines,
// the inspection; the two documents to PDF.

#include "production_fixture.h"

#include "platform/report/document_report.h"
#include "platform/report/preview.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/amounts_in_words.h"
#include "stock/stok_yeniden_hesap.h"
#include "stock/windows/tfrenkbedenmiktar.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"
#include "warehouse/depofis_kaydet.h"
#include "warehouse/windows/depofis_yazdir.h"
#include "warehouse/windows/tfdepofis.h"
#include "warehouse/windows/tfdepofisnew.h"
#include "workdb/work_tables.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Warehouses 1 Merkez, 2 Ankara, 3 İzmir; card 1 BRT priced 5 with boxes (KOLI) of 12, card 2
// YLK with a barcode, card 3 SET tracked by colour; 100 of each bought into Merkez; transfers
// DF9 and DF10 of one Baret each from Merkez to Ankara.
class TransferEntry : public ProductionTest {
protected:
    // Builds the transfer world on top of the production fixture. The base set-up comes first
    // because its cards and connection are used here, and a skip or fatal failure in it does not
    // stop this method by itself, so the guard after it must return.
    void SetUp() override {
        ProductionTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(),
                     {"Depofis", "Depohar", "Depoharrenk", "Depolar", "EkranAlan", "Renkler",
                      "Bedenler", "Bedensatir", "Renkbeden"});
        createTables(GeciciVeritabaniSemasi(QString()),
                     {"Depfissatir", "Depfisasil", "Drenksatir", "Dplasiyer"}, true);
        IzinBastar = QDate(2000, 1, 1);
        IzinBittar = QDate(2100, 12, 31);
        // Params is emptied first so that it ends with a single row. The last statement has no
        // WHERE and gives each card Depo1 = 100, which must agree with the three Stokhar receipts
        // of 100: depo() compares the column with a recount, and a change to one side alone makes
        // it fail.
        for (const char* sql :
             {"DELETE FROM Params",
              "INSERT INTO Params (Fataynistuayar, Fatnegstuayar) VALUES (1, 1)",
              "INSERT INTO Depolar (Sirano, Depokod, Depoadi, Adres1) VALUES (1, 'MRK', "
              "'Merkez', 'Merkez Cad. 1'), (2, 'ANK', 'Ankara', 'Ulus Sok. 2'), (3, 'IZM', "
              "'İzmir', '')",
              "UPDATE Stokkart SET Fiyat1 = 5, Birim2 = 'KOLI', Birim2kar = 12 WHERE Stsirano = 1",
              "UPDATE Stokkart SET Barkod = '8690001' WHERE Stsirano = 2",
              "UPDATE Stokkart SET Renk = 1, Bedentip = 1 WHERE Stsirano = 3",
              "INSERT INTO Stokhar (Stharkod, Stsirano, Stislem, Stdepono, Stasilmik) VALUES (1, "
              "1, 1, 1, 100), (2, 2, 1, 1, 100), (3, 3, 1, 1, 100)",
              "UPDATE Stokkart SET Depo1 = 100"})
            c().exec(QString::fromUtf8(sql));
        logIn(QStringLiteral("Stok"), QString(20, u'1'));
        // Saved through the service, so the stock moves too: after both, Merkez holds 98 Baret and
        // Ankara 2, the figures the tests start from. The numbers 9 and 10 are picked because they
        // sort differently as text and as numbers.
        for (const char* no : {"DF9", "DF10"})
            kayit(QString::fromLatin1(no), {satir(1, 1, 1)});
    }
    // The list window is destroyed before the base fixture takes down the company it was opened
    // on.
    void TearDown() override {
        list_.reset();
        ProductionTest::TearDown();
    }

    // Inside this class the name hides the recipe line function of the same name from the fixture
    // header. Miktar and Asilmik are equal, so the line is in the base unit, and the price is 5
    // whatever the card is.
    static DepoharKaydi satir(int Satirno, int Stsirano, double Miktar) {
        DepoharKaydi s;
        DepoharTemizle(s);
        s.Satirno = Satirno;
        s.Stsirano = Stsirano;
        s.Miktar = s.Asilmik = Miktar;
        s.Fiyat = 5;
        return s;
    }
    // Stores a transfer from Merkez to Ankara without the window. The new key is read from the
    // header record after Kaydet has run, since the save puts it there.
    int kayit(const QString& No, std::vector<DepoharKaydi> Satirlar,
              const std::vector<DepoRenkBeden>& Renkler = {}) {
        DepofisKaydi b;
        DepofisTemizle(b);
        b.Fisno = No;
        b.Depo1 = 1;
        b.Depo2 = 2;
        DepofisServisi(c()).Kaydet(b, Satirlar, Renkler, 1);
        return b.Sirano;
    }

    // Opens a fresh list and drops the one before, so a reference from an earlier call is dead
    // after this. The grid takes the focus because the keys that follow are pressed without naming
    // a target.
    TFdepofis& liste() {
        list_ = std::make_unique<TFdepofis>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->grid()->setFocus();
        return *list_;
    }
    // Key on the list; the entry dialog it opens is driven by `drive`.
    void girisle(Qt::Key Tus, const std::function<void(TFdepofisnew&)>& drive) {
        // The driver is set up before the key is pressed, because the entry is modal and the key
        // press comes back only when the dialog is closed. Code after girisle therefore sees the
        // finished save or cancel.
        driveNextModal([drive](QDialog* d) {
            auto* F = qobject_cast<TFdepofisnew*>(d);
            ASSERT_NE(F, nullptr);
            EXPECT_TRUE(fitsTheScreen(F));
            drive(*F);
            // A dialog still open here, for instance after a refused save, is cancelled; otherwise
            // its modal loop would keep the test waiting.
            if (F->isVisible())
                F->reject();
        });
        pressKey(Tus);
    }

    static void hucreyeGit(TFdepofisnew& F, int Satir, const char* Alan) {
        ormo::ui::GridView* g = F.DBsatirlar;
        g->setFocus();
        g->setCurrentIndex(
            g->gridModel().index(Satir, g->gridModel().columnOf(QString::fromLatin1(Alan))));
    }
    // Replaces a cell's content as a user would. F2 opens the editor, which then has the focus;
    // its text is cleared through the property, so its class need not be known, and Return
    // commits. The events are processed so that queued follow-up work is done before the caller
    // reads the line.
    static void hucreyeYaz(TFdepofisnew& F, int Satir, const char* Alan, const QString& Metin) {
        hucreyeGit(F, Satir, Alan);
        pressKey(Qt::Key_F2);
        QApplication::focusWidget()->setProperty("text", QString());
        typeText(Metin);
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    static QVariant hucre(TFdepofisnew& F, int Satir, const char* Alan) {
        return F.DBsatirlar->gridModel().value(Satir, QString::fromLatin1(Alan));
    }
    // The warehouse of that name chosen by the arrow keys in a list sorted by name.
    static void depoSec(QComboBox* Kutu, const QString& Ad) {
        Kutu->setFocus();
        pressKey(Qt::Key_Home);
        // The loop ends on the last entry as well, so a name that is not in the list fails the
        // check below instead of looping for ever. On the way down the entries in between are
        // selected too, as they are for a user.
        while (Kutu->currentText() != Ad && Kutu->currentIndex() < Kutu->count() - 1)
            pressKey(Qt::Key_Down);
        EXPECT_EQ(Kutu->currentText(), Ad);
    }
    double sayi(const QString& sql) { return scalar(sql).toDouble(); }
    // The card's column of the warehouse, checked against its recount.
    double depo(int Stsirano, int Depono) {
        // The warehouse key is also the suffix of the column, so 2 reads Depo2. The stored value
        // is read before the recount and is the one returned: callers check what the save left,
        // while a difference from the movements fails here.
        const QString sql = QStringLiteral("SELECT Depo%1 FROM Stokkart WHERE Stsirano = %2")
                                .arg(Depono)
                                .arg(Stsirano);
        const double tutulan = sayi(sql);
        DepoMiktarHesapla(c(), Depono, Stsirano);
        EXPECT_EQ(sayi(sql), tutulan) << "recount of card " << Stsirano << " in " << Depono;
        return tutulan;
    }

    std::unique_ptr<TFdepofis> list_;
};

} // namespace

// Walks one entry from an empty form to a stored transfer in a single dialog, so each step relies
// on the values the step before left in the form.
TEST_P(TransferEntry, NewTransferByKeysIsCheckedInOrderAndMovesItsBaseQuantities) {
    // A number whose tail after the prefix is not a whole number is passed over.
    kayit(QStringLiteral("DFA"), {satir(1, 3, 1)});
    ScriptedMessages m;
    liste();
    girisle(Qt::Key_F7, [&](TFdepofisnew& F) {
        EXPECT_EQ(F.LDurum->text(), QStringLiteral("Yeni Kayıt"));
        // A new entry opens with two blank lines; rows 0 and 1 are filled below without appending.
        EXPECT_EQ(F.DBsatirlar->gridModel().rowCount(), 2);
        // "F8": after the prefix DF, DF11; a prefix no transfer has starts at 1.
        retypeText(F.EFisno, QStringLiteral("DF"));
        F.BNumara->setFocus();
        pressKey(Qt::Key_Space);
        // The tail counts as a number: the highest of 9 and 10 is 10, so 11 follows. Compared as
        // text, DF9 would come last and the proposal would be DF10, which is taken.
        EXPECT_EQ(F.EFisno->text(), QStringLiteral("DF11"));
        retypeText(F.EFisno, QStringLiteral("YZ"));
        F.BNumara->setFocus();
        pressKey(Qt::Key_Space);
        EXPECT_EQ(F.EFisno->text(), QStringLiteral("YZ1"));

        // The refusals in their order: the warehouses before the number, then the lines.
        F.EFisno->clear();
        // The number is blank as well, yet the warehouse is what gets reported. Each F9 below
        // shows one refusal, and the next appears only after its cause is put right. The answer is
        // queued before the key because the message comes up while the key is handled.
        m.expect(QStringLiteral("Alınan Depoyu Seçmelisiniz !.."));
        pressKey(Qt::Key_F9);
        depoSec(F.EDepo1, QStringLiteral("Merkez"));
        m.expect(QStringLiteral("Verilen Depoyu Seçmelisiniz !.."));
        pressKey(Qt::Key_F9);
        depoSec(F.EDepo2, QStringLiteral("Merkez"));
        m.expect(QStringLiteral("Alınan ve Verilen Depolar Farklı Olmalıdır !.."));
        pressKey(Qt::Key_F9);
        depoSec(F.EDepo2, QStringLiteral("Ankara"));
        m.expect(QStringLiteral("Fiş Numarasını Girmelisiniz !.."));
        pressKey(Qt::Key_F9);
        retypeText(F.EFisno, QStringLiteral("DF10"));
        // DF10 was stored by the set-up.
        m.expect(DepofisNoMevcutMesaji());
        pressKey(Qt::Key_F9);
        retypeText(F.EFisno, QStringLiteral("DF11"));
        m.expect(QStringLiteral("Hiç Bir Satıra Bilgi Girmemişsiniz"));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(m.allAnswered());

        // By code: Stilkdeger 0 gives 1, the price Fiyat1; the second unit (×12) makes it 60
        // and 2 of it 24 in the base unit.
        hucreyeYaz(F, 0, "Stokkod", QStringLiteral("BRT"));
        EXPECT_EQ(hucre(F, 0, "Stokadi").toString(), QStringLiteral("Baret"));
        EXPECT_EQ(hucre(F, 0, "Miktar").toDouble(), 1);
        EXPECT_EQ(hucre(F, 0, "Fiyat").toDouble(), 5);
        EXPECT_EQ(hucre(F, 0, "Depomevcut").toDouble(), 98);
        // Another source: the lines carry what that warehouse holds (DF9 and DF10 gave Ankara
        // 2), and back.
        depoSec(F.EDepo1, QStringLiteral("Ankara"));
        EXPECT_EQ(hucre(F, 0, "Depomevcut").toDouble(), 2);
        depoSec(F.EDepo1, QStringLiteral("Merkez"));
        EXPECT_EQ(hucre(F, 0, "Depomevcut").toDouble(), 98);
        hucreyeGit(F, 0, "Birim");
        pressKey(Qt::Key_F2);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
        // 5 for one piece times 12 in the box. The quantity is still 1 until the next line makes
        // it 2, giving 2 × 12 = 24 pieces and 2 × 60 = 120.
        EXPECT_EQ(hucre(F, 0, "Fiyat").toDouble(), 60);
        hucreyeYaz(F, 0, "Miktar", QStringLiteral("2"));
        EXPECT_EQ(hucre(F, 0, "Asilmik").toDouble(), 24);
        EXPECT_EQ(hucre(F, 0, "Tutar").toDouble(), 120);
        // By barcode; the card entered twice is pointed out.
        hucreyeYaz(F, 1, "Stokkod", QStringLiteral("8690001"));
        // The typed barcode is replaced by the code of its card.
        EXPECT_EQ(hucre(F, 1, "Stokkod").toString(), QStringLiteral("YLK"));
        // Down on the last line appends one.
        hucreyeGit(F, 1, "Stokkod");
        pressKey(Qt::Key_Down);
        EXPECT_EQ(F.DBsatirlar->gridModel().rowCount(), 3);
        // A notice and not a refusal: the line stays and is given quantities below.
        m.expect(QStringLiteral("Dikkat !.. Bu Ürünü Bu Fiş İçinde Önceden Girmişsiniz !.."));
        hucreyeYaz(F, 2, "Stokkod", QStringLiteral("YLK"));
        EXPECT_TRUE(m.allAnswered());
        // Space: 7 makes 7000; 1,500,000,000 stays; more than the source has is pointed out.
        hucreyeYaz(F, 2, "Miktar", QStringLiteral("7"));
        hucreyeGit(F, 2, "Miktar");
        // Merkez holds 100 Yelek. The 7 typed above fits and raises nothing; 7000 does not.
        m.expect(QStringLiteral("YLK Kodlu Stok Kartın Miktarı Bu Depoda Negatif Oluyor !.."));
        pressKey(Qt::Key_Space);
        EXPECT_EQ(hucre(F, 2, "Miktar").toDouble(), 7000);
        m.expect(QStringLiteral("YLK Kodlu Stok Kartın Miktarı Bu Depoda Negatif Oluyor !.."));
        hucreyeYaz(F, 2, "Miktar", QStringLiteral("1500000000"));
        hucreyeGit(F, 2, "Miktar");
        // No message is queued for this key, as the quantity does not change.
        pressKey(Qt::Key_Space);
        EXPECT_EQ(hucre(F, 2, "Miktar").toDouble(), 1500000000);
        hucreyeYaz(F, 2, "Miktar", QStringLiteral("3"));
        // F3 drops the third line; the total is 120 + 75.
        hucreyeGit(F, 2, "Stokkod");
        // Lines are dropped without a question, unlike transfers in the list. What remains is 2
        // boxes at 60 and 1 Yelek at 75.
        pressKey(Qt::Key_F3);
        EXPECT_EQ(F.DBsatirlar->gridModel().rowCount(), 2);
        EXPECT_EQ(F.LTutar->text(), QStringLiteral("195,00"));
        EXPECT_TRUE(m.allAnswered());
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    // Six refusals, one repeated card and two negative stocks make nine. The count also shows that
    // the successful save and the edits in between said nothing.
    EXPECT_EQ(m.shownTexts().size(), 9) << m.shownTexts().join(u'|').toStdString();
    // After the save the list must stand on the new transfer. The number check that follows proves
    // it, and the queries below rely on this key.
    const int sirano = list_->currentKey().toInt();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fisno FROM Depofis WHERE Sirano = %1").arg(sirano))
                  .toString(),
              QStringLiteral("DF11"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tutar FROM Depofis WHERE Sirano = %1").arg(sirano)), 195);
    // Quantities are summed as entered: 2 boxes + 1 piece = 3, not the 24 + 1 of the base unit.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktoplam FROM Depofis WHERE Sirano = %1").arg(sirano)),
              3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Satirsay FROM Depofis WHERE Sirano = %1").arg(sirano)),
              2);
    // The lines carry the two warehouses themselves, not just the header.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Depohar WHERE Dfsirano = %1 AND Depo1 = 1 "
                                  "AND Depo2 = 2")
                       .arg(sirano)),
              2);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Birim FROM Depohar WHERE Dfsirano = %1 AND Stsirano = 1")
                   .arg(sirano))
            .toString(),
        QStringLiteral("KOLI"));
    // 1 and 1 of DF9 and DF10, 24 now.
    EXPECT_EQ(depo(1, 1), 74);
    EXPECT_EQ(depo(1, 2), 26);
    EXPECT_EQ(depo(2, 1), 99);
    EXPECT_EQ(depo(2, 2), 1);
}

TEST_P(TransferEntry, EditSwapsAndDropsLinesAndInspectionCannotSave) {
    // Two Baret and three sets. Card 3 is tracked by colour, so its line is stored together with a
    // colour row, which must disappear with the line.
    const int sirano = kayit(QStringLiteral("E1"), {satir(1, 1, 2), satir(2, 3, 3)},
                             {{1, 0, 2, 3, 0, 1, 0, 0, 3, 0}});
    const auto anahtar = [&](int Satirno) {
        return scalar(QStringLiteral("SELECT Sirano FROM Depohar WHERE Dfsirano = %1 AND "
                                     "Satirno = %2")
                          .arg(sirano)
                          .arg(Satirno))
            .toInt();
    };
    // Remembered before the edit, to tell an updated row from one deleted and written anew.
    const int ilk = anahtar(1);
    ScriptedMessages m;
    TFdepofis& L = liste();
    // F8 opens the row the list stands on, so the move has to come first.
    L.moveTo(QStringLiteral("Sirano"), sirano);
    girisle(Qt::Key_F8, [&](TFdepofisnew& F) {
        EXPECT_EQ(F.LDurum->text(), QStringLiteral("Düzeltme"));
        // The two stored lines are followed by two more rows.
        EXPECT_EQ(F.DBsatirlar->gridModel().rowCount(), 4);
        // 100 less DF9, DF10 and the 2 of this very transfer: its own quantity is not added back
        // while it is edited.
        EXPECT_EQ(hucre(F, 0, "Depomevcut").toDouble(), 96);
        // The first line's item swapped: Yelek at Fiyat1 75, the quantity kept.
        hucreyeYaz(F, 0, "Stokkod", QStringLiteral("YLK"));
        EXPECT_EQ(hucre(F, 0, "Fiyat").toDouble(), 75);
        EXPECT_EQ(hucre(F, 0, "Miktar").toDouble(), 2);
        // The quantity of the colour line is its colour/size grid's.
        bool renkler = false;
        // Entering the quantity cell of such a line opens a dialog, so the driver must be waiting
        // before the cell is reached. The flag stays false if no dialog comes or if it is another
        // one.
        driveNextModal([&](QDialog* d) {
            renkler = qobject_cast<TFRenkbedenMiktar*>(d) != nullptr;
            d->reject();
        });
        hucreyeGit(F, 1, "Miktar");
        QCoreApplication::processEvents();
        EXPECT_TRUE(renkler);
        hucreyeGit(F, 1, "Stokkod");
        pressKey(Qt::Key_F3);
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    // The line keeps its key although its card changed from 1 to 2: the edit updates the row in
    // place.
    EXPECT_EQ(anahtar(1), ilk);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Stsirano FROM Depohar WHERE Sirano = %1").arg(ilk)), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Depohar WHERE Dfsirano = %1").arg(sirano)),
              1);
    // The whole table is counted, which works because this transfer alone stored a colour row.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Depoharrenk")), 0);
    // The 2 Baret are back, 96 + 2 = 98. Ankara now has the 2 Yelek that took their place and none
    // of the 3 sets.
    EXPECT_EQ(depo(1, 1), 98);
    EXPECT_EQ(depo(2, 2), 2);
    EXPECT_EQ(depo(3, 2), 0);

    // Inspecting shows the transfer; F9 saves nothing.
    girisle(Qt::Key_F4, [&](TFdepofisnew& F) {
        EXPECT_EQ(F.LDurum->text(), QStringLiteral("İnceleme"));
        EXPECT_FALSE(F.BKaydet->isVisible());
        EXPECT_EQ(hucre(F, 0, "Stokkod").toString(), QStringLiteral("YLK"));
        // The key is pressed although the button is hidden, since hiding it would not by itself
        // stop a shortcut. The dialog staying open is the sign that no save ran.
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible());
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(F.isVisible());
    });
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
}

TEST_P(TransferEntry, TheTransferAndTheDestinationsStockPrintToPdf) {
    const int sirano = kayit(QStringLiteral("P1"), {satir(1, 1, 4), satir(2, 2, 2)});
    // The stock note is valued at Fiyat4, while the lines are saved at 5, so 7 tells the two
    // apart. The price of 0 for Yelek checks that an item adding nothing to the total is still
    // listed.
    c().exec(QStringLiteral("UPDATE Stokkart SET Fiyat4 = 7 WHERE Stsirano = 1"));
    c().exec(QStringLiteral("UPDATE Stokkart SET Fiyat4 = 0 WHERE Stsirano = 2"));
    QTemporaryDir dir;
    {
        ormo::report::DocumentReport belge;
        // The total is handed in by the caller. The words looked for are those of 1234 and are
        // matched as a part of the text, so the wording of the remaining 0.5 is not pinned here.
        ASSERT_TRUE(DepofisBelgesiHazirla(belge, sirano, 1234.5));
        const QString metin = pdfText(belge.prepare(), dir.filePath(QStringLiteral("f.pdf")));
        for (const QString& s : QStringList{
                 QStringLiteral("DEPO FİŞİ"), QStringLiteral("P1"), QStringLiteral("Merkez"),
                 QStringLiteral("Ankara"), QStringLiteral("BRT"), QStringLiteral("YLK"),
                 QStringLiteral("Yalnız ") + YaziyaCevir(QString(), QString(), 1234)})
            EXPECT_TRUE(metin.contains(s)) << s.toStdString() << "\n" << metin.toStdString();
    }
    const struct {
        int Depo;
        QStringList Gorunen;
    } durumlar[] = {
        // Ankara holds 1 + 1 + 4 Baret at 7 and 2 Yelek at 0: 42.
        {2,
         {QStringLiteral("Ankara"), QStringLiteral("Ulus Sok. 2"), QStringLiteral("BRT"),
          QStringLiteral("YLK"), QStringLiteral("42"),
          QStringLiteral("Yalnız ") + YaziyaCevir(QString(), QString(), 42)}},
        // İzmir holds nothing: an empty note with total 0.
        {3,
         {QStringLiteral("İzmir"), QStringLiteral("TOPLAM 0"),
          QStringLiteral("Yalnız ") + YaziyaCevir(QString(), QString(), 0)}},
    };
    for (const auto& d : durumlar) {
        ormo::report::DocumentReport belge;
        ASSERT_TRUE(DepoIrsaliyesiHazirla(c(), belge, d.Depo));
        // Runs of white space are folded into one blank, so that "TOPLAM 0" is found however far
        // apart the two are laid out.
        const QString metin =
            pdfText(belge.prepare(), dir.filePath(QStringLiteral("i%1.pdf").arg(d.Depo)))
                .simplified();
        for (const QString& s : d.Gorunen)
            EXPECT_TRUE(metin.contains(s)) << s.toStdString() << "\n" << metin.toStdString();
        if (d.Depo == 3) {
            // The checks for expected text would also pass on a note that lists another
            // warehouse's goods; this one would not.
            EXPECT_FALSE(metin.contains(QStringLiteral("BRT")));
        }
    }
    // From the list, F2 and "İrsaliye" open the preview.
    ScriptedMessages m;
    TFdepofis& L = liste();
    L.moveTo(QStringLiteral("Sirano"), sirano);
    // Both ways run on the same window, so closing the first preview must leave the list usable.
    // F2 goes first, while the grid still has the focus that liste() gave it.
    for (const auto& bas : std::vector<std::function<void()>>{[] { pressKey(Qt::Key_F2); },
                                                              [&] {
                                                                  L.BIrsaliye->setFocus();
                                                                  pressKey(Qt::Key_Space);
                                                              }}) {
        bool onizlendi = false;
        driveNextModal([&](QDialog* d) {
            onizlendi = qobject_cast<ormo::report::ReportPreview*>(d) != nullptr;
            d->reject();
        });
        bas();
        EXPECT_TRUE(onizlendi);
    }
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
}

ORMO_COMPANY_BACKENDS(TransferEntry);
