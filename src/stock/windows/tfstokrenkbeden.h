#pragma once

#include "platform/ui/entry_dialog.h"

#include <QSet>

class QComboBox;
class QLabel;
class QListWidget;
class QTabWidget;

// "Stok - Renk Beden Tanımla ...": the colours and the size set of one card (StokNo); saving
// creates the card's missing colour x size variants and removes those no longer chosen. A
// colour the card has moved or been ordered in cannot be unticked, and the size set of a card
// with stock movements cannot be changed. 1 after a save, -1 when left.
class TFStokrenkbeden : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFStokrenkbeden(QWidget* parent = nullptr);

    int StokNo = 0;
    int BedenSayisi = 0;

    QLabel* LStokkod;
    QLabel* LStokadi;
    QTabWidget* Sayfalar;
    QListWidget* LRenkler;    // every colour, the card's ticked
    QListWidget* LTanimlilar; // the ticked ones, read-only
    QPushButton* BRenkTanimla;
    QComboBox* EBeden;
    QPushButton* BBedenTemizle;
    QPushButton* BBedenTanimla;
    QLabel* LBedenler;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    int SeciliBeden() const; // the size set chosen, 0 none

protected:
    void prepareFields() override;
    bool write() override;

private:
    void BedenTipleriniAc(int Secili);
    void bedenDegisti();
    void RenkSecimListesiDoldur();
    void TanimliRenkleriDoldur();
    QString korunanRenk() const;

    QSet<int> ilkRenkler_;
    QSet<int> silinmezRenkler_;
};
