/*
 * Writes report data to files whose format is chosen by a type index. The query route takes index
 * and target from the dialog, the table route gets them as arguments, and the grid route first
 * collects the visible columns of a view. All of them end in write, which shows the wait window
 * and turns a ReportError into a message and false. Two index scales are in use: for the first two
 * routes 0 to 3 are Excel, 4 HTML, 5 text and 6 to 8 dBase, while the grid has a table of its own.
 */
#include "reporting/windows/dosya_aktar.h"

#include "platform/report_data/export.h"
#include "platform/report_data/report_error.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/app_settings.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/tfbeklemesaj.h"

#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QUrl>
#include <functional>

using ormo::report::ExportFormat;

namespace {

// Writes behind the wait window and tells what the file could not hold as it is.
bool write(const std::function<ormo::report::ExportNotes()>& writer) {
    try {
        ormo::report::ExportNotes notes;
        {
            // The inner block ends the wait window's life before a warning opens. When the writer
            // throws, unwinding does the same before the error is shown.
            WaitWindow wait(QStringLiteral("Rapor Aktarılıyor ..."));
            notes = writer();
        }
        // Notes are no failure: the file has been written and the result stays true.
        if (const QString text = notes.text(); !text.isEmpty())
            UyariMesaj(text, 10001);
        return true;
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
        return false;
    }
}

bool write(const ormo::report::DataSet& data, ExportFormat format, const QString& path,
           const ormo::report::ExportOptions& options) {
    return write([&] { return ormo::report::exportDataSet(data, format, path, options); });
}

} // namespace

bool SorguyuDisaAktar(const TFdosyaaktar& Dialog, const ormo::report::DataSet& Veri) {
    return SorguyuDisaAktar(Dialog, Veri, {});
}

bool ExceleAktariliyor(const TFdosyaaktar& Dialog) {
    const int tip = Dialog.EDosyatipi->currentRow();
    // currentRow is -1 when no type is selected, hence the lower bound.
    return tip >= 0 && tip <= 3;
}

bool SorguyuDisaAktar(const TFdosyaaktar& Dialog, const ormo::report::DataSet& Veri,
                      const std::vector<ormo::report::XlsxSheet>& EkSayfalar) {
    const int tip = Dialog.EDosyatipi->currentRow();
    ormo::report::ExportOptions o;
    o.sheetName = Dialog.Etabloadi->text();
    const ExportFormat f = tip <= 3   ? ExportFormat::Xlsx
                           : tip == 4 ? ExportFormat::Html
                           : tip == 5 ? ExportFormat::Text
                                      : ExportFormat::Dbf;
    // With no selection, tip is -1 and the chain above has picked Xlsx; this test returns before
    // that value is used.
    if (tip < 0 || tip > 8)
        return false;
    if (!ExceleAktariliyor(Dialog) || EkSayfalar.empty())
        return write(Veri, f, Dialog.HedefDosya(), o);
    // The report's rows come first, under the sheet name from the dialog. Sheets hold pointers to
    // their data sets, so these must live until writeXlsx is done.
    std::vector<ormo::report::XlsxSheet> sayfalar{{&Veri, o}};
    sayfalar.insert(sayfalar.end(), EkSayfalar.begin(), EkSayfalar.end());
    return write([&] { return ormo::report::writeXlsx(sayfalar, Dialog.HedefDosya()); });
}

bool TabloDisaAktar(const ormo::report::DataSet& Veri, const QString& YolUzantisiz, int DosyaTipi,
                    int EskiyiSil, const QString& SayfaAdi) {
    if (DosyaTipi == 4) {
        UyariMesaj(QStringLiteral("Bu Raporu Html Olarak Kaydedemezsiniz"), 10001);
        return false;
    }
    if (DosyaTipi == 5) {
        UyariMesaj(QStringLiteral("Bu Raporu Txt Olarak Kaydedemezsiniz"), 10001);
        return false;
    }
    if (DosyaTipi < 0 || DosyaTipi > 8)
        return false;
    const bool dbase = DosyaTipi >= 6;
    if (EskiyiSil == 1) {
        // A dBase table can have memo and index files beside it, and old ones would not match the
        // new rows. Files that don't exist are simply passed over, as the result of remove is not
        // used.
        const QStringList companions =
            dbase ? QStringList{QStringLiteral(".dbf"), QStringLiteral(".dbt"),
                                QStringLiteral(".ndx"), QStringLiteral(".ntx"),
                                QStringLiteral(".mdx")}
                  : QStringList{QStringLiteral(".xlsx")};
        for (const QString& ext : companions)
            QFile::remove(YolUzantisiz + ext);
    }
    ormo::report::ExportOptions o;
    o.sheetName = SayfaAdi;
    return write(Veri, dbase ? ExportFormat::Dbf : ExportFormat::Xlsx,
                 YolUzantisiz + (dbase ? QStringLiteral(".dbf") : QStringLiteral(".xlsx")), o);
}

QString RaporPostasiAdresi() {
    const QString body =
        QStringLiteral("Rapor ekte bilginize sunulmuştur.\r\n\r\n"
                       "OrmoDegerleme ön muhasebe programı ile gönderilmiştir.\r\n") +
        SaticiWebAdresi();
    // Subject and body are percent-encoded from UTF-8, so spaces, Turkish letters and line breaks
    // survive in the address: "\r\n" becomes %0D%0A. The result is plain ASCII, which fromLatin1
    // keeps unchanged.
    return QStringLiteral("mailto:?subject=") +
           QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Ormo Rapor Dosyası"))) +
           QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

bool GridDisaAktar(const QTableView& Grid, const QString& Baslik, int Tip,
                   const QString& YolUzantisiz) {
    if (Tip < 0 || Tip > 4 || !Grid.model())
        return false;
    // Columns are collected by their model index, so columns the user has moved are still written
    // in model order.
    std::vector<int> shown;
    for (int c = 0; c < Grid.model()->columnCount(); ++c)
        if (!Grid.isColumnHidden(c))
            shown.push_back(c);
    const ormo::report::DataSet data = ormo::report::DataSet::fromModel(*Grid.model(), shown);
    ormo::report::ExportOptions o;
    o.title = Baslik;
    o.sheetName = Baslik.isEmpty() ? QStringLiteral("Tablo-1") : Baslik;
    // Indexed by Tip, whose range was checked above. 1 and 2 both write HTML; 2 differs in the
    // mail draft below.
    static const ExportFormat formats[] = {ExportFormat::Xlsx, ExportFormat::Html,
                                           ExportFormat::Html, ExportFormat::Rtf,
                                           ExportFormat::Csv};
    const ExportFormat f = formats[Tip];
    if (!write(data, f, YolUzantisiz + AktarimUzantisi(2, Tip), o))
        return false;
    // The draft opens only once the file has been written.
    if (Tip == 2)
        QDesktopServices::openUrl(QUrl(RaporPostasiAdresi(), QUrl::StrictMode));
    return true;
}
