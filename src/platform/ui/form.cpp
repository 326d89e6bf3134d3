/*
 * Lays out captioned rows through a Form that holds just two pointers, so copies of it work on the
 * same widget and layout, while Qt's parent widgets own everything created here.
 */
#include "platform/ui/form.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ormo::ui {

Form::Form(QWidget* on) : widget_(on), layout_(new QFormLayout(on)) {}

Form Form::page(QTabWidget* tabs, const QString& name, const QString& caption) {
    auto* w = new QWidget(tabs);
    w->setObjectName(name);
    tabs->addTab(w, caption);
    return Form(w);
}

Form& Form::row(const QString& caption, std::initializer_list<QWidget*> fields) {
    for (QWidget* f : fields)
        if (f->parentWidget() != widget_)
            f->setParent(widget_);
    // A lone field goes in directly, which makes it the buddy of its caption label; a row given as
    // a layout has no buddy.
    if (fields.size() == 1) {
        layout_->addRow(caption, *fields.begin());
        return *this;
    }
    auto* line = new QHBoxLayout;
    for (QWidget* f : fields)
        line->addWidget(f);
    layout_->addRow(caption, line);
    return *this;
}

Form& Form::row(QWidget* wide) {
    layout_->addRow(wide);
    return *this;
}

Form Form::group(const QString& name, const QString& title) {
    auto* g = new QGroupBox(title, widget_);
    g->setObjectName(name);
    layout_->addRow(g);
    return Form(g);
}

QGroupBox* framed(QWidget* parent, const QString& name, const QString& title, QWidget* content) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    // The content moves from its old parent into the frame, but the frame itself is put into no
    // layout: the caller places it.
    content->setParent(g);
    (new QVBoxLayout(g))->addWidget(content);
    return g;
}

} // namespace ormo::ui
