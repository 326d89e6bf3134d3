/*
 * Sets up a company whose documents can be posted a page at a time, and gives short ways to write
 * documents and read the outcome. The writers insert invoices and movements on the day the filter
 * f_ selects; posting gathers them into work tables, which secim() reads. fisSatirlari() and
 * isaret() then look at the stored voucher and at the marks on its documents.
 */
#include "bulk_posting_fixture.h"

#include "accounts/account_tables.h"
#include "cashbank/bank_tables.h"
#include "cheques/cheque_tables.h"
#include "invoicing/invoice_tables.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "workdb/work_tables.h"

void BulkPosting::SetUp() {
    DocumentPostingTest::SetUp();
    // The base SetUp may have skipped or failed, and that does not stop this function by itself.
    if (IsSkipped() || HasFatalFailure())
        return;
    ormo::db::Schema s;
    CekTablolariTanimla(s);
    FaturaTablolariTanimla(s);
    CariTablolariTanimla(s);
    BankaTablolariTanimla(s);
    createTables(s, {"Cek", "Cekdurum", "Fattip", "Chartip", "Bhartip"});
    // The selection tables sit in a schema of their own, because they are created as work tables
    // and later reached through db().work().
    ormo::db::Schema w;
    MuhasebeCalismaTablolariTanimla(w);
    createTables(
        w, {"DMuhfis2", "Dmuhfatsec", "Dmuhfatsatsec", "Dmuhcarisec", "Dmuhbansec", "Dmuhcekhsec"},
        true);
    for (const char* kod : {"101.01", "103.01"}) {
        const QString k = QString::fromLatin1(kod);
        if (accountOf(k.left(3)) == 0)
            account(k.left(3));
        account(k);
    }
    db().exec(QStringLiteral("UPDATE Params SET Portcekhes = '101.01'"));
    // Start and end on one day, so the filter covers 19.03.2026 alone until a test widens it.
    f_.Bastar = f_.Bittar = kTopluGun;
}

void BulkPosting::fatura(int Sirano, int Ftur, int Cari) {
    invoice(Sirano, Ftur, {{100, 18}});
    // Sets the totals to match the single line: 100.00 at 18 percent gives 18.00 VAT, thus 118.00
    // for the account. Discounts are zeroed, so no discount line arises.
    db().exec(QStringLiteral("UPDATE Fatura SET Fkdvor1 = 18, Fkdvmik1 = 18, Crsirano = :C, "
                             "Faratoplam = 100, Ffatgisktop = 0, Fsonisktop = 0, Fotvtop = 0 "
                             "WHERE Sirano = :S"),
              {{QStringLiteral("C"), Cari}, {QStringLiteral("S"), Sirano}});
}

void BulkPosting::cariHareket(int Kod, int Islem, int Tur, double Miktar) {
    row("Carihar", {{"Cariharkod", Kod},
                    {"Crsirano", 1},
                    {"Islem", Islem},
                    {"Tur", Tur},
                    {"Tarih", 46100},
                    {"Carifisno", QStringLiteral("T%1").arg(Kod)},
                    {"Aciklama", "Tahsilat"},
                    {"Miktar", Miktar},
                    {"Kasasira", 1},
                    {"Muhasebe", ""},
                    {"Muhfisno", 0}});
}

QStringList BulkPosting::secim(const char* Tablo, const char* Anahtar) {
    QStringList r;
    // A table name cannot be bound as a parameter, so it is joined into the text.
    ormo::db::Query q(db(), QStringLiteral("SELECT * FROM ") +
                                db().work(QString::fromLatin1(Tablo)) +
                                QStringLiteral(" ORDER BY Sirano"));
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1 %2 %3 %4")
                 .arg(q.asText(QString::fromLatin1(Anahtar)), q.asText(QStringLiteral("Hesapkod")),
                      q.asText(QStringLiteral("Borc")), q.asText(QStringLiteral("Alacak")));
    return r;
}

QStringList BulkPosting::fisSatirlari(int v) {
    QStringList r;
    // The inner join drops a line whose account is not in the plan, so such a line shows as a
    // missing row.
    ormo::db::Query q(db(), QStringLiteral("SELECT s.Satirno, h.Hesapkod, s.Borc, s.Alacak, "
                                           "s.Aciklama FROM Fissat s INNER JOIN Hesplan h ON "
                                           "h.Sirano = s.Hessirano WHERE s.Fhsirano = :V ORDER "
                                           "BY s.Satirno"));
    q.bind(QStringLiteral("V"), v);
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(q.asText(QStringLiteral("Satirno")), q.asText(QStringLiteral("Hesapkod")),
                      q.asText(QStringLiteral("Borc")), q.asText(QStringLiteral("Alacak")),
                      q.asText(QStringLiteral("Aciklama")));
    return r;
}

QString BulkPosting::isaret(const char* Tablo, const char* Anahtar, int Sirano) {
    // The first arg() fills both names at once and the second the number. A document on voucher 5
    // gives "M/5", and one with an empty mark and number 0 gives "/0".
    const QString k = QStringLiteral(" FROM %1 WHERE %2 = %3")
                          .arg(QString::fromLatin1(Tablo), QString::fromLatin1(Anahtar))
                          .arg(Sirano);
    return scalar(QStringLiteral("SELECT Muhasebe") + k).toString() + u'/' +
           scalar(QStringLiteral("SELECT Muhfisno") + k).toString();
}
