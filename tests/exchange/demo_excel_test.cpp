// The demo installation's workbook imported into the demo company: every row type of serial
// "DEMO-1", the cards only the sheet brings, and the serial refused the second time.

#include "demo_kurulumu.h"
#include "exchange/excel_aktarim.h"
#include "platform/db/connection.h"
#include "platform/sheet/workbook.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(DemoExcel, TheDemoWorkbookImportsIntoTheDemoCompanyOnce) {
    DemoKurulumu demo;
    ASSERT_TRUE(demo.baglandi());
    ormo::db::Connection& sirket = demo.sirket();
    // Opened from the folder of the demo installation, so demo has to stay alive while the
    // workbook is in use.
    const std::unique_ptr<ormo::sheet::Workbook> kitap = ormo::sheet::Workbook::open(
        QDir(demo.klasor()).filePath(QStringLiteral("Ornekler/Excel/Aktarim.xlsx")));
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->sheets(), QStringList{QStringLiteral("Aktarim")});
    // Each call builds a new importer. The refusal at the end therefore comes from what the
    // company stores, not from state kept in the first object.
    const auto aktarim = [&] {
        return std::make_unique<ExcelAktarimi>(sirket, *kitap, 0, QStringLiteral("Aktarim.xlsx"));
    };
    auto a = aktarim();
    const ExcelDenetimi d = a->Denetle();
    // On failure this prints the refusal and, if rows were faulty, the first fault; front() is
    // reached only when the list is not empty.
    ASSERT_TRUE(d.Gecti()) << d.Red.toStdString()
                           << (d.Hatalar.empty()
                                   ? std::string()
                                   : AktarimHatasiMetni(d.Hatalar.front()).toStdString());
    EXPECT_EQ(d.Serino, QStringLiteral("DEMO-1"));
    // Row types run from 0 to 6, and the sheet must hold at least one row of each.
    for (int tip = 0; tip <= 6; ++tip)
        EXPECT_GE(d.Tipler[tip], 1) << tip;
    // Runs on the object that made the check.
    const ExcelSayilari s =
        a->Al({QStringLiteral("ORMO"), QDate::currentDate(), QStringLiteral("09:00")});
    EXPECT_EQ(ExcelAktarimMesaji(s),
              QStringLiteral("1 Adet Stok Kart, 1 Adet Cari Kart, 1 Adet Cari Hareket, 1 Adet "
                             "Banka Hareketi,1 Adet Fatura Oluşturuldu."));
    EXPECT_EQ(aktarim()->Denetle().Red,
              QStringLiteral("DEMO-1 Seri Numaralı Aktarım Yapılmıştır."));
}
