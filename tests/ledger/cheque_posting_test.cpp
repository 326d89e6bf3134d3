// The vouchers of cheques and of their status changes: per case the draft its builder gives,
// its description, the Save rule, the mark of the saved voucher and its unlink.

#include "cheques/cheque_tables.h"
#include "document_fixture.h"
#include "ledger/belge_isaretleri.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

// Adds the cheque tables to the document fixture, with four cheques and eight status changes that
// the cases refer to by key. The customers, banks and cash desk behind those rows come mostly from
// the base set-up, which must therefore run first.
class ChequePosting : public DocumentPostingTest {
protected:
    void SetUp() override {
        DocumentPostingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::db::Schema s;
        CekTablolariTanimla(s);
        createTables(s, {"Cek", "Cekdurum", "Cektip", "Cekdurtip"});
        for (const char* kod : {"101.01", "101.02", "103.01", "120.02"}) {
            const QString k = QString::fromLatin1(kod);
            // The parent is saved only when it is missing, because saving an existing code again
            // is refused: 101 is there by the time 101.02 is reached.
            if (accountOf(k.left(3)) == 0)
                account(k.left(3));
            account(k);
        }
        // These settings decide the expected accounts: 101.01 for received cheques in hand, 103.01
        // for cheques given on bank 1, 101.02 for cheques placed with bank 2 for collection, and
        // 120.02 for customer 2, to whom cheque 1 is endorsed.
        db().exec(QStringLiteral("UPDATE Params SET Portcekhes = '101.01'"));
        db().exec(QStringLiteral("UPDATE Bankalar SET Muhkescek = '103.01' WHERE Sirano = 1"));
        db().exec(QStringLiteral("UPDATE Bankalar SET Muhtakas = '101.02' WHERE Sirano = 2"));
        db().exec(QStringLiteral("UPDATE Carikart SET Muhsatkod = '120.02' WHERE Crsirano = 2"));
        // An account with a sales-side code only.
        row("Carikart", {{"Crsirano", 3},
                         {"Carikod", "C3"},
                         {"Unvan", "Gama"},
                         {"Muhalkod", ""},
                         {"Muhsatkod", "120.01"}});
        // Ctur 2 is a received cheque and 1 a given one. Cheque 4 has kind 5, for which no lines
        // are drafted. Cheque 1 names cash desk 1, whose account 100.01 is debited when the cheque
        // is cashed in status change 5.
        const struct {
            int Sirano, Ctur, Cari, Kasa;
            double Tutar;
        } cekler[] = {{1, 2, 1, 1, 1000}, {2, 1, 1, 0, 500}, {3, 2, 3, 0, 70}, {4, 5, 1, 0, 10}};
        // Dates are stored as day numbers; the due date 46142 is the 30.04.2026 expected in the
        // descriptions.
        for (const auto& c : cekler)
            row("Cek", {{"Csirano", c.Sirano},
                        {"Ctur", c.Ctur},
                        {"Ccrsirano", c.Cari},
                        {"Ccekno", QStringLiteral("A%1").arg(c.Sirano)},
                        {"CBanka", "Akbank"},
                        {"Ctutar", c.Tutar},
                        {"Cvade", 46142},
                        {"Calvertar", 46100},
                        {"Cbnsirano", 1},
                        {"Ckasano", c.Kasa},
                        {"Muhasebe", ""},
                        {"Muhfisno", 0}});
        // Status changes of the received cheque 1 and the given cheque 2.
        const struct {
            // For a received cheque the old status picks the credited account and the new one the
            // debited. Row 4 goes from 3 to 4, so it credits 101.02 of Takbanka 2 and debits
            // 102.01 of Tahbanka 1. Row 1 has no earlier status (-1) and gives only a debit; row 8
            // gives only a credit.
            int Sirano, Cek, Tur, Eski, Yeni, Cirocari, Takbanka, Tahbanka;
        } durumlar[] = {{1, 1, 2, -1, 0, 0, 0, 0}, {2, 1, 2, 0, 2, 2, 0, 0},
                        {3, 1, 2, 2, 5, 2, 0, 0},  {4, 1, 2, 3, 4, 0, 2, 1},
                        {5, 1, 2, 0, 1, 0, 0, 0},  {6, 2, 1, 0, 1, 0, 0, 0},
                        {7, 2, 1, 1, 2, 0, 0, 0},  {8, 1, 2, 2, 6, 2, 0, 0}};
        for (const auto& d : durumlar)
            row("Cekdurum", {{"Sirano", d.Sirano},
                             {"Ceksirano", d.Cek},
                             {"Crsirano", 1},
                             {"Cektur", d.Tur},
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

TEST_P(ChequePosting, EachChequeAndStatusChangeGivesItsLinesAndMarksItsRow) {
    // Tip 5 posts the cheque itself and Tip 6 a status change, so Belge is a key of Cek or of
    // Cekdurum accordingly, and Alt is the cheque kind. In the expected lines B is a debit and A a
    // credit.
    const struct {
        int Tip, Belge, Alt;
        double Tutar;
        QStringList Satirlar;
        const char* Aciklama;
        bool Kaydedilir;
    } cases[] = {
        {5,
         1,
         2,
         1000,
         {"120.01 A 1000 0", "101.01 B 1000 0"},
         "A1 Nolu A.Çek, Akbank Vade : 30.04.2026",
         true},
        {5,
         2,
         1,
         500,
         {"320.01 B 500 0", "103.01 A 500 0"},
         "A2 Nolu V.Çek, Akbank Vade : 30.04.2026",
         true},
        // A received cheque needs no purchase-side code.
        {5, 3, 2, 70, {"120.01 A 70 0", "101.01 B 70 0"}, "", true},
        {5, 4, 5, 10, {}, "A4 NoluAkbank Vade : 30.04.2026", false},
        {6, 1, 2, 1000, {"101.01 B 1000 0"}, ",Vade : 30.04.2026,Çek No : A1", false},
        {6,
         2,
         2,
         1000,
         {"101.01 A 1000 0", "120.02 B 1000 0"},
         "Çek Cirosu,Vade : 30.04.2026,Çek No : A1",
         true},
        {6,
         3,
         2,
         1000,
         {"120.02 A 1000 0", "120.01 B 1000 0"},
         "Çek İadesi,Vade : 30.04.2026,Çek No : A1",
         true},
        {6, 4, 2, 1000, {"101.02 A 1000 0", "102.01 B 1000 0"}, "", true},
        {6, 5, 2, 1000, {"101.01 A 1000 0", "100.01 B 1000 0"}, "", true},
        {6,
         6,
         1,
         500,
         {"103.01 B 500 0", "102.01 A 500 0"},
         "Çek Ödeme,Vade : 30.04.2026,Çek No : A2",
         true},
        {6, 7, 1, 500, {}, "Çek İadesi,Vade : 30.04.2026,Çek No : A2", false},
        {6, 8, 2, 1000, {"120.02 A 1000 0"}, "", false},
    };
    // One service runs through all the cases, so lines left over from an earlier draft would show
    // up in the next comparison.
    MuhFisServisi s(db());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Tip << " document " << c.Belge);
        ScriptedMessages m;
        MuhFisIstegi i{c.Tip, c.Belge, c.Alt, c.Tutar, 0, QStringLiteral("30.04.2026")};
        MuhFisBasligi b;
        EXPECT_EQ(draft(s, i, b), c.Satirlar);
        // An empty description in the table means that the case does not check it.
        if (*c.Aciklama) {
            EXPECT_EQ(b.Aciklama, QString::fromUtf8(c.Aciklama));
        }
        // A draft may be saved only when it has lines and both sides agree; the empty and the
        // one-sided cases are refused here and go no further.
        EXPECT_EQ(s.Taslak().KaydetDurumuAyarla(c.Tutar), c.Kaydedilir);
        if (!c.Kaydedilir)
            continue;
        // ASSERT ends the whole test, because without a number and a saved voucher the checks
        // below have nothing to work on.
        ASSERT_TRUE(s.MuhFisNumarasiVer(b));
        const int v = s.TaslakKaydet(i, b);
        ASSERT_GT(v, 0);
        EXPECT_TRUE(BelgeMuhasebelesmis(db(), c.Tip, c.Belge));
        EXPECT_EQ(s.MuhasebelestirmeReddi(i), MuhFisServisi::MuhasebelestirilmisMesaji(c.Tip));
        // Read before the unlink, which deletes the voucher and names this journal number in its
        // notice.
        const QString yev =
            scalar(QStringLiteral("SELECT Yevmiyeno FROM Fishead WHERE Sirano = %1").arg(v))
                .toString();
        // The notice must be scripted before the call that shows it.
        m.expect(yev + QStringLiteral(" Yevmiye Nolu Muhasebe Fişi Silindi !.."));
        EXPECT_TRUE(s.MuhFisBaglantiKopar(c.Tip, v, c.Belge, c.Tutar));
        EXPECT_TRUE(m.allAnswered());
        EXPECT_FALSE(BelgeMuhasebelesmis(db(), c.Tip, c.Belge));
    }
    // Only cheque kinds 1 to 4 are posted from the portfolio.
    EXPECT_EQ(s.MuhasebelestirmeReddi({5, 4, 5, 10, 0, {}}),
              QStringLiteral("Dikkat !.. Buradan Yalnızca Alınan ve Verilen Çek Hareketlerini "
                             "Muhasebeleştirebilirsiniz !.."));
    ScriptedMessages m;
    m.expect(QStringLiteral("Çek Durum Bilgileri Bulunamadı !.."));
    // Key 99 has no row in Cekdurum, so the builder must report that and leave the draft empty.
    MuhFisIstegi yok{6, 99, 2, 0, 0, {}};
    MuhFisBasligi b;
    EXPECT_TRUE(draft(s, yok, b).isEmpty());
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(ChequePosting);
