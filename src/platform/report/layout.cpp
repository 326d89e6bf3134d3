/*
 * Maps band and element kinds to the names used in layout files and derives paper measures from a
 * size name. Band names and captions come from one table, so a new BandKind needs a row there.
 * Lookups that find nothing return an empty string, false or null.
 */
#include "platform/report/layout.h"

#include <array>
#include <utility>

namespace ormo::report {

namespace {
struct BandName {
    BandKind kind;
    const char* name;
    const char* caption;
};
constexpr std::array<BandName, 7> kBandNames{{
    {BandKind::Title, "title", "Rapor Başlığı"},
    {BandKind::PageHeader, "page-header", "Sayfa Başlığı"},
    {BandKind::GroupHeader, "group-header", "Grup Başlığı"},
    {BandKind::Detail, "detail", "Satırlar"},
    {BandKind::GroupFooter, "group-footer", "Grup Toplamı"},
    {BandKind::Summary, "summary", "Rapor Toplamı"},
    {BandKind::PageFooter, "page-footer", "Sayfa Altı"},
}};

struct PaperSize {
    const char* name;
    double width;
    double height;
};
// Upright measures in millimetres; applySize swaps them for landscape.
constexpr std::array<PaperSize, 4> kPapers{
    {{"A4", 210, 297}, {"A5", 148, 210}, {"A3", 297, 420}, {"Letter", 215.9, 279.4}}};
} // namespace

QString bandKindName(BandKind kind) {
    for (const BandName& b : kBandNames)
        if (b.kind == kind)
            return QString::fromLatin1(b.name);
    return {};
}

// On an unknown name *kind keeps its former value, so check the result first.
bool bandKindFromName(const QString& name, BandKind* kind) {
    for (const BandName& b : kBandNames)
        if (name == QLatin1String(b.name)) {
            *kind = b.kind;
            return true;
        }
    return false;
}

QString bandKindCaption(BandKind kind) {
    for (const BandName& b : kBandNames)
        if (b.kind == kind)
            return QString::fromUtf8(b.caption);
    return {};
}

QString elementKindName(ElementKind kind) {
    switch (kind) {
    case ElementKind::Text:
        return QStringLiteral("text");
    case ElementKind::Line:
        return QStringLiteral("line");
    case ElementKind::Box:
        return QStringLiteral("box");
    case ElementKind::Image:
        return QStringLiteral("image");
    case ElementKind::Barcode:
        return QStringLiteral("barcode");
    }
    return {};
}

// The name matches in any case and is stored as the table spells it: a4 with landscape becomes A4,
// 297 by 210. An unlisted name becomes custom, and width and height stay as they were.
void PageSetup::applySize() {
    for (const PaperSize& p : kPapers)
        if (size.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
            size = QString::fromLatin1(p.name);
            width = landscape ? p.height : p.width;
            height = landscape ? p.width : p.height;
            return;
        }
    size = QStringLiteral("custom");
}

// The pointer goes into bands and may be void once that vector grows.
Band* Layout::firstBand(BandKind kind) {
    for (Band& b : bands)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

} // namespace ormo::report
