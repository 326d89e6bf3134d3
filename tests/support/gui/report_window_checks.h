#pragma once

// For test programs that link the report windows: what "Raporla" previews, read back.

#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "reporting/windows/report_window.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// "Raporla" previews; the prepared report written as PDF, as text.
inline QString previewedReportText(ormo::reporting::ReportWindow& w) {
    bool onizlendi = false;
    driveNextModal([&](QDialog* p) {
        onizlendi = qobject_cast<ormo::report::ReportPreview*>(p) != nullptr;
        p->reject();
    });
    QTest::mouseClick(w.Bonizle, Qt::LeftButton);
    EXPECT_TRUE(onizlendi);
    QTemporaryDir dir;
    return pdfText(w.report().prepare(), dir.filePath(QStringLiteral("rapor.pdf")));
}
