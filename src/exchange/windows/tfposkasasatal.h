#pragma once

#include "exchange/poskasa_aktarim.h"
#include "exchange/poskasa_dosyasi.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui
namespace ormo::report {
class DocumentReport;
}

// "PosKasa Satışları": the sales of a point-of-sale till (its number chosen, 1 to 5) in four
// views with their totals, taken over into invoices, a cashier closing and its collections by
// "Kaydet"; a single sale deleted from the till by "Sil"; the till's sales report printed or
// designed; the earlier takeovers on the second page, whose invoices can be written again.
// The till is open on the data module's till connection while the window is shown.
class TFPoskasaSatAl : public QDialog {
    Q_OBJECT
public:
    explicit TFPoskasaSatAl(QWidget* parent = nullptr);
    ~TFPoskasaSatAl() override;

    void KasiyerSatislariniGetir();
    void PosVarsayilanlariGetir();
    void BKaydetClick();
    void BSilClick();
    void BYeniClick();
    // Kind 1 previews and prints, 2 opens the designer.
    void PosSatisRaporu(int Tur);
    // The layout loaded with the till's connection and the six parameters; false after a
    // message when a check refuses or the file is missing.
    bool PosSatisRaporuHazirla(ormo::report::DocumentReport& Belge);

    QTabWidget* Sayfalar;
    QTabWidget* Gorunumler;
    ormo::ui::GridView* DbStok;
    ormo::ui::GridView* DbCari;
    ormo::ui::GridView* DbSatis;
    ormo::ui::GridView* DbOdeme;
    ormo::ui::GridView* DbOnceki;
    QLabel* LVeritabani;
    QLabel* LKasadosyasi;
    QComboBox* EKasiyer;
    QToolButton* BYenile;
    ormo::ui::NumberEdit* EPesin;
    ormo::ui::NumberEdit* EVeresiye;
    ormo::ui::NumberEdit* EAratoplam;
    ormo::ui::NumberEdit* EIskonto;
    ormo::ui::NumberEdit* EKdv;
    ormo::ui::NumberEdit* EGeneltoplam;
    ormo::ui::DateEdit* EIslemtarihi;
    QLineEdit* ECari;
    QToolButton* BCariSec;
    QComboBox* EDepo;
    QPushButton* BKaydet;
    QPushButton* BSil;
    QPushButton* BYazdir;
    QPushButton* BYeni;
    QMenu* Popup;

    int PesinCari() const { return pesinCari_; }
    void PesinCariAta(int Crsirano);

protected:
    void done(int r) override;

private:
    // The takeover service over the till as this window has it open.
    PoskasaAktarimi servis();
    void gorunumleriAc();
    void cariGoster();
    bool tasarimKontrol(bool RaporIcin);
    QString raporDosyasi() const;

    QString kasaDosyasi_;
    PoskasaTuru tur_ = PoskasaTuru::Yok;
    int pesinCari_ = 0;
};
