/*
 * Opens the staff dialogs for one employee and enters the staff windows in the registry. The
 * openers build the dialog on the stack, fill its record or fields, run it modally and report
 * whether it saved. The registry entries reuse the same openers and set-up helpers, and the
 * vehicle windows are registered from here as well.
 */
#include "staff/windows/personel_pencereleri.h"

#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/startup/ortak_pencereler.h"
#include "staff/personel_hareket.h"
#include "staff/personel_kart.h"
#include "staff/windows/arac_pencereleri.h"
#include "staff/windows/personel_raporlari.h"
#include "staff/windows/personel_secici.h"
#include "staff/windows/tfperekstre.h"
#include "staff/windows/tfperharnew.h"
#include "staff/windows/tfperkart.h"
#include "staff/windows/tfpernew.h"
#include "staff/windows/tfpertopmaas.h"
#include "staff/windows/tfpirimgr.h"
#include "staff/windows/tftimesheet.h"

#include <QCheckBox>
#include <QLabel>

bool PersonelKartiAc(QWidget* parent, int Islem, int Persirano, const QString& Bulunamadi,
                     int& Kaydedilen) {
    TFPernew F(parent);
    // Cleared for every Islem, so a new card starts empty and the others are loaded over a blank
    // record.
    PersonelTemizle(F.Kart);
    if (Islem != 1) {
        PersonelKartGetir(F.hooks().database(), Persirano, F.Kart);
        if (F.Kart.Bulundu != 1) {
            F.hooks().warn(Bulunamadi, 10001);
            return false;
        }
    }
    // Copying (4) has loaded the old card above and now runs in mode 1, so the dialog treats its
    // values as a new card; 1, 2 and 3 pass through unchanged.
    F.Mod = Islem == 4 ? 1 : Islem;
    if (F.exec() != 1)
        return false;
    // Set after a save alone; on a cancel or a missing card the caller's variable keeps its value.
    Kaydedilen = F.Kart.Persirano;
    return true;
}

namespace {

// Shared by the modal statement and the registry's window, so both open with the same period end
// and the carry-over ticked.
void ekstreyiKur(TFPerekstre& F, int Persirano, const QString& Perkod, const QString& Perissoy,
                 const QDate& Bastar) {
    F.Persirano = Persirano;
    F.LPerkod->setText(Perkod);
    F.Lperisim->setText(Perissoy);
    F.EBastar->setDate(Bastar);
    F.EBittar->setDate(QDate::currentDate());
    F.EDevir->setChecked(true);
}

QDate buAyinBasi() {
    const QDate bugun = QDate::currentDate();
    return QDate(bugun.year(), bugun.month(), 1);
}

} // namespace

void PersonelEkstresiAc(QWidget* parent, int Persirano, const QString& Perkod,
                        const QString& Perissoy, const QDate& Bastar) {
    TFPerekstre F(parent);
    ekstreyiKur(F, Persirano, Perkod, Perissoy, Bastar);
    F.exec();
}

// The type is set before PerharTipYukle, which completes the record for it, and after
// PerharTemizle, which would wipe it.
bool PersonelOdemesiAc(QWidget* parent, int Persirano) {
    TFPerharnew F(parent);
    PerharTemizle(F.Kayit);
    F.Kayit.Kayittip = 1;
    F.Kayit.Perhartip = 2;
    F.Kayit.Persirano = Persirano;
    F.Kayit.Kasasira = ProgramAyarlari.Defkasa;
    PersonelHareketServisi(F.hooks().database()).PerharTipYukle(F.Kayit);
    return F.exec() == 1;
}

namespace ormo::staff {

void registerWindows() {
    PencereKaydet(QStringLiteral("TFPerkart"), [](QWidget* p) { return new TFPerkart(p); });
    PencereKaydet(QStringLiteral("TRPerkart"), [](QWidget* p) { return new TRPerkart(p); });
    PencereKaydet(QStringLiteral("TRPerhar"), [](QWidget* p) { return new TRPerhar(p); });
    OrtakPencereKaydet(QStringLiteral("TFPersec"), PersecOlustur, PersecSil);
    // The statement of an employee the user picks, this month, under the statement right.
    DiyalogKaydet(QStringLiteral("TFPerekstre"), [](QWidget* p) {
        int Persirano = 0;
        QString Perkod, Perissoy;
        // The right is asked first: without it the picker does not open, and a cancelled picker
        // opens no statement.
        if (YetkiKontrol(QStringLiteral("Personel"), 11, true, Dm->K_Users) &&
            PersonelSec(p, Persirano, Perkod, Perissoy))
            PersonelEkstresiAc(p, Persirano, Perkod, Perissoy, buAyinBasi());
    });
    // The same over the employee with the most movements, for the walks over the registry.
    KayitPenceresiKaydet(
        QStringLiteral("TFPerekstre"),
        [](QWidget* p, const QVariantMap& k) {
            // Built on the heap because the registry receives the window, unlike the modal
            // statement on the stack. Code and name stay empty; the key alone selects the
            // employee.
            auto* F = new TFPerekstre(p);
            ekstreyiKur(*F, k.value(QStringLiteral("Persirano")).toInt(), {}, {}, buAyinBasi());
            return F;
        },
        QStringLiteral(
            "SELECT Persirano FROM Perhar GROUP BY Persirano ORDER BY COUNT(*) DESC LIMIT 1"));
    // Dialogs entered this way run to their end inside the function and hand no window back.
    DiyalogKaydet(QStringLiteral("TFPertopmaas"), [](QWidget* p) {
        TFPertopmaas d(p);
        d.exec();
    });
    DiyalogKaydet(QStringLiteral("TFpirimgr"), [](QWidget* p) {
        TFpirimgr d(p);
        d.showModal();
    });
    PencereKaydet(QStringLiteral("TFTimesheet"), [](QWidget* p) { return new TFTimesheet(p); });
    registerVehicleWindows();
}

} // namespace ormo::staff
