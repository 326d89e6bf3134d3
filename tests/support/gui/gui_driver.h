#pragma once

#include <QString>
#include <Qt>
#include <functional>

class QDialog;
class QObject;
class QLineEdit;
class QWidget;

// Driving the program's windows as a user would, offscreen.

// Shows a window and waits until it is the active window; false when it never became active.
bool showActive(QWidget* window);

// Runs `drive` on the next modal dialog that becomes active (opened with exec() by the code
// under test) once it has the focus. A dialog the drive leaves open is closed with a failure,
// so a test never waits for a person. Returns at once; the drive runs inside that exec().
void driveNextModal(std::function<void(QDialog*)> drive);
// A test that ends with a drive still waiting wrote it for a dialog that never opened, so its
// assertions never ran: the check names the test and discards the drive, and the test program
// then fails (main returns everyModalDriverRan() false as an error). The check also fails a
// test at once when a modal window comes up that nothing waits for, naming its title and
// texts, and closes the window, instead of leaving it open for a person who never comes.
void checkModalDrivers();
bool everyModalDriverRan();
// A test that drives modal windows its own way (a timer that finds the active modal window)
// announces it: modal windows that come up while `owner` lives are expected.
void expectModalsWhile(QObject* owner);

// Keys to the widget that has the focus.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character as a key with its text, Turkish letters included.
void typeText(const QString& text);
// Focuses the field, clears it with Backspace and types the text in its place.
void retypeText(QLineEdit* field, const QString& text);

// The child of `parent` with this object name; fails the test when there is none.
template <class T> T* child(QWidget* parent, const QString& name);
QWidget* childWidget(QWidget* parent, const QString& name);
template <class T> T* child(QWidget* parent, const QString& name) {
    return qobject_cast<T*>(childWidget(parent, name));
}
