/*
 * Builds the databases the statement tests run on and fills them with plain INSERTs, bypassing the
 * windows that normally write these tables. The constructor creates the company tables, then
 * attaches a work database to the same connection and creates the work tables there. Each row
 * helper takes the keys that link rows, so a test must pass matching numbers itself. Columns that
 * no test varies are written as constants.
 */
#include "statement_fixture.h"

#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "workdb/work_tables.h"

// The connection is opened from db_, so db_ must stay declared before c_: members are initialised
// in declaration order and destroyed in reverse, which also closes the connection before its
// database goes.
StatementData::StatementData(TestBackend backend, bool fullSchema)
    : db_(std::make_unique<TestDatabase>(backend)), c_(db_->connect()) {
    const ormo::db::Schema sirket = SirketVeritabaniSemasi();
    ormo::db::Transaction t(*c_);
    if (fullSchema)
        ormo::db::createSchema(*c_, sirket);
    else
        for (const char* tablo : {"Carikart", "Carihar", "Chartip", "Irsaliye", "Borbas",
                                  "Borsatir", "Cek", "EkranAlan", "Anahtarsayac", "Ayrilannumara"})
            ormo::db::createTable(*c_, *sirket.find(QString::fromLatin1(tablo)));
    // The company tables are committed before the work database is attached; the work tables are
    // created afterwards, outside this transaction.
    t.commit();
    work_ = db_->workLocation();
    c_->attachWork(work_);
    ormo::db::Schema calisma;
    CariCalismaTablolariTanimla(calisma);
    for (const char* tablo : {"Dcariekst", "RaporParams"})
        ormo::db::createTable(*c_, *calisma.find(QString::fromLatin1(tablo)), true);
}

void StatementData::kart(int Crsirano, const QString& Carikod, const QString& Unvan) {
    c().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Adres1, Sehir, "
                            "Telefon1, Banka1, Borc, Alacak, Dovbakiye) VALUES (:K, :C, :U, "
                            "'Atatürk Cad. 5', 'İzmir', '0232 000 00 00', 'Ziraat', 0, 0, 0)"),
             {{QStringLiteral("K"), Crsirano},
              {QStringLiteral("C"), Carikod},
              {QStringLiteral("U"), Unvan}});
}

// Writes one account movement. Islem is looked up in Chartip from Tur, so a test cannot give a
// movement a side that contradicts its type. An empty Fisno becomes F and the code, F7 for code 7,
// and Valor falls 30 days after the movement's date.
void StatementData::hareket(int Cariharkod, int Crsirano, const QDateTime& Tarih, int Tur,
                            double Miktar, double Dovtutar, double Dovkur, const QString& Fisno) {
    const int islem =
        c().scalar(QStringLiteral("SELECT Calistipi FROM Chartip WHERE Carhartip = :T"),
                   {{QStringLiteral("T"), Tur}})
            .toInt();
    c().exec(
        QStringLiteral("INSERT INTO Carihar (Cariharkod, Carifisno, Crsirano, Tarih, Saat, "
                       "Miktar, Islem, Tur, Aciklama, Valor, Karsievrak, Karsievrno, Dovkur, "
                       "Dovtutar) VALUES (:K, :F, :C, :T, '10:30', :M, :I, :Tur, :A, :V, "
                       "'EVR', 0, :Kur, :D)"),
        {{QStringLiteral("K"), Cariharkod},
         {QStringLiteral("F"), Fisno.isEmpty() ? QStringLiteral("F%1").arg(Cariharkod) : Fisno},
         {QStringLiteral("C"), Crsirano},
         {QStringLiteral("T"), ormo::db::toSerial(Tarih)},
         {QStringLiteral("M"), Miktar},
         {QStringLiteral("I"), islem},
         {QStringLiteral("Tur"), Tur},
         {QStringLiteral("A"), QStringLiteral("Hareket %1").arg(Cariharkod)},
         {QStringLiteral("V"), ormo::db::toSerial(Tarih.date().addDays(30))},
         {QStringLiteral("Kur"), Dovkur},
         {QStringLiteral("D"), Dovtutar}});
}

// Writes one delivery note numbered IRS- and Sirano. Its VAT total is the constant 18 whatever
// Itutar is, which is the figure a statement row shows as Kdv. Ifatno 0 means not yet invoiced.
void StatementData::irsaliye(int Sirano, int Crsirano, const QDate& Itarih, int Itur, double Itutar,
                             int Ifatno) {
    c().exec(QStringLiteral("INSERT INTO Irsaliye (Sirano, Ibelgeno, Crsirano, Itarih, ISaat, "
                            "Itur, Ivade, Iaciklama1, Iirsgisktop, Ikdvtop, Itutar, Ifatno) VALUES "
                            "(:S, :B, :C, :T, '09:00', :I, :T2, 'Sevk', 5, 18, :M, :F)"),
             {{QStringLiteral("S"), Sirano},
              {QStringLiteral("B"), QStringLiteral("IRS-%1").arg(Sirano)},
              {QStringLiteral("C"), Crsirano},
              {QStringLiteral("T"), ormo::db::toSerial(Itarih)},
              {QStringLiteral("T2"), ormo::db::toSerial(Itarih)},
              {QStringLiteral("I"), Itur},
              {QStringLiteral("M"), Itutar},
              {QStringLiteral("F"), Ifatno}});
}

// Crharno must be the Cariharkod of the movement that the bordereau stands behind: it is how the
// statement finds the cheques that replace that movement.
void StatementData::bordro(int Sirano, int Crsirano, const QDate& Tarih, int Calistipi,
                           int Crharno) {
    c().exec(QStringLiteral("INSERT INTO Borbas (Sirano, Tarih, Calistipi, Crsirano, Crharno) "
                            "VALUES (:S, :T, :K, :C, :H)"),
             {{QStringLiteral("S"), Sirano},
              {QStringLiteral("T"), ormo::db::toSerial(Tarih)},
              {QStringLiteral("K"), Calistipi},
              {QStringLiteral("C"), Crsirano},
              {QStringLiteral("H"), Crharno}});
}

// Bordrosira is the Sirano given to bordro(). All lines fall due on the same fixed day, so tests
// tell them apart by cheque number and amount.
void StatementData::bordroSatiri(int Bordrosira, int Ceksirano, const QString& Cekno, double Tutar,
                                 bool CekVar) {
    c().exec(QStringLiteral("INSERT INTO Borsatir (Bordrosira, Vade, Bankakod, Cekno, Tutar, "
                            "Cdovkur, Cdoviz, Ceksirano) VALUES (:B, :V, 'AKBANK', :N, :T, 0, 0, "
                            ":C)"),
             {{QStringLiteral("B"), Bordrosira},
              {QStringLiteral("V"), ormo::db::toSerial(QDate(2026, 6, 30))},
              {QStringLiteral("N"), Cekno},
              {QStringLiteral("T"), Tutar},
              {QStringLiteral("C"), Ceksirano}});
    // With CekVar false the line still names Ceksirano but no such cheque exists in Cek, which is
    // the state of a bordereau whose cheque is gone.
    if (CekVar)
        c().exec(QStringLiteral("INSERT INTO Cek (Csirano) VALUES (:C)"),
                 {{QStringLiteral("C"), Ceksirano}});
}

// Creates just the tables that are not there yet, so it also works on a fixture built with
// fullSchema and when called twice.
void StatementData::stokTablolari() {
    const ormo::db::Schema sirket = SirketVeritabaniSemasi();
    for (const char* tablo : {"Stokkart", "Shartip", "Stokhar"})
        if (!c().tableExists(QString::fromLatin1(tablo)))
            ormo::db::createTable(c(), *sirket.find(QString::fromLatin1(tablo)));
}

int StatementData::satirSayisi(const QString& workTable) {
    return c().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + c().work(workTable)).toInt();
}

// Both arguments go into the SQL as text, so they must be valid expressions for every backend.
// COALESCE turns a SUM over no rows, which is NULL, into 0.
double StatementData::carihar(const QString& aggregate, const QString& where) {
    return c()
        .scalar(
            QStringLiteral("SELECT COALESCE(%1, 0) FROM Carihar WHERE %2").arg(aggregate, where))
        .toDouble();
}
