/*
 * Shows a card's picture and keeps its path in a hidden label that serves as the stored value.
 * Loading a card and choosing a file both end in goster, which sets path and picture together.
 * Only a choice or a clearing by the user emits degisti; yukle stays silent, so filling the card
 * does not count as a change.
 */
#include "shell/ui/resim_alani.h"

#include "platform/db/connection.h"
#include "platform/ui/entry_dialog.h"
#include "platform/ui/fields.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

namespace {

constexpr qint64 kEnBuyukResim = 8 * 1024 * 1024; // a larger file is not read into memory

// The last part of a path written on either system.
QString dosyaAdi(const QString& yol) {
    // Without a separator both searches give -1, so the part starts at 0 and the whole text is the
    // name.
    const qsizetype ayrac = qMax(yol.lastIndexOf(u'/'), yol.lastIndexOf(u'\\'));
    return yol.mid(ayrac + 1);
}

} // namespace

QImage SinirliResimOku(const QString& yol) {
    const QFileInfo dosya(yol);
    // The size is checked before the reader opens the file, so an oversized one costs no memory.
    return dosya.isFile() && dosya.size() <= kEnBuyukResim ? QImageReader(yol).read() : QImage();
}

ResimAlani::ResimAlani(QWidget* parent, const QString& resimAdi, const QString& silAdi,
                       const QString& filtre)
    : QObject(parent), filtre_(filtre) {
    Resim = ormo::ui::named(new QLabel(parent), resimAdi);
    Resim->setToolTip(QStringLiteral("Resim Seçimi İçin Burayı Tıklayın"));
    Resim->setFixedSize(120, 90);
    Resim->setFrameShape(QFrame::Box);
    Resim->setScaledContents(true);
    Resim->installEventFilter(this);
    Sil = ormo::ui::toolButton(parent, silAdi, QStringLiteral("X"),
                               QStringLiteral("Seçili Resmi Temizle"));
    Yol = ormo::ui::named(new QLabel(parent), QStringLiteral("LResim"));
    Yol->hide();
    connect(Sil, &QToolButton::clicked, this, [this] {
        Yol->clear();
        Resim->clear();
        Q_EMIT degisti();
    });
}

void ResimAlani::yukle(ormo::db::Connection& Sirket, const QString& yol) {
    QString bulunan = yol;
    // The folder is asked for only when the stored path does not exist, which spares a query for
    // pictures still in place.
    if (!bulunan.isEmpty() && !QFileInfo::exists(bulunan)) {
        const QString dizin =
            Sirket.scalar(QStringLiteral("SELECT Resimdizin FROM Params")).toString();
        if (!dizin.isEmpty())
            bulunan = dizin + u'/' + dosyaAdi(bulunan);
    }
    if (bulunan.isEmpty() || !QFileInfo::exists(bulunan)) {
        Yol->clear();
        Resim->clear();
        return;
    }
    goster(bulunan);
}

QString ResimAlani::yol() const {
    return Yol->text();
}

void ResimAlani::goster(const QString& yol) {
    // The path is set before the picture is read, so an unreadable file still keeps it.
    Yol->setText(yol);
    const QImage resim = SinirliResimOku(yol);
    if (resim.isNull())
        Resim->clear();
    else
        Resim->setPixmap(QPixmap::fromImage(resim));
}

void ResimAlani::sec() {
    const QString yol = QFileDialog::getOpenFileName(
        Resim->window(), QStringLiteral("Lütfen Resim Dosyasını Seçiniz"),
        QFileInfo(Yol->text()).path(), filtre_, nullptr, QFileDialog::DontUseNativeDialog);
    // A cancelled dialog gives an empty path and leaves the current picture alone.
    if (yol.isEmpty())
        return;
    goster(yol);
    Q_EMIT degisti();
}

bool ResimAlani::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Resim && event->type() == QEvent::MouseButtonRelease) {
        const auto* d = qobject_cast<const ormo::ui::EntryDialog*>(Resim->window());
        // In an entry dialog opened for inspection the click is swallowed without effect; in any
        // other window it opens the file choice.
        if (!d || d->mode() != ormo::ui::EntryMode::Inspect)
            sec();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
