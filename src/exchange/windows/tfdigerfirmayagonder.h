#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/login/firma_listesi.h"

#include <QDialog>
#include <vector>

namespace ormo::ui {
class NumberEdit;
}

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// "Diğer Firmaya Bilgi Gönder ...": the user picks another company of the general database's
// company list, whose database opens on the dialog's own connection DB_Karsifirma. The opener
// sets Tur (and for kind 1 the current box), shows it modally and frees it.
// Kind 1 (the cash window) sends an amount from the current box to a box of that company:
// "Gönder - F9" writes the incoming movement there and the outgoing one here, and closes with 1.
// Kind 3 (the ledger voucher entry reading another company's books) shows only the company
// choice: "Gönder - F9" closes with 1 once a company other than the open one is open, and
// Q_KarTemp then reads that company until the dialog is freed.
class TFDigerfirmayagonder : public QDialog {
    Q_OBJECT
public:
    explicit TFDigerfirmayagonder(QWidget* parent = nullptr);
    ~TFDigerfirmayagonder() override;

    int Tur = 3;
    // Kind 1: the current box.
    int Kasasira = 0;
    QString Kasakod;
    QString Kasaadi;

    QComboBox* EFirma;
    QGroupBox* SKasaBakiyesi; // page "Kasa Bakiyesini Gönder"
    QLabel* LMevcutkasa;
    QWidget* GKarsikasa; // "Karşı Kasa" and "Miktar", shown once the boxes are read
    QComboBox* EKarsikasa;
    ormo::ui::NumberEdit* EMiktar;
    QPushButton* BGonder;
    QPushButton* BCikis;

    ormo::db::Connection DB_Karsifirma{QStringLiteral("DB_Karsifirma")};
    ormo::db::Query Q_KarTemp{DB_Karsifirma};

    void FirmaListesiniAc(int Mod); // 1 without the companies of FirmaTip 1, else all
    void EFirmaChange();
    void BGonderClick();
    // The refusals of "Gönder - F9"; true when it may go on.
    bool GonderKontrol();
    // Kind 1: writes the transfer; true when both movements stand.
    bool KasaBakiyesiGonder();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool ayniSirket() const;
    void karsiKasalariGetir();
    std::vector<TFirmaKaydi> firmalar_;
    std::vector<int> karsiKasalar_;
    bool gosterildi_ = false;
};
