#pragma once

#include "platform/ui/list_window.h"

class QComboBox;
class QPushButton;
class TFPerharnew;

// "Personel Hareketleri": every staff movement with its employee, type and ledger voucher.
// Movements are entered, copied, changed, viewed and deleted through the movement entry and
// its service; those of the cash and bank windows, and posted ones, are refused with where to
// change them. A salary, payment or money-received movement is posted to the ledger here and its
// voucher cancelled.
class TFPerhar : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFPerhar(QWidget* parent = nullptr);
    ~TFPerhar() override;

    QComboBox* EHareketTipi; // the type of the next new movement
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BIncele;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* BCikis;

    void BYeniClick();
    void BDuzeltClick();
    void BInceleClick();
    void BKopyalaClick();
    void BSilClick();
    void Muhasebelestir();
    void MuhasebeFisiIptal();

protected:
    void prepare() override;

private:
    // The current movement into the dialog with its type data; false after the message when
    // it is gone.
    bool yukle(TFPerharnew& F, int Kayittip);
    void kaydedildi(TFPerharnew& F);
    bool muhasebelesmis(const QString& Mesaj);
    void uyar(const QString& Mesaj);

    bool ilk_ = true;
    QString aramaAlani_ = QStringLiteral("Phtarih"); // the sorted column's, empty for none
};
