#include "platform/report_data/export.h"

#include "platform/report_data/report_error.h"

#include <QRegularExpression>

namespace ormo::report {

QString extensionFor(ExportFormat format) {
    switch (format) {
    case ExportFormat::Xlsx:
        return QStringLiteral(".xlsx");
    case ExportFormat::Html:
        return QStringLiteral(".html");
    case ExportFormat::Text:
        return QStringLiteral(".txt");
    case ExportFormat::Csv:
        return QStringLiteral(".csv");
    case ExportFormat::Dbf:
        return QStringLiteral(".dbf");
    case ExportFormat::Rtf:
        return QStringLiteral(".rtf");
    }
    return {};
}

void exportDataSet(const DataSet& data, ExportFormat format, const QString& path,
                   const ExportOptions& options) {
    switch (format) {
    case ExportFormat::Xlsx:
        writeXlsx(data, path, options);
        return;
    case ExportFormat::Html:
        writeHtml(data, path, options);
        return;
    case ExportFormat::Text:
        writeDelimited(data, path, true);
        return;
    case ExportFormat::Csv:
        writeDelimited(data, path, false);
        return;
    case ExportFormat::Dbf:
        writeDbf(data, path);
        return;
    case ExportFormat::Rtf:
        writeRtf(data, path, options);
        return;
    }
}

QString sanitizedFileName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            out += u'_';
        else
            out += c;
    }
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("."));
    out = out.trimmed();
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    while (out.endsWith(u'.') || out.endsWith(u' '))
        out.chop(1);
    return out;
}

} // namespace ormo::report
