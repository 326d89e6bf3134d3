#pragma once

#include "instalments/sozlesme_kayitlari.h"
#include "platform/ui/entry_dialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Satış Girişi...": a sale to an instalment customer by its amount, in cash (kind 1) or in
// instalments (kind 2). The opener hands it a cleared contract record and on result 1 saves
// the record; the dialog checks and fills it and writes nothing.
class TFMussatis : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFMussatis(QWidget* parent = nullptr);

    SozlesmeKaydi Kayit;

    QLabel* Lsirano;
    QLabel* LKod;
    QLabel* LAd;
    QLabel* LKayittip;
    ormo::ui::DateEdit* ETarih;
    ormo::ui::NumberEdit* ETutar;
    QLineEdit* Eaciklama;
    QComboBox* EKasa;
    QGroupBox* GTaksit;
    ormo::ui::NumberEdit* ETaksayisi;
    ormo::ui::DateEdit* ETakbastar;
    ormo::ui::NumberEdit* EPesmiktar;
    ormo::ui::DateEdit* EPestarih;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first check that fails, told in a plain box with the focus on its field.
    bool kontrol();
    bool uyar(QWidget* alan, const QString& mesaj);
};
