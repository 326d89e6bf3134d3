#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Rapor Dosyası Kaydet": the file name and description of a layout. KayitModu 1 names a new
// layout (both edits start empty), 2 changes the description (the name is read only).
class TFRapdoskay : public QDialog {
    Q_OBJECT
public:
    explicit TFRapdoskay(QWidget* parent = nullptr);
    ~TFRapdoskay() override;

    int KayitModu = 1;
    int RaporTipi = 0; // the kind whose names a new layout must not repeat

    QLineEdit* Dosyaadi;
    QLineEdit* Rapaciklama;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BKaydetClick();
};

// The dialog while it exists: RaporKaydiEkle reads its two edits.
extern TFRapdoskay* FRapdoskay;
