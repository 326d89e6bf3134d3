/*
 * Enters the shell's dialogs in the window registry, each as a class name with a function that
 * builds the dialog under the given parent and runs it. Nothing opens here; the functions run when
 * a window of that name is asked for.
 */
#include "shell/mainform/shell_windows.h"

#include "shell/access/windows/tfkullaniciizin.h"
#include "shell/definitions/windows/tfdepolar.h"
#include "shell/definitions/windows/tfdovkur.h"
#include "shell/definitions/windows/tfkdvtanim.h"
#include "shell/definitions/windows/tftanimlar.h"
#include "shell/mainform/window_registry.h"
#include "shell/settings/windows/tfparametreler.h"

namespace ormo::shell {

void registerWindows() {
    DiyalogKaydet(QStringLiteral("TFKullaniciizin"), [](QWidget* p) {
        // The dialog is a local object, so it is destroyed when exec returns and the next opening
        // starts with a new one.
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
    DiyalogKaydet(QStringLiteral("TFparametreler"), [](QWidget* p) {
        TFparametreler d(p);
        d.exec();
    });
    DiyalogKaydet(QStringLiteral("TFTanimlar"), [](QWidget* p) {
        TFTanimlar d(p);
        d.exec();
    });
    DiyalogKaydet(QStringLiteral("TFDovkur"), [](QWidget* p) {
        TFDovkur d(p);
        d.showModal();
    });
}

} // namespace ormo::shell
