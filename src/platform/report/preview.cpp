/*
 * Runs the preview window and prints reports, either through the print dialog or straight to a
 * printer. The window joins a PageView, which shows pages, to a PreviewPages, which supplies them;
 * the toolbar drives the view, and the view's signals keep the page label current. Printing from
 * the toolbar first has PreviewPages finish its count, then hands the pages to printWithDialog.
 * Both printing functions set up a QPrinter of their own before painting starts and let
 * ReportError through to the caller.
 */
#include "platform/report/preview.h"

#include "platform/messages/messages.h"
#include "platform/report/direct_printer.h"
#include "platform/report/page_view.h"
#include "platform/report/preview_pages.h"
#include "platform/report/render.h"
#include "platform/report_data/report_error.h"

#include <QAction>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace ormo::report {

// The common part of the public constructors. The printer is made first because the view and the
// page feeder take its pointer. buildTools must run before pages are painted, since showPlace
// writes to the label made there.
ReportPreview::ReportPreview(QWidget* parent)
    : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      view_(new PageView(printer_.get(), this)),
      pages_(new PreviewPages(view_, printer_.get(), this)) {
    setObjectName(QStringLiteral("ReportPreview"));
    view_->setObjectName(QStringLiteral("Raponizle"));
    buildTools();
    // A report that fails while it is shown closes the preview once the message has been given.
    connect(pages_, &PreviewPages::failed, this, [this](const QString& message) {
        HataMesaj(message, 10001);
        reject();
    });
    connect(view_, &PageView::currentPageChanged, this, &ReportPreview::showPlace);
    connect(view_, &PageView::pagesChanged, this, &ReportPreview::showPlace);
    resize(900, 700);
}

ReportPreview::ReportPreview(std::shared_ptr<const PreparedReport> report, QWidget* parent)
    : ReportPreview(parent) {
    pages_->setPages(std::move(report));
    // Emits pagesChanged through the view, which also fills in the page label for the first time.
    pages_->paint();
    setTitle();
}

ReportPreview::ReportPreview(Report& report, QWidget* parent) : ReportPreview(parent) {
    // May throw, and then no window comes to be. Pages still uncounted are counted by timer turns,
    // which need a running event loop, as in exec().
    pages_->setReport(report);
    pages_->paint();
    setTitle();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::buildTools() {
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("OnizlemeAraclari"));
    // Adds one button; the order of the calls is the order on the toolbar. An empty key gives no
    // shortcut and leaves the brackets out of the tool tip.
    const auto tool = [&](const QString& text, QStyle::StandardPixmap icon, const QKeySequence& key,
                          auto&& act) {
        QAction* a = tools->addAction(style()->standardIcon(icon), text);
        a->setShortcut(key);
        a->setToolTip(key.isEmpty() ? text
                                    : text + QStringLiteral(" (") +
                                          key.toString(QKeySequence::NativeText) + u')');
        connect(a, &QAction::triggered, this, std::forward<decltype(act)>(act));
    };
    tool(QStringLiteral("İlk Sayfa"), QStyle::SP_MediaSkipBackward, {},
         [this] { view_->setCurrentPage(1); });
    // On page 1 this asks for page 0, which the view clamps back to 1.
    tool(QStringLiteral("Önceki Sayfa"), QStyle::SP_MediaSeekBackward, {},
         [this] { view_->setCurrentPage(view_->currentPage() - 1); });
    place_ = new QLabel(tools);
    place_->setObjectName(QStringLiteral("SayfaYeri"));
    place_->setMinimumWidth(90);
    place_->setAlignment(Qt::AlignCenter);
    tools->addWidget(place_);
    tool(QStringLiteral("Sonraki Sayfa"), QStyle::SP_MediaSeekForward, {},
         [this] { view_->setCurrentPage(view_->currentPage() + 1); });
    tool(QStringLiteral("Son Sayfa"), QStyle::SP_MediaSkipForward, {},
         [this] { view_->setCurrentPage(view_->pageCount()); });
    tools->addSeparator();
    tool(QStringLiteral("Sayfaya Sığdır"), QStyle::SP_TitleBarMaxButton, {},
         [this] { view_->fitInView(); });
    tool(QStringLiteral("Genişliğe Sığdır"), QStyle::SP_ToolBarHorizontalExtensionButton, {},
         [this] { view_->fitToWidth(); });
    tool(QStringLiteral("Yakınlaştır"), QStyle::SP_ArrowUp, QKeySequence::ZoomIn,
         [this] { view_->zoomIn(); });
    tool(QStringLiteral("Uzaklaştır"), QStyle::SP_ArrowDown, QKeySequence::ZoomOut,
         [this] { view_->zoomOut(); });
    tools->addSeparator();
    tool(QStringLiteral("Yazdır"), QStyle::SP_DialogSaveButton, QKeySequence::Print,
         [this] { printAsked(); });
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addWidget(tools);
    all->addWidget(view_, 1);
    view_->setFocus();
    // The window has no final size yet, but the view remembers the mode and fits again at each
    // resize.
    view_->fitToWidth();
}

void ReportPreview::showPlace() {
    place_->setText(QStringLiteral("%1 / %2").arg(view_->currentPage()).arg(view_->pageCount()));
}

void ReportPreview::printAsked() {
    // Blocks until every page is counted. If that fails, the result is an empty source, so the
    // test below skips the dialog, and the failed signal has already reported the error.
    const PageSource& all = pages_->everyPage();
    try {
        // Pages are laid out as they are printed, so ReportError can still come from here.
        // printed_ is set only after printing returns, and a later cancel doesn't clear it.
        if (all.pageCount() > 0 && printWithDialog(all, this))
            printed_ = true;
    } catch (const ReportError& e) {
        HataMesaj(e.message(), 10001);
    }
}

void ReportPreview::setTitle() {
    const QString& title = pages_->pagesAtHand().title();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Baskı Önizleme")
                                   : title + QStringLiteral(" - Önizleme"));
}

bool ReportPreview::laidOut() const {
    return pages_->laidOut();
}

int ReportPreview::pageCount() const {
    return view_->pageCount();
}

// Works on a copy of the report, shared with the window's pages.
void showPreview(const PreparedReport& report, QWidget* parent) {
    ReportPreview preview(std::make_shared<PreparedReport>(report), parent);
    preview.exec();
}

// exec() returns only when the window closes, so the caller's report outlives the pages laid out
// from it.
bool showPreview(Report& report, QWidget* parent) {
    ReportPreview preview(report, parent);
    preview.exec();
    return preview.printed();
}

bool printWithDialog(const PageSource& pages, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    // Done before the dialog is made, so that it opens with the report's own page size and
    // orientation.
    configurePrinter(pages.title(), pages.setup(), printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Yazdır"));
    // The upper bound is at least 1, so an empty report still gives a valid range.
    dialog.setMinMax(1, std::max(1, pages.pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Only a page range with a first page limits the printing; other choices in the dialog print
    // everything. Both bounds count from 1.
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() <= 0)
        printPages(pages, printer);
    else
        printPages(pages, printer, printer.fromPage(), printer.toPage());
    return true;
}

void printDirect(const PageSource& pages, const QString& printerName, int copies, bool collate,
                 int fromPage, int toPage) {
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.isEmpty()) {
        // Checked first, so that an unknown name ends in an error rather than in a job on another
        // printer. An empty name leaves the default printer.
        if (!QPrinterInfo::availablePrinterNames().contains(printerName))
            throw ReportError(QStringLiteral("Yazıcı bulunamadı: %1").arg(printerName));
        printer.setPrinterName(printerName);
    }
    configurePrinter(pages.title(), pages.setup(), printer);
    printer.setCopyCount(std::max(1, copies));
    printer.setCollateCopies(collate);
    // Comes after the settings above and before printPages begins painting, the last point at
    // which the printer can be set up.
    applyDirectPrinterSetup(printer);
    printPages(pages, printer, fromPage, toPage);
}

} // namespace ormo::report
