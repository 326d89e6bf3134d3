#include "platform/report_data/export.h"
#include "platform/report_data/expression.h"
#include "platform/report_data/format.h"
#include "platform/report_data/report_error.h"

#include <QSaveFile>
#include <QStringList>

namespace ormo::report {

namespace {

// A file written as its text is made, a bounded piece at a time, into a file beside the one
// named that takes its place only once all of it is written: a failed write leaves no file and
// the one there before is kept.
class TextFile {
public:
    enum Encoding { Utf8, Latin1 };
    TextFile(const QString& path, Encoding encoding) : file_(path), encoding_(encoding) {
        if (!file_.open(QIODevice::WriteOnly))
            fail();
        pending_.reserve(kPiece + 4096);
    }
    TextFile& operator<<(QStringView text) {
        pending_ += text;
        if (pending_.size() >= kPiece)
            flush();
        return *this;
    }
    void writeBytes(const QByteArray& bytes) {
        flush();
        put(bytes);
    }
    void commit() {
        flush();
        if (!file_.commit())
            fail();
    }

private:
    // Characters gathered before they are written: whole texts only, so that no pair of
    // surrogates is cut between two pieces.
    static constexpr qsizetype kPiece = 256 * 1024;

    void flush() {
        if (pending_.isEmpty())
            return;
        put(encoding_ == Utf8 ? pending_.toUtf8() : pending_.toLatin1());
        pending_.truncate(0); // its room kept for the next piece
    }
    void put(const QByteArray& bytes) {
        if (file_.write(bytes) != bytes.size())
            fail();
    }
    [[noreturn]] void fail() const {
        throw ReportError(QStringLiteral("Dosya yazılamadı: %1").arg(file_.fileName()));
    }

    QSaveFile file_;
    Encoding encoding_;
    QString pending_;
};

QString cellText(const DataSet& data, int r, int c) {
    return formatValue(data.value(r, c), QString());
}

QString escapeHtml(const QString& s) {
    return s.toHtmlEscaped();
}

QString rtfText(const QString& s) {
    QString out;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}')
            out += u'\\' + QString(c);
        else if (u < 128)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(static_cast<qint16>(u));
    }
    return out;
}

} // namespace

void writeHtml(const DataSet& data, const QString& path, const ExportOptions& options) {
    TextFile h(path, TextFile::Utf8);
    h << u"<html><head><meta charset=\"utf-8\"><title>" << escapeHtml(options.title)
      << u"</title>\n<style type=text/css>\n"
         u"body { font-family: 'DejaVu Sans', Arial, sans-serif; font-size: 10pt; }\n"
         u"table { border-collapse: collapse; }\n"
         u"th, td { border: 1px solid #999; padding: 2px 6px; }\n"
         u"th { background: #dde4ee; }\n"
         u"td.n { text-align: right; }\n"
         u"</style>\n</head><body>\n";
    if (!options.title.isEmpty())
        h << u"<h3>" << escapeHtml(options.title) << u"</h3>\n";
    h << u"<table>\n<tr>";
    for (int c = 0; c < data.columnCount(); ++c)
        h << u"<th>" << escapeHtml(data.caption(c)) << u"</th>";
    h << u"</tr>\n";
    for (int r = 0; data.hasRow(r); ++r) {
        h << u"<tr>";
        for (int c = 0; c < data.columnCount(); ++c) {
            const bool num = data.kind(c) == ColumnKind::Number;
            const QString text =
                num ? formatNumber(toNumber(data.rawValue(r, c)), QStringLiteral("#,##0.##"))
                    : cellText(data, r, c);
            h << (num ? u"<td class=n>" : u"<td>") << escapeHtml(text) << u"</td>";
        }
        h << u"</tr>\n";
    }
    h << u"</table>\n</body></html>\n";
    h.commit();
}

void writeDelimited(const DataSet& data, const QString& path, bool quoteAllTexts) {
    auto field = [&](const QString& text, bool isText) {
        const bool needs = text.contains(u';') || text.contains(u'"') || text.contains(u'\n') ||
                           text.contains(u'\r');
        if ((quoteAllTexts && isText) || needs)
            return QString(u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"');
        return text;
    };
    TextFile out(path, TextFile::Utf8);
    // With the byte-order mark spreadsheet programs read the Turkish letters right.
    out.writeBytes(QByteArray("\xEF\xBB\xBF"));
    for (int c = 0; c < data.columnCount(); ++c)
        out << (c > 0 ? u";" : u"") << field(data.caption(c), true);
    out << u"\r\n";
    for (int r = 0; data.hasRow(r); ++r) {
        for (int c = 0; c < data.columnCount(); ++c) {
            const bool isText = data.kind(c) == ColumnKind::Text;
            out << (c > 0 ? u";" : u"") << field(cellText(data, r, c), isText);
        }
        out << u"\r\n";
    }
    out.commit();
}

void writeRtf(const DataSet& data, const QString& path, const ExportOptions& options) {
    // Every letter past ASCII is written as its Unicode escape (rtfText).
    TextFile rtf(path, TextFile::Latin1);
    rtf << u"{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0 Arial;}}\\fs18\n";
    if (!options.title.isEmpty())
        rtf << u"{\\b\\fs24 " << rtfText(options.title) << u"}\\par\\par\n";
    const int cols = std::max(1, data.columnCount());
    const int cellWidth = 9600 / cols; // twips across a portrait page
    // The row's cell borders and edges, the same for every row.
    QString rowHead = QStringLiteral("\\trowd\\trgaph60");
    for (int c = 0; c < data.columnCount(); ++c)
        rowHead += QStringLiteral(
                       "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx%1")
                       .arg(cellWidth * (c + 1));
    auto cell = [&](const QString& text, bool bold) {
        rtf << u"\\pard\\intbl" << (bold ? u"\\b " : u" ") << rtfText(text)
            << (bold ? u"\\b0" : u"") << u"\\cell";
    };
    rtf << rowHead;
    for (int c = 0; c < data.columnCount(); ++c)
        cell(data.caption(c), true);
    rtf << u"\\row\n";
    for (int r = 0; data.hasRow(r); ++r) {
        rtf << rowHead;
        for (int c = 0; c < data.columnCount(); ++c)
            cell(cellText(data, r, c), false);
        rtf << u"\\row\n";
    }
    rtf << u"}\n";
    rtf.commit();
}

} // namespace ormo::report
