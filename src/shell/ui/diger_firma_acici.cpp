#include "shell/ui/diger_firma_acici.h"

#include "shell/mainform/window_registry.h"

namespace {
KasaBakiyesiGonderici& gonderici() {
    static KasaBakiyesiGonderici g;
    return g;
}
DigerFirmaOkuyucu& okuyucu() {
    static DigerFirmaOkuyucu o;
    return o;
}
} // namespace

void KasaBakiyesiGondericiKur(KasaBakiyesiGonderici Gonderici) {
    gonderici() = std::move(Gonderici);
}

bool DigerFirmayaKasaBakiyesiGonder(QWidget* parent, int Kasasira, const QString& Kasakod,
                                    const QString& Kasaadi) {
    if (!gonderici()) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return gonderici()(parent, Kasasira, Kasakod, Kasaadi);
}

void DigerFirmaOkuyucuKur(DigerFirmaOkuyucu Okuyucu) {
    okuyucu() = std::move(Okuyucu);
}

bool DigerFirmadanOku(QWidget* parent, const std::function<void(ormo::db::Connection&)>& Oku) {
    if (!okuyucu()) {
        KullanilamayanBolumMesaji();
        return false;
    }
    return okuyucu()(parent, Oku);
}
