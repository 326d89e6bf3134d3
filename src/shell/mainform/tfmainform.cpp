/*
 * Builds the main window and runs its life from company selection to exit. The constructor creates
 * menus, tool band, status bar and logos, connects the window to the shared status and child
 * window hooks, then lets the user choose a company and applies the rights. Showing and resizing
 * place the buttons and logo labels by hand, since no layout manages them. Mouse clicks on the
 * background and the labels arrive through eventFilter. Closing passes through FormCloseQuery,
 * which asks the user and saves the exit state.
 */
#include "shell/mainform/tfmainform.h"

#include "shell/access/windows/tfhakkinda.h"
#include "shell/access/windows/tflogoresim.h"
#include "shell/core/app_settings.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/login/windows/sirket_secimi.h"
#include "shell/mainform/button_pictures.h"
#include "shell/mainform/hata_yakala.h"
#include "shell/mainform/logo_resmi.h"
#include "shell/mainform/tfhesapmakinasi.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/settings/ormo_ini.h"
#include "shell/settings/status_bar.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

TFMainform* FMainform = nullptr;

namespace {
constexpr int kToolBandHeight = 83;
constexpr int kButtonWidth = 65;
constexpr int kButtonHeight = 70;
constexpr int kButtonTop = 6;

// The name is both the object name and the key of the button's picture.
QToolButton* toolButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFixedSize(kButtonWidth, kButtonHeight);
    b->setIcon(AracDugmesiResmi(name));
    b->setIconSize(QSize(40, 40));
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
    // Mouse events on the empty background go to the area's viewport, so the filter sits there and
    // not on mdi_.
    mdi_->viewport()->installEventFilter(this);
    layout->addWidget(toolBand_);
    layout->addWidget(mdi_, 1);
    setCentralWidget(central);
    // The module menus come before the tool band, whose buttons fetch them from menuler_.
    buildModuleMenus();
    buildToolBand();
    buildMenus();
    buildQuickMenu();
    buildStatusBar();
    buildLogos();
    // The panels must exist before this hook is set, as showStatus writes to them straight away.
    DurumCubuguYazici = [this](const TDurumCubugu& durum) { showStatus(durum); };
    showStatus(DurumCubugu);
    TumPencereleriKaydet();
    PencereCercevesiKur(
        {[this](const QString& sinif) { return AltPencereAc(sinif); },
         [this](int tip, const QString& baslik) { PencereMenuGuncelle(tip, baslik); }});
    YetkileriUygula();
    FormCreate();
}

// Both hooks hold functions that capture this window; they are emptied so that no later call
// reaches a destroyed object.
TFMainform::~TFMainform() {
    PencereCercevesiKur({});
    DurumCubuguYazici = nullptr;
}

void TFMainform::buildToolBand() {
    // Menus open on a plain click; the small arrow of a menu button is not drawn.
    toolBand_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    for (const TAracDugmesi& d : AracDugmeleri()) {
        QToolButton* b = toolButton(toolBand_, d.Ad, d.Baslik);
        dugmeler_.insert(d.Ad, b);
        switch (d.Is) {
        case TDugmeIsi::Menu:
            b->setMenu(menuler_.at(d.Menu));
            b->setPopupMode(QToolButton::InstantPopup);
            break;
        case TDugmeIsi::Ajanda:
            connect(b, &QToolButton::clicked, this,
                    [this] { HataYakala([this] { AltPencereAc(AjandaSinifi()); }); });
            break;
        case TDugmeIsi::KullaniciSecimi:
            connect(b, &QToolButton::clicked, this, &TFMainform::SBKullaniciClick);
            break;
        case TDugmeIsi::Cikis:
            connect(b, &QToolButton::clicked, this, &TFMainform::SBCikisClick);
            break;
        }
    }
    // These names must match the button table: value() gives nullptr for an unknown name, and the
    // pointers are used without a test here and in FormResize.
    SbMuhasebe = dugmeler_.value(QStringLiteral("SbMuhasebe"));
    SBKullanici = dugmeler_.value(QStringLiteral("SBKullanici"));
    SBCikis = dugmeler_.value(QStringLiteral("SBCikis"));
    SbMuhasebe->setVisible(false);
}

void TFMainform::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("Status"));
    const int widths[4] = {125, 300, 150, 50};
    QFont bold = bar->font();
    bold.setBold(true);
    // Object names count from 1, the array from 0: StatusPanel1 is statusPanels_[0]. The second
    // panel alone has a stretch factor and takes the spare width.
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
    // The labels are children of the viewport, and lower() below keeps them behind the child
    // windows.
    QWidget* back = mdi_->viewport();
    LogoImaj = new QLabel(back);
    LogoImaj->setObjectName(QStringLiteral("LogoImaj"));
    LogoImaj->setFixedSize(300, 200);
    LogoImaj->setScaledContents(true);
    LogoImaj->setCursor(Qt::PointingHandCursor);
    LResimdegis = new QLabel(back);
    LResimdegis->setObjectName(QStringLiteral("LResimdegis"));
    LResimdegis->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    LResimdegis->setCursor(Qt::PointingHandCursor);
    LResimdegis->setText(QStringLiteral("Buraya Resim Eklemek İçin Tıklayın"));
    Ormologo = new QLabel(back);
    Ormologo->setObjectName(QStringLiteral("Ormologo"));
    Ormologo->setFixedSize(150, 100);
    Ormologo->setPixmap(SaticiLogosu(150, 100));
    Ormologo->setCursor(Qt::PointingHandCursor);
    Lormoweb = new QLabel(back);
    Lormoweb->setObjectName(QStringLiteral("Lormoweb"));
    // fromUserInput also accepts an address without a scheme. The label shows just the host, or
    // the whole text when no host can be read from it.
    const QUrl adres = QUrl::fromUserInput(SaticiWebAdresi());
    Lormoweb->setText(adres.host().isEmpty() ? SaticiWebAdresi() : adres.host());
    Lormoweb->setCursor(Qt::PointingHandCursor);
    QFont link = Lormoweb->font();
    link.setBold(true);
    link.setPointSize(14);
    Lormoweb->setFont(link);
    for (QLabel* l : {LogoImaj, LResimdegis, Ormologo, Lormoweb}) {
        l->installEventFilter(this);
        l->lower();
    }
}

// Runs inside the constructor, so the company is chosen before the window is shown. Company and
// user are emptied first, and the rights are applied again afterwards because they depend on the
// choice. Any result but 1 ends the application.
void TFMainform::FormCreate() {
    SirketKodu.clear();
    Kullanici.clear();
    SbMuhasebe->setVisible(true);
    secimSonucu_ = SirketSecimiYap();
    YetkileriUygula();
    setWindowState(windowState() | Qt::WindowMaximized);
    if (secimSonucu_ != 1)
        UygulamaSonlandir();
}

void TFMainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The logo is loaded at the first showing only; later ones, such as after minimising, just
    // place the controls again.
    if (!gosterildi_) {
        gosterildi_ = true;
        FormShow();
    }
    FormResize();
}

void TFMainform::FormShow() {
    LogoResmiYukle();
}

void TFMainform::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

// Places the tool buttons from the left and the logo labels from the lower edge, all from the
// window's current size. It has to run again whenever that size changes.
void TFMainform::FormResize() {
    const int w = width();
    const int h = height();
    int x = 0;
    for (const TAracDugmesi& d : AracDugmeleri()) {
        QToolButton* b = dugmeler_.value(d.Ad);
        // Hidden buttons leave no gap: three shown ones stand at 0, 65 and 130. isHidden is asked
        // rather than isVisible, which is false for every button while the window itself is not
        // yet shown.
        if (b == SBCikis || b->isHidden())
            continue;
        b->move(x, kButtonTop);
        x += kButtonWidth;
    }
    const int kullaniciRight = SBKullanici->x() + SBKullanici->width();
    // The exit button keeps 15 pixels from the right edge; in a narrow window it stops 5 pixels
    // after the user button instead of covering it.
    SBCikis->move(std::max(w - SBCikis->width() - 15, kullaniciRight + 5), kButtonTop);

    QWidget* back = mdi_->viewport();
    // Positions are reckoned in window coordinates and mapped to the viewport, the labels' parent.
    // In a window of 1000 by 700, Ormologo goes to 800, 480 and LogoImaj to 10, 400.
    const auto place = [&](QLabel* label, int left, int top) {
        label->move(back->mapFrom(this, QPoint(left, top)));
    };
    Lormoweb->adjustSize();
    LResimdegis->adjustSize();
    place(Ormologo, w - 150 - 50, h - 100 - 120);
    // A long address keeps inside the window rather than running off its edge.
    place(Lormoweb, std::min(w - 150 - 50, w - Lormoweb->width() - 10), h - 100 - 120 + 100 + 10);
    place(LogoImaj, 10, h - 200 - 100);
    place(LResimdegis, 10, h - 200 - 100 + 200 + 1);
}

// Without Dm, or after a database error that HataYakala reports, yuklendi stays false and the
// label invites the user to add a picture.
void TFMainform::LogoResmiYukle() {
    bool yuklendi = false;
    if (Dm)
        HataYakala([&] { yuklendi = LogoResimGoster(LogoImaj, Dm->QK_Temp); });
    LResimdegis->setText(yuklendi ? QStringLiteral("Bu Resmi Değiştirmek İçin Tıklayın")
                                  : QStringLiteral("Buraya Resim Eklemek İçin Tıklayın"));
    LResimdegis->adjustSize();
    // An empty place still shows where a click adds the picture.
    LogoImaj->setStyleSheet(yuklendi ? QString() : QStringLiteral("border: 1px dashed maroon;"));
}

// Child windows are closed before the company or user changes; logo and rights then follow the new
// choice. Unlike at the start, the result of the selection does not end the program.
void TFMainform::SBKullaniciClick() {
    AltPencereleriKapat();
    SirketSecimiYap();
    LogoResmiYukle();
    YetkileriUygula();
}

// close() leads to closeEvent and so to the question in FormCloseQuery.
void TFMainform::SBCikisClick() {
    AltPencereleriKapat();
    close();
}

void TFMainform::HesapMakinasiClick() {
    TFHesapmakinasi f(this);
    f.exec();
}

void TFMainform::HakkindaClick() {
    TFHakkinda f(this);
    f.LProgramadi->setText(QStringLiteral("OrmoDeğerleme"));
    f.LAciklama->setText(QStringLiteral("Gayrimenkul Değerleme Şirketleri Otomasyonu"));
    f.LSeri->setText(QStringLiteral("(Standart Seri)"));
    f.exec();
}

void TFMainform::LogoImajClick() {
    TFLogoresim f(this);
    // 1 is QDialog::Accepted; after any other result the logo shown stays as it is.
    if (f.exec() == 1)
        LogoResmiYukle();
}

void TFMainform::OrmologoClick() {
    QDesktopServices::openUrl(QUrl::fromUserInput(SaticiWebAdresi()));
}

bool TFMainform::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type tur = event->type();
    if (tur != QEvent::MouseButtonPress && tur != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    // The cast relies on the type test above, which lets only mouse presses and releases through.
    const auto* fare = static_cast<const QMouseEvent*>(event);
    if (tur == QEvent::MouseButtonRelease && watched == mdi_->viewport() &&
        fare->button() == Qt::RightButton) {
        // The menu opens 40 pixels left of the pointer and 10 below it. Returning true ends the
        // handling of the event here.
        HizliMenuGoster(fare->globalPosition().toPoint() + QPoint(-40, 10));
        return true;
    }
    if (tur == QEvent::MouseButtonPress && fare->button() == Qt::LeftButton) {
        if (watched == LogoImaj || watched == LResimdegis) {
            LogoImajClick();
            return true;
        }
        if (watched == Ormologo || watched == Lormoweb) {
            OrmologoClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Child windows are closed before the question, so a user who then decides to stay does not get
// them back. Only answer 1 goes on to save the exit state and lets the window close.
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

// The two steps have separate try blocks, so a failure while writing the settings does not keep
// the database from being disconnected. Errors are swallowed because the program is already on its
// way out.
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
