#pragma once

#include "platform/report/prepared_report.h"

#include <QStringList>
#include <memory>

namespace ormo::report {

// The pages of a report as a preview shows them and printing takes them, one at a time: a
// report laid out whole, or one whose pages are laid out only as they are asked for.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual const QString& title() const = 0;
    virtual const PageSetup& setup() const = 0;
    // The pages there are so far (all of them once the report is counted to its end).
    virtual int pageCount() const = 0;
    // Page `index` (0-based, below pageCount()) as it prints. Throws ReportError.
    virtual const PreparedPage& page(int index) const = 0;
    // The texts of one page, in drawing order.
    QStringList pageTexts(int index) const;
};

// A report laid out whole.
class WholePages final : public PageSource {
public:
    explicit WholePages(std::shared_ptr<const PreparedReport> report)
        : report_(std::move(report)) {}
    // Over a report its caller keeps while the pages are read.
    explicit WholePages(const PreparedReport& report)
        : report_(std::shared_ptr<const PreparedReport>(), &report) {}
    const QString& title() const override { return report_->title; }
    const PageSetup& setup() const override { return report_->page; }
    int pageCount() const override { return report_->pageCount(); }
    const PreparedPage& page(int index) const override {
        return report_->pages[static_cast<size_t>(index)];
    }

private:
    std::shared_ptr<const PreparedReport> report_;
};

} // namespace ormo::report
