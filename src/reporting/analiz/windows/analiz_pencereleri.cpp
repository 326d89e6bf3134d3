#include "reporting/analiz/windows/analiz_pencereleri.h"

#include "accounts/windows/cari_pencereleri.h"
#include "cashbank/windows/banka_pencereleri.h"
#include "reporting/analiz/windows/tfstaylikdur.h"
#include "reporting/analiz/windows/trenanalizleri.h"
#include "reporting/analiz/windows/trgrafik.h"
#include "reporting/analiz/windows/tryonetici.h"
#include "shell/mainform/window_registry.h"
#include "stock/windows/stok_pencereleri.h"

#include <QVariantMap>

namespace {

void aylikDurum(QWidget* p, int Tur, int Sirano) {
    TFStaylikdur F(p);
    F.KartAta(Tur, Sirano);
    F.exec();
}

void grafik(QWidget* p, int Tur, int Sirano) {
    TRGrafik F(p);
    F.KartAta(Tur, Sirano);
    F.exec();
}

// The card with the most movements, where the walks over the registry meet these windows.
const QString kEnKalabalikStok =
    QStringLiteral("SELECT Stsirano FROM Stokhar GROUP BY Stsirano ORDER BY COUNT(*) DESC LIMIT 1");

} // namespace

namespace ormo::reporting {

void registerAnalysisWindows() {
    PencereKaydet(QStringLiteral("TRYonetici"), [](QWidget* p) { return new TRYonetici(p); });
    PencereKaydet(QStringLiteral("TREnanalizleri"),
                  [](QWidget* p) { return new TREnanalizleri(p); });
    KayitPenceresiKaydet(
        QStringLiteral("TFStaylikdur"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFStaylikdur(p);
            F->KartAta(1, k.value(QStringLiteral("Stsirano")).toInt());
            return F;
        },
        kEnKalabalikStok);
    KayitPenceresiKaydet(
        QStringLiteral("TRGrafik"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TRGrafik(p);
            F->KartAta(2, k.value(QStringLiteral("Stsirano")).toInt());
            return F;
        },
        kEnKalabalikStok);
    StokPenceresiKur(QStringLiteral("TFStaylikdur"),
                     [](QWidget* p, int Stsirano) { aylikDurum(p, 1, Stsirano); });
    CariPenceresiKur(QStringLiteral("TFStaylikdur"),
                     [](QWidget* p, int Crsirano) { aylikDurum(p, 2, Crsirano); });
    BankaPenceresiKur(QStringLiteral("TFStaylikdur"),
                      [](QWidget* p, int Sirano) { aylikDurum(p, 3, Sirano); });
    StokPenceresiKur(QStringLiteral("TRGrafik"),
                     [](QWidget* p, int Stsirano) { grafik(p, 2, Stsirano); });
    CariPenceresiKur(QStringLiteral("TRGrafik"),
                     [](QWidget* p, int Crsirano) { grafik(p, 1, Crsirano); });
}

} // namespace ormo::reporting
