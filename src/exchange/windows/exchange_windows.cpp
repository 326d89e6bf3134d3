/*
 * Makes the exchange dialogs reachable from the rest of the program by handing factories to the
 * window registry and callbacks to the opener hooks. Most dialogs live on the stack of their
 * lambda, so they are destroyed as soon as the modal loop ends. Values a dialog needs are set
 * between its construction and exec, because the dialog reads them once it is shown. Callers get
 * back at most a bool, or an open connection lent for one call.
 */
#include "exchange/windows/exchange_windows.h"

#include "exchange/logo_xml.h"
#include "exchange/windows/tfbilgikopyala.h"
#include "exchange/windows/tfdigerfirmayagonder.h"
#include "exchange/windows/tfdigerprbilgial.h"
#include "exchange/windows/tfexceldenal.h"
#include "exchange/windows/tfexceldentumu.h"
#include "exchange/windows/tfmuhfisaktar.h"
#include "exchange/windows/tfposkasasatal.h"
#include "exchange/windows/tfstokwebayar.h"
#include "exchange/windows/tfterazigonder.h"
#include "exchange/windows/tfwebayar.h"
#include "invoicing/windows/lbs_xml.h"
#include "platform/db/db_error.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/program_folder.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/diger_firma_acici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/web_ayar_acici.h"
#include "stock/windows/stok_pencereleri.h"

namespace ormo::exchange {

namespace {

// The invoice as Logo's XML file in the program folder; nothing is shown on success.
void logoXmlYaz(QWidget*, int Sirano) {
    try {
        // A missing invoice and a file that cannot be created come back as results; only a
        // database failure arrives as an exception.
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
    // Opened from the list of imports; registered for the walks over the registry.
    DiyalogKaydet(QStringLiteral("TFExceldenal"), [](QWidget* p) {
        TFExceldenal F(p);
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
    DiyalogKaydet(QStringLiteral("TFTerazigonder"), [](QWidget* p) {
        TFTerazigonder F(p);
        F.showModal();
    });
    DiyalogKaydet(QStringLiteral("TFWebayar"), [](QWidget* p) {
        TFWebayar F(p);
        F.exec();
    });
    // The same dialog as the registry entry above, but opened on a page the caller chooses;
    // SayfaIndex has to be set before exec blocks.
    WebAyarAciciKur([](QWidget* p, int Sayfa) {
        TFWebayar F(p);
        F.SayfaIndex = Sayfa;
        F.exec();
    });
    // For the walks over the registry: the item with the most pictures.
    KayitPenceresiKaydet(
        QStringLiteral("TFStokwebayar"),
        [](QWidget* p, const QVariantMap& k) {
            // Created with new and returned unshown, since the receiver of the pointer needs it to
            // outlive this lambda.
            auto* F = new TFStokwebayar(p);
            // A map without Stoksira yields 0 here, because an invalid QVariant converts to 0.
            F->Stsirano = k.value(QStringLiteral("Stoksira")).toInt();
            return F;
        },
        QStringLiteral("SELECT Stoksira FROM Stokresim GROUP BY Stoksira ORDER BY COUNT(*) DESC "
                       "LIMIT 1"));
    StokPenceresiKur(QStringLiteral("TFStokwebayar"), [](QWidget* p, int Stsirano) {
        TFStokwebayar F(p);
        F.Stsirano = Stsirano;
        F.exec();
    });
    LbsXmlYaziciKur(logoXmlYaz);
    KasaBakiyesiGondericiKur(
        [](QWidget* p, int Kasasira, const QString& Kasakod, const QString& Kasaadi) {
            TFDigerfirmayagonder F(p);
            // Tur must be set before exec: the dialog's first show event reads it to decide
            // whether the cash group appears.
            F.Tur = 1;
            F.Kasasira = Kasasira;
            F.Kasakod = Kasakod;
            F.Kasaadi = Kasaadi;
            // The dialog closes with 1 only after the transfer succeeded, so cancelling it gives
            // false.
            return F.exec() == 1;
        });
    DigerFirmaOkuyucuKur([](QWidget* p, const std::function<void(ormo::db::Connection&)>& Oku) {
        TFDigerfirmayagonder F(p);
        F.Tur = 3;
        if (F.exec() != 1)
            return false;
        // Oku has to finish its reading inside this call: the connection is a member of F and is
        // disconnected when F is destroyed on return.
        Oku(F.DB_Karsifirma);
        return true;
    });
}

} // namespace ormo::exchange
