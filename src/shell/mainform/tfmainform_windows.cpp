#include "shell/mainform/alt_pencere.h"
#include "shell/mainform/tfmainform.h"
#include "shell/mainform/window_registry.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>

// The child windows of the main window and the open-windows list.

QMdiSubWindow* TFMainform::acikAltPencere(const QString& FormAdi) const {
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == FormAdi)
            return sub;
    return nullptr;
}

bool TFMainform::MdiPencereAcikmi(const QString& FormAdi) const {
    return acikAltPencere(FormAdi) != nullptr;
}

bool TFMainform::AltPencereAc(const QString& sinif) {
    const QString ad = FormAdi(sinif);
    if (QMdiSubWindow* acik = acikAltPencere(ad)) {
        if (acik->isMinimized())
            acik->showNormal();
        acik->show();
        mdi_->setActiveSubWindow(acik);
        return true;
    }
    const PencereOlusturucu* olustur = KayitliPencere(sinif);
    if (!olustur) {
        KullanilamayanBolumMesaji();
        return false;
    }
    const qsizetype girisler = PencereMenusu->actions().size();
    QWidget* pencere = (*olustur)(mdi_);
    if (!pencere)
        return false;
    pencere->setObjectName(ad);
    auto* sub = new TAltPencereCercevesi(pencere);
    mdi_->addSubWindow(sub);
    sub->TasarimBoyunaGetir();
    // The open-windows entries the window made for itself show its caption as it changes
    // ("Hesap Planı ..." after the registered "Hesap Planı"), so choosing one finds it; their
    // hint keeps the registered caption, by which the window takes them away.
    for (QAction* a : PencereMenusu->actions().mid(girisler)) {
        a->setText(sub->windowTitle());
        connect(sub, &QWidget::windowTitleChanged, a, &QAction::setText);
    }
    sub->show();
    sub->AlanaSigdir();
    mdi_->setActiveSubWindow(sub);
    return true;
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

void TFMainform::PencereMenuGuncelle(int Tip, const QString& Baslik) {
    if (Tip == 1) {
        QAction* a = PencereMenusu->addAction(Baslik);
        a->setToolTip(Baslik);
        a->setStatusTip(Baslik);
        connect(a, &QAction::triggered, this, [this, a] { AcikPencereyeGec(a->text()); });
    } else if (Tip == 2) {
        const QList<QAction*> girisler = PencereMenusu->actions();
        for (qsizetype i = 1; i < girisler.size(); ++i) {
            if (girisler[i]->toolTip() == Baslik) {
                PencereMenusu->removeAction(girisler[i]);
                delete girisler[i];
                break;
            }
        }
    }
}

void TFMainform::AcikPencereyeGec(const QString& Baslik) {
    const QString baslik = QString(Baslik).remove(u'&');
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (sub->windowTitle() == baslik) {
            sub->show();
            mdi_->setActiveSubWindow(sub);
        }
    }
}
