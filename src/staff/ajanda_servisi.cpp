/*
 * Keeps appointments in two tables: Planapp holds the appointment itself, and Planlink ties its
 * Appid to a staff number. The reads share one column list and one row reader, so a column added
 * to one has to be added to the other; the period load and the list page also share the joins that
 * bring in the person and the card's name. A change and a delete both run inside inSave and start
 * by locking the Planapp row, which makes them wait for each other. The list function runs
 * nothing: it hands its caller the SQL text, the order and the values.
 */
#include "staff/ajanda_servisi.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"

#include <QUuid>

using ormo::db::Query;

namespace {

// These serve both as column names and as parameter names: binding kAppid fills :Appid. The
// statement texts spell the names out, so a rename here has to be repeated in them.
const QString kAppid = QStringLiteral("Appid");
const QString kPappid = QStringLiteral("Pappid");
const QString kPersirano = QStringLiteral("Persirano");

// The length of "hh:mm:ss". The column declaration, the reads and the cut before writing all use
// it, so they stay in step.
constexpr int kSaatGenisligi = 8;
constexpr int kListeAciklamaGenisligi = 100;

// The columns of Planapp every read takes, qualified for the joins.
const QString kAppSutunlari =
    QStringLiteral("Planapp.Sirano, Planapp.Appid, Planapp.Bastar, Planapp.Bittar, "
                   "Planapp.Bassaat, Planapp.Bitsaat, Planapp.Aciklama, Planapp.Alarmvar, "
                   "Planapp.Alarmonce, Planapp.Karttip, Planapp.Kartsirano");

// The joins from an appointment to its person and to the card that names it: an account for
// Karttip 0, a patient for 1.
const QString kKartBaglari =
    QStringLiteral(" LEFT JOIN Personel ON Personel.Persirano = Planlink.Persirano"
                   " LEFT JOIN Hastalar ON Planapp.Karttip = 1 AND "
                   "Hastalar.Sirano = Planapp.Kartsirano"
                   " LEFT JOIN Carikart ON Planapp.Karttip = 0 AND "
                   "Carikart.Crsirano = Planapp.Kartsirano");

// Copies the current row into the stored part of an appointment, finding each value by its column
// name; the query must therefore select kAppSutunlari. Sirano is in that list but has no place in
// AjandaKaydi, so the period load fetches it separately.
void kayitOku(const Query& q, AjandaKaydi& k) {
    k.Appid = q.asText(kAppid);
    k.Bastar = q.asDate(QStringLiteral("Bastar"));
    k.Bittar = q.asDate(QStringLiteral("Bittar"));
    k.Bassaat = q.asText(QStringLiteral("Bassaat"), kSaatGenisligi);
    k.Bitsaat = q.asText(QStringLiteral("Bitsaat"), kSaatGenisligi);
    k.Aciklama = q.asText(QStringLiteral("Aciklama"));
    k.Alarmvar = q.asInt(QStringLiteral("Alarmvar"));
    k.Alarmonce = q.asInt(QStringLiteral("Alarmonce"));
    k.Karttip = q.asInt(QStringLiteral("Karttip"));
    k.Kartsirano = q.asInt(QStringLiteral("Kartsirano"));
}

// The appointment's row under the save's lock, where a change and a delete of it meet; false
// when it is gone.
bool randevuKilitle(ormo::db::Connection& c, const QString& Appid) {
    // Sirano is the table's counter, so a null answer means that no row has this Appid. The
    // dialect supplies the locking clause, and a row lock lasts only as long as its transaction,
    // so this has to be called inside inSave.
    return !c.scalar(QStringLiteral("SELECT Sirano FROM Planapp WHERE Appid = :Appid") +
                         c.dialect().forUpdate(),
                     {{kAppid, Appid}})
                .isNull();
}

} // namespace

// The unique index on Appid is what lets the reads, changes and deletes by Appid count on meeting
// one row at most. Personel and Carikart are joined by the reads but not declared here; they must
// exist before those reads run.
void AjandaTablolariTanimla(ormo::db::Schema& schema) {
    const QString sira = QStringLiteral("Sirano");
    // A period's load by its dates from either end; the list page's order, closed by the key.
    schema.table(QStringLiteral("Planapp"))
        .counter(sira)
        .text(kAppid, 38)
        .date(QStringLiteral("Bastar"))
        .date(QStringLiteral("Bittar"))
        .text(QStringLiteral("Bassaat"), kSaatGenisligi)
        .text(QStringLiteral("Bitsaat"), kSaatGenisligi)
        .memo(QStringLiteral("Aciklama"))
        .integer(QStringLiteral("Alarmvar"))
        .integer(QStringLiteral("Alarmonce"))
        .integer(QStringLiteral("Karttip"))
        .integer(QStringLiteral("Kartsirano"))
        .index(sira, {sira}, true)
        .index(kAppid, {kAppid}, true)
        .index(QStringLiteral("Bittar"), {QStringLiteral("Bittar"), QStringLiteral("Bastar")})
        .index(QStringLiteral("Liste"),
               {QStringLiteral("Bastar"), QStringLiteral("Bassaat"), sira});
    // An appointment's links, and a person's appointments.
    schema.table(QStringLiteral("Planlink"))
        .text(kPappid, 38)
        .integer(kPersirano)
        .index(kPappid, {kPappid, kPersirano})
        .index(kPersirano, {kPersirano, kPappid});
    // The joins use only two of these columns: Sirano, matched with Planapp.Kartsirano, and Ad,
    // the name shown for a patient's appointment.
    schema.table(QStringLiteral("Hastalar"))
        .counter(sira)
        .text(QStringLiteral("Ad"), 50)
        .text(QStringLiteral("Protokolno"), 20)
        .text(QStringLiteral("Tel1"), 20)
        .text(QStringLiteral("Sehir"), 20)
        .index(sira, {sira}, true);
}

// A random UUID needs no trip to the database, so the identifier can be known before the row is
// written. Without braces it has 36 characters, which fits the 38 of Appid and Pappid.
QString YeniAjandaKimligi() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The text of the error that AjandaKaydiYaz throws when the appointment to change is gone.
QString AjandaKaydiBulunamadiMesaji() {
    return QStringLiteral("Randevu Bulunamadı !..");
}

// Only members with Planlama exactly 1 are taken, so a null there leaves the person out. Persirano
// closes the order, which keeps two people of the same name in a fixed sequence. With no such
// member the list is empty.
QList<PlanlamaPersoneli> PlanlamaPersonelleri(ormo::db::Connection& Baglanti) {
    Query q(Baglanti, QStringLiteral("SELECT Persirano, Perissoy FROM Personel WHERE Planlama = 1 "
                                     "ORDER BY Perissoy, Persirano"));
    q.open();
    QList<PlanlamaPersoneli> kisiler;
    for (; !q.eof(); q.next())
        kisiler.append({q.asInt(kPersirano), q.asText(QStringLiteral("Perissoy"))});
    return kisiler;
}

// Two comparisons find the overlap. For 10 to 16 March, an appointment of 8 to 10 March is taken,
// since 8 <= 16 and 10 >= 10, while one that starts on the 17th is not. With Persirano 0 the links
// are joined from the left, so an appointment without a link still appears. The statement has no
// ORDER BY, so callers must not rely on the sequence of the result.
QList<AjandaRandevusu> AjandaDonemiYukle(ormo::db::Connection& Baglanti, const QDate& Ilk,
                                         const QDate& Son, int Persirano) {
    // One person's appointments are reached through that person's links.
    const QString kaynak =
        Persirano != 0 ? QStringLiteral(" FROM Planlink JOIN Planapp ON Planapp.Appid = "
                                        "Planlink.Pappid")
                       : QStringLiteral(" FROM Planapp LEFT JOIN Planlink ON Planlink.Pappid = "
                                        "Planapp.Appid");
    Query q(Baglanti, QStringLiteral("SELECT ") + kAppSutunlari +
                          QStringLiteral(", Planlink.Persirano, Personel.Perissoy, Hastalar.Ad, "
                                         "Carikart.Unvan") +
                          kaynak + kKartBaglari +
                          QStringLiteral(" WHERE Planapp.Bastar <= :Son AND Planapp.Bittar >= "
                                         ":Ilk") +
                          (Persirano != 0 ? QStringLiteral(" AND Planlink.Persirano = :Persirano")
                                          : QString()));
    q.bindDate(QStringLiteral("Ilk"), Ilk);
    q.bindDate(QStringLiteral("Son"), Son);
    // The statement contains :Persirano only for a single person, so the bind has to follow the
    // same test as the text above.
    if (Persirano != 0)
        q.bind(kPersirano, Persirano);
    q.open();
    QList<AjandaRandevusu> randevular;
    for (; !q.eof(); q.next()) {
        AjandaRandevusu r;
        kayitOku(q, r.Kayit);
        r.Sirano = q.asInt(QStringLiteral("Sirano"));
        r.Persirano = q.asInt(kPersirano);
        r.Perissoy = q.asText(QStringLiteral("Perissoy"));
        // The joins carry Karttip in their conditions, so at most one of the two cards is filled
        // in a row. Reading the other column would give no name.
        r.Isim = q.asText(r.Kayit.Karttip == 1 ? QStringLiteral("Ad") : QStringLiteral("Unvan"));
        randevular.append(r);
    }
    return randevular;
}

// Siralama holds only the order's columns, without the words ORDER BY, and Sql ends before any
// order. A Tip other than 2 ignores Persirano and leaves Degerler empty. The description comes
// twice: whole as Aciklama, and cut to its first 100 characters as Acik.
AjandaListesi AjandaListesiGetir(const ormo::db::Dialect& Dialekt, int Tip, int Persirano) {
    AjandaListesi l;
    // Each appointment has one link, so a person's list is read in the page's order by the
    // person's links alone; a name shared by two people keeps them apart.
    l.Sql = QStringLiteral("SELECT ") + kAppSutunlari + QStringLiteral(", ") +
            Dialekt.leftText(QStringLiteral("Planapp.Aciklama"), kListeAciklamaGenisligi) +
            QStringLiteral(" AS Acik, ") +
            QStringLiteral("CASE WHEN Planapp.Karttip = 1 THEN Hastalar.Ad ELSE Carikart.Unvan "
                           "END AS Ad, Planlink.Persirano, Personel.Perissoy FROM Planapp LEFT "
                           "JOIN Planlink ON Planlink.Pappid = Planapp.Appid") +
            kKartBaglari;
    // This condition also drops the appointments without a link, because their Planlink.Persirano
    // is null after the left join. Other conditions can be added only with AND when Tip is 2,
    // since WHERE is then already in the text.
    if (Tip == 2) {
        l.Sql += QStringLiteral(" WHERE Planlink.Persirano = :Persirano");
        l.Degerler.insert(kPersirano, Persirano);
    }
    // Sirano is unique, so appointments with the same date and start time still have one definite
    // order and cannot change places between two pages.
    l.Siralama = QStringLiteral("Planapp.Bastar, Planapp.Bassaat, Planapp.Sirano");
    return l;
}

// Reads the appointment alone, without its person or its card's name. The test for an empty result
// comes before kayitOku, which is why Kayit keeps its former content when false is returned.
bool AjandaKaydiOku(ormo::db::Connection& Baglanti, const QString& Appid, AjandaKaydi& Kayit) {
    Query q(Baglanti, QStringLiteral("SELECT ") + kAppSutunlari +
                          QStringLiteral(" FROM Planapp WHERE Appid = :Appid"));
    q.bind(kAppid, Appid);
    q.open();
    if (q.eof())
        return false;
    kayitOku(q, Kayit);
    return true;
}

// Mod 2 changes a stored appointment, and any other value inserts. Kayit.Appid must be filled in
// both cases, for a new appointment from YeniAjandaKimligi, because the link is written with the
// same value.
void AjandaKaydiYaz(ormo::db::Connection& Baglanti, const AjandaKaydi& Kayit, int Mod,
                    int Persirano, int EskiPersirano) {
    ormo::db::inSave(Baglanti, [&] {
        // The lock comes before any write, so a concurrent delete has either finished, and is
        // noticed here, or has to wait. Without this check an UPDATE of a deleted appointment
        // would match no row and end without an error.
        if (Mod == 2 && !randevuKilitle(Baglanti, Kayit.Appid))
            throw ormo::db::DbError(AjandaKaydiBulunamadiMesaji());
        Query yaz(Baglanti,
                  Mod == 2 ? QStringLiteral("UPDATE Planapp SET Bastar = :Bastar, Bittar = "
                                            ":Bittar, Bassaat = :Bassaat, Bitsaat = :Bitsaat, "
                                            "Aciklama = :Aciklama, Alarmvar = :Alarmvar, "
                                            "Alarmonce = :Alarmonce, Karttip = :Karttip, "
                                            "Kartsirano = :Kartsirano WHERE Appid = :Appid")
                           : QStringLiteral("INSERT INTO Planapp (Appid, Bastar, Bittar, Bassaat, "
                                            "Bitsaat, Aciklama, Alarmvar, Alarmonce, Karttip, "
                                            "Kartsirano) VALUES (:Appid, :Bastar, :Bittar, "
                                            ":Bassaat, :Bitsaat, :Aciklama, :Alarmvar, "
                                            ":Alarmonce, :Karttip, :Kartsirano)"));
        // Both statements use the same ten parameter names, so one set of binds serves the insert
        // and the update. A new column has to go into both texts.
        yaz.bind(kAppid, Kayit.Appid);
        yaz.bindDate(QStringLiteral("Bastar"), Kayit.Bastar);
        yaz.bindDate(QStringLiteral("Bittar"), Kayit.Bittar);
        // Times are cut to the column's width: "09:30:00.000" is stored as "09:30:00".
        yaz.bind(QStringLiteral("Bassaat"), Kayit.Bassaat.left(kSaatGenisligi));
        yaz.bind(QStringLiteral("Bitsaat"), Kayit.Bitsaat.left(kSaatGenisligi));
        yaz.bind(QStringLiteral("Aciklama"), Kayit.Aciklama);
        yaz.bind(QStringLiteral("Alarmvar"), Kayit.Alarmvar);
        yaz.bind(QStringLiteral("Alarmonce"), Kayit.Alarmonce);
        yaz.bind(QStringLiteral("Karttip"), Kayit.Karttip);
        yaz.bind(QStringLiteral("Kartsirano"), Kayit.Kartsirano);
        yaz.execSql();
        // The link is found by its former person, so EskiPersirano must be the person stored now;
        // left at its default 0, it would match only a link to person 0. When the person stays the
        // same, the link is rewritten with an equal value.
        if (Mod == 2)
            Baglanti.exec(QStringLiteral("UPDATE Planlink SET Persirano = :Persirano WHERE "
                                         "Pappid = :Pappid AND Persirano = :Eski"),
                          {{kPersirano, Persirano},
                           {kPappid, Kayit.Appid},
                           {QStringLiteral("Eski"), EskiPersirano}});
        else
            Baglanti.exec(QStringLiteral("INSERT INTO Planlink (Persirano, Pappid) VALUES "
                                         "(:Persirano, :Pappid)"),
                          {{kPersirano, Persirano}, {kPappid, Kayit.Appid}});
    });
}

// The link goes first and the appointment only if that was its last one. With links to persons 5
// and 7, removing 5 leaves the appointment in place, and removing 7 afterwards deletes it. The
// result of the lock is not used: for an appointment already gone the deletes match nothing, and
// no error is raised.
void AjandaBaglantiSil(ormo::db::Connection& Baglanti, const QString& Appid, int Persirano) {
    ormo::db::inSave(Baglanti, [&] {
        // A change of the appointment waits here, and finds it gone once this one is saved.
        randevuKilitle(Baglanti, Appid);
        Baglanti.exec(QStringLiteral(
                          "DELETE FROM Planlink WHERE Pappid = :Pappid AND Persirano = :Persirano"),
                      {{kPappid, Appid}, {kPersirano, Persirano}});
        // This has to run after the delete above and in the same transaction, where it no longer
        // sees the removed link. Asked earlier, it would find that link and the appointment would
        // stay behind.
        const bool kalan =
            !Baglanti
                 .scalar(QStringLiteral("SELECT Persirano FROM Planlink WHERE Pappid = :Pappid"),
                         {{kPappid, Appid}})
                 .isNull();
        if (!kalan)
            Baglanti.exec(QStringLiteral("DELETE FROM Planapp WHERE Appid = :Appid"),
                          {{kAppid, Appid}});
    });
}
