// The customer status window's prints: the customer report (kind 89), the contract (kind 126),
// the remaining instalments ("RMuskal"), each with the customer's variables and data sets, the
// promissory notes and the invoice of a sale with stock lines.

#include "instalments/musteri_durumu.h"
#include "instalments/sozlesme_kayitlari.h"
#include "instalments/windows/tfmusfatyazhaz.h"
#include "instalments/windows/tfmussenbas.h"
#include "instalments/windows/tfmustaksits.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/window_hooks.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/rapor_yukle.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/lookups_rates.h"

#include <QFile>
#include <QLabel>

namespace {

// Handed to DataSet::fromQuery with every query here, though a query need not have all four
// columns: the instalment queries select only Vade and Tahtarih.
const QStringList kTarihler = {QStringLiteral("Tarih"), QStringLiteral("Vade"),
                               QStringLiteral("Tahtarih"), QStringLiteral("Pestarih")};

QString yaziyla(double Tutar) {
    return YaziyaCevir(QString(), QString(), Tutar);
}

// The customer's instalments, all or those with something left to collect, by due date.
QString taksitlerSql(bool Kalanlar) {
    // With Kalanlar set, an instalment of 100 with 40 collected stays in with Kalan 60, and one
    // with all 100 collected drops out. Sirano keeps instalments of the same due date in a fixed
    // order.
    return QStringLiteral("SELECT Taksits.Sirano, Taksits.Vade, Taksits.Aciklama AS Aciklama, 0 "
                          "AS Aldigi, Taksits.Miktar AS Taksit, Taksits.Tahmik AS Odedigi, "
                          "Taksits.Miktar - Taksits.Tahmik AS Kalan, Taksits.Tahtarih AS "
                          "Tahtarih FROM Taksits WHERE ") +
           (Kalanlar ? QStringLiteral("Taksits.Miktar - Taksits.Tahmik > 0 AND ") : QString()) +
           QStringLiteral("Taksits.Musteri = :Musteri ORDER BY Vade, Sirano");
}

} // namespace

// Much of what is filled in depends on the row selected in the list, so the same report changes
// with the selection. Both ways out return true; a failing query shows itself only through the
// database layer.
bool TFMustaksits::RaporHazirla(ormo::report::Report& Rapor, int Tur) {
    ormo::db::Connection& c = hooks().database();
    const QVariantMap musteri{{QStringLiteral("Musteri"), musteri_}};
    // Runs one SELECT into a data set. The keys of Degerler have to match the named parameters in
    // Sql.
    const auto veri = [&](const QString& Sql, const QVariantMap& Degerler) {
        ormo::db::Query q(c, Sql);
        for (auto it = Degerler.begin(); it != Degerler.end(); ++it)
            q.bind(it.key(), it.value());
        q.open();
        return ormo::report::DataSet::fromQuery(q, kTarihler);
    };
    // Runs before the inserts below, so that the window's own values win over an entry of the same
    // name.
    RaporDegiskenAta();
    QVariantMap& v = ormo::report::globalVariables();
    // The current row is read only when there is one; an empty list prints a collected amount of
    // 0.
    const double tahsil = isEmpty() ? 0 : currentValue(QStringLiteral("Odedigi")).toDouble();
    v.insert(QStringLiteral("Kod"), LKod->text());
    v.insert(QStringLiteral("Isım"), LAd->text());
    v.insert(QStringLiteral("Bakiye"), bakiye_);
    v.insert(QStringLiteral("Tahmiktar"), tahsil);
    v.insert(QStringLiteral("Bakyaziyla"), yaziyla(bakiye_));
    v.insert(QStringLiteral("Tahyaziyla"), yaziyla(tahsil));
    // The remaining instalments need only this data set, so kind 0 leaves before the contract
    // variables and the other queries.
    if (Tur == 0) {
        Rapor.setDataSet(QStringLiteral("frKalanTaksit"), veri(taksitlerSql(true), musteri));
        return true;
    }
    const int satirTuru = isEmpty() ? 0 : currentValue(QStringLiteral("Tur")).toInt();
    const bool sozlesme = satirTuru == TaksitliStokluSatis || satirTuru == PesinStokluSatis;
    // For a contract row Aldigi is the contract's amount, and the collected amount read above
    // serves as its down payment.
    if (sozlesme) {
        const double tutar = currentValue(QStringLiteral("Aldigi")).toDouble();
        v.insert(QStringLiteral("SozlesmeTutar"), tutar);
        v.insert(QStringLiteral("SozlesmeTutarYaziyla"), yaziyla(tutar));
        v.insert(QStringLiteral("SozlesmePesinat"), tahsil);
        // Kind 89 gets the contract's amounts without this date; only the contract print sets it.
        if (Tur == kSozlesmeRaporu)
            v.insert(QStringLiteral("SozlesmeTarihi"), currentValue(QStringLiteral("Tarih")));
    }
    Rapor.setDataSet(
        QStringLiteral("frDbRapor"),
        veri(MusteriHareketleriSql() + QStringLiteral(" ORDER BY Tarih, Tur, Sirano"), musteri));
    // The current contract's lines; no line for any other row.
    Rapor.setDataSet(
        QStringLiteral("frDbSozsatir"),
        veri(QStringLiteral("SELECT Sozsatir.*, Stokkart.Stokkod, Stokkart.Stokadi, "
                            "Stokkart.Barkod, Stokkart.Birim FROM Sozsatir LEFT JOIN Stokkart ON "
                            "Sozsatir.Stsirano = Stokkart.Stsirano WHERE Sozsatir.Sozno = :Sozno "
                            "ORDER BY Sozsatir.Sirano"),
             {{QStringLiteral("Sozno"), sozlesme ? currentValue(QStringLiteral("Sirano")) : 0}}));
    // A fully collected instalment appears in frTumtaksit but not in frKalanTaksit, so a layout
    // can show either list.
    Rapor.setDataSet(QStringLiteral("frTumtaksit"), veri(taksitlerSql(false), musteri));
    Rapor.setDataSet(QStringLiteral("frKalanTaksit"), veri(taksitlerSql(true), musteri));
    Rapor.setDataSet(
        QStringLiteral("frMusteri"),
        veri(QStringLiteral("SELECT Musteri.* FROM Musteri WHERE Sirano = :Musteri"), musteri));
    return true;
}

void TFMustaksits::RaporYazdir(int Tur, bool Tasarla) {
    ormo::report::Report rapor;
    // The layout is loaded first; if that fails, RaporHazirla does not run and the shared report
    // variables stay untouched. Tur selects both the catalogue entry and the data.
    if (!KatalogdanRaporYukle(this, Tur, rapor) || !RaporHazirla(rapor, Tur))
        return;
    RaporuAc(rapor, Tasarla, this);
}

// Uses one fixed layout file instead of a choice from the catalogue, and opens it for preview
// only.
void TFMustaksits::KalanTaksitleriYazdir() {
    const QString dosya = RaporDosyaYolu(QStringLiteral("RMuskal"));
    // An empty path and a file that is not on disk end in the same warning.
    if (dosya.isEmpty() || !QFile::exists(dosya)) {
        hooks().warn(dosya + QStringLiteral("Dosyası Bulunamadı !.."), 10001);
        return;
    }
    ormo::report::Report rapor;
    if (RaporDosyasiniYukle(rapor, dosya) && RaporHazirla(rapor, 0))
        RaporuAc(rapor, false, this);
}

// The customer has to be set before exec(), which returns only when the dialog closes.
void TFMustaksits::SenetYazdir() {
    TFMussenbas F(this);
    F.MusteriAta(musteri_, LKod->text(), LAd->text());
    F.exec();
}

// Expects the current row to be a sale with stock lines: its Sirano is passed on as the contract
// number without a look at Tur, and Sirano alone does not tell the kinds of row apart.
void TFMustaksits::FaturaYazdir() {
    TFMusfatyazhaz F(this);
    F.Sozlesme = currentValue(QStringLiteral("Sirano")).toInt();
    F.Musteri = musteri_;
    F.LKod->setText(LKod->text());
    F.LAd->setText(LAd->text());
    F.exec();
}
