#pragma once

#include "ledger/mali_tablo.h"
#include "platform/ui/entry_dialog.h"
#include "platform/ui/list_window.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ormo::ui {
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Tablo Satır Ayrıntısı ...": one statement row with the accounts, groups and rows it sums,
// edited in the seat's work table; Mod 1 a new row, 2 the row in Satir. Saves the row with its
// details itself before it closes with 1.
class TFTablosatirayr : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    TFTablosatirayr(int Mod, MaliTabloSatiri Satir, QWidget* parent = nullptr);

    QLineEdit* EKod;
    QLineEdit* EAciklama;
    ormo::ui::NumberEdit* EOndeger;
    ormo::ui::NumberEdit* ECarideger;
    QComboBox* EHesaplama;
    ormo::ui::GridView* DbAyrinti;
    QPushButton* BHesapEkle;
    QPushButton* BGrupEkle;
    QPushButton* BSil;
    QPushButton* BSatirEkle;

    MaliTabloSatiri Satir;

    void BHesapEkleClick();
    void BGrupEkleClick();

protected:
    void prepareFields() override;
    bool write() override;

private:
    void ayrintilariOku(const QString& Kod = {});

    int Mod_;
};

// "Mali Tabloya Değer Seçimi ...": the classes and groups of the company's chart (codes of
// fewer than three characters) by code; the caller reads Hesapkod and Hesapadi on 1.
class TFTablosatgrupsec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFTablosatgrupsec(QWidget* parent = nullptr);
};
