/*
 * Runs a report dialog in one of two shapes: a filter page with a result grid, or a live page
 * preview. BSonraClick drives both: it checks the parameters, stops running reads, and either
 * starts a build on another thread or fills the work table and shows the rows here. The first rows
 * appear early and the rest follow by timer or background parts, so code that needs them all goes
 * through finishBuild and finishRows first. Background work uses copied plans, and the widgets are
 * touched on the window's thread.
 */
#include "reporting/windows/report_window.h"

#include "platform/db/background_count.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/transaction.h"
#include "platform/report/designer.h"
#include "platform/report/page_view.h"
#include "platform/report/preview.h"
#include "platform/report/preview_pages.h"
#include "platform/report_data/format.h"
#include "platform/report_data/report_error.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_placement.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace ormo::reporting {

namespace {
// Long enough for a shown window to paint its first page before the rest of its rows is
// brought in.
constexpr int kRestOfRowsMs = 100;
// The rows the grid's column widths are taken from, about a page: measured over a thousand rows
// of a result read whole, they held the window for a tenth of a second and more.
constexpr int kWidthRows = 100;
} // namespace

// A window made this way deletes itself when closed, so its pointer must not be used afterwards.
// The constructor taking a Shape leaves that to whoever calls it.
ReportWindow::ReportWindow(const QString& caption, int kind, QWidget* parent)
    : ReportWindow(Shape{.caption = caption, .kind = kind}, parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

ReportWindow::ReportWindow(const Shape& shape, QWidget* parent)
    : QDialog(parent), kind_(shape.kind), live_(shape.livePreview), placement_(shape.placement),
      R_Rapor(Dm->DBK_Ormodb) {
    setWindowTitle(shape.caption);
    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    Rapors = new QGroupBox(
        live_ ? QStringLiteral("Rapor Şablonu") : QStringLiteral(" Rapor Şablonu "), this);
    Rapors->setObjectName(QStringLiteral("Rapors"));
    Rapcombo = new QComboBox(Rapors);
    Rapcombo->setObjectName(QStringLiteral("Rapcombo"));
    BTasarla = ormo::ui::button(this, QStringLiteral("BTasarla"), QStringLiteral("Tasarla"));
    Baktar = ormo::ui::button(this, QStringLiteral("Baktar"), QStringLiteral("Aktar"));
    BCikis = ormo::ui::button(this, QStringLiteral("BCikis"),
                              live_ ? QStringLiteral("Çıkış") : QStringLiteral("Çık"));
    restOfRows_ = new QTimer(this);
    // Single-shot, because continueRows decides at the end of each turn whether another is needed;
    // one part has ended before the next is timed.
    restOfRows_->setSingleShot(true);
    connect(restOfRows_, &QTimer::timeout, this, &ReportWindow::continueRows);
    // The widgets made above go into the layouts of either shape, so they have to exist first. The
    // choice holds for the window's life: wheelEvent tests Raponizle and result() tests grid_ to
    // learn which shape they are in.
    if (live_)
        buildLivePreview(shape.previewCaption);
    else
        buildFilterPages();

    connect(BTasarla, &QPushButton::clicked, this, &ReportWindow::BTasarlaClick);
    connect(Baktar, &QPushButton::clicked, this, [this] { BaktarClick(); });
}

void ReportWindow::buildFilterPages() {
    Sayfa1 = new QWidget;
    Sayfa1->setObjectName(QStringLiteral("Sayfa1"));
    auto* filterBox = new QWidget(Sayfa1);
    filters_ = new QFormLayout(filterBox);
    RSiralama = new QGroupBox(QStringLiteral(" Sıralama "), Sayfa1);
    RSiralama->setObjectName(QStringLiteral("RSiralama"));
    // setOrderings adds its radio buttons through this layout and shows the box once there is at
    // least one.
    new QVBoxLayout(RSiralama);
    RSiralama->hide();
    BSonra = ormo::ui::button(Sayfa1, QStringLiteral("BSonra"), QStringLiteral("Rapor"));
    BFilTemizle =
        ormo::ui::button(Sayfa1, QStringLiteral("BFilTemizle"), QStringLiteral("Filitre Temizle"));
    auto* p1Buttons = new QHBoxLayout;
    p1Buttons->addWidget(BFilTemizle);
    p1Buttons->addStretch();
    p1Buttons->addWidget(BSonra);
    p1Buttons->addWidget(BCikis);
    auto* p1 = new QVBoxLayout(Sayfa1);
    auto* p1Body = new QHBoxLayout;
    p1Body->addWidget(filterBox, 1);
    p1Body->addWidget(RSiralama);
    p1->addLayout(p1Body, 1);
    p1->addLayout(p1Buttons);

    Sayfa2 = new QWidget;
    Sayfa2->setObjectName(QStringLiteral("Sayfa2"));
    Gridgrup = new QGroupBox(Sayfa2);
    Gridgrup->setObjectName(QStringLiteral("Gridgrup"));
    RxRapor = new QTableView(Gridgrup);
    RxRapor->setObjectName(QStringLiteral("RxRapor"));
    RxRapor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxRapor->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_ = new ResultGridModel(this);
    RxRapor->setModel(grid_);
    ormo::ui::standOnArrivingRows(*RxRapor, *grid_);
    (new QVBoxLayout(Gridgrup))->addWidget(RxRapor);
    GRapbut = new QGroupBox(Sayfa2);
    GRapbut->setObjectName(QStringLiteral("GRapbut"));
    Bonizle = ormo::ui::button(GRapbut, QStringLiteral("Bonizle"), QStringLiteral("Raporla"));
    BCikis2 = ormo::ui::button(GRapbut, QStringLiteral("BCikis2"), QStringLiteral("Çık"));
    auto* g = new QHBoxLayout(GRapbut);
    for (QPushButton* b : {Bonizle, BTasarla, Baktar, BCikis2})
        g->addWidget(b);
    Rapcombo->setEditable(true);
    Rapcombo->setMinimumWidth(260);
    BDuzenle = ormo::ui::button(Rapors, QStringLiteral("BDuzenle"), QStringLiteral("Düzenle"));
    auto* r = new QHBoxLayout(Rapors);
    r->addWidget(Rapcombo, 1);
    r->addWidget(BDuzenle);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Rapors, 1);
    bottom->addWidget(GRapbut);
    auto* p2 = new QVBoxLayout(Sayfa2);
    p2->addWidget(Gridgrup, 1);
    p2->addLayout(bottom);

    Sayfalar->addTab(Sayfa1, QStringLiteral("Filitre"));
    Sayfalar->addTab(Sayfa2, QStringLiteral("Rapor"));
    (new QVBoxLayout(this))->addWidget(Sayfalar);

    GridFontAyarla(*RxRapor);

    connect(BSonra, &QPushButton::clicked, this, &ReportWindow::BSonraClick);
    connect(BFilTemizle, &QPushButton::clicked, this, [this] { clearFilters(); });
    connect(BCikis, &QPushButton::clicked, this, &QWidget::close);
    connect(BCikis2, &QPushButton::clicked, this, &QWidget::close);
    connect(Bonizle, &QPushButton::clicked, this, &ReportWindow::BonizleClick);
    connect(BDuzenle, &QPushButton::clicked, this, &ReportWindow::BDuzenleClick);
    // Leaving the filter page by its tab builds the result anew, as "Rapor" does; coming back
    // to the filter page keeps the last result.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0) {
            // Notes that the filters may have changed since the last build, so the next visit to
            // the report page builds again.
            filterVisited_ = true;
        } else if (index == 1 && (!built_ || filterVisited_)) {
            filterVisited_ = false;
            BSonraClick();
        }
    });
}

void ReportWindow::buildLivePreview(const QString& previewCaption) {
    // The page view and PreviewPages both take this printer, so it is made before them.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Onizleme = new QWidget;
    Onizleme->setObjectName(QStringLiteral("Onizleme"));
    Raponizle = new ormo::report::PageView(printer_.get(), Onizleme);
    Raponizle->setObjectName(QStringLiteral("Raponizle"));
    (new QVBoxLayout(Onizleme))->addWidget(Raponizle);
    pages_ = new ormo::report::PreviewPages(Raponizle, printer_.get(), this);
    Sayfalar->addTab(Onizleme, previewCaption);
    Rapcombo->setMinimumWidth(220);
    (new QVBoxLayout(Rapors))->addWidget(Rapcombo);
    BYazdir = ormo::ui::button(this, QStringLiteral("BYazdir"), QStringLiteral("Yazdır"));

    parameters_ = new QHBoxLayout;
    buttons_ = new QHBoxLayout;
    buttons_->addWidget(Rapors);
    buttons_->addStretch();
    for (QPushButton* b : {BYazdir, BTasarla, Baktar, BCikis})
        buttons_->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(parameters_);
    all->addWidget(Sayfalar, 1);
    all->addLayout(buttons_);

    connect(BYazdir, &QPushButton::clicked, this, &ReportWindow::BYazdirClick);
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(Rapcombo, &QComboBox::currentIndexChanged, this, &ReportWindow::layoutChosen);
    connect(pages_, &ormo::report::PreviewPages::failed, this,
            [](const QString& message) { HataMesaj(message, 10001); });
}

// The rest of the rows and the build are stopped while the members are still whole, because their
// callbacks use this window.
ReportWindow::~ReportWindow() {
    resting_.stop();
    building_.stop();
    R_Rapor.close();
}

// The old buttons go before the new ones are made, so position i in orderButtons_ always matches
// position i in orderings_, which chosenOrder relies on. The first ordering starts out checked. An
// empty list hides the box and makes the chosen order an empty string.
void ReportWindow::setOrderings(const std::vector<Ordering>& orderings) {
    orderings_ = orderings;
    for (QRadioButton* b : orderButtons_)
        delete b;
    orderButtons_.clear();
    for (const Ordering& o : orderings_) {
        auto* b = new QRadioButton(o.caption, RSiralama);
        RSiralama->layout()->addWidget(b);
        orderButtons_.push_back(b);
    }
    if (!orderButtons_.empty())
        orderButtons_.front()->setChecked(true);
    RSiralama->setVisible(!orderings_.empty());
}

QString ReportWindow::chosenOrder() const {
    return orderButtons_.empty() ? QString() : orderings_[chosenOrderIndex()].orderBy;
}

// The 0 at the end is a valid position whenever there are buttons; without buttons it points at
// nothing, which is why chosenOrder tests for that first.
int ReportWindow::chosenOrderIndex() const {
    for (size_t i = 0; i < orderButtons_.size(); ++i)
        if (orderButtons_[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

void ReportWindow::replaceGridBox(QWidget* widget) {
    delete Sayfa2->layout()->replaceWidget(Gridgrup, widget); // the old item is ours to free
}

// Needs Gridgrup still in the page's layout. Once replaceGridBox has taken it out, indexOf gives
// -1 and the widget would go in at position 0, above everything else.
void ReportWindow::addUnderGridBox(QWidget* widget, int stretch) {
    auto* page = static_cast<QVBoxLayout*>(Sayfa2->layout());
    page->insertWidget(page->indexOf(Gridgrup) + 1, widget, stretch);
}

// Works on the widgets that exist at the time of the call, so it belongs after the last filter
// field is added. A field added later gets neither the focus colours nor the keys of eventFilter.
void ReportWindow::finishFilters() {
    for (QWidget* w : Sayfa1->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
}

void ReportWindow::setReportKind(int kind) {
    kind_ = kind;
    fillLayouts();
}

std::vector<ReportWindow::LayoutChoice> ReportWindow::layoutChoices() const {
    std::vector<LayoutChoice> choices;
    // Caption and name are the same here because RaporYukle looks a layout up by its description.
    for (const QString& caption : RaporAciklamalari(Dm->DBK_Zodozezel, kind_))
        choices.push_back({caption, caption});
    return choices;
}

bool ReportWindow::loadLayout(const QString& name) {
    // In the ordinary case the name decides. With catalogueChoice_ set the name is ignored and the
    // dialog asks each time; a result other than 2 gives false and nothing is loaded.
    if (!catalogueChoice_)
        return RaporYukle(FrRapor, name);
    TFkulrapors K(this);
    K.RaporTipi = kind_;
    K.SecGoster = true;
    if (K.exec() != 2)
        return false;
    return RaporYukle(FrRapor, K.SecilenRapor);
}

// Moves the choice of layout from the combo to the dialog in loadLayout. It needs the filter
// shape, since BSonra, Bonizle and GRapbut are made only there. BGeri returns to the filter page,
// which counts as a visit, so going forward by the tab builds the result again.
void ReportWindow::chooseLayoutsInCatalogue() {
    catalogueChoice_ = true;
    BSonra->setText(QStringLiteral("İleri"));
    Bonizle->setText(QStringLiteral("Önizle"));
    Rapors->hide();
    BGeri = ormo::ui::button(GRapbut, QStringLiteral("BGeri"), QStringLiteral("Geri"));
    auto* row = static_cast<QHBoxLayout*>(GRapbut->layout());
    row->insertWidget(row->indexOf(BCikis2), BGeri);
    connect(BGeri, &QPushButton::clicked, this, [this] { Sayfalar->setCurrentIndex(0); });
}

void ReportWindow::fillLayouts() {
    {
        // In the live shape an index change loads a layout and redraws the report, so signals stay
        // blocked while the list is rebuilt.
        const QSignalBlocker block(Rapcombo);
        Rapcombo->clear();
        for (const LayoutChoice& c : layoutChoices())
            Rapcombo->addItem(c.caption, c.name);
        // Adding the first item makes it current. Going back to -1 inside the block turns the
        // later choice of item 0 into a real change, so layoutChosen runs once for it.
        Rapcombo->setCurrentIndex(-1);
    }
    if (Rapcombo->count())
        Rapcombo->setCurrentIndex(0); // live: loads the layout and shows the report
    else if (Rapcombo->isEditable())
        Rapcombo->setEditText(QString());
}

void ReportWindow::layoutChosen(int index) {
    if (index < 0)
        return;
    loadLayout(Rapcombo->itemData(index).toString());
    showReport();
}

void ReportWindow::showEvent(QShowEvent* event) {
    // Done at the first showing only; a later one keeps the place the window had when it was
    // hidden.
    if (!shown_ && !placement_.isEmpty())
        ormo::ui::restorePlacement(this, ormo::ui::placementIniFile(), placement_);
    if (live_) {
        QDialog::showEvent(event);
        if (!shown_) {
            shown_ = true;
            {
                const QSignalBlocker block(Sayfalar);
                Sayfalar->setCurrentIndex(0);
            }
            firstShown();
            fillLayouts();
            Raponizle->setFocus();
            // The window's first layout has given the preview its size only now.
            QTimer::singleShot(0, pages_, &ormo::report::PreviewPages::toFirstPage);
        }
        if (!allRowsIn())
            restOfRows_->start(kRestOfRowsMs);
        return;
    }
    if (!shown_) {
        shown_ = true;
        fillLayouts();
        clearFilters();
        Sayfalar->setCurrentIndex(0);
        // Whatever the steps above set off, the first visit to the report page has to build its
        // result.
        built_ = false;
        // Radio buttons and tick boxes are QAbstractButtons too, so they are passed over together
        // with the push buttons and the focus lands on the first field of another kind.
        for (QWidget* w : Sayfa1->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QAbstractButton*>(w)) {
                w->setFocus();
                break;
            }
        firstShown();
    }
    QDialog::showEvent(event);
}

void ReportWindow::closeEvent(QCloseEvent* event) {
    R_Rapor.close();
    QDialog::closeEvent(event);
}

void ReportWindow::done(int result) {
    building_.stop(); // closed: the rows are listed for nobody
    stopRest();       // a closed window brings in nothing more; showing it again does
    // Both savings use placement_ as their settings key, so a window without one stores nothing.
    if (!placement_.isEmpty()) {
        ormo::ui::savePlacement(this, ormo::ui::placementIniFile(), placement_);
        saveGridState();
    }
    QDialog::done(result);
}

void ReportWindow::wheelEvent(QWheelEvent* event) {
    // Anywhere on the window the wheel scrolls the live preview.
    if (Raponizle) {
        // One wheel event moves the bar by 20 units however large its delta is: a positive delta
        // takes it from 100 to 80, any other from 100 to 120. Accepting the event keeps a parent
        // from acting on it as well.
        QScrollBar* s = Raponizle->verticalScrollBar();
        s->setValue(s->value() + (event->angleDelta().y() > 0 ? -20 : 20));
        event->accept();
        return;
    }
    QDialog::wheelEvent(event);
}

// Serves the widgets finishFilters has registered. Returning true keeps a key from reaching the
// field. Combos keep Enter and the arrows for their own list and buttons keep Enter, while F9 and
// F10 act from any registered widget.
bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        AlanGirisRengi(w);
    } else if (event->type() == QEvent::FocusOut) {
        AlanCikisRengi(w);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // In an editable combo the focus can be on the line edit inside it, so the parent is
        // tested too.
        const bool combo =
            qobject_cast<QComboBox*>(w) || qobject_cast<QComboBox*>(w->parentWidget());
        const bool isButton = qobject_cast<QAbstractButton*>(w) != nullptr;
        switch (k->key()) {
        case Qt::Key_F9:
            BSonraClick();
            return true;
        case Qt::Key_F10:
            pickFor(w);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (isButton || combo)
                break;
            focusNextChild();
            return true;
        case Qt::Key_Down:
            if (combo)
                break;
            focusNextChild();
            return true;
        case Qt::Key_Up:
            if (combo)
                break;
            focusPreviousChild();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ReportWindow::BSonraClick() {
    // Tested before anything is stopped, so incomplete parameters leave a running build and the
    // listed rows alone.
    if (!parametersComplete())
        return;
    // A build still running is of the filters before: it stops, and nothing of it is listed.
    building_.stop();
    stopRest();
    // A live window is never asked for an off-thread build; it fills its work table and shows its
    // rows in the steps below.
    if (!live_)
        if (std::optional<OffThreadBuild> build = offThreadBuild()) {
            startBuild(std::move(*build));
            return;
        }
    try {
        // The guard covers the fill alone; its scope ends before the listing starts.
        const ormo::db::WorkWritesOnly workOnly(Dm->DBK_Ormodb);
        fillWorkTable();
    } catch (const ormo::db::DbError& e) {
        // The rows written so far stay, as the engine left them.
        HataMesaj(e.message(), 10001);
    }
    // Runs after a failed fill as well, over the rows that were written before it failed.
    try {
        if (live_)
            showRows();
        else
            buildResult();
    } catch (const ormo::db::DbError& e) {
        // The engine's own text ends the operation; the window stays as it was.
        HataMesaj(e.message(), 10001);
    }
    if (live_)
        showReport();
}

// Takes one of three ways: everything listed here under the wait window, rows built in memory, or
// a first page fetched through startBuild. On the first two the wait window's scope ends before
// resultListed, so it is gone when the report page comes up.
void ReportWindow::buildResult() {
    if (!firstPageOffThread()) {
        {
            const WaitWindow wait(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
            listResult();
        }
        resultListed();
        return;
    }
    forgetResult();
    bool listed = false;
    {
        const WaitWindow wait(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
        if (ormo::report::DataSet rows; builtRows(rows)) {
            listRows(std::move(rows));
            listed = true;
        }
    }
    if (listed) {
        resultListed();
        return;
    }
    // The grid's first page comes as a build off the window's thread does; a query read whole
    // is read here, as before.
    startBuild(OffThreadBuild{}, true);
}

// Follows the listing. From here on built_ lets keepGridState remember the header, and it keeps
// the report tab from building again until the filter page has been visited.
void ReportWindow::resultListed() {
    built_ = true;
    showReportPage();
    // The rest of the rows once the window has painted the first page.
    if (!allRowsIn() && isVisible())
        restOfRows_->start(kRestOfRowsMs);
}

void ReportWindow::showReportPage() {
    filterVisited_ = false;
    {
        // Without the block the page change would reach the tab handler, which could start a
        // second build from within this one.
        const QSignalBlocker block(Sayfalar);
        Sayfalar->setCurrentIndex(1);
    }
    RxRapor->setFocus();
}

// The grid state is kept first, while the old columns are still there to name it. Clearing
// resultRead_ makes result() read again instead of handing out the set of an earlier build.
void ReportWindow::forgetResult() {
    keepGridState();
    R_Rapor.close();
    printed_.reset();
    result_ = {};
    resultRead_ = false;
}

namespace {

// The order is left out because the on-demand readers take it separately. "SELECT A", "FROM T" and
// the conditions X=1 and Y=2 give "SELECT A FROM T WHERE X=1 AND Y=2"; without conditions there is
// no WHERE. The conditions are joined as they stand, so one containing OR has to bring its own
// brackets.
QString selectOf(const ReportWindow::QueryParts& parts) {
    QString sql = parts.select + u' ' + parts.from;
    if (!parts.conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + parts.conditions.join(QStringLiteral(" AND "));
    return sql;
}

// The parts as the grid reads them: its own fields where it shows fewer than are printed.
ReportWindow::QueryParts gridOf(const ReportWindow::QueryParts& parts) {
    ReportWindow::QueryParts grid = parts;
    if (!parts.gridSelect.isEmpty())
        grid.select = parts.gridSelect;
    return grid;
}

} // namespace

ormo::report::DataSet ReportWindow::fieldsOf(ormo::db::Query& q) const {
    const ormo::db::Schema schema = SirketVeritabaniSemasi();
    ormo::report::DataSet fields = ormo::report::DataSet::fromQuery(q, dateColumns_, &schema);
    captionFields(fields);
    return fields;
}

// Kept apart from reading because captionFor belongs to the window: fields read on another thread
// arrive without captions and get them here once they are back.
void ReportWindow::captionFields(ormo::report::DataSet& fields) const {
    for (int c = 0; c < fields.columnCount(); ++c)
        fields.setCaption(c, captionFor(fields.columns()[c]));
}

namespace {

QString anyRowOf(const ReportWindow::QueryParts& parts) {
    return parts.anyRowSource.isEmpty() ? QString() : parts.select + u' ' + parts.anyRowSource;
}

QString countOf(const ReportWindow::QueryParts& parts) {
    return parts.countSource.isEmpty() ? QString() : parts.select + u' ' + parts.countSource;
}

// The first page of the parts' select in the order, read on any thread's connection, its
// fields typed from the dates named and the company's schema.
std::optional<FirstRows> firstPageOf(ormo::db::Connection& on,
                                     const ReportWindow::QueryParts& given, const QString& order,
                                     const QStringList& dateColumns,
                                     const ormo::db::Schema& schema) {
    // Takes the grid's fields, as listQuery does, so the page read here fits the select that the
    // grid reads on with.
    const ReportWindow::QueryParts parts = gridOf(given);
    return firstRows(
        on, selectOf(parts), order, parts.key, parts.parameters,
        [&](ormo::db::Query& q) {
            return ormo::report::DataSet::fromQuery(q, dateColumns, &schema);
        },
        anyRowOf(parts), parts.countAfterFirstRows, countOf(parts));
}

} // namespace

// False means the select cannot be read on demand; listQuery and listInto then read the whole
// result themselves.
bool ReportWindow::openOnDemand(ResultGridModel& model, const QString& sql, const QString& order,
                                const QueryParts& parts) const {
    // With a key the grid reads the rows as it shows them, where the select allows it.
    return ormo::reporting::openOnDemand(
        model, Dm->DBK_Ormodb, sql, order, parts.key, parts.parameters,
        [this](ormo::db::Query& q) { return fieldsOf(q); }, anyRowOf(parts), countOf(parts));
}

// Rows built in memory come before a query: buildQuery is asked only when builtRows gives none.
// The old result is forgotten first, so a failure on the way leaves no earlier rows for printing.
void ReportWindow::listResult() {
    forgetResult();
    if (ormo::report::DataSet rows; builtRows(rows)) {
        listRows(std::move(rows));
        return;
    }
    QueryParts parts = buildQuery();
    // These values are bound as the select's parameters, so they must be in place before the query
    // is listed.
    readValuesOf(parts, Dm->DBK_Ormodb);
    listQuery(parts);
}

void ReportWindow::listRows(ormo::report::DataSet rows) {
    result_ = std::move(rows);
    // result_ already holds every row, so printing and the export need no second read.
    resultRead_ = true;
    grid_->show(result_);
    listed();
}

// Tries three ways in order: a first page that is already read, reading on demand, and reading the
// whole select through R_Rapor. The first two use the grid's fields, and printed_ then keeps the
// full parts for result(). The last uses the full select, so nothing is left to fetch for
// printing.
void ReportWindow::listQuery(const QueryParts& parts, std::optional<FirstRows> first) {
    const QueryParts grid = gridOf(parts);
    QString sql = selectOf(grid);
    const QString order = parts.orderBy.isEmpty() ? chosenOrder() : parts.orderBy;
    // Printing reads every field of the rows the grid reads fewer of, in the grid's order.
    const auto printedToo = [&] {
        if (parts.gridSelect.isEmpty())
            return;
        printed_ = parts;
        // The order in force now is stored, so choosing another radio button later does not make
        // the printed rows differ in order from the grid's.
        printed_->orderBy = order;
    };
    if (first) {
        captionFields(first->fields);
        if (ormo::reporting::openOnDemand(*grid_, Dm->DBK_Ormodb, sql, order, grid.key,
                                          grid.parameters, std::move(*first), countOf(grid))) {
            printedToo();
            listed();
            return;
        }
    }
    if (openOnDemand(*grid_, sql, order, grid)) {
        printedToo();
    } else {
        // One read gives the grid and the rows printed, every field of them.
        sql = selectOf(parts);
        if (!order.isEmpty())
            sql += u' ' + order;
        R_Rapor.setSql(sql);
        // The rows are walked once, into result_, so the query need not be able to go back. It has
        // to be set before open().
        R_Rapor.setForwardOnly(true);
        bindValues(parts.parameters, R_Rapor);
        R_Rapor.open();
        result_ = fieldsOf(R_Rapor);
        resultRead_ = true;
        grid_->show(result_);
    }
    listed();
}

// What a build takes along and what it brings back, shared by the worker and listBuilt. The worker
// fills in the results and the window reads them once the work has ended, so there is no lock. At
// most one of rowsBuilt, rowsRead and first holds the outcome; with queryAfterWork and no built
// rows none does, and listBuilt runs the query.
struct ReportWindow::BuildPlan {
    BuildWork work;
    std::function<void(ormo::db::Connection&)> before;
    bool queryAfterWork = false;
    bool firstPageBeside = false;
    // The result's select in its order, read whole when `whole`.
    QueryParts parts;
    QString sql;
    QString order;
    bool whole = false;
    QStringList dateColumns;
    ormo::db::Schema schema;
    // What the build brought back: the rows, when built in memory or read whole.
    ormo::report::DataSet rows;
    bool rowsBuilt = false;
    bool rowsRead = false;
    // Or the first page of the rows read on demand.
    std::optional<FirstRows> first;
};

// The function is cleared after its call, so parts that pass through here again do not have their
// values read twice.
void ReportWindow::readValuesOf(QueryParts& parts, ormo::db::Connection& connection) {
    if (!parts.readValues)
        return;
    parts.readValues(connection, parts.parameters);
    parts.readValues = {};
}

// Uses the plan and the given connection and nothing of the window, because it can run on another
// thread. It ends with built rows, a first page, a whole read, or, with queryAfterWork, possibly
// nothing but the work done.
void ReportWindow::runBuild(BuildPlan& plan, ormo::db::Connection& connection) {
    // A query that must follow the work cannot run beside it, a whole read has no first page to
    // fetch, and a second connection must be able to reach the database. When one of these does
    // not hold, the steps below run one after another.
    if (plan.firstPageBeside && plan.work && !plan.whole && !plan.queryAfterWork &&
        ormo::db::reachableFromAnotherConnection(connection.target())) {
        // The first page on a connection of its own while the work runs on the build's.
        ormo::db::onConnectionsOfTheirOwn(
            QStringLiteral("first page"), connection.target(), connection.workTarget(), 0, 1,
            [&](int, ormo::db::Connection& on) {
                readValuesOf(plan.parts, on);
                plan.first = firstPageOf(on, plan.parts, plan.order, plan.dateColumns, plan.schema);
            },
            [&] { plan.rowsBuilt = plan.work(connection, plan.rows); },
            connection.statementWatch());
        // Rows the work built in memory are the result, so the page read beside them is dropped.
        if (plan.rowsBuilt)
            plan.first.reset();
        return;
    }
    // False from the work is not a failure. It says that no rows were built in memory, and the
    // query supplies them.
    if (plan.work && plan.work(connection, plan.rows)) {
        plan.rowsBuilt = true;
        return;
    }
    // The select is left to listBuilt, which runs it on the window's own connection.
    if (plan.queryAfterWork)
        return;
    readValuesOf(plan.parts, connection);
    if (!plan.whole) {
        // The grid's first page from the build's own connection: the window lists it at once
        // and reads on from there.
        plan.first = firstPageOf(connection, plan.parts, plan.order, plan.dateColumns, plan.schema);
        return;
    }
    ormo::db::Query q(connection, plan.sql);
    q.setForwardOnly(true);
    bindValues(plan.parts.parameters, q);
    q.open();
    plan.rows = ormo::report::DataSet::fromQuery(q, plan.dateColumns, &plan.schema);
    plan.rowsRead = true;
}

// Packs the fill of a report's first part. Emptying the table goes into before, apart from the
// work itself, and queryAfterWork makes listBuilt query once the part is written. The table name
// is captured by value because the closure outlives this call.
ReportWindow::OffThreadBuild ReportWindow::firstPartOffThread(const QString& table,
                                                              BuildWork work) {
    // Inside the part's transaction the server would delete a long report row by row.
    return {.work = std::move(work),
            .before = [table](ormo::db::Connection& c) { ormo::db::emptyForFill(c, table); },
            .queryAfterWork = true};
}

void ReportWindow::startBuild(OffThreadBuild build, bool slicedOnly) {
    // Everything the build reads of the window is read here, on its thread.
    auto plan = std::make_shared<BuildPlan>();
    plan->work = std::move(build.work);
    plan->before = std::move(build.before);
    plan->queryAfterWork = build.queryAfterWork;
    plan->firstPageBeside = build.firstPageBeside;
    plan->parts = buildQuery();
    plan->order = plan->parts.orderBy.isEmpty() ? chosenOrder() : plan->parts.orderBy;
    const QString& order = plan->order;
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    // Settled here so that the worker only has to follow it. A build can ask for a whole read, and
    // a select that slicedList cannot cut into slices needs one. With queryAfterWork the question
    // is skipped, since listBuilt opens that query itself.
    plan->whole = !build.queryAfterWork &&
                  (build.readWhole || !slicedList(c, selectOf(plan->parts), order, plan->parts.key,
                                                  plan->parts.parameters));
    plan->sql = selectOf(plan->parts) + (order.isEmpty() ? QString() : u' ' + order);
    forgetResult();
    // The rows of the build before bring in nothing more: their writer is the new build's.
    stopRest();
    // buildResult passes an empty build together with slicedOnly, so leaving here skips no work.
    if (slicedOnly && plan->whole) {
        {
            const WaitWindow wait(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
            readValuesOf(plan->parts, c);
            listQuery(plan->parts);
        }
        resultListed();
        return;
    }
    plan->dateColumns = dateColumns_;
    plan->schema = SirketVeritabaniSemasi();
    grid_->clear(); // the rows of the filters before go
    if (!ormo::db::BackgroundWork::possible(c)) {
        // No second connection reaches the company: the build runs here and now.
        QString error;
        {
            const WaitWindow wait(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
            try {
                const ormo::db::WorkWritesOnly workOnly(c);
                // Keeps the order of a build on its own thread: first before, then the work and
                // its query, then listBuilt with the outcome.
                if (plan->before)
                    plan->before(c);
                runBuild(*plan, c);
            } catch (const std::exception& e) {
                // listBuilt takes a failure as text, and an empty text means success, so the
                // exception ends here as a string.
                error = QString::fromUtf8(e.what());
            }
        }
        listBuilt(*plan, error);
        return;
    }
    // The report page at once, saying that its rows are being prepared.
    Gridgrup->setTitle(QStringLiteral(" Rapor kayıtları hazırlanıyor... "));
    showReportPage();
    // The worker's closure holds the plan and not the window. The closure that does use the window
    // gets the error text, and the shared plan lives until both closures are gone.
    building_.start(
        c,
        [plan](ormo::db::Connection& on) {
            runBuild(*plan, on);
            return true;
        },
        this, [this, plan](const QString& error) { listBuilt(*plan, error); }, plan->before);
}

void ReportWindow::listBuilt(BuildPlan& plan, const QString& error) {
    if (!error.isEmpty()) {
        // The engine's own text ends the build; the grid stays empty.
        Gridgrup->setTitle(u' ' + gridTitle() + u' ');
        HataMesaj(error, 10001);
        return;
    }
    try {
        // Rows read whole arrive without captions; rows the work built keep the ones they were
        // given.
        if (plan.rowsRead)
            captionFields(plan.rows);
        if (plan.rowsBuilt || plan.rowsRead) {
            listRows(std::move(plan.rows));
        } else if (plan.queryAfterWork) {
            // The query is asked for again now that the work has written its rows, not taken from
            // the plan, whose parts were made before the work began.
            QueryParts parts = buildQuery();
            readValuesOf(parts, Dm->DBK_Ormodb);
            listQuery(parts);
        } else {
            listQuery(plan.parts, std::move(plan.first));
        }
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    resultListed();
    // The grid had the focus while it was empty: it stands on its first row, as it does when
    // given the focus over rows, so that its keys move from there.
    if (!RxRapor->currentIndex().isValid() && grid_->rowCount() > 0)
        RxRapor->setCurrentIndex(grid_->index(0, 0));
}

bool ReportWindow::building() const {
    return building_.running();
}

// While a build runs, the grid is empty and result_ has been forgotten, so methods that read
// either of them call this first.
void ReportWindow::finishBuild() const {
    if (building_.running())
        building_.finish();
}

// The common end of every listing in the main grid. The columns are fitted before applyGridState,
// so widths the user has set win over the measured ones.
void ReportWindow::listed() {
    fillGrid();
    Gridgrup->setTitle(u' ' + gridTitle() + QStringLiteral(" (") +
                       ormo::report::formatNumber(grid_->rowCount(), QStringLiteral("#,##0.")) +
                       QStringLiteral(" Kayıt) "));
    resultShown();
    applyGridState();
}

namespace {

const QString kGridState = QStringLiteral("/Grid");
const QString kGridFields = QStringLiteral("/GridFields");

} // namespace

void ReportWindow::keepGridState() {
    // The widths and order the user gave the grid over this build, for the next one.
    if (built_ && !placement_.isEmpty() && grid_) {
        gridState_ = RxRapor->horizontalHeader()->saveState();
        gridFields_ = grid_->fieldNames().join(u',');
    }
}

void ReportWindow::applyGridState() {
    if (placement_.isEmpty())
        return;
    // The file is read once per window. After that the state in memory counts, which keepGridState
    // renews before each new build.
    if (!gridStateRead_) {
        gridStateRead_ = true;
        const QSettings ini(ormo::ui::placementIniFile(), QSettings::IniFormat);
        gridState_ = ini.value(placement_ + kGridState).toByteArray();
        gridFields_ = ini.value(placement_ + kGridFields).toString();
    }
    // Only over the same columns: a state of other columns would size the wrong ones.
    if (!gridState_.isEmpty() && gridFields_ == grid_->fieldNames().join(u','))
        RxRapor->horizontalHeader()->restoreState(gridState_);
}

// Before a first build the header has no result's columns, and saving it would overwrite the state
// stored by an earlier window.
void ReportWindow::saveGridState() {
    if (!built_ || !grid_)
        return;
    QSettings ini(ormo::ui::placementIniFile(), QSettings::IniFormat);
    ini.setValue(placement_ + kGridState, RxRapor->horizontalHeader()->saveState());
    ini.setValue(placement_ + kGridFields, grid_->fieldNames().join(u','));
}

// The model is made at the first use and belongs to the view; later calls return it, so the view
// is set up once. A view holding a model of another class has it replaced.
ResultGridModel& ReportWindow::gridModelOf(QTableView& view) {
    auto* model = qobject_cast<ResultGridModel*>(view.model());
    if (!model) {
        model = new ResultGridModel(&view);
        view.setModel(model);
        ormo::ui::standOnArrivingRows(view, *model);
        view.setEditTriggers(QAbstractItemView::NoEditTriggers);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        GridFontAyarla(view);
    }
    return *model;
}

// Lists a further query in a grid other than the main one. A select that cannot be read on demand
// is read whole into wholeRows_ under the view's address, where rowsOf finds it for printing.
void ReportWindow::listInto(QTableView& view, const QueryParts& given) {
    QueryParts parts = given;
    readValuesOf(parts, Dm->DBK_Ormodb);
    ResultGridModel& model = gridModelOf(view);
    QString sql = selectOf(parts);
    const QString order = parts.orderBy.isEmpty() ? chosenOrder() : parts.orderBy;
    if (!openOnDemand(model, sql, order, parts)) {
        if (!order.isEmpty())
            sql += u' ' + order;
        // One walk of the rows: the grid shows the set that printing and the export read.
        ormo::db::Query q(Dm->DBK_Ormodb, sql);
        q.setForwardOnly(true);
        bindValues(parts.parameters, q);
        q.open();
        wholeRows_[&view] = fieldsOf(q);
        model.show(wholeRows_[&view]);
    }
    fitColumns(view);
}

// Each view has a reader of its own, so a new call stops the earlier read of the same view and
// leaves the others running. shown is called after the listing, on the direct way through listInto
// too, but not when the background read fails.
void ReportWindow::listIntoOffThread(QTableView& view, const QueryParts& given,
                                     std::function<void()> shown) {
    std::unique_ptr<ormo::db::BackgroundWork>& reading = furtherReads_[&view];
    if (!reading)
        reading = std::make_unique<ormo::db::BackgroundWork>();
    reading->stop();
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    // What the read takes, read here on the window's thread; it holds nothing of the window.
    struct Read {
        QueryParts parts;
        QString order;
        QStringList dateColumns;
        ormo::db::Schema schema;
        std::optional<FirstRows> first;
    };
    auto read = std::make_shared<Read>();
    read->parts = given;
    read->order = given.orderBy.isEmpty() ? chosenOrder() : given.orderBy;
    // Without a second connection, or with a select that cannot be sliced, the rows are listed
    // here on the window's thread.
    if (!ormo::db::BackgroundWork::possible(c) ||
        !slicedList(c, selectOf(read->parts), read->order, read->parts.key,
                    read->parts.parameters)) {
        listInto(view, given);
        shown();
        return;
    }
    read->dateColumns = dateColumns_;
    read->schema = SirketVeritabaniSemasi();
    // While the new page is on its way the cleared model has no source, and rowsOf would otherwise
    // return the whole set of an earlier listing.
    wholeRows_.erase(&view);
    gridModelOf(view).clear(); // the rows listed before go
    // The view is captured by reference, so it must not be deleted while the read can still report
    // back. The worker gets only the shared copy.
    reading->startReading(
        c,
        [read](ormo::db::Connection& on) {
            readValuesOf(read->parts, on);
            read->first =
                firstPageOf(on, read->parts, read->order, read->dateColumns, read->schema);
        },
        this,
        [this, &view, read, shown = std::move(shown)](const QString& error) {
            if (!error.isEmpty()) {
                // The engine's own text; the grid stays empty.
                HataMesaj(error, 10001);
                return;
            }
            try {
                if (read->first) {
                    captionFields(read->first->fields);
                    ormo::reporting::openOnDemand(gridModelOf(view), Dm->DBK_Ormodb,
                                                  selectOf(read->parts), read->order,
                                                  read->parts.key, read->parts.parameters,
                                                  std::move(*read->first), countOf(read->parts));
                    fitColumns(view);
                }
            } catch (const ormo::db::DbError& e) {
                HataMesaj(e.message(), 10001);
            }
            shown();
        });
}

// Asks about the further views only; the main grid's build is asked about through building().
bool ReportWindow::listingFurther() const {
    return std::any_of(furtherReads_.begin(), furtherReads_.end(),
                       [](const auto& r) { return r.second->running(); });
}

void ReportWindow::listInto(QTableView& view, ormo::report::DataSet rows) {
    ResultGridModel& model = gridModelOf(view);
    captionFields(rows);
    wholeRows_[&view] = std::move(rows);
    model.show(wholeRows_[&view]);
    fitColumns(view);
}

// A model with a source is read on demand, so its rows are read afresh for the caller. Without one
// the set kept by listInto is returned, or an empty set for a view that has none.
ormo::report::DataSet ReportWindow::rowsOf(const QTableView& view) const {
    const auto* model = qobject_cast<const ResultGridModel*>(view.model());
    if (!model || !model->source()) {
        const auto read = wholeRows_.find(&view);
        return read == wholeRows_.end() ? ormo::report::DataSet() : read->second;
    }
    const ormo::db::Schema schema = SirketVeritabaniSemasi();
    // Read a slice at a time as printing and the export reach the rows, over a list of its own.
    std::unique_ptr<ormo::db::ListQuery> list = model->source()->copier()(Dm->DBK_Ormodb);
    ormo::report::DataSet rows =
        ormo::report::DataSet::fromList(std::move(list), dateColumns_, &schema);
    // Taken from the model, so the printed or exported columns carry the headings this view shows.
    for (int c = 0; c < rows.columnCount(); ++c)
        rows.setCaption(c, model->caption(c));
    return rows;
}

ormo::report::DataSet ReportWindow::rowsOf(const QueryParts& given) const {
    QueryParts parts = given;
    readValuesOf(parts, Dm->DBK_Ormodb);
    ormo::report::DataSet rows = orderedRows(
        Dm->DBK_Ormodb, selectOf(parts), parts.orderBy.isEmpty() ? chosenOrder() : parts.orderBy,
        parts.key, parts.parameters, dateColumns_,
        {.counted = countOf(parts), .oneRange = parts.readAsOneRange});
    // rowsBefore is a statement of its own that runs with the same parameters. Its rows stand
    // ahead of the others whatever the order says.
    if (!parts.rowsBefore.isEmpty()) {
        ormo::db::Query q(Dm->DBK_Ormodb, parts.rowsBefore);
        bindValues(parts.parameters, q);
        q.open();
        rows.putFirst(ormo::report::DataSet::fromQuery(q, dateColumns_));
    }
    return rows;
}

// Gives the set that printing and the export use. Rows built in memory or read whole are already
// in result_; for a grid read on demand they are fetched at the first call and kept. So the first
// call can take time and raise a DbError, although the method is const.
const ormo::report::DataSet& ReportWindow::result() const {
    finishBuild();
    if (resultRead_ || !grid_ || !grid_->source())
        return result_;
    R_Rapor.close();
    // printed_ is set when the grid shows fewer fields than are printed; otherwise the grid's own
    // list has them all.
    result_ = printed_ ? everyFieldOf(*printed_) : rowsOf(*RxRapor);
    resultRead_ = true;
    return result_;
}

// A select that slicedList cannot take gives a null list, and rowsOf then reads the rows instead.
ormo::report::DataSet ReportWindow::everyFieldOf(const QueryParts& parts) const {
    // Read a slice at a time as printing and the export reach the rows, as the grid's are.
    const ormo::db::Schema schema = SirketVeritabaniSemasi();
    std::unique_ptr<ormo::db::ListQuery> list =
        slicedList(Dm->DBK_Ormodb, selectOf(parts), parts.orderBy, parts.key, parts.parameters,
                   countOf(parts));
    ormo::report::DataSet rows =
        list ? ormo::report::DataSet::fromList(std::move(list), dateColumns_, &schema)
             : rowsOf(parts);
    captionFields(rows);
    return rows;
}

// When rows are still missing and the window can describe them with unbuiltRows(), one query reads
// them all without waiting for the parts to be written. Otherwise, and always in the live shape,
// finishRows brings in what is left. readUnbuilt_ records which way was taken.
void ReportWindow::readEveryRow() {
    finishBuild();
    std::optional<QueryParts> parts = allRowsIn() || live_ ? std::nullopt : unbuiltRows();
    readUnbuilt_ = parts.has_value();
    if (!parts) {
        finishRows();
        return;
    }
    R_Rapor.close();
    result_ = rowsOf(*parts);
    captionFields(result_);
    resultRead_ = true;
}

bool ReportWindow::readResult() {
    try {
        // Has to come before result(), which by itself would be content with the rows listed so
        // far.
        readEveryRow();
        result();
        return true;
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
        return false;
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
        return false;
    }
}

// A live window has no grid, so its count comes from result_.
int ReportWindow::resultRowCount() const {
    finishBuild();
    return grid_ ? grid_->rowCount() : result_.rowCount();
}

QStringList ReportWindow::resultColumns() const {
    finishBuild();
    return grid_ ? grid_->fieldNames() : result_.columns();
}

void ReportWindow::fillGrid() {
    fitColumns(*RxRapor);
}

void ReportWindow::fitColumns(QTableView& view) {
    // The widths come from the first page's rows, read on demand or whole alike (the rows a
    // column's width is taken from are the column header's to say).
    view.horizontalHeader()->setResizeContentsPrecision(kWidthRows);
    view.resizeColumnsToContents();
}

// The layout goes first, so a cancelled catalogue dialog costs no reading of rows. The report gets
// its data and variables only when both steps succeed; prepareReport comes last and finds them in
// place.
bool ReportWindow::loadChosenLayout() {
    if (!loadLayout(Rapcombo->currentText()) || !readResult())
        return false;
    FrRapor.setDataSet(QStringLiteral("frDbRapor"), result_);
    RaporDegiskenAta();
    // Values left by an earlier run are dropped before the row count and the window's own
    // variables are set.
    FrRapor.variables().clear();
    FrRapor.setVariable(QStringLiteral("KayitSayisi"), result_.rowCount());
    setVariables(FrRapor);
    prepareReport(FrRapor);
    return true;
}

// For the live shape, which alone has pages_. finishRows can end in showReport, which clears the
// pages, so they are asked for only afterwards.
const ormo::report::PageSource& ReportWindow::prepared() {
    finishRows();
    return pages_->everyPage();
}

const ormo::report::PageSource& ReportWindow::shownPages() const {
    return pages_->pagesAtHand();
}

bool ReportWindow::laidOut() const {
    return allRowsIn() && pages_->laidOut();
}

// The rest can be coming in two ways, as a part on another thread or as a timed turn, and both are
// ended here.
void ReportWindow::stopRest() {
    resting_.stop();
    if (restOfRows_)
        restOfRows_->stop();
}

void ReportWindow::finishRows() {
    finishBuild(); // the rest follows the build's first rows
    // The parts being written off the window's thread: the rest in one go, then listed.
    if (resting_.running()) {
        // The flag is read as each part starts: the running part ends as it began, and the next is
        // told to take all that remains.
        restAtOnce_->store(true);
        resting_.finish();
    }
    if (allRowsIn())
        return;
    // The rest is read right here, so a turn still waiting on the timer is called off.
    restOfRows_->stop();
    try {
        const ormo::db::WorkWritesOnly workOnly(Dm->DBK_Ormodb);
        restOfRows();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    // Also runs after a failed read, so the rows that did arrive are listed.
    rowsBroughtIn();
}

// One turn of bringing in the rest. A window that offers a restStep has its parts run on another
// thread, with one listing at the end. Otherwise moreRows reads a single part here and the timer
// is started again with 0, which lets waiting events through between parts.
void ReportWindow::continueRows() {
    if (resting_.running() || rowsComplete())
        return;
    if (RestStep step = restStep(); step && ormo::db::BackgroundWork::possible(Dm->DBK_Ormodb)) {
        // Shared with the worker, which reads it while finishRows may set it through restAtOnce_.
        // Each run gets a new flag, so an earlier wish to hurry does not carry over.
        auto atOnce = std::make_shared<std::atomic<bool>>(false);
        restAtOnce_ = atOnce;
        auto part = [step = std::move(step), atOnce](ormo::db::Connection& c) {
            return step(c, atOnce->load());
        };
        resting_.start(Dm->DBK_Ormodb, std::move(part), this, [this](const QString& error) {
            // The parts committed before it stay listed.
            if (!error.isEmpty())
                HataMesaj(error, 10001);
            rowsBroughtIn();
        });
        return;
    }
    // One part a turn: the part's size, not the machine's speed, decides how long the window
    // does not answer.
    try {
        const ormo::db::WorkWritesOnly workOnly(Dm->DBK_Ormodb);
        moreRows();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    // Reached after a DbError too. A moreRows that fails therefore has to mark its rows as
    // complete, as ParcaliEkstre does by clearing sonraki_, or the timer would start the same part
    // again and again.
    if (!allRowsIn()) {
        restOfRows_->start(0);
        return;
    }
    rowsBroughtIn();
}

void ReportWindow::rowsBroughtIn() {
    if (!live_) {
        // Listed again over every row, the grid where the user left it.
        const QModelIndex at = RxRapor->currentIndex();
        const int top = RxRapor->verticalScrollBar()->value();
        try {
            listResult();
        } catch (const ormo::db::DbError& e) {
            HataMesaj(e.message(), 10001);
        }
        // Only the row and column numbers are taken from the old index, since the index itself
        // belongs to the listing before.
        RxRapor->setCurrentIndex(grid_->index(at.row(), at.column()));
        // Set after the current cell, because making a cell current can scroll the grid.
        RxRapor->verticalScrollBar()->setValue(top);
        return;
    }
    try {
        showRows();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    showReport();
}

// Draws the live preview anew from the report's present layout and data. prepareReport and the
// variables come before setReport or setFirstPage, so the pages are laid out with current values.
void ReportWindow::showReport() {
    pages_->clear(); // the report changes below
    try {
        prepareReport(FrRapor);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    RaporDegiskenAta();
    try {
        // The first page shows at once; the rest is laid out while the window is open.
        if (allRowsIn() || FrRapor.layout().bands.empty()) {
            pages_->setReport(FrRapor);
        } else if (!pages_->setFirstPage(FrRapor)) {
            // The rows at hand do not yield a first page, so the rest is fetched at once.
            // finishRows ends in showReport again, which is why this pass leaves without painting.
            finishRows();
            return;
        }
        // The rest of the rows once the window has painted the first page (a window not
        // shown yet starts on them when it shows).
        if (!allRowsIn() && isVisible())
            restOfRows_->start(kRestOfRowsMs);
    } catch (const ormo::report::ReportError& e) {
        // Pages set before the failure are dropped, so the preview stays empty behind the message.
        pages_->clear();
        HataMesaj(e.message(), 10001);
    }
    pages_->paint();
    Raponizle->fitInView();
    Raponizle->setZoomFactor(1.0);
    pages_->toFirstPage();
}

void ReportWindow::BonizleClick() {
    if (!loadChosenLayout())
        return;
    try {
        ormo::report::showPreview(FrRapor, this);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
    }
}

void ReportWindow::BYazdirClick() {
    try {
        // prepared() waits for the rows still missing, so the print covers the whole report and
        // not only the pages on view.
        ormo::report::printWithDialog(prepared(), this);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
    }
    showReport();
    Raponizle->setFocus();
}

void ReportWindow::BTasarlaClick() {
    if (live_) {
        // The designer works on the loaded layout; what it saved is shown on the current rows.
        pages_->clear();
        {
            // The inner braces end the designer before BSonraClick prepares the report again, so
            // the two do not work on FrRapor at the same time.
            ormo::report::ReportDesigner designer(FrRapor, this);
            designer.exec();
        }
        BSonraClick();
        Raponizle->setFocus();
        return;
    }
    if (!loadChosenLayout())
        return;
    ormo::report::ReportDesigner designer(FrRapor, this);
    designer.exec();
}

void ReportWindow::BDuzenleClick() {
    TFkulrapors d(this);
    d.RaporTipi = kind_;
    d.exec();
    // Done whatever the dialog returned, since the catalogue may have changed in it. The first
    // layout becomes the chosen one again.
    fillLayouts();
}

void ReportWindow::BaktarClick() {
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(exportName());
    // The rows are read after the dialog, so a cancelled export costs no query. A failed read has
    // already shown its message.
    if (d.exec() != 1 || !readResult())
        return;
    SorguyuDisaAktar(d, result_);
}

// Writes what the given grid shows, where BaktarClick writes the result set. An empty string means
// the dialog was cancelled or the export failed; otherwise the new file is opened with the
// desktop's program for it and its name is returned.
QString ReportWindow::exportGrid(const QTableView& grid, const QString& title) {
    TFdosyaaktar d(this);
    d.AktarimModu = 2;
    d.EDosyaadi->setText(exportName());
    if (d.exec() != 1)
        return {};
    finishBuild();
    // This can list the main grid again, so it has to be over before the grid is written out.
    finishRows(); // every row goes out
    if (!GridDisaAktar(grid, title, d.EDosyatipi2->currentRow(), d.HedefYol()))
        return {};
    const QString file = d.HedefDosya();
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    return file;
}

} // namespace ormo::reporting
