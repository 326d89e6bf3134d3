#pragma once

#include "cashbank/gider_faturalari/gider_faturasi.h"
#include "platform/ui/entry_dialog.h"

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Gider Faturası Girişi": one expense invoice with its lines, which live in the work table
// Dfatsatir while the dialog is open. The opener clears Kayit (GiderbasTemizle) and presets
// Tip, Aracsira, Kaynak and Kaynaksira with Kayitmodu 1, or loads it and sets Kayitmodu 2
// (edit), 3 (view) or 4 (copy). Unlike most entry dialogs it saves the invoice itself before
// it closes with 1; the opener then finds the saved row by Kayit.Keyvalue.
class TFGiderfatnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFGiderfatnew(QWidget* parent = nullptr);

    GiderBas Kayit;

    QLabel* LKayittip;
    QLineEdit* Ebelgeno;
    QToolButton* SBFatnover;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* Esaat;
    QGroupBox* GrCari;
    QLineEdit* Ecarikod;
    QLineEdit* ECariunvan;
    QLabel* LSirano; // hidden: the chosen account's key, "0" for none
    QLineEdit* Eaciklama;
    ormo::ui::DateEdit* EVade;
    QComboBox* EPerkod;
    QToolButton* SpeedButton1;
    QComboBox* Eiskodu;
    QToolButton* Sbiskodusil;
    QGroupBox* GrDoviz;
    QComboBox* EDovcins;
    ormo::ui::NumberEdit* EKur;
    ormo::ui::NumberEdit* EDoviz;
    ormo::ui::GridView* Dbgidersat;
    ormo::ui::NumberEdit* EAratoplam;
    ormo::ui::NumberEdit* EIskor;
    ormo::ui::NumberEdit* EIsktoplam;
    ormo::ui::NumberEdit* EKdvor;
    ormo::ui::NumberEdit* EKdvtoplam;
    ormo::ui::NumberEdit* ESatToplam;
    ormo::ui::NumberEdit* EVergisongider;
    ormo::ui::NumberEdit* EStopaj;
    ormo::ui::NumberEdit* ETutar;
    QPushButton* BKaydet;
    QPushButton* BSatirsil;
    QPushButton* BCikis;

    // The header totals from the lines, and the figures that follow them.
    void GiderFaturaToplamlari();
    // The suggested document number into "Belge No".
    void GiderBelgeNoOner();
    void BulunulanSatirSil();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GiderFaturaGoster();
    void GiderFaturaSatirlariYukle();
    void GiderSatiriEkle();
    void satirlariAc(int Sirano);
    void hucreDegisti(int Satir, int Sutun);
    void GiderSatiriHesapla(int Satir, const QString& Alan);
    void GiderKoduBul(int Satir);
    void GiderTuruAta(int Satir, int Sirano, const QString& Kod, const QString& Ad, int Kdvoran);
    void turSec();
    void cariSec();
    void satirYaz(int Satir);
    void tutarHesapla();
    void kurYenile();
    void kurDegisti();
    void dovizDegisti();
    bool GiderFaturaKontrol();
    void GiderFaturaDoldur();
    std::vector<GiderSatiri> satirlar();
    bool uyar(QWidget* alan, const QString& mesaj);
    bool gridTusu(QKeyEvent* tus);

    // The change guard: on for a scope, then back to what it was.
    class Koruma {
    public:
        explicit Koruma(bool& bayrak) : bayrak_(bayrak), eski_(bayrak) { bayrak_ = true; }
        ~Koruma() { bayrak_ = eski_; }
        Koruma(const Koruma&) = delete;
        Koruma& operator=(const Koruma&) = delete;

    private:
        bool& bayrak_;
        bool eski_;
    };
    bool hesaplaniyor_ = true;
};
