/*
 * Corrects the due date, amount and note of a single instalment. The opener sets Sirano,
 * prepareFields reads the three values from Taksits, and write passes them with the same key to
 * the contract service, which decides whether they are accepted. The dialog itself holds no rules
 * about the values.
 */
#include "instalments/windows/tfmustakduz.h"

#include "instalments/sozlesme_servisi.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ormo::ui::named;

TFMustakduz::TFMustakduz(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMustakduz"));
    setWindowTitle(QStringLiteral("Taksit Düzeltme"));
    QWidget* b = body();
    Lsirano = named(new QLabel(QStringLiteral("Sırano"), b), QStringLiteral("Lsirano"));
    LKod = named(new QLabel(QStringLiteral("Kod"), b), QStringLiteral("LKod"));
    LAd = named(new QLabel(QStringLiteral("İsim"), b), QStringLiteral("LAd"));
    EVade = ormo::ui::dateField(b, QStringLiteral("EVade"));
    ETutar = ormo::ui::numberField(b, QStringLiteral("ETutar"), 2);
    Eaciklama = ormo::ui::textField(b, QStringLiteral("Eaciklama"), 60);
    ormo::ui::Form f(b);
    f.row(QStringLiteral("Müşteri"), {Lsirano, LKod, LAd})
        .row(QStringLiteral("Vade"), {EVade})
        .row(QStringLiteral("Miktar"), {ETutar})
        .row(ormo::ui::framed(b, QStringLiteral("GAciklama"), QStringLiteral(" Açıklama "),
                              Eaciklama));
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EVade);
    setArrowKeysMoveFocus(true);
}

// Sirano must be set before this runs, as it is the only key of the query.
void TFMustakduz::prepareFields() {
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Vade, Miktar, Aciklama FROM Taksits WHERE Sirano = "
                                     ":Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    // Without a record there is nothing to correct: the user is told, the save button goes and the
    // fields are left as they were.
    if (q.eof()) {
        BilgiKutusu(TaksitBulunamadiMesaji());
        BKaydet->hide();
        return;
    }
    EVade->setDate(q.asDate(QStringLiteral("Vade")));
    ETutar->setValue(q.asDouble(QStringLiteral("Miktar")));
    Eaciklama->setText(q.asText(QStringLiteral("Aciklama")));
}

// The service answers with an empty text on success or with the reason for refusal. On refusal the
// entries stay as typed, the focus goes to the amount and false reports that nothing was accepted.
bool TFMustakduz::write() {
    const QString red =
        SozlesmeServisi(hooks().database())
            .TaksitDuzelt(Sirano, ETutar->value(), EVade->date(), Eaciklama->text());
    if (red.isEmpty())
        return true;
    BilgiKutusu(red);
    ETutar->setFocus();
    return false;
}
