#pragma once

#include "ledger/muhasebe_fisi_girisi.h"
#include "platform/ui/entry_dialog.h"

#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Muhasebe Fişi Girişi ...": a ledger voucher typed by hand, edited, copied or inspected. The
// opener sets Mod (1 new, 2 edit, 3 inspect, 4 copy), FisSirano and for a new voucher FisTipi,
// shows it modally and frees it; the result is 1 only after a save, FisSirano then holds the
// saved voucher's key. At most one exists at a time (Acik).
class TFMuhfisgirisi : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFMuhfisgirisi(QWidget* parent = nullptr);
    ~TFMuhfisgirisi() override;

    static TFMuhfisgirisi* Acik;

    int Mod = 1;
    int FisSirano = 0;
    int FisTipi = 1;

    ormo::ui::DateEdit* ETarih;
    QLineEdit* EFisno;
    QLineEdit* EYevmiyeno;
    QLineEdit* EBelgeno;
    QLineEdit* EOzelkod;
    QLineEdit* EAciklama;
    QLineEdit* EAsilyevmiye;
    ormo::ui::NumberEdit* ETopborc;
    ormo::ui::NumberEdit* ETopalacak;
    ormo::ui::NumberEdit* EBakborc;
    ormo::ui::NumberEdit* EBakalacak;
    QLabel* LKayittip;
    QLabel* LFistipi;
    QLabel* LKdvdurum;
    ormo::ui::GridView* DbMuhfis;
    QMenu* FisMenu;
    QPushButton* BKaydet;
    QPushButton* BCikis;
    QPushButton* BFisnobul;
    QToolButton* SBRefresh;

    MuhFisGirisi& Giris() { return *giris_; }

    void BFisnobulClick();
    void SatrSil1Click();
    void BulunulanYereSatrEkle1Click();
    void HesapDurumu1Click();
    void MuavinDefter1Click();
    void MsMizanClick();
    void MsgelirrapClick();
    void MsFisiKapatClick();
    void MsHesapBakAtaClick(bool Ters);
    void KdvModuAyarla(int KdvModu);
    // The closing voucher's lines appended; the opening voucher's lines from another company.
    void MsKapFisOlusturClick();
    void EskiirketdenAlFiiOlutur1Click();
    // F10 in the code or name column: the picker on the cell's text.
    void HesapSecClick();

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MuhFisBasligi baslik() const;
    void basligiGoster(const MuhFisBasligi& b);
    int currentLine() const;
    QString currentField() const;
    // The grid again from the draft, on line Dmsirano (the first when 0) in column Alan.
    void gridiAc(int Dmsirano, const QString& Alan = {});
    void toplamlariGoster();
    void fisiYenile(); // after generated lines: totals, grid from its first line
    void satirYaz(int Satir);
    void hucreDegisti(int Dmsirano, const QString& Alan);
    void sonrakiHucre();
    std::unique_ptr<MuhFisGirisi> giris_;
    bool hazir_ = false; // the grid's handlers act only while set
};

// Opens the voucher entry for voucher Sirano in mode Mod (a new voucher of type FisTipi when
// Mod is 1); the saved voucher's key, or 0 when nothing was saved. Nothing opens while one is
// open already.
int MuhasebeFisiGirisiAc(QWidget* parent, int Mod, int Sirano, int FisTipi = 1);
