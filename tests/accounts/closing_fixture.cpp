/*
 * Prepares the database for tests of closing invoices against payments and offers short ways to
 * seed it. Setup attaches the work database to the connection and creates the open invoice tables
 * there, after the base fixture has made the connection. The helpers then insert invoices and
 * closing records with consistent values and read single values back as text.
 */
#include "closing_fixture.h"

#include "accounts/closing_meeting_transfer_records.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "workdb/work_tables.h"

void ClosingTest::SetUp() {
    AccountsTest::SetUp();
    // A fatal assertion in the base SetUp also returns only from there, so both outcomes are
    // checked before the connection is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    c().attachWork(db_->workLocation());
    const ormo::db::Schema calisma = GeciciVeritabaniSemasi(QStringLiteral("Ormo"));
    for (const char* t : {"Acikfatsat", "Acikfatbas"})
        ormo::db::createTable(c(), *calisma.find(QString::fromLatin1(t)), true);
}

void ClosingTest::fatura(int Sirano, int Crsirano, int Ftur, const QDate& Ftarih, double Ftutar,
                         const QDate& Fvade, const QString& Iptal) {
    // Selecting from Fattip supplies Fcalistipi for the invoice type, so a type missing from that
    // table inserts no row at all. The total is split at 20 percent tax: 120 gives 100 and 20. An
    // invalid due date falls back to the invoice date.
    c().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Crsirano, Ftur, Fcalistipi, Fbelgeno, "
                            "Ftarih, Fvade, Faratoplam, Ffatgisktop, Fkdvtop, Ftutar, Kapanan, "
                            "Kapanmis, Iptal) SELECT :S, :C, :T, Calistipi, :No, :Tarih, :Vade, "
                            ":Ara, 0, :Kdv, :Tutar, 0, '', :Iptal FROM Fattip WHERE Fattip = :T"),
             {{QStringLiteral("S"), Sirano},
              {QStringLiteral("C"), Crsirano},
              {QStringLiteral("T"), Ftur},
              {QStringLiteral("No"), QStringLiteral("F%1").arg(Sirano)},
              {QStringLiteral("Tarih"), ormo::db::toSerial(Ftarih)},
              {QStringLiteral("Vade"), ormo::db::toSerial(Fvade.isValid() ? Fvade : Ftarih)},
              {QStringLiteral("Ara"), Ftutar / 1.2},
              {QStringLiteral("Kdv"), Ftutar - Ftutar / 1.2},
              {QStringLiteral("Tutar"), Ftutar},
              {QStringLiteral("Iptal"), Iptal}});
}

int ClosingTest::kapama(int Tip, int Calisma, int Crsirano, int Belgesira, double Miktar,
                        const QDate& Islemtarih, double Kapanan, double Kapatan) {
    HesKapat k;
    HeskapatTemizle(k);
    k.Tip = Tip;
    k.Calisma = Calisma;
    k.Tipprompt = QStringLiteral("Tip %1").arg(Tip);
    k.Crsirano = Crsirano;
    k.Belgesira = Belgesira;
    k.Belgeno = QStringLiteral("B%1").arg(Belgesira);
    k.Tarih = Islemtarih.startOfDay();
    k.Islemtarih = Islemtarih.startOfDay();
    k.Miktar = Miktar;
    k.Kapanan = Kapanan;
    k.Kapatan = Kapatan;
    // Mode 1 goes with the insert query below; the two have to match.
    k.Yazmodu = 1;
    ormo::db::Query ekle(c(), HeskapatEkleSql());
    HeskapatYaz(ekle, k);
    return k.Sirano;
}

// The statement has to use :K for the key. A NULL result comes back as an empty string.
QString ClosingTest::metin(const QString& sql, int anahtar) {
    return c().scalar(sql, {{QStringLiteral("K"), anahtar}}).toString();
}
