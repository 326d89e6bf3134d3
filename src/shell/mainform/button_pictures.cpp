/*
 * Paints the tool band's button pictures, the vendor's logo and the program icon in memory with
 * QPainter. A button's object name is looked up in a table that pairs it with a drawing function
 * and a colour, and that function runs twice, once in colour and once in grey. The drawing
 * functions expect pen and brush to be set before they are called and may change both freely,
 * because a new painter serves each picture. The program icon reuses the house on a background of
 * its own.
 */
#include "shell/mainform/button_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr int kSize = 40;

// A picture on a 32 x 32 grid, inside a 40 x 40 pixmap.
using Cizici = void (*)(QPainter&);

void ev(QPainter& p) {
    p.drawPolygon(QPolygonF({{4, 15}, {16, 4}, {28, 15}}));
    p.drawRect(QRectF(7, 15, 18, 14));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13, 20, 6, 9));
}

void kutular(QPainter& p) {
    p.drawRect(QRectF(3, 17, 12, 12));
    p.drawRect(QRectF(17, 17, 12, 12));
    p.drawRect(QRectF(10, 4, 12, 12));
}

// Draws head and shoulders centred on x. The shoulders end at y = 30 at any scale, so figures of
// different size stand on one line; only the head moves: at 1.0 its centre is at y = 10 with
// radius 6, at 0.8 at 8 + 2.8 = 10.8 with radius 4.8.
void kisi(QPainter& p, qreal x, qreal olcek) {
    p.drawEllipse(QPointF(x, 10 * olcek + (1 - olcek) * 14), 6 * olcek, 6 * olcek);
    QPainterPath govde;
    govde.moveTo(x - 11 * olcek, 30);
    govde.cubicTo(x - 11 * olcek, 18, x + 11 * olcek, 18, x + 11 * olcek, 30);
    govde.closeSubpath();
    p.drawPath(govde);
}

void cari(QPainter& p) {
    kisi(p, 16, 1.0);
}

void personel(QPainter& p) {
    // The smaller figure comes first so that the larger one covers part of it and appears to stand
    // in front.
    kisi(p, 22, 0.8);
    kisi(p, 11, 1.0);
}

void belge(QPainter& p) {
    p.drawPolygon(QPolygonF({{7, 3}, {21, 3}, {26, 8}, {26, 29}, {7, 29}}));
    p.setPen(QPen(Qt::white, 2));
    for (int y : {11, 16, 21})
        p.drawLine(11, y, 22, y);
}

void kamyon(QPainter& p) {
    p.drawRect(QRectF(2, 9, 18, 14));
    p.drawPolygon(QPolygonF({{21, 13}, {27, 13}, {30, 18}, {30, 23}, {21, 23}}));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 25), 3.5, 3.5);
    p.drawEllipse(QPointF(25, 25), 3.5, 3.5);
}

void siparis(QPainter& p) {
    p.drawRect(QRectF(6, 5, 20, 24));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{10, 17}, {14, 22}, {22, 11}}));
}

void cek(QPainter& p) {
    p.drawRect(QRectF(2, 8, 28, 17));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(5, 13, 17, 13);
    QPainterPath imza;
    imza.moveTo(15, 21);
    imza.cubicTo(18, 15, 20, 25, 23, 19);
    imza.cubicTo(25, 16, 26, 22, 28, 19);
    // drawPath() fills an open path as if it were closed; without this the signature would become
    // a blob.
    p.setBrush(Qt::NoBrush);
    p.drawPath(imza);
}

void banka(QPainter& p) {
    p.drawPolygon(QPolygonF({{3, 11}, {16, 3}, {29, 11}}));
    for (int x : {6, 13, 20})
        p.drawRect(QRectF(x, 13, 4, 12));
    p.drawRect(QRectF(3, 26, 26, 3));
}

void kasa(QPainter& p) {
    p.drawRect(QRectF(4, 5, 24, 23));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 16), 6, 6);
    p.drawLine(16, 16, 20, 13);
}

void muhasebe(QPainter& p) {
    p.drawRect(QRectF(6, 3, 20, 26));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 6, 14, 6));
    for (int y : {15, 21})
        for (int x : {9, 15, 21})
            p.drawRect(QRectF(x, y, 3, 3));
}

void ajanda(QPainter& p) {
    p.drawRect(QRectF(4, 6, 24, 23));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 13, 18, 13));
    // Keeps the outline's colour and only thins the line for the grid inside the sheet.
    p.setPen(QPen(p.pen().color(), 1));
    for (int x : {13, 19})
        p.drawLine(x, 13, x, 26);
    p.drawLine(7, 19, 25, 19);
}

void analiz(QPainter& p) {
    // Top plus height is 29 for each bar (18 + 11, 10 + 19, 4 + 25), which keeps them on one
    // baseline.
    p.drawRect(QRectF(5, 18, 5, 11));
    p.drawRect(QRectF(13, 10, 5, 19));
    p.drawRect(QRectF(21, 4, 5, 25));
}

void anahtar(QPainter& p) {
    kisi(p, 13, 1.0);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(25, 21), 5, 5);
    p.drawLine(25, 26, 25, 30);
}

void cikis(QPainter& p) {
    p.drawRect(QRectF(5, 3, 14, 26));
    // The arrow takes the fill colour, so it merges with the door where it starts and shows only
    // outside it.
    p.setPen(QPen(p.brush().color(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(16, 16, 29, 16);
    p.drawPolyline(QPolygonF({{24, 11}, {29, 16}, {24, 21}}));
}

struct Resim {
    const char* ad;
    Cizici cizici;
    QColor renk;
};

// The names are compared case-sensitively and must equal the object names in AracDugmeleri(),
// including their mix of "SB" and "Sb".
const Resim kResimler[] = {
    {"SbDegerleme", ev, QColor(0x2e, 0x7d, 0x32)},
    {"SBStok", kutular, QColor(0xb2, 0x6a, 0x00)},
    {"SBCari", cari, QColor(0x15, 0x65, 0xc0)},
    {"SbFatura", belge, QColor(0x6a, 0x1b, 0x9a)},
    {"SBirsaliye", kamyon, QColor(0x00, 0x83, 0x8f)},
    {"SBSiparis", siparis, QColor(0xc6, 0x28, 0x28)},
    {"SBCekSenet", cek, QColor(0x55, 0x8b, 0x2f)},
    {"SBBanka", banka, QColor(0x28, 0x35, 0x93)},
    {"SBPersonel", personel, QColor(0x8d, 0x4f, 0x2a)},
    {"SBKasa", kasa, QColor(0x45, 0x5a, 0x64)},
    {"SbMuhasebe", muhasebe, QColor(0x00, 0x69, 0x5c)},
    {"Sbrandevu", ajanda, QColor(0xd8, 0x43, 0x15)},
    {"SbAnaliz", analiz, QColor(0x30, 0x3f, 0x9f)},
    {"SBKullanici", anahtar, QColor(0x5d, 0x40, 0x37)},
    {"SBCikis", cikis, QColor(0x80, 0x00, 0x00)},
};

QPixmap ciz(const Resim& r, bool etkin) {
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Centres the grid: 4 + 32 + 4 = 40, which leaves room for outlines at its edge.
    p.translate(4, 4);
    const QColor renk = etkin ? r.renk : QColor(0xa0, 0xa0, 0xa0);
    p.setPen(QPen(renk.darker(140), 1.2));
    p.setBrush(renk);
    r.cizici(p);
    return pm;
}

} // namespace

// An unknown name matches no row and gives an empty icon.
QIcon AracDugmesiResmi(const QString& dugmeAdi) {
    QIcon icon;
    for (const Resim& r : kResimler) {
        if (dugmeAdi == QLatin1String(r.ad)) {
            icon.addPixmap(ciz(r, true), QIcon::Normal);
            icon.addPixmap(ciz(r, false), QIcon::Disabled);
        }
    }
    return icon;
}

QPixmap SaticiLogosu(int genislik, int yukseklik) {
    QPixmap pm(genislik, yukseklik);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, yukseklik);
    g.setColorAt(0, QColor(0xa0, 0x10, 0x10));
    g.setColorAt(1, QColor(0x60, 0x00, 0x00));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, genislik - 2, yukseklik - 2), 12, 12);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The font sizes follow the height in whole pixels: a height of 100 gives 36 here and 14
    // below. Below a height of 8 the smaller one would come out as 0, which is no valid pixel
    // size.
    f.setPixelSize(yukseklik * 36 / 100);
    p.setFont(f);
    p.drawText(QRectF(0, 0, genislik, yukseklik * 0.68), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("ORMO"));
    f.setBold(false);
    f.setPixelSize(yukseklik * 14 / 100);
    p.setFont(f);
    p.drawText(QRectF(0, yukseklik * 0.68, genislik, yukseklik * 0.25), Qt::AlignCenter,
               QStringLiteral("Yazılım"));
    return pm;
}

QIcon ProgramSimgesi() {
    QIcon icon;
    // Each size is painted on its own instead of being scaled from one bitmap, which keeps small
    // icons sharp.
    for (const int boyut : {16, 24, 32, 48, 64}) {
        QPixmap pm(boyut, boyut);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor bordo(0x80, 0x00, 0x00);
        p.setPen(Qt::NoPen);
        p.setBrush(bordo);
        p.drawRoundedRect(QRectF(0, 0, boyut, boyut), boyut / 6.0, boyut / 6.0);
        // The house of the tool band's "Değerleme", white and outlined on the 32 x 32 grid.
        p.scale(boyut / 32.0, boyut / 32.0);
        // Walls and door are both white here, so only this outline sets them apart. The pen is
        // scaled too: at 16 pixels its 1.5 becomes 0.75.
        p.setPen(QPen(bordo, 1.5));
        p.setBrush(Qt::white);
        ev(p);
        icon.addPixmap(pm);
    }
    return icon;
}
