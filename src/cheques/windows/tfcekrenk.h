#pragma once

#include "cheques/durum_renkleri.h"
#include "invoicing/fatura_tip_renkleri.h"
#include "platform/ui/entry_dialog.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;
class QTabWidget;

namespace ormo::ui {
class ColourBox;
}

// "Çek Durum Renk Tanımları ...": the row colour of every cheque status (mode 1), every note
// status (mode 2) or every invoice type (mode 3), whether the matching list paints its rows in
// them, and the user's colours of the selected cell. The colours chosen stay in the window
// until "Kaydet" stores them all; "Çık" stores nothing. Every mode starts from the saved colours.
class TFCekrenk : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    TFCekrenk(int Mod, QWidget* parent = nullptr);

    const int Mod;

    QLineEdit* EDurum;
    ormo::ui::ColourBox* ERenk;
    QTabWidget* Sayfalar;
    QTableWidget* DbAlinan;
    QTableWidget* DbVerilen;
    QTableWidget* DbFattip;
    QCheckBox* CKullan;
    ormo::ui::ColourBox* ERenk2;
    ormo::ui::ColourBox* ERenk3;
    QPushButton* BKaydet;
    QPushButton* BCikis;
    QPushButton* Bilkdeger;

    // The colours as they stand in the window.
    const QList<DurumRengi>& DurumRenkleri() const { return durum_; }
    const QList<FaturaTipRengi>& FaturaRenkleri() const { return fatura_; }

protected:
    void prepareFields() override;
    bool write() override;

private:
    void doldur();
    void boya();
    void satirGoster(QTableWidget* Grid);
    void renkDegisti();
    void BilkdegerClick();
    quint32& renk(int Sira);

    QList<DurumRengi> durum_;
    QList<FaturaTipRengi> fatura_;
    int sira_ = -1; // the row shown: an index into the mode's colours
};
