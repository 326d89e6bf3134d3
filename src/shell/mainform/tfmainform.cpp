#include "shell/mainform/tfmainform.h"

#include "shell/core/app_settings.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/login/sirket_secimi.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/settings/status_bar.h"
#include "shell/startup/ormo_ini.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

TFMainform* FMainform = nullptr;

namespace {
constexpr int kToolBandHeight = 83;
constexpr int kButtonWidth = 65;
constexpr int kButtonHeight = 70;

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFixedSize(kButtonWidth, kButtonHeight);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(8);
    b->setFont(f);
    return b;
}
} // namespace

TFMainform::TFMainform(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FMainform"));
    setWindowTitle(QStringLiteral("OrmoDEĞERLEME - Ormo Gayrimenkul Değerleme Şirketleri "
                                  "Otomasyonu - Standart Seri"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolBand_ = new QWidget(central);
    toolBand_->setObjectName(QStringLiteral("AraclarBandi"));
    toolBand_->setFixedHeight(kToolBandHeight);
    mdi_ = new QMdiArea(central);
    mdi_->setObjectName(QStringLiteral("MdiAlani"));
    layout->addWidget(toolBand_);
    layout->addWidget(mdi_, 1);
    setCentralWidget(central);
    buildToolBand();
    buildMenus();
    buildStatusBar();
    buildLogos();
    DurumCubuguYazici = [this](const TDurumCubugu& durum) { showStatus(durum); };
    showStatus(DurumCubugu);
    FormCreate();
}

TFMainform::~TFMainform() {
    DurumCubuguYazici = nullptr;
}

void TFMainform::buildToolBand() {
    SbMuhasebe = toolButton(toolBand_, QStringLiteral("SbMuhasebe"), QStringLiteral("Muhasebe"));
    SbMuhasebe->setVisible(false);
    // The ledger and the user switch come with their areas; until then the buttons stand
    // disabled so nothing pretends to work.
    SbMuhasebe->setEnabled(false);
    SBKullanici = toolButton(toolBand_, QStringLiteral("SBKullanici"), QStringLiteral("Kullanıcı"));
    SBKullanici->setEnabled(false);
    SBCikis = toolButton(toolBand_, QStringLiteral("SBCikis"), QStringLiteral("Çıkış"));
    connect(SBCikis, &QToolButton::clicked, this, &TFMainform::SBCikisClick);
}

void TFMainform::buildMenus() {
    QAction* cikis = menuBar()->addAction(QStringLiteral("Çı&kış"));
    cikis->setObjectName(QStringLiteral("MCikis"));
    connect(cikis, &QAction::triggered, this, &TFMainform::SBCikisClick);
}

void TFMainform::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("Status"));
    const int widths[4] = {125, 300, 150, 50};
    QFont bold = bar->font();
    bold.setBold(true);
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setMinimumWidth(widths[i]);
        panel->setFont(bold);
        panel->setFrameShape(QFrame::StyledPanel);
        bar->addPermanentWidget(panel, i == 1 ? 1 : 0);
        statusPanels_[i] = panel;
    }
    statusPanels_[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TFMainform::showStatus(const TDurumCubugu& durum) {
    for (int i = 0; i < 4; ++i)
        statusPanels_[i]->setText(durum.Paneller[static_cast<size_t>(i)]);
}

void TFMainform::buildLogos() {
    QWidget* back = mdi_->viewport();
    LogoImaj = new QLabel(back);
    LogoImaj->setObjectName(QStringLiteral("LogoImaj"));
    LogoImaj->setFixedSize(300, 200);
    LogoImaj->setScaledContents(true);
    LogoImaj->setCursor(Qt::PointingHandCursor);
    LResimdegis = new QLabel(back);
    LResimdegis->setObjectName(QStringLiteral("LResimdegis"));
    LResimdegis->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    Ormologo = new QLabel(back);
    Ormologo->setObjectName(QStringLiteral("Ormologo"));
    Ormologo->setFixedSize(150, 100);
    Ormologo->setAlignment(Qt::AlignCenter);
    Ormologo->setText(QStringLiteral("ORMO"));
    Ormologo->setStyleSheet(
        QStringLiteral("color: white; background: maroon; font: bold 36px; border-radius: 12px;"));
    Lormoweb = new QLabel(back);
    Lormoweb->setObjectName(QStringLiteral("Lormoweb"));
    Lormoweb->setText(SaticiWebAdresi());
    QFont link = Lormoweb->font();
    link.setBold(true);
    link.setPointSize(14);
    Lormoweb->setFont(link);
    for (QLabel* l : {LogoImaj, LResimdegis, Ormologo, Lormoweb})
        l->lower();
}

void TFMainform::FormCreate() {
    SirketKodu.clear();
    Kullanici.clear();
    SbMuhasebe->setVisible(true);
    secimSonucu_ = SirketSecimiYap();
    setWindowState(windowState() | Qt::WindowMaximized);
    if (secimSonucu_ != 1)
        UygulamaSonlandir();
}

void TFMainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormResize();
}

void TFMainform::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TFMainform::FormResize() {
    const int w = width();
    const int h = height();
    // The buttons left of "Kullanıcı" come with the module menus; it stands where they end.
    SbMuhasebe->move(0, 6);
    SBKullanici->move(SbMuhasebe->isVisible() ? kButtonWidth : 0, 6);
    const int kullaniciRight = SBKullanici->x() + SBKullanici->width();
    SBCikis->move(std::max(w - SBCikis->width() - 15, kullaniciRight + 5), 6);

    QWidget* back = mdi_->viewport();
    const auto place = [&](QLabel* label, int left, int top) {
        label->move(back->mapFrom(this, QPoint(left, top)));
    };
    place(Ormologo, w - 150 - 50, h - 100 - 120);
    place(Lormoweb, w - 150 - 50, h - 100 - 120 + 100 + 10);
    place(LogoImaj, 10, h - 200 - 100);
    place(LResimdegis, 10, h - 200 - 100 + 200 + 1);
    Lormoweb->adjustSize();
    LResimdegis->adjustSize();
}

void TFMainform::AltPencereleriKapat() {
    const QList<QMdiSubWindow*> children = mdi_->subWindowList();
    try {
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            (*it)->close();
    } catch (...) {
        // A child that fails while closing ends the loop; the rest stay open.
    }
}

void TFMainform::SBCikisClick() {
    AltPencereleriKapat();
    close();
}

bool TFMainform::FormCloseQuery() {
    AltPencereleriKapat();
    const int answer = MesajGoster(QStringLiteral("Programdan Çıkmak İstiyormusunuz ?.."), 3, true,
                                   true, true, QStringLiteral("Evet"), QStringLiteral("Hayır"),
                                   QStringLiteral("İptal"), 10001, 2);
    if (answer != 1)
        return false;
    CikisKaydet();
    return true;
}

void TFMainform::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void CikisKaydet() {
    try {
        IniCikisYaz();
    } catch (...) {
    }
    try {
        if (VeritabTipi == 1 || VeritabTipi == 2) {
            if (Dm)
                Dm->DBK_Ormodb.disconnect();
        }
    } catch (...) {
    }
}
