#pragma once

#include "platform/ui/list_window.h"
#include "stock/stokhar_record.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QPushButton;
class QToolButton;
class TFStharnew;

// "Stok Hareketler": the stock movements of the company with their type, account and card.
// Movements of the types entered here are entered, corrected, copied, viewed and deleted
// through TFStharnew and the stock movement writer; those a document wrote are edited in that
// document's area, and deleted here only once the document is gone and the user breaks the
// link.
class TFStokhar : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFStokhar(QWidget* parent = nullptr);
    ~TFStokhar() override;

    int SiralamaKodu = 0;
    bool DepoKontrol = false;
    StokHarFiltresi Filtre;

    ormo::ui::GridView* DbStokhar;
    QComboBox* Sthartipsec; // the type of a new movement
    QToolButton* SBRefresh;
    QPushButton* BYeni;
    QPushButton* BKopyala;
    QPushButton* BDuzelt;
    QPushButton* BIncele;
    QPushButton* BSil;
    QPushButton* BCikis;
    QAction* MFiltre;
    QAction* MDepoOnar;
    QAction* MUretimIrsaliye;
    QAction* MKayitBilgisi;

    // `YalnizSira`: only the order changes (a title click), the rows stay the same.
    void StokHarListeSorgula(const QString& Sira, bool YalnizSira = false);
    void Yenile();
    void BYeniClick();
    void BDuzeltClick();
    void BKopyalaClick();
    void BInceleClick();
    void BSilClick();
    void FiltreClick();
    void DepoOnarClick();

protected:
    void prepare() override;

private:
    // "Beklemedeki Üretim Fişinin İrsaliyesini Oluştur": the current pending production
    // movement documented by a delivery note to the account picked.
    void UretimIrsaliyesiClick();
    void tipKutusuDoldur();
    void aramaTusu(QKeyEvent* tus);
    bool satirVar() const;
    // Reads the current movement into the dialog with its type loaded; false (after the
    // message) when the movement or its type is gone.
    bool hareketiOku(TFStharnew& F, bool TipYoksaSoyle);
    // The user may still change the stored movement: its date lies in the allowed range and a
    // cash sale's box is open to the user.
    bool sakliHareketDegisebilir(const StokHarBilgi& Hareket);
    void kaydetVeBul(TFStharnew& F);
    // Kayittipi 2 edits the current movement, 1 copies it into a new one.
    void duzeltVeyaKopyala(int Kayittipi);
    void uyar(const QString& mesaj);

    QString aramaAlani_;
};
