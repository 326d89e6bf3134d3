// Bulk posting: what each page gathers into its selection, the one voucher its ticked rows
// make, the marks its save writes on the documents and their unlink, and the refusals.

#include "bulk_posting_fixture.h"
#include "ledger/muhasebe_fisi.h"
#include "ledger/muhasebe_fisi_girisi.h"
#include "ledger/toplu_muhasebe.h"
#include "platform/db/query.h"
#include "support/db/failing_write.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

// Each invoice gives three lines: goods 100, VAT 18 and the account 118. Sorted by account code
// and then by invoice, the debits of 200 + 36 equal the credits of 2 x 118.
TEST_P(BulkPosting, TwoPurchaseInvoicesMakeOneVoucherOfSixLinesInCodeOrder) {
    fatura(1, 1, 1);
    fatura(2, 1, 2);
    // Posting gathers the page itself, so no SayfayiDoldur call is needed before it.
    const int v = muhasebelestir(kTopluFatura);
    ASSERT_GT(v, 0);
    EXPECT_EQ(fisSatirlari(v),
              QStringList({"1 153.01 100 0 F-1 N.Ft. - Ormo Ltd", "2 153.01 100 0 F-2 N.Ft. - Beta",
                           "3 191.18 18 0 F-1 N.Ft. - Ormo Ltd", "4 191.18 18 0 F-2 N.Ft. - Beta",
                           "5 320.01 0 118 F-1 N.Ft.İle", "6 320.01 0 118 F-2 N.Ft.İle"}));
    // The mark is part of the condition: an invoice with the right voucher number but no 'M' gives
    // no row, hence 0 and not v.
    for (int f : {1, 2})
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT Muhfisno FROM Fatura WHERE Sirano = :S AND "
                                             "Muhasebe = 'M'"),
                              {{QStringLiteral("S"), f}})
                      .toInt(),
                  v);
    // Both dates are the same and only purchases were gathered, so the text has one date and the
    // purchase suffix.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Fishead")).toString(),
              QStringLiteral("19.03.2026 Tarihli Faturalar (ALIŞ)"));
    // The text is built from its arguments alone; 000007 is a sample and not the number of the
    // voucher above.
    EXPECT_EQ(TopluMuhasebe::TamamMesaji(kTopluFatura, 2, QStringLiteral("000007")),
              QStringLiteral("2 Adet Fatura Muhasebeleştirildi. Yevmiye No :000007"));

    // Posted: the page gathers them no more. "Muhasebe Fişi İptal" on one clears both.
    TopluMuhasebe(db()).SayfayiDoldur(kTopluFatura, f_);
    EXPECT_EQ(secim("Dmuhfatsec", "FatSirano"), QStringList());
    MuhFisServisi s(db());
    ScriptedMessages m;
    // The unlink below passes 118, the amount of one invoice, while the voucher's debit is 236.
    // That difference brings this message, and the question about a bulk voucher follows it.
    m.expect(QStringLiteral("Fiş Borç Toplamı Farklı !.."));
    m.expect(QStringLiteral("Dikkat !.. Bu Bir Toplu Fatura Muhasebe Fişi Olabilir. Tüm "
                            "Faturalarla Bağlantıyı Koparmak İstiyormusunuz ?.."));
    // The number is read now, as the voucher head is gone once the unlink has run.
    m.expect(scalar(QStringLiteral("SELECT Yevmiyeno FROM Fishead")).toString() +
             QStringLiteral(" Yevmiye Nolu Muhasebe Fişi Silindi !.."));
    EXPECT_TRUE(s.MuhFisBaglantiKopar(1, v, 1, 118));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Muhasebe = 'M'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 0);
}

// Checks the gathering in two parts: first which of five sales invoices are listed, then what
// lines a single invoice yields with and without line discounts.
TEST_P(BulkPosting, WhichInvoicesThePageGathersAndWhatTheirLinesCarry) {
    // Never cancelled or posted ones; an empty or missing mark is not posted.
    const struct {
        // A QVariant() stores NULL. Only 'M' counts as posted, so the mark 'A' is still listed,
        // while a non-empty Iptal keeps an invoice out.
        QVariant Iptal, Muhasebe;
        bool Listelenir;
    } cases[] = {
        {QString(), QString(), true},
        {QVariant(), QVariant(), true},
        {QStringLiteral("x"), QString(), false},
        {QString(), QStringLiteral("M"), false},
        {QString(), QStringLiteral("A"), true},
    };
    QStringList beklenen;
    int sirano = 0;
    for (const auto& c : cases) {
        fatura(++sirano, 2);
        db().exec(QStringLiteral("UPDATE Fatura SET Iptal = :I, Muhasebe = :M WHERE Sirano = :S"),
                  {{QStringLiteral("I"), c.Iptal},
                   {QStringLiteral("M"), c.Muhasebe},
                   {QStringLiteral("S"), sirano}});
        // A sales invoice debits its customer with goods and VAT, so invoices 1, 2 and 5 are
        // expected with 118 each.
        if (c.Listelenir)
            beklenen << QStringLiteral("%1 120.01 118 0").arg(sirano);
    }
    // One object serves all the fills; each fill replaces the rows of the last, so secim() shows
    // the latest filter's result alone.
    TopluMuhasebe t(db());
    t.SayfayiDoldur(kTopluFatura, f_);
    EXPECT_EQ(secim("Dmuhfatsec", "FatSirano"), beklenen);
    // A blank start takes all earlier ones; the box unticked gathers none.
    f_.Bastar = {};
    // The end is the day before the invoices, so even with an open start nothing falls inside.
    f_.Bittar = kTopluGun.addDays(-1);
    t.SayfayiDoldur(kTopluFatura, f_);
    EXPECT_EQ(secim("Dmuhfatsec", "FatSirano"), QStringList());
    // The end goes back to the invoice day, leaving the unticked box as the only reason for an
    // empty page.
    f_.Bittar = kTopluGun;
    f_.Fatura = false;
    t.SayfayiDoldur(kTopluFatura, f_);
    EXPECT_EQ(secim("Dmuhfatsec", "FatSirano"), QStringList());

    // One invoice: VAT found by the rate rounded (18.4 is 18), the first Kdvtan row of a rate
    // once however many rows it has; a discount on the settings' account unless line discounts
    // come off the amounts.
    db().exec(QStringLiteral("DELETE FROM Fatura"));
    // The item lines go as well as the heads, so that the rows read below come from invoice 9
    // alone.
    db().exec(QStringLiteral("DELETE FROM Fatsatir"));
    // The added row has 391.08 where the expected lines have 391.18. Were it taken as well, a
    // second VAT line or the wrong account would appear.
    db().exec(QStringLiteral("INSERT INTO Kdvtan (Kdvor, Kdvind, Kdvhesp) VALUES (18.5, "
                             "'191.18', '391.08')"));
    fatura(9, 2);
    // The discount of 5 is stored twice, on the invoice here and on its item line next, because
    // the two settings below show it in different places.
    db().exec(QStringLiteral("UPDATE Fatura SET Fkdvor1 = 18.4, Ffatgisktop = 5 WHERE Sirano = 9"));
    db().exec(QStringLiteral("UPDATE Fatsatir SET Fsisktop = 5"));
    // Resets the filter to its defaults, which ticks the invoice box again; the dates have to be
    // set anew after it.
    f_ = {};
    f_.Bastar = f_.Bittar = kTopluGun;
    // Without the setting, goods stay at 100 and the 5 is debited to 611.01. With it, goods fall
    // to 100 - 5 = 95 and the discount line disappears. VAT is 18 both ways.
    const struct {
        bool SatirIskonto;
        QStringList Beklenen;
    } satirlar[] = {
        {false, {"item 600.01 0 100", "999980 391.18 0 18", "999990 611.01 5 0"}},
        {true, {"item 600.01 0 95", "999980 391.18 0 18"}},
    };
    for (const auto& c : satirlar) {
        f_.SatirIskonto = c.SatirIskonto;
        t.SayfayiDoldur(kTopluFatura, f_);
        QStringList r;
        // The key of an item row is a number the test does not fix, so it becomes the word item:
        // "57 600.01 0 100" turns into "item 600.01 0 100". The VAT and discount rows have fixed
        // keys beginning with 9999 and stay as they are.
        for (QString s : secim("Dmuhfatsatsec", "Fsatsirano"))
            r << (s.startsWith(QLatin1String("9999"))
                      ? s
                      : QStringLiteral("item") + s.mid(s.indexOf(u' ')));
        EXPECT_EQ(r, c.Beklenen) << c.SatirIskonto;
    }
}

TEST_P(BulkPosting, MergedLinesAndTheDescriptionOfTheVoucher) {
    // Three item lines on one stock account: merged, one goods line of the sums.
    invoice(1, 2, {{10, 18, 1}, {20, 18, 2}, {30, 18, 3}});
    // The update has no condition, so it must run before the second invoice is added, or that one
    // would get 10.8 too.
    db().exec(QStringLiteral("UPDATE Fatura SET Fkdvor1 = 18, Fkdvmik1 = 10.8"));
    fatura(2, 1);
    TopluMuhasebe t(db());
    QString aciklama;
    f_.Birlestir = true;
    t.SayfayiDoldur(kTopluFatura, f_);
    // Ticks are set on the gathered rows, so the choice follows the fill. It leaves the purchase
    // invoice 2 out of the draft.
    t.OzelSec(kTopluFatura, 0); // sales only
    // Writes the draft into the DMuhfis work table and the description into aciklama; no voucher
    // is stored yet.
    ASSERT_TRUE(t.FisiHazirla(kTopluFatura, f_, aciklama));
    QStringList taslak;
    ormo::db::Query q(db(), QStringLiteral("SELECT Satirno, Hesapkod, Borc, Alacak, Miktar FROM ") +
                                db().work(QStringLiteral("DMuhfis")) +
                                QStringLiteral(" ORDER BY Satirno"));
    for (q.open(); !q.eof(); q.next())
        taslak << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(q.asText(QStringLiteral("Satirno")),
                           q.asText(QStringLiteral("Hesapkod")), q.asText(QStringLiteral("Borc")),
                           q.asText(QStringLiteral("Alacak")), q.asText(QStringLiteral("Miktar")));
    // The reading ends here because the loop below writes the draft table again.
    q.close();
    // The customer line is 60 + 10.8 = 70.8, and only the goods line carries a quantity.
    EXPECT_EQ(taslak, QStringList({"1 120.01 70.8 0 0", "2 391.18 0 10.8 0", "3 600.01 0 60 6"}));
    EXPECT_EQ(aciklama, QStringLiteral("19.03.2026 Tarihli Faturalar (SATIŞ)"));

    // The description by the dates and the types ticked; the voucher dated the start.
    const struct {
        // With sales and purchases both ticked there is no suffix. Two different dates are both
        // written, and a blank start leaves the dates out altogether.
        QDate Bas, Bit;
        bool Hepsi;
        const char* Beklenen;
    } cases[] = {
        {kTopluGun, kTopluGun, true, "19.03.2026 Tarihli Faturalar"},
        {kTopluGun.addDays(-1), kTopluGun, true, "18.03.2026 - 19.03.2026 Tarihli Faturalar"},
        {{}, kTopluGun, false, "Toplu Fatura Muhasebeleştirme (SATIŞ)"},
    };
    for (const auto& c : cases) {
        f_.Bastar = c.Bas;
        f_.Bittar = c.Bit;
        // Filling again also renews the ticks; otherwise the sales-only choice made above would
        // still hold in the cases that want all types.
        t.SayfayiDoldur(kTopluFatura, f_);
        if (!c.Hepsi)
            t.OzelSec(kTopluFatura, 0);
        ASSERT_TRUE(t.FisiHazirla(kTopluFatura, f_, aciklama));
        EXPECT_EQ(aciklama, QString::fromUtf8(c.Beklenen));
    }
}

TEST_P(BulkPosting, MovementPagesGatherTwoRowsAMovementAndCountTheMovements) {
    cariHareket(1, 1, 1, 100); // a cash collection of 100.00
    // The selection lives in the work table and not in the object, so this one can count what the
    // temporary objects gather.
    const TopluMuhasebe t(db());
    TopluMuhasebe(db()).SayfayiDoldur(kTopluCari, f_);
    // The collection credits the customer's account and debits the cash box by the same 100.
    EXPECT_EQ(secim("Dmuhcarisec", "Cariharkod"),
              QStringList({"1 320.01 0 100", "1 100.01 100 0"}));
    // Even keys become movements of Islem and Tur 2, odd ones stay 1, with amounts of 20 to 50.
    // Together with the first there are five movements and ten rows.
    for (int k = 2; k <= 5; ++k)
        cariHareket(k, k % 2 == 0 ? 2 : 1, k % 2 == 0 ? 2 : 1, 10 * k);
    TopluMuhasebe(db()).SayfayiDoldur(kTopluCari, f_);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM ") + db().work(QStringLiteral("Dmuhcarisec"))),
        10);
    // Two rows share one movement, so the count is 5 and not 10.
    EXPECT_EQ(t.SeciliBelgeSayisi(kTopluCari), 5);
    const int v = muhasebelestir(kTopluCari);
    ASSERT_GT(v, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Muhasebe = 'M' AND "
                                   "Muhfisno = %1")
                        .arg(v)),
              5);
    EXPECT_EQ(fisSatirlari(v).first(), QStringLiteral("1 320.01 0 100 Tahsilat"));
    EXPECT_EQ(fisSatirlari(v).size(), 10);

    // Unlinking one movement of the bulk voucher clears the marks of all five.
    MuhFisServisi s(db());
    ScriptedMessages m;
    // The voucher totals 100 + 20 + 30 + 40 + 50 = 240 against the 100 passed in. Unlike the
    // invoice page, no question about a bulk voucher comes between the two messages.
    m.expect(QStringLiteral("Fiş Borç Toplamı Farklı !.."));
    m.expect(scalar(QStringLiteral("SELECT Yevmiyeno FROM Fishead")).toString() +
             QStringLiteral(" Yevmiye Nolu Muhasebe Fişi Silindi !.."));
    EXPECT_TRUE(s.MuhFisBaglantiKopar(2, v, 1, 100));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Muhasebe = 'M'")), 0);

    // A bank transfer out to a card deleted: the bank row only.
    row("Bankahar", {{"Sirano", 1},
                     {"Hesap", 1},
                     {"Crsirano", 99},
                     {"Tur", 5},
                     {"Tarih", 46100},
                     {"Fisno", "H1"},
                     {"Miktar", 40},
                     {"Muhasebe", ""}});
    TopluMuhasebe(db()).SayfayiDoldur(kTopluBanka, f_);
    EXPECT_EQ(secim("Dmuhbansec", "Banharno"), QStringList({"1 102.01 0 40"}));
}

// Three movements of two cheques: one taken in, one collected, one endorsed. Each gives a pair of
// rows with equal debit and credit.
TEST_P(BulkPosting, TheChequePageGathersCheques_TakenCollectedAndEndorsed) {
    row("Cek", {{"Csirano", 1},
                {"Ctur", 2},
                {"Ccrsirano", 1},
                {"Ccekno", "A1"},
                {"Ctutar", 1000},
                {"Calvertar", 46100},
                {"Cbnsirano", 1},
                {"Ckasano", 1},
                {"Muhasebe", ""},
                {"Muhfisno", 0}});
    // Taken in 100 days before the filter's day and already posted, so the cheque itself is not
    // gathered. It is here for the two state changes below, which do fall on that day.
    row("Cek", {{"Csirano", 2},
                {"Ctur", 2},
                {"Ccrsirano", 1},
                {"Ccekno", "A2"},
                {"Ctutar", 500},
                {"Calvertar", 46000},
                {"Cbnsirano", 1},
                {"Ckasano", 1},
                {"Muhasebe", "M"},
                {"Muhfisno", 3}});
    const struct {
        // Both rows leave state 0: the change to 1 comes out as kind 3, a collection, and the
        // change to 2 as kind 5, an endorsement to card 2.
        int Sirano, Ceksirano, Eski, Yeni, Cirocari;
    } durumlar[] = {{1, 2, 0, 1, 0}, {2, 2, 0, 2, 2}};
    for (const auto& d : durumlar)
        row("Cekdurum", {{"Sirano", d.Sirano},
                         {"Ceksirano", d.Ceksirano},
                         {"Cektur", 2},
                         {"Eskidurum", d.Eski},
                         {"Yenidurum", d.Yeni},
                         {"Cirocari", d.Cirocari},
                         {"Tarih", 46100},
                         {"Muhasebe", ""},
                         {"Muhfisno", 0}});
    // Card 2 needs this account, as the endorsement debits the 500 to it.
    db().exec(QStringLiteral("UPDATE Carikart SET Muhsatkod = '120.01' WHERE Crsirano = 2"));
    TopluMuhasebe t(db());
    t.SayfayiDoldur(kTopluCek, f_);
    QStringList r;
    ormo::db::Query q(db(), QStringLiteral("SELECT Tur, Cekno, Hesapkod, Borc, Alacak, Aciklama "
                                           "FROM ") +
                                db().work(QStringLiteral("Dmuhcekhsec")) +
                                QStringLiteral(" ORDER BY Sirano"));
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1 %2 %3 %4/%5 %6")
                 .arg(q.asText(QStringLiteral("Tur")), q.asText(QStringLiteral("Cekno")),
                      q.asText(QStringLiteral("Hesapkod")), q.asText(QStringLiteral("Borc")),
                      q.asText(QStringLiteral("Alacak")), q.asText(QStringLiteral("Aciklama")));
    q.close();
    // The slash parts debit from credit. On this page the unused side is blank, where the invoice
    // page writes 0.
    EXPECT_EQ(r, QStringList({"1 A1 320.01 /1000 A1 Nolu Çek", "1 A1 101.01 1000/ A1 - Ormo Ltd",
                              "3 A2 101.01 /500 A2 - Portföyden Çıkış",
                              "3 A2 100.01 500/ A2 Nolu Çek Tahsili",
                              "5 A2 101.01 /500 A2 - Portföyden Çıkış",
                              "5 A2 120.01 500/ A2 Nolu Çek Cirosu"}));
    // A blank end date gathers none; a missing portfolio account is said once a row set.
    f_.Bittar = {};
    t.SayfayiDoldur(kTopluCek, f_);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM ") + db().work(QStringLiteral("Dmuhcekhsec"))),
        0);
    f_.Bittar = kTopluGun;
    // No account has this code, so the portfolio account cannot be found.
    db().exec(QStringLiteral("UPDATE Params SET Portcekhes = '999'"));
    {
        ScriptedMessages m;
        // Four messages come from one fill although only three movements are gathered, so the
        // count does not follow the movements.
        for (int i = 0; i < 4; ++i)
            m.expect(QStringLiteral("Parametrelerde porföy hesabını tanımlamalısınız !..."));
        t.SayfayiDoldur(kTopluCek, f_);
    }
    // Put back before filling again, since the next fill would otherwise repeat the messages and
    // the rows would lack their account.
    db().exec(QStringLiteral("UPDATE Params SET Portcekhes = '101.01'"));
    t.SayfayiDoldur(kTopluCek, f_);
    const int v = muhasebelestir(kTopluCek);
    ASSERT_GT(v, 0);
    // Taking a cheque in is marked on the cheque, while a collection or endorsement is marked on
    // its own history row.
    EXPECT_EQ(isaret("Cek", "Csirano", 1), QStringLiteral("M/%1").arg(v));
    for (int d : {1, 2})
        EXPECT_EQ(isaret("Cekdurum", "Sirano", d), QStringLiteral("M/%1").arg(v));
    // The ticked rows outlive the posting, so they can still be counted: one cheque and two state
    // changes make 3. An empty number leaves the text open at its end.
    EXPECT_EQ(TopluMuhasebe::TamamMesaji(kTopluCek, t.SeciliBelgeSayisi(kTopluCek), {}),
              QStringLiteral("3 Adet Çek Hareketi Muhasebeleştirildi. Yevmiye No :"));
}

// Goes through the refusals in the order they can occur: while the draft is prepared, then while
// it is saved. The counts at the end cover all of them together.
TEST_P(BulkPosting, RefusalsLeaveNoVoucherAndNoMark) {
    fatura(1, 1);
    fatura(2, 1);
    TopluMuhasebe t(db());
    QString aciklama;
    const struct {
        const char* Ad;
        // Runs after the page is filled and spoils one thing in it.
        std::function<void()> Hazirla;
        QString Mesaj;
    } cases[] = {
        {"nothing ticked", [&] { t.TumunuSec(kTopluFatura, false); },
         QStringLiteral("Herhangi Bir Kayıt Seçilmemiş.")},
        {"a ticked line without account",
         [&] {
             // Only the item and VAT rows of invoice 2 lose their account; one such ticked invoice
             // is enough to refuse the whole page.
             db().exec(QStringLiteral("UPDATE ") + db().work(QStringLiteral("Dmuhfatsatsec")) +
                       QStringLiteral(" SET Hesapkod = '' WHERE Ffatsira = 2"));
         },
         HesapsizSatirMesaji()},
    };
    for (const auto& c : cases) {
        // A fresh fill undoes what the previous case changed, such as the ticks taken away.
        t.SayfayiDoldur(kTopluFatura, f_);
        c.Hazirla();
        ScriptedMessages m;
        m.expect(c.Mesaj);
        EXPECT_FALSE(t.FisiHazirla(kTopluFatura, f_, aciklama)) << c.Ad;
    }
    // The account of a row changed on the page: the voucher takes it.
    t.SayfayiDoldur(kTopluFatura, f_);
    ormo::db::Query q(db());
    // The lowest Sirano is the first row, that of invoice 1. Its account moves from 320.01 to
    // 120.01 while the amounts stay.
    t.HesapDegistir(QStringLiteral("Dmuhfatsec"),
                    db().scalar(QStringLiteral("SELECT MIN(Sirano) FROM ") +
                                db().work(QStringLiteral("Dmuhfatsec")))
                        .toInt(),
                    *HesapKoduBul(q, QStringLiteral("120.01")));
    EXPECT_EQ(secim("Dmuhfatsec", "FatSirano").first(), QStringLiteral("1 120.01 0 118"));

    // Another user posted invoice 2 after the page was filled, or a mark fails: no voucher.
    const auto kaydet = [&] {
        MuhFisBasligi b;
        b.Tarih = kTopluGun;
        EXPECT_TRUE(t.FisiHazirla(kTopluFatura, f_, b.Aciklama));
        MuhFisServisi s(db());
        // Kind 14 stands for a bulk voucher here, with the page in the place of the subtype and no
        // single document.
        MuhFisIstegi i{14, 0, kTopluFatura, 0, 0, {}};
        EXPECT_TRUE(s.Doldur(i, b) && s.MuhFisNumarasiVer(b));
        return s.TaslakKaydet(i, b);
    };
    // The page still holds invoice 2 as unposted, so only a check made during the save can notice
    // this mark.
    db().exec(QStringLiteral("UPDATE Fatura SET Muhasebe = 'M', Muhfisno = 77 WHERE Sirano = 2"));
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Bu Fatura Muhasebeleştirilmiş !.. Belge No : F-2"));
        EXPECT_EQ(kaydet(), 0);
    }
    // Clears the mark, so that the next refusal can come from the failing write alone.
    db().exec(QStringLiteral("UPDATE Fatura SET Muhasebe = '', Muhfisno = 0 WHERE Sirano = 2"));
    {
        // Updates of Fatura fail while this object lives, which hits the marking of the invoices.
        // The save must then take the voucher back as well.
        FailingWrite bozuk(db(), QStringLiteral("Fatura"), QStringLiteral("UPDATE"));
        RecordedMessages m;
        EXPECT_EQ(kaydet(), 0);
        ASSERT_EQ(m.texts.size(), 1);
        EXPECT_TRUE(m.texts.front().contains(QStringLiteral("deneme hatasi")));
    }
    // Head, lines and marks are counted separately, since a save undone only in part could leave
    // one of them behind.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fissat")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Muhasebe = 'M'")), 0);
}

ORMO_COMPANY_BACKENDS(BulkPosting);

} // namespace
