#pragma once

#include "ledger/muhasebe_raporlari.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;
class QTabWidget;
class AylikGrafik;

// "Hesap Aylık Durumu ...": the debit and credit of one account and its sub-accounts per month,
// with an opening and a closing row and the running balance, as a table and as bars. The opener
// sets Sirano and the code and name fields, shows it modally and frees it; it computes once
// when shown. At most one exists at a time (Acik).
class TFMuhhesaylik : public QDialog {
    Q_OBJECT
public:
    explicit TFMuhhesaylik(QWidget* parent = nullptr);
    ~TFMuhhesaylik() override;

    static TFMuhhesaylik* Acik;

    int Sirano = 0;
    QLineEdit* EHesapkod;
    QLineEdit* EHesapadi;
    QTabWidget* Sayfalar;
    QTableWidget* SGBakiye;
    AylikGrafik* Grafik;
    HesapAylikDurum Durum;

    void AylikDurumHesapla();
    void AylikDurumGoster();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool hesaplandi_ = false;
};

// The monthly state of account Sirano, shown modally; nothing opens while one is open already.
void HesapAylikDurumuAc(QWidget* parent, int Sirano, const QString& Hesapkod,
                        const QString& Hesapadi);
// What the opener gives it: the account's key, code and name.
void HesapAylikDurumunuKur(TFMuhhesaylik& F, int Sirano, const QString& Hesapkod,
                           const QString& Hesapadi);
