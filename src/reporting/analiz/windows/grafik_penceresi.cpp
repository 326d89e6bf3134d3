/*
 * Prints a chart's window, copies the chart to the clipboard and makes the buttons the analysis
 * windows share. Printing and the SVG copy both have the chart draw itself, so it stays sharp at
 * any size.
 */
#include "reporting/analiz/windows/grafik_penceresi.h"

#include "platform/ui/bar_chart.h"
#include "platform/ui/fields.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

void GrafikPenceresiniYazdir(QWidget* Pencere, const ormo::ui::BarChart& Grafik) {
    QPrinter yazici;
    QPrintDialog d(&yazici, Pencere);
    if (d.exec() != QDialog::Accepted)
        return;
    // The painter opens the print job, so it comes after the dialog, and a cancel prints nothing.
    QPainter p(&yazici);
    const QRectF sayfa = yazici.pageRect(QPrinter::DevicePixel);
    // The smaller ratio keeps the proportions and fits both sides: a page of 4800 x 6600 and a
    // window of 800 x 600 give min(6, 11) = 6.
    const double olcek =
        std::min(sayfa.width() / Pencere->width(), sayfa.height() / Pencere->height());
    p.scale(olcek, olcek);
    Pencere->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    // The chart again in its place as lines and text, which the window's picture is not.
    const QRectF yer(Grafik.mapTo(Pencere, QPoint(0, 0)), QSizeF(Grafik.size()));
    p.setFont(Grafik.font());
    Grafik.draw(p, yer);
}

void GrafigiKopyala(const ormo::ui::BarChart& Grafik, bool Vektorel) {
    auto* veri = new QMimeData;
    veri->setImageData(Grafik.image());
    if (Vektorel)
        veri->setData(QStringLiteral("image/svg+xml"), Grafik.svg());
    // The clipboard takes ownership of the data.
    QApplication::clipboard()->setMimeData(veri);
}

QPushButton* AnalizDugmesi(const QString& Ad, const QString& Metin) {
    auto* b = ormo::ui::named(new QPushButton(Metin), Ad);
    b->setAutoDefault(false);
    return b;
}

QToolButton* AnalizSecimi(const QString& Ad, const QString& Metin) {
    auto* b = ormo::ui::named(new QToolButton, Ad);
    b->setText(Metin);
    b->setCheckable(true);
    b->setAutoRaise(true);
    return b;
}
