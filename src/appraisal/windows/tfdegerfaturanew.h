#pragma once

#include "appraisal/deger_fatura.h"
#include "platform/ui/list_window.h"

class QLabel;
class QToolButton;

// "Rapor Faturalandırma ...": the uninvoiced files of one customer, all chosen at first; the
// user leaves some out and goes on to the invoice preparation with the chosen fee total. Closes
// with 1 when the invoice was saved.
class TFDegerfaturanew : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFDegerfaturanew(QWidget* parent = nullptr);

    // Set by the opener.
    int Crsirano = 0;
    QString Carikod;
    QString Unvan;

    QLabel* LCarikod;
    QLabel* LUnvan;
    QToolButton* SbYenile;
    QLabel* LToplam;
    QLabel* LSecilen;
    QLabel* LKalan;
    QPushButton* BKaydet;
    QPushButton* BCik;
    QPushButton* BTumsec;
    QPushButton* BTumbirak;
    QPushButton* BSecbirak;

    DosyaToplamlari Toplamlar;

    void BTumsecClick();
    void BTumbirakClick();
    void BSecbirakClick();
    void BKaydetClick();

protected:
    void prepare() override;

private:
    void secimSonrasi();
    void SecilenToplamHesapla();
};
