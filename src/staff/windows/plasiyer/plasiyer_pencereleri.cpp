/*
 * Registers four van windows under their names, each with a function that opens or builds it for a
 * given parent.
 */
#include "staff/windows/plasiyer/plasiyer_pencereleri.h"

#include "shell/mainform/window_registry.h"
#include "staff/windows/plasiyer/tfplashesap.h"
#include "staff/windows/plasiyer/tfplassatis.h"
#include "staff/windows/plasiyer/tfplasyukle.h"
#include "staff/windows/plasiyer/trplashesap.h"

namespace ormo::staff {

void registerPlasiyerWindows() {
    // The two dialogs live on the stack and end with exec, while the two windows below are
    // allocated and returned to the caller.
    DiyalogKaydet(QStringLiteral("TFPlasyukle"), [](QWidget* p) {
        TFPlasyukle d(p);
        d.exec();
    });
    DiyalogKaydet(QStringLiteral("TFPlassatis"), [](QWidget* p) {
        TFPlassatis d(p);
        d.exec();
    });
    PencereKaydet(QStringLiteral("TFplashesap"), [](QWidget* p) { return new TFplashesap(p); });
    PencereKaydet(QStringLiteral("TRPlashesap"), [](QWidget* p) { return new TRPlashesap(p); });
}

} // namespace ormo::staff
