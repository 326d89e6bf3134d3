#pragma once

#include <QString>
#include <initializer_list>

class QFormLayout;
class QGroupBox;
class QTabWidget;
class QWidget;

namespace ormo::ui {

// The rows of an entry form on one widget (a dialog's body, a page, a group box): a caption
// and its fields side by side. A row takes its fields onto the form's widget in the order
// given; fields made on that widget keep the order they were made in, which is the tab order.
class Form {
public:
    // A form on a widget that has no layout yet.
    explicit Form(QWidget* on);
    // A new page of the tabs with its object name and tab caption, and a form on it.
    static Form page(QTabWidget* tabs, const QString& name, const QString& caption);

    QWidget* widget() const { return widget_; }
    QFormLayout* layout() const { return layout_; }

    // An empty caption leaves the caption column empty (a field continuing the row above).
    Form& row(const QString& caption, std::initializer_list<QWidget*> fields);
    // One widget across the whole width.
    Form& row(QWidget* wide);
    // A framed group across the whole width, with a form of its own.
    Form group(const QString& name, const QString& title);

private:
    QWidget* widget_;
    QFormLayout* layout_;
};

// One widget (a field, or fields side by side) in a titled frame; the frame takes it over.
QGroupBox* framed(QWidget* parent, const QString& name, const QString& title, QWidget* content);

} // namespace ormo::ui
