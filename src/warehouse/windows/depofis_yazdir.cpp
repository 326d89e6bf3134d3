/*
 * Prepares two printed documents and previews them. Each preparation loads its layout first and
 * sets parameters on it only if that worked; the delivery note also fills a work table and hands
 * its rows to the report as a data set. The caller owns the DocumentReport and passes it on to
 * DepofisBelgesiGoster only after a true result.
 */
#include "warehouse/windows/depofis_yazdir.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/report/document_report.h"
#include "platform/report_data/data_set.h"
#include "platform/report_data/report_error.h"
#include "reporting/sunulan_sablonlar.h"
#include "reporting/windows/form_belgesi.h"
#include "shell/util/amounts_in_words.h"
#include "warehouse/depo_irsaliyesi.h"

#include <cmath>

namespace {

// Drops the fraction before converting, so 1250.75 is written out as 1250.
QString yaziyla(double Tutar) {
    return QStringLiteral("Yalnız ") + YaziyaCevir(QString(), QString(), std::trunc(Tutar));
}

bool yukle(ormo::report::DocumentReport& Belge, const QString& Ad) {
    // The supplied layout has to be in place before BelgeYukle looks for it. Formkod is set after
    // FormTemizle so that the reset cannot overwrite it.
    SunulanSablonuKur(Ad + QStringLiteral(".rep"));
    FormKaydi form;
    FormTemizle(form);
    form.Formkod = Ad;
    return BelgeYukle(Belge, form);
}

} // namespace

bool DepofisBelgesiHazirla(ormo::report::DocumentReport& Belge, int Sirano, double Tutar) {
    if (!yukle(Belge, QStringLiteral("Depofis")))
        return false;
    Belge.setParameter(QStringLiteral("YAZIYLA"), yaziyla(Tutar));
    Belge.setParameter(QStringLiteral("DPHFISN"), QString::number(Sirano));
    return true;
}

bool DepoIrsaliyesiHazirla(ormo::db::Connection& Baglanti, ormo::report::DocumentReport& Belge,
                           int Depono) {
    ormo::db::Connection& c = Baglanti;
    const QString tablo = c.work(QStringLiteral("Dplasiyer"));
    // Fills the work table and returns its total, so it must run before the select below; the
    // table is filled even when the layout then fails to load.
    const double toplam = DepoIrsaliyesiDoldur(c, Depono);
    if (!yukle(Belge, QStringLiteral("Depoirs")))
        return false;
    // The rows as they were written, in the cards' code order; the line amount under a name of
    // its own, so that [Tutar] is the total.
    ormo::db::Query satirlar(c, QStringLiteral("SELECT Stsirano, Stokkod, Stokadi, Birim, Fiyat, "
                                               "Mevcut, Tutar AS Satirtutar FROM ") +
                                    tablo);
    satirlar.open();
    // The layout reaches these rows by the name frStok, so the name must match the one used there.
    Belge.report().setDataSet(QStringLiteral("frStok"), ormo::report::DataSet::fromQuery(satirlar));
    Belge.setParameter(QStringLiteral("Tutar"), ormo::numeric::groupedNumber(toplam, 0));
    Belge.setParameter(QStringLiteral("YAZIYLA"), yaziyla(toplam));
    ormo::db::Query d(c,
                      QStringLiteral("SELECT Depoadi, Adres1 FROM Depolar WHERE Sirano = :Sirano"));
    d.bind(QStringLiteral("Sirano"), Depono);
    d.open();
    // A warehouse that no longer exists prints with empty name and address, and the document is
    // still prepared.
    Belge.setParameter(QStringLiteral("ACIKLAMA1"),
                       d.eof() ? QString() : d.asText(QStringLiteral("Depoadi")));
    Belge.setParameter(QStringLiteral("ACIKLAMA2"),
                       d.eof() ? QString() : d.asText(QStringLiteral("Adres1")));
    return true;
}

void DepofisBelgesiGoster(ormo::report::DocumentReport& Belge, QWidget* Pencere) {
    Belge.setPreview(true);
    try {
        Belge.run(Pencere);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
    }
}
