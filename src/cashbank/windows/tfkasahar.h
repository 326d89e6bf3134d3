#pragma once

#include "cashbank/kasahar_record.h"
#include "platform/db/background_work.h"
#include "platform/ui/list_window.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QToolButton;

namespace ormo::report {
class Report;
}

// "Kasa Hareketleri": the movements of one cash box with its totals. The window owns no entry
// of its own: a movement is entered, changed, copied and deleted through the dialog and the
// service of the area that owns its type (current accounts, bank, expenses, incomes, the box's
// own slips), so that a movement and its document never part; movements that belong to
// documents changed elsewhere are refused. The opener has tested the user's right to the box,
// sets Kasasira, Kasakod and Kasaadi and shows it modally.
class TFKasahar : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFKasahar(QWidget* parent = nullptr);

    int Kasasira = 0;
    QString Kasakod;
    QString Kasaadi;
    int KasaDovizi = 0; // read at the showing

    KasaHareket Kayit;  // the working movement
    int Partnertip = 0; // Kasahtip.Hartur of the type chosen for a new movement

    QLabel* LKasaadi;
    QLabel* Lkasasira; // hidden: the box key
    QComboBox* KHartip;
    QToolButton* SBYenile;
    QLabel* LGirtop;
    QLabel* LCiktop;
    QLabel* LBakiye;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* SbYazdir;
    QPushButton* BCikis;

    // The box's totals under the list: summed off the window's thread where a second
    // connection reaches the company, shown once summed.
    void KasaharToplamlari();
    // Whether totals asked for are still being summed.
    bool toplamlarSayiliyor() const { return toplayan_.running(); }
    void BYeniClick();
    void BDuzeltClick();
    void BKopyalaClick();
    void BSilClick();
    // Mod 1 previews the receipt of the current movement, 2 opens its layout in the designer.
    void SbyazdirClick(int Mod);
    // The receipt of the current movement: the layout of that description loaded into Rapor,
    // with the receipt's variables; false when the layout is missing (the user has been told).
    bool MakbuzHazirla(ormo::report::Report& Rapor, const QString& Aciklama);

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    // What the window does for each movement type; a null step does nothing (a null copy
    // warns that the movement is not copied here).
    using Adim = void (TFKasahar::*)();
    struct Dagitim {
        std::initializer_list<int> Turler;
        Adim Yeni, Duzelt, Kopya, Sil;
    };
    static const Dagitim* dagitim(int Tur);

    void toplamlariGoster(double Giren, double Cikan);
    ormo::db::BackgroundWork toplayan_; // the box's totals

    void KasaTipiAta(int Tip);
    void KasaharAra(QKeyEvent* Tus);
    void sonra(int Sirano);
    void silindi(const QVariant& Sonraki);
    bool oku();
    bool sor(const QString& Mesaj);
    void uyar(const QString& Mesaj);
    void kasaSil(const std::function<void()>& SahibiSil = {});
    void onayliSil();

    void cariYeni();
    void cariKopya();
    void cariYaz(bool Kopya);
    void cariDuzelt();
    void cariSil();
    void bankaYeni();
    void bankaDuzelt();
    void bankaSil();
    void giderYeni();
    void giderKopya();
    void giderYaz(bool Kopya);
    void giderDuzelt();
    void giderSil();
    void gelirYeni();
    void gelirDuzelt();
    void gelirSil();
    void personelYeni();
    void personelKopya();
    void personelYaz(bool Kopya);
    void personelDuzelt();
    void personelSil();
    void fisYeni();
    void fisDuzelt();
    void fis(int Mod);
    void sozlesmeDuzelt();
    void sozlesmeSil();
    void giderOdemeSil();
    void vardiyaSil();
    void kartDuzelt();
    void kartSil();
    void virmanGirisDuzelt();
    void virmanGirisSil();
    void devirSil();

    QString aramaAlani_ = QStringLiteral("Sirano"); // the sorted column's, empty for none
    int git_ = 0;          // the movement the list goes to after a step, 0 stays
    bool degisti_ = false; // the step saved or deleted
};
