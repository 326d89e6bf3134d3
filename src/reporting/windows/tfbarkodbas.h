#pragma once

#include "platform/ui/entry_dialog.h"
#include "platform/ui/incremental_search.h"
#include "platform/ui/list_window.h"

#include <optional>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

// "Barkod Basımı": item labels gathered in the label queue (from the item list with its extra
// barcodes, by groups, colour/size rows, code or name ranges, one invoice, price changes or as
// serial barcodes) and printed on a label printer (F9), on a Windows printer through a label
// document (F2) or into text files for other programs.
class TFBarkodbas : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFBarkodbas(QWidget* parent = nullptr);
    ~TFBarkodbas() override;

    QTabWidget* Sayfalar;
    QWidget* SUrunler;
    QWidget* SGruplar;
    QWidget* SRenkbeden;
    ormo::ui::GridView* DbUrunler;
    ormo::ui::GridView* DbGruplar;
    ormo::ui::GridView* DbAltgruplar;
    ormo::ui::GridView* DbRenkbeden;
    ormo::ui::GridView* DbKuyruk;
    QGroupBox* Gridkuyruk;
    QPushButton* BEkle;
    QPushButton* BCikar;
    QPushButton* BTumunuEkle;
    QPushButton* BTumunuCikar;
    QRadioButton* R1Adet;
    QRadioButton* RMevcut;
    QToolButton* BKartSecim;
    QPushButton* BSiraBarkod;
    QPushButton* BWindows;
    QPushButton* BBarkodYazici;
    QPushButton* BDosya;
    QPushButton* BCikis;

    int SeciliGrup = -1;    // -1 all, 0 no group
    int SeciliAltGrup = -1; // -1 none

    // The queue's rows as the grid shows them.
    int KuyrukSayisi() const;
    void KuyruguYenile(bool Sona = false);

    // The commands of "Kart Seçim".
    void KodAraligindaSec();
    void AdAraligindaSec();
    void FaturadakileriSec();
    void FiyatiDegisenleriSec();
    void SiraBarkodBas();
    void WindowsYaziciyaBas();
    void BarkodYazicisinaBas();
    void DosyayaKaydet();
    void FormTasarla();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool mevcutKadar() const;
    int adet(double Miktar) const;
    void listeyiKur();
    void gruplariAc();
    void altGruplariAc();
    void grupSec(bool AltGrup);
    void birEkle();
    void birCikar();
    void tumunuEkle();
    void tumunuCikar();
    void aralikSec(int Tur);
    void belgeyleBas(const QString& Formkod);

    bool hazir_ = false;
    std::optional<ormo::ui::IncrementalSearch> grupArama_;
};

// "Fatura Seçimi ...": every invoice with its account and type, standing on the last one;
// "Seç" (or a double click) closes with 1 on the current invoice.
class TFBarkodbasfatsec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFBarkodbasfatsec(QWidget* parent = nullptr);

    ormo::ui::GridView* DbFaturalar;
    QPushButton* BSec;
    QPushButton* BCikis;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool ilk_ = true;
};

// "Sıra Seri Barkod Üret ...": the start number, how many numbers, the copies of each and the
// prefix of serial barcodes.
class TFSiraSeriUret : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFSiraSeriUret(QWidget* parent = nullptr);

    QLineEdit* EBasno;
    QSpinBox* EAdet;
    QSpinBox* EBirimAdet;
    QLineEdit* EBarkodbasi;
    QPushButton* BUret;
    QPushButton* BCikis;

protected:
    void prepareFields() override;
};
