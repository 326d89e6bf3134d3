#pragma once

#include "platform/ui/currency_fields.h"
#include "platform/ui/entry_dialog.h"
#include "platform/ui/form.h"

#include <initializer_list>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

namespace ormo::ui {
class DateEdit;
class NumberEdit;
} // namespace ormo::ui

// What the cheque and the note entry dialogs share: the kind and mode labels, the current
// account with its balance, the transaction and due dates with the days between them, the
// amount, the document number, owner, special code and description, the job code and the staff,
// and the currency group with its rate rules. A concrete dialog adds its own fields on
// Alanlar() and in the currency group, then calls Yerlestir().
class BelgeGirisi : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    int Mod = 1; // 1 new, also a copy; 2 edit; 3 inspect, the save button hidden

    QGroupBox* GCari;
    QLineEdit* Ecarikod;
    QToolButton* BCarikodsec;
    QLineEdit* EUnvan;
    QToolButton* BUnvansec;
    QLabel* LCrsirano;
    QLabel* Lbakiye;
    QLabel* LDovbakiye;
    ormo::ui::DateEdit* Ealvertar;
    QLabel* Lislemgun;
    ormo::ui::DateEdit* Evade;
    QLabel* Lvadegun;
    QLineEdit* Evadegun;
    ormo::ui::NumberEdit* ETutar;
    QLineEdit* EBelgeno;
    QLineEdit* Easilsahibi;
    QLineEdit* Eozkod;
    QLineEdit* Eaciklama1;
    QComboBox* Eiskodu;
    QToolButton* BIskodusifir;
    QComboBox* EPerkodu;
    QToolButton* SbPersifir;
    QGroupBox* GDoviz;
    QComboBox* EDovcins;
    ormo::ui::NumberEdit* EKur;
    ormo::ui::NumberEdit* EDoviz;
    QLabel* LFistipi;
    QLabel* LKayittip;
    QPushButton* BKaydet = nullptr;
    QPushButton* BCikis = nullptr;

protected:
    BelgeGirisi(const QString& Ad, const QString& Baslik, QWidget* parent);

    // The widget the shared fields stand on, for the dialog's own fields and rows.
    QWidget* Alanlar() const { return alanlar_; }
    ormo::ui::Form& DovizFormu() { return dovizFormu_; }
    // The fields' widget, the currency group and the buttons into the dialog, in that order.
    void Yerlestir();
    // The order Tab and Enter move in among the fields on Alanlar().
    static void SekmeSirasi(std::initializer_list<QWidget*> Alanlar);

    // The mode, the side's colour, the kind's title, the lookups opened; the rate rules off.
    void Hazirla(int Calistipi, const QString& Tipprompt, bool DovizGoster);
    // The account of the code typed (or of the title): key, code, title, balance, and the
    // account's currency and sales representative where none is chosen yet.
    void CariGoster(bool Unvanla);
    void CariSec(QLineEdit* Alan);
    void GunleriGoster();
    void VadeGunuDegisti();
    // The rules that follow the amount, the rate and the currency amount act only while on.
    void Hesapla(bool Acik) { kur_->setActive(Acik); }
    bool Hesapliyor() const { return kur_->active(); }
    // The currency amount from the amount typed.
    void TutarDegisti() { kur_->computeForeign(); }
    // The rate of the transaction day: the selling rate on the received side, else the buying.
    void DovizSecildi();
    bool Uyar(QWidget* Alan, const QString& Mesaj);
    // The opener's or changer's stamp of the time now.
    static QString Simdi();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVBoxLayout* duzen_;
    QWidget* alanlar_;
    ormo::ui::Form dovizFormu_;
    int calistipi_ = 0;
    ormo::ui::CurrencyFields* kur_ = nullptr;
};
