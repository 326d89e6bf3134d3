/*
 * Builds the tables behind a printed invoice and fills them row by row, so that a test states only
 * the columns it cares about. The tables exist once SetUp() has run; account(), stock(), invoice()
 * and line() then insert one row each. Only the numbers the caller passes tie the rows together:
 * an invoice's Sirano is its lines' Ffatsirano, Crsirano names the account and FsStsirano the
 * stock card. Nothing sums the lines into the header, so a caller gives both.
 */
#include "invoice_fixture.h"

#include "accounts/carikart_record.h"
#include "invoicing/fatsatir_record.h"
#include "invoicing/fatura_record.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "stock/stokkart_record.h"

void InvoiceDocumentTest::SetUp() {
    ReportingTest::SetUp();
    // A skip in the base SetUp() only leaves that function; without this return the schema would
    // still be created here.
    if (IsSkipped())
        return;
    ormo::db::Schema s;
    FaturaTablosuTanimla(s);
    FatsatirTablosuTanimla(s);
    CarikartTablosuTanimla(s);
    StokkartTablosuTanimla(s);
    ormo::db::createSchema(Dm->DBK_Ormodb, s);
    // The company name is a global that outlives the test, so it is kept for TearDown() to put
    // back.
    oldCompany_ = SirketAdi;
    SirketAdi = QStringLiteral("Ormo Gıda Dağıtım A.Ş.");
}

void InvoiceDocumentTest::TearDown() {
    SirketAdi = oldCompany_;
    ReportingTest::TearDown();
}

void InvoiceDocumentTest::account(int crsirano, const ormo::db::RowValues& values) {
    ormo::db::RowValues row{{QStringLiteral("Crsirano"), crsirano}};
    row.insert(row.end(), values.begin(), values.end());
    ormo::db::insertRow(Dm->DBK_Ormodb, QStringLiteral("Carikart"), row);
}

void InvoiceDocumentTest::stock(int stsirano, const QString& kod, const QString& adi) {
    ormo::db::insertRow(Dm->DBK_Ormodb, QStringLiteral("Stokkart"),
                        {{QStringLiteral("Stsirano"), stsirano},
                         {QStringLiteral("Stokkod"), kod},
                         {QStringLiteral("Stokadi"), adi}});
}

void InvoiceDocumentTest::invoice(int sirano, const ormo::db::RowValues& values) {
    ormo::db::RowValues row{{QStringLiteral("Sirano"), sirano}};
    for (const char* c :
         {"Faratoplam", "Ffatgisktop", "Fotvtop", "Fkdvtop", "Ftevkiftut", "Ftutar"})
        row.push_back({QString::fromLatin1(c), 0.0});
    // Ten VAT slots, a rate (Fkdvor) beside its amount (Fkdvmik); slots the caller does not fill
    // stay 0.
    for (int i = 1; i <= 10; ++i) {
        row.push_back({QStringLiteral("Fkdvor%1").arg(i), 0.0});
        row.push_back({QStringLiteral("Fkdvmik%1").arg(i), 0.0});
    }
    // A column that already has a default is overwritten, not appended, so the row names each
    // column once: Ftutar 1345 replaces its 0, while Fbelgeno is added at the end.
    for (const auto& [name, value] : values) {
        auto it =
            std::find_if(row.begin(), row.end(), [&](const auto& p) { return p.first == name; });
        if (it != row.end())
            it->second = value;
        else
            row.push_back({name, value});
    }
    ormo::db::insertRow(Dm->DBK_Ormodb, QStringLiteral("Fatura"), row);
}

void InvoiceDocumentTest::line(int fatura, int satir, int stok, double miktar, const QString& birim,
                               double fiyat, double iskonto, double kdv) {
    // `iskonto` is an amount, `kdv` a percentage taken after the discount: 10 at 100 with 50 off
    // and 10 % gives 1000 gross, 95 VAT and 950 * 110 / 100 = 1045 in all.
    const double brut = miktar * fiyat;
    ormo::db::insertRow(Dm->DBK_Ormodb, QStringLiteral("Fatsatir"),
                        {{QStringLiteral("Ffatsirano"), fatura},
                         {QStringLiteral("FsSatirno"), satir},
                         {QStringLiteral("FsStsirano"), stok},
                         {QStringLiteral("FsMiktar"), miktar},
                         {QStringLiteral("FsBirim"), birim},
                         {QStringLiteral("FsFiyat"), fiyat},
                         {QStringLiteral("FsAratutar"), brut},
                         {QStringLiteral("Fsisktop"), iskonto},
                         {QStringLiteral("FsKdvoran"), kdv},
                         {QStringLiteral("FsKdvtutar"), (brut - iskonto) * kdv / 100},
                         {QStringLiteral("FsTutar"), (brut - iskonto) * (100 + kdv) / 100}});
}

void InvoiceDocumentTest::sampleInvoice() {
    account(5, {{QStringLiteral("Carikod"), QStringLiteral("120.001")},
                {QStringLiteral("Unvan"), QStringLiteral("Yıldız Gıda Ltd. Şti.")},
                {QStringLiteral("Adres1"), QStringLiteral("Atatürk Cad. No:12")},
                {QStringLiteral("Sehir"), QStringLiteral("İzmir")},
                {QStringLiteral("Vergi_da"), QStringLiteral("Konak")},
                {QStringLiteral("Vergi_no"), QStringLiteral("1234567890")}});
    stock(1, QStringLiteral("ST-001"), QStringLiteral("Beyaz Peynir"));
    stock(2, QStringLiteral("ST-002"), QStringLiteral("Zeytinyağı 1 L"));
    // These totals must agree with the two lines below: 1000 + 250 = 1250 gross, 95 + 50 = 145
    // VAT, 1250 - 50 + 145 = 1345.
    invoice(7, {{QStringLiteral("Fbelgeno"), QStringLiteral("A-000123")},
                {QStringLiteral("Crsirano"), 5},
                {QStringLiteral("Ftarih"), ormo::db::toSerial(QDate(2024, 3, 15))},
                {QStringLiteral("Fsaat"), QStringLiteral("14:30")},
                {QStringLiteral("Fvade"), ormo::db::toSerial(QDate(2024, 4, 14))},
                {QStringLiteral("Faratoplam"), 1250.0},
                {QStringLiteral("Ffatgisktop"), 50.0},
                {QStringLiteral("Fkdvor1"), 10.0},
                {QStringLiteral("Fkdvmik1"), 95.0},
                {QStringLiteral("Fkdvor2"), 20.0},
                {QStringLiteral("Fkdvmik2"), 50.0},
                {QStringLiteral("Fkdvtop"), 145.0},
                {QStringLiteral("Ftutar"), 1345.0}});
    line(7, 1, 1, 10, QStringLiteral("Kg"), 100, 50, 10);
    line(7, 2, 2, 5, QStringLiteral("Şişe"), 50, 0, 20);
}
