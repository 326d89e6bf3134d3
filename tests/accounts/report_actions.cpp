/*
 * Drives a report window through its dialogs by queuing a handler with driveNextModal before the
 * action that opens the dialog. The handlers write into local variables by reference, so those are
 * read only once the click has returned.
 */
#include "report_actions.h"

#include "platform/report/preview.h"
#include "reporting/windows/report_window.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "reporting/windows/tfkulrapors.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

QString raporOnizle(ormo::reporting::ReportWindow& w, const QString& Klasor, bool Secici) {
    bool onizlendi = false;
    const auto onizleme = [&](QDialog* p) {
        onizlendi = qobject_cast<ormo::report::ReportPreview*>(p) != nullptr;
        p->reject();
    };
    // The catalogue handler queues the preview handler before it presses Return, because Return is
    // what brings up the preview; queued later, nothing would close it.
    if (Secici)
        driveNextModal([&](QDialog* d) {
            EXPECT_NE(qobject_cast<TFkulrapors*>(d), nullptr);
            driveNextModal(onizleme);
            pressKey(Qt::Key_Return);
        });
    else
        driveNextModal(onizleme);
    QTest::mouseClick(w.Bonizle, Qt::LeftButton);
    EXPECT_TRUE(onizlendi);
    return pdfText(w.report().prepare(), QDir(Klasor).filePath(QStringLiteral("rapor.pdf")));
}

QString raporAktar(ormo::reporting::ReportWindow& w, const QString& Ad, const QString& Klasor) {
    QString dosya;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->EDosyaadi->text(), Ad);
        a->EDizinadi->setText(Klasor);
        (a->AktarimModu == 1 ? a->EDosyatipi : a->EDosyatipi2)->setCurrentRow(0);
        // Read while the dialog is still open, after folder and file type are set.
        dosya = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    w.BaktarClick();
    return dosya;
}
