#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

// The cell editor of the small string grids of the colour/size dialogs: a line edit of a given
// width whose key events the dialog sees first (the dialog is its last-installed event filter,
// ahead of the view's own), so that Enter and the arrow keys move through the grid while a cell
// is being typed.
class HucreDuzenleyici : public QStyledItemDelegate {
    Q_OBJECT
public:
    HucreDuzenleyici(QObject* filtre, int Uzunluk, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // The editor open now, null when no cell is being typed; and the text of a cell, the one
    // being typed included.
    QLineEdit* acik() const { return acik_.data(); }
    QString metin(const QModelIndex& hucre) const;

private:
    QObject* filtre_;
    int uzunluk_;
    mutable QPointer<QLineEdit> acik_;
    mutable QPersistentModelIndex acikHucre_;
};
