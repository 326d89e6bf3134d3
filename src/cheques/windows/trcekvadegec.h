#pragma once

#include "platform/db/background_work.h"
#include "platform/ui/list_window.h"

class QCheckBox;
class QLabel;

namespace ormo::ui {
class GridView;
}

// "Vadesi Gelmiş veya Geçmiş Çek/Senet Dökümü...": the cheques and notes due today or earlier
// that are still open, with the totals to collect and to pay, shown after login. The check box
// (only when the login opened it) and "Çıkış" switch the reminder off for the whole company.
class TRCekvadegec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TRCekvadegec(QWidget* parent = nullptr);

    bool Girisde = false; // opened by the login: the check box is offered

    QLabel* LCektahsil;
    QLabel* LCekodenecek;
    QLabel* LCekfark;
    QLabel* LSentahsil;
    QLabel* LSenodenecek;
    QLabel* LSenfark;
    QLabel* LCeksayisi;
    QLabel* LSenetsayisi;
    ormo::ui::GridView* DBSenetler;
    QCheckBox* CGosterme;
    QPushButton* BCikis;

    // Params.Cekgoster 1 while the check box is offered.
    void CekgosterIsaretle();

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

public:
    // The due totals of one table, received and given, summed over every due row.
    struct VadeToplami {
        double tahsil = 0;
        double odeme = 0;
    };
    // Whether the totals are still being summed (off the window's thread).
    bool toplamlarSayiliyor() const { return toplayan_.running(); }

private:
    // Both tables' totals, shown once summed.
    void toplamlariOku();
    void toplamiGoster(const VadeToplami& Toplam, QLabel* Tahsil, QLabel* Odenecek, QLabel* Fark);

    ormo::db::BackgroundWork toplayan_;
};

// The login's opener: the window marked as opened by the login, shown modally.
void VadesiGelenleriGoster();
