/*
 * Builds the company database the account tests run on, and supplies short helpers to fill it and
 * to check it. SetUp opens the connection that the other helpers use through c(), so nothing here
 * works before it. Rows for cards, boxes and banks go straight in by SQL, while hareket only
 * prepares a record and leaves storing it to the test. Afterwards toplamlarTutarli compares a
 * card's stored totals with its movements, and goruntu turns the money tables into text for
 * comparison.
 */
#include "accounts_fixture.h"

#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"

#include <QSqlRecord>

using ormo::db::Query;

void AccountsTest::SetUp() {
    ORMO_REQUIRE_BACKEND(GetParam());
    db_ = std::make_unique<TestDatabase>(GetParam());
    c_ = db_->connect();
    // One commit for the whole schema on the file engine; MariaDB commits each table anyway.
    ormo::db::Transaction t(*c_);
    ormo::db::createSchema(*c_, SirketVeritabaniSemasi());
    t.commit();
    Kullanici = QStringLiteral("ORMO");
}

// The code doubles as the title, and the totals start at zero, which agrees with a card that has
// no movements yet.
void AccountsTest::kartEkle(int Crsirano, const QString& Carikod) {
    c().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                            "Dovbakiye) VALUES (:K, :C, :C, 0, 0, 0)"),
             {{QStringLiteral("K"), Crsirano}, {QStringLiteral("C"), Carikod}});
}

int AccountsTest::kasaEkle(const QString& Kasakod, int Dovsira) {
    Query q(c(), QStringLiteral("INSERT INTO Kasa (Kasakod, Kasaadi, Dovsira) VALUES (:K, :K, "
                                ":D)"));
    q.bind(QStringLiteral("K"), Kasakod).bind(QStringLiteral("D"), Dovsira);
    q.execSql();
    return q.lastInsertId().toInt();
}

void AccountsTest::bankaTablosu(const QList<int>& Bankalar) {
    for (int b : Bankalar)
        c().exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Kkartbak) VALUES (:B, 0)"),
                 {{QStringLiteral("B"), b}});
}

double AccountsTest::kkartbak(int Banka) {
    return sayi(QStringLiteral("SELECT Kkartbak FROM Bankalar WHERE Sirano = :K"), Banka);
}

// Clears the record before filling it, and reads the direction from the type's own row, so a test
// cannot pair a type with the wrong Islem. Type 4, for example, gets voucher F-4. With Kasasira 0
// no box is looked up and Kasakod stays as cleared.
CariHareket AccountsTest::hareket(int Crsirano, int Tur, double Miktar, int Kasasira) {
    CariHareket h;
    CariharTemizle(h);
    h.Crsirano = Crsirano;
    h.Tur = Tur;
    h.Islem = static_cast<int>(
        sayi(QStringLiteral("SELECT Calistipi FROM Chartip WHERE Carhartip = :K"), Tur));
    h.Miktar = Miktar;
    h.Carifisno = QStringLiteral("F-") + QString::number(Tur);
    h.Aciklama = QStringLiteral("Deneme");
    h.Kasasira = Kasasira;
    if (Kasasira != 0)
        h.Kasakod = c().scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = :K"),
                               {{QStringLiteral("K"), Kasasira}})
                        .toString();
    h.Acan = Kullanici;
    h.Actarih = QDate(2026, 3, 1);
    h.Acsaat = QStringLiteral("09:15");
    return h;
}

// The statement must name its one parameter :K.
double AccountsTest::sayi(const QString& sql, int anahtar) {
    return c().scalar(sql, {{QStringLiteral("K"), anahtar}}).toDouble();
}

// Table and condition are joined into the statement as text, so a condition has to carry its own
// quotes.
int AccountsTest::satirSayisi(const QString& tablo, const QString& kosul) {
    return c()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo + QStringLiteral(" WHERE ") + kosul)
        .toInt();
}

// Islem 1 adds up to Alacak and Islem 2 to Borc: movements of 100 with Islem 1 and 30 with Islem 2
// need Alacak 100 and Borc 30. Dovbakiye is the first direction's Dovtutar less the second's.
// COALESCE turns the NULL sum of a card without movements into 0.
void AccountsTest::toplamlarTutarli(int Crsirano) {
    const auto toplam = [&](const QString& alan, int islem) {
        return c()
            .scalar(QStringLiteral("SELECT COALESCE(SUM(") + alan +
                        QStringLiteral("), 0) FROM Carihar WHERE Crsirano = :K AND Islem = :I"),
                    {{QStringLiteral("K"), Crsirano}, {QStringLiteral("I"), islem}})
            .toDouble();
    };
    Query q(c(),
            QStringLiteral("SELECT Borc, Alacak, Dovbakiye FROM Carikart WHERE Crsirano = :K"));
    q.bind(QStringLiteral("K"), Crsirano);
    q.open();
    // A missing card ends this helper only; the calling test goes on, marked as failed.
    ASSERT_FALSE(q.eof()) << "card " << Crsirano;
    EXPECT_EQ(Yuvarla(2, q.asDouble(QStringLiteral("Alacak"))),
              Yuvarla(2, toplam(QStringLiteral("Miktar"), 1)))
        << "Alacak of " << Crsirano;
    EXPECT_EQ(Yuvarla(2, q.asDouble(QStringLiteral("Borc"))),
              Yuvarla(2, toplam(QStringLiteral("Miktar"), 2)))
        << "Borc of " << Crsirano;
    EXPECT_EQ(
        Yuvarla(2, q.asDouble(QStringLiteral("Dovbakiye"))),
        Yuvarla(2, toplam(QStringLiteral("Dovtutar"), 1) - toplam(QStringLiteral("Dovtutar"), 2)))
        << "Dovbakiye of " << Crsirano;
}

QStringList AccountsTest::goruntu() {
    QStringList satirlar;
    for (const char* tablo : {"Carikart", "Carihar", "Kasahar", "Heskapat", "Duzhar", "Bankalar"}) {
        const QString t = QString::fromLatin1(tablo);
        if (!c().tableExists(t))
            continue;
        Query q(c(), QStringLiteral("SELECT * FROM ") + t);
        q.open();
        for (; !q.eof(); q.next()) {
            QStringList degerler{t};
            for (int i = 0; i < q.fieldCount(); ++i)
                degerler << q.fieldName(i) + u'=' + q.value(i).toString();
            satirlar << degerler.join(u'|');
        }
    }
    // Sorting makes two snapshots comparable whatever order the engine returned the rows in.
    satirlar.sort();
    return satirlar;
}
