#pragma once

#include "platform/ui/entry_dialog.h"

class QLabel;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Lot Numarası Girişi ...": the batch number and expiry date of one document line. The caller
// sets Calistipi (1 purchase, 2 sale), the card labels, ELotno, ELottar and EMiktar (the line's
// base quantity) and on 1 writes ELotno and ELottar back into its line. A sale needs a batch
// with a balance of at least the line's quantity; the dialog itself writes nothing.
class TFLotfatgirnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFLotfatgirnew(QWidget* parent = nullptr);

    int Calistipi = 1;

    QLineEdit* ELotno;
    QPushButton* BLotsec;
    ormo::ui::DateEdit* ELottar;
    ormo::ui::NumberEdit* EMiktar;
    QLabel* LStsirano;
    QLabel* LStokkod;
    QLabel* LStokadi;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LotSec();
};

// The opening of the batch entry for one line as document dialogs do it: refuses a line without
// a card, and on 1 gives back the batch number and expiry date typed or picked.
bool LotGirisiAc(QWidget* parent, int Calistipi, int Stsirano, const QString& Stokkod,
                 const QString& Stokadi, double Miktar, QString& Lotno, QDate& Lottar);
