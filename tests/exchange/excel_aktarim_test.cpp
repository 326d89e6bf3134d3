// The Excel import into a company of each engine: the sample workbook as .xlsx and as .xls, the
// refusals of the check with nothing written, the invoice's whole VAT rate, and a run broken off
// between two transactions and started again.

#include "excel_fixture.h"
#include "exchange/excel_aktarim.h"
#include "platform/sheet/workbook.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Runs whole workbooks through the import and reads the result back from the database. The path is
// the same in each test: ornek() gives the sample rows, the test changes some of them, kitap()
// writes the file, and aktar() checks it and imports it only if the check passes. A serial number
// can be imported once per company, so tests that import several times give each workbook its own.
// A hook called between the transactions lets a test break a run off.
class Excel : public ExcelTest {
protected:
    // Sayilar stays at its initial values when the check refuses the workbook.
    struct Sonuc {
        ExcelDenetimi Denetim;
        ExcelSayilari Sayilar;
    };
    Sonuc aktar(const QString& Dosya, std::function<void(int)> ArayaGir = {}) {
        std::unique_ptr<ormo::sheet::Workbook> k = ormo::sheet::Workbook::open(Dosya);
        EXPECT_TRUE(k);
        if (!k)
            return {};
        // The bare file name is passed on because the fault texts begin with it, as in
        // "Aktarim.xlsx, satır 4".
        ExcelAktarimi a(db(), *k, 0, QFileInfo(Dosya).fileName());
        Sonuc s{a.Denetle(), {}};
        if (!s.Denetim.Gecti())
            return s;
        // Set only after the check has passed, so the hook can interrupt the writing but not the
        // check.
        a.ArayaGir = std::move(ArayaGir);
        s.Sayilar = a.Al({QStringLiteral("ALI"), QDate(2026, 3, 11), QStringLiteral("10:00")});
        return s;
    }
    // What the check said: the refusal, else the first fault as the window shows it.
    static QString ret(const ExcelDenetimi& d) {
        // A refusal concerns the whole workbook and has no row; the faults in Hatalar carry their
        // row number.
        if (!d.Red.isEmpty())
            return d.Red;
        return d.Hatalar.empty() ? QString() : AktarimHatasiMetni(d.Hatalar.front());
    }
};

TEST_P(Excel, TheSampleWorkbookWritesEveryRowTypeFromXlsxAndFromXls) {
    // Both passes write into the same company, so the totals after the loop are those of two
    // imports.
    for (const bool xls : {false, true}) {
        SCOPED_TRACE(xls ? "xls" : "xlsx");
        const QString serino = xls ? QStringLiteral("DEMO-2") : QStringLiteral("DEMO-1");
        const Sonuc s = aktar(kitap(ornek(serino), xls));
        ASSERT_TRUE(s.Denetim.Gecti()) << ret(s.Denetim).toStdString();
        EXPECT_EQ(s.Denetim.Serino, serino);
        // The cards come once: the second workbook's codes are there already and not counted.
        EXPECT_EQ(ExcelAktarimMesaji(s.Sayilar),
                  xls ? QStringLiteral("0 Adet Stok Kart, 0 Adet Cari Kart, 1 Adet Cari Hareket, "
                                       "1 Adet Banka Hareketi,1 Adet Fatura Oluşturuldu.")
                      : QStringLiteral("1 Adet Stok Kart, 1 Adet Cari Kart, 1 Adet Cari Hareket, "
                                       "1 Adet Banka Hareketi,1 Adet Fatura Oluşturuldu."));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Fatura FROM Excaktar WHERE Serino = :S"),
                         {{QStringLiteral("S"), serino}})
                      .toInt(),
                  1);
    }
    EXPECT_EQ(say("Excaktar"), 2);
    EXPECT_EQ(say("Fatura"), 2);
    EXPECT_EQ(say("Fatsatir"), 4);
    EXPECT_EQ(say("Bankahar"), 2);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM Carikart WHERE Carikod = 'EXC.001'")).toInt(),
        1);
    // The invoice: its type's movements, its own number, VAT 45 of 250 as the whole rate 18.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT Fbelgeno) FROM Fatura")).toInt(), 2);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT MAX(Ftutar) FROM Fatura")).toDouble(), 295);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT MAX(Fkdvoran) FROM Fatura")).toDouble(), 18);
    // Both invoices sell the same quantity, so the 6 is 3 from each workbook.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Satilan FROM Stokkart WHERE Stokkod = "
                                           "'STK-1'"))
                         .toDouble(),
                     6);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Kdvorani FROM Stokkart WHERE Stokkod = 'EXC-001'"))
                  .toString(),
              QStringLiteral("A"));
    // 1,500 debit, the invoice's 295 debit and the 2,500 transfer credit, twice.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = 1")).toDouble(),
        2 * 1795);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = 1")).toDouble(),
        2 * 2500);
}

TEST_P(Excel, TheCheckRefusesAFaultySheetAndNothingIsWritten) {
    struct Vaka {
        const char* Ad;
        std::function<void(std::vector<QVariantList>&)> Degistir;
        QString Mesaj;
    };
    // Makes a change to one cell. Satir counts from 1 as in the messages, Sutun from 0, so
    // hucre(4, 2, ...) sets r[3][2].
    const auto hucre = [](int Satir, int Sutun, QVariant Deger) {
        return [=](std::vector<QVariantList>& r) {
            // Sample rows may be shorter than the column wanted, and an index past the end of the
            // list is not allowed, so the row is filled up with empty cells first.
            while (r[Satir - 1].size() <= Sutun)
                r[Satir - 1].append(QVariant());
            r[Satir - 1][Sutun] = Deger;
        };
    };
    const auto satir = [](const QString& Metin) {
        return QStringLiteral("Aktarim.xlsx, satır %1").arg(Metin);
    };
    // Each case spoils one thing, so the one expected text is also the first fault. EXC.001 is a
    // special one: the sheet itself would create that account, but an invoice may only name an
    // account that is in the company before the import.
    const std::vector<Vaka> vakalar = {
        {"file type 2", hucre(2, 0, 2), QStringLiteral("Hatalı Dosya Tipi.")},
        {"no file type", hucre(2, 0, QStringLiteral("x")),
         QStringLiteral("Dosya Tipi Bulunamadı. İkinci Satırda Dosya Tipi Olmalıdır.")},
        {"no serial", hucre(3, 0, QVariant()),
         QStringLiteral("Aktarım Numarası Bulunamadı. Üçüncü Satırda Aktarım Numarası Olmalıdır.")},
        {"unknown account", hucre(4, 2, QStringLiteral("120.999")),
         satir(QStringLiteral("4: Tanımsız Cari Kod !.."))},
        {"an account only the sheet makes", hucre(6, 2, QStringLiteral("EXC.001")),
         satir(QStringLiteral("6: Tanımsız Cari Kod !.."))},
        {"unknown bank", hucre(5, 9, 99), satir(QStringLiteral("5: Tanımsız Banka !.."))},
        {"unknown stock", hucre(8, 2, QStringLiteral("YOK")),
         satir(QStringLiteral("8: Tanımsız Stok Kod !.."))},
        {"unknown VAT rate", hucre(11, 9, 7), satir(QStringLiteral("11: Tanımsız Kdv Oranı : 7"))},
        {"a bad date on row 9",
         [](std::vector<QVariantList>& r) {
             // The good movement of row 4 is copied to row 9, so that only the date, a 31st of
             // February, can be what is refused there.
             r[8] = r[3];
             r[8][3] = QStringLiteral("31.02.2026");
         },
         satir(QStringLiteral("9: Tarih Çevirilemedi."))},
        {"an amount that is no number", hucre(4, 4, QStringLiteral("bin")),
         satir(QStringLiteral("4: Miktar Çevirilemedi."))},
        {"an unknown movement type", hucre(4, 7, 999),
         satir(QStringLiteral("4: Tanımsız Cari Hareket Türü !.."))},
        {"an unknown invoice type", hucre(6, 7, 99),
         satir(QStringLiteral("6: Tanımsız Fatura Tipi !.."))},
        {"more lines than follow", hucre(6, 4, 3),
         satir(QStringLiteral("6: Fatura Satır Sayısı Hatalı !.."))},
        {"row type 7", hucre(10, 0, 7),
         satir(QStringLiteral("10: Tanımsız Hareket Tipi !.. 1-Cari Hareket, 2-Fatura Başlık, "
                              "3-Fatura Satır !.."))},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.Ad);
        std::vector<QVariantList> r = ornek();
        v.Degistir(r);
        EXPECT_EQ(ret(aktar(kitap(r)).Denetim), v.Mesaj);
        EXPECT_EQ(say("Carihar") + say("Fatura") + say("Bankahar") + say("Excaktar"), 0);
        // The two cards are those SetUp wrote; a refused sheet does not leave its new cards
        // behind.
        EXPECT_EQ(say("Carikart") + say("Stokkart"), 2);
    }
    // A serial imported before.
    ASSERT_TRUE(aktar(kitap(ornek())).Denetim.Gecti());
    // The same workbook again is refused by its serial, although nothing else in it is wrong.
    EXPECT_EQ(ret(aktar(kitap(ornek())).Denetim),
              QStringLiteral("DEMO-1 Seri Numaralı Aktarım Yapılmıştır."));
    EXPECT_EQ(say("Fatura"), 1);
}

TEST_P(Excel, TheInvoiceVatRateIsWholeRoundedHalfUp) {
    const struct {
        // With a net amount of 1000, VAT of 184 is 18.4 percent and becomes 18, and 185 is 18.5
        // and becomes 19.
        double Kdv;
        double Oran;
    } vakalar[] = {{184, 18}, {185, 19}, {0, 0}};
    int n = 0;
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.Kdv);
        // A new serial for each case, K1 to K3, since the cases share one company.
        std::vector<QVariantList> r = ornek(QStringLiteral("K%1").arg(++n));
        r[5][4] = 0; // no lines
        r[5][9] = 1000;
        r[5][11] = v.Kdv;
        // Takes out sheet rows 7 and 8, the two invoice lines, to agree with the line count of 0
        // set above.
        r.erase(r.begin() + 6, r.begin() + 8);
        ASSERT_TRUE(aktar(kitap(r)).Denetim.Gecti());
        // The invoices of the earlier cases are still there, so the newest is picked by its
        // highest Sirano.
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Fkdvoran FROM Fatura WHERE Sirano = (SELECT "
                                               "MAX(Sirano) FROM Fatura)"))
                             .toDouble(),
                         v.Oran);
    }
}

TEST_P(Excel, ARunStoppedInItsSecondTransactionIsFinishedByTheNextWithEachRowOnce) {
    std::vector<QVariantList> r = ornek();
    const QVariantList hareket = r[3];
    // Adds kPartiBoyu + 200 copies to the one movement of the sample, which makes kPartiBoyu + 201
    // and needs a second transaction. The copies are all alike, so the counts below also show that
    // equal rows are not taken for one another.
    for (int i = 0; i < ExcelAktarimi::kPartiBoyu + 200; ++i)
        r.insert(r.begin() + 4, hareket);
    const QString dosya = kitap(r);
    bool durdu = false;
    try {
        aktar(dosya, [](int Parti) {
            // Thrown from the hook in the second transaction, when the first is already committed.
            if (Parti == 2)
                throw std::runtime_error("stopped");
        });
    } catch (const std::runtime_error&) {
        durdu = true;
    }
    ASSERT_TRUE(durdu);
    EXPECT_EQ(say("Carihar"), ExcelAktarimi::kPartiBoyu);
    // The serial is entered only when a run is complete. Were it there now, the second run would
    // be refused as already imported.
    EXPECT_EQ(say("Excaktar"), 0);
    const Sonuc s = aktar(dosya);
    ASSERT_TRUE(s.Denetim.Gecti());
    // The second run reports all the movements of the sheet, including those the broken run had
    // already written.
    EXPECT_EQ(s.Sayilar.CariHareket, ExcelAktarimi::kPartiBoyu + 201);
    // Each movement once: those of the account and the bank transfer's and the invoice's own.
    EXPECT_EQ(say("Carihar"), ExcelAktarimi::kPartiBoyu + 201 + 2);
    EXPECT_EQ(say("Fatura"), 1);
    EXPECT_EQ(say("Excaktar"), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Carihar FROM Excaktar")).toInt(),
              ExcelAktarimi::kPartiBoyu + 201);
}

ORMO_COMPANY_BACKENDS(Excel);

} // namespace
