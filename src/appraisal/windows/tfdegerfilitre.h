#pragma once

#include "platform/ui/filter_dialog.h"

class QLineEdit;
class QListWidget;
class QToolButton;

namespace ormo::ui {
class DateEdit;
}

// "Filitre ...": the filter of the appraisal file list (DegerFiltre). On "Filitrele - F9" and
// "Temizle - F4" the filter takes the fields; "Çıkış" leaves it as it was.
class TFDegerFilitre : public ormo::ui::FilterDialog {
    Q_OBJECT
public:
    explicit TFDegerFilitre(QWidget* parent = nullptr);

    int CariSira = 0;
    int NitelikKodu = 0;
    int RapformatKodu = 0;

    QLineEdit* EMusteri;
    ormo::ui::DateEdit* ETarih1;
    ormo::ui::DateEdit* ETarih2;
    ormo::ui::DateEdit* EGontarih1;
    ormo::ui::DateEdit* EGontarih2;
    ormo::ui::DateEdit* ETaahtarih1;
    ormo::ui::DateEdit* ETaahtarih2;
    ormo::ui::DateEdit* EEkstarih1;
    ormo::ui::DateEdit* EEkstarih2;
    QLineEdit* EIl;
    QLineEdit* EIlce;
    QLineEdit* EPafta;
    QLineEdit* EMahalle;
    QLineEdit* EAda;
    QLineEdit* EParsel;
    QLineEdit* EBelediye;
    QLineEdit* ENitelik;
    QLineEdit* ERapformat;
    QLineEdit* ERaporno1;
    QLineEdit* ERaporno2;
    QListWidget* LDurumlar;
    QListWidget* LEksperler;
    QListWidget* LDiseksperler;
    QPushButton* BCikis;

    // Ticks (1) or unticks (0) every enabled entry of a list.
    static void ListeIsaretle(QListWidget* Liste, int Deger);

protected:
    void prepareFields() override;
    void clearFields() override;
    bool write() override;

private:
    void FiltreListeleriniDoldur();
};
