#pragma once

#include "reporting/analiz/aylik_durum.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Aylık Giriş Çıkış...": one stock card (kind 1), current account (2) or bank account (3)
// over a year, month by month: in, out and the balance from January. "Önceki" and "Sonraki"
// step to the neighbouring card of the kind; a stock card's figures may be limited to the
// movements of one account of its own. Nothing is written.
class TFStaylikdur : public QDialog {
    Q_OBJECT
public:
    explicit TFStaylikdur(QWidget* parent = nullptr);

    // The kind and the card, before showing.
    void KartAta(int Tur, int Sirano);
    int Tur() const { return tur_; }
    const AylikKart& Kart() const { return kart_; }

    QLabel* Lstsirano;
    QLabel* Lstokkod;
    QLabel* LStokadi;
    QSpinBox* EYil;
    QTableWidget* Sgbakiye;
    QGroupBox* GCariler;
    QComboBox* EKodlar;
    QPushButton* BKisitla;   // "İstenen Cari Kısıtlamalı"
    QPushButton* BCariIptal; // "Cari Seçimini İptal Et"
    QPushButton* BOnceki;
    QPushButton* BSonraki;
    QPushButton* BCik;

    // The grid for the card and the year of EYil.
    void AylikDurumStok();
    void AylikDurumCari();
    void AylikDurumBanka();
    void AylikKartDegistir(int Yon);
    // The chosen account of the stock filter, 0 none.
    int SeciliCari() const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void hesapla();
    void basliklar();
    void doldur(const AylikDurum& d);
    void carileriYukle();
    int tur_ = 1;
    AylikKart kart_;
    bool gosterildi_ = false;
};
