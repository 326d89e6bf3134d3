/*
 * Prepares a company database for the expense invoice tests and builds the records they save.
 * SetUp connects to the test's backend, creates the needed tables from the company schema and
 * seeds rows with fixed keys that tests can name directly. baslik and satir only fill structures
 * in memory; nothing is stored until a test hands them to the service.
 */
#include "expense_invoice_fixture.h"

#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"

#include <QTime>

void ExpenseInvoiceTest::SetUp() {
    ORMO_REQUIRE_BACKEND(GetParam());
    db_ = std::make_unique<TestDatabase>(GetParam());
    c_ = db_->connect();
    Kullanici = QStringLiteral("ORMO");
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    ormo::db::Transaction t(*c_);
    for (const char* ad :
         {"Anahtarsayac", "Ayrilannumara", "Kasa", "Kasahar", "Genelgid", "Gidertur", "Gidhartip",
          "Giderbas", "Carikart", "Carihar", "Chartip", "Duzhar", "Heskapat", "Dovizler"}) {
        const ormo::db::TableDef* tablo = sema.find(QString::fromLatin1(ad));
        // A misspelt table name ends SetUp here, before the commit, and the message names it.
        ASSERT_NE(tablo, nullptr) << ad;
        ormo::db::createTable(*c_, *tablo);
    }
    t.commit();
    c_->exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES "
                            "(1, 'K1', 'Merkez', 0), (2, 'K2', 'Şube', 0)"));
    // Balances start at zero, so a test can compare Alacak directly with the amounts it saved.
    c_->exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                            "Dovbakiye) VALUES (1, '320.1', 'Aslan Ltd', 0, 0, 0), (2, '320.2', "
                            "'Kaplan AŞ', 0, 0, 0)"));
    c_->exec(QStringLiteral("INSERT INTO Gidertur (Sirano, Gidkod, Aciklama, Gikdvorani) VALUES "
                            "(1, 'YAKIT', 'Yakıt Giderleri', 18), (2, 'KIRA', 'Kira', 0)"));
}

GiderBas ExpenseInvoiceTest::baslik(int Tip, int Crsirano, const QString& Fisno, double Tutar) {
    GiderBas g;
    // Cleared first, so fields not set below hold the cleared values.
    GiderbasTemizle(g);
    g.Kayitmodu = 1;
    g.Tip = Tip;
    g.Crsirano = Crsirano;
    g.Fisno = Fisno;
    g.Tarih = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    g.Vade = QDateTime(QDate(2024, 4, 5), QTime(0, 0));
    g.Aciklama = QStringLiteral("Mart Giderleri");
    g.Tutar = Tutar;
    // Half of Tutar, so the two amounts cannot be confused: 91.2 gives 45.6.
    g.Dovtutar = Tutar / 2;
    g.Acan = QStringLiteral("ORMO");
    return g;
}

// A Sirano of 0 stands for a line not stored yet. The rate is 18 whatever the type: 100 gives 18
// tax and 118 in total.
GiderSatiri ExpenseInvoiceTest::satir(int Satirno, int Tur, double Aratutar, int Degismis,
                                      int Sirano) {
    GiderSatiri s;
    s.Dfsirano = Sirano;
    s.Dfsatirno = Satirno;
    s.Dfstsirano = Tur;
    s.Dfaciklama = QStringLiteral("Satır %1").arg(Satirno);
    s.Dfaratutar = Aratutar;
    s.Dfkdvoran = 18;
    s.Dfkdvtutar = Aratutar * 0.18;
    s.Dftutar = Aratutar * 1.18;
    s.Dfdegismis = Degismis;
    return s;
}
