/*
 * Connects the appraisal windows to the shell by name and fills the slots for the file expenses
 * and the map export. Nothing opens here: a lambda builds its window only when it is called. The
 * dialogs live on the stack of their lambda, so they are gone once the modal call returns.
 */
#include "appraisal/windows/appraisal_windows.h"

#include "appraisal/windows/deger_dosya_islemleri.h"
#include "appraisal/windows/deger_harita_aktar.h"
#include "appraisal/windows/tfdegerfatura.h"
#include "appraisal/windows/tfdegergider.h"
#include "appraisal/windows/tfdegerteklif.h"
#include "appraisal/windows/trdegeranaliz.h"
#include "shell/mainform/window_registry.h"

namespace ormo::appraisal {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFDegerteklif"), [](QWidget* p) { return new TFDegerteklif(p); });
    DiyalogKaydet(QStringLiteral("TFDegerfatura"), [](QWidget* p) {
        TFDegerfatura d(p);
        d.showModal();
    });
    DiyalogKaydet(QStringLiteral("TRDegeranaliz"), [](QWidget* p) {
        TRDegeranaliz d(p);
        d.exec();
    });
    DegerHaritaAktarimiKur(DegerHaritaDosyasiAc);
    DegerGiderPenceresiKur([](QWidget* p, const QList<int>& Siranolar) {
        TFDegerGider d(p);
        // value(0) gives key 0 for an empty list, where plain indexing would fail.
        d.Sirano = Siranolar.value(0);
        d.showModal();
    });
}

} // namespace ormo::appraisal
