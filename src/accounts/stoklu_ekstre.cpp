/*
 * Builds an account statement in a work table from the account's movements, invoice lines,
 * invoiced delivery-note lines and contract-manufacturing rows, with the balance carried forward
 * as its first row. It can be written in one go or in parts: basla empties the table and writes
 * the opening balance and the first part, and devam adds a part at a time until the end is
 * reached. gunleriYaz chooses where a part ends and runs the sources over its days, while sonraki_
 * carries the start of the next part. basla must come first, since devam works with the account
 * and the end it stored.
 */
#include "accounts/stoklu_ekstre.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"

#include <algorithm>
#include <cmath>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

const QString kTablo = QStringLiteral("Dcariekst");
// Each select and VALUES list below supplies these 21 columns by position, so a column added or
// moved here has to be changed in all of them.
const QString kSutunlar = QStringLiteral(
    " (Siralama, Tarih, Vade, Fisno, Fistip, Stokkod, Stokadi, DovKur, DovGiren, DovCikan, "
    "DovFiyat, Fiyat, BrutMiktar, FireMiktar, Miktar, Kdv, Iskonto, Tutar, Giren, Cikan, "
    "Aciklama) ");

// Each source is read once for both of its sides, `alacak` being the condition of a credit row.
// The sources are written in their order (movements, invoice lines, delivery-note lines), so
// the rows of one group (Siralama) of a day still follow their sources.

// The value on one side, 0 on the other.
QString yan(const QString& alacak, const QString& ifade, bool Alacak) {
    // The debit side negates the whole bracketed condition, so the two sides cannot both carry the
    // value. A row of 250 with Islem = 1 gives 250 for the credit side and 0 for the debit side.
    return QStringLiteral("CASE WHEN %1 THEN %2 ELSE 0 END")
        .arg(Alacak ? alacak : QStringLiteral("NOT (") + alacak + u')', ifade);
}

// "Siralama", then "DovGiren, DovCikan" and "Tutar, Giren, Cikan" of a row.
QStringList taraflar(const QString& alacak, int AlacakSira, int BorcSira, const QString& dov,
                     const QString& tutar) {
    // The three texts fill %1, %2 and %3 of a select and stand for one, two and three columns.
    // Tutar carries the amount without regard to side; Giren or Cikan repeats it.
    return {QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END")
                .arg(alacak)
                .arg(AlacakSira)
                .arg(BorcSira),
            yan(alacak, dov, true) + QStringLiteral(", ") + yan(alacak, dov, false),
            tutar + QStringLiteral(", ") + yan(alacak, tutar, true) + QStringLiteral(", ") +
                yan(alacak, tutar, false)};
}

// The movements outside the invoice postings.
QString hareketler() {
    // Siralama orders the rows of a day: 1 the opening balance, 5 and 6 stock lines, 7 contract
    // manufacturing, 11 and 12 movements, the lower of each pair being the credit.
    const QStringList t = taraflar(QStringLiteral("Carihar.Islem = 1"), 11, 12,
                                   QStringLiteral("COALESCE(Carihar.Dovtutar, 0)"),
                                   QStringLiteral("COALESCE(Carihar.Miktar, 0)"));
    // Types 13, 14 and 16, and type 38 marked 'Fason', are left out because the other sources list
    // them line by line; here they would count twice. The COALESCE on Ozelkod matters: with a null
    // there, the NOT would yield null and a type 38 movement would drop out.
    return QStringLiteral("SELECT %1, Carihar.Tarih, Carihar.Valor, Carihar.Carifisno, "
                          "SUBSTR(Chartip.Tipprompt, 1, 15), '', '', COALESCE(Carihar.Dovkur, 0), "
                          "%2, 0, 0, 0, 0, 0, 0, 0, %3, Carihar.Aciklama FROM Carihar "
                          "LEFT JOIN Chartip ON Carihar.Tur = Chartip.Carhartip WHERE "
                          "Carihar.Crsirano = :Crsirano AND Carihar.Tarih >= :Bastar AND "
                          "Carihar.Tarih < :Bitis AND ((Carihar.Islem = 1 AND Carihar.Tur <> 13 "
                          "AND NOT (Carihar.Tur = 38 AND COALESCE(Carihar.Ozelkod, '') = "
                          "'Fason')) OR (Carihar.Islem = 2 AND Carihar.Tur <> 14 AND Carihar.Tur "
                          "<> 16))")
        .arg(t[0], t[1], t[2]);
}

// Stock lines; `kaynak` names Stokhar and its conditions.
QString stokSatirlari(const QString& kaynak) {
    // Amounts are worked out from quantity and unit price: 4 units at 25 give a Tutar of 100. The
    // foreign amount uses Stdovfiy in the same way.
    const QStringList t =
        taraflar(QStringLiteral("Stokhar.Stislem = 1"), 5, 6,
                 QStringLiteral("COALESCE(Stokhar.Stdovfiy, 0) * COALESCE(Stokhar.Stasilmik, 0)"),
                 QStringLiteral("COALESCE(Stokhar.Stasilmik, 0) * COALESCE(Stokhar.Stfiyat, 0)"));
    // The source text has to bring in Stokhar, Shartip and Stokkart under these names, since the
    // select reads columns from all three.
    return QStringLiteral("SELECT %1, Stokhar.Sttarih, NULL, Stokhar.Stfisno, "
                          "SUBSTR(Shartip.Tipprompt, 1, 15), Stokkart.Stokkod, Stokkart.Stokadi, "
                          "COALESCE(Stokhar.Stdovkur, 0), %2, COALESCE(Stokhar.Stdovfiy, 0), "
                          "COALESCE(Stokhar.Stfiyat, 0), COALESCE(Stokhar.Brutmiktar, 0), "
                          "COALESCE(Stokhar.Firemiktar, 0), COALESCE(Stokhar.Stasilmik, 0), 0, 0, "
                          "%3, Stokhar.Staciklama ")
               .arg(t[0], t[1], t[2]) +
           kaynak;
}

QString faturaSatirlari() {
    return stokSatirlari(
        QStringLiteral("FROM Stokhar LEFT JOIN Shartip ON Stokhar.Sttur = Shartip.Sthartip LEFT "
                       "JOIN Stokkart ON Stokhar.Stsirano = Stokkart.Stsirano WHERE "
                       "Stokhar.Sttarih >= :Bastar AND Stokhar.Sttarih < :Bitis AND "
                       "Stokhar.Crsirano = :Crsirano AND ((Stokhar.Stislem = 1 AND Stokhar.Sttur "
                       "= 13) OR (Stokhar.Stislem = 2 AND (Stokhar.Sttur = 14 OR Stokhar.Sttur = "
                       "16)))"));
}

// Lines of the account's invoiced delivery notes, reached from the notes by their indexes:
// CROSS JOIN keeps SQLite from walking every stock line of the account instead (MariaDB reads
// it as an inner join).
QString irsaliyeSatirlari() {
    // Takes only types 30 and 31, which faturaSatirlari does not, so no stock line is written by
    // both.
    return stokSatirlari(
        QStringLiteral("FROM Irsaliye CROSS JOIN Irssatir ON Irssatir.Irsaliyeno = "
                       "Irsaliye.Sirano CROSS JOIN Stokhar ON Stokhar.Stharkod = "
                       "Irssatir.Irssthar LEFT JOIN Shartip ON Stokhar.Sttur = Shartip.Sthartip "
                       "LEFT JOIN Stokkart ON Stokhar.Stsirano = Stokkart.Stsirano WHERE "
                       "Irsaliye.Crsirano = :Crsirano AND COALESCE(Irsaliye.Ifatno, 0) <> 0 AND "
                       "Stokhar.Crsirano = :Crsirano AND Stokhar.Sttarih >= :Bastar AND "
                       "Stokhar.Sttarih < :Bitis AND ((Stokhar.Stislem = 1 AND Stokhar.Sttur = "
                       "30) OR (Stokhar.Stislem = 2 AND Stokhar.Sttur = 31))"));
}

// Contract-manufacturing rows of the account's invoices; their description carries the start
// date as text, written here rather than in each engine's date functions. They are few.
void fasonSatirlari(Connection& c, const QString& hedef, const QVariantMap& p) {
    Query q(c, QStringLiteral("SELECT Fatura.Ftarih, Fasonfatfis.* FROM Fasonfatfis INNER JOIN "
                              "Fatura ON Fasonfatfis.Fasonfatno = Fatura.Sirano WHERE "
                              "Fatura.Crsirano = :Crsirano AND Fatura.Ftarih >= :Bastar AND "
                              "Fatura.Ftarih < :Bitis ORDER BY Fasonfatfis.BasTarih, "
                              "Fasonfatfis.Fisno"));
    for (auto it = p.begin(); it != p.end(); ++it)
        q.bind(it.key(), it.value());
    // These rows stand on the credit side only, so the amount is bound twice, once for Tutar and
    // once for Giren, and Cikan stays 0.
    Query ekle(c, hedef + QStringLiteral("VALUES (7, :Tarih, NULL, :Fisno, 'Fason', :Kod, :Ad, 0, "
                                         "0, 0, 0, :Fiyat, 0, 0, :Miktar, 0, 0, :Tutar, :Tutar2, "
                                         "0, :Aciklama)"));
    for (q.open(); !q.eof(); q.next()) {
        const QString kod = q.asText(QStringLiteral("ModelKod"));
        // Gives a description such as "M12 - (dd.MM.yyyy)" with the date filled in, cut to 50
        // characters below.
        const QString bas =
            q.asDate(QStringLiteral("BasTarih")).toString(QStringLiteral("dd.MM.yyyy"));
        ekle.bind(QStringLiteral("Tarih"), q.asSerial(QStringLiteral("Ftarih")))
            .bind(QStringLiteral("Fisno"), q.asText(QStringLiteral("Fisno")).left(10))
            .bind(QStringLiteral("Kod"), kod.left(20))
            .bind(QStringLiteral("Ad"), q.asText(QStringLiteral("Modeladi")).left(50))
            .bind(QStringLiteral("Fiyat"), q.asDouble(QStringLiteral("Fiyat")))
            .bind(QStringLiteral("Miktar"), q.asDouble(QStringLiteral("Miktar")))
            .bind(QStringLiteral("Tutar"), q.asDouble(QStringLiteral("Tutar")))
            .bind(QStringLiteral("Tutar2"), q.asDouble(QStringLiteral("Tutar")))
            .bind(QStringLiteral("Aciklama"),
                  QString(kod + QStringLiteral(" - (") + bas + QStringLiteral(")")).left(50));
        ekle.execSql();
    }
}

// The balance before the start: the credits less the debits, each summed on its own.
double devirBakiyesi(Connection& c, int Crsirano, double Bastar) {
    // All movements count here, the invoice postings too, because the stock lines before the start
    // are not listed. The CASE has no ELSE: SUM passes over the nulls, and COALESCE turns a side
    // without rows into 0.
    Query q(c, QStringLiteral("SELECT COALESCE(SUM(CASE WHEN Islem = 1 THEN Miktar END), 0) AS "
                              "Alacak, COALESCE(SUM(CASE WHEN Islem = 2 THEN Miktar END), 0) AS "
                              "Borc FROM Carihar WHERE Crsirano = :Crsirano AND Tarih < :Bastar"));
    q.bind(QStringLiteral("Crsirano"), Crsirano).bind(QStringLiteral("Bastar"), Bastar);
    q.open();
    // Rounded so that a floating-point remainder does not pass for a balance and produce an
    // opening row in basla.
    return Yuvarla(2, q.asDouble(QStringLiteral("Alacak")) - q.asDouble(QStringLiteral("Borc")));
}

QString hedef(const Connection& c) {
    return QStringLiteral("INSERT INTO ") + c.work(kTablo) + kSutunlar;
}

} // namespace

void StokluEkstreDoldur(Connection& Baglanti, int Crsirano, const QDate& Bastar,
                        const QDate& Bittar) {
    // A Hareket of 0 makes the whole period one part, so the writer is finished after this call
    // and need not be kept.
    StokluEkstreYazici().basla(Baglanti, Crsirano, Bastar, Bittar, 0);
}

bool StokluEkstreYazici::basla(Connection& Baglanti, int Crsirano, const QDate& Bastar,
                               const QDate& Bittar, int Hareket) {
    Crsirano_ = Crsirano;
    // The end is exclusive, the start of the day after Bittar, so movements with a time of day on
    // the last day still belong to the statement.
    bitis_ = ormo::db::toSerial(Bittar.addDays(1));
    // A part that fails ends the statement at the rows written before it.
    sonraki_ = bitis_;
    const double bas = ormo::db::toSerial(Bastar);
    // Emptied on its own: a whole table empties at once only outside a transaction.
    Baglanti.exec(
        Baglanti.dialect().emptyTable(Baglanti.work(kTablo), Baglanti.transactionDepth() > 0));
    ormo::db::Transaction t(Baglanti);
    const double devir = devirBakiyesi(Baglanti, Crsirano, bas);
    // A zero balance gets no row. Credits of 500 and debits of 800 give -300, written as Tutar
    // 300, Giren 0 and Cikan 300.
    if (devir != 0)
        Baglanti.exec(hedef(Baglanti) +
                          QStringLiteral("VALUES (1, :Tarih, NULL, '', 'Devir', '', '', 0, 0, "
                                         "0, 0, 0, 0, 0, 0, 0, 0, :Tutar, :Giren, :Cikan, "
                                         "'Devir')"),
                      {{QStringLiteral("Tarih"), bas},
                       {QStringLiteral("Tutar"), devir > 0 ? devir : -devir},
                       {QStringLiteral("Giren"), devir > 0 ? devir : 0.0},
                       {QStringLiteral("Cikan"), devir < 0 ? -devir : 0.0}});
    const double son = gunleriYaz(Baglanti, bas, Hareket);
    t.commit();
    // Moved on only after the commit, so the next part starts exactly where the rows that were
    // kept end.
    sonraki_ = son;
    return bitti();
}

bool StokluEkstreYazici::devam(Connection& Baglanti, int Hareket) {
    if (bitti())
        return true;
    // The start is saved before sonraki_ is set to the end. If this part fails, the statement
    // counts as finished, as in basla, and a further call does not run the part again.
    const double bas = sonraki_;
    sonraki_ = bitis_;
    ormo::db::Transaction t(Baglanti);
    const double son = gunleriYaz(Baglanti, bas, Hareket);
    t.commit();
    sonraki_ = son;
    return bitti();
}

// Writes the rows from Bas up to the returned day, which is exclusive and serves as the next
// start. With Hareket 0 or less it runs to the end of the statement.
double StokluEkstreYazici::gunleriYaz(Connection& Baglanti, double Bas, int Hareket) const {
    double son = bitis_;
    if (Hareket > 0) {
        // The day after that of the movement past the part's count, so that no day is split.
        Query q(Baglanti, QStringLiteral("SELECT Tarih FROM Carihar WHERE Crsirano = :Crsirano "
                                         "AND Tarih >= :Bastar AND Tarih < :Bitis ORDER BY "
                                         "Tarih LIMIT 1 OFFSET %1")
                              .arg(Hareket));
        q.bind(QStringLiteral("Crsirano"), Crsirano_)
            .bind(QStringLiteral("Bastar"), Bas)
            .bind(QStringLiteral("Bitis"), bitis_);
        q.open();
        // With Hareket 100 the query finds the 101st movement. If its date is 45000.6, the part
        // ends before 45001, so day 45000 is whole and the part may exceed the count. With 100
        // movements or fewer left there is no row and the part takes the rest. The end always lies
        // past Bas, so each part moves forward.
        if (!q.eof())
            son = std::min(bitis_, std::floor(q.asSerial(QStringLiteral("Tarih"))) + 1);
    }
    const QVariantMap p{{QStringLiteral("Crsirano"), Crsirano_},
                        {QStringLiteral("Bastar"), Bas},
                        {QStringLiteral("Bitis"), son}};
    const QString h = hedef(Baglanti);
    for (const QString& secim : {hareketler(), faturaSatirlari(), irsaliyeSatirlari()})
        Baglanti.exec(h + secim, p);
    // A database may lack this table, and the query would fail there.
    if (Baglanti.tableExists(QStringLiteral("Fasonfatfis")))
        fasonSatirlari(Baglanti, h, p);
    return son;
}

const QStringList& StokluEkstreAlanlari() {
    // Names the columns of kSutunlar in another order, without Kdv and Iskonto, which are written
    // as 0 throughout. The list is built once and the returned reference stays valid.
    static const QStringList alanlar{
        QStringLiteral("Tarih"),    QStringLiteral("Fisno"),      QStringLiteral("Fistip"),
        QStringLiteral("Stokadi"),  QStringLiteral("Fiyat"),      QStringLiteral("Miktar"),
        QStringLiteral("Giren"),    QStringLiteral("Cikan"),      QStringLiteral("Aciklama"),
        QStringLiteral("Siralama"), QStringLiteral("Vade"),       QStringLiteral("Stokkod"),
        QStringLiteral("DovKur"),   QStringLiteral("DovGiren"),   QStringLiteral("DovCikan"),
        QStringLiteral("DovFiyat"), QStringLiteral("BrutMiktar"), QStringLiteral("FireMiktar"),
        QStringLiteral("Tutar")};
    return alanlar;
}

QString StokluEkstreSirasi() {
    // Sirano comes last to keep rows that agree in day, group and number in the order they were
    // written.
    return QStringLiteral("ORDER BY Tarih, Siralama, Fisno, Sirano");
}

void StokluEkstreBakiyesi(StokluEkstreToplamlari& t) {
    // These values stand when the two sides are equal.
    t.Bakiye = 0;
    t.BakiyeAck = QStringLiteral("(Bakiye Yok)");
    // Rounded before comparing, so that sums of 100.004 and 100.001 count as equal and give no
    // balance.
    const double giren = Yuvarla(2, t.Giren), cikan = Yuvarla(2, t.Cikan);
    if (giren > cikan) {
        t.Bakiye = giren - cikan;
        t.BakiyeAck = QStringLiteral("(Cari Hesap Bizden Alacaklı)");
    } else if (cikan > giren) {
        // The balance is never negative; the text tells the side. Giren 500 and Cikan 800 give 300
        // with the account as debtor.
        t.Bakiye = cikan - giren;
        t.BakiyeAck = QStringLiteral("(Cari Hesap Bize Borçlu)");
    }
}

void FasonfatfisTablosuTanimla(ormo::db::Schema& schema) {
    // The index on Fasonfatno serves the join in fasonSatirlari, which looks these rows up by
    // their invoice.
    schema.table(QStringLiteral("Fasonfatfis"))
        .integer(QStringLiteral("Fasonfatno"))
        .text(QStringLiteral("Fisno"), 10)
        .text(QStringLiteral("ModelKod"), 20)
        .text(QStringLiteral("Modeladi"), 50)
        .date(QStringLiteral("BasTarih"))
        .real(QStringLiteral("Fiyat"))
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("Tutar"))
        .index(QStringLiteral("Fasonfatno"), {QStringLiteral("Fasonfatno")});
}
