#include "staff/windows/arac_pencereleri.h"

#include "shell/mainform/window_registry.h"
#include "staff/windows/tfarachar.h"
#include "staff/windows/tfaractanim.h"
#include "staff/windows/tfguzergah.h"
#include "staff/windows/traraclar.h"

namespace ormo::staff {

void registerVehicleWindows() {
    PencereKaydet(QStringLiteral("TFAractanim"), [](QWidget* p) { return new TFAractanim(p); });
    PencereKaydet(QStringLiteral("TFArachar"), [](QWidget* p) { return new TFArachar(p); });
    PencereKaydet(QStringLiteral("TRAraclar"), [](QWidget* p) { return new TRAraclar(p); });
    PencereKaydet(QStringLiteral("TFGuzergah"), [](QWidget* p) { return new TFGuzergah(p); });
}

} // namespace ormo::staff
