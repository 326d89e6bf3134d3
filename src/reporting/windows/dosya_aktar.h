#pragma once

#include "platform/report_data/data_set.h"
#include "platform/report_data/export.h"

#include <QString>
#include <vector>

class QTableView;
class TFdosyaaktar;

// The three export routes of report results, after TFdosyaaktar confirmed the target.

// Query route: the rows of the caller's report query (already run, bound) to the file and type
// chosen in the dialog (mode 1): Excel with the sheet name, HTML, text or dBase.
bool SorguyuDisaAktar(const TFdosyaaktar& Dialog, const ormo::report::DataSet& Veri);
// The same with further data sets that an Excel workbook holds on sheets of their own after the
// report's rows; the other types write the report's rows alone.
bool SorguyuDisaAktar(const TFdosyaaktar& Dialog, const ormo::report::DataSet& Veri,
                      const std::vector<ormo::report::XlsxSheet>& EkSayfalar);
// Whether the type chosen in the dialog (mode 1) is an Excel workbook.
bool ExceleAktariliyor(const TFdosyaaktar& Dialog);

// Table route: a data set to the path (without extension) by the mode-1 type index; HTML and
// text are refused with a warning. EskiyiSil 1 deletes the target's files first.
bool TabloDisaAktar(const ormo::report::DataSet& Veri, const QString& YolUzantisiz, int DosyaTipi,
                    int EskiyiSil, const QString& SayfaAdi);

// Grid route: the columns a grid shows, by the mode-2 type index (0 Excel, 1 HTML, 2 HTML and
// a mail draft, 3 Word, 4 Csv); other values write nothing.
bool GridDisaAktar(const QTableView& Grid, const QString& Baslik, int Tip,
                   const QString& YolUzantisiz);

// The mail draft of "HTML (Mail)": no recipient, no attachment.
QString RaporPostasiAdresi();
