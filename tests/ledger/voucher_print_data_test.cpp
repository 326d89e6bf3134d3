// What a printed voucher reads: its header, its lines in line order with their accounts (blank
// for an account no longer in the chart), and the running totals of the printed lines.

#include "chart_fixture.h"

#include "ledger/muhasebe_fisi_basim.h"

#include <QDate>
#include <gtest/gtest.h>
#include <vector>

namespace {

class VoucherPrintData : public ChartTest {};

ORMO_COMPANY_BACKENDS(VoucherPrintData);

TEST_P(VoucherPrintData, TheLinesComeInLineOrderAndADeletedAccountIsBlank) {
    printedVoucher();
    const MuhFisBasimVerisi v = MuhFisBasimVerisiOku(db(), 7);
    ASSERT_EQ(v.Baslik.rowCount(), 1);
    EXPECT_EQ(v.Baslik.value(0, QStringLiteral("Fisno")).toString(), QStringLiteral("F-000123"));
    EXPECT_EQ(v.Baslik.value(0, QStringLiteral("Tarih")).toDate(), QDate(2026, 3, 19));
    ASSERT_EQ(v.Satirlar.rowCount(), 3);
    const struct {
        int Satirno;
        const char* Hesapkod;
        const char* Hesapadi;
        double Borc, Alacak;
    } beklenen[] = {{1, "100.01", "Merkez Kasa", 100, 0},
                    {2, "600.01", "Yurt İçi Satışlar", 0, 60},
                    {3, "", "", 0, 40}};
    for (int r = 0; r < 3; ++r) {
        const auto& b = beklenen[r];
        EXPECT_EQ(v.Satirlar.value(r, QStringLiteral("Satirno")).toInt(), b.Satirno);
        EXPECT_EQ(v.Satirlar.value(r, QStringLiteral("Hesapkod")).toString(),
                  QString::fromUtf8(b.Hesapkod));
        EXPECT_EQ(v.Satirlar.value(r, QStringLiteral("Hesapadi")).toString(),
                  QString::fromUtf8(b.Hesapadi));
        EXPECT_DOUBLE_EQ(v.Satirlar.value(r, QStringLiteral("Borc")).toDouble(), b.Borc);
        EXPECT_DOUBLE_EQ(v.Satirlar.value(r, QStringLiteral("Alacak")).toDouble(), b.Alacak);
    }
    // A key without a voucher reads nothing.
    const MuhFisBasimVerisi yok = MuhFisBasimVerisiOku(db(), 99);
    EXPECT_EQ(yok.Baslik.rowCount(), 0);
    EXPECT_EQ(yok.Satirlar.rowCount(), 0);
}

TEST(VoucherPrintTotals, ALineVisitedAgainIsCountedOnce) {
    ormo::report::DataSet d(
        QStringList{QStringLiteral("Sirano"), QStringLiteral("Borc"), QStringLiteral("Alacak")});
    d.addRow({11, 100.0, 0.0});
    d.addRow({12, 0.0, 60.0});
    d.addRow({13, 0.0, 40.0});
    MuhFisSayfaToplami t;
    QVariantMap v;
    const auto toplamlar = [&v] {
        return std::vector<double>{v.value(QStringLiteral("Sayfaborctoplami")).toDouble(),
                                   v.value(QStringLiteral("Sayfaalatoplami")).toDouble(),
                                   v.value(QStringLiteral("Sayfatoplami")).toDouble()};
    };
    t.Basla(v, d.rowCount());
    EXPECT_EQ(v.value(QStringLiteral("SatirSayisi")).toInt(), 3);
    EXPECT_EQ(toplamlar(), (std::vector<double>{0, 0, 0}));
    t.Satir(d, 0, v);
    EXPECT_EQ(toplamlar(), (std::vector<double>{100, 0, -100}));
    t.Satir(d, 1, v);
    t.Satir(d, 1, v); // the engine on the same line again, at a page break
    EXPECT_EQ(toplamlar(), (std::vector<double>{100, 60, -40}));
    t.Satir(d, 2, v);
    EXPECT_EQ(toplamlar(), (std::vector<double>{100, 100, 0}));
    // The first line again begins the totals afresh.
    t.Satir(d, 0, v);
    EXPECT_EQ(toplamlar(), (std::vector<double>{100, 0, -100}));
}

} // namespace
