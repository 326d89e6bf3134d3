#pragma once

#include "cashbank/gider_faturalari/gider_listesi.h"
#include "platform/ui/list_window.h"

class QAction;
class QComboBox;

// "Genel Gider Fişleri ...": every expense invoice and slip of the company in one list. Slips
// go to the general expense dialog, invoices to the invoice dialog; slips of kind 2 and
// invoices of kind 10 are paid here from a cash box and unpaid again; posting to the ledger
// and its cancel go to the ledger area. Bank expenses (kind 3) belong to the bank movements.
class TFGiderbas : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFGiderbas(QWidget* parent = nullptr);

    GiderFiltresi Filtre;

    QComboBox* ETip; // " Hareket Tipi "
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BKopyala;
    QPushButton* BIncele;
    QPushButton* BSil;
    QPushButton* BCikis;
    QPushButton* SBRefresh;
    QAction* MsFilitre;
    QAction* Giderdeme1;
    QAction* MsOdemeIptal;
    QAction* Muhasebeletir1;
    QAction* MuhasebeFiiptal1;
    QAction* MsDisariBilgiAktar;
    QAction* Mskayitbilgi;

    // Reads the list again with the filter and stands on its last row.
    void GiderListele();

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    void yeni();
    void GiderDuzeltKopyala(int Mod);
    void incele();
    void sil();
    void odeme();
    void odemeIptal();
    void muhasebelestir();
    void muhasebeIptal();
    void filitre();
    void disariAktar();
    bool muhasebeli() const;
    bool odemeUygun(const QString& pesin, const QString& cari);
    int tip() const;
    int sirano() const;
    void geriDon(const QString& Alan, const QVariant& Deger);
};
