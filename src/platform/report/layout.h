#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

namespace ormo::report {

// A report layout as its file describes it. Every length is in millimetres; element positions
// are relative to the top-left corner of their band inside the page margins. Nothing here runs
// code: texts hold expressions of the small report language between brackets.

enum class BandKind { Title, PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };
enum class ElementKind { Text, Line, Box, Image, Barcode };

QString bandKindName(BandKind kind);
bool bandKindFromName(const QString& name, BandKind* kind);
QString elementKindName(ElementKind kind);
// The name the designer shows, in Turkish.
QString bandKindCaption(BandKind kind);

struct FontSpec {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 9; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct Element {
    ElementKind kind = ElementKind::Text;
    QString name;     // optional, for the designer and for callers that look an element up
    QRectF rect;      // Line: from the top-left to the bottom-right corner (x1,y1 -> x2,y2)
    QString text;     // Text: template with [expressions]; Barcode: template of the encoded data
    QString file;     // Image: plain file name beside the layout
    QString variable; // Image: report variable holding an image or a file name
    QString format;   // number or date format of the values in the text
    FontSpec font;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    QString frame; // sides of a frame round a text: any of "ltrb"
    double lineWidth = 0.2;
    QColor color = Qt::black;
    QColor fill; // invalid: no fill
    QString symbology = QStringLiteral("code128");
    bool showText = true;   // barcode: human-readable text under the bars
    bool keepAspect = true; // image
    bool operator==(const Element&) const = default;
};

struct Band {
    BandKind kind = BandKind::Detail;
    double height = 5;
    QString dataSet; // detail bands: the data set whose rows they print
    // A detail band linked to its master: under each row of the master data set's band it
    // prints the rows of its own data set whose detailKey field equals the row's masterKey.
    QString master;
    QString masterKey, detailKey;
    QString group;        // group bands: the expression whose change starts a new group
    bool newPage = false; // group header: every group starts on a new page
    std::vector<Element> elements;
    bool operator==(const Band&) const = default;
};

struct PageSetup {
    QString size = QStringLiteral("A4"); // A4, A5, A3, Letter or "custom"
    bool landscape = false;
    double width = 210; // of the paper as printed (landscape already applied)
    double height = 297;
    double left = 10, top = 10, right = 10, bottom = 10;
    bool operator==(const PageSetup&) const = default;

    double printableWidth() const { return width - left - right; }
    void applySize(); // width/height from size and orientation; custom keeps them
};

// A data set the layout reads itself (document layouts): a single SELECT on a connection role
// ("company", "temporary", "till"), with the layout's parameters bound by name.
struct DataSetSource {
    QString name;
    QString connection = QStringLiteral("company");
    QString sql;
    bool operator==(const DataSetSource&) const = default;
};

struct Parameter {
    QString name;
    QString value; // the value used while designing or previewing without a caller
    bool operator==(const Parameter&) const = default;
};

struct Layout {
    QString title;
    PageSetup page;
    std::vector<Parameter> parameters;
    std::vector<DataSetSource> dataSets;
    std::vector<Band> bands;
    bool operator==(const Layout&) const = default;

    Band* firstBand(BandKind kind);
};

} // namespace ormo::report
