/*
 * Holds a cheque slip under edit in two work tables, one for the cheques ticked for picking and
 * one for the slip's lines. Ticks are toggled from the portfolio and then copied into the lines as
 * new ones, while lines that already exist are loaded in bulk. The Durum of a line carries its
 * state: 1 added during the edit, 2 loaded, 9 a loaded line taken out. Removal, the check for
 * usable lines and the totals all depend on that state, so code that writes lines must keep it
 * right.
 */
#include "cheques/bordro_calisma.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"

using ormo::db::Connection;
using ormo::db::Query;

namespace {

const QString kSatirlar = QStringLiteral("DCekbordro");
const QString kSecim = QStringLiteral("DCeksec");

// The portfolio's received cheques with their status name and their account.
const QString kAdaylar =
    QStringLiteral(" INNER JOIN Cekdurtip ON Cek.Ctur = Cekdurtip.Cektip AND Cek.Cdurum = "
                   "Cekdurtip.Cekdurtip INNER JOIN Carikart ON Cek.Ccrsirano = Carikart.Crsirano");
const QString kPortfoyde = QStringLiteral(" WHERE Cek.Ctur IN (2, 4) AND Cek.Cdurum = 0");

// The line columns the work table shares with Borsatir.
ormo::db::RowValues satirDegerleri(const BordroSatiri& s) {
    // Borsatsira carries the Borsatir key. The work row's own Sirano is left out, so an update
    // through these values cannot change the key it is found by.
    const BorsatirKaydi& r = s.Satir;
    return {
        {QStringLiteral("Borsatsira"), r.Sirano},   {QStringLiteral("Satirno"), r.Satirno},
        {QStringLiteral("Vade"), r.Vade},           {QStringLiteral("Bnsirano"), r.Bnsirano},
        {QStringLiteral("Bankakod"), r.Bankakod},   {QStringLiteral("Sube"), r.Sube},
        {QStringLiteral("Hesapno"), r.Hesapno},     {QStringLiteral("Crsirano"), r.Crsirano},
        {QStringLiteral("Cekno"), r.Cekno},         {QStringLiteral("Tutar"), r.Tutar},
        {QStringLiteral("Cekdurum"), s.Cekdurum},   {QStringLiteral("Asilsahibi"), r.Asilsahibi},
        {QStringLiteral("Aciklama"), r.Aciklama},   {QStringLiteral("Belgeno"), r.Belgeno},
        {QStringLiteral("Ceksirano"), r.Ceksirano}, {QStringLiteral("Cektip"), r.Cektip},
        {QStringLiteral("Cdovsira"), r.Cdovsira},   {QStringLiteral("Cdovkur"), r.Cdovkur},
        {QStringLiteral("Cdoviz"), r.Cdoviz},       {QStringLiteral("Cekciro"), r.Cekciro},
        {QStringLiteral("Durum"), s.Durum}};
}

// Reads back the columns that satirDegerleri writes, so a column added to one belongs in the
// other. The query must already stand on a row. Satir.Sirano receives Borsatsira, not the key of
// the work row.
BordroSatiri satirOku(const Query& q) {
    BordroSatiri s;
    BorsatirKaydi& r = s.Satir;
    r.Sirano = q.asInt(QStringLiteral("Borsatsira"));
    r.Satirno = q.asInt(QStringLiteral("Satirno"));
    r.Vade = q.asDate(QStringLiteral("Vade"));
    r.Bnsirano = q.asInt(QStringLiteral("Bnsirano"));
    r.Bankakod = q.asText(QStringLiteral("Bankakod"), 15);
    r.Sube = q.asText(QStringLiteral("Sube"), 20);
    r.Hesapno = q.asText(QStringLiteral("Hesapno"), 20);
    r.Crsirano = q.asInt(QStringLiteral("Crsirano"));
    r.Cekno = q.asText(QStringLiteral("Cekno"), 20);
    r.Tutar = q.asDouble(QStringLiteral("Tutar"));
    r.Asilsahibi = q.asText(QStringLiteral("Asilsahibi"), 40);
    r.Aciklama = q.asText(QStringLiteral("Aciklama"), 40);
    r.Belgeno = q.asText(QStringLiteral("Belgeno"), 10);
    r.Ceksirano = q.asInt(QStringLiteral("Ceksirano"));
    r.Cektip = q.asInt(QStringLiteral("Cektip"));
    r.Cdovsira = q.asInt(QStringLiteral("Cdovsira"));
    r.Cdovkur = q.asDouble(QStringLiteral("Cdovkur"));
    r.Cdoviz = q.asDouble(QStringLiteral("Cdoviz"));
    // Anything but 1 is read as 0.
    r.Cekciro = q.asInt(QStringLiteral("Cekciro")) == 1 ? 1 : 0;
    s.Cekdurum = q.asInt(QStringLiteral("Cekdurum"));
    s.Durum = q.asInt(QStringLiteral("Durum"));
    return s;
}

// MAX over an empty table is null, which toInt turns into 0, so the first line gets 1. Lines
// marked 9 still count: with 1, 2 and a removed 3, the next is 4.
int sonrakiSatirno(Connection& c) {
    return c.scalar(QStringLiteral("SELECT MAX(Satirno) FROM ") + c.work(kSatirlar)).toInt() + 1;
}

} // namespace

QString CekSecimIsareti() {
    return QString(QChar(0x2713));
}

// The left join keeps unticked cheques in the list, with null in the selection columns. The caller
// has to bind Degerler, which stays empty when no account is asked for.
CekSecimSorgusu CekSecimAdaylari(Connection& c, int Carisirano, bool Acik, const QString& Dizin) {
    CekSecimSorgusu s;
    s.Secim = QStringLiteral("SELECT Cek.Csirano, Cek.Cvade, Cek.CBanka, Cek.Csube, Cek.Chesapno, "
                             "Cek.Ccekno, Cek.Ctutar, Carikart.Carikod, Carikart.Unvan, "
                             "Cekdurtip.Tipprompt, s.Secim, s.Secmetin, s.Asilsahibi, "
                             "s.Aciklama FROM Cek") +
              (Dizin.isEmpty() ? QString() : c.dialect().pageOverIndex(Dizin)) + kAdaylar +
              QStringLiteral(" LEFT JOIN ") + c.work(kSecim) +
              QStringLiteral(" s ON s.Ceksirano = Cek.Csirano") + kPortfoyde;
    if (Carisirano != 0) {
        s.Secim += QStringLiteral(" AND Cek.Ccrsirano = :Cari");
        s.Degerler.insert(QStringLiteral("Cari"), Carisirano);
    }
    // Hides cheques that already stand on a line of the slip. A line marked 9 does not count, so a
    // cheque taken off the slip is offered again.
    if (Acik)
        s.Secim += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + c.work(kSatirlar) +
                   QStringLiteral(" b WHERE b.Ceksirano = Cek.Csirano AND b.Durum <> 9)");
    return s;
}

void CekSecimiBosalt(Connection& c) {
    c.exec(c.dialect().emptyTable(c.work(kSecim), true));
}

// Toggles one cheque: a ticked one loses its row, an unticked one gets a row copied from Cek. The
// test and the write share one transaction. The inner joins mean that a cheque without a matching
// status type or account adds nothing.
void CekSecimiDegistir(Connection& c, int Ceksirano) {
    const QString tablo = c.work(kSecim);
    const QVariantMap cek{{QStringLiteral("S"), Ceksirano}};
    ormo::db::Transaction t(c);
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo +
                     QStringLiteral(" WHERE Ceksirano = :S"),
                 cek)
            .toInt() > 0) {
        c.exec(QStringLiteral("DELETE FROM ") + tablo + QStringLiteral(" WHERE Ceksirano = :S"),
               cek);
    } else {
        // In this table Durum takes the status name, cut to 20 characters, and Cekdurum the status
        // number. The 1, 2 and 9 states belong to the Durum of the lines table only.
        QVariantMap p = cek;
        p.insert(QStringLiteral("Isaret"), CekSecimIsareti());
        c.exec(QStringLiteral("INSERT INTO ") + tablo +
                   QStringLiteral(
                       " (Vade, Bankakod, Sube, Hesapno, Cekno, Tutar, Ceksirano, Cekdurum, "
                       "Carisirano, Carihesap, Cariunvan, Ctur, Cdovsira, Cdovkur, Cdoviz, Durum, "
                       "Secmetin, Secim) SELECT Cek.Cvade, Cek.CBanka, Cek.Csube, Cek.Chesapno, "
                       "Cek.Ccekno, Cek.Ctutar, Cek.Csirano, Cek.Cdurum, Cek.Ccrsirano, "
                       "Carikart.Carikod, SUBSTR(Carikart.Unvan, 1, 40), Cek.Ctur, Cek.Cdovsira, "
                       "Cek.Cdovkur, Cek.Cdoviz, SUBSTR(Cekdurtip.Tipprompt, 1, 20), :Isaret, 1") +
                   QStringLiteral(" FROM Cek") + kAdaylar +
                   QStringLiteral(" WHERE Cek.Csirano = :S"),
               p);
    }
    t.commit();
}

// The average due date is a plain mean that ignores amounts, unlike the weighted one in
// BordroToplamHesapla: 100 due on day 10 and 300 due on day 30 give day 20 here.
CekSecimToplami CekSecimToplamlari(Connection& c) {
    Query q(c, QStringLiteral("SELECT SUM(Tutar) AS Toplam, AVG(Vade) AS Ortalama, COUNT(*) AS "
                              "Adet FROM ") +
                   c.work(kSecim) + QStringLiteral(" WHERE Secim = 1"));
    q.open();
    CekSecimToplami t;
    t.Adet = q.asInt(QStringLiteral("Adet"));
    // Without ticked rows SUM and AVG are null, so the result keeps its defaults.
    if (t.Adet != 0) {
        t.Tutar = q.asDouble(QStringLiteral("Toplam"));
        t.Ortvade = q.asDate(QStringLiteral("Ortalama"));
    }
    return t;
}

void BordroSatirlariniBosalt(Connection& c) {
    c.exec(QStringLiteral("DELETE FROM ") + c.work(kSatirlar));
}

// Adds to whatever the table holds, so BordroSatirlariniBosalt has to come first when a slip is
// loaded afresh. Line numbers are kept as given, and Oldtutar remembers the amount as loaded.
void BordroSatirlariniYaz(Connection& c, const std::vector<BordroSatiri>& Satirlar) {
    ormo::db::Transaction t(c);
    for (BordroSatiri s : Satirlar) {
        s.Durum = 2;
        ormo::db::RowValues v = satirDegerleri(s);
        v.emplace_back(QStringLiteral("Oldtutar"), s.Satir.Tutar);
        ormo::db::insertRow(c, c.work(kSatirlar), v);
    }
    t.commit();
}

// Sirano is the key of the work row, with 0 meaning a new line. A new line gets the next number,
// state 1 and an Oldtutar of 0, whatever number or state the caller passed.
void BordroSatiriYaz(Connection& c, int Sirano, const BordroSatiri& Satir) {
    BordroSatiri s = Satir;
    if (Sirano == 0) {
        s.Satir.Satirno = sonrakiSatirno(c);
        s.Durum = 1;
        ormo::db::RowValues v = satirDegerleri(s);
        v.emplace_back(QStringLiteral("Oldtutar"), 0.0);
        ormo::db::insertRow(c, c.work(kSatirlar), v);
        return;
    }
    // The number, the Borsatir key and the state come from the row as it stands, so an edited line
    // with state 2 stays 2. Oldtutar is not among the updated columns and keeps the amount first
    // written.
    const BordroSatiri eski = BordroSatiriOku(c, Sirano);
    s.Satir.Satirno = eski.Satir.Satirno;
    s.Satir.Sirano = eski.Satir.Sirano;
    s.Durum = eski.Durum;
    ormo::db::updateRows(c, c.work(kSatirlar), satirDegerleri(s), QStringLiteral("Sirano"), Sirano);
}

// Gives a default line when the key is not found.
BordroSatiri BordroSatiriOku(Connection& c, int Sirano) {
    Query q(c, QStringLiteral("SELECT * FROM ") + c.work(kSatirlar) +
                   QStringLiteral(" WHERE Sirano = :S"));
    q.bind(QStringLiteral("S"), Sirano);
    q.open();
    return q.eof() ? BordroSatiri{} : satirOku(q);
}

// Turns the ticked cheques into new lines, numbered in order of due date. The ticks themselves
// stay until CekSecimiBosalt removes them.
void SecilenCekleriAktar(Connection& c) {
    std::vector<BordroSatiri> l;
    {
        Query q(c, QStringLiteral("SELECT * FROM ") + c.work(kSecim) +
                       QStringLiteral(" WHERE Secim = 1 ORDER BY Vade, Ceksirano, Sirano"));
        for (q.open(); !q.eof(); q.next()) {
            BordroSatiri s;
            BorsatirKaydi& r = s.Satir;
            r.Vade = q.asDate(QStringLiteral("Vade"));
            r.Crsirano = q.asInt(QStringLiteral("Carisirano"));
            r.Bankakod = q.asText(QStringLiteral("Bankakod"), 15);
            r.Sube = q.asText(QStringLiteral("Sube"), 20);
            r.Hesapno = q.asText(QStringLiteral("Hesapno"), 20);
            r.Cekno = q.asText(QStringLiteral("Cekno"), 20);
            r.Tutar = q.asDouble(QStringLiteral("Tutar"));
            r.Asilsahibi = q.asText(QStringLiteral("Asilsahibi"), 40);
            r.Belgeno = q.asText(QStringLiteral("Belgeno"), 10);
            r.Aciklama = q.asText(QStringLiteral("Aciklama"), 40);
            r.Ceksirano = q.asInt(QStringLiteral("Ceksirano"));
            r.Cektip = q.asInt(QStringLiteral("Ctur"));
            r.Cdovsira = q.asInt(QStringLiteral("Cdovsira"));
            r.Cdovkur = q.asDouble(QStringLiteral("Cdovkur"));
            r.Cdoviz = q.asDouble(QStringLiteral("Cdoviz"));
            // A line made from a picked cheque is always flagged 1 here, since the selection table
            // is not asked for this value.
            r.Cekciro = 1;
            s.Cekdurum = q.asInt(QStringLiteral("Cekdurum"));
            l.push_back(s);
        }
    }
    // One transaction covers all the lines, so the commit is reached only after every picked
    // cheque has been written.
    ormo::db::Transaction t(c);
    for (const BordroSatiri& s : l)
        BordroSatiriYaz(c, 0, s);
    t.commit();
}

// A line added during this edit is simply deleted. Any other is kept and marked 9, so its Borsatir
// key remains available to whoever reads the lines.
void BordroSatiriCikar(Connection& c, int Sirano) {
    if (BordroSatiriOku(c, Sirano).Durum == 1)
        ormo::db::deleteRows(c, c.work(kSatirlar), QStringLiteral("Sirano"), Sirano);
    else
        ormo::db::updateRows(c, c.work(kSatirlar), {{QStringLiteral("Durum"), 9}},
                             QStringLiteral("Sirano"), Sirano);
}

// Lines marked 9 are returned too, so callers must look at Durum before treating a line as part of
// the slip.
std::vector<BordroSatiri> BordroSatirlari(Connection& c) {
    std::vector<BordroSatiri> l;
    Query q(c, QStringLiteral("SELECT * FROM ") + c.work(kSatirlar) +
                   QStringLiteral(" ORDER BY Satirno, Sirano"));
    for (q.open(); !q.eof(); q.next())
        l.push_back(satirOku(q));
    return l;
}

// Uses the same condition as BordroToplamHesapla: a line with amount 0 or state 9 does not count.
bool BordroSatiriVar(Connection& c) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + c.work(kSatirlar) +
                    QStringLiteral(" WHERE Tutar <> 0 AND Durum <> 9"))
               .toInt() > 0;
}

// Weights the days from Bugun to each due date by the amount: 100 due in 10 days and 300 due in 30
// give (1000 + 9000) / 400 = 25. Due dates before Bugun pull the result down and can make it
// negative.
BordroToplami BordroToplamHesapla(Connection& c, const QDate& Bugun) {
    Query q(c, QStringLiteral("SELECT SUM(Tutar) AS CekTutar, SUM(Tutar * (Vade - :Bugun)) AS "
                              "OrtalamaVade, COUNT(*) AS Ceksayisi FROM ") +
                   c.work(kSatirlar) + QStringLiteral(" WHERE Tutar <> 0 AND Durum <> 9"));
    q.bindDate(QStringLiteral("Bugun"), Bugun);
    q.open();
    BordroToplami t;
    t.Adet = q.asInt(QStringLiteral("Ceksayisi"));
    if (t.Adet != 0) {
        t.Tutar = q.asDouble(QStringLiteral("CekTutar"));
        // Amounts of opposite sign can add up to 0 though lines exist, hence the test before
        // dividing.
        t.Gun = t.Tutar != 0 ? q.asDouble(QStringLiteral("OrtalamaVade")) / t.Tutar : 0;
    }
    return t;
}
