// The vouchers of promissory notes and of their status changes: per case the draft its builder
// gives, its kind and description, the Save rule, the mark of the saved voucher and its unlink.

#include "cheques/cheque_tables.h"
#include "document_fixture.h"
#include "ledger/belge_isaretleri.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

// Adds promissory notes and their status changes to the document posting company by writing the
// rows directly. A test picks one by its key and has the service build the voucher from it, using
// the accounts set here on the parameters, banks and customers.
class NotePosting : public DocumentPostingTest {
protected:
    void SetUp() override {
        DocumentPostingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::db::Schema s;
        CekTablolariTanimla(s);
        createTables(s, {"Senet", "Sendurum", "Sentip", "Sendurtip"});
        for (const char* kod : {"121.01", "321.01", "101.03", "120.02"}) {
            const QString k = QString::fromLatin1(kod);
            // The ledger account is the first three characters, so 121.01 needs 121. It is created
            // only when it does not exist yet, as accountOf gives 0 for a missing code.
            if (accountOf(k.left(3)) == 0)
                account(k.left(3));
            account(k);
        }
        db().exec(QStringLiteral("UPDATE Params SET Portsenhes = '121.01', Versenhes = '321.01'"));
        // Bank 2 is the one holding a note for collection. Status change 4 names it as Takbanka,
        // which is why that voucher credits 101.03 and debits 102.01, the account of bank 1.
        db().exec(QStringLiteral("UPDATE Bankalar SET Muhtahsen = '101.03' WHERE Sirano = 2"));
        db().exec(QStringLiteral("UPDATE Carikart SET Muhsatkod = '120.02' WHERE Crsirano = 2"));
        // An account with a sales-side code only.
        row("Carikart", {{"Crsirano", 3},
                         {"Carikod", "C3"},
                         {"Unvan", "Gama"},
                         {"Muhalkod", ""},
                         {"Muhsatkod", "120.01"}});
        const struct {
            int Sirano, Stur, Cari;
            double Tutar;
        } senetler[] = {{1, 2, 1, 1000}, {2, 1, 1, 500}, {3, 4, 1, 70}, {4, 1, 3, 40}};
        for (const auto& n : senetler)
            row("Senet", {{"Ssirano", n.Sirano},
                          {"Stur", n.Stur},
                          {"Scrsirano", n.Cari},
                          {"Ssenetno", QStringLiteral("S%1").arg(n.Sirano)},
                          {"Stutar", n.Tutar},
                          {"Svade", 46142},
                          {"Salvertar", 46100},
                          {"Skasano", 1},
                          {"Skasakod", "K1"},
                          {"Muhasebe", ""},
                          {"Muhfisno", 0}});
        // Status changes of the received note 1 and the given note 2.
        const struct {
            // Cirocari is the customer a note was endorsed to. Change 2 credits 121.01 and debits
            // 120.02, the code of customer 2; change 3 takes the note back, crediting 120.02 and
            // debiting 120.01, the code of the note's own customer.
            int Sirano, Senet, Tur, Eski, Yeni, Cirocari, Takbanka, Tahbanka;
        } durumlar[] = {{1, 1, 2, -1, 0, 0, 0, 0}, {2, 1, 2, 0, 2, 2, 0, 0},
                        {3, 1, 2, 2, 5, 2, 0, 0},  {4, 1, 2, 3, 4, 0, 2, 1},
                        {5, 1, 2, 1, 0, 0, 0, 0},  {6, 2, 1, 0, 1, 0, 0, 0},
                        {7, 1, 2, 0, 7, 0, 0, 0}};
        // Every row starts with an empty Muhasebe and a Muhfisno of 0, so a mark found later can
        // only come from the save under test.
        for (const auto& d : durumlar)
            row("Sendurum", {{"Sirano", d.Sirano},
                             {"Sensirano", d.Senet},
                             {"Crsirano", 1},
                             {"Sentur", d.Tur},
                             {"Tarih", 46110},
                             {"Eskidurum", d.Eski},
                             {"Yenidurum", d.Yeni},
                             {"Cirocari", d.Cirocari},
                             {"Takbanka", d.Takbanka},
                             {"Tahbanka", d.Tahbanka},
                             {"Muhasebe", ""},
                             {"Muhfisno", 0}});
    }
};

} // namespace

TEST_P(NotePosting, EachNoteAndStatusChangeGivesItsLinesAndMarksItsRow) {
    const struct {
        // Tip 8 takes Belge as a key in Senet, 9 as a key in Sendurum. Alt repeats the note's own
        // type from that row.
        int Tip, Belge, Alt;
        double Tutar;
        QStringList Satirlar;
        const char* Fistipi;
        const char* Aciklama;
        bool Kaydedilir;
    } cases[] = {
        // A received note credits the purchase side, a given one debits the sales side.
        {8,
         1,
         2,
         1000,
         {"320.01 A 1000 0", "121.01 B 1000 0"},
         "Alınan Senet",
         "S1 Nolu A.Senet,  Vade : 30.04.2026",
         true},
        {8,
         2,
         1,
         500,
         {"120.01 B 500 0", "321.01 A 500 0"},
         "Verilen Senet",
         "S2 Nolu V.Senet,  Vade : 30.04.2026",
         true},
        // A carried-over note describes itself only.
        {8, 3, 4, 70, {}, "", "S3 Nolu Vade : 30.04.2026", false},
        // A given note needs no purchase-side code.
        {8, 4, 1, 40, {"120.01 B 40 0", "321.01 A 40 0"}, "Verilen Senet", "", true},
        {9,
         1,
         2,
         1000,
         {"121.01 B 1000 0"},
         "Senet Durumu",
         ",Vade : 30.04.2026,Senet No : S1",
         false},
        {9,
         2,
         2,
         1000,
         {"121.01 A 1000 0", "120.02 B 1000 0"},
         "Senet Durumu",
         "Senet Cirosu,Vade : 30.04.2026,Senet No : S1",
         true},
        {9,
         3,
         2,
         1000,
         {"120.02 A 1000 0", "120.01 B 1000 0"},
         "",
         "Senet İadesi,Vade : 30.04.2026,Senet No : S1",
         true},
        // At the bank for collection into the bank account.
        {9, 4, 2, 1000, {"101.03 A 1000 0", "102.01 B 1000 0"}, "", "", true},
        // The cash box of an old collection is found by its code.
        {9, 5, 2, 1000, {"100.01 A 1000 0", "121.01 B 1000 0"}, "", "", true},
        // Cut to the draft's 50 characters.
        {9, 6, 1, 500, {}, "", "Kasaya Senet Tahsili,Vade : 30.04.2026,Senet No : ", false},
        {9, 7, 2, 1000, {"121.01 A 1000 0"}, "", "", false},
    };
    // One service handles all cases, so a draft must not keep lines from the one before. The
    // carried-over note expects no lines right after a draft of two.
    MuhFisServisi s(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Tip << " document " << c.Belge);
        ScriptedMessages m;
        MuhFisIstegi i{c.Tip, c.Belge, c.Alt, c.Tutar, 0, QStringLiteral("30.04.2026")};
        MuhFisBasligi b;
        EXPECT_EQ(draft(s, i, b), c.Satirlar);
        // An empty kind or description in the table means it is not checked in that case, not that
        // it must be empty.
        if (*c.Fistipi) {
            EXPECT_EQ(b.Fistipi, QString::fromUtf8(c.Fistipi));
        }
        if (*c.Aciklama) {
            EXPECT_EQ(b.Aciklama, QString::fromUtf8(c.Aciklama));
        }
        // Saving is allowed where the draft has the full amount on both sides. Status change 1 has
        // only the debit of 1000 on 121.01, and the carried-over note has no lines, so both are
        // refused.
        EXPECT_EQ(s.Taslak().KaydetDurumuAyarla(c.Tutar), c.Kaydedilir);
        if (!c.Kaydedilir)
            continue;
        ASSERT_TRUE(s.MuhFisNumarasiVer(b));
        const int v = s.TaslakKaydet(i, b);
        ASSERT_GT(v, 0);
        EXPECT_TRUE(BelgeMuhasebelesmis(db(), c.Tip, c.Belge));
        // Once the document is marked, the same request must be turned down with the message for
        // its kind, so that it cannot be posted twice.
        EXPECT_EQ(s.MuhasebelestirmeReddi(i), MuhFisServisi::MuhasebelestirilmisMesaji(c.Tip));
        // Read before the link is cut, because that call deletes the voucher and its message
        // quotes the journal number.
        const QString yev =
            scalar(QStringLiteral("SELECT Yevmiyeno FROM Fishead WHERE Sirano = %1").arg(v))
                .toString();
        m.expect(yev + QStringLiteral(" Yevmiye Nolu Muhasebe Fişi Silindi !.."));
        EXPECT_TRUE(s.MuhFisBaglantiKopar(c.Tip, v, c.Belge, c.Tutar));
        EXPECT_TRUE(m.allAnswered());
        // With the mark gone the document could be posted again, and the next case starts without
        // a voucher left over from this one.
        EXPECT_FALSE(BelgeMuhasebelesmis(db(), c.Tip, c.Belge));
    }
    // Key 99 exists in neither table. The messages are listed in the order of the loop, first the
    // note and then the status change, and both times the draft stays empty.
    ScriptedMessages m;
    m.expect(QStringLiteral("Senet Bilgileri Bulunamadı !.."))
        .expect(QStringLiteral("Senet Durum Bilgileri Bulunamadı !.."));
    for (int tip : {8, 9}) {
        MuhFisIstegi yok{tip, 99, 2, 0, 0, {}};
        MuhFisBasligi b;
        EXPECT_TRUE(draft(s, yok, b).isEmpty());
    }
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(NotePosting);
