/*
 * Builds the filter dialog of the account lists and copies its fields into a filter. The dialog
 * itself runs no query: the opener calls Al after a result of 1 and rebuilds its list.
 */
#include "ledger/windows/tfhesplfilitre.h"

#include "ledger/hesplan_liste.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "shell/ui/shell_hooks.h"

#include <QLineEdit>

TFHesplfilitre::TFHesplfilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FHesplfilitre"));
    setWindowTitle(QStringLiteral("Hesap Planı Filitre ..."));
    QWidget* g = body();
    ormo::ui::Form f(g);
    EKodbas = ormo::ui::textField(g, QStringLiteral("EKodbas"), 20);
    EKodbit = ormo::ui::textField(g, QStringLiteral("EKodbit"), 20);
    f.row(QStringLiteral(" Hesap Kod "), {EKodbas, EKodbit});
    EAdbas = ormo::ui::textField(g, QStringLiteral("EAdbas"), 40);
    EAdbit = ormo::ui::textField(g, QStringLiteral("EAdbit"), 40);
    f.row(QStringLiteral(" Ünvan "), {EAdbas, EAdbit});
    EAdicinde = ormo::ui::textField(g, QStringLiteral("EAdicinde"), 40);
    f.row(QStringLiteral(" Hesap Adı İçinde "), {EAdicinde});
    setFirstField(EKodbas);
    setArrowKeysMoveFocus(true);
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
}

// Replaces all five texts, so a field left empty removes that condition from an earlier filter
// instead of keeping it.
void TFHesplfilitre::Al(HesplanFiltresi& Filtre) const {
    // The cuts repeat the field lengths given in the constructor, 20 for codes and 40 for names;
    // change both together.
    Filtre.KodBas = EKodbas->text().left(20);
    Filtre.KodBit = EKodbit->text().left(20);
    Filtre.AdBas = EAdbas->text().left(40);
    Filtre.AdBit = EAdbit->text().left(40);
    Filtre.AdIcinde = EAdicinde->text().left(40);
}
