/*
 * Sets up a company database for the analysis tests and fills it with rows. SetUp creates the
 * company tables, attaches the work database, creates the work tables and logs in, so it has to
 * finish before a row helper is called. The helpers hand a map of columns to ekle, which turns it
 * into one INSERT. Movements, invoices and contracts draw their keys from the shared counter
 * anahtar_, while cards and banks take the key the test gives. Card totals such as Borc or Alinan
 * are stored as passed, not worked out from the movements.
 */
#include "analiz_fixture.h"

#include "platform/db/table_def.h"
#include "shell/schema/database_catalogue.h"
#include "workdb/work_tables.h"

#include <QDateTime>

void AnalizTest::SetUp() {
    CompanyTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before the database is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Stokkart", "Stokhar", "Carikart", "Carihar", "Bankalar", "Bankahar", "Bhartip",
                  "Fatura", "Sozlesme", "Musteritah", "Taksits", "Params"});
    db().attachWork(company_->workLocation());
    ormo::db::Schema calisma;
    DepoUretimCalismaTablolariTanimla(calisma);
    PersonelRaporlamaCalismaTablolariTanimla(calisma);
    createTables(calisma, {"Envtemp", "Envfiyats", "Denanalizstok", "Denanalizcari"}, true);
    logIn(QStringLiteral("Genel"), QString(20, u'1'));
}

void AnalizTest::ekle(const QString& tablo, const QVariantMap& alanlar) {
    // Names and placeholders grow in the same loop and so stay paired, in the map's key order:
    // Aktif and Stokkod give "(Aktif,Stokkod) VALUES (:Aktif,:Stokkod)". The values are bound, but
    // table and column names go into the text unquoted and must be plain identifiers.
    QStringList adlar, yerler;
    for (auto it = alanlar.begin(); it != alanlar.end(); ++it) {
        adlar << it.key();
        yerler << u':' + it.key();
    }
    db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(tablo, adlar.join(u','), yerler.join(u',')),
              alanlar);
}

void AnalizTest::stok(int Stsirano, const char* Kod, const char* Ad, int Aktif, double Alinan,
                      double Satilan) {
    ekle(S("Stokkart"), {{S("Stsirano"), Stsirano},
                         {S("Stokkod"), S(Kod)},
                         {S("Stokadi"), S(Ad)},
                         {S("Aktif"), Aktif},
                         {S("Alinan"), Alinan},
                         {S("Satilan"), Satilan}});
}

void AnalizTest::cari(int Crsirano, const char* Kod, const char* Unvan, double Borc,
                      double Alacak) {
    ekle(S("Carikart"), {{S("Crsirano"), Crsirano},
                         {S("Carikod"), S(Kod)},
                         {S("Unvan"), S(Unvan)},
                         {S("Telefon1"), S("0212 555 00 %1").arg(Crsirano)},
                         {S("Borc"), Borc},
                         {S("Alacak"), Alacak}});
}

void AnalizTest::banka(int Sirano, const char* Kod, const char* Ad, const char* Hesapno) {
    ekle(S("Bankalar"), {{S("Sirano"), Sirano},
                         {S("Bankakod"), S(Kod)},
                         {S("Bankaadi"), S(Ad)},
                         {S("Hesapno"), S(Hesapno)}});
}

void AnalizTest::stokHareketi(int Stsirano, const QDate& Tarih, int Stislem, double Adet,
                              double Fiyat, int Crsirano, int Sttur) {
    ekle(S("Stokhar"), {{S("Stharkod"), ++anahtar_},
                        {S("Stsirano"), Stsirano},
                        {S("Sttarih"), QDateTime(Tarih, QTime(15, 30))},
                        {S("Stislem"), Stislem},
                        {S("Stadet"), Adet},
                        {S("Stasilmik"), Adet},
                        {S("Stfiyat"), Fiyat},
                        {S("Crsirano"), Crsirano},
                        {S("Sttur"), Sttur}});
}

void AnalizTest::cariHareketi(int Crsirano, const QDate& Tarih, int Islem, double Miktar, int Tur) {
    ekle(S("Carihar"), {{S("Cariharkod"), ++anahtar_},
                        {S("Crsirano"), Crsirano},
                        {S("Tarih"), Tarih},
                        {S("Islem"), Islem},
                        {S("Miktar"), Miktar},
                        {S("Tur"), Tur}});
}

void AnalizTest::fatura(int Ftur, const QDate& Tarih, double Aratoplam, double Iskonto,
                        const QVariant& Iptal) {
    ekle(S("Fatura"), {{S("Sirano"), ++anahtar_},
                       {S("Ftur"), Ftur},
                       {S("Ftarih"), Tarih},
                       {S("Faratoplam"), Aratoplam},
                       {S("Ffatgisktop"), Iskonto},
                       {S("Iptal"), Iptal}});
}

void AnalizTest::sozlesme(const QDate& Tarih, double Toplam, double Isktop) {
    ekle(S("Sozlesme"), {{S("Sirano"), ++anahtar_},
                         {S("Tarih"), Tarih},
                         {S("Toplam"), Toplam},
                         {S("Isktop"), Isktop}});
}

void AnalizTest::bankaHareketi(int Hesap, const QDate& Tarih, int Tur, double Miktar) {
    // The first bank movement also writes the two movement types, each with a Calistipi equal to
    // its number. Later calls find the table filled and skip this, so the types are not inserted
    // twice.
    if (scalar(S("SELECT COUNT(*) FROM Bhartip")).toInt() == 0)
        for (int t : {1, 2})
            ekle(S("Bhartip"), {{S("Bhartip"), t}, {S("Calistipi"), t}});
    ekle(S("Bankahar"), {{S("Sirano"), ++anahtar_},
                         {S("Hesap"), Hesap},
                         {S("Hesap2"), 0},
                         {S("Tarih"), Tarih},
                         {S("Tur"), Tur},
                         {S("Miktar"), Miktar},
                         {S("Dovtutar"), 0}});
}
