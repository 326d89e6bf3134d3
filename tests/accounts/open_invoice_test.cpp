/*
 * Checks how an account's balance is spread over its invoices to find the open ones. The tests
 * write movements and invoices, call AcikFaturaHesapla and then compare its result with the two
 * work tables it fills, one with a line per open invoice and one with a single summary row. A
 * table of cases covers the selection, and a second test covers the average due dates and the call
 * without an account.
 */
#include "accounts/acik_fatura.h"
#include "closing_fixture.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// An invoice as a case describes it. An empty Iptal means it is valid.
struct Fatura {
    int Sirano, Ftur;
    QDate Tarih, Vade;
    double Tutar;
    const char* Iptal = "";
};

// One case: what is stored, and what must come out. The cases are filled by position, so the order
// of the fields matters. The three dates come last and may be left out, which means no limit.
struct Durum {
    const char* ad;
    double Borc, Alacak; // the account's movements
    int Fattip;
    std::vector<Fatura> faturalar;
    QStringList satirlar; // Sayi/Fatsira/Kalan in Sayi order
    int Fatsayisi;
    double Toplam;
    QDate SonVade = {}, Bas = {}, Bit = {};
};

QDate g(int ay, int gun) {
    return QDate(2026, ay, gun);
}

// The newest sale of 1,000 due 10.03, then 800 due 20.02, then 700.
std::vector<Fatura> uc(int Ftur = 2) {
    // Keys rise with the dates, so invoice 3 is the newest.
    return {{1, Ftur, g(1, 10), g(2, 10), 700},
            {2, Ftur, g(2, 1), g(2, 20), 800},
            {3, Ftur, g(3, 1), g(3, 10), 1000}};
}

class OpenInvoices : public ClosingTest {
protected:
    void hareket(int Islem, double Miktar) {
        // Islem 2 is a debit and 1 a credit. The key counter is not reset when a case empties the
        // table, so keys stay unique.
        c().exec(QStringLiteral("INSERT INTO Carihar (Cariharkod, Crsirano, Tarih, Miktar, Islem, "
                                "Tur, Dovtutar) VALUES (:K, 1, 46000, :M, :I, 3, 0)"),
                 {{QStringLiteral("K"), ++hareket_},
                  {QStringLiteral("M"), Miktar},
                  {QStringLiteral("I"), Islem}});
    }
    QStringList satirlar() {
        ormo::db::Query q(c(), QStringLiteral("SELECT Sayi, Fatsira, Kalan FROM ") +
                                   c().work(QStringLiteral("Acikfatsat")) +
                                   QStringLiteral(" ORDER BY Sayi"));
        // Whole remainders print without decimals, so 500 gives 1/2/500.
        q.open();
        QStringList s;
        for (; !q.eof(); q.next())
            s << QStringLiteral("%1/%2/%3")
                     .arg(q.asInt(QStringLiteral("Sayi")))
                     .arg(q.asInt(QStringLiteral("Fatsira")))
                     .arg(q.asDouble(QStringLiteral("Kalan")));
        return s;
    }
    int hareket_ = 0;
};

// The balance is used up from the newest invoice backwards, and what it does not reach counts as
// paid. With 2500 debit and 1000 credit, 1500 is open: invoice 3 takes 1000, invoice 2 the
// remaining 500 of its 800, and invoice 1 is paid. The lines are then numbered from the oldest.
TEST_P(OpenInvoices, ThePaidOffInvoicesAreTheOldest) {
    // Limits apply after the balance is spread. An invoice due after SonVade still uses up its
    // 1000 of 1500, leaving 500 for the next, but is neither listed nor numbered. One outside Bas
    // and Bit keeps its number and its place in Fatsayisi, so the lines start at 2 while the total
    // is 1800. A remainder of 0.40 opens no further invoice. Sales need a debit balance, whereas
    // purchases accept either sign.
    const Durum durumlar[] = {
        {"the example", 2500, 1000, 2, uc(), {"1/2/500", "2/3/1000"}, 2, 1500},
        {"sales with a credit balance", 0, 500, 2, uc(), {}, 0, 0},
        {"purchases with a debit balance",
         300,
         0,
         1,
         {{1, 1, g(1, 1), g(1, 1), 200}, {2, 1, g(2, 1), g(2, 1), 250}},
         {"1/1/50", "2/2/250"},
         2,
         300},
        {"purchases with a credit balance",
         0,
         300,
         1,
         {{1, 1, g(1, 1), g(1, 1), 200}, {2, 1, g(2, 1), g(2, 1), 250}},
         {"1/1/50", "2/2/250"},
         2,
         300},
        {"the balance is the two newest", 1800, 0, 2, uc(), {"1/2/800", "2/3/1000"}, 2, 1800},
        {"a last remainder of 0.40", 1000.40, 0, 2, uc(), {"1/3/1000"}, 1, 1000},
        {"the newest is due too late", 1500, 0, 2, uc(), {"1/2/500"}, 1, 500, g(3, 1)},
        {"the date range leaves gaps",
         2500,
         0,
         2,
         uc(),
         {"2/2/800", "3/3/1000"},
         3,
         1800,
         {},
         g(2, 1),
         g(3, 31)},
        {"same date: the higher key is newer",
         100,
         0,
         2,
         {{5, 2, g(3, 1), g(3, 1), 60}, {6, 2, g(3, 1), g(3, 1), 70}},
         {"1/5/30", "2/6/70"},
         2,
         100},
        {"a cancelled invoice does not count",
         1000,
         0,
         2,
         {{1, 2, g(1, 1), g(1, 1), 1000}, {2, 2, g(2, 1), g(2, 1), 400, "x"}},
         {"1/1/1000"},
         1,
         1000},
        {"sales of another kind are left out",
         1000,
         0,
         2,
         {{1, 2, g(1, 1), g(1, 1), 600}, {2, 1, g(2, 1), g(2, 1), 400}},
         {"1/1/600"},
         1,
         600},
    };
    kartEkle(1, QStringLiteral("C1"));
    for (const Durum& d : durumlar) {
        // Each case starts from empty tables, as leftovers would change the balance or the
        // invoices.
        c().exec(QStringLiteral("DELETE FROM Fatura"));
        c().exec(QStringLiteral("DELETE FROM Carihar"));
        hareket(2, d.Borc);
        hareket(1, d.Alacak);
        for (const Fatura& f : d.faturalar)
            fatura(f.Sirano, 1, f.Ftur, f.Tarih, f.Tutar, f.Vade, QString::fromLatin1(f.Iptal));
        const AcikFaturaSonucu s = AcikFaturaHesapla(c(), 1, d.Fattip, d.SonVade, d.Bas, d.Bit);
        EXPECT_EQ(satirlar(), d.satirlar) << d.ad;
        EXPECT_EQ(s.Fatsayisi, d.Fatsayisi) << d.ad;
        EXPECT_DOUBLE_EQ(s.Toplam, d.Toplam) << d.ad;
        // Without an open amount there is nothing to weigh, so the date must be invalid.
        EXPECT_EQ(s.Agirlikvade.isValid(), d.Toplam > 0) << d.ad;
        const QString ozet = c().work(QStringLiteral("Acikfatbas"));
        // Each run replaces the summary of the one before, so there is one row even after many
        // cases.
        EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + ozet).toInt(), 1) << d.ad;
        EXPECT_EQ(c().scalar(QStringLiteral("SELECT Fatsayisi FROM ") + ozet).toInt(), d.Fatsayisi)
            << d.ad;
    }
}

TEST_P(OpenInvoices, TheDueDateIsWeightedByTheRemainders) {
    kartEkle(1, QStringLiteral("C1"));
    hareket(2, 1500);
    for (const Fatura& f : uc())
        fatura(f.Sirano, 1, f.Ftur, f.Tarih, f.Tutar, f.Vade);
    const AcikFaturaSonucu s = AcikFaturaHesapla(c(), 1, 2, {}, {}, {});
    EXPECT_DOUBLE_EQ(s.Bakiye, 1500);
    // From 20.02 to 10.03 are 18 days. With 500 due on the first date and 1000 on the second, the
    // weighted date lies 12 days on, on 04.03. The plain average ignores the amounts and lies 9
    // days on, on 01.03.
    EXPECT_EQ(s.Agirlikvade, g(3, 4)); // two thirds of the way from 20.02 to 10.03
    EXPECT_EQ(s.Ortvade, g(3, 1));     // halfway from 20.02 to 10.03
    const QString ozet = c().work(QStringLiteral("Acikfatbas"));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT Carikod FROM ") + ozet).toString(),
              QStringLiteral("C1"));
    EXPECT_DOUBLE_EQ(c().scalar(QStringLiteral("SELECT Tutar FROM ") + ozet).toDouble(), 1500);

    // No account: nothing listed, a summary of zeros.
    const AcikFaturaSonucu yok = AcikFaturaHesapla(c(), 0, 2, {}, {}, {});
    EXPECT_EQ(yok.Fatsayisi, 0);
    EXPECT_FALSE(yok.Agirlikvade.isValid());
    // COALESCE accepts an account code stored as NULL as well as an empty one. Either way, the C1
    // of the previous run must be gone.
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COALESCE(Carikod, '') FROM ") + ozet).toString(),
              QString());
}

ACCOUNTS_BACKENDS(OpenInvoices);

} // namespace
