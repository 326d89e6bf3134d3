/*
 * Keeps one process-wide opener for the expense window and passes requests on to it unchanged;
 * with none installed, the call ends after the message.
 */
#include "shell/ui/gider_kaynak_acici.h"

#include "shell/mainform/window_registry.h"

namespace {
GiderKaynakAcici& acici() {
    static GiderKaynakAcici a;
    return a;
}
} // namespace

void GiderKaynakAciciKur(GiderKaynakAcici yeni) {
    acici() = std::move(yeni);
}

void KaynakGiderleriniAc(QWidget* parent, int Kaynak, int Kaynaksira, const QString& Aciklama1,
                         const QString& Aciklama2) {
    if (!acici()) {
        KullanilamayanBolumMesaji();
        return;
    }
    acici()(parent, Kaynak, Kaynaksira, Aciklama1, Aciklama2);
}
