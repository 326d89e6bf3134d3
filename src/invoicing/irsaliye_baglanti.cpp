/*
 * Ties a saved invoice to its delivery notes and undoes that tie when the invoice is deleted.
 * FaturaIrsaliyeBagla stores the note text, marks the notes and then reprices their stock
 * movements from the invoice lines. The invoice's Fatsatir rows must already be written, since the
 * prices are read from them.
 */
#include "invoicing/irsaliye_baglanti.h"

#include "invoicing/fatura_record.h"
#include "orders/siparis_irsaliye_durumu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "stock/stock_movement_service.h"

namespace {

// Note lines meet invoice lines by stock card within the same invoice; lines without a stock
// movement are skipped.
const QString kFiyatlar = QStringLiteral(
    "SELECT Irssatir.Irssthar AS Sth, Fatsatir.FsFiyat AS Fiy, SUM(Fatsatir.Fsgider) AS Gider, "
    "SUM(Fatsatir.Fsasilmik) AS Miktar, SUM(Fatsatir.FsTutar) AS Tutar, MIN(Fatsatir.FsKdvoran) "
    "AS Kdvoran FROM (Irssatir INNER JOIN Irsaliye ON Irssatir.Irsaliyeno = Irsaliye.Sirano) "
    "INNER JOIN Fatsatir ON Irssatir.IrsStsirano = Fatsatir.FsStsirano AND Irsaliye.Ifatno = "
    "Fatsatir.Ffatsirano WHERE Irsaliye.Ifatno = :Sirano AND Irssatir.Irssthar <> 0 GROUP BY "
    "Irssatir.Irssthar, Fatsatir.FsFiyat");

void irsaliyeMetniYaz(ormo::db::Connection& c, int Fatura, const QString& Irsaliyeno) {
    const QVariant satir =
        c.scalar(QStringLiteral("SELECT Sirano FROM Fatirsno WHERE Faturano = :Faturano"),
                 {{QStringLiteral("Faturano"), Fatura}});
    // Updating an existing row keeps one text per invoice when it is saved again.
    if (satir.isValid()) {
        c.exec(QStringLiteral("UPDATE Fatirsno SET Irsaliyeno = :Irsaliyeno WHERE Sirano = "
                              ":Sirano"),
               {{QStringLiteral("Irsaliyeno"), Irsaliyeno}, {QStringLiteral("Sirano"), satir}});
        return;
    }
    c.exec(QStringLiteral("INSERT INTO Fatirsno (Faturano, Irsaliyeno) VALUES (:Faturano, "
                          ":Irsaliyeno)"),
           {{QStringLiteral("Faturano"), Fatura}, {QStringLiteral("Irsaliyeno"), Irsaliyeno}});
}

} // namespace

void FaturaIrsaliyeBagla(ormo::db::Connection& Baglanti, const FaturaBilgi& Fatura,
                         const QString& Irsaliyeno, const std::vector<int>& Irsaliyeler) {
    if (!Irsaliyeno.isEmpty())
        irsaliyeMetniYaz(Baglanti, Fatura.Sirano, Irsaliyeno);
    // Marking comes before the price query, which finds the notes by Ifatno and would miss those
    // not yet marked.
    for (int irs : Irsaliyeler)
        IrsaliyeFaturalandi(Baglanti, irs, Fatura.Sirano);

    std::vector<StokHareketFiyati> fiyatlar;
    {
        ormo::db::Query q(Baglanti, kFiyatlar);
        q.bind(QStringLiteral("Sirano"), Fatura.Sirano);
        q.open();
        for (; !q.eof(); q.next()) {
            const double miktar = q.asDouble(QStringLiteral("Miktar"));
            const double m = miktar != 0 ? q.asDouble(QStringLiteral("Tutar")) / miktar : 0;
            const double t = miktar != 0 ? q.asDouble(QStringLiteral("Gider")) / miktar : 0;
            // With Tutar 1180, Miktar 10, Gider 50, Fsoniskor 10 and Kdvoran 18, m is 118, t is 5
            // and b is 106.2. The prices are then 111.2 with VAT and 90 + 5 = 95 without. The
            // expense share is added last, so neither discount nor VAT touches it.
            const double b = (100 - Fatura.Fsoniskor) * m / 100;
            fiyatlar.push_back({q.asInt(QStringLiteral("Sth")), b + t,
                                t + b / (q.asDouble(QStringLiteral("Kdvoran")) + 100) * 100});
        }
    }
    StokHareketFiyatlariniYaz(Baglanti, fiyatlar);
}

void FaturaIrsaliyeBaginiCoz(ormo::db::Connection& Baglanti, int Fatura) {
    IrsaliyeFaturaBaginiCoz(Baglanti, Fatura);
    Baglanti.exec(QStringLiteral("DELETE FROM Fatirsno WHERE Faturano = :Fatno"),
                  {{QStringLiteral("Fatno"), Fatura}});
}
