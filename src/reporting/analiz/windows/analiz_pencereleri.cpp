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

// The card with the most movements, where the walks over the registry meet these windows.
const QString kEnKalabalikStok =
    QStringLiteral("SELECT Stsirano FROM Stokhar GROUP BY Stsirano ORDER BY COUNT(*) DESC LIMIT 1");

// A window over one card of a kind, shown modally and freed.
template <class Pencere> void kartPenceresiAc(QWidget* p, int Tur, int Sirano) {
    Pencere F(p);
    F.KartAta(Tur, Sirano);
    F.exec();
}

// The same for the walks over the registry: over the stock card with the most movements.
template <class Pencere> void stokPenceresiKaydet(const QString& Sinif, int Tur) {
    KayitPenceresiKaydet(
        Sinif,
        [Tur](QWidget* p, const QVariantMap& k) {
            auto* F = new Pencere(p);
            F->KartAta(Tur, k.value(QStringLiteral("Stsirano")).toInt());
            return F;
        },
        kEnKalabalikStok);
}

} // namespace

namespace ormo::reporting {

void registerAnalysisWindows() {
    PencereKaydet(QStringLiteral("TRYonetici"), [](QWidget* p) { return new TRYonetici(p); });
    PencereKaydet(QStringLiteral("TREnanalizleri"),
                  [](QWidget* p) { return new TREnanalizleri(p); });
    stokPenceresiKaydet<TFStaylikdur>(QStringLiteral("TFStaylikdur"), 1);
    stokPenceresiKaydet<TRGrafik>(QStringLiteral("TRGrafik"), 2);
    StokPenceresiKur(QStringLiteral("TFStaylikdur"), [](QWidget* p, int Stsirano) {
        kartPenceresiAc<TFStaylikdur>(p, 1, Stsirano);
    });
    CariPenceresiKur(QStringLiteral("TFStaylikdur"), [](QWidget* p, int Crsirano) {
        kartPenceresiAc<TFStaylikdur>(p, 2, Crsirano);
    });
    BankaPenceresiKur(QStringLiteral("TFStaylikdur"),
                      [](QWidget* p, int Sirano) { kartPenceresiAc<TFStaylikdur>(p, 3, Sirano); });
    StokPenceresiKur(QStringLiteral("TRGrafik"),
                     [](QWidget* p, int Stsirano) { kartPenceresiAc<TRGrafik>(p, 2, Stsirano); });
    CariPenceresiKur(QStringLiteral("TRGrafik"),
                     [](QWidget* p, int Crsirano) { kartPenceresiAc<TRGrafik>(p, 1, Crsirano); });
}

} // namespace ormo::reporting
