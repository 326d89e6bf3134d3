#pragma once

#include "platform/ui/pivot_model.h"

#include <QGroupBox>
#include <QToolButton>

class QHBoxLayout;

namespace ormo::ui {

// A dimension or measure on a toolbar of the pivot view: dragged to another toolbar, or moved
// through its context menu (right button, the menu key or Shift+F10).
class PivotFieldButton : public QToolButton {
    Q_OBJECT
public:
    PivotFieldButton(const QString& name, const QString& caption, bool draggable,
                     QWidget* parent = nullptr);
    const QString& name() const { return name_; }

    static QString mimeType();

Q_SIGNALS:
    void menuRequested(const QString& name, const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString name_;
    bool draggable_;
    QPoint pressedAt_;
};

// One of the toolbars of the pivot view: the buttons of the dimensions in its area; a
// dimension dropped on it moves there, before the button it is dropped on.
class PivotToolbar : public QGroupBox {
    Q_OBJECT
public:
    PivotToolbar(const QString& name, const QString& title, PivotArea area,
                 QWidget* parent = nullptr);
    PivotArea area() const { return area_; }

    // Replaces the buttons; names and captions pairwise.
    QList<PivotFieldButton*> setFields(const QStringList& names, const QStringList& captions,
                                       bool draggable);
    PivotFieldButton* button(const QString& name) const;

Q_SIGNALS:
    void dropped(const QString& dimension, PivotArea area, int position);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    PivotArea area_;
    QHBoxLayout* row_;
    QList<PivotFieldButton*> buttons_;
};

} // namespace ormo::ui
