/*
 * Lists the rows of Fatbelno and opens TFFatonektanimla to add or change one. The base class
 * DefinitionList supplies the grid and the buttons; this class gives it the columns, the query and
 * the two operations openEntry and deleteCurrent. The key Sirano ties them together, as currentKey
 * hands it to both.
 */
#include "invoicing/windows/tffatonektan.h"

#include "invoicing/fatura_belge_no.h"
#include "invoicing/windows/tffatonektanimla.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QLineEdit>
#include <QPushButton>

using ormo::ui::ColumnKind;

TFFatonektan::TFFatonektan(QWidget* parent) : DefinitionList(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FFatonektan"));
    setWindowTitle(QStringLiteral("Belge Ön Tanımları ..."));
    setPlacementSection(QStringLiteral("Fatonektan"));
    grid()->setObjectName(QStringLiteral("DbOnek"));
    addColumn(QStringLiteral("Kodbas"), QStringLiteral("Ön Ek"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Hanesayisi"), QStringLiteral("Hane Sayısı"), ColumnKind::Integer, 80);
    addColumn(QStringLiteral("Fatsirano"), QStringLiteral("Fatura Sıra No"), ColumnKind::Integer,
              100);
    addColumn(QStringLiteral("Sipsirano"), QStringLiteral("Sipariş Sıra No"), ColumnKind::Integer,
              100);
    addColumn(QStringLiteral("Irssirano"), QStringLiteral("İrsaliye Sıra No"), ColumnKind::Integer,
              100);
    setQuery(QStringLiteral("Select Fatbelno.* From Fatbelno"), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Kodbas"));
    BYeni->setText(QStringLiteral("Yeni"));
    BDuzelt->setText(QStringLiteral("Düzelt"));
    BSil->setText(QStringLiteral("Sil"));
    BCikis->setText(QStringLiteral("Çıkış"));
    resize(520, 360);
}

// A change needs a current row, so an empty list returns the default SavedEntry without opening
// the dialog. The type and key must be set before exec, because the dialog chooses between blank
// and stored values by them.
ormo::ui::SavedEntry TFFatonektan::openEntry(bool isNew) {
    if (!isNew && isEmpty())
        return {};
    TFFatonektanimla F(this);
    F.OnekKayitTipi = isNew ? 1 : 2;
    F.OnekSirano = isNew ? 0 : currentKey().toInt();
    if (F.exec() != 1)
        return {};
    // The prefix is read from the field while F still exists, and goes back with the name of its
    // column.
    return {true, QStringLiteral("Kodbas"), F.EKodbas->text()};
}

bool TFFatonektan::deleteCurrent() {
    FaturaOnekiSil(hooks().database(), currentKey());
    return true;
}
