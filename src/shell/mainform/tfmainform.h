#pragma once

#include <QMainWindow>

struct TDurumCubugu;
class QLabel;
class QMdiArea;
class QToolButton;
class QWidget;

// The multiple-document frame of the program.
class TFMainform : public QMainWindow {
    Q_OBJECT

public:
    explicit TFMainform(QWidget* parent = nullptr);
    ~TFMainform() override;

    // The result of the company selection run at creation; anything but 1 ends the program.
    int SecimSonucu() const { return secimSonucu_; }

    QMdiArea* MdiAlani() const { return mdi_; }
    void AltPencereleriKapat();
    void SBCikisClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    bool FormCloseQuery();
    void buildToolBand();
    void buildMenus();
    void buildStatusBar();
    void buildLogos();
    void showStatus(const TDurumCubugu& durum);

    QMdiArea* mdi_ = nullptr;
    QWidget* toolBand_ = nullptr;
    QToolButton* SbMuhasebe = nullptr;
    QToolButton* SBKullanici = nullptr;
    QToolButton* SBCikis = nullptr;
    QLabel* LogoImaj = nullptr;
    QLabel* LResimdegis = nullptr;
    QLabel* Ormologo = nullptr;
    QLabel* Lormoweb = nullptr;
    QLabel* statusPanels_[4] = {};
    int secimSonucu_ = 0;
};

// The one main window of the run.
extern TFMainform* FMainform;

// Writes the exit values to the ini file and lets the company connection go; errors ignored.
void CikisKaydet();
