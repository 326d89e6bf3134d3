#pragma once

#include "ledger/mali_tablo.h"
#include "platform/ui/list_window.h"

class QComboBox;
class QPushButton;

// "Mali Tablolar ...": the financial statement definitions of the general database; a new
// statement takes the type chosen above the list, "Tanımla" edits its rows.
class TFTablotanim : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFTablotanim(QWidget* parent = nullptr);
    ~TFTablotanim() override;

    QComboBox* ETablotip;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BTanimla;
    QPushButton* BCikis;

    void BYeniClick();
    void BDuzeltClick();
    void BSilClick();
    void BTanimlaClick();

protected:
    void prepare() override;

private:
    MaliTabloBasligi secili() const;
    void baslikAc(int Mod, MaliTabloBasligi Baslik, const QString& Tipadi);
};
