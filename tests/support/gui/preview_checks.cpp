#include "support/gui/preview_checks.h"

#include "platform/report/render.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QProcess>

bool showsTopOfFirstPage(QPrintPreviewWidget& preview) {
    QApplication::processEvents();
    auto* view = preview.findChild<QGraphicsView*>();
    if (!view || !view->isVisible() || !view->scene())
        return false;
    // The pages stand one below the other: the first is the highest item.
    QRectF first;
    for (const QGraphicsItem* item : view->scene()->items())
        if (first.isNull() || item->sceneBoundingRect().top() < first.top())
            first = item->sceneBoundingRect();
    const QRectF seen = view->mapToScene(view->viewport()->rect()).boundingRect();
    return !first.isNull() && seen.top() <= first.top() && first.top() < seen.bottom() &&
           seen.left() < first.right() && first.left() < seen.right();
}

QString pdfFileText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const ormo::report::PreparedReport& report, const QString& path) {
    ormo::report::writePdf(report, path);
    return pdfFileText(path);
}
