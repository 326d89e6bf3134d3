/*
 * Collects the limits for picking stock cards and leaves their use to the opener. prepareFields()
 * fills the warehouse and group boxes from the database and blanks the choices, and Depo() and
 * Grup() turn the selected entries back into keys once the dialog has closed. The three codes are
 * read straight from their fields.
 */
#include "stock/windows/tfozelkodsec.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "stock/windows/stok_rapor_alanlari.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TFOzelKodSec::TFOzelKodSec(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FOzelKodSec"));
    setWindowTitle(QStringLiteral("Özel Kod Seçim"));
    ormo::ui::Form f(body());
    EDepo = ormo::ui::comboField(body(), QStringLiteral("EDepo"));
    f.row(QStringLiteral(" Depo "), {EDepo});
    Eozekod1 = ormo::ui::textField(body(), QStringLiteral("Eozekod1"), 10);
    Eozekod2 = ormo::ui::textField(body(), QStringLiteral("Eozekod2"), 10);
    Eozekod3 = ormo::ui::textField(body(), QStringLiteral("Eozekod3"), 10);
    f.row(QStringLiteral(" Özel Kod "), {Eozekod1, Eozekod2, Eozekod3});
    EStokgrubu = ormo::ui::comboField(body(), QStringLiteral("EStokgrubu"));
    QToolButton* temizle = ormo::ui::toolButton(body(), QStringLiteral("SbGrupTemizle"),
                                                QStringLiteral("X"), QStringLiteral("Temizle"));
    f.row(QStringLiteral(" Stok Grubu "), {EStokgrubu, temizle});
    // Index -1 is the unselected state, for which Grup() answers 0.
    connect(temizle, &QToolButton::clicked, this, [this] { EStokgrubu->setCurrentIndex(-1); });
    BDevam = addSaveButton(QStringLiteral("BDevam"), QStringLiteral("Devam - F9"));
    BIptal = addLeaveButton(QStringLiteral("BIptal"), QStringLiteral("İptal -ESC"));
    setFirstField(EDepo);
    setArrowKeysMoveFocus(true);
}

void TFOzelKodSec::prepareFields() {
    ormo::db::Connection& c = hooks().database();
    // Emptied first, since filling the box again would otherwise list the warehouses twice.
    EDepo->clear();
    ormo::db::Query d(c, QStringLiteral("SELECT Sirano, Depoadi FROM Depolar ORDER BY Depoadi"));
    // The name is shown and the key travels as item data, so Depo() does not depend on the sort
    // order.
    for (d.open(); !d.eof(); d.next())
        EDepo->addItem(d.asText(QStringLiteral("Depoadi")), d.asInt(QStringLiteral("Sirano")));
    // Qt selects the first entry added to an empty box. Without this line the first warehouse by
    // name would be preset and could be taken for a choice.
    EDepo->setCurrentIndex(-1);
    StokGrupKutusuDoldur(c, EStokgrubu);
    for (QLineEdit* e : {Eozekod1, Eozekod2, Eozekod3})
        e->clear();
}

// With the third entry selected and its Sirano 7, this gives 7, not the position 2.
int TFOzelKodSec::Depo() const {
    return EDepo->currentIndex() < 0 ? 0 : EDepo->currentData().toInt();
}

// The entry's data is passed on unchanged, so a caller must treat -2 and 0 apart before using the
// result as a group key.
int TFOzelKodSec::Grup() const {
    return EStokgrubu->currentIndex() < 0 ? 0 : EStokgrubu->currentData().toInt();
}
