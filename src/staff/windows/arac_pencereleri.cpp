/*
 * Adds the vehicle-side windows to the window registry, each under its class name with a factory
 * that builds it on the given parent. The route accounts window also needs a record key, so it is
 * registered with a query that supplies one.
 */
#include "staff/windows/arac_pencereleri.h"

#include "shell/mainform/window_registry.h"
#include "staff/windows/tfarachar.h"
#include "staff/windows/tfaractanim.h"
#include "staff/windows/tfguzercari.h"
#include "staff/windows/tfguzergah.h"
#include "staff/windows/traraclar.h"

namespace ormo::staff {

void registerVehicleWindows() {
    PencereKaydet(QStringLiteral("TFAractanim"), [](QWidget* p) { return new TFAractanim(p); });
    PencereKaydet(QStringLiteral("TFArachar"), [](QWidget* p) { return new TFArachar(p); });
    PencereKaydet(QStringLiteral("TRAraclar"), [](QWidget* p) { return new TRAraclar(p); });
    PencereKaydet(QStringLiteral("TFGuzergah"), [](QWidget* p) { return new TFGuzergah(p); });
    // The accounts of the route with the most of them, for the walks over the registry.
    KayitPenceresiKaydet(
        QStringLiteral("TFGuzercari"),
        [](QWidget* p, const QVariantMap& k) {
            // The key comes from the query's Gbsirano column; a map without it gives 0.
            return new TFGuzercari(k.value(QStringLiteral("Gbsirano")).toInt(), p);
        },
        QStringLiteral(
            "SELECT Gbsirano FROM Guzersat GROUP BY Gbsirano ORDER BY COUNT(*) DESC LIMIT 1"));
}

} // namespace ormo::staff
