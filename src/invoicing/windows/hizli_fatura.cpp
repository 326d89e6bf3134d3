/*
 * Opens the invoice window on behalf of other areas, for a new invoice or for a stored one, and
 * also the separate inspection window. HizliFatura and BelgeFaturasiniIncele take the window from
 * OduncPencere, then load its settings and types and empty its record before they choose a type
 * and run it. The globals FFaturanew and FaturaGirisAcik decide whether an existing window is
 * reused.
 */
#include "invoicing/windows/hizli_fatura.h"

#include "invoicing/fatura_record.h"
#include "invoicing/windows/fatura_parametre.h"
#include "invoicing/windows/tffatincele.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffaturanew.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"

#include <memory>

namespace {

// The invoice list's window while it exists; otherwise one that lives for the call and is
// given up when the call ends.
class OduncPencere {
public:
    explicit OduncPencere(QWidget* parent) {
        F = FaturaGirisAcik ? FFaturanew : nullptr;
        if (!F) {
            kendi_ = std::make_unique<TFFaturanew>(parent);
            F = kendi_.get();
            // The globals are set for a temporary window too, so a nested call finds this window
            // instead of making a second one.
            FFaturanew = F;
            FaturaGirisAcik = true;
        }
    }
    ~OduncPencere() {
        // Runs before kendi_ is destroyed, so FFaturanew does not point at a dead window. A
        // borrowed window leaves both globals as they were.
        if (kendi_ && FFaturanew == kendi_.get()) {
            FFaturanew = nullptr;
            FaturaGirisAcik = false;
        }
    }
    OduncPencere(const OduncPencere&) = delete;
    OduncPencere& operator=(const OduncPencere&) = delete;

    TFFaturanew* F;

private:
    std::unique_ptr<TFFaturanew> kendi_;
};

} // namespace

int HizliFatura(QWidget* parent, int Tip, int Crsirano) {
    OduncPencere pencere(parent);
    TFFaturanew* F = pencere.F;
    FaturaParametreOku(*F, 2);
    F->FaturaTipleriniAc();
    FaturaTemizle(F->Fatura);
    if (!F->FaturaTipiSec(Tip)) {
        UyariMesaj(QStringLiteral("Fatura Hareket Tipi Bulunamadı !.."), 10001);
        return 0;
    }
    F->KayitTipi = 1;
    F->Fatura.Crsirano = Crsirano;
    // With account 0 nothing is looked up. When the card is not found, the code and Fsatan keep
    // their cleared values, but FaturaCariBilgiYukle still runs.
    if (Crsirano != 0 && Dm) {
        ormo::db::Query kart(
            Dm->DBK_Ormodb,
            QStringLiteral("SELECT Carikod, Csatici FROM Carikart WHERE Crsirano = :Crsirano"));
        kart.bind(QStringLiteral("Crsirano"), Crsirano);
        kart.open();
        if (!kart.eof()) {
            F->Fatura.Fsatan = kart.asInt(QStringLiteral("Csatici"));
            F->CariKoduYaz(kart.asText(QStringLiteral("Carikod")));
        }
        kart.close();
        F->FaturaCariBilgiYukle(1);
    }
    if (F->exec() != 1 || !FaturaKaydet(*F, false))
        return 0;
    // Read from the record and not from the parameter, so an invoice started with account 0 gives
    // the account it was saved with.
    return F->Fatura.Crsirano;
}

void FaturaIncele(QWidget* parent, int Sirano) {
    TFFatincele F(parent);
    // The window's queries use FaturaNo, so it has to be set before showing.
    F.FaturaNo = Sirano;
    F.showModal();
}

void BelgeFaturasiniIncele(QWidget* parent, int Tip, int Sirano) {
    OduncPencere pencere(parent);
    TFFaturanew* F = pencere.F;
    FaturaParametreOku(*F, 2);
    F->FaturaTipleriniAc();
    FaturaTemizle(F->Fatura);
    ormo::db::Query q(Dm->DBK_Ormodb);
    // The stored invoice goes into the record just emptied. Any Bulundu other than 1 ends the call
    // before the window is shown.
    FaturaOku(Sirano, q, F->Fatura);
    if (F->Fatura.Bulundu != 1) {
        UyariMesaj(QStringLiteral("Faturaya Ait Bilgiler Bulunamadı !.."), 10001);
        return;
    }
    if (!F->FaturaTipiSec(Tip)) {
        UyariMesaj(QStringLiteral("Fatura Hareket Tipi Bulunamadı !.."), 10001);
        return;
    }
    F->KayitTipi = 4;
    F->exec();
}
