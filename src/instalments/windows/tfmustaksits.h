#pragma once

#include "platform/ui/list_window.h"

#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace ormo::report {
class Report;
}
namespace ormo::ui {
class DateEdit;
class GridView;
} // namespace ormo::ui

// "Müşteri Durumu...": one instalment customer's sales and instalments in one list (a row is
// named by its key and kind together), its collection receipts, its debit, credit, balance and
// overdue total; the sales by amount, the delete of a sale or an open instalment and the
// cancel of a down payment start here. The opener sets the customer (MusteriAta) first.
class TFMustaksits : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFMustaksits(QWidget* parent = nullptr);

    void MusteriAta(int Sirano, const QString& Kod, const QString& Ad);
    int Musteri() const { return musteri_; }
    double Bakiye() const { return bakiye_; }

    QLabel* Lsirano;
    QLabel* LKod;
    QLabel* LAd;
    QToolButton* SBRefresh;
    QLabel* LBorc;
    QLabel* LAlacak;
    QLabel* LBakiye;
    QLabel* LFilbak;
    ormo::ui::DateEdit* ETarih;
    QPushButton* BFilitre;
    QToolButton* SbTemizle;
    ormo::ui::GridView* Dbtahsilat;

    QPushButton* BCikis;
    QPushButton* Btahsil;
    QPushButton* BSatis;
    QPushButton* BYazdir;
    QPushButton* BDuzelt;
    QPushButton* Bincele;
    QPushButton* BSil;

    QAction* APesinSatis;
    QAction* ATaksitliSatis;
    QAction* APesinStokluSatis;
    QAction* ATaksitliStokluSatis;
    QAction* ATahsilIptal;
    QAction* APesinatIptal;

    // A sale of kind Tur, saved when its dialog saves: by amount (1, 2) or with stock lines
    // (3, 4).
    void SatisBaslat(int Tur);
    // Sale Sirano with stock lines opened for editing (Mod 2) or viewing (Mod 3).
    void StokluSatisAc(int Sirano, int Mod);
    // An instalment row's own dialog: to edit it, or to view it with the save hidden.
    void TaksitDuzelt(bool Incele);
    // Ctrl+B: the contract of a sale with stock lines or of an instalment, else none.
    void SozlesmeBilgileri();
    // Ctrl+A: the customer's open instalments spread again.
    void TaksitSayisiDegistir();
    // "Tahsilat-F12": the type from the instalment, else chosen from a popup.
    void TahsilatClick();
    // A double click and "Nakit Tahsilat": a cash collection on an instalment, the edit of a
    // sale with stock lines of kind 3.
    void NakitTahsilat();
    // The collection dialog of type Tahtip on the current instalment.
    void TahsilatBaslat(int Tahtip);
    void TahsilIptalClick();
    void BSilClick();
    void PesinatIptalClick();
    void Filitrele();
    void Yenile();

    static constexpr int kMusteriRaporu = 89;
    static constexpr int kSozlesmeRaporu = 126;
    // The customer's variables and data sets for the current row into the report of kind Tur:
    // the customer report (89), the contract (126) or, with 0, the remaining instalments.
    bool RaporHazirla(ormo::report::Report& Rapor, int Tur);
    // The layout of kind Tur chosen and previewed, or opened in the designer.
    void RaporYazdir(int Tur, bool Tasarla);
    // "Raporlar/RMuskal.frf" previewed with the remaining instalments.
    void KalanTaksitleriYazdir();
    // The customer's instalments printed as promissory notes.
    void SenetYazdir();
    // The invoice data of the current sale with stock lines, saved and printed.
    void FaturaYazdir();

protected:
    void prepare() override;

private:
    void bakiyeHesapla();
    void tahsilatlariOku();
    void satirRengi(int satir, bool secili, ormo::ui::CellStyle& stil) const;
    QMenu* satisMenusu();
    QMenu* yazdirMenusu();
    QMenu* tahsilatMenusu();
    void stokluSatisKaydet(class TFMusstoksat& F);
    // An instalment's contract with stock lines in its dialog, viewed (3) or edited (2).
    void aitOlduguSozlesme(int Mod);
    void kaydedildi(int Sirano, int Tur);
    // The search follows the order: by date a typed date, by description its start; any other
    // order keeps the search it had.
    void aramaSirasi(const QString& Alan);
    void TusAra(QKeyEvent* Tus);

    int musteri_ = 0;
    QString aramaAlani_ = QStringLiteral("Tarih");
    double bakiye_ = 0;
    QMenu* satis_ = nullptr;
    QMenu* yazdir_ = nullptr;
    std::vector<QAction*> yazdirmalar_; // the print and design entries in their order
    QMenu* tahsilat_ = nullptr;
};
