/*
 * Draws appointments as a day grid, with time in rows and days or schedules in columns, and as a
 * week or month calendar. PlannerStore holds the appointments by id, asks a loader for dates it
 * hasn't loaded yet and builds a per-day index when one is next read. The views first call load
 * for the dates they show, then read onDay while painting. In the grid, boxes turns a day's
 * appointments into rows and lanes, and both painting and hit testing work from its result. Cell
 * selection and the selected appointment are separate states that share one selectionChanged
 * signal.
 */
#include "platform/ui/planner.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace ormo::ui {

namespace {

const QColor kWorkHours(255, 255, 200);
const QColor kBox(200, 220, 255);
const QColor kSelected(160, 190, 230);

// The end is exclusive: with rows of 30 minutes the last one counted starts at 16:30.
bool workHour(const QTime& t) {
    return t >= QTime(8, 0) && t < QTime(17, 0);
}

// The seconds of a time's wall clock from a fixed origin: its date and time as they read, never
// turned through the time zone (comparing local times asks the zone on every comparison).
qint64 wallClock(const QDateTime& t) {
    // Subtracting a date's Julian day times 86400 leaves the seconds into that day: 08:30 gives
    // 30600. Milliseconds are cut off.
    return t.date().toJulianDay() * 86400 + t.time().msecsSinceStartOfDay() / 1000;
}

} // namespace

PlannerDayGrid::PlannerDayGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(false);
    // There is no loader yet, so this only sets up the columns and marks no date as loaded.
    showLinear(QDate::currentDate(), 5, QString());
}

// Drops appointments added through put as well as loaded ones. The day index still points into the
// old entries, so indexed_ must be false before onDay is called again; the same holds for each
// change to all_.
void PlannerStore::forget() {
    all_.clear();
    loaded_.clear();
    indexed_ = false;
}

void PlannerStore::put(const PlannerAppointment& appointment) {
    // An entry with the same id is replaced, and load won't overwrite it later.
    all_.insert(appointment.id, appointment);
    indexed_ = false;
}

void PlannerStore::remove(const QString& id) {
    all_.remove(id);
    indexed_ = false;
}

// Rebuilds the index if anything changed since the last call. An appointment is listed under each
// date it touches, so one from Monday evening to Wednesday morning appears three times; one whose
// end date lies before its start date appears nowhere. The pointers lead into the store and must
// not be kept across a change to it.
const QList<const PlannerAppointment*>& PlannerStore::onDay(const QDate& date) const {
    if (!indexed_) {
        byDay_.clear();
        for (const PlannerAppointment& a : all_)
            for (QDate d = a.start.date(); d.isValid() && d <= a.end.date(); d = d.addDays(1))
                byDay_[d].append(&a);
        for (QList<const PlannerAppointment*>& day : byDay_)
            std::sort(day.begin(), day.end(), [](const auto* x, const auto* y) {
                const qint64 a = wallClock(x->start), b = wallClock(y->start);
                return a != b ? a < b : x->id < y->id;
            });
        indexed_ = true;
    }
    // Static, because the function returns a reference that has to outlive the call.
    static const QList<const PlannerAppointment*> none;
    const auto it = byDay_.constFind(date);
    return it == byDay_.constEnd() ? none : it.value();
}

// Asks the loader only for dates not loaded before, with one call for each run of consecutive
// days: Monday, Tuesday and Thursday become Monday to Tuesday and Thursday to Thursday. Sorting
// and removing duplicates must come first, since the runs are found by comparing neighbours.
// Without a loader nothing is marked, so the dates can still be loaded later.
void PlannerStore::load(QList<QDate> dates) {
    if (!loader_)
        return;
    dates.erase(std::remove_if(dates.begin(), dates.end(),
                               [this](const QDate& d) { return loaded_.contains(d); }),
                dates.end());
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    for (qsizetype i = 0; i < dates.size();) {
        qsizetype j = i;
        while (j + 1 < dates.size() && dates[j].addDays(1) == dates[j + 1])
            ++j;
        // An appointment spanning several days can arrive with more than one range. The copy
        // already held is kept, which also preserves changes made through put.
        for (const PlannerAppointment& a : loader_(dates[i], dates[j]))
            if (!all_.contains(a.id)) {
                all_.insert(a.id, a);
                indexed_ = false;
            }
        // Dates without appointments are marked too, so they aren't asked for again until forget.
        for (qsizetype k = i; k <= j; ++k)
            loaded_.insert(dates[k]);
        i = j + 1;
    }
}

const PlannerAppointment* PlannerStore::find(const QString& id) const {
    const auto it = all_.constFind(id);
    return it == all_.constEnd() ? nullptr : &it.value();
}

void PlannerDayGrid::setLoader(Loader loader) {
    store_.setLoader(std::move(loader));
    reload();
}

// The cell selection stays, as the rows and columns don't change. Only the dates on show are
// fetched again.
void PlannerDayGrid::reload() {
    store_.forget();
    selectedId_.clear();
    loadShown();
    viewport()->update();
}

void PlannerDayGrid::setSchedules(const QList<PlannerSchedule>& schedules) {
    schedules_ = schedules;
    viewport()->update();
}

void PlannerDayGrid::setGranularity(int minutes) {
    granularity_ = std::clamp(minutes, 1, 60);
    // A row number stands for another time under the new granularity, so the old selection is
    // dropped. The scroll range depends on the row count and is set afterwards.
    selectCells(-1, -1, -1, -1);
    updateScrollBars();
    viewport()->update();
}

void PlannerDayGrid::showLinear(const QDate& start, int dayCount, const QString& schedule) {
    comparative_ = false;
    columns_.clear();
    // At least one and at most 31 days are shown, whatever count is passed.
    for (int i = 0; i < std::clamp(dayCount, 1, 31); ++i)
        columns_.push_back({start.addDays(i), schedule});
    rebuild();
}

void PlannerDayGrid::showComparative(const QDate& date, const QStringList& schedules) {
    comparative_ = true;
    columns_.clear();
    for (const QString& s : schedules)
        columns_.push_back({date, s});
    rebuild();
}

// Ends each change of columns. The old cell indices could lie outside the new columns, so they are
// reset before anything reads them.
void PlannerDayGrid::rebuild() {
    anchorRow_ = anchorColumn_ = currentRow_ = currentColumn_ = -1;
    loadShown();
    updateScrollBars();
    viewport()->update();
    Q_EMIT selectionChanged();
}

// The comparative view repeats one date in each column; load removes the duplicates.
void PlannerDayGrid::loadShown() {
    QList<QDate> dates;
    for (const Column& c : columns_)
        dates.append(c.date);
    store_.load(dates);
}

QDate PlannerDayGrid::columnDate(int column) const {
    return column >= 0 && column < columnCount() ? columns_[column].date : QDate();
}

QString PlannerDayGrid::columnSchedule(int column) const {
    return column >= 0 && column < columnCount() ? columns_[column].schedule : QString();
}

QTime PlannerDayGrid::rowStart(int row) const {
    // With 30 minutes a row, row 17 gives 17 * 30 * 60 = 30600 seconds, or 08:30.
    return QTime(0, 0).addSecs(row * granularity_ * 60);
}

// Selects from the anchor (row, column) to the moving end (toRow, toColumn), which may lie above
// or left of it. An anchor outside the grid clears the selection, while a moving end outside is
// pulled to the edge. The four indices are thus either all -1 or all valid.
void PlannerDayGrid::selectCells(int row, int column, int toRow, int toColumn) {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
        anchorRow_ = anchorColumn_ = currentRow_ = currentColumn_ = -1;
    } else {
        anchorRow_ = row;
        anchorColumn_ = column;
        currentRow_ = std::clamp(toRow, 0, rowCount() - 1);
        currentColumn_ = std::clamp(toColumn, 0, columnCount() - 1);
    }
    viewport()->update();
    Q_EMIT selectionChanged();
}

int PlannerDayGrid::selectionFirstColumn() const {
    return std::min(anchorColumn_, currentColumn_);
}

int PlannerDayGrid::selectionLastColumn() const {
    return std::max(anchorColumn_, currentColumn_);
}

QDateTime PlannerDayGrid::selectionStart() const {
    if (!hasSelection())
        return {};
    return QDateTime(columnDate(selectionFirstColumn()),
                     rowStart(std::min(anchorRow_, currentRow_)));
}

// The end is the last second of the bottom row, not the start of the next. With 30 minutes a row,
// rows 16 to 17 run from 08:00:00 to 08:59:59. An appointment with that end stays in row 17 (32399
// / 1800), while an end of 09:00:00 would reach into row 18.
QDateTime PlannerDayGrid::selectionEnd() const {
    if (!hasSelection())
        return {};
    const int last = std::max(anchorRow_, currentRow_);
    return QDateTime(columnDate(selectionLastColumn()), rowStart(last))
        .addSecs(granularity_ * 60 - 1);
}

const PlannerAppointment* PlannerDayGrid::appointment(const QString& id) const {
    return store_.find(id);
}

void PlannerDayGrid::putAppointment(const PlannerAppointment& appointment) {
    store_.put(appointment);
    viewport()->update();
}

void PlannerDayGrid::removeAppointment(const QString& id) {
    store_.remove(id);
    if (selectedId_ == id)
        selectedId_.clear();
    viewport()->update();
}

void PlannerDayGrid::selectAppointment(const QString& id) {
    // An id the store doesn't know clears the selected appointment.
    selectedId_ = store_.find(id) ? id : QString();
    viewport()->update();
    Q_EMIT selectionChanged();
}

QList<const PlannerAppointment*> PlannerDayGrid::columnAppointments(int column) const {
    QList<const PlannerAppointment*> list;
    for (const Box& b : boxes(column))
        list.append(b.appointment);
    return list;
}

// Places the appointments of one column: first the rows each covers on that day, then the lanes
// that keep overlapping ones apart. Lanes are counted in rows, so two appointments that share a
// row sit side by side even if their times don't meet.
QList<PlannerDayGrid::Box> PlannerDayGrid::boxes(int column) const {
    QList<Box> list;
    if (column < 0 || column >= columnCount())
        return list;
    const Column& c = columns_[column];
    const qint64 dayStart = c.date.toJulianDay() * 86400;
    for (const PlannerAppointment* p : store_.onDay(c.date)) {
        const PlannerAppointment& a = *p;
        if (a.schedule != c.schedule)
            continue;
        // Times are clipped to the column's day. For an appointment from 22:00 the day before to
        // 10:00, from is raised from -7200 to 0 and to is 36000, which gives rows 0 to 20 at 30
        // minutes a row. An end before the start still yields one row.
        const qint64 from = std::max<qint64>(0, wallClock(a.start) - dayStart);
        const qint64 to = std::min<qint64>(24 * 3600 - 1, wallClock(a.end) - dayStart);
        const int step = granularity_ * 60;
        list.append(
            {&a, 0, 1, static_cast<int>(from / step), static_cast<int>(std::max(from, to) / step)});
    }
    // The lane search below needs the boxes in order of first row; the id keeps the order of equal
    // ones fixed between calls.
    std::sort(list.begin(), list.end(), [](const Box& x, const Box& y) {
        return x.firstRow != y.firstRow ? x.firstRow < y.firstRow
                                        : x.appointment->id < y.appointment->id;
    });
    // Overlapping boxes take lanes side by side; a group of overlaps shares its lane count.
    QList<int> laneEnds;
    // laneEnds holds the last row taken in each lane of the current group. Boxes on rows 0-3, 2-5
    // and 4-6 get lanes 0, 1 and 0, as lane 0 is free again after row 3, and all three share a
    // count of 2. A box starting at row 7 lies past groupEnd and opens a new group.
    qsizetype groupStart = 0;
    int groupEnd = -1;
    auto closeGroup = [&](qsizetype upTo) {
        for (qsizetype k = groupStart; k < upTo; ++k)
            list[k].lanes = static_cast<int>(laneEnds.size());
    };
    for (qsizetype i = 0; i < list.size(); ++i) {
        Box& b = list[i];
        if (b.firstRow > groupEnd) {
            closeGroup(i);
            laneEnds.clear();
            groupStart = i;
        }
        int lane = 0;
        while (lane < laneEnds.size() && laneEnds[lane] >= b.firstRow)
            ++lane;
        if (lane == laneEnds.size())
            laneEnds.append(b.lastRow);
        else
            laneEnds[lane] = b.lastRow;
        b.lane = lane;
        groupEnd = std::max(groupEnd, b.lastRow);
    }
    // No later box closes the last group, so it gets its lane count here.
    closeGroup(list.size());
    return list;
}

int PlannerDayGrid::columnWidth() const {
    // Avoids a division by zero when no columns are shown.
    const int n = std::max(1, columnCount());
    return std::max(40, (viewport()->width() - kHeaderWidth) / n);
}

// The result is in viewport coordinates with the scroll offset taken off, so it may lie outside
// the visible part.
QRect PlannerDayGrid::cellRect(int row, int column) const {
    const int top = kHeaderHeight + row * kRowHeight - verticalScrollBar()->value();
    return QRect(kHeaderWidth + column * columnWidth(), top, columnWidth(), kRowHeight);
}

QRect PlannerDayGrid::appointmentRect(int column, const QString& id) const {
    for (const Box& b : boxes(column)) {
        if (b.appointment->id != id)
            continue;
        const QRect first = cellRect(b.firstRow, column);
        // Each lane gets an equal share of the column, and the box is drawn in by a pixel on each
        // side.
        const int w = first.width() / b.lanes;
        return QRect(first.left() + b.lane * w, first.top(), w,
                     (b.lastRow - b.firstRow + 1) * kRowHeight)
            .adjusted(1, 1, -1, -1);
    }
    return {};
}

// Returns false on the headers and outside the cells. row and column may then be untouched or out
// of range, so they may be used only after true.
bool PlannerDayGrid::cellAt(const QPoint& point, int& row, int& column) const {
    if (point.x() < kHeaderWidth || point.y() < kHeaderHeight)
        return false;
    column = (point.x() - kHeaderWidth) / columnWidth();
    row = (point.y() - kHeaderHeight + verticalScrollBar()->value()) / kRowHeight;
    return column < columnCount() && row < rowCount();
}

QString PlannerDayGrid::appointmentAt(const QPoint& point) const {
    int row = 0, column = 0;
    if (!cellAt(point, row, column))
        return {};
    for (const Box& b : boxes(column))
        if (appointmentRect(column, b.appointment->id).contains(point))
            return b.appointment->id;
    return {};
}

QString PlannerDayGrid::hintAt(const QPoint& point) const {
    const PlannerAppointment* a = appointment(appointmentAt(point));
    return a ? a->text : QString();
}

void PlannerDayGrid::updateScrollBars() {
    const int total = kHeaderHeight + rowCount() * kRowHeight;
    // At the largest value the last row ends at the bottom of the viewport; a grid that fits gets
    // a range of zero.
    verticalScrollBar()->setRange(0, std::max(0, total - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(kRowHeight);
}

void PlannerDayGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// Serves both screen and print: firstRow is drawn directly below the header at top, and lastRow is
// included. Printing leaves out both kinds of selection. The boxes come after all the cells, whose
// fill would otherwise cover them.
void PlannerDayGrid::paintGrid(QPainter& p, int firstRow, int lastRow, int top, int width,
                               bool printing) const {
    const int n = std::max(1, columnCount());
    const int cw = std::max(1, (width - kHeaderWidth) / n);
    p.setPen(Qt::black);
    // The column headers: the date, and the schedule's caption where they differ by schedule.
    for (int c = 0; c < columnCount(); ++c) {
        QString caption = QLocale().toString(columns_[c].date, QLocale::ShortFormat);
        // The comparative view shows the caption in place of the date, a print of the linear view
        // shows the date followed by the caption, and the linear view on screen the date alone.
        for (const PlannerSchedule& s : schedules_)
            if (s.key == columns_[c].schedule && (comparative_ || printing))
                caption = comparative_ ? s.caption : caption + QStringLiteral(" ") + s.caption;
        const QRect r(kHeaderWidth + c * cw, top, cw, kHeaderHeight);
        p.drawRect(r);
        p.drawText(r, Qt::AlignCenter, caption);
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        const int y = top + kHeaderHeight + (row - firstRow) * kRowHeight;
        const QTime t = rowStart(row);
        const QRect header(0, y, kHeaderWidth, kRowHeight);
        p.drawRect(header);
        p.drawText(header, Qt::AlignCenter, t.toString(QStringLiteral("HH:mm")));
        for (int c = 0; c < columnCount(); ++c) {
            const QRect r(kHeaderWidth + c * cw, y, cw, kRowHeight);
            const bool selected = !printing && hasSelection() && c >= selectionFirstColumn() &&
                                  c <= selectionLastColumn() &&
                                  row >= std::min(anchorRow_, currentRow_) &&
                                  row <= std::max(anchorRow_, currentRow_);
            p.fillRect(r, selected ? kSelected : workHour(t) ? kWorkHours : QColor(Qt::white));
            p.drawRect(r);
        }
    }
    for (int c = 0; c < columnCount(); ++c)
        for (const Box& b : boxes(c)) {
            if (b.lastRow < firstRow || b.firstRow > lastRow)
                continue;
            // A box is cut to the rows being drawn, so one that crosses a page break continues on
            // the next page with its text repeated.
            const int from = std::max(b.firstRow, firstRow);
            const int to = std::min(b.lastRow, lastRow);
            const int w = cw / b.lanes;
            const QRect r = QRect(kHeaderWidth + c * cw + b.lane * w,
                                  top + kHeaderHeight + (from - firstRow) * kRowHeight, w,
                                  (to - from + 1) * kRowHeight)
                                .adjusted(1, 1, -1, -1);
            p.fillRect(r, b.appointment->id == selectedId_ && !printing ? kSelected : kBox);
            p.drawRect(r);
            p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       b.appointment->text);
        }
}

void PlannerDayGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const int offset = verticalScrollBar()->value();
    const int firstRow = std::max(0, offset / kRowHeight);
    const int lastRow = std::min(rowCount() - 1, (offset + viewport()->height()) / kRowHeight);
    // paintGrid starts at a whole row, so the scrolled part of that row is taken off here. Cells
    // then land where cellRect puts them, which hit testing relies on.
    p.translate(0, -(offset % kRowHeight));
    paintGrid(p, firstRow, lastRow, 0, viewport()->width(), false);
}

// rowsPerPage must be positive, as the loop advances by it. With 48 rows and 20 a page, the pages
// hold rows 0-19, 20-39 and 40-47. The scale only shrinks: a page 1000 high that needs 2000 is
// drawn at 0.5, and the width is divided by the scale so that the grid still spans the page.
void PlannerDayGrid::print(QPagedPaintDevice* device, int rowsPerPage) const {
    QPainter p(device);
    const QRect page(0, 0, device->width(), device->height());
    const int height = kHeaderHeight + rowsPerPage * kRowHeight;
    const double scale = std::min(1.0, page.height() / double(height));
    p.scale(scale, scale);
    for (int first = 0; first < rowCount(); first += rowsPerPage) {
        if (first > 0)
            device->newPage();
        paintGrid(p, first, std::min(rowCount(), first + rowsPerPage) - 1, 0,
                  static_cast<int>(page.width() / scale), true);
    }
}

void PlannerDayGrid::mousePressEvent(QMouseEvent* event) {
    setFocus();
    int row = 0, column = 0;
    if (event->button() != Qt::LeftButton || !cellAt(event->position().toPoint(), row, column))
        return;
    // Set before selectCells, which emits selectionChanged, so that receivers see the new
    // appointment and the new cell together. A free cell clears the appointment.
    selectedId_ = appointmentAt(event->position().toPoint());
    selectCells(row, column, row, column);
}

// A drag extends the cell selection only: appointments are neither moved nor resized.
void PlannerDayGrid::mouseMoveEvent(QMouseEvent* event) {
    int row = 0, column = 0;
    if (!(event->buttons() & Qt::LeftButton) || !hasSelection() ||
        !cellAt(event->position().toPoint(), row, column))
        return;
    selectedId_.clear();
    // The anchor of the press stays and only the other end follows the pointer. Outside the cells
    // the selection keeps its last extent.
    selectCells(anchorRow_, anchorColumn_, row, column);
}

void PlannerDayGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    int row = 0, column = 0;
    if (event->button() != Qt::LeftButton || !cellAt(event->position().toPoint(), row, column))
        return;
    selectedId_ = appointmentAt(event->position().toPoint());
    // The id is empty on a free cell; the press before the double click has already selected that
    // cell.
    Q_EMIT doubleClicked(selectedId_);
}

void PlannerDayGrid::keyPressEvent(QKeyEvent* event) {
    int dr = 0, dc = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        dr = -1;
        break;
    case Qt::Key_Down:
        dr = 1;
        break;
    case Qt::Key_Left:
        dc = -1;
        break;
    case Qt::Key_Right:
        dc = 1;
        break;
    default:
        // Typing writes nothing into the grid.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // The first arrow key only selects the top left cell. Without columns there is still no
    // selection after that, so the clamps below never run with an upper bound of -1.
    if (!hasSelection()) {
        selectCells(0, 0, 0, 0);
        return;
    }
    const int row = std::clamp(currentRow_ + dr, 0, rowCount() - 1);
    const int column = std::clamp(currentColumn_ + dc, 0, columnCount() - 1);
    selectedId_.clear();
    if (event->modifiers() & Qt::ShiftModifier)
        selectCells(anchorRow_, anchorColumn_, row, column);
    else
        selectCells(row, column, row, column);
    // The grid follows the moved cell.
    QScrollBar* bar = verticalScrollBar();
    // Scrolls just far enough to show the whole row. If rows were 20 high and 400 were visible,
    // moving to row 25 from the top would give 500 + 20 - 400 = 120.
    const int top = row * kRowHeight;
    const int shown = viewport()->height() - kHeaderHeight;
    if (top < bar->value())
        bar->setValue(top);
    else if (top + kRowHeight > bar->value() + shown)
        bar->setValue(top + kRowHeight - shown);
}

bool PlannerDayGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = hintAt(help->pos());
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

PlannerCalendarView::PlannerCalendarView(PlannerStore& store, bool month, QWidget* parent)
    : QWidget(parent), store_(store), month_(month), date_(QDate::currentDate()) {}

QStringList PlannerCalendarView::dayInitials() {
    return {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("W"),
            QStringLiteral("T"), QStringLiteral("F"), QStringLiteral("S")};
}

// A hidden view only remembers the date and schedules. showEvent calls this again once the view is
// visible, and the loading happens then.
void PlannerCalendarView::showDate(const QDate& date, const QStringList& schedules) {
    date_ = date;
    schedules_ = schedules;
    if (isVisible()) {
        QList<QDate> dates;
        for (QDate d = firstDate(); d <= lastDate(); d = d.addDays(1))
            dates.append(d);
        store_.load(dates);
    }
    update();
}

// Weeks start on Sunday, as the day initials read.
QDate PlannerCalendarView::firstDate() const {
    // Qt counts Monday as 1 and Sunday as 7, so the remainder by 7 is the number of days since
    // Sunday. A month that begins on a Wednesday starts three days earlier.
    const QDate from = month_ ? QDate(date_.year(), date_.month(), 1) : date_;
    return from.addDays(-(from.dayOfWeek() % 7));
}

QDate PlannerCalendarView::lastDate() const {
    // The month view spans six weeks: up to 6 leading days and 31 days of the month make 37, more
    // than five weeks hold.
    return firstDate().addDays(month_ ? 41 : 6);
}

// A negative most means no limit. Only lines of the chosen schedules count towards it, in the
// order of start time that onDay gives.
QStringList PlannerCalendarView::dayLines(const QDate& date, qsizetype most) const {
    QStringList lines;
    for (const PlannerAppointment* a : store_.onDay(date)) {
        if (most >= 0 && lines.size() >= most)
            break;
        if (schedules_.contains(a->schedule))
            lines << a->start.time().toString(QStringLiteral("HH:mm")) + u' ' + a->text;
    }
    return lines;
}

void PlannerCalendarView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showDate(date_, schedules_);
}

void PlannerCalendarView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int weeks = month_ ? 6 : 1;
    const int w = width() / 7;
    const int header = PlannerDayGrid::kHeaderHeight;
    const int h = (height() - header) / weeks;
    const QStringList initials = dayInitials();
    for (int c = 0; c < 7; ++c) {
        const QRect r(c * w, 0, w, header);
        p.drawRect(r);
        p.drawText(r, Qt::AlignCenter, initials[c]);
    }
    const int lineHeight = p.fontMetrics().height();
    // The date runs on from cell to cell across the week rows, beginning at the Sunday that
    // firstDate returns.
    QDate d = firstDate();
    for (int row = 0; row < weeks; ++row)
        for (int c = 0; c < 7; ++c, d = d.addDays(1)) {
            const QRect r(c * w, header + row * h, w, h);
            p.fillRect(r, month_ && d.month() != date_.month() ? QColor(240, 240, 240)
                                                               : QColor(Qt::white));
            p.drawRect(r);
            p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignTop,
                       QString::number(d.day()));
            int y = r.top() + lineHeight;
            // Lines as far as the cell holds them.
            for (const QString& line : dayLines(d, (r.bottom() - y) / lineHeight)) {
                p.drawText(QRect(r.left() + 2, y, r.width() - 4, lineHeight),
                           Qt::AlignLeft | Qt::AlignVCenter,
                           p.fontMetrics().elidedText(line, Qt::ElideRight, r.width() - 4));
                y += lineHeight;
            }
        }
}

} // namespace ormo::ui
