/*
 * Checks what the cheque service reads: one cheque by key, the kind definitions, and the closing
 * row of a document. Records are saved or inserted first and then read back, so the expected
 * values are those the database holds and not those left in memory. A missing cheque or kind is
 * reported through Bulundu and not by an exception.
 */
#include "cheque_fixture.h"

#include "accounts/closing_meeting_transfer_records.h"
#include "cheques/belge_kapatma.h"
#include "cheques/cek_record.h"
#include "cheques/cek_servisi.h"
#include "platform/db/query.h"

namespace {

class ChequeRecord : public ChequeTest {};

} // namespace

TEST_P(ChequeRecord, AReadFillsTheOldValuesAndAMissingKeyOnlyMarksTheRecord) {
    CekServisi s(c());
    CekKaydi k = cek(1, 1000);
    k.CBanka = QStringLiteral("12345678901234567890");                         // 20 for 15
    k.Ccekacik = QString(45, u'a');                                            // 45 for 40
    // In UTF-8 this text takes 43 bytes, because Ç and the two ı need two each, yet it has 40
    // characters. A cut by bytes would shorten it.
    k.Casilsahip = QStringLiteral("Çok Uzun Bir Asıl Sahip Adı 40 Harf....."); // 40 whole
    s.CekKaydet(1, k);
    CekKaydi okunan;
    CekTemizle(okunan);
    s.CekGetir(k.Csirano, okunan);
    EXPECT_EQ(okunan.Bulundu, 1);
    EXPECT_EQ(okunan.CBanka, QStringLiteral("123456789012345"));
    EXPECT_EQ(okunan.Ccekacik, QString(40, u'a'));
    EXPECT_EQ(okunan.Casilsahip.size(), 40);
    EXPECT_EQ(okunan.EskiCtutar, 1000);
    EXPECT_EQ(okunan.EskiCbnsirano, 1);
    EXPECT_EQ(okunan.EskiCcrsirano, 1);
    EXPECT_EQ(okunan.Ctur, 1);

    // Starting from a record that was found shows that the failed read changes Bulundu from 1 to
    // -1 and leaves the old key in place.
    CekKaydi yok = okunan;
    s.CekGetir(k.Csirano + 50, yok);
    EXPECT_EQ(yok.Bulundu, -1);
    EXPECT_EQ(yok.Csirano, k.Csirano); // the rest stays as it was
}

// The kinds and their status names come with every company, each kind on its side.
TEST_P(ChequeRecord, EveryKindHasItsSideMovementAndStatusNames) {
    CekServisi s(c());
    // Kinds 1 and 3 work on side 2, kinds 2 and 4 on side 1. A Crhartip of 0 means the kind posts
    // no account movement.
    const struct {
        int Ctur, Calistipi, Crhartip, Durumlar;
    } turler[] = {{1, 2, 18, 4}, {2, 1, 17, 10}, {3, 2, 0, 4}, {4, 1, 0, 10}};
    for (const auto& t : turler) {
        const CekTipi tip = s.CekTipYukle(t.Ctur);
        ASSERT_TRUE(tip.Bulundu) << t.Ctur;
        EXPECT_EQ(tip.Calistipi, t.Calistipi) << t.Ctur;
        EXPECT_EQ(tip.Crhartip, t.Crhartip) << t.Ctur;
        EXPECT_LE(tip.Tipprompt.size(), 20);
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT COUNT(*) FROM Cekdurtip WHERE Cektip = %1").arg(t.Ctur)),
            t.Durumlar);
    }
    EXPECT_FALSE(s.CekTipYukle(5).Bulundu);
}

// A document that has come to two closing rows (written before the one read was shared) is
// rewritten and removed by its lowest-keyed row, on every engine, as the other areas do.
TEST_P(ChequeRecord, TheDocumentsClosingRowIsReadByItsLowestKey) {
    // Key 7 goes in before key 4, so a read that took the first inserted row would pick the wrong
    // one.
    for (int sirano : {7, 4})
        c().exec(QStringLiteral("INSERT INTO Heskapat (Sirano, Tip, Belgesira, Miktar, Kapatan, "
                                "Kapanan) VALUES (:S, 3, 20, 100, :S, 0)"),
                 {{QStringLiteral("S"), sirano}});
    ormo::db::Query temp(c()), ekle(c(), HeskapatEkleSql()), duzelt(c(), HeskapatDuzeltSql());
    BelgeKapatmaSatiri s;
    s.Tip = 3;
    s.Belgesira = 20;
    s.Miktar = 250;
    s.Tarih = s.Islemtarih = QDate(2026, 3, 10);
    // The writer finds the existing row through type 3 and document 20 and updates it. An insert
    // would leave both old amounts at 100.
    BelgeKapatmaSatiriYaz(temp, ekle, duzelt, s, 2);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Heskapat WHERE Sirano = 4")), 250);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Kapatan FROM Heskapat WHERE Sirano = 4")), 4);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Miktar FROM Heskapat WHERE Sirano = 7")), 100);
    // The document key comes before the type here. With row 4 gone, row 7 is left as the single
    // row.
    BelgeKapatmaSatiriSil(temp, 20, 3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Heskapat")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Sirano FROM Heskapat")), 7);
}

// TEST_P cases run only when their suite is instantiated, so a new suite needs this line as well.
ORMO_COMPANY_BACKENDS(ChequeRecord);
