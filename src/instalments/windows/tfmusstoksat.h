#pragma once

#include "instalments/sozlesme_servisi.h"
#include "instalments/stoklu_satis.h"
#include "platform/ui/entry_dialog.h"
#include "stock/belge_satir_girisi.h"

#include <QString>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Stoklu Satış ...": a sale of goods to an instalment customer, in instalments (kind 3) or in
// cash (kind 4), new (Mod 1), edited (2) or viewed (3). The lines run on the shared
// document-line component over Dfatsatir; the payment page holds the down payment, the plan
// (Dtahsil), the instalment type, stock handling, delivery date, warehouse and cash box. On
// result 1 the opener saves the record with the lines, removed lines and plan (Icerik); the
// dialog writes only its work tables.
class TFMusstoksat : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFMusstoksat(QWidget* parent = nullptr);
    ~TFMusstoksat() override;

    SozlesmeKaydi Kayit;
    int Fatmikfiy = 0;   // 0: a typed amount gives the quantity, otherwise the price
    int Satfatasagi = 0; // 1: a chosen stock moves the cursor to the next line
    int Fiyatno = 0;     // 0 to 5: price lists 1 to 6

    SozlesmeIcerigi Icerik();

    QLabel* LKod;
    QLabel* LMusteri;
    QLabel* LSoztip;
    ormo::ui::NumberEdit* ETaksayisi;
    ormo::ui::DateEdit* ETakbastar;
    QPushButton* BTakhazirla;
    ormo::ui::NumberEdit* EPesmiktar;
    ormo::ui::DateEdit* EPestarih;
    QLineEdit* Eaciklama;
    ormo::ui::GridView* DBTaksits;
    ormo::ui::NumberEdit* ETutar;
    ormo::ui::NumberEdit* EAratoplam;
    ormo::ui::NumberEdit* Eiskonto;
    ormo::ui::NumberEdit* EKdv;
    ormo::ui::NumberEdit* EToplam;
    QComboBox* EStokdan;
    ormo::ui::DateEdit* ETestarih;
    QComboBox* ETaksittip;
    QWidget* GBanka;
    QComboBox* EBanka;
    QComboBox* EDepono;
    QComboBox* EKasa;
    QPushButton* BSatsil;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    ormo::ui::GridView* satirlar() const;
    QWidget* urunler() const;
    QWidget* odeme() const;
    const StokluSatisToplami& Toplamlar() const { return toplam_; }

    // "Taksitleri Hazırla-F4".
    void TaksitleriHazirla();
    // "Satır Sil-F3".
    void SatirSil();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parcalar;
    std::unique_ptr<Parcalar> d;
    StokluSatisToplami toplam_;

    void gridKur();
    void planKur();
    void satirlariAc(int Satir, int Sutun);
    void satirYaz(int Satir);
    void hucreBirakildi(bool Enter);
    void yeniSatirEkle();
    void stokSec();
    void toplamlariHesapla();
    void planiGoster(int Satir);
    void planSatiriYaz(int Satir);
    FaturaSatirOrtami ortam() const;
    bool uyar(QWidget* alan, const QString& mesaj);
    bool kontrol();
};
