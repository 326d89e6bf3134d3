/*
 * Chooses, previews and stores the path of the logo picture. The first show loads the stored path
 * into EResimdosya, and from then on that field is the working value: the preview reads it, the
 * file chooser replaces it and BKaydetClick saves it. Saving and clearing both go through
 * logoYoluYaz, which closes the dialog only after a successful write. Reading and writing share
 * the query Dm->QK_Temp, so the data module must exist.
 */
#include "shell/access/windows/tflogoresim.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/data/tdm.h"
#include "shell/mainform/logo_resmi.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/settings/logo_yolu.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TFLogoresim::TFLogoresim(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FLogoresim"));
    setWindowTitle(QStringLiteral("Logo Resim Değiş ..."));
    auto* layout = new QHBoxLayout(this);
    auto* sol = new QVBoxLayout;
    auto* dosyaGrubu = new QGroupBox(QStringLiteral(" Resim Dosyası "), this);
    auto* dosyaDuzeni = new QVBoxLayout(dosyaGrubu);
    EResimdosya = new QLineEdit(dosyaGrubu);
    EResimdosya->setObjectName(QStringLiteral("EResimdosya"));
    dosyaDuzeni->addWidget(EResimdosya);
    sol->addWidget(dosyaGrubu);
    auto* resimGrubu = new QGroupBox(QStringLiteral(" Resim "), this);
    auto* resimDuzeni = new QVBoxLayout(resimGrubu);
    PStokresim = new QLabel(resimGrubu);
    PStokresim->setObjectName(QStringLiteral("PStokresim"));
    PStokresim->setFixedSize(300, 200);
    // The picture is stretched to the fixed 300 by 200 whatever its shape: one of 600 by 600 is
    // shown half as wide and a third as high.
    PStokresim->setScaledContents(true);
    PStokresim->setFrameShape(QFrame::StyledPanel);
    resimDuzeni->addWidget(PStokresim);
    sol->addWidget(resimGrubu);
    layout->addLayout(sol);

    auto* sag = new QVBoxLayout;
    BResimsec = new QPushButton(QStringLiteral("Resim Seç"), this);
    BKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    BCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    BTemizle = new QPushButton(QStringLiteral("Resmi Temizle"), this);
    for (QPushButton* b : {BResimsec, BKaydet, BCikis, BTemizle})
        sag->addWidget(b);
    auto* dikkat =
        new QLabel(QStringLiteral("Dikkat !..\n\nEğer programınız \nçok kullanıcılı "
                                  "ise \nbu işlemi \nterminalde yapmanız \ngereklidir. "),
                   this);
    dikkat->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    sag->addWidget(dikkat);
    sag->addStretch();
    layout->addLayout(sag);

    connect(BResimsec, &QPushButton::clicked, this, &TFLogoresim::BResimsecClick);
    connect(BKaydet, &QPushButton::clicked, this, &TFLogoresim::BKaydetClick);
    connect(BCikis, &QPushButton::clicked, this, [this] { done(-1); });
    connect(BTemizle, &QPushButton::clicked, this, &TFLogoresim::BTemizleClick);
}

void TFLogoresim::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once, for example when restored; loading again would
    // overwrite a path chosen but not yet saved.
    if (gosterildi_)
        return;
    // Set before the read, so a failed read is told once and not tried again at the next show.
    gosterildi_ = true;
    try {
        LogoYoluOku();
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
    }
    ResimOnizle();
}

// QK_Temp is shared, so it is closed before its statement is changed and again after the read.
// Only the first row counts; without a row the field becomes empty. A database error passes to the
// caller.
void TFLogoresim::LogoYoluOku() {
    ormo::db::Query& q = Dm->QK_Temp;
    q.close();
    q.setSql(QStringLiteral("Select Params.Logoresim From Params"));
    q.open();
    EResimdosya->setText(q.eof() ? QString() : q.asText(QStringLiteral("Logoresim")));
    q.close();
}

void TFLogoresim::ResimOnizle() {
    // Cleared first, so each early return leaves an empty preview and not the previous picture.
    PStokresim->clear();
    const QString yol = EResimdosya->text();
    // A path that names no existing file gives no message and stays in the field, so a stored path
    // can still be seen and corrected.
    if (yol.isEmpty() || !QFileInfo(yol).isFile())
        return;
    const QImage resim = ResimDosyasiOku(yol);
    if (resim.isNull()) {
        UyariMesaj(QStringLiteral("Seçtiğiniz resim gösterilemiyor. Bmp, gif veya jpg formatında "
                                  "başka bir resim seçin."),
                   10001);
        // With the field emptied, BKaydetClick refuses until another path is given, so the
        // rejected picture is not saved.
        EResimdosya->clear();
        return;
    }
    PStokresim->setPixmap(QPixmap::fromImage(resim));
}

void TFLogoresim::BResimsecClick() {
    const QString yol = QFileDialog::getOpenFileName(
        this, QStringLiteral("Lütfen Resim Dosyasını Seçiniz"), QString(),
        QStringLiteral("All (*.jpg *.gif *.bmp);;CompuServe GIF Image (*.gif);;Bitmaps "
                       "(*.bmp);;Jpeg (*.jpg)"));
    // The chooser was cancelled: path and preview stay as they are.
    if (yol.isEmpty())
        return;
    // The absolute path is kept, so it does not depend on the working folder of a later run.
    EResimdosya->setText(QFileInfo(yol).absoluteFilePath());
    ResimOnizle();
}

// Takes the path as a parameter because BTemizleClick stores an empty one without touching the
// field. After an error the dialog stays open, so the caller of the dialog sees 1 only for a path
// that was written.
void TFLogoresim::logoYoluYaz(const QString& yol) {
    try {
        LogoYoluYaz(Dm->QK_Temp, yol);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
        return;
    }
    done(1);
}

void TFLogoresim::BKaydetClick() {
    // An empty path is what BTemizleClick writes to remove the logo, so saving must not do the
    // same by accident.
    if (EResimdosya->text().isEmpty()) {
        UyariMesaj(QStringLiteral("Resim Dosyasını Seçmelisiniz !.."), 10001);
        return;
    }
    logoYoluYaz(EResimdosya->text());
}

void TFLogoresim::BTemizleClick() {
    logoYoluYaz(QString());
}

// Esc and the window's close button give -1 like BCikis, not QDialog's 0.
void TFLogoresim::reject() {
    done(-1);
}
