/*
 * Writes data sets into one Excel workbook through libxlsxwriter, going on to a further sheet when
 * one is full. writeXlsx opens a Workbook, runs a SheetWriter for each data set and then closes
 * the book. A SheetWriter fills its sheets from the top row down, because finished rows are
 * streamed out, and sets the column widths last. Failed cell writes go through Workbook::check,
 * which throws; a Workbook destroyed without close() removes its file. Cut texts and sheet counts
 * are gathered in the ExportNotes handed along.
 */
#include "platform/db/serial_date.h"
#include "platform/numeric/c_numeric_locale.h"
#include "platform/report_data/export.h"
#include "platform/report_data/expression.h"
#include "platform/report_data/report_error.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <xlsxwriter.h>

namespace ormo::report {

namespace {

constexpr int kSheetRows = LXW_ROW_MAX;
constexpr qsizetype kCellText = 32767; // what one Excel cell holds

// A sheet name Excel accepts; the sheets after the first carry their number.
QString sheetNameFor(const QString& wanted, int sheet) {
    QString s;
    for (const QChar c : wanted)
        s += QStringLiteral("[]:*?/\\").contains(c) ? QChar(u'_') : c;
    s = s.trimmed();
    while (s.startsWith(u'\''))
        s.remove(0, 1);
    // Nothing may be left of a blank name or one made of apostrophes.
    if (s.isEmpty())
        s = QStringLiteral("Tablo-1");
    // The number is part of Excel's limit of 31 characters: " (2)" takes four, so 27 remain for
    // the name.
    const QString suffix = sheet > 1 ? QStringLiteral(" (%1)").arg(sheet) : QString();
    return s.left(31 - suffix.size()).trimmed() + suffix;
}

// The workbook being written, rows streamed to disk as they are done. Every write is checked:
// a failure removes the file and says why.
class Workbook {
public:
    explicit Workbook(const QString& path) : path_(path), file_(QFile::encodeName(path)) {
        lxw_workbook_options options{};
        // In this mode the library holds just the current row in memory. Starting a later row
        // writes out the one before, so cells must come in row order and no earlier row can be
        // returned to.
        options.constant_memory = LXW_TRUE;
        wb_ = workbook_new_opt(file_.constData(), &options);
        if (!wb_)
            throw ReportError(QStringLiteral("Excel dosyası oluşturulamadı: %1").arg(path));
    }
    ~Workbook() {
        // A handle still set means close() was not reached, as when a write threw. workbook_close
        // frees the book but also writes the file, so the removal has to come after it.
        if (wb_) {
            workbook_close(wb_);
            QFile::remove(path_);
        }
    }
    // A copy would hold the same handle and close it a second time.
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return wb_; }
    lxw_worksheet* addSheet(const QString& name) {
        const QByteArray utf8 = name.toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(wb_, utf8.constData());
        // The library refuses a name the workbook already has, so data sets written together need
        // different sheet names.
        if (!ws)
            throw ReportError(QStringLiteral("Excel dosyasına sayfa eklenemedi: %1").arg(path_));
        return ws;
    }
    void check(lxw_error rc) const {
        if (rc != LXW_NO_ERROR)
            fail(rc);
    }
    void close() {
        const lxw_error rc = workbook_close(wb_);
        // workbook_close frees the book even when it fails. The handle is cleared before fail()
        // can throw, or the destructor would close it again.
        wb_ = nullptr;
        if (rc != LXW_NO_ERROR) {
            QFile::remove(path_);
            fail(rc);
        }
    }

private:
    [[noreturn]] void fail(lxw_error rc) const {
        throw ReportError(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)")
                              .arg(path_, QString::fromUtf8(lxw_strerror(rc))));
    }

    QString path_;
    QByteArray file_;
    lxw_workbook* wb_ = nullptr;
};

// The cell formats of one SheetWriter. The workbook owns them, so the pointers are good until it
// is closed.
struct Formats {
    explicit Formats(lxw_workbook* wb)
        : bold(workbook_add_format(wb)), number(workbook_add_format(wb)),
          date(workbook_add_format(wb)), dateTime(workbook_add_format(wb)) {
        format_set_bold(bold);
        format_set_num_format(number, "#,##0.00");
        format_set_num_format(date, "dd.mm.yyyy");
        format_set_num_format(dateTime, "dd.mm.yyyy hh:mm");
    }
    lxw_format* bold;
    lxw_format* number;
    lxw_format* date;
    lxw_format* dateTime;
};

// Writes the data set's rows one sheet after another, keeping the column widths.
class SheetWriter {
public:
    SheetWriter(Workbook& book, const DataSet& data, const ExportOptions& options,
                ExportNotes& notes)
        : book_(book), data_(data), options_(options), notes_(notes), formats_(book.get()),
          widths_(static_cast<size_t>(data.columnCount()), 8) {}

    void writeAll() {
        // A title takes two rows, itself and a blank one, and the captions take one: three rows
        // with a title, one without.
        const int headRows = (options_.title.isEmpty() ? 0 : 2) + 1;
        int next = 0;
        // The body runs before the test, so a set without rows still gets a sheet with its
        // captions.
        do {
            lxw_worksheet* ws = book_.addSheet(
                sheetNameFor(options_.sheetName, static_cast<int>(sheets_.size()) + 1));
            sheets_.push_back(ws);
            lxw_row_t row = writeHead(ws);
            // The headings are repeated on each sheet and use up its rows. With a title the first
            // sheet takes rows 0 to 1048572 of the set, and the next one starts at 1048573.
            const int end = next + kSheetRows - headRows;
            for (; next < end && data_.hasRow(next); ++next, ++row)
                writeRow(ws, row, next);
        } while (data_.hasRow(next));
        // The widths are known once the last row is written, and every sheet of the set gets the
        // same ones.
        for (lxw_worksheet* ws : sheets_)
            for (int c = 0; c < data_.columnCount(); ++c)
                book_.check(worksheet_set_column(ws, static_cast<lxw_col_t>(c),
                                                 static_cast<lxw_col_t>(c),
                                                 widths_[static_cast<size_t>(c)], nullptr));
        notes_.sheets = static_cast<int>(sheets_.size());
    }

private:
    // Returns the row where the data starts: 1 without a title, 3 with one. The title does not
    // widen its column, as a long one would stretch the first column for all rows.
    lxw_row_t writeHead(lxw_worksheet* ws) {
        lxw_row_t row = 0;
        if (!options_.title.isEmpty()) {
            writeText(ws, row, 0, options_.title, formats_.bold);
            row += 2;
        }
        for (int c = 0; c < data_.columnCount(); ++c) {
            writeText(ws, row, static_cast<lxw_col_t>(c), data_.caption(c), formats_.bold);
            int& w = widths_[static_cast<size_t>(c)];
            w = std::max(w, static_cast<int>(data_.caption(c).size()) + 2);
        }
        return row + 1;
    }

    void writeRow(lxw_worksheet* ws, lxw_row_t row, int r) {
        // Numbers and texts as the set holds them; dates and other values through their value.
        const DataSet::HeldRow held = data_.heldRow(r);
        for (int c = 0; c < data_.columnCount(); ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            if (held.block && data_.kind(c) != ColumnKind::Date) {
                // The kind of the held value decides here, not that of the column, so a text in a
                // number column is written as text. "continue" goes on to the next column.
                switch (held.block->kind(held.index, c)) {
                case db::RowBlock::Null:
                    continue;
                case db::RowBlock::Whole:
                case db::RowBlock::Int:
                    // Without a format a whole number shows no decimals; a Real gets two, even for
                    // 5.0.
                    writeNumber(ws, row, col, static_cast<double>(held.block->whole(held.index, c)),
                                nullptr);
                    widen(c, 14);
                    continue;
                case db::RowBlock::Real:
                    writeNumber(ws, row, col, held.block->real(held.index, c), formats_.number);
                    widen(c, 14);
                    continue;
                case db::RowBlock::Text:
                    writeText(ws, row, col, held.block->text(held.index, c));
                    continue;
                case db::RowBlock::Other:
                    // Leaves the switch alone, so the value is taken as a QVariant below.
                    break;
                }
            }
            const QVariant raw = data_.rawValue(r, c);
            if (!raw.isValid() || raw.isNull())
                continue;
            if (data_.kind(c) == ColumnKind::Date) {
                const QVariant v = data_.value(r, c);
                // A stored 0 is no date, and its cell stays empty.
                if (!v.isValid())
                    continue;
                // The stored serial is Excel's own day number.
                const bool day = v.typeId() == QMetaType::QDate;
                writeNumber(ws, row, col,
                            day ? db::toSerial(v.toDate()) : db::toSerial(v.toDateTime()),
                            day ? formats_.date : formats_.dateTime);
                widen(c, 12);
            } else if (isNumber(raw)) {
                writeNumber(ws, row, col, raw.toDouble(),
                            raw.typeId() == QMetaType::Double ? formats_.number : nullptr);
                widen(c, 14);
            } else if (raw.typeId() == QMetaType::QDate) {
                writeNumber(ws, row, col, db::toSerial(raw.toDate()), formats_.date);
                widen(c, 12);
            } else {
                writeText(ws, row, col, toText(raw));
            }
        }
    }

    // A text of the rows, its column widened to show it.
    void writeText(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, const QString& text) {
        writeText(ws, row, col, text, nullptr);
        widen(static_cast<int>(col), static_cast<int>(std::min<qsizetype>(text.size(), 60)) + 1);
    }

    void writeNumber(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, double v, lxw_format* f) {
        // A number a reader cannot parse would spoil the whole workbook.
        if (std::isfinite(v))
            book_.check(worksheet_write_number(ws, row, col, v, f));
    }

    // Cuts a text to the cell limit and counts the cut, for titles and captions too. The limit is
    // in UTF-16 units: 40000 become 32767, or 32766 where the cut would split a surrogate pair.
    void writeText(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, const QString& text,
                   lxw_format* f) {
        QStringView shown(text);
        if (shown.size() > kCellText) {
            shown.truncate(kCellText);
            if (shown.back().isHighSurrogate())
                shown.chop(1);
            ++notes_.cutTexts;
            notes_.textLimit = static_cast<int>(kCellText);
        }
        const QByteArray utf8 = shown.toUtf8();
        book_.check(worksheet_write_string(ws, row, col, utf8.constData(), f));
    }

    // A column only grows here, up to 60 characters: a text of 12 asks for 13, one of 200 gets 60.
    void widen(int c, int width) {
        int& w = widths_[static_cast<size_t>(c)];
        w = std::min(60, std::max(w, width));
    }

    Workbook& book_;
    const DataSet& data_;
    const ExportOptions& options_;
    ExportNotes& notes_;
    Formats formats_;
    std::vector<int> widths_;
    std::vector<lxw_worksheet*> sheets_;
};

} // namespace

ExportNotes writeXlsx(const DataSet& data, const QString& path, const ExportOptions& options) {
    return writeXlsx({XlsxSheet{&data, options}}, path);
}

ExportNotes writeXlsx(const std::vector<XlsxSheet>& sheets, const QString& path) {
    // Declared before the book, so it also covers the closing done by the book's destructor after
    // a failure.
    const numeric::CNumericScope cNumbers;
    ExportNotes notes;
    Workbook book(path);
    for (const XlsxSheet& sheet : sheets) {
        ExportNotes one;
        SheetWriter(book, *sheet.data, sheet.options, one).writeAll();
        // Sheets are the most that one set needed, while cut texts add up: sets with 3 and 1
        // sheets and 2 and 5 cuts give 3 and 7.
        notes.sheets = std::max(notes.sheets, one.sheets);
        notes.cutTexts += one.cutTexts;
        notes.textLimit = std::max(notes.textLimit, one.textLimit);
    }
    // Needed for the file to stay: without it the destructor would remove the file, and an error
    // in the final writing would go unreported.
    book.close();
    return notes;
}

} // namespace ormo::report
