#pragma once

#include "cheques/bordro_record.h"
#include "platform/ui/entry_dialog.h"

#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Çek Bordrosu Girişi": one bordereau, its lines in the work table DCekbordro. The opener
// fills Kayit (cleared, or read), the kind row's Btur, Calistipi and Tipprompt and Mod (1 new, 2
// edit); on result 1 Kayit holds the input and the work table the lines, which the opener saves
// through the bordereau service while the dialog lives. Lines are typed through the cheque
// dialog (kinds 1 and 2) or picked from the portfolio (kinds 1, 3 and 4).
class TFCBorNew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFCBorNew(QWidget* parent = nullptr);

    BorbasKaydi Kayit;
    QString Tipprompt;
    int Mod = 1;

    QLabel* LBortip;
    QLabel* LKayittip;
    QLineEdit* EBordrono;
    QToolButton* BNumara;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* EOzelkod;
    QLineEdit* EBelgeno;
    QLineEdit* EAciklama;
    QGroupBox* GCari;
    QLineEdit* ECarikod;
    QLineEdit* EUnvan;
    QLabel* LCrsirano;
    QGroupBox* GBanka;
    QLineEdit* EBanka;
    QLabel* LBankaadi;
    QLabel* LBansirano;
    QComboBox* EDovcins;
    ormo::ui::NumberEdit* EKur;
    ormo::ui::NumberEdit* EDoviz;
    ormo::ui::GridView* DBBordro;
    QPushButton* BEkle;
    QPushButton* BDuzelt;
    QPushButton* BCeksec;
    QPushButton* BSil;
    QLabel* LAdet;
    QLabel* LToplam;
    QLabel* LOrtvade;
    QLabel* LGun;
    QPushButton* BKaydet;
    // The grid's menu: each item shown and enabled as its button.
    QMenu* SatirMenusu;

    void BordroToplamHesapla();
    void SatirEkle(bool Duzelt);
    void CekSec();
    void SatirSil();
    void NumaraOner();
    bool BordroKontrol();

protected:
    void prepareFields() override;
    bool write() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool tur(int Btur) const { return Kayit.Btur == Btur; }
    bool cariVar();
    void satirlariGoster();
    int satir() const; // the work-table key of the current line, 0 none
    void cariSec(QLineEdit* Alan);
    void cariKodundan();
    void bankaSec();
    void dovizSecildi();
    void kurDegisti();
    void dovizDegisti();
    void disDegisimKontrolu();
    bool uyar(QWidget* Alan, const QString& Mesaj, int Yardim = 10001);
    bool kullanilmis(const QString& Alan, const QString& Deger, const QString& Sakli);

    void menuyuEsle();

    std::vector<std::pair<QAction*, QPushButton*>> menuDugmeleri_;
    bool aciliyor_ = true;
    bool hesapliyor_ = false;
    QString sakliNo_, sakliBelge_;
};
