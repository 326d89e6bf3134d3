/*
 * Moves a batch's balance by a signed quantity, and takes such a move back with the sign turned.
 * One tolerance, kSifir, decides both which quantities are too small to book and which balances
 * count as 0. No transaction is opened here, so the caller must hold one for the row lock to last
 * until the write.
 */
#include "stock/lot_yaz.h"

#include "accounts/change_log_row.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/core/oturum.h"

#include <cmath>

namespace {

// What is left of additions and subtractions of the same quantities.
constexpr double kSifir = 0.0000005;

} // namespace

void LotkartIsle(ormo::db::Connection& Baglanti, const QString& Lotno, int Stsirano,
                 const QDate& Bittar, double Miktar) {
    if (std::abs(Miktar) < kSifir)
        return;
    // Read under the lock the write takes, so two saves cannot both create the same batch.
    const QVariant var = Baglanti.scalar(
        QStringLiteral("SELECT COUNT(*) FROM Lotkart WHERE Lotno = :Lotno AND Stsirano = "
                       ":Stsirano") +
            Baglanti.dialect().forUpdate(),
        {{QStringLiteral("Lotno"), Lotno}, {QStringLiteral("Stsirano"), Stsirano}});
    if (var.toInt() > 0) {
        // Only the quantity changes: a batch that already has a row keeps its expiry date, and
        // Bittar is ignored.
        Baglanti.exec(QStringLiteral("UPDATE Lotkart SET Mevcut = Mevcut + :Miktar WHERE Lotno = "
                                     ":Lotno AND Stsirano = :Stsirano"),
                      {{QStringLiteral("Miktar"), Miktar},
                       {QStringLiteral("Lotno"), Lotno},
                       {QStringLiteral("Stsirano"), Stsirano}});
        return;
    }
    ormo::db::Query ekle(Baglanti,
                         QStringLiteral("INSERT INTO Lotkart (Lotno, Stsirano, Bastar, Bittar, "
                                        "Aciklama, Acan, Actarih, Acsaat, Mevcut) VALUES (:Lotno, "
                                        ":Stsirano, 0, :Bittar, '', :Acan, :Actarih, :Acsaat, "
                                        ":Mevcut)"));
    ekle.bind(QStringLiteral("Lotno"), Lotno)
        .bind(QStringLiteral("Stsirano"), Stsirano)
        .bindDate(QStringLiteral("Bittar"), Bittar)
        .bind(QStringLiteral("Acan"), BaglantiOturumu(Baglanti).Kullanici)
        .bindDate(QStringLiteral("Actarih"), QDate::currentDate())
        .bind(QStringLiteral("Acsaat"), SimdikiSaat())
        .bind(QStringLiteral("Mevcut"), Miktar);
    ekle.execSql();
}

void LotMiktarGeriAl(ormo::db::Connection& Baglanti, const QString& Lotno, int Stsirano, int Yon,
                     double Miktar, const QDate& Lottar) {
    // A line of 5 with Yon 1 books -5, with any other Yon +5. Lottar matters only when the batch
    // has no row and one is created.
    LotkartIsle(Baglanti, Lotno, Stsirano, Lottar, Yon == 1 ? -Miktar : Miktar);
    LotSifirBakiyeleriniSil(Baglanti);
}

void LotSifirBakiyeleriniSil(ormo::db::Connection& Baglanti) {
    // Compared by size because repeated additions can leave a tiny rest of either sign. It covers
    // the whole table, not just the batch last moved.
    Baglanti.exec(QStringLiteral("DELETE FROM Lotkart WHERE ABS(Mevcut) < :Sifir"),
                  {{QStringLiteral("Sifir"), kSifir}});
}
