#pragma once

#include "ledger/muhasebe_fisi.h"
#include "platform/ui/entry_dialog.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace ormo::ui {
class DateEdit;
class GridView;
class NumberEdit;
} // namespace ormo::ui

// "Muhasebeleştir": the posting of one document. The opener sets the inputs, shows it modally
// and frees it; on showing it builds the draft voucher of the kind and takes a voucher and a
// journal number. Results: 1 saved (LMuhfisNo holds the voucher key; the document is marked
// posted by the same save), -1 "Kaydetme, ÇIK", 2 "İptal Et".
class TFMuhFisNew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFMuhFisNew(QWidget* parent = nullptr);
    ~TFMuhFisNew() override;

    int IslemTipi = 0;
    int BelgeSirano = 0;
    int AltTip = 0;
    double OlmasiGerekenTutar = 0;
    double OlmasiGerekenEk = 0;
    QString VadeMetni;

    QLineEdit* EFisno;
    QLineEdit* EYevmiyeno;
    QLineEdit* EBelgeno;
    QLineEdit* EOzelkod;
    ormo::ui::DateEdit* ETarih;
    QLineEdit* EAciklama;
    QLabel* Lfistipi;
    ormo::ui::GridView* DbMuhfis;
    ormo::ui::NumberEdit* RBorcToplam;
    ormo::ui::NumberEdit* RAlacakToplam;
    ormo::ui::NumberEdit* Rolmasigeren;
    QLabel* LMuhfisNo;
    QPushButton* BKaydet;
    QPushButton* BCikis;
    QPushButton* BSatirDuzelt;
    QPushButton* BIptal;
    QPushButton* BHesapDegistir;
    QPushButton* BTopla;

    void MuhFisNumarasiVer();
    void TaslakFisYenile(bool Numarala);
    void KaydetDurumuAyarla();
    void HesabiDegistirClick();
    void SatirDuzeltClick();
    void AyniOlanlariToplaClick();
    void SatiriSilClick();

protected:
    void prepareFields() override;
    bool write() override;

private:
    MuhFisIstegi istek() const;
    MuhFisBasligi baslik() const;
    void basligiGoster(const MuhFisBasligi& b);
    int currentLine() const;
    void gridiAc(int Dmsirano);
    std::unique_ptr<MuhFisServisi> servis_;
    bool numaraVar_ = false;
};
