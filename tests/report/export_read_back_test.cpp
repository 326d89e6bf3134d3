// Every export kind of the report data sets, read back by independent readers cell for cell,
// while the process's numeric locale is the Turkish one (as a plugin may leave it).

#include "platform/report_data/export.h"
#include "read_back.h"

#include <QJsonValue>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

using namespace ormo::report;

namespace {

// One cell: what the data set holds, its text in the text forms, its text with thousands
// grouped (the HTML page), and what a typed reader gives (Excel, dBase).
struct Cell {
    QVariant stored;
    QString shown;
    QString grouped;
    QJsonValue typed;
};
Cell txt(const char* t) {
    const QString s = QString::fromUtf8(t);
    return {s, s, s, s};
}
Cell num(double v, const char* shown, const char* grouped) {
    return {v, QString::fromLatin1(shown), QString::fromLatin1(grouped), v};
}
// A whole number as the engine gives one (a count, a key), of the width it is read in.
template <class Whole> Cell whole(Whole v, const char* shown) {
    return {QVariant(v), QString::fromLatin1(shown), QString::fromLatin1(shown),
            static_cast<double>(v)};
}
// A date as the database stores it (a serial day) and as "dd.mm.yyyy".
Cell day(double serial, const char* shown, const char* iso) {
    return {serial, QString::fromLatin1(shown), QString::fromLatin1(shown),
            QJsonValue(QStringLiteral("D:") + QString::fromLatin1(iso))};
}

struct Report {
    const char* name;
    QStringList columns;
    QStringList dbaseFields;
    std::vector<ColumnKind> kinds;
    std::vector<std::vector<Cell>> rows;

    DataSet data() const {
        DataSet d(columns);
        for (int c = 0; c < columns.size(); ++c)
            d.setKind(c, kinds[static_cast<size_t>(c)]);
        for (const auto& row : rows) {
            QVariantList values;
            for (const Cell& cell : row)
                values << cell.stored;
            d.addRow(values);
        }
        return d;
    }
};

const ColumnKind T = ColumnKind::Text;
const ColumnKind N = ColumnKind::Number;
const ColumnKind D = ColumnKind::Date;

// The rows of three reports: a current account statement, a stock list and a cash report,
// with the punctuation Turkish texts carry and amounts with decimals, negative and large.
std::vector<Report> reports() {
    return {
        {"cari ekstre",
         {QStringLiteral("Tarih"), QStringLiteral("Evrak No"), QStringLiteral("Açıklama"),
          QStringLiteral("Borç"), QStringLiteral("Alacak")},
         {QStringLiteral("TARIH"), QStringLiteral("EVRAKNO"), QStringLiteral("ACIKLAMA"),
          QStringLiteral("BORC"), QStringLiteral("ALACAK")},
         {D, T, T, N, N},
         {{day(45292, "01.01.2024", "2024-01-01"), txt("FT000001"),
           txt("“Özel” sipariş – ağır yük…"), num(1234.5, "1234,5", "1.234,5"), num(0, "0", "0")},
          {day(45351, "29.02.2024", "2024-02-29"), txt("TH-02"), txt("Şükrü’nün çeki • İade"),
           num(0, "0", "0"), num(-0.25, "-0,25", "-0,25")},
          {day(45657, "31.12.2024", "2024-12-31"), txt("ÇGÖ"), txt("ğüşıöçİĞÜŞIÖÇ"),
           num(1250000.75, "1250000,75", "1.250.000,75"), num(3, "3", "3")}}},
        {"stok listesi",
         {QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adı"), QStringLiteral("Miktar"),
          QStringLiteral("Birim Fiyat")},
         {QStringLiteral("STOKKODU"), QStringLiteral("STOKADI"), QStringLiteral("MIKTAR"),
          QStringLiteral("BIRIMFIYAT")},
         {T, T, N, N},
         {{txt("ST-001"), txt("Işıklı “LED” ampul – 9 W"), num(12.5, "12,5", "12,5"),
           num(47.99, "47,99", "47,99")},
          {txt("ST-002"), txt("Çay bardağı • 6’lı"), num(-3, "-3", "-3"),
           num(1234.5, "1234,5", "1.234,5")},
          {txt("ST-003"), txt("Gömlek…"), num(0.125, "0,125", "0,13"),
           num(99999.9, "99999,9", "99.999,9")},
          {txt("ST-004"), txt("Vida"), whole(qlonglong{-7}, "-7"), num(2.5, "2,5", "2,5")},
          {txt("ST-005"), txt("Pul"), whole(250, "250"), num(1, "1", "1")}}},
        {"kasa raporu",
         {QStringLiteral("Tarih"), QStringLiteral("Açıklama"), QStringLiteral("Giren"),
          QStringLiteral("Çıkan"), QStringLiteral("Kasa")},
         {QStringLiteral("TARIH"), QStringLiteral("ACIKLAMA"), QStringLiteral("GIREN"),
          QStringLiteral("CIKAN"), QStringLiteral("KASA")},
         {D, T, N, N, T},
         {{day(45306, "15.01.2024", "2024-01-15"), txt("Tahsilat – “Ağaoğlu”"),
           num(1234.5, "1234,5", "1.234,5"), num(0, "0", "0"), txt("Merkez İşyeri")},
          {day(45307, "16.01.2024", "2024-01-16"), txt("Ödeme… kırtasiye • kağıt"),
           num(0, "0", "0"), num(-0.25, "-0,25", "-0,25"), txt("Şube’nin kasası")}}},
    };
}

// The table a reader should find in the file of the format.
QJsonArray expectedTable(const Report& r, ExportFormat format) {
    QJsonArray table;
    QJsonArray head;
    for (const QString& c : format == ExportFormat::Dbf ? r.dbaseFields : r.columns)
        head << c;
    table << head;
    for (const auto& row : r.rows) {
        QJsonArray cells;
        for (const Cell& c : row) {
            switch (format) {
            case ExportFormat::Xlsx:
            case ExportFormat::Dbf:
                cells << c.typed;
                break;
            case ExportFormat::Html:
                cells << c.grouped;
                break;
            default:
                cells << c.shown;
            }
        }
        table << cells;
    }
    return table;
}

bool sameCell(const QJsonValue& a, const QJsonValue& b) {
    if (a.isDouble() && b.isDouble())
        return std::abs(a.toDouble() - b.toDouble()) < 1e-9;
    return a == b;
}

std::string show(const QJsonValue& v) {
    return v.isDouble() ? std::to_string(v.toDouble()) : v.toString().toStdString();
}

// While it lives the process prints numbers the Turkish way, as a library that set the locale
// from the environment would leave it.
class TurkishNumericLocale {
public:
    TurkishNumericLocale() : set_(std::setlocale(LC_NUMERIC, "tr_TR.UTF-8") != nullptr) {}
    ~TurkishNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
    bool set() const { return set_; }

private:
    bool set_;
};

const ExportFormat kFormats[] = {ExportFormat::Xlsx, ExportFormat::Dbf, ExportFormat::Html,
                                 ExportFormat::Text, ExportFormat::Csv, ExportFormat::Rtf};

} // namespace

TEST(ExportReadBack, EveryFormatReadsBackCellForCellUnderTheTurkishLocale) {
    const TurkishNumericLocale turkish;
    ASSERT_TRUE(turkish.set()) << "the tr_TR.UTF-8 locale is missing (scripts/setup.sh makes it)";
    char printed[32];
    std::snprintf(printed, sizeof printed, "%g", 1234.5);
    ASSERT_STREQ(printed, "1234,5"); // the C library really prints the Turkish way here
    QTemporaryDir dir;
    for (const Report& r : reports()) {
        const DataSet data = r.data();
        for (const ExportFormat f : kFormats) {
            const QString path = dir.filePath(QString::fromUtf8(r.name) + extensionFor(f));
            const ExportNotes notes = exportDataSet(data, f, path);
            EXPECT_TRUE(notes.text().isEmpty()) << r.name << ": " << notes.text().toStdString();
            const QJsonArray tables = readBackTables(path);
            ASSERT_EQ(tables.size(), 1) << path.toStdString();
            const QJsonArray got = tables[0].toArray();
            const QJsonArray want = expectedTable(r, f);
            ASSERT_EQ(got.size(), want.size()) << path.toStdString();
            for (qsizetype row = 0; row < want.size(); ++row) {
                const QJsonArray g = got[row].toArray();
                const QJsonArray w = want[row].toArray();
                ASSERT_EQ(g.size(), w.size()) << path.toStdString() << " row " << row;
                for (qsizetype c = 0; c < w.size(); ++c)
                    EXPECT_TRUE(sameCell(g[c], w[c]))
                        << path.toStdString() << " row " << row << " column " << c << ": "
                        << show(g[c]) << " instead of " << show(w[c]);
            }
        }
    }
}

TEST(ExportReadBack, WhatAFormatCannotHoldIsCutOrReplacedAndCounted) {
    const TurkishNumericLocale turkish;
    QTemporaryDir dir;
    DataSet d({QStringLiteral("Metin")});
    const QString longText = QString(40000, u'ş');
    d.addRow({longText});
    d.addRow({QStringLiteral("Çin 中 – 😀")}); // neither is in the Turkish code page

    const QString xlsx = dir.filePath(QStringLiteral("uzun.xlsx"));
    const ExportNotes excel = exportDataSet(d, ExportFormat::Xlsx, xlsx);
    EXPECT_EQ(excel.cutTexts, 1);
    EXPECT_EQ(excel.textLimit, 32767);
    EXPECT_TRUE(excel.text().contains(QStringLiteral("32.767"))) << excel.text().toStdString();
    const QJsonArray sheet = readBackTables(xlsx)[0].toArray();
    ASSERT_EQ(sheet.size(), 3);
    EXPECT_EQ(sheet[1].toArray()[0].toString(), longText.left(32767));
    EXPECT_EQ(sheet[2].toArray()[0].toString(), QStringLiteral("Çin 中 – 😀"));

    const QString dbf = dir.filePath(QStringLiteral("uzun.dbf"));
    const ExportNotes dbase = exportDataSet(d, ExportFormat::Dbf, dbf);
    EXPECT_EQ(dbase.unmappedCharacters, 2);
    EXPECT_EQ(dbase.cutTexts, 1);
    EXPECT_EQ(dbase.textLimit, 254);
    EXPECT_TRUE(dbase.text().contains(QStringLiteral("2 karakter"))) << dbase.text().toStdString();
    const QJsonArray table = readBackTables(dbf)[0].toArray();
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[1].toArray()[0].toString(), longText.left(254));
    EXPECT_EQ(table[2].toArray()[0].toString(), QStringLiteral("Çin ? – ?"));
}

// A file far longer than the piece the text writers gather before they write: every row read
// back as written, letters of two UTF-16 units and Turkish ones wherever the pieces are cut.
TEST(ExportReadBack, ALongTextFileReadsBackRowForRow) {
    const TurkishNumericLocale turkish;
    QTemporaryDir dir;
    constexpr int kRows = 6000;
    DataSet d({QStringLiteral("Sıra"), QStringLiteral("Açıklama"), QStringLiteral("Tutar")});
    d.setKind(2, ColumnKind::Number);
    auto text = [](int r) {
        return QStringLiteral("Satır %1 – Ağaoğlu “İşçi” 😀 çeki • ğüşıöç %1").arg(r);
    };
    for (int r = 0; r < kRows; ++r)
        d.addRow({QStringLiteral("S%1").arg(r), text(r), r % 1000 + 0.25});
    for (const ExportFormat f :
         {ExportFormat::Html, ExportFormat::Text, ExportFormat::Csv, ExportFormat::Rtf}) {
        const QString path = dir.filePath(QStringLiteral("uzun") + extensionFor(f));
        exportDataSet(d, f, path);
        const QJsonArray tables = readBackTables(path);
        ASSERT_EQ(tables.size(), 1) << path.toStdString();
        const QJsonArray rows = tables[0].toArray();
        ASSERT_EQ(rows.size(), kRows + 1) << path.toStdString();
        for (int r = 0; r < kRows; ++r) {
            const QJsonArray row = rows[r + 1].toArray();
            ASSERT_EQ(row.size(), 3) << path.toStdString() << " row " << r;
            ASSERT_EQ(row[0].toString(), QStringLiteral("S%1").arg(r)) << path.toStdString();
            ASSERT_EQ(row[1].toString(), text(r)) << path.toStdString() << " row " << r;
            ASSERT_EQ(row[2].toString(), QStringLiteral("%1,25").arg(r % 1000))
                << path.toStdString() << " row " << r;
        }
    }
}
