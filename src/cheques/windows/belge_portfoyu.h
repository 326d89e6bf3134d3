#pragma once

#include "platform/ui/list_window.h"

#include <array>
#include <span>

struct FiltreKosulu;
class QComboBox;
namespace ormo::report {
class Report;
}
class QKeyEvent;
class QLabel;
class QToolButton;

// A sort of a portfolio: the column, the ORDER BY serving it (closed by the key, so that equal
// values keep one order between readings), its label and whether typed keys search the column.
struct PortfoySiralamasi {
    int No;
    const char* Alan;
    const char* Sira;
    const char* Ad;
    bool Aranir;
};

// What tells the cheque portfolio and the note portfolio apart: their names, the columns the
// shared parts read and the sorts and quick filters they offer.
struct PortfoyTanimi {
    const char* Nesne;  // the window's object name
    const char* Baslik; // its caption and its entry in the window menu
    const char* Ekran;  // placement section and the key of the user's visible columns
    int KayitBilgisi;   // the record information kind
    const char* Anahtar;
    const char* Tur;   // the kind column of the document
    const char* Cari;  // its current account
    const char* Tutar; // its amount
    const char* Vade;  // its due date
    const char* TipKutusu;
    const char* TipEtiketi;
    const char* TipTablosu; // the kinds, with their key column
    const char* TipAnahtari;
    const char* Sayi;                          // the count's label
    std::array<const char*, 3> Dovizli;        // shown only while currency work is on
    int IslemTipi;                             // the ledger posting kind of a document
    const char* Muhasebeli;                    // the refusal of posting one posted already
    std::array<const char*, 3> HizliFiltreler; // the conditions of quick filters 2 to 4
    std::span<const PortfoySiralamasi> Siralamalar;
    int RaporTipi; // the report catalogue kind of the print of one document
};

// The portfolio list of cheques or notes: the kind box of a new document, the quick filters,
// the sorts with their searches and labels, the rows in the colours of their statuses, the
// count, and the ledger posting, its cancel and the account's windows of the current document.
class BelgePortfoyu : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    BelgePortfoyu(const PortfoyTanimi& Tanim, QWidget* parent);
    ~BelgePortfoyu() override;

    int Hizlifiltre = 1; // 1 all, 2 received waiting, 3 received at the bank, 4 given waiting
    int Siralama = 3;
    bool Renkli = false; // rows in the colours of their statuses
    // Read from the settings when the window is shown: post a new or copied document at once,
    // and open the account closing for it.
    bool Otomuhasebe = false;
    bool Kapatsoru = false;

    QComboBox* Tipler;
    QToolButton* Sbrefresh;
    QLabel* LSiralama;
    QLabel* LFilitre;
    QLabel* LGossayi;

    void Listele(int Filtre);

protected:
    // The select with its joins, and the conditions after the quick filter's.
    virtual QString secim() const = 0;
    virtual void ekKosullar(FiltreKosulu&) const {}
    virtual QString filtreEtiketi() const = 0;
    // The print of document Anahtar on a loaded layout.
    virtual void basimiHazirla(ormo::report::Report& Rapor, int Anahtar) = 0;

    void prepare() override;
    void showEvent(QShowEvent* event) override;

    void etiketler();
    void sorgula();
    // The list again, on Anahtar; a new document shows under every document.
    void yenidenAc(int Anahtar, bool Yeni);
    // After a new or copied document was saved and the list stands on it: its posting and its
    // account closing, as the settings ask.
    void yeniBelgeSonrasi(int Anahtar);
    // The layout chosen from the catalogue for the current document, previewed or designed.
    void Yazdir(bool Tasarla);
    void Muhasebelestir();
    void MuhasebeFisiIptal();
    void cariPenceresi(const QString& Sinif);
    int currentInt(const char* Alan) const;

    const PortfoyTanimi& tanim_;

private:
    void ara(QKeyEvent* Tus);

    QString aramaAlani_; // the column typed keys search; empty: none
};
