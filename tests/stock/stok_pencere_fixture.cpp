/*
 * Builds the database a stock window test runs against and offers helpers to fill and read it.
 * SetUp creates the company tables, then attaches the work location and creates the work tables,
 * and finally sets the program settings and current user. The insert helpers write straight
 * through SQL, so a test can seed cards, groups, colours and sizes without opening a window. After
 * the window has acted, satirlar and sayi read the result back as text rows or a single number.
 */
#include "stok_pencere_fixture.h"

#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "workdb/work_tables.h"

namespace {

// Columns of other areas' tables, as these windows read them.
ormo::db::Schema komsuTablolar() {
    // These definitions are written by hand, so a window that starts reading another column of
    // Stokrenk or Irssatir needs that column added here as well.
    ormo::db::Schema s;
    s.table(QStringLiteral("Stokrenk"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stsirano"))
        .integer(QStringLiteral("Renkno"))
        .integer(QStringLiteral("Bedenno"))
        .real(QStringLiteral("Giren"))
        .real(QStringLiteral("Cikan"))
        .text(QStringLiteral("Belgeno"), 20)
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Fisadi"), 30)
        .integer(QStringLiteral("Depono"))
        .integer(QStringLiteral("Crsirano"));
    s.table(QStringLiteral("Irssatir"))
        .counter(QStringLiteral("Irssirano"))
        .integer(QStringLiteral("IrsStsirano"))
        .real(QStringLiteral("IrsAsilmik"))
        .text(QStringLiteral("Irslotno"), 20)
        .date(QStringLiteral("Irslottar"))
        .integer(QStringLiteral("Irstur"));
    return s;
}

} // namespace

void StokPencereTest::SetUp() {
    CompanyTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // checked here before the database is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    {
        // The block ends the lifetime of the schemas and the transaction before the Params insert
        // and the work attachment below.
        const ormo::db::Schema sirket = SirketVeritabaniSemasi();
        const ormo::db::Schema komsu = komsuTablolar();
        ormo::db::Transaction t(db());
        for (const char* ad : {"Stokkart", "Stokhar", "Stokgrup",     "Stokaltgr",     "Kdvorans",
                               "Stekbar",  "Params",  "Depolar",      "Carikart",      "Fatura",
                               "Fatsatir", "Renkler", "Bedenler",     "Bedensatir",    "Renkbeden",
                               "Lotkart",  "Lothar",  "Anahtarsayac", "Ayrilannumara", "Depohar"}) {
            // A name absent from the company schema stops SetUp with that name in the message,
            // before the commit is reached.
            const ormo::db::TableDef* tablo = sirket.find(QString::fromLatin1(ad));
            ASSERT_NE(tablo, nullptr) << ad;
            ormo::db::createTable(db(), *tablo);
        }
        for (const ormo::db::TableDef& tablo : komsu.tables())
            ormo::db::createTable(db(), tablo);
        t.commit();
    }
    // Needs the Params table created above, and gives the windows a settings row with both options
    // at 0.
    db().exec(QStringLiteral("INSERT INTO Params (Stokrenk, Pasifstsec) VALUES (0, 0)"));
    db().attachWork(company_->workLocation());
    ormo::db::Schema calisma;
    StokCalismaTablolariTanimla(calisma);
    for (const char* ad :
         {"Dcarihar", "DDepogoster", "Drenksatir", "Drenkasil", "SipPlanSipsatRenkTmp"})
        ormo::db::createTable(db(), *calisma.find(QString::fromLatin1(ad)), true);

    // These values live outside the tables, so creating a fresh database does not reset them.
    ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
    ProgramAyarlari.Stokliste = true;
    ProgramAyarlari.RenkBeden = true;
    kullaniciEkle(QStringLiteral("ALI"), QStringLiteral("111111111111111111111111"));
    // Matches the user row inserted just above; adding further users with kullaniciEkle leaves the
    // current user as ALI.
    Kullanici = QStringLiteral("ALI");
}

// GoogleTest calls this even when SetUp was skipped or failed, so the resets rely on nothing that
// SetUp creates.
void StokPencereTest::TearDown() {
    ProgramAyarlari.Stokliste = false;
    ProgramAyarlari.RenkBeden = false;
    CompanyTest::TearDown();
}

// Only the card row is written, with no movement in Stokhar: Alinan 10 gives a card showing 10 in,
// 0 out and no history behind it. Unit, colour, size and status are fixed; the char fields are
// read as UTF-8.
void StokPencereTest::kartEkle(const Kart& k) {
    db().exec(QStringLiteral(
                  "INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod, Birim, Stokgrup, "
                  "Stokaltgr, Aktif, Alinan, Satilan, Kdvorani, Bedentip, Renk, Beden, Stilkdeger, "
                  "Durum) VALUES (:K, :C, :A, :B, 'ADET', :G, :AG, :P, :AL, 0, :KD, :BT, 0, 0, 0, "
                  "1)"),
              {{QStringLiteral("K"), k.Stsirano},
               {QStringLiteral("C"), QString::fromUtf8(k.Stokkod)},
               {QStringLiteral("A"), QString::fromUtf8(k.Stokadi)},
               {QStringLiteral("B"), QString::fromUtf8(k.Barkod)},
               {QStringLiteral("G"), k.Stokgrup},
               {QStringLiteral("AG"), k.Stokaltgr},
               {QStringLiteral("P"), k.Aktif},
               {QStringLiteral("AL"), k.Alinan},
               {QStringLiteral("KD"), QString::fromUtf8(k.Kdvorani)},
               {QStringLiteral("BT"), k.Bedentip}});
}

void StokPencereTest::grupEkle(int Sirano, const QString& Aciklama) {
    db().exec(QStringLiteral("INSERT INTO Stokgrup (Sirano, Aciklama, Renk) VALUES (:S, :A, 0)"),
              {{QStringLiteral("S"), Sirano}, {QStringLiteral("A"), Aciklama}});
}

void StokPencereTest::altGrupEkle(int Sirano, int Grupsira, const QString& Aciklama) {
    db().exec(QStringLiteral("INSERT INTO Stokaltgr (Sirano, Grupsira, Aciklama, Renk) VALUES "
                             "(:S, :G, :A, 0)"),
              {{QStringLiteral("S"), Sirano},
               {QStringLiteral("G"), Grupsira},
               {QStringLiteral("A"), Aciklama}});
}

void StokPencereTest::renkEkle(int Sirano, const QString& Kod) {
    // The single bound K fills both Kod and Aciklama, so a test sees the same text in either
    // column.
    db().exec(QStringLiteral("INSERT INTO Renkler (Sirano, Kod, Aciklama, Renk, Durum) VALUES "
                             "(:S, :K, :K, 0, 1)"),
              {{QStringLiteral("S"), Sirano}, {QStringLiteral("K"), Kod}});
}

void StokPencereTest::bedenEkle(int Sirano, const QString& Kod, const QStringList& Adlar) {
    db().exec(QStringLiteral("INSERT INTO Bedenler (Sirano, Kod, Aciklama, Durum) VALUES (:S, "
                             ":K, :K, 1)"),
              {{QStringLiteral("S"), Sirano}, {QStringLiteral("K"), Kod}});
    // Row keys derive from the set number: set 3 with names S and M gives 301 for S and 302 for M,
    // with Satir 1 and 2. Keys of neighbouring sets stay distinct up to 100 names, since a 101st
    // in set 3 would get 401, the first key of set 4. An empty list leaves just the header row.
    for (int n = 1; n <= Adlar.size(); ++n)
        db().exec(QStringLiteral("INSERT INTO Bedensatir (Sirano, Bedenno, Satir, Bedenadi, "
                                 "Durum) VALUES (:S, :B, :N, :A, 3)"),
                  {{QStringLiteral("S"), Sirano * 100 + n},
                   {QStringLiteral("B"), Sirano},
                   {QStringLiteral("N"), n},
                   {QStringLiteral("A"), Adlar.at(n - 1)}});
}

// Users go to a different connection from the stock rows, so satirlar and sayi, which query db(),
// do not read through it.
void StokPencereTest::kullaniciEkle(const QString& Kod, const QString& Stok) {
    Dm->DBK_Zodozezel.exec(
        QStringLiteral("INSERT INTO User (Userkod, Genel, Stok) VALUES (:K, '1', :S)"),
        {{QStringLiteral("K"), Kod}, {QStringLiteral("S"), Stok}});
}

// Turns each record into one string with fields joined by a space, in query order, so comparisons
// of several rows need an ORDER BY. A NULL becomes empty text: 5, NULL, A reads as 5 and A with
// two spaces between. No records give an empty list.
QStringList StokPencereTest::satirlar(const QString& sql, const QVariantMap& params) {
    ormo::db::Query q(db(), sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bind(it.key(), it.value());
    QStringList out;
    for (q.open(); !q.eof(); q.next()) {
        QStringList alanlar;
        for (int i = 0; i < q.fieldCount(); ++i)
            alanlar << q.value(i).toString();
        out << alanlar.join(u' ');
    }
    return out;
}

// A NULL result converts to 0.0, so an expected 0 does not prove that a matching row exists.
double StokPencereTest::sayi(const QString& sql, const QVariantMap& params) {
    return db().scalar(sql, params).toDouble();
}
