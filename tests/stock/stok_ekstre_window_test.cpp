// The stock statement window driven as a user does: the last month after its opening row, the
// totals, the layout chosen and printed with the running balance, an account's statement from
// its opener, and the invoices behind the rows opened or refused.

#include "accounts/windows/cari_pencereleri.h"
#include "platform/db/serial_date.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/schema/database_catalogue.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfstokekstre.h"
#include "stok_pencere_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kYetkisiz = QStringLiteral("Bu faturayı görmeye yetkili değilsiniz !..");

// Card 1: 10 in from account 1 two months ago; this month 3 in by a purchase invoice (7) from
// account 2 on its first day and 2 out by a sales invoice (8) to account 1 today.
class StokEkstreWindow : public StokPencereTest {
protected:
    void SetUp() override {
        StokPencereTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Shartip", "Dovizler", "EkranAlan"});
        ormo::db::Schema is;
        DepoUretimCalismaTablolariTanimla(is);
        createTables(is, {"DStokekstre"}, true);
        kartEkle({1, "S001", "Vida"});
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES (1, "
                                 "'120.1', 'Bir Ltd'), (2, '320.2', 'İki AŞ')"));
        const QDate bugun = QDate::currentDate();
        const struct {
            int Stharkod, Crsirano, Stislem, Sttur, Karsievr;
            QDate Tarih;
            double Miktar;
        } hareketler[] = {{11, 1, 1, 1, 0, bugun.addMonths(-2), 10},
                          {12, 2, 1, 13, 7, QDate(bugun.year(), bugun.month(), 1), 3},
                          {13, 1, 2, 14, 8, bugun, 2}};
        for (const auto& h : hareketler)
            db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Stdepono, "
                                     "Stislem, Sttur, Sttarih, Stasilmik, Stadet, Stadet2, "
                                     "Stfiyat, Karsievr, Stfisno) VALUES (:K, 1, :C, 1, :I, :T, "
                                     ":D, :M, :M, 0, 5, :E, :F)"),
                      {{QStringLiteral("K"), h.Stharkod},
                       {QStringLiteral("C"), h.Crsirano},
                       {QStringLiteral("I"), h.Stislem},
                       {QStringLiteral("T"), h.Sttur},
                       {QStringLiteral("D"), ormo::db::toSerial(h.Tarih)},
                       {QStringLiteral("M"), h.Miktar},
                       {QStringLiteral("E"), h.Karsievr},
                       {QStringLiteral("F"), QStringLiteral("F%1").arg(h.Stharkod)}});
        CariPenceresiKur(QStringLiteral("TFFatincele"),
                         [this](QWidget*, int Sirano) { incelenen_ << Sirano; });
    }
    void TearDown() override {
        CariPenceresiKur(QStringLiteral("TFFatincele"), {});
        StokPencereTest::TearDown();
    }

    std::unique_ptr<TFstokekstre> ac(bool AlisIzni) {
        auto w = std::make_unique<TFstokekstre>();
        w->Stsirano = 1;
        w->AlisIzni = AlisIzni;
        EXPECT_TRUE(showActive(w.get()));
        return w;
    }
    // The rows as "movement:in:out" from the first.
    static QStringList satirlar(TFstokekstre& w) {
        QStringList s;
        for (int r = 0; r < w.rows().rowCount(); ++r)
            s << QStringLiteral("%1:%2:%3")
                     .arg(w.rows().value(r, QStringLiteral("Stharkod")).toInt())
                     .arg(w.rows().value(r, QStringLiteral("Giren")).toDouble())
                     .arg(w.rows().value(r, QStringLiteral("Cikan")).toDouble());
        return s;
    }

    QList<int> incelenen_;
};

TEST_P(StokEkstreWindow, TheLastMonthPrintsItsOpeningRowAndRunningBalance) {
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    ScriptedMessages m;
    auto w = ac(true);
    // Shown over the card's whole range: no opening row, the grid on the last row.
    EXPECT_EQ(w->EBastar->date(), QDate::currentDate().addMonths(-2));
    EXPECT_EQ(satirlar(*w), (QStringList{"11:10:0", "12:3:0", "13:0:2"}));
    EXPECT_EQ(w->grid()->currentRow(), 2);
    EXPECT_EQ(w->Kart.LStokkod->text(), QStringLiteral("S001"));
    EXPECT_LE(w->frameGeometry().width(), 1366);
    EXPECT_LE(w->frameGeometry().height(), 768);

    // "Son Ay": the first day's movement in the period, after the opening row.
    w->SbSonAy->click();
    EXPECT_EQ(satirlar(*w), (QStringList{"1:10:0", "12:3:0", "13:0:2"}));
    EXPECT_EQ(w->Rgiren->text(), QStringLiteral("13,00"));
    EXPECT_EQ(w->Rcikan->text(), QStringLiteral("2,00"));
    EXPECT_EQ(w->Rmevcut->text(), QStringLiteral("11,00"));

    // "Rapor": the layout of kind 97 chosen, previewed.
    bool onizlendi = false;
    driveNextModal([&](QDialog* d) {
        auto* K = qobject_cast<TFkulrapors*>(d);
        ASSERT_NE(K, nullptr);
        EXPECT_EQ(K->Dbrapors->rowCount(), 1);
        driveNextModal([&](QDialog* p) {
            onizlendi = true;
            p->reject();
        });
        K->Dbrapors->setFocus();
        pressKey(Qt::Key_Return);
    });
    w->BRapor->click();
    EXPECT_TRUE(onizlendi);

    ormo::report::Report rapor;
    ASSERT_TRUE(w->EkstreRaporuHazirla(rapor, QStringLiteral("Stok Ekstresi")));
    QTemporaryDir dir;
    const QString metin = pdfText(rapor.prepare(), dir.filePath(QStringLiteral("ekstre.pdf")));
    // Each row's balance follows its quantities: 10, then 13, then 11.
    for (const char* s : {"STOK EKSTRESİ", "S001\\s+Vida", "Devir.*10,00\\s+10,00",
                          "F12.*3,00\\s+13,00", "F13.*2,00\\s+11,00"})
        EXPECT_TRUE(metin.contains(QRegularExpression(QString::fromUtf8(s))))
            << s << "\n"
            << metin.toStdString();

    // "Devri Göster" off: the totals start from zero.
    w->EDevir->setChecked(false);
    w->BFilitre->click();
    EXPECT_EQ(satirlar(*w), (QStringList{"12:3:0", "13:0:2"}));
    EXPECT_EQ(w->Rmevcut->text(), QStringLiteral("1,00"));
    EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'\n').toStdString();
}

// Enter on a row opens the invoice behind it: a purchase invoice only with the permission, a
// sales invoice always, the opening row nothing.
TEST_P(StokEkstreWindow, EnterOpensTheInvoiceOrRefusesThePurchaseWithoutTheRight) {
    const struct {
        const char* ad;
        bool AlisIzni;
        int Yukari; // rows up from the last
        QList<int> incelenen;
        bool reddedildi;
    } durumlar[] = {
        {"sale", false, 0, {8}, false},
        {"purchase refused", false, 1, {}, true},
        {"purchase allowed", true, 1, {7}, false},
        {"opening row", true, 2, {}, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        incelenen_.clear();
        ScriptedMessages m;
        if (d.reddedildi)
            m.expect(kYetkisiz);
        auto w = ac(d.AlisIzni);
        w->SbSonAy->click();
        w->grid()->setFocus();
        for (int i = 0; i < d.Yukari; ++i)
            pressKey(Qt::Key_Up);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(incelenen_, d.incelenen);
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(m.shown().size(), d.reddedildi ? 1u : 0u);
    }
}

// The opener narrows the statement to the document's account; "Cari Seçimini İptal Et" and
// F7 on a row change it.
TEST_P(StokEkstreWindow, TheOpenerNarrowsToTheAccount) {
    ScriptedMessages m;
    bool surdu = false;
    driveNextModal([&](QDialog* d) {
        auto* w = d->findChild<TFstokekstre*>();
        ASSERT_NE(w, nullptr);
        surdu = true;
        EXPECT_EQ(w->LUnvan->text(), QStringLiteral("Bir Ltd"));
        EXPECT_EQ(satirlar(*w), (QStringList{"11:10:0", "13:0:2"}));
        w->Sbcarisil->click();
        EXPECT_EQ(satirlar(*w).size(), 3);
        EXPECT_EQ(w->LCrsirano->text(), QStringLiteral("0"));
        // F7 on the purchase row: the statement of its account.
        w->grid()->setFocus();
        pressKey(Qt::Key_Up);
        pressKey(Qt::Key_F7);
        EXPECT_EQ(w->LCarikod->text(), QStringLiteral("320.2"));
        EXPECT_EQ(satirlar(*w), (QStringList{"12:3:0"}));
        pressKey(Qt::Key_Escape);
    });
    StokEkstresiAc(nullptr, 1, 1, false);
    EXPECT_TRUE(surdu);
    EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'\n').toStdString();
}

// A long statement shows its last rows at once, the totals of every row, and writes the rest
// while the window answers; a title pressed before then orders every row.
TEST_P(StokEkstreWindow, ALongStatementShowsItsLastRowsFirst) {
    ScriptedMessages m;
    const QDate once = QDate::currentDate().addMonths(-3);
    QStringList satir;
    for (int i = 0; i < 400; ++i)
        satir << QStringLiteral("(%1, 1, 1, 1, 1, 1, %2, 1, 1, 0, %3, 0, 'E')")
                     .arg(100 + i)
                     .arg(ormo::db::toSerial(once.addDays(i % 20)))
                     .arg(i % 7);
    db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Stdepono, "
                             "Stislem, Sttur, Sttarih, Stasilmik, Stadet, Stadet2, Stfiyat, "
                             "Karsievr, Stfisno) VALUES ") +
              satir.join(u','));
    for (const bool siralanir : {true, false}) {
        SCOPED_TRACE(siralanir ? "a title pressed" : "left alone");
        // Shown, no turn of the event loop yet.
        auto w = std::make_unique<TFstokekstre>();
        w->Stsirano = 1;
        w->show();
        EXPECT_FALSE(w->EkstreTamam());
        EXPECT_EQ(w->rows().rowCount(), 300);
        EXPECT_EQ(w->grid()->currentRow(), 299);
        EXPECT_EQ(w->currentValue(QStringLiteral("Stharkod")).toInt(), 13);
        EXPECT_EQ(w->Rgiren->text(), QStringLiteral("413,00"));
        EXPECT_EQ(w->Rmevcut->text(), QStringLiteral("411,00"));
        if (siralanir) {
            QHeaderView* h = w->grid()->horizontalHeader();
            const int sutun = w->rows().columnOf(QStringLiteral("Stfiyat"));
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
            EXPECT_TRUE(w->EkstreTamam());
            EXPECT_EQ(w->rows().rowCount(), 403);
            EXPECT_EQ(w->rows().value(0, QStringLiteral("Stfiyat")).toDouble(), 0);
            EXPECT_EQ(w->rows().value(402, QStringLiteral("Stfiyat")).toDouble(), 6);
        } else {
            // Another user's entry among the rows not written yet: listed, and in the totals.
            db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Stdepono, "
                                     "Stislem, Sttur, Sttarih, Stasilmik, Stadet, Stadet2, "
                                     "Stfiyat, Karsievr, Stfisno) VALUES (90, 1, 1, 1, 1, 1, :T, "
                                     "5, 5, 0, 1, 0, 'E')"),
                      {{QStringLiteral("T"), ormo::db::toSerial(once)}});
            EXPECT_TRUE(QTest::qWaitFor([&] { return w->EkstreTamam(); }));
            EXPECT_EQ(w->rows().rowCount(), 404);
            EXPECT_EQ(w->grid()->currentRow(), 403);
            EXPECT_EQ(w->rows().value(0, QStringLiteral("Stharkod")).toInt(), 90);
            EXPECT_EQ(w->Rgiren->text(), QStringLiteral("418,00"));
        }
    }
    EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'\n').toStdString();
}

ORMO_COMPANY_BACKENDS(StokEkstreWindow);

} // namespace
