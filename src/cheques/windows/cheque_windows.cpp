#include "cheques/windows/cheque_windows.h"

#include "accounts/windows/cari_pencereleri.h"
#include "cheques/cek_servisi.h"
#include "cheques/windows/tfcekbordro.h"
#include "cheques/windows/tfcekdurgos.h"
#include "cheques/windows/tfcekler.h"
#include "cheques/windows/tfceknew.h"
#include "cheques/windows/tfcekrenk.h"
#include "cheques/windows/tfceksec.h"
#include "cheques/windows/tfsenetler.h"
#include "cheques/windows/tfsenetnew.h"
#include "cheques/windows/trcekayrap.h"
#include "cheques/windows/trcekler.h"
#include "cheques/windows/trcekvadegec.h"
#include "cheques/windows/trsenetler.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/login/vade_hatirlatma.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/shell_hooks.h"

void CekIncele(QWidget* parent, int Csirano) {
    ormo::ui::WindowHooks& h = ormo::ui::shellHooks();
    if (CekFormuAcik) {
        h.warn(QStringLiteral("Çekin İçinden Çeki İnceleyemezsiniz !.."), 10001);
        return;
    }
    CekServisi s(h.database());
    TFceknew F(parent);
    CekTemizle(F.Kayit);
    s.CekGetir(Csirano, F.Kayit);
    if (F.Kayit.Bulundu != 1) {
        h.warn(CekBulunamadiMesaji(), 10001);
        return;
    }
    // The cheque's own kind: a returned received cheque still shows as received.
    F.Tip = s.CekTipYukle(F.Kayit.Ctur);
    if (!F.Tip.Bulundu) {
        h.warn(CekTipiBulunamadiMesaji(), 10001);
        return;
    }
    F.Mod = 3;
    F.exec();
}

namespace ormo::cheques {

void registerWindows() {
    CariPenceresiKur(QStringLiteral("TFceknew"), CekIncele);
    CariPenceresiKur(QStringLiteral("TFSenetnew"), SenetIncele);
    PencereKaydet(QStringLiteral("TFcekler"), [](QWidget* p) { return new TFcekler(p); });
    PencereKaydet(QStringLiteral("TFSenetler"), [](QWidget* p) { return new TFSenetler(p); });
    // Shown by the login alone; registered so that its lists are measured and their plans
    // checked with every other.
    VadesiGelenListesiGoster = VadesiGelenleriGoster;
    PencereKaydet(QStringLiteral("TRCekvadegec"), [](QWidget* p) { return new TRCekvadegec(p); });
    PencereKaydet(QStringLiteral("TRCekler"), [](QWidget* p) { return new TRCekler(p); });
    PencereKaydet(QStringLiteral("TRSenetler"), [](QWidget* p) { return new TRSenetler(p); });
    PencereKaydet(QStringLiteral("TRCekayrap"), [](QWidget* p) { return new TRCekayrap(p); });
    // The invoice list opens it by name for the colours of the invoice types.
    DiyalogKaydet(QStringLiteral("TFCekrenk"), [](QWidget* p) {
        TFCekrenk F(3, p);
        F.exec();
    });
    // Opened over one cheque from the portfolio.
    KayitPenceresiKaydet(
        QStringLiteral("TFCekdurGos"),
        [](QWidget* p, const QVariantMap& k) {
            return new TFCekdurGos(1, k.value(QStringLiteral("Ceksirano")).toInt(), p);
        },
        QStringLiteral(
            "SELECT Ceksirano FROM Cekdurum GROUP BY Ceksirano ORDER BY COUNT(*) DESC LIMIT 1"));
    PencereKaydet(QStringLiteral("TFCekbordro"), [](QWidget* p) { return new TFCekbordro(p); });
    // Opened by the bordereau dialog over every account's portfolio cheques; registered so that
    // its fill and list are measured with every other.
    PencereKaydet(QStringLiteral("TFceksec"), [](QWidget* p) { return new TFceksec(p); });
}

} // namespace ormo::cheques
