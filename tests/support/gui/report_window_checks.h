#pragma once

// For test programs that link the report windows: what "Raporla" previews, read back.

#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "reporting/windows/report_window.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/mainform/window_registry.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include <QFile>
#include <QListWidget>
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

// "Aktar" as text into folder Dizin under the file name the window proposes (Ad): the file
// written, read back; empty when none was.
inline QString exportedReportText(ormo::reporting::ReportWindow& w, const QString& Ad,
                                  const QString& Dizin) {
    QString dosya;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->EDosyaadi->text(), Ad);
        a->EDizinadi->setText(Dizin);
        a->EDosyatipi->setCurrentRow(5); // text
        dosya = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    w.BaktarClick();
    QFile f(dosya);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << dosya.toStdString();
    return QString::fromUtf8(f.readAll());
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

// The window's events until a build off its thread has listed its rows, and its further grids
// theirs (at once when none runs).
inline bool builtReport(const ormo::reporting::ReportWindow& w) {
    return QTest::qWaitFor([&] { return !w.building() && !w.listingFurther(); }, 60000);
}

// F9 on the filter page: the report built. `behind`: the build, or the grid's first page, is
// read off the window's thread, so the key returns before it.
inline void buildByF9(ormo::reporting::ReportWindow& w, bool behind = false) {
    w.Sayfalar->setCurrentIndex(0);
    w.BSonra->setFocus();
    pressKey(Qt::Key_F9);
    if (behind) {
        EXPECT_TRUE(w.building());
    }
    EXPECT_TRUE(builtReport(w));
}
