#pragma once

#include "accounts/carihar_filtre.h"
#include "platform/ui/list_window.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TFCariharnew;

// "Cari Hareketler": the movements of every account. Hand-entered movements are entered,
// corrected, copied, inspected and deleted here through TFCariharnew and the posting service;
// movements another area owns, and posted ones, are refused with where to change them.
class TFCarihar : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFCarihar(QWidget* parent = nullptr);
    ~TFCarihar() override;

    int SiralamaTuru = 0;
    CariharFiltre Filtre;
    bool Otomuhasebe = false;
    bool Kapatsoru = false;
    int Cariharsgun = 0;

    ormo::ui::GridView* DbCarihar;
    QComboBox* EHareketTipi; // the type of the next new movement
    QToolButton* SBRefresh;
    QLabel* LSiralama;
    QLabel* LFilitre;
    QLabel* LKayitsay;
    QPushButton* BYeni;
    QPushButton* BKopyala;
    QPushButton* BDuzelt;
    QPushButton* Bincele;
    QPushButton* BSil;
    QPushButton* BYaz;
    QPushButton* BCikis;

    QAction* MYeni;
    QAction* MDuzelt;
    QAction* MIncele;
    QAction* MKopyala;
    QAction* MSil;
    QAction* MFiltre;
    QAction* MEkstre;
    QAction* MToplu;
    QAction* MHesapKapama;
    QAction* MMuhasebelestir;
    QAction* MMuhasebeIptal;
    QAction* MEvrakAyni;
    QAction* MFisAyni;
    QAction* MKayitBilgisi;

    // `YalnizSira`: only the order changes (a title click), the rows stay the same.
    void CariharSirala(const QString& Anahtar, bool YalnizSira = false);
    void SBRefreshClick();
    void BYeniClick();
    void BDuzeltClick();
    void BinceleClick();
    void BKopyalaClick();
    void BSilClick();
    void Muhasebelestir1Click();
    void MuhasebeFiiptal1Click();
    void TopluGirisClick();
    void FiltreClick();
    void AyniNumaraGoster(const QString& Alan);
    // "Yaz": the left button previews the chosen layout, the right one opens the designer.
    void BYazClick(Qt::MouseButton Dugme);

protected:
    void prepare() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CariharListeYetkileri();
    void CariharListeAc(const QString& Anahtar, bool YalnizSira = false);
    void CariharListedenKaydet(TFCariharnew& F, int Mod);
    void yeniSonrasi(int Cariharkod);
    void aramaTusu(QKeyEvent* tus);
    bool satirVar() const;
    // Refusals of movements another area owns; true when the movement may be changed here.
    bool sahipliKontrol(bool Silme);
    void tipKutusuDoldur();

    QString anahtar_ = QStringLiteral("CARIHAR.TARIH"); // the current sort key
    QString aramaAlani_;
    bool ayniNumara_ = false;
    QString ayniAlan_;
};
