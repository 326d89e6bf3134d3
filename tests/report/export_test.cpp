/*
 * Exports small data sets to files and reads the results back from disk: the XML parts of a
 * workbook, the header and records of a dBase table, the exact bytes of the separated text forms,
 * and fragments of the HTML and RTF pages. Most checks go through exportDataSet, which picks the
 * writer by format; the workbook of two sheets calls writeXlsx directly. Tests that write files do
 * so in a temporary folder of their own, so they share no state and can run in any order. The last
 * two cover file names made from typed text and the error raised when a file cannot be created.
 */
#include "platform/report_data/export.h"
#include "platform/report_data/report_error.h"
#include "report_test_data.h"
#include "zip_entries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <shapefil.h>

using namespace ormo::report;

namespace {
// A file that cannot be opened gives an empty array, so a missing export shows up in the caller's
// own check.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(ReportExport, ExcelWorkbookHoldsTheSheetAndTypedRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RCarihar.xlsx"));
    ExportOptions o;
    o.sheetName = QStringLiteral("Ekstre: Ocak/Şubat"); // characters Excel refuses are replaced
    exportDataSet(sampleMovements(3), ExportFormat::Xlsx, path, o);
    const auto entries = zipEntries(path);
    ASSERT_TRUE(entries.contains(QStringLiteral("xl/workbook.xml")));
    // The colon and the slash each become an underscore while the spaces stay, so "Ekstre:
    // Ocak/Şubat" is stored as "Ekstre_ Ocak_Şubat".
    EXPECT_TRUE(QString::fromUtf8(entries.value(QStringLiteral("xl/workbook.xml")))
                    .contains(QStringLiteral("name=\"Ekstre_ Ocak_Şubat\"")));
    const QString sheet =
        QString::fromUtf8(entries.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    // Rows are streamed to the sheet, texts written in their cells.
    EXPECT_TRUE(sheet.contains(QStringLiteral("Özgür Çelik İnşaat Ltd. Şti.")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("Carikod")));
    // The space after "<row" keeps longer tag names that begin the same way out of the count.
    EXPECT_EQ(sheet.count(QStringLiteral("<row ")), 1 + 9);      // caption row and the rows
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>45292</v>"))); // a date stays a day number
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>1250.5</v>")));

    // A workbook of two data sets: each on its own sheet under its own name, in turn, and no
    // note of rows spread over sheets.
    const QString iki = dir.filePath(QStringLiteral("RFatacik.xlsx"));
    const DataSet liste = sampleMovements(2), ayrinti = sampleMovements(1);
    ExportOptions a;
    a.sheetName = QStringLiteral("Ayrintilar");
    // The sheets are passed as pointers to the data sets, so both sets are named locals that
    // outlive the call.
    const ExportNotes notes = writeXlsx({{&liste, o}, {&ayrinti, a}}, iki);
    EXPECT_TRUE(notes.text().isEmpty()) << notes.text().toStdString();
    const auto parts = zipEntries(iki);
    const QString book = QString::fromUtf8(parts.value(QStringLiteral("xl/workbook.xml")));
    EXPECT_LT(book.indexOf(QStringLiteral("name=\"Ekstre_ Ocak_Şubat\"")),
              book.indexOf(QStringLiteral("name=\"Ayrintilar\"")));
    EXPECT_EQ(QString::fromUtf8(parts.value(QStringLiteral("xl/worksheets/sheet1.xml")))
                  .count(QStringLiteral("<row ")),
              1 + liste.rowCount());
    EXPECT_EQ(QString::fromUtf8(parts.value(QStringLiteral("xl/worksheets/sheet2.xml")))
                  .count(QStringLiteral("<row ")),
              1 + ayrinti.rowCount());
}

TEST(ReportExport, DbaseTableHasItsHeaderFieldsAndRecords) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RCarihar.dbf"));
    exportDataSet(sampleMovements(2), ExportFormat::Dbf, path);
    const QByteArray bytes = readAll(path);
    // The fixed part of a dBase header is 32 bytes; stopping here on a short or empty file keeps
    // the reads of bytes 0 and 29 in range.
    ASSERT_GT(bytes.size(), 32);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]) & 0x07, 0x03); // dBase III
    // Without the cast, 202 would compare as -54 where char is signed.
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 202);        // Turkish Windows letters
    DBFHandle h = DBFOpen(QFile::encodeName(path).constData(), "rb");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(DBFGetRecordCount(h), 6);
    ASSERT_EQ(DBFGetFieldCount(h), 7);
    // Room for a dBase field name of up to 11 characters and its closing zero.
    char name[12];
    int width = 0, decimals = 0;
    EXPECT_EQ(DBFGetFieldInfo(h, 2, name, &width, &decimals), FTDate);
    EXPECT_STREQ(name, "TARIH");
    EXPECT_EQ(DBFGetFieldInfo(h, 5, name, &width, &decimals), FTDouble);
    EXPECT_EQ(decimals, 1);
    // dBase keeps a date as eight digits, year first, so day number 45292 reads back as 20240101.
    EXPECT_STREQ(DBFReadStringAttribute(h, 0, 2), "20240101");
    // The literal in the next check is split because a hex escape takes in every hex digit after
    // it: \xC7 would swallow the "e" of "elik", and \xFE the "aa" of "aat".
    EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 0, 5), 1250.5);
    // "Özgür Çelik İnşaat" in the Turkish code page: İ is 0xDD, ş 0xFE.
    EXPECT_TRUE(QByteArray(DBFReadStringAttribute(h, 0, 1))
                    .startsWith("\xD6zg\xFCr \xC7"
                                "elik \xDDn\xFE"
                                "aat"));
    DBFClose(h);
}

TEST(ReportExport, TextFormsKeepTurkishLettersAndNumbers) {
    QTemporaryDir dir;
    DataSet ds({QStringLiteral("Unvan"), QStringLiteral("Tutar"), QStringLiteral("Tarih")});
    ds.setKind(2, ColumnKind::Date);
    ds.addRow({QStringLiteral("Işık; \"Kırtasiye\""), 1250.5, 45292.0});
    // Day number 0 means no date: the field stays empty and the line ends right after the
    // separator.
    ds.addRow({QStringLiteral("Ağaoğlu"), 3.0, 0.0});
    // A kind may be set after the rows are in, as here, or before them, as for column 2.
    ds.setKind(1, ColumnKind::Number);
    // Text puts quotes around each text and caption, CSV only where the content needs it: Ağaoğlu
    // stays bare in CSV, while the value with a semicolon and quotes is wrapped in both and its
    // inner quotes doubled.
    const struct {
        ExportFormat format;
        const char* expected;
    } cases[] = {
        {ExportFormat::Csv,
         "\xEF\xBB\xBFUnvan;Tutar;Tarih\r\n\"Işık; \"\"Kırtasiye\"\"\";1250,5;01.01.2024\r\n"
         "Ağaoğlu;3;\r\n"},
        {ExportFormat::Text,
         "\xEF\xBB\xBF\"Unvan\";\"Tutar\";\"Tarih\"\r\n\"Işık; \"\"Kırtasiye\"\"\";1250,5;"
         "01.01.2024\r\n\"Ağaoğlu\";3;\r\n"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("R") + extensionFor(c.format));
        exportDataSet(ds, c.format, path);
        // The whole file is compared, so the byte order mark, the CRLF line ends and the last line
        // break count too.
        EXPECT_EQ(readAll(path), QByteArray(c.expected));
    }
    const QString html = dir.filePath(QStringLiteral("R.html"));
    ExportOptions o;
    o.title = QStringLiteral("Cari <Liste>");
    exportDataSet(ds, ExportFormat::Html, html, o);
    const QString page = QString::fromUtf8(readAll(html));
    EXPECT_TRUE(page.contains(QStringLiteral("<h3>Cari &lt;Liste&gt;</h3>")));
    // The page groups thousands, 1.250,5, where the separated forms above write 1250,5 for the
    // same value.
    EXPECT_TRUE(page.contains(
        QStringLiteral("<td>Işık; &quot;Kırtasiye&quot;</td><td class=n>1.250,5</td>")));
    const QString rtf = dir.filePath(QStringLiteral("R.rtf"));
    exportDataSet(ds, ExportFormat::Rtf, rtf, o);
    EXPECT_TRUE(readAll(rtf).startsWith("{\\rtf1"));
    EXPECT_TRUE(readAll(rtf).contains("I\\u351?\\u305?k")); // Işık
}

TEST(ReportExport, TypedNamesBecomePlainFileNames) {
    // A name made only of dots comes out empty, so a caller has to be ready for an empty result.
    // Outer spaces are trimmed, inner ones kept.
    const struct {
        const char* typed;
        const char* safe;
    } cases[] = {{"RCarihar", "RCarihar"},         {"../../etc/passwd", "_._etc_passwd"},
                 {"Rapor: Ocak*", "Rapor_ Ocak_"}, {"..", ""},
                 {" Sipariş ", "Sipariş"},         {"a\\b", "a_b"}};
    for (const auto& c : cases) {
        const QString safe = sanitizedFileName(QString::fromUtf8(c.typed));
        EXPECT_EQ(safe, QString::fromUtf8(c.safe)) << c.typed;
        // These two checks hold for each row whatever its expected text says, so a row added with
        // a wrong expectation still cannot let a path through.
        EXPECT_FALSE(safe.contains(u'/'));
        EXPECT_FALSE(safe.contains(QLatin1String("..")));
    }
}

// Each format is tried, since each has to turn a failed open into a ReportError. A folder that
// does not exist fails for any user, whereas one closed by permissions would still let root write.
TEST(ReportExport, AFolderThatCannotBeWrittenIsReported) {
    for (ExportFormat f : {ExportFormat::Xlsx, ExportFormat::Dbf, ExportFormat::Csv,
                           ExportFormat::Html, ExportFormat::Text, ExportFormat::Rtf})
        EXPECT_THROW(exportDataSet(sampleMovements(1), f,
                                   QStringLiteral("/nonexistent/dir/x") + extensionFor(f)),
                     ReportError);
}
