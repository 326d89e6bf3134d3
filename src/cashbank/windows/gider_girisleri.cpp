/*
 * Opens the dialogs for expense slips and expense invoices and reports what was saved. For slips
 * the dialog just fills the record and GenelGiderServisi saves it afterwards; invoices are
 * finished by their own dialog. The record is cleared or read before the dialog runs, and presets
 * come after the clearing, which would wipe them.
 */
#include "cashbank/windows/gider_girisleri.h"

#include "cashbank/genel_gider.h"
#include "cashbank/windows/tfgengidnew.h"
#include "cashbank/windows/tfgiderfatnew.h"
#include "platform/db/query.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QGroupBox>

namespace {

ormo::ui::WindowHooks& kancalar() {
    return ormo::ui::shellHooks();
}

} // namespace

QString GiderFisiYeni(QWidget* parent, int Tip, int Aracsira, int Kaynak, int Kaynaksira) {
    TFGengidnew F(parent);
    GenelgidTemizle(F.Kayit);
    F.Mod = 1;
    F.Kayit.Fistip = Tip;
    // A slip of kind 1 starts with the default cash box, any other kind with none.
    F.Kayit.Kasasira = Tip == 1 ? ProgramAyarlari.Defkasa : 0;
    F.Kayit.Aracsira = Aracsira;
    F.Kayit.Kaynak = Kaynak;
    F.Kayit.Kaynaksira = Kaynaksira;
    if (F.exec() != 1)
        return {};
    GenelGiderServisi(kancalar().database()).GenelGiderKaydet(F.Kayit, 1);
    // Read after the save, since a new entry's key is not known before it.
    return F.Kayit.Referans;
}

QString GiderFaturasiYeni(QWidget* parent, int Tip, int Aracsira, int Kaynak, int Kaynaksira) {
    TFGiderfatnew F(parent);
    GiderbasTemizle(F.Kayit);
    F.Kayit.Kayitmodu = 1;
    F.Kayit.Tip = Tip;
    F.Kayit.Aracsira = Aracsira;
    F.Kayit.Kaynak = Kaynak;
    F.Kayit.Kaynaksira = Kaynaksira;
    return F.exec() == 1 ? F.Kayit.Keyvalue : QString();
}

bool GiderFisiDuzelt(QWidget* parent, int Sirano, int Mod) {
    GenelGiderServisi s(kancalar().database());
    TFGengidnew F(parent);
    s.GenelGiderGetir(Sirano, F.Kayit);
    if (F.Kayit.Bulundu == -1) {
        kancalar().warn(QStringLiteral("Gidere Ait Bilgiler Bulunamadı !.."), 10001);
        return false;
    }
    F.Mod = Mod;
    // In view mode the result is false even when the dialog ends with 1, so nothing reaches the
    // service.
    if (F.exec() != 1 || Mod == 3)
        return false;
    // A copy (4) is saved with mode 1, as a new entry.
    s.GenelGiderKaydet(F.Kayit, Mod == 2 ? 2 : 1);
    return true;
}

bool GiderFaturasiDuzelt(QWidget* parent, int Sirano, int Mod) {
    TFGiderfatnew F(parent);
    ormo::db::Query q(kancalar().database());
    GiderbasOku(Sirano, q, F.Kayit);
    if (F.Kayit.Bulundu == -1) {
        kancalar().warn(QStringLiteral("Gider Faturasına Ait Bilgiler Bulunamadı !.."), 10001);
        return false;
    }
    F.Kayit.Kayitmodu = Mod;
    return F.exec() == 1;
}
