#pragma once

#include "platform/ui/list_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Personel Seçimi": the staff picker of the whole program, one instance for the run (FPersec).
// It keeps its order between showings and reads its rows again at each; on 1 the caller reads
// LSirano, EPerkod and Eisim or the current row. Cards are created, copied, edited and
// inspected and the statement opened from here as from the card list.
class TFPersec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFPersec(QWidget* parent = nullptr);
    ~TFPersec() override;

    QPushButton* BSec;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BIncele;
    QPushButton* BKopyala;
    QPushButton* BEkstre;
    QPushButton* BCik;
    QLabel* LSirano;
    QLineEdit* EPerkod;
    QLineEdit* Eisim;

    // Modal over `parent`; 1 when an employee was chosen.
    int Goster(QWidget* parent);

protected:
    void prepare() override;

private:
    void sonucuGoster();
    void kartIslemi(QPushButton* dugme, int Islem);
    void ekstre();
};

extern TFPersec* FPersec;
void PersecOlustur();
void PersecSil();

// True when an employee was chosen in the shared picker: key, code and name of its row.
bool PersonelSec(QWidget* parent, int& Persirano, QString& Perkod, QString& Perissoy);
