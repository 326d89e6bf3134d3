#pragma once

#include <QAbstractScrollArea>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

class QPagedPaintDevice;

namespace ormo::ui {

// An appointment as the planner shows it, filed under one schedule by its key. Its start and
// end are read by their date and time as they are written, whatever their time zone.
struct PlannerAppointment {
    QString id;
    QDateTime start;
    QDateTime end;
    QString text;
    bool reminder = false;
    int leadMinutes = 0;
    QString schedule;
};

// A person's (or any owner's) schedule: its key and the caption its columns are headed by.
struct PlannerSchedule {
    QString key;
    QString caption;
};

// The appointments a planner's views share: loaded period by period through the owner's loader,
// an appointment already held keeping what it holds.
class PlannerStore {
public:
    // Called for every period a view comes to show and was not loaded yet.
    using Loader = std::function<QList<PlannerAppointment>(const QDate& first, const QDate& last)>;

    void setLoader(Loader loader) { loader_ = std::move(loader); }
    void forget(); // nothing loaded, nothing held
    // Each run of consecutive dates among Dates not loaded yet is loaded as one period.
    void load(QList<QDate> dates);
    const PlannerAppointment* find(const QString& id) const;
    void put(const PlannerAppointment& appointment);
    void remove(const QString& id);
    const QHash<QString, PlannerAppointment>& all() const { return all_; }
    // The appointments held that touch the date, by start and id: what a day's column or cell
    // draws, found without going through every appointment held.
    const QList<const PlannerAppointment*>& onDay(const QDate& date) const;

private:
    Loader loader_;
    QHash<QString, PlannerAppointment> all_;
    QSet<QDate> loaded_;
    // The appointments by day, made at the first onDay after a change.
    mutable QHash<QDate, QList<const PlannerAppointment*>> byDay_;
    mutable bool indexed_ = false;
};

// The day grid of a planner: a row per Granularity minutes of the day under 24-hour headers, the
// working hours 08:00 to 17:00 in yellow, and a column per day of one schedule (linear) or per
// schedule on one date (comparative). Appointments show as boxes with their text, overlapping
// ones side by side, the text also as the hint. The grid only shows: dragging, resizing or typing
// changes no appointment. Cells are selected by the mouse or by the arrow keys (Shift extends);
// a double click is reported with the appointment under it, if any.
class PlannerDayGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    using Loader = PlannerStore::Loader;

    explicit PlannerDayGrid(QWidget* parent = nullptr);

    // The loader of the periods the grid and the views sharing its store show.
    void setLoader(Loader loader);
    PlannerStore& store() { return store_; }
    // Forgets what was loaded and loads the shown period anew (the owner's filter changed).
    void reload();
    void setSchedules(const QList<PlannerSchedule>& schedules);
    const QList<PlannerSchedule>& schedules() const { return schedules_; }

    // 60, 30, 20, 15, 10, 5 or 1.
    void setGranularity(int minutes);
    int granularity() const { return granularity_; }
    // DayCount days from Start of one schedule.
    void showLinear(const QDate& start, int dayCount, const QString& schedule);
    // One date, the schedules side by side.
    void showComparative(const QDate& date, const QStringList& schedules);
    bool comparative() const { return comparative_; }

    int rowCount() const { return 24 * 60 / granularity_; }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    QDate columnDate(int column) const;
    QString columnSchedule(int column) const;
    QTime rowStart(int row) const;

    // The cells from (Row, Column) to (ToRow, ToColumn); -1 rows clear the selection.
    void selectCells(int row, int column, int toRow, int toColumn);
    bool hasSelection() const { return anchorRow_ >= 0; }
    int selectionFirstColumn() const;
    int selectionLastColumn() const;
    // Start of the first selected row on the first column's date; start of the last selected
    // row plus one row less a second on the last column's date.
    QDateTime selectionStart() const;
    QDateTime selectionEnd() const;

    // The appointments held, by their id.
    const PlannerAppointment* appointment(const QString& id) const;
    void putAppointment(const PlannerAppointment& appointment); // added or replaced
    void removeAppointment(const QString& id);
    QString selectedAppointment() const { return selectedId_; }
    void selectAppointment(const QString& id);
    // The appointments of one column, in the order their boxes are laid out.
    QList<const PlannerAppointment*> columnAppointments(int column) const;
    // The box of an appointment in a column, in viewport coordinates (empty when not shown).
    QRect appointmentRect(int column, const QString& id) const;
    // What the hint at the viewport point shows.
    QString hintAt(const QPoint& point) const;
    QRect cellRect(int row, int column) const;

    // Prints the grid as it is set: RowsPerPage rows a page, every column on the page's width.
    void print(QPagedPaintDevice* device, int rowsPerPage) const;

    static constexpr int kHeaderWidth = 48;
    static constexpr int kHeaderHeight = 22;
    static constexpr int kRowHeight = 20;

Q_SIGNALS:
    // A double click on a cell (Id empty) or on an appointment.
    void doubleClicked(const QString& id);
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Column {
        QDate date;
        QString schedule;
    };
    struct Box {
        const PlannerAppointment* appointment;
        int lane;
        int lanes;
        int firstRow;
        int lastRow;
    };
    void rebuild();
    void loadShown();
    void updateScrollBars();
    QList<Box> boxes(int column) const;
    int columnWidth() const;
    bool cellAt(const QPoint& point, int& row, int& column) const;
    QString appointmentAt(const QPoint& point) const;
    void paintGrid(QPainter& p, int firstRow, int lastRow, int top, int width, bool printing) const;

    PlannerStore store_;
    QList<PlannerSchedule> schedules_;
    std::vector<Column> columns_;
    int granularity_ = 30;
    bool comparative_ = false;
    int anchorRow_ = -1, anchorColumn_ = -1, currentRow_ = -1, currentColumn_ = -1;
    QString selectedId_;
};

// The week (seven days) or the month (six weeks from the week of its first day) of the given
// schedules, days headed by their initials from Sunday; each day lists its appointments' start
// times and texts as far as they fit. It reads the store of a day grid and only shows.
class PlannerCalendarView : public QWidget {
    Q_OBJECT
public:
    PlannerCalendarView(PlannerStore& store, bool month, QWidget* parent = nullptr);

    void showDate(const QDate& date, const QStringList& schedules);
    QDate firstDate() const;
    QDate lastDate() const;
    // What the day's cell lists: "hh:mm text" of each appointment touching the day, by start;
    // the first Most of them only when Most is not negative.
    QStringList dayLines(const QDate& date, qsizetype most = -1) const;
    static QStringList dayInitials();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    PlannerStore& store_;
    bool month_;
    QDate date_;
    QStringList schedules_;
};

} // namespace ormo::ui
