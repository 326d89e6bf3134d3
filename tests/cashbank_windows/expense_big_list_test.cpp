// The expense list over a few thousand invoices and slips: it opens on its last row, and shows
// its rows, sorted by a column or by the looked-up title, and the rows a typed document number
// finds, where the same union read whole has them, reading a few screens of rows.

#include "cash_windows_fixture.h"
#include "cashbank/genelgid_record.h"
#include "cashbank/gider_faturalari/gider_listesi.h"
#include "cashbank/giderbas_record.h"
#include "cashbank/windows/tfgiderbas.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/turkish_text.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"
#include "support/gui/list_checks.h"

#include <QTime>
#include <gtest/gtest.h>

namespace {

constexpr int kFatura = 1800;
constexpr int kFis = 1600;

class ExpenseBigList : public CashWindowsTest {
protected:
    void SetUp() override {
        CashWindowsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Giderbas", "Carikart", "Dovizler", "EkranAlan"});
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                                 "Dovbakiye) VALUES (1, '320.1', 'Aslan Ltd', 0, 0, 0), (2, "
                                 "'320.2', 'Çınar AŞ', 0, 0, 0)"));
        const int yakit = addType(true, QStringLiteral("YAKIT"), QStringLiteral("Yakıt"), 18);
        const int kira = addType(true, QStringLiteral("KIRA"), QStringLiteral("İşyeri Kirası"), 18);
        const char* const heceler[] = {"Çek", "ılık", "İnce", "Irmak", "öz", "Şube"};
        const auto fisno = [&](int i) -> QString {
            return QString::fromUtf8(heceler[(i * 5) % 6]) + QString::number(i % 250);
        };
        ormo::db::Transaction t(db());
        ormo::db::Query fatura(db(), GiderbasEkleSql());
        for (int i = 1; i <= kFatura; ++i) {
            GiderBas g;
            GiderbasTemizle(g);
            g.Tip = i % 3 == 0 ? 10 : 11;
            g.Crsirano = g.Tip == 11 ? 1 + i % 2 : 0;
            g.Fisno = fisno(i);
            g.Tarih = g.Vade = QDateTime(gun(i % 120), QTime(0, 0));
            g.Tutar = 10 + i % 97;
            g.Keyvalue = QStringLiteral("F%1").arg(i);
            GiderbasYaz(fatura, g);
        }
        // Slips with the invoices' keys and days (equal rows but for their half), and the lines
        // of an invoice, which the list shows through their header only.
        ormo::db::Query fis(db(), GenelgidEkleSql());
        for (int i = 1; i <= kFis + 200; ++i) {
            GenelGider g;
            GenelgidTemizle(g);
            g.Sirano = i;
            g.Fistip = i > kFis ? 10 : 1 + i % 3;
            g.Fisbasno = i > kFis ? 1 : 0;
            g.Gidsirano = i % 2 == 0 ? yakit : kira;
            g.Fisno = fisno(i * 7);
            g.Tarih = g.Vade = QDateTime(gun((i * 7) % 120), QTime(0, 0));
            g.Miktar = 5 + i % 31;
            g.Referans = QStringLiteral("G%1").arg(i);
            GiderKaydet(fis, g);
        }
        t.commit();
    }

    static QDate gun(int ileri) { return QDate(2024, 1, 1).addDays(ileri); }

    // The keys of the list's union read whole in the order; equal rows: the invoice first.
    QVariantList butun(const QString& sira, const QString& alan = QStringLiteral("Satir")) {
        return firstFieldOfEveryRow(
            db(), QStringLiteral("SELECT ") + alan + QStringLiteral(" FROM (") +
                      GiderListeSecimi(db(), {}).Sql + QStringLiteral(") Hepsi ORDER BY ") + sira +
                      QStringLiteral(", Sirano, Tip DESC"));
    }
    static int ilkBaslayan(const QVariantList& degerler, const QString& metin) {
        for (int r = 0; r < degerler.size(); ++r)
            if (ormo::db::trUpper(degerler[r].toString()).startsWith(ormo::db::trUpper(metin)))
                return r;
        return -1;
    }
    static void ara(TFGiderbas& l, const QString& metin) {
        l.setSearchText({});
        l.grid()->setFocus();
        typeText(metin);
    }
};
ORMO_COMPANY_BACKENDS(ExpenseBigList);

TEST_P(ExpenseBigList, ShowsTheRowsOfBothTablesWhereTheWholeReadHasThem) {
    TFGiderbas l;
    ASSERT_TRUE(showActive(&l));
    EXPECT_LE(l.rows().rowsRead(), 200); // the screens at its ends, at most
    QVariantList anahtarlar = butun(QStringLiteral("Tarih"));
    ASSERT_EQ(anahtarlar.size(), kFatura + kFis);
    expectSameRows(l, anahtarlar);
    EXPECT_EQ(l.currentKey().toInt(), anahtarlar.last().toInt());
    // A row found by its key from anywhere in the list.
    ASSERT_TRUE(l.moveTo(QStringLiteral("Satir"), anahtarlar[1777]));
    EXPECT_EQ(l.grid()->currentRow(), 1777);

    // By document number; a typed number is sought over the order's index.
    clickHeader(l, QStringLiteral("Fisno"));
    anahtarlar = butun(QStringLiteral("Fisno"));
    expectSameRows(l, anahtarlar);
    QVariantList fisler = butun(QStringLiteral("Fisno"), QStringLiteral("Fisno"));
    for (const char* metin : {"çek", "IRMAK1", "ı", "şube"}) {
        const int r = ilkBaslayan(fisler, QString::fromUtf8(metin));
        ASSERT_GE(r, 0) << metin;
        ara(l, QString::fromUtf8(metin));
        EXPECT_EQ(l.currentKey().toInt(), anahtarlar[r].toInt()) << metin;
    }

    // In the date order the typed number is the first row in that order that begins with it.
    clickHeader(l, QStringLiteral("Tarih"));
    anahtarlar = butun(QStringLiteral("Tarih"));
    fisler = butun(QStringLiteral("Tarih"), QStringLiteral("Fisno"));
    ara(l, QStringLiteral("İnce22"));
    const int r = ilkBaslayan(fisler, QStringLiteral("İnce22"));
    ASSERT_GE(r, 0);
    EXPECT_EQ(l.currentKey().toInt(), anahtarlar[r].toInt());

    // By the supplier's title of an invoice and the type of a slip, as the database orders them.
    clickHeader(l, QStringLiteral("Turack"));
    expectSameRows(l, butun(QStringLiteral("Turack")));
    EXPECT_LT(l.rows().rowsRead(), 2500); // a few screens for all of this, not the tables
}

} // namespace
