/*
 * Turns a layout and its data into pages, one step at a time. The bands are first compiled into
 * sections, linked bands and accumulators; each step then prints a row or closes a section or the
 * report, and every band passes through a space check that may end one page and start the next.
 * Texts are rendered as they are placed, calling back for fields, variables and totals, so the
 * current section, row and linked row must be right before a band prints. A counting run makes the
 * same moves without keeping items and notes where each page begins, so that one page can be laid
 * out later.
 */
#include "platform/report/barcode.h"
#include "platform/report/report.h"
#include "platform/report/report_run.h"
#include "platform/report_data/expression.h"
#include "platform/report_data/format.h"
#include "platform/report_data/report_error.h"
#include "platform/report_data/report_variables.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTime>
#include <limits>
#include <optional>

namespace ormo::report {

namespace {

// Stands for the page count until every page is laid out.
const QString kPagesMarker = QStringLiteral("\u0001PAGES\u0001");

// Points into the layout, so the layout must stay unchanged while the engine lives. The text is
// set for texts and barcodes only.
struct CompiledElement {
    const Element* element;
    std::optional<TextTemplate> text;
    ValueFormat format; // of the text's values
};

// The aggregates are nodes inside the parsed texts of its elements, and their addresses later
// identify the accumulators. The group expression is set for group headers only.
struct CompiledBand {
    const Band* band;
    std::vector<CompiledElement> elements;
    std::optional<Expression> group;
    std::vector<const ExprNode*> aggregates;
};

// A detail band printed under each row of its master section: the rows of its data set whose
// key field holds the master row's key, found through an index of its rows by key.
struct Linked {
    CompiledBand* band = nullptr;
    const DataSet* data = nullptr;
    int masterColumn = -1;
    std::map<QString, std::vector<int>> rowsByKey;
};

// One detail band that has no master, with the groups around it and the linked bands under it.
// Sections print one after another in layout order.
struct Section {
    std::vector<CompiledBand*> headers; // outer first
    CompiledBand* detail = nullptr;
    std::vector<Linked> linked;
    std::vector<CompiledBand*> footers; // same order as headers; null where a group has none
    const DataSet* data = nullptr;
    QString dataSetName;
};

// Says when a total starts again: Group when its group or an outer one changes, Page in startPage;
// Whole runs on through the report.
enum class Scope { Group, Page, Whole };

// The running state of one aggregate in one band. The same SUM written in a header and in a footer
// has two of these, each fed on its own.
struct Accumulator {
    const ExprNode* node = nullptr;
    int section = 0;
    Scope scope = Scope::Whole;
    int level = 0; // group level for Scope::Group
    double sum = 0;
    int count = 0;
    QVariant min, max;

    void reset() {
        sum = 0;
        count = 0;
        min = max = QVariant();
    }
};

bool emptyValue(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

} // namespace

class Engine final : public EvalContext {
public:
    explicit Engine(Report& report) : report_(report), layout_(report.layout()) {}

    // Every page laid out and kept, or (`counting`) every page only counted, the place each
    // begins at kept so that it can be laid out alone later (layOutAlone).
    void begin(bool counting = false);
    // Lays out rows until a page is complete or the report ends; false once it has ended.
    bool layOutPage();
    bool complete() const { return complete_; }
    int pagesReady() const;
    const PreparedReport& pages() const { return out_; }
    PreparedReport take() { return std::move(out_); }
    // Of a counting run: page `index` (0-based, counted already) laid out from its place, the
    // count going on afterwards from where it stood. Its page count (PAGES) prints empty.
    PreparedPage layOutAlone(int index);

    QVariant resolve(const QString& dataSet, const QString& name) override;
    QVariant aggregate(const ExprNode& node) override;

private:
    void compile();
    CompiledBand* compileBand(const Band& band);
    void attachAggregates(CompiledBand& band, int section, Scope scope, int level);
    void beginSection(int index);
    void linkBand(const Band& band);
    void printLinked(const Section& section, int row);
    void printRow(int r);
    void endSection();
    void finishReport();
    void accumulate(int section);
    void resetGroups(int section, int fromLevel);
    void printBand(const CompiledBand& band);
    void ensureSpace(double height);
    void startPage();
    void endPage();
    void emitBand(const CompiledBand& band, double top);
    void emitElement(const CompiledElement& ce, double top);
    QImage imageFor(const Element& e);
    double bodyBottom() const;
    // A data set and a column by name, each looked up once a run for each text naming it: a
    // report prints them on every row.
    const DataSet* dataSetNamed(const QString& name);
    int columnOf(const DataSet& data, const QString& name);

    // All that the layout changes as it goes: from such a place it goes on as it went from there.
    struct Place {
        // The linked band's fields are left out because a place is taken between steps, when no
        // linked band is printing. The caches are left out because they do not affect the result.
        size_t nextSection = 0;
        int nextRow = 0;
        bool sectionBegun = false;
        bool complete = false;
        int section = -1;
        int row = -1;
        const RowHook* hook = nullptr;
        double y = 0;
        bool pageHasBody = false;
        int pagesBegun = 0;
        std::vector<QString> keys;
        std::vector<Accumulator> accumulators;
        QVariantMap variables;
    };
    Place place() const;
    void goTo(const Place& p);
    bool step(); // one row, a section's end or the report's; false once it has ended
    // Pages from `keepFrom_` to `keepTo_` (1-based) are laid out, the others only counted.
    bool keeps(int page) const { return page >= keepFrom_ && page <= keepTo_; }

    Report& report_;
    const Layout& layout_;
    PreparedReport out_;
    std::vector<std::unique_ptr<CompiledBand>> bands_;
    std::vector<CompiledBand*> titles_, pageHeaders_, pageFooters_, summaries_;
    std::vector<Section> sections_;
    std::vector<Accumulator> accumulators_;
    std::map<QString, QImage> images_;
    // Keyed by where a name's text is stored: the layout's names are the same texts on every
    // row. The entry holds its text, so no other text is stored there while it is kept.
    template <typename T> struct Named {
        QString name;
        T found;
    };
    using TextAt = std::pair<const QChar*, qsizetype>;
    std::map<TextAt, Named<const DataSet*>> dataSetsNamed_;
    std::map<std::pair<const DataSet*, TextAt>, Named<int>> columnsNamed_;

    int section_ = -1;                    // the section being printed
    int row_ = -1;                        // its current row
    const DataSet* linkedData_ = nullptr; // a linked band's data set while it prints
    int linkedRow_ = -1;
    double y_ = 0;
    bool pageHasBody_ = false;
    // Where the layout stands between two calls of layOutPage.
    size_t nextSection_ = 0;
    int nextRow_ = 0;
    bool sectionBegun_ = false;
    bool complete_ = false;
    std::vector<QString> keys_; // the group values of the last row printed
    const RowHook* hook_ = nullptr;
    int pagesBegun_ = 0;
    int keepFrom_ = 1, keepTo_ = std::numeric_limits<int>::max();
    bool emitting_ = true; // whether the page being filled is kept
    // Of a counting run: where each page begins (a place before the step that begins it, the
    // first page's: before the report's), and the place before the step being taken.
    bool counting_ = false;
    // Entry i belongs to page i + 1. Two pages begun within one step share the same place.
    std::vector<Place> places_;
    Place beforeStep_;
    QDateTime startedAt_;     // DATE and TIME: one moment for every page, however laid out
    size_t itemsOnAPage_ = 0; // the most a page laid out so far held
};

ReportRun::ReportRun(Report& report) {
    // Compiling looks the data sets up and fails on a missing one, so the layout's own queries run
    // first.
    report.fillOwnDataSets();
    engine_ = std::make_unique<Engine>(report);
    engine_->begin();
}

ReportRun::~ReportRun() = default;

bool ReportRun::layOutPage() {
    return engine_->layOutPage();
}

bool ReportRun::complete() const {
    return engine_->complete();
}

int ReportRun::pagesReady() const {
    return engine_->pagesReady();
}

PreparedReport ReportRun::readyPages() const {
    const PreparedReport& all = engine_->pages();
    PreparedReport ready;
    ready.title = all.title;
    ready.page = all.page;
    // The page still being filled is left out: with three begun and the report not ended, two are
    // copied.
    ready.pages.assign(all.pages.begin(), all.pages.begin() + engine_->pagesReady());
    for (PreparedPage& p : ready.pages)
        for (PageItem& item : p.items)
            item.text.remove(kPagesMarker);
    return ready;
}

ReportRun::ReportRun(Report& report, Counting) {
    report.fillOwnDataSets();
    engine_ = std::make_unique<Engine>(report);
    engine_->begin(true);
}

PreparedPage ReportRun::layOutAlone(int index) {
    PreparedPage page = engine_->layOutAlone(index);
    // While the count is still going on there is no total to print, so the marker gives way to an
    // empty text.
    const QString pages = engine_->complete() ? QString::number(engine_->pagesReady()) : QString();
    for (PageItem& item : page.items)
        item.text.replace(kPagesMarker, pages);
    return page;
}

PreparedReport ReportRun::finish() {
    while (engine_->layOutPage()) {
    }
    return engine_->take();
}

PreparedReport Report::prepare() {
    return ReportRun(*this).finish();
}

CompiledBand* Engine::compileBand(const Band& band) {
    // Held by pointer because sections and band lists keep this address while bands_ grows.
    auto cb = std::make_unique<CompiledBand>();
    cb->band = &band;
    for (const Element& e : band.elements) {
        CompiledElement ce{&e, std::nullopt, ValueFormat()};
        if (e.kind == ElementKind::Text || e.kind == ElementKind::Barcode) {
            ce.text = TextTemplate::parse(e.text);
            ce.format = ValueFormat(e.format);
            // Collected from the text already stored in the element, as aggregate() is later asked
            // with nodes of that same parsed text.
            ce.text->collectAggregates(cb->aggregates);
        }
        cb->elements.push_back(std::move(ce));
    }
    if (band.kind == BandKind::GroupHeader)
        cb->group = Expression::parse(band.group);
    bands_.push_back(std::move(cb));
    return bands_.back().get();
}

// Gives each aggregate of a band its own accumulator, tied to the section whose rows feed it.
// Needs sections_ filled, since a band outside the sections searches them by data set name.
void Engine::attachAggregates(CompiledBand& band, int section, Scope scope, int level) {
    for (const ExprNode* n : band.aggregates) {
        Accumulator a;
        a.node = n;
        a.section = section;
        a.scope = scope;
        a.level = level;
        if (section < 0) {
            // Bands outside the sections sum the data set their expression names, else the first.
            std::vector<QString> sets;
            if (!n->args.empty())
                collectNodeDataSets(*n->args[0], sets);
            // Holds when the expression names no data set or none that a section prints. With
            // sections over Sales and Costs, an expression on Costs moves it to 1.
            a.section = 0;
            for (size_t i = 0; i < sections_.size() && !sets.empty(); ++i)
                if (sections_[i].dataSetName.compare(sets[0], Qt::CaseInsensitive) == 0)
                    a.section = static_cast<int>(i);
        }
        accumulators_.push_back(a);
    }
}

// Ties a detail band to a section compiled earlier, so in the layout the master has to stand
// before it. Its rows are indexed once here instead of being searched for every master row.
void Engine::linkBand(const Band& b) {
    Section* master = nullptr;
    for (Section& s : sections_)
        if (s.dataSetName.compare(b.master, Qt::CaseInsensitive) == 0)
            master = &s;
    if (!master)
        throw ReportError(QStringLiteral("\"%1\" bağlı bandının ana bandı yok.").arg(b.master));
    Linked l;
    l.data = report_.dataSet(b.dataSet);
    if (!l.data)
        throw ReportError(QStringLiteral("Raporun \"%1\" veri kümesi verilmemiş.").arg(b.dataSet));
    l.masterColumn = master->data->columnIndex(b.masterKey);
    const int detailColumn = l.data->columnIndex(b.detailKey);
    if (l.masterColumn < 0 || detailColumn < 0)
        throw ReportError(QStringLiteral("Tanımsız alan: %1 / %2").arg(b.masterKey, b.detailKey));
    // Rows keep their order under a key: keys A, B, A give A rows 0 and 2, B row 1. Both sides are
    // compared as text.
    for (int r = 0; r < l.data->rowCount(); ++r)
        l.rowsByKey[toText(l.data->value(r, detailColumn))].push_back(r);
    l.band = compileBand(b);
    master->linked.push_back(std::move(l));
}

void Engine::printLinked(const Section& section, int row) {
    for (const Linked& l : section.linked) {
        const auto it = l.rowsByKey.find(toText(section.data->value(row, l.masterColumn)));
        if (it == l.rowsByKey.end())
            continue;
        // While this is set, bare names are looked up in the linked row before the master's row;
        // it is cleared below so that later bands read the master again.
        linkedData_ = l.data;
        for (const int r : it->second) {
            linkedRow_ = r;
            printBand(*l.band);
        }
        linkedData_ = nullptr;
        linkedRow_ = -1;
    }
}

// The order of bands in the layout carries the structure: group headers wait for the next detail
// band without a master, and a group footer belongs to the latest such band before it. Aggregates
// are attached in a second pass, when all sections are known.
void Engine::compile() {
    std::vector<CompiledBand*> pendingHeaders;
    for (const Band& b : layout_.bands) {
        switch (b.kind) {
        case BandKind::Title:
            titles_.push_back(compileBand(b));
            break;
        case BandKind::PageHeader:
            pageHeaders_.push_back(compileBand(b));
            break;
        case BandKind::PageFooter:
            pageFooters_.push_back(compileBand(b));
            break;
        case BandKind::Summary:
            summaries_.push_back(compileBand(b));
            break;
        case BandKind::GroupHeader:
            pendingHeaders.push_back(compileBand(b));
            break;
        case BandKind::Detail: {
            if (!b.master.isEmpty()) {
                // Makes no section, so group headers read so far go on waiting.
                linkBand(b);
                break;
            }
            Section s;
            s.headers = pendingHeaders;
            // One slot for each header keeps the levels aligned; a group without a footer leaves
            // its slot null.
            s.footers.assign(pendingHeaders.size(), nullptr);
            pendingHeaders.clear();
            s.detail = compileBand(b);
            s.dataSetName = b.dataSet;
            if (s.dataSetName.isEmpty()) {
                const QStringList names = report_.dataSetNames();
                // The first name in alphabetical order of the upper-case keys, not the first one
                // added.
                s.dataSetName = names.isEmpty() ? QString() : names.first();
            }
            s.data = report_.dataSet(s.dataSetName);
            if (!s.data)
                throw ReportError(QStringLiteral("Raporun \"%1\" veri kümesi verilmemiş.")
                                      .arg(b.dataSet.isEmpty() ? QStringLiteral("?") : b.dataSet));
            sections_.push_back(std::move(s));
            break;
        }
        case BandKind::GroupFooter: {
            bool matched = false;
            if (!sections_.empty()) {
                Section& s = sections_.back();
                for (size_t i = 0; i < s.headers.size(); ++i)
                    if (s.headers[i]->band->group == b.group && !s.footers[i]) {
                        s.footers[i] = compileBand(b);
                        matched = true;
                        break;
                    }
            }
            if (!matched)
                throw ReportError(
                    QStringLiteral("\"%1\" grup alt bandının grup başlığı yok.").arg(b.group));
            break;
        }
        }
    }
    // Headers left over have no rows to group.
    if (!pendingHeaders.empty())
        throw ReportError(QStringLiteral("\"%1\" grup başlığının altında satır bandı yok.")
                              .arg(pendingHeaders.front()->band->group));

    for (size_t s = 0; s < sections_.size(); ++s) {
        Section& sec = sections_[s];
        const int si = static_cast<int>(s);
        for (size_t l = 0; l < sec.headers.size(); ++l) {
            attachAggregates(*sec.headers[l], si, Scope::Group, static_cast<int>(l));
            if (sec.footers[l])
                attachAggregates(*sec.footers[l], si, Scope::Group, static_cast<int>(l));
        }
        // Never reset between rows, so in a detail band a SUM is a running total: rows of 10 and
        // 20 print 10, then 30.
        attachAggregates(*sec.detail, si, Scope::Whole, 0);
    }
    for (CompiledBand* b : titles_)
        attachAggregates(*b, -1, Scope::Whole, 0);
    for (CompiledBand* b : summaries_)
        attachAggregates(*b, -1, Scope::Whole, 0);
    for (CompiledBand* b : pageHeaders_)
        attachAggregates(*b, -1, Scope::Page, 0);
    for (CompiledBand* b : pageFooters_)
        attachAggregates(*b, -1, Scope::Page, 0);
}

// Compiles and opens the first page; rows come later through layOutPage. Must be called once,
// before anything else.
void Engine::begin(bool counting) {
    out_.title = layout_.title;
    out_.page = layout_.page;
    startedAt_ = QDateTime::currentDateTime();
    compile();
    counting_ = counting;
    if (counting_) {
        // Page numbers start at 1, so the range 0 to 0 keeps no page.
        keepFrom_ = keepTo_ = 0;
        // Taken before the first page is opened, because startPage stores it as that page's place.
        beforeStep_ = place();
    }
    startPage();
}

int Engine::pagesReady() const {
    // The last page is still being filled until the report ends.
    return complete_ ? pagesBegun_ : pagesBegun_ - 1;
}

Engine::Place Engine::place() const {
    // Values are given in the order of Place's members, so a member added there needs its value at
    // the same position here.
    return Place{nextSection_,       nextRow_,    sectionBegun_, complete_,
                 section_,           row_,        hook_,         y_,
                 pageHasBody_,       pagesBegun_, keys_,         accumulators_,
                 report_.variables()};
}

void Engine::goTo(const Place& p) {
    nextSection_ = p.nextSection;
    nextRow_ = p.nextRow;
    sectionBegun_ = p.sectionBegun;
    complete_ = p.complete;
    section_ = p.section;
    row_ = p.row;
    hook_ = p.hook;
    y_ = p.y;
    pageHasBody_ = p.pageHasBody;
    pagesBegun_ = p.pagesBegun;
    keys_ = p.keys;
    accumulators_ = p.accumulators;
    report_.variables() = p.variables;
    // Derived from the page range rather than stored, so the range has to be set before the call
    // for this to hold.
    emitting_ = keeps(pagesBegun_);
}

// The smallest move of the layout. A section of three rows takes four steps, the last printing its
// closing footers; one without rows takes a single step. One more step ends the report.
bool Engine::step() {
    if (complete_)
        return false;
    // A page break can fall in the middle of a step, so the page's place is the state from which
    // the whole step can be repeated.
    if (counting_)
        beforeStep_ = place();
    if (nextSection_ == sections_.size()) {
        finishReport();
        return false;
    }
    const int index = static_cast<int>(nextSection_);
    // Begins the section in the same step as its first row, so a place taken before that step
    // still has the section unbegun and begins it again when repeated.
    if (!sectionBegun_) {
        beginSection(index);
        sectionBegun_ = true;
    }
    if (nextRow_ < sections_[nextSection_].data->rowCount()) {
        printRow(nextRow_++);
        return true;
    }
    endSection();
    ++nextSection_;
    nextRow_ = 0;
    sectionBegun_ = false;
    return true;
}

bool Engine::layOutPage() {
    const int pagesBefore = pagesBegun_;
    // Stops after the step in which another page began, so that page may already hold bands of the
    // row just printed.
    while (pagesBegun_ == pagesBefore && step()) {
    }
    return !complete_;
}

// Goes back to the place of the page, repeats the steps from there with only this page kept, then
// puts the count back where it stood. An index not yet counted gives an empty page.
PreparedPage Engine::layOutAlone(int index) {
    const int page = index + 1;
    if (!counting_ || index < 0 || page > static_cast<int>(places_.size()))
        return {};
    const Place now = place();
    const Place before = beforeStep_;
    const int from = keepFrom_, to = keepTo_;
    // Repeated steps must not add to places_: that would list pages twice and could move the entry
    // `start` refers to.
    counting_ = false;
    keepFrom_ = keepTo_ = page;
    const auto back = [&] {
        goTo(now);
        beforeStep_ = before;
        keepFrom_ = from;
        keepTo_ = to;
        // goTo worked this out from the single-page range, so it is worked out again from the
        // restored one.
        emitting_ = keeps(pagesBegun_);
        counting_ = true;
    };
    PreparedPage laidOut;
    try {
        out_.pages.clear();
        const Place& start = places_[static_cast<size_t>(index)];
        // Also puts the report's variables back, so row hooks run again from the values they had
        // then.
        goTo(start);
        // The first page's place lies before any page was opened, so it is opened here; later
        // pages open within the repeated step.
        if (index == 0 && start.pagesBegun == 0)
            startPage(); // the report's beginning
        // Runs until the next page begins or the report ends, as only then have this page's
        // footers been placed.
        while (pagesBegun_ <= page && step()) {
        }
        // The step may start on the page before and run into the one after, but the range let only
        // one page be stored.
        if (!out_.pages.empty())
            laidOut = std::move(out_.pages.front());
        out_.pages.clear();
    } catch (...) {
        out_.pages.clear();
        // The state is put back before the error goes on, so the count can continue and other
        // pages can still be asked for.
        back();
        throw;
    }
    back();
    return laidOut;
}

void Engine::finishReport() {
    // Summaries may open further pages, so the total is read only after them and after the last
    // footers.
    for (CompiledBand* b : summaries_)
        printBand(*b);
    endPage();
    complete_ = true;
    const QString pages = QString::number(pagesBegun_);
    for (PreparedPage& p : out_.pages)
        for (PageItem& item : p.items)
            item.text.replace(kPagesMarker, pages);
}

// The lowest point body bands may reach. Page height 297, bottom margin 10 and footers of 8 and 4
// give 275.
double Engine::bodyBottom() const {
    double footers = 0;
    for (const CompiledBand* b : pageFooters_)
        footers += b->band->height;
    return layout_.page.height - layout_.page.bottom - footers;
}

void Engine::startPage() {
    // Stored before the page number goes up, so the place still belongs to the state before the
    // step.
    if (counting_)
        places_.push_back(beforeStep_);
    // Raised before any band is placed, so PAGE in this page's header already shows its number.
    ++pagesBegun_;
    emitting_ = keeps(pagesBegun_);
    if (emitting_) // a page holds about as many items as those laid out before it
        out_.pages.emplace_back().items.reserve(itemsOnAPage_);
    y_ = layout_.page.top;
    for (Accumulator& a : accumulators_)
        if (a.scope == Scope::Page)
            a.reset();
    if (pagesBegun_ == 1) // the report's title stands above the first page's header
        for (const CompiledBand* b : titles_) {
            emitBand(*b, y_);
            // The position moves on even for a page that is only counted; otherwise its breaks
            // would fall elsewhere than when it is laid out.
            y_ += b->band->height;
        }
    for (const CompiledBand* b : pageHeaders_) {
        emitBand(*b, y_);
        y_ += b->band->height;
    }
    // Titles and page headers do not count as body, so a tall first band does not push out a page
    // that holds nothing else.
    pageHasBody_ = false;
}

void Engine::endPage() {
    // Footers stand at the fixed foot of the page, however far down the body reached.
    double y = bodyBottom();
    for (const CompiledBand* b : pageFooters_) {
        emitBand(*b, y);
        y += b->band->height;
    }
    if (emitting_)
        itemsOnAPage_ = std::max(itemsOnAPage_, out_.pages.back().items.size());
}

void Engine::ensureSpace(double height) {
    // A band taller than an empty page is placed anyway rather than looping for ever.
    if (y_ + height > bodyBottom() + 1e-6 && pageHasBody_) {
        endPage();
        startPage();
    }
}

void Engine::printBand(const CompiledBand& band) {
    ensureSpace(band.band->height);
    emitBand(band, y_);
    y_ += band.band->height;
    pageHasBody_ = true;
}

// Inner groups start again with the outer one: a change at level 1 of levels 0 to 2 resets 1 and 2
// and leaves 0 running.
void Engine::resetGroups(int section, int fromLevel) {
    for (Accumulator& a : accumulators_)
        if (a.section == section && a.scope == Scope::Group && a.level >= fromLevel)
            a.reset();
}

// Adds the current row to the totals fed by this section. Counted pages need it too, since totals
// carry over to the pages after them.
void Engine::accumulate(int section) {
    for (Accumulator& a : accumulators_) {
        if (a.section != section)
            continue;
        // COUNT without an argument counts rows; with one, only rows where it has a value.
        if (a.node->aggregate == AggregateKind::Count && a.node->args.empty()) {
            ++a.count;
            continue;
        }
        const QVariant v = evaluateNode(*a.node->args[0], *this);
        // Empty values stay out of the average as well: 4, empty, 8 give sum 12, count 2, average
        // 6.
        if (emptyValue(v))
            continue;
        ++a.count;
        if (isNumber(v) || v.typeId() == QMetaType::Bool)
            a.sum += toNumber(v);
        // The least and the greatest are kept only where they are printed.
        if (a.node->aggregate == AggregateKind::Min &&
            (emptyValue(a.min) || compareValues(v, a.min) < 0))
            a.min = v;
        if (a.node->aggregate == AggregateKind::Max &&
            (emptyValue(a.max) || compareValues(v, a.max) > 0))
            a.max = v;
    }
}

void Engine::beginSection(int index) {
    Section& s = sections_[static_cast<size_t>(index)];
    section_ = index;
    // Forgets the previous section's group values.
    keys_.assign(s.headers.size(), QString());
    const auto hookIt = report_.hooks_.find(s.dataSetName.toUpper());
    // Looked up once for the section. Null means its rows have no hook.
    hook_ = hookIt == report_.hooks_.end() ? nullptr : &hookIt->second;
}

// Prints one row with whatever group bands it sets off. The order matters: footers of the ended
// groups, reset of their totals, space check, hook, totals, new headers, the row itself, then its
// linked rows.
void Engine::printRow(int r) {
    Section& s = sections_[static_cast<size_t>(section_)];
    const int levels = static_cast<int>(s.headers.size());
    row_ = r;
    int changed = levels;
    std::vector<QString> now(static_cast<size_t>(levels));
    for (int l = 0; l < levels; ++l) {
        now[static_cast<size_t>(l)] =
            toText(s.headers[static_cast<size_t>(l)]->group->evaluate(*this));
        // Finds the outermost level whose value differs; all levels inside it count as changed
        // too. The first row changes level 0 whatever its value, since an empty group text would
        // equal the cleared keys.
        if (changed == levels &&
            (r == 0 || now[static_cast<size_t>(l)] != keys_[static_cast<size_t>(l)]))
            changed = l;
    }
    if (changed < levels) {
        if (r > 0) {
            row_ = r - 1; // footers show the group's last row
            // Innermost first, so footers close in the reverse order of their headers.
            for (int l = levels - 1; l >= changed; --l)
                if (const CompiledBand* f = s.footers[static_cast<size_t>(l)])
                    printBand(*f);
            row_ = r;
        }
        // After the footers, which still need the old totals, and before this row is added to the
        // new ones.
        resetGroups(section_, changed);
        // A header never stands alone at the foot of a page.
        double needed = s.detail->band->height;
        for (int l = changed; l < levels; ++l)
            needed += s.headers[static_cast<size_t>(l)]->band->height;
        // Only the outermost changed group decides. A page without body bands is used as it is, so
        // no blank page comes out before the first group.
        if (s.headers[static_cast<size_t>(changed)]->band->newPage && pageHasBody_) {
            endPage();
            startPage();
        }
        ensureSpace(needed);
    }
    if (hook_)
        (*hook_)(*s.data, r, report_.variables());
    accumulate(section_);
    for (int l = changed; l < levels; ++l)
        printBand(*s.headers[static_cast<size_t>(l)]);
    keys_ = std::move(now);
    printBand(*s.detail);
    printLinked(s, r);
}

void Engine::endSection() {
    Section& s = sections_[static_cast<size_t>(section_)];
    if (s.data->rowCount() == 0)
        return;
    // Set again because a repeated or later step must show the last row here. It stays so, and a
    // bare column in a summary reads the last section's last row.
    row_ = s.data->rowCount() - 1;
    // Every group is still open at the end of the data, so all levels close, the innermost first.
    for (int l = static_cast<int>(s.headers.size()) - 1; l >= 0; --l)
        if (const CompiledBand* f = s.footers[static_cast<size_t>(l)])
            printBand(*f);
}

void Engine::emitBand(const CompiledBand& band, double top) {
    // Texts are not rendered for such a page, which makes counting cheap; an unknown name in a
    // text is reported only when its page is laid out.
    if (!emitting_)
        return; // a page only counted
    for (const CompiledElement& ce : band.elements)
        emitElement(ce, top);
}

// An element's variable goes before its file. The variable may hold the image itself or text taken
// as a path; a null image means nothing is to be drawn.
QImage Engine::imageFor(const Element& e) {
    QString path;
    if (!e.variable.isEmpty()) {
        const QVariant v = resolve(QString(), e.variable);
        if (v.canConvert<QImage>() && v.typeId() != QMetaType::QString)
            return v.value<QImage>();
        path = v.toString();
    } else if (!e.file.isEmpty()) {
        // Only a plain name beside the layout: a layout cannot reach other folders.
        if (e.file.contains(u'/') || e.file.contains(u'\\') || e.file.contains(QLatin1String("..")))
            return {};
        const QString folder =
            report_.fileName().isEmpty() ? QString() : QFileInfo(report_.fileName()).absolutePath();
        // A report that was neither loaded nor saved has no folder to look in.
        if (folder.isEmpty())
            return {};
        path = QDir(folder).filePath(e.file);
    }
    if (path.isEmpty())
        return {};
    auto it = images_.find(path);
    if (it == images_.end())
        it = images_.emplace(path, QImage(path)).first;
    return it->second;
}

void Engine::emitElement(const CompiledElement& ce, double top) {
    const Element& e = *ce.element;
    PageItem item;
    item.kind = e.kind;
    // Elements are placed relative to their band: one at y 2 in a band starting at 40 lands at 42,
    // shifted right by the left margin.
    item.rect = e.rect.translated(layout_.page.left, top);
    item.font = e.font;
    item.align = e.align;
    item.valign = e.valign;
    item.wrap = e.wrap;
    item.frame = e.frame;
    item.lineWidth = e.lineWidth;
    item.color = e.color;
    item.fill = e.fill;
    item.keepAspect = e.keepAspect;
    switch (e.kind) {
    case ElementKind::Text:
        // Rendering calls resolve and aggregate on this engine, so the values are those of the
        // moment the band is placed.
        item.text = ce.text->render(*this, ce.format);
        break;
    case ElementKind::Line:
    case ElementKind::Box:
        break;
    case ElementKind::Image:
        item.image = imageFor(e);
        // Nothing is added, so the element's frame is left out too.
        if (item.image.isNull())
            return;
        break;
    case ElementKind::Barcode: {
        const QString data = ce.text->render(*this, ce.format);
        if (data.isEmpty())
            return;
        QString error;
        item.barcode = makeBarcode(e.symbology, data, e.showText, &error);
        if (!item.barcode) {
            // The reason is printed in the barcode's place; the rest of the document stands.
            item.kind = ElementKind::Text;
            item.text = error;
            item.color = Qt::red;
            item.font.size = 7;
            item.wrap = true;
        }
        break;
    }
    }
    out_.pages.back().items.push_back(std::move(item));
}

// Finds the value of a name for the band being placed. A name with a data set is looked up there
// alone; a bare one goes through the built-in names, linked row, section, variables and
// parameters, and the first match wins.
QVariant Engine::resolve(const QString& dataSet, const QString& name) {
    if (!dataSet.isEmpty()) {
        const DataSet* ds = dataSetNamed(dataSet);
        if (!ds)
            throw ReportError(QStringLiteral("Tanımsız veri kümesi: %1").arg(dataSet));
        const int col = columnOf(*ds, name);
        if (col < 0)
            throw ReportError(QStringLiteral("Tanımsız alan: %1.%2").arg(dataSet, name));
        // A data set that is neither linked nor the section's own is read at its first row, which
        // suits sets of one row such as headings.
        int row = 0;
        if (linkedData_ == ds)
            row = linkedRow_;
        else if (section_ >= 0 && sections_[static_cast<size_t>(section_)].data == ds)
            row = row_;
        // Before the first row the index is -1, so titles and the first page header read row 0.
        return ds->rowCount() ? ds->value(std::max(row, 0), col) : QVariant();
    }
    // Built-in names match in upper case only and hide a column of the same name, which can still
    // be reached through its data set.
    if (name == QLatin1String("PAGE"))
        return pagesBegun_;
    if (name == QLatin1String("PAGES"))
        return kPagesMarker;
    if (name == QLatin1String("LINE"))
        return row_ + 1;
    if (name == QLatin1String("DATE"))
        return startedAt_.date();
    if (name == QLatin1String("TIME"))
        return startedAt_.time().toString(QStringLiteral("hh:mm"));
    if (linkedData_) {
        // A linked band's own fields first, then its master's.
        const int col = columnOf(*linkedData_, name);
        if (col >= 0)
            return linkedData_->value(linkedRow_, col);
    }
    // Titles and the first page header print before any section has begun and borrow the first
    // section's data.
    const Section* current = section_ >= 0       ? &sections_[static_cast<size_t>(section_)]
                             : sections_.empty() ? nullptr
                                                 : &sections_.front();
    if (current) {
        const int col = columnOf(*current->data, name);
        if (col >= 0) {
            // A known column of an empty data set prints empty and does not fall through to a
            // variable of the same name.
            if (current->data->rowCount() == 0)
                return {};
            return current->data->value(std::max(row_, 0), col);
        }
    }
    // The maps keep names as they were spelled, so they are walked to compare without regard to
    // case; the report's variables hide global ones.
    for (const QVariantMap* vars : {&report_.variables(), &globalVariables()})
        for (auto it = vars->begin(); it != vars->end(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value();
    if (report_.hasParameter(name))
        return report_.parameter(name);
    throw ReportError(QStringLiteral("Tanımsız alan ya da değişken: %1").arg(name));
}

const DataSet* Engine::dataSetNamed(const QString& name) {
    const TextAt at{name.constData(), name.size()};
    if (const auto it = dataSetsNamed_.find(at); it != dataSetsNamed_.end())
        return it->second.found;
    const DataSet* data = report_.dataSet(name);
    // A missing data set is not remembered; the caller turns it into an error.
    if (data)
        dataSetsNamed_.emplace(at, Named<const DataSet*>{name, data});
    return data;
}

int Engine::columnOf(const DataSet& data, const QString& name) {
    const std::pair<const DataSet*, TextAt> at{&data, {name.constData(), name.size()}};
    if (const auto it = columnsNamed_.find(at); it != columnsNamed_.end())
        return it->second.found;
    const int column = data.columnIndex(name);
    // A missing column is remembered as well, since a bare name that turns out to be a variable is
    // asked of the data set on every row.
    columnsNamed_.emplace(at, Named<int>{name, column});
    return column;
}

// Gives the running value at this moment. Accumulators are matched by the node's address, not its
// text, so each band reads its own.
QVariant Engine::aggregate(const ExprNode& node) {
    for (const Accumulator& a : accumulators_) {
        if (a.node != &node)
            continue;
        switch (node.aggregate) {
        case AggregateKind::Sum:
            return a.sum;
        case AggregateKind::Count:
            return a.count;
        case AggregateKind::Avg:
            // Without any value the average is 0, which avoids a division by zero; the least and
            // the greatest stay empty in that case.
            return a.count ? a.sum / a.count : 0.0;
        case AggregateKind::Min:
            return a.min;
        case AggregateKind::Max:
            return a.max;
        }
    }
    return {};
}

} // namespace ormo::report
