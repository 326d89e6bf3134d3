/*
 * Lets the user rearrange pivot dimensions by dragging buttons between group boxes, each standing
 * for one area. A button sends its name as drag data, and the box it lands on works out a position
 * and emits dropped. The boxes do not move buttons themselves: their contents change only through
 * setFields. A button also asks for its menu by mouse or keyboard through menuRequested.
 */
#include "platform/ui/pivot_toolbar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace ormo::ui {

PivotFieldButton::PivotFieldButton(const QString& name, const QString& caption, bool draggable,
                                   QWidget* parent)
    : QToolButton(parent), name_(name), draggable_(draggable) {
    setObjectName(name);
    setText(caption);
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
}

QString PivotFieldButton::mimeType() {
    return QStringLiteral("application/x-ormo-pivot-dimension");
}

void PivotFieldButton::mousePressEvent(QMouseEvent* event) {
    // Remembered so that mouseMoveEvent can tell a drag from a click with a slightly unsteady
    // hand.
    pressedAt_ = event->position().toPoint();
    QToolButton::mousePressEvent(event);
}

void PivotFieldButton::mouseMoveEvent(QMouseEvent* event) {
    if (!draggable_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressedAt_).manhattanLength() <
            QApplication::startDragDistance()) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    // The drag takes over the mouse, so the button may not see the release and would go on looking
    // pressed.
    setDown(false);
    auto* mime = new QMimeData;
    mime->setData(mimeType(), name_.toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(grab());
    // Blocks until the drag ends. A drop may have replaced this button by then, so nothing of it
    // is used afterwards.
    drag->exec(Qt::MoveAction);
}

void PivotFieldButton::contextMenuEvent(QContextMenuEvent* event) {
    Q_EMIT menuRequested(name_, event->globalPos());
    // Keeps the event from going on to the parent widget.
    event->accept();
}

void PivotFieldButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        // There is no pointer position for a key, so the menu opens at the button's lower left
        // corner.
        Q_EMIT menuRequested(name_, mapToGlobal(rect().bottomLeft()));
        return;
    }
    QToolButton::keyPressEvent(event);
}

PivotToolbar::PivotToolbar(const QString& name, const QString& title, PivotArea area,
                           QWidget* parent)
    : QGroupBox(title, parent), area_(area), row_(new QHBoxLayout(this)) {
    setObjectName(name);
    setAcceptDrops(true);
    row_->setContentsMargins(4, 2, 4, 2);
    // The stretch stays behind the buttons and keeps them at the left.
    row_->addStretch(1);
}

QList<PivotFieldButton*> PivotToolbar::setFields(const QStringList& names,
                                                 const QStringList& captions, bool draggable) {
    // Later: the button being dragged may be among them.
    for (PivotFieldButton* b : buttons_) {
        b->hide();
        b->deleteLater();
    }
    buttons_.clear();
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto* b = new PivotFieldButton(names.at(i), captions.value(i), draggable, this);
        // Inserting from 0 puts the new buttons before the stretch and before old ones still
        // waiting to be deleted. A missing caption becomes an empty text.
        row_->insertWidget(static_cast<int>(i), b);
        b->show(); // at once, so it takes the focus and the menu key right away
        buttons_ << b;
    }
    return buttons_;
}

PivotFieldButton* PivotToolbar::button(const QString& name) const {
    for (PivotFieldButton* b : buttons_)
        if (b->name() == name)
            return b;
    return nullptr;
}

// Qt sends the moves and the drop only to a widget that accepted the enter event, so other data is
// turned away here.
void PivotToolbar::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(PivotFieldButton::mimeType()))
        event->acceptProposedAction();
}

void PivotToolbar::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(PivotFieldButton::mimeType()))
        event->acceptProposedAction();
}

void PivotToolbar::dropEvent(QDropEvent* event) {
    const QByteArray payload = event->mimeData()->data(PivotFieldButton::mimeType());
    if (payload.isEmpty())
        return;
    const QString name = QString::fromUtf8(payload);
    int position = 0;
    // Counts the other buttons whose centre lies left of the drop, leaving out the dragged one, as
    // PivotModel::moveDimension expects. With A, B, C centred at 30, 90, 150, dropping A at 100
    // counts B only and gives 1, hence B, A, C.
    for (PivotFieldButton* b : buttons_)
        if (b->name() != name && b->geometry().center().x() < event->position().x())
            ++position;
    event->acceptProposedAction();
    Q_EMIT dropped(name, area_, position);
}

} // namespace ormo::ui
