#include "orders/windows/orders_windows.h"

#include "accounts/windows/cari_pencereleri.h"
#include "orders/siparis_record.h"
#include "orders/windows/irsaliye_raporlari.h"
#include "orders/windows/siparis_raporlari.h"
#include "orders/windows/tfirsaliye.h"
#include "orders/windows/tfirssablon.h"
#include "orders/windows/tfirssec.h"
#include "orders/windows/tfsiparis.h"
#include "orders/windows/tfsiparisnew.h"
#include "orders/windows/tfsipsec.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/belge_secicileri.h"

#include <QLineEdit>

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

SiparisSecimi siparisSec(QWidget* parent, const SiparisSecimIstegi& Istek) {
    TFsipsec F(parent);
    F.CariSirano = Istek.CariSirano;
    F.CalismaTipi = Istek.CalismaTipi;
    F.ECarikod->setText(Istek.Carikod);
    F.EUnvan->setText(Istek.Unvan);
    SiparisSecimi s;
    s.Sonuc = F.showModal();
    if (s.Sonuc == 1) {
        s.Satirlar = F.SecilenSatirlar();
        if (s.Satirlar.empty())
            s.Siparisler = F.SecilenSiparisler();
    }
    return s;
}

IrsaliyeSecimi irsaliyeSec(QWidget* parent, const IrsaliyeSecimIstegi& Istek) {
    TFirssec F(parent);
    F.CariSirano = Istek.CariSirano;
    F.IrsaliyeTuru = Istek.IrsaliyeTuru;
    F.ECarikod->setText(Istek.Carikod);
    F.EUnvan->setText(Istek.Unvan);
    IrsaliyeSecimi s;
    s.Sonuc = F.showModal();
    if (s.Sonuc == 1)
        s.Irsaliyeler = F.Secilenler();
    return s;
}

} // namespace

void registerWindows() {
    PencereKaydet(QStringLiteral("TFirsaliye"), [](QWidget* p) { return new TFirsaliye(p); });
    PencereKaydet(QStringLiteral("TFSiparis"), [](QWidget* p) { return new TFSiparis(p); });
    PencereKaydet(QStringLiteral("TRSiparis"), [](QWidget* p) { return new TRSiparis(p); });
    PencereKaydet(QStringLiteral("TRSipsatir"), [](QWidget* p) { return new TRSipsatir(p); });
    PencereKaydet(QStringLiteral("TRIrsaliye"), [](QWidget* p) { return new TRIrsaliye(p); });
    PencereKaydet(QStringLiteral("TRIrssatir"), [](QWidget* p) { return new TRIrssatir(p); });
    CariBelgePenceresiKur(QStringLiteral("TFSiparisnew"), HizliSiparis);
    SiparisSeciciKur(siparisSec);
    IrsaliyeSeciciKur(irsaliyeSec);
    // The pickers over the account with the most orders or notes of one kind that they offer,
    // for the walks over the registry.
    KayitPenceresiKaydet(
        QStringLiteral("TFsipsec"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFsipsec(p);
            F->CariSirano = k.value(QStringLiteral("Crsirano")).toString();
            F->CalismaTipi = k.value(QStringLiteral("Calistipi")).toInt();
            return F;
        },
        // Named by an alias: the file engine names a plain column as the table declares it.
        QStringLiteral("SELECT Crsirano, Scalistipi AS Calistipi FROM Siparis WHERE (Sdurum = 0 "
                       "OR Sdurum = 3) AND Stur < 3 GROUP BY Crsirano, Scalistipi ORDER BY "
                       "COUNT(*) DESC LIMIT 1"));
    KayitPenceresiKaydet(
        QStringLiteral("TFirssec"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFirssec(p);
            F->CariSirano = k.value(QStringLiteral("Crsirano")).toString();
            F->IrsaliyeTuru = k.value(QStringLiteral("Itur")).toInt();
            return F;
        },
        QStringLiteral("SELECT Crsirano, Itur FROM Irsaliye WHERE Iirsdurum = 0 AND Ifatno = 0 "
                       "GROUP BY Crsirano, Itur ORDER BY COUNT(*) DESC LIMIT 1"));
    // The templates, a window of the note list: over a list of its own while it is shown.
    DiyalogKaydet(QStringLiteral("TFIrssablon"), [](QWidget* p) {
        TFirsaliye liste(p);
        TFIrssablon F(liste);
        F.showModal();
    });
}

} // namespace ormo::orders
