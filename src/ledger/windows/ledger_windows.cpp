#include "ledger/windows/ledger_windows.h"

#include "accounts/windows/cari_kart_baglantilari.h"
#include "accounts/windows/komsu_bolumler.h"
#include "ledger/hesplan_record.h"
#include "ledger/windows/hesap_listesi.h"
#include "ledger/windows/muhasebe_kesicileri.h"
#include "ledger/windows/tfhesapsec.h"
#include "ledger/windows/tfhesplan.h"
#include "ledger/windows/tfmuhasebefis.h"
#include "ledger/windows/tfmuhhesaylik.h"
#include "ledger/windows/tfmuhotohesata.h"
#include "ledger/windows/tftablosatirayr.h"
#include "ledger/windows/tftablotanim.h"
#include "ledger/windows/trmalitablo.h"
#include "ledger/windows/trmuavin.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "ledger/windows/trmuhmizan.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/hesap_secici.h"

namespace ormo::ledger {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFHesplan"), [](QWidget* p) { return new TFHesplan(p); });
    PencereKaydet(QStringLiteral("TFMuhasebefis"), [](QWidget* p) { return new TFMuhasebefis(p); });
    PencereKaydet(QStringLiteral("TFTablotanim"), [](QWidget* p) { return new TFTablotanim(p); });
    PencereKaydet(QStringLiteral("TRMalitablo"), [](QWidget* p) { return new TRMalitablo(p); });
    DiyalogKaydet(QStringLiteral("TFTablosatgrupsec"), [](QWidget* p) {
        TFTablosatgrupsec d(p);
        d.showModal();
    });
    DiyalogKaydet(QStringLiteral("TRMuhmizan"), [](QWidget* p) {
        if (TRMuhmizan::Acik)
            return;
        TRMuhmizan d(p);
        d.exec();
    });
    DiyalogKaydet(QStringLiteral("TFMuhotohesata"), [](QWidget* p) {
        TFMuhotohesata d(p);
        d.exec();
    });
    // The sub-ledger and the monthly state of one account, over the account with the most
    // voucher lines.
    const QString enKalabalikHesap = QStringLiteral(
        "SELECT Hesplan.Sirano, Hesplan.Hesapkod, Hesplan.Hesapadi FROM Fissat INNER JOIN Hesplan "
        "ON Hesplan.Sirano = Fissat.Hessirano GROUP BY Hesplan.Sirano, Hesplan.Hesapkod, "
        "Hesplan.Hesapadi ORDER BY COUNT(*) DESC LIMIT 1");
    KayitPenceresiKaydet(
        QStringLiteral("TRMuavin"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TRMuavin(p);
            MuavinKur(*F, k.value(QStringLiteral("Hesapkod")).toString(),
                      k.value(QStringLiteral("Hesapadi")).toString(),
                      k.value(QStringLiteral("Sirano")).toInt());
            return F;
        },
        enKalabalikHesap);
    KayitPenceresiKaydet(
        QStringLiteral("TFMuhhesaylik"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFMuhhesaylik(p);
            HesapAylikDurumunuKur(*F, k.value(QStringLiteral("Sirano")).toInt(),
                                  k.value(QStringLiteral("Hesapkod")).toString(),
                                  k.value(QStringLiteral("Hesapadi")).toString());
            return F;
        },
        enKalabalikHesap);
    MuhasebeHesabiSeciciKur(HesapSec);
    MuhasebeKesicileriniKur();
    MuhasebeFisiBasiciKur(MuhasebeFisiYazdir);
    // A card's "Kod Ver": a new account with the proposed code and the card's title.
    YeniMuhasebeHesabiAciciKur([](QWidget* p, QString& Hesapkod, const QString& Hesapadi) {
        HesplanKaydi k;
        if (!HesapGirisiAc(p, 1, Hesapkod, k, Hesapadi))
            return false;
        Hesapkod = k.Hesapkod;
        return true;
    });
}

} // namespace ormo::ledger
