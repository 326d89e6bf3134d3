// The colour/size statement opened from the stock statement's "Renk-Beden": every colour/size
// movement of the card at first, then narrowed by colour, size and warehouse with its totals,
// the refusal of a filter with nothing chosen, the orders of the titles and the export.

#include "platform/db/serial_date.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/schema/database_catalogue.h"
#include "stock/windows/tfstokeksrb.h"
#include "stock/windows/tfstokekstre.h"
#include "stok_pencere_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"
#include "zip_entries.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kSecilmedi = QStringLiteral("Renk veya Beden Seçmelisiniz!..");

// Card 1 "S001 Vida" with colours 1 KIRMIZI and 2 MAVI, sizes 101 "S" and 102 "M", and its
// colour/size movements: 5 in red S (warehouse 1), 4 in blue M (warehouse 2), 2 out red M
// (warehouse 1), 1 in of colour 9, which has no row in Renkler (warehouse 1); card 2 has one of
// its own.
class StokRenkBedenEkstresi : public StokPencereTest {
protected:
    void SetUp() override {
        StokPencereTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Shartip", "Dovizler", "EkranAlan"});
        ormo::db::Schema is;
        DepoUretimCalismaTablolariTanimla(is);
        createTables(is, {"Dfissec", "Dfistemp", "DStokekstre"}, true);
        kartEkle({1, "S001", "Vida"});
        kartEkle({2, "S002", "Somun"});
        renkEkle(1, QStringLiteral("KIRMIZI"));
        renkEkle(2, QStringLiteral("MAVI"));
        bedenEkle(1, QStringLiteral("B"), {QStringLiteral("S"), QStringLiteral("M")});
        db().exec(QStringLiteral("INSERT INTO Depolar (Sirano, Depokod, Depoadi) VALUES (1, "
                                 "'MRK', 'Merkez'), (2, 'SUB', 'Şube')"));
        const struct {
            int Stok, Renk, Beden, Depo, Gun;
            double Giren, Cikan;
            const char* Fis;
        } hareketler[] = {{1, 1, 101, 1, -3, 5, 0, "Alış Faturası"},
                          {1, 2, 102, 2, -2, 4, 0, "Alış Faturası"},
                          {1, 1, 102, 1, -1, 0, 2, "Satış Faturası"},
                          {1, 9, 101, 1, -1, 1, 0, "Alış İrsaliyesi"},
                          {2, 1, 101, 1, -1, 7, 0, "Alış Faturası"}};
        int no = 0;
        for (const auto& h : hareketler)
            db().exec(
                QStringLiteral("INSERT INTO Stokrenk (Stsirano, Renkno, Bedenno, Giren, "
                               "Cikan, Belgeno, Tarih, Fisadi, Depono, Crsirano) VALUES (:S, "
                               ":R, :B, :G, :C, :N, :T, :F, :D, 0)"),
                {{QStringLiteral("S"), h.Stok},
                 {QStringLiteral("R"), h.Renk},
                 {QStringLiteral("B"), h.Beden},
                 {QStringLiteral("G"), h.Giren},
                 {QStringLiteral("C"), h.Cikan},
                 {QStringLiteral("N"), QStringLiteral("B%1").arg(++no)},
                 {QStringLiteral("T"), ormo::db::toSerial(QDate::currentDate().addDays(h.Gun))},
                 {QStringLiteral("F"), QString::fromUtf8(h.Fis)},
                 {QStringLiteral("D"), h.Depo}});
    }

    // The rows as "document:colour:size:in:out" from the first.
    static QStringList satirlar(TFStokeksrb& w) {
        QStringList s;
        for (int r = 0; r < w.rows().rowCount(); ++r)
            s << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(w.rows().value(r, QStringLiteral("Belgeno")).toString(),
                          w.rows().value(r, QStringLiteral("Renk")).toString(),
                          w.rows().value(r, QStringLiteral("Beden")).toString())
                     .arg(w.rows().value(r, QStringLiteral("Giren")).toDouble())
                     .arg(w.rows().value(r, QStringLiteral("Cikan")).toDouble());
        return s;
    }
    static QString toplamlar(const TFStokeksrb& w) {
        return w.EGiren->text() + u'/' + w.ECikan->text() + u'/' + w.EMevcut->text();
    }
    static void sec(QComboBox* k, int anahtar) { k->setCurrentIndex(k->findData(anahtar)); }
};

TEST_P(StokRenkBedenEkstresi, FromTheStockStatementNarrowedByColourSizeAndWarehouse) {
    ScriptedMessages m;
    TFstokekstre ekstre;
    ekstre.Stsirano = 1;
    ASSERT_TRUE(showActive(&ekstre));
    ASSERT_TRUE(ekstre.BRenkbeden->isVisibleTo(&ekstre));
    // "Renk-Beden" opens the card's statement: every movement by date and kind, all totals.
    driveNextModal([&](QDialog* d) {
        auto* w = d->findChild<TFStokeksrb*>();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->LStisim->text(), QStringLiteral("S001 - Vida"));
        EXPECT_EQ(satirlar(*w), (QStringList{"B1:KIRMIZI:S:5:0", "B2:MAVI:M:4:0", "B4::S:1:0",
                                             "B3:KIRMIZI:M:0:2"}));
        EXPECT_EQ(toplamlar(*w), QStringLiteral("10,00/2,00/8,00"));
        for (int r = 0; r < w->rows().rowCount(); ++r)
            EXPECT_EQ(w->rows().value(r, QStringLiteral("Mevcut")).toDouble(), 0);
        // Colour 9 is offered without a name; only the colours and sizes that occur.
        EXPECT_EQ(w->ERenk->count(), 4); // the empty entry, 1, 2, 9
        EXPECT_EQ(w->ERenk->itemText(w->ERenk->findData(9)), QString());
        EXPECT_EQ(w->EBeden->count(), 3);
        EXPECT_LE(w->frameGeometry().width(), 1366);
        EXPECT_LE(w->frameGeometry().height(), 768);
        pressKey(Qt::Key_Escape);
    });
    ekstre.BRenkbeden->click();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StokRenkBedenEkstresi, FiltersTotalsOrdersAndExport) {
    ScriptedMessages m;
    TFStokeksrb w;
    w.Stsirano = 1;
    ASSERT_TRUE(showActive(&w));
    const struct {
        const char* Ne;
        int Renk, Beden, Depo;
        QStringList Satirlar;
        const char* Toplamlar;
    } durumlar[] = {
        {"a size and a warehouse, no colour", 0, 102, 1, {"B3:KIRMIZI:M:0:2"}, "0,00/2,00/-2,00"},
        {"a warehouse alone", 0, 0, 2, {"B2:MAVI:M:4:0"}, "4,00/0,00/4,00"},
        {"a colour", 1, 0, 0, {"B1:KIRMIZI:S:5:0", "B3:KIRMIZI:M:0:2"}, "5,00/2,00/3,00"},
        {"colour and size", 1, 101, 0, {"B1:KIRMIZI:S:5:0"}, "5,00/0,00/5,00"},
    };
    for (const auto& d : durumlar) {
        sec(w.ERenk, d.Renk);
        sec(w.EBeden, d.Beden);
        sec(w.EDepokod, d.Depo);
        w.BFilitre->click();
        EXPECT_EQ(satirlar(w), d.Satirlar) << d.Ne;
        EXPECT_EQ(toplamlar(w), QString::fromLatin1(d.Toplamlar)) << d.Ne;
    }
    // Clearing the size lists the colour's rows again.
    w.SbBeden->click();
    EXPECT_EQ(satirlar(w), (QStringList{"B1:KIRMIZI:S:5:0", "B3:KIRMIZI:M:0:2"}));
    // Nothing chosen: refused, the list as it was.
    w.SbRenk->click();
    EXPECT_EQ(w.rows().rowCount(), 4);
    sec(w.EDepokod, 2);
    w.SbDepo->click();
    m.expect(kSecilmedi);
    w.BFilitre->click();
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(w.rows().rowCount(), 4);
    // The titles order the rows: by what came in, then by date.
    ASSERT_TRUE(w.sortBy(QStringLiteral("Giren")));
    EXPECT_EQ(satirlar(w),
              (QStringList{"B3:KIRMIZI:M:0:2", "B4::S:1:0", "B2:MAVI:M:4:0", "B1:KIRMIZI:S:5:0"}));
    ASSERT_TRUE(w.sortBy(QStringLiteral("Renk")));
    EXPECT_EQ(w.rows().value(0, QStringLiteral("Renk")).toString(), QString());
    // "Aktar": the listed rows under the proposed name, as a workbook.
    QTemporaryDir dir;
    QString dosya;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->EDosyaadi->text(), QStringLiteral("RStekstrerb"));
        a->EDizinadi->setText(dir.path());
        a->EDosyatipi->setCurrentRow(0);
        dosya = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    w.BAktar->click();
    const auto girdiler = zipEntries(dosya);
    EXPECT_TRUE(girdiler.contains(QStringLiteral("xl/workbook.xml"))) << dosya.toStdString();
    const QString metin =
        QString::fromUtf8(girdiler.value(QStringLiteral("xl/sharedStrings.xml"))) +
        QString::fromUtf8(girdiler.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    for (const char* t : {"KIRMIZI", "MAVI", "Satış Faturası"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(t))) << t << dosya.toStdString();
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(StokRenkBedenEkstresi);

} // namespace
