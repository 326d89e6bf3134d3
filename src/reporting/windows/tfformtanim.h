#pragma once

#include "platform/ui/entry_dialog.h"
#include "platform/ui/list_window.h"
#include "reporting/formlar.h"

class QComboBox;
class QLineEdit;
class QTabWidget;

// The document forms (Forms of the general database) with their type and printer: new and
// changed ones through TFFormYeni, their documents designed and previewed from here.
class TFFormtanim : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFFormtanim(QWidget* parent = nullptr);

    ormo::ui::GridView* DbFormlar;
    QComboBox* EFormtipi; // the type a new form gets; Formcins as item data
    QPushButton* BOnizle;
    QPushButton* BSil;
    QPushButton* BTasarla;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BCikis;

protected:
    void prepare() override;

private:
    void yeni();
    void duzelt();
    void sil();
    void tasarla();
    void onizle();
    void kaydet(FormKaydi& Kayit);
    // The current form read again; false (told) when it is gone, or on an empty list.
    bool mevcutForm(FormKaydi& Kayit);
};

// One form: Kayit comes in cleared (Mod 1, with its type) or read (Mod 2) and goes back with
// the typed fields after "Kaydet" (result 1); printer, form feed, zero numbers and the movement
// lines stay as they came.
class TFFormYeni : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFFormYeni(QWidget* parent = nullptr);

    FormKaydi Kayit;

    QTabWidget* Sayfalar;
    QLineEdit* EKod;
    QLineEdit* EFormadi;
    QLineEdit* ETamyazi;
    QLineEdit* EKrsyazi;
    QLineEdit* EAciklama;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
