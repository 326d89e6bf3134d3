#pragma once

#include "platform/ui/list_window.h"

class QPushButton;
class QToolButton;
class TFUremirnew;

namespace ormo::report {
class Report;
}

// "Üretim Emirleri": every work order with its recipe and the journal number of its voucher,
// read on demand, sorted by a column title of a fixed set (by date at first) and searched in the
// sorted column. Orders are entered, copied, changed, inspected and deleted through
// TFUremirnew and the work-order writer; the popup recomputes the output's cost, swaps a
// line's card, enters the serials of the inputs (kind 72) and outputs (73) and posts the order
// (document kind 13); "Yazdır" prints the order on a layout of report kind 123.
class TFUretemirleri : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFUretemirleri(QWidget* parent = nullptr);
    ~TFUretemirleri() override;

    QToolButton* SBRefresh;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* Bincele;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* BYazdir;
    QPushButton* BUrunDegistir;
    QPushButton* BCikis;

    // "Çıkan Maliyeti Yeniden Hesapla".
    void MaliyetHesapla();
    void UrunDegistir();
    // Serial numbers of the current order's inputs (72) or outputs (73).
    void SeriNumaralari(int Belgetipi);
    void Muhasebelestir();
    // The current order on layout Aciklama of kind 123, its variables and data sets set; false
    // when the layout is not there.
    bool EmirRaporuHazirla(ormo::report::Report& Rapor, const QString& Aciklama);

protected:
    void prepare() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ac(QPushButton* Dugme, int Mod);
    bool UretimEmriListeKaydet(TFUremirnew& F);
    void BSilClick();
    void Yazdir(Qt::MouseButton Dugme);
};
