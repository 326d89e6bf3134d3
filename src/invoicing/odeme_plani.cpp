/*
 * Fills, edits and sums an instalment plan held only in a work table. The split is worked out in
 * whole kuruş and turned into a double only when it is bound, so the rows cannot drift from the
 * total. Afterwards single rows are changed by Indsira, and the sum is read back and compared with
 * the target amount.
 */
#include "invoicing/odeme_plani.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"

#include <QString>
#include <cmath>
#include <stdexcept>

namespace {

const QString kDtahsil = QStringLiteral("Dtahsil");

qint64 kurus(double Tutar) {
    return std::llround(Tutar * 100);
}

// Kurus / (100 * Sayi) as a whole number, a half going to the even one.
qint64 bolunmusTaksit(qint64 Kurus, int Sayi) {
    // The amount is in kuruş but the result is in whole currency units, so the divisor carries the
    // factor 100: 100.00 in 3 is 10000 / 300, which gives 33.
    const qint64 bolen = 100LL * Sayi;
    const bool eksi = Kurus < 0;
    const qint64 pay = eksi ? -Kurus : Kurus;
    qint64 bolum = pay / bolen;
    const qint64 kalan = pay % bolen;
    // Doubling the remainder keeps the tie test in integers. 5.00 in 2 is 500 / 200 = 2 rest 100,
    // a tie on an even 2, which stays; 7.00 in 2 gives 3 rest 100 and goes up to 4.
    if (2 * kalan > bolen || (2 * kalan == bolen && bolum % 2 == 1))
        ++bolum;
    return eksi ? -bolum : bolum;
}

} // namespace

void OdemePlaniTemizle(ormo::db::Connection& Baglanti) {
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(kDtahsil));
}

void OdemePlaniHazirla(ormo::db::Connection& Baglanti, double Toplam, int Sayi,
                       const QDate& Baslangic) {
    if (Sayi < 1)
        throw std::invalid_argument("instalment count below 1");
    const qint64 toplam = kurus(Toplam);
    const qint64 taksit = bolunmusTaksit(toplam, Sayi) * 100;
    ormo::db::Transaction t(Baglanti);
    OdemePlaniTemizle(Baglanti);
    ormo::db::Query q(Baglanti,
                      QStringLiteral("INSERT INTO ") + Baglanti.work(kDtahsil) +
                          QStringLiteral(" (Satirno, Tarih, Miktar, Aciklama, Durum) VALUES "
                                         "(:Satirno, :Tarih, :Miktar, :Aciklama, 1)"));
    for (int k = 1; k <= Sayi; ++k) {
        // The last row may be larger or smaller than the others: 100.00 in 3 gives 33, 33 and 34.
        const qint64 miktar = k == Sayi ? toplam - taksit * (Sayi - 1) : taksit;
        // Months are counted from Baslangic, not from the row before, so 31 January is followed by
        // the end of February and then 31 March again.
        q.bind(QStringLiteral("Satirno"), k)
            .bind(QStringLiteral("Tarih"), ormo::db::toSerial(Baslangic.addMonths(k - 1)))
            .bind(QStringLiteral("Miktar"), static_cast<double>(miktar) / 100)
            .bind(QStringLiteral("Aciklama"), QString());
        q.execSql();
    }
    t.commit();
}

void OdemePlaniSatiriYaz(ormo::db::Connection& Baglanti, int Indsira, const QDate& Tarih,
                         double Miktar, const QString& Aciklama) {
    // An invalid date is stored as 0, and the text is cut to 60 characters.
    Baglanti.exec(QStringLiteral("UPDATE ") + Baglanti.work(kDtahsil) +
                      QStringLiteral(" SET Tarih = :Tarih, Miktar = :Miktar, Aciklama = :Aciklama "
                                     "WHERE Indsira = :Indsira"),
                  {{QStringLiteral("Tarih"), Tarih.isValid() ? ormo::db::toSerial(Tarih) : 0.0},
                   {QStringLiteral("Miktar"), Miktar},
                   {QStringLiteral("Aciklama"), Aciklama.left(60)},
                   {QStringLiteral("Indsira"), Indsira}});
}

double OdemePlaniToplami(ormo::db::Connection& Baglanti) {
    return Baglanti
        .scalar(QStringLiteral("SELECT COALESCE(SUM(Miktar), 0) FROM ") + Baglanti.work(kDtahsil))
        .toDouble();
}

bool OdemePlaniTamam(double Toplam, double Hedef) {
    // Rounding both sides first removes the binary error of summed doubles: 0.1 + 0.2 against 0.3
    // compares 30 with 30.
    return kurus(Toplam) == kurus(Hedef);
}
