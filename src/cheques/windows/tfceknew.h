#pragma once

#include "cheques/cek_record.h"
#include "cheques/cek_servisi.h"
#include "cheques/windows/belge_girisi.h"

class QCheckBox;

// "Çek Giriş": one cheque. The opener fills Kayit (cleared, or read by CekGetir), Tip (the
// kind row) and Mod (1 new, also a copy; 2 edit; 3 inspect, the save button hidden); on result 1
// Kayit holds the input and the opener saves it through the cheque service. While a dialog
// exists CekFormuAcik is set.
class TFceknew : public BelgeGirisi {
    Q_OBJECT
public:
    explicit TFceknew(QWidget* parent = nullptr);
    ~TFceknew() override;

    CekKaydi Kayit;
    CekTipi Tip;

    QLineEdit* ESaat;
    QLineEdit* Ebankakod;
    QToolButton* BBankasec;
    QLabel* LBansirano;
    QLineEdit* ESube;
    QLineEdit* EHesapno;
    QLineEdit* Ecekno;
    QToolButton* BBelgeno;
    QCheckBox* Cbdoviz;
    QGroupBox* GIlkkur;
    ormo::ui::NumberEdit* Eilkkur;

    // The proposal of the document number field ("F8").
    void BelgeNoOner();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CekFormaYaz();
    void CekFormdanOku();
    bool CekKontrol();
    void bankaSec();
};
