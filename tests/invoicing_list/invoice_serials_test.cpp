/*
 * Drives the serial number dialog that Ctrl+S opens on an invoice in the invoice list, and checks
 * what it leaves in the Serino table. A purchase stores one row per whole unit; a later sale has
 * to find those rows and is recorded on them. The main test is one continuous story: the serials
 * stored by the first purchase are what the later refusals and the sale are measured against, so
 * its steps cannot be reordered.
 */
#include "invoicing/windows/tffatserial.h"
#include "invoicing/windows/tffatura.h"
#include "list_fixture.h"
#include "platform/db/row_writer.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class InvoiceSerials : public InvoiceListTest {
protected:
    void SetUp() override {
        InvoiceListTest::SetUp();
        // The base SetUp may have skipped or failed, and its return does not stop this function.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Serino"});
        // The code and the name built from it both appear in the message about a serial bought as
        // another product.
        for (auto [k, kod] : {std::pair{1, "S1"}, std::pair{2, "S2"}})
            ormo::db::insertRow(db(), QStringLiteral("Stokkart"),
                                {{QStringLiteral("Stsirano"), k},
                                 {QStringLiteral("Stokkod"), QString::fromLatin1(kod)},
                                 {QStringLiteral("Stokadi"),
                                  QString(QString::fromLatin1(kod) + QStringLiteral(" Adı"))}});
    }
    // The warehouse is fixed at 1, which the stored serials must later show as Buldepo.
    void satir(int Fatura, int Kart, double Miktar) {
        ormo::db::insertRow(db(), QStringLiteral("Fatsatir"),
                            {{QStringLiteral("Ffatsirano"), Fatura},
                             {QStringLiteral("FsStsirano"), Kart},
                             {QStringLiteral("FsMiktar"), Miktar},
                             {QStringLiteral("Fsdepo"), 1}});
    }
    // Ctrl+S on invoice Sirano with the dialog driven by `surus`.
    void seriGir(int Sirano, const std::function<void(TFFatserial&)>& surus) {
        // The list must be active and its grid focused for the shortcut to reach it, and the
        // dialog handler must be set before the key press, which blocks while the modal dialog is
        // open. When this returns, surus has already run. The callbacks close the dialog
        // themselves, by F9 or Escape.
        TFFatura l;
        ASSERT_TRUE(showActive(&l));
        ASSERT_TRUE(l.FaturaBul(Sirano));
        l.DbFatura->setFocus();
        driveNextModal([&](QDialog* d) {
            auto* F = qobject_cast<TFFatserial*>(d);
            ASSERT_NE(F, nullptr);
            surus(*F);
        });
        pressKey(Qt::Key_S, Qt::ControlModifier);
    }
    // The grid's cells as the user leaves them, row by row.
    static void gir(TFFatserial& F, const QStringList& Seri1, const QStringList& Seri2 = {}) {
        // QStringList::value gives an empty string past the end of the list, so leaving Seri2 out
        // clears that column. Each row is posted before the next one is filled.
        ormo::ui::GridModel& m = F.Dbserino->gridModel();
        for (int r = 0; r < m.rowCount(); ++r) {
            m.setValue(r, QStringLiteral("Seri1"), Seri1.value(r));
            m.setValue(r, QStringLiteral("Seri2"), Seri2.value(r));
            F.Dbserino->postRow(r);
        }
    }
    int sayi(const QString& sql) { return scalar(sql).toInt(); }
};

TEST_P(InvoiceSerials, PurchaseStoresNumberedSerialsAndSalesMustFindThem) {
    invoice(1, 1, 3, today_, 100);
    satir(1, 1, 3.7); // three units
    satir(1, 2, 1);
    satir(1, 2, 0.4); // none
    ScriptedMessages m;
    seriGir(1, [&](TFFatserial& F) {
        // Quantities are cut down to whole units for each line: 3.7 gives three rows, 1 gives one
        // and 0.4 gives none.
        ASSERT_EQ(F.Dbserino->gridModel().rowCount(), 4);
        driveNextModal([&](QDialog* d) {
            auto* N = qobject_cast<TFFatserinoal*>(d);
            ASSERT_NE(N, nullptr);
            // The start number is checked before the step, and each refusal leaves the numbering
            // dialog open for the next attempt. Every message is scripted before its F9.
            m.expect(QStringLiteral("Sıra Numaraları En Az 1 Den Başlamalı !.."));
            pressKey(Qt::Key_F9);
            N->EBasno->setValue(100);
            m.expect(QStringLiteral("Artışlar En Az 1 Olmalı !.."));
            pressKey(Qt::Key_F9);
            N->EArtis->setValue(5);
            pressKey(Qt::Key_F9);
        });
        F.BSiraNo->click();
        // Numbering runs on across the invoice lines: 100, 105, 110, then 100 + 3 * 5 = 115 in the
        // last row, which belongs to the second stock card.
        EXPECT_EQ(F.Dbserino->gridModel().value(3, QStringLiteral("Seri1")).toString(),
                  QStringLiteral("115"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Serino WHERE Albelno = 1 AND Albeltip = "
                                  "1 AND Alcrsira = 3 AND Buldepo = 1")),
              4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Stsirano FROM Serino WHERE Seri1 = '115'")), 2);

    // Saved again: the stored rows are updated, none is added.
    seriGir(1, [&](TFFatserial& F) {
        // The dialog opens with the stored serials, which is what lets the third one be changed to
        // 110A in place.
        EXPECT_EQ(F.Dbserino->gridModel().value(0, QStringLiteral("Seri1")).toString(),
                  QStringLiteral("100"));
        gir(F, {QStringLiteral("100"), QStringLiteral("105"), QStringLiteral("110A"),
                QStringLiteral("115")});
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Serino")), 4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Serino WHERE Seri1 = '110A'")), 1);

    invoice(2, 1, 3, today_, 100); // another purchase
    satir(2, 1, 1);
    invoice(3, 2, 1, today_, 100); // a sale of two units of S1
    satir(3, 1, 2);
    struct Durum {
        int Fatura;
        QStringList Seri1, Seri2;
        const char* Mesaj;
    };
    // In turn: a purchase repeating a stored serial, a sale with the same first serial twice, the
    // same second serial twice, a serial never bought, and 115, which was bought as S2 but is
    // entered on an S1 line. The last case has no message and is the valid sale; it comes last
    // because it changes the stored rows.
    const Durum durumlar[] = {
        {2, {QStringLiteral("100")}, {}, "100 Seri Nolu Bir Ürün Önceden Girilmiş !.."},
        {3,
         {QStringLiteral("100"), QStringLiteral("100")},
         {},
         "Seri-1 Alanına Aynı Seri Noyu Girmişsiniz. Düzeltiniz."},
        {3,
         {QStringLiteral("100"), QStringLiteral("105")},
         {QStringLiteral("X"), QStringLiteral("X")},
         "Seri-2 Alanına Aynı Seri Noyu Girmişsiniz. Düzeltiniz."},
        {3,
         {QStringLiteral("100"), QStringLiteral("999")},
         {},
         "Stokda 999 Seri Nolu Bir Ürün Bulunamadı !.."},
        {3,
         {QStringLiteral("100"), QStringLiteral("115")},
         {},
         "115 Seri Numaralı Ürün Başka Bir Ürün Olarak Alınmış. S1 - S1 Adı Satırına Girerek "
         "Satamazsınız."},
        {3, {QStringLiteral("100"), QStringLiteral("105")}, {}, nullptr},
    };
    for (const Durum& d : durumlar) {
        seriGir(d.Fatura, [&](TFFatserial& F) {
            gir(F, d.Seri1, d.Seri2);
            if (d.Mesaj) {
                m.expect(QString::fromUtf8(d.Mesaj));
                pressKey(Qt::Key_F9);
                EXPECT_TRUE(m.allAnswered()) << d.Mesaj;
                // A refused save keeps the dialog open, so Escape is needed to leave it without
                // storing anything.
                pressKey(Qt::Key_Escape);
            } else {
                pressKey(Qt::Key_F9);
            }
        });
    }
    // Still four: the refused purchase added nothing, and the sale wrote to the purchased rows
    // instead of inserting its own.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Serino")), 4);
    // Serials 100 and 105 now carry the sale as well as purchase 1. Satbeltip is expected to be 1
    // here, although the sale was entered with invoice type 2.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Serino WHERE Satbelno = 3 AND Satbeltip "
                                  "= 1 AND Satcrsira = 1 AND Albelno = 1")),
              2);

    // A type beyond the sales and purchases is refused.
    invoice(4, 51, 1, today_, 10);
    // Done by hand instead of through seriGir, which would wait for a serial dialog; here a
    // message is expected in its place.
    TFFatura l;
    ASSERT_TRUE(showActive(&l));
    ASSERT_TRUE(l.FaturaBul(4));
    l.DbFatura->setFocus();
    m.expect(QStringLiteral("Burada Sadece Alış ve Satış Faturalarındaki Ürünlerin Seri "
                            "Numaralarını Girebilirsiniz !.."));
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(InvoiceSerials);

} // namespace
