#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/login/firma_listesi.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QPushButton;

// "Diğer Firmaya Bilgi Gönder ...": the user picks another company of the general database's
// company list, whose database opens on the dialog's own connection DB_Karsifirma. The opener
// sets Tur, shows it modally and frees it. Kind 3 (the ledger voucher entry reading another
// company's books) shows only the company choice: "Gönder - F9" closes with 1 once a company
// other than the open one is open, and Q_KarTemp then reads that company until the dialog is
// freed.
class TFDigerfirmayagonder : public QDialog {
    Q_OBJECT
public:
    explicit TFDigerfirmayagonder(QWidget* parent = nullptr);
    ~TFDigerfirmayagonder() override;

    int Tur = 3;

    QComboBox* EFirma;
    QPushButton* BGonder;
    QPushButton* BCikis;

    ormo::db::Connection DB_Karsifirma{QStringLiteral("DB_Karsifirma")};
    ormo::db::Query Q_KarTemp{DB_Karsifirma};

    void FirmaListesiniAc(int Mod); // 1 without the companies of FirmaTip 1, else all
    void EFirmaChange();
    void BGonderClick();
    // The refusals of "Gönder - F9"; true when it may close.
    bool GonderKontrol();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool ayniSirket() const;
    std::vector<TFirmaKaydi> firmalar_;
    bool gosterildi_ = false;
};
