/*
 * Makes the module's windows known to the shell by class name, so that they are opened without
 * their types being known there. Plain windows are registered with a factory, windows tied to a
 * record with a factory that also takes key values, and dialogs with a function that runs them to
 * the end. Some functions are installed as hooks beside them.
 */
#include "cashbank/windows/cashbank_windows.h"

#include "cashbank/gelir_gider_turleri.h"
#include "cashbank/windows/banka_pencereleri.h"
#include "cashbank/windows/tfbanhesap.h"
#include "cashbank/windows/tfbankaekstre.h"
#include "cashbank/windows/tfbankahar.h"
#include "cashbank/windows/tfbankakomisyonoran.h"
#include "cashbank/windows/tfbansec.h"
#include "cashbank/windows/tfgengelir.h"
#include "cashbank/windows/tfgiderbas.h"
#include "cashbank/windows/tfgidermodulu.h"
#include "cashbank/windows/tfkasa.h"
#include "cashbank/windows/tfkasahar.h"
#include "cashbank/windows/tfparahesabi.h"
#include "cashbank/windows/tftursec.h"
#include "cashbank/windows/trbankahar.h"
#include "cashbank/windows/trgidgrup.h"
#include "cashbank/windows/trkasaguntop.h"
#include "cashbank/windows/trkasahar.h"
#include "shell/definitions/kucuk_tanimlar.h"
#include "shell/mainform/window_registry.h"
#include "shell/startup/ortak_pencereler.h"
#include "shell/ui/gider_kaynak_acici.h"

namespace ormo::cashbank {

void registerWindows() {
    KodsuzGelirGiderSiliciKur(KodsuzTurleriSil);
    PencereKaydet(QStringLiteral("TFbanhesap"), [](QWidget* p) { return new TFbanhesap(p); });
    // The account picker is shared: it is registered with one function that creates it and one
    // that deletes it, where the plain windows have a factory returning a new window at each call.
    OrtakPencereKaydet(QStringLiteral("TFBansec"), BansecOlustur, BansecSil);
    PencereKaydet(QStringLiteral("TFGengelir"), [](QWidget* p) { return new TFGengelir(p); });
    PencereKaydet(QStringLiteral("TFGiderbas"), [](QWidget* p) { return new TFGiderbas(p); });
    GiderKaynakAciciKur(GiderModuluAc);
    PencereKaydet(QStringLiteral("TFBankahar"), [](QWidget* p) { return new TFBankahar(p); });
    PencereKaydet(QStringLiteral("TFKasa"), [](QWidget* p) { return new TFKasa(p); });
    // The factory reads its key under the name Kasasira, the same name as the query's column, so
    // the two must change together. A missing value becomes 0. The query picks the cash box with
    // the most movements.
    KayitPenceresiKaydet(
        QStringLiteral("TFKasahar"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFKasahar(p);
            F->Kasasira = k.value(QStringLiteral("Kasasira")).toInt();
            return F;
        },
        QStringLiteral(
            "SELECT Kasasira FROM Kasahar GROUP BY Kasasira ORDER BY COUNT(*) DESC LIMIT 1"));
    // As above, with Hesap as the shared name. The statement is set up before the window is
    // returned, with both middle arguments empty and today as the last date.
    KayitPenceresiKaydet(
        QStringLiteral("TFBankaekstre"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFBankaekstre(p);
            BankaEkstresiniKur(*F, k.value(QStringLiteral("Hesap")).toInt(), {}, {},
                               QDate::currentDate());
            return F;
        },
        QStringLiteral("SELECT Hesap FROM Bankahar GROUP BY Hesap ORDER BY COUNT(*) DESC LIMIT 1"));
    BankaPenceresiKur(QStringLiteral("TFBankakomisyonoran"), BankaKomisyonOranlariAc);
    PencereKaydet(QStringLiteral("TRKasahar"), [](QWidget* p) { return new TRKasahar(p); });
    PencereKaydet(QStringLiteral("TRKasaguntop"), [](QWidget* p) { return new TRKasaguntop(p); });
    PencereKaydet(QStringLiteral("TRGidGrup"), [](QWidget* p) { return new TRGidGrup(p); });
    PencereKaydet(QStringLiteral("TRGelgrup"), [](QWidget* p) { return new TRGelgrup(p); });
    PencereKaydet(QStringLiteral("TRBankahar"), [](QWidget* p) { return new TRBankahar(p); });
    PencereKaydet(QStringLiteral("TRBanka"), [](QWidget* p) { return new TRBanka(p); });
    PencereKaydet(QStringLiteral("TFParahesabi"), [](QWidget* p) { return new TFParahesabi(p); });
    // The dialog lives on the stack, so it must run modally here; Mod is set before it is shown.
    DiyalogKaydet(QStringLiteral("TFGidersec"), [](QWidget* p) {
        TFGidersec d(p);
        d.Mod = 2;
        d.showModal();
    });
}

} // namespace ormo::cashbank
