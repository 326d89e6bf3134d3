/*
 * Saves expense slips and invoices through their services, then checks how they are paid,
 * numbered, listed and summed. The fixture's fis and fatura each write one record and return the
 * Sirano set by its save; the tests hand that key to the payment functions or look for it in a
 * list. liste runs a prepared selection and turns its rows into short kind-and-key strings, so
 * results compare as plain lists. Payments and cancels are also checked by reading the tables back
 * with SQL.
 */
#include "cashbank/genel_gider.h"
#include "cashbank/gider_faturalari/gider_belge_no.h"
#include "cashbank/gider_faturalari/gider_listesi.h"
#include "cashbank/gider_odeme.h"
#include "expense_invoice_fixture.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

#include <QStringList>

namespace {

class ExpensePaymentList : public ExpenseInvoiceTest {
protected:
    int fis(int Fistip, int Gidsirano, double Miktar, int Kaynak = 0, int Kaynaksira = 0) {
        GenelGider g;
        GenelgidTemizle(g);
        g.Fistip = Fistip;
        g.Gidsirano = Gidsirano;
        g.Miktar = Miktar;
        // A slip of type 1 names its box when it is saved; other types start with Kasasira 0,
        // which is why the payment test uses a type 2 slip as the unpaid one.
        g.Kasasira = Fistip == 1 ? 1 : 0;
        g.Kaynak = Kaynak;
        g.Kaynaksira = Kaynaksira;
        GenelGiderServisi(c()).GenelGiderKaydet(g, 1);
        return g.Sirano;
    }
    int fatura(int Tip, const QString& Fisno, double Tutar, int Kaynak = 0, int Kaynaksira = 0,
               int satirSayisi = 0) {
        GiderBas g = baslik(Tip, Tip == 11 ? 2 : 0, Fisno, Tutar);
        g.Kaynak = Kaynak;
        g.Kaynaksira = Kaynaksira;
        std::vector<GiderSatiri> s;
        // The amount is shared evenly, so 90 over 3 lines gives three of 30. With satirSayisi 0
        // the loop never runs, so nothing is divided by zero and the invoice has no lines.
        for (int i = 1; i <= satirSayisi; ++i)
            s.push_back(satir(i, 1, Tutar / satirSayisi));
        GiderFaturaServisi(c()).GiderFaturasiKaydet(g, s);
        return g.Sirano;
    }
    // The list's rows as "kind:Sirano", in the order of their own key.
    QStringList liste(const GiderSecimi& s) {
        ormo::db::Query q(c(), s.Sql + QStringLiteral(" ORDER BY Satir"));
        s.Bagla(q);
        QStringList satirlar;
        for (q.open(); !q.eof(); q.next())
            satirlar << QStringLiteral("%1:%2")
                            .arg(q.asInt(QStringLiteral("Tip")))
                            .arg(q.asInt(QStringLiteral("Sirano")));
        return satirlar;
    }
    GiderOdemesi odeme(int Tip, int Sirano, double Tutar) {
        // These values fill the struct by position, Sirano ahead of Tip although the helper takes
        // them the other way round; both are ints, so a swap would still compile.
        return {Sirano,
                Tip,
                Tutar,
                QStringLiteral("ANAHTAR"),
                2,
                QDate(2024, 3, 9),
                QStringLiteral("10:30"),
                QStringLiteral("Kasadan"),
                QStringLiteral("ORMO")};
    }
};
EXPENSE_INVOICE_BACKENDS(ExpensePaymentList);

TEST_P(ExpensePaymentList, ASlipOrAnInvoicePaidLaterIsPaidFromABoxAndUnpaidAgain) {
    // Each kind goes through the same round: pay, pay again, cancel, cancel again. Tur separates
    // the cash movement of a slip (37) from that of an invoice (38), so the counts by Tur see one
    // kind alone.
    const struct {
        const char* tablo;
        int Tip;
        int Tur;
    } durumlar[] = {{"Genelgid", 2, 37}, {"Giderbas", 10, 38}};
    for (const auto& d : durumlar) {
        const int sirano = d.Tip == 2 ? fis(2, 1, 75) : fatura(10, QStringLiteral("F1"), 75);
        const int kasahar = GiderOdemeYaz(c(), odeme(d.Tip, sirano, 75));
        const QString bag = QStringLiteral("SELECT Kasaharno FROM %1 WHERE Sirano = %2 AND "
                                           "Kasasira = 2")
                                .arg(QString::fromLatin1(d.tablo))
                                .arg(sirano);
        EXPECT_EQ(sayi(bag), kasahar) << d.tablo;
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Sirano = %1 AND Tur = "
                                      "%2 AND Islem = 1 AND Cikan = 75 AND Giren = 0 AND "
                                      "Kasasira = 2 AND Kasakod = 'K2' AND Hareketno = %3 AND "
                                      "Keyvalue = 'ANAHTAR' AND Acan = 'ORMO'")
                           .arg(kasahar)
                           .arg(d.Tur)
                           .arg(sirano)),
                  1)
            << d.tablo;
        // A refused second payment must throw, and the count after it shows that no further
        // movement was left behind. ADD_FAILURE does not end the test, so the cancel is still
        // checked.
        try {
            GiderOdemeYaz(c(), odeme(d.Tip, sirano, 75));
            ADD_FAILURE() << d.tablo << ": paid twice";
        } catch (const ormo::db::DbError& e) {
            EXPECT_EQ(e.headline(), GiderOdenmisMesaji());
        }
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Tur = %1").arg(d.Tur)),
                  1);

        EXPECT_TRUE(GiderOdemeIptal(c(), d.Tip, sirano)) << d.tablo;
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Tur = %1").arg(d.Tur)),
                  0);
        // One sum checks both links: if a cancel cleared the movement's key but not the box, box 2
        // would leave 2 here.
        EXPECT_EQ(sayi(QStringLiteral("SELECT Kasaharno + Kasasira FROM %1 WHERE Sirano = %2")
                           .arg(QString::fromLatin1(d.tablo))
                           .arg(sirano)),
                  0);
        EXPECT_FALSE(GiderOdemeIptal(c(), d.Tip, sirano)) << d.tablo;
    }
}

TEST_P(ExpensePaymentList, TheNextDocumentNumberFollowsThePrefix) {
    const auto kaydet = [&](const QStringList& numaralar) {
        c().exec(QStringLiteral("DELETE FROM Giderbas"));
        for (const QString& n : numaralar)
            fatura(10, n, 1);
    };
    // With FT typed, X7 is passed over though it was saved last, and 99 + 1 is padded to the four
    // digits of FT0099. With nothing typed, A123 supplies both prefix and number. FTX1 has a
    // letter after the prefix, so no number is offered and Harfli is set.
    const struct {
        const char* ad;
        QStringList numaralar;
        const char* yazilan;
        const char* oneri;
        bool harfli;
    } durumlar[] = {
        {"typed prefix",
         {QStringLiteral("FT0098"), QStringLiteral("FT0099"), QStringLiteral("X7")},
         "FT",
         "FT0100",
         false},
        {"prefix of the last number",
         {QStringLiteral("B9"), QStringLiteral("A123")},
         "",
         "A124",
         false},
        {"no invoice at all", {}, "", "1", false},
        {"a letter where digits stand",
         {QStringLiteral("FT12"), QStringLiteral("FTX1")},
         "FT",
         "",
         true},
        {"only digits so far", {QStringLiteral("007"), QStringLiteral("12")}, "", "13", false},
    };
    for (const auto& d : durumlar) {
        kaydet(d.numaralar);
        const GiderBelgeNo b = GiderBelgeNoUret(c(), QString::fromUtf8(d.yazilan));
        EXPECT_EQ(b.Oneri, QString::fromUtf8(d.oneri)) << d.ad;
        EXPECT_EQ(b.Harfli, d.harfli) << d.ad;
    }
}

TEST_P(ExpensePaymentList, TheFilterNarrowsEachHalfByKindTitleDateAndType) {
    const int f10 = fatura(10, QStringLiteral("A1"), 10);
    const int f11 = fatura(11, QStringLiteral("A2"), 20);
    const int f1 = fis(1, 1, 5);
    const int f2 = fis(2, 2, 6);
    // Moves f2 past today, so the case with today as its upper date drops it alone.
    c().exec(QStringLiteral("UPDATE Genelgid SET Tarih = Tarih + 400 WHERE Sirano = %1").arg(f2));
    const auto kod = [](int Tip, int Sirano) {
        return QStringLiteral("%1:%2").arg(Tip).arg(Sirano);
    };
    const std::vector<std::pair<int, bool>> hepsi = {
        {1, true}, {2, true}, {3, true}, {10, true}, {11, true}};
    const QDate bugun = QDate::currentDate();
    struct Durum {
        const char* ad;
        GiderFiltresi f;
        QStringList beklenen;
    };
    auto tur = [&](int kapali) {
        std::vector<std::pair<int, bool>> t = hepsi;
        for (auto& [no, secili] : t)
            secili = no != kapali;
        return t;
    };
    // Filter fields go by position: the second is the last date, the third the title, the fourth
    // the kinds, the fifth the expense types. The title never removes slips and the expense types
    // never remove invoices. A lone % finds neither invoice, so it is matched as a character.
    const Durum durumlar[] = {
        {"cleared", {{}, {}, {}, hepsi, {}}, {kod(10, f10), kod(11, f11), kod(1, f1), kod(2, f2)}},
        {"kind 10 unticked", {{}, {}, {}, tur(10), {}}, {kod(11, f11), kod(1, f1), kod(2, f2)}},
        {"kind 2 unticked", {{}, {}, {}, tur(2), {}}, {kod(10, f10), kod(11, f11), kod(1, f1)}},
        {"title narrows only the invoices",
         {{}, {}, QStringLiteral("kaplan"), hepsi, {}},
         {kod(11, f11), kod(1, f1), kod(2, f2)}},
        {"a title with a wildcard matches itself",
         {{}, {}, QStringLiteral("%"), hepsi, {}},
         {kod(1, f1), kod(2, f2)}},
        {"an unticked expense type narrows the slips",
         {{}, {}, {}, hepsi, {{1, true}, {2, false}}},
         {kod(10, f10), kod(11, f11), kod(1, f1)}},
        {"up to a date", {{}, bugun, {}, hepsi, {}}, {kod(10, f10), kod(11, f11), kod(1, f1)}},
    };
    for (const Durum& d : durumlar) {
        QStringList b = d.beklenen;
        QStringList l = liste(GiderListeSecimi(c(), d.f));
        // Both lists are sorted as text, so the cases compare which rows come back and not their
        // order.
        b.sort();
        l.sort();
        EXPECT_EQ(l, b) << d.ad;
    }
}

TEST_P(ExpensePaymentList, ASourceCountsAnInvoiceOnceAndOnlyItsOwnEntries) {
    EXPECT_DOUBLE_EQ(KaynakGiderToplami(c(), 5, 7), 0);
    const int f = fatura(10, QStringLiteral("A1"), 90, 5, 7, 3);
    const int s = fis(2, 1, 15, 5, 7);
    fis(2, 1, 40, 5, 8);
    fatura(10, QStringLiteral("A2"), 33, 5, 8, 1);
    // The invoice counts as 90 although it has three lines, and the slip adds 15. Counting the
    // header once per line would give 285, and the entries of source 5, 8 would add 73.
    EXPECT_DOUBLE_EQ(KaynakGiderToplami(c(), 5, 7), 105);
    QStringList l = liste(KaynakGiderListeSecimi(c(), 5, 7));
    l.sort();
    EXPECT_EQ(l, (QStringList{QStringLiteral("10:%1").arg(f), QStringLiteral("2:%1").arg(s)}));
}

} // namespace
