/*
 * Holds one replaceable XML writer and forwards calls to it, or shows the not-available message
 * while it is empty.
 */
#include "invoicing/windows/lbs_xml.h"

#include "shell/mainform/window_registry.h"

namespace {

LbsXmlYazici& yazici() {
    // Created on first use, so installing does not depend on static initialisation order.
    static LbsXmlYazici y;
    return y;
}

} // namespace

void LbsXmlYaziciKur(LbsXmlYazici Yazici) {
    yazici() = std::move(Yazici);
}

void LbsXmlYaz(QWidget* parent, int Sirano) {
    if (!yazici()) {
        KullanilamayanBolumMesaji();
        return;
    }
    yazici()(parent, Sirano);
}
