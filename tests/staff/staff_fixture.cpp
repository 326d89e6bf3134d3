/*
 * Builds the company that the staff tests run against and writes cards and movements through the
 * same services the program uses. SetUp creates the tables, grants the rights and inserts fixed
 * rows whose keys the tests rely on. A test then makes a card with kart, posts movements to its
 * key with hareket, and reads the stored totals back with toplamlar. The permitted date range is
 * global state, so TearDown clears it.
 */
#include "staff_fixture.h"

#include "platform/db/query.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/counters_keys_barcodes.h"
#include "staff/personel_hareket.h"
#include "staff/personel_kart.h"

#include <QTime>

void StaffTest::SetUp() {
    CompanyTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Anahtarsayac", "Ayrilannumara", "Personel",  "Perhar",   "Phartip", "Tspirgr",
                  "Kasa",         "Kasahar",       "Kasahtip",  "Kasaizin", "Params",  "Dovizler",
                  "Hesplan",      "Persube",       "Percalbol", "Istakip",  "Depolar", "Bankalar",
                  "Bankahar",     "Bhartip",       "Carikart",  "Carihar",  "Chartip", "Heskapat",
                  "Duzhar",       "EkranAlan",     "Genelgid",  "Genelgel", "Fishead"});
    logIn(QStringLiteral("Personel"), QString(20, u'1'));
    setUserRights(QStringLiteral("Kasa"), QString(20, u'1'));
    setUserRights(QStringLiteral("Banka"), QString(20, u'1'));
    // A wide range, so that the movements of the tests, whatever their day, are not refused for
    // their date.
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 1, 1);
    for (const char* sql :
         {"INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, 'TL', 'Merkez', 0), "
          "(2, 'USD', 'Dolar Kasası', 7)",
          "INSERT INTO Dovizler (Sirano, Dovkod) VALUES (7, 'USD')",
          "INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, Dovcins, Yatan, Cekilen, "
          "Kkartbak) VALUES (1, 'AKB', 'Akbank', '111', 0, 0, 0, 0)",
          "INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, '335.01', 'Personele "
          "Borçlar'), (2, '770.01', 'Personel Giderleri')"})
        db().exec(QString::fromUtf8(sql));
}

void StaffTest::TearDown() {
    IzinBastar = {};
    IzinBittar = {};
    CompanyTest::TearDown();
}

// Saves in mode 1, a new card, and returns the key that the save put into the record.
int StaffTest::kart(const QString& Perkod, double Permaas, int Avansyuzde, double Yolucreti) {
    PerKart k;
    PersonelTemizle(k);
    k.Perkod = Perkod;
    k.Perissoy = Perkod + QStringLiteral(" İsim");
    k.Permaas = Permaas;
    k.Avansyuzde = Avansyuzde;
    k.Yolucreti = Yolucreti;
    PersonelKartKaydet(db(), k, 1);
    return k.Persirano;
}

PerHareket StaffTest::hareket(int Persirano, int Tur, double Miktar, const QDate& Tarih,
                              int Kasasira, const QString& Fisno) {
    PersonelHareketServisi s(db());
    PerHareket h;
    PerharTemizle(h);
    h.Kayittip = 1;
    h.Perhartip = h.Phtur = Tur;
    // The type must be loaded before Calistipi and Nakit are read below, since both depend on it.
    s.PerharTipYukle(h);
    h.Phislem = h.Calistipi;
    h.Persirano = Persirano;
    h.Phmiktar = Miktar;
    h.Phfisno = Fisno;
    // Without a date the record keeps the one PerharTemizle gave it.
    if (Tarih.isValid())
        h.Phtarih = QDateTime(Tarih, QTime(0, 0));
    // The box counts for cash types alone, so a caller may leave the default box 1 for a salary.
    h.Kasasira = h.Nakit == 1 ? Kasasira : 0;
    h.Keyvalue = KeyvalueUret();
    h.Acan = Kullanici;
    s.PersonelHareketKaydet(h);
    return h;
}

std::pair<double, double> StaffTest::toplamlar(int Persirano) {
    ormo::db::Query q(db(), QStringLiteral("SELECT Peraldigi, Perverdigi FROM Personel WHERE "
                                           "Persirano = :P"));
    q.bind(QStringLiteral("P"), Persirano);
    q.open();
    return {q.asDouble(QStringLiteral("Peraldigi")), q.asDouble(QStringLiteral("Perverdigi"))};
}
