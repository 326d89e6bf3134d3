/*
 * Draws a bar chart with a title above and, per entry, a red debit bar and a green credit bar over
 * a caption. Goster stores the data and requests a repaint; paintEvent recomputes the whole layout
 * from the current widget size.
 */
#include "ledger/windows/aylik_grafik.h"

#include <QPainter>
#include <algorithm>

AylikGrafik::AylikGrafik(QWidget* parent) : QWidget(parent) {
    setMinimumSize(400, 240);
}

void AylikGrafik::Goster(const QString& Baslik, std::vector<Cubuk> Cubuklar) {
    baslik_ = Baslik;
    cubuklar_ = std::move(Cubuklar);
    update();
}

void AylikGrafik::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QFontMetrics fm = p.fontMetrics();
    const int ust = fm.height() * 2, alt = fm.height() * 2;
    p.drawText(QRect(0, 0, width(), ust), Qt::AlignCenter, baslik_);
    if (cubuklar_.empty())
        return;
    // Starting at 0 leaves the maximum at 0 when no amount is positive, which the bar helper tests
    // before dividing.
    double enBuyuk = 0;
    for (const Cubuk& c : cubuklar_)
        enBuyuk = std::max({enBuyuk, c.Borc, c.Alacak});
    const int yukseklik = std::max(1, height() - ust - alt);
    const double genislik = static_cast<double>(width()) / static_cast<double>(cubuklar_.size());
    const int taban = ust + yukseklik;
    p.drawLine(0, taban, width(), taban);
    for (size_t i = 0; i < cubuklar_.size(); ++i) {
        const Cubuk& c = cubuklar_[i];
        const double x = genislik * static_cast<double>(i);
        const auto cubuk = [&](double tutar, double kayma, const QColor& renk) {
            // Scaled to the largest amount: 50 of 200 on a height of 300 gives 75 pixels.
            const int h = enBuyuk > 0 ? static_cast<int>(tutar / enBuyuk * yukseklik) : 0;
            p.fillRect(QRectF(x + genislik * kayma, taban - h, genislik * 0.35, h), renk);
        };
        cubuk(c.Borc, 0.12, Qt::red);
        cubuk(c.Alacak, 0.5, Qt::green);
        p.drawText(QRectF(x, taban, genislik, alt), Qt::AlignHCenter | Qt::AlignTop, c.Baslik);
    }
}
