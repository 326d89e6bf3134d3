#pragma once

#include "accounts/carikart_record.h"
#include "platform/ui/list_window.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The account picker of the whole program, one instance for the run (FCarisec). A caller may
// set SiralamaTuru (1 from a code field, 2 from a title field), put its typed text into the
// search (setSearchText) and set SadeceSecim, then calls Goster: on 1 it reads LSirano,
// ECarikod, EUnvan or any field of the current row (currentValue). Each showing starts without
// filter and group, with the user's rights and authority level read anew.
class TFCarisec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFCarisec(QWidget* parent = nullptr);
    ~TFCarisec() override;

    // Sort kind: 1 code, 2 title, 3 key, 4 contact, 7 institution, 8 balance.
    int SiralamaTuru = 1;
    int SeciliGrup = -1; // -1 every group, 0 cards without a group
    QString SeciliGrupAdi;
    int SadeceSecim = 0; // 1 hides the card maintenance buttons
    int KullaniciSeviyesi = 0;
    bool GrupRenkli = false;
    bool PasifGoster = true;
    CariFiltre Filtre;

    QTabWidget* Sayfalar;
    QWidget* SCariler;
    QWidget* SGruplar;
    ormo::ui::GridView* DbCarikart;
    ormo::ui::GridView* Dbgrupsec;
    QGroupBox* Gridgrup;
    QGroupBox* Grupgrup;
    QPushButton* BSec;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BKopyala;
    QPushButton* BIncele;
    QPushButton* BCik;
    QLabel* LSirano;
    QLineEdit* ECarikod;
    QLineEdit* EUnvan;
    QAction* MEkstre;

    // Modal over `parent`; 1 when an account was chosen. While the picker is already on the
    // screen it cannot be shown a second time, and nothing is chosen.
    int Goster(QWidget* parent);
    // Rebuilds the list in the current sort kind.
    void CariSecSirala();
    // Rebuilds the list sorted by a key ("CARIKOD", "UNVAN", "CRSIRANO", "YETKILI",
    // "KURUMADI", "BAKIYE"), which sets the sort kind; another key keeps kind and order.
    void CariSecListeAc(const QString& Anahtar);

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    void CariSecYetkileri();
    void CariSecSorgu();
    void grupListesiniAc();
    void grupSec();
    void secVeyaGrup();
    void sayfaBasligi();
    void sonucuGoster();
    void kartIslemi(QPushButton* dugme, int Mod);
    void kartPenceresi(const QString& sinif);
    void filtre();
    void listeyiYenile(int Crsirano);

    std::optional<ormo::ui::IncrementalSearch> grupArama_; // over Dbgrupsec in Grupgrup
};

// The picker of the run: made by CarisecOlustur with the other shared windows at start-up,
// which also installs it for the windows of other areas (CariHesapSec), and freed by
// CarisecSil at shutdown.
extern TFCarisec* FCarisec;
void CarisecOlustur();
void CarisecSil();
