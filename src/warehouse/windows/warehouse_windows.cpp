#include "warehouse/windows/warehouse_windows.h"

#include "shell/mainform/window_registry.h"
#include "warehouse/windows/tfdepofis.h"
#include "warehouse/windows/tfrecete.h"
#include "warehouse/windows/tfrecetemaliyet.h"
#include "warehouse/windows/tfsayimgirisi.h"
#include "warehouse/windows/trstokkart.h"

namespace ormo::warehouse {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFdepofis"), [](QWidget* p) { return new TFdepofis(p); });
    PencereKaydet(QStringLiteral("TFRecete"), [](QWidget* p) { return new TFRecete(p); });
    PencereKaydet(QStringLiteral("TFSayimgirisi"), [](QWidget* p) { return new TFSayimgirisi(p); });
    PencereKaydet(QStringLiteral("TRStokkart"), [](QWidget* p) { return new TRStokkart(p); });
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
