#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace ormo::ui {

// The cell editor of a number a list writes straight to its record: typed as text read the
// Turkish way, rounded to `decimals` and handed to the writer with its row. Text that is no
// number writes nothing. The list reads its rows again once the editor has closed.
class NumberCell : public QStyledItemDelegate {
public:
    using Writer = std::function<void(int row, double value)>;
    NumberCell(Writer write, int decimals, const QString& editorName, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override;
    // An object that sees the editor's keys before the view does (Enter to move on its way).
    void setKeyFilter(QObject* filter) { keyFilter_ = filter; }

private:
    QObject* keyFilter_ = nullptr;
    Writer write_;
    int decimals_;
    QString editorName_;
};

} // namespace ormo::ui
