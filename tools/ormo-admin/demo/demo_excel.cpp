/*
 * Fills a sample Excel workbook with rows built around codes looked up in the company database,
 * saves it under the program folder and throws if the write fails.
 */
#include "demo/demo_company.h"
#include "exchange/excel_ornek.h"
#include "platform/db/connection.h"

#include <QDir>
#include <stdexcept>

namespace ormo::admin {

void DemoExcelKitabiYaz(db::Connection& Sirket, const QString& ProgramKlasoru, const QDate& Bugun) {
    ExcelOrnekKodlari k;
    // MIN picks a code that exists in this company, so the sample rows refer to real cards.
    k.Cari = Sirket.scalar(QStringLiteral("SELECT MIN(Carikod) FROM Carikart")).toString();
    k.Stok = Sirket.scalar(QStringLiteral("SELECT MIN(Stokkod) FROM Stokkart")).toString();
    k.Banka = Sirket.scalar(QStringLiteral("SELECT MIN(Sirano) FROM Bankalar")).toInt();
    k.Kdv = Sirket.scalar(QStringLiteral("SELECT MAX(Kdvorani) FROM Kdvorans")).toInt();
    const QString klasor = QDir(ProgramKlasoru).filePath(QStringLiteral("Ornekler/Excel"));
    // Creates missing parent folders too, and an existing folder is no error, so the demo can be
    // written again.
    QDir().mkpath(klasor);
    if (!ExcelKitabiYaz(QDir(klasor).filePath(QStringLiteral("Aktarim.xlsx")),
                        ExcelOrnekSatirlari(k, Bugun, QStringLiteral("DEMO-1"))))
        throw std::runtime_error("demo workbook not written");
}

} // namespace ormo::admin
