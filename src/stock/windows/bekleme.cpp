/*
 * Ties one shared wait window to an object's lifetime: the constructor shows it, the destructor
 * hides it, and the calls between change its texts and bar.
 */
#include "stock/windows/bekleme.h"

#include "shell/messages/ui/tfbeklemesaj.h"

#include <QApplication>

StokBekleme::StokBekleme(const QString& Metin, bool Ilerlemeli) {
    if (FBekleMesaj) {
        FBekleMesaj->Rmesajtip->setText(Metin);
        FBekleMesaj->LSonuc->clear();
        FBekleMesaj->ProgBekle->setVisible(Ilerlemeli);
        FBekleMesaj->ProgBekle->setValue(0);
        FBekleMesaj->show();
    }
    // Set even without a window. Qt stacks override cursors, so the destructor's restore must
    // match this call.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

StokBekleme::~StokBekleme() {
    QApplication::restoreOverrideCursor();
    if (FBekleMesaj)
        FBekleMesaj->hide();
}

void StokBekleme::Metin(const QString& Metin) {
    if (FBekleMesaj)
        FBekleMesaj->Rmesajtip->setText(Metin);
}

void StokBekleme::Sonuc(const QString& Metin) {
    if (FBekleMesaj)
        FBekleMesaj->LSonuc->setText(Metin);
}

void StokBekleme::Ilerleme(int Sira, int Toplam) {
    if (!FBekleMesaj)
        return;
    // At least 1, because a Qt bar with the range 0 to 0 shows a busy animation.
    FBekleMesaj->ProgBekle->setMaximum(qMax(1, Toplam));
    FBekleMesaj->ProgBekle->setValue(Sira);
}
