/*
 * Reads .xls and .xlsx workbooks behind one interface, picking the reader by the file's first
 * bytes. Both readers collect the sheet names before open() returns, then hand rows to the visitor
 * in vectors they reuse, so a visitor must copy what it wants to keep. The .xls reader asks
 * libfreexl for cells by position, while the .xlsx reader streams the sheet's XML and fills in the
 * rows it leaves out.
 */
#include "platform/sheet/workbook.h"

#include "platform/sheet/zip_archive.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <freexl.h>

namespace ormo::sheet {

namespace {

// Day 0 of the serials. From 1 March 1900, which is 61, they agree with Excel's, which counts a 29
// February 1900 that never existed.
const QDate kSerialBase(1899, 12, 30);

// A date, or a date and time, of libfreexl's texts as a serial.
double serialOf(const char* text) {
    const QString t = QString::fromUtf8(text);
    // "06:00:00" is 21600000 ms of the day's 86400000, so it gives 0.25.
    if (t.size() == 8 && t[2] == u':') { // a time alone
        const QTime time = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        return time.msecsSinceStartOfDay() / 86400000.0;
    }
    const QDateTime dt = QDateTime::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    double serial = static_cast<double>(kSerialBase.daysTo(dt.date()));
    // The time starts at position 11, after the date and one separator: "2024-01-01 12:00:00"
    // gives 45292 days plus 0.5.
    if (t.size() > 10)
        serial +=
            QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss")).msecsSinceStartOfDay() /
            86400000.0;
    return serial;
}

// Owns the libfreexl handle it is given and closes it when destroyed, so a handle may go to one
// object only.
class XlsWorkbook final : public Workbook {
public:
    explicit XlsWorkbook(const void* handle) : handle_(handle) {
        unsigned int count = 0;
        // When the count cannot be had, the workbook has no sheets and readRows refuses every
        // index.
        if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
            count = 0;
        for (unsigned short i = 0; i < count; ++i) {
            const char* name = nullptr;
            // A sheet whose name cannot be read still gets an entry, so that positions in sheets_
            // stay equal to libfreexl's sheet indexes.
            sheets_ << (freexl_get_worksheet_name(handle_, i, &name) == FREEXL_OK && name
                            ? QString::fromUtf8(name)
                            : QString());
        }
    }
    ~XlsWorkbook() override { freexl_close(handle_); }

    QStringList sheets() const override { return sheets_; }

    bool readRows(int Index, const RowVisit& Visit) override {
        // The dimension and cell calls below work on the active sheet, so it must be selected
        // before them.
        if (Index < 0 || Index >= sheets_.size() ||
            freexl_select_active_worksheet(handle_, static_cast<unsigned short>(Index)) !=
                FREEXL_OK)
            return false;
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(handle_, &rows, &columns) != FREEXL_OK)
            return false;
        // A narrower sheet still gives kColumns cells: with 3 columns, 3 are read and the other 13
        // stay empty.
        const unsigned short read = std::min<unsigned short>(columns, kColumns);
        std::vector<Cell> cells(kColumns);
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < kColumns; ++c) {
                Cell& cell = cells[c];
                // The vector serves every row; without this reset a skipped cell would keep the
                // value of the row above.
                cell = Cell{};
                FreeXL_CellValue v;
                if (c >= read || freexl_get_cell_value(handle_, r, c, &v) != FREEXL_OK)
                    continue;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    cell.kind = Cell::Kind::Number;
                    cell.number = v.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell.kind = Cell::Kind::Number;
                    cell.number = v.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    cell.kind = Cell::Kind::Text;
                    cell.text = QString::fromUtf8(v.value.text_value);
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    cell.kind = Cell::Kind::Number;
                    // libfreexl hands dates over as text; they go back to serials so that callers
                    // get a number.
                    cell.number = serialOf(v.value.text_value);
                    break;
                default:
                    break;
                }
            }
            // libfreexl counts rows from 0, the visitor from 1. A stop asked for by the visitor
            // still ends in true.
            if (!Visit(static_cast<int>(r) + 1, cells))
                break;
        }
        return true;
    }

private:
    const void* handle_;
    QStringList sheets_;
};

// The column of a cell reference ("C12" is 2), -1 when it names none.
int columnOf(QStringView ref) {
    // The letters are base-26 digits with A as 1: "AB12" gives 1 * 26 + 2 = 28, returned as 27.
    // Only capitals count, so "c12" gives -1.
    int column = 0;
    int letters = 0;
    for (QChar ch : ref) {
        if (ch < u'A' || ch > u'Z')
            break;
        column = column * 26 + (ch.unicode() - u'A' + 1);
        ++letters;
    }
    return letters ? column - 1 : -1;
}

// The text of an element and every text element inside it (a rich text run), to its end.
QString textUntilEnd(QXmlStreamReader& xml) {
    // The reader must stand on the element's start tag. Each inner text is read up to its own end
    // tag, so the runs "Net " and "total" join as "Net total".
    QString text;
    const QString endName = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"t")
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.isEndElement() && xml.name() == endName)
            break;
    }
    return text;
}

// load() must succeed before anything else is called. It fills sheets_ and parts_ in step, so that
// one index serves both, and shared_, which cells point into by position. readRows opens the
// sheet's part anew on each call, so a sheet can be read more than once.
class XlsxWorkbook final : public Workbook {
public:
    explicit XlsxWorkbook(const QString& path) : zip_(path) {}

    bool load() {
        if (!zip_.open())
            return false;
        QHash<QString, QString> targets;
        // The relationships are read first because workbook.xml names a sheet's part only by its
        // relationship id.
        if (!readPart(QStringLiteral("xl/_rels/workbook.xml.rels"), [&](QXmlStreamReader& x) {
                while (!x.atEnd()) {
                    x.readNext();
                    if (x.isStartElement() && x.name() == u"Relationship")
                        targets.insert(x.attributes().value(QLatin1String("Id")).toString(),
                                       x.attributes().value(QLatin1String("Target")).toString());
                }
            }))
            return false;
        if (!readPart(QStringLiteral("xl/workbook.xml"), [&](QXmlStreamReader& x) {
                while (!x.atEnd()) {
                    x.readNext();
                    if (!x.isStartElement() || x.name() != u"sheet")
                        continue;
                    QString target;
                    // The id attribute carries a namespace prefix, so it is found by its local
                    // name.
                    for (const QXmlStreamAttribute& a : x.attributes())
                        if (a.name() == u"id")
                            target = targets.value(a.value().toString());
                    // A leading slash means the path counts from the archive's root, otherwise
                    // from xl/: "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
                    if (target.startsWith(u'/'))
                        target = target.mid(1);
                    else
                        target = QStringLiteral("xl/") + target;
                    sheets_ << x.attributes().value(QLatin1String("name")).toString();
                    parts_ << target;
                }
            }))
            return false;
        // A workbook without shared texts has none of its cells in that table.
        readPart(QStringLiteral("xl/sharedStrings.xml"), [&](QXmlStreamReader& x) {
            while (!x.atEnd()) {
                x.readNext();
                // Each entry is added even when its text is empty, or the later positions would
                // shift.
                if (x.isStartElement() && x.name() == u"si")
                    shared_ << textUntilEnd(x);
            }
        });
        return true;
    }

    QStringList sheets() const override { return sheets_; }

    bool readRows(int Index, const RowVisit& Visit) override {
        if (Index < 0 || Index >= parts_.size())
            return false;
        int last = 0;
        std::vector<Cell> cells(kColumns);
        std::vector<Cell> empty(kColumns);
        bool stopped = false;
        const bool read = readPart(parts_[Index], [&](QXmlStreamReader& x) {
            while (!x.atEnd() && !stopped) {
                x.readNext();
                if (!x.isStartElement() || x.name() != u"row")
                    continue;
                // A row may leave out its number; it then follows the one before.
                const int row = x.attributes().hasAttribute(QLatin1String("r"))
                                    ? x.attributes().value(QLatin1String("r")).toInt()
                                    : last + 1;
                // If row 5 comes after row 2, rows 3 and 4 are sent first as empty ones.
                for (int r = last + 1; r < row && !stopped; ++r)
                    stopped = !Visit(r, empty);
                // The visitor stopped inside the gap, so the row after it must not be sent.
                if (stopped)
                    break;
                last = row;
                std::fill(cells.begin(), cells.end(), Cell{});
                readRow(x, cells);
                stopped = !Visit(row, cells);
            }
        });
        // Leaving the XML early is no reader error, so a stopped read still counts as read.
        return read;
    }

private:
    void readRow(QXmlStreamReader& x, std::vector<Cell>& cells) {
        // The column for a cell that carries no reference: the one after the previous cell.
        int next = 0;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isEndElement() && x.name() == u"row")
                return;
            if (!x.isStartElement() || x.name() != u"c")
                continue;
            const QXmlStreamAttributes a = x.attributes();
            const int column =
                a.hasAttribute(QLatin1String("r")) ? columnOf(a.value(QLatin1String("r"))) : next;
            next = column + 1;
            const QString type = a.value(QLatin1String("t")).toString();
            QString value;
            bool inline_ = false;
            while (!x.atEnd()) {
                x.readNext();
                if (x.isEndElement() && x.name() == u"c")
                    break;
                if (x.isStartElement() && x.name() == u"v")
                    value = x.readElementText();
                else if (x.isStartElement() && x.name() == u"is") {
                    value = textUntilEnd(x);
                    inline_ = true;
                }
            }
            // Checked only after the cell has been read to its end tag, so that the reader stands
            // ready for the next cell.
            if (column < 0 || column >= kColumns)
                continue;
            Cell& cell = cells[column];
            if (type == u"s") {
                // The value is a position in the shared texts; one past the table gives an empty
                // text.
                const int i = value.toInt();
                cell.kind = Cell::Kind::Text;
                cell.text = i >= 0 && i < shared_.size() ? shared_[i] : QString();
            } else if (type == u"str" || type == u"inlineStr" || inline_) {
                cell.kind = Cell::Kind::Text;
                cell.text = value;
            } else if (type == u"e" || value.isEmpty()) {
                // The cell keeps the Empty kind that readRows gave it before the call.
                continue;
            } else {
                // A boolean is stored as 1 or 0 and so arrives as a number; a value that does not
                // parse leaves the cell empty.
                bool ok = false;
                const double n = value.toDouble(&ok);
                if (ok) {
                    cell.kind = Cell::Kind::Number;
                    cell.number = n;
                }
            }
        }
    }

    // False when the part is not in the archive or its XML is broken. What read gathered before a
    // break stays in place, so callers must heed the result where a partial read matters.
    bool readPart(const QString& name, const std::function<void(QXmlStreamReader&)>& read) {
        const std::unique_ptr<QIODevice> file = zip_.member(name);
        if (!file)
            return false;
        QXmlStreamReader xml(file.get());
        read(xml);
        return !xml.hasError();
    }

    ZipArchive zip_;
    QStringList sheets_;
    QStringList parts_;
    QStringList shared_;
};

} // namespace

std::unique_ptr<Workbook> Workbook::open(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray head = f.read(8);
    // Closed here because each reader opens the path for itself.
    f.close();
    // The extension plays no part: an .xlsx file renamed to .xls is still read as a zip.
    if (head.startsWith("PK\x03\x04")) {
        auto book = std::make_unique<XlsxWorkbook>(path);
        if (!book->load())
            return nullptr;
        return book;
    }
    if (head.startsWith("\xD0\xCF\x11\xE0")) {
        const void* handle = nullptr;
        if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
            // A failed open may leave a handle behind, and no XlsWorkbook will exist to close it.
            if (handle)
                freexl_close(handle);
            return nullptr;
        }
        return std::make_unique<XlsWorkbook>(handle);
    }
    return nullptr;
}

} // namespace ormo::sheet
