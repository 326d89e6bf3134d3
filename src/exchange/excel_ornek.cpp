/*
 * Builds a sample import workbook in two independent steps: one function lays out the rows as
 * variants, the other writes any such rows to an xlsx file through libxlsxwriter. A row's place in
 * the vector and a value's place in its row become the cell's position, so the order of both is
 * the sheet's format. The sample has a row of each type from 0 to 6, with its codes, tax rate,
 * date and serial taken from the caller.
 */
#include "exchange/excel_ornek.h"

#include "platform/numeric/c_numeric_locale.h"

#include <QFile>
#include <xlsxwriter.h>

std::vector<QVariantList> ExcelOrnekSatirlari(const ExcelOrnekKodlari& K, const QDate& Tarih,
                                              const QString& Serino) {
    // Kdv is a percentage: 20 gives 0.2, so the first invoice line is 2 x 100 = 200 net, 40 tax
    // and 240 gross. The header's 250 and 250 * oran must stay the sums of the two lines below it.
    const double oran = K.Kdv / 100.0;
    return {
        {QStringLiteral("Tip"), QStringLiteral("Açıklama"), QStringLiteral("Kod"),
         QStringLiteral("Tarih / Ad"), QStringLiteral("Tutar / Satır")},
        {1},
        {Serino},
        {1, QStringLiteral("Cari Hareket"), K.Cari, Tarih, 1500, QStringLiteral("Borç dekontu"), 2,
         6, 0, 0},
        {4,
         QStringLiteral("Banka Hareketi"),
         K.Cari,
         Tarih,
         2500,
         QStringLiteral("Gelen havale"),
         {},
         {},
         {},
         K.Banka},
        {2,
         QStringLiteral("Fatura Başlık"),
         K.Cari,
         Tarih,
         2,
         QStringLiteral("Excel faturası"),
         {},
         2,
         {},
         250,
         {},
         250 * oran,
         {},
         {},
         QStringLiteral("Demo")},
        {3,
         QStringLiteral("Fatura Satır"),
         K.Stok,
         {},
         {},
         {},
         2,
         100,
         200 * (1 + oran),
         200,
         K.Kdv,
         200 * oran,
         0,
         0},
        {3,
         QStringLiteral("Fatura Satır"),
         K.Stok,
         {},
         {},
         {},
         1,
         50,
         50 * (1 + oran),
         50,
         K.Kdv,
         50 * oran,
         0,
         0},
        {0, QStringLiteral("Boş satır")},
        {5,
         QStringLiteral("Cari Kart"),
         QStringLiteral("EXC.001"),
         QStringLiteral("Excel Ticaret Ltd."),
         QStringLiteral("Ayşe Yılmaz"),
         QStringLiteral("Atatürk Cad. 1"),
         {},
         {},
         QStringLiteral("İzmir"),
         QStringLiteral("0232 000 00 00"),
         {},
         {},
         {},
         {},
         QStringLiteral("Konak"),
         QStringLiteral("1234567890")},
        {6,
         QStringLiteral("Stok Kart"),
         QStringLiteral("EXC-001"),
         QStringLiteral("Excel'den gelen ürün"),
         QStringLiteral("ADET"),
         10,
         15,
         14,
         13,
         K.Kdv,
         {}},
    };
}

bool ExcelKitabiYaz(const QString& Dosya, const std::vector<QVariantList>& Satirlar) {
    // libxlsxwriter formats numbers with the C locale's decimal sign, and a comma would spoil the
    // XML. The scope must last past workbook_close, which writes out the sheet.
    const ormo::numeric::CNumericScope cSayilar;
    // An earlier file at this path is gone even if the writing fails later.
    QFile::remove(Dosya);
    lxw_workbook* kitap = workbook_new(QFile::encodeName(Dosya).constData());
    if (!kitap)
        return false;
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap, "Aktarim");
    lxw_format* tarih = workbook_add_format(kitap);
    format_set_num_format(tarih, "dd.mm.yyyy");
    for (size_t r = 0; r < Satirlar.size(); ++r)
        for (int c = 0; c < Satirlar[r].size(); ++c) {
            const QVariant& v = Satirlar[r][c];
            const auto satir = static_cast<lxw_row_t>(r);
            const auto sutun = static_cast<lxw_col_t>(c);
            // An empty variant writes no cell but still uses up its column, so the values after it
            // keep their places.
            if (!v.isValid())
                continue;
            if (v.typeId() == QMetaType::QDate) {
                const QDate d = v.toDate();
                lxw_datetime t{d.year(), d.month(), d.day(), 0, 0, 0};
                // Excel stores a date as a plain number; without the format the cell would show
                // that number.
                worksheet_write_datetime(sayfa, satir, sutun, &t, tarih);
            } else if (v.typeId() == QMetaType::QString) {
                // Text stays text, so a value such as 0232 000 00 00 keeps its leading zero.
                worksheet_write_string(sayfa, satir, sutun, v.toString().toUtf8().constData(),
                                       nullptr);
            } else {
                worksheet_write_number(sayfa, satir, sutun, v.toDouble(), nullptr);
            }
        }
    // Closing creates the file and frees the workbook with its sheet and format, so none of the
    // pointers may be used afterwards.
    return workbook_close(kitap) == LXW_NO_ERROR;
}
