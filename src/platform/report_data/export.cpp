/*
 * Hands a data set to the writer of the chosen format and supplies what goes with it: the file
 * extension, the user's text about what was changed, and a cleaned file name. The Excel and dBase
 * writers return notes of their own; after the other writers a default ExportNotes goes back,
 * whose text is empty. exportDataSet takes the path as it comes, neither adding the extension nor
 * cleaning the name.
 */
#include "platform/report_data/export.h"

#include "platform/report_data/report_error.h"

#include <QLocale>
#include <QStringList>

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

QString ExportNotes::text() const {
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QStringList lines;
    // One sheet is the normal case, so the split is told from the second sheet on.
    if (sheets > 1)
        lines << QStringLiteral("Excel bir sayfada en çok %1 satır tutar: satırlar %2 sayfaya "
                                "bölündü.")
                     .arg(turkish.toString(1048576), QString::number(sheets));
    if (cutTexts > 0)
        lines << QStringLiteral("%1 hücredeki metin %2 karakterden uzun olduğu için kesildi.")
                     .arg(turkish.toString(cutTexts), turkish.toString(textLimit));
    if (unmappedCharacters > 0)
        lines << QStringLiteral("Türkçe Windows kod sayfasında karşılığı olmayan %1 karakter "
                                "\"?\" olarak yazıldı.")
                     .arg(turkish.toString(unmappedCharacters));
    return lines.join(u'\n');
}

ExportNotes exportDataSet(const DataSet& data, ExportFormat format, const QString& path,
                          const ExportOptions& options) {
    switch (format) {
    case ExportFormat::Xlsx:
        return writeXlsx(data, path, options);
    case ExportFormat::Html:
        writeHtml(data, path, options);
        break;
    case ExportFormat::Text:
        writeDelimited(data, path, true);
        break;
    case ExportFormat::Csv:
        writeDelimited(data, path, false);
        break;
    case ExportFormat::Dbf:
        return writeDbf(data, path);
    case ExportFormat::Rtf:
        writeRtf(data, path, options);
        break;
    }
    return {};
}

QString sanitizedFileName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            out += u'_';
        else
            out += c;
    }
    // One pass can leave a new pair: "a....b" becomes "a..b" and needs a second pass to reach
    // "a.b".
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("."));
    out = out.trimmed();
    // "../x" has become "._x" by now and ends as "_x".
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    // Dots and spaces can alternate at the end, as in "x. .", so one loop takes off both.
    while (out.endsWith(u'.') || out.endsWith(u' '))
        out.chop(1);
    return out;
}

} // namespace ormo::report
