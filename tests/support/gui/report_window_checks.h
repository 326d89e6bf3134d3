#pragma once

// For test programs that link the report windows: what "Raporla" previews, read back.

#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "reporting/windows/report_window.h"
#include "shell/mainform/window_registry.h"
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

// The report window as the menu makes it, by its class in the window registry, shown.
template <class W> W* registeredReport(const QString& Sinif) {
    const PencereOlusturucu* olustur = KayitliPencere(Sinif);
    EXPECT_NE(olustur, nullptr) << Sinif.toStdString();
    W* w = olustur ? qobject_cast<W*>((*olustur)(nullptr)) : nullptr;
    EXPECT_NE(w, nullptr) << Sinif.toStdString();
    if (w) {
        EXPECT_TRUE(showActive(w));
    }
    return w;
}

// F9 on the filter page: the report built.
inline void buildByF9(ormo::reporting::ReportWindow& w) {
    w.Sayfalar->setCurrentIndex(0);
    w.BSonra->setFocus();
    pressKey(Qt::Key_F9);
}
