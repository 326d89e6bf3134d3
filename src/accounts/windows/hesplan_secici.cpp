/*
 * Lets the user pick one ledger account from a searchable list and hands its key, code and name to
 * the caller. HesplanSec runs the window modally with the typed code as search text, and
 * HesplanSeciciKur installs that function as the picker other windows reach.
 */
#include "accounts/windows/hesplan_secici.h"

#include "accounts/windows/komsu_bolumler.h"
#include "shell/ui/shell_hooks.h"

#include <QPushButton>
#include <QShowEvent>

using ormo::ui::ColumnKind;

THesplanSecici::THesplanSecici(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FHesplanSecici"));
    setWindowTitle(QStringLiteral("Muhasebe Hesabı Seçimi ..."));
    setPlacementSection(QStringLiteral("Hesplansec"));
    grid()->setObjectName(QStringLiteral("DbHesplan"));
    addColumn(QStringLiteral("Hesapkod"), QStringLiteral("Hesap Kodu"), ColumnKind::Text, 140);
    addColumn(QStringLiteral("Hesapadi"), QStringLiteral("Hesap Adı"), ColumnKind::Text, 320);
    // Sirano has no column in the grid but must stay in the select, as HesplanSec returns it as
    // the account's key.
    setQuery(QStringLiteral("Select Sirano, Hesapkod, Hesapadi From Hesplan"),
             QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Hesapkod"));
    setSearchField(QStringLiteral("Hesapkod"));
    BSec = addAction(ormo::ui::ListAction::Choose, QStringLiteral("BSec"),
                     QStringLiteral("Seç - Enter"), [this] {
                         // With no rows the window stays open, so a result of 1 means there is a
                         // current row to read.
                         if (!isEmpty())
                             leave(1);
                     });
    setActivateButton(BSec);
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış - ESC"), {});
    resize(520, 420);
}

void THesplanSecici::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    // The typed code is sought once the showing has read the rows.
    setSearchText(searchText());
}

// Hesap is written only after a choice; on any other way out it keeps what the caller had in it.
bool HesplanSec(QWidget* parent, const QString& Arama, SecilenHesap& Hesap) {
    THesplanSecici F(parent);
    F.setSearchText(Arama);
    if (F.showModal() != 1)
        return false;
    Hesap.Hesapkod = F.currentValue(QStringLiteral("Hesapkod")).toString();
    Hesap.Sirano = F.currentKey().toInt();
    Hesap.Hesapadi = F.currentValue(QStringLiteral("Hesapadi")).toString();
    return true;
}

void HesplanSeciciKur() {
    MuhasebeHesabiSeciciKur(HesplanSec);
}
