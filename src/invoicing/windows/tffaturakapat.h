#pragma once

#include "platform/ui/entry_dialog.h"

#include <QDate>

namespace ormo::db {
class Connection;
}
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Fatura Kapatma ...": the collections entered against one sales invoice and the credit-card
// instalments of its card collections. Each collection is saved when its movement dialog
// returns it; the invoice's own closing mark is not changed here.
class TFFaturakapat : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFFaturakapat(QWidget* parent = nullptr);
    ~TFFaturakapat() override;

    // Reads invoice Sirano into the window; false when it is gone.
    bool FaturaAc(int Sirano);

    int Faturasirano = 0;
    int Crsirano = 0;
    int Calistipi = 0;
    double Tutar = 0;
    QDate Tarih;
    QDate Vade;
    QString Belgeno;

    QTabWidget* Sayfalar;
    QLabel* LTarih;
    QLabel* LVade;
    QLabel* LBelgeno;
    QLabel* LCari;
    QLabel* LTutar;
    ormo::ui::GridView* DbTahsilat;
    QLabel* LTahToplam;
    QLabel* LKapanan;
    QLabel* LAcik;
    QPushButton* BEkle;
    QPushButton* BSil;
    ormo::ui::GridView* DbTaksit;
    QLabel* LTakToplam;
    ormo::ui::NumberEdit* ETaksitsay;
    QLineEdit* EBanka;
    QToolButton* BBankasec;
    QLabel* LBanka; // hidden: the chosen bank account's key, "0" none
    ormo::ui::DateEdit* EBastar;
    ormo::ui::NumberEdit* ECekilen;
    QPushButton* BTaksitEkle;
    QPushButton* BCikis;

    // Enters one collection (1 a purchase's payment, 2 a sale's collection, 3 a card
    // collection with its instalments); its key, 0 when nothing was saved.
    int FaturaKapatmaHareketiYaz(int Tur);
    void TahsilatSil();
    void TaksitleriEkle();
    void SayfalariYukle();

protected:
    void prepareFields() override;

private:
    void bankaSec();
    double acikKalan_ = 0;
};

// Undoes the closing by movement Cariharkod (invoicing/fatura_kapatma.h) and tells a posted or
// missing movement; false when the posting refused it.
bool KapatmaHareketiniSil(ormo::db::Connection& Baglanti, int Cariharkod);

// A label of the invoice dialogs, with its object name.
QLabel* FaturaBilgiEtiketi(QWidget* parent, const char* Ad, const QString& Metin = {});
