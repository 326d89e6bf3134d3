#include "shell/mainform/shell_windows.h"

#include "shell/access/windows/tfkullaniciizin.h"
#include "shell/definitions/windows/tfdepolar.h"
#include "shell/definitions/windows/tfkdvtanim.h"
#include "shell/mainform/window_registry.h"

namespace ormo::shell {

void registerWindows() {
    DiyalogKaydet(QStringLiteral("TFKullaniciizin"), [](QWidget* p) {
        TFKullaniciizin d(p);
        d.exec();
    });
    DiyalogKaydet(QStringLiteral("TFDepolar"), [](QWidget* p) {
        TFDepolar d(p);
        d.showModal();
    });
    DiyalogKaydet(QStringLiteral("TFKdvtanim"), [](QWidget* p) {
        TFKdvtanim d(p);
        d.showModal();
    });
}

} // namespace ormo::shell
