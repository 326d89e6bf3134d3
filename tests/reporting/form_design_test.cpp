/*
 * Checks how a form's document is opened for design and preview, and how an invoice document is
 * prepared for it. The fixture creates an empty invoice table, a template and a form record; a
 * test adds invoices when it needs them, so the cases without any come first. Windows opened on
 * the way are modal and are examined inside whileModal.
 */
#include "platform/db/table_def.h"
#include "platform/report/designer.h"
#include "platform/report/layout_io.h"
#include "platform/report/preview.h"
#include "reporting/windows/form_tasarim.h"
#include "reporting_fixture.h"
#include "support/scripted_messages.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A small invoice document. FATURANO starts at 0, which matches none of the invoices used here,
// and is the first parameter, which is why the tests read parameters[0]. The query picks one
// invoice, so the detail band prints once.
const QString kInvoice = QStringLiteral(
    "ormo-report 1\n"
    "parameter name=FATURANO value=0\n"
    "parameter name=Yaziyla value=\"\"\n"
    "dataset name=frFatura connection=company sql=\"SELECT Sirano, Ftutar FROM Fatura WHERE Sirano "
    "= :FATURANO\"\n"
    "band kind=detail height=5 dataset=frFatura\n"
    "text x=0 y=0 w=50 h=5 text=\"[Sirano] [Ftutar] [Yaziyla]\" format=\"#,##0.00\"\n");

class FormDesign : public ReportingTest {
protected:
    void SetUp() override {
        ReportingTest::SetUp();
        // A skip in the base SetUp ends that function alone; without this check the lines below
        // would go on without the database they need.
        if (IsSkipped())
            return;
        ormo::db::TableDef t;
        t.name = QStringLiteral("Fatura");
        t.integer(QStringLiteral("Sirano")).currency(QStringLiteral("Ftutar"));
        ormo::db::createTable(Dm->DBK_Ormodb, t);
        // The template is stored under the name used for type 1, the type given to the form below,
        // so FAT1.rep can be made from it.
        layoutFile(QStringLiteral("OrmoFatura.tep"), kInvoice);
        f_.Formkod = QStringLiteral("FAT1");
        f_.Formtip = 1;
        f_.Tamyazi = QStringLiteral("TL");
        f_.Krsyazi = QStringLiteral("Kr");
    }
    // Adds an invoice with the key given by the test, so that the order of insertion and the order
    // of the keys can differ.
    void invoice(int key, double amount) {
        Dm->DBK_Ormodb.exec(QStringLiteral("INSERT INTO Fatura (Sirano, Ftutar) VALUES (:S, :T)"),
                            {{QStringLiteral("S"), key}, {QStringLiteral("T"), amount}});
    }
    FormKaydi f_;
};

TEST_P(FormDesign, WithoutAnInvoiceTheDesignerOpensAfterTwoWarnings) {
    ScriptedMessages m;
    // Messages are expected in this order: the missing invoice first, then the document that could
    // not be prepared. Neither stops the designer from opening.
    m.expect(QStringLiteral("Tasarım Yapabilmek İçin En Az Bir Fatura Girmiş Olmalısınız."));
    m.expect(
        QStringLiteral("Form dosyası oluşturulurken bir hata oluştu. Bu haliyle tasarım ekranı "
                       "açılmaya çalışılacak."));
    bool designer = false;
    whileModal(
        [&] {
            FormTasarla(f_);
            return 0;
        },
        [&](QWidget* w) { designer = qobject_cast<ormo::report::ReportDesigner*>(w) != nullptr; });
    EXPECT_TRUE(designer);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(QFile::exists(raporlar() + QStringLiteral("FAT1.rep"))); // made from the template
}

TEST_P(FormDesign, AnInvoiceFormIsPointedAtTheFirstInvoiceAndBackedUp) {
    // Invoice 9 is added before 7, so the value 7 found in the document shows that the lowest key
    // counts and not the order of insertion.
    invoice(9, 10);
    invoice(7, 1250.5);
    ASSERT_TRUE(FormDosyasiYarat(QStringLiteral("FAT1"), 1));
    const QString file = raporlar() + QStringLiteral("FAT1.rep");
    ASSERT_TRUE(FaturaFormuHazirla(file));
    const ormo::report::Layout l = ormo::report::loadLayoutFile(file);
    EXPECT_EQ(l.parameters[0].value, QStringLiteral("7"));
    // The copy has the same name with "1" added, FAT1.rep1, and still holds the 0 from before the
    // change.
    EXPECT_EQ(ormo::report::loadLayoutFile(file + u'1').parameters[0].value, QStringLiteral("0"));
    // A document without FATURANO is left alone.
    layoutFile(QStringLiteral("BAS.rep"), simpleLayout());
    EXPECT_FALSE(FaturaFormuHazirla(raporlar() + QStringLiteral("BAS.rep")));
    EXPECT_FALSE(QFile::exists(raporlar() + QStringLiteral("BAS.rep1")));
}

TEST_P(FormDesign, PreviewNeedsASampleDocument) {
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Önce Deneme Amacıyla Bir Fatura Girin !.."));
        FormOnizle(f_);
        // A copy of the record with type 3 gets a message of its own, which sends the user to the
        // barcode screen.
        FormKaydi label = f_;
        label.Formtip = 3;
        m.expect(QStringLiteral(
            "Bu forma buradan ön izleme yapamazsınız. Barkod basım ekranından deneyin."));
        FormOnizle(label);
        EXPECT_TRUE(m.allAnswered());
    }
    invoice(7, 1250.5);
    QString title;
    int pages = 0;
    whileModal(
        [&] {
            FormOnizle(f_);
            return 0;
        },
        [&](QWidget* w) {
            auto* p = qobject_cast<ormo::report::ReportPreview*>(w);
            ASSERT_TRUE(p);
            title = p->windowTitle();
            // Preparing the pages may take longer than opening the window, so the count waits for
            // them. The title and count are copied out here because the window is closed by the
            // time they are compared.
            static_cast<void>(QTest::qWaitFor([&] { return p->pageCount() > 0; }));
            pages = p->pageCount();
        });
    EXPECT_EQ(title, QStringLiteral("Ormo Form Tanımlama - Önizleme"));
    // One invoice gives one detail band of height 5, which fits on a single page.
    EXPECT_EQ(pages, 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, FormDesign, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
