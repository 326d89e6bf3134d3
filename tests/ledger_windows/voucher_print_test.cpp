// The print of one ledger voucher: its lines with the running totals of a layout of kind 162,
// a line whose account left the chart printed blank, a layout added from the window, and the
// empty window of a catalogue without layouts of the kind.

#include "chart_fixture.h"

#include "ledger/windows/trmuhfisbasim.h"
#include "platform/report/page_view.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Prints every line with the totals as they stand after it.
const char* const kToplamDuzeni = R"(ormo-report 1
title text="Fiş Toplamları"
page size=A4 orientation=portrait left=10 top=10 right=10 bottom=10
band kind=detail height=5 dataset=frDbmuhfissatir
text x=0 y=0 w=190 h=5 text="<[Satirno]|[Hesapkod]|[Hesapadi]|[FORMAT(Sayfaborctoplami, '0.00')]|[FORMAT(Sayfaalatoplami, '0.00')]|[FORMAT(Sayfatoplami, '0.00')]|[SatirSayisi]>"
)";

// Prints one stored voucher through the print window. Layouts come from katalog or from the
// shipped set and are in the catalogue before ac opens the window; sec then picks one by its
// caption, and satirlar reads the printed lines back from the pages laid out. The message script
// is a member, so it covers the whole test.
class VoucherPrint : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
        printedVoucher();
    }
    // The window goes first: as a member it would otherwise outlive the base's TearDown and be
    // destroyed after the company it works on.
    void TearDown() override {
        w_.reset();
        ChartTest::TearDown();
    }
    // A layout needs both parts: the .frf file named after Ad, and the catalogue row of kind 162
    // whose Rapacik is the caption shown in the box.
    void katalog(const QString& Ad, const QString& Aciklama, const QString& Metin) {
        QDir().mkpath(RaporlarKlasoru());
        QFile f(RaporlarKlasoru() + Ad + QStringLiteral(".frf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Metin.toUtf8());
        f.close();
        // Default is a reserved word in SQL, so the column name is quoted in the way of the
        // catalogue's own database.
        Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO Rapors (Raporadi, Rapacik, Raportip, ") +
                                   Dm->DBK_Zodozezel.dialect().quote(QStringLiteral("Default")) +
                                   QStringLiteral(") VALUES (:A, :C, 162, 2)"),
                               {{QStringLiteral("A"), Ad}, {QStringLiteral("C"), Aciklama}});
    }
    // The voucher's key is set before the window is shown. A second call replaces the window, and
    // pointers to the earlier one end there.
    TRMuhfisbasim* ac(int FisSirano = 7) {
        w_ = std::make_unique<TRMuhfisbasim>();
        w_->FisSirano = FisSirano;
        EXPECT_TRUE(showActive(w_.get()));
        return w_.get();
    }
    // Searches by the caption, not the file name. A caption that is missing ends only this helper,
    // as the assertion leaves just the function it stands in.
    void sec(const QString& Aciklama) {
        const int i = w_->Rapcombo->findText(Aciklama);
        ASSERT_GE(i, 0) << Aciklama.toStdString();
        w_->Rapcombo->setFocus();
        w_->Rapcombo->setCurrentIndex(i);
    }
    // The texts of the printed lines between < and >.
    QStringList satirlar() {
        // The layout starts each detail line with <, which sets these texts apart from others on
        // the page. Pages are read in order, so the lines keep the order of the voucher.
        QStringList out;
        const ormo::report::PageSource& r = w_->hazirRapor();
        for (int p = 0; p < r.pageCount(); ++p)
            for (const QString& t : r.pageTexts(p))
                if (t.startsWith(u'<'))
                    out << t;
        return out;
    }

    ScriptedMessages mesajlar_; // a message no test expects fails it
    std::unique_ptr<TRMuhfisbasim> w_;
};

TEST_P(VoucherPrint, LinesCarryTheRunningTotalsAndADeletedAccountPrintsBlank) {
    katalog(QStringLiteral("Toplamlar"), QStringLiteral("Fiş Toplamları"),
            QString::fromUtf8(kToplamDuzeni));
    ac();
    EXPECT_EQ(w_->windowTitle(), QStringLiteral("Muhasebe Fişi Basımı ..."));
    sec(QStringLiteral("Fiş Toplamları"));
    const QStringList beklenen = {
        QStringLiteral("<1|100.01|Merkez Kasa|100,00|0,00|-100,00|3>"),
        QStringLiteral("<2|600.01|Yurt İçi Satışlar|100,00|60,00|-40,00|3>"),
        QStringLiteral("<3|||100,00|100,00|0,00|3>"),
    };
    EXPECT_EQ(satirlar(), beklenen);
    // Back from the designer the report runs again, its totals from 0.
    driveNextModal([](QDialog* d) { d->reject(); });
    w_->BTasarla->setFocus();
    pressKey(Qt::Key_Space);
    EXPECT_EQ(satirlar(), beklenen);

    // A voucher key without a header prints nothing and counts no line.
    ac(99);
    // The layouts do not depend on the voucher, so the caption is still found and the report runs,
    // only without lines.
    sec(QStringLiteral("Fiş Toplamları"));
    EXPECT_TRUE(satirlar().isEmpty());
}

TEST_P(VoucherPrint, TheShippedLayoutPrintsTheVoucher) {
    // Puts the shipped layouts into the catalogue and the program folder. It must come before ac,
    // which fills the box.
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    ac();
    ASSERT_EQ(w_->Rapcombo->count(), 1);
    EXPECT_EQ(w_->Rapcombo->currentText(), QStringLiteral("Muhasebe Fişi"));
    EXPECT_TRUE(w_->BYazdir->isEnabled());
    EXPECT_TRUE(w_->BTasarla->isEnabled());
    auto* onizleme = w_->findChild<ormo::report::PageView*>(QStringLiteral("Raponizle"));
    ASSERT_TRUE(onizleme);
    // The preview gets its pages after the window is shown, so the test lets events run until the
    // page is there instead of asking once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return onizleme->pageCount() == 1; }));

    const QString metin =
        pdfText(w_->hazirRapor(), folder_->programFolder() + QStringLiteral("fis.pdf"));
    // Each part is checked without ending the test, so one run names all the parts that are
    // missing, with the whole text beside them.
    for (const char* parca : {"Ormo Değerleme A.Ş.", "MUHASEBE FİŞİ", "F-000123", "000045",
                              "19.03.2026", "B-9", "Peşin satış", "100.01", "Merkez Kasa", "600.01",
                              "Yurt İçi Satışlar", "Satır 3", "Satır Sayısı: 3", "Sayfa 1 / 1"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca << "\n"
                                                              << metin.toStdString();
    // The first line, the voucher's totals and the totals carried at the page's foot.
    EXPECT_EQ(metin.count(QStringLiteral("100,00")), 5) << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("391.18")));
}

TEST_P(VoucherPrint, YeniTasarimEkleListsTheNewLayoutAndKeepsItsNamePlain) {
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    ac();
    // Adds a layout through the window's dialog as a user does. After a refusal the dialog stays
    // open and is left with BCikis, since the key press that opened it returns only when it has
    // closed; the same helper thus serves both outcomes.
    const auto yeni = [this](const QString& Ad, const QString& Aciklama) {
        driveNextModal([Ad, Aciklama](QDialog* d) {
            auto* ad = child<QLineEdit>(d, QStringLiteral("Dosyaadi"));
            ASSERT_TRUE(ad);
            EXPECT_FALSE(ad->isReadOnly());
            ad->setFocus();
            typeText(Ad);
            child<QLineEdit>(d, QStringLiteral("Rapaciklama"))->setFocus();
            typeText(Aciklama);
            auto* kaydet = child<QPushButton>(d, QStringLiteral("BKaydet"));
            kaydet->setFocus();
            pressKey(Qt::Key_Space);
            if (d->isVisible()) {
                child<QPushButton>(d, QStringLiteral("BCikis"))->setFocus();
                pressKey(Qt::Key_Space);
            }
        });
        w_->BYeni->setFocus();
        pressKey(Qt::Key_Space);
    };

    // A name that leads out of "Raporlar" is refused, as is one the kind already holds.
    for (const QString& ad : {QStringLiteral("../Disari"), QStringLiteral("alt/Fis")}) {
        mesajlar_.expect(
            QStringLiteral("Rapor Adı Klasör Ayracı, \"..\" ya da : * ? \" < > | İçeremez !.."));
        yeni(ad, QStringLiteral("Dışarı"));
    }
    mesajlar_.expect(QStringLiteral("Bu İsimde Bir Rapor Mevcut !.."));
    // Muhfis is the name of the shipped layout. The different caption does not help: the name
    // decides.
    yeni(QStringLiteral("Muhfis"), QStringLiteral("Yine"));
    EXPECT_TRUE(mesajlar_.allAnswered());
    EXPECT_EQ(w_->Rapcombo->count(), 1);
    // Seen from the reports folder, "../Disari" would have landed here, in the program folder.
    EXPECT_FALSE(QFile::exists(folder_->programFolder() + QStringLiteral("Disari.frf")));

    // An accepted name must show up in three places: the window's box, the reports folder and the
    // catalogue, there with the window's own kind.
    yeni(QStringLiteral("Fisim"), QStringLiteral("Benim Fişim"));
    ASSERT_EQ(w_->Rapcombo->count(), 2);
    EXPECT_GE(w_->Rapcombo->findText(QStringLiteral("Benim Fişim")), 0);
    EXPECT_TRUE(QFile::exists(RaporlarKlasoru() + QStringLiteral("Fisim.frf")));
    EXPECT_EQ(Dm->DBK_Zodozezel
                  .scalar(QStringLiteral("SELECT Raportip FROM Rapors WHERE Raporadi = 'Fisim'"))
                  .toInt(),
              162);
    // The copy of the shipped layout prints the voucher.
    sec(QStringLiteral("Benim Fişim"));
    bool fisNo = false;
    // One text with the voucher number on the first page is enough: it shows that the copy has
    // content and is bound to the voucher's data.
    for (const QString& t : w_->hazirRapor().pageTexts(0))
        fisNo = fisNo || t.contains(QStringLiteral("F-000123"));
    EXPECT_TRUE(fisNo);
}

TEST_P(VoucherPrint, WithoutALayoutOfTheKindThereIsNothingToPrintOrDesign) {
    // No layout was put into the catalogue, neither shipped nor by katalog. "Yeni" must stay
    // enabled, as it is the way to a first layout from this window.
    ac();
    EXPECT_EQ(w_->Rapcombo->count(), 0);
    EXPECT_FALSE(w_->BYazdir->isEnabled());
    EXPECT_FALSE(w_->BTasarla->isEnabled());
    EXPECT_TRUE(w_->BYeni->isEnabled());
    EXPECT_EQ(w_->hazirRapor().pageCount(), 0); // nothing laid out, nothing to print
    // Esc closes it.
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(w_->isVisible());
}

ORMO_COMPANY_BACKENDS(VoucherPrint);

} // namespace
