/*
 * Prepares the company database and the session for the stock movement tests, and gives them short
 * ways to write rows and read totals back. SetUp creates the tables first, then sets the session
 * values, then installs two pickers that answer from pickedCard_ and pickedAccount_ without
 * opening a window. Cards and accounts are inserted directly with zero totals, while movements go
 * through StokHareketServisi, so onHand, alacak and borc show what the posting code did to those
 * totals. The pickers keep a pointer to the fixture, which is why TearDown has to remove them.
 */
#include "stok_hareket_fixture.h"

#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/stok_secici.h"
#include "stock/stock_movement_service.h"

void StokHareketTest::SetUp() {
    CompanyTest::SetUp();
    // A skip or a fatal failure in the base set-up does not leave this function by itself, so it
    // is checked before the database is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    // Only the tables these screens touch: a whole company is slow to create on MariaDB.
    createTables(SirketVeritabaniSemasi(),
                 {"Stokkart", "Stokhar",  "Shartip",   "Stokgrup", "Carikart",
                  "Carihar",  "Chartip",  "Kasa",      "Kasahar",  "Kasaizin",
                  "Params",   "Duzhar",   "EkranAlan", "Fatura",   "Fatsatir",
                  "Stokrenk", "Irsaliye", "Irssatir",  "Depolar",  "Heskapat"});
    db().exec(QStringLiteral("INSERT INTO Params (Stokharsgun, Depokon) VALUES (0, 0)"));
    Kullanici = QStringLiteral("ALI");
    logIn(QStringLiteral("Stok"), QStringLiteral("1111111111"));
    // Wide enough for the dates the tests use, and set again for each test because one of them
    // moves IzinBittar to yesterday.
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 12, 31);
    ProgramAyarlari.SeriSeviyesi = UrunSeriSeviyesi;
    // The choice is read when the picker is called, not when it is installed, so pick() can change
    // it in the middle of a test. With an empty code the untouched result goes back, which stands
    // for nothing chosen.
    StokSeciciKur([this](QWidget*, const StokSecimIstegi&) {
        StokSecimSonucu s;
        if (pickedCard_.isEmpty())
            return s;
        s.Sonuc = 1;
        s.Stokkod = pickedCard_;
        return s;
    });
    CariSeciciKur([this](QWidget*, const CariSecimIstegi&) {
        CariSecimSonucu s;
        if (pickedAccount_ == 0)
            return s;
        s.Secildi = true;
        s.Crsirano = pickedAccount_;
        // The code is looked up by key, so a test names the account by its number alone and the
        // account must already be in Carikart.
        s.Carikod = scalar(QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = :K"),
                           {{QStringLiteral("K"), pickedAccount_}})
                        .toString();
        return s;
    });
}

// Both pickers captured this and would outlive the fixture. Defkasa goes back to 0 because a test
// that presets a box would otherwise hand it to the next one.
void StokHareketTest::TearDown() {
    StokSeciciKur({});
    CariSeciciKur(nullptr);
    ProgramAyarlari.Defkasa = 0;
    CompanyTest::TearDown();
}

// Table and condition are pasted into the statement as they are; values belong in params.
int StokHareketTest::count(const QString& table, const QString& where, const QVariantMap& params) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") +
                      where,
                  params)
        .toInt();
}

// A NULL, such as SUM over no rows, reads as 0, so a result of 0 does not prove that a row exists.
double StokHareketTest::number(const QString& sql, const QVariantMap& params) {
    return scalar(sql, params).toDouble();
}

// Both totals start at 0, so onHand reads just what the test's own movements add and take. Code
// "A" gives the name "A Kartı", which the dialog and sorting tests look for.
void StokHareketTest::card(int Stsirano, const QString& Stokkod, int Stokgrup) {
    db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Birim, Birim2, "
                             "Birim2kar, Birim3kar, Stokgrup, Alinan, Satilan, Fiyat1, Fiyat4) "
                             "VALUES (:K, :C, :A, 'Adet', 'Koli', 12, 0, :G, 0, 0, 0, 0)"),
              {{QStringLiteral("K"), Stsirano},
               {QStringLiteral("C"), Stokkod},
               {QStringLiteral("A"), QString(Stokkod + QStringLiteral(" Kartı"))},
               {QStringLiteral("G"), Stokgrup}});
}

void StokHareketTest::account(int Crsirano, const QString& Carikod) {
    db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak) "
                             "VALUES (:K, :C, :U, 0, 0)"),
              {{QStringLiteral("K"), Crsirano},
               {QStringLiteral("C"), Carikod},
               {QStringLiteral("U"), QString(Carikod + QStringLiteral(" Ltd"))}});
}

int StokHareketTest::box(const QString& Kasakod) {
    db().exec(QStringLiteral("INSERT INTO Kasa (Kasakod, Kasaadi, Dovsira, Muhsira) VALUES (:K, "
                             ":K, 0, 0)"),
              {{QStringLiteral("K"), Kasakod}});
    // The insert leaves Sirano to the database, so the new key is found again by code; use each
    // code once in a test.
    return scalar(QStringLiteral("SELECT Sirano FROM Kasa WHERE Kasakod = :K"),
                  {{QStringLiteral("K"), Kasakod}})
        .toInt();
}

void StokHareketTest::cardsAndAccount() {
    group(1, QStringLiteral("Boya"));
    card(1, QStringLiteral("A"), 1);
    card(2, QStringLiteral("B"));
    account(1, QStringLiteral("S001"));
}

void StokHareketTest::group(int Sirano, const QString& Aciklama) {
    db().exec(QStringLiteral("INSERT INTO Stokgrup (Sirano, Aciklama) VALUES (:K, :A)"),
              {{QStringLiteral("K"), Sirano}, {QStringLiteral("A"), Aciklama}});
}

// Stislem is taken from the type's row in Shartip, so Sttur must be a type defined there. The
// price is fixed at 2 and no account is set. The service puts the new key into h.
int StokHareketTest::movement(int Stsirano, int Sttur, double Miktar, const QString& Stfisno,
                              const QDate& Sttarih, const QVariantMap& extra) {
    StokHarBilgi h;
    StokharTemizle(h);
    h.Stsirano = Stsirano;
    h.Sttur = Sttur;
    h.Stislem = scalar(QStringLiteral("SELECT Calistipi FROM Shartip WHERE Sthartip = :T"),
                       {{QStringLiteral("T"), Sttur}})
                    .toInt();
    h.Stadet = h.Stasilmik = Miktar;
    h.Stfiyat = 2;
    h.Stfisno = Stfisno;
    h.Sttarih = Sttarih;
    h.Staciklama = QStringLiteral("Hareket ") + QString::number(Sttur);
    StokHareketServisi(db()).StokHareketKaydet(h, 1, false);
    // The extra columns are written after the save and past the service, so they change the row
    // but no stock, account or box total.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        db().exec(QStringLiteral("UPDATE Stokhar SET ") + it.key() +
                      QStringLiteral(" = :V WHERE Stharkod = :K"),
                  {{QStringLiteral("V"), it.value()}, {QStringLiteral("K"), h.Stharkod}});
    return h.Stharkod;
}

// Reads the card's running totals, not a sum over Stokhar, so it also shows whether an edit or a
// delete took its old quantity back.
double StokHareketTest::onHand(int Stsirano) {
    return number(QStringLiteral("SELECT Alinan - Satilan FROM Stokkart WHERE Stsirano = :K"),
                  {{QStringLiteral("K"), Stsirano}});
}

double StokHareketTest::alacak(int Crsirano) {
    return number(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = :K"),
                  {{QStringLiteral("K"), Crsirano}});
}

double StokHareketTest::borc(int Crsirano) {
    return number(QStringLiteral("SELECT Borc FROM Carikart WHERE Crsirano = :K"),
                  {{QStringLiteral("K"), Crsirano}});
}
