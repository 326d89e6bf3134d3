/*
 * Drives the line discount, document prefix and invoice inspection windows with simulated keys,
 * then checks both their widgets and the rows left in the database. The fixture publishes a global
 * data module connected to a fresh company database, and each test creates the tables it needs
 * there before showing a window. A handler for a modal dialog has to be queued before the key or
 * call that opens it, because control comes back to the test only after the dialog closes.
 * Expected message boxes are likewise scripted ahead of the action that raises them.
 */
#include "invoicing/windows/tffatincele.h"
#include "invoicing/windows/tffatonektan.h"
#include "invoicing/windows/tffatonektanimla.h"
#include "stock/windows/tffsatirisk.h"

#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/schema/database_catalogue.h"
#include "stock/belge_satir_tablosu.h"
#include "support/db/test_backends.h"
#include "support/gui/gui_driver.h"
#include "support/program_folder_fixture.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

using ormo::ui::NumberEdit;

namespace {

// A logged-in user with a company database of the named tables on one backend.
class Pencereler : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        folder_ = std::make_unique<ProgramFolderFixture>();
        folder_->createGeneralDatabase(QStringLiteral("mdb"));
        dm_ = std::make_unique<TDm>();
        // The windows' code and db() reach the connections through this global, so it must point
        // at the new module before any of the lines below use it. dm_ keeps the ownership.
        Dm = dm_.get();
        company_ = std::make_unique<TestDatabase>(GetParam());
        Dm->DBK_Ormodb.setTarget(company_->target());
        ASSERT_TRUE(Dm->DBK_Ormodb.connect());
        // The user row goes in through a different connection from the company tables, and
        // Kullanici is then set to the same code.
        Dm->DBK_Zodozezel.exec(
            QStringLiteral("INSERT INTO User (Userkod, Genel) VALUES ('ALI', '1')"));
        Kullanici = QStringLiteral("ALI");
    }
    // The module holds a connection to the company database, so it goes first, then the database,
    // then the program folder. Dm is cleared because it would otherwise dangle.
    void TearDown() override {
        dm_.reset();
        Dm = nullptr;
        company_.reset();
        folder_.reset();
    }
    ormo::db::Connection& db() { return Dm->DBK_Ormodb; }
    // Builds the named tables from the company schema. The result of find is dereferenced
    // directly, so a name must exist in that schema.
    void tablolar(const QStringList& adlar) {
        const ormo::db::Schema s = SirketVeritabaniSemasi();
        for (const QString& a : adlar)
            ormo::db::createTable(db(), *s.find(a));
        // These two are added for every caller, but only when absent, so a test may also name them
        // itself without creating them twice.
        for (const QString& t : {QStringLiteral("Anahtarsayac"), QStringLiteral("Ayrilannumara")})
            if (!db().tableExists(t))
                ormo::db::createTable(db(), *s.find(t));
    }
    // Empties the focused field through its "text" property, which avoids a cast to the widget's
    // type, then types into it. Some widget must have focus, since the pointer is used unchecked.
    static void yeniden(const QString& metin) {
        QApplication::focusWidget()->setProperty("text", QString());
        typeText(metin);
    }

    // Left to themselves, members are destroyed in reverse order, which would drop company_ before
    // dm_; the explicit resets in TearDown prevent that.
    std::unique_ptr<ProgramFolderFixture> folder_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TestDatabase> company_;
};

} // namespace

TEST_P(Pencereler, LineDiscountsByRateAndByAmount) {
    // Dfatsatir is a work table with its own schema, so it is created here rather than through
    // tablolar, and is later read by its db().work() name.
    db().attachWork(company_->workLocation());
    ormo::db::Schema calisma;
    FaturaCalismaTablolariTanimla(calisma);
    ormo::db::createTable(db(), *calisma.find(QStringLiteral("Dfatsatir")), true);

    // Each level applies to what the earlier ones left. For 10 and 5 on 200, the first takes 20,
    // the second takes 5 % of 180, which is 9, and the total is 29. After 100 % nothing remains,
    // so a following 10 % yields 0.
    const struct {
        const char* ad;
        double aratutar;
        std::vector<std::pair<int, QString>> yazilan; // field: 0-4 rates, 5-9 amounts
        std::array<double, 5> tutarlar;
        // oran is toplam as a percentage of aratutar: 29 / 200 gives 14.5. With a gross of 0 the
        // expected rate is 0, so the division must not be carried out.
        double toplam, oran;
    } durumlar[] = {
        {"rates 10 and 5", 200, {{0, "10"}, {1, "5"}}, {20, 9, 0, 0, 0}, 29, 14.5},
        {"amount 30 at level 1", 200, {{5, "30"}}, {30, 0, 0, 0, 0}, 30, 15},
        {"a first level of 100 %", 200, {{0, "100"}, {1, "10"}}, {200, 0, 0, 0, 0}, 200, 100},
        {"no gross amount", 0, {{0, "10"}}, {0, 0, 0, 0, 0}, 0, 0},
    };
    for (const auto& d : durumlar) {
        // A new window for each case keeps levels typed earlier from carrying over.
        TFFsatirisk F;
        F.SatirdanDoldur(d.aratutar, 0, {}, {});
        ASSERT_TRUE(showActive(&F));
        for (const auto& [alan, metin] : d.yazilan) {
            // Field 5 maps to Eiskonto[0], the amount of level 1.
            NumberEdit* e = alan < 5 ? F.Eiskor[alan] : F.Eiskonto[alan - 5];
            e->setFocus();
            yeniden(metin);
            pressKey(Qt::Key_Return);
        }
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(F.Tutarlar()[i], d.tutarlar[i], 1e-9) << d.ad << " level " << i + 1;
        EXPECT_NEAR(F.ToplamIskonto(), d.toplam, 1e-9) << d.ad;
        EXPECT_NEAR(F.Etopiskoran->value(), d.oran, 1e-9) << d.ad;
    }

    // Through the invoice window's opening: F9 writes the levels back and recalculates.
    const int s = BosSatirEkle(db(), 1);
    // 2 x 100 gives the same gross of 200 as the first table case, so the same discounts are
    // expected from the stored row.
    GirisSatiriGuncelle(db(), s,
                        {{QStringLiteral("Dfmiktar"), 2},
                         {QStringLiteral("Dffiyat"), 100},
                         {QStringLiteral("Dfaratutar"), 200}});
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFFsatirisk*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Satır İskontoları"));
        // The typing below sets no focus of its own, so it depends on the window opening on the
        // first rate.
        EXPECT_EQ(QApplication::focusWidget(), F->Eiskor[0]);
        typeText(QStringLiteral("10"));
        pressKey(Qt::Key_Down); // to the first amount
        pressKey(Qt::Key_Down); // to the second rate
        typeText(QStringLiteral("5"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(SatirIskontoAc(db(), s, {}), 1);
    // Reads one column of the first row, which is enough because the work table holds a single
    // line. The name is joined into the SQL, so pass only literal column names.
    const auto sayi = [&](const char* sutun) {
        return db()
            .scalar(QStringLiteral("SELECT ") + QString::fromLatin1(sutun) +
                    QStringLiteral(" FROM ") + db().work(QStringLiteral("Dfatsatir")))
            .toDouble();
    };
    EXPECT_NEAR(sayi("Dfisktutar"), 29, 1e-9);
    EXPECT_NEAR(sayi("Dfiskoran"), 14.5, 1e-9);
    EXPECT_NEAR(sayi("Dfiskor2"), 5, 1e-9);
    EXPECT_NEAR(sayi("Dfisktutar2"), 9, 1e-9);
    // The line's net amount is 200 - 29.
    EXPECT_NEAR(sayi("Dftutar"), 171, 1e-9);

    // Escape must return something other than 1 and leave the stored 29 untouched.
    driveNextModal([](QDialog*) { pressKey(Qt::Key_Escape); });
    EXPECT_NE(SatirIskontoAc(db(), s, {}), 1);
    EXPECT_NEAR(sayi("Dfisktutar"), 29, 1e-9);
}

TEST_P(Pencereler, PrefixListNewEditDeleteAndDuplicates) {
    tablolar({QStringLiteral("Fatbelno")});
    TFFatonektan liste;
    ASSERT_TRUE(showActive(&liste));
    EXPECT_EQ(liste.windowTitle(), QStringLiteral("Belge Ön Tanımları ..."));

    ScriptedMessages m;
    // The first message answers the empty prefix, the second the duplicate one further down.
    m.expect(QStringLiteral("Ön ek girmelisiniz."))
        .expect(QStringLiteral("Bu ön ek önceden tanımlanmış !.."));
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFFatonektanimla*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Belge Ön Ek Tanımlama ..."));
        EXPECT_EQ(F->Ehanesayisi->value(), 5);
        EXPECT_EQ(F->EFatsirano->value(), 1);
        EXPECT_EQ(F->ESipsirano->value(), 1);
        EXPECT_EQ(F->Eirssirano->value(), 1);
        // The refusal keeps the dialog open, and the same dialog then accepts FA.
        pressKey(Qt::Key_F9); // empty: refused
        EXPECT_TRUE(F->isVisible());
        typeText(QStringLiteral("FA"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Kodbas FROM Fatbelno")).toString(),
              QStringLiteral("FA"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Hanesayisi FROM Fatbelno")).toInt(), 5);
    // After saving, the list must already stand on the new record, without a manual refresh.
    EXPECT_EQ(liste.currentValue(QStringLiteral("Kodbas")).toString(), QStringLiteral("FA"));

    driveNextModal([](QDialog* d) {
        typeText(QStringLiteral("FA"));
        pressKey(Qt::Key_F9); // taken
        EXPECT_TRUE(d->isVisible());
        // The refused dialog is still open, so it has to be closed here for the F7 press to
        // return.
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());

    // Saved unchanged: its own row does not count; a counter typed is stored.
    driveNextModal([](QDialog* d) {
        auto* F = qobject_cast<TFFatonektanimla*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->EKodbas->text(), QStringLiteral("FA"));
        F->EFatsirano->setFocus();
        // The counter already shows a value, so it is cleared first; otherwise the digits could
        // mix with it.
        yeniden(QStringLiteral("120"));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    // A count of 1 shows that the edit updated the row in place and that the refused duplicate
    // stored nothing.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Fatbelno")).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Fatsirano FROM Fatbelno")).toInt(), 120);

    // Deletion asks first; with the scripted reply of 1 it goes ahead and the table ends up empty.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Fatbelno")).toInt(), 0);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(Pencereler, InspectionShowsHeaderTotalsAndLines) {
    tablolar({QStringLiteral("Fatura"), QStringLiteral("Fatsatir"), QStringLiteral("Carikart"),
              QStringLiteral("Stokkart")});
    ormo::db::insertRow(db(), QStringLiteral("Carikart"),
                        {{QStringLiteral("Crsirano"), 4},
                         {QStringLiteral("Carikod"), QStringLiteral("C1")},
                         {QStringLiteral("Unvan"), QStringLiteral("Ayşe Tekstil")}});
    ormo::db::insertRow(db(), QStringLiteral("Stokkart"),
                        {{QStringLiteral("Stsirano"), 1},
                         {QStringLiteral("Stokkod"), QStringLiteral("S1")},
                         {QStringLiteral("Stokadi"), QStringLiteral("Kumaş")}});
    // No editor is stored, so the two edit labels must stay blank. The K in Kapanmis is what the
    // status label shows as Kapalı.
    ormo::db::insertRow(db(), QStringLiteral("Fatura"),
                        {{QStringLiteral("Sirano"), 9},
                         {QStringLiteral("Crsirano"), 4},
                         {QStringLiteral("Fbelgeno"), QStringLiteral("A-77")},
                         {QStringLiteral("Ftarih"), QDate(2024, 1, 10)},
                         {QStringLiteral("Fvade"), QDate(2024, 2, 9)},
                         {QStringLiteral("Faciklama1"), QStringLiteral("Ocak")},
                         {QStringLiteral("Acan"), QStringLiteral("ALI")},
                         {QStringLiteral("Actarih"), QDate(2024, 1, 10)},
                         {QStringLiteral("Acsaat"), QStringLiteral("09:15")},
                         {QStringLiteral("Faratoplam"), 1234.5},
                         {QStringLiteral("Ftutar"), 1456.71},
                         {QStringLiteral("Kapanmis"), QStringLiteral("K")}});
    for (int i : {1, 2})
        ormo::db::insertRow(db(), QStringLiteral("Fatsatir"),
                            {{QStringLiteral("FsSirano"), i},
                             {QStringLiteral("Ffatsirano"), 9},
                             {QStringLiteral("FsSatirno"), i},
                             {QStringLiteral("FsStsirano"), i}}); // card 2 was deleted

    TFFatincele F;
    // The number has to be set before showing, since the window loads its invoice as it opens.
    F.FaturaNo = 9;
    ASSERT_TRUE(showActive(&F));
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Fatura İnceleme ..."));
    EXPECT_EQ(F.LBelgeno->text(), QStringLiteral("A-77"));
    EXPECT_EQ(F.LCarihesap->text(), QStringLiteral("C1 - Ayşe Tekstil"));
    EXPECT_EQ(F.LTarih->text(), QStringLiteral("10.01.2024"));
    // The days run from the invoice date to the due date: 21 left in January plus 9 in February
    // make 30.
    EXPECT_EQ(F.LVade->text(), QStringLiteral("09.02.2024 (30 Gün)"));
    EXPECT_EQ(F.Lgirtarih->text(), QStringLiteral("10.01.2024 - 09:15"));
    EXPECT_TRUE(F.LDuzenleyen->text().isEmpty());
    EXPECT_TRUE(F.LDuztarih->text().isEmpty());
    EXPECT_EQ(F.LAratoplam->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(F.LDurum->text(), QStringLiteral("Kapalı"));
    EXPECT_EQ(F.gridBox()->title(), QStringLiteral(" Ürünler (2 Satır) "));
    ASSERT_EQ(F.rows().rowCount(), 2);
    EXPECT_EQ(F.rows().value(0, QStringLiteral("Stokkod")).toString(), QStringLiteral("S1"));
    // A line whose stock card is gone must still be listed, with an empty code, so the lookup may
    // not filter it out.
    EXPECT_TRUE(F.rows().value(1, QStringLiteral("Stokkod")).toString().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), F.grid());
    F.close();

    ScriptedMessages m;
    // An unknown number raises this message while the window opens, yet the window still appears,
    // with blank labels and no lines.
    m.expect(QStringLiteral("Fatura Bilgilerine Ulaşılamadı !.."));
    TFFatincele yok;
    yok.FaturaNo = 10;
    ASSERT_TRUE(showActive(&yok));
    EXPECT_TRUE(yok.LBelgeno->text().isEmpty());
    EXPECT_EQ(yok.LAratoplam->text(), QStringLiteral("0.00"));
    EXPECT_EQ(yok.gridBox()->title(), QStringLiteral(" Ürünler (0 Satır) "));
    EXPECT_TRUE(m.allAnswered());
}

// Runs every test above once per backend, with the backend's name as the suffix that tells the
// runs apart.
INSTANTIATE_TEST_SUITE_P(Backends, Pencereler, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });
