/*
 * Registers five serial numbers for the first goods, taking supplier, date and depot from a
 * purchase invoice found by its number. Both invoices must be written beforehand: without the
 * purchase nothing is added, and without the sale all five units stay unsold.
 */
#include "demo/demo_keys.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "stock/seri_servisleri.h"

namespace ormo::admin {

namespace {

struct Belge {
    int Sirano = 0, Crsirano = 0, Depo = 0;
    QDate Tarih;
};

// A number that is not found gives a Belge whose Sirano is 0, which the caller tests.
Belge belge(db::Connection& c, const QString& Belgeno) {
    db::Query q(c, QStringLiteral("SELECT Sirano, Crsirano, Ftarih, Fdepo FROM Fatura WHERE "
                                  "Fbelgeno = :Belgeno"));
    q.bind(QStringLiteral("Belgeno"), Belgeno);
    q.open();
    Belge b;
    // The values follow the order of the struct's fields, with the depot before the date, not the
    // order of the SELECT.
    if (!q.eof())
        b = {q.asInt(QStringLiteral("Sirano")), q.asInt(QStringLiteral("Crsirano")),
             q.asInt(QStringLiteral("Fdepo")), q.asDate(QStringLiteral("Ftarih"))};
    return b;
}

} // namespace

void DemoSeriNumaralariniYaz(db::Connection& c, const DemoAnahtarlari& k) {
    // Five units of the first goods bought on the first purchase invoice; the first one sold on
    // the first sales invoice, which carries that card.
    const Belge alis = belge(c, QStringLiteral("AL000001"));
    const Belge satis = belge(c, QStringLiteral("SF000001"));
    if (alis.Sirano == 0)
        return;
    for (int i = 1; i <= 5; ++i) {
        SerinoBilgi s;
        SerinoTemizle(s);
        // The counter is padded to four digits: the first unit is YZC-2026-0001 and GRN-7101.
        s.Seri1 = QStringLiteral("YZC-2026-%1").arg(i, 4, 10, QLatin1Char('0'));
        s.Seri2 = QStringLiteral("GRN-%1").arg(7100 + i);
        s.Stsirano = k.Mallar.front();
        s.Alcrsira = alis.Crsirano;
        s.Altarih = alis.Tarih;
        s.Albelno = alis.Sirano;
        s.Albeltip = 1;
        s.Aldepo = s.Buldepo = alis.Depo;
        if (i == 1 && satis.Sirano != 0) {
            s.Satcrsira = satis.Crsirano;
            s.Sattarih = satis.Tarih;
            s.Satbelno = satis.Sirano;
            s.Satbeltip = 1;
            s.Satdepo = satis.Depo;
            s.Aciklama = QStringLiteral("Müşteriye teslim edildi");
        }
        SerinoKaydet(c, 1, s);
    }
}

} // namespace ormo::admin
