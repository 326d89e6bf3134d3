#pragma once

#include "appraisal/deger_fatura_hazirla.h"
#include "platform/ui/entry_dialog.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace ormo::ui {
class GridView;
}

// "Değerleme Fatura Hazırlama ...": the lines of the invoice of a customer's chosen appraisal
// files in one of three layouts, editable, with their totals. "Faturayı Kaydet" (F9) shows the
// invoice window for a last look and saves the invoice with the files billed by it; the dialog
// then closes with 1. "Çıkış" writes nothing.
class TFDegfathazirla : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFDegfathazirla(QWidget* parent = nullptr);

    // Set by the opener.
    double SecilenToplam = 0;
    int Crsirano = 0;

    QGroupBox* RGFaturatipi; // " Fatura Tipi "
    QRadioButton* RTeksatir;
    QRadioButton* RDosyano;
    QRadioButton* RMaktu;
    ormo::ui::GridView* DbSatirlar;
    QLineEdit* EAratoplam;
    QLineEdit* EKdv;
    QLineEdit* EGeneltoplam;
    QPushButton* BHazirla;
    QPushButton* BHesapla;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    DegerFaturaToplami Toplam;

    DegerFaturaDuzeni Duzen() const;
    void FaturaSatirlariHazirla();
    void FaturaSatirlariHesapla();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DegerFaturaOlustur();
    void satirlariAc(int Sirano);
    void satirYaz(int Satir);
    void toplamlariGoster();

    DegerFaturaAyarlari ayarlar_;
    bool hesaplaniyor_ = false; // keeps the recalculation from running inside itself
};
