#pragma once

#include "platform/ui/entry_dialog.h"

#include <QDate>

class QLabel;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Ödeme Planı Tanımlama ...": the amount of an invoice in monthly instalments the user may move
// and change, in the seat's work table only. "Kaydet" is open while the instalments add up to the
// amount and closes the window with 1; the plan is stored nowhere.
class TFOdemeplani : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFOdemeplani(QWidget* parent = nullptr);
    ~TFOdemeplani() override;

    // Set by the opener.
    int Sirano = 0;
    double Hedef = 0; // "Olması Gereken Toplam": the invoice's amount
    QString Belgeno;
    QDate Tarih;
    QString Unvan;

    QLabel* LBelgeno;
    QLabel* LTarih;
    QLabel* LTutar;
    QLabel* LUnvan;
    QLabel* LHedef;
    ormo::ui::NumberEdit* ETaksitsay;
    ormo::ui::DateEdit* EBastar;
    ormo::ui::GridView* DbTaksitler;
    QLabel* LToplam;
    QToolButton* SBYenile;
    QPushButton* BHazirla;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    void OdemePlaniHazirla();
    // Reads the instalments again, standing on the same cell.
    void TaksitleriOku();
    void ToplamHesapla();

protected:
    void prepareFields() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void satirYaz(int Satir);
    void sonrakiSutun();
};
