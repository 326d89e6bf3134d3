#pragma once

#include "shell/mainform/dispatch_table.h"

#include <QHash>
#include <QMainWindow>
#include <map>

struct TDurumCubugu;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class QWidget;

// The multiple-document frame of the program: tool band, menu bar, quick menu, status bar and
// the logos. Every area is reached from its entries.
class TFMainform : public QMainWindow {
    Q_OBJECT

public:
    explicit TFMainform(QWidget* parent = nullptr);
    ~TFMainform() override;

    // The result of the company selection run at creation; anything but 1 ends the program.
    int SecimSonucu() const { return secimSonucu_; }

    QMdiArea* MdiAlani() const { return mdi_; }
    QToolButton* Dugme(const QString& ad) const { return dugmeler_.value(ad); }
    // The action of a menu entry of the dispatch table, by caption.
    QAction* GirisEylemi(const QString& baslik) const { return girisler_.value(baslik); }
    QMenu* DugmeMenusu(TMenu menu) const { return menuler_.at(menu); }
    QMenu* PHizlimenu = nullptr;
    QMenu* PencereMenusu = nullptr;
    QAction* MsAcikPencere = nullptr;
    QAction* MGenel = nullptr;
    QAction* MsTanimlamalar = nullptr;

    // Runs the entry as its table row says: rights test, then the window or the dialog.
    void GirisCalistir(const TMenuGirisi& giris);
    // A registered child window by class: brought forward when open, else created.
    bool AltPencereAc(const QString& sinif);
    bool MdiPencereAcikmi(const QString& FormAdi) const;
    void AltPencereleriKapat();
    void PencereMenuGuncelle(int Tip, const QString& Baslik);
    void AcikPencereyeGec(const QString& Baslik);
    void LogoResmiYukle();
    void SBKullaniciClick();
    void SBCikisClick();
    void HizliMenuGoster(const QPoint& ekranNoktasi);
    void HizliMenuAc(); // F5: left of and above the window's centre
    void HesapMakinasiClick();
    void HakkindaClick();
    void LogoImajClick();
    void OrmologoClick();
    // Button and entry enabling from the loaded rights, and the user's menu font.
    void YetkileriUygula();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormResize();
    bool FormCloseQuery();
    void buildToolBand();
    void buildModuleMenus();
    void buildMenus();
    void buildQuickMenu();
    void buildStatusBar();
    void buildLogos();
    void showStatus(const TDurumCubugu& durum);
    QMenu* altMenu(QMenu* menu, const QString& baslik);
    QAction* girisEkle(QMenu* menu, const TMenuGirisi& giris);
    QMdiSubWindow* acikAltPencere(const QString& FormAdi) const;
    void menuYaziTipiUygula();

    QMdiArea* mdi_ = nullptr;
    QWidget* toolBand_ = nullptr;
    QHash<QString, QToolButton*> dugmeler_;
    std::map<TMenu, QMenu*> menuler_;
    QHash<QString, QAction*> girisler_;
    QList<QAction*> yetkiliGirisler_;
    std::vector<std::pair<QAction*, int>> hizliGirisler_; // entry, rights position
    QToolButton* SbMuhasebe = nullptr;
    QToolButton* SBKullanici = nullptr;
    QToolButton* SBCikis = nullptr;
    QLabel* LogoImaj = nullptr;
    QLabel* LResimdegis = nullptr;
    QLabel* Ormologo = nullptr;
    QLabel* Lormoweb = nullptr;
    QLabel* statusPanels_[4] = {};
    int secimSonucu_ = 0;
    bool gosterildi_ = false;
};

// The one main window of the run.
extern TFMainform* FMainform;

// Writes the exit values to the ini file and lets the company connection go; errors ignored.
void CikisKaydet();
