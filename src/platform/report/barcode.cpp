/*
 * Encodes text as a barcode through Zint and copies the resulting vector drawing into a
 * BarcodeShape. makeBarcode finds the type in kTypes, encodes the data, asks for the drawing and
 * copies its elements before SymbolGuard frees the symbol, so the shape holds none of the
 * library's memory. Each refusal writes its reason to error and returns null; error must point to
 * a string and is left alone on success.
 */
#include "platform/report/barcode.h"

#include "platform/numeric/c_numeric_locale.h"

#include <array>
#include <zint.h>

namespace ormo::report {

namespace {
struct Symbology {
    const char* name;
    int id;
};
// ean13 and ean8 share one symbology, in which Zint picks the form by the length of the data.
constexpr std::array<Symbology, 9> kTypes{{{"code128", BARCODE_CODE128},
                                           {"ean13", BARCODE_EANX},
                                           {"ean8", BARCODE_EANX},
                                           {"upca", BARCODE_UPCA},
                                           {"code39", BARCODE_CODE39},
                                           {"itf14", BARCODE_ITF14},
                                           {"qr", BARCODE_QRCODE},
                                           {"datamatrix", BARCODE_DATAMATRIX},
                                           {"pdf417", BARCODE_PDF417}}};

// Ties the symbol to the scope, so the early returns of makeBarcode free it as well.
struct SymbolGuard {
    zint_symbol* s = ZBarcode_Create();
    ~SymbolGuard() { ZBarcode_Delete(s); }
};
} // namespace

QStringList barcodeTypes() {
    QStringList out;
    for (const Symbology& t : kTypes)
        out << QString::fromLatin1(t.name);
    return out;
}

std::shared_ptr<const BarcodeShape> makeBarcode(const QString& type, const QString& data,
                                                bool showText, QString* error) {
    // Stays -1 when no name matches; "QR" and "qr" both find the same entry.
    int id = -1;
    for (const Symbology& t : kTypes)
        if (type.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            id = t.id;
    if (id < 0) {
        *error = QStringLiteral("Bilinmeyen barkod türü: %1").arg(type);
        return nullptr;
    }
    // Set before the library does any work and declared before the guard, so the thread's own
    // locale comes back only after the symbol is deleted.
    const numeric::CNumericScope cNumbers;
    SymbolGuard g;
    if (!g.s) {
        *error = QStringLiteral("Barkod oluşturulamadı.");
        return nullptr;
    }
    g.s->symbology = id;
    // Tells the library to read the bytes as UTF-8, which must agree with the toUtf8 conversion
    // below.
    g.s->input_mode = UNICODE_MODE;
    g.s->show_hrt = showText ? 1 : 0;
    const QByteArray utf8 = data.toUtf8();
    const int rc =
        ZBarcode_Encode(g.s, reinterpret_cast<const unsigned char*>(utf8.constData()), utf8.size());
    // Codes below ZINT_ERROR are warnings: the symbol is still usable, so they pass without a
    // message.
    if (rc >= ZINT_ERROR) {
        *error = QString::fromUtf8(g.s->errtxt);
        return nullptr;
    }
    // The drawing exists only after this call, and it needs the encoded symbol from the step
    // before.
    if (ZBarcode_Buffer_Vector(g.s, 0) >= ZINT_ERROR || !g.s->vector) {
        *error = QString::fromUtf8(g.s->errtxt);
        return nullptr;
    }
    auto shape = std::make_shared<BarcodeShape>();
    const zint_vector* v = g.s->vector;
    shape->width = v->width;
    shape->height = v->height;
    shape->fixedRatio = ZBarcode_Cap(id, ZINT_CAP_FIXED_RATIO) != 0;
    for (const zint_vector_rect* r = v->rectangles; r; r = r->next)
        if (r->colour == -1 || r->colour == 7) // foreground or black; others are not used here
            shape->bars.emplace_back(r->x, r->y, r->width, r->height);
    for (const zint_vector_hexagon* h = v->hexagons; h; h = h->next)
        shape->hexagons.push_back({QPointF(h->x, h->y), h->diameter});
    for (const zint_vector_circle* c = v->circles; c; c = c->next)
        shape->circles.push_back({QPointF(c->x, c->y), c->diameter, c->colour != 0});
    for (const zint_vector_string* s = v->strings; s; s = s->next)
        shape->texts.push_back({QPointF(s->x, s->y), s->fsize, s->halign,
                                QString::fromUtf8(reinterpret_cast<const char*>(s->text))});
    return shape;
}

} // namespace ormo::report
