#include "invoicing/stok_hareketi_bagi.h"

#include "platform/db/connection.h"

void FaturaSatirlariniStokHareketiyleSil(ormo::db::Connection& Baglanti, int Stharkod, int Fatura) {
    if (!Baglanti.tableExists(QStringLiteral("Fatsatir")))
        return;
    Baglanti.exec(
        QStringLiteral("DELETE FROM Fatsatir WHERE Fsstharno = :Stharkod AND Ffatsirano = :Fatura"),
        {{QStringLiteral("Stharkod"), Stharkod}, {QStringLiteral("Fatura"), Fatura}});
}

void StokrenkSatirlariniSil(ormo::db::Connection& Baglanti, const QString& Keyvalue) {
    if (Keyvalue.isEmpty() || !Baglanti.tableExists(QStringLiteral("Stokrenk")))
        return;
    Baglanti.exec(QStringLiteral("DELETE FROM Stokrenk WHERE Keyvalue = :Keyvalue"),
                  {{QStringLiteral("Keyvalue"), Keyvalue}});
}

void DeposuzStokrenkleriAnaDepoyaAt(ormo::db::Connection& Baglanti) {
    if (!Baglanti.tableExists(QStringLiteral("Stokrenk")))
        return;
    Baglanti.exec(
        QStringLiteral("UPDATE Stokrenk SET Depono = 1 WHERE Depono = 0 OR Depono IS NULL"));
}
