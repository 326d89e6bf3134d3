/*
 * Prepares the company database the cheque tests run on and builds the records and requests they
 * pass to the services. The banks and accounts are seeded with zero totals, so a total read back
 * later comes from the test's own postings. goruntu turns the tables into text, so a test can show
 * that nothing changed by comparing two strings.
 */
#include "cheque_fixture.h"

#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/table_rows.h"

void ChequeTest::SetUp() {
    CompanyTest::SetUp();
    // A skip or fatal failure in the parent only leaves the parent, so it is tested again here
    // before any SQL runs.
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Bankalar", "Carikart", "Carihar", "Chartip", "Duzhar", "Heskapat", "Kasa",
                  "Kasahar", "Cek", "Cekdurum", "Cektip", "Cekdurtip", "Params", "Dovizler",
                  "Personel", "Kasaizin", "EkranAlan", "Carigrup"});
    Kullanici = QStringLiteral("ALI");
    for (const char* sql :
         {"INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, Sube, Dovcins, Yatan, "
          "Cekilen, Kesilencek, Tahsilcek, Tahsilsen) VALUES (1, 'AKB', 'Akbank', '111', "
          "'Merkez', 0, 0, 0, 0, 0, 0), (2, 'ZRT', 'Ziraat', '222', 'Ulus', 0, 0, 0, 0, 0, 0)",
          "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye) VALUES (1, "
          "'C1', 'Müşteri', 0, 0, 0), (2, 'C2', 'Satıcı', 0, 0, 0)"})
        c().exec(QString::fromUtf8(sql));
}

double ChequeTest::sayi(const QString& sql) {
    return Yuvarla(2, scalar(sql).toDouble());
}

CekKaydi ChequeTest::cek(int Ctur, double Tutar, const QString& Cekno) {
    CekKaydi k;
    // Clearing comes first; done later it would wipe the fields set below.
    CekTemizle(k);
    k.Ctur = Ctur;
    k.Ccrsirano = 1;
    k.Calvertar = QDate(2026, 3, 2);
    k.Cvade = QDate(2026, 4, 30);
    k.Calversaat = QStringLiteral("10:15");
    k.Ccekno = Cekno;
    k.Ctutar = Tutar;
    k.CBanka = QStringLiteral("AKB");
    // Kinds 2 and 4 keep the bank key that CekTemizle left.
    if (Ctur == 1 || Ctur == 3)
        k.Cbnsirano = 1;
    k.Acan = QStringLiteral("ALI");
    return k;
}

std::string ChequeTest::goruntu() {
    return tableRowsText(c(), {QStringLiteral("Bankalar"), QStringLiteral("Carikart"),
                               QStringLiteral("Carihar"), QStringLiteral("Heskapat"),
                               QStringLiteral("Cek"), QStringLiteral("Cekdurum")});
}

DurumIstegi ChequeTest::istek(int Belgesira, int Gorulen, int Yeni, int Hesap, int Kasa) {
    DurumIstegi i;
    i.Belgesira = Belgesira;
    i.Gorulen = Gorulen;
    i.Yeni = Yeni;
    i.Tarih = QDate(2026, 3, 10);
    i.Aciklama = QStringLiteral("Deneme");
    i.Hesap = Hesap;
    i.Kasa = Kasa;
    return i;
}
