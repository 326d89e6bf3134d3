/*
 * Feeds the printed account statement and writes its export files. The statement rows are read
 * into a data set, either the first few at once or all of them by slices, and set on the report
 * beside the header row and the balance in words. PDF export prints the prepared report, while
 * Excel, HTML and Word get a new table built from the rows, with the running balance computed on
 * the way. The type numbers 1 to 4 must keep the same meaning in the extension and in the export.
 */
#include "accounts/windows/ekstre_rapor.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/report_data/export.h"
#include "platform/report_data/report_error.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/result_grid.h"
#include "shell/util/numbers_text_dates.h"

#include <cmath>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

const QString kParametreler = QStringLiteral("RaporParams");

// One list serves both readings, the statement rows and the header row.
const QStringList kTarihSutunlari = {
    QStringLiteral("Tarih"), QStringLiteral("Vade"), QStringLiteral("RaporTarihi"),
    QStringLiteral("BaslangicTarihi"), QStringLiteral("BitisTarihi")};

ormo::report::DataSet okuVeriKumesi(Connection& c, const QString& sql) {
    Query q(c, sql);
    q.open();
    return ormo::report::DataSet::fromQuery(q, kTarihSutunlari);
}

} // namespace

// A negative Satir counts as 0 and gives every row.
ormo::report::DataSet EkstreSatirlari(Connection& Sirket, int Satir) {
    if (Satir > 0)
        return okuVeriKumesi(Sirket, EkstreSatirSorgusu(Sirket, Satir));
    // Every row of a statement of many movements: a slice at a time as they are reached.
    return ormo::reporting::orderedRows(Sirket, EkstreSatirSecimi(Sirket),
                                        QStringLiteral("ORDER BY ") + EkstreSatirSirasi(),
                                        QStringLiteral("Sirano"), {}, kTarihSutunlari);
}

void EkstreRaporVerileri(ormo::report::Report& Rapor, Connection& Sirket,
                         const EkstreBakiyesi& Bakiye, int Satir) {
    EkstreRaporVerileri(Rapor, Sirket, Bakiye, EkstreSatirlari(Sirket, Satir));
}

// The header row is read during this call, so RaporParams must be filled before it. The rows come
// from the caller, who can pass the same set to EkstreDisaAktar.
void EkstreRaporVerileri(ormo::report::Report& Rapor, Connection& Sirket,
                         const EkstreBakiyesi& Bakiye, const ormo::report::DataSet& Satirlar) {
    Rapor.setDataSet(QStringLiteral("Raporveritabani"), Satirlar);
    Rapor.setDataSet(
        QStringLiteral("ParametreVeritabani"),
        okuVeriKumesi(Sirket, QStringLiteral("SELECT * FROM ") + Sirket.work(kParametreler)));
    Rapor.setVariable(QStringLiteral("BakiyeYazisi"), Bakiye.Bakiyeyazi);
}

std::vector<EkstreSablonu> EkstreSablonlari(Connection& Genel) {
    Query q(Genel, QStringLiteral("SELECT Raporadi, Rapacik FROM Rapor2 WHERE Doviz = 0 ORDER BY "
                                  "Sirano"));
    q.open();
    std::vector<EkstreSablonu> out;
    for (; !q.eof(); q.next())
        out.push_back({q.asText(QStringLiteral("Raporadi")), q.asText(QStringLiteral("Rapacik"))});
    return out;
}

QString EkstreSablonYolu(const QString& Raporadi) {
    return RaporDosyaYolu(Raporadi);
}

// An unknown type gives an empty string here, while EkstreDisaAktar throws for it.
QString EkstreAktarimUzantisi(int Tur) {
    switch (Tur) {
    case 1:
        return ormo::report::extensionFor(ormo::report::ExportFormat::Xlsx);
    case 2:
        return QStringLiteral(".pdf");
    case 3:
        return ormo::report::extensionFor(ormo::report::ExportFormat::Html);
    case 4:
        return ormo::report::extensionFor(ormo::report::ExportFormat::Rtf);
    default:
        return {};
    }
}

QString EkstreAktarimDosyaAdi(const QString& Unvan, int Tur) {
    // The title is cut before the prefix and the extension are added, so a long title cannot cost
    // the file its extension.
    QString ad = ormo::report::sanitizedFileName(QStringLiteral("Ekstre_") + Unvan.left(20));
    return ad + EkstreAktarimUzantisi(Tur);
}

ormo::report::ExportNotes EkstreDisaAktar(int Tur, const QString& Yol,
                                          const ormo::report::PageSource& Rapor,
                                          const ormo::report::DataSet& Satirlar,
                                          const EkstreCarisi& Cari, const QDate& Bastar,
                                          const QDate& Bittar) {
    // PDF needs only the prepared report: rows, account and period stay unused, and the notes come
    // back empty.
    if (Tur == 2) {
        ormo::report::writePdf(Rapor, Yol);
        return {};
    }
    // Stops before any file is written, and lets the choice of format below take whatever is
    // neither 1 nor 3 as Word.
    if (Tur != 1 && Tur != 3 && Tur != 4)
        throw ormo::report::ReportError(QStringLiteral("Tanımsız aktarım türü."));
    ormo::report::DataSet d({QStringLiteral("Tarih"), QStringLiteral("Tip"),
                             QStringLiteral("Evrak No"), QStringLiteral("Fiş No"),
                             QStringLiteral("Açıklama"), QStringLiteral("Vade"),
                             QStringLiteral("Borç"), QStringLiteral("Alacak"),
                             QStringLiteral("Bakiye"), QStringLiteral("B/A")});
    for (const char* tarih : {"Tarih", "Vade"})
        d.setKind(QString::fromLatin1(tarih), ormo::report::ColumnKind::Date);
    // "Borç" holds a letter outside ASCII, so the names are decoded as UTF-8; read as Latin-1 it
    // would become two characters and no longer match the column name.
    for (const char* sayi : {"Borç", "Alacak", "Bakiye"})
        d.setKind(QString::fromUtf8(sayi), ormo::report::ColumnKind::Number);
    double bakiye = 0;
    for (int r = 0; r < Satirlar.rowCount(); ++r) {
        const double giren = Satirlar.value(r, QStringLiteral("Giren")).toDouble();
        const double cikan = Satirlar.value(r, QStringLiteral("Cikan")).toDouble();
        // Rows must come in statement order, since each balance builds on the one before. Giren
        // 100 gives 100 with "A"; a next row with Cikan 150 gives -50, written as 50 with "B"; a
        // balance of 0 leaves the mark empty.
        bakiye = Yuvarla(2, bakiye + giren - cikan);
        // The values follow the order of the column names above: Cikan fills Borç and Giren fills
        // Alacak.
        d.addRow({Satirlar.rawValue(r, Satirlar.columnIndex(QStringLiteral("Tarih"))),
                  Satirlar.value(r, QStringLiteral("Fistip")),
                  Satirlar.value(r, QStringLiteral("Karsievrak")),
                  Satirlar.value(r, QStringLiteral("Fisno")),
                  Satirlar.value(r, QStringLiteral("Aciklama")),
                  Satirlar.rawValue(r, Satirlar.columnIndex(QStringLiteral("Vade"))), cikan, giren,
                  std::abs(bakiye),
                  bakiye > 0   ? QStringLiteral("A")
                  : bakiye < 0 ? QStringLiteral("B")
                               : QString()});
    }
    ormo::report::ExportOptions o;
    o.title = QStringLiteral("Cari Hesap Ekstresi - %1 %2 (%3 - %4)")
                  .arg(Cari.Carikod, Cari.Unvan, ormo::shortDateText(Bastar),
                       ormo::shortDateText(Bittar));
    o.sheetName = QStringLiteral("Ekstre");
    const ormo::report::ExportFormat f = Tur == 1   ? ormo::report::ExportFormat::Xlsx
                                         : Tur == 3 ? ormo::report::ExportFormat::Html
                                                    : ormo::report::ExportFormat::Rtf;
    return ormo::report::exportDataSet(d, f, Yol, o);
}
