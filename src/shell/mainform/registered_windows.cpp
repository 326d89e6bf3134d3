#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/hesplan_secici.h"
#include "accounts/windows/tfcariekstre.h"
#include "accounts/windows/tfcarihar.h"
#include "accounts/windows/tfcarikart.h"
#include "accounts/windows/tfcarinew.h"
#include "accounts/windows/tfcarisec.h"
#include "appraisal/windows/tfdegerfatura.h"
#include "appraisal/windows/tfdegerteklif.h"
#include "invoicing/windows/tffatura.h"
#include "reporting/tfformtanim.h"
#include "reporting/tfyazicitanim.h"
#include "shell/access/tfkullaniciizin.h"
#include "shell/data/tdm.h"
#include "shell/definitions/tfdepolar.h"
#include "shell/definitions/tfkdvtanim.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/startup/ortak_pencereler.h"
#include "shell/ui/cari_secici.h"
#include "stock/windows/tfbedenler.h"
#include "stock/windows/tflottakip.h"
#include "stock/windows/tfrenkler.h"
#include "stock/windows/tfstoksec.h"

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
    // Reporting, document layouts and printing
    PencereKaydet(QStringLiteral("TFFormtanim"), [](QWidget* p) { return new TFFormtanim(p); });
    PencereKaydet(QStringLiteral("TFYazicitanim"), [](QWidget* p) { return new TFYazicitanim(p); });
    // Current accounts
    PencereKaydet(QStringLiteral("TFCarikart"), [](QWidget* p) { return new TFCarikart(p); });
    PencereKaydet(QStringLiteral("TFCarihar"), [](QWidget* p) { return new TFCarihar(p); });
    TFCarinewKur();
    HesplanSeciciKur(); // until the ledger area brings its own picker
    OrtakPencereKaydet(QStringLiteral("TFCarisec"), CarisecOlustur, CarisecSil);
    // The statement of a card the account windows hand over; from the registry, of a card the
    // user picks, under the statement right.
    CariPenceresiKur(QStringLiteral("TFCariekstre"), CariEkstresiAc);
    DiyalogKaydet(QStringLiteral("TFCariekstre"), [](QWidget* p) {
        int Crsirano = 0;
        QString Unvan;
        if (YetkiKontrol(QStringLiteral("Cari"), 16, true, Dm->K_Users) &&
            CariHesapSec(p, Crsirano, Unvan))
            CariEkstresiAc(p, Crsirano);
    });

    // Stock cards and movements
    OrtakPencereKaydet(QStringLiteral("TFStoksec"), StoksecOlustur, StoksecSil);
    DiyalogKaydet(QStringLiteral("TFRenkler"), [](QWidget* p) {
        TFRenkler d(p);
        d.showModal();
    });
    DiyalogKaydet(QStringLiteral("TFBedenler"), [](QWidget* p) {
        TFBedenler d(p);
        d.showModal();
    });
    DiyalogKaydet(QStringLiteral("TFLottakip"), [](QWidget* p) {
        TFLottakip d(p);
        d.showModal();
    });

    // Invoicing
    PencereKaydet(QStringLiteral("TFFatura"), [](QWidget* p) { return new TFFatura(p); });

    // Appraisal work
    PencereKaydet(QStringLiteral("TFDegerteklif"), [](QWidget* p) { return new TFDegerteklif(p); });
    DiyalogKaydet(QStringLiteral("TFDegerfatura"), [](QWidget* p) {
        TFDegerfatura d(p);
        d.showModal();
    });
}
