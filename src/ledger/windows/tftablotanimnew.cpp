/*
 * Edits the name and description of one statement header. The opener sets Mod, Baslik and the type
 * label before exec; prepareFields copies Baslik into the fields and write copies them back and
 * saves.
 */
#include "ledger/windows/tftablotanimnew.h"

#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/genel_hooks.h"

#include <QLabel>
#include <QLineEdit>

TFTablotanimnew::TFTablotanimnew(QWidget* parent) : EntryDialog(genelVeritabaniHooks(), parent) {
    setObjectName(QStringLiteral("FTablotanimnew"));
    setWindowTitle(QStringLiteral("Mali Tablo Tanımlama ..."));
    LTipadi = ormo::ui::named(new QLabel(body()), QStringLiteral("LTipadi"));
    ETabloadi = ormo::ui::textField(body(), QStringLiteral("ETabloadi"), 50);
    EAciklama = ormo::ui::textField(body(), QStringLiteral("EAciklama"), 50);
    ormo::ui::Form(body())
        .row(QStringLiteral("Tablo Tipi"), {LTipadi})
        .row(QStringLiteral("Tablo Adı"), {ETabloadi})
        .row(QStringLiteral("Açıklama"), {EAciklama});
    addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(ETabloadi);
    resize(460, 150);
}

void TFTablotanimnew::prepareFields() {
    ETabloadi->setText(Baslik.Tabloadi);
    EAciklama->setText(Baslik.Aciklama);
}

// Only the two texts are replaced. Type and keys stay as the opener gave them until the save, and
// Baslik remains readable for the opener, which uses its Keyvalue to find the row.
bool TFTablotanimnew::write() {
    Baslik.Tabloadi = ETabloadi->text();
    Baslik.Aciklama = EAciklama->text();
    MaliTabloBasligiKaydet(hooks().database(), Mod, Baslik);
    return true;
}
