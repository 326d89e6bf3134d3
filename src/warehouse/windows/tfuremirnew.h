#pragma once

#include "platform/ui/entry_dialog.h"
#include "warehouse/uretim_data.h"

class QAbstractItemModel;

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class GridModel;
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Üretim Emri Girişi": one work order entered (Kayit.Kayitmodu 1, also for a copy, which
// starts without lines), changed (2) or inspected (4). Its inputs and outputs stand in the work
// table Duretsat: generated from the recipe (F4, and at every save while there are none) or read
// from the stored order; their unit costs and used quantities are edited in the two grids. On
// saving, an edited order's new quantity rescales every line; the checks passed, Kayit is
// filled and Kaydet saves it (false: refused and told, the dialog stays open with its lines).
class TFUremirnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFUremirnew(QWidget* parent = nullptr);

    UrfbasKaydi Kayit;
    std::function<bool(TFUremirnew&)> Kaydet;
    bool Depokon = false; // Params.Depokon 1: a finished order names both warehouses

    QTabWidget* Sayfalar;
    QLineEdit* EFisno;
    QComboBox* ERecete;
    QComboBox* ERecaciklama;
    ormo::ui::NumberEdit* EMiktar;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* ESaat;
    ormo::ui::DateEdit* EBastar;
    ormo::ui::DateEdit* EBittar;
    ormo::ui::DateEdit* ETestar;
    QButtonGroup* EDurum;
    QComboBox* EUrgirdepo;
    QComboBox* EUrcikdepo;
    QToolButton* BGirdepoSil;
    QToolButton* BCikdepoSil;
    QLineEdit* EOzelkod;
    QLineEdit* EAciklama;
    ormo::ui::GridView* Dbgirisler;
    ormo::ui::GridView* Dbcikislar;
    QPushButton* BYarat;
    QPushButton* BKaydet;
    QPushButton* BCikis;
    QLabel* LKayittip;

    // "Girdi ve Çıktıları Yarat-F4".
    void GirdiCiktiButonu();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ormo::ui::GridView* satirGridi(QWidget* Sayfa, const QString& Ad, int Tip);
    void satirlariAc();
    bool UretimEmriKontrol();
    int Tip(const ormo::ui::GridView* Grid) const;
    // The recipe shown by both recipe boxes: its key (0 for none), and choosing one by its key.
    int seciliRecete() const;
    void receteSec(int Recete);
    // The recipes by description, read as the boxes show them: the code and the description.
    ormo::ui::GridModel* receteler_;
    // What both boxes list: an empty first entry (no recipe, key 0), then the recipes.
    QAbstractItemModel* kutuListesi_;
};
