// The exports of large data sets, one line each:
//   <kind> rows=… cols=… s=… added_mb=… sheets=… read_rows=… lost=…
// s: the export alone; added_mb: the resident memory the export added at its peak over the data
// set it writes; read_rows: the data rows an independent reader (openpyxl for Excel, Python's
// own html and csv readers, the RTF reader of tests/report/read_back.py) finds on all sheets;
// lost: rows written minus rows read. Goals: a 300,000-row, 8-column Excel export adds less than
// 200 MB; the 1,100,000-row one (3 columns, on two sheets) loses no row; the HTML, text and RTF
// exports of 1,000,000 rows of 8 columns each add less than 200 MB and lose no row. Run by hand:
// bench/export_bench [rows [big_rows [text_rows]]] (defaults 300000, 1100000 and 1000000).

#include "bench_size.h"
#include "platform/numeric/c_numeric_locale.h"
#include "platform/report_data/export.h"
#include "resident_memory.h"

#include "report/read_back.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace ormo::report;

namespace {

// Movement rows as a statement report holds them: a date, codes and texts with Turkish letters,
// amounts with decimals.
DataSet movements(int rows, int columns) {
    const QStringList all = {QStringLiteral("Tarih"),  QStringLiteral("Evrak No"),
                             QStringLiteral("Tutar"),  QStringLiteral("Açıklama"),
                             QStringLiteral("Miktar"), QStringLiteral("Fiyat"),
                             QStringLiteral("Cari"),   QStringLiteral("Not")};
    DataSet d(all.mid(0, columns));
    d.setKind(0, ColumnKind::Date);
    d.setKind(2, ColumnKind::Number);
    for (int c = 4; c < std::min(columns, 6); ++c)
        d.setKind(c, ColumnKind::Number);
    const QStringList texts = {QStringLiteral("Satış Faturası “Özel”"),
                               QStringLiteral("Tahsilat – Nakit"), QStringLiteral("Çek Girişi…"),
                               QStringLiteral("İade • Ağaoğlu")};
    for (int r = 0; r < rows; ++r) {
        const QVariantList row = {45292.0 + r % 3000,
                                  QStringLiteral("FT%1").arg(r, 8, 10, QLatin1Char('0')),
                                  (r % 1000) * 12.25 - 300,
                                  texts[r % texts.size()],
                                  static_cast<double>(r % 17),
                                  99.99,
                                  QStringLiteral("120.01.%1").arg(r % 500, 3, 10, QLatin1Char('0')),
                                  QStringLiteral("Şube %1").arg(r % 40)};
        d.addRow(row.mid(0, columns));
    }
    return d;
}

void measure(ExportFormat format, int rows, int columns) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aktarim") + extensionFor(format));
    const DataSet data = movements(rows, columns);
    const double before = bench::statusMb("VmRSS");
    bench::resetPeak();
    QElapsedTimer timer;
    timer.start();
    const ExportNotes notes = exportDataSet(data, format, path);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double added = bench::statusMb("VmHWM") - before;
    qint64 read = 0;
    const QList<qint64> sheets = readBackSheetRows(path);
    for (const qint64 n : sheets)
        read += n - 1; // each sheet starts with the caption row
    std::printf("%s rows=%d cols=%d s=%.2f added_mb=%.0f sheets=%d read_rows=%lld lost=%lld\n",
                qPrintable(extensionFor(format).mid(1)), rows, columns, seconds, added,
                notes.sheets, static_cast<long long>(read), static_cast<long long>(rows - read));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ormo::numeric::keepCNumericLocale();
    const int rows = argc > 1 ? std::atoi(argv[1]) : bench::adet(300000);
    const int bigRows = argc > 2 ? std::atoi(argv[2]) : bench::adet(1100000);
    const int textRows = argc > 3 ? std::atoi(argv[3]) : bench::adet(1000000);
    measure(ExportFormat::Xlsx, rows, 8);
    measure(ExportFormat::Xlsx, bigRows, 3);
    for (const ExportFormat f : {ExportFormat::Html, ExportFormat::Text, ExportFormat::Rtf})
        measure(f, textRows, 8);
    return 0;
}
