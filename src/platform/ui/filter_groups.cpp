/*
 * Builds framed groups of filter fields and handles the ticks of a list. Each builder makes a
 * group box on the widget that carries the given layout, fills it, hands the fields out by
 * reference and appends the box, so groups stand in the order of the calls. The layout must
 * already be set on its widget, since parentWidget is what gives the boxes their owner.
 */
#include "platform/ui/filter_groups.h"

#include "platform/ui/fields.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace ormo::ui {

void addAccountCodeRange(QBoxLayout* into, QLineEdit*& from, QToolButton*& pickFrom, QLineEdit*& to,
                         QToolButton*& pickTo, const std::function<void(QLineEdit*)>& pick) {
    auto* g = new QGroupBox(QStringLiteral(" Cari Filitresi "), into->parentWidget());
    auto* l = new QHBoxLayout(g);
    from = textField(g, QStringLiteral("EKodbas"));
    pickFrom = toolButton(g, QStringLiteral("BKodbas"), QStringLiteral("..."));
    to = textField(g, QStringLiteral("EKodbit"));
    pickTo = toolButton(g, QStringLiteral("BKodbit"), QStringLiteral("..."));
    l->addWidget(new QLabel(QStringLiteral("Başlangıç Kodu"), g));
    l->addWidget(from);
    l->addWidget(pickFrom);
    l->addWidget(new QLabel(QStringLiteral("Bitiş Kodu"), g));
    l->addWidget(to);
    l->addWidget(pickTo);
    into->addWidget(g);
    // Runs after both pairs are made, as it copies their pointers. Each handler keeps its own copy
    // of pick, because the caller's reference need not last until a click. The field is the
    // context object, so the connections end with it.
    for (auto [field, button] : {std::pair{from, pickFrom}, std::pair{to, pickTo}}) {
        QLineEdit* target = field;
        QObject::connect(button, &QToolButton::clicked, target, [pick, target] { pick(target); });
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), target);
        // F10 works only in the field that has the focus. With the default window-wide context the
        // two F10 shortcuts would be ambiguous and neither would be activated.
        f10->setContext(Qt::WidgetShortcut);
        QObject::connect(f10, &QShortcut::activated, target, [pick, target] { pick(target); });
    }
}

void addTextRange(QBoxLayout* into, const QString& title, const QString& fromName, QLineEdit*& from,
                  const QString& toName, QLineEdit*& to) {
    auto* g = new QGroupBox(title, into->parentWidget());
    auto* l = new QHBoxLayout(g);
    from = textField(g, fromName);
    to = textField(g, toName);
    l->addWidget(new QLabel(QStringLiteral(">="), g));
    l->addWidget(from);
    l->addWidget(new QLabel(QStringLiteral("<="), g));
    l->addWidget(to);
    into->addWidget(g);
}

void addDateRange(QBoxLayout* into, const QString& title, const QString& fromName, DateEdit*& from,
                  const QString& toName, DateEdit*& to) {
    auto* g = new QGroupBox(title, into->parentWidget());
    auto* l = new QHBoxLayout(g);
    from = dateField(g, fromName);
    to = dateField(g, toName);
    l->addWidget(from);
    l->addWidget(to);
    into->addWidget(g);
}

QHBoxLayout* addLastDays(QBoxLayout* into, NumberEdit*& days) {
    auto* g = new QGroupBox(into->parentWidget());
    auto* l = new QHBoxLayout(g);
    // No decimals: the days are a whole number.
    days = numberField(g, QStringLiteral("ESongun"), 0);
    l->addWidget(new QLabel(QStringLiteral("Son"), g));
    l->addWidget(days);
    l->addWidget(new QLabel(QStringLiteral("Günlük Kaydı Göster"), g));
    into->addWidget(g);
    return l;
}

QHBoxLayout* addTickList(QBoxLayout* into, const QString& title, QListWidget*& list) {
    auto* g = new QGroupBox(title, into->parentWidget());
    auto* l = new QVBoxLayout(g);
    list = named(new QListWidget(g), QStringLiteral("LTipler"));
    auto* buttons = new QHBoxLayout;
    l->addWidget(list);
    // Joined to the box's layout while still empty, so that buttons added to the row later become
    // children of the box.
    l->addLayout(buttons);
    // The stretch of 1 gives the list the spare height over groups added without one.
    into->addWidget(g, 1);
    return buttons;
}

void fillTickList(QListWidget* list, const QStringList& items) {
    list->clear();
    for (const QString& text : items) {
        // Constructing the entry with the list as its parent also appends it, so the entries keep
        // the order of items.
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

// Disabled entries end unticked either way, even if they were ticked before. With three entries,
// the second disabled, true gives ticked, unticked, ticked, and false unticks all three.
void tickAll(QListWidget* list, bool ticked) {
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const bool enabled = item->flags().testFlag(Qt::ItemIsEnabled);
        item->setCheckState(ticked && enabled ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace ormo::ui
