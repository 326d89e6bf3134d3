#include "orders/windows/orders_windows.h"

#include "accounts/windows/cari_pencereleri.h"
#include "orders/siparis_record.h"
#include "orders/windows/tfirsaliye.h"
#include "orders/windows/tfsiparis.h"
#include "orders/windows/tfsiparisnew.h"
#include "shell/mainform/window_registry.h"

namespace ormo::orders {

namespace {

// A new order of type Tip for an account, from the account list.
int HizliSiparis(QWidget* parent, int Tip, int Crsirano) {
    TFSiparisnew F(parent);
    SiparisTemizle(F.Siparis);
    F.Siparis.Stur = Tip;
    F.Siparis.Crsirano = Crsirano;
    F.Mod = 1;
    if (!F.SiparisTipYukle())
        return 0;
    return F.exec() == 1 ? F.Siparis.Crsirano : 0;
}

} // namespace

void registerWindows() {
    PencereKaydet(QStringLiteral("TFirsaliye"), [](QWidget* p) { return new TFirsaliye(p); });
    PencereKaydet(QStringLiteral("TFSiparis"), [](QWidget* p) { return new TFSiparis(p); });
    CariBelgePenceresiKur(QStringLiteral("TFSiparisnew"), HizliSiparis);
}

} // namespace ormo::orders
