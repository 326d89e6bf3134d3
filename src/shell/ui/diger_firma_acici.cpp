/*
 * Keeps two independent process-wide functions, one that sends a cash box balance and one that
 * reads another company, and forwards calls to them. Each can be installed without the other, and
 * each request checks its own slot first, because calling an empty std::function throws. The
 * installed function's result is returned unchanged.
 */
#include "shell/ui/diger_firma_acici.h"

#include "shell/mainform/window_registry.h"

namespace {
KasaBakiyesiGonderici& kasaBakiyesiGonderici() {
    static KasaBakiyesiGonderici g;
    return g;
}
DigerFirmaOkuyucu& digerFirmaOkuyucu() {
    static DigerFirmaOkuyucu o;
    return o;
}
} // namespace

void KasaBakiyesiGondericiKur(KasaBakiyesiGonderici Gonderici) {
    kasaBakiyesiGonderici() = std::move(Gonderici);
}

bool DigerFirmayaKasaBakiyesiGonder(QWidget* parent, int Kasasira, const QString& Kasakod,
                                    const QString& Kasaadi) {
    if (!kasaBakiyesiGonderici()) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return kasaBakiyesiGonderici()(parent, Kasasira, Kasakod, Kasaadi);
}

void DigerFirmaOkuyucuKur(DigerFirmaOkuyucu Okuyucu) {
    digerFirmaOkuyucu() = std::move(Okuyucu);
}

bool DigerFirmadanOku(QWidget* parent, const std::function<void(ormo::db::Connection&)>& Oku) {
    if (!digerFirmaOkuyucu()) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return digerFirmaOkuyucu()(parent, Oku);
}
