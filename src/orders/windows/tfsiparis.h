#pragma once

#include "orders/siparis_durum.h"
#include "platform/ui/list_window.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QToolButton;
class TFSiparisnew;

// "Siparişler": every order and quotation, also one whose account or invoice is gone. Orders are
// entered, changed, copied and inspected through the order dialog, which saves them itself;
// the list deletes them, prints them on the order forms, exports an order's lines, renumbers the
// listed orders and runs the commands that change an order's approval, state or kind, turn it
// into an invoice and check its links with the documents that took its lines.
class TFSiparis : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFSiparis(QWidget* parent = nullptr);
    ~TFSiparis() override;

    QComboBox* Shartip;
    QToolButton* SbRefresh;
    QLabel* LSiralama;
    QLabel* LFilitre;
    QLabel* LGossipsay;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* Bincele;
    QPushButton* BSil;
    QPushButton* BYazdir;
    QPushButton* Bislemler;
    QPushButton* BCikis;
    QMenu* PopForms;

    int FiltreTuru = 0;
    int SipFatSil = 0;
    int SipGun = 0;
    bool OnaysizFaturala = false;

    bool SiparisBul(int Sirano);
    void FiltreSec(int Tur);
    void ListeyiYenile();

protected:
    void prepare() override;

private:
    void menuKur();
    void SiparisListele();
    void siralamaYazildi(const QString& Alan);
    void EtiketleriYaz();
    void aramaTusu(QKeyEvent* Tus);
    SiparisListeFiltresi filtre() const;

    void BYeniClick();
    void BDuzeltClick();
    void BinceleClick();
    void BKopyalaClick();
    void BSilClick();
    bool oku(TFSiparisnew& F);
    void ac(TFSiparisnew& F);
    void Yazdir(bool Tasarim);
    void ExceleAt();
    void NumaralariYenile();
    void HataliSiparisleriListele();

    // The state commands of the popup: each on the current order, then the list again on it.
    void sonuc(SiparisDurumServisi::Sonuc Durum, const QString& Tamam);
    void Onayla();
    void OnayKaldir();
    void IptalEt();
    void DurumYaz(int Durum);
    void TeklifiSipariseDonustur();
    void SiparisiTeklifeDonustur();
    void SiparisiFaturala();
    void BaglantiKontrol();
    void TumBaglantilariKontrolEt();

    QString aramaAlani_;
    QString siralamaAdi_;
    bool hatalilar_ = false;
    QList<QAction*> yazanlar_; // hidden with the buttons while the faulty orders show
};
