/*
 * Tests the invoicing functions beneath the windows: choosing files, preparing lines, saving an
 * invoice and cancelling it. The waiting files are copied to Degerfatsectmp, the chosen ones
 * become lines in Degerfattmp, and these are passed to Dfatsatir, from where the save reads them.
 * The helpers prepare, invoice and lineInput follow this path and have to be called in that order.
 * The tests compare amounts worked out by hand, check that a refused save or a failed cancelling
 * leaves the stored rows as they were, and look at the query plan of the customer list.
 */
#include "appraisal/deger_fatura.h"
#include "appraisal/deger_fatura_hazirla.h"
#include "invoicing/fatura_kayit_girdisi.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_tipleri.h"
#include "invoicing_fixture.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/failing_write.h"
#include "support/db/query_plan.h"
#include "support/scripted_messages.h"

#include <cmath>
#include <map>
#include <vector>

using ormo::db::Query;

namespace {

// One row of Degerfattmp as the tests compare it: line number, text, quantity, price and amount.
struct Line {
    int Satirno;
    QString Aciklama;
    double Miktar, Fiyat, Tutar;
    // The amounts are compared exactly, which suits these tests because the expected figures are
    // whole numbers.
    bool operator==(const Line& o) const {
        return Satirno == o.Satirno && Aciklama == o.Aciklama && Miktar == o.Miktar &&
               Fiyat == o.Fiyat && Tutar == o.Tutar;
    }
};

// GoogleTest finds this function through the namespace of Line and uses it to print a row when a
// comparison fails; otherwise it would show raw bytes.
void PrintTo(const Line& l, std::ostream* os) {
    *os << l.Satirno << " '" << l.Aciklama.toStdString() << "' " << l.Miktar << " x " << l.Fiyat
        << " = " << l.Tutar;
}

class AppraisalPreparation : public AppraisalInvoicingTest {
protected:
    void SetUp() override {
        AppraisalInvoicingTest::SetUp();
        // The base SetUp may have skipped or failed, and its return does not stop this one, so no
        // files are added then.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The positions 0 to 3 hold the keys of R-001 to R-004 with fees of 1000 to 4000, 10000
        // together. The tests refer to files by these positions.
        files = {addFile(1, QStringLiteral("R-001"), 1000, QStringLiteral("Ankara"),
                         QStringLiteral("Çankaya")),
                 addFile(1, QStringLiteral("R-002"), 2000, QStringLiteral("İzmir"),
                         QStringLiteral("Konak")),
                 addFile(1, QStringLiteral("R-003"), 3000, QStringLiteral("Bursa"),
                         QStringLiteral("Nilüfer")),
                 addFile(1, QStringLiteral("R-004"), 4000, QStringLiteral("Muğla"),
                         QStringLiteral("Bodrum"))};
        addFile(2, QStringLiteral("A-001"), 500); // another customer's file
    }

    // The work-table row of a file.
    int rowOf(int File) {
        // A row of the choice table has a key of its own, and the functions that change a choice
        // take that one. The key of the file is kept in Raporsira.
        return scalar(QStringLiteral("SELECT Sirano FROM ") +
                          db().work(QStringLiteral("Degerfatsectmp")) +
                          QStringLiteral(" WHERE Raporsira = :F"),
                      {{QStringLiteral("F"), File}})
            .toInt();
    }
    // The customer's files chosen but for those left out, the lines of the layout prepared.
    DegerFaturaToplami prepare(DegerFaturaDuzeni Duzen, const std::vector<int>& LeftOut) {
        // Filling the table comes first because it chooses the files afresh; choices marked
        // earlier would be lost.
        FaturalanacakDosyalariDoldur(db(), 1);
        for (int f : LeftOut)
            DosyaSecimDurumuYaz(db(), rowOf(f), DosyaBirakili);
        const DegerFaturaAyarlari a = DegerFaturaAyarlariOku(db());
        // The chosen total is worked out after the files have been left out, so their fees are not
        // in the lines.
        FaturaSatirlariHazirla(db(), Duzen, SecilenToplamHesapla(db()).Secilen, a.Tapuharci);
        return FaturaSatirlariHesapla(db(), a.Kdvorani);
    }
    std::vector<Line> lines() {
        // Sorted by line number, because the result is compared with the expected lines position
        // by position.
        Query q(db(), QStringLiteral("SELECT * FROM ") + db().work(QStringLiteral("Degerfattmp")) +
                          QStringLiteral(" ORDER BY Satirno"));
        std::vector<Line> out;
        for (q.open(); !q.eof(); q.next())
            out.push_back({q.asInt(QStringLiteral("Satirno")), q.asText(QStringLiteral("Aciklama")),
                           q.asDouble(QStringLiteral("Miktar")),
                           q.asDouble(QStringLiteral("Fiyat")),
                           q.asDouble(QStringLiteral("Tutar"))});
        return out;
    }
    // A prepared appraisal invoice of the chosen files, as the invoice window hands it over.
    FaturaBilgi invoice(const DegerFaturaToplami& Toplam) {
        FaturaBilgi f;
        FaturaTemizle(f);
        // The header is made for customer 1 at 18 %, the rate the fixture sets, so a test that
        // calls this has to prepare its lines at the same rate.
        DegerFaturaBasligiDoldur(f, 1, Toplam, 18, QStringLiteral("DF0001"),
                                 QDateTime(QDate(2024, 4, 1), QTime(10, 15)));
        Query k(db());
        FaturaTipleriniAc(k);
        // Moves to invoice type 6, which FaturaTipYukle then loads from the current row. If the
        // type were missing the loop would end at the last row, and the check below would report
        // it.
        while (!k.eof() && k.asInt(QStringLiteral("Fattip")) != 6)
            k.next();
        EXPECT_EQ(FaturaTipYukle(k, f).TipKodu, 6);
        // Passes the prepared lines on to Dfatsatir with card 1 as their description card.
        DegerFaturaSatirlariniAktar(db(), DegerAciklamaKartiOku(db(), 1), 18);
        return f;
    }
    FaturaKayit lineInput() {
        FaturaKayit k;
        // Reads what invoice() has put into Dfatsatir, so it has to be called after it.
        k.Satirlar = DfatsatirSatirlariniOku(db());
        return k;
    }
    int count(const QString& table) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }
    // Rounded to two places so the balance can be compared exactly with the invoice total.
    double debit(int Crsirano) {
        return Yuvarla(2, scalar(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = :K"),
                                 {{QStringLiteral("K"), Crsirano}})
                              .toDouble());
    }

    std::vector<int> files;
};

TEST_P(AppraisalPreparation, TheCustomersWaitingAreSummedFromTheIndexOfTheirUninvoicedFilesAlone) {
    // The sort order is added because the windows list the customers with it, and the plan checked
    // below should include its cost.
    const QString sql =
        DegerFaturaMusteriSorgusu() + QStringLiteral(" ORDER BY ") + DegerFaturaMusteriSirasi();
    Query q(db(), sql);
    std::map<int, double> toplam;
    for (q.open(); !q.eof(); q.next())
        toplam[q.asInt(QStringLiteral("Crsirano"))] = q.asDouble(QStringLiteral("Topdeger"));
    // Customer 1 has four files making 10000 and customer 2 one of 500.
    EXPECT_EQ(toplam, (std::map<int, double>{{1, 10000}, {2, 500}}));
    // However many files wait, their fees are read from the index, never from each file's row:
    // both the test of whether an account has a waiting file and the sum of its fees.
    const QStringList adimlar = tableSteps(db(), sql, {}, QStringLiteral("Degertalep"));
    // The number of steps is fixed first; an empty list would let the loop below pass without
    // checking anything.
    ASSERT_EQ(adimlar.size(), 2) << adimlar.join(u'\n').toStdString();
    for (const QString& adim : adimlar)
        EXPECT_TRUE(readsIndexAlone(adim, QStringLiteral("Degertalep_FaturasizCari")))
            << adim.toStdString();
}

TEST_P(AppraisalPreparation, EachLayoutPreparesItsLines) {
    // In the order of files, so the same position gives a file and its place text.
    const QString placeOf[] = {QStringLiteral("Ankara / Çankaya"), QStringLiteral("İzmir / Konak"),
                               QStringLiteral("Bursa / Nilüfer"), QStringLiteral("Muğla / Bodrum")};
    struct Case {
        const char* name;
        DegerFaturaDuzeni duzen;
        // Positions are used because the keys of the files are known only once SetUp has stored
        // them; the loop below turns them into keys.
        std::vector<int> leftOut; // indexes into files
        double rate;
        std::vector<Line> lines;
        double ara, kdv, genel;
    };
    // The figures follow from the four fees. With R-004 left out, 6000 at 18 % gives 1080 and a
    // total of 7080. In the fixed-fee layout 10000 shared by 4 files is 2500 a file, the deed fee
    // is 4 x 150 = 600, and 18 % of 10600 is 1908, which makes 12508. With no file chosen the
    // quantity is 0 and the first price must be 0 as well.
    const std::vector<Case> cases = {
        {"one line of the chosen total, at the company's rate",
         DegerFaturaDuzeni::TekSatir,
         {},
         20,
         {{1, QStringLiteral("Gayrimenkul Değerleme Hizmet Bedeli"), 1, 10000, 10000}},
         10000,
         2000,
         12000},
        {"a fee line and a place line per chosen file",
         DegerFaturaDuzeni::DosyaNoSehir,
         {3},
         18,
         {{1, QStringLiteral("R-001 Nolu Rapor Hizmet Bedeli"), 1, 1000, 1000},
          {2, placeOf[0], 0, 0, 0},
          {3, QStringLiteral("R-002 Nolu Rapor Hizmet Bedeli"), 1, 2000, 2000},
          {4, placeOf[1], 0, 0, 0},
          {5, QStringLiteral("R-003 Nolu Rapor Hizmet Bedeli"), 1, 3000, 3000},
          {6, placeOf[2], 0, 0, 0}},
         6000,
         1080,
         7080},
        {"the total shared out, the deed fee per file, then the files",
         DegerFaturaDuzeni::MaktuTapuHarcli,
         {},
         18,
         {{1, QStringLiteral("Müşterilerinize Ait Ekspertiz Raporları"), 4, 2500, 10000},
          {2, QStringLiteral("Maktuen Tapu Harcı"), 4, 150, 600},
          {3, QString(), 0, 0, 0},
          {4, QString(), 0, 0, 0},
          {5, QStringLiteral("(Rapor No: R-001-") + placeOf[0] + u')', 0, 0, 0},
          {6, QStringLiteral("(Rapor No: R-002-") + placeOf[1] + u')', 0, 0, 0},
          {7, QStringLiteral("(Rapor No: R-003-") + placeOf[2] + u')', 0, 0, 0},
          {8, QStringLiteral("(Rapor No: R-004-") + placeOf[3] + u')', 0, 0, 0}},
         10600,
         1908,
         12508},
        {"no file chosen: nothing to share out, no division by zero",
         DegerFaturaDuzeni::MaktuTapuHarcli,
         {0, 1, 2, 3},
         18,
         {{1, QStringLiteral("Müşterilerinize Ait Ekspertiz Raporları"), 0, 0, 0},
          {2, QStringLiteral("Maktuen Tapu Harcı"), 0, 150, 0},
          {3, QString(), 0, 0, 0},
          {4, QString(), 0, 0, 0}},
         0,
         0,
         0},
    };
    // The cases share one database, so the preparation has to replace the lines of the case
    // before; leftover lines would show up in the comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rate goes into the settings because prepare reads it from there.
        db().exec(QStringLiteral("UPDATE Params2 SET Degkdvoran = :R"),
                  {{QStringLiteral("R"), c.rate}});
        std::vector<int> leftOut;
        for (int i : c.leftOut)
            leftOut.push_back(files[i]);
        const DegerFaturaToplami t = prepare(c.duzen, leftOut);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_DOUBLE_EQ(Yuvarla(2, t.AraToplam), c.ara);
        EXPECT_DOUBLE_EQ(Yuvarla(2, t.Kdv), c.kdv);
        EXPECT_DOUBLE_EQ(Yuvarla(2, t.GenelToplam), c.genel);
    }
}

TEST_P(AppraisalPreparation, TextsLongerThanTheChoiceTableReachTheLinesWhole) {
    // With 18 characters here and 20 in the province, the texts are long enough to show whether a
    // line is made from the shortened copy in the choice table or from the file itself.
    const QString raporno = QStringLiteral("UZUNKODLU202403001");
    const QString il = QStringLiteral("Kahramanmaraş Merkez"); // 20 characters
    const int f = addFile(2, raporno, 700, il, QStringLiteral("Dulkadiroğlu"));
    FaturalanacakDosyalariDoldur(db(), 2);
    // The choice table keeps 15 characters, which leaves "Kahramanmaraş M".
    EXPECT_EQ(scalar(QStringLiteral("SELECT Gayil FROM ") +
                         db().work(QStringLiteral("Degerfatsectmp")) +
                         QStringLiteral(" WHERE Raporsira = :F"),
                     {{QStringLiteral("F"), f}})
                  .toString(),
              il.left(15));
    // 1200 is the sum of this customer's two files, 500 from SetUp and 700 from above; the deed
    // fee is left at 0.
    FaturaSatirlariHazirla(db(), DegerFaturaDuzeni::DosyaNoSehir, 1200, 0);
    const std::vector<Line> l = lines();
    ASSERT_EQ(l.size(), 4u); // the other file of the customer and this one
    // The file added last comes second, so its fee line and place line are at positions 2 and 3,
    // and both must hold the full texts.
    EXPECT_EQ(l[2].Aciklama, QString(raporno + QStringLiteral(" Nolu Rapor Hizmet Bedeli")));
    EXPECT_EQ(l[3].Aciklama, QString(il + QStringLiteral(" / Dulkadiroğlu")));
    // A line holds 50 characters.
    FaturaSatirlariHazirla(db(), DegerFaturaDuzeni::MaktuTapuHarcli, 1200, 0);
    // The opening text takes 11 characters, the number 18, the dash 1 and the province 20, exactly
    // 50 together, so the district and the closing bracket are cut off.
    EXPECT_EQ(lines().back().Aciklama,
              QString(QStringLiteral("(Rapor No: ") + raporno + u'-' + il).left(50));
}

TEST_P(AppraisalPreparation, ChoosingFilesMovesTheTotals) {
    // The negative fee adds a request without an appraisal, so the choice table gets a fifth row
    // while the total stays at 10000.
    const int unappraised = addFile(1, QStringLiteral("R-005"), -1);
    FaturalanacakDosyalariDoldur(db(), 1);
    // The customer's uninvoiced files only, all chosen; one not yet appraised counts nothing.
    EXPECT_EQ(count(db().work(QStringLiteral("Degerfatsectmp"))), 5);
    DosyaToplamlari t = SecilenToplamHesapla(db());
    EXPECT_EQ(t.Toplam, 10000);
    EXPECT_EQ(t.Secilen, 10000);
    EXPECT_EQ(t.Kalan, 0);
    // R-002 was chosen, so switching it leaves it out and moves its 2000 to the remaining sum.
    DosyaSecimDegistir(db(), rowOf(files[1]));
    // Switching the same file twice brings it back to chosen; having no fee, it does not move the
    // totals either way.
    DosyaSecimDegistir(db(), rowOf(unappraised));
    DosyaSecimDegistir(db(), rowOf(unappraised));
    t = SecilenToplamHesapla(db());
    EXPECT_EQ(t.Secilen, 8000);
    EXPECT_EQ(t.Kalan, 2000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Durumack FROM ") +
                         db().work(QStringLiteral("Degerfatsectmp")) +
                         QStringLiteral(" WHERE Raporsira = :F"),
                     {{QStringLiteral("F"), files[1]}})
                  .toString(),
              QStringLiteral("Bırakılmış"));
    // A row key of 0 stands for the whole table here, so the state is written to the rows together
    // and nothing stays chosen.
    DosyaSecimDurumuYaz(db(), 0, DosyaBirakili);
    EXPECT_EQ(SecilenToplamHesapla(db()).Secilen, 0);
}

TEST_P(AppraisalPreparation, TheInvoiceCarriesTheFilesAndLinesWithoutQuantityHaveNoVat) {
    // R-004 is left out, which gives three fee lines and three place lines for 6000.
    const DegerFaturaToplami t = prepare(DegerFaturaDuzeni::DosyaNoSehir, {files[3]});
    FaturaBilgi f = invoice(t);
    // The place lines carry no price and no VAT.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                     db().work(QStringLiteral("Dfatsatir")) +
                     QStringLiteral(" WHERE Dfmiktar = 0 AND Dffiyat = 0 AND Dfkdvtutar = 0"))
                  .toInt(),
              3);
    // The VAT spread over the lines has to add up to the VAT of the whole, 18 % of 6000.
    EXPECT_EQ(Yuvarla(2, scalar(QStringLiteral("SELECT SUM(Dfkdvtutar) FROM ") +
                                db().work(QStringLiteral("Dfatsatir")))
                             .toDouble()),
              1080);
    ScriptedMessages m;
    ASSERT_TRUE(DegerFaturaKaydet(db(), f, lineInput()));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(invoiceOf(files[i]), f.Sirano);
    // The file left out stays free for a later invoice.
    EXPECT_EQ(invoiceOf(files[3]), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Degistir FROM Fatura WHERE Sirano = :S AND Ftur = 6 "
                                    "AND Fozelkod = 'Eksp'"),
                     {{QStringLiteral("S"), f.Sirano}})
                  .toInt(),
              4);
    EXPECT_EQ(count(QStringLiteral("Fatsatir")), 6);
    // The whole invoice makes one movement on the account, for 6000 + 1080 = 7080, however many
    // lines it has.
    EXPECT_EQ(count(QStringLiteral("Carihar")), 1);
    EXPECT_EQ(count(QStringLiteral("Heskapat")), 0); // no account-closing row
    EXPECT_EQ(debit(1), 7080);
}

// The number offered is one the save takes: numbers of other types count as used.
TEST_P(AppraisalPreparation, TheNumberOfferedIsNotInUseByAnInvoiceOfAnotherType) {
    // The invoices stored beforehand, inserted with keys counted up from 1, and the number that
    // should then be offered.
    struct Case {
        std::vector<std::pair<int, QString>> stored; // type, number, in key order
        QString expected;
    };
    // Without an invoice the numbering starts at 1. After DF0001 of type 6 the next number DF0002
    // is offered when it is free, even though DF0003 exists. If DF0002 is taken too, the expected
    // number follows the highest with the same beginning, DF0007, and X0099 plays no part.
    const Case cases[] = {
        {{}, QStringLiteral("1")},
        {{{2, QStringLiteral("1")}}, QStringLiteral("2")},
        {{{2, QStringLiteral("1")}, {1, QStringLiteral("2")}, {2, QStringLiteral("3")}},
         QStringLiteral("4")},
        {{{6, QStringLiteral("DF0001")}, {2, QStringLiteral("DF0003")}}, QStringLiteral("DF0002")},
        {{{6, QStringLiteral("DF0001")},
          {2, QStringLiteral("DF0002")},
          {2, QStringLiteral("DF0007")},
          {2, QStringLiteral("X0099")}},
         QStringLiteral("DF0008")},
    };
    for (const Case& c : cases) {
        // Numbers left from the case before would count as used, so the table is emptied first.
        db().exec(QStringLiteral("DELETE FROM Fatura"));
        int key = 0;
        for (const auto& [type, number] : c.stored)
            db().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Ftur, Fbelgeno) VALUES (:S, :T, "
                                     ":B)"),
                      {{QStringLiteral("S"), ++key},
                       {QStringLiteral("T"), type},
                       {QStringLiteral("B"), number}});
        EXPECT_EQ(DegerFaturaBelgeNoVer(db()), c.expected) << c.expected.toStdString();
    }
}

TEST_P(AppraisalPreparation, AFileBilledByAnotherUserMeanwhileRefusesTheWholeSave) {
    const DegerFaturaToplami t = prepare(DegerFaturaDuzeni::TekSatir, {});
    FaturaBilgi f = invoice(t);
    // Kept for comparison after the refused save: the key counter must not have moved.
    const double sayac = scalar(QStringLiteral("SELECT Fatsira FROM Msiranum")).toDouble();
    {
        // A second connection plays the other user and ends with this block, after the lines were
        // prepared but before they are saved. The work table still lists R-003 as free, so the
        // save itself has to notice the change.
        auto other = company_->connect(QStringLiteral("other user"));
        other->exec(QStringLiteral("UPDATE Degertalep SET Fatsirano = 77 WHERE Sirano = :S"),
                    {{QStringLiteral("S"), files[2]}});
    }
    ScriptedMessages m;
    m.expect(DegerDosyaFaturaliMesaji());
    EXPECT_FALSE(DegerFaturaKaydet(db(), f, lineInput()));
    EXPECT_TRUE(m.allAnswered());
    // A single file already billed stops the whole save, so no invoice, line or account movement
    // may remain.
    EXPECT_EQ(invoiceCount(), 0);
    EXPECT_EQ(count(QStringLiteral("Fatsatir")), 0);
    EXPECT_EQ(count(QStringLiteral("Carihar")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Fatsira FROM Msiranum")).toDouble(), sayac);
    // This file was still free, yet it must not be linked; the file billed by the other user keeps
    // the 77.
    EXPECT_EQ(invoiceOf(files[0]), 0);
    EXPECT_EQ(invoiceOf(files[2]), 77);
    EXPECT_EQ(debit(1), 0);
}

TEST_P(AppraisalPreparation, CancellingRemovesTheInvoiceAndFreesItsFilesInOneGo) {
    // R-001 is left out, so the invoice covers 9000, and with 18 % VAT, 1620, the customer owes
    // 10620.
    FaturaBilgi f = invoice(prepare(DegerFaturaDuzeni::TekSatir, {files[0]}));
    ScriptedMessages m;
    ASSERT_TRUE(DegerFaturaKaydet(db(), f, lineInput()));
    ASSERT_EQ(debit(1), 10620);

    // Freeing the files fails: the invoice stays, with its files.
    {
        // While this object lives, an UPDATE of Degertalep fails. The block ends it, so the second
        // cancelling below can go through.
        const FailingWrite hata(db(), QStringLiteral("Degertalep"), QStringLiteral("UPDATE"));
        EXPECT_ANY_THROW(DegerFaturaIptal(db(), f.Sirano));
    }
    // The cancelling must be undone as a whole: the invoice, its account movement and the links of
    // the files are there as before.
    EXPECT_EQ(invoiceCount(), 1);
    EXPECT_EQ(count(QStringLiteral("Carihar")), 1);
    EXPECT_EQ(invoiceOf(files[1]), f.Sirano);

    DegerFaturaIptal(db(), f.Sirano);
    EXPECT_EQ(invoiceCount(), 0);
    EXPECT_EQ(count(QStringLiteral("Fatsatir")), 0);
    EXPECT_EQ(count(QStringLiteral("Carihar")), 0);
    EXPECT_EQ(debit(1), 0);
    // R-001 was never on this invoice, so it reads 0 as well.
    for (int file : files)
        EXPECT_EQ(invoiceOf(file), 0);
    // The customer is offered again with all its fees.
    Query q(db(), DegerFaturaMusteriSorgusu() + QStringLiteral(" ORDER BY ") +
                      DegerFaturaMusteriSirasi());
    q.open();
    // Alfa comes first by name, so customer 1 is on the second row.
    q.next(); // "Alfa Bankası"
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Crsirano")), 1);
    // The sum is complete again: 1000 of the file left out and 9000 of the three freed ones.
    EXPECT_EQ(q.asDouble(QStringLiteral("Topdeger")), 10000);
}

} // namespace

// Supplies the backends for the suite, whose tests would not run without it.
ORMO_COMPANY_BACKENDS(AppraisalPreparation);
