/*
 * Supplies the sample data for the window tests and the helpers that type into fields and answer
 * pickers. A picker helper is called before the key that opens the picker, since it just leaves a
 * handler for the next modal window.
 */
#include "appraisal_gui.h"

#include "platform/db/query.h"
#include "shell/ui/cari_secici.h"
#include "support/gui/gui_driver.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

void AppraisalWindows::SetUp() {
    AppraisalTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    addStatus(1, QStringLiteral("Talep Alındı"));
    addStatus(2, QStringLiteral("Eksperde"), 0x00FFFF, 1);
    addLookup(QStringLiteral("Degerrapor"), QStringLiteral("Rapsira"), 1, QStringLiteral("Banka"));
    addLookup(QStringLiteral("Degernitelik"), QStringLiteral("Nitsira"), 1,
              QStringLiteral("Konut"));
    addCustomer(7, QStringLiteral("M007"), QStringLiteral("Ormo Bankası"), QStringLiteral("ABC"));
    addCustomer(9, QStringLiteral("E009"), QStringLiteral("Dış Eksper Ltd"));
    addStaff(3, QStringLiteral("P3"), QStringLiteral("Ayşe Yılmaz"));
}

void AppraisalWindows::TearDown() {
    // The account picker is a process-wide hook, so it is cleared here or the next test would get
    // this one's answer.
    CariSeciciKur({});
    AppraisalTest::TearDown();
}

void AppraisalWindows::accountPickerChooses(int crsirano, const QString& title) {
    // Stays installed for later calls too, until it is replaced or cleared; returning true reports
    // a choice.
    CariSeciciKur([crsirano, title](QWidget*, int& sira, QString& unvan) {
        sira = crsirano;
        unvan = title;
        return true;
    });
}

void AppraisalWindows::pickerChooses(const QString& search) {
    driveNextModal([search](QDialog*) {
        typeText(search);
        pressKey(Qt::Key_Return);
    });
}

void AppraisalWindows::withoutModal(const std::function<void()>& action) {
    QTimer guard; // fires only inside a modal window's loop; gone with this scope otherwise
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "unexpected window " << d->objectName().toStdString();
            // Closing the window ends its loop, so the action returns and the test goes on to
            // report the failure.
            d->done(-1);
        }
    });
    guard.start(0);
    action();
}

void AppraisalWindows::typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    auto* line = qobject_cast<QLineEdit*>(field);
    // A masked field has its dots already, so "16.03.2024" is typed as 16032024 from the first
    // position. Fields without a mask receive the text unchanged.
    if (line && !line->inputMask().isEmpty()) {
        line->clear();
        line->setCursorPosition(0);
        typeText(QString(text).remove(u'.'));
        return;
    }
    field->setProperty("text", QString());
    typeText(text);
}

QStringList AppraisalWindows::column(const QString& sql) {
    ormo::db::Query q(db(), sql);
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.value(0).toString();
    return out;
}

QString AppraisalWindows::thisMonth(const QString& code) {
    return code + QDate::currentDate().toString(QStringLiteral("yyyyMM"));
}
