// The vouchers of cheque bordereaux: per kind the draft its builder gives, and the marks of the
// saved voucher on the bordereau and on its own history rows, cleared by the unlink.

#include "cheques/cheque_tables.h"
#include "document_fixture.h"
#include "ledger/belge_isaretleri.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

// Adds the bordereau tables, their accounts and four bordereaux to the document company. The
// amounts and history rows are chosen so that a line left out or a row wrongly marked shows in the
// test.
class BordereauPosting : public DocumentPostingTest {
protected:
    void SetUp() override {
        DocumentPostingTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::db::Schema s;
        CekTablolariTanimla(s);
        createTables(s, {"Cekdurum", "Borbas", "Borsatir"});
        for (const char* kod : {"101.01", "101.02", "103.01"}) {
            const QString k = QString::fromLatin1(kod);
            // The three-digit parent is made once: 101.01 creates 101, and 101.02 then finds it
            // and adds only itself.
            if (accountOf(k.left(3)) == 0)
                account(k.left(3));
            account(k);
        }
        // The portfolio account 101.01 appears in the drafts of kinds 2 and 3. Of the banks, 1
        // gets the account credited in kind 1 and 2 the one debited in kind 3.
        db().exec(QStringLiteral("UPDATE Params SET Portcekhes = '101.01'"));
        db().exec(QStringLiteral("UPDATE Bankalar SET Muhkescek = '103.01' WHERE Sirano = 1"));
        db().exec(QStringLiteral("UPDATE Bankalar SET Muhtakas = '101.02' WHERE Sirano = 2"));
        const struct {
            // Each total equals the sum of the bordereau's lines: 700 + 300 for the first, 200 +
            // 300 for the second, 400 for the third. The fourth has no lines.
            int Sirano, Btur, Cari, Banka;
            const char* No;
            double Tutar;
        } bordrolar[] = {{1, 1, 1, 0, "V1", 1000},
                         {2, 2, 1, 0, "A1", 500},
                         {3, 3, 0, 2, "T1", 400},
                         {4, 5, 1, 0, "X1", 10}};
        for (const auto& b : bordrolar)
            row("Borbas", {{"Sirano", b.Sirano},
                           {"Btur", b.Btur},
                           {"Crsirano", b.Cari},
                           {"Bansirano", b.Banka},
                           {"Bordrono", QString::fromLatin1(b.No)},
                           {"Tarih", 46110},
                           {"Tutar", b.Tutar},
                           {"Muhasebe", ""},
                           {"Muhfisno", 0}});
        // Bank 2 has no issued-cheques account: its line is left out.
        const struct {
            int Sirano, Bordro, Banka, Cek;
            double Tutar;
        } satirlar[] = {{1, 1, 1, 11, 700},
                        {2, 1, 2, 12, 300},
                        {3, 2, 0, 21, 200},
                        {4, 2, 0, 22, 300},
                        {5, 3, 0, 31, 400}};
        for (const auto& l : satirlar)
            row("Borsatir", {{"Sirano", l.Sirano},
                             {"Bordrosira", l.Bordro},
                             {"Bnsirano", l.Banka},
                             {"Ceksirano", l.Cek},
                             {"Cekno", QStringLiteral("N%1").arg(l.Cek)},
                             {"Tutar", l.Tutar}});
        // History rows of bordereau 2 and one of another bordereau on the same cheque and day.
        const struct {
            // Only rows 1 and 2 fit bordereau 2. Row 3 shares cheque 21 and the day but carries
            // bordereau 9, and row 4 belongs to bordereau 2 but has the new state 2 where the
            // others have 0.
            int Sirano, Cek, Bordro, Yeni, Cari;
        } durumlar[] = {{1, 21, 2, 0, 1}, {2, 22, 2, 0, 1}, {3, 21, 9, 0, 1}, {4, 22, 2, 2, 1}};
        for (const auto& d : durumlar)
            row("Cekdurum", {{"Sirano", d.Sirano},
                             {"Ceksirano", d.Cek},
                             {"Bordrono", d.Bordro},
                             {"Crsirano", d.Cari},
                             {"Tarih", 46110},
                             {"Eskidurum", -1},
                             {"Yenidurum", d.Yeni},
                             {"Muhasebe", ""},
                             {"Muhfisno", 0}});
    }

    // Lists the marked rows of every bordereau, as in "1,2", so a mark on a foreign row shows too.
    // With no marks the result is empty.
    QString isaretliler() {
        QStringList l;
        ormo::db::Query q(db(), QStringLiteral("SELECT Sirano FROM Cekdurum WHERE Muhasebe = 'M' "
                                               "ORDER BY Sirano"));
        q.open();
        for (; !q.eof(); q.next())
            l << q.asText(QStringLiteral("Sirano"));
        return l.join(u',');
    }
};

} // namespace

// Takes each bordereau from draft to saved voucher to unlink. A case must leave no marks behind,
// because the next one reads the same history table.
TEST_P(BordereauPosting, EachKindGivesItsLinesAndMarksOnlyItsOwnHistory) {
    const struct {
        int Belge, Alt;
        double Tutar;
        QStringList Satirlar;
        // The first two descriptions carry the numbers 1 and 2, not the bordereau numbers V1 and
        // A1; the third does use its number, T1.
        const char* Aciklama;
        // A null pointer ends the case after the draft; an empty text means the voucher is saved
        // but no history row gets a mark. The first draft debits 1000 and credits 700, since the
        // 300 of bank 2 is left out.
        const char* Isaretli; // the history rows the saved voucher marks
    } cases[] = {
        {1, 1, 1000, {"120.01 B 1000 0", "103.01 A 700 0"}, "1 Nolu V.Çek Bordrosu, ", nullptr},
        {2,
         2,
         500,
         {"320.01 A 500 0", "101.01 B 200 0", "101.01 B 300 0"},
         "2 Nolu A.Çek Bordrosu, ",
         "1,2"},
        {3, 3, 400, {"101.02 B 400 0", "101.01 A 400 0"}, "T1 Nolu B.Tahsile Çıkış Bordrosu, ", ""},
        {4, 5, 10, {}, "", nullptr},
    };
    MuhFisServisi s(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bordereau " << c.Belge);
        ScriptedMessages m;
        // The 7 is the document kind of a bordereau, and the posting query and the unlink below
        // are given the same number.
        MuhFisIstegi i{7, c.Belge, c.Alt, c.Tutar, 0, {}};
        MuhFisBasligi b;
        EXPECT_EQ(draft(s, i, b), c.Satirlar);
        EXPECT_EQ(b.Aciklama, QString::fromUtf8(c.Aciklama));
        if (!c.Isaretli)
            continue;
        EXPECT_TRUE(s.Taslak().KaydetDurumuAyarla(c.Tutar));
        // The number goes into b, which TaslakKaydet then stores, so this comes before the save.
        ASSERT_TRUE(s.MuhFisNumarasiVer(b));
        const int v = s.TaslakKaydet(i, b);
        ASSERT_GT(v, 0);
        EXPECT_TRUE(BelgeMuhasebelesmis(db(), 7, c.Belge));
        EXPECT_EQ(isaretliler(), QString::fromLatin1(c.Isaretli));
        // While the mark stands, a second posting of the same bordereau is refused with this text.
        EXPECT_EQ(s.MuhasebelestirmeReddi(i), QStringLiteral("Bu Bordro Muhasebeleştirilmiş !.."));
        // Read before the unlink, which deletes the voucher whose number the message quotes.
        const QString yev =
            scalar(QStringLiteral("SELECT Yevmiyeno FROM Fishead WHERE Sirano = %1").arg(v))
                .toString();
        m.expect(yev + QStringLiteral(" Yevmiye Nolu Muhasebe Fişi Silindi !.."));
        EXPECT_TRUE(s.MuhFisBaglantiKopar(7, v, c.Belge, c.Tutar));
        EXPECT_TRUE(m.allAnswered());
        EXPECT_FALSE(BelgeMuhasebelesmis(db(), 7, c.Belge));
        EXPECT_EQ(isaretliler(), QString());
    }
    ScriptedMessages m;
    m.expect(QStringLiteral("Bordro Bilgileri Bulunamadı !.."));
    // No bordereau 99 exists: the builder says so once and leaves the draft empty.
    MuhFisIstegi yok{7, 99, 2, 0, 0, {}};
    MuhFisBasligi b;
    EXPECT_TRUE(draft(s, yok, b).isEmpty());
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(BordereauPosting);
