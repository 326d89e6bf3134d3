#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QSet>
#include <QVariant>
#include <functional>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

namespace ormo::ui {

class WindowHooks;

// The modes of an entry dialog.
enum class EntryMode { New = 1, Edit = 2, Copy = 3, Inspect = 4 };

// The rows a typed text must not repeat: `select` reads keys and texts (with the parameters
// that bind sets); the row whose key is ownKey() is the record itself and does not count.
struct UniqueText {
    QString select;
    std::function<void(ormo::db::Query&)> bind;
    QString textField;
    QString keyField; // empty: every row counts
    std::function<QVariant()> ownKey;
};

// True when another row has the text, compared the Turkish way without regard to case or
// trailing blanks ("ışık" is "IŞIK").
bool textInUse(ormo::db::Connection& database, const UniqueText& rows, const QString& text);

// An entry dialog: F9 presses its save button while that is visible and enabled, Esc and
// closing leave (asking first, when the dialog names a help code for it, while something was
// typed and saving is possible), Enter moves to the next field, the focused field takes the
// program's entry colour. Saving runs the checks in order; the first that fails is shown with
// its help code and its field gets the focus; then write() stores and the dialog closes with 1.
// Leaving closes it with -1. Inspect mode hides the save button and makes the fields read-only.
// A dialog of several pages may give each page its own save button: F9 presses the one shown,
// and saving stays possible while the one of another page is merely not shown. Editors inside
// a grid are the grid's: Enter and the arrows stay with it.
class EntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit EntryDialog(WindowHooks& hooks, QWidget* parent = nullptr);
    ~EntryDialog() override;

    WindowHooks& hooks() const { return hooks_; }
    QWidget* body() const { return body_; } // the fields go here
    // A page control ("Sayfalar") that fills the body, for dialogs whose fields stand on pages.
    QTabWidget* addPages();
    QHBoxLayout* buttonRow() const { return buttons_; }

    void setMode(EntryMode mode) { mode_ = mode; }
    EntryMode mode() const { return mode_; }
    void setFirstField(QWidget* field) { firstField_ = field; }
    void setUnsavedQuestion(int helpCode) { unsavedHelp_ = helpCode; }
    // Keeps the dialog's place and size between runs in `section` of the placement file: the
    // saved ones are taken at once (call it after giving the default size), the dialog's own
    // are saved when it is freed.
    void keepPlacement(const QString& section);

    // Set by typing into any field; cleared when the dialog is shown and when it saves.
    bool changed() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }

    // In the button row, or in `row` (a page's or a group's own).
    QPushButton* addSaveButton(const QString& objectName, const QString& caption,
                               QBoxLayout* row = nullptr);
    QPushButton* addLeaveButton(const QString& objectName, const QString& caption,
                                QBoxLayout* row = nullptr);
    QPushButton* addButton(const QString& objectName, const QString& caption,
                           std::function<void()> handler, const QKeySequence& key = {});
    // A button like those of the button row, placed in another row (a group's own buttons).
    QPushButton* addButtonIn(QBoxLayout* row, const QString& objectName, const QString& caption,
                             std::function<void()> handler);
    QPushButton* saveButton() const { return saves_.empty() ? nullptr : saves_.front(); }

    void addCheck(QWidget* field, std::function<bool()> passes, std::function<QString()> message,
                  int helpCode = 10001);
    void addCheck(QWidget* field, std::function<bool()> passes, const QString& message,
                  int helpCode = 10001);
    void requireText(QLineEdit* field, const QString& message, int helpCode = 10001);
    void requireUnique(QLineEdit* field, const QString& message, UniqueText rows,
                       int helpCode = 10001);
    void clearChecks() { checks_.clear(); }

public Q_SLOTS:
    void save();
    void reject() override;

protected:
    // On every showing: fill the fields. The changed flag is cleared afterwards.
    virtual void prepareFields() {}
    // Stores what was entered; false keeps the dialog open (the dialog has told the user why).
    virtual bool write() { return true; }
    // Up and Down in a one-line text field move to the previous and the next field.
    void setArrowKeysMoveFocus(bool on) { arrowKeys_ = on; }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Check {
        QWidget* field;
        std::function<bool()> passes;
        std::function<QString()> message;
        int helpCode;
    };
    void watchFields();
    void applyMode();
    void fitShownFields(int hintBefore);
    bool canSave() const;

    WindowHooks& hooks_;
    QWidget* body_;
    QHBoxLayout* buttons_;
    std::vector<QPushButton*> saves_;
    QWidget* firstField_ = nullptr;
    EntryMode mode_ = EntryMode::New;
    int unsavedHelp_ = 0;
    QString placement_;
    bool changed_ = false;
    bool arrowKeys_ = false;
    std::vector<Check> checks_;
    QSet<QObject*> watched_;
    QWidget* entered_ = nullptr; // the field that has the entry look
};

} // namespace ormo::ui
