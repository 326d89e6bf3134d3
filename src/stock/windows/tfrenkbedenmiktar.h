#pragma once

#include "platform/ui/entry_dialog.h"
#include "stock/renk_beden_miktar.h"

class HucreDuzenleyici;
class QLabel;
class QTableWidget;

// "Renk - Beden Miktarı Girişi ...": the quantities of one document line (FisSatirNo) of an
// item (StokNo, size set BedenTipi) per colour and size. Kaydet keeps the cells in Drenksatir
// and closes with 1; the caller then reads ToplamMiktar as the line's quantity.
class TFRenkbedenMiktar : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFRenkbedenMiktar(QWidget* parent = nullptr);

    int StokNo = 0;
    int BedenTipi = 0;
    int FisSatirNo = 0;
    double ToplamMiktar = 0;

    QTableWidget* GMiktar;
    QLabel* LStokkod;
    QLabel* LStokadi;
    QLabel* LToplam;
    QPushButton* BKaydet;
    QPushButton* BCik;

    // The text of a cell, the one being typed included.
    QString Hucre(int Satir, int Sutun) const;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RenkBedenIzgarasiHazirla();
    void RenkBedenToplamHesapla();
    void sonrakiHucre();
    QString yanlisHucre() const;

    RenkBedenIzgarasi izgara_;
    HucreDuzenleyici* duzenleyici_;
};
