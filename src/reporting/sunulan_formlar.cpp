/*
 * Sets up the printed document forms from templates: first the form types, then a file and a Forms
 * row for each kind in kFormlar that has no row, then the documents that have a file only. The
 * rows share one transaction committed at the very end, so an exception on the way leaves it
 * uncommitted, while files already written stay.
 */
#include "reporting/sunulan_formlar.h"

#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "reporting/formlar.h"
#include "reporting/sunulan_sablonlar.h"

#include <QDir>
#include <stdexcept>

namespace {

struct SunulanForm {
    int Formtip;
    const char* Formkod;
    const char* Formadi; // UTF-8
    const char* Sablon;
};

// Formkod serves twice, as the row's code and as the file name: kind 7 writes "Bankafisi.rep" from
// the template "Banfis.tep".
const SunulanForm kFormlar[] = {
    {1, "Fatura", "Fatura", "OrmoFatura.tep"},
    {7, "Bankafisi", "Banka Fişi", "Banfis.tep"},
    {6, "Ormoirs", "İrsaliye", "Ormoirs.tep"},
    {8, "Siparis", "Sipariş", "Siparis.tep"},
};

// The documents a window prints by their file name alone, in no form list: the file in
// "Raporlar" and its template.
const std::pair<const char*, const char*> kBelgeler[] = {
    {"Taksitfat.rep", "Taksitfat.tep"},
    {"Possat.rep", "Possat.tep"},
    {"Barkod.rep", "Barkod.tep"},
};

} // namespace

void SunulanFormlariKur(ormo::db::Connection& Genel, const QString& ProgramKlasoru) {
    const QDir raporlar(QDir(ProgramKlasoru).filePath(QStringLiteral("Raporlar")));
    ormo::db::Transaction t(Genel);
    FormTipleriniHazirla(Genel);
    for (const SunulanForm& f : kFormlar) {
        // One row of the kind is enough to skip it, whatever its code, so neither the file nor the
        // row is touched then.
        if (Genel
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Forms WHERE Formtip = :Tip"),
                        {{QStringLiteral("Tip"), f.Formtip}})
                .toInt() > 0)
            continue;
        const QString kod = QString::fromLatin1(f.Formkod);
        // The file goes before the row, so no row is written for a document that could not be
        // made.
        if (!SunulanSablonuYaz(QString::fromLatin1(f.Sablon),
                               raporlar.filePath(kod + QStringLiteral(".rep"))))
            throw std::runtime_error("cannot write a shipped document form");
        FormKaydi k;
        FormTemizle(k);
        k.Mod = 1;
        k.Formtip = f.Formtip;
        k.Formkod = kod;
        k.Formadi = QString::fromUtf8(f.Formadi);
        FormYaz(Genel, k);
    }
    // These have no row to test, so the call is made on every run.
    for (const auto& [dosya, sablon] : kBelgeler)
        if (!SunulanSablonuYaz(QString::fromLatin1(sablon),
                               raporlar.filePath(QLatin1String(dosya))))
            throw std::runtime_error("cannot write a shipped document");
    t.commit();
}
