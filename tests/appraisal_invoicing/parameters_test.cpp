/*
 * Checks that the description card and VAT rate set in the parameters window are the ones the
 * invoice preparation later works with. The window is driven through its "Değerleme" page and
 * saved, then the settings are read back from the database and one file is prepared with them.
 */
#include "appraisal/deger_fatura.h"
#include "appraisal/deger_fatura_hazirla.h"
#include "invoicing_fixture.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/settings/windows/tfparametreler.h"
#include "shell/ui/stok_secici.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class AppraisalParameters : public AppraisalInvoicingTest {};

TEST_P(AppraisalParameters, TheDescriptionCardAndRateChosenInTheParametersReachTheInvoice) {
    // Saving in the parameters window also changes these process-wide values, so copies are kept
    // and put back after the window closes.
    const TProgramAyarlari ayarlar = ProgramAyarlari;
    const TEkranRenkleri renkler = EkranRenkleri;
    const bool dovizli = DovizliCalisma;
    db().exec(QStringLiteral("UPDATE Params SET Degacikstok = 0"));
    // With the setting at 0 there is no card, and the record read comes back with key 0.
    EXPECT_EQ(DegerAciklamaKartiOku(db(), DegerFaturaAyarlariOku(db()).Acikstok).Stsirano, 0);
    // Stands in for the stock picker and answers at once with card 1, the "EKSP" card of the
    // fixture. It is global too, so it is cleared after the window has closed.
    StokSeciciKur([](QWidget*, const StokSecimIstegi&) {
        StokSecimSonucu s;
        s.Sonuc = 1;
        s.Stsirano = 1;
        return s;
    });
    ScriptedMessages m;
    TFparametreler F;
    driveNextModal([&](QDialog*) {
        // The page is reached by counting from the end, and its title is checked next so that a
        // change in the tabs shows up here.
        F.Sayfalar->setCurrentIndex(F.Sayfalar->count() - 2); // "Değerleme"
        EXPECT_EQ(F.Sayfalar->tabText(F.Sayfalar->currentIndex()), QStringLiteral("Değerleme"));
        child<QToolButton>(&F, QStringLiteral("DegacikstokSec"))->click();
        F.Alan(QStringLiteral("Degkdvoran"))->setFocus();
        typeText(QStringLiteral("20"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(F.exec(), 1);
    StokSeciciKur({});
    ProgramAyarlari = ayarlar; // as the other tests expect them
    EkranRenkleri = renkler;
    DovizliCalisma = dovizli;

    const DegerFaturaAyarlari a = DegerFaturaAyarlariOku(db());
    EXPECT_EQ(DegerAciklamaKartiOku(db(), a.Acikstok).Stokkod, QStringLiteral("EKSP"));
    EXPECT_DOUBLE_EQ(a.Kdvorani, 20);
    EXPECT_DOUBLE_EQ(a.Tapuharci, 150); // what the window did not touch stays
    addFile(1, QStringLiteral("R-001"), 1000);
    FaturalanacakDosyalariDoldur(db(), 1);
    // The single file gives a chosen total of 1000, and 20 % of it is 200; the fixture's old rate
    // of 18 would give 180.
    FaturaSatirlariHazirla(db(), DegerFaturaDuzeni::TekSatir, SecilenToplamHesapla(db()).Secilen,
                           a.Tapuharci);
    EXPECT_DOUBLE_EQ(FaturaSatirlariHesapla(db(), a.Kdvorani).Kdv, 200);
}

ORMO_COMPANY_BACKENDS(AppraisalParameters);

} // namespace
