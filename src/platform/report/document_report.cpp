/*
 * Prints, previews or designs one report. Both print paths prepare the pages anew on each call,
 * while the preview and the designer get the report itself.
 */
#include "platform/report/document_report.h"

#include "platform/report/designer.h"
#include "platform/report/preview.h"

namespace ormo::report {

void DocumentReport::load(const QString& path) {
    report_.load(path);
}

bool DocumentReport::run(QWidget* parent) {
    if (preview_)
        return showPreview(report_, parent);
    const PreparedReport pages = report_.prepare();
    return printWithDialog(WholePages(pages), parent);
}

void DocumentReport::print(const QString& printerName, int fromPage, int toPage, int copies,
                           bool collate) {
    const PreparedReport pages = report_.prepare();
    printDirect(WholePages(pages), printerName, copies, collate, fromPage, toPage);
}

void DocumentReport::design(QWidget* parent) {
    // Works on report_ by reference, so a layout saved there is used by later runs of this object.
    ReportDesigner designer(report_, parent);
    designer.exec();
}

} // namespace ormo::report
