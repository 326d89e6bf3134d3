/*
 * Shows one picture file in a scrollable window and keeps the window's placement between uses.
 * ResimGoster() sets Dosya and runs the dialog; the picture is read when the window is shown, and
 * a check box switches between scrolling at full size and fitting to the window.
 */
#include "stock/windows/tfresimgoster.h"

#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "shell/ui/shell_hooks.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Restoring and saving must name the same section, or the stored placement is not found again.
const QString kBolum = QStringLiteral("Resimgoster");
}

TFResimgoster::TFResimgoster(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FResimgoster"));
    setWindowTitle(QStringLiteral("Resim Göster ..."));
    auto* y = new QVBoxLayout(this);
    LDosya = ormo::ui::named(new QLabel(this), QStringLiteral("LDosya"));
    y->addWidget(LDosya);
    Alan = ormo::ui::named(new QScrollArea(this), QStringLiteral("Alan"));
    // Made without a parent because setWidget() hands the label to the scroll area, which then
    // owns it.
    Resim = ormo::ui::named(new QLabel, QStringLiteral("Resim"));
    Alan->setWidget(Resim);
    y->addWidget(Alan, 1);
    auto* alt = new QHBoxLayout;
    CbSigdir = ormo::ui::checkField(this, QStringLiteral("CbSigdir"),
                                    QStringLiteral("Resmi Ekrana Sığdır"));
    BTamam = ormo::ui::button(this, QStringLiteral("BTamam"), QStringLiteral("Tamam"));
    alt->addWidget(CbSigdir);
    alt->addStretch(1);
    alt->addWidget(BTamam);
    y->addLayout(alt);
    // Fitting needs both settings: the area stretches the label and the label stretches its
    // picture, without keeping the proportions. Switching back leaves the label at the stretched
    // size, so adjustSize() returns it to the picture's own.
    connect(CbSigdir, &QCheckBox::toggled, this, [this](bool sigdir) {
        Alan->setWidgetResizable(sigdir);
        Resim->setScaledContents(sigdir);
        if (!sigdir)
            Resim->adjustSize();
    });
    connect(BTamam, &QPushButton::clicked, this, [this] { done(1); });
    resize(640, 480);
    // Comes after resize(), so a stored placement wins over the default size.
    ormo::ui::restorePlacement(this, ormo::ui::shellHooks().placementFile(), kBolum);
}

// Saving here covers each way of closing, be it the button, Escape or the title bar.
TFResimgoster::~TFResimgoster() {
    ormo::ui::savePlacement(this, ormo::ui::shellHooks().placementFile(), kBolum);
}

// Dosya is assigned after construction, so the file cannot be read any earlier than this.
void TFResimgoster::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window returns; the
    // picture is already loaded then.
    if (event->spontaneous())
        return;
    LDosya->setText(Dosya);
    const QImage resim = QImageReader(Dosya).read();
    if (resim.isNull()) {
        // Removes a picture left from an earlier showing, so the old one does not stand under the
        // new file name.
        Resim->clear();
        UyariMesaj(QStringLiteral("Resim Yüklenemedi !.."), 0);
        return;
    }
    Resim->setPixmap(QPixmap::fromImage(resim));
    // The scroll area does not size the label while fitting is off; without this the picture would
    // not get its full extent.
    Resim->adjustSize();
}

void ResimGoster(QWidget* parent, const QString& Dosya) {
    TFResimgoster F(parent);
    F.Dosya = Dosya;
    F.exec();
}
