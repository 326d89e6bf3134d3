#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace ormo::ui {

class DateEdit;
class NumberEdit;

// The framed groups filter dialogs share. Each is added to `into`, a layout set on the dialog's
// body, in a group box of the body, and hands its fields out through the references; the
// fields carry the object names given.

// " Cari Filitresi ": "Başlangıç Kodu" EKodbas BKodbas "Bitiş Kodu" EKodbit BKodbit. A "..."
// button and F10 in its field call pick with that field.
void addAccountCodeRange(QBoxLayout* into, QLineEdit*& from, QToolButton*& pickFrom, QLineEdit*& to,
                         QToolButton*& pickTo, const std::function<void(QLineEdit*)>& pick);

// ">=" [fromName] "<=" [toName].
void addTextRange(QBoxLayout* into, const QString& title, const QString& fromName, QLineEdit*& from,
                  const QString& toName, QLineEdit*& to);

void addDateRange(QBoxLayout* into, const QString& title, const QString& fromName, DateEdit*& from,
                  const QString& toName, DateEdit*& to);

// "Son" [ESongun] "Günlük Kaydı Göster" in an untitled frame; returns its row for more fields.
QHBoxLayout* addLastDays(QBoxLayout* into, NumberEdit*& days);

// A framed list of tickable entries (LTipler), stretching; returns the empty row for buttons
// under it.
QHBoxLayout* addTickList(QBoxLayout* into, const QString& title, QListWidget*& list);
void fillTickList(QListWidget* list, const QStringList& items); // every entry ticked
// Enabled entries ticked or unticked, disabled ones unticked.
void tickAll(QListWidget* list, bool ticked);

} // namespace ormo::ui
