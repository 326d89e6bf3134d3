#pragma once

#include "platform/ui/definition_list.h"
#include "platform/ui/entry_dialog.h"
#include "reporting/yazicilar.h"

#include <array>

class QComboBox;
class QLineEdit;
class QTabWidget;

// The printer definitions (Printers of the general database) ordered by code; new and changed
// ones through TFYaziciyeni, saved here.
class TFYazicitanim : public ormo::ui::DefinitionList {
    Q_OBJECT
public:
    explicit TFYazicitanim(QWidget* parent = nullptr);

    ormo::ui::GridView* DbYazicilar;
    QPushButton* BYenile;

protected:
    ormo::ui::SavedEntry openEntry(bool isNew) override;
    bool deleteCurrent() override;
};

// One printer definition: Kayit comes in cleared (Mod 1) or read (Mod 2) and goes back filled
// after "Kaydet" (result 1); the caller stores it.
class TFYaziciyeni : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFYaziciyeni(QWidget* parent = nullptr);

    YaziciKaydi Kayit;

    QTabWidget* Sayfalar;
    QLineEdit* EKod;
    QLineEdit* EMarka;
    QLineEdit* EModel;
    QLineEdit* ESatir;
    QLineEdit* EKolon;
    QLineEdit* EAciklama;
    QComboBox* EYazici;
    // The control strings in the order of YaziciKaydi::Kontrol: EHazirla, EClear, EFormfeed,
    // EDarbas, EDarbit, EKoyubas, EKoyubit, EGenisbas, EGenisbit, EItalikbas, EItalikbit,
    // EOzel1bas, EOzel1bit, EOzel2bas, EOzel2bit.
    std::array<QLineEdit*, 15> EKontrol;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
