#pragma once

#include "cashbank/kasahar_record.h"
#include "platform/ui/entry_dialog.h"

#include <QHash>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// "Kasa Açılış Fişi", retitled by its kind (1 opening, 2 transfer, 3 shortage, 4 surplus,
// 5 currency purchase, 6 currency sale): one slip of a cash box checked and filled into Kayit.
// The opener gives the kind, the mode (1 new, 2 edit), the own box and Kayit (cleared and
// typed, or read); on result 1 Kayit holds the slip, its description as typed, and Digerkasakod
// the other box's code, for the slip service to save.
class TFkasaAcilis : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFkasaAcilis(QWidget* parent = nullptr);

    int Tur = 1;
    int Mod = 1;
    int Kasasira = 0;
    QString Kasakod;
    QString Kasaadi;
    int KasaDovizi = 0; // the own box's currency, 0 the home currency
    KasaHareket Kayit;
    QString Digerkasakod;

    QLabel* LKasakod;
    QLabel* LKasaadi;
    QLabel* LFistipi;
    QGroupBox* GKasa;
    ormo::ui::NumberEdit* EMiktar;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* ESaat;
    QLineEdit* EAciklama;
    QLineEdit* EOzelkod;
    QGroupBox* GDigerkasa;
    QComboBox* EDigerkasa;
    QLabel* LDigkasa;
    QGroupBox* GDoviz;
    QComboBox* EDovcins;
    ormo::ui::NumberEdit* EKur;
    ormo::ui::NumberEdit* EDoviz;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;

private:
    struct Kasa {
        QString Kod;
        int Doviz = 0;
    };
    void KasaFisiGoster();
    bool KasaFisiDenetle();
    void KasaFisiDoldur();
    void EDigerkasaChange();
    void EDovcinsChange();
    void EMiktarExit();
    void EKurExit();
    void Dovizcik();
    bool uyar(QWidget* Alan, const QString& Mesaj);

    QHash<int, Kasa> kasalar_;
};
