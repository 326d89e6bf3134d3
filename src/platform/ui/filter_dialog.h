#pragma once

#include "platform/ui/entry_dialog.h"

class QLineEdit;
class QListWidget;
class QToolButton;
class QVBoxLayout;

namespace ormo::ui {

// A list's filter: "Filitrele - F9" confirms with 1, "Temizle - F4" empties every field and
// confirms, Esc leaves with -1 and the list keeps its filter. The list rebuilds its query from
// the fields in its current sort.
class FilterDialog : public EntryDialog {
    Q_OBJECT
public:
    explicit FilterDialog(WindowHooks& hooks, QWidget* parent = nullptr);

    QPushButton* BFiltrele;
    QPushButton* BTemizle;

protected:
    // The groups a document list's filter opens with, in a column set on the body: " Cari
    // Filitresi " (addAccountCodeRange, pick on "..." and F10) and the number range under
    // numberTitle (Ebelbas, Ebelbit). Returns the column for the dialog's further groups.
    QVBoxLayout* addDocumentRanges(QLineEdit*& codeFrom, QToolButton*& pickFrom, QLineEdit*& codeTo,
                                   QToolButton*& pickTo,
                                   const std::function<void(QLineEdit*)>& pick,
                                   const QString& numberTitle, QLineEdit*& numberFrom,
                                   QLineEdit*& numberTo);
    // "Hepsi" and "Hiçbiri" in a tick list's button row: every enabled entry ticked, or none.
    void addTickAllButtons(QBoxLayout* row, QListWidget* list, QPushButton*& all,
                           QPushButton*& none);
    // The document filters' close: focus starts at firstField, the arrow keys move between
    // fields, "Temizle-F4", and the leave button "Çıkış - ESC", which it returns.
    QPushButton* finishDocumentFilter(QWidget* firstField);

    // Empties every field of the dialog: texts, numbers and dates cleared, boxes unticked,
    // choices back to their first entry.
    virtual void clearFields();
};

} // namespace ormo::ui
