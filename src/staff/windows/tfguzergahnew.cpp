/*
 * Moves a route between Kart and the dialog's fields: prepareFields shows it, write puts the
 * edited texts back and hands the whole Kart to the route service. Kart and its Kayittip must be
 * set before the dialog runs. Members without a field pass through to the save as they are, apart
 * from the two that prepareFields resets.
 */
#include "staff/windows/tfguzergahnew.h"

#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "staff/guzergah_servisi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ormo::ui::textField;

TFGuzergahnew::TFGuzergahnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FGuzergahnew"));
    setWindowTitle(QStringLiteral("Güzergah Tanımı ..."));
    QWidget* b = body();
    LSirano = ormo::ui::named(new QLabel(b), QStringLiteral("LSirano"));
    Ekod = textField(b, QStringLiteral("Ekod"), 10);
    Ebaslangic = textField(b, QStringLiteral("Ebaslangic"), 15);
    EBitis = textField(b, QStringLiteral("EBitis"), 15);
    EAciklama = textField(b, QStringLiteral("EAciklama"), 40);
    ormo::ui::Form(b)
        .row(QStringLiteral("Sıra No"), {LSirano})
        .row(QStringLiteral(" Kod "), {Ekod})
        .row(QStringLiteral(" Başlangıç "), {Ebaslangic})
        .row(QStringLiteral(" Bitiş "), {EBitis})
        .row(QStringLiteral(" Açıklama "), {EAciklama});
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(Ekod);
    setArrowKeysMoveFocus(true);
    resize(420, 220);
}

void TFGuzergahnew::prepareFields() {
    setMode(Kart.Kayittip == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New);
    // A copy arrives with the values of its source route, so both are zeroed here, before write()
    // passes Kart on.
    if (Kart.Kayittip != 2) {
        Kart.Servis = 0;
        Kart.Arac = 0;
    }
    // In a copy Kart.Sirano is still the key of the source route, so the label stays blank until
    // the new route has its own.
    LSirano->setText(Kart.Kayittip == 2 ? QString::number(Kart.Sirano) : QString());
    Ekod->setText(Kart.Kod);
    Ebaslangic->setText(Kart.Baslangic);
    EBitis->setText(Kart.Bitis);
    EAciklama->setText(Kart.Aciklama);
    Ekod->setFocus();
}

// Makes no checks of its own and reports success unless the service throws.
bool TFGuzergahnew::write() {
    Kart.Kod = Ekod->text();
    Kart.Baslangic = Ebaslangic->text();
    Kart.Bitis = EBitis->text();
    Kart.Aciklama = EAciklama->text();
    GuzergahKaydet(hooks().database(), Kart);
    return true;
}
