#pragma once

#include "platform/report/layout.h"
#include "platform/report/report.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ormo::report {

class DesignCanvas;

// "Tasarla": the layout designer. It lists the bands with their elements, shows them to be
// moved and resized with the mouse or the arrow keys, edits the chosen element's text, place,
// font, alignment and format, adds and removes elements and bands, and shows the first page
// as it will print, with the report's own data, after every change. "Kaydet" writes the
// layout file the report was loaded from.
class ReportDesigner : public QDialog {
    Q_OBJECT
public:
    explicit ReportDesigner(Report& report, QWidget* parent = nullptr);

    bool selectElement(const QString& name); // the first element of that name
    bool isModified() const { return modified_; }
    const Layout& workingLayout() const { return layout_; }
    bool save(); // false (after a message) when the file could not be written

    QTreeWidget* Bantlar;
    DesignCanvas* Tasarim;
    QLineEdit* EMetin;
    QDoubleSpinBox* EX;
    QDoubleSpinBox* EY;
    QDoubleSpinBox* EW;
    QDoubleSpinBox* EH;
    QFontComboBox* EYazitipi;
    QDoubleSpinBox* EBoyut;
    QCheckBox* CKoyu;
    QCheckBox* CItalik;
    QComboBox* EHizala;
    QComboBox* EBicim;
    QDoubleSpinBox* EBantYuksekligi;
    QComboBox* EBantTuru;
    QLabel* Onizleme;
    QPushButton* BAlanEkle;
    QPushButton* BCizgiEkle;
    QPushButton* BSil;
    QPushButton* BBantEkle;
    QPushButton* BKaydet;
    QPushButton* BKapat;

protected:
    void reject() override; // unsaved changes are asked about first

private:
    void buildForm();
    void refreshTree();
    void loadProperties();
    void applyProperties();
    void changed();
    void refreshPreview();
    void addElement(ElementKind kind);
    void removeSelected();
    void addBand();
    Element* selectedElement();
    Band* selectedBand();

    Report& report_;
    Layout layout_;
    bool modified_ = false;
    bool loading_ = false;
};

} // namespace ormo::report
