#pragma once

#include "accounts/closing_meeting_transfer_records.h"
#include "platform/ui/entry_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Görüşme Girişi": one meeting with an account, in mode 1 (new, "Yeni Kayıt") or 2 (edit,
// "Düzeltme"). The opener fills Kayit and the account labels; "Kaydet - F9" copies the fields
// into Kayit, with who and when, and closes with 1 (the opener saves); any content is taken.
class TFCariGorNew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFCariGorNew(QWidget* parent = nullptr);

    CariGorusme Kayit;
    int KayitTipi = 1;

    QTabWidget* Sayfalar;
    QLabel *LMod, *LCarikod, *LUnvan;
    ormo::ui::DateEdit* ETarih;
    QLineEdit *Esaat, *Edakika;
    QComboBox* EPerkod;
    QLineEdit* Egorusulen;
    QPlainTextEdit* Egornedeni;
    QComboBox* EGorsekli;
    QPlainTextEdit* Esonuc;
    QComboBox* EDovcins;
    ormo::ui::NumberEdit *EKur, *EDoviz, *EHarcama;
    QPlainTextEdit* ENot;
    QLineEdit* EBelgeno;
    QComboBox* Eiskodu;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GorusmeGoster();
    void EDovcinsChange();
    void EKurChange();
};
