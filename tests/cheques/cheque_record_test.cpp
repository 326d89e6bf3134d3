#include "cheque_fixture.h"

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

    CekKaydi yok = okunan;
    s.CekGetir(k.Csirano + 50, yok);
    EXPECT_EQ(yok.Bulundu, -1);
    EXPECT_EQ(yok.Csirano, k.Csirano); // the rest stays as it was
}

// The kinds and their status names come with every company, each kind on its side.
TEST_P(ChequeRecord, EveryKindHasItsSideMovementAndStatusNames) {
    CekServisi s(c());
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

ORMO_COMPANY_BACKENDS(ChequeRecord);
