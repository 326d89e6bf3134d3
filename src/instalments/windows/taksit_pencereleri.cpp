/*
 * Registers the instalment windows with the shell's window registry, each under its class name
 * with a lambda that builds it. The customer list needs no record. The others come with a query
 * whose column names are the keys their lambda reads from the map, so a column renamed in a query
 * must be renamed in the lambda too. Each lambda hands its window the keys before returning it,
 * because the windows load their data from them afterwards.
 */
#include "instalments/windows/taksit_pencereleri.h"

#include "instalments/windows/tfmusfatyazhaz.h"
#include "instalments/windows/tfmussenbas.h"
#include "instalments/windows/tfmusshowsoz.h"
#include "instalments/windows/tfmustakduz.h"
#include "instalments/windows/tfmustaksaydeg.h"
#include "instalments/windows/tfmustaksits.h"
#include "instalments/windows/tfmusteriler.h"
#include "shell/mainform/window_registry.h"

namespace ormo::instalments {

namespace {

// A key absent from the map, or present with a null value, gives 0, which the lambdas pass on as
// "no record".
int alan(const QVariantMap& k, const char* ad) {
    return k.value(QLatin1String(ad)).toInt();
}

} // namespace

void registerWindows() {
    PencereKaydet(QStringLiteral("TFMusteriler"), [](QWidget* p) { return new TFMusteriler(p); });
    // The windows over one customer, over the customer with the most instalments: the status,
    // the notes to print, the open instalments spread again.
    const QString enCokTaksitli = QStringLiteral(
        "SELECT Musteri FROM Taksits GROUP BY Musteri ORDER BY COUNT(*) DESC LIMIT 1");
    KayitPenceresiKaydet(
        QStringLiteral("TFMustaksits"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFMustaksits(p);
            // The row carries only the customer's key, so the code and the name are handed over
            // empty.
            F->MusteriAta(alan(k, "Musteri"), {}, {});
            return F;
        },
        enCokTaksitli);
    KayitPenceresiKaydet(
        QStringLiteral("TFMussenbas"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFMussenbas(p);
            F->MusteriAta(alan(k, "Musteri"), {}, {});
            return F;
        },
        enCokTaksitli);
    KayitPenceresiKaydet(
        QStringLiteral("TFMustaksaydeg"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFMustaksaydeg(p);
            // This window takes its customer through a public field, which is set before the
            // window is returned.
            F->Musteri = alan(k, "Musteri");
            return F;
        },
        enCokTaksitli);
    // The windows over one contract, over the contract with the most instalments: its view and
    // its invoice.
    const QString enCokTaksitliSozlesme =
        QStringLiteral("SELECT Sozlesme, Musteri FROM Taksits GROUP BY Sozlesme, Musteri ORDER BY "
                       "COUNT(*) DESC LIMIT 1");
    KayitPenceresiKaydet(
        QStringLiteral("TFMusshowsoz"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFMusshowsoz(p);
            // With no contract found the window is returned without Goster being called.
            if (alan(k, "Sozlesme") != 0)
                F->Goster(alan(k, "Sozlesme"));
            return F;
        },
        enCokTaksitliSozlesme);
    KayitPenceresiKaydet(
        QStringLiteral("TFMusfatyazhaz"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFMusfatyazhaz(p);
            F->Sozlesme = alan(k, "Sozlesme");
            F->Musteri = alan(k, "Musteri");
            return F;
        },
        enCokTaksitliSozlesme);
    // One open instalment's edit, over the latest.
    KayitPenceresiKaydet(
        QStringLiteral("TFMustakduz"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TFMustakduz(p);
            // MAX over no rows still gives one row holding null, so with no open instalment Sirano
            // becomes 0.
            F->Sirano = alan(k, "Sirano");
            return F;
        },
        QStringLiteral("SELECT MAX(Sirano) AS Sirano FROM Taksits WHERE Tahmik = 0"));
}

} // namespace ormo::instalments
