/*
 * Gives each bank movement test a fresh database, with the tables built from the application's own
 * schema and a few seeded accounts whose totals are zero. The tests then take an unsaved record
 * from hareket, change what they need, save it through the code under test and read figures back
 * with sayi. For whole-database checks, goruntu is called before and after and fark compares the
 * two texts. All of them except hareket and fark go through the connection opened in SetUp, so
 * they work only after it has run.
 */
#include "bank_movement_fixture.h"

#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/table_rows.h"

namespace {

// The list serves twice: SetUp creates each table in it and goruntu prints them, less its
// exceptions. A name added here must exist in the company schema, or SetUp fails.
const char* const kTablolar[] = {
    "Anahtarsayac", "Ayrilannumara", "Bankalar", "Bankahar", "Bhartip",  "Bankakomisyon",
    "Carikart",     "Carihar",       "Chartip",  "Duzhar",   "Heskapat", "Kasa",
    "Kasahar",      "Genelgid",      "Genelgel", "Gidertur", "Gelirtur"};

} // namespace

void BankMovementTest::SetUp() {
    ORMO_REQUIRE_BACKEND(GetParam());
    db_ = std::make_unique<TestDatabase>(GetParam());
    // The header declares c_ after db_, so the connection is destroyed before the database object
    // it came from.
    c_ = db_->connect();
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    ormo::db::Transaction t(*c_);
    for (const char* ad : kTablolar) {
        const ormo::db::TableDef* tablo = sema.find(QString::fromLatin1(ad));
        ASSERT_NE(tablo, nullptr) << ad;
        ormo::db::createTable(*c_, *tablo);
    }
    t.commit();
    Kullanici = QStringLiteral("ALI");
    // Totals start at 0, so whatever a test later finds in them comes from its own movements. The
    // text holds non-ASCII letters, hence fromUtf8 below.
    for (const char* sql :
         {"INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, Dovcins, Yatan, Cekilen, "
          "Kkartbak) VALUES (1, 'AKB', 'Akbank', '111', 0, 0, 0, 0), (2, 'ZRT', 'Ziraat', '222', "
          "0, 0, 0, 0), (3, 'USD', 'Dolar', '333', 2, 0, 0, 0)",
          "INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES (1, 'TL', 'Merkez', 0)",
          "INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, Dovbakiye) VALUES (1, "
          "'C1', "
          "'Müşteri', 0, 0, 0)",
          "INSERT INTO Gidertur (Sirano, Gidkod, Aciklama) VALUES (1, 'G1', 'Masraf')",
          "INSERT INTO Gelirtur (Sirano, Gelkod, Aciklama) VALUES (1, 'L1', 'Faiz')"})
        c_->exec(QString::fromUtf8(sql));
}

double BankMovementTest::sayi(const QString& sql) {
    // Rounding to two decimals lets the tests compare sums of doubles with EXPECT_EQ.
    return Yuvarla(2, c_->scalar(sql).toDouble());
}

BankaHareket BankMovementTest::hareket(int Tur, double Miktar) {
    BankaHareket h;
    // Clearing has to come first, as it would wipe the fields set below. Kayitmodu 1 marks a new
    // record; the tests set 2 for an edit.
    BankaharTemizle(h);
    h.Kayitmodu = 1;
    h.Tur = Tur;
    h.Hesap = 1;
    h.Tarih = QDate(2026, 3, 2);
    h.Saat = QStringLiteral("10:15");
    h.Miktar = Miktar;
    h.Fisno = QStringLiteral("F-%1").arg(Tur);
    h.Aciklama = QStringLiteral("Hareket");
    // A type outside these lists, such as 13, gets no linked record, and its test must add what it
    // needs.
    if (Tur == 1 || Tur == 2) {
        h.Kasasira = 1;
        h.Kasakod = QStringLiteral("TL");
    }
    if (Tur == 4 || Tur == 5)
        h.Crsirano = 1;
    if (Tur == 6 || Tur == 11 || Tur == 15)
        h.Hesap2 = 2;
    if (Tur == 9 || Tur == 14)
        h.Gidsirano = 1;
    if (Tur == 17)
        h.Gelsirano = 1;
    return h;
}

std::string BankMovementTest::goruntu(bool DegisiklikKaydi) {
    QStringList tablolar;
    for (const char* tablo : kTablolar) {
        const QString t = QString::fromLatin1(tablo);
        // Keys handed out are never given again, saved or not; the type tables stay as seeded.
        if (t == QStringLiteral("Anahtarsayac") || t == QStringLiteral("Ayrilannumara") ||
            t == QStringLiteral("Bhartip") || t == QStringLiteral("Chartip") ||
            (!DegisiklikKaydi && t == QStringLiteral("Duzhar")))
            continue;
        tablolar << t;
    }
    return tableRowsText(*c_, tablolar);
}

std::string BankMovementTest::fark(const std::string& Once, const std::string& Sonra) {
    const QStringList a = QString::fromStdString(Once).split(u'\n');
    const QStringList b = QString::fromStdString(Sonra).split(u'\n');
    QStringList f;
    // Lines are matched by presence, whatever their position. A row whose Yatan went from 0 to
    // 1000 shows up twice, its old line with "-" and its new one with "+".
    for (const QString& s : a)
        if (!b.contains(s))
            f << u'-' + s;
    for (const QString& s : b)
        if (!a.contains(s))
            f << u'+' + s;
    return f.join(u'\n').toStdString();
}
