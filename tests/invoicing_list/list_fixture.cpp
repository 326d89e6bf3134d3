/*
 * Builds the company that the invoice list tests share and gives them short ways to store and read
 * invoices. SetUp creates the company tables, attaches the work database and defines its tables,
 * then sets the process-wide user and settings and stores three accounts. Tests then call
 * invoice() to write headers straight into Fatura, without the save service, and keys() to read
 * back which ones a select returns.
 */
#include "list_fixture.h"

#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "workdb/work_tables.h"

#include <algorithm>
#include <tuple>

void InvoiceListTest::SetUp() {
    CompanyTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // Only the tables the list and a save touch: a whole company is slow to create on MariaDB.
    createTables(SirketVeritabaniSemasi(),
                 {"Fatura",   "Fatsatir", "Fattip",   "Carikart", "Carihar",   "Chartip",
                  "Stokkart", "Stokhar",  "Kasa",     "Kasahar",  "Duzhar",    "Msiranum",
                  "Heskapat", "Stokrenk", "Fatirsno", "Lotkart",  "Siparis",   "Sipsatir",
                  "Irsaliye", "Irssatir", "Params",   "Params2",  "EkranAlan", "Personel",
                  "Kdvorans", "Depolar",  "Shartip"});
    // The work location has to be attached before the work tables defined below can be created in
    // it.
    db().attachWork(company_->workLocation());
    ormo::db::Schema is;
    FaturaCalismaTablolariTanimla(is);
    StokCalismaTablolariTanimla(is);
    for (const ormo::db::TableDef& tablo : is.tables())
        ormo::db::createTable(db(), tablo, true);

    // Process-wide values that the windows read. The name must match the 'ALI' row written by
    // rights().
    Kullanici = QStringLiteral("ALI");
    rights(QStringLiteral("111111111"));
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
    // The titles are chosen for sorting: Turkish order is Ada, Çam, Zeytin, while plain byte order
    // would put Çam last.
    for (auto [k, kod, unvan] :
         {std::tuple{1, "120.001", "Zeytin Ltd"}, std::tuple{2, "120.002", "Çam A.Ş."},
          std::tuple{3, "320.001", "Ada Gıda"}})
        ormo::db::insertRow(db(), QStringLiteral("Carikart"),
                            {{QStringLiteral("Crsirano"), k},
                             {QStringLiteral("Carikod"), QString::fromUtf8(kod)},
                             {QStringLiteral("Unvan"), QString::fromUtf8(unvan)},
                             {QStringLiteral("Borc"), 0},
                             {QStringLiteral("Alacak"), 0},
                             {QStringLiteral("Dovbakiye"), 0}});
}

// The old row is deleted first, so a test can call this again to change the rights without leaving
// two rows for the user.
void InvoiceListTest::rights(const QString& Fatura) {
    Dm->DBK_Zodozezel.exec(QStringLiteral("DELETE FROM User WHERE Userkod = 'ALI'"));
    Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO User (Userkod, Genel, Fatura) VALUES "
                                          "('ALI', '1', :Fatura)"),
                           {{QStringLiteral("Fatura"), Fatura}});
}

void InvoiceListTest::invoice(int Sirano, int Ftur, int Crsirano, const QDate& Ftarih,
                              double Ftutar, const ormo::db::RowValues& Degerler) {
    ormo::db::RowValues v = {{QStringLiteral("Sirano"), Sirano},
                             {QStringLiteral("Ftur"), Ftur},
                             {QStringLiteral("Fcalistipi"), Ftur == 1 || Ftur == 4 ? 1 : 2},
                             {QStringLiteral("Crsirano"), Crsirano},
                             {QStringLiteral("Ftarih"), ormo::db::toSerial(Ftarih)},
                             {QStringLiteral("Ftutar"), Ftutar},
                             {QStringLiteral("Fbelgeno"), QString::number(Sirano)},
                             {QStringLiteral("Degistir"), 0}};
    // A column already in the defaults is overwritten and another is appended, so no column stands
    // twice in the INSERT. With Ftur 4 and an override of Fbelgeno "A5", Fcalistipi stays 1 and
    // only the number changes. Names are compared exactly, case included.
    for (const auto& [ad, deger] : Degerler) {
        auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.first == ad; });
        if (it != v.end())
            it->second = deger;
        else
            v.emplace_back(ad, deger);
    }
    ormo::db::insertRow(db(), QStringLiteral("Fatura"), v);
}

// The select must return a column named Sirano. Parameters are bound by name, so the order of the
// map doesn't matter.
QList<int> InvoiceListTest::keys(const QString& sql, const QVariantMap& params) {
    ormo::db::Query q(db(), sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bind(it.key(), it.value());
    QList<int> out;
    for (q.open(); !q.eof(); q.next())
        out << q.asInt(QStringLiteral("Sirano"));
    return out;
}
