#include "shell/access/tfkullaniciizin.h"
#include "shell/definitions/tfdepolar.h"
#include "shell/definitions/tfkdvtanim.h"
#include "shell/mainform/window_registry.h"

// One line per window of the build, grouped by area, e.g.
//   PencereKaydet(QStringLiteral("TFCarikart"), [](QWidget* p) { return new TFCarikart(p); });
//   DiyalogKaydet(QStringLiteral("TFKdvtanim"), [](QWidget* p) { TFKdvtanim d(p); d.exec(); });
// The main window opens some dialogs with a setting of its own; their registration makes it:
// TRCariacikfatrap for every account (AcikfatCari = 0), TFGidersec to maintain the
// definitions (GiderPencereModu = 2).
void TumPencereleriKaydet() {
    // Application shell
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
