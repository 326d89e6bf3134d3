// The posting of invoices into ledger vouchers: the draft each invoice type gives, the Save
// rule, the save with its mark, the refusal of a document posted meanwhile, and the unlink.

#include "posting_fixture.h"

#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/scripted_messages.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class InvoicePosting : public PostingTest {
protected:
    // The draft of invoice Sirano, "code B/A amount" per line, in draft order.
    QStringList draft(int Sirano, int Ftur, double Tutar, double Ek,
                      MuhFisBasligi* Baslik = nullptr) {
        MuhFisServisi s(db());
        MuhFisIstegi i{1, Sirano, Ftur, Tutar, Ek, {}};
        MuhFisBasligi b;
        const QStringList r = PostingTest::draft(s, i, b);
        if (Baslik)
            *Baslik = b;
        saveable_ = s.Taslak().KaydetDurumuAyarla(i.OlmasiGerekenTutar + i.OlmasiGerekenEk);
        expected_ = i.OlmasiGerekenTutar + i.OlmasiGerekenEk;
        return r;
    }
    int post(int Sirano, double Tutar, MuhFisServisi& s) {
        MuhFisIstegi i{1, Sirano, 2, Tutar, 0, {}};
        MuhFisBasligi b;
        s.Doldur(i, b);
        EXPECT_TRUE(s.MuhFisNumarasiVer(b));
        return s.TaslakKaydet(i, b);
    }
    bool saveable_ = false;
    double expected_ = 0;
};

TEST_P(InvoicePosting, EachInvoiceTypeGivesItsSidesVatDiscountAndCustomsLines) {
    invoice(1, 2, {{100, 18, 3}});
    MuhFisBasligi b;
    EXPECT_EQ(draft(1, 2, 118, 0, &b),
              QStringList({"120.01 B 118 0", "391.18 A 18 0", "600.01 A 100 3"}));
    EXPECT_TRUE(saveable_);
    EXPECT_EQ(b.Aciklama, QStringLiteral("F-1 Nolu Fat.Ormo Ltd"));
    EXPECT_EQ(b.Fistipi, QStringLiteral("Satış Faturası"));
    EXPECT_EQ(b.Belgeno, QStringLiteral("F-1"));

    // An invoice-end discount: one VAT line from the header, the discount on the other side.
    invoice(2, 2, {{100, 18}}, 10);
    EXPECT_EQ(draft(2, 2, 108, 10),
              QStringList({"120.01 B 108 0", "391.18 A 18 0", "600.01 A 100 1", "611.01 B 10 0"}));
    EXPECT_TRUE(saveable_);
    invoice(3, 6, {{100, 18}}, 10);
    EXPECT_EQ(draft(3, 6, 108, 10, &b),
              QStringList({"120.01 B 108 0", "391.18 A 18 0", "600.01 A 100 1", "611.01 B 10 0"}));
    EXPECT_EQ(b.Aciklama, QStringLiteral("F-3 Nolu Fat.Ormo Ltd (Hizmet)"));

    // Two rates, each from its own lines; a purchase on the other sides.
    invoice(4, 2, {{100, 18}, {50, 8}});
    EXPECT_EQ(draft(4, 2, 172, 0), QStringList({"120.01 B 172 0", "391.08 A 4 0", "391.18 A 18 0",
                                                "600.01 A 100 1", "600.01 A 50 1"}));
    EXPECT_TRUE(saveable_);
    invoice(5, 1, {{100, 18}});
    EXPECT_EQ(draft(5, 1, 118, 0),
              QStringList({"320.01 A 118 0", "191.18 B 18 0", "153.01 B 100 1"}));
    EXPECT_TRUE(saveable_);

    // A rate's first rate row gives its account however many the rate has (18.5 is 18); a rate
    // without one gives no VAT line, and the voucher does not balance.
    db().exec(QStringLiteral("INSERT INTO Kdvtan (Kdvor, Kdvind, Kdvhesp) VALUES (18.5, "
                             "'191.18', '391.08')"));
    invoice(7, 2, {{100, 18}, {50, 5}});
    EXPECT_EQ(draft(7, 2, 170.5, 0), QStringList({"120.01 B 170.5 0", "391.18 A 18 0",
                                                  "600.01 A 100 1", "600.01 A 50 1"}));
    EXPECT_FALSE(saveable_);

    // A sales return whose card has no return account: the line is missing, Save stays off.
    invoice(6, 4, {{100, 18}});
    EXPECT_EQ(draft(6, 4, 118, 0), QStringList({"120.01 A 118 0", "191.18 B 18 0"}));
    EXPECT_FALSE(saveable_);

    // Customs costs: the expected total grows; whole-number amounts round a half to even.
    db().exec(QStringLiteral("INSERT INTO Fatgumruk (Fatsirano, Crsirano, Tutar, Toplam, Tasima, "
                             "Yukleme, Tasimamuh, Yukmuh) VALUES (1, 1, 40, 41.1, 40.5, 40.6, :H, "
                             ":H2)"),
              {{QStringLiteral("H"), accountOf(QStringLiteral("770.01"))},
               {QStringLiteral("H2"), accountOf(QStringLiteral("770.01"))}});
    const QStringList g = draft(1, 2, 118, 0);
    EXPECT_DOUBLE_EQ(expected_, 118 + 81.1);
    EXPECT_EQ(g.mid(3), QStringList({"320.01 A 81 0", "770.01 B 40.6 0", "770.01 B 40 0"}));

    // No ledger account for the current account: the warning and no lines.
    db().exec(QStringLiteral("UPDATE Carikart SET Muhsatkod = '999'"));
    ScriptedMessages m;
    m.expect(QStringLiteral("Cari Hesabın Muhasebe Kodunu Kontrol Ediniz. !.."));
    EXPECT_TRUE(draft(1, 2, 118, 0).isEmpty());
    EXPECT_FALSE(saveable_);
}

TEST_P(InvoicePosting, TheSaveRuleWantsBalanceToTheBitTheTotalToTheCentAndEveryAccount) {
    MuhFisServisi s(db());
    MuhasebeTaslagi& t = s.Taslak();
    const int h = accountOf(QStringLiteral("120.01"));
    const struct {
        double Borc, Alacak, Olmasi;
        int Hesap;
        bool Serbest;
    } cases[] = {
        {100.004, 100.004, 100, h, true},
        {100.006, 100.006, 100, h, false},
        {100, 100.001, 100, h, false},
        {100, 100, 100, 0, false},
        {0, 0, 0, h, true},
    };
    for (const auto& c : cases) {
        t.Bosalt();
        t.SatirEkle({0, 0, c.Hesap, {}, {}, {}, c.Borc, 0, 0});
        t.SatirEkle({0, 0, h, {}, {}, {}, 0, c.Alacak, 0});
        t.TaslakFisYenile(true);
        EXPECT_EQ(t.KaydetDurumuAyarla(c.Olmasi), c.Serbest) << c.Borc << ' ' << c.Alacak;
    }
    // Merging three lines of one account; deleting line 2 of 3 keeps 1 and 3.
    t.Bosalt();
    const int k = accountOf(QStringLiteral("600.01"));
    for (const auto& [b, a] : {std::pair{10.0, 0.0}, {0.0, 7.0}, {20.0, 0.0}, {0.0, 5.0}})
        t.SatirEkle({0, 0, a == 7.0 ? k : h, {}, {}, {}, b, a, 0});
    t.TaslakFisYenile(true);
    t.AyniOlanlariTopla();
    std::vector<TaslakSatir> l = t.Satirlar();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Satirno, 1);
    EXPECT_DOUBLE_EQ(l[0].Borc, 30);
    EXPECT_DOUBLE_EQ(l[0].Alacak, 5);
    t.SatirEkle({0, 0, h, {}, {}, {}, 1, 0, 0});
    t.TaslakFisYenile(true);
    t.SatirSil(t.Satirlar()[1].Dmsirano);
    l = t.Satirlar();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Satirno, 1);
    EXPECT_EQ(l[1].Satirno, 3);
}

TEST_P(InvoicePosting, ASaveWritesVoucherLinesAndMarkAndAPostedInvoiceLeavesNothing) {
    invoice(1, 2, {{100, 18, 5}});
    db().exec(QStringLiteral("UPDATE Msiranum SET Mfisfisno = 41"));
    MuhFisServisi s(db());
    MuhFisIstegi i{1, 1, 2, 118, 0, {}};
    MuhFisBasligi b;
    s.Doldur(i, b);
    ASSERT_TRUE(s.MuhFisNumarasiVer(b));
    EXPECT_EQ(b.Fisno, QStringLiteral("000042"));
    EXPECT_EQ(b.Yevmiyeno, QStringLiteral("1"));
    b.Ozelkod = QStringLiteral("OZ");
    const int v = s.TaslakKaydet(i, b);
    ASSERT_GT(v, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Muhasebe FROM Fatura")).toString(),
              QStringLiteral("M"));
    EXPECT_EQ(count(QStringLiteral("SELECT Muhfisno FROM Fatura")), v);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Ozelkod FROM Fishead")).toString(),
              QStringLiteral("OZ"));
    EXPECT_EQ(count(QStringLiteral("SELECT Satirsay FROM Fishead")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT Karsitip FROM Fishead")), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Borc FROM Fishead")).toDouble(), 118);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Fissat WHERE Fhsirano = ") + QString::number(v)),
        3);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Mikalac FROM Fissat WHERE Alacak = 100")).toDouble(), 5);

    // Posted meanwhile by another user: the save rolls back whole with the list's refusal.
    ScriptedMessages m;
    m.expect(QStringLiteral("Bu Fatura Muhasebeleştirilmiş !.."));
    EXPECT_EQ(post(1, 118, s), 0);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT Muhfisno FROM Fatura")), v);

    // A journal number another voucher took: new numbers without a message.
    db().exec(QStringLiteral("UPDATE Fatura SET Muhasebe = '', Muhfisno = 0"));
    db().exec(QStringLiteral("UPDATE Msiranum SET Mfisyevno = 0"));
    const int w = post(1, 118, s);
    ASSERT_GT(w, v);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Yevmiyeno FROM Fishead WHERE Sirano = ") + QString::number(w))
            .toString(),
        QStringLiteral("2"));
}

// A save straight after the builder writes the lines it kept; a save after the draft was shown
// writes them from the draft's table. Both give the same voucher, and both roll back whole when
// another user deleted a line's account in between.
TEST_P(InvoicePosting, ASaveStraightAfterTheBuilderAndOneAfterTheDraftWasShownWriteTheSame) {
    // Two rates, an invoice-end discount, customs costs: lines on both sides, with quantities.
    invoice(1, 2, {{100, 18, 3}, {50, 8, 2}}, 10);
    db().exec(QStringLiteral("INSERT INTO Fatgumruk (Fatsirano, Crsirano, Tutar, Toplam, Tasima, "
                             "Tasimamuh) VALUES (1, 1, 40, 41.1, 40.5, :H)"),
              {{QStringLiteral("H"), accountOf(QStringLiteral("770.01"))}});
    // The invoice posted again from a new draft; Arada runs between the numbers and the save.
    const auto kaydet = [this](MuhFisServisi& s, bool Gosterildi,
                               const std::function<void()>& Arada) {
        db().exec(QStringLiteral("UPDATE Fatura SET Muhasebe = '', Muhfisno = 0"));
        MuhFisIstegi i{1, 1, 2, 0, 0, {}};
        MuhFisBasligi b;
        EXPECT_TRUE(s.Doldur(i, b));
        if (Gosterildi)
            s.Taslak().Yaz();
        EXPECT_EQ(s.Taslak().YazilmamisSatirlar() == nullptr, Gosterildi);
        EXPECT_TRUE(s.MuhFisNumarasiVer(b));
        if (Arada)
            Arada();
        return s.TaslakKaydet(i, b);
    };
    const auto fis = [this](int v) {
        QStringList r;
        ormo::db::Query q(db(), QStringLiteral("SELECT Satirno, Hessirano, Borc, Alacak, Aciklama, "
                                               "Mikborc, Mikalac, Tarih, Tur, Belgeno FROM Fissat "
                                               "WHERE Fhsirano = :V ORDER BY Satirno"));
        q.bind(QStringLiteral("V"), v);
        q.open();
        for (; !q.eof(); q.next()) {
            QStringList satir;
            for (int k = 0; k < q.fieldCount(); ++k)
                satir << q.value(k).toString();
            r << satir.join(u'|');
        }
        r << scalar(QStringLiteral("SELECT Satirsay FROM Fishead WHERE Sirano = ") +
                    QString::number(v))
                 .toString();
        return r;
    };
    MuhFisServisi ilk(db()), ikinci(db());
    const int v = kaydet(ilk, false, {});
    ASSERT_GT(v, 0);
    const int w = kaydet(ikinci, true, {});
    ASSERT_GT(w, v);
    const QStringList bellekten = fis(v);
    EXPECT_EQ(bellekten.size(), 8); // seven lines and the header's count
    EXPECT_EQ(bellekten, fis(w));
    EXPECT_EQ(bellekten.last(), QStringLiteral("7"));
    EXPECT_TRUE(
        bellekten.contains(QStringLiteral("3|%1|0|100|F-1 Nolu Fat.Ormo Ltd|0|3|46100|1|F-1")
                               .arg(accountOf(QStringLiteral("600.01")))))
        << bellekten.join(u'\n').toStdString();

    const int yazilan = count(QStringLiteral("SELECT COUNT(*) FROM Fissat"));
    const int gider = accountOf(QStringLiteral("770.01"));
    for (const bool gosterildi : {false, true}) {
        MuhFisServisi s(db());
        ScriptedMessages m;
        m.expect(QStringLiteral("Fişteki Bir Hesap Hesap Planında Bulunamadı !.. Satırın "
                                "Hesabını Değiştiriniz."));
        // Deleted by another user after the draft was made.
        EXPECT_EQ(kaydet(s, gosterildi,
                         [&] {
                             db().exec(QStringLiteral("DELETE FROM Hesplan WHERE Sirano = :S"),
                                       {{QStringLiteral("S"), gider}});
                         }),
                  0)
            << gosterildi;
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 2);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat")), yazilan);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Muhasebe = 'M'")), 0);
        // The draft keeps its lines for the user to correct.
        EXPECT_EQ(s.Taslak().Satirlar().size(), 7u);
        db().exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (:S, "
                                 "'770.01', 'Gider')"),
                  {{QStringLiteral("S"), gider}});
    }
}

TEST_P(InvoicePosting, UnlinkDeletesAndClearsWithResultsZeroTwoAndThree) {
    invoice(1, 2, {{100, 18}});
    invoice(2, 2, {{100, 18}});
    MuhFisServisi s(db());
    const int v = post(1, 118, s);
    ASSERT_GT(v, 0);
    // A second invoice carrying the same voucher, as a bulk voucher leaves it.
    db().exec(QStringLiteral("UPDATE Fatura SET Muhasebe = 'M', Muhfisno = :V"),
              {{QStringLiteral("V"), v}});
    QString yev;
    EXPECT_EQ(s.MuhFisKontrol(v, 118.004, yev), 0);
    EXPECT_EQ(yev, QStringLiteral("1"));
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Fiş Borç Toplamı Farklı !.."))
            .expect(QStringLiteral("Dikkat !.. Bu Bir Toplu Fatura Muhasebe Fişi Olabilir. Tüm "
                                   "Faturalarla Bağlantıyı Koparmak İstiyormusunuz ?.."),
                    2);
        EXPECT_FALSE(s.MuhFisBaglantiKopar(1, v, 1, 100));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 1);
        m.expect(QStringLiteral("1 Yevmiye Nolu Muhasebe Fişi Silindi !.."));
        EXPECT_TRUE(s.MuhFisBaglantiKopar(1, v, 1, 118));
        EXPECT_TRUE(m.allAnswered());
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Muhasebe = '' AND Muhfisno "
                                   "= 0")),
              2);

    // The voucher deleted in the voucher list: the question, then only this mark is cleared.
    db().exec(QStringLiteral("UPDATE Fatura SET Muhasebe = 'M', Muhfisno = 99"));
    ScriptedMessages m;
    m.expect(QStringLiteral("Fiş Bulunamadı. Silinemedi !.."))
        .expect(
            QStringLiteral("Dikkat !.. Muhasebe Fişi İle Bağlantıyı Koparmak İstiyormusunuz ?.."))
        .expect(QStringLiteral("Muhasebe Fişi İle Bağlantı Kaldırıldı !.."));
    EXPECT_TRUE(s.MuhFisBaglantiKopar(1, 99, 1, 118));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Muhasebe = 'M'")), 1);
}

ORMO_COMPANY_BACKENDS(InvoicePosting);

} // namespace
