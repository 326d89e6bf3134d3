// The posting of current-account movements, transfers, bank movements, staff movements, work
// orders, expense entries and invoices and income entries: per case the draft its builder gives,
// the Save rule, the save with the document's mark, the refusal of a posted document and the
// unlink; the lists' refusals; and lines without an account waiting for one.

#include "document_fixture.h"

#include "ledger/belge_isaretleri.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

// Fills a company with one small document per posting case and drives MuhFisServisi over them.
// SetUp writes the rows straight into the tables, unposted, under fixed numbers that the tests'
// case tables repeat as the document of a request. Request and header pass through the draft, the
// Save rule, the numbering and the save in that order, and the unlink then removes the voucher.
// The service holds the current draft, so a new fill takes the place of the one before it. A test
// that needs other settings or marks changes them itself at its start or between its steps.
class DocumentPosting : public DocumentPostingTest {
protected:
    // The base goes first because the rows below need its accounts, banks and cards. A skip or a
    // fatal failure inside it ends only that function, so both are asked for here; without the
    // check the inserts would run against a company that was not set up.
    void SetUp() override {
        DocumentPostingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Current-account movements: cash collection and payment, a credit note, card
        // collections through a bank without and with a card-slip account.
        const int k770 = accountOf(QStringLiteral("770.01"));
        // Each row fills just one of Kasa, Hesap and Banka, the other side of the entry: movement
        // 1 meets cash box 1 (100.01), movement 3 the account 770.01. Movements 4 and 5 differ
        // only in the bank, so their different drafts come from the card-slip account alone.
        const struct {
            int Kod, Tur;
            double Miktar;
            int Kasa, Hesap, Banka;
        } hareketler[] = {{1, 1, 250, 1, 0, 0},
                          {2, 2, 40, 1, 0, 0},
                          {3, 5, 30, 0, k770, 0},
                          {4, 85, 60, 0, 0, 1},
                          {5, 85, 60, 0, 0, 2}};
        // Muhasebe and Muhfisno start cleared, which is an unposted movement. A posted one carries
        // 'M' and the number of its voucher, the state the later tests also write by hand.
        for (const auto& h : hareketler)
            row("Carihar", {{"Cariharkod", h.Kod},
                            {"Carifisno", QStringLiteral("T%1").arg(h.Kod)},
                            {"Crsirano", 1},
                            {"Tarih", 46100},
                            {"Miktar", h.Miktar},
                            {"Tur", h.Tur},
                            {"Kasasira", h.Kasa},
                            {"Khesmuhsno", h.Hesap},
                            {"Kkbanka", h.Banka},
                            {"Muhasebe", ""},
                            {"Muhfisno", 0}});
        // Transfers: to an account with a ledger account, and from one without.
        for (int v : {1, 2})
            row("Crvirman", {{"Sirano", v},
                             {"Virmanno", QStringLiteral("V%1").arg(v)},
                             {"Valinan", 1},
                             {"Vverilen", v},
                             {"Vtarih", 46100},
                             {"Vmiktar", 25},
                             {"VMuhasebe", ""},
                             {"Vmuhfisno", 0}});
        // Bank movements: an expense, a transfer to the second bank, cash in, a transfer in.
        const struct {
            // Each row again fills one counter side, the one its Tur needs: 40 of Tur 9 against
            // the account 770.01, 100 of Tur 6 against bank 2, 70 of Tur 1 against cash box 1 and
            // 80 of Tur 4 against current account 1.
            int Sirano, Tur;
            double Miktar;
            int Hesap2, Kasa, Cari;
            const char* Karsi;
        } banka[] = {{1, 9, 40, 0, 0, 0, "770.01"},
                     {2, 6, 100, 2, 0, 0, ""},
                     {3, 1, 70, 0, 1, 0, ""},
                     {4, 4, 80, 0, 0, 1, ""}};
        // Hesap is bank 1 in every row, so 102.01 appears in all four drafts: credited when money
        // leaves (Tur 9 and 6) and debited when it comes in (Tur 1 and 4).
        for (const auto& b : banka)
            row("Bankahar", {{"Sirano", b.Sirano},
                             {"Fisno", QStringLiteral("B%1").arg(b.Sirano)},
                             {"Hesap", 1},
                             {"Hesap2", b.Hesap2},
                             {"Tarih", 46100},
                             {"Tur", b.Tur},
                             {"Miktar", b.Miktar},
                             {"Kasasira", b.Kasa},
                             {"Crsirano", b.Cari},
                             {"Karsimuhhes", b.Karsi},
                             {"Muhasebe", ""},
                             {"Muhfisno", 0}});
        // Staff: a salary and a payment from the cash box.
        row("Perhar", {{"Perharkod", 1},
                       {"Persirano", 1},
                       {"PhTur", 1},
                       {"PhMiktar", 1000},
                       {"PhFisno", "P1"},
                       {"PhTarih", 46100},
                       {"Muhasebe", ""},
                       {"Muhfisno", 0}});
        // Only this row names a cash box. Both rows meet on 335.01: the salary credits it with
        // 1000 against 770.02, and the payment debits it with 300 against 100.01.
        row("Perhar", {{"Perharkod", 2},
                       {"Persirano", 1},
                       {"PhTur", 2},
                       {"PhMiktar", 300},
                       {"Kasasira", 1},
                       {"PhFisno", "P2"},
                       {"PhTarih", 46100},
                       {"Muhasebe", ""},
                       {"Muhfisno", 0}});
        // A work order: 2 units at 5 in, 1 unit at 10 out.
        row("Urfbas", {{"Sirano", 1}, {"Aciklama", "Emir 1"}, {"Muhfissira", 0}});
        // 2 x 5 = 10 gives a pair of lines: 710.01 credited with 10 and carrying the quantity 2,
        // and 151.01 debited with 10.
        row("Urfsat", {{"Urembasno", 1}, {"Tip", 1}, {"Stsirano", 2}, {"Miktar", 2}, {"Fiyat", 5}});
        // 1 x 10 = 10 gives the second pair, 711.01 debited with the quantity 1 and 152.01
        // credited. Both movements are worth 10 so that the voucher's total is 20 on either side,
        // while the quantities tell the pairs apart.
        row("Urfsat",
            {{"Urembasno", 1}, {"Tip", 2}, {"Stsirano", 3}, {"Miktar", 1}, {"Fiyat", 10}});
        // Expense entries with and without VAT.
        row("Genelgid", {{"Sirano", 1},
                         {"Fisno", "G1"},
                         {"Tarih", 46100},
                         {"Miktar", 118},
                         {"Kdvorani", 18},
                         {"Kdvtutari", 18},
                         {"Kasasira", 1},
                         {"Gidsirano", 1},
                         {"Fisbasno", 0},
                         {"Aciklama", "Elektrik"},
                         {"Yevmiyeno", 0}});
        // With no VAT columns the whole 50 goes to 770.01, where the entry above splits 118 into
        // 100 and 18. It has no Aciklama either, so its voucher text is built from the document
        // number.
        row("Genelgid", {{"Sirano", 2},
                         {"Fisno", "G2"},
                         {"Tarih", 46100},
                         {"Miktar", 50},
                         {"Kasasira", 1},
                         {"Gidsirano", 1},
                         {"Fisbasno", 0},
                         {"Yevmiyeno", 0}});
        // Expense invoices of one line each: with VAT and a discount, and with a non-deductible
        // part and a withholding tax.
        db().exec(
            QStringLiteral("UPDATE Params2 SET Kkegiderlermuh = '689.01', Stopajmuh = '360.01'"));
        // The amounts are chosen to balance. Invoice 1 debits 100 + 18 and credits 108 + 10, both
        // 118. Invoice 2 debits 100 + 7 and credits 102 + 5, both 107. Changing one figure alone
        // would turn Save off for that case.
        const struct {
            int Sirano;
            double Kdv, Isk, Tutar, Vergi, Stopaj, Miktar;
            const char* Aciklama;
        } faturalar[] = {{1, 18, 10, 108, 0, 0, 118, "Kira"},
                         {2, 0, 0, 102, 7, 5, 100, "Danışmanlık"}};
        // Kdv fills both the rate and the amount. That holds only because the line's Bruttutar is
        // 100, where 18 percent is also 18.
        for (const auto& f : faturalar) {
            const QString fisno = QStringLiteral("GF%1").arg(f.Sirano);
            row("Giderbas", {{"Sirano", f.Sirano},
                             {"Tip", 10},
                             {"Fisno", fisno},
                             {"Tarih", 46100},
                             {"Crsirano", 1},
                             {"Kdvorani", f.Kdv},
                             {"Kdvtutari", f.Kdv},
                             {"Isktutar", f.Isk},
                             {"Tutar", f.Tutar},
                             {"Aciklama", ""},
                             {"Vergisongider", f.Vergi},
                             {"Stopaj", f.Stopaj},
                             {"Muhfisno", 0}});
            // Invoice lines share the table with the plain expense entries 1 and 2, so they take
            // the numbers 10 and 11. Fisbasno ties a line to its invoice; the plain entries have 0
            // there.
            row("Genelgid", {{"Sirano", 9 + f.Sirano},
                             {"Fisno", fisno},
                             {"Tarih", 46100},
                             {"Miktar", f.Miktar},
                             {"Bruttutar", 100},
                             {"Kdvorani", f.Kdv},
                             {"Kdvtutari", f.Kdv},
                             {"Gidsirano", 1},
                             {"Fisbasno", f.Sirano},
                             {"Aciklama", QString::fromUtf8(f.Aciklama)},
                             {"Yevmiyeno", 0}});
        }
        // Income entries: into the cash box with an account, and into one without.
        for (int g : {1, 2})
            row("Genelgel", {{"Sirano", g},
                             {"Fisno", QStringLiteral("GL%1").arg(g)},
                             {"Tarih", 46100},
                             {"Miktar", 500},
                             {"Kasasira", g},
                             {"Gelsirano", 1},
                             {"Karsimuhhes", "649.01"},
                             {"Gelirtur", 1},
                             {"Aciklama", ""},
                             {"Yevmiyeno", 0}});
    }
};

// Takes each document through a whole life: draft, Save rule, save, refused second save, unlink.
// Cases whose draft cannot be saved stop after the Save rule. Since the unlink deletes the
// voucher, one case leaves no voucher behind for the next.
TEST_P(DocumentPosting, EachBuilderGivesItsLinesAndEachSavedVoucherMarksAndUnlinks) {
    // Satirlar holds lines as "account side amount quantity", with B for debit and A for credit. A
    // line whose account is unknown starts with a blank, as in " B 25 0". The order of the lines
    // is part of the expectation.
    const struct {
        int Tip, Belge, Alt;
        double Tutar, Ek;
        QStringList Satirlar;
        const char* Aciklama;
        bool Kaydedilir;
        const char* Uyari;
    } cases[] = {
        {2,
         1,
         1,
         250,
         0,
         {"100.01 B 250 0", "120.01 A 250 0"},
         "1 Nolu Tahsilat, Ormo Ltd",
         true,
         ""},
        {2, 2, 2, 40, 0, {"100.01 A 40 0", "120.01 B 40 0"}, "2 Nolu Ödeme, Ormo Ltd", true, ""},
        {2,
         3,
         5,
         30,
         0,
         {"770.01 B 30 0", "120.01 A 30 0"},
         "3 Nolu Alacak Dekontu, Ormo Ltd",
         true,
         ""},
        {2, 4, 85, 60, 0, {"120.01 A 60 0"}, "4 Nolu Kredi Kartlı Tahsilat, Ormo Ltd", false, ""},
        {2, 5, 85, 60, 0, {"108.01 B 60 0", "120.01 A 60 0"}, "", true, ""},
        {3, 1, 0, 25, 0, {"320.01 A 25 0", "120.01 B 25 0"}, "1 Nolu Virman Hareketi", true, ""},
        {3, 2, 0, 25, 0, {"320.01 A 25 0", " B 25 0"}, "2 Nolu Virman Hareketi", false, ""},
        {4, 1, 9, 40, 0, {"770.01 B 40 0", "102.01 A 40 0"}, "1 Nolu Gider Fişi, Ziraat", true, ""},
        {4, 2, 6, 100, 0, {"102.02 B 100 0", "102.01 A 100 0"}, "", true, ""},
        {4, 3, 1, 70, 0, {"100.01 A 70 0", "102.01 B 70 0"}, "", true, ""},
        {4,
         4,
         4,
         80,
         0,
         {"320.01 A 80 0", "102.01 B 80 0"},
         "4 Nolu Aldığımız Havale, Ziraat",
         true,
         ""},
        {11,
         1,
         1,
         1000,
         0,
         {"335.01 A 1000 0", "770.02 B 1000 0"},
         "1 Nolu Personel Hareketi",
         true,
         ""},
        {11, 2, 2, 300, 0, {"100.01 A 300 0", "335.01 B 300 0"}, "", true, ""},
        {13,
         1,
         0,
         0,
         0,
         {"710.01 A 10 2", "151.01 B 10 0", "711.01 B 10 1", "152.01 A 10 0"},
         "Emir 1",
         true,
         ""},
        {10,
         1,
         1,
         118,
         0,
         {"100.01 A 118 0", "770.01 B 100 0", "191.18 B 18 0"},
         "Elektrik",
         true,
         ""},
        {10, 2, 1, 50, 0, {"100.01 A 50 0", "770.01 B 50 0"}, "2 Nolu Gider Hareketi", true, ""},
        {12,
         1,
         10,
         108,
         10,
         {"320.01 A 108 0", "770.01 B 100 0", "191.18 B 18 0", "611.01 A 10 0"},
         "GF1 Nolu Fat.Ormo Ltd",
         true,
         ""},
        {12,
         2,
         10,
         102,
         5,
         {"320.01 A 102 0", "770.01 B 100 0", "689.01 B 7 0", "360.01 A 5 0"},
         "GF2 Nolu Fat.Ormo Ltd",
         true,
         ""},
        {16, 1, 0, 500, 0, {"100.01 B 500 0", "649.01 A 500 0"}, "1 Nolu Gelir Hareketi", true, ""},
        {16, 2, 0, 500, 0, {}, "", false, "Kasanın muhasebe kodunu kontrol edin !.."},
    };
    // One service runs through all the cases, so a line left over from an earlier draft would show
    // up in the next comparison.
    MuhFisServisi s(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Tip << " document " << c.Belge);
        // The script is new for each case, and a message has to be announced before the call that
        // shows it.
        ScriptedMessages m;
        if (*c.Uyari)
            m.expect(QString::fromUtf8(c.Uyari));
        // The request is not constant: filling the draft may write the required total back into
        // it.
        MuhFisIstegi i{c.Tip, c.Belge, c.Alt, c.Tutar, c.Ek, {}};
        MuhFisBasligi b;
        EXPECT_EQ(draft(s, i, b), c.Satirlar);
        if (*c.Aciklama) {
            EXPECT_EQ(b.Aciklama, QString::fromUtf8(c.Aciklama));
        }
        // Read after the draft for that reason. The work order asks with 0 and its builder sets
        // 20; expense invoice 1 gives 108 + 10 = 118, the debit total of its lines.
        const double toplam = i.OlmasiGerekenTutar + i.OlmasiGerekenEk;
        // Save stays off for three different reasons: card collection 4 has a credit of 60 and no
        // debit, transfer 2 balances but has a line without an account, and income entry 2 has no
        // lines for its 500.
        EXPECT_EQ(s.Taslak().KaydetDurumuAyarla(toplam), c.Kaydedilir);
        EXPECT_TRUE(m.allAnswered());
        if (!c.Kaydedilir)
            continue;
        // The header needs its number before the save, which gives back the voucher's row number,
        // or 0 when it refuses.
        ASSERT_TRUE(s.MuhFisNumarasiVer(b));
        const int v = s.TaslakKaydet(i, b);
        ASSERT_GT(v, 0);
        EXPECT_TRUE(BelgeMuhasebelesmis(db(), c.Tip, c.Belge));
        // The voucher remembers the kind of document it came from.
        EXPECT_EQ(count(QStringLiteral("SELECT Karsitip FROM Fishead WHERE Sirano = %1").arg(v)),
                  c.Tip);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat WHERE Fhsirano = %1").arg(v)),
                  c.Satirlar.size());
        // Posting it again is refused, by the list's check and by the save alike.
        EXPECT_EQ(s.MuhasebelestirmeReddi(i), MuhFisServisi::MuhasebelestirilmisMesaji(c.Tip));
        m.expect(MuhFisServisi::MuhasebelestirilmisMesaji(c.Tip));
        // The draft is filled and numbered anew, so the 0 below can be put down to the document's
        // mark and not to an incomplete draft.
        s.Doldur(i, b);
        ASSERT_TRUE(s.MuhFisNumarasiVer(b));
        EXPECT_EQ(s.TaslakKaydet(i, b), 0);

        // The journal number has to be read now, because the unlink deletes the voucher that holds
        // it and then names it in its message.
        const QString yev =
            scalar(QStringLiteral("SELECT Yevmiyeno FROM Fishead WHERE Sirano = %1").arg(v))
                .toString();
        m.expect(yev + QStringLiteral(" Yevmiye Nolu Muhasebe Fişi Silindi !.."));
        // The total passed equals the voucher's debit, so no question about a differing total is
        // asked. The bulk bank case further down passes 140 for a voucher of 40 to reach that
        // question.
        EXPECT_TRUE(s.MuhFisBaglantiKopar(c.Tip, v, c.Belge, toplam));
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead WHERE Sirano = %1").arg(v)),
                  0);
        // A work order keeps its mark.
        EXPECT_EQ(BelgeMuhasebelesmis(db(), c.Tip, c.Belge), c.Tip == 13);
    }
}

// The check works from the request alone, without a draft. Some answers follow from the sub-kind
// asked for, others from what is stored: current-account movement 1 is stored with Tur 1 and is
// still refused when asked for with 4.
TEST_P(DocumentPosting, TheListsRefusalsAreOneCallOfTheService) {
    // Income entries 1 and 2 are asked for with the same sub-kind 0, so this stored value is what
    // separates them.
    db().exec(QStringLiteral("UPDATE Genelgel SET Gelirtur = 2 WHERE Sirano = 2"));
    // Movement 4 has a permitted sub-kind, which leaves the mark as the only ground for refusing
    // it.
    db().exec(QStringLiteral("UPDATE Bankahar SET Muhasebe = 'M', Muhfisno = 5 WHERE Sirano = 4"));
    const struct {
        int Tip, Belge, Alt;
        const char* Red;
    } cases[] = {
        {2, 1, 1, ""},
        {2, 1, 4,
         "Dikkat !.. Buradan Yalnızca Tahsilat, Ödeme ve Dekont Hareketlerini "
         "Muhasebeleştirebilirsiniz !.."},
        {4, 1, 3,
         "Dikkat !.. Buradan Yalnızca Yatan, Çekilen, Virman, Havale, Gider ve Gelir Hareketlerini "
         "Muhasebeleştirebilirsiniz !.."},
        {4, 4, 4, "Bu Hareket Muhasebeleştirilmiş !.."},
        {10, 1, 3, "Bu kaydı banka hareketlerinden muhasebeleştirebilirsiniz !.."},
        {12, 1, 3, "Bu kaydı banka hareketlerinden muhasebeleştirebilirsiniz !.."},
        {11, 1, 4,
         "Dikkat !.. Buradan Yalnızca Maaş, Ödeme ve Para Alış Hareketlerini "
         "Muhasebeleştirebilirsiniz !.."},
        {16, 1, 0, ""},
        {16, 2, 0, "Bu hareketi buradan muhasebeleştiremezsiniz !.."},
    };
    MuhFisServisi s(db());
    for (const auto& c : cases)
        EXPECT_EQ(s.MuhasebelestirmeReddi({c.Tip, c.Belge, c.Alt, 0, 0, {}}),
                  QString::fromUtf8(c.Red))
            << c.Tip << ' ' << c.Alt;
}

// One service goes through three stages in a fixed order: the work order needs the settings row
// that the last stage deletes, and each stage fills its own draft over the previous one.
TEST_P(DocumentPosting, LinesWithoutAnAccountWaitForOneAndABulkBankVoucherUnlinksWhole) {
    // The settings' production-input account not set: balanced lines, Save off until the line
    // has an account.
    db().exec(QStringLiteral("UPDATE Params SET Muhurgiren = ''"));
    MuhFisServisi s(db());
    MuhFisIstegi i{13, 1, 0, 0, 0, {}};
    MuhFisBasligi b;
    // The line keeps its side and its amount of 10; only the account code is blank, where the full
    // settings give 151.01.
    EXPECT_EQ(draft(s, i, b).at(1), QStringLiteral(" B 10 0"));
    EXPECT_DOUBLE_EQ(i.OlmasiGerekenTutar, 20);
    EXPECT_FALSE(s.Taslak().KaydetDurumuAyarla(20));
    // The line is addressed by its own number in the draft, not by its position. Once it has an
    // account, the same total of 20 lets Save on.
    s.Taslak().HesabiDegistir(s.Taslak().Satirlar().at(1).Dmsirano,
                              accountOf(QStringLiteral("151.01")), QStringLiteral("151.01"), {});
    EXPECT_TRUE(s.Taslak().KaydetDurumuAyarla(20));

    // Two bank movements on one voucher: unlinking from one clears both.
    MuhFisIstegi j{4, 1, 9, 40, 0, {}};
    s.Doldur(j, b);
    ASSERT_TRUE(s.MuhFisNumarasiVer(b));
    const int v = s.TaslakKaydet(j, b);
    ASSERT_GT(v, 0);
    // Movement 2 is tied to the voucher by hand. The voucher still debits only the 40 of movement
    // 1, while the two movements together come to 40 + 100 = 140.
    db().exec(QStringLiteral("UPDATE Bankahar SET Muhasebe = 'M', Muhfisno = :V WHERE Sirano = 2"),
              {{QStringLiteral("V"), v}});
    ScriptedMessages m;
    // The messages are listed in the order they appear: the differing total, the question about
    // all bank movements, then the deletion.
    m.expect(QStringLiteral("Fiş Borç Toplamı Farklı !.."))
        .expect(QStringLiteral("Dikkat !.. Bu Bir Toplu Banka Hareketi Muhasebe Fişi Olabilir. Tüm "
                               "Banka Hareketleriyle Bağlantıyı Koparmak İstiyormusunuz ?.."))
        .expect(b.Yevmiyeno + QStringLiteral(" Yevmiye Nolu Muhasebe Fişi Silindi !.."));
    // Asked for movement 1 alone, yet the count below finds no marked movement left, so the mark
    // of movement 2 went too.
    EXPECT_TRUE(s.MuhFisBaglantiKopar(4, v, 1, 140));
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Bankahar WHERE Muhasebe = 'M'")), 0);

    // A builder that stops says so, though its empty draft balances with the total it set.
    db().exec(QStringLiteral("DELETE FROM Params"));
    // An account left blank in the settings gives a line to complete, as in the first stage. With
    // no settings row at all the builder stops with this message, and the result of Doldur is what
    // tells a caller so.
    m.expect(QStringLiteral("Parametrelerden Üretime Giriş ve Çıkış Hesaplarını Seçin"));
    MuhFisIstegi k{13, 1, 0, 0, 0, {}};
    EXPECT_FALSE(s.Doldur(k, b));
    EXPECT_TRUE(s.Taslak().Satirlar().empty());
    EXPECT_TRUE(m.allAnswered());
}

// TEST_P bodies run only when their suite is instantiated, so a suite without this line would test
// nothing.
ORMO_COMPANY_BACKENDS(DocumentPosting);

} // namespace
