/*
 * Runs the life of an entry dialog around the fields a derived class puts into the body. Each
 * showing hooks up the fields, lets prepareFields fill them, fits the height and applies the mode;
 * typing then sets changed_, which decides whether leaving asks first. Both ways out end in done:
 * save passes the checks and write before it closes with 1, reject closes with -1. The checks,
 * write, prepareFields and the button handlers may throw, and the message is shown through the
 * hooks while the dialog stays open. The hooks are kept by reference and used even in the
 * destructor, so they must outlive the dialog.
 */
#include "platform/ui/entry_dialog.h"

#include "platform/db/query.h"
#include "platform/db/turkish_text.h"
#include "platform/ui/key_binding.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace ormo::ui {

namespace {

// Decides which widgets watchFields hooks up, and so where Enter moves the focus and the entry
// look applies.
bool isInput(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
           qobject_cast<const QComboBox*>(o) || qobject_cast<const QCheckBox*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o);
}

// In these editors Enter starts a new line, so it must not move the focus.
bool takesEnter(const QObject* o) {
    return qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o);
}

// A cell editor belongs to its grid, which has its own keys.
bool insideItemView(const QWidget* w, const QWidget* dialog) {
    for (const QWidget* p = w->parentWidget(); p && p != dialog; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

// The keypad's keys count as the plain ones.
bool plain(const QKeyEvent* key) {
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// Reads the rows one by one and stops at the first match, so the comparison follows trCompare and
// not the database's own rules.
bool textInUse(ormo::db::Connection& database, const UniqueText& rows, const QString& text) {
    ormo::db::Query q(database, rows.select);
    if (rows.bind)
        rows.bind(q);
    q.open();
    // A new record has no key yet: an invalid QVariant makes every row count.
    const QVariant own = rows.ownKey ? rows.ownKey() : QVariant();
    for (; !q.eof(); q.next()) {
        // Keys are compared as numbers, so an integer 12 equals a decimal 12.0 whatever type the
        // column gives. They must be numeric, since texts that are no numbers all convert to 0 and
        // would pass for the record itself.
        if (!rows.keyField.isEmpty() && own.isValid() &&
            q.value(rows.keyField).toDouble() == own.toDouble())
            continue;
        if (ormo::db::trCompare(q.asText(rows.textField), text) == 0)
            return true;
    }
    return false;
}

EntryDialog::EntryDialog(WindowHooks& hooks, QWidget* parent)
    : QDialog(parent), hooks_(hooks), body_(new QWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body_, 1);
    buttons_ = new QHBoxLayout;
    layout->addLayout(buttons_);
}

EntryDialog::~EntryDialog() {
    // Empty unless keepPlacement was called; other dialogs save nothing.
    if (!placement_.isEmpty())
        savePlacement(this, hooks_.placementFile(), placement_);
}

void EntryDialog::keepPlacement(const QString& section) {
    placement_ = section;
    restorePlacement(this, hooks_.placementFile(), placement_);
}

QPushButton* EntryDialog::addButton(const QString& objectName, const QString& caption,
                                    std::function<void()> handler, const QKeySequence& key) {
    QPushButton* b = addButtonIn(buttons_, objectName, caption, std::move(handler));
    if (!key.isEmpty())
        bindKey(this, key, b);
    return b;
}

QPushButton* EntryDialog::addButtonIn(QBoxLayout* row, const QString& objectName,
                                      const QString& caption, std::function<void()> handler) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(objectName);
    // QDialog makes its push buttons auto-default, and Enter would then press one.
    b->setAutoDefault(false);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        // An exception must not travel out of a slot into Qt's event loop.
        try {
            handler();
        } catch (const std::exception& e) {
            hooks_.showError(QString::fromStdString(e.what()));
        }
    });
    return b;
}

QPushButton* EntryDialog::addSaveButton(const QString& objectName, const QString& caption,
                                        QBoxLayout* row) {
    QPushButton* b = addButtonIn(row ? row : buttons_, objectName, caption, [this] { save(); });
    // One F9 shortcut serves every save button. A shortcut per button would make the key
    // ambiguous, and Qt would then fire none of them. The test relies on the button being added to
    // saves_ only afterwards.
    if (saves_.empty()) {
        auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
        f9->setContext(Qt::WidgetWithChildrenShortcut);
        f9->setAutoRepeat(false);
        connect(f9, &QShortcut::activated, this, [this] {
            // The button of a hidden page is not visible to the dialog, so F9 reaches the one on
            // the open page. The return keeps one key press to one save.
            for (QPushButton* s : saves_)
                if (s->isVisibleTo(this) && s->isEnabled()) {
                    s->click();
                    return;
                }
        });
    }
    saves_.push_back(b);
    return b;
}

QPushButton* EntryDialog::addLeaveButton(const QString& objectName, const QString& caption,
                                         QBoxLayout* row) {
    return addButtonIn(row ? row : buttons_, objectName, caption, [this] { reject(); });
}

// The message is a function so that it is built when the check fails, from what the fields hold
// then. Checks run in the order they are added.
void EntryDialog::addCheck(QWidget* field, std::function<bool()> passes,
                           std::function<QString()> message, int helpCode) {
    checks_.push_back({field, std::move(passes), std::move(message), helpCode});
}

void EntryDialog::addCheck(QWidget* field, std::function<bool()> passes, const QString& message,
                           int helpCode) {
    addCheck(
        field, std::move(passes), [message] { return message; }, helpCode);
}

// Blanks alone count as empty.
void EntryDialog::requireText(QLineEdit* field, const QString& message, int helpCode) {
    addCheck(
        field, [field] { return !field->text().trimmed().isEmpty(); }, message, helpCode);
}

// Queries the database at every save, with the text as it is then. Adding requireText for the
// field first spares the query when it is empty.
void EntryDialog::requireUnique(QLineEdit* field, const QString& message, UniqueText rows,
                                int helpCode) {
    addCheck(
        field,
        [this, field, rows = std::move(rows)] {
            return !textInUse(hooks_.database(), rows, field->text());
        },
        message, helpCode);
}

void EntryDialog::save() {
    try {
        // Stops at the first failure, so a later check may rely on the earlier ones having passed.
        for (const Check& c : checks_) {
            if (c.passes())
                continue;
            hooks_.warn(c.message(), c.helpCode);
            if (c.field)
                c.field->setFocus();
            return;
        }
        // A refusal or an exception leaves changed_ as it was, so leaving the dialog afterwards
        // can still ask about unsaved input.
        if (!write())
            return;
    } catch (const std::exception& e) {
        hooks_.showError(QString::fromStdString(e.what()));
        return;
    }
    changed_ = false;
    done(1);
}

bool EntryDialog::canSave() const {
    // isHidden is true only for a button hidden itself, as applyMode does; isVisible would also be
    // false for one on a page not shown.
    return std::any_of(saves_.begin(), saves_.end(), [](QPushButton* b) { return !b->isHidden(); });
}

// QDialog sends Esc and the window's close button here too. Returning without done keeps the
// dialog open.
void EntryDialog::reject() {
    if (unsavedHelp_ != 0 && changed_ && canSave() && !hooks_.leaveUnsaved(unsavedHelp_))
        return;
    // Not QDialog::Rejected, which is 0: callers have to compare with -1.
    done(-1);
}

void EntryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, after minimising for instance; filling the
    // fields again would lose what was typed.
    if (event->spontaneous())
        return;
    // The order matters: the height hint is taken before prepareFields hides groups, and the mode
    // is applied after the fields are filled. Fields should exist before this point, since one
    // made in prepareFields is hooked up only at the next showing.
    watchFields();
    const int hint = sizeHint().height();
    try {
        prepareFields();
    } catch (const std::exception& e) {
        hooks_.showError(QString::fromStdString(e.what()));
    }
    fitShownFields(hint);
    applyMode();
    // Filling a multi-line text marks the dialog as changed, so the flag is cleared after
    // prepareFields.
    changed_ = false;
    if (firstField_ && firstField_->isEnabled())
        firstField_->setFocus();
}

void EntryDialog::fitShownFields(int hintBefore) {
    // The dialog was sized for every field; the groups prepareFields hid give their room back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Hiding a group only posts a layout request, so the new hint is right only once those are
    // handled. A hint going from 600 to 480 frees 120, and a height of 650 becomes 530, but not
    // less than the minimum hint. On a later showing with the same groups hidden the difference is
    // 0, so the dialog does not shrink twice.
    const int freed = hintBefore - sizeHint().height();
    if (freed > 0)
        resize(width(), std::max(minimumSizeHint().height(), height() - freed));
}

void EntryDialog::applyMode() {
    if (mode_ != EntryMode::Inspect)
        return;
    for (QPushButton* b : saves_)
        b->hide();
    // Text fields become read-only so that their text can still be selected and copied; combo
    // boxes and buttons have no such state and are disabled. The button row lies outside the body,
    // so a leave button there keeps working.
    for (QWidget* w : body_->findChildren<QWidget*>()) {
        if (auto* line = qobject_cast<QLineEdit*>(w))
            line->setReadOnly(true);
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            spin->setReadOnly(true);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            text->setReadOnly(true);
        else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
            w->setEnabled(false);
    }
}

void EntryDialog::watchFields() {
    for (QWidget* w : findChildren<QWidget*>()) {
        // This runs at every showing; skipping fields already watched prevents double connections.
        if (!isInput(w) || watched_.contains(w) || insideItemView(w, this))
            continue;
        watched_.insert(w);
        w->installEventFilter(this);
        // textEdited, activated and clicked come from the user and not from setters, so filling
        // the fields does not mark them.
        const auto mark = [this] { changed_ = true; };
        if (auto* line = qobject_cast<QLineEdit*>(w))
            connect(line, &QLineEdit::textEdited, this, mark);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            connect(combo, &QComboBox::activated, this, mark);
        else if (auto* check = qobject_cast<QCheckBox*>(w))
            connect(check, &QCheckBox::clicked, this, mark);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            // A read-only text is the dialog's own to change.
            connect(text, &QPlainTextEdit::textChanged, this, [this, text] {
                if (!text->isReadOnly())
                    changed_ = true;
            });
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            connect(spin, &QAbstractSpinBox::editingFinished, this, mark);
    }
}

bool EntryDialog::eventFilter(QObject* watched, QEvent* event) {
    // What a dialog filters for its own reasons is left to it.
    if (!watched_.contains(watched))
        return QDialog::eventFilter(watched, event);
    // watched_ holds only widgets, put there by watchFields, so the cast holds.
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        // After a message window closes the focus returns to a field that never lost its look, and
        // fieldEntered is not called again.
        if (w != entered_) {
            entered_ = w;
            hooks_.fieldEntered(w);
        }
        break;
    case QEvent::FocusOut: {
        // A message window over the dialog does not take the field's look away.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            entered_ = nullptr;
            hooks_.fieldLeft(w);
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!plain(key))
            break;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Taking the key here also keeps it from QDialog, which would press a default button.
        if (enter && !takesEnter(watched)) {
            focusNextChild();
            return true;
        }
        const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        // Spin boxes and combo boxes use the arrows to change their value, so only line edits give
        // them up.
        if (arrow && arrowKeys_ && qobject_cast<QLineEdit*>(w)) {
            key->key() == Qt::Key_Up ? focusPreviousChild() : focusNextChild();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

QTabWidget* EntryDialog::addPages() {
    auto* pages = new QTabWidget(body());
    pages->setObjectName(QStringLiteral("Sayfalar"));
    // Gives the body its layout, so call it once and only on a body that has none.
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    return pages;
}

} // namespace ormo::ui
