#pragma once

#include "cheques/senet_record.h"
#include "cheques/windows/belge_girisi.h"

// "Senet Giriş": one promissory note. The opener fills Kayit (cleared, or read by SenetGetir,
// with its kind loaded by SenetTipYukle), Tipprompt (the kind's title) and Mod (1 new, also a
// copy; 2 edit; 3 inspect, the save button hidden); on result 1 Kayit holds the input and the
// opener saves it through the note service. While a dialog exists SenetFormuAcik is set.
class TFSenetnew : public BelgeGirisi {
    Q_OBJECT
public:
    explicit TFSenetnew(QWidget* parent = nullptr);
    ~TFSenetnew() override;

    SenetKaydi Kayit;
    QString Tipprompt;
    // The stamp duty settings read when the dialog is shown: per thousand and fixed.
    double Senpulorani = 0;
    double Senpulsabit = 0;

    QLineEdit* Esaat;
    QLineEdit* Edakika;
    QLineEdit* Esenetno;
    ormo::ui::NumberEdit* Epulmiktari;
    ormo::ui::NumberEdit* Egerpulmiktari;
    QLineEdit* Ekefil1;
    QLineEdit* Ekefil2;

protected:
    void prepareFields() override;
    bool write() override;

private:
    void SenetFormaYaz();
    void SenetFormdanOku();
    bool SenetKontrol();

    QString cariDovizi_; // the currency proposed from the account when it was last shown
};

// The inspect of a note behind a current-account movement.
void SenetIncele(QWidget* parent, int Ssirano);
