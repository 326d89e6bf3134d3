#pragma once

#include "cashbank/kasa/kasa_kartlari.h"
#include "platform/db/background_work.h"
#include "platform/ui/list_window.h"

#include <QHash>

class QPushButton;
class QToolButton;

// "Kasa": the cash boxes the user may see, with the totals of their movements (summed off the
// window's thread where a second connection reaches the company, the boxes listed meanwhile,
// their totals shown once summed). Boxes are
// created, copied, edited and deleted through TFKasanew; F4 or Enter opens the movements of
// the current box (TFKasahar) when the user may use it.
class TFKasa : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFKasa(QWidget* parent = nullptr);
    ~TFKasa() override;

    QToolButton* SBRefresh;
    QPushButton* BYeni;
    QPushButton* BKopyala;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BKasahar;
    QPushButton* BCikis;

    void KasaListesiDoldur();
    // Sums the totals of the listed boxes again (the last ones stay shown until then).
    void ToplamlariSay();
    // Whether totals asked for are still being summed.
    bool toplamlarSayiliyor() const;
    void BKasaharClick();
    void BalkmYap1Click();

protected:
    void prepare() override;

private:
    void kartIslemi(QPushButton* Dugme, int Islem);
    void BSilClick();

    bool izinli_ = false; // the user sees only the boxes reserved for him
    QString kullanici_;
    QHash<int, KasaToplami> toplamlar_; // by the box's key
    ormo::db::BackgroundWork toplayan_; // the boxes' totals
};
