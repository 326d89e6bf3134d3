/*
 * Creates line edits for grid cells and remembers the open one with its cell, so that metin can
 * answer with text the model does not hold yet. createEditor sets this state and destroyEditor
 * clears it.
 */
#include "stock/windows/hucre_duzenleyici.h"

#include <QLineEdit>

HucreDuzenleyici::HucreDuzenleyici(QObject* filtre, int Uzunluk, QObject* parent)
    : QStyledItemDelegate(parent), filtre_(filtre), uzunluk_(Uzunluk) {}

QWidget* HucreDuzenleyici::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    if (uzunluk_ > 0)
        e->setMaxLength(uzunluk_);
    acik_ = e;
    acikHucre_ = index;
    return e;
}

// The view installs itself on a new editor after creating it and before filling it.
void HucreDuzenleyici::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Qt asks the last-installed filter first, so installing again here puts filtre_ in front.
    editor->removeEventFilter(filtre_);
    editor->installEventFilter(filtre_);
    QStyledItemDelegate::setEditorData(editor, index);
}

void HucreDuzenleyici::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // A newer editor may already be open when an older one is destroyed; its state must survive.
    if (editor == acik_) {
        acik_.clear();
        acikHucre_ = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

QString HucreDuzenleyici::metin(const QModelIndex& hucre) const {
    if (acik_ && acikHucre_ == hucre)
        return acik_->text();
    return hucre.data(Qt::EditRole).toString();
}
