/*
 * Builds the accounting data the posting tests run on and turns a voucher draft into text they can
 * compare. SetUp runs first and leaves the accounts, cards, VAT rates and parameters in place;
 * invoice then adds documents that refer to those rows by fixed keys. Lastly, draft has the
 * posting service fill its draft from such an invoice and prints the lines.
 */
#include "posting_fixture.h"

#include "accounts/account_tables.h"
#include "invoicing/invoice_tables.h"
#include "ledger/hesplan_table.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/util/numbers_text_dates.h"
#include "workdb/work_tables.h"

void PostingTest::SetUp() {
    ChartTest::SetUp();
    // The base set-up may skip or fail the test, and a return from it does not stop this function,
    // so the state is checked before tables are made.
    if (IsSkipped() || HasFatalFailure())
        return;
    ormo::db::Schema s;
    FaturaTablolariTanimla(s);
    CariTablolariTanimla(s);
    HesplanTablosuTanimla(s);
    MuhasebeFisTablolariTanimla(s);
    createTables(s, {"Fatura", "Fatsatir", "Fatgumruk", "Carikart", "Kdvtan", "Muhfistip"});
    db().attachWork(company_->workLocation());
    ormo::db::Schema w;
    MuhasebeCalismaTablolariTanimla(w);
    createTables(w, {"DMuhfis"}, true);
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    for (const char* kod : {"120.01", "320.01", "391.08", "391.18", "191.18", "600.01", "610.01",
                            "611.01", "153.01", "770.01"}) {
        const QString k = QString::fromLatin1(kod);
        // The three-digit parent is created before its sub-account, and once: 391.08 creates 391,
        // and 391.18 finds it there.
        if (accountOf(k.left(3)) == 0)
            account(k.left(3));
        account(k);
    }
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Muhalkod, Muhsatkod) "
                             "VALUES (1, 'C1', 'Ormo Ltd', '320.01', '120.01')"));
    // Muhsatiade stays empty on purpose: a sales return then finds no account for its goods line.
    db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Muhalkod, "
                             "Muhsatkod, Muhaliade, Muhsatiade) VALUES (1, 'S1', 'S1', '153.01', "
                             "'600.01', '153.01', '')"));
    db().exec(QStringLiteral("INSERT INTO Kdvtan (Kdvor, Kdvind, Kdvhesp, Kdvindiade, Kdvhesiade) "
                             "VALUES (18, '191.18', '391.18', '391.18', '191.18'), (8, '', "
                             "'391.08', '', '')"));
    // Leaves Params with a single row. Fnohane 6 pads voucher number 42 to 000042, while Fyevhane
    // 0 leaves a journal number as plain 1.
    db().exec(QStringLiteral("DELETE FROM Params"));
    db().exec(QStringLiteral("INSERT INTO Params (Fatiskmuhhes, Fnohane, Fyevhane) VALUES "
                             "('611.01', 6, 0)"));
}

int PostingTest::accountOf(const QString& code) {
    return count(QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod = '") + code +
                 QStringLiteral("'"));
}

void PostingTest::invoice(int Sirano, int Ftur, std::initializer_list<Line> Lines,
                          double Sonisktop) {
    // The lines go in first because the header needs their sums. VAT is rounded per line and the
    // discount lowers only the total: net 100 at 18 with discount 10 gives 100 + 18 - 10 = 108.
    double ara = 0, kdv = 0;
    int no = 0;
    for (const Line& l : Lines) {
        db().exec(QStringLiteral("INSERT INTO Fatsatir (Ffatsirano, FsSatirno, FsStsirano, "
                                 "FsMiktar, FsAratutar, Fsisktop, Fsotvtutar, FsKdvoran) VALUES "
                                 "(:F, :N, 1, :M, :A, 0, 0, :K)"),
                  {{QStringLiteral("F"), Sirano},
                   {QStringLiteral("N"), ++no},
                   {QStringLiteral("M"), l.Miktar},
                   {QStringLiteral("A"), l.Aratutar},
                   {QStringLiteral("K"), l.Kdvoran}});
        ara += l.Aratutar;
        kdv += Yuvarla(2, l.Aratutar * l.Kdvoran / 100);
    }
    db().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Fbelgeno, Ftarih, Ftur, Crsirano, "
                             "Fkdvoran, Fkdvtop, Fsonisktop, Ftevkiftut, Ftutar, Muhasebe, "
                             "Muhfisno) VALUES (:S, :B, 46100, :T, 1, 18, :K, :I, 0, :U, '', 0)"),
              {{QStringLiteral("S"), Sirano},
               {QStringLiteral("B"), QStringLiteral("F-%1").arg(Sirano)},
               {QStringLiteral("T"), Ftur},
               {QStringLiteral("K"), kdv},
               {QStringLiteral("I"), Sonisktop},
               {QStringLiteral("U"), ara + kdv - Sonisktop}});
}

QStringList PostingTest::draft(MuhFisServisi& s, MuhFisIstegi& i, MuhFisBasligi& b) {
    // The result of Doldur is not checked here; a request that yields no lines comes back as an
    // empty list.
    s.Doldur(i, b);
    QStringList r;
    // A line with a debit prints as B with that amount, any other as A with its credit, so a line
    // carrying both would show its debit alone.
    for (const TaslakSatir& l : s.Taslak().Satirlar())
        r << QStringLiteral("%1 %2 %3 %4")
                 .arg(l.Hesapkod, l.Borc != 0 ? QStringLiteral("B") : QStringLiteral("A"))
                 .arg(l.Borc != 0 ? l.Borc : l.Alacak)
                 .arg(l.Miktar);
    return r;
}
