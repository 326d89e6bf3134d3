#pragma once

#include "accounts/cari_ekstre.h"
#include "accounts/ekstre_parametreleri.h"
#include "platform/report_data/data_set.h"
#include "platform/report_data/export.h"

#include <QString>
#include <vector>

namespace ormo::db {
class Connection;
}
namespace ormo::report {
class Report;
class PageSource;
} // namespace ormo::report

// The printed statement: its layouts (catalogue Rapor2 of the general database, files in
// "Raporlar"), the data the layouts read and the exports. The header row RaporParams is
// written by accounts/ekstre_parametreleri.h.

// The two data sets the layouts read: "Raporveritabani" (the statement rows in their order) and
// "ParametreVeritabani" (the header row), and the balance in words in full as BakiyeYazisi.
// `Satir` limits the rows to the first ones (0: every row).
void EkstreRaporVerileri(ormo::report::Report& Rapor, ormo::db::Connection& Sirket,
                         const EkstreBakiyesi& Bakiye, int Satir = 0);
// The statement rows in their order: the first Satir of them read at once, or (0) every row,
// read a slice at a time as they are reached.
ormo::report::DataSet EkstreSatirlari(ormo::db::Connection& Sirket, int Satir = 0);
// The data sets of the layouts as EkstreRaporVerileri gives them, over rows read already.
void EkstreRaporVerileri(ormo::report::Report& Rapor, ormo::db::Connection& Sirket,
                         const EkstreBakiyesi& Bakiye, const ormo::report::DataSet& Satirlar);

struct EkstreSablonu {
    QString Raporadi; // the layout's file name without folder and extension
    QString Rapacik;  // what the choice shows
};
// The catalogue rows offered for the statement (Doviz 0), in their order.
std::vector<EkstreSablonu> EkstreSablonlari(ormo::db::Connection& Genel);
// "Raporlar/" + name + the layout extension; empty for a name that is not a plain file name.
QString EkstreSablonYolu(const QString& Raporadi);

// Exports: 1 Excel, 2 PDF, 3 HTML, 4 Word (a document Word opens).
QString EkstreAktarimUzantisi(int Tur);
// "Ekstre_" + the first 20 characters of the title + the extension, safe as a file name.
QString EkstreAktarimDosyaAdi(const QString& Unvan, int Tur);
// The PDF is the prepared report page for page; the others carry the statement rows with their
// running balance under a heading of the account and the period; what the file could not hold
// as it is comes back in the notes. Throws ReportError.
ormo::report::ExportNotes EkstreDisaAktar(int Tur, const QString& Yol,
                                          const ormo::report::PageSource& Rapor,
                                          const ormo::report::DataSet& Satirlar,
                                          const EkstreCarisi& Cari, const QDate& Bastar,
                                          const QDate& Bittar);
