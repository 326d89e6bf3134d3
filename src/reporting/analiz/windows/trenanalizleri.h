#pragma once

#include "platform/db/background_work.h"
#include "reporting/analiz/windows/analiz_penceresi.h"

#include <functional>

class QAction;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace ormo::ui {
class GridView;
}

// "En ...": over the whole history, the stock cards by the amount (mode 1) or the quantity
// (mode 2) their sales sold, and the customers by what they bought (mode 3), with the last sale
// and the last collection. A click on a column title orders the list by it. The customer list
// opens the account's statement (Ctrl+E) and card (Ctrl+B). Each list is written into the seat's
// work table in its order off the window's thread, where a second connection reaches the
// company, and read from there as the grid shows it; nothing of the company is written.
class TREnanalizleri : public AnalizPenceresi {
    Q_OBJECT
public:
    explicit TREnanalizleri(QWidget* parent = nullptr);

    QToolButton* SbEnCokSatanlar;
    QToolButton* SbEnCokSatMik;
    QToolButton* SbEniyiMusteri;
    QTabWidget* Sayfalar;
    QWidget* SStoklar;
    QWidget* SCariler;
    ormo::ui::GridView* DbStoklar;
    ormo::ui::GridView* DbCariler;
    QAction* Msfatura;            // "Cari Hesap Ekstresi"
    QAction* CariHesapBilgileri1; // "Cari Hesap Bilgileri"
    QPushButton* BExcel;
    QPushButton* BCikis;

    int Mod() const { return mod_; }
    // Whether a list's first rows are still being written (its grid empty until they are).
    bool Hazirlaniyor() const override { return yazan_.running() || sonraki_; }
    // Whether the rest of a stock list shown by its first rows is still being written (the grid
    // lists every row once it is).
    bool KalanYaziliyor() const { return kalanYazan_.running(); }
    // The stock list (modes 1, 2) or the customer list (3) in an order of the lists' own.
    void EnCokSatanlar(int Mod, const QString& Siralama);
    void EnIyiMusteriler(const QString& Siralama);
    void BExcelClick();
    void CariEkstresi();
    void CariBilgileri();

protected:
    void IlkGosterim() override;

private:
    void basligaTiklandi(ormo::ui::GridView* Grid, int Sutun);
    using Yazim = std::function<void(ormo::db::Connection&)>;
    // Writes the list by `yaz` (off the window's thread where it can) and then shows the work
    // table in the grid; `kalan`, when given, then writes the rest after those rows, and the
    // grid lists every row once it is in (`hepsi` writes the whole list at once where there is
    // no other thread). Asked for while a list is still being written, it follows that one,
    // which is then not shown: the window never waits for the writing it no longer needs.
    void hazirla(ormo::ui::GridView* Grid, const QString& Tablo, Yazim yaz, Yazim kalan = {},
                 Yazim hepsi = {});
    // Once a list's writing has come to its end: whether its rows are to be shown, rather than
    // a list asked for since written, or the error it ended on told.
    bool gosterilecek(const QString& Hata);
    void listele(ormo::ui::GridView* Grid, const QString& Tablo);
    int seciliCari() const;
    int mod_ = 0;
    ormo::db::BackgroundWork yazan_;
    ormo::db::BackgroundWork kalanYazan_;
    std::function<void()> sonraki_; // the list asked for while another is written
};
