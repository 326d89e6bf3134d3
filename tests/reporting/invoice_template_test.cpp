/*
 * Prints invoices through the shipped form template and checks the text that lands on the pages:
 * one invoice's own figures, the totals rows that appear or stay away, the page break, and how the
 * template file is installed and kept. Each printing test first inserts its rows with the fixture,
 * then calls print(), which creates the form file, loads it, sets the parameters and prepares the
 * pages. The form files and the template share the folder raporlar(), so a later print() in the
 * same test meets the files an earlier one left there.
 */
#include "invoice_fixture.h"
#include "platform/report/document_report.h"
#include "reporting/formlar.h"
#include "reporting/sunulan_sablonlar.h"
#include "reporting/windows/form_belgesi.h"
#include "reporting/windows/form_tasarim.h"
#include "shell/util/amounts_in_words.h"
#include "support/scripted_messages.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class InvoiceTemplate : public InvoiceDocumentTest {
protected:
    // The invoice form FAT1 made from the shipped template, loaded for one invoice.
    ormo::report::PreparedReport print(const QVariant& faturano, double tutar = 0) {
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(FormDosyasiYarat(QStringLiteral("FAT1"), 1));
        FormKaydi f;
        f.Formkod = QStringLiteral("FAT1");
        ormo::report::DocumentReport doc;
        EXPECT_TRUE(BelgeYukle(doc, f));
        // An invalid QVariant sets neither parameter, so the form runs with what its own file
        // holds. `tutar` serves only the amount in words; left at 0, the words do not follow the
        // invoice's total.
        if (faturano.isValid()) {
            doc.setParameter(QStringLiteral("FATURANO"), faturano);
            doc.setParameter(QStringLiteral("YAZIYLA"),
                             YaziyaCevir(QStringLiteral("TL"), QStringLiteral("Kr"), tutar));
        }
        return doc.prepare();
    }
    // Reads the amount printed beside a label: the text that follows the label's last occurrence.
    // It relies on the page listing a label directly before its amount. A label that is absent or
    // the last text gives "<yok>", which matches no expected amount.
    static QString after(const QStringList& texts, const QString& label) {
        const qsizetype i = texts.lastIndexOf(label); // the totals come after the headings
        return i >= 0 && i + 1 < texts.size() ? texts[i + 1] : QStringLiteral("<yok>");
    }
};

TEST_P(InvoiceTemplate, ANewInstallationPrintsAnInvoiceWithItsFigures) {
    sampleInvoice();
    account(6, {{QStringLiteral("Unvan"), QStringLiteral("Başka Müşteri")}});
    // A second invoice with its own account but the same stock card 2, so the form must pick the
    // header, lines and account by FATURANO. The price 777 occurs nowhere in invoice 7 and gives
    // away a stray line.
    invoice(8, {{QStringLiteral("Fbelgeno"), QStringLiteral("B-9")},
                {QStringLiteral("Crsirano"), 6},
                {QStringLiteral("Ftutar"), 99.0}});
    line(8, 1, 2, 1, QStringLiteral("Adet"), 777, 0, 20);

    const ormo::report::PreparedReport p = print(7, 1345);
    // The template came with the program and stays editable in "Raporlar".
    const QString tep = raporlar() + QStringLiteral("OrmoFatura.tep");
    EXPECT_TRUE(QFileInfo(tep).isWritable());
    ASSERT_EQ(p.pageCount(), 1);
    const QString pdf = pdfText(p, raporlar() + QStringLiteral("fatura.pdf"));
    // Mostly values of the sample rows in their Turkish format; 1.200,00 is in no inserted column,
    // it is 1250 gross less the 50 discount.
    for (const char* s : {"Ormo Gıda Dağıtım A.Ş.",
                          "FATURA",
                          "Yıldız Gıda Ltd. Şti.",
                          "Atatürk Cad. No:12",
                          "İzmir",
                          "Vergi Dairesi: Konak",
                          "Vergi No: 1234567890",
                          "120.001",
                          "A-000123",
                          "15.03.2024",
                          "14.04.2024",
                          "ST-001",
                          "Beyaz Peynir",
                          "ST-002",
                          "Zeytinyağı 1 L",
                          "Kg",
                          "Şişe",
                          "1.000,00",
                          "250,00",
                          "Brüt Toplam",
                          "1.250,00",
                          "İskonto",
                          "Ara Toplam",
                          "1.200,00",
                          "KDV %10",
                          "95,00",
                          "KDV %20",
                          "GENEL TOPLAM",
                          "1.345,00",
                          "Sayfa 1 / 1"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(s))) << s << "\n" << pdf.toStdString();
    // Only the start of the words is spelled out here; the whole text, currency included, is
    // compared with the page through the same function.
    const QString yaziyla = YaziyaCevir(QStringLiteral("TL"), QStringLiteral("Kr"), 1345);
    EXPECT_TRUE(yaziyla.startsWith(QStringLiteral("BinÜçYüzKırkBeş")));
    EXPECT_TRUE(pdf.contains(yaziyla));
    // Another invoice's rows never show.
    EXPECT_FALSE(pdf.contains(QStringLiteral("777")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("Başka Müşteri")));
    // 50,00 is also a part of 250,00 and 1.250,00, so a search of the PDF text cannot tell the
    // discount apart. Here each amount is compared whole, next to its label.
    const QStringList texts = p.pageTexts(0);
    EXPECT_EQ(after(texts, QStringLiteral("Brüt Toplam")), QStringLiteral("1.250,00"));
    EXPECT_EQ(after(texts, QStringLiteral("İskonto")), QStringLiteral("50,00"));
    EXPECT_EQ(after(texts, QStringLiteral("GENEL TOPLAM")), QStringLiteral("1.345,00"));

    // Pointed at the first invoice for the designer, it shows real data without a caller.
    ASSERT_TRUE(FaturaFormuHazirla(raporlar() + QStringLiteral("FAT1.rep")));
    // FAT1.rep is already there when print() asks for it again, and that call must still succeed.
    // A-000123 is invoice 7, the lower number of the two.
    EXPECT_TRUE(print(QVariant()).pageTexts(0).contains(QStringLiteral("A-000123")));
}

TEST_P(InvoiceTemplate, TotalsShowWhatTheInvoiceHas) {
    using Rows = ormo::db::RowValues;
    // Header-only invoices, with no lines and no account. A VAT slot gets a row only when filled,
    // even slot 3 with 1 and 2 empty (200 at 8,5 % is 17,00); VAT without any slot prints as plain
    // "KDV". The discount shows even at 0,00, special tax and withholding only when present, the
    // latter as a negative amount.
    const struct {
        const char* name;
        Rows values;
        std::vector<std::pair<const char*, const char*>> shown; // label, amount
        std::vector<const char*> absent;
    } cases[] = {
        {"one rate",
         {{QStringLiteral("Faratoplam"), 100.0},
          {QStringLiteral("Fkdvor1"), 18.0},
          {QStringLiteral("Fkdvmik1"), 18.0},
          {QStringLiteral("Fkdvtop"), 18.0},
          {QStringLiteral("Ftutar"), 118.0}},
         {{"Brüt Toplam", "100,00"}, {"İskonto", "0,00"}, {"KDV %18", "18,00"}},
         {"KDV", "ÖTV", "KDV Tevkifatı", "KDV %0"}},
        {"a rate with decimals",
         {{QStringLiteral("Faratoplam"), 200.0},
          {QStringLiteral("Fkdvor3"), 8.5},
          {QStringLiteral("Fkdvmik3"), 17.0},
          {QStringLiteral("Fkdvtop"), 17.0}},
         {{"KDV %8,5", "17,00"}},
         {"KDV"}},
        {"VAT without rate slots",
         {{QStringLiteral("Faratoplam"), 200.0}, {QStringLiteral("Fkdvtop"), 36.0}},
         {{"KDV", "36,00"}},
         {"KDV %0"}},
        {"special tax and withholding",
         {{QStringLiteral("Faratoplam"), 1000.0},
          {QStringLiteral("Fotvtop"), 5.0},
          {QStringLiteral("Fkdvor1"), 20.0},
          {QStringLiteral("Fkdvmik1"), 200.0},
          {QStringLiteral("Fkdvtop"), 200.0},
          {QStringLiteral("Ftevkiftut"), 140.0}},
         {{"ÖTV", "5,00"}, {"KDV %20", "200,00"}, {"KDV Tevkifatı", "-140,00"}},
         {}},
    };
    // The invoices of earlier cases stay in the table, so each print has to find its own by
    // number.
    int sirano = 0;
    for (const auto& c : cases) {
        invoice(++sirano, c.values);
        const QStringList texts = print(sirano).pageTexts(0);
        for (const auto& [label, amount] : c.shown)
            EXPECT_EQ(after(texts, QString::fromUtf8(label)), QString::fromUtf8(amount))
                << c.name << ": " << label;
        // The list is searched for whole texts: "KDV" counts as absent although "KDV %18" is on
        // the page.
        for (const char* label : c.absent)
            EXPECT_FALSE(texts.contains(QString::fromUtf8(label))) << c.name << ": " << label;
    }
}

TEST_P(InvoiceTemplate, ALongInvoiceRepeatsItsHeadingOnEveryPage) {
    sampleInvoice();
    // 43 more lines after the sample's two make 45, enough for a second page. The header keeps its
    // 1345, since this test looks at where things are printed and not at sums.
    for (int i = 3; i <= 45; ++i)
        line(7, i, 1, 1, QStringLiteral("Kg"), 10, 0, 10);
    const ormo::report::PreparedReport p = print(7, 1345);
    ASSERT_EQ(p.pageCount(), 2);
    for (int page = 0; page < 2; ++page) {
        const QStringList texts = p.pageTexts(page);
        EXPECT_TRUE(texts.contains(QStringLiteral("A-000123"))) << page;
        EXPECT_TRUE(texts.contains(QStringLiteral("Stok Kodu"))) << page;
        EXPECT_TRUE(texts.contains(QStringLiteral("Sayfa %1 / 2").arg(page + 1))) << page;
    }
    // The totals belong after the last line, so the first page must not carry them.
    EXPECT_FALSE(p.pageTexts(0).contains(QStringLiteral("GENEL TOPLAM")));
    EXPECT_TRUE(p.pageTexts(1).contains(QStringLiteral("45"))); // the last line's number
    EXPECT_TRUE(p.pageTexts(1).contains(QStringLiteral("GENEL TOPLAM")));
}

TEST_P(InvoiceTemplate, TheShippedTemplateIsWrittenOnceAndThenKept) {
    const QString tep = raporlar() + QStringLiteral("OrmoFatura.tep");
    ASSERT_TRUE(SunulanSablonuKur(QStringLiteral("OrmoFatura.tep")));
    {
        // The inner scope closes the file, so the added line is on disk before the template is
        // asked for again.
        QFile f(tep);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("# kullanıcının değişikliği\n");
    }
    // Installing over an existing file succeeds and leaves it alone. The form made next from the
    // template must carry the added line, which shows both that the edit survived and that new
    // forms start from the edited copy.
    EXPECT_TRUE(SunulanSablonuKur(QStringLiteral("OrmoFatura.tep")));
    ASSERT_TRUE(FormDosyasiYarat(QStringLiteral("FAT3"), 1));
    QFile f(raporlar() + QStringLiteral("FAT3.rep"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("kullanıcının değişikliği"));
    // Only the program's own templates, and only as plain names in "Raporlar".
    EXPECT_FALSE(SunulanSablonuKur(QStringLiteral("Acenfat.tep")));
    EXPECT_FALSE(SunulanSablonuKur(QStringLiteral("../OrmoFatura.tep")));
    // A type the program has no template for still ends with the warning.
    ScriptedMessages m;
    // The warning is announced before the call that raises it; allAnswered() then confirms that it
    // did appear.
    m.expect(QStringLiteral("Form oluşturulamadı !.."));
    EXPECT_FALSE(FormDosyasiYarat(QStringLiteral("ACF1"), 2));
    EXPECT_TRUE(m.allAnswered());
}

// Runs every test above once for each database backend, with the backend's name in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Backends, InvoiceTemplate, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
