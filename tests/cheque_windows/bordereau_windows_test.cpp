/*
 * Exercises cheque bordereaux from the list window through the bordereau dialog and the cheque
 * picker down to the stored rows. Cheques and bordereaux are prepared through the services or by
 * plain SQL, then edited by key presses, with steps for nested modal dialogs queued before the key
 * that opens them. The tests follow one bordereau's traces in cheques, cheque history, account
 * movements and bank totals, and check that they disappear or stay as a whole. Two tests watch the
 * statements the picker sends and inspect their plans, so they guard which index is read as well
 * as the numbers.
 */
#include "cheque_windows_fixture.h"

#include "cheques/bordro_calisma.h"
#include "cheques/bordro_servisi.h"
#include "cheques/windows/tfcbornew.h"
#include "cheques/windows/tfcekbordro.h"
#include "cheques/windows/tfceksec.h"
#include "platform/db/list_query.h"
#include "platform/db/transaction.h"
#include "platform/report/report.h"
#include "platform/ui/grid_view.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/data/tdm.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/query_plan.h"
#include "support/db/table_rows.h"
#include "support/gui/preview_checks.h"
#include "workdb/work_tables.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Adds the bordereau tables and the work tables to the cheque fixture, along with the helpers that
// prepare cheques and bordereaux. The list window is kept as a member so that helpers can reach
// the one last opened.
class BordereauWindows : public ChequeDialog {
protected:
    void SetUp() override {
        ChequeDialog::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Borbas", "Borsatir", "Bortip"});
        // The work database is attached before its tables are made in it. The second account added
        // after that is the one portfoy and secilen use unless told otherwise.
        db().attachWork(company_->workLocation());
        createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"DCekbordro", "DCeksec"},
                     true);
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                                 "Dovbakiye) VALUES (2, 'C2', 'Satıcı', 0, 0, 0)"));
    }
    void TearDown() override {
        // The list window goes first, so that it does not outlive what the base fixture takes
        // down.
        list_.reset();
        ChequeDialog::TearDown();
    }
    // A received cheque of account Cari in the portfolio.
    int portfoy(double Tutar, const QDate& Vade, int Cari = 2) {
        CekKaydi k;
        CekTemizle(k);
        k.Ctur = 2;
        k.Ccrsirano = Cari;
        k.Ctutar = Tutar;
        // The cheque number comes from the amount, 300 giving "P300", so two cheques of the same
        // amount would share a number.
        k.Ccekno = QStringLiteral("P%1").arg(Tutar);
        k.Calvertar = QDate::currentDate();
        k.Cvade = Vade;
        CekServisi(db()).CekKaydet(1, k);
        return k.Csirano;
    }
    // Opens a new list window in place of the last one, with the kind of bordereau that F7 will
    // enter. Kinds count from 1 and the box from 0, so kind 3 is index 2. Bordereaux of other
    // kinds remain in the list: a test opens it with kind 2 and edits ones of kinds 3 and 4.
    TFCekbordro& ac(int Btur) {
        list_ = std::make_unique<TFCekbordro>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->Bortip->setCurrentIndex(Btur - 1);
        list_->grid()->setFocus();
        return *list_;
    }
    double sayi(const QString& Sql) { return scalar(Sql).toDouble(); }
    // The steps of a statement's plan that read Cek itself (SQLite names the joined Cekdurtip
    // and the work tables beside).
    QStringList cekAdimlari(const QString& sql, const QVariantMap& values) {
        // Matches a SCAN or SEARCH step whose table is not exactly Cek. The word boundary matters:
        // "SEARCH Cekdurtip" begins with Cek too, but is matched and so dropped. Steps without
        // either word are kept.
        static const QRegularExpression baska(QStringLiteral(R"(\b(SCAN|SEARCH) (?!Cek\b))"));
        QStringList adimlar = tableSteps(db(), sql, values, QStringLiteral("Cek"));
        adimlar.removeIf([](const QString& a) { return baska.match(a).hasMatch(); });
        return adimlar;
    }
    // Three hundred cheques: a third of them in the portfolio; a third received and given on,
    // a third given, each of the two accounts.
    void ucYuzCek() {
        {
            // One transaction for all the inserts; its block ends before the statistics are
            // refreshed below.
            ormo::db::Transaction t(db());
            for (int s = 1; s <= 300; ++s)
                db().exec(
                    QStringLiteral("INSERT INTO Cek (Csirano, Ctur, Cdurum, Ccrsirano, Ctutar, "
                                   "Cvade, Ccekno) VALUES (:S, :T, :D, :C, 100, :V, :N)"),
                    {{QStringLiteral("S"), s},
                     {QStringLiteral("T"), s % 3 == 2 ? 1 : 2},
                     {QStringLiteral("D"), s % 3 == 1 ? 3 : 0},
                     {QStringLiteral("C"), 1 + s % 2},
                     {QStringLiteral("V"), QDate(2026, 1, 1).addDays(s)},
                     {QStringLiteral("N"), QStringLiteral("N%1").arg(s)}});
            t.commit();
        }
        // MariaDB chooses its plans from table statistics, which may not yet reflect the rows just
        // inserted; the plan checks would then rest on stale figures.
        if (db().backend() == ormo::db::Backend::MariaDb)
            db().exec(QStringLiteral("ANALYZE TABLE Cek"));
    }
    // A typed line through the cheque dialog (F7 in the grid).
    static void yazilan(TFCBorNew& F, const QString& Banka, const QString& No, double Tutar,
                        int Gun) {
        // F7 adds a line only from the grid, so the focus goes there first. The account field is
        // read-only in the cheque dialog because the bordereau already fixes the account.
        F.DBBordro->setFocus();
        driveNextModal([=](QDialog* d) {
            auto& C = *static_cast<TFceknew*>(d);
            EXPECT_TRUE(C.Ecarikod->isReadOnly());
            yaz(C.Ebankakod, Banka);
            yaz(C.Ecekno, No);
            C.ETutar->setValue(Tutar);
            C.Evade->setDate(QDate::currentDate().addDays(Gun));
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F7);
    }
    // A bordereau saved as another window left it; its key.
    int kayitli(int Btur, const QString& No, int Cari, int Banka,
                std::vector<BordroSatiri> Satirlar) {
        BorbasKaydi b;
        BorbasTemizle(b);
        b.Btur = Btur;
        b.Bordrono = No;
        b.Crsirano = Cari;
        b.Bansirano = Banka;
        // The header's total is summed from the lines here, so the two cannot disagree in the
        // prepared bordereau. A zero account or bank means the bordereau has none, as with kind 3,
        // which names a bank.
        for (const BordroSatiri& s : Satirlar)
            b.Tutar += s.Satir.Tutar;
        BordroServisi(db()).BordroKaydet(1, b, Satirlar);
        return b.Sirano;
    }
    // A line that takes an existing cheque: it carries the cheque's key and the mark Cekciro = 1.
    // The amount and account are passed in and should match those of the cheque.
    static BordroSatiri secilen(int Csirano, double Tutar, int Cari = 2) {
        BordroSatiri s;
        s.Satir.Ceksirano = Csirano;
        s.Satir.Cektip = 2;
        s.Satir.Crsirano = Cari;
        s.Satir.Tutar = Tutar;
        s.Satir.Cekciro = 1;
        return s;
    }
    // A line typed in, with no cheque key, so the save makes the cheque. The uneven rate 1.2345
    // turns 200 into about 162.01 of currency, which makes a rate that was replaced or
    // recalculated on the way easy to notice.
    static BordroSatiri yazilanSatir(double Tutar, const QString& No) {
        BordroSatiri s;
        s.Satir.Tutar = Tutar;
        s.Satir.Cekno = No;
        s.Satir.Cektip = 2;
        s.Satir.Vade = QDate::currentDate().addDays(15);
        s.Satir.Cdovkur = 1.2345;
        s.Satir.Cdoviz = Tutar / 1.2345;
        return s;
    }
    // Opens the bordereau Sirano of the list for editing, drives it with `surus`.
    void duzelt(int Sirano, const std::function<void(TFCBorNew&)>& surus) {
        // A failed assertion here leaves only this helper, not the test that called it; the test
        // goes on with the dialog unopened.
        ASSERT_TRUE(list_->moveTo(QStringLiteral("Sirano"), Sirano));
        list_->grid()->setFocus();
        driveNextModal([&](QDialog* d) { surus(*static_cast<TFCBorNew*>(d)); });
        pressKey(Qt::Key_F8);
    }
    std::unique_ptr<TFCekbordro> list_;
};

} // namespace

TEST_P(BordereauWindows, GivenBordereauOfATypedAndAPickedChequeIsSavedAndDeleted) {
    ScriptedMessages m;
    const int alinan = portfoy(300, QDate::currentDate().addDays(30));
    TFCekbordro& L = ac(1);
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFCBorNew*>(d);
        EXPECT_EQ(F.LBortip->text(), QStringLiteral("Verilen Çek Bordrosu"));
        // Within a 1366×768 screen with its title bar.
        EXPECT_LE(F.frameGeometry().width(), 1366);
        EXPECT_LE(F.frameGeometry().height() + 30, 768);
        EXPECT_FALSE(F.GBanka->isVisible());
        F.EBordrono->setFocus();
        // F8 in the number field proposes the next number, which is 1 while there are no
        // bordereaux.
        pressKey(Qt::Key_F8);
        EXPECT_EQ(F.EBordrono->text(), QStringLiteral("1"));
        yaz(F.ECarikod, QStringLiteral("C1"));
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(F.EUnvan->text(), QStringLiteral("Müşteri"));
        yazilan(F, QStringLiteral("AKB"), QStringLiteral("K700"), 700, 10);
        F.DBBordro->setFocus();
        driveNextModal([&](QDialog* h) {
            // The picker is a child of the modal dialog and not the dialog itself, so it has to be
            // searched for within it.
            auto* S = h->findChild<TFceksec*>();
            ASSERT_NE(S, nullptr);
            ASSERT_EQ(S->rows().rowCount(), 1);
            pressKey(Qt::Key_F8);
            EXPECT_EQ(S->LToplam->text(), QStringLiteral("300"));
            EXPECT_EQ(S->LAdet->text(), QStringLiteral("1"));
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F10);
        // The typed 700 and the picked 300 together.
        EXPECT_EQ(F.LToplam->text(), QStringLiteral("1.000,00"));
        EXPECT_EQ(F.LAdet->text(), QStringLiteral("2"));
        // The endorsed line is not edited here.
        m.expect(QStringLiteral("Ciro Edilen Çeki Buradan Düzeltemezsiniz !.."));
        // Row 1 is the picked cheque, after the typed one in row 0. The F9 that follows the
        // refusal saves the bordereau.
        F.DBBordro->setCurrentRow(1);
        pressKey(Qt::Key_F8);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());
    const int b = L.currentKey().toInt();
    ASSERT_GT(b, 0);
    const QString k = QString::number(b);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Cek WHERE Ctur = 1 AND Cdurum = 0 AND "
                                  "Ctutar = 700 AND Cbordrono = ") +
                   k),
              1);
    // Two columns folded into one number: 21 is status 2, endorsed, to account 1. With either
    // value different the sum would differ.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Cdurum * 10 + Ccirocari FROM Cek WHERE Csirano = ") +
                   QString::number(alinan)),
              21);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT Miktar FROM Carihar WHERE Tur = 33 AND Karsievrno = ") + k),
        1000);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT Miktar FROM Heskapat WHERE Tip = 10 AND Belgesira = ") + k),
        1000);

    // Collected meanwhile: refused; endorsed again: nothing of the bordereau stays.
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 1 WHERE Csirano = %1").arg(alinan));
    m.expect(QStringLiteral("Bu Bordrodaki Bir Çek İçin Çekler Ekranında Durum Değiştirilmiş. "
                            "Bordroyu Silmek İçin Çeki Ciro Durumuna Geri Almalısınız."));
    pressKey(Qt::Key_F3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Borbas")), 1);
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 2 WHERE Csirano = %1").arg(alinan));
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());
    // Four counts added up; as none can be negative, zero means that each is zero. The last one
    // covers the cheque typed in the bordereau, which goes with it.
    EXPECT_EQ(sayi(QStringLiteral("SELECT (SELECT COUNT(*) FROM Borbas) + (SELECT COUNT(*) FROM "
                                  "Borsatir) + (SELECT COUNT(*) FROM Cekdurum WHERE Bordrono = ") +
                   k + QStringLiteral(") + (SELECT COUNT(*) FROM Cek WHERE Cbordrono = ") + k +
                   QStringLiteral(")")),
              0);
    // The picked cheque existed before the bordereau, so it is not deleted but returns to the
    // portfolio.
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT Cdurum FROM Cek WHERE Csirano = ") + QString::number(alinan)),
        0);
}

// Uses the same amounts and days in both places to tell the two averages apart: 1000 due in 10
// days and 3000 due in 30.
TEST_P(BordereauWindows, TheBordereauWeighsItsDueDatesByAmountAndThePickerDoesNot) {
    ScriptedMessages m;
    const QDate bugun = QDate::currentDate();
    portfoy(1000, bugun.addDays(10));
    portfoy(3000, bugun.addDays(30));
    ac(2);
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFCBorNew*>(d);
        EXPECT_FALSE(F.BCeksec->isVisible());
        yaz(F.ECarikod, QStringLiteral("C1"));
        pressKey(Qt::Key_Tab);
        yazilan(F, QStringLiteral("YKB"), QStringLiteral("R1"), 1000, 10);
        yazilan(F, QStringLiteral("YKB"), QStringLiteral("R2"), 3000, 30);
        // Weighted by amount: (1000 × 10 + 3000 × 30) / 4000 = 25 days.
        EXPECT_EQ(F.LGun->text(), QStringLiteral("(25)"));
        EXPECT_EQ(F.LOrtvade->text(), ormo::shortDateText(bugun.addDays(25)));
        EXPECT_EQ(F.LToplam->text(), QStringLiteral("4.000,00"));
        // The rate gives the currency amount and the currency amount the rate.
        yaz(F.EKur, QStringLiteral("2"));
        // The total 4000 at rate 2 gives 2000; then 4000 for 1000 of currency gives rate 4.
        EXPECT_EQ(F.EDoviz->value(), 2000);
        yaz(F.EDoviz, QStringLiteral("1000"));
        EXPECT_EQ(F.EKur->value(), 4);
        // No picking for received bordereaux, neither by key nor from the grid's menu.
        QStringList menu;
        // The menu is asked for through the grid's own signal, so the visible entries are those a
        // right click would offer. It is hidden again before keys are sent to the grid.
        Q_EMIT F.DBBordro->customContextMenuRequested({5, 5});
        for (QAction* a : F.SatirMenusu->actions())
            if (a->isVisible())
                menu << a->text();
        F.SatirMenusu->hide();
        EXPECT_EQ(menu, QStringList({QStringLiteral("Satır Ekle"), QStringLiteral("Düzelt"),
                                     QStringLiteral("Satır Sil")}));
        F.DBBordro->setFocus();
        // F10 must do nothing here; no steps are queued for a picker, and the Escape after it is
        // meant for the bordereau dialog.
        pressKey(Qt::Key_F10);
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F7);
    // Made before the steps are queued, since they read its labels while showModal runs.
    TFceksec S;
    driveNextModal([&](QDialog*) {
        pressKey(Qt::Key_F8);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_F8);
        for (int r : {0, 1})
            EXPECT_EQ(S.rows().data(S.rows().index(r, 0)).toString(), QStringLiteral("✓"));
        EXPECT_EQ(S.LToplam->text(), QStringLiteral("4.000"));
        // The plain mean of the days, (10 + 30) / 2 = 20, whatever the amounts. The total is also
        // written without decimals here, unlike in the bordereau.
        EXPECT_EQ(S.LOrtvade->text(), ormo::shortDateText(bugun.addDays(20)));
        EXPECT_EQ(S.LAdet->text(), QStringLiteral("2"));
        // Toggled again: back to nothing ticked.
        pressKey(Qt::Key_F8);
        // The cursor was left on the second row, so that one is cleared first and then the one
        // above. With nothing ticked the average date is empty and not some default day.
        pressKey(Qt::Key_Up);
        pressKey(Qt::Key_F8);
        EXPECT_EQ(S.LToplam->text(), QStringLiteral("0"));
        EXPECT_EQ(S.LOrtvade->text(), QString());
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(S.showModal(), -1);
    EXPECT_TRUE(m.allAnswered());
}

// Checks the picker's row counts and that they are answered from an index without reading the
// table's rows, in each order the picker offers.
TEST_P(BordereauWindows, ThePickersPortfolioIsCountedOverItsIndexAlone) {
    ucYuzCek();
    TFceksec S;
    ASSERT_TRUE(showActive(&S));
    // Whole, and a range of keys as a count in parts counts it.
    const struct {
        QString condition;
        QVariantList values;
        // The expected counts follow from the portfolio being the multiples of three: 100 up to
        // 300, and from key 151 on those from 153 to 300, which are (300 − 153) / 3 + 1 = 50.
        int rows;
    } sayimlar[] = {{{}, {}, 100}, {QStringLiteral("Cek.Csirano >= :Gm1"), {151}, 50}};
    for (const QString& sira : S.offeredOrders())
        for (const auto& s : sayimlar) {
            const std::unique_ptr<ormo::db::ListQuery> satirlar = S.rowsIn(sira);
            ASSERT_TRUE(satirlar);
            std::vector<std::pair<QString, QVariantMap>> okunan;
            // Keeps the counting statements with their values, so that their plans can be asked
            // for afterwards with the same values.
            db().setStatementWatch([&](const QString& sql, const QVariantMap& v) {
                if (sql.contains(QStringLiteral("COUNT(")))
                    okunan.emplace_back(sql, v);
            });
            const int n = s.condition.isEmpty() ? satirlar->count()
                                                : satirlar->countWithin(s.condition, s.values);
            // The watch is taken off before anything else is run: it writes into a local list, and
            // it would also see the statements sent for the plan.
            db().setStatementWatch({});
            EXPECT_EQ(n, s.rows) << sira.toStdString();
            // Checked before front() is used, and it also demands that the count takes a single
            // statement.
            ASSERT_EQ(okunan.size(), 1u) << sira.toStdString();
            const QStringList adimlar = cekAdimlari(okunan.front().first, okunan.front().second);
            ASSERT_EQ(adimlar.size(), 1) << okunan.front().first.toStdString();
            EXPECT_TRUE(readsIndexAlone(adimlar.front(), QStringLiteral("Cek_CturCdurumCsirano")))
                << sira.toStdString() << ": " << adimlar.front().toStdString();
        }
}

// Checks where a cheque stands in the list ordered by cheque number. The place is found by
// counting, and the counts have to stay within the index whose columns follow that order.
TEST_P(BordereauWindows, ThePickersPlaceByChequeNumberIsCountedWithinTheIndexOfKindsByNumber) {
    ucYuzCek();
    TFceksec S;
    ASSERT_TRUE(showActive(&S));
    const std::unique_ptr<ormo::db::ListQuery> satirlar =
        S.rowsIn(QStringLiteral("Cek.Ccekno, Cek.Csirano"));
    ASSERT_TRUE(satirlar);
    // The whole portfolio in the list's own order. A row's position in it is the expected place,
    // so the test needs no sorting rule of its own for numbers such as N9 and N12.
    const ormo::db::ListQuery::Rows hepsi = satirlar->readRows(0, 200, 100);
    ASSERT_EQ(hepsi.rows.size(), 100u);
    // Finds a column's position by its name, as the rows are bare lists of values.
    const auto alan = [&](const char* ad) {
        return static_cast<int>(hepsi.fields.indexOf(QLatin1String(ad)));
    };
    // The first cheque, one in the middle and the last, each found by its key and placed from
    // its order's values (counted from the nearer end where the list's count is given).
    for (const size_t yer : {size_t{0}, size_t{57}, size_t{99}})
        for (const int toplam : {-1, 100}) {
            const QVariantList& satir = hepsi.rows[yer];
            SCOPED_TRACE(QStringLiteral("%1 of %2").arg(yer).arg(toplam).toStdString());
            // The counts, not the sample of spread keys that tells the nearer end (each a seek
            // of the key's index).
            std::vector<std::pair<QString, QVariantMap>> okunan;
            db().setStatementWatch([&](const QString& sql, const QVariantMap& v) {
                if (sql.contains(QStringLiteral("COUNT(")) &&
                    !sql.contains(QStringLiteral(" IN (:Gm")))
                    okunan.emplace_back(sql, v);
            });
            const int bulunan =
                toplam < 0 ? satirlar->placeOf(QStringLiteral("Csirano"), satir[alan("Csirano")])
                           : satirlar->placeBefore({satir[alan("Ccekno")], satir[alan("Csirano")]},
                                                   toplam);
            db().setStatementWatch({});
            EXPECT_EQ(bulunan, static_cast<int>(yer));
            // Without this the loop below would pass with nothing to check.
            ASSERT_FALSE(okunan.empty());
            for (const auto& [sql, degerler] : okunan) {
                const QStringList adimlar = cekAdimlari(sql, degerler);
                ASSERT_EQ(adimlar.size(), 1) << sql.toStdString();
                EXPECT_TRUE(
                    readsIndexAlone(adimlar.front(), QStringLiteral("Cek_CturCdurumCceknoCsirano")))
                    << sql.toStdString() << ": " << adimlar.front().toStdString();
            }
        }
}

TEST_P(BordereauWindows, ChecksRefuseInOrderAndRightsAndPostingsKeepTheListFromEditing) {
    ScriptedMessages m;
    // A bank bordereau saved beforehand to occupy the number T1 and the document number BLG. The
    // dialog below enters kind 1, so the refusals show that numbers are compared across kinds.
    BorbasKaydi b;
    BorbasTemizle(b);
    b.Btur = 3;
    b.Bordrono = QStringLiteral("T1");
    b.Belgeno = QStringLiteral("BLG");
    b.Bansirano = 1;
    b.Tutar = 50;
    std::vector<BordroSatiri> l(1);
    l[0].Satir.Ceksirano = portfoy(50, QDate::currentDate());
    l[0].Satir.Cektip = 2;
    l[0].Satir.Tutar = 50;
    l[0].Satir.Cekciro = 1;
    BordroServisi(db()).BordroKaydet(1, b, l);
    ac(1);
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFCBorNew*>(d);
        // Each step mends what the last message complained of and leaves the next fault in place,
        // so the order of the checks is tested too. Clearing the document number at the end leaves
        // the missing lines as the last fault.
        kontrolleriDene(
            m, F,
            {{[] {}, "Bir Cari Hesap Seçmelisiniz !.."},
             {[&] { yaz(F.ECarikod, QStringLiteral("ZZ")); }, "Tanımsız Cari Hesap !.."},
             {[&] {
                  yaz(F.ECarikod, QStringLiteral("C1"));
                  pressKey(Qt::Key_Tab);
              },
              "Bordro Numarası Girmelisiniz !.."},
             {[&] { yaz(F.EBordrono, QStringLiteral("T1")); },
              "Bu Bordro Numarası Önceden Kullanılmış !.."},
             {[&] {
                  yaz(F.EBordrono, QStringLiteral("V1"));
                  yaz(F.EBelgeno, QStringLiteral("BLG"));
              },
              "Bu Belge Numarası Önceden Kullanılmış !.."},
             {[&] { F.EBelgeno->clear(); }, "Bordroya En Az Bir Satır Girmelisiniz !.."}});
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());

    // Posted: the edit and the delete are refused.
    db().exec(QStringLiteral("UPDATE Borbas SET Muhasebe = 'M'"));
    // The posting mark was set directly in the table, so the list has to read its rows again
    // before the keys are tried.
    list_->refresh();
    list_->grid()->setFocus();
    m.expect(QStringLiteral("Bu Bordro Muhasebeleştirilmiş. Düzeltemezsiniz !.."));
    pressKey(Qt::Key_F8);
    m.expect(QStringLiteral("Bu Bordro Muhasebeleştirilmiş. Silemezsiniz !.."));
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(m.allAnswered());

    // Without right 9 nothing edits: neither the key, the double click nor the menu item.
    setUserRights(QStringLiteral("Cek"), QStringLiteral("11111111011"));
    TFCekbordro& L = ac(1);
    EXPECT_FALSE(L.BDuzelt->isEnabled());
    pressKey(Qt::Key_F8);
    Q_EMIT L.grid()->rowActivated(0);
    for (QAction* a : L.popupMenu()->actions()) {
        if (a->text() == QStringLiteral("Düzelt")) {
            EXPECT_FALSE(a->isEnabled());
        }
    }
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Borbas")), 1);
}

// Follows four bordereaux through the dialog: a bank one saved unchanged, a received one that
// changes account and loses a line, a return one whose cheque has moved, and a new one whose
// picked cheque moves before the save.
TEST_P(BordereauWindows, EditsThroughTheDialogKeepWhatTheyLeaveAndRefuseMovedCheques) {
    ScriptedMessages m;
    const QDate bugun = QDate::currentDate();
    const int alinan =
        kayitli(2, QStringLiteral("A1"), 1, 0,
                {yazilanSatir(200, QStringLiteral("R1")), yazilanSatir(300, QStringLiteral("R2"))});
    const int bankada = portfoy(150, bugun), iade = portfoy(80, bugun, 1);
    const int banka = kayitli(3, QStringLiteral("T1"), 0, 1, {secilen(bankada, 150)});
    const int iadeBordro = kayitli(4, QStringLiteral("I1"), 1, 0, {secilen(iade, 80, 1)});
    const QString a = QString::number(alinan);
    // The key of the cheque R2 is noted now, because after its line is deleted it can no longer be
    // looked up.
    const int silinen = static_cast<int>(
        sayi(QStringLiteral("SELECT Csirano FROM Cek WHERE Ccekno = 'R2' AND Cbordrono = ") + a));
    ac(2);

    // Unchanged bank bordereau saved again: neither the bank's total nor any history moves.
    // The save stamps its day and time on what it saves again: a minute may turn between two.
    const auto izler = [this] {
        return QString::fromStdString(
                   tableRowsText(db(), {QStringLiteral("Bankalar"), QStringLiteral("Cek"),
                                        QStringLiteral("Cekdurum")}))
            .replace(QRegularExpression(QStringLiteral("\\|Deg(tarih|saat)=[^|\\n]*")), {})
            .toStdString();
    };
    const std::string once = izler();
    duzelt(banka, [](TFCBorNew& F) {
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Düzeltme"));
        EXPECT_TRUE(F.BKaydet->isEnabled());
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(izler(), once);
    // Still 150: saving again must not add the cheque a second time and make it 300.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Tahsilcek FROM Bankalar WHERE Sirano = 1")), 150);

    // The received bordereau moves to another account and loses its second typed cheque.
    const auto alacak = [&](int Cari) {
        return sayi(QStringLiteral("SELECT Alacak FROM Carikart WHERE Crsirano = %1").arg(Cari));
    };
    const double alacak1 = alacak(1), alacak2 = alacak(2);
    duzelt(alinan, [&](TFCBorNew& F) {
        yaz(F.ECarikod, QStringLiteral("C2"));
        pressKey(Qt::Key_Tab);
        F.DBBordro->setFocus();
        // Row 1 is R2 with 300, which leaves R1 with 200.
        F.DBBordro->setCurrentRow(1);
        m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
        pressKey(Qt::Key_F3);
        EXPECT_EQ(F.LToplam->text(), QStringLiteral("200,00"));
        EXPECT_EQ(F.LAdet->text(), QStringLiteral("1"));
        pressKey(Qt::Key_F9);
    });
    // Account and amount in one number: 2 × 1000 + 200 says that the movement now belongs to
    // account 2 with 200.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Crsirano * 1000 + Miktar FROM Carihar WHERE Tur = 32 "
                                  "AND Karsievrno = ") +
                   a),
              2200);
    // The old account loses the full former total, 200 + 300 = 500, while the new one gains only
    // what is left, 200.
    EXPECT_EQ(alacak(1), alacak1 - 500);
    EXPECT_EQ(alacak(2), alacak2 + 200);
    // The cheque was typed in this bordereau, so removing its line removes the cheque and its
    // history as well.
    EXPECT_EQ(sayi(QStringLiteral("SELECT (SELECT COUNT(*) FROM Cek WHERE Csirano = %1) + (SELECT "
                                  "COUNT(*) FROM Cekdurum WHERE Ceksirano = %1)")
                       .arg(silinen)),
              0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Cekdurum WHERE Crsirano <> 2 AND "
                                  "Bordrono = ") +
                   a),
              0);
    // The rate the line came with is the rate it keeps.
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Borsatir WHERE Bordrosira = ") + a), 1);
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Cdovkur FROM Borsatir WHERE Bordrosira = ") + a),
                     1.2345);
    EXPECT_DOUBLE_EQ(sayi(QStringLiteral("SELECT Cdovkur FROM Cek WHERE Cbordrono = ") + a),
                     1.2345);

    // A returned cheque taken back in the portfolio: the return bordereau is not saved again.
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 0 WHERE Csirano = %1").arg(iade));
    m.expect(BordroDisiDegisimMesaji(iade));
    duzelt(iadeBordro, [](TFCBorNew& F) {
        // The save is closed off as soon as the dialog opens, and F9 must not get round the
        // disabled button.
        EXPECT_FALSE(F.BKaydet->isEnabled());
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F.isVisible());
        pressKey(Qt::Key_Escape);
    });
    // Returned again: deleting the bordereau gives the cheque back to the portfolio.
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 5 WHERE Csirano = %1").arg(iade));
    ASSERT_TRUE(list_->moveTo(QStringLiteral("Sirano"), iadeBordro));
    list_->grid()->setFocus();
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Cdurum FROM Cek WHERE Csirano = %1").arg(iade)), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT (SELECT COUNT(*) FROM Carihar WHERE Tur = 34) + (SELECT "
                                  "COUNT(*) FROM Cekdurum WHERE Bordrono = %1)")
                       .arg(iadeBordro)),
              0);

    // Picked here while another user sent it to collection: the save is refused whole.
    const int bayat = portfoy(60, bugun);
    list_->Bortip->setCurrentIndex(2);
    // Cek is left out of the snapshot because the test itself changes that table while the dialog
    // is open.
    const std::string oncesi = tableRowsText(
        db(), {QStringLiteral("Borbas"), QStringLiteral("Borsatir"), QStringLiteral("Cekdurum")});
    driveNextModal([&](QDialog* d) {
        auto& F = *static_cast<TFCBorNew*>(d);
        EXPECT_FALSE(F.GCari->isVisible());
        kontrolleriDene(m, F,
                        {{[] {}, "Bir Banka Seçmelisiniz !.."},
                         {[&] {
                              // The bank's code and its key are set separately, as a choice in the
                              // dialog would leave them; key 9 belongs to no bank here.
                              F.EBanka->setText(QStringLiteral("ZZ"));
                              F.LBansirano->setText(QStringLiteral("9"));
                          },
                          "Tanımsız Banka Hesabı !.."}});
        yaz(F.EBordrono, QStringLiteral("T2"));
        F.LBansirano->setText(QStringLiteral("1"));
        F.EBanka->setText(QStringLiteral("AKB"));
        F.DBBordro->setFocus();
        driveNextModal([&](QDialog* h) {
            auto* S = h->findChild<TFceksec*>();
            ASSERT_NE(S, nullptr);
            // The portfolio now holds R1, the cheque given back by the deleted return bordereau,
            // and the new one. The cheque sent to the bank is not offered.
            EXPECT_EQ(S->rows().rowCount(), 3);
            ASSERT_TRUE(S->moveTo(QStringLiteral("Csirano"), bayat));
            pressKey(Qt::Key_F8);
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F.LToplam->text(), QStringLiteral("60,00"));
        // Comes after the picking and before the save, so the picker's view of the cheque is out
        // of date and the save has to check the stored status itself.
        db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 3, Ctahhesap = 1 WHERE Csirano = %1")
                      .arg(bayat));
        m.expect(BordroDisiDegisimMesaji(bayat));
        pressKey(Qt::Key_F9);
    });
    list_->grid()->setFocus();
    pressKey(Qt::Key_F7);
    EXPECT_TRUE(m.allAnswered());
    // Neither a header, a line nor a history entry was left from the refused save.
    EXPECT_EQ(tableRowsText(db(), {QStringLiteral("Borbas"), QStringLiteral("Borsatir"),
                                   QStringLiteral("Cekdurum")}),
              oncesi);
}

TEST_P(BordereauWindows, TheReceiptPrintsTheBordereauWithItsAmountInWords) {
    BordroSatiri satir = secilen(portfoy(1250, QDate::currentDate()), 1250);
    // The line carries its own number in place of the P1250 the cheque was saved with. Like the
    // bordereau's İ-7 it holds a Turkish letter, so the printed text must keep those letters
    // intact.
    satir.Satir.Cekno = QStringLiteral("Ç-55");
    kayitli(4, QStringLiteral("İ-7"), 2, 0, {satir});
    // The supplied reports are set up before the list is asked to prepare one by its name.
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    TFCekbordro& L = ac(1);
    ormo::report::Report rapor;
    ASSERT_TRUE(L.MakbuzHazirla(rapor, QStringLiteral("Çek Bordrosu Makbuzu")));
    QTemporaryDir dir;
    // Text taken from a PDF may break lines and spaces differently, so runs of white space are
    // reduced to one here and in the expected texts.
    const QString metin =
        pdfText(rapor.prepare(), dir.filePath(QStringLiteral("bordro.pdf"))).simplified();
    for (const QString& s :
         {QStringLiteral("Çek İade Bordrosu"), QStringLiteral("İ-7"), QStringLiteral("C2"),
          QStringLiteral("Ç-55"), QStringLiteral("1.250,00"), QStringLiteral("Çek Adedi: 1"),
          YaziyaCevir(QString(), QString(), 1250)})
        EXPECT_TRUE(metin.contains(s.simplified())) << s.toStdString() << "\n"
                                                    << metin.toStdString();
}

ORMO_COMPANY_BACKENDS(BordereauWindows);
