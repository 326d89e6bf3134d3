#pragma once

#include "platform/ui/entry_dialog.h"
#include "staff/ajanda_servisi.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Ajanda Bilgi Giriş ...": one appointment, new (Mod 1) or changed (2). The opener fills
// Kayit with the appointment's identifier, dates and times, Kisiler with the planned staff and
// Secili with the person preselected (0 none). A stored row of the identifier is read in and
// makes it a change. Saving writes the appointment with its link and closes with 1; Kayit and
// Persirano then hold what was saved, Isim the chosen card's name.
class TFTimeshnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFTimeshnew(QWidget* parent = nullptr);

    AjandaKaydi Kayit;
    int Mod = 1;
    QList<PlanlamaPersoneli> Kisiler;
    int Secili = 0;
    int Persirano = 0;
    QString Isim;

    QPlainTextEdit* EAciklama;
    ormo::ui::DateEdit* EBastar;
    QTimeEdit* EBassaat;
    QTimeEdit* EBitsaat;
    ormo::ui::DateEdit* EBittar;
    ormo::ui::NumberEdit* EEkledk;
    QComboBox* Eilgili;
    QLineEdit* EIsim;
    QToolButton* BIsim;
    QLabel* LAciklama;
    QLabel* LKayittip;
    QGroupBox* GAlarm;
    QCheckBox* EAlarm;
    QSpinBox* EAlarmat;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    // The account picker by code; a choice links the appointment to the account.
    void hesapSec();

protected:
    void prepareFields() override;
    bool write() override;

private:
    int eskiPersirano_ = 0;
    int kartsirano_ = 0;
    int karttip_ = 0;
};
