#include "platform/numeric/c_numeric_locale.h"
#include "platform/report_data/export.h"
#include "platform/report_data/expression.h"
#include "platform/report_data/report_error.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <QStringEncoder>
#include <cmath>
#include <shapefil.h>

namespace ormo::report {

namespace {

constexpr int kTextWidth = 254; // the widest dBase text field

// Texts in the Turkish Windows code page (1254). The converter puts 0x1A for a character the
// page lacks; it is written as '?' and counted, so the user learns how many were lost.
class TurkishWindowsText {
public:
    TurkishWindowsText() : encoder_("windows-1254") {
        if (!encoder_.isValid())
            throw ReportError(QStringLiteral("Türkçe Windows kod sayfası bu sistemde yok."));
    }
    // The text as written, its lost characters counted.
    QByteArray encode(const QString& text) {
        QByteArray out = encoder_.encode(text);
        if (out.contains('\x1A')) {
            unmapped_ += out.count('\x1A') - text.count(QChar(0x1A));
            out.replace('\x1A', '?');
        }
        return out;
    }
    // Its length in the file, for the field widths.
    qsizetype length(const QString& text) { return QByteArray(encoder_.encode(text)).size(); }
    int unmapped() const { return static_cast<int>(unmapped_); }

private:
    QStringEncoder encoder_;
    qsizetype unmapped_ = 0;
};

// dBase field names: ten letters, digits or '_', unique, Turkish letters spelt in Latin.
QByteArray fieldName(const QString& column, QSet<QByteArray>& used) {
    static const QString from = QStringLiteral("çÇğĞıİöÖşŞüÜ");
    static const QString to = QStringLiteral("cCgGiIoOsSuU");
    QByteArray base;
    for (QChar c : column) {
        const int at = from.indexOf(c);
        if (at >= 0)
            c = to[at];
        if ((c.unicode() < 128 && c.isLetterOrNumber()) || c == u'_')
            base += static_cast<char>(c.toUpper().unicode());
    }
    if (base.isEmpty() || !std::isalpha(static_cast<unsigned char>(base[0])))
        base.prepend('F');
    base = base.left(10);
    QByteArray name = base;
    for (int n = 1; used.contains(name); ++n) {
        const QByteArray suffix = QByteArray::number(n);
        name = base.left(10 - suffix.size()) + suffix;
    }
    used.insert(name);
    return name;
}

// The decimals a number field needs for v, at most four: those of its text with four decimals,
// trailing zeros left out (a tolerance relative to the value would read 1250000.75 as
// 1250000.8).
int decimalsOf(double v) {
    const QString text = QString::number(v, 'f', 4);
    int decimals = 4;
    while (decimals > 0 && text.at(text.size() - 5 + decimals) == u'0')
        --decimals;
    return decimals;
}

struct DbfGuard {
    DBFHandle h;
    ~DbfGuard() {
        if (h)
            DBFClose(h);
    }
};

} // namespace

ExportNotes writeDbf(const DataSet& data, const QString& path) {
    const numeric::CNumericScope cNumbers;
    TurkishWindowsText text;
    ExportNotes notes;
    struct Field {
        char type;
        int width;
        int decimals;
    };
    std::vector<Field> fields;
    for (int c = 0; c < data.columnCount(); ++c) {
        Field f{'C', 1, 0};
        if (data.kind(c) == ColumnKind::Date) {
            f = {'D', 8, 0};
        } else if (data.kind(c) == ColumnKind::Number) {
            int whole = 1, decimals = 0;
            for (int r = 0; r < data.rowCount(); ++r) {
                const double v = toNumber(data.rawValue(r, c));
                whole = std::max(
                    whole,
                    static_cast<int>(QString::number(std::floor(std::fabs(v)), 'f', 0).size()) +
                        (v < 0 ? 1 : 0));
                decimals = std::max(decimals, decimalsOf(v));
            }
            f = {'N', std::min(19, whole + (decimals ? decimals + 1 : 0) + 1), decimals};
        } else {
            for (int r = 0; r < data.rowCount(); ++r)
                f.width =
                    std::max(f.width, static_cast<int>(text.length(toText(data.value(r, c)))));
            f.width = std::min(f.width, kTextWidth);
        }
        fields.push_back(f);
    }

    QFile::remove(path);
    const QByteArray file = QFile::encodeName(path);
    // LDID 202: the Turkish Windows code page, so readers decode the letters right.
    DbfGuard g{DBFCreateEx(file.constData(), "LDID/202")};
    if (!g.h)
        throw ReportError(QStringLiteral("dBase dosyası oluşturulamadı: %1").arg(path));
    auto fail = [&] {
        DBFClose(g.h);
        g.h = nullptr;
        QFile::remove(path);
        throw ReportError(QStringLiteral("dBase dosyası yazılamadı: %1").arg(path));
    };
    QSet<QByteArray> used;
    for (int c = 0; c < data.columnCount(); ++c) {
        const Field& f = fields[static_cast<size_t>(c)];
        const QByteArray name = fieldName(data.columns()[c], used);
        if (DBFAddNativeFieldType(g.h, name.constData(), f.type, f.width, f.decimals) < 0)
            fail();
    }
    for (int r = 0; r < data.rowCount(); ++r) {
        for (int c = 0; c < data.columnCount(); ++c) {
            const Field& f = fields[static_cast<size_t>(c)];
            const QVariant v = data.value(r, c);
            int ok = 1;
            if (!v.isValid() || v.isNull()) {
                ok = DBFWriteNULLAttribute(g.h, r, c);
            } else if (f.type == 'D') {
                // The library writes date fields only as their raw eight characters.
                const QByteArray d = v.toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
                ok = DBFWriteAttributeDirectly(g.h, r, c, const_cast<char*>(d.constData()));
            } else if (f.type == 'N') {
                ok = DBFWriteDoubleAttribute(g.h, r, c, toNumber(v));
            } else {
                QByteArray t = text.encode(toText(v));
                if (t.size() > f.width) {
                    t.truncate(f.width);
                    ++notes.cutTexts;
                    notes.textLimit = f.width;
                }
                ok = DBFWriteStringAttribute(g.h, r, c, t.constData());
            }
            if (!ok)
                fail();
        }
    }
    DBFClose(g.h);
    g.h = nullptr;
    notes.unmappedCharacters = text.unmapped();
    return notes;
}

} // namespace ormo::report
