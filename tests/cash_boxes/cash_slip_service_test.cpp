/*
 * Tests the cash slip service without any window. A transfer (88) or a currency purchase (84) is
 * stored as two Kasahar rows that point at each other through Virkasahar, and the tests check that
 * the two are written, changed and deleted together or not at all. fis() builds a slip out of box
 * 1, KasaFisiGir saves it and leaves the new key in Kayit.Sirano, and the rows are then read back
 * from the table by key.
 */
#include "cash_box_fixture.h"
#include "cashbank/kasa/kasa_fisi.h"
#include "cashbank/kasa/kasa_hareket_sil.h"
#include "platform/db/db_error.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class CashSlipService : public CashBoxTest {
protected:
    // A slip of the type out of box 1 (to box Diger), amount and currency amount as the
    // dialog fills them for a home-currency box.
    KasaFisi fis(int Tur, double Tutar, double Doviz = 0, int Diger = 0) {
        // The type decides the amount's column: 88 and 84 take money out of box 1, so Tutar goes
        // to Cikan; other types fill Giren. fis(84, 3000, 100, 2) gives Cikan 3000, Dovmik 100 and
        // currency 7.
        KasaFisi f;
        KasaharTemizle(f.Kayit);
        f.Kayit.Tur = Tur;
        f.Kayit.Kasasira = 1;
        f.Kayit.Kasakod = QStringLiteral("TL");
        f.Kayit.Digerkasa = Diger;
        f.Kayit.Aciklama = QStringLiteral("devir");
        (Tur == 88 || Tur == 84 ? f.Kayit.Cikan : f.Kayit.Giren) = Tutar;
        f.Kayit.Dovmik = Doviz;
        f.Kayit.Dovsirano = Doviz != 0 ? 7 : 0;
        f.Kasakod = QStringLiteral("TL");
        // Without a counter box there is nothing to look up and the code stays empty.
        f.Digerkasakod = Diger == 0 ? QString()
                                    : scalar(QStringLiteral("SELECT Kasakod FROM Kasa "
                                                            "WHERE Sirano = :S"),
                                             {{QStringLiteral("S"), Diger}})
                                          .toString();
        return f;
    }
};
ORMO_COMPANY_BACKENDS(CashSlipService);

TEST_P(CashSlipService, AFailureBetweenASlipAndItsCounterMovementLeavesNeither) {
    const int k3 = kasaEkle(QStringLiteral("K3"), 0);
    for (int tur : {88, 84}) {
        KasaFisiServisi s(db());
        // The service calls this between the two rows. The throw acts as a connection lost at that
        // point, and the count of 0 shows that the first row is taken back as well.
        s.ArayaGir = [] { throw ormo::db::DbError(QStringLiteral("bağlantı koptu")); };
        KasaFisi f = tur == 88 ? fis(88, 500, 0, k3) : fis(84, 3000, 100, 2);
        EXPECT_THROW(s.KasaFisiGir(f), ormo::db::DbError) << tur;
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0) << tur;
    }
}

TEST_P(CashSlipService, PairsAreWrittenLinkedChangedTogetherAndDeletedTogether) {
    const int k3 = kasaEkle(QStringLiteral("K3"), 0);
    KasaFisiServisi s(db());
    KasaFisi v = fis(88, 500, 0, k3);
    s.KasaFisiGir(v);
    // Read from the table and not from the slip, so the checks see what was stored.
    const KasaHareket cikis = hareket(v.Kayit.Sirano);
    const KasaHareket giris = hareket(cikis.Virkasahar);
    EXPECT_EQ(cikis.Aciklama, QStringLiteral("Virman:K3,devir"));
    EXPECT_EQ(giris.Tur, 89);
    EXPECT_EQ(giris.Kasasira, k3);
    EXPECT_EQ(giris.Kasakod, QStringLiteral("K3"));
    EXPECT_EQ(giris.Digerkasa, 1);
    EXPECT_EQ(giris.Giren, 500);
    EXPECT_EQ(giris.Islem, 2);
    EXPECT_EQ(giris.Aciklama, QStringLiteral("Virman:TL,devir"));
    EXPECT_EQ(giris.Virkasahar, cikis.Sirano);
    EXPECT_EQ(giris.Keyvalue, cikis.Keyvalue);
    EXPECT_EQ(cikis.Keyvalue.size(), 20);

    // An edit writes each prefix once and changes the counter row in place.
    for (int i = 0; i < 2; ++i) {
        // The stored text is "Virman:K3,devir" and is cut back to "devir" before saving, since the
        // save writes the prefix again. The second round shows that prefixes do not pile up.
        v.Kayit = hareket(cikis.Sirano);
        v.Kayit.Aciklama = KasaFisiAciklamasi(v.Kayit.Aciklama);
        v.Kayit.Cikan = 750;
        s.KasaFisiDuzelt(v);
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 2);
    EXPECT_EQ(hareket(giris.Sirano).Giren, 750);
    EXPECT_EQ(hareket(giris.Sirano).Aciklama, QStringLiteral("Virman:TL,devir"));
    EXPECT_EQ(hareket(cikis.Sirano).Aciklama, QStringLiteral("Virman:K3,devir"));

    KasaHareketiSil(db(), hareket(cikis.Sirano));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0);

    // A failing owner's delete leaves the movement and its pair.
    KasaFisi d = fis(84, 3000, 100, 2);
    s.KasaFisiGir(d);
    // The callback throws during the delete, and both rows must still be there afterwards.
    EXPECT_THROW(KasaHareketiSil(db(), hareket(d.Kayit.Sirano),
                                 [] { throw ormo::db::DbError(QStringLiteral("kilitli")); }),
                 ormo::db::DbError);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 2);
    // An exchange goes from either side.
    KasaHareketiSil(db(), hareket(hareket(d.Kayit.Sirano).Virkasahar));
    // The inner read gives the counter row's key and the outer one loads that row, so this delete
    // starts from the incoming side, while the transfer above was deleted from its outgoing one.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Kasahar")), 0);
}

} // namespace
