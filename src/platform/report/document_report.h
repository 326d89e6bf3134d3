#pragma once

#include "platform/report/report.h"

#include <QString>

class QWidget;

namespace ormo::report {

// A printed document (invoice, delivery note, order, bank slip, label): a layout that reads its
// own data through SELECTs on connection roles, filled by named parameters ("FATURANO",
// "YAZIYLA", ...; names compared without regard to case). The layout names a role, never a
// connection string or a password: the program supplies the connection.
class DocumentReport {
public:
    void load(const QString& path); // throws ReportError
    const QString& fileName() const { return report_.fileName(); }

    bool hasParameter(const QString& name) const { return report_.hasParameter(name); }
    void setParameter(const QString& name, const QVariant& value) {
        report_.setParameter(name, value);
    }
    void setConnectionResolver(ConnectionResolver resolver) {
        report_.setConnectionResolver(std::move(resolver));
    }
    void setPreview(bool on) { preview_ = on; }
    bool preview() const { return preview_; }

    // Preview when on, else the print dialog and printing; true when it printed. Throws
    // ReportError.
    bool run(QWidget* parent = nullptr);
    // Printing without any dialog: pages from..to (1-based, 0 all), copies, collation.
    void print(const QString& printerName, int fromPage, int toPage, int copies, bool collate);
    // The designer on the document's file.
    void design(QWidget* parent = nullptr);

    PreparedReport prepare() { return report_.prepare(); }
    Report& report() { return report_; }

private:
    Report report_;
    bool preview_ = true;
};

} // namespace ormo::report
