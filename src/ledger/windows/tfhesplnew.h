#pragma once

#include "ledger/hesplan_record.h"
#include "platform/ui/entry_dialog.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
template <class R> class RecordBinding;
} // namespace ormo::ui

// "Hesap Planı Tanımlama": one ledger account. The opener fills Kayit (HesplanTemizle, or
// HesapOku for an edit, a copy or a view), sets Kayit.Mod (1 new and copy, 2 edit, 4 view) and
// may put a proposed code and name into it; the dialog checks and saves by itself and closes
// with 1, Kayit then holding the saved account.
class TFHesplnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFHesplnew(QWidget* parent = nullptr);
    ~TFHesplnew() override;

    HesplanKaydi Kayit;
    // Reads the account of that code into Kayit with the dialog's query; false without one.
    bool HesapOku(const QString& Hesapkod);

    QLineEdit* EHesapKod;
    QLineEdit* EHesapadi;
    QLineEdit* EOzelkod1;
    QLineEdit* EOzelkod2;
    QLineEdit* EOzelkod3;
    QLineEdit* EBirim;
    QComboBox* EHesaptur;
    QComboBox* EKdvHesTip; // carried, not shown
    ormo::ui::NumberEdit* EKdvoran;
    QComboBox* EKdvturu;
    QToolButton* SbKdvturuTemizle;
    QLineEdit* EIlgiliKdvhesap;
    QToolButton* SbIlgiliKdvhesap;
    ormo::ui::DateEdit* EFisbastar;
    ormo::ui::DateEdit* EFisbittar;
    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;

private:
    void KdvAlanlariniDuzenle();
    QWidget* oranSatiri_ = nullptr;
    QWidget* turSatiri_ = nullptr;
    QWidget* ilgiliSatiri_ = nullptr;
    QString hata_;
    std::unique_ptr<ormo::ui::RecordBinding<HesplanKaydi>> alanlar_;
};
