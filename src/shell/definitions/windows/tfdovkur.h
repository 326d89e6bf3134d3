#pragma once

#include "platform/ui/entry_dialog.h"
#include "platform/ui/list_window.h"
#include "shell/util/doviz_kurlari.h"

class QComboBox;
class QLabel;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Döviz Kurları": every recorded rate set in stored order; "Yeni" adds one through TFDovkurnew,
// "Sil" deletes the current one after the confirmation; rates are not changed in place.
class TFDovkur : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFDovkur(QWidget* parent = nullptr);

    ormo::ui::GridView* DbDovkur;
    QPushButton* BYeni;
    QPushButton* BSil;
    QPushButton* BCikis;

private:
    void yeni();
    void sil();
};

// "Kur Girişi": one set of a currency and day. "Kaydet - F9" checks the currency, the date and
// that the day has no set of that currency yet, then adds it (1); "Çıkış - ESC" leaves (-1).
// A space in a rate field multiplies the rate by 1000.
class TFDovkurnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFDovkurnew(QWidget* parent = nullptr);

    QComboBox* EDovcins;
    QLabel* LDovkod;
    ormo::ui::DateEdit* ETarih;
    ormo::ui::NumberEdit* EKur[5];
    QPushButton* BKaydet;
    QPushButton* BCikis;

    DovizKuru Kur() const; // what the fields hold

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
