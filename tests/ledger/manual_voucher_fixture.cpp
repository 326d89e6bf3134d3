/*
 * Builds the company the voucher tests run on, then gives them short calls to fill, save and read
 * back a voucher. The helpers share one entry object, whose draft is kept in the work table
 * DMuhfis, so a draft must be loaded before lines are added; fis does that itself. Lines go into
 * the draft, pass the checks, and reach Fissat only through the save. Draft and stored lines are
 * read back as plain strings that a test can compare whole.
 */
#include "manual_voucher_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "workdb/work_tables.h"

void ManualVoucher::SetUp() {
    PostingTest::SetUp();
    // A skip or fatal failure in the base set-up only returns from that function, so it has to be
    // tested here before the database is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    ormo::db::Schema w;
    MuhasebeCalismaTablolariTanimla(w);
    createTables(w, {"Dmizan"}, true);
    for (const char* kod : {"100", "100.01", "100.01.001", "100.01.002", "102", "120.02"})
        account(QString::fromLatin1(kod));
    db().exec(QStringLiteral("UPDATE Hesplan SET IlgiliKdvhesap = '391.18' WHERE Hesapkod = "
                             "'600.01'"));
    db().exec(QStringLiteral("UPDATE Hesplan SET IlgiliKdvhesap = '191.18' WHERE Hesapkod = "
                             "'153.01'"));
    db().exec(QStringLiteral("UPDATE Hesplan SET Kdvoran = 18 WHERE Hesapkod IN ('391.18', "
                             "'191.18')"));
    g_ = std::make_unique<MuhFisGirisi>(db());
}

FisHesabi ManualVoucher::hesap(const QString& kod) {
    ormo::db::Query q(db());
    return *HesapKoduBul(q, kod);
}

int ManualVoucher::satir(const char* kod, double Borc, double Alacak) {
    const int dm = g_->SonaSatirEkle();
    // The account goes on before the amounts, because applying an account after a payment line can
    // itself add VAT lines and fill in amounts.
    if (kod)
        g_->HesapAta(dm, hesap(QString::fromLatin1(kod)));
    g_->TutarYaz(dm, QStringLiteral("Borc"), Borc);
    g_->TutarYaz(dm, QStringLiteral("Alacak"), Alacak);
    return dm;
}

QStringList ManualVoucher::taslak() {
    QStringList r;
    ormo::db::Query q(db(), QStringLiteral("SELECT Hesapkod, Borc, Alacak FROM ") +
                                db().work(QStringLiteral("DMuhfis")) +
                                QStringLiteral(" WHERE Hesapfadr <> 0 ORDER BY Satirno"));
    for (q.open(); !q.eof(); q.next())
        r << q.asText(QStringLiteral("Hesapkod")) + u' ' + q.asText(QStringLiteral("Borc")) + u' ' +
                 q.asText(QStringLiteral("Alacak"));
    return r;
}

QStringList ManualVoucher::kayitli(int v) {
    QStringList r;
    ormo::db::Query q(db(), QStringLiteral("SELECT Hesplan.Hesapkod, Fissat.Borc, Fissat.Alacak, "
                                           "Fissat.Tur, Fissat.Tarih FROM Fissat INNER JOIN "
                                           "Hesplan ON Hesplan.Sirano = Fissat.Hessirano WHERE "
                                           "Fhsirano = :V ORDER BY Fissat.Satirno"));
    q.bind(QStringLiteral("V"), v);
    for (q.open(); !q.eof(); q.next())
        r << QStringList{q.asText(QStringLiteral("Hesapkod")), q.asText(QStringLiteral("Borc")),
                         q.asText(QStringLiteral("Alacak")), q.asText(QStringLiteral("Tur")),
                         q.asDate(QStringLiteral("Tarih")).toString(Qt::ISODate)}
                 .join(u' ');
    return r;
}

MuhFisBasligi ManualVoucher::baslik(const QString& No, const QDate& Tarih) {
    MuhFisBasligi b;
    b.Fisno = b.Yevmiyeno = No;
    b.Tarih = Tarih;
    return b;
}

// The header is taken by value, so the caller's copy stays unchanged. A refused check returns 0
// before FisKaydet is reached.
int ManualVoucher::kaydet(MuhFisBasligi b, int Mod, int Sirano) {
    int hatali = 0;
    if (g_->FisKontrol(b, Mod, Sirano, hatali) != 0)
        return 0;
    return g_->FisKaydet(b, Mod, Sirano);
}

int ManualVoucher::fis(const QString& No, const QDate& Tarih, const char* BorcKod,
                       const char* AlacakKod, double Tutar, int Tur) {
    MuhFisBasligi b;
    g_->FisiYukle(1, 0, b);
    g_->FisTuruAyarla(Tur);
    // A cash, customer or supplier account comes second: no VAT lines follow it.
    const QString borc = QString::fromLatin1(BorcKod);
    // Debit 100.01.001 and credit 600.01 are thus stored with the 600.01 line first, which tests
    // deleting the first line rely on.
    if (borc.startsWith(QLatin1String("100")) || borc.startsWith(QLatin1String("120")) ||
        borc.startsWith(QLatin1String("320"))) {
        satir(AlacakKod, 0, Tutar);
        satir(BorcKod, Tutar, 0);
    } else {
        satir(BorcKod, Tutar, 0);
        satir(AlacakKod, 0, Tutar);
    }
    return kaydet(baslik(No, Tarih));
}
