#include "instalments/senet_basimi.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"

namespace {

const QString kSatirlar = QStringLiteral("DCekbordro");
const QString kBasilsin = QStringLiteral("Basılsın");
const QString kBasma = QStringLiteral("Basma");

} // namespace

void SenetBasimiDoldur(ormo::db::Connection& Baglanti, int Musteri) {
    const QString tablo = Baglanti.work(kSatirlar);
    Baglanti.exec(Baglanti.dialect().emptyTable(tablo, false));
    // A customer's notes run to many thousands: loaded into the emptied table at once.
    Baglanti.exec(Baglanti.dialect().fillingEmptyTable(
                      QStringLiteral("INSERT INTO ") + tablo +
                      QStringLiteral(" (Borsatsira, Satirno, Vade, Tutar, Durum, Cekno) SELECT "
                                     "Taksits.Sirano, Taksits.Takno, Taksits.Vade, "
                                     "Taksits.Miktar, 1, :Basilsin FROM Taksits WHERE "
                                     "Taksits.Musteri = :Musteri")),
                  {{QStringLiteral("Basilsin"), kBasilsin}, {QStringLiteral("Musteri"), Musteri}});
}

void SenetBasimiSecBirak(ormo::db::Connection& Baglanti, const QVariant& Borsatsira) {
    Baglanti.exec(QStringLiteral("UPDATE ") + Baglanti.work(kSatirlar) +
                      QStringLiteral(" SET Cekno = CASE WHEN Durum = 2 THEN :Basilsin ELSE "
                                     ":Basma END, Durum = CASE WHEN Durum = 2 THEN 1 ELSE 2 END "
                                     "WHERE Borsatsira = :B"),
                  {{QStringLiteral("Basilsin"), kBasilsin},
                   {QStringLiteral("Basma"), kBasma},
                   {QStringLiteral("B"), Borsatsira}});
}
