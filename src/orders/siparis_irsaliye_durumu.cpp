/*
 * Writes the effect of invoices and delivery notes back into orders, cards and notes. A document
 * first books its delivered quantities on the order lines and then has the order's state derived
 * from them, so SiparisDurumHesapla has to come after the line updates. These functions open no
 * transaction themselves; the caller's transaction holds the steps together.
 */
#include "orders/siparis_irsaliye_durumu.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stokkart_record.h"

void SiparisSatiriTeslimIsle(ormo::db::Connection& Baglanti, int Sssirano, double Miktar) {
    // Added in the database rather than written as a computed total, so a delivery booked by
    // someone else is not overwritten.
    Baglanti.exec(QStringLiteral("UPDATE Sipsatir SET SsTesmik = SsTesmik + :Miktar WHERE "
                                 "SsSirano = :Sira"),
                  {{QStringLiteral("Miktar"), Miktar}, {QStringLiteral("Sira"), Sssirano}});
}

void SiparisTeslimIsle(ormo::db::Connection& Baglanti, int Sssirano, int Stsirano, int Calistipi,
                       double Miktar) {
    if (Miktar == 0)
        return;
    // Line and card move by the same amount, which keeps the card's open quantity in step with the
    // lines.
    SiparisSatiriTeslimIsle(Baglanti, Sssirano, Miktar);
    StokkartSiparisTeslimIsle(Baglanti, Stsirano, Calistipi, Miktar);
}

void SiparisDurumHesapla(ormo::db::Connection& Baglanti, int Siparis, SiparisBelgesi Tur,
                         int Belge) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT SUM(Ssasilmik) AS Topmik, SUM(SsTesmik) AS "
                                               "Toptes FROM Sipsatir WHERE Ssipsirano = :Sipno"));
    q.bind(QStringLiteral("Sipno"), Siparis);
    q.open();
    // Rounded to 4 decimals so that leftovers of floating-point sums do not keep a finished order
    // open.
    const double topmik = Yuvarla(4, q.asDouble(QStringLiteral("Topmik")));
    const double toptes = Yuvarla(4, q.asDouble(QStringLiteral("Toptes")));
    q.close();
    // Of 10 ordered, 4 delivered leaves 3, while 10 or 12 delivered gives 1.
    int durum = 3;
    // Tested first, so an order whose ordered quantity is also 0 counts as waiting, not as
    // delivered.
    if (toptes == 0) {
        durum = 0;
        Belge = 0;
    } else if (toptes >= topmik) {
        durum = 1;
    }
    // Only this kind's link is written; the other column keeps its document.
    const QString bag =
        Tur == SiparisBelgesi::Fatura ? QStringLiteral("Sfatno") : QStringLiteral("Sirsno");
    Baglanti.exec(QStringLiteral("UPDATE Siparis SET SDurum = :Durum, ") + bag +
                      QStringLiteral(" = :Belge WHERE Sirano = :Sipno"),
                  {{QStringLiteral("Durum"), durum},
                   {QStringLiteral("Belge"), Belge},
                   {QStringLiteral("Sipno"), Siparis}});
}

void IrsaliyeFaturalandi(ormo::db::Connection& Baglanti, int Irsaliye, int Fatura) {
    // Read inside the invoice's transaction: of two users invoicing one note, the second meets
    // the first one's mark and its whole save is refused.
    const QVariant fatno =
        Baglanti.scalar(QStringLiteral("SELECT Ifatno FROM Irsaliye WHERE Sirano = :Sirano") +
                            Baglanti.dialect().forUpdate(),
                        {{QStringLiteral("Sirano"), Irsaliye}});
    // 0 is an open note, and the same invoice may mark its note again when it is saved once more.
    if (fatno.isValid() && fatno.toInt() != 0 && fatno.toInt() != Fatura)
        throw ormo::db::DbError(IrsaliyeFaturalanmisMesaji());
    Baglanti.exec(QStringLiteral("UPDATE Irsaliye SET Iirsdurum = 1, Ifatno = :Fatno WHERE "
                                 "Sirano = :Sirano"),
                  {{QStringLiteral("Fatno"), Fatura}, {QStringLiteral("Sirano"), Irsaliye}});
}

QString IrsaliyeFaturalanmisMesaji() {
    return QStringLiteral("Bu İrsaliye Başka Bir Faturaya Aktarılmış !..");
}

void IrsaliyeFaturaBaginiCoz(ormo::db::Connection& Baglanti, int Fatura) {
    // Found by the invoice number, so one call frees all its notes and an invoice without notes
    // changes nothing.
    Baglanti.exec(
        QStringLiteral("UPDATE Irsaliye SET Iirsdurum = 0, Ifatno = 0 WHERE Ifatno = :Fatno"),
        {{QStringLiteral("Fatno"), Fatura}});
}
