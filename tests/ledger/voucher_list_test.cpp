// The voucher list's services and the generated vouchers: the consistency test and the clean-up
// of lines left without a voucher, the archived delete (whole or not at all), the closing and
// opening voucher lines, and one closing voucher a year.

#include "voucher_list_fixture.h"

#include "ledger/hatali_fisler.h"
#include "ledger/kapanis_acilis_fisi.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "support/db/failing_write.h"
#include "support/scripted_messages.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Each case becomes one stored voucher, and the expected list is built in the same loop. A voucher
// is expected when its debit, credit or line count differs from its lines after rounding to cents;
// debit and credit differing from each other is no reason to list it.
TEST_P(VoucherList, TheTestListsVouchersWhoseFiguresDisagreeWithTheirLinesInCents) {
    // 100.004 rounds to 100.00 and agrees, 100.006 rounds to 100.01 and does not. 0.1 + 0.2 is
    // slightly above 0.3 in binary, so an unrounded comparison would list that voucher wrongly.
    const struct {
        const char* Ad;
        double Borc, Alacak;
        int Satirsay;
        std::vector<std::pair<double, double>> Satirlar;
        bool Listelenir;
    } cases[] = {
        {"lines of 100.004 under 100.00", 100, 100, 2, {{100.004, 0}, {0, 100}}, false},
        {"lines of 100.006 under 100.00", 100, 100, 2, {{100.006, 0}, {0, 100}}, true},
        {"no lines", 50, 50, 2, {}, true},
        {"line count 0, lines agreeing", 100, 100, 0, {{100, 0}, {0, 100}}, true},
        {"unbalanced but matching", 100, 90, 2, {{100, 0}, {0, 90}}, false},
        {"0.1 + 0.2 under 0.30", 0.3, 0.3, 3, {{0.1, 0}, {0.2, 0}, {0, 0.3}}, false},
        {"a line more than counted", 10, 10, 2, {{10, 0}, {0, 10}, {0, 0}}, true},
    };
    QStringList beklenen;
    int sirano = 0;
    for (const auto& c : cases) {
        // Keys run from 1 in case order. All vouchers share the default date, so the list's order
        // by date and then key is the order of the cases.
        header(++sirano, c.Borc, c.Alacak, c.Satirsay);
        double b = 0, a = 0;
        for (const auto& [borc, alacak] : c.Satirlar) {
            stored(sirano, "102", borc, alacak);
            b += borc;
            a += alacak;
        }
        // Only the line totals are rounded, the header's figures stand as stored. The second case
        // gives "2 100 100 2 / 100.01 100 2", the one without lines "3 50 50 2 / 0 0 0".
        if (c.Listelenir)
            beklenen << QStringLiteral("%1 %2 %3 %4 / %5 %6 %7")
                            .arg(sirano)
                            .arg(c.Borc)
                            .arg(c.Alacak)
                            .arg(c.Satirsay)
                            .arg(std::round(b * 100) / 100)
                            .arg(std::round(a * 100) / 100)
                            .arg(c.Satirlar.size());
    }
    // An empty amount is repaired to 0 first, then agrees.
    header(++sirano, 5, 5, 2);
    stored(sirano, "102", 5, 0);
    stored(sirano, "100", 0, 5);
    // Alacak = 5 picks the credit line alone; the debit line keeps its amounts.
    db().exec(QStringLiteral("UPDATE Fissat SET Borc = NULL, Mikalac = NULL WHERE Fhsirano = :S "
                             "AND Alacak = 5"),
              {{QStringLiteral("S"), sirano}});
    // This call has to come before both checks below: it repairs the empty amounts and fills the
    // table that faulty() reads. Four of the seven cases are listed, and the repaired voucher 8
    // must not add a fifth.
    EXPECT_EQ(HataliFisleriBul(db()), beklenen.size());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat WHERE Borc IS NULL OR Mikalac IS "
                                   "NULL")),
              0);
    EXPECT_EQ(faulty(), beklenen);
}

TEST_P(VoucherList, CleanUpRemovesTheLinesOfAVoucherGoneAndCountsThem) {
    header(1, 10, 10, 2);
    stored(1, "102", 10, 0);
    stored(1, "100", 0, 10);
    header(2, 7, 7, 2);
    stored(2, "102", 7, 0);
    stored(2, "100", 0, 7);
    // Deleting the header directly leaves its two lines behind, which the program's own delete
    // would not do.
    db().exec(QStringLiteral("DELETE FROM Fishead WHERE Sirano = 2"));
    // The result counts lines, not vouchers: one voucher gone gives 2. Voucher 1 still has its
    // header and keeps both lines, and a second run finds nothing left.
    EXPECT_EQ(FisKalintilariniTemizle(db()), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat WHERE Fhsirano = 1")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 2);
    EXPECT_EQ(FisKalintilariniTemizle(db()), 0);
}

// The same voucher is deleted three times: with a write made to fail, normally, and once more when
// it is already gone. Voucher w stands beside it to show that only the requested key is touched.
TEST_P(VoucherList, DeleteArchivesTheStampedVoucherWholeOrNotAtAll) {
    const int v = fis(QStringLiteral("0004"), QDate(2026, 3, 2), "102", "100.01.001", 250);
    const int w = fis(QStringLiteral("0005"), QDate(2026, 3, 3), "102", "100.01.001", 80);
    ASSERT_GT(w, 0);
    MuhFisServisi s(db());
    {
        // A failure at the last step: the voucher stays whole, nothing is archived.
        FailingWrite bozuk(db(), QStringLiteral("Fishead"), QStringLiteral("DELETE"));
        // The failure hits the delete of the header, so the checks after the block prove that
        // archive rows and line deletes already made are rolled back. The block also ends the
        // provoked failure before the delete is tried again.
        EXPECT_THROW(s.FisSil(v), ormo::db::DbError);
    }
    EXPECT_EQ(kayitli(v).size(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Silfhead")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Silfissat")), 0);

    ASSERT_TRUE(s.FisSil(v));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead WHERE Sirano = %1").arg(v)), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat WHERE Fhsirano = %1").arg(v)), 0);
    ormo::db::Query q(db(), QStringLiteral("SELECT * FROM Silfhead"));
    q.open();
    // Fatal, because the field checks below need a row to read.
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Sirano")), v);
    EXPECT_EQ(q.asText(QStringLiteral("Yevmiyeno")), QStringLiteral("0004"));
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Borc")), 250);
    EXPECT_EQ(q.asText(QStringLiteral("Silen")), Kullanici);
    EXPECT_EQ(q.asDate(QStringLiteral("STarih")), QDate::currentDate());
    // The time of deletion cannot be known beforehand, so only its hh:mm:ss shape is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                    .match(q.asText(QStringLiteral("SSaat")))
                    .hasMatch());
    // A second archived header would show here; the failed attempt must not have left one.
    q.next();
    EXPECT_TRUE(q.eof());
    q.close();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Silfissat WHERE Fhsirano = %1").arg(v)),
              2);
    EXPECT_EQ(kayitli(w).size(), 2);

    // Deleted by another user meanwhile: told, nothing archived twice.
    ScriptedMessages m;
    // The expected message is registered before the call that shows it.
    m.expect(QStringLiteral("Fiş Bulunamadı !.."));
    EXPECT_FALSE(s.FisSil(v));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Silfhead")), 1);
    // Its journal number is free again.
    EXPECT_GT(fis(QStringLiteral("0004"), QDate(2026, 3, 4), "102", "100.01.001", 1), 0);
}

// A closing line carries an account's stored balance on the opposite side. Lines are appended to
// the draft, so a second run doubles them instead of replacing them.
TEST_P(VoucherList, ClosingLinesBringEveryAccountToZeroAndAppendToTheLinesThere) {
    header(1, 1400, 1400, 4);
    // 100.01.001 has 1000 debit less 400 credit, so closing credits it with 600. 600.01 is debited
    // 1000 and 102 credited 400.
    stored(1, "100.01.001", 1000, 0);
    stored(1, "600.01", 0, 1000);
    stored(1, "100.01.001", 0, 400);
    stored(1, "102", 400, 0);
    header(2, 100.004, 100.004, 2);
    // The balance left on 120.02 is 0.004, which is zero in cents, so the account gets no closing
    // line and the count stays at 3.
    stored(2, "120.02", 100.004, 0);
    stored(2, "120.02", 0, 100);
    // A row in another work table, there to show that making the closing lines leaves it alone.
    db().exec(QStringLiteral("INSERT INTO ") + db().work(QStringLiteral("Dsayim")) +
              QStringLiteral(" (Stsirano, Stokkod, Mevcut, Sayilan) VALUES (7, 'S7', 3, 5)"));
    MuhFisBasligi b;
    g_->FisiYukle(1, 0, b);
    // A line already in the draft. It stays first and does not enter the balances: 102 is closed
    // with its stored 400, not 405.
    satir("102", 5, 0);
    EXPECT_EQ(KapanisFisiOlustur(db()), 3);
    const QStringList kapanis = {"100.01.001 0 600", "102 0 400", "600.01 1000 0"};
    EXPECT_EQ(taslak(), QStringList{"102 5 0"} + kapanis);
    // Run again: appended once more, after what is there.
    EXPECT_EQ(KapanisFisiOlustur(db()), 3);
    EXPECT_EQ(taslak(), QStringList{"102 5 0"} + kapanis + kapanis);
    // Two runs of three lines carry the closing text; the line entered by hand does not.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ") + db().work(QStringLiteral("DMuhfis")) +
                    QStringLiteral(" WHERE Aciklama = 'Kapanış Fişi'")),
              6);
    g_->ToplamlariHesapla();
    // Debit is 5 + 2 x 1000 = 2005, credit 2 x (600 + 400) = 2000; the difference is the
    // hand-entered line.
    EXPECT_DOUBLE_EQ(g_->BorcToplam(), 2005);
    EXPECT_DOUBLE_EQ(g_->AlacakToplam(), 2000);
    // The stock count sheet keeps its rows.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Stokkod FROM ") + db().work(QStringLiteral("Dsayim")))
                  .toString(),
              QStringLiteral("S7"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ") + db().work(QStringLiteral("Dsayim"))),
              1);
}

// Opening lines keep each balance on its own side, unlike closing lines. The loop pairs our
// database with another company on every test backend, so the two may be of different kinds.
TEST_P(VoucherList, OpeningLinesComeFromTheOtherCompanysBooksByCode) {
    for (const TestBackend tur : testBackends()) {
        SCOPED_TRACE(backendName(tur));
        TestDatabase diger(tur);
        auto c = diger.connect();
        ormo::db::Schema s;
        HesplanTablosuTanimla(s);
        MuhasebeFisTablolariTanimla(s);
        for (const char* t : {"Hesplan", "Fishead", "Fissat"})
            ormo::db::createTable(*c, *s.find(QString::fromLatin1(t)));
        // Its keys differ from ours; a code we lack.
        c->exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (50, "
                               "'100.01.001', 'Eski Kasa'), (51, '600.01', 'Eski Satış'), (52, "
                               "'999.99', 'Eski Hesap'), (53, '102', 'Eski Banka')"));
        // Account 50 nets to 600 debit, 51 to 1000 credit, 52 to 5 debit; 53 comes to zero and
        // gets no line. Fishead stays empty, so the balances must come from the lines alone.
        c->exec(QStringLiteral("INSERT INTO Fissat (Fhsirano, Hessirano, Borc, Alacak) VALUES (1, "
                               "50, 1000, 0), (1, 51, 0, 1000), (2, 50, 0, 400), (2, 52, 5, 0), "
                               "(2, 53, 395, 0), (3, 53, 0, 395)"));
        MuhFisBasligi b;
        g_->FisiYukle(1, 0, b);
        // This line is missing from the expected result: the opening replaces what the draft held,
        // where the closing appends.
        satir("102", 5, 0);
        const AcilisFisiSonucu r = AcilisFisiOlustur(db(), *c);
        // The three lines include the one whose code we lack.
        EXPECT_EQ(r.Satir, 3);
        EXPECT_EQ(r.Tanimsiz, 1);
        ormo::db::Query q(db(), QStringLiteral("SELECT Hesapfadr, Hesapkod, Hesapadi, Aciklama, "
                                               "Borc, Alacak FROM ") +
                                    db().work(QStringLiteral("DMuhfis")) +
                                    QStringLiteral(" ORDER BY Satirno"));
        QStringList satirlar;
        for (q.open(); !q.eof(); q.next())
            satirlar << QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(q.asInt(QStringLiteral("Hesapfadr")))
                            .arg(q.asText(QStringLiteral("Hesapkod")),
                                 q.asText(QStringLiteral("Hesapadi")),
                                 q.asText(QStringLiteral("Aciklama")))
                            .arg(q.asDouble(QStringLiteral("Borc")))
                            .arg(q.asDouble(QStringLiteral("Alacak")));
        // Codes are matched to our own keys while the names come from the other chart. The unknown
        // 999.99 is kept with key 0 and its own description, so its amount is not lost.
        EXPECT_EQ(satirlar,
                  QStringList({QStringLiteral("%1 600.01 Eski Satış Açılış Fişi 0 1000")
                                   .arg(accountOf(QStringLiteral("600.01"))),
                               QStringLiteral("%1 100.01.001 Eski Kasa Açılış Fişi 600 0")
                                   .arg(accountOf(QStringLiteral("100.01.001"))),
                               QStringLiteral("0 999.99 Eski Hesap Tanımsız Hesap 5 0")}));
    }
}

// The last argument of fis is the voucher type; 5 marks a closing voucher, as the count at the end
// shows.
TEST_P(VoucherList, AClosingVoucherSavesOnlyWhileNoOtherIsDatedInItsYear) {
    const int k = fis(QStringLiteral("K1"), QDate(2026, 12, 31), "102", "100.01.001", 10, 5);
    ASSERT_GT(k, 0);
    {
        ScriptedMessages m;
        m.expect(KapanisFisiMevcutMesaji());
        // June against December: the year decides, not the date. The refused save returns 0.
        EXPECT_EQ(fis(QStringLiteral("K2"), QDate(2026, 6, 30), "102", "100.01.001", 10, 5), 0);
        EXPECT_TRUE(m.allAnswered());
    }
    // Another year, and then another type in the same year, are both accepted.
    EXPECT_GT(fis(QStringLiteral("K3"), QDate(2025, 12, 31), "102", "100.01.001", 10, 5), 0);
    EXPECT_GT(fis(QStringLiteral("K4"), QDate(2026, 6, 30), "102", "100.01.001", 10, 1), 0);
    // The closing voucher itself edited.
    MuhFisBasligi b;
    g_->FisiYukle(2, k, b);
    b.Aciklama = QStringLiteral("Yıl sonu");
    // Saving under its own key must not count the voucher as the other one of its year. K1 and K3
    // remain as the two closing vouchers.
    EXPECT_EQ(kaydet(b, 2, k), k);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead WHERE Tur = 5")), 2);
}

ORMO_COMPANY_BACKENDS(VoucherList);

} // namespace
