#include "invoicing/windows/hizli_fatura.h"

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

int HizliFatura(QWidget* parent, int Tip, int Crsirano) {
    // The invoice list's window is borrowed while it exists; otherwise one lives for this call.
    std::unique_ptr<TFFaturanew> kendi;
    TFFaturanew* F = FaturaGirisAcik ? FFaturanew : nullptr;
    if (!F) {
        kendi = std::make_unique<TFFaturanew>(parent);
        F = kendi.get();
        FFaturanew = F;
        FaturaGirisAcik = true;
    }
    struct Birak {
        TFFaturanew* kendi;
        ~Birak() {
            if (kendi && FFaturanew == kendi) {
                FFaturanew = nullptr;
                FaturaGirisAcik = false;
            }
        }
    } birak{kendi.get()};

    FaturaParametreOku(*F, 2);
    F->FaturaTipleriniAc();
    FaturaTemizle(F->Fatura);
    if (!F->FaturaTipiSec(Tip)) {
        UyariMesaj(QStringLiteral("Fatura Hareket Tipi Bulunamadı !.."), 10001);
        return 0;
    }
    F->KayitTipi = 1;
    F->Fatura.Crsirano = Crsirano;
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
    return F->Fatura.Crsirano;
}

void FaturaIncele(QWidget* parent, int Sirano) {
    TFFatincele F(parent);
    F.FaturaNo = Sirano;
    F.showModal();
}
