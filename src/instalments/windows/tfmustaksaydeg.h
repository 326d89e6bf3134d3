#pragma once

#include "instalments/taksit_kurallari.h"
#include "platform/ui/entry_dialog.h"

#include <vector>

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Taksit Sayısı Değiştir ...": a customer's open instalments replaced by a new set whose total
// is what the customer still owes. The set is drawn up in the work table Dtahsil: the open
// instalments as they are, an equal split over a count, rows added, deleted and edited in the
// grid; it saves only while its total equals the target.
class TFMustaksaydeg : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFMustaksaydeg(QWidget* parent = nullptr);

    int Musteri = 0;
    int Taksayisi = 1; // the proposed count

    ormo::ui::GridView* DbTaksits;
    ormo::ui::NumberEdit* ETaktoplam;
    ormo::ui::NumberEdit* EToplam;
    ormo::ui::NumberEdit* ETaksay;
    ormo::ui::DateEdit* EBastar;
    QPushButton* BTaksayduz;
    QPushButton* BTaksitEkle;
    QPushButton* BTaksitsil;
    QPushButton* BBasla;
    QPushButton* BCikis;
    QPushButton* SbYenile;

protected:
    void prepareFields() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void oku();
    void goster(int Satir);
    void toplamHesapla();
    void satirYaz(int Satir);
    void TaksitSayisinaGoreDuzenle();
    void TaksitEkle();
    void TaksitSil();
    void Kaydet();

    std::vector<PlanSatiri> plan_; // in grid order, by Satirno
};
