#include "exchange/windows/exchange_windows.h"

#include "exchange/logo_xml.h"
#include "exchange/windows/tfbilgikopyala.h"
#include "exchange/windows/tfdigerprbilgial.h"
#include "exchange/windows/tfexceldentumu.h"
#include "exchange/windows/tfmuhfisaktar.h"
#include "exchange/windows/tfposkasasatal.h"
#include "invoicing/windows/lbs_xml.h"
#include "platform/db/db_error.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/program_folder.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"

namespace ormo::exchange {

namespace {

// The invoice as Logo's XML file in the program folder; nothing is shown on success.
void logoXmlYaz(QWidget*, int Sirano) {
    try {
        switch (LogoXmlFaturaYaz(ormo::ui::shellHooks().database(), Sirano, ProgramKlasoru())) {
        case LogoXmlSonucu::FaturaYok:
            UyariMesaj(QStringLiteral("Fatura bulunamadı !.."), 0);
            break;
        case LogoXmlSonucu::DosyaOlusturulamadi:
            UyariMesaj(QStringLiteral("Dosya oluşturulamadı !.."), 0);
            break;
        case LogoXmlSonucu::Yazildi:
            break;
        }
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

} // namespace

void registerWindows() {
    DiyalogKaydet(QStringLiteral("TFBilgikopyala"), [](QWidget* p) {
        TFBilgikopyala F(p);
        F.exec();
    });
    DiyalogKaydet(QStringLiteral("TFDigerprbilgial"), [](QWidget* p) {
        TFDigerprbilgial F(p);
        F.exec();
    });
    DiyalogKaydet(QStringLiteral("TFExceldentumu"), [](QWidget* p) {
        TFExceldentumu F(p);
        F.exec();
    });
    DiyalogKaydet(QStringLiteral("TFMuhfisaktar"), [](QWidget* p) {
        TFMuhfisaktar F(p);
        F.exec();
    });
    DiyalogKaydet(QStringLiteral("TFPoskasaSatAl"), [](QWidget* p) {
        TFPoskasaSatAl F(p);
        F.exec();
    });
    LbsXmlYaziciKur(logoXmlYaz);
}

} // namespace ormo::exchange
