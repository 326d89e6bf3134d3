/*
 * Turns a layout into its text form and back. Reading goes line by line: tokenize splits a line
 * into a keyword and key=value pairs, a Reader hands the pairs out typed and with defaults, and
 * finish refuses what was not asked for, so a misspelt key stops the load. A band statement sets
 * the band that the following elements join. Writing goes through Writer, which can leave out
 * values equal to the reading defaults; a default changed on one side must change on the other.
 * Parse errors end in fail, which throws ReportError.
 */
#include "platform/report/layout_io.h"

#include "platform/report_data/report_error.h"

#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QStringList>

namespace ormo::report {

namespace {

const QString kMagic = QStringLiteral("ormo-report");
// parseLayout accepts this number alone and writeLayout stamps it, so raising it makes files saved
// before unreadable unless the check there is widened.
constexpr int kVersion = 1;

// ---- reading ---------------------------------------------------------------------------

struct Statement {
    QString keyword;
    QMap<QString, QString> values;
    int line = 0;
};

// The noreturn lets hAlign and vAlign end without a return value. The message goes in as the last
// arg, so a percent sequence quoted from the file is not taken for a placeholder.
[[noreturn]] void fail(int line, const QString& what) {
    throw ReportError(
        QStringLiteral("Rapor tasarımı okunamadı (satır %1): %2").arg(line).arg(what));
}

// Splits one trimmed line in a single pass, i moving only forward. For example, text x=5 text="a
// b" gives the keyword text and the values 5 for x and a b for text. A keyword alone gives an
// empty map.
Statement tokenize(const QString& text, int line) {
    Statement st;
    st.line = line;
    int i = 0;
    const int n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text[i].isSpace())
            ++i;
    };
    skipBlanks();
    while (i < n && !text[i].isSpace())
        st.keyword += text[i++];
    for (;;) {
        skipBlanks();
        if (i >= n)
            break;
        QString key;
        while (i < n && text[i] != u'=' && !text[i].isSpace())
            key += text[i++];
        // The key must touch its equals sign: w =5 stops at the blank and is refused as having no
        // value.
        if (i >= n || text[i] != u'=')
            fail(line, QStringLiteral("\"%1\" için değer yok").arg(key));
        ++i;
        QString value;
        if (i < n && text[i] == u'"') {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text[i++];
                if (c == u'"') {
                    closed = true;
                    break;
                }
                // A backslash takes the next character as it is, except n, which becomes a line
                // break, since a real one would have ended the statement. A backslash at the very
                // end falls to the else branch and the quote counts as unclosed.
                if (c == u'\\' && i < n) {
                    const QChar e = text[i++];
                    value += e == u'n' ? QChar(u'\n') : e;
                } else {
                    value += c;
                }
            }
            if (!closed)
                fail(line, QStringLiteral("kapanmayan tırnak"));
        } else {
            // Bare values have no escapes and end at the first blank; w= followed by a blank gives
            // an empty value.
            while (i < n && !text[i].isSpace())
                value += text[i++];
        }
        // Without this, insert would silently replace the first value.
        if (st.values.contains(key))
            fail(line, QStringLiteral("\"%1\" iki kez verilmiş").arg(key));
        st.values.insert(key, value);
    }
    return st;
}

// Hands out a statement's values by type and removes each from left_ as it is read, so whatever is
// still there at finish was not understood. It keeps a reference to the statement, which must
// outlive it.
class Reader {
public:
    explicit Reader(const Statement& st) : st_(st), left_(st.values) {}

    QString text(const QString& key, const QString& def = {}) {
        return left_.contains(key) ? left_.take(key) : def;
    }
    double number(const QString& key, double def = 0) {
        if (!left_.contains(key))
            return def;
        bool ok = false;
        const double v = left_.take(key).toDouble(&ok);
        if (!ok)
            fail(st_.line, QStringLiteral("\"%1\" sayı olmalı").arg(key));
        return v;
    }
    bool flag(const QString& key, bool def = false) {
        if (!left_.contains(key))
            return def;
        const QString v = left_.take(key);
        if (v != u'0' && v != u'1')
            fail(st_.line, QStringLiteral("\"%1\" 0 ya da 1 olmalı").arg(key));
        return v == u'1';
    }
    QColor colour(const QString& key, const QColor& def) {
        if (!left_.contains(key))
            return def;
        const QColor c = QColor::fromString(left_.take(key));
        if (!c.isValid())
            fail(st_.line, QStringLiteral("\"%1\" geçerli bir renk değil").arg(key));
        return c;
    }
    // Must come after all reads of a statement, or valid keys would be refused. With several left
    // over, the message names the first in key order, not in file order.
    void finish() {
        if (!left_.isEmpty())
            fail(st_.line, QStringLiteral("bilinmeyen anahtar \"%1\"").arg(left_.firstKey()));
    }
    int line() const { return st_.line; }

private:
    const Statement& st_;
    QMap<QString, QString> left_;
};

// A missing key gives left, matching Element's default; elementLine relies on that when it omits
// the key. vAlign does the same with middle.
HAlign hAlign(Reader& r) {
    const QString a = r.text(QStringLiteral("align"), QStringLiteral("left"));
    if (a == QLatin1String("left"))
        return HAlign::Left;
    if (a == QLatin1String("center"))
        return HAlign::Center;
    if (a == QLatin1String("right"))
        return HAlign::Right;
    fail(r.line(), QStringLiteral("hizalama left, center ya da right olmalı"));
}

VAlign vAlign(Reader& r) {
    const QString a = r.text(QStringLiteral("valign"), QStringLiteral("middle"));
    if (a == QLatin1String("top"))
        return VAlign::Top;
    if (a == QLatin1String("middle"))
        return VAlign::Middle;
    if (a == QLatin1String("bottom"))
        return VAlign::Bottom;
    fail(r.line(), QStringLiteral("dikey hizalama top, middle ya da bottom olmalı"));
}

// f comes in with its defaults, and a missing font or size keeps them; bold, italic and underline
// fall back to 0.
void readFont(Reader& r, FontSpec& f) {
    f.family = r.text(QStringLiteral("font"), f.family);
    f.size = r.number(QStringLiteral("size"), f.size);
    if (f.size <= 0)
        fail(r.line(), QStringLiteral("yazı boyu sıfırdan büyük olmalı"));
    f.bold = r.flag(QStringLiteral("bold"));
    f.italic = r.flag(QStringLiteral("italic"));
    f.underline = r.flag(QStringLiteral("underline"));
}

// Missing measures are 0. x and y may be negative, which places the element left of or above its
// band's corner; w and h may not.
void readBox(Reader& r, Element& e) {
    e.rect = QRectF(r.number(QStringLiteral("x")), r.number(QStringLiteral("y")),
                    r.number(QStringLiteral("w")), r.number(QStringLiteral("h")));
    if (e.rect.width() < 0 || e.rect.height() < 0)
        fail(r.line(), QStringLiteral("genişlik ve yükseklik eksi olamaz"));
}

Element readElement(ElementKind kind, Reader& r) {
    Element e;
    e.kind = kind;
    e.name = r.text(QStringLiteral("name"));
    // Each case asks only for the keys its kind knows, so finish below refuses wrap on a box, for
    // instance.
    switch (kind) {
    case ElementKind::Text:
        readBox(r, e);
        e.text = r.text(QStringLiteral("text"));
        e.format = r.text(QStringLiteral("format"));
        readFont(r, e.font);
        e.align = hAlign(r);
        e.valign = vAlign(r);
        e.wrap = r.flag(QStringLiteral("wrap"));
        e.frame = r.text(QStringLiteral("frame"));
        // Order and repeats do not matter here: rb and brr both pass, x does not.
        for (const QChar c : e.frame)
            if (!QStringLiteral("ltrb").contains(c))
                fail(r.line(), QStringLiteral("çerçeve yalnız l, t, r, b harflerinden oluşur"));
        e.lineWidth = r.number(QStringLiteral("line-width"), e.lineWidth);
        e.color = r.colour(QStringLiteral("color"), e.color);
        e.fill = r.colour(QStringLiteral("fill"), QColor());
        break;
    case ElementKind::Line:
        // Built from two corners without readBox, so a line may run leftwards or upwards: x1=30
        // and x2=0 give a width of -30.
        e.rect = QRectF(QPointF(r.number(QStringLiteral("x1")), r.number(QStringLiteral("y1"))),
                        QPointF(r.number(QStringLiteral("x2")), r.number(QStringLiteral("y2"))));
        e.lineWidth = r.number(QStringLiteral("line-width"), e.lineWidth);
        e.color = r.colour(QStringLiteral("color"), e.color);
        break;
    case ElementKind::Box:
        readBox(r, e);
        e.lineWidth = r.number(QStringLiteral("line-width"), e.lineWidth);
        e.color = r.colour(QStringLiteral("color"), e.color);
        e.fill = r.colour(QStringLiteral("fill"), QColor());
        break;
    case ElementKind::Image:
        readBox(r, e);
        e.file = r.text(QStringLiteral("file"));
        e.variable = r.text(QStringLiteral("variable"));
        e.keepAspect = r.flag(QStringLiteral("keep-aspect"), true);
        // Only a plain name is accepted. Two dots are refused anywhere, so logo..png fails too; an
        // empty name passes, as variable may name the image instead.
        if (e.file.contains(u'/') || e.file.contains(u'\\') || e.file.contains(QLatin1String("..")))
            fail(r.line(), QStringLiteral("resim dosyası klasör adı içeremez"));
        break;
    case ElementKind::Barcode:
        readBox(r, e);
        e.text = r.text(QStringLiteral("text"));
        e.symbology = r.text(QStringLiteral("type"), e.symbology);
        e.showText = r.flag(QStringLiteral("show-text"), true);
        e.color = r.colour(QStringLiteral("color"), e.color);
        break;
    }
    r.finish();
    return e;
}

// Compares with elementKindName, the same names elementLine writes. A new ElementKind has to join
// this list or its lines are refused as unknown. *kind is set only on a match.
bool elementKind(const QString& keyword, ElementKind* kind) {
    for (ElementKind k : {ElementKind::Text, ElementKind::Line, ElementKind::Box,
                          ElementKind::Image, ElementKind::Barcode})
        if (keyword == elementKindName(k)) {
            *kind = k;
            return true;
        }
    return false;
}

// ---- writing ---------------------------------------------------------------------------

QString num(double v) {
    // Two decimals, then trailing zeros and a bare point go: 12.50 becomes 12.5 and 10.00 becomes
    // 10. The test for a point stops the loop there, or 10 would shrink to 1. Further decimals are
    // rounded away.
    QString s = QString::number(v, 'f', 2);
    while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
        s.chop(1);
    // A tiny negative such as -0.004 prints as -0.00 and is cut to -0.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// The reverse of tokenize's quoted branch. Line breaks have to be escaped because parseLayout
// splits the text on them before it looks at quotes.
QString quoted(const QString& v) {
    QString out = QStringLiteral("\"");
    for (const QChar c : v) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        if (c == u'\n') {
            out += QStringLiteral("\\n");
            continue;
        }
        out += c;
    }
    return out + u'"';
}

// Builds one statement line. The calls chain, and the overloads that take def skip a value equal
// to it, so def must be what the reader assumes for a missing key.
class Writer {
public:
    explicit Writer(const QString& keyword) : line_(keyword) {}
    // An empty value is left out unless always is set, since a missing key reads back as empty.
    Writer& text(const QString& key, const QString& v, bool always = false) {
        if (always || !v.isEmpty())
            line_ += u' ' + key + u'=' + quoted(v);
        return *this;
    }
    // Written bare: v must hold no blank and not begin with a quote, or tokenize would read it
    // back differently.
    Writer& word(const QString& key, const QString& v) {
        line_ += u' ' + key + u'=' + v;
        return *this;
    }
    Writer& number(const QString& key, double v) { return word(key, num(v)); }
    Writer& number(const QString& key, double v, double def) {
        return v == def ? *this : number(key, v);
    }
    Writer& flag(const QString& key, bool v, bool def = false) {
        return v == def ? *this : word(key, v ? QStringLiteral("1") : QStringLiteral("0"));
    }
    Writer& colour(const QString& key, const QColor& c, const QColor& def) {
        if (!c.isValid() || c == def)
            return *this;
        return word(key, c.name());
    }
    QString line() const { return line_; }

private:
    QString line_;
};

QString alignName(HAlign a) {
    return a == HAlign::Center  ? QStringLiteral("center")
           : a == HAlign::Right ? QStringLiteral("right")
                                : QStringLiteral("left");
}

QString vAlignName(VAlign a) {
    return a == VAlign::Top      ? QStringLiteral("top")
           : a == VAlign::Bottom ? QStringLiteral("bottom")
                                 : QStringLiteral("middle");
}

QString elementLine(const Element& e) {
    // Source of the defaults to leave out; readElement starts from the same default Element.
    const Element def;
    Writer w(elementKindName(e.kind));
    w.text(QStringLiteral("name"), e.name);
    auto box = [&] {
        w.number(QStringLiteral("x"), e.rect.x())
            .number(QStringLiteral("y"), e.rect.y())
            .number(QStringLiteral("w"), e.rect.width())
            .number(QStringLiteral("h"), e.rect.height());
    };
    switch (e.kind) {
    case ElementKind::Text:
        box();
        w.text(QStringLiteral("text"), e.text, true).text(QStringLiteral("format"), e.format);
        if (e.font.family != def.font.family)
            w.text(QStringLiteral("font"), e.font.family);
        w.number(QStringLiteral("size"), e.font.size, def.font.size)
            .flag(QStringLiteral("bold"), e.font.bold)
            .flag(QStringLiteral("italic"), e.font.italic)
            .flag(QStringLiteral("underline"), e.font.underline);
        if (e.align != def.align)
            w.word(QStringLiteral("align"), alignName(e.align));
        if (e.valign != def.valign)
            w.word(QStringLiteral("valign"), vAlignName(e.valign));
        w.flag(QStringLiteral("wrap"), e.wrap);
        if (!e.frame.isEmpty())
            w.word(QStringLiteral("frame"), e.frame);
        w.number(QStringLiteral("line-width"), e.lineWidth, def.lineWidth)
            .colour(QStringLiteral("color"), e.color, def.color)
            .colour(QStringLiteral("fill"), e.fill, QColor());
        break;
    case ElementKind::Line:
        // right and bottom give back x2 and y2, also when the width or height is negative.
        w.number(QStringLiteral("x1"), e.rect.left())
            .number(QStringLiteral("y1"), e.rect.top())
            .number(QStringLiteral("x2"), e.rect.right())
            .number(QStringLiteral("y2"), e.rect.bottom())
            .number(QStringLiteral("line-width"), e.lineWidth, def.lineWidth)
            .colour(QStringLiteral("color"), e.color, def.color);
        break;
    case ElementKind::Box:
        box();
        w.number(QStringLiteral("line-width"), e.lineWidth, def.lineWidth)
            .colour(QStringLiteral("color"), e.color, def.color)
            .colour(QStringLiteral("fill"), e.fill, QColor());
        break;
    case ElementKind::Image:
        box();
        w.text(QStringLiteral("file"), e.file)
            .text(QStringLiteral("variable"), e.variable)
            .flag(QStringLiteral("keep-aspect"), e.keepAspect, true);
        break;
    case ElementKind::Barcode:
        box();
        w.word(QStringLiteral("type"), e.symbology)
            .text(QStringLiteral("text"), e.text, true)
            .flag(QStringLiteral("show-text"), e.showText, true)
            .colour(QStringLiteral("color"), e.color, def.color);
        break;
    }
    return w.line();
}

} // namespace

// One pass with two pieces of state: sawMagic, until which only the header line is accepted, and
// band, which takes the elements that follow. The first error throws, so no half-read layout comes
// back.
Layout parseLayout(const QString& text) {
    Layout layout;
    const QStringList lines = text.split(u'\n');
    bool sawMagic = false;
    Band* band = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes the carriage return of a CRLF file.
        const QString trimmed = lines[i].trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (!sawMagic) {
            const QStringList parts = trimmed.split(u' ', Qt::SkipEmptyParts);
            if (parts.size() != 2 || parts[0] != kMagic)
                fail(i + 1, QStringLiteral("bu bir rapor tasarım dosyası değil"));
            if (parts[1].toInt() != kVersion)
                fail(i + 1, QStringLiteral("desteklenmeyen sürüm %1").arg(parts[1]));
            sawMagic = true;
            continue;
        }
        const Statement st = tokenize(trimmed, i + 1);
        Reader r(st);
        ElementKind ek;
        if (st.keyword == QLatin1String("title")) {
            layout.title = r.text(QStringLiteral("text"));
            r.finish();
        } else if (st.keyword == QLatin1String("page")) {
            PageSetup& p = layout.page;
            p.size = r.text(QStringLiteral("size"), p.size);
            const QString o = r.text(QStringLiteral("orientation"), QStringLiteral("portrait"));
            if (o != QLatin1String("portrait") && o != QLatin1String("landscape"))
                fail(st.line, QStringLiteral("yön portrait ya da landscape olmalı"));
            p.landscape = o == QLatin1String("landscape");
            p.width = r.number(QStringLiteral("width"), p.width);
            p.height = r.number(QStringLiteral("height"), p.height);
            p.left = r.number(QStringLiteral("left"), p.left);
            p.top = r.number(QStringLiteral("top"), p.top);
            p.right = r.number(QStringLiteral("right"), p.right);
            p.bottom = r.number(QStringLiteral("bottom"), p.bottom);
            r.finish();
            // Has to come before the margin check, since a named size replaces the width and
            // height just read. An upright A5 page is 148 wide, so left=80 right=70 is refused.
            // For custom the read values stand and orientation does not swap them.
            p.applySize();
            if (p.width <= p.left + p.right || p.height <= p.top + p.bottom)
                fail(st.line, QStringLiteral("kenar boşlukları sayfadan büyük"));
        } else if (st.keyword == QLatin1String("parameter")) {
            Parameter prm{r.text(QStringLiteral("name")), r.text(QStringLiteral("value"))};
            r.finish();
            if (prm.name.isEmpty())
                fail(st.line, QStringLiteral("parametrenin adı yok"));
            layout.parameters.push_back(prm);
        } else if (st.keyword == QLatin1String("dataset")) {
            DataSetSource ds;
            ds.name = r.text(QStringLiteral("name"));
            ds.connection = r.text(QStringLiteral("connection"), ds.connection);
            ds.sql = r.text(QStringLiteral("sql"));
            r.finish();
            if (ds.name.isEmpty() || ds.sql.isEmpty())
                fail(st.line, QStringLiteral("veri kümesinin adı ya da sorgusu yok"));
            layout.dataSets.push_back(ds);
        } else if (st.keyword == QLatin1String("band")) {
            Band b;
            if (!bandKindFromName(r.text(QStringLiteral("kind")), &b.kind))
                fail(st.line, QStringLiteral("bilinmeyen bant türü"));
            b.height = r.number(QStringLiteral("height"), b.height);
            b.dataSet = r.text(QStringLiteral("dataset"));
            b.group = r.text(QStringLiteral("group"));
            b.newPage = r.flag(QStringLiteral("new-page"));
            b.master = r.text(QStringLiteral("master"));
            b.masterKey = r.text(QStringLiteral("master-key"));
            b.detailKey = r.text(QStringLiteral("detail-key"));
            r.finish();
            // Checked only when master is given; keys without one pass.
            if (!b.master.isEmpty() &&
                (b.kind != BandKind::Detail || b.masterKey.isEmpty() || b.detailKey.isEmpty()))
                fail(st.line, QStringLiteral("bağlı satır bandının anahtarları yok"));
            if (b.height < 0)
                fail(st.line, QStringLiteral("bant yüksekliği eksi olamaz"));
            if ((b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter) &&
                b.group.isEmpty())
                fail(st.line, QStringLiteral("grup bandının grup ifadesi yok"));
            layout.bands.push_back(b);
            // Taken anew after each push_back, which may have moved the earlier bands; a pointer
            // from before could dangle.
            band = &layout.bands.back();
        } else if (elementKind(st.keyword, &ek)) {
            if (!band)
                fail(st.line, QStringLiteral("öğe bir bandın altında olmalı"));
            band->elements.push_back(readElement(ek, r));
        } else {
            fail(st.line, QStringLiteral("bilinmeyen satır \"%1\"").arg(st.keyword));
        }
    }
    // An empty file or one of only comments ends the loop without a header.
    if (!sawMagic)
        fail(1, QStringLiteral("bu bir rapor tasarım dosyası değil"));
    return layout;
}

// Writes what parseLayout reads: header, title, page, parameters, data sets, then the bands.
// Comments of a loaded file are not part of Layout and are gone after a save.
QString writeLayout(const Layout& layout) {
    QStringList out;
    out << kMagic + u' ' + QString::number(kVersion);
    if (!layout.title.isEmpty())
        out << Writer(QStringLiteral("title")).text(QStringLiteral("text"), layout.title).line();
    const PageSetup& p = layout.page;
    Writer page(QStringLiteral("page"));
    page.word(QStringLiteral("size"), p.size)
        .word(QStringLiteral("orientation"),
              p.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    // For named sizes applySize finds the measures again on reading, so they are not written.
    if (p.size == QLatin1String("custom"))
        page.number(QStringLiteral("width"), p.width).number(QStringLiteral("height"), p.height);
    page.number(QStringLiteral("left"), p.left)
        .number(QStringLiteral("top"), p.top)
        .number(QStringLiteral("right"), p.right)
        .number(QStringLiteral("bottom"), p.bottom);
    out << page.line();
    for (const Parameter& prm : layout.parameters)
        out << Writer(QStringLiteral("parameter"))
                   .text(QStringLiteral("name"), prm.name)
                   .text(QStringLiteral("value"), prm.value, true)
                   .line();
    for (const DataSetSource& ds : layout.dataSets)
        out << Writer(QStringLiteral("dataset"))
                   .text(QStringLiteral("name"), ds.name)
                   .word(QStringLiteral("connection"), ds.connection)
                   .text(QStringLiteral("sql"), ds.sql)
                   .line();
    for (const Band& b : layout.bands) {
        out << QString();
        Writer w(QStringLiteral("band"));
        w.word(QStringLiteral("kind"), bandKindName(b.kind))
            .number(QStringLiteral("height"), b.height);
        w.text(QStringLiteral("dataset"), b.dataSet).text(QStringLiteral("group"), b.group);
        w.flag(QStringLiteral("new-page"), b.newPage);
        w.text(QStringLiteral("master"), b.master)
            .text(QStringLiteral("master-key"), b.masterKey)
            .text(QStringLiteral("detail-key"), b.detailKey);
        out << w.line();
        // The elements must directly follow their band, as parseLayout adds them to the last band
        // seen.
        for (const Element& e : b.elements)
            out << elementLine(e);
    }
    return out.join(u'\n') + u'\n';
}

// A parse error passes through with its line number but without the path.
Layout loadLayoutFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Rapor dosyası açılamadı: %1").arg(path));
    return parseLayout(QString::fromUtf8(f.readAll()));
}

void saveLayoutFile(const Layout& layout, const QString& path) {
    // Written whole or not at all: a failed save keeps the previous layout.
    QSaveFile f(path);
    // Each step runs only if the one before succeeded. The target is replaced by commit alone; a
    // throw before it destroys f, which discards the temporary file.
    if (!f.open(QIODevice::WriteOnly) || f.write(writeLayout(layout).toUtf8()) < 0 || !f.commit())
        throw ReportError(QStringLiteral("Rapor dosyası kaydedilemedi: %1").arg(path));
}

} // namespace ormo::report
