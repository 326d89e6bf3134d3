/*
 * Builds the company and the till that takeover tests start from, and gives them short ways to
 * fill the till and read it back. SetUp writes the company's rows through db() and creates a till
 * file reached through Dm->DBK_Poskasa, which the program code under test uses too and may
 * disconnect. For that reason satis connects again when needed, while odeme and kasadaki expect an
 * open connection. TearDown lets go of the till before the base class takes the company down.
 */
#include "poskasa_fixture.h"

#include "exchange/poskasa_dosyasi.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/settings/parametreler.h"

#include <QDir>

void PoskasaTest::SetUp() {
    CompanyTest::SetUp();
    // A return inside the base SetUp ends only that function, so a skip or fatal failure there has
    // to be checked again here.
    if (IsSkipped() || HasFatalFailure())
        return;
    ormo::db::createSchema(db(), SirketVeritabaniSemasi());
    // Must come before the UPDATE of Params below, which changes only rows that already exist and
    // would silently set nothing in an empty table.
    ParametreSatirlariniHazirla(db());
    for (const char* sql :
         {"INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Birim, Alinan, Satilan, Topaltut, "
          "Topsattut) VALUES (1, 'S1', 'Vida', 'ADET', 0, 0, 0, 0), (2, 'S2', 'Somun', 'ADET', 0, "
          "0, 0, 0), (3, 'S3', 'Pul & Conta', 'ADET', 0, 0, 0, 0)",
          "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye) VALUES (1, "
          "'120.0', 'Peşin Satışlar', 0, 0, 0), (2, '120.2', 'Ali', 0, 0, 0), (3, '120.3', "
          "'Veli', 0, 0, 0)",
          "INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, 'K1', 'Merkez', 0), (2, "
          "'K2', 'Mağaza', 0)",
          "INSERT INTO Depolar (Sirano, Depokod, Depoadi) VALUES (1, 'D1', 'Ana Depo')",
          "INSERT INTO Personel (Persirano, Perkod, Perissoy, Peraldigi, Perverdigi, Otomasno) "
          "VALUES (7, 'P1', 'Kasiyer', 0, 0, '1')",
          "UPDATE Params SET Defdepo = 1, Poscari = 1"})
        db().exec(QString::fromUtf8(sql));
    logIn(QStringLiteral("Fatura"), QString(20, u'1'));
    // The permitted range has to include both the fixed sale date 2026-03-10 and today's date.
    // Both ends are globals, which TearDown clears for the next test.
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    kasaDosyasi_ =
        QDir(folder_->programFolder()).filePath(QStringLiteral("Kasalar/01/Poskasa.Tdb"));
    PoskasaOlustur(kasaDosyasi_);
    QString hata;
    ASSERT_TRUE(PoskasaBaglan(Dm->DBK_Poskasa, kasaDosyasi_, hata)) << hata.toStdString();
}

void PoskasaTest::TearDown() {
    // TearDown also runs after a skipped or failed SetUp, when Dm may still be null.
    if (Dm)
        Dm->DBK_Poskasa.disconnect();
    IzinBastar = {};
    IzinBittar = {};
    CompanyTest::TearDown();
}

// The line total goes into both Dfaratutar and Dftutar, as tax and discount are zero: 3 at 10
// gives 30 in each. The card number also makes the code and the name, so card 3 is sold as "S3",
// not under its company name.
int PoskasaTest::satis(int Cari, int Stok, double Miktar, double Fiyat) {
    ormo::db::Connection& k = Dm->DBK_Poskasa;
    if (!k.connected()) {
        QString hata;
        PoskasaBaglan(k, kasaDosyasi_, hata);
    }
    k.exec(QStringLiteral("INSERT INTO Dpossat (Dftarih, Dfsaat, Dfcarisira, Dfstsirano, "
                          "Dfstokkod, Dfstokadi, Dfaciklama, Dfmiktar, Dffiyat, Dfaratutar, "
                          "Dfkdvoran, Dfkdvtutar, Dfiskoran, Dfisktutar, Dftutar) VALUES (:T, "
                          "'10:15:30', :C, :S, :K, :K, '', :M, :F, :A, 0, 0, 0, 0, :A)"),
           {{QStringLiteral("T"), ormo::db::toSerial(QDate(2026, 3, 10))},
            {QStringLiteral("C"), Cari},
            {QStringLiteral("S"), Stok},
            {QStringLiteral("K"), QStringLiteral("S%1").arg(Stok)},
            {QStringLiteral("M"), Miktar},
            {QStringLiteral("F"), Fiyat},
            {QStringLiteral("A"), Miktar * Fiyat}});
    // Gives the new row's key as long as keys ascend and nothing else writes to the till
    // meanwhile.
    return k.scalar(QStringLiteral("SELECT MAX(Sirano) FROM Dpossat")).toInt();
}

int PoskasaTest::odeme(int Kasa, double Tutar) {
    ormo::db::Connection& k = Dm->DBK_Poskasa;
    k.exec(QStringLiteral("INSERT INTO Dposodeme (Tarih, Saat, Kasasira, Tutar) VALUES (:T, "
                          "'18:00', :K, :U)"),
           {{QStringLiteral("T"), ormo::db::toSerial(QDate(2026, 3, 10))},
            {QStringLiteral("K"), Kasa},
            {QStringLiteral("U"), Tutar}});
    return k.scalar(QStringLiteral("SELECT MAX(Sirano) FROM Dposodeme")).toInt();
}

int PoskasaTest::kasadaki(const char* Tablo) {
    // A table name cannot be a bound value, so it is put into the text; pass only fixed names.
    return Dm->DBK_Poskasa
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(Tablo)))
        .toInt();
}

QStringList PoskasaTest::durum() {
    QStringList d;
    // The query is kept beside its value, so a failed comparison shows which table changed. Two
    // fixed decimals make 2 read "2.00" whether the engine returns an integer or a decimal.
    const auto satir = [&](const QString& sql) {
        const QVariant v = scalar(sql);
        d << sql + QStringLiteral(" = ") + QString::number(v.toDouble(), 'f', 2);
    };
    for (const char* t : {"Fatura", "Fatsatir", "Stokhar", "Carihar", "Kasahar", "Heskapat",
                          "Poskasabas", "Poskasasat", "Kasiyerbas", "Kasiyersat"})
        satir(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)));
    // The factor 10 keeps the two columns apart in one number: a debit of 5 adds 5, a credit of 5
    // adds 50, so an amount booked on the wrong side still shows.
    satir(QStringLiteral("SELECT COALESCE(SUM(Borc), 0) + 10 * COALESCE(SUM(Alacak), 0) FROM "
                         "Carikart"));
    satir(QStringLiteral("SELECT COALESCE(SUM(Satilan), 0) + 10 * COALESCE(SUM(Topsattut), 0) "
                         "FROM Stokkart"));
    d << QStringLiteral("kasa %1 %2").arg(kasadaki("Dpossat")).arg(kasadaki("Dposodeme"));
    return d;
}
