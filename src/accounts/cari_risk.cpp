/*
 * Adds up an account's cheques, notes and movements into risk figures and tests a document against
 * the card's limit. CariRiskHesapla fills its record through small sum helpers that all end in
 * toplam, then derives the risks from those sums. CariRiskLimitiAsilir takes another path: it uses
 * the balance stored on the card and, on request, the open papers from CariAcikEvrak. The two
 * paths select documents by different kinds and states, so their figures need not agree.
 */
#include "accounts/cari_risk.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "shell/util/numbers_text_dates.h"

namespace {

// One sum of a table's amount column for the account; an empty sum counts as 0.
double toplam(ormo::db::Connection& c, const QString& sql, int Crsirano, const QDate& Bugun = {}) {
    ormo::db::Query q(c, sql);
    q.bind(QStringLiteral("Crsirano"), Crsirano);
    // Only a statement containing :Tarih may be given a day; the others leave Bugun invalid and
    // bind the account alone.
    if (Bugun.isValid())
        q.bindDate(QStringLiteral("Tarih"), Bugun);
    q.open();
    const double t = q.eof() ? 0 : q.asDouble(QStringLiteral("Toplam"));
    q.close();
    return t;
}

// The condition is joined to the SQL as it stands, so it has to be a fixed text from this code.
double cek(ormo::db::Connection& c, int Crsirano, const char* kosul) {
    return toplam(
        c,
        QStringLiteral("SELECT SUM(Ctutar) AS Toplam FROM Cek WHERE Ccrsirano = :Crsirano "
                       "AND ") +
            QLatin1String(kosul),
        Crsirano);
}

double senet(ormo::db::Connection& c, int Crsirano, const char* kosul) {
    return toplam(c,
                  QStringLiteral("SELECT SUM(Stutar) AS Toplam FROM Senet WHERE Scrsirano = "
                                 ":Crsirano AND ") +
                      QLatin1String(kosul),
                  Crsirano);
}

double hareket(ormo::db::Connection& c, int Crsirano, int Islem) {
    return toplam(c,
                  QStringLiteral("SELECT SUM(Miktar) AS Toplam FROM Carihar WHERE Crsirano = "
                                 ":Crsirano AND Islem = ") +
                      QString::number(Islem),
                  Crsirano);
}

} // namespace

CariRiskDurumu CariRiskHesapla(ormo::db::Connection& Baglanti, int Crsirano, const QDate& Bugun) {
    CariRiskDurumu r;
    r.Alinancek = cek(Baglanti, Crsirano, "Ctur IN (2, 4)");
    r.Verilencek = cek(Baglanti, Crsirano, "Ctur IN (1, 3)");
    r.Tahsilcek = cek(Baglanti, Crsirano, "Ctur IN (2, 4) AND Cdurum IN (0, 3)");
    r.Odenecekcek = cek(Baglanti, Crsirano, "Ctur IN (1, 3) AND Cdurum = 0");
    // This sum needs the day bound, so it calls toplam directly instead of going through cek.
    r.Cirolucek =
        toplam(Baglanti,
               QStringLiteral("SELECT SUM(Ctutar) AS Toplam FROM Cek WHERE Ccrsirano = "
                              ":Crsirano AND Ctur = 2 AND Cdurum = 2 AND Cvade >= :Tarih"),
               Crsirano, Bugun);
    r.Iadecek = cek(Baglanti, Crsirano, "Ctur IN (2, 4) AND Cdurum = 5");
    r.Alinansenet = senet(Baglanti, Crsirano, "Stur IN (2, 4)");
    r.Verilensenet = senet(Baglanti, Crsirano, "Stur IN (1, 3)");
    r.Tahsilsenet = senet(Baglanti, Crsirano, "Stur IN (2, 4) AND Sdurum IN (0, 3)");
    r.Odeneceksenet = senet(Baglanti, Crsirano, "Stur IN (1, 3) AND Sdurum = 0");
    r.Iadesenet = senet(Baglanti, Crsirano, "Stur IN (2, 4) AND Sdurum = 5");
    r.Acikhesap = hareket(Baglanti, Crsirano, 2) - hareket(Baglanti, Crsirano, 1);
    // The states do not overlap (0 and 3 against 2), so no cheque is counted twice. With 500 to
    // collect, 200 to pay and 100 endorsed the risk is 400; a note risk of 50 and an open balance
    // of 300 make the total 750.
    r.Cekriski = r.Tahsilcek - r.Odenecekcek + r.Cirolucek;
    r.Senetriski = r.Tahsilsenet - r.Odeneceksenet;
    r.Toplamrisk = r.Cekriski + r.Senetriski + r.Acikhesap;
    return r;
}

double CariAcikEvrak(ormo::db::Connection& Baglanti, int Crsirano, const QDate& Bugun) {
    double t = 0;
    // The letter o completes the column names: C gives Ccrsirano, Ctur, Cdurum and Cvade, S the
    // same names for notes. A paper in state 2 or 7 due on Bugun itself still counts, one due the
    // day before does not.
    const auto evrak = [&](const QString& tablo, QChar o, const QString& tutar) {
        if (!Baglanti.tableExists(tablo))
            return;
        const QString sql =
            QStringLiteral("SELECT SUM(%2) FROM %1 WHERE %3crsirano = :Carisira AND %3tur = 2 "
                           "AND ((%3durum = 0) OR (%3durum = 3) OR ((%3durum = 2) AND (%3vade >= "
                           ":Bugun1)) OR ((%3durum = 7) AND (%3vade >= :Bugun2)))")
                .arg(tablo, tutar, o);
        t += Baglanti
                 .scalar(sql, {{QStringLiteral("Carisira"), Crsirano},
                               {QStringLiteral("Bugun1"), ormo::db::toSerial(Bugun)},
                               {QStringLiteral("Bugun2"), ormo::db::toSerial(Bugun)}})
                 .toDouble();
    };
    evrak(QStringLiteral("Cek"), u'C', QStringLiteral("Ctutar"));
    evrak(QStringLiteral("Senet"), u'S', QStringLiteral("Stutar"));
    return t;
}

bool CariRiskLimitiAsilir(ormo::db::Connection& Baglanti, int Crsirano, double Tutar,
                          double Dusulen, bool EvrakDahil, const QDate& Bugun) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Risklimiti, Borc, Alacak FROM Carikart "
                                               "WHERE Crsirano = :Crsirano"));
    q.bind(QStringLiteral("Crsirano"), Crsirano);
    q.open();
    // An account without a card has no limit to exceed.
    if (q.eof())
        return false;
    const double limit = q.asDouble(QStringLiteral("Risklimiti"));
    const double bakiye = q.asDouble(QStringLiteral("Borc")) - q.asDouble(QStringLiteral("Alacak"));
    q.close();
    // Leaving here also saves reading the open papers.
    if (limit == 0)
        return false;
    const double evrak = EvrakDahil ? CariAcikEvrak(Baglanti, Crsirano, Bugun) : 0;
    // Reaching the limit is allowed: with limit 1000, balance 700, papers 200, Tutar 150 and
    // Dusulen 50 the sum is exactly 1000 and the answer false, at 1000.01 it is true. Rounding
    // both sides keeps tiny floating-point remainders from deciding.
    return Yuvarla(2, limit) < Yuvarla(2, bakiye + evrak + Tutar - Dusulen);
}
