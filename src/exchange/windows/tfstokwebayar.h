#pragma once

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ormo::ui {
class GridView;
}

// "Ürün İnternet Ayarları ...": whether one stock card is published in the web shop, on which
// special pages, under which top and left menu entries, and its pictures per colour, one of them
// the home-page picture. The opener sets Stsirano; "Kaydet" writes it all and closes with 1.
class TFStokwebayar : public QDialog {
    Q_OBJECT
public:
    explicit TFStokwebayar(QWidget* parent = nullptr);

    int Stsirano = 0;

    QLabel *LStokkod, *LStokadi, *LRenk, *LBeden, *LRenkbaslik;
    QCheckBox *CbWebgoster, *CbWebanaekran, *CbWebyeniekran, *CbWebkampanya;
    QComboBox *EUstmenu1, *EUstmenu2, *ESolmenu1, *ESolmenu2, *ERenkler;
    ormo::ui::GridView* DbResimler;
    QLabel* EResim;
    QGroupBox* Granasayfa;
    QPushButton *BEkle, *BCikar, *Banasayres, *BKaydet, *BCikis;

    void UrunWebAyarlariOku();
    // "Ekle" with the picture file chosen.
    void ResimEkle(const QString& Dosya);
    void BCikarClick();
    void BanasayresClick();
    void BKaydetClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void menuleriOku();
    void altMenu(QComboBox* Ust, QComboBox* Alt, const QString& Tablo, const QString& Sutun);
    void resimleriOku(bool Son, int Sirano = 0);
    void UrunResmiGoster();
    int durum_ = 0;
    bool gosterildi_ = false;
    std::vector<int> renkler_;
};
