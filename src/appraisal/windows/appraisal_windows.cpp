#include "appraisal/windows/appraisal_windows.h"

#include "appraisal/windows/tfdegerfatura.h"
#include "appraisal/windows/tfdegerteklif.h"
#include "shell/mainform/window_registry.h"

namespace ormo::appraisal {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFDegerteklif"), [](QWidget* p) { return new TFDegerteklif(p); });
    DiyalogKaydet(QStringLiteral("TFDegerfatura"), [](QWidget* p) {
        TFDegerfatura d(p);
        d.showModal();
    });
}

} // namespace ormo::appraisal
