#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

// Who created a record and when, and who changed it last: the audit stamps Acan, Actarih,
// Acsaat, Degistiren, Degtarih, Degsaat of the record of kind KayitTuru with key KayitSirano.
class TFKayitBilgisi : public QDialog {
    Q_OBJECT
public:
    explicit TFKayitBilgisi(QWidget* parent = nullptr);

    int KayitTuru = 0;
    int KayitSirano = 0;

    QGroupBox* GAcan;
    QLabel* LAcan;
    QLabel* LActarih;
    QLabel* LAcsaat;
    QGroupBox* GDegistiren;
    QLabel* LDegistiren;
    QLabel* LDegtarih;
    QLabel* LDegsaat;
    QPushButton* BTamam;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};

// The table and key column of a record kind; false for a kind that has none.
bool KayitBilgisiTablosu(int KayitTuru, QString& Tablo, QString& Anahtar);

// What a list window's "Kayıt Bilgisi" does for its current row.
void KayitBilgisiGoster(int KayitTuru, int KayitSirano, QWidget* parent);
