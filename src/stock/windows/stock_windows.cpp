/*
 * Announces the stock windows to the shell's registries under string names, so that other parts
 * can open them without knowing their classes. Card windows go in with a function taking a card
 * number, and some card lists also with a factory and a statement that finds a card to show. Main
 * windows are registered as factories returning a new object, while dialogs are registered as
 * functions that build, run and drop one per call. Nothing is opened here; registerWindows only
 * stores the functions, so it has to run before a name is asked for.
 */
#include "stock/windows/stock_windows.h"

#include "accounts/windows/cari_pencereleri.h"
#include "reporting/windows/barkod_etiket_pencereleri.h"
#include "shell/mainform/window_registry.h"
#include "shell/startup/ortak_pencereler.h"
#include "stock/windows/hizli_stok_hareketi.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfbedenler.h"
#include "stock/windows/tfbirlestir.h"
#include "stock/windows/tflottakip.h"
#include "stock/windows/tfrenkler.h"
#include "stock/windows/tfserino.h"
#include "stock/windows/tfstekbarkod.h"
#include "stock/windows/tfstfilitre.h"
#include "stock/windows/tfstfiydegis.h"
#include "stock/windows/tfstharfiyat.h"
#include "stock/windows/tfstokekalan.h"
#include "stock/windows/tfstokeksrb.h"
#include "stock/windows/tfstokekstre.h"
#include "stock/windows/tfstokfiyat.h"
#include "stock/windows/tfstokfiydeg.h"
#include "stock/windows/tfstokhar.h"
#include "stock/windows/tfstokkart.h"
#include "stock/windows/tfstoknew.h"
#include "stock/windows/tfstoksec.h"
#include "stock/windows/trdepodurum.h"
#include "stock/windows/trserino.h"

namespace {

// The statement naming the card (and what else `Gruplar` holds) with the most rows of `Tablo`.
QString enKalabalikKart(const QString& Tablo, const QString& Gruplar) {
    // For Stfiyat this gives "SELECT Stsirano, Fiytur FROM Stfiyat GROUP BY Stsirano, Fiytur ORDER
    // BY COUNT(*) DESC LIMIT 1". An empty table yields no row. The names go into the text
    // unquoted, so pass fixed identifiers only.
    return QStringLiteral("SELECT %1 FROM %2 GROUP BY %1 ORDER BY COUNT(*) DESC LIMIT 1")
        .arg(Gruplar, Tablo);
}

// The key must match the column name in the statement; a missing one gives card 0.
int kartNo(const QVariantMap& k) {
    return k.value(QStringLiteral("Stsirano")).toInt();
}

// The lists of one card, for the walks over the registry.
void kartListeleriniKaydet() {
    // Prices are kept per card and price type, so both columns are grouped and both are handed to
    // the window.
    KayitPenceresiKaydet(
        QStringLiteral("TFStokfiyat"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFStokfiyat(p);
            F->Stsirano = kartNo(k);
            F->FiyatTuru = k.value(QStringLiteral("Fiytur")).toInt();
            return F;
        },
        enKalabalikKart(QStringLiteral("Stfiyat"), QStringLiteral("Stsirano, Fiytur")));
    KayitPenceresiKaydet(
        QStringLiteral("TFStokfiydeg"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFStokfiydeg(p);
            F->Stsirano = kartNo(k);
            return F;
        },
        enKalabalikKart(QStringLiteral("Fiyatdeg"), QStringLiteral("Stsirano")));
    KayitPenceresiKaydet(
        QStringLiteral("TFStekbarkod"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFStekbarkod(p);
            F->StokNo = kartNo(k);
            return F;
        },
        enKalabalikKart(QStringLiteral("Stekbar"), QStringLiteral("Stsirano")));
    // The factory sets the fields itself instead of calling StokEkstresiAc, because the registry
    // needs the window object back.
    KayitPenceresiKaydet(
        QStringLiteral("TFstokekstre"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFstokekstre(p);
            F->Stsirano = kartNo(k);
            F->AlisIzni = true;
            return F;
        },
        enKalabalikKart(QStringLiteral("Stokhar"), QStringLiteral("Stsirano")));
    KayitPenceresiKaydet(
        QStringLiteral("TFStokeksrb"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFStokeksrb(p);
            F->Stsirano = kartNo(k);
            return F;
        },
        enKalabalikKart(QStringLiteral("Stokrenk"), QStringLiteral("Stsirano")));
}

// The windows for one card that the card list and the picker open.
void kartPencereleriniKur() {
    kartListeleriniKaydet();
    // One price list serves two names, which differ only in the price type passed, 1 or 2.
    StokPenceresiKur(QStringLiteral("TFStokfiyat1"),
                     [](QWidget* p, int Stsirano) { StokFiyatlariniGoster(p, Stsirano, 1); });
    StokPenceresiKur(QStringLiteral("TFStokfiyat2"),
                     [](QWidget* p, int Stsirano) { StokFiyatlariniGoster(p, Stsirano, 2); });
    // The window lives on the stack and is gone when showModal returns, so nothing may keep a
    // pointer to it.
    StokPenceresiKur(QStringLiteral("TFStokfiydeg"), [](QWidget* p, int Stsirano) {
        TFStokfiydeg F(p);
        F.Stsirano = Stsirano;
        F.showModal();
    });
    // The function already takes a parent and a card number, so it needs no wrapper.
    StokPenceresiKur(QStringLiteral("TFBarkodyazetisec"), StokEtiketiBas);
    StokPenceresiKur(QStringLiteral("TFStekbarkod"), [](QWidget* p, int Stsirano) {
        TFStekbarkod F(p);
        F.StokNo = Stsirano;
        F.showModal();
    });
    // The picker and the card window may open the purchase invoices of the statement.
    StokPenceresiKur(QStringLiteral("TFstokekstre"),
                     [](QWidget* p, int Stsirano) { StokEkstresiAc(p, Stsirano, 0, true); });
    StokPenceresiKur(QStringLiteral("TFStokekalan"), [](QWidget* p, int Stsirano) {
        TFStokekalan F(p);
        F.Stsirano = Stsirano;
        F.exec();
    });
}

} // namespace

namespace ormo::stock {

// The names are the contract with the callers: changing one here means changing it wherever the
// window is asked for.
void registerWindows() {
    kartPencereleriniKur();
    // The new window belongs to its parent p, which deletes it in the usual Qt way.
    PencereKaydet(QStringLiteral("TFStokkart"), [](QWidget* p) { return new TFStokkart(p); });
    PencereKaydet(QStringLiteral("TFStokhar"), [](QWidget* p) { return new TFStokhar(p); });
    PencereKaydet(QStringLiteral("TFSerino"), [](QWidget* p) { return new TFSerino(p); });
    PencereKaydet(QStringLiteral("TRSerino"), [](QWidget* p) { return new TRSerino(p); });
    PencereKaydet(QStringLiteral("TRDepodurum"), [](QWidget* p) { return new TRDepodurum(p); });
    // Registered as a function, not a window, since the caller wants the account of the saved
    // movement back.
    CariBelgePenceresiKur(QStringLiteral("TFStharnew"), HizliStokHareketi);
    TFStoknewKur();
    // The dialog's result code becomes a bool: only 1 counts as confirmed, and the filter is
    // edited in place through the reference.
    StokFiltreDiyaloguKur(
        [](QWidget* p, StokFiltre& Filtre) { return StokFiltreDuzenle(p, Filtre) == 1; });
    // Registered with its own create and delete functions, so its release goes through StoksecSil
    // and not through a plain delete.
    OrtakPencereKaydet(QStringLiteral("TFStoksec"), StoksecOlustur, StoksecSil);
    // Each call builds a new dialog, so no input carries over in the object from one opening to
    // the next.
    DiyalogKaydet(QStringLiteral("TFRenkler"), [](QWidget* p) {
        TFRenkler d(p);
        d.showModal();
    });
    DiyalogKaydet(QStringLiteral("TFBedenler"), [](QWidget* p) {
        TFBedenler d(p);
        d.showModal();
    });
    // Run with exec where its neighbours use showModal; the object still lives only for the call.
    DiyalogKaydet(QStringLiteral("TFBirlestir"), [](QWidget* p) {
        TFBirlestir d(p);
        d.exec();
    });
    DiyalogKaydet(QStringLiteral("TFStfiydegis"), [](QWidget* p) {
        TFStfiydegis d(p);
        d.showModal();
    });
    DiyalogKaydet(QStringLiteral("TFStharfiyat"), [](QWidget* p) {
        TFStharfiyat d(p);
        d.showModal();
    });
    DiyalogKaydet(QStringLiteral("TFLottakip"), [](QWidget* p) {
        TFLottakip d(p);
        d.showModal();
    });
}

} // namespace ormo::stock
