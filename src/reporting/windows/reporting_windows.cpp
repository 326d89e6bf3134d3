#include "reporting/windows/reporting_windows.h"

#include "reporting/windows/tfformtanim.h"
#include "reporting/windows/tfyazicitanim.h"
#include "shell/mainform/window_registry.h"

namespace ormo::reporting {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFFormtanim"), [](QWidget* p) { return new TFFormtanim(p); });
    PencereKaydet(QStringLiteral("TFYazicitanim"), [](QWidget* p) { return new TFYazicitanim(p); });
}

} // namespace ormo::reporting
