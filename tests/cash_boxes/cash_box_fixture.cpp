/*
 * Sets up the company shared by the cash box tests and the helpers they use to seed and read it.
 * Fixed rows go in as plain SQL, while an expense goes through the program's own service, so that
 * the cash movement belonging to it is written too. The remaining helpers type into fields, choose
 * list entries and wait for the totals of the movement window.
 */
#include "cash_box_fixture.h"

#include "cashbank/genel_gider.h"
#include "cashbank/windows/tfkasahar.h"
#include "platform/db/query.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

void CashBoxTest::SetUp() {
    CompanyTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Anahtarsayac",  "Ayrilannumara", "Bankalar", "Bankahar", "Bhartip",
                  "Bankakomisyon", "Carikart",      "Carihar",  "Chartip",  "Duzhar",
                  "Heskapat",      "Kasa",          "Kasahar",  "Kasahtip", "Kasaizin",
                  "Genelgid",      "Genelgel",      "Giderbas", "Gidertur", "Gelirtur",
                  "Params",        "EkranAlan",     "Dovizler", "Hesplan",  "Personel",
                  "Carigrup",      "Perhar",        "Phartip"});
    logIn(QStringLiteral("Kasa"), QString(20, u'1'));
    // The login covers the cash right only; tests that enter a bank movement from the box need
    // this one as well.
    setUserRights(QStringLiteral("Banka"), QString(20, u'1'));
    // A range this wide takes in both today's movements and fixed dates. TearDown empties both
    // values again, so the range does not carry over.
    IzinBastar = QDate(2000, 1, 1);
    IzinBittar = QDate(2100, 1, 1);
    // The rows refer to each other: box 2 to currency 7, G1 to account 770 and L1 to account 642.
    // The texts hold Turkish letters as UTF-8, hence fromUtf8 below.
    for (const char* sql :
         {"INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, 'TL', 'Merkez', 0), "
          "(2, 'USD', 'Dolar Kasası', 7)",
          "INSERT INTO Dovizler (Sirano, Dovkod) VALUES (7, 'USD')",
          "INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, Dovcins, Yatan, Cekilen, "
          "Kkartbak) VALUES (1, 'AKB', 'Akbank', '111', 0, 0, 0, 0)",
          "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye) VALUES (1, "
          "'C1', 'Müşteri', 0, 0, 0)",
          "INSERT INTO Gidertur (Sirano, Gidkod, Aciklama, Hesapkod) VALUES (1, 'G1', 'Masraf', "
          "'770')",
          "INSERT INTO Gelirtur (Sirano, Gelkod, Aciklama, Hesapkod) VALUES (1, 'L1', 'Faiz', "
          "'642')",
          "INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi) VALUES (1, '770', 'Genel Yönetim'), "
          "(2, '100', 'Kasa'), (3, '642', 'Faiz Gelirleri')"})
        db().exec(QString::fromUtf8(sql));
}

void CashBoxTest::TearDown() {
    IzinBastar = {};
    IzinBittar = {};
    CompanyTest::TearDown();
}

KasaHareket CashBoxTest::hareket(int Sirano) {
    KasaHareket k;
    ormo::db::Query q(db());
    KasaharOku(Sirano, q, k);
    return k;
}

// The callback runs after the defaults, so it can replace any of them. The record is returned
// after the save, and callers read from it the key of the cash movement, Kasaharno.
GenelGider CashBoxTest::giderYaz(int Kasasira, double Miktar,
                                 const std::function<void(GenelGider&)>& doldur) {
    GenelGider g;
    GenelgidTemizle(g);
    g.Fistip = 1;
    g.Gidsirano = 1;
    g.Kasasira = Kasasira;
    g.Miktar = Miktar;
    // Calling an empty std::function throws, and the parameter is empty by default.
    if (doldur)
        doldur(g);
    GenelGiderServisi(db()).GenelGiderKaydet(g, 1);
    return g;
}

int CashBoxTest::kasaEkle(const QString& Kod, int Doviz) {
    // With the two seeded boxes the first one added gets 3. The code is bound once and serves as
    // the name too.
    const int sira = sayi(QStringLiteral("SELECT MAX(Sirano) FROM Kasa")) + 1;
    db().exec(
        QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (:S, "
                       ":K, :K, :D)"),
        {{QStringLiteral("S"), sira}, {QStringLiteral("K"), Kod}, {QStringLiteral("D"), Doviz}});
    return sira;
}

// The totals are summed while the window runs, so the label is read only after that has ended.
// After ten seconds the test is marked failed, but the label is still returned.
QString CashBoxTest::bakiye(const TFKasahar& H) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !H.toplamlarSayiliyor(); }, 10000));
    return H.LBakiye->text();
}

void CashBoxTest::yaz(QLineEdit* Alan, const QString& Metin) {
    Alan->setFocus();
    Alan->selectAll();
    // Removes the selected text first, so an empty Metin clears the field.
    pressKey(Qt::Key_Backspace);
    typeText(Metin);
}

void CashBoxTest::sec(QComboBox* Kutu, int Anahtar) {
    // Finds the entry by its stored key, not by its text. An unknown key gives -1, which leaves
    // the box with nothing selected.
    Kutu->setCurrentIndex(Kutu->findData(Anahtar));
}
