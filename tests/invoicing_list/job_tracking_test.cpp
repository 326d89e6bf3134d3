/*
 * Tests the job report twice: through its builder, IsTakipRaporHazirla, whose rows are read back
 * from the work table Rapis, and through the window that shows those rows and exports them to a
 * workbook. The fixture adds job, cheque and expense tables to the invoice company, and small
 * writers store records tied to a job code. Records must be stored before a build, because a later
 * invoice shows up only after the next one.
 */
#include "invoicing/is_takip_raporu.h"
#include "invoicing/windows/trfatisrapor.h"
#include "list_fixture.h"
#include "platform/db/row_writer.h"
#include "platform/db/serial_date.h"
#include "report/read_back.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class JobTracking : public InvoiceListTest {
protected:
    void SetUp() override {
        InvoiceListTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // asked again here before anything touches the company database.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Istakip", "Cek", "Genelgid"});
        for (auto [k, ad] : {std::pair{0, "Genel"}, std::pair{4, "Köprü İnşaatı"},
                             std::pair{5, "Depo Tadilatı"}, std::pair{7, "Okul Onarımı"}})
            ormo::db::insertRow(db(), QStringLiteral("Istakip"),
                                {{QStringLiteral("Sirano"), k},
                                 {QStringLiteral("Aciklama"), QString::fromUtf8(ad)}});
    }

    // Fiskodu is a new column for invoice() while Fbelgeno replaces its default, so invoice 2 is
    // stored as "B-2".
    void fatura(int Sirano, int Ftur, int Crsirano, double Tutar, int Is) {
        invoice(Sirano, Ftur, Crsirano, today_, Tutar,
                {{QStringLiteral("Fiskodu"), Is},
                 {QStringLiteral("Fbelgeno"), QStringLiteral("B-%1").arg(Sirano)}});
    }
    void cek(int Csirano, int Ctur, double Tutar, const QDate& Vade, int Is) {
        ormo::db::insertRow(db(), QStringLiteral("Cek"),
                            {{QStringLiteral("Csirano"), Csirano},
                             {QStringLiteral("Ctur"), Ctur},
                             {QStringLiteral("Ctutar"), Tutar},
                             {QStringLiteral("Cvade"), ormo::db::toSerial(Vade)},
                             {QStringLiteral("Ciskodu"), Is}});
    }
    void gider(int Sirano, double Miktar, int Is) {
        ormo::db::insertRow(db(), QStringLiteral("Genelgid"),
                            {{QStringLiteral("Sirano"), Sirano},
                             {QStringLiteral("Miktar"), Miktar},
                             {QStringLiteral("Iskodu"), Is}});
    }
    // Each job's row: the columns named, as text, joined.
    QStringList satirlar(const char* Sutunlar) {
        QStringList out;
        // The column list goes into the SQL as it stands. An empty value leaves nothing between
        // two slashes, as in "7/Okul Onarımı/0///0" for a job without purchases.
        ormo::db::Query q(db(),
                          QStringLiteral("SELECT %1 FROM %2 ORDER BY Isno")
                              .arg(QLatin1String(Sutunlar), db().work(QStringLiteral("Rapis"))));
        for (q.open(); !q.eof(); q.next()) {
            QStringList s;
            for (int i = 0; i < q.fieldCount(); ++i)
                s << q.value(i).toString();
            out << s.join(u'/');
        }
        return out;
    }
};

TEST_P(JobTracking, EachJobSumsItsSidesTakesItsLastPapersAndItsExpenses) {
    fatura(1, 1, 3, 100, 4);
    fatura(2, 1, 2, 250, 4); // the last purchase of the job: its number and account
    fatura(3, 2, 1, 1000, 5);
    fatura(4, 1, 3, 600, 5);
    fatura(5, 6, 3, 150, 5);
    fatura(6, 6, 3, 500, 7);
    fatura(7, 2, 1, 999, 0); // job 0: never counted
    // Cheques of one job aren't summed: job 4 is expected to show 60, the amount of cheque 2, and
    // not 100.
    cek(1, 1, 40, today_.addDays(10), 4);
    cek(2, 1, 60, today_.addDays(20), 4);
    cek(3, 2, 70, today_.addDays(30), 5);
    gider(1, 200, 7); // the general expenses stand in the place of the expense invoices
    gider(2, 5, 0);
    IsTakipRaporHazirla(db(), 0, 0);
    EXPECT_EQ(satirlar("Isno, Aciklama, Alistutar, Alisbelgeno, Carikod, Aliscektutar"),
              (QStringList{QStringLiteral("4/Köprü İnşaatı/350/B-2/120.002/60"),
                           QStringLiteral("5/Depo Tadilatı/600/B-4/320.001/0"),
                           QStringLiteral("7/Okul Onarımı/0///0")}));
    // Kar is sales less purchases less expenses, and cheques don't enter it. Job 5 gives 1000 -
    // 600 - 150 = 250. Job 7 gives -200, because its general expense of 200 displaces the type 6
    // invoice of 500.
    EXPECT_EQ(satirlar("Isno, Sattutar, Musteri, Musunvan, Satcektutar, Harcama, Kar"),
              (QStringList{QStringLiteral("4/0///0/0/-350"),
                           QStringLiteral("5/1000/120.001/Zeytin Ltd/70/150/250"),
                           QStringLiteral("7/0///0/200/-200")}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Aliscekvade FROM ") +
                          db().work(QStringLiteral("Rapis")) + QStringLiteral(" WHERE Isno = 4"))
                  .toDouble(),
              ormo::db::toSerial(today_.addDays(20)));
    // A range by its keys; the end alone bounds above.
    IsTakipRaporHazirla(db(), 5, 0);
    EXPECT_EQ(satirlar("Isno"), (QStringList{QStringLiteral("5"), QStringLiteral("7")}));
    // A start of 0 leaves the range open below, yet job 0 still gets no row. Jobs 5 and 7 are
    // gone, so a build replaces the rows of the one before.
    IsTakipRaporHazirla(db(), 0, 4);
    EXPECT_EQ(satirlar("Isno"), (QStringList{QStringLiteral("4")}));
}

TEST_P(JobTracking, TheWindowBuildsFromItsTabAndOpensTheRowsAsAWorkbook) {
    fatura(1, 2, 1, 1000, 5);
    ScriptedMessages m;
    auto* w = new TRFatisrapor;
    ASSERT_TRUE(showActive(w));
    EXPECT_EQ(w->ESirabas->count(), 5); // the empty entry and the four jobs
    w->ESirabas->setCurrentIndex(w->ESirabas->findText(QStringLiteral("Depo Tadilatı")));
    w->BSirabasTemizle->click();
    EXPECT_EQ(w->ESirabas->currentIndex(), 0);
    w->ESirabas->setFocus();
    pressKey(Qt::Key_F9);
    EXPECT_EQ(w->Sayfalar->currentIndex(), 1);
    // The box offers job 0 but the report leaves it out, so four jobs give three records.
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" İş Kayıtları (3 Kayıt) "));
    // Leaving the filter page by its tab builds again.
    w->Sayfalar->setCurrentIndex(0);
    fatura(2, 1, 2, 300, 5);
    w->Sayfalar->setCurrentIndex(1);
    // Row 1 is job 5, between jobs 4 and 7: sales of 1000 less the new purchase of 300.
    EXPECT_DOUBLE_EQ(w->result().value(1, QStringLiteral("Kar")).toDouble(), 700);
    EXPECT_EQ(w->Baktar->text(), QStringLiteral("Excel"));
    w->Baktar->click();
    ASSERT_FALSE(w->SonDosya.isEmpty());
    const QJsonArray t = readBackTables(w->SonDosya);
    ASSERT_EQ(t.size(), 1);
    const QJsonArray s = t[0].toArray();
    // Three job rows and at least one heading line, checked before the last row is read.
    ASSERT_GE(s.size(), 4);
    EXPECT_EQ(s.last().toArray()[1].toString(), QStringLiteral("Okul Onarımı"));
    QFile::remove(w->SonDosya);
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(JobTracking);

} // namespace
