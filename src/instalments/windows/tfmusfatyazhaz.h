#pragma once

#include "platform/ui/entry_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ormo::report {
class DocumentReport;
}
namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Fatura Yazdır ...": the invoice data a sale with stock lines keeps in its contract, filled
// from the customer's invoice page or personal data, saved by "Kaydet - F9" and printed through
// "Raporlar/Taksitfat.rep" by "Fatura Yazdır - F2" once saved.
class TFMusfatyazhaz : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFMusfatyazhaz(QWidget* parent = nullptr);

    int Sozlesme = 0;
    int Musteri = 0;

    // The document with its parameters and connection; false after a message when the file is
    // missing or the data are not saved.
    bool FaturaHazirla(ormo::report::DocumentReport& Belge);
    void Kaydet();
    void Yazdir();
    void Tasarla();
    // "Müşteri Fatura Sayfasından Getir" (true) or "Müşteri Bilgilerinden Getir".
    void MusteridenGetir(bool FaturaSayfasi);
    bool Degisti() const { return degisti_; }

    QLabel* LKod;
    QLabel* LAd;
    QLineEdit* EUnvan;
    QLineEdit* EAdres1;
    QLineEdit* EAdres2;
    QLineEdit* EAdres3;
    QLineEdit* ESehir;
    QLineEdit* EVerda;
    QLineEdit* EVerno;
    QLineEdit* EFaturano;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* Eaciklama;
    QComboBox* EYazdurum;
    ormo::ui::NumberEdit* EAratoplam;
    ormo::ui::NumberEdit* Eiskonto;
    ormo::ui::NumberEdit* EKdv;
    ormo::ui::NumberEdit* ETutar;
    ormo::ui::NumberEdit* EEnsonyaztut;
    QLabel* EEnsonyaztar;
    QPushButton* BKaydet;
    QPushButton* BCikis;
    QPushButton* BFatbilgial;
    QPushButton* BFattasarla;
    QPushButton* BFatyazdir;
    QMenu* Fatbilgipopup;

public Q_SLOTS:
    void reject() override;

protected:
    void prepareFields() override;

private:
    void degisiklik();
    void degistiAyarla(bool Degisti);

    bool degisti_ = false;
    QDateTime sonYazdirma_;
};
