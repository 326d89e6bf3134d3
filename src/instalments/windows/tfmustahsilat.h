#pragma once

#include "instalments/sozlesme_kayitlari.h"
#include "platform/ui/entry_dialog.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Tahsilat": the collection of one instalment in cash into a box (type 1) or by card into a
// bank (type 2); cheque (3) and note (4) collections post like cash. An amount above the
// instalment is spread over further open instalments the user chooses; one below it leaves
// the rest as a new open instalment. The dialog saves the collection and closes with 1.
class TFMustahsilat : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFMustahsilat(QWidget* parent = nullptr);

    // What the opener hands over.
    int Tahtip = 1;
    int Taksitno = 0;
    int Defkasa = 0;
    double Bakiye = 0;

    TaksitKaydi Kayit;
    QString MusteriAdi;

    QGroupBox* GKasa;
    QComboBox* EKasa;
    QGroupBox* GBanka;
    QComboBox* EBanka;
    QLabel* LKod;
    QLabel* LAd;
    QLabel* Lsirano;
    ormo::ui::DateEdit* EVade;
    ormo::ui::NumberEdit* ETutar;
    ormo::ui::DateEdit* EKasatar;
    ormo::ui::NumberEdit* ETahmiktar;
    ormo::ui::DateEdit* EKalvade;
    ormo::ui::NumberEdit* EKalan;
    QLineEdit* Eaciklama;
    QLabel* LTahtiplabel;
    QLabel* LKayittip;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kalanHesapla();
    bool uyar(QWidget* alan, const QString& mesaj);
    bool taksitleriSec(double Tutar);
};

// "Tahsilat İçin Taksit Seçimi ...": the customer's open instalments; a double click or
// "Seç / Bırak" chooses or releases one, the chosen ones taking the amount to distribute.
class TFMustahsilsec : public QDialog {
    Q_OBJECT
public:
    TFMustahsilsec(int Musteri, int Taksit, double Dagitilacak, QWidget* parent = nullptr);

    ormo::ui::GridView* DbTahsil;
    QLabel* LMiktar;
    QLabel* LSecilmis;
    QPushButton* BKaydet;
    QPushButton* BCikis;
    QPushButton* BSec;

    void SecBirak();

private:
    void oku(int Satir);
    double dagitilacak_;
};
