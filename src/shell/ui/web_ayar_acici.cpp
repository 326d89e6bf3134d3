/*
 * Keeps one installed opener for the web settings dialog, replaced by a later install, and passes
 * parent and page to it.
 */
#include "shell/ui/web_ayar_acici.h"

#include "shell/mainform/window_registry.h"

namespace {
WebAyarAcici& webAyarAcici() {
    static WebAyarAcici a;
    return a;
}
} // namespace

void WebAyarAciciKur(WebAyarAcici Acici) {
    webAyarAcici() = std::move(Acici);
}

void WebAyarlariniAc(QWidget* parent, int Sayfa) {
    if (!webAyarAcici()) {
        KullanilamayanBolumMesaji();
        return;
    }
    webAyarAcici()(parent, Sayfa);
}
