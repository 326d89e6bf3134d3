#include "instalments/windows/taksit_pencereleri.h"

#include "instalments/windows/tfmustaksits.h"
#include "instalments/windows/tfmusteriler.h"
#include "shell/mainform/window_registry.h"

namespace ormo::instalments {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFMusteriler"), [](QWidget* p) { return new TFMusteriler(p); });
    // The status of one customer, over the customer with the most instalments.
    KayitPenceresiKaydet(
        QStringLiteral("TFMustaksits"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFMustaksits(p);
            F->MusteriAta(k.value(QStringLiteral("Musteri")).toInt(), {}, {});
            return F;
        },
        QStringLiteral(
            "SELECT Musteri FROM Taksits GROUP BY Musteri ORDER BY COUNT(*) DESC LIMIT 1"));
}

} // namespace ormo::instalments
