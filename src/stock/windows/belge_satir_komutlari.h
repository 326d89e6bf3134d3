#pragma once

#include "stock/belge_hesap.h"
#include "stock/belge_satir_girisi.h"
#include "stock/belge_satir_tanimi.h"

#include <functional>
#include <memory>

class QWidget;

namespace ormo::ui {
class GridView;
class WindowHooks;
} // namespace ormo::ui

// What a document dialog lends its line commands: its grid over the lines of Tanim, its state
// and what it does after a change of lines.
struct BelgeSatirKomutOrtami {
    ormo::ui::GridView* Grid = nullptr;
    ormo::ui::WindowHooks* Hooks = nullptr;
    const BelgeSatirTanimi* Tanim = nullptr;
    bool* Hazir = nullptr;      // the dialog's own changes are not followed up while false
    int* SatirSayaci = nullptr; // the number the next line takes
    std::function<bool()> Salt; // inspecting: no command changes a line
    std::function<FaturaSatirOrtami()> Ortam;
    std::function<FaturaHesapAyarlari()> Kurallar;
    std::function<void()> Toplamlar;
    std::function<void(int Satir, int Sutun)> SatirlariAc;
    std::function<void()> YeniSatir; // appends an empty line
    std::function<void()> Degisti;   // the dialog is marked changed
};

// The commands every document dialog's line grid offers (invoice, delivery note, order …) on the
// shared line entry: the stock picker (several marked cards fill the lines from the current one
// down), insert and delete a line, the line discounts, the discounted total, Space multiplying
// quantity or price by 1000, the calculator, and the colour/size quantities of a line. Each works
// on the current line and refreshes the grid and the totals; a database error is shown.
class BelgeSatirKomutlari {
public:
    BelgeSatirKomutlari(QWidget& Sahip, BelgeSatirKomutOrtami Ortam);
    ~BelgeSatirKomutlari();

    FaturaSatirGirisi& Giris();
    int SatirAnahtari(int Satir) const;

    void StokSec();
    void SatirEkle();
    void SatirSil();
    void SatirIskontosu();
    void IskontoluTutarHesapla();
    void BinleIle();
    // Ctrl+H: the calculator. Its result goes into the field that had the focus: a number field
    // takes it as if typed, so that its own reaction follows; the grid's current number cell
    // writes it into the line, which is recalculated with the totals.
    void HesapMakinesi();
    // Opens the colour/size quantity grid of the current line; true when confirmed.
    bool RenkBedenMiktari();

private:
    QString ad(const char* DfAdi) const;
    QWidget& sahip_;
    BelgeSatirKomutOrtami o_;
    std::unique_ptr<FaturaSatirGirisi> giris_;
};
