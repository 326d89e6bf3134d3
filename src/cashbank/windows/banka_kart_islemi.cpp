/*
 * Loads a card or starts an empty one, runs the dialog on it and returns the saved key; Kaydedilen
 * stays untouched unless the dialog ends with 1.
 */
#include "cashbank/windows/banka_kart_islemi.h"

#include "cashbank/banka_kart.h"
#include "cashbank/windows/tfbhesnew.h"
#include "platform/ui/window_hooks.h"

bool BankaKartiAc(QWidget* parent, int Islem, int Sirano, int BulunamadiYardim, int& Kaydedilen) {
    TFBhesnew F(parent);
    BankalarTemizle(F.Kart);
    if (Islem != 1) {
        BankaKartGetir(F.hooks().database(), Sirano, F.Kart);
        if (F.Kart.Bulundu != 1) {
            F.hooks().warn(QStringLiteral("Banka Hesabına Ait Bilgiler Bulunamadı !.."),
                           BulunamadiYardim);
            return false;
        }
        if (Islem == 3)
            BankaKartKopyaHazirla(F.Kart);
    }
    // A copy is saved as a new record, so Islem 3 gets type 1 too.
    F.KayitTipi = Islem == 2 ? 2 : 1;
    if (F.exec() != 1)
        return false;
    Kaydedilen = F.Kart.Sirano;
    return true;
}
