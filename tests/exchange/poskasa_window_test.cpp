// The till window driven offscreen by its keys: the views and totals of the till, the refusals
// before a takeover, a sale deleted from its own page, "Kaydet" writing the invoices and
// closing, the earlier takeover's invoices found sound and mended on the second page, and the
// till's sales report to PDF.

#include "exchange/windows/tfposkasasatal.h"
#include "platform/report/document_report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "poskasa_fixture.h"
#include "reporting/sunulan_sablonlar.h"
#include "shell/core/process_values.h"
#include "shell/util/amounts_in_words.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Gives the till five sales and two payments. Cash sales come to 20, 5 and 99, the last without a
// stock card; buyer 2 owes 30 and buyer 3 owes 7. The totals and row counts expected below follow
// from these figures.
class PoskasaPenceresi : public PoskasaTest {
protected:
    void SetUp() override {
        PoskasaTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        satis(0, 1, 2, 10);
        satis(0, 2, 1, 5);
        satis(2, 1, 3, 10);
        satis(3, 3, 1, 7);
        satis(0, 0, 1, 99);
        odeme(1, 20);
        odeme(2, 5);
        // Leaves the window to connect to the till itself, as it must in the program.
        Dm->DBK_Poskasa.disconnect();
    }
    // The focus is set first because the space key is meant to act on the focused button; the
    // events are then processed so that queued work is done before the caller checks anything.
    static void bas(QAbstractButton* b) {
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    int sayi(const QString& sql) { return scalar(sql).toInt(); }
};

TEST_P(PoskasaPenceresi, TheViewsTotalsRefusalsAndTheTakeover) {
    ScriptedMessages m;
    auto F = std::make_unique<TFPoskasaSatAl>();
    ASSERT_TRUE(showActive(F.get()));
    EXPECT_EQ(F->LKasadosyasi->text(), kasaDosyasi_);
    // Cards 1, 2 and 3 make three rows because both sales of card 1 share one. The buyers' view
    // likewise joins the cash sales under account 1, while the single sales show four of the five.
    EXPECT_EQ(F->DbStok->gridModel().rowCount(), 3);
    EXPECT_EQ(F->DbCari->gridModel().rowCount(), 3);
    EXPECT_EQ(F->DbSatis->gridModel().rowCount(), 4);
    EXPECT_EQ(F->DbOdeme->gridModel().rowCount(), 2);
    EXPECT_EQ(F->DbCari->gridModel().value(2, QStringLiteral("Unvan")).toString(),
              QStringLiteral("Veli"));
    // The row without a stock card counts in the totals, though no view shows it.
    EXPECT_DOUBLE_EQ(F->EAratoplam->value(), 161);
    // Cash is 20 + 5 + 99 = 124, the sale without a card included; credit is 30 + 7 = 37, and the
    // two make up the 161.
    EXPECT_DOUBLE_EQ(F->EPesin->value(), 124);
    EXPECT_DOUBLE_EQ(F->EVeresiye->value(), 37);
    EXPECT_DOUBLE_EQ(F->EGeneltoplam->value(), 161);
    EXPECT_EQ(F->ECari->text(), QStringLiteral("Peşin Satışlar"));
    EXPECT_EQ(F->EDepo->currentData().toInt(), 1);
    EXPECT_EQ(F->EIslemtarihi->date(), QDate::currentDate());

    // The refusals, each before anything is written.
    struct Ret {
        const char* ad;
        std::function<void()> hazirla, geriAl;
        const char* mesaj;
    };
    const Ret retler[] = {
        {"no account", [&] { F->PesinCariAta(0); }, [&] { F->PesinCariAta(1); },
         "Lütfen Peşin Satışlar İçin Bir Cari Hesap Seçiniz !.."},
        {"no date", [&] { F->EIslemtarihi->setDate({}); },
         [&] { F->EIslemtarihi->setDate(QDate::currentDate()); },
         "Lütfen Faturanın Yaratılacağı Tarihi Giriniz !.."},
        {"no cashier card",
         [&] { db().exec(QStringLiteral("UPDATE Personel SET Otomasno = '2'")); },
         [&] { db().exec(QStringLiteral("UPDATE Personel SET Otomasno = '1'")); },
         "Tanımsız kasiyer. Lütfen kasiyer kodlarını personel kartında otomasyon kısmına yazın."},
    };
    for (const Ret& r : retler) {
        SCOPED_TRACE(r.ad);
        r.hazirla();
        // The message has to be queued before the key is pressed, since it comes up while the
        // press is being handled.
        m.expect(QString::fromUtf8(r.mesaj));
        bas(F->BKaydet);
        r.geriAl();
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura")), 0);
        EXPECT_TRUE(F->isVisible());
    }
    // A cashier without a till, then back to till 1.
    F->EKasiyer->setCurrentIndex(1);
    m.expect(QStringLiteral("Bu Kasiyer Tanımlı Değil !.."));
    bas(F->BYenile);
    // The refused refresh leaves the rows of the till read before.
    EXPECT_EQ(F->DbStok->gridModel().rowCount(), 3);
    F->EKasiyer->setCurrentIndex(0);
    bas(F->BYenile);

    // "Sil" deletes from the single sales only, after the question.
    m.expect(QStringLiteral("Sadece Tek Tek satışlar Sayfasından Silme Yapabilirsiniz !.."));
    bas(F->BSil);
    F->Gorunumler->setCurrentIndex(2);
    F->DbSatis->setCurrentRow(3);
    // The second argument is the answer given: 2 declines and keeps all four rows, 1 confirms and
    // removes one.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 2);
    bas(F->BSil);
    EXPECT_EQ(F->DbSatis->gridModel().rowCount(), 4);
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    bas(F->BSil);
    EXPECT_EQ(F->DbSatis->gridModel().rowCount(), 3);
    // The deleted sale was the only one of its buyer, so that buyer's row goes as well.
    EXPECT_EQ(F->DbCari->gridModel().rowCount(), 2);

    // The takeover closes the window; the row without a card is told and stays.
    m.expect(QStringLiteral("1 Adet Stok Kartı Olmayan Satış Kasada Bırakıldı !.."));
    bas(F->BKaydet);
    EXPECT_EQ(F->result(), QDialog::Accepted);
    EXPECT_FALSE(Dm->DBK_Poskasa.connected());
    // Three sales with a card are left: the two for cash share one invoice and the remaining buyer
    // gets the other.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatura")), 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasiyersat")), 2);
    // The takeover's own record points to the first of the invoices it wrote.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fatsira FROM Poskasabas")),
              sayi(QStringLiteral("SELECT MIN(Sirano) FROM Fatura")));
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
    // The first window is destroyed before the second is built, so the second has to read the
    // company and the till afresh.
    F.reset();

    // The second page: sound invoices are told so; one that lost its line is mended.
    F = std::make_unique<TFPoskasaSatAl>();
    ASSERT_TRUE(showActive(F.get()));
    // The sale without a card is still in the till, but this view leaves it out.
    EXPECT_EQ(F->DbSatis->gridModel().rowCount(), 0);
    F->Sayfalar->setCurrentIndex(1);
    ASSERT_EQ(F->DbOnceki->gridModel().rowCount(), 1);
    F->DbOnceki->setCurrentRow(0);
    m.expect(QStringLiteral("Bu Satışa İlişkin Fatura Kaydında Bir Sorun Yok !.. Herhangi Bir "
                            "İşlem Yapılmadı."));
    bas(F->BYeni);
    // The newest invoice has one line. Deleting only that line keeps the invoice itself, so the
    // repair has to put back exactly one row.
    const int f = sayi(QStringLiteral("SELECT MAX(Sirano) FROM Fatura"));
    db().exec(QStringLiteral("DELETE FROM Fatsatir WHERE Ffatsirano = %1").arg(f));
    m.expect(QString::number(f) + QStringLiteral(" Sıra Numaralı faturaya ait 1 Satır Yenilendi."));
    bas(F->BYeni);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Fatsatir WHERE Ffatsirano = %1").arg(f)),
              1);
    // With the till emptied there is nothing to take over or print.
    F->Sayfalar->setCurrentIndex(0);
    // The sale left behind does not count as something to take over, since it still has no card.
    m.expect(QStringLiteral("Aktarılacak Kayıt Yok !.."));
    bas(F->BKaydet);
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
}

TEST_P(PoskasaPenceresi, TheSalesReportPrintsTheTillsSales) {
    ScriptedMessages m;
    // A global that the report prints; it is cleared once the window is gone.
    SirketAdi = QStringLiteral("Deneme Ticaret");
    const QString rapor =
        QDir(folder_->programFolder()).filePath(QStringLiteral("Raporlar/Possat.rep"));
    {
        TFPoskasaSatAl F;
        ASSERT_TRUE(showActive(&F));
        // The template is not in the program folder yet, so the first attempt must name the
        // missing path and return false. Writing the supplied template there lets the second one
        // succeed.
        m.expect(QStringLiteral("Possat.rep Dosyası Bulunamadı. Dosya Konumu : ") + rapor);
        ormo::report::DocumentReport yok;
        EXPECT_FALSE(F.PosSatisRaporuHazirla(yok));
        ASSERT_TRUE(SunulanSablonuYaz(QStringLiteral("Possat.tep"), rapor));
        ormo::report::DocumentReport belge;
        ASSERT_TRUE(F.PosSatisRaporuHazirla(belge));
        // Text taken from a PDF has uneven spacing; simplified() reduces each run of white space
        // to one blank, so the strings below can be matched with single spaces.
        const QString metin =
            pdfText(belge.prepare(), QDir(folder_->programFolder()).filePath("rapor.pdf"))
                .simplified();
        // "S3 S3 1 7,00 7,00" is code, name, quantity, price and total of the sale to buyer 3. The
        // grand total 161 shows that the report counts the sale without a card too.
        for (const QString& s :
             {QStringLiteral("Deneme Ticaret"), QStringLiteral("S3 S3 1 7,00 7,00"),
              QStringLiteral("Kasiyer 1 Sıra No 1"), QStringLiteral("Genel Toplam 161"),
              YaziyaCevir(QString(), QString(), 161)})
            EXPECT_TRUE(metin.contains(s)) << s.toStdString() << " in " << metin.toStdString();
    }
    SirketAdi.clear();
    EXPECT_TRUE(m.allAnswered()) << m.shownTexts().join(u'|').toStdString();
}

// TEST_P cases run only once they are instantiated, so this line must stay for the tests above to
// run at all.
ORMO_COMPANY_BACKENDS(PoskasaPenceresi);

} // namespace
