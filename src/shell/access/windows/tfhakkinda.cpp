/*
 * Builds a dialog about the running program and refills it each time it is shown. The constructor
 * creates the widgets and stacks two panels, vendor and version history, in one grid cell.
 * FormShow then puts the vendor panel on top and reads the paths and the key map from Dm and
 * ProgramAyarlari. Mouse events reach eventFilter, which swaps the panels on a double click or
 * opens the vendor's address on a press.
 */
#include "shell/access/windows/tfhakkinda.h"

#include "shell/core/app_settings.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/button_pictures.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The text can be selected, so a path can be copied out of the window. The parent owns the label.
QLabel* bilgi(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    return l;
}

// Holds Turkish letters, so it must be turned into a QString with fromUtf8, as the constructor
// does.
const char* const kSurumGecmisi =
    "1.0\n"
    "- Linux üzerinde çalışan ilk sürüm.\n"
    "- Şirket ve geçici veritabanları SQLite dosyası ya da MariaDB sunucusu olabilir.\n"
    "- Kullanıcı şifreleri yalnızca tuzlanmış özet olarak saklanır.\n"
    "- Raporlar önizlenir, yazdırılır, PDF ve Excel olarak kaydedilir.\n";
} // namespace

TFHakkinda::TFHakkinda(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FHakkinda"));
    setWindowTitle(QStringLiteral("Hakkında ..."));
    auto* layout = new QHBoxLayout(this);
    auto* sol = new QVBoxLayout;

    LProgramadi = new QLabel(this);
    QFont buyuk = LProgramadi->font();
    buyuk.setPixelSize(28);
    buyuk.setBold(true);
    LProgramadi->setFont(buyuk);
    LProgramadi->setStyleSheet(QStringLiteral("color: maroon;"));
    LAciklama = new QLabel(this);
    LSeri = new QLabel(this);
    // The three labels stay empty here; FormShow does not fill them either.
    for (QLabel* l : {LProgramadi, LAciklama, LSeri})
        sol->addWidget(l);

    auto* bilgiler = new QFormLayout;
    LProgram = bilgi(this);
    LGeciciDosya = bilgi(this);
    LSirketDosyasi = bilgi(this);
    LTuslar = bilgi(this);
    LWindows = bilgi(this);
    bilgiler->addRow(QStringLiteral("Program"), LProgram);
    bilgiler->addRow(QStringLiteral("Geçici Dosya"), LGeciciDosya);
    bilgiler->addRow(QStringLiteral("Şirket Dosyası"), LSirketDosyasi);
    bilgiler->addRow(QStringLiteral("Tanımlı Tuşlar"), LTuslar);
    bilgiler->addRow(QStringLiteral("Windows"), LWindows);
    bilgiler->addRow(QStringLiteral("Üretim Tarihi :"), new QLabel(QStringLiteral("19/10/2010")));
    bilgiler->addRow(QStringLiteral("Repman"), new QLabel(QStringLiteral("2.9b Xp")));
    sol->addLayout(bilgiler);

    auto* yer = new QGridLayout;
    PSatici = new QFrame(this);
    PSatici->setObjectName(QStringLiteral("PSatici"));
    PSatici->setFrameShape(QFrame::StyledPanel);
    auto* satici = new QHBoxLayout(PSatici);
    auto* logo = new QLabel(PSatici);
    logo->setObjectName(QStringLiteral("Ormologo"));
    logo->setPixmap(SaticiLogosu(150, 100));
    logo->setCursor(Qt::PointingHandCursor);
    satici->addWidget(logo);
    auto* iletisim = new QVBoxLayout;
    iletisim->addWidget(new QLabel(QStringLiteral("<b>Ormo Yazılım</b>"), PSatici));
    auto* web = new QLabel(SaticiWebAdresi(), PSatici);
    web->setObjectName(QStringLiteral("Lormoweb"));
    web->setCursor(Qt::PointingHandCursor);
    web->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    iletisim->addWidget(web);
    iletisim->addStretch();
    satici->addLayout(iletisim, 1);
    // Both labels are locals, so eventFilter knows them by object name; renaming one without
    // changing the filter stops its click.
    for (QLabel* l : {logo, web})
        l->installEventFilter(this);

    PSurumler = new QFrame(this);
    PSurumler->setObjectName(QStringLiteral("PSurumler"));
    auto* surumDuzeni = new QVBoxLayout(PSurumler);
    surumDuzeni->setContentsMargins(0, 0, 0, 0);
    MSurumler = new QPlainTextEdit(QString::fromUtf8(kSurumGecmisi), PSurumler);
    MSurumler->setReadOnly(true);
    surumDuzeni->addWidget(MSurumler);
    // A scroll area gets its mouse events on the viewport, so a filter on MSurumler itself would
    // miss the double click.
    MSurumler->viewport()->installEventFilter(this);
    PSatici->installEventFilter(this);
    // Both panels take cell 0,0, so the place keeps its size and position on a swap. Exactly one
    // may be visible, or they would be drawn over each other.
    yer->addWidget(PSatici, 0, 0);
    yer->addWidget(PSurumler, 0, 0);
    sol->addLayout(yer, 1);
    layout->addLayout(sol, 1);

    BCikis = new QPushButton(QStringLiteral("&Çıkış"), this);
    BCikis->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    BCikis->setMinimumWidth(80);
    // The button ends the dialog with 1, while Esc or closing the window gives QDialog's own 0.
    connect(BCikis, &QPushButton::clicked, this, [this] { done(1); });
    layout->addWidget(BCikis);
    resize(620, 420);
}

// Runs at every show, not just the first, so paths and keys changed since the last one appear and
// the vendor panel is back in front.
void TFHakkinda::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFHakkinda::FormShow() {
    PSatici->show();
    PSurumler->hide();
    LProgram->setText(QCoreApplication::applicationFilePath());
    // The data module may not exist yet; both database paths are then left empty.
    LGeciciDosya->setText(Dm ? Dm->DBK_Temp.target().path : QString());
    LSirketDosyasi->setText(Dm ? Dm->DBK_Ormodb.target().path : QString());
    LTuslar->setText(ProgramAyarlari.Tuslar);
    // The user's configuration folder stands where the original named the Windows folder.
    LWindows->setText(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void TFHakkinda::PanelDegistir() {
    // isHidden looks at the panel's own flag, so the answer holds even while the dialog is not on
    // screen, when isVisible would be false for both. With the vendor panel hidden, satici is
    // true: it is shown and the version panel hidden.
    const bool satici = PSatici->isHidden();
    PSatici->setVisible(satici);
    PSurumler->setVisible(!satici);
}

bool TFHakkinda::eventFilter(QObject* watched, QEvent* event) {
    // The mouse button is not tested, so a double click with either one swaps the panels.
    // Returning true keeps the event from the text viewport, which would otherwise select a word.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == PSatici || watched == MSurumler->viewport())) {
        PanelDegistir();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress &&
        (watched->objectName() == QStringLiteral("Ormologo") ||
         watched->objectName() == QStringLiteral("Lormoweb"))) {
        // The address is read from the settings again at the click; fromUserInput also accepts one
        // written without a scheme.
        QDesktopServices::openUrl(QUrl::fromUserInput(SaticiWebAdresi()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
