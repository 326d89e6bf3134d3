#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <vector>

// The workbook of the fixed layout the Excel import reads, as a newcomer tries it: a heading
// row, the file type 1, the serial, then one row of each type.
struct ExcelOrnekKodlari {
    QString Cari;  // an account card of the company
    QString Stok;  // a stock card of the company
    int Banka = 0; // a bank account of the company
    int Kdv = 18;  // a VAT rate of the company
};
// The rows of the sheet from row 1, cells from column A; a QDate cell is written as a date.
// Under serial Serino, dated Tarih: an account movement, a bank movement, a sales invoice of two
// lines of Stok, a skipped row, an account card "EXC.001" and a stock card "EXC-001".
std::vector<QVariantList> ExcelOrnekSatirlari(const ExcelOrnekKodlari& Kodlar, const QDate& Tarih,
                                              const QString& Serino);
// The rows as the one sheet "Aktarim" of an .xlsx workbook; false when it cannot be written.
bool ExcelKitabiYaz(const QString& Dosya, const std::vector<QVariantList>& Satirlar);
