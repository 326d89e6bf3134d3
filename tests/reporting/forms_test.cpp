/*
 * Checks the form and printer definitions and the documents that belong to forms. Records go
 * through FormYaz, FormOku and FormSil, or their printer counterparts, and are read back to show
 * what was stored, cut or left alone. Documents are found by the form's code in the reports
 * folder, loaded with BelgeYukle and run by prepare(), which is where their queries are checked
 * and refused. The fixture's table Ornek has two rows, and the tests of refused queries count them
 * afterwards to show that nothing was written.
 */
#include "platform/db/table_def.h"
#include "platform/report/document_report.h"
#include "platform/report_data/report_error.h"
#include "reporting/formlar.h"
#include "reporting/windows/form_belgesi.h"
#include "reporting/yazicilar.h"
#include "reporting_fixture.h"
#include "support/scripted_messages.h"

#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Gives the text of a file, or an empty string when it cannot be opened.
QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Names differ in case on purpose: the parameter is declared as Yaziyla and used as [YAZIYLA].
// FATURANO has the design-time value A1, so the document prints the first row of Ornek until a
// caller sets another. The title band takes its text from the dataset, the detail band prints the
// amount with two decimals.
const QString kInvoiceDocument =
    QStringLiteral("ormo-report 1\n"
                   "title text=\"Fatura\"\n"
                   "parameter name=FATURANO value=A1\n"
                   "parameter name=Yaziyla value=\"\"\n"
                   "dataset name=frFatura connection=company sql=\"SELECT Kod, Adi, Tutar FROM "
                   "Ornek WHERE Kod = :FATURANO\"\n"
                   "band kind=title height=10\n"
                   "text x=0 y=0 w=100 h=6 text=\"[frFatura.Adi]\"\n"
                   "text x=100 y=0 w=80 h=6 text=\"[YAZIYLA]\"\n"
                   "band kind=detail height=5 dataset=frFatura\n"
                   "text x=0 y=0 w=50 h=5 text=\"[Tutar]\" format=\"#,##0.00\"\n");

class Forms : public ReportingTest {
protected:
    void SetUp() override {
        ReportingTest::SetUp();
        // The base class may have skipped the test, and then there is no database to create the
        // table in.
        if (IsSkipped())
            return;
        ormo::db::TableDef t;
        t.name = QStringLiteral("Ornek");
        t.text(QStringLiteral("Kod"), 10)
            .text(QStringLiteral("Adi"), 40)
            .real(QStringLiteral("Tutar"));
        ormo::db::createTable(Dm->DBK_Ormodb, t);
        Dm->DBK_Ormodb.exec(
            QStringLiteral("INSERT INTO Ornek (Kod, Adi, Tutar) VALUES ('A1', 'Işık Ltd.', 10), "
                           "('B2', 'Çelik A.Ş.', 2500.5)"));
    }
    // Stores a new form and returns the record with the key FormYaz gave it. FormTemizle comes
    // first so that the fields not set here have defined values; Mod 1 asks for a new row, while
    // 2, used further down, changes an existing one.
    FormKaydi form(const QString& kod, const QString& adi, int tip) {
        FormKaydi k;
        FormTemizle(k);
        k.Mod = 1;
        k.Formkod = kod;
        k.Formadi = adi;
        k.Formtip = tip;
        FormYaz(Dm->DBK_Zodozezel, k);
        return k;
    }
};

TEST_P(Forms, DocumentFilesComeFromTheTemplateOfTheirType) {
    layoutFile(QStringLiteral("OrmoFatura.tep"), kInvoiceDocument);
    ASSERT_TRUE(FormDosyasiYarat(QStringLiteral("FAT2"), 1));
    EXPECT_EQ(readFile(raporlar() + QStringLiteral("FAT2.rep")), kInvoiceDocument);
    // A second save keeps the file, with whatever the user designed into it.
    layoutFile(QStringLiteral("FAT2.rep"), simpleLayout(QStringLiteral("Tasarlanmış")));
    // The second call returns true as well: a document that is already there counts as success and
    // is not replaced by the template.
    ASSERT_TRUE(FormDosyasiYarat(QStringLiteral("FAT2"), 1));
    EXPECT_TRUE(
        readFile(raporlar() + QStringLiteral("FAT2.rep")).contains(QStringLiteral("Tasarlanmış")));
    // Without a .tep the .rep of the same name serves as template.
    layoutFile(QStringLiteral("Ormoirs.rep"), simpleLayout(QStringLiteral("İrsaliye")));
    // Type 6 uses the name Ormoirs. There is no Ormoirs.tep here, so the .rep is taken.
    ASSERT_TRUE(FormDosyasiYarat(QStringLiteral("IRS1"), 6));
    EXPECT_TRUE(
        readFile(raporlar() + QStringLiteral("IRS1.rep")).contains(QStringLiteral("İrsaliye")));
    // No template for the type, or a code that is not a plain name: the warning, no file.
    for (const auto& [kod, tip] :
         {std::pair{QStringLiteral("X4"), 4}, std::pair{QStringLiteral("../X"), 1},
          std::pair{QStringLiteral("ACF1"), 2}}) {
        // Three ways to fail with the same message: type 4 has no template, "../X" would leave the
        // folder, and the template for type 2 is not there. The expected message is new for each
        // case.
        ScriptedMessages m;
        m.expect(QStringLiteral("Form oluşturulamadı !.."));
        EXPECT_FALSE(FormDosyasiYarat(kod, tip));
        EXPECT_TRUE(m.allAnswered());
    }
}

TEST_P(Forms, RecordsTypesAndTheFormMenu) {
    FormTipleriniHazirla(Dm->DBK_Zodozezel);
    // The second call must add nothing, so the count stays at 6.
    FormTipleriniHazirla(Dm->DBK_Zodozezel);
    EXPECT_EQ(Dm->DBK_Zodozezel.scalar(QStringLiteral("SELECT COUNT(*) FROM Formtip")).toInt(), 6);
    // The day is taken before the forms are stored, and the stamp is compared with a range, so the
    // test also holds when midnight passes during the run.
    const QDate once = QDate::currentDate();
    const FormKaydi a = form(QStringLiteral("FAT1"), QStringLiteral("Satış Faturası"), 1);
    const FormKaydi b = form(QStringLiteral("FAT2"), QStringLiteral("İhracat Faturası"), 1);
    form(QStringLiteral("IRS1"), QStringLiteral("İrsaliye"), 6);
    EXPECT_EQ(a.Sirano, 1);
    EXPECT_EQ(b.Sirano, 2);
    FormKaydi read;
    FormOku(2, Dm->K_TGTemp, read);
    // Durum 1 means that the record was found. The 66 lines and 120 columns were not set by form()
    // and come from the defaults.
    EXPECT_EQ(read.Durum, 1);
    EXPECT_EQ(read.Formadi, QStringLiteral("İhracat Faturası"));
    EXPECT_EQ(read.Satirsay, 66);
    EXPECT_EQ(read.Kolonsay, 120);
    // The definition stamp is the day and time the form was defined.
    EXPECT_GE(read.Tantarih.date(), once);
    EXPECT_LE(read.Tantarih.date(), QDate::currentDate());
    // An edit rewrites the values of its own row, cut to their widths, and no other.
    read.Mod = 2;
    // The name has 45 characters and the column holds 30, so "İhracat Faturası (Döviz) - Uzu" is
    // stored. The edit goes to form 2; form 1 is read afterwards to show that it kept its name and
    // its 120 columns.
    read.Formadi = QStringLiteral("İhracat Faturası (Döviz) - Uzun Bir Ad Buraya");
    read.Kolonsay = 136;
    FormYaz(Dm->DBK_Zodozezel, read);
    FormKaydi again;
    FormOku(2, Dm->K_TGTemp, again);
    EXPECT_EQ(again.Formadi, read.Formadi.left(30));
    EXPECT_EQ(again.Kolonsay, 136);
    EXPECT_EQ(again.Formkod, QStringLiteral("FAT2"));
    FormKaydi other;
    FormOku(1, Dm->K_TGTemp, other);
    EXPECT_EQ(other.Formadi, QStringLiteral("Satış Faturası"));
    EXPECT_EQ(other.Kolonsay, 120);

    QMenu menu;
    QList<int> chosen;
    FormMenusuDoldur(menu, 1, QStringLiteral("Basım İçin Lütfen Bir Form Seçiniz."),
                     [&](const FormKaydi& k) { chosen << k.Sirano; });
    const QList<QAction*> actions = menu.actions();
    // Two forms of type 1, a separator and the disabled hint make 4 entries; the form of type 6 is
    // left out.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Satış Faturası"));
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_FALSE(actions[3]->isEnabled());
    EXPECT_EQ(actions[3]->text(), QStringLiteral("Basım İçin Lütfen Bir Form Seçiniz."));
    actions[1]->trigger();
    EXPECT_EQ(chosen, QList<int>{2});
    // A form deleted meanwhile is reported instead.
    FormSil(Dm->DBK_Zodozezel, 1);
    ScriptedMessages m;
    m.expect(QStringLiteral("Tanımlı Form Bulunamadı !.."), 2);
    actions[0]->trigger();
    EXPECT_EQ(chosen, QList<int>{2});
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(Forms, DocumentsReadTheirDataThroughRolesAndNamedParameters) {
    layoutFile(QStringLiteral("FAT1.rep"), kInvoiceDocument);
    FormKaydi f;
    f.Formkod = QStringLiteral("FAT1");
    ormo::report::DocumentReport doc;
    // BelgeYukle finds FAT1.rep through Formkod, the one field of the record that is set here.
    ASSERT_TRUE(BelgeYukle(doc, f));
    EXPECT_TRUE(doc.hasParameter(QStringLiteral("faturano")));
    EXPECT_TRUE(doc.hasParameter(QStringLiteral("YAZIYLA")));
    EXPECT_FALSE(doc.hasParameter(QStringLiteral("YAZIYLADOVIZ")));
    // Setting a parameter the document does not declare throws, so callers have to ask
    // hasParameter first when a parameter is optional.
    EXPECT_THROW(doc.setParameter(QStringLiteral("IRSNO"), QStringLiteral("1")),
                 ormo::report::ReportError);
    // The design-time value, then the caller's, compared without regard to case.
    EXPECT_TRUE(doc.prepare().pageTexts(0).contains(QStringLiteral("Işık Ltd.")));
    // The same document is prepared a second time with a new value, and the query runs again with
    // it: B2 gives "Çelik A.Ş." where A1 gave "Işık Ltd.". The amount 2500.5 is printed as
    // "2.500,50", with Turkish separators.
    doc.setParameter(QStringLiteral("FaturaNo"), QStringLiteral("B2"));
    doc.setParameter(QStringLiteral("Yaziyla"), QStringLiteral("İkiBinBeşYüzTLirası"));
    const QStringList texts = doc.prepare().pageTexts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Çelik A.Ş.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("İkiBinBeşYüzTLirası")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2.500,50")));
}

TEST_P(Forms, DocumentsMayOnlyReadAndOnlyThroughKnownRoles) {
    // Each case is a dataset line that must be refused, with the message the user gets. The first
    // names an unknown connection, the last an undeclared parameter; the ones between are queries
    // that are not a single reading SELECT.
    const struct {
        const char* dataset;
        const char* message;
    } cases[] = {
        {"dataset name=d connection=till sql=\"SELECT * FROM Dpossat\"",
         "\"d\" veri kümesinin bağlantısı (till) kullanılamıyor."},
        {"dataset name=d connection=company sql=\"DELETE FROM Ornek\"",
         "\"d\" veri kümesinin sorgusu yalnız okuyan tek bir SELECT olmalı."},
        {"dataset name=d connection=company sql=\"SELECT 1; DELETE FROM Ornek\"",
         "\"d\" veri kümesinin sorgusu yalnız okuyan tek bir SELECT olmalı."},
        {"dataset name=d connection=company sql=\"SELECT Kod INTO OUTFILE '/tmp/x' FROM Ornek\"",
         "\"d\" veri kümesinin sorgusu yalnız okuyan tek bir SELECT olmalı."},
        // A quote hidden in a comment, a write behind a common table expression, a variable.
        {"dataset name=d connection=company sql=\"SELECT Kod /* ' */ INTO OUTFILE "
         "'/tmp/ormo-report-x' /* ' */ FROM Ornek\"",
         "\"d\" veri kümesinin sorgusu yalnız okuyan tek bir SELECT olmalı."},
        {"dataset name=d connection=company sql=\"WITH x AS (SELECT 1) DELETE FROM Ornek\"",
         "\"d\" veri kümesinin sorgusu yalnız okuyan tek bir SELECT olmalı."},
        {"dataset name=d connection=company sql=\"SELECT Kod FROM Ornek INTO @k\"",
         "\"d\" veri kümesinin sorgusu yalnız okuyan tek bir SELECT olmalı."},
        {"dataset name=d connection=company sql=\"SELECT * FROM Ornek WHERE Kod = :Yok\"",
         "\"d\" veri kümesi tanımsız \"Yok\" parametresini kullanıyor."},
    };
    for (const auto& c : cases) {
        // X.rep is written anew for each case. The band refers to dataset d, the name used in all
        // of the cases and in their messages.
        layoutFile(QStringLiteral("X.rep"),
                   QStringLiteral("ormo-report 1\n") + QString::fromUtf8(c.dataset) +
                       QStringLiteral("\nband kind=detail height=5 dataset=d\n"));
        FormKaydi f;
        f.Formkod = QStringLiteral("X");
        ormo::report::DocumentReport doc;
        // Loading succeeds even for these documents; the refusal comes from prepare(), before any
        // data reaches a page.
        ASSERT_TRUE(BelgeYukle(doc, f));
        try {
            doc.prepare();
            // Reached only when prepare() did not throw, which means that the query was let
            // through.
            ADD_FAILURE() << c.dataset;
        } catch (const ormo::report::ReportError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    // Both rows are still there, so none of the DELETE statements ran, and the file named in the
    // comment case was not created.
    EXPECT_EQ(Dm->DBK_Ormodb.scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt(), 2);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/ormo-report-x")));
}

TEST_P(Forms, AReadingQueryThatCallsAWritingFunctionIsRefusedByTheServer) {
    if (GetParam() != TestBackend::MariaDb)
        GTEST_SKIP() << "SQLite has no functions that write";
    // The document's query is a single SELECT, so its text alone does not show the write, which is
    // inside the function. Had the function run, Ornek would be empty; the count of 2 afterwards
    // shows that it was stopped before it could delete.
    Dm->DBK_Ormodb.exec(QStringLiteral("CREATE FUNCTION OrnekSil() RETURNS INT MODIFIES SQL "
                                       "DATA BEGIN DELETE FROM Ornek; RETURN 1; END"));
    layoutFile(QStringLiteral("X.rep"),
               QStringLiteral("ormo-report 1\ndataset name=d connection=company sql=\"SELECT "
                              "OrnekSil() AS n\"\nband kind=detail height=5 dataset=d\n"));
    FormKaydi f;
    f.Formkod = QStringLiteral("X");
    ormo::report::DocumentReport doc;
    ASSERT_TRUE(BelgeYukle(doc, f));
    EXPECT_THROW(doc.prepare(), ormo::report::ReportError);
    EXPECT_EQ(Dm->DBK_Ormodb.scalar(QStringLiteral("SELECT COUNT(*) FROM Ornek")).toInt(), 2);
    // A plain reading query still runs.
    layoutFile(QStringLiteral("X.rep"), kInvoiceDocument);
    // A new document on the same connection shows that the refusal leaves it usable for the next
    // report.
    ormo::report::DocumentReport reading;
    ASSERT_TRUE(BelgeYukle(reading, f));
    EXPECT_TRUE(reading.prepare().pageTexts(0).contains(QStringLiteral("Işık Ltd.")));
}

// The tests of this suite run on each backend in testBackends(); the one that needs a stored
// function skips itself where the backend is not MariaDB.
INSTANTIATE_TEST_SUITE_P(Backends, Forms, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace

namespace {

class Printers : public ReportingTest {};

TEST_P(Printers, DefinitionsAreWrittenReadAndCutToTheirWidths) {
    YaziciKaydi y;
    YaziciTemizle(y);
    y.Mod = 1;
    // The code is longer than its column: 10 characters are kept, which gives "EPSON-LX30". The
    // name fits and comes back whole.
    y.Yazicikod = QStringLiteral("EPSON-LX300-UZUN");
    y.Yazasiladi = QStringLiteral("Muhasebe Yazıcısı");
    y.Ysatirsay = 66;
    // Control sequences hold unprintable characters, so reading them back shows that the database
    // keeps them as they are. Index 3 also has to come back at the same place in the array.
    y.Kontrol[3] = QStringLiteral("\x1b\x0f"); // condensed on
    YaziciYaz(Dm->DBK_Zodozezel, y);
    // YaziciYaz puts the new key into the record it was given; the first printer gets 1.
    EXPECT_EQ(y.Sirano, 1);
    YaziciKaydi read;
    YaziciOku(1, Dm->K_TGTemp, read);
    EXPECT_EQ(read.Durum, 1);
    EXPECT_EQ(read.Yazicikod, QStringLiteral("EPSON-LX30"));
    EXPECT_EQ(read.Yazasiladi, QStringLiteral("Muhasebe Yazıcısı"));
    EXPECT_EQ(read.Kontrol[3], QStringLiteral("\x1b\x0f"));
    // Mod 2 updates the row whose Sirano was read, so the record has to come from YaziciOku or
    // carry a valid key.
    read.Mod = 2;
    read.Ykolonsay = 136;
    YaziciYaz(Dm->DBK_Zodozezel, read);
    YaziciKaydi again;
    YaziciOku(1, Dm->K_TGTemp, again);
    EXPECT_EQ(again.Ykolonsay, 136);
    YaziciSil(Dm->DBK_Zodozezel, 1);
    YaziciKaydi gone;
    YaziciOku(1, Dm->K_TGTemp, gone);
    // For a missing row the read does not fail; it reports 255 in Durum, where a found row has 1,
    // so callers must look at Durum before they use the other fields.
    EXPECT_EQ(gone.Durum, 255);
}

INSTANTIATE_TEST_SUITE_P(Backends, Printers, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
