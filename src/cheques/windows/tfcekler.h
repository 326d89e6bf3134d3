#pragma once

#include "cheques/cek_filtre.h"
#include "platform/ui/list_window.h"

class QComboBox;
class QLabel;
class QToolButton;
class TFceknew;

// "Çekler": every cheque, received and given. Cheques are entered, copied (also to the next
// month), edited, inspected and deleted through the cheque dialog and the cheque service; a
// cheque of a bordereau, of another origin, moved from the portfolio or posted is not changed
// here. The list has four quick filters, thirteen sorts and searches in the sorted column.
class TFcekler : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFcekler(QWidget* parent = nullptr);
    ~TFcekler() override;

    int Hizlifiltre = 1; // 1 all, 2 received waiting, 3 received at the bank, 4 given waiting
    int Siralama = 3;
    CekFiltresi Filtre;   // the detailed filter, cleared with the window
    bool Cekrenk = false; // rows in the colours of their statuses

    QComboBox* Cektip;
    QToolButton* Sbrefresh;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* Bincele;
    QPushButton* BDurum;
    QPushButton* BYazdir;
    QPushButton* BCikis;
    QLabel* LSiralama;
    QLabel* LFilitre;
    QLabel* LGosceksay;

    void Listele(int Filtre);

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    void BYeniClick();
    void kopyala(bool SonrakiAy);
    void BDuzeltClick();
    void BinceleClick();
    void BSilClick();
    void BDurumClick();
    void Muhasebelestir();
    void MuhasebeFisiIptal();
    bool yukle(TFceknew& F, int Mod);
    void kaydet(TFceknew& F, int Mod);
    void devirIslemi(int Islem);
    void cariPenceresi(const QString& Sinif);
    void etiketler();
    void sorgula();
};
