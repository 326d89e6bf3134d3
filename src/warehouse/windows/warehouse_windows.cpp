#include "warehouse/windows/warehouse_windows.h"

#include "platform/db/query.h"
#include "platform/ui/window_hooks.h"
#include "reporting/genel_durum.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/shell_hooks.h"
#include "stock/windows/stok_pencereleri.h"
#include "warehouse/envanter.h"
#include "warehouse/windows/tfdepofis.h"
#include "warehouse/windows/tfrecete.h"
#include "warehouse/windows/tfrecetemaliyet.h"
#include "warehouse/windows/tfsayimgirisi.h"
#include "warehouse/windows/tfstanaliz.h"
#include "warehouse/windows/tfuremirnew.h"
#include "warehouse/windows/tfuretemirleri.h"
#include "warehouse/windows/tfuretemirstdegis.h"
#include "warehouse/windows/trdepofis.h"
#include "warehouse/windows/trenvanter.h"
#include "warehouse/windows/trstharrap.h"
#include "warehouse/windows/trstkarrap.h"
#include "warehouse/windows/trstokhartop.h"
#include "warehouse/windows/trstokkart.h"
#include "warehouse/windows/truremri.h"

namespace ormo::warehouse {

void registerWindows() {
    // The general status's stock value by FIFO or LIFO: prices as stored, every group, the count
    // movements left out.
    EnvanterHesaplayiciKur([](ormo::db::Connection& c, int Yontem,
                              const QDate& Tarih) { EnvanterHesapla(c, 0, Yontem, 0, Tarih, 0); },
                           EnvanterTablolariniBosalt);
    PencereKaydet(QStringLiteral("TFdepofis"), [](QWidget* p) { return new TFdepofis(p); });
    PencereKaydet(QStringLiteral("TFRecete"), [](QWidget* p) { return new TFRecete(p); });
    PencereKaydet(QStringLiteral("TFSayimgirisi"), [](QWidget* p) { return new TFSayimgirisi(p); });
    PencereKaydet(QStringLiteral("TRStokkart"), [](QWidget* p) { return new TRStokkart(p); });
    PencereKaydet(QStringLiteral("TRStharrap"), [](QWidget* p) { return new TRStharrap(p); });
    PencereKaydet(QStringLiteral("TRStokhartop"), [](QWidget* p) { return new TRStokhartop(p); });
    PencereKaydet(QStringLiteral("TRDepofis"), [](QWidget* p) { return new TRDepofis(p); });
    PencereKaydet(QStringLiteral("TRUremri"), [](QWidget* p) { return new TRUremri(p); });
    // The analysis card of the card list and the picker, shown modally; for the walks over the
    // registry over the card with the most movements.
    StokPenceresiKur(QStringLiteral("TFStanaliz"), [](QWidget* p, int Stsirano) {
        TFStanaliz F(p);
        F.KartAta(Stsirano);
        F.exec();
    });
    KayitPenceresiKaydet(
        QStringLiteral("TFStanaliz"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFStanaliz(p);
            F->KartAta(k.value(QStringLiteral("Stsirano")).toInt());
            return F;
        },
        QStringLiteral(
            "SELECT Stsirano FROM Stokhar GROUP BY Stsirano ORDER BY COUNT(*) DESC LIMIT 1"));
    PencereKaydet(QStringLiteral("TREnvanter"), [](QWidget* p) { return new TREnvanter(p); });
    PencereKaydet(QStringLiteral("TRStkarrap"), [](QWidget* p) { return new TRStkarrap(p); });
    // The cost listing of one recipe, over the recipe with the most lines.
    KayitPenceresiKaydet(
        QStringLiteral("TFRecetemaliyet"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFRecetemaliyet(p);
            F->Sirano = k.value(QStringLiteral("USirano")).toInt();
            return F;
        },
        QStringLiteral(
            "SELECT USirano FROM Uretsat GROUP BY USirano ORDER BY COUNT(*) DESC LIMIT 1"));
    PencereKaydet(QStringLiteral("TFUretemirleri"),
                  [](QWidget* p) { return new TFUretemirleri(p); });
    // The work-order dialog (inspecting) and the product swap, over the order with the most
    // lines.
    const QString enCokSatirli = QStringLiteral(
        "SELECT Urembasno FROM Urfsat GROUP BY Urembasno ORDER BY COUNT(*) DESC LIMIT 1");
    KayitPenceresiKaydet(
        QStringLiteral("TFUremirnew"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFUremirnew(p);
            ormo::db::Query q(ormo::ui::shellHooks().database());
            UrfbasTemizle(F->Kayit);
            UrfbasOku(k.value(QStringLiteral("Urembasno")).toInt(), q, F->Kayit);
            F->Kayit.Kayitmodu = 4;
            return F;
        },
        enCokSatirli);
    KayitPenceresiKaydet(
        QStringLiteral("TFUretemirstdegis"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFUretemirstdegis(p);
            F->Sirano = k.value(QStringLiteral("Urembasno")).toInt();
            return F;
        },
        enCokSatirli);
    // The import of a terminal file into the count sheet, opened by the count window: over the
    // settings row, for the walks over the registry.
    KayitPenceresiKaydet(
        QStringLiteral("TFSayimbilaktar"),
        [](QWidget* p, const QVariantMap&) { return new TFSayimbilaktar(1, p); },
        QStringLiteral("SELECT Barkodbasi FROM Params"));
}

} // namespace ormo::warehouse
