#include "warehouse/windows/warehouse_windows.h"

#include "shell/mainform/window_registry.h"
#include "warehouse/windows/tfdepofis.h"
#include "warehouse/windows/tfrecete.h"
#include "warehouse/windows/tfrecetemaliyet.h"

namespace ormo::warehouse {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFdepofis"), [](QWidget* p) { return new TFdepofis(p); });
    PencereKaydet(QStringLiteral("TFRecete"), [](QWidget* p) { return new TFRecete(p); });
    // The cost listing of one recipe, over the recipe with the most lines.
    KayitPenceresiKaydet(
        QStringLiteral("TFRecetemaliyet"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFRecetemaliyet(p);
            F->Sirano = k.value(QStringLiteral("USirano")).toInt();
            return F;
        },
        QStringLiteral(
            "SELECT USirano FROM Uretsat GROUP BY USirano ORDER BY COUNT(*) DESC LIMIT 1"));
}

} // namespace ormo::warehouse
