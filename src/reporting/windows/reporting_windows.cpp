#include "reporting/windows/reporting_windows.h"

#include "reporting/windows/barkod_etiket_pencereleri.h"
#include "reporting/windows/tfbarkodbas.h"
#include "reporting/windows/tfformtanim.h"
#include "reporting/windows/tfyazicitanim.h"
#include "reporting/windows/trbsformu.h"
#include "reporting/windows/trgeneldur.h"
#include "shell/mainform/window_registry.h"

namespace ormo::reporting {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFFormtanim"), [](QWidget* p) { return new TFFormtanim(p); });
    PencereKaydet(QStringLiteral("TFYazicitanim"), [](QWidget* p) { return new TFYazicitanim(p); });
    PencereKaydet(QStringLiteral("TRGeneldur"), [](QWidget* p) { return new TRGeneldur(p); });
    PencereKaydet(QStringLiteral("TRBsformu"), [](QWidget* p) { return new TRBsformu(p); });
    PencereKaydet(QStringLiteral("TFBarkodbas"), [](QWidget* p) { return new TFBarkodbas(p); });
    DiyalogKaydet(QStringLiteral("TFBarkodbasfatsec"), [](QWidget* p) {
        TFBarkodbasfatsec d(p);
        d.showModal();
    });
    DiyalogKaydet(QStringLiteral("TFBarkodyazetiket"), [](QWidget* p) {
        TFBarkodyazetiket d(p);
        d.showModal();
    });
}

} // namespace ormo::reporting
