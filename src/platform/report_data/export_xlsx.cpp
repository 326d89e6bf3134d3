#include "platform/db/serial_date.h"
#include "platform/report_data/export.h"
#include "platform/report_data/expression.h"
#include "platform/report_data/report_error.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <xlsxwriter.h>

namespace ormo::report {

namespace {
QString sheetNameFor(const QString& wanted) {
    QString s;
    for (const QChar c : wanted)
        s += QStringLiteral("[]:*?/\\").contains(c) ? QChar(u'_') : c;
    s = s.trimmed().left(31);
    while (s.startsWith(u'\''))
        s.remove(0, 1);
    return s.isEmpty() ? QStringLiteral("Tablo-1") : s;
}
} // namespace

void writeXlsx(const DataSet& data, const QString& path, const ExportOptions& options) {
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb)
        throw ReportError(QStringLiteral("Excel dosyası oluşturulamadı: %1").arg(path));
    const QByteArray sheet = sheetNameFor(options.sheetName).toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.constData());
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    lxw_format* number = workbook_add_format(wb);
    format_set_num_format(number, "#,##0.00");
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "dd.mm.yyyy");
    lxw_format* dateTime = workbook_add_format(wb);
    format_set_num_format(dateTime, "dd.mm.yyyy hh:mm");

    lxw_row_t row = 0;
    if (!options.title.isEmpty()) {
        worksheet_write_string(ws, row, 0, options.title.toUtf8().constData(), bold);
        row += 2;
    }
    std::vector<int> widths(static_cast<size_t>(data.columnCount()), 8);
    for (int c = 0; c < data.columnCount(); ++c) {
        worksheet_write_string(ws, row, static_cast<lxw_col_t>(c),
                               data.caption(c).toUtf8().constData(), bold);
        widths[static_cast<size_t>(c)] =
            std::max(widths[static_cast<size_t>(c)], static_cast<int>(data.caption(c).size()) + 2);
    }
    ++row;
    for (int r = 0; r < data.rowCount(); ++r, ++row) {
        for (int c = 0; c < data.columnCount(); ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            const QVariant raw = data.rawValue(r, c);
            if (!raw.isValid() || raw.isNull())
                continue;
            int width = 0;
            if (data.kind(c) == ColumnKind::Date) {
                const QVariant v = data.value(r, c);
                if (!v.isValid())
                    continue;
                // The stored serial is Excel's own day number.
                const double serial = v.typeId() == QMetaType::QDate ? db::toSerial(v.toDate())
                                                                     : db::toSerial(v.toDateTime());
                worksheet_write_number(ws, row, col, serial,
                                       v.typeId() == QMetaType::QDate ? date : dateTime);
                width = 12;
            } else if (isNumber(raw)) {
                worksheet_write_number(ws, row, col, raw.toDouble(),
                                       raw.typeId() == QMetaType::Double ? number : nullptr);
                width = 14;
            } else if (raw.typeId() == QMetaType::QDate) {
                worksheet_write_number(ws, row, col, db::toSerial(raw.toDate()), date);
                width = 12;
            } else {
                const QString text = toText(raw);
                worksheet_write_string(ws, row, col, text.toUtf8().constData(), nullptr);
                width = static_cast<int>(text.size()) + 1;
            }
            widths[static_cast<size_t>(c)] =
                std::min(60, std::max(widths[static_cast<size_t>(c)], width));
        }
    }
    for (int c = 0; c < data.columnCount(); ++c)
        worksheet_set_column(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             widths[static_cast<size_t>(c)], nullptr);
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        QFile::remove(path);
        throw ReportError(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)")
                              .arg(path, QString::fromUtf8(lxw_strerror(rc))));
    }
}

} // namespace ormo::report
