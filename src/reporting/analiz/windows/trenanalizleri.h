#pragma once

#include "reporting/analiz/windows/analiz_penceresi.h"

class QAction;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class GridView;
}

// "En ...": over the whole history, the stock cards by the amount (mode 1) or the quantity
// (mode 2) their sales sold, and the customers by what they bought (mode 3), with the last sale
// and the last collection. A click on a column title orders the list by it. The customer list
// opens the account's statement (Ctrl+E) and card (Ctrl+B). Nothing is written.
class TREnanalizleri : public AnalizPenceresi {
    Q_OBJECT
public:
    explicit TREnanalizleri(QWidget* parent = nullptr);

    QToolButton* SbEnCokSatanlar;
    QToolButton* SbEnCokSatMik;
    QToolButton* SbEniyiMusteri;
    QTabWidget* Sayfalar;
    QWidget* SStoklar;
    QWidget* SCariler;
    ormo::ui::GridView* DbStoklar;
    ormo::ui::GridView* DbCariler;
    QAction* Msfatura;            // "Cari Hesap Ekstresi"
    QAction* CariHesapBilgileri1; // "Cari Hesap Bilgileri"
    QPushButton* BExcel;
    QPushButton* BCikis;

    int Mod() const { return mod_; }
    // The stock list (modes 1, 2) or the customer list (3) in an order of the lists' own.
    void EnCokSatanlar(int Mod, const QString& Siralama);
    void EnIyiMusteriler(const QString& Siralama);
    void BExcelClick();
    void CariEkstresi();
    void CariBilgileri();

protected:
    void IlkGosterim() override;

private:
    void basligaTiklandi(ormo::ui::GridView* Grid, int Sutun);
    int seciliCari() const;
    int mod_ = 0;
};
