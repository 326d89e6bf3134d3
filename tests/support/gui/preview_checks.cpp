/*
 * Checks a report as its reader meets it: on screen, by comparing the first page's rectangle with
 * the viewport, and as a file, by writing a PDF and reading it back through pdftotext.
 */
#include "support/gui/preview_checks.h"

#include "platform/report/page_view.h"
#include "platform/report/render.h"

#include <QApplication>
#include <QProcess>

bool showsTopOfFirstPage(ormo::report::PageView& preview) {
    QApplication::processEvents();
    if (!preview.isVisible() || preview.pageCount() == 0)
        return false;
    const QRect first = preview.pageRect(0);
    const QRect seen = preview.viewport()->rect();
    // The page's top edge must lie within the viewport's height and the two must overlap sideways:
    // in a viewport from 0 to 599, a top of 10 passes and -5 fails.
    return seen.top() <= first.top() && first.top() < seen.bottom() &&
           seen.left() < first.right() && first.left() < seen.right();
}

QString pdfFileText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A pdftotext that cannot be started fails the wait too, so it also gives an empty text.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const ormo::report::PageSource& pages, const QString& path) {
    ormo::report::writePdf(pages, path);
    return pdfFileText(path);
}

QString pdfText(const ormo::report::PreparedReport& report, const QString& path) {
    return pdfText(ormo::report::WholePages(report), path);
}
