#include "platform/report_data/export.h"
#include "platform/report_data/expression.h"
#include "platform/report_data/format.h"
#include "platform/report_data/report_error.h"

#include <QSaveFile>
#include <QStringList>

namespace ormo::report {

namespace {

void writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw ReportError(QStringLiteral("Dosya yazılamadı: %1").arg(path));
}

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
    QString h;
    h += QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") + escapeHtml(options.title) +
         QStringLiteral("</title>\n<style type=text/css>\n"
                        "body { font-family: 'DejaVu Sans', Arial, sans-serif; font-size: 10pt; }\n"
                        "table { border-collapse: collapse; }\n"
                        "th, td { border: 1px solid #999; padding: 2px 6px; }\n"
                        "th { background: #dde4ee; }\n"
                        "td.n { text-align: right; }\n"
                        "</style>\n</head><body>\n");
    if (!options.title.isEmpty())
        h += QStringLiteral("<h3>") + escapeHtml(options.title) + QStringLiteral("</h3>\n");
    h += QStringLiteral("<table>\n<tr>");
    for (int c = 0; c < data.columnCount(); ++c)
        h += QStringLiteral("<th>") + escapeHtml(data.caption(c)) + QStringLiteral("</th>");
    h += QStringLiteral("</tr>\n");
    for (int r = 0; r < data.rowCount(); ++r) {
        h += QStringLiteral("<tr>");
        for (int c = 0; c < data.columnCount(); ++c) {
            const bool num = data.kind(c) == ColumnKind::Number;
            const QString text =
                num ? formatNumber(toNumber(data.rawValue(r, c)), QStringLiteral("#,##0.##"))
                    : cellText(data, r, c);
            h += (num ? QStringLiteral("<td class=n>") : QStringLiteral("<td>")) +
                 escapeHtml(text) + QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>\n");
    }
    h += QStringLiteral("</table>\n</body></html>\n");
    writeWhole(path, h.toUtf8());
}

void writeDelimited(const DataSet& data, const QString& path, bool quoteAllTexts) {
    auto field = [&](const QString& text, bool isText) {
        const bool needs = text.contains(u';') || text.contains(u'"') || text.contains(u'\n') ||
                           text.contains(u'\r');
        if ((quoteAllTexts && isText) || needs)
            return QString(u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"');
        return text;
    };
    QStringList lines;
    QStringList head;
    for (int c = 0; c < data.columnCount(); ++c)
        head << field(data.caption(c), true);
    lines << head.join(u';');
    for (int r = 0; r < data.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < data.columnCount(); ++c) {
            const bool isText = data.kind(c) == ColumnKind::Text;
            cells << field(cellText(data, r, c), isText);
        }
        lines << cells.join(u';');
    }
    // With the byte-order mark spreadsheet programs read the Turkish letters right.
    writeWhole(path, QByteArray("\xEF\xBB\xBF") +
                         (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

void writeRtf(const DataSet& data, const QString& path, const ExportOptions& options) {
    QString rtf =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0 Arial;}}\\fs18\n");
    if (!options.title.isEmpty())
        rtf += QStringLiteral("{\\b\\fs24 ") + rtfText(options.title) +
               QStringLiteral("}\\par\\par\n");
    const int cols = std::max(1, data.columnCount());
    const int cellWidth = 9600 / cols; // twips across a portrait page
    auto row = [&](const QStringList& cells, bool bold) {
        QString r = QStringLiteral("\\trowd\\trgaph60");
        for (int c = 0; c < cells.size(); ++c)
            r += QStringLiteral(
                     "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx%1")
                     .arg(cellWidth * (c + 1));
        for (const QString& cell : cells)
            r += QStringLiteral("\\pard\\intbl") +
                 (bold ? QStringLiteral("\\b ") : QStringLiteral(" ")) + rtfText(cell) +
                 (bold ? QStringLiteral("\\b0") : QString()) + QStringLiteral("\\cell");
        return QString(r + QStringLiteral("\\row\n"));
    };
    QStringList head;
    for (int c = 0; c < data.columnCount(); ++c)
        head << data.caption(c);
    rtf += row(head, true);
    for (int r = 0; r < data.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < data.columnCount(); ++c)
            cells << cellText(data, r, c);
        rtf += row(cells, false);
    }
    rtf += QStringLiteral("}\n");
    writeWhole(path, rtf.toLatin1());
}

} // namespace ormo::report
