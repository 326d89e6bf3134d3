#pragma once

#include "platform/ui/entry_dialog.h"

class QLabel;
class QLineEdit;

namespace ormo::ui {
class GridView;
}

// "Ürün karekodları ...": the 2D codes of the units on one invoice, scanned into "Kare Kod"
// one after the other. "Kaydet" appends the codes scanned since the opening to the invoice's
// stored ones; "Çıkış" forgets them.
class TFFatkarekod : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFFatkarekod(QWidget* parent = nullptr);
    ~TFFatkarekod() override;

    int Faturasirano = 0;
    int Karekodsatir = 1; // the line number of the next code taken

    QLabel* LUnvan;
    QLabel* Ltarih;
    QLabel* LBelgeno;
    QLineEdit* EBarkod;
    ormo::ui::GridView* DbUrunler;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    // Takes one scanned code, or tells why not; the field is emptied either way.
    void KarekodOku();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listeyiOku();
};
