// The manual voucher entry over its draft: VAT lines, closing the difference, the checks before
// a save, the save of new and edited vouchers; and the ledger reports over what it saved: the
// trial balance, the monthly state of an account and its sub-ledger.

#include "ledger/muhasebe_raporlari.h"
#include "manual_voucher_fixture.h"
#include "platform/db/query.h"
#include "support/db/failing_write.h"
#include "support/scripted_messages.h"

namespace {

// Each case types an account and amount on the payment line only. Applying the second account is
// what triggers the split, so the amounts expected on that line and on the VAT line are computed,
// not typed.
TEST_P(ManualVoucher, APaymentLineThenARevenueOrGoodsAccountSplitsOutTheVat) {
    const struct {
        // In mode 1 the typed amount includes VAT: 118 at 18 percent splits into 100 and 18. In
        // mode 2 it is the net amount: 100 gives 18 of VAT, and the payment line is raised to 118.
        int KdvModu;
        const char* Odeme;
        // The side the payment is typed on. The split lines land on the opposite side: a cash
        // debit gives revenue and VAT credits, a supplier credit gives goods and VAT debits.
        bool OdemeBorc;
        double Tutar;
        const char* Hesap;
        bool Araya; // the payment line inserted above an earlier line
        QStringList Beklenen;
    } cases[] = {
        {1,
         "100.01.001",
         true,
         118,
         "600.01",
         false,
         {"100.01.001 118 0", "600.01 0 100", "391.18 0 18"}},
        {2,
         "100.01.001",
         true,
         100,
         "600.01",
         false,
         {"100.01.001 118 0", "600.01 0 100", "391.18 0 18"}},
        {1, "320.01", false, 118, "153.01", false, {"320.01 0 118", "153.01 100 0", "191.18 18 0"}},
        // The VAT line goes right below the revenue line and the gross onto the payment line
        // typed, whatever order the lines were made in.
        {2,
         "100.01.001",
         true,
         100,
         "600.01",
         true,
         {"102 5 0", "100.01.001 118 0", "600.01 0 100", "391.18 0 18", "102 0 5"}},
    };
    for (const auto& c : cases) {
        MuhFisBasligi b;
        g_->FisiYukle(1, 0, b);
        g_->KdvModu = c.KdvModu;
        int odeme = 0, sonraki = 0;
        // Here the payment line is created last but stands above the empty line that gets the
        // revenue account. The two 102 lines of 5 enclose the pair, so a VAT line added at the end
        // of the draft would show up in the wrong place.
        if (c.Araya) {
            satir("102", 5, 0);
            const int ilk = g_->SonaSatirEkle();
            satir("102", 0, 5);
            odeme = g_->BulunulanYereSatirEkle(ilk);
            sonraki = ilk;
        } else {
            odeme = g_->SonaSatirEkle();
            sonraki = g_->SonaSatirEkle();
        }
        g_->HesapAta(odeme, hesap(QString::fromLatin1(c.Odeme)));
        g_->TutarYaz(odeme, c.OdemeBorc ? QStringLiteral("Borc") : QStringLiteral("Alacak"),
                     c.Tutar);
        g_->HesapAta(sonraki, hesap(QString::fromLatin1(c.Hesap)));
        EXPECT_EQ(taslak(), c.Beklenen) << c.Hesap << ' ' << c.KdvModu << ' ' << c.Araya;
    }

    // A bank account after a cash line makes no VAT lines and ends the pending payment.
    MuhFisBasligi b;
    g_->FisiYukle(1, 0, b);
    satir("100.01.001", 118, 0);
    satir("102", 0, 0);
    // satir types zeros after applying the account, so zero amounts on 600.01 prove little. The
    // missing 391.18 line is what shows that no split took place.
    satir("600.01", 0, 0);
    EXPECT_EQ(taslak(), QStringList({"100.01.001 118 0", "102 0 0", "600.01 0 0"}));
}

TEST_P(ManualVoucher, ChecksRefuseInOrderAndWriteNothing) {
    // This voucher occupies number 7 as both voucher and journal number, since baslik sets the two
    // alike. The two cases of taken numbers collide with it one at a time.
    fis(QStringLiteral("7"), QDate(2026, 1, 15), "100.01.001", "600.01", 10);
    const int fisler = count(QStringLiteral("SELECT COUNT(*) FROM Fishead"));
    const QDate bugun(2026, 1, 15);
    const struct {
        const char* Ad;
        // Runs after the balanced lines and the valid header are in place, and breaks one rule
        // either in the header or by adding lines to the draft. The expected code therefore
        // belongs to that one change.
        std::function<void(MuhFisBasligi&)> Hazirla;
        int Kontrol;
        QString Mesaj;
    } cases[] = {
        {"no date", [&](MuhFisBasligi& b) { b.Tarih = {}; }, 2,
         QStringLiteral("Fiş Tarihini Kontrol Ediniz !..")},
        {"no voucher number", [&](MuhFisBasligi& b) { b.Fisno.clear(); }, 4,
         QStringLiteral("Fiş Numarasını Kontrol Ediniz !..")},
        {"no journal number", [&](MuhFisBasligi& b) { b.Yevmiyeno.clear(); }, 5,
         QStringLiteral("Yevmiye Numarasını Kontrol Ediniz !..")},
        {"debit excess", [&](MuhFisBasligi&) { satir("100.01.001", 0.01, 0); }, 6,
         QStringLiteral("Fiş Borç Bakiyesi Veriyor. Kontrol Ediniz !..")},
        {"credit excess", [&](MuhFisBasligi&) { satir("102", 0, 0.01); }, 7,
         QStringLiteral("Fiş Alacak Bakiyesi Veriyor. Kontrol Ediniz !..")},
        {"both sides on a line", [&](MuhFisBasligi&) { satir("102", 5, 5); }, 8,
         QStringLiteral("Aynı Satıra Hem Borç Hem Alacak Giremezsiniz !..")},
        {"voucher number taken", [&](MuhFisBasligi& b) { b.Fisno = QStringLiteral("7"); }, 9,
         FisNumarasiMevcutMesaji()},
        {"journal number taken", [&](MuhFisBasligi& b) { b.Yevmiyeno = QStringLiteral("7"); }, 9,
         FisNumarasiMevcutMesaji()},
        {"an amount without an account",
         [&](MuhFisBasligi&) {
             // The amount of 3 without an account is matched by a credit of 3 on 102. Without that
             // second line the voucher would be out of balance and the check would stop at 6
             // instead of reaching 10.
             satir(nullptr, 3, 0);
             satir("102", 0, 3);
         },
         10, HesapsizSatirMesaji()},
    };
    for (const auto& c : cases) {
        MuhFisBasligi b;
        g_->FisiYukle(1, 0, b);
        // Revenue comes before cash so that no VAT line is made. The draft then holds exactly 50
        // against 50, and a further 0.01 is enough for the balance checks to refuse.
        satir("600.01", 0, 50);
        satir("100.01.001", 50, 0);
        b = baslik(QStringLiteral("8"), bugun);
        c.Hazirla(b);
        ScriptedMessages m;
        m.expect(c.Mesaj);
        int hatali = 0;
        EXPECT_EQ(g_->FisKontrol(b, 1, 0, hatali), c.Kontrol) << c.Ad;
        EXPECT_TRUE(m.allAnswered()) << c.Ad;
        // The faulty line is reported only by the two checks that concern a single line, 8 and 10.
        // For the other refusals hatali keeps its 0.
        EXPECT_EQ(hatali != 0, c.Kontrol == 8 || c.Kontrol == 10) << c.Ad;
    }
    // Outside the user's dates: the date check's own message.
    MuhFisBasligi b = baslik(QStringLiteral("8"), QDate(1999, 1, 1));
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Girebileceğiniz Tarih Sınırları 01.01.2000 İle 31.12.2100 "
                                "Arasındadır !.. Tarih Aralığını Düzeltmek İçin Okav "
                                "(OrmoYönetim) Programını Çalıştırın. Kullanıcı Tanımına Gelin. "
                                "Düzelt Deyin. Çalışma Bilgilerinde Tarih Aralığını Düzeltip. "
                                "Kaydedin."));
        int hatali = 0;
        // The draft still holds the line without an account from the last case, which gave 10
        // there. Getting 3 shows that the date is checked before the lines are.
        EXPECT_EQ(g_->FisKontrol(b, 1, 0, hatali), 3);
        EXPECT_TRUE(m.allAnswered());
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), fisler);
}

TEST_P(ManualVoucher, NumbersComeFromTheCountersAndF8ClosesTheDifference) {
    // Params is emptied first so that the inserted row is the only one. With a width of 6 and the
    // counter at 41, the next voucher number is 42, padded to 000042.
    db().exec(QStringLiteral("DELETE FROM Params"));
    db().exec(QStringLiteral("INSERT INTO Params (Fnohane, Fyevhane) VALUES (6, 0)"));
    db().exec(QStringLiteral("UPDATE Msiranum SET Mfisfisno = 41"));
    MuhFisBasligi b;
    g_->FisiYukle(1, 0, b);
    // The credit is 0.01 short of the cash debit of 100, so the first check returns 6. The line's
    // key is kept because FisiKapat puts the difference on the line it is given: 99.99 + 0.01 =
    // 100.
    const int alacak = satir("600.01", 0, 99.99);
    satir("100.01.001", 100, 0);
    b.Tarih = QDate(2026, 1, 15);
    {
        ScriptedMessages m;
        m.expect(QStringLiteral("Fiş Borç Bakiyesi Veriyor. Kontrol Ediniz !.."));
        int hatali = 0;
        EXPECT_EQ(g_->FisKontrol(b, 1, 0, hatali), 6);
    }
    EXPECT_EQ(b.Fisno, QStringLiteral("000042"));
    g_->FisiKapat(alacak);
    EXPECT_EQ(taslak(), QStringList({"600.01 0 100", "100.01.001 100 0"}));
    const int v = kaydet(b);
    ASSERT_GT(v, 0);
    EXPECT_EQ(kayitli(v),
              QStringList({"600.01 0 100 1 2026-01-15", "100.01.001 100 0 1 2026-01-15"}));

    // The stored balance on a line, sides swapped: debit 100, credit 0 gives a credit of 100.
    g_->FisiYukle(1, 0, b);
    const int dm = satir("100.01.001", 0, 0);
    g_->HesapBakiyesiAta(dm, true);
    EXPECT_EQ(taslak(), QStringList({"100.01.001 0 100"}));
}

TEST_P(ManualVoucher, AnEditWritesTypeDateAndDeletesOnSaveOnlyAndRefusesAStaleVoucher) {
    const int v = fis(QStringLiteral("A1"), QDate(2026, 1, 15), "100.01.001", "600.01", 40, 4);
    ASSERT_GT(v, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tur FROM Fishead")).toInt(), 4);

    // A line deleted and the window left: the stored line stays.
    MuhFisBasligi b;
    ASSERT_TRUE(g_->FisiYukle(2, v, b));
    EXPECT_EQ(g_->FisTuru(), 4);
    // Gives the lowest key in the draft. As fis writes the revenue line before the cash line, this
    // is the 600.01 credit of the voucher just loaded, and deleting it leaves the 100.01.001
    // debit.
    const auto ilkSatir = [&] {
        return db()
            .scalar(QStringLiteral("SELECT MIN(Dmsirano) FROM ") +
                    db().work(QStringLiteral("DMuhfis")))
            .toInt();
    };
    g_->SatirSil(ilkSatir());
    // SatirSil touches the draft alone. Both stored lines must still be there, and loading the
    // voucher again brings the deleted line back into the draft.
    EXPECT_EQ(kayitli(v).size(), 2);

    // Deleted again, a new credit line and the date moved to March: saved.
    ASSERT_TRUE(g_->FisiYukle(2, v, b));
    g_->SatirSil(ilkSatir());
    satir("120.01", 0, 40);
    // The date is changed in the header only. The save must carry it, with type 4, to the cash
    // line that was not edited as well as to the new line, as the stored lines below show.
    b.Tarih = QDate(2026, 3, 2);
    ASSERT_EQ(kaydet(b, 2, v), v);
    EXPECT_EQ(kayitli(v),
              QStringList({"100.01.001 40 0 4 2026-03-02", "120.01 0 40 4 2026-03-02"}));
    EXPECT_EQ(count(QStringLiteral("SELECT Satirsay FROM Fishead")), 2);

    // A copy saved under the same numbers is refused; the edit under its own numbers passes.
    ASSERT_TRUE(g_->FisiYukle(4, v, b));
    // Mode 4 loads the lines of v as a copy and leaves the voucher number empty. The copy is then
    // saved as a new voucher, so A1 counts as taken, while the edit of v above could keep that
    // number.
    EXPECT_TRUE(b.Fisno.isEmpty());
    {
        ScriptedMessages m;
        m.expect(FisNumarasiMevcutMesaji());
        EXPECT_EQ(kaydet(baslik(QStringLiteral("A1"), b.Tarih)), 0);
    }

    // Changed by another user since it was loaded, or gone: nothing is written, the draft stays.
    const struct {
        const char* Degisiklik;
        QString Mesaj;
    } cases[] = {
        {"UPDATE Fissat SET Borc = 41 WHERE Borc = 40",
         QStringLiteral("Fiş Başka Bir Kullanıcı Tarafından Değiştirilmiş !..")},
        {"DELETE FROM Fishead", QStringLiteral("Fiş Bulunamadı !..")},
    };
    // The order of the cases matters. The first leaves a voucher that can be loaded again, with
    // the changed amount as its new starting state; the second deletes the header, after which
    // mode 2 would have nothing to load.
    for (const auto& c : cases) {
        ASSERT_TRUE(g_->FisiYukle(2, v, b));
        const QStringList once = kayitli(v);
        const int taslakSatir = db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                            db().work(QStringLiteral("DMuhfis")))
                                    .toInt();
        g_->SatirSil(ilkSatir());
        db().exec(QString::fromLatin1(c.Degisiklik));
        const QStringList sonra = kayitli(v);
        ScriptedMessages m;
        m.expect(c.Mesaj);
        // FisKaydet is called directly because the deleted line leaves the draft out of balance.
        // Going through kaydet would stop at the balance check and never reach the comparison with
        // the stored voucher.
        EXPECT_EQ(g_->FisKaydet(b, 2, v), 0) << c.Degisiklik;
        EXPECT_TRUE(m.allAnswered());
        // Compared with the lines read after the other user's change, not before it: the refused
        // save must leave that change in place. The draft, in turn, must keep this user's own
        // deletion, hence one line less than was loaded.
        EXPECT_EQ(kayitli(v), sonra);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                              db().work(QStringLiteral("DMuhfis")))
                      .toInt(),
                  taslakSatir - 1);
        EXPECT_NE(once, QStringList());
    }
}

// A step of the save that fails leaves the books as they were: no new voucher, no key taken, an
// edited voucher with its date and lines; the draft keeps its lines for another try.
TEST_P(ManualVoucher, AFailedSaveStepWritesNothing) {
    const int v = fis(QStringLiteral("A1"), QDate(2026, 1, 15), "100.01.001", "600.01", 40);
    const QStringList kayitliOnce = kayitli(v);
    // Mfissira is included along with the row counts because a key taken for a voucher that was
    // never stored would leave both counts unchanged.
    const auto durum = [&] {
        return QStringList{scalar(QStringLiteral("SELECT COUNT(*) FROM Fishead")).toString(),
                           scalar(QStringLiteral("SELECT COUNT(*) FROM Fissat")).toString(),
                           scalar(QStringLiteral("SELECT Mfissira FROM Msiranum")).toString()};
    };
    const QStringList once = durum();
    const struct {
        const char* Tablo;
        const char* Olay;
        int Mod;
    } cases[] = {
        {"Fishead", "INSERT", 1}, {"Fissat", "INSERT", 1}, {"Fishead", "UPDATE", 2},
        {"Fissat", "UPDATE", 2},  {"Fissat", "DELETE", 2}, {"Msiranum", "UPDATE", 1},
    };
    // The cases can share voucher v because each save fails and must leave it intact. If one of
    // them got through, the next edit would start from different lines and the comparison with
    // kayitliOnce would fail.
    for (const auto& c : cases) {
        MuhFisBasligi b;
        if (c.Mod == 2) {
            ASSERT_TRUE(g_->FisiYukle(2, v, b));
            // The edit has to cause each kind of write that is made to fail: the deleted line a
            // DELETE, and the new date an UPDATE of the header and of the line that stays.
            g_->SatirSil(db().scalar(QStringLiteral("SELECT MIN(Dmsirano) FROM ") +
                                     db().work(QStringLiteral("DMuhfis")))
                             .toInt());
            // The draft now holds two debits of 40. That does not matter here, since FisKaydet is
            // called without FisKontrol and the failing write is what must stop it.
            satir("120.01", 40, 0);
            b.Tarih = QDate(2026, 3, 2);
        } else {
            g_->FisiYukle(1, 0, b);
            satir("100.01.001", 25, 0);
            satir("600.01", 0, 25);
            b = baslik(QStringLiteral("B1"));
        }
        const int taslakSatir = db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                            db().work(QStringLiteral("DMuhfis")))
                                    .toInt();
        {
            // The failing write and the message recorder live only in this block, so the
            // comparisons below run after both are gone.
            FailingWrite bozuk(db(), QString::fromLatin1(c.Tablo), QString::fromLatin1(c.Olay));
            RecordedMessages m;
            EXPECT_EQ(g_->FisKaydet(b, c.Mod, c.Mod == 2 ? v : 0), 0) << c.Tablo << ' ' << c.Olay;
            // The engine's error is shown once, as it is.
            ASSERT_EQ(m.texts.size(), 1) << c.Tablo << ' ' << c.Olay;
            EXPECT_TRUE(m.texts.front().contains(QStringLiteral("deneme hatasi")));
        }
        EXPECT_EQ(durum(), once) << c.Tablo << ' ' << c.Olay;
        EXPECT_EQ(kayitli(v), kayitliOnce) << c.Tablo << ' ' << c.Olay;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                              db().work(QStringLiteral("DMuhfis")))
                      .toInt(),
                  taslakSatir)
            << c.Tablo << ' ' << c.Olay;
    }
}

TEST_P(ManualVoucher, TheTrialBalanceRollsSubAccountsUpAndMatchesPlainSums) {
    const QDate ocak(2026, 1, 10), subat(2026, 2, 10);
    fis(QStringLiteral("1"), ocak, "100.01.001", "600.01", 100);
    fis(QStringLiteral("2"), ocak, "100.01.002", "600.01", 50.5);
    fis(QStringLiteral("3"), subat, "120.01", "100.01.001", 30);
    fis(QStringLiteral("4"), ocak, "102", "120.02", 20);
    fis(QStringLiteral("5"), ocak, "120.02", "102", 20); // 102 and 120.02 balance to zero
    fis(QStringLiteral("6"), QDate(2025, 12, 31), "100.01.001", "600.01", 1000); // outside
    // Each call builds Dmizan anew for the filter, then reads it in Sirano order, so the expected
    // lists check the order of the rows as well as their amounts.
    const auto mizan = [&](const MizanFiltresi& f) {
        MizanHazirla(db(), f);
        QStringList r;
        ormo::db::Query q(db(), QStringLiteral("SELECT Hesapkod, Borc, Alacak, BorcBakiye, "
                                               "AlacakBakiye FROM ") +
                                    db().work(QStringLiteral("Dmizan")) +
                                    QStringLiteral(" ORDER BY Sirano"));
        for (q.open(); !q.eof(); q.next())
            r << QStringList{q.asText(QStringLiteral("Hesapkod")), q.asText(QStringLiteral("Borc")),
                             q.asText(QStringLiteral("Alacak")),
                             q.asText(QStringLiteral("BorcBakiye")),
                             q.asText(QStringLiteral("AlacakBakiye"))}
                     .join(u' ');
        return r;
    };
    MizanFiltresi f;
    f.Bastar = QDate(2026, 1, 1);
    f.Bittar = QDate(2026, 12, 31);
    // Account 100 adds up its sub-accounts: 100 + 50.5 debit, 30 credit, balance 120.5. 120.02 has
    // 20 on both sides and is not listed, yet its amounts still count in 120, which shows 50 and
    // 20 while 120.01 alone has 30.
    EXPECT_EQ(mizan(f),
              QStringList({"100 150.5 30 120.5 0", "100.01 150.5 30 120.5 0",
                           "100.01.001 100 30 70 0", "100.01.002 50.5 0 50.5 0", "120 50 20 30 0",
                           "120.01 30 0 30 0", "600 0 150.5 0 150.5", "600.01 0 150.5 0 150.5"}));
    // Counted once: the listed sub-accounts are held by their ledger account.
    MizanToplami t = MizanRaporToplamlari(db());
    // Only the ledger accounts are added: debit 150.5 + 50 = 200.5, credit 30 + 20 + 150.5 =
    // 200.5. The 20 on each side of 102 is missing because that account is not listed.
    EXPECT_DOUBLE_EQ(t.Borc, 200.5);
    EXPECT_DOUBLE_EQ(t.Alacak, 200.5);
    EXPECT_DOUBLE_EQ(t.BorcBakiye, 150.5);
    EXPECT_DOUBLE_EQ(t.AlacakBakiye, 150.5);

    f.Bilgi = 0;
    EXPECT_EQ(mizan(f),
              QStringList({"100 150.5 30 120.5 0", "120 50 20 30 0", "600 0 150.5 0 150.5"}));
    // Accounts whose balance is zero now appear too, so 102 comes in with 20 and 20. This raises
    // both totals to 220.5, the sum of vouchers 1 to 5, and only then can they equal the plain
    // sums below.
    f.BakiyeVermeyen = true;
    EXPECT_EQ(mizan(f), QStringList({"100 150.5 30 120.5 0", "102 20 20 0 0", "120 50 20 30 0",
                                     "600 0 150.5 0 150.5"}));
    // Every account listed: the totals are the plain sums of the lines in the range.
    t = MizanRaporToplamlari(db());
    ormo::db::Query toplam(db(), QStringLiteral("SELECT SUM(Fissat.Borc) AS B, SUM(Fissat.Alacak) "
                                                "AS A FROM Fissat INNER JOIN Fishead ON "
                                                "Fishead.Sirano = Fissat.Fhsirano WHERE "
                                                "Fishead.Tarih >= :Bas"));
    toplam.bindDate(QStringLiteral("Bas"), f.Bastar);
    toplam.open();
    EXPECT_DOUBLE_EQ(toplam.asDouble(QStringLiteral("B")), t.Borc);
    EXPECT_DOUBLE_EQ(toplam.asDouble(QStringLiteral("A")), t.Alacak);
    toplam.close();
    f.Bilgi = 1;
    f.BakiyeVermeyen = false;
    f.Kodbas = QStringLiteral("100");
    f.Kodbit = QStringLiteral("199");
    // Ending in January drops the credit of 30 from February. 102 lies within the code range as
    // well but balances to zero, so it stays out.
    f.Bittar = QDate(2026, 1, 31);
    EXPECT_EQ(mizan(f), QStringList({"100 150.5 0 150.5 0", "100.01 150.5 0 150.5 0",
                                     "100.01.001 100 0 100 0", "100.01.002 50.5 0 50.5 0"}));
    f.Siralama = 0;
    f.Kodbas = f.Kodbit = QString();
    f.Bilgi = 0;
    // Within January 120 has 20 on both sides and 102 likewise, so only 100 and 600 are left. The
    // count does not depend on the sort order chosen.
    EXPECT_EQ(mizan(f).size(), 2);

    // A voucher changed afterwards: the rows listed are brought up to date.
    f.Siralama = 1;
    f.Bittar = QDate(2026, 12, 31);
    mizan(f);
    fis(QStringLiteral("7"), ocak, "100.01.002", "600.01", 9.5);
    // Updates the rows already in Dmizan without a new MizanHazirla call. The added debit of 9.5
    // on 100.01.002 has to reach its ledger account: 150.5 + 9.5 = 160.
    MizanYenidenHesapla(db(), f);
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT Borc FROM ") +
                                 db().work(QStringLiteral("Dmizan")) +
                                 QStringLiteral(" WHERE Hesapkod = '100'"))
                         .toDouble(),
                     160);
}

// The window shows the first accounts before the rest is read: the first step writes the first
// rows of the whole build, at least as many as asked, and the rest completes it.
TEST_P(ManualVoucher, TheTrialBalanceInTwoStepsWritesTheWholeBuild) {
    const QDate ocak(2026, 1, 10);
    fis(QStringLiteral("1"), ocak, "100.01.001", "600.01", 100);
    fis(QStringLiteral("2"), ocak, "100.01.002", "600.01", 50.5);
    fis(QStringLiteral("3"), ocak, "120.01", "100.01.001", 30);
    fis(QStringLiteral("4"), ocak, "102", "120.02", 20);
    fis(QStringLiteral("5"), ocak, "120.02", "102", 20);
    const auto satirlar = [&] {
        QStringList r;
        ormo::db::Query q(db(), QStringLiteral("SELECT Hesapkod, Borc, Alacak FROM ") +
                                    db().work(QStringLiteral("Dmizan")) +
                                    QStringLiteral(" ORDER BY Sirano"));
        for (q.open(); !q.eof(); q.next())
            r << q.asText(QStringLiteral("Hesapkod")) + u' ' + q.asText(QStringLiteral("Borc")) +
                     u' ' + q.asText(QStringLiteral("Alacak"));
        return r;
    };
    const struct {
        int Siralama, Satir;
        bool HareketGormeyen, BakiyeVermeyen;
    } cases[] = {{1, 1, false, false}, {1, 3, false, false}, {0, 2, false, false},
                 {2, 2, false, false}, {1, 2, true, true},   {0, 100, true, false}};
    for (const auto& c : cases) {
        MizanFiltresi f;
        f.Siralama = c.Siralama;
        f.HareketGormeyen = c.HareketGormeyen;
        f.BakiyeVermeyen = c.BakiyeVermeyen;
        MizanHazirla(db(), f);
        // The full result is copied out before the two-step build starts, because both write to
        // the same work table.
        const QStringList hepsi = satirlar();
        MizanHazirlayici h(db(), f);
        h.IlkSatirlar(c.Satir);
        const QStringList ilk = satirlar();
        EXPECT_GE(ilk.size(), std::min<qsizetype>(c.Satir, hepsi.size())) << c.Siralama;
        EXPECT_EQ(ilk, hepsi.mid(0, ilk.size())) << c.Siralama << ' ' << c.Satir;
        // For one or two rows the first step must really stop early, or the window would gain
        // nothing. Larger requests may already be met by the whole build, which the next check
        // allows for.
        if (c.Satir <= 2) {
            EXPECT_LT(ilk.size(), hepsi.size()) << c.Siralama << ' ' << c.Satir;
        }
        if (h.Tamam()) {
            EXPECT_EQ(ilk, hepsi) << c.Siralama << ' ' << c.Satir;
        }
        // Called even when the first step has already finished the build; in that case it must not
        // add any row a second time.
        h.Kalan();
        EXPECT_TRUE(h.Tamam());
        EXPECT_EQ(satirlar(), hepsi) << c.Siralama << ' ' << c.Satir;
    }
}

TEST_P(ManualVoucher, TheMonthlyStatePlacesLinesByTheirDateAndType) {
    const int kasa = accountOf(QStringLiteral("100.01.001"));
    const int v = fis(QStringLiteral("1"), QDate(2026, 1, 5), "100.01.001", "600.01", 100);
    fis(QStringLiteral("2"), QDate(2025, 1, 20), "100.01.001", "600.01", 7);
    fis(QStringLiteral("3"), QDate(2026, 3, 5), "600.01", "100.01.002", 150);
    fis(QStringLiteral("4"), QDate(2026, 1, 1), "100.01.002", "102", 25, 4);
    fis(QStringLiteral("5"), QDate(2026, 12, 31), "102", "100.01.002", 5, 5);
    // No line is booked on 100 itself. All amounts come from its sub-accounts, so this also checks
    // that the monthly figures are rolled up.
    const HesapAylikDurum d = AylikDurumHesapla(db(), accountOf(QStringLiteral("100")));
    EXPECT_EQ(d.Hesapkod, QStringLiteral("100"));
    // Type 4 goes to slot 0 and type 5 to slot 13, whatever the date; other lines go to the slot
    // of their month. The 25 dated 1 January is therefore absent from slot 1, which holds 100 + 7
    // = 107.
    EXPECT_DOUBLE_EQ(d.Borc[0], 25);
    EXPECT_DOUBLE_EQ(d.Borc[1], 107); // January of both years
    EXPECT_DOUBLE_EQ(d.Alacak[3], 150);
    EXPECT_DOUBLE_EQ(d.Alacak[13], 5);
    EXPECT_DOUBLE_EQ(d.Borc[2] + d.Alacak[2], 0);

    // The voucher's date moved to March on an edit moves its lines.
    MuhFisBasligi b;
    ASSERT_TRUE(g_->FisiYukle(2, v, b));
    b.Tarih = QDate(2026, 3, 9);
    ASSERT_EQ(kaydet(b, 2, v), v);
    const HesapAylikDurum e = AylikDurumHesapla(db(), kasa);
    // The 7 from January 2025 stays in slot 1 because it belongs to another voucher. Only the 100
    // of the edited one moves to slot 3.
    EXPECT_DOUBLE_EQ(e.Borc[1], 7);
    EXPECT_DOUBLE_EQ(e.Borc[3], 100);
    EXPECT_EQ(AylikDurumHesapla(db(), 99999).Hesapkod, QString());
}

TEST_P(ManualVoucher, TheSubLedgerListsByDateAndLineWithOrWithoutSubAccounts) {
    // Entered first but dated after voucher 2, so a list in order of entry would differ from the
    // expected one by date. Voucher 3 shares its date, and there the earlier voucher comes first.
    const int a = fis(QStringLiteral("1"), QDate(2026, 2, 1), "120.02", "600.01", 50);
    fis(QStringLiteral("2"), QDate(2026, 1, 15), "120.01", "600.01", 100);
    fis(QStringLiteral("3"), QDate(2026, 2, 1), "600.01", "120.01", 30);
    fis(QStringLiteral("4"), QDate(2026, 3, 1), "600.01", "120.02", 80);
    fis(QStringLiteral("5"), QDate(2027, 1, 1), "120.01", "600.01", 1);
    const auto muavin = [&](const QString& Kod, bool Alt) {
        MuavinIstegi i{Kod, Alt, QDate(2026, 1, 1), QDate(2026, 12, 31)};
        ormo::db::Query q(db());
        QStringList r;
        // Parts of at most one day's lines, as the window brings in the rest.
        const MuavinGunleri gunler = MuavinGunleriOku(db(), i);
        // Each part starts on the day after the previous one ended, so the lines of one day are
        // never divided between two parts. The loop ends when a part reaches Bittar, by setting an
        // invalid date.
        for (QDate bas = i.Bastar; bas.isValid();) {
            const QDate son = MuavinParcaSonu(gunler, bas, 1, i.Bittar);
            MuavinAc(q, i, bas, son);
            for (; !q.eof(); q.next())
                r << q.asText(QStringLiteral("Hesapkod")) + u' ' +
                         q.asDate(QStringLiteral("Tarih")).toString(QStringLiteral("MM-dd")) +
                         u' ' + q.asText(QStringLiteral("Borc")) + u' ' +
                         q.asText(QStringLiteral("Alacak"));
            q.close();
            bas = son < i.Bittar ? son.addDays(1) : QDate();
        }
        // The totals are asked for the whole range, apart from the parts read above. For 120 with
        // its sub-accounts that is 100 + 50 = 150 debit and 30 + 80 = 110 credit; the line from
        // 2027 is outside.
        const MuavinToplami t = MuavinToplamlari(db(), i);
        r << QStringLiteral("= %1 %2").arg(t.Borc).arg(t.Alacak);
        return r;
    };
    EXPECT_EQ(muavin(QStringLiteral("120"), true),
              QStringList({"120.01 01-15 100 0", "120.02 02-01 50 0", "120.01 02-01 0 30",
                           "120.02 03-01 0 80", "= 150 110"}));
    EXPECT_EQ(muavin(QStringLiteral("120.01"), false),
              QStringList({"120.01 01-15 100 0", "120.01 02-01 0 30", "= 100 30"}));
    // Without sub-accounts only lines booked on 120 itself would count, and there are none, so the
    // totals are 0 and no line is listed.
    EXPECT_EQ(muavin(QStringLiteral("120"), false), QStringList({"= 0 0"}));
    EXPECT_GT(a, 0);
}

ORMO_COMPANY_BACKENDS(ManualVoucher);

} // namespace
