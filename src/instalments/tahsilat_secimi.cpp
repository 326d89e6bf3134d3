/*
 * Lets the user choose which open instalments a collection is spread over, keeping the choice in
 * the work table Dtahsil. The table is filled by TahsilatSecimiHazirla, or by TekTaksitSec for a
 * single instalment; rows are then toggled, and SecilenTaksitler returns the chosen ones. A chosen
 * row has Durum 1 and its share of the collection in Oldmiktar, while Miktar stays the
 * instalment's full amount. The stoklu_satis functions keep their plan in the same table, so
 * preparing one discards the other.
 */
#include "instalments/tahsilat_secimi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"

#include <algorithm>

namespace {

QString tablo(ormo::db::Connection& c) {
    return c.work(QStringLiteral("Dtahsil"));
}

// Stored in Haradi as the readable form of Durum, so the two columns must be changed together.
const QString kSecildi = QStringLiteral("Seçildi");
const QString kSecilmemis = QStringLiteral("Seçilmemiş");

// The query must have been prepared from ekleSql, whose placeholders are bound here by name. An
// invalid date is stored as 0 rather than converted.
void ekle(ormo::db::Query& q, int Sirano, const QDate& Tarih, double Miktar,
          const QString& Aciklama, bool Secili, double Oldmiktar) {
    q.bind(QStringLiteral("Sirano"), Sirano)
        .bind(QStringLiteral("Tarih"), Tarih.isValid() ? ormo::db::toSerial(Tarih) : 0.0)
        .bind(QStringLiteral("Miktar"), Miktar)
        .bind(QStringLiteral("Aciklama"), Aciklama.left(60))
        .bind(QStringLiteral("Durum"), Secili ? 1 : 2)
        .bind(QStringLiteral("Haradi"), Secili ? kSecildi : kSecilmemis)
        .bind(QStringLiteral("Oldmiktar"), Oldmiktar);
    q.execSql();
}

QString ekleSql(ormo::db::Connection& c) {
    return QStringLiteral("INSERT INTO ") + tablo(c) +
           QStringLiteral(" (Sirano, Tarih, Miktar, Aciklama, Durum, Haradi, Oldmiktar) VALUES "
                          "(:Sirano, :Tarih, :Miktar, :Aciklama, :Durum, :Haradi, :Oldmiktar)");
}

} // namespace

QString SecimTamamMesaji() {
    return QStringLiteral("Şu An Tahsilat Kadar Seçim Yapılmış !..");
}

// If Taksit is not among the customer's open instalments, for example 0, the list is filled with
// nothing chosen. The old list is cleared in the same transaction, so a failure leaves it as it
// was.
void TahsilatSecimiHazirla(ormo::db::Connection& Baglanti, int Musteri, int Taksit) {
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo(Baglanti));
    // The customer's open instalments in one statement, the given one chosen in full: a row at a
    // time costs a round trip each on a server.
    Baglanti.exec(
        QStringLiteral("INSERT INTO ") + tablo(Baglanti) +
            QStringLiteral(" (Sirano, Tarih, Miktar, Aciklama, Durum, Haradi, Oldmiktar) SELECT "
                           "Sirano, Vade, Miktar, Aciklama, CASE WHEN Sirano = :T1 THEN 1 ELSE 2 "
                           "END, CASE WHEN Sirano = :T2 THEN :Secildi ELSE :Secilmemis END, CASE "
                           "WHEN Sirano = :T3 THEN Miktar ELSE 0 END FROM Taksits WHERE Musteri "
                           "= :Musteri AND Tahmik = 0 ORDER BY Musteri, Vade, Sirano"),
        {{QStringLiteral("T1"), Taksit},
         {QStringLiteral("T2"), Taksit},
         {QStringLiteral("T3"), Taksit},
         {QStringLiteral("Secildi"), kSecildi},
         {QStringLiteral("Secilmemis"), kSecilmemis},
         {QStringLiteral("Musteri"), Musteri}});
    t.commit();
}

// Afterwards the table holds this one row, already chosen. Tutar becomes its share as given and is
// not limited to the instalment's amount.
void TekTaksitSec(ormo::db::Connection& Baglanti, const TaksitKaydi& Taksit, double Tutar) {
    Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo(Baglanti));
    ormo::db::Query yaz(Baglanti, ekleSql(Baglanti));
    ekle(yaz, Taksit.Sirano, Taksit.Vade, Taksit.Miktar, Taksit.Aciklama, true, Tutar);
}

// Adds up the shares, not the full amounts. With nothing chosen the SUM is null, and COALESCE
// makes it 0.
double SecilenToplam(ormo::db::Connection& Baglanti) {
    return Baglanti
        .scalar(QStringLiteral("SELECT COALESCE(SUM(Oldmiktar), 0) FROM ") + tablo(Baglanti) +
                QStringLiteral(" WHERE Durum = 1"))
        .toDouble();
}

// Same order as SecilenTaksitler, so rows appear in the sequence in which they are later returned;
// Indsira settles equal dates.
QString TahsilatSecimiListesiSql(ormo::db::Connection& Baglanti) {
    return QStringLiteral("SELECT * FROM ") + tablo(Baglanti) +
           QStringLiteral(" ORDER BY Tarih, Indsira");
}

// Dagitilacak is the whole amount being collected. The message comes back only when a row cannot
// be chosen because nothing is left to spread; an empty text means the row was changed or no
// longer exists.
QString TahsilatSecimiDegistir(ormo::db::Connection& Baglanti, int Indsira, double Dagitilacak) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Durum, Miktar FROM ") + tablo(Baglanti) +
                                    QStringLiteral(" WHERE Indsira = :Indsira"));
    q.bind(QStringLiteral("Indsira"), Indsira);
    q.open();
    if (q.eof())
        return {};
    const bool secili = q.asInt(QStringLiteral("Durum")) == 1;
    const double miktar = q.asDouble(QStringLiteral("Miktar"));
    q.close();
    // Only the row toggled changes, never the others.
    if (secili) {
        Baglanti.exec(
            QStringLiteral("UPDATE ") + tablo(Baglanti) +
                QStringLiteral(" SET Durum = 2, Haradi = :Haradi, Oldmiktar = 0 WHERE "
                               "Indsira = :Indsira"),
            {{QStringLiteral("Haradi"), kSecilmemis}, {QStringLiteral("Indsira"), Indsira}});
        return {};
    }
    // This row is not chosen yet, so its amount is not in the sum. Rounding to two decimals keeps
    // a tiny floating-point remainder from counting as money left.
    const double kalan = Yuvarla(2, Dagitilacak - SecilenToplam(Baglanti));
    if (kalan <= 0)
        return SecimTamamMesaji();
    // The share is the smaller of the instalment and what is left. When collecting 250 with 200
    // already chosen, 50 is left, so an instalment of 80 gets 50 and is paid in part.
    Baglanti.exec(QStringLiteral("UPDATE ") + tablo(Baglanti) +
                      QStringLiteral(" SET Durum = 1, Haradi = :Haradi, Oldmiktar = :Miktar WHERE "
                                     "Indsira = :Indsira"),
                  {{QStringLiteral("Haradi"), kSecildi},
                   {QStringLiteral("Miktar"), std::min(miktar, kalan)},
                   {QStringLiteral("Indsira"), Indsira}});
    return {};
}

// Chosen rows come in due order, except that instalment Taksit is moved to the front: keys 4, 7, 9
// with Taksit 7 give 7, 4, 9. It alone receives Tahmik as its EskiTahmik. If it is not chosen, the
// plain order stands and Tahmik is not used.
std::vector<TahsilatSecimi> SecilenTaksitler(ormo::db::Connection& Baglanti, int Taksit,
                                             double Tahmik) {
    std::vector<TahsilatSecimi> out;
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Sirano, Tarih, Miktar, Oldmiktar FROM ") +
                                    tablo(Baglanti) +
                                    QStringLiteral(" WHERE Durum = 1 ORDER BY Tarih, Indsira"));
    q.open();
    for (; !q.eof(); q.next()) {
        TahsilatSecimi s;
        s.Sirano = q.asInt(QStringLiteral("Sirano"));
        s.Tarih = q.asDate(QStringLiteral("Tarih"));
        s.Miktar = q.asDouble(QStringLiteral("Miktar"));
        s.Oldmiktar = q.asDouble(QStringLiteral("Oldmiktar"));
        if (s.Sirano == Taksit) {
            s.EskiTahmik = Tahmik;
            out.insert(out.begin(), s);
        } else {
            out.push_back(s);
        }
    }
    return out;
}
