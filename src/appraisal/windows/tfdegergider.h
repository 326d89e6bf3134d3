#pragma once

#include "platform/ui/list_window.h"

// "Dosya Giderleri ...": the general expenses of one appraisal file (Genelgid.Karsisira), added,
// edited and deleted through the general expense dialog and services.
class TFDegerGider : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFDegerGider(QWidget* parent = nullptr);

    int Sirano = 0; // the file, Degertalep.Sirano

    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BCikis;

protected:
    void prepare() override;

private:
    void yeni();
    void duzelt();
    void sil();
};
