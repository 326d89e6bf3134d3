#include "staff/windows/personel_secici.h"

#include "shell/ui/shell_hooks.h"

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

TFPersonelSec::TFPersonelSec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FPersonelSec"));
    setWindowTitle(QStringLiteral("Personel Seçimi ..."));
    setPlacementSection(QStringLiteral("Personelsec"));
    grid()->setObjectName(QStringLiteral("DbPersonel"));
    addColumn(QStringLiteral("Perkod"), QStringLiteral("Kod"), ColumnKind::Text, 110);
    addColumn(QStringLiteral("Perissoy"), QStringLiteral("İsim"), ColumnKind::Text, 240);
    setQuery(QStringLiteral("SELECT Persirano, Perkod, Perissoy FROM Personel"),
             QStringLiteral("Persirano"));
    setDefaultOrder(QStringLiteral("Perissoy"));
    setSearchField(QStringLiteral("Perissoy"));
    BSec = addAction(ListAction::Choose, QStringLiteral("BSec"), QStringLiteral("Seç - Enter"),
                     [this] {
                         if (!isEmpty())
                             leave(1);
                     });
    setActivateButton(BSec);
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    resize(420, 380);
}

bool PersonelSec(QWidget* parent, int& Persirano, QString& Perkod, QString& Perissoy) {
    TFPersonelSec F(parent);
    if (F.showModal() != 1 || F.isEmpty())
        return false;
    Persirano = F.currentKey().toInt();
    Perkod = F.currentValue(QStringLiteral("Perkod")).toString();
    Perissoy = F.currentValue(QStringLiteral("Perissoy")).toString();
    return true;
}
