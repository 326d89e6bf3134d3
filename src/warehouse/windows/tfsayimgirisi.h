#pragma once

#include "platform/ui/list_window.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace ormo::report {
class Report;
}

// "Sayım Bilgilerini Aktar ...": adds the quantities of a barcode terminal's file to the count
// sheet. The file is read whole first; a line whose quantity does not convert, or that is no
// text, is told with its number and nothing is added. One import per showing.
class TFSayimbilaktar : public QDialog {
    Q_OBJECT
public:
    explicit TFSayimbilaktar(int Format, QWidget* parent = nullptr);

    int Format;
    QLineEdit* EDosya;
    QLabel* LAktarilan;
    QLabel* LBulunan;
    QLabel* LBulunamayan;
    QListWidget* LBulunamayanlar;
    QPushButton* BAktar;
    QPushButton* BCik;

    void BAktarClick();
};

// "Sayım Girişi": the count sheet of the seat (the cards of the last refill with what is on
// hand, what was counted and the difference), its refill, the terminal files, the save that
// stores the count and posts its differences, the count report, and the counts saved before.
class TFSayimgirisi : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFSayimgirisi(QWidget* parent = nullptr);

    QGroupBox* GDepo;
    QLabel* LDepo;
    QGroupBox* RFiyat;
    QRadioButton* RYaz;
    QRadioButton* RYazma;
    QPushButton* BYenile;
    QPushButton* BKaydet;
    QPushButton* BSifirla;
    QPushButton* BRapor;
    QPushButton* BMiktarAta;
    QPushButton* BBilgiAl;
    QPushButton* BYardim;
    QPushButton* BCikis;
    QAction* BilgiAlFormat1;
    QAction* BilgiAlFormat2;
    QAction* BarkodAra;
    QTabWidget* OncekiSayfalar;
    ormo::ui::GridView* DbSayimlar;
    ormo::ui::GridView* DbSayimsat;
    QPushButton* BAktar1;
    QPushButton* BAktar2;

    void YenileClick();
    void KaydetClick();
    void SifirlaClick();
    void MiktarAtaClick();
    void RaporClick(bool Tasarla);
    void BarkodAraClick();
    void BilgiAlClick(int Format);
    void OncekiSayimlariAc();
    void SayimSatirlariniAc();
    void ExceleAktarClick();
    // "Sayım Raporu" loaded, its variables set and the sheet's differences as its rows; false
    // when the layout is not there (told).
    bool RaporHazirla(ormo::report::Report& Rapor);

protected:
    void prepare() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void depoGoster(int Depo);
    void satirYaz(int Satir, const QString& Alan, double Deger);
    // Enter: in "Sayılan Miktar" to the row below, else to the next column (the last one to the
    // first of the next row).
    void ilerle(int Satir, int Sutun);

    int bekleyenSutun_ = -1; // the column whose editor Enter closed
    bool acildi_ = false;
};
