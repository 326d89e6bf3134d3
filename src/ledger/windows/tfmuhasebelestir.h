#pragma once

#include "ledger/toplu_muhasebe.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
} // namespace ormo::ui

// "Muhasebeleştirme İşlemi": bulk posting. The filter page sets the dates and options; each
// document page gathers its documents not posted yet on entry, all ticked, lets the user tick,
// release and give a row another account, and turns its ticked rows into one voucher
// ("Fişleri Oluştur") that the posting dialog saves. Shown modally; at most one at a time.
class TFMuhasebelestir : public QDialog {
    Q_OBJECT
public:
    explicit TFMuhasebelestir(QWidget* parent = nullptr);
    ~TFMuhasebelestir() override;

    static TFMuhasebelestir* Acik;

    QTabWidget* Sayfalar;
    QWidget* Sayfa1;
    QWidget* SFatbas;
    QTabWidget* FaturaSayfalari;
    QWidget* SFaturalar;
    QWidget* SFatsatir;
    QWidget* SCarihar;
    QWidget* SBanka;
    QWidget* SCekhareket;
    ormo::ui::DateEdit* EBastar;
    ormo::ui::DateEdit* EBittar;
    QCheckBox* CFatura;
    QCheckBox* CCarihar;
    QCheckBox* CBanka;
    QCheckBox* CCek;
    QCheckBox* Ffataynisatbir;
    QCheckBox* CbSatisk;
    QRadioButton* ETarihegore;
    QRadioButton* EGirisegore;
    QPushButton* BSec;
    ormo::ui::GridView* DbFatura;
    ormo::ui::GridView* DbFatsatir;
    ormo::ui::GridView* DbCarihar;
    ormo::ui::GridView* DbBanka;
    ormo::ui::GridView* DbCek;

    TopluMuhasebeFiltresi Filtre() const;
    // The page of a grid's tab (kTopluFatura ...), 0 on the filter page.
    int GecerliSayfa() const;
    void SayfayaGir(int Sayfa);
    void TumunuSec(bool Sec);
    void SecBirak();
    void OzelSec(int Sira);
    void Yenile();
    void SecimHesabiDegistir();
    void FisleriOlustur();

private:
    // A document page: its grid (the invoice page: both invoice pages) and its buttons.
    QWidget* sayfaKur(int Tur, QWidget* Sayfa, ormo::ui::GridView* Grid);
    void gridleriAc(int Sayfa, int Sirano = 0);
    ormo::ui::GridView* grid(int Sayfa) const;
    int gecerliSira(ormo::ui::GridView* g) const;

    std::unique_ptr<TopluMuhasebe> servis_;
    int acikSayfa_ = 0;
};

// Opens it unless one is open already.
void TopluMuhasebelestirmeAc(QWidget* parent);
