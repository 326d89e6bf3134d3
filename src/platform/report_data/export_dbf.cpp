#include "platform/report_data/export.h"
#include "platform/report_data/expression.h"
#include "platform/report_data/report_error.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <cmath>
#include <shapefil.h>

namespace ormo::report {

namespace {

// Windows-1254 (Turkish): Latin-1 but for six letters; anything else becomes '?'.
QByteArray turkishWindows(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'Ğ':
            out += '\xD0';
            break;
        case u'İ':
            out += '\xDD';
            break;
        case u'Ş':
            out += '\xDE';
            break;
        case u'ğ':
            out += '\xF0';
            break;
        case u'ı':
            out += '\xFD';
            break;
        case u'ş':
            out += '\xFE';
            break;
        case u'€':
            out += '\x80';
            break;
        default:
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF && u != 0xD0 && u != 0xDD && u != 0xDE &&
                             u != 0xF0 && u != 0xFD && u != 0xFE))
                out += static_cast<char>(u);
            else
                out += '?';
        }
    }
    return out;
}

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

int decimalsOf(double v) {
    for (int d = 0; d < 4; ++d) {
        const double scaled = v * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) < 1e-7 * std::max(1.0, std::fabs(scaled)))
            return d;
    }
    return 4;
}

struct DbfGuard {
    DBFHandle h;
    ~DbfGuard() {
        if (h)
            DBFClose(h);
    }
};

} // namespace

void writeDbf(const DataSet& data, const QString& path) {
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
                f.width = std::max(
                    f.width, static_cast<int>(turkishWindows(toText(data.value(r, c))).size()));
            f.width = std::min(f.width, 254);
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
                const QByteArray t = turkishWindows(toText(v)).left(f.width);
                ok = DBFWriteStringAttribute(g.h, r, c, t.constData());
            }
            if (!ok)
                fail();
        }
    }
    DBFClose(g.h);
    g.h = nullptr;
}

} // namespace ormo::report
