/*
 * Lists the accounts with appraisal files still to invoice, keeps the choice among one account's
 * files in a work table, and cancels an invoice. Fatsirano = 0 in Degertalep is the mark of a file
 * waiting for its invoice: the customer query and the filling of the work table test it, and
 * cancelling sets it again. FaturalanacakDosyalariDoldur comes first; the functions that switch
 * and sum the choice then work on its rows alone and leave Degertalep untouched.
 */
#include "appraisal/deger_fatura.h"

#include "accounts/cari_bakiye.h"
#include "invoicing/fatura_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"
#include "platform/db/transaction.h"

using ormo::db::Query;

namespace {

const QString kSecim = QStringLiteral("Degerfatsectmp");
constexpr int kSecimGenisligi = 15; // the place and number columns of the work table

} // namespace

QString DosyaDurumMetni(int Durum) {
    return Durum == DosyaSecili ? QStringLiteral("Seçilmiş") : QStringLiteral("Bırakılmış");
}

QString DegerFaturaMusteriSorgusu() {
    // The accounts in title order, each asked over the index of the files still to invoice
    // whether it has one, and summed for the rows shown alone: summed per account first, every
    // waiting file of the company was read at each opening. The test is a one-row subquery, not
    // EXISTS, so that no engine turns it into a read of every waiting file.
    return QStringLiteral(
        "SELECT c.Crsirano, c.Carikod, c.Unvan, (SELECT SUM(COALESCE(Ekshizbedel, 0)) FROM "
        "Degertalep WHERE Degertalep.Fatsirano = 0 AND Degertalep.Crsirano = c.Crsirano) AS "
        "Topdeger FROM Carikart c WHERE (SELECT 1 FROM Degertalep WHERE Degertalep.Fatsirano = 0 "
        "AND Degertalep.Crsirano = c.Crsirano LIMIT 1) = 1");
}

// Names columns through the alias c of DegerFaturaMusteriSorgusu, so it fits that query. Crsirano
// settles the order of accounts with the same title.
QString DegerFaturaMusteriSirasi() {
    return QStringLiteral("c.Unvan, c.Crsirano");
}

QString DegerFaturaListeSorgusu() {
    return QStringLiteral(
        "SELECT f.Sirano, f.Fbelgeno, f.Ftarih, f.Crsirano, c.Carikod, c.Unvan, f.Ftutar, "
        "f.Ftopmiktar, f.Fozelkod, f.Ftur, f.Degistir FROM Fatura f INNER JOIN Carikart c ON "
        "c.Crsirano = f.Crsirano WHERE f.Degistir = 4 AND f.Ftur = 6 ORDER BY c.Unvan, f.Sirano");
}

// Emptying and filling share one transaction, so a failure midway keeps the previous rows and not
// half a list. The file's own Sirano is stored as Raporsira; the Sirano the selection functions
// take is that of the work row.
void FaturalanacakDosyalariDoldur(ormo::db::Connection& c, int Crsirano) {
    const QString tablo = c.work(kSecim);
    ormo::db::Transaction t(c);
    c.exec(QStringLiteral("DELETE FROM ") + tablo);
    Query q(c, QStringLiteral("SELECT Sirano, Gontarih, Gayil, Gayilce, Gaypafta, Gayada, "
                              "Gayparsel, Raporno, Ekstasdeger, Ekshizbedel FROM Degertalep "
                              "WHERE Crsirano = :Crsirano AND Fatsirano = 0 ORDER BY Sirano"));
    q.bind(QStringLiteral("Crsirano"), Crsirano);
    const auto metin = [&q](const char* alan) {
        return q.asText(QString::fromLatin1(alan), kSecimGenisligi);
    };
    for (q.open(); !q.eof(); q.next()) {
        ormo::db::insertRow(
            c, tablo,
            {{QStringLiteral("Raporsira"), q.asInt(QStringLiteral("Sirano"))},
             {QStringLiteral("GonTarih"), q.asSerial(QStringLiteral("Gontarih"))},
             {QStringLiteral("Gayil"), metin("Gayil")},
             {QStringLiteral("Gayilce"), metin("Gayilce")},
             {QStringLiteral("Gaypafta"), metin("Gaypafta")},
             {QStringLiteral("Gayada"), metin("Gayada")},
             {QStringLiteral("Gayparsel"), metin("Gayparsel")},
             {QStringLiteral("Raporno"), metin("Raporno")},
             {QStringLiteral("Deger"), q.asDouble(QStringLiteral("Ekstasdeger"))},
             {QStringLiteral("Hizbedel"), q.asDouble(QStringLiteral("Ekshizbedel"))},
             {QStringLiteral("Durum"), DosyaSecili},
             {QStringLiteral("Durumack"), DosyaDurumMetni(DosyaSecili)}});
    }
    t.commit();
}

// Durum and its text are written by the same statement, so the two cannot drift apart.
void DosyaSecimDurumuYaz(ormo::db::Connection& c, int Sirano, int Durum) {
    QString sql = QStringLiteral("UPDATE ") + c.work(kSecim) +
                  QStringLiteral(" SET Durum = :Durum, Durumack = :Durumack");
    QVariantMap p = {{QStringLiteral("Durum"), Durum},
                     {QStringLiteral("Durumack"), DosyaDurumMetni(Durum)}};
    if (Sirano != 0) {
        sql += QStringLiteral(" WHERE Sirano = :Sirano");
        p.insert(QStringLiteral("Sirano"), Sirano);
    }
    c.exec(sql, p);
}

// Sirano has to be that of a row: 0 would reach DosyaSecimDurumuYaz, where it stands for the whole
// table. A number that matches no row reads as 0, and the update then changes nothing.
void DosyaSecimDegistir(ormo::db::Connection& c, int Sirano) {
    const int durum = c.scalar(QStringLiteral("SELECT Durum FROM ") + c.work(kSecim) +
                                   QStringLiteral(" WHERE Sirano = :Sirano"),
                               {{QStringLiteral("Sirano"), Sirano}})
                          .toInt();
    DosyaSecimDurumuYaz(c, Sirano, durum == DosyaSecili ? DosyaBirakili : DosyaSecili);
}

// An aggregate without GROUP BY yields one row even from an empty table, so there is no test for
// the end. With fees of 100, 250 and an empty one, and only the first chosen, Toplam is 350,
// Secilen 100 and Kalan 250. The 1 in the SQL is DosyaSecili and has to change with it.
DosyaToplamlari SecilenToplamHesapla(ormo::db::Connection& c) {
    Query q(c, QStringLiteral("SELECT SUM(COALESCE(Hizbedel, 0)) AS Toplam, SUM(CASE WHEN "
                              "Durum = 1 THEN COALESCE(Hizbedel, 0) ELSE 0 END) AS Secilen FROM ") +
                   c.work(kSecim));
    q.open();
    DosyaToplamlari t;
    t.Toplam = q.asDouble(QStringLiteral("Toplam"));
    t.Secilen = q.asDouble(QStringLiteral("Secilen"));
    t.Kalan = t.Toplam - t.Secilen;
    return t;
}

void DegerFaturaIptal(ormo::db::Connection& c, int Sirano) {
    if (Sirano == 0)
        return;
    ormo::db::runSave(c, [&] {
        // Read before the invoice is deleted, because its row is the only place here that tells
        // the account. It is 0 when there is no such invoice, and then no balance is recomputed.
        const int cari =
            c.scalar(QStringLiteral("SELECT Crsirano FROM Fatura WHERE Sirano = :Sirano"),
                     {{QStringLiteral("Sirano"), Sirano}})
                .toInt();
        // The invoice goes first: should its removal fail, the files stay billed by it.
        FaturaKayitServisi(c).FaturaBelgesiSil(Sirano);
        // Files are found by their link to the invoice and not through the work table, which may
        // hold another customer's choice by now.
        c.exec(QStringLiteral("UPDATE Degertalep SET Fatsirano = 0 WHERE Fatsirano = :Sirano"),
               {{QStringLiteral("Sirano"), Sirano}});
        if (cari != 0) {
            Query q(c);
            CariBakiyeHesapla(q, cari);
        }
    });
}
