/*
 * Extends the manual voucher company with the tables the voucher list works on and writes vouchers
 * by direct SQL, past the program's own save. Header and lines are inserted separately and tied
 * only by the header's key, so a test can make their totals and counts disagree or leave either
 * one out. The reader at the end turns the faulty-voucher work table into strings; it only reads,
 * so the search that fills the table has to run first.
 */
#include "voucher_list_fixture.h"

#include "ledger/hesplan_table.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "workdb/work_tables.h"

void VoucherList::SetUp() {
    ManualVoucher::SetUp();
    // A return from the base set-up ends only that function, so a skip or fatal failure there has
    // to be looked for again before the database is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    ormo::db::Schema s;
    MuhasebeFisTablolariTanimla(s);
    createTables(s, {"Silfhead", "Silfissat"});
    ormo::db::Schema w;
    MuhasebeCalismaTablolariTanimla(w);
    DepoUretimCalismaTablolariTanimla(w);
    createTables(w, {"DMuhhatalifis", "Dsayim"}, true);
}

void VoucherList::header(int Sirano, double Borc, double Alacak, int Satirsay, int Tur,
                         const QDate& Tarih) {
    ormo::db::Query q(db(), QStringLiteral("INSERT INTO Fishead (Sirano, Fisno, Yevmiyeno, Tur, "
                                           "Tarih, Borc, Alacak, Satirsay) VALUES (:S, :N, :N2, "
                                           ":T, :Tarih, :B, :A, :Say)"));
    // Key 7 gives H0007; distinct keys thus get distinct voucher and journal numbers.
    const QString no = QStringLiteral("H%1").arg(Sirano, 4, 10, QLatin1Char('0'));
    q.bind(QStringLiteral("S"), Sirano)
        .bind(QStringLiteral("N"), no)
        .bind(QStringLiteral("N2"), no)
        .bind(QStringLiteral("T"), Tur)
        .bind(QStringLiteral("B"), Borc)
        .bind(QStringLiteral("A"), Alacak)
        .bind(QStringLiteral("Say"), Satirsay);
    q.bindDate(QStringLiteral("Tarih"), Tarih);
    q.execSql();
}

void VoucherList::stored(int Fhsirano, const char* Kod, double Borc, double Alacak) {
    // Each line is numbered 1, so lines of one voucher cannot be told apart by Satirno.
    db().exec(QStringLiteral("INSERT INTO Fissat (Fhsirano, Tur, Satirno, Hessirano, Borc, "
                             "Alacak, Mikborc, Mikalac) VALUES (:F, 1, 1, :H, :B, :A, 0, 0)"),
              {{QStringLiteral("F"), Fhsirano},
               {QStringLiteral("H"), accountOf(QString::fromLatin1(Kod))},
               {QStringLiteral("B"), Borc},
               {QStringLiteral("A"), Alacak}});
}

QStringList VoucherList::faulty() {
    QStringList r;
    ormo::db::Query q(db(), QStringLiteral("SELECT * FROM ") +
                                db().work(QStringLiteral("DMuhhatalifis")) +
                                QStringLiteral(" ORDER BY Tarih, Fissira"));
    // Amounts are formatted with at most six significant digits: 100.01 and 100 come out as
    // written, 12345.67 would become 12345.7.
    for (q.open(); !q.eof(); q.next())
        r << QStringLiteral("%1 %2 %3 %4 / %5 %6 %7")
                 .arg(q.asInt(QStringLiteral("Fissira")))
                 .arg(q.asDouble(QStringLiteral("Borc")))
                 .arg(q.asDouble(QStringLiteral("Alacak")))
                 .arg(q.asInt(QStringLiteral("Satirsay")))
                 .arg(q.asDouble(QStringLiteral("FissBorc")))
                 .arg(q.asDouble(QStringLiteral("FissAlacak")))
                 .arg(q.asInt(QStringLiteral("FissSatirsay")));
    return r;
}
