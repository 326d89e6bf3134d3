#pragma once

#include "platform/db/background_work.h"
#include "platform/db/query.h"
#include "platform/report/page_source.h"
#include "platform/report/report.h"
#include "platform/report_data/data_set.h"
#include "reporting/windows/result_grid.h"

#include <QDialog>
#include <QVariantMap>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTimer;

namespace ormo::report {
class PageView;
class PreviewPages;
} // namespace ormo::report

namespace ormo::reporting {

// The pattern every report window follows, in one of two shapes.
//
// Filter pages: page "Filitre" with the filter fields, " Sıralama " and "Rapor", "Çık",
// "Filitre Temizle"; page "Rapor" with the result grid, "Raporla", "Tasarla", "Aktar", "Çık"
// and the " Rapor Şablonu " combo with "Düzenle". A concrete window states its filters (added
// to filterForm()), its query, its variables and its kind. The grid reads the query through the
// shared grid model: a page at a time when the query names its key, else whole.
//
// Live preview: the window's own parameters above the pages (parameterRow()), a first page
// with the prepared report, which every build and every change of layout prepares again, the
// window's own pages after it, and "Rapor Şablonu" with "Yazdır", "Tasarla", "Aktar", "Çıkış"
// below. A concrete window states its parameters, the rows it shows (showRows()) and the data
// sets of its layouts (prepareReport()).
//
// Both shapes build in the same steps: parametersComplete(), fillWorkTable(), the result; the
// layouts come from layoutChoices() and load through loadLayout(). A filter-page window whose
// build takes long states it as offThreadBuild(): the build then runs on a connection of its
// own off the window's thread, where a second connection reaches the company, the grid box
// saying that the rows are being prepared while the window answers; the rows are listed once
// it is done.
class ReportWindow : public QDialog {
    Q_OBJECT
public:
    struct QueryParts {
        QString select; // "SELECT ... "
        // What the grid reads, where it shows fewer fields than printing and "Aktar" carry
        // (select): a select of those fields, in the select's order, over the same FROM. Empty:
        // the select. Printing and "Aktar" then read the select on their own, in the grid's order.
        QString gridSelect = {};
        QString from;           // "FROM ... "
        QStringList conditions; // joined with AND; empty fields add nothing
        QVariantMap parameters; // bound by name
        QString orderBy;        // "" or "ORDER BY ..."
        // The record key that makes the order total (a field of the first table of the FROM):
        // the grid then reads the rows as it shows them. Without it they are read whole.
        QString key = {};
        // FROM and WHERE of the same rows, the condition one the engine reads over its own
        // index, where the conditions above are written for the order's index (a period kept
        // out of the date's): the grid names its fields from one of these rows, any, found at
        // once, where the order's conditions had the engine walk the table up to one. Empty:
        // from and conditions above.
        QString anyRowSource = {};
        // FROM and WHERE of the same rows that the grid counts them over, where `from` has its
        // first table walked over the order's index: a count there walks that index up to the
        // last row it counts, past every row of the index the conditions leave out. Empty: from
        // and conditions above.
        QString countSource = {};
        // Values of the conditions that are read from the database before the rows (a period's
        // first and last key, say), into `parameters`: run once before the rows are read, on the
        // connection that reads them, off the window's thread where the build or the first page
        // is. None: every value is at hand.
        std::function<void(ormo::db::Connection&, QVariantMap&)> readValues = {};
        // The first rows are shown before the rest are counted, where the first page is read
        // off the window's thread: the rest are counted on a thread of their own once they are
        // shown. For a condition that the order's index does not hold, which a count must ask
        // of every row of the order while the first page stops at its first rows.
        bool countAfterFirstRows = false;
        // A select of rows read before every row of the select, where they are read whole
        // (rowsOf): rows the select's tables do not hold that its order puts first (a report's
        // carry-over, kept in its work table), of the same columns.
        QString rowsBefore = {};
        // Printing and "Aktar" read the rows whole in one walk (ListQuery::setReadAsOneRange):
        // the select joins sums grouped over every row of other tables, which each range of the
        // order, or each slice, would group again whole.
        bool readAsOneRange = false;
    };
    struct Ordering {
        QString caption;
        QString orderBy;
    };
    struct LayoutChoice {
        QString caption; // what the combo shows
        QString name;    // what loadLayout() is given
    };
    struct Shape {
        QString caption;
        int kind = 0; // the kind of the catalogue's layouts
        bool livePreview = false;
        QString previewCaption = {}; // the caption of the live preview's page
        QString placement = {};      // the section that keeps the window's placement, or none
    };

    // Filter pages, freed when closed.
    ReportWindow(const QString& caption, int kind, QWidget* parent = nullptr);
    explicit ReportWindow(const Shape& shape, QWidget* parent = nullptr);
    ~ReportWindow() override;

    int reportKind() const { return kind_; }
    // Windows with a " Rapor Tipi " choice change the kind; the layout list follows.
    void setReportKind(int kind);

    // Every row of the last build listed so far (every row once a build that brings in its rows
    // in parts has them all). When the grid reads on demand, its rows are read a slice at a time
    // as they are reached, a few slices held.
    const ormo::report::DataSet& result() const;
    // Every row of the last build, the rest brought in first, as printing and "Aktar" read them.
    const ormo::report::DataSet& everyRow() {
        readEveryRow();
        return result();
    }
    // Whether a build started off the window's thread has not listed its rows yet. result(),
    // everyRow(), resultRowCount(), resultColumns(), printing and "Aktar" wait for it.
    bool building() const;
    // Whether the first page of a further grid (listIntoOffThread) is still being read.
    bool listingFurther() const;
    // What the grid shows of the last build, without reading its rows.
    int resultRowCount() const;
    QStringList resultColumns() const;
    ormo::report::Report& report() { return FrRapor; }
    // The pages of the report the live preview shows, as "Yazdır" prints them: every row in and
    // every page counted now if the preview is still at it, each page laid out as it is taken.
    const ormo::report::PageSource& prepared();
    // Live preview: the pages it shows now (the first while the rest is brought in, then those
    // counted so far, each laid out as it is shown), and whether every row is in and every page
    // counted.
    const ormo::report::PageSource& shownPages() const;
    bool laidOut() const;

    // Both shapes.
    QTabWidget* Sayfalar;
    QGroupBox* Rapors;
    QComboBox* Rapcombo;
    QPushButton* BTasarla;
    QPushButton* Baktar;
    QPushButton* BCikis;
    // Filter pages only.
    QWidget* Sayfa1 = nullptr;
    QWidget* Sayfa2 = nullptr;
    QGroupBox* RSiralama = nullptr;
    QPushButton* BSonra = nullptr;
    QPushButton* BFilTemizle = nullptr;
    QGroupBox* Gridgrup = nullptr;
    QTableView* RxRapor = nullptr;
    QGroupBox* GRapbut = nullptr;
    QPushButton* Bonizle = nullptr;
    QPushButton* BCikis2 = nullptr;
    QPushButton* BDuzenle = nullptr;
    QPushButton* BGeri = nullptr; // layouts chosen in the catalogue window only
    // Live preview only.
    QWidget* Onizleme = nullptr;
    ormo::report::PageView* Raponizle = nullptr;
    QPushButton* BYazdir = nullptr;

    void BSonraClick();         // build the result
    void BonizleClick();        // preview
    void BYazdirClick();        // print the prepared report
    void BTasarlaClick();       // designer
    virtual void BaktarClick(); // export
    void BDuzenleClick();       // layout catalogue
protected:
    // Live preview: the report prepared again from the loaded layout and shown.
    void showReport();

    // What a concrete window states.
    virtual QueryParts buildQuery() { return {}; }
    virtual QString gridTitle() const { return {}; }  // " <title> (n Kayıt) "
    virtual QString exportName() const { return {}; } // proposed file name of "Aktar"
    virtual void clearFilters() {}
    // False, after telling the user, when the parameters cannot be built on.
    virtual bool parametersComplete() { return true; }
    // Fills the work table the result reads; an engine error is told and what was written stays.
    virtual void fillWorkTable() {}
    // A result built in memory rather than read by a query: true, the rows in Rows.
    virtual bool builtRows(ormo::report::DataSet& /*Rows*/) { return false; }
    // A build that may run off the window's thread. The window reads its filters into it (and
    // states its query, buildQuery()) on its own thread; `work` then runs over the connection it
    // is given and touches no widget: it writes the work table the query reads, or gives the
    // rows built in memory (true, the rows in Rows). No work: the query's read alone is the
    // build. The result is read whole there too when the query cannot be read in slices, or
    // when `readWhole` says every slice of it would repeat the slow part (it groups the
    // movements in a subquery).
    using BuildWork = std::function<bool(ormo::db::Connection&, ormo::report::DataSet& Rows)>;
    struct OffThreadBuild {
        BuildWork work = {};
        bool readWhole = false;
        // Runs over the same connection before `work`, outside the transaction the work runs
        // in: the seat's work tables the work fills emptied at once there (inside a transaction
        // the server empties a table row by row and then fills it row by row, every index
        // placed at each row, where an emptied table is loaded in bulk).
        std::function<void(ormo::db::Connection&)> before = {};
        // The query names what `work` writes (the rows of a first part, found once written):
        // it is stated once the work is done, and its first page read on the window's thread.
        bool queryAfterWork = false;
        // The query reads nothing `work` writes: its first page is read on a connection of its
        // own while the work runs, where one reaches the company, rather than after it.
        bool firstPageBeside = false;
    };
    // The build of a long report whose `work` writes the first part of its rows into the work
    // table `table` (qualified): the report before emptied at once, before the part's
    // transaction, and the query, which keeps to the rows of the first part, stated once they
    // are written.
    static OffThreadBuild firstPartOffThread(const QString& table, BuildWork work);
    // None: the build runs on the window's thread (fillWorkTable(), builtRows()).
    virtual std::optional<OffThreadBuild> offThreadBuild() { return std::nullopt; }
    // A build on the window's thread whose query is read in slices: true, the grid's first page
    // (its fields' row, the rows counted at once, the first slice) is read off the window's
    // thread as a build there is, after fillWorkTable(); the report page shows at once.
    virtual bool firstPageOffThread() const { return false; }
    // Live preview: the window's rows after each build.
    virtual void showRows() {}
    // Filter pages: after each build has listed the result (the grid's captions, columns).
    virtual void resultShown() {}
    // A build may bring in only the first rows of a long result (fillWorkTable), rowsComplete()
    // false: the grid lists them, or the live preview lays out the report's first page from
    // them; the grid is listed again, or the report shown again, once every row is in. moreRows()
    // brings in the next part of the rest, short enough for the window to answer keys and
    // scrolling between two parts: the window calls it from its event loop once it has shown
    // that page, or over and over when every page or row is asked for. rowsComplete() is true
    // once the last part is in, and after a part that failed.
    virtual bool rowsComplete() const { return true; }
    virtual void moreRows() {}
    // A step that writes the next part of the rest over the connection given, on a thread and a
    // connection of its own while the window answers, and says whether every row is in; the
    // window lists them once the last part is committed. `all`: every row left in one go, as
    // restOfRows() (printing or an export waits for them). The step may touch only what the
    // window leaves alone meanwhile: the window reads rowsComplete() and the rows again only
    // once the step has stopped. Empty (the default), or where no second connection reaches the
    // company: moreRows() brings the rest in on the window's thread, a part a turn.
    using RestStep = std::function<bool(ormo::db::Connection&, bool all)>;
    virtual RestStep restStep() { return {}; }
    // The rest at once, when printing, an export or a preview of every page needs every row:
    // part after part unless the window can bring it in faster in one go.
    virtual void restOfRows() {
        while (!rowsComplete())
            moreRows();
    }
    // Where the rest of a build's rows is still to be written: a select of every row the build
    // will hold, read from the company as it stands now (its order in orderBy, closed by its
    // key), which printing and "Aktar" read at once (over ranges of the order side by side where
    // the rows are many) while the rest goes on being written for the grid. None (the default):
    // they wait for the rest.
    virtual std::optional<QueryParts> unbuiltRows() { return std::nullopt; }
    // Whether the rows everyRow() read last were those of unbuiltRows(): the further data sets
    // printed beside them are to be read so too.
    bool readUnbuilt() const { return readUnbuilt_; }
    // The rest of the rows brought in at once, listed and the report shown on them (nothing
    // when every row is in).
    void finishRows();
    // Report variables after the shared ones (company, user, KayitSayisi): dates, totals.
    virtual void setVariables(ormo::report::Report&) {}
    // Further data sets or row hooks of the window's layouts.
    virtual void prepareReport(ormo::report::Report&) {}
    // The layouts offered: by default the catalogue's layouts of the kind, named by caption.
    virtual std::vector<LayoutChoice> layoutChoices() const;
    // Loads a layout into report(); false, after telling the user, when there is none.
    virtual bool loadLayout(const QString& name);
    // Once, when the window is first shown (live preview: before the first layout is chosen).
    virtual void firstShown() {}
    // F10 on a code or name field: open the picker. Nothing by default.
    virtual void pickFor(QWidget*) {}
    virtual QString captionFor(const QString& field) const { return field; }
    QStringList dateColumns_;

    QFormLayout* filterForm() const { return filters_; }
    QHBoxLayout* parameterRow() const { return parameters_; }
    // Live preview: the row of buttons below the pages, for a window's own buttons.
    QHBoxLayout* buttonRow() const { return buttons_; }
    void setOrderings(const std::vector<Ordering>& orderings);
    QString chosenOrder() const;
    // The place of the chosen ordering in those set, 0 the first.
    int chosenOrderIndex() const;
    // Call after adding the filter fields: keys, colours and the first focus.
    void finishFilters();
    // Filter pages whose layouts are chosen in the catalogue window rather than a
    // " Rapor Şablonu " combo: "İleri", "Önizle" and "Geri" (back to the filters); "Önizle"
    // and "Tasarla" load the layout picked there.
    void chooseLayoutsInCatalogue();
    // The report page's own widgets: one in the grid box's place (tabs that then hold the grid
    // box, say), or one under the grid box with its share of the height.
    void replaceGridBox(QWidget* widget);
    void addUnderGridBox(QWidget* widget, int stretch);
    // The grid route of "Aktar": the user chooses type and file, the grid is written under the
    // title and opened. The written file, or empty.
    QString exportGrid(const QTableView& grid, const QString& title);
    // A further grid of the window over a select of its own (the work table's rows under a
    // condition), read through the shared grid model as the view shows it when parts.key names
    // the key that makes the order total, else whole. The order is parts.orderBy or the chosen
    // one.
    void listInto(QTableView& view, const QueryParts& parts);
    // The same with the grid's first page (its fields' row, the rows counted at once, the first
    // slice) read off the window's thread, as a build's first page is, where a second connection
    // reaches the company and the select is read in slices (else here and now): the grid is
    // emptied at once and listed once read, then `shown` runs. A new call for the same grid
    // drops the read before; nothing of it is listed.
    void listIntoOffThread(QTableView& view, const QueryParts& parts, std::function<void()> shown);
    // A further grid of the window over rows read beforehand (by a build off the window's
    // thread), their fields named as captionFor() names them; printing reads the same rows.
    void listInto(QTableView& view, ormo::report::DataSet rows);
    // Every row the grid listInto() filled shows, in its order, as printing reads them.
    ormo::report::DataSet rowsOf(const QTableView& view) const;
    // The rows of a select of the window's own, as an export writes them (named by their
    // fields): read a slice at a time as they are reached when parts.key makes the order total,
    // else whole. The order is parts.orderBy or the chosen one.
    ormo::report::DataSet rowsOf(const QueryParts& parts) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void done(int result) override;

private:
    // Every row is in: no part is being written off the window's thread, and the window's own
    // say (rowsComplete()).
    bool allRowsIn() const { return !resting_.running() && rowsComplete(); }
    // The rest of the rows stopped, off the window's thread and on it.
    void stopRest();
    // Every row into result(), as printing and "Aktar" read them: those of unbuiltRows() where
    // the rest is still to be written, else the rest brought in first.
    void readEveryRow();
    void buildFilterPages();
    void buildLivePreview(const QString& previewCaption);
    void buildResult();
    // After the grid is listed: the report page, its focus, the rest of the rows.
    void resultListed();
    // The report page shown, the grid given the focus.
    void showReportPage();
    // The last build's rows let go (its grid's widths and order kept) before a new build.
    void forgetResult();
    // The grid over the result of the query, its title and columns.
    void listResult();
    void listRows(ormo::report::DataSet rows);
    // The grid over the query, its first page read beforehand when given.
    void listQuery(const QueryParts& parts, std::optional<FirstRows> first = std::nullopt);
    // What a build off the window's thread takes and brings back.
    struct BuildPlan;
    // The values the result's query reads before its rows (QueryParts::readValues), read over
    // `connection`.
    static void readValuesOf(QueryParts& parts, ormo::db::Connection& connection);
    // Runs the plan's build over `connection` (where no second connection reaches the company,
    // the window's own, here and now).
    static void runBuild(BuildPlan& plan, ormo::db::Connection& connection);
    // `slicedOnly`: a query read whole is listed here and now instead.
    void startBuild(OffThreadBuild build, bool slicedOnly = false);
    // The build's rows listed, or its error told.
    void listBuilt(BuildPlan& plan, const QString& error);
    // Waits for a build still running and lists its rows.
    void finishBuild() const;
    void listed(); // the grid's columns and title once its rows are in
    // The grid's column widths and order are kept under the placement section, applied after
    // the window's own widths: from the last build while the window is open, else from the
    // last time it was closed.
    void keepGridState();
    void applyGridState();
    void saveGridState();
    // The model of a further grid, made the first time it is listed.
    static ResultGridModel& gridModelOf(QTableView& view);
    // The model over the parts read on demand; false, nothing opened, when the select must be
    // read whole.
    bool openOnDemand(ResultGridModel& model, const QString& sql, const QString& order,
                      const QueryParts& parts) const;
    ormo::report::DataSet fieldsOf(ormo::db::Query& query) const;
    // Every field of the rows of the grid's query (its order stated), as printing reads them.
    ormo::report::DataSet everyFieldOf(const QueryParts& parts) const;
    // The fields' captions as the window names them.
    void captionFields(ormo::report::DataSet& fields) const;
    void fillLayouts();
    void layoutChosen(int index);
    bool loadChosenLayout();
    void fillGrid();
    static void fitColumns(QTableView& view);
    // One turn of the rest of the rows; the next turn follows from the event loop.
    void continueRows();
    // After the last part (or a failed one): the rows listed and the report shown on them.
    void rowsBroughtIn();
    // Brings in the rest of the rows and reads result(); false, after telling the user, on an
    // engine error.
    bool readResult();

    int kind_;
    bool live_;
    QString placement_;
    QFormLayout* filters_ = nullptr;
    QHBoxLayout* parameters_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    std::vector<Ordering> orderings_;
    std::vector<QRadioButton*> orderButtons_;
    mutable ormo::db::Query R_Rapor;
    // The query the grid listed (its order stated) where the grid reads fewer fields than
    // printing and "Aktar" carry: what result() reads.
    std::optional<QueryParts> printed_;
    mutable ormo::report::DataSet result_;
    mutable bool resultRead_ = false;
    bool readUnbuilt_ = false;
    ormo::report::Report FrRapor;
    ormo::report::PreviewPages* pages_ = nullptr; // what Raponizle shows
    QTimer* restOfRows_ = nullptr;                // the next turn of moreRows()
    std::unique_ptr<QPrinter> printer_;
    ResultGridModel* grid_ = nullptr;
    // The build off the window's thread (stopped by a new build and when the window closes).
    mutable ormo::db::BackgroundWork building_;
    // The rest of a build's rows written off the window's thread (restStep()), stopped as the
    // build is.
    mutable ormo::db::BackgroundWork resting_;
    // Set when someone waits for every row: the step then writes them all in one go.
    std::shared_ptr<std::atomic<bool>> restAtOnce_;
    // The first pages of further grids being read off the window's thread, by grid.
    std::map<const QTableView*, std::unique_ptr<ormo::db::BackgroundWork>> furtherReads_;
    // The rows of further grids that had to be read whole, by grid.
    std::map<const QTableView*, ormo::report::DataSet> wholeRows_;
    bool built_ = false;
    bool catalogueChoice_ = false;
    bool filterVisited_ = false; // the filter page was shown since the last build
    QByteArray gridState_;
    QString gridFields_; // the columns gridState_ was taken over
    bool gridStateRead_ = false;
    bool shown_ = false;
};

} // namespace ormo::reporting
