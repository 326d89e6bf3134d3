/*
 * Puts the current-account windows, dialogs and pickers within reach of the rest of the program
 * under fixed names. All of it happens in registerWindows(), which opens nothing itself: it hands
 * over functions that build or open a window when somebody asks for one. Some go into the window
 * registry, others into the seams through which account windows reach each other or a neighbouring
 * area, such as the statement, account closing, labels and the staff picker. It has to run before
 * a window uses one of these seams, because an empty seam only shows the user that the part is not
 * available.
 */
#include "accounts/windows/account_windows.h"

#include "accounts/windows/cari_kart_baglantilari.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/tfcariekstre.h"
#include "accounts/windows/tfcarigorusme.h"
#include "accounts/windows/tfcarihar.h"
#include "accounts/windows/tfcarikart.h"
#include "accounts/windows/tfcarinew.h"
#include "accounts/windows/tfcarisec.h"
#include "accounts/windows/tfcrvirman.h"
#include "accounts/windows/tfheskapat.h"
#include "accounts/windows/trayrchar.h"
#include "accounts/windows/trcariacikfatrap.h"
#include "accounts/windows/trcariayciro.h"
#include "accounts/windows/trcarihar.h"
#include "accounts/windows/trcarikart.h"
#include "accounts/windows/trcarikarttarih.h"
#include "accounts/windows/trcrhartop.h"
#include "accounts/windows/trcrstekstre.h"
#include "accounts/windows/trgorusmeler.h"
#include "accounts/windows/trtahsilrapor.h"
#include "reporting/windows/barkod_etiket_pencereleri.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/startup/ortak_pencereler.h"
#include "shell/ui/cari_secici.h"
#include "staff/windows/personel_secici.h"

namespace ormo::accounts {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFCarikart"), [](QWidget* p) { return new TFCarikart(p); });
    PencereKaydet(QStringLiteral("TFCarihar"), [](QWidget* p) { return new TFCarihar(p); });
    PencereKaydet(QStringLiteral("TFcrvirman"), [](QWidget* p) { return new TFcrvirman(p); });
    PencereKaydet(QStringLiteral("TRCrstekstre"), [](QWidget* p) { return new TRCrstekstre(p); });
    PencereKaydet(QStringLiteral("TRCarikart"), [](QWidget* p) { return new TRCarikart(p); });
    PencereKaydet(QStringLiteral("TRCarihar"), [](QWidget* p) { return new TRCarihar(p); });
    PencereKaydet(QStringLiteral("TRCrhartop"), [](QWidget* p) { return new TRCrhartop(p); });
    PencereKaydet(QStringLiteral("TRGorusmeler"), [](QWidget* p) { return new TRGorusmeler(p); });
    // The meetings of one card, over the card with the most.
    KayitPenceresiKaydet(
        QStringLiteral("TFCarigorusme"),
        [](QWidget* p, const QVariantMap& k) {
            // The card key travels as text in the window's label and is set before the window is
            // handed back. A map without Crsirano leaves the label empty.
            auto* F = new TFCarigorusme(p);
            F->LCrsirano->setText(k.value(QStringLiteral("Crsirano")).toString());
            return F;
        },
        QStringLiteral(
            "SELECT Crsirano FROM Carigorusme GROUP BY Crsirano ORDER BY COUNT(*) DESC LIMIT 1"));
    PencereKaydet(QStringLiteral("TRTahsilrapor"), [](QWidget* p) { return new TRTahsilrapor(p); });
    PencereKaydet(QStringLiteral("TRCarikarttarih"),
                  [](QWidget* p) { return new TRCarikarttarih(p); });
    PencereKaydet(QStringLiteral("TRCariayciro"), [](QWidget* p) { return new TRCariayciro(p); });
    PencereKaydet(QStringLiteral("TRAyrchar"), [](QWidget* p) { return new TRAyrchar(p); });
    TFCarinewKur();
    OrtakPencereKaydet(QStringLiteral("TFCarisec"), CarisecOlustur, CarisecSil);
    // The statement of a card the account windows hand over; from the registry, of a card the
    // user picks, under the statement right.
    CariPenceresiKur(QStringLiteral("TFCariekstre"), CariEkstresiAc);
    // The address labels of the card list.
    CariEtiketBasiciKur(CariEtiketleriniBas);
    DiyalogKaydet(QStringLiteral("TFCariekstre"), [](QWidget* p) {
        int Crsirano = 0;
        QString Unvan;
        // The right is checked first, so a user without it never gets as far as the account
        // picker. When the picker returns false, no statement opens and the 0 in Crsirano goes
        // nowhere.
        if (YetkiKontrol(QStringLiteral("Cari"), 16, true, Dm->K_Users) &&
            CariHesapSec(p, Crsirano, Unvan))
            CariEkstresiAc(p, Crsirano);
    });
    CariPenceresiKur(QStringLiteral("TFHeskapat"), HesapKapamaAc);
    // The card dialog's sales representative: the staff area's plain picker.
    PersonelSeciciKur([](QWidget* p, QString& Perkod, int& Persirano) {
        // Two functions are called PersonelSec. The four arguments select the staff area's picker,
        // which also gives a name that the seam has no place for. With three arguments the call
        // would reach the seam itself, which would call this function again without end.
        QString ad;
        return PersonelSec(p, Persirano, Perkod, ad);
    });
    // From the main menu for every account, the right checked there.
    DiyalogKaydet(QStringLiteral("TRCariacikfatrap"),
                  [](QWidget* p) { CariAcikFaturalariAc(p, 0, 0); });
}

} // namespace ormo::accounts
