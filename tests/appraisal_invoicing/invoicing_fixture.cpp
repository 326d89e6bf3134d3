/*
 * Builds a small company for the appraisal invoicing tests and gives them helpers to add files and
 * read back invoices. SetUp attaches the work database, creates the tables, seeds one stock card,
 * the settings and two customers, and then logs the user in. addFile goes through the program's
 * own save functions, and invoiceOf follows the link from a file to its invoice, which is 0 while
 * the file is not invoiced.
 */
#include "invoicing_fixture.h"

#include "appraisal/degertalep.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "stock/stokkart_record.h"
#include "workdb/work_tables.h"

void AppraisalInvoicingTest::SetUp() {
    CompanyTest::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so without this
    // check the lines below would run on a company that is not ready.
    if (IsSkipped() || HasFatalFailure())
        return;
    db().attachWork(company_->workLocation());

    // Only the tables these steps reach: a whole company is slow to create on MariaDB.
    ormo::db::Schema gecici;
    // The three calls gather the definitions of the work tables in one schema, from which the
    // second createTables call takes the five it names.
    FaturaCalismaTablolariTanimla(gecici);
    StokCalismaTablolariTanimla(gecici);
    DegerlemeKasaCekCalismaTablolariTanimla(gecici);
    createTables(SirketVeritabaniSemasi(),
                 {"Stokkart", "Stokhar",  "Carikart",   "Carihar",  "Chartip", "Kasa",
                  "Kasahar",  "Duzhar",   "Fatura",     "Fatsatir", "Fattip",  "Msiranum",
                  "Heskapat", "Stokrenk", "Fatirsno",   "Lotkart",  "Siparis", "Sipsatir",
                  "Irsaliye", "Irssatir", "Degertalep", "Params",   "Params2", "Paracente",
                  "Kdvorans", "Personel", "Fatbelno",   "EkranAlan"});
    createTables(gecici, {"Dfatsatir", "Dfatasil", "Drenksatir", "Degerfatsectmp", "Degerfattmp"},
                 true);
    {
        ormo::db::Transaction t(db());
        ormo::db::Query kartEkle(db(), StokkartEkleSql());
        StokKartBilgi k;
        // The record is cleared first, so fields not set here hold the cleared values when it is
        // written.
        StokkartTemizle(k);
        k.Stsirano = 1;
        k.Stokkod = QStringLiteral("EKSP");
        k.Stokadi = QStringLiteral("Ekspertiz Hizmeti");
        k.Birim = QStringLiteral("ADET");
        StokkartYaz(kartEkle, k, 1);
        db().exec(QStringLiteral("UPDATE Params SET Degacikstok = 1"));
        // The figures of these tests are worked at 18 %, not at a new company's rate.
        db().exec(QStringLiteral("UPDATE Params2 SET Degtapuharci = 150, Degkdvoran = 18"));
        int sira = 0;
        // The keys run against the alphabet: Beta gets key 1 and code 120.1, Alfa gets key 2 and
        // code 120.2. A list sorted by name can thus be told from one sorted by key.
        for (const char* unvan : {"Beta Bankası", "Alfa Bankası"}) {
            ++sira;
            db().exec(
                QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, "
                               "Alacak, Dovbakiye) VALUES (:K, :C, :U, 0, 0, 0)"),
                {{QStringLiteral("K"), sira},
                 {QStringLiteral("C"), QString(QStringLiteral("120.") + QString::number(sira))},
                 {QStringLiteral("U"), QString::fromUtf8(unvan)}});
        }
        t.commit();
    }
    logIn(QStringLiteral("Degerleme"), QStringLiteral("111111111111"));
    IzinBastar = QDate::currentDate().addYears(-1); // invoices are dated today
    IzinBittar = QDate::currentDate().addYears(1);
}

int AppraisalInvoicingTest::addFile(int Crsirano, const QString& Raporno, double Fee,
                                    const QString& Il, const QString& Ilce) {
    DegerTalep t;
    t.Crsirano = Crsirano;
    t.Raporno = Raporno;
    t.Gayil = Il;
    t.Gayilce = Ilce;
    t.Tarih = QDate(2024, 3, 1);
    t.Gontarih = QDate(2024, 3, 2);
    t.Durum = 1;
    // The new key has to be in the record before the appraisal is saved below, since that save
    // works on the same record.
    t.Sirano = DegerTalepEkle(db(), t);
    // A fee of 0 still counts as appraised; a negative one leaves the file as a bare request. A
    // fee of 1000 gives an Ekstasdeger of 100000.
    if (Fee >= 0) {
        t.Ekshizbedel = Fee;
        t.Ekstasdeger = Fee * 100;
        DegerEkspertizKaydet(db(), t);
    }
    return t.Sirano;
}

int AppraisalInvoicingTest::invoiceOf(int File) {
    return scalar(QStringLiteral("SELECT Fatsirano FROM Degertalep WHERE Sirano = :S"),
                  {{QStringLiteral("S"), File}})
        .toInt();
}

int AppraisalInvoicingTest::invoiceCount() {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM Fatura")).toInt();
}
