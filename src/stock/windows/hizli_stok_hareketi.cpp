/*
 * Lets the user enter one stock movement in a modal dialog and saves it, with a warning when the
 * type is unknown or saving is refused.
 */
#include "stock/windows/hizli_stok_hareketi.h"

#include "platform/messages/messages.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "stock/stock_error.h"
#include "stock/stock_movement_service.h"
#include "stock/windows/tfstharnew.h"

int HizliStokHareketi(QWidget* parent, int Tip, int Crsirano) {
    TFStharnew F(parent);
    // Comes first, as clearing later would wipe the type and account set below.
    StokharTemizle(F.Hareket);
    if (!F.StokHareketTipiYukle(Tip)) {
        UyariMesaj(QStringLiteral("Stok Hareket Tipi Bulunamadı !.."), 10001);
        return 0;
    }
    F.Hareket.Kayittipi = 1;
    F.Hareket.Crsirano = Crsirano;
    if (F.exec() != 1)
        return 0;
    try {
        StokHareketServisi(Dm->DBK_Ormodb).ElleGirilenHareketiKaydet(F.Hareket, 1);
    } catch (const StokKayitHatasi& h) {
        UyariMesaj(h.message(), 10001);
        return 0;
    }
    // Read from the movement, not the parameter, as it may have changed in the dialog.
    return F.Hareket.Crsirano;
}
