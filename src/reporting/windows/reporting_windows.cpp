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
    // The label definition's editor, over the first definition (a new one without any), and the
    // sequence barcodes of the barcode screen over the settings row: both opened by their
    // windows, registered for the walks over the registry.
    KayitPenceresiKaydet(
        QStringLiteral("TFBarkodyazetiekle"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFBarkodyazetiekle(p);
            F->EtiketSirano = k.value(QStringLiteral("Sirano")).toInt();
            F->KayitModu = F->EtiketSirano != 0 ? 2 : 1;
            return F;
        },
        QStringLiteral("SELECT Sirano FROM Baryazicibas ORDER BY Sirano LIMIT 1"), true);
    KayitPenceresiKaydet(
        QStringLiteral("TFSiraSeriUret"),
        [](QWidget* p, const QVariantMap&) { return new TFSiraSeriUret(p); },
        QStringLiteral("SELECT Barkodbasi FROM Params"));
}

} // namespace ormo::reporting
