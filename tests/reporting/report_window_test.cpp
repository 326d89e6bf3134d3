#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report/preview.h"
#include "platform/report_data/format.h"
#include "platform/ui/grid_model.h"
#include "reporting/windows/report_window.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "reporting_fixture.h"
#include "shell/core/process_values.h"
#include "support/gui/gui_driver.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// The smallest report window: one filter on the name, one table, kind 13.
class TRDeneme : public ormo::reporting::ReportWindow {
public:
    TRDeneme() : ReportWindow(QStringLiteral("Deneme Raporu"), 13) {
        EAdi = new QLineEdit(this);
        EKod = new QLineEdit(this);
        filterForm()->addRow(QStringLiteral("Adı"), EAdi);
        filterForm()->addRow(QStringLiteral("Kodu"), EKod);
        setOrderings({{QStringLiteral("Koda Göre"), QStringLiteral("ORDER BY Kod")},
                      {QStringLiteral("Tutara Göre"), QStringLiteral("ORDER BY Tutar DESC")}});
        finishFilters();
    }
    QLineEdit* EAdi;
    QLineEdit* EKod;

protected:
    QueryParts buildQuery() override {
        QueryParts q;
        q.select = QStringLiteral("SELECT Kod, Adi, Tutar");
        q.from = QStringLiteral("FROM Ornek");
        if (!EAdi->text().isEmpty()) {
            q.conditions << QStringLiteral("Adi = :Adi");
            q.parameters.insert(QStringLiteral("Adi"), EAdi->text());
        }
        return q;
    }
    QString gridTitle() const override { return QStringLiteral("Deneme Kayıtları"); }
    QString exportName() const override { return QStringLiteral("RDeneme"); }
    void clearFilters() override {
        EAdi->clear();
        EKod->clear();
    }
};

class ReportWindowTest : public ReportingTest {
protected:
    void SetUp() override {
        ReportingTest::SetUp();
        if (IsSkipped())
            return;
        ormo::db::TableDef t;
        t.name = QStringLiteral("Ornek");
        t.text(QStringLiteral("Kod"), 10)
            .text(QStringLiteral("Adi"), 40)
            .real(QStringLiteral("Tutar"));
        ormo::db::createTable(Dm->DBK_Ormodb, t);
        const struct {
            const char* kod;
            const char* adi;
            double tutar;
        } rows[] = {{"A1", "Işık", 100.5}, {"B2", "O'Neil", 1200}, {"C3", "Çelik", 50}};
        for (const auto& r : rows)
            Dm->DBK_Ormodb.exec(
                QStringLiteral("INSERT INTO Ornek (Kod, Adi, Tutar) VALUES (:K, :A, :T)"),
                {{QStringLiteral("K"), QString::fromUtf8(r.kod)},
                 {QStringLiteral("A"), QString::fromUtf8(r.adi)},
                 {QStringLiteral("T"), r.tutar}});
        SirketAdi = QStringLiteral("Deneme Ticaret A.Ş.");
        Kullanici = QStringLiteral("ORMO");
    }
};

TEST_P(ReportWindowTest, F9BuildsTheResultWithBoundFiltersAndItsCount) {
    layoutFile(QStringLiteral("Deneme.frf"));
    catalogueRow(QStringLiteral("Deneme"), QStringLiteral("Deneme Listesi"), 13, 1);
    catalogueRow(QStringLiteral("Deneme"), QStringLiteral("Başka Türün Listesi"), 21, 1);
    auto* w = new TRDeneme;
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->Sayfalar->tabText(0), QStringLiteral("Filitre"));
    EXPECT_EQ(w->Rapcombo->count(), 1);
    EXPECT_EQ(w->Rapcombo->currentText(), QStringLiteral("Deneme Listesi"));
    EXPECT_TRUE(w->EAdi->hasFocus());
    QTest::keyClick(w->EAdi, Qt::Key_Return); // Enter moves on
    EXPECT_TRUE(w->EKod->hasFocus());
    QTest::keyClick(w->EKod, Qt::Key_Up);
    EXPECT_TRUE(w->EAdi->hasFocus());
    w->EAdi->setText(QStringLiteral("O'Neil")); // a quote in a filter is only a value
    QTest::keyClick(w->EAdi, Qt::Key_F9);
    EXPECT_EQ(w->Sayfalar->currentIndex(), 1);
    EXPECT_EQ(w->result().rowCount(), 1);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Deneme Kayıtları (1 Kayıt) "));
    // "Filitre Temizle" and the second ordering: every row, the largest first.
    w->Sayfalar->setCurrentIndex(0);
    QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
    EXPECT_TRUE(w->EAdi->text().isEmpty());
    w->RSiralama->findChildren<QAbstractButton*>()[1]->click();
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    ASSERT_EQ(w->result().rowCount(), 3);
    EXPECT_EQ(w->result().value(0, QStringLiteral("Kod")).toString(), QStringLiteral("B2"));
    EXPECT_EQ(w->RxRapor->model()->index(0, 2).data().toString(), QStringLiteral("1.200,00"));
    w->close();
}

TEST_P(ReportWindowTest, RaporlaPreviewsTheChosenLayoutWithTheResult) {
    layoutFile(QStringLiteral("Deneme.frf"));
    catalogueRow(QStringLiteral("Deneme"), QStringLiteral("Deneme Listesi"), 13, 1);
    auto* w = new TRDeneme;
    w->show();
    w->BSonraClick();
    int pages = 0;
    QStringList texts;
    whileModal(
        [&] {
            w->BonizleClick();
            return 0;
        },
        [&](QWidget* m) {
            auto* p = qobject_cast<ormo::report::ReportPreview*>(m);
            ASSERT_TRUE(p);
            static_cast<void>(QTest::qWaitFor([&] { return p->pageCount() > 0; }));
            pages = p->pageCount();
        });
    EXPECT_EQ(pages, 1);
    // What was previewed: the company, every row and the total, from the report's own data.
    const ormo::report::PreparedReport prepared = w->report().prepare();
    texts = prepared.pageTexts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Deneme Ticaret A.Ş. - Deneme Listesi")));
    EXPECT_TRUE(texts.contains(QStringLiteral("3 Kayıt")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1.350,50")));
    w->close();
}

TEST_P(ReportWindowTest, AKindWithoutLayoutsWarnsOnPrintAndDesign) {
    auto* w = new TRDeneme;
    w->show();
    EXPECT_EQ(w->Rapcombo->count(), 0);
    w->BSonraClick();
    ScriptedMessages m;
    m.expect(QStringLiteral("Rapor Dosyası Bulunamadı !.."));
    m.expect(QStringLiteral("Rapor Dosyası Bulunamadı !.."));
    QTest::mouseClick(w->Bonizle, Qt::LeftButton);
    QTest::mouseClick(w->BTasarla, Qt::LeftButton);
    EXPECT_TRUE(m.allAnswered());
    w->close();
}

TEST_P(ReportWindowTest, AktarWritesTheResultWhereTheUserChose) {
    auto* w = new TRDeneme;
    w->show();
    w->BSonraClick();
    whileModal(
        [&] {
            w->BaktarClick();
            return 0;
        },
        [&](QWidget* m) {
            auto* d = qobject_cast<TFdosyaaktar*>(m);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->EDosyaadi->text(), QStringLiteral("RDeneme"));
            d->EDosyatipi->setCurrentRow(6); // "Dbase 5.0"
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        });
    EXPECT_TRUE(QFile::exists(folder_->programFolder() + QStringLiteral("RDeneme.dbf")));
    w->close();
}

// A long result whose query names its key.
class TRUzun : public ormo::reporting::ReportWindow {
public:
    TRUzun() : ReportWindow(QStringLiteral("Uzun Rapor"), 13) { finishFilters(); }

protected:
    QueryParts buildQuery() override {
        QueryParts q;
        q.select = QStringLiteral("SELECT Kod, Tutar");
        q.from = QStringLiteral("FROM Uzun");
        q.orderBy = QStringLiteral("ORDER BY Kod DESC");
        q.key = QStringLiteral("Sirano");
        return q;
    }
    QString gridTitle() const override { return QStringLiteral("Uzun"); }

public:
    // What an export of the window's own select writes.
    ormo::report::DataSet disaAktarilan() { return rowsOf(buildQuery()); }
};

// TRUzun with its grid's first page read off the window's thread.
class TRUzunArkada : public TRUzun {
protected:
    bool firstPageOffThread() const override { return true; }
};

// The rows of TRUzun, made anew: K0000, K0001, ... with amounts of 1.5 apart.
void uzunTablo(int satir) {
    Dm->DBK_Ormodb.exec(QStringLiteral("DROP TABLE IF EXISTS Uzun"));
    ormo::db::TableDef t;
    t.name = QStringLiteral("Uzun");
    t.counter(QStringLiteral("Sirano"))
        .text(QStringLiteral("Kod"), 10)
        .real(QStringLiteral("Tutar"));
    ormo::db::createTable(Dm->DBK_Ormodb, t);
    ormo::db::Transaction islem(Dm->DBK_Ormodb);
    ormo::db::Query ekle(Dm->DBK_Ormodb,
                         QStringLiteral("INSERT INTO Uzun (Kod, Tutar) VALUES (:K, :T)"));
    for (int i = 0; i < satir; ++i) {
        ekle.bind(QStringLiteral("K"), QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')))
            .bind(QStringLiteral("T"), i * 1.5);
        ekle.execSql();
    }
    islem.commit();
}

TEST_P(ReportWindowTest, AKeyedResultIsReadAsTheGridShowsItAndPrintedWhole) {
    constexpr int kSatir = 5000;
    uzunTablo(kSatir);
    auto* w = new TRUzun;
    w->show();
    w->BSonraClick();
    const auto* g = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->onDemand());
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Uzun (5.000 Kayıt) "));
    EXPECT_LT(g->rowsRead(), kSatir / 2);
    // The last row first; numbers right-aligned with their decimals, as a whole read shows them.
    EXPECT_EQ(g->index(0, 0).data().toString(), QStringLiteral("K4999"));
    EXPECT_EQ(g->index(0, 1).data().toString(), QStringLiteral("7.498,50"));
    EXPECT_EQ(g->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              int(Qt::AlignRight));
    EXPECT_EQ(g->index(kSatir - 1, 0).data().toString(), QStringLiteral("K0000"));
    // Printing and "Aktar" take every row, in the grid's order.
    ASSERT_EQ(w->result().rowCount(), kSatir);
    EXPECT_EQ(w->result().value(1, QStringLiteral("Kod")).toString(), QStringLiteral("K4998"));
    w->close();
}

TEST_P(ReportWindowTest, AnExportOfTheWindowsOwnSelectTakesEveryRowInTheOrder) {
    // Read a slice at a time: every row once, in the order, the last slice cut short.
    constexpr int kSatir = 1234;
    uzunTablo(kSatir);
    auto* w = new TRUzun;
    w->show();
    const ormo::report::DataSet satirlar = w->disaAktarilan();
    ASSERT_EQ(satirlar.rowCount(), kSatir);
    for (int i = 0; i < kSatir; ++i)
        ASSERT_EQ(satirlar.value(i, QStringLiteral("Kod")).toString(),
                  QStringLiteral("K%1").arg(kSatir - 1 - i, 4, 10, QLatin1Char('0')))
            << i;
    EXPECT_DOUBLE_EQ(satirlar.value(kSatir - 1, QStringLiteral("Tutar")).toDouble(), 0);
    w->close();
}

TEST_P(ReportWindowTest, TheGridKeepsItsColumnWidthsAndOrderAcrossBuildsAndRuns) {
    struct Pencere : public ormo::reporting::ReportWindow {
        Pencere()
            : ReportWindow(Shape{.caption = QStringLiteral("Yerli Rapor"),
                                 .kind = 13,
                                 .placement = QStringLiteral("RYerli")}) {
            setAttribute(Qt::WA_DeleteOnClose);
            finishFilters();
        }
        QueryParts buildQuery() override {
            QueryParts q;
            q.select = QStringLiteral("SELECT Kod, Adi, Tutar");
            q.from = QStringLiteral("FROM Ornek");
            q.orderBy = QStringLiteral("ORDER BY Kod");
            return q;
        }
    };
    const auto ac = [] {
        auto* w = new Pencere;
        w->show();
        w->BSonraClick();
        return w;
    };
    Pencere* w = ac();
    QHeaderView* h = w->RxRapor->horizontalHeader();
    h->resizeSection(1, 321);
    h->moveSection(2, 0);
    // Built again: as the user left it.
    w->Sayfalar->setCurrentIndex(0);
    w->Sayfalar->setCurrentIndex(1);
    EXPECT_EQ(w->RxRapor->horizontalHeader()->sectionSize(1), 321);
    EXPECT_EQ(w->RxRapor->horizontalHeader()->visualIndex(2), 0);
    w->close();
    QCoreApplication::processEvents();
    // Opened again: as it was closed.
    w = ac();
    EXPECT_EQ(w->RxRapor->horizontalHeader()->sectionSize(1), 321);
    EXPECT_EQ(w->RxRapor->horizontalHeader()->visualIndex(2), 0);
    w->close();
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportWindowTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace

// A report built off the window's thread, over TRDeneme's filters: its work copies the rows of
// Ornek under the name filter into the work table Dornek, which the grid reads by its key; or
// the query alone, read whole there; or rows the work builds in memory; or a work that fails.
class TRArkada : public TRDeneme {
public:
    enum class Kip { IsTablosu, Sorgu, Bellek, Hata };
    Kip kip = Kip::IsTablosu;
    // The works that ran to their end, on whichever thread.
    std::shared_ptr<std::atomic<int>> bitenler = std::make_shared<std::atomic<int>>(0);

protected:
    QueryParts buildQuery() override {
        if (kip != Kip::IsTablosu)
            return TRDeneme::buildQuery();
        QueryParts q;
        q.select = QStringLiteral("SELECT Kod, Adi, Tutar");
        q.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(QStringLiteral("Dornek"));
        q.key = QStringLiteral("Sirano");
        return q;
    }
    std::optional<OffThreadBuild> offThreadBuild() override {
        const QString adi = EAdi->text();
        auto biten = bitenler;
        switch (kip) {
        case Kip::Sorgu:
            return OffThreadBuild{};
        case Kip::Bellek:
            return OffThreadBuild{
                .work = [biten](ormo::db::Connection& c, ormo::report::DataSet& Rows) {
                    ormo::db::Query q(c, QStringLiteral("SELECT Kod, Adi FROM Ornek ORDER BY Kod"));
                    q.open();
                    Rows = ormo::report::DataSet::fromQuery(q);
                    ++*biten;
                    return true;
                }};
        case Kip::Hata:
            return OffThreadBuild{.work = [](ormo::db::Connection& c, ormo::report::DataSet&) {
                c.exec(QStringLiteral("DELETE FROM Olmayan"));
                return false;
            }};
        case Kip::IsTablosu:
            break;
        }
        return OffThreadBuild{
            .work = [adi, biten](ormo::db::Connection& c, ormo::report::DataSet&) {
                const QString tablo = c.work(QStringLiteral("Dornek"));
                c.exec(QStringLiteral("DELETE FROM ") + tablo);
                QVariantMap p;
                QString kosul;
                if (!adi.isEmpty()) {
                    kosul = QStringLiteral(" WHERE Adi = :Adi");
                    p.insert(QStringLiteral("Adi"), adi);
                }
                c.exec(QStringLiteral("INSERT INTO ") + tablo +
                           QStringLiteral(" (Kod, Adi, Tutar) SELECT Kod, Adi, Tutar FROM Ornek") +
                           kosul,
                       p);
                ++*biten;
                return false;
            }};
    }
};

class OffThreadReportTest : public ReportWindowTest {
protected:
    void SetUp() override {
        ReportWindowTest::SetUp();
        if (IsSkipped())
            return;
        Dm->DBK_Ormodb.attachWork(company_->workLocation());
        ormo::db::TableDef t;
        t.name = QStringLiteral("Dornek");
        t.counter(QStringLiteral("Sirano"))
            .text(QStringLiteral("Kod"), 10)
            .text(QStringLiteral("Adi"), 40)
            .real(QStringLiteral("Tutar"));
        ormo::db::createTable(Dm->DBK_Ormodb, t, true);
    }
    static QStringList kodlar(const QAbstractItemModel& m) {
        QStringList k;
        for (int r = 0; r < m.rowCount(); ++r)
            k << m.index(r, 0).data().toString();
        return k;
    }
};

TEST_P(OffThreadReportTest, TheRowsAreListedOnceTheBuildIsDoneWhileTheWindowAnswers) {
    const struct {
        TRArkada::Kip kip;
        const char* adi;
        QStringList kodlar;
        int biten; // works run to their end
    } durumlar[] = {
        {TRArkada::Kip::IsTablosu, "", {"A1", "B2", "C3"}, 1},
        {TRArkada::Kip::IsTablosu, "O'Neil", {"B2"}, 1}, // a quote in a filter is only a value
        {TRArkada::Kip::Sorgu, "Çelik", {"C3"}, 0},
        {TRArkada::Kip::Bellek, "", {"A1", "B2", "C3"}, 1},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.adi);
        ScriptedMessages m;
        auto* w = new TRArkada;
        w->kip = d.kip;
        ASSERT_TRUE(showActive(w));
        w->EAdi->setText(QString::fromUtf8(d.adi));
        QTest::keyClick(w->EAdi, Qt::Key_F9);
        // The report page at once, saying that its rows are being prepared.
        ASSERT_TRUE(w->building());
        EXPECT_EQ(w->Sayfalar->currentIndex(), 1);
        EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Rapor kayıtları hazırlanıyor... "));
        EXPECT_EQ(w->RxRapor->model()->rowCount(), 0);
        // The window answers keys meanwhile.
        QTest::keyClick(w->RxRapor, Qt::Key_Down);
        ASSERT_TRUE(builtReport(*w));
        EXPECT_EQ(kodlar(*w->RxRapor->model()), d.kodlar);
        EXPECT_EQ(w->Gridgrup->title(),
                  QStringLiteral(" Deneme Kayıtları (%1 Kayıt) ").arg(d.kodlar.size()));
        EXPECT_EQ(*w->bitenler, d.biten);
        // The grid takes the keys over its rows.
        QTest::keyClick(w->RxRapor, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(w->RxRapor->currentIndex().row(), d.kodlar.size() - 1);
        // Printing reads the same rows.
        const ormo::report::DataSet& r = w->everyRow();
        ASSERT_EQ(r.rowCount(), d.kodlar.size());
        for (int i = 0; i < r.rowCount(); ++i)
            EXPECT_EQ(r.value(i, QStringLiteral("Kod")).toString(), d.kodlar[i]);
        w->close();
        EXPECT_TRUE(m.allAnswered());
    }
}

TEST_P(OffThreadReportTest, TheResultWaitsForARunningBuild) {
    auto* w = new TRArkada;
    ASSERT_TRUE(showActive(w));
    w->BSonraClick();
    ASSERT_TRUE(w->building());
    // Read at once, as printing and "Aktar" read it: the build is waited for and listed.
    EXPECT_EQ(w->result().rowCount(), 3);
    EXPECT_FALSE(w->building());
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Deneme Kayıtları (3 Kayıt) "));
    EXPECT_EQ(w->resultRowCount(), 3);
    w->close();
}

TEST_P(OffThreadReportTest, ANewBuildOrClosingTheWindowStopsTheBuildWithoutAWord) {
    ScriptedMessages m; // any message fails the test
    auto* w = new TRArkada;
    ASSERT_TRUE(showActive(w));
    w->BSonraClick();
    ASSERT_TRUE(w->building());
    // A new "Rapor" with another filter: the first build stops and lists nothing.
    w->Sayfalar->setCurrentIndex(0);
    w->EAdi->setText(QStringLiteral("Işık"));
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    ASSERT_TRUE(builtReport(*w));
    EXPECT_EQ(kodlar(*w->RxRapor->model()), QStringList{QStringLiteral("A1")});
    QTest::qWait(50); // a stopped build's end would be heard by now
    EXPECT_EQ(kodlar(*w->RxRapor->model()), QStringList{QStringLiteral("A1")});
    // Closed while building: the build ends with the window, no thread left and nothing told.
    w->EAdi->clear();
    w->BSonraClick();
    ASSERT_TRUE(w->building());
    const auto bitenler = w->bitenler;
    const QPointer<TRArkada> kapanan(w);
    w->close();
    // Each stop waited for its work, or came before the work began: none runs on.
    const int biten = *bitenler;
    EXPECT_GE(biten, 1);
    EXPECT_LE(biten, 3);
    EXPECT_FALSE(kapanan && kapanan->building());
    QTest::qWait(50);
    EXPECT_EQ(*bitenler, biten);
    EXPECT_TRUE(kapanan.isNull()); // freed when closed
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(m.shown().empty());
}

TEST_P(OffThreadReportTest, ABuildThatFailsTellsTheEnginesText) {
    RecordedMessages m;
    auto* w = new TRArkada;
    w->kip = TRArkada::Kip::Hata;
    ASSERT_TRUE(showActive(w));
    w->BSonraClick();
    ASSERT_TRUE(builtReport(*w));
    ASSERT_EQ(m.texts.size(), 1);
    EXPECT_TRUE(m.texts.front().contains(QStringLiteral("Olmayan"), Qt::CaseInsensitive))
        << m.texts.front().toStdString();
    EXPECT_EQ(w->RxRapor->model()->rowCount(), 0);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Deneme Kayıtları "));
    // The window goes on: a build that works lists its rows.
    w->kip = TRArkada::Kip::Sorgu;
    w->BSonraClick();
    ASSERT_TRUE(builtReport(*w));
    EXPECT_EQ(w->RxRapor->model()->rowCount(), 3);
    EXPECT_EQ(m.texts.size(), 1);
    w->close();
}

TEST_P(OffThreadReportTest, AGridsFirstPageIsReadOffTheWindowsThreadAndItsKeysWorkOnceItComes) {
    // No rows, part of a slice, several slices; TRUzun lists them by Kod downwards.
    for (const int satir : {0, 50, 1234}) {
        SCOPED_TRACE(satir);
        uzunTablo(satir);
        ScriptedMessages m; // any message fails the test
        auto* w = new TRUzunArkada;
        ASSERT_TRUE(showActive(w));
        w->BSonra->setFocus();
        pressKey(Qt::Key_F9);
        // The report page at once, its grid empty while the first page is read.
        ASSERT_TRUE(w->building());
        EXPECT_EQ(w->Sayfalar->currentIndex(), 1);
        EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Rapor kayıtları hazırlanıyor... "));
        EXPECT_EQ(w->RxRapor->model()->rowCount(), 0);
        // Keys meanwhile move nothing and read nothing.
        QTest::keyClick(w->RxRapor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w->RxRapor, Qt::Key_Down);
        EXPECT_FALSE(w->RxRapor->currentIndex().isValid());
        ASSERT_TRUE(builtReport(*w));
        const auto* g = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->onDemand());
        EXPECT_EQ(g->rowCount(), satir);
        EXPECT_EQ(w->Gridgrup->title(),
                  QStringLiteral(" Uzun (%1 Kayıt) ")
                      .arg(ormo::report::formatNumber(satir, QStringLiteral("#,##0."))));
        if (satir == 0) {
            w->close();
            continue;
        }
        // The first page came with the build: showing it asks the window's connection nothing.
        int okunan = 0;
        Dm->DBK_Ormodb.setStatementWatch([&](const QString&, const QVariantMap&) { ++okunan; });
        const QString ilk = g->index(0, 0).data().toString();
        const QString sayfaSonu = g->index(std::min(satir, 100) - 1, 0).data().toString();
        Dm->DBK_Ormodb.setStatementWatch({});
        EXPECT_EQ(okunan, 0);
        const auto kod = [](int i) {
            return QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0'));
        };
        EXPECT_EQ(ilk, kod(satir - 1));
        EXPECT_EQ(sayfaSonu, kod(satir - std::min(satir, 100)));
        EXPECT_EQ(w->RxRapor->currentIndex().row(), 0);
        // Its keys over the rows: the last, the first, a search by the first column.
        QTest::keyClick(w->RxRapor, Qt::Key_End, Qt::ControlModifier);
        const auto kodu = [&] {
            return g->index(w->RxRapor->currentIndex().row(), 0).data().toString();
        };
        EXPECT_EQ(w->RxRapor->currentIndex().row(), satir - 1);
        EXPECT_EQ(kodu(), kod(0));
        QTest::keyClick(w->RxRapor, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(w->RxRapor->currentIndex().row(), 0);
        w->RxRapor->setCurrentIndex(g->index(0, 0));
        QTest::keyClicks(w->RxRapor, kod(7));
        EXPECT_EQ(kodu(), kod(7));
        EXPECT_EQ(w->resultRowCount(), satir);
        w->close();
        EXPECT_TRUE(m.allAnswered());
    }
}

// TRUzunArkada showing its first rows before the rest are counted.
class TRUzunSayimSonra : public TRUzunArkada {
protected:
    QueryParts buildQuery() override {
        QueryParts q = TRUzunArkada::buildQuery();
        q.countAfterFirstRows = true;
        return q;
    }
};

TEST_P(OffThreadReportTest, TheFirstRowsComeBeforeTheRestAreCounted) {
    const auto kod = [](int i) { return QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')); };
    // Part of a slice, one slice whole, one row past it, several slices.
    for (const int satir : {50, 100, 101, 1234}) {
        SCOPED_TRACE(satir);
        uzunTablo(satir);
        ScriptedMessages m; // any message fails the test
        auto* w = new TRUzunSayimSonra;
        ASSERT_TRUE(showActive(w));
        const auto* g = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
        ASSERT_NE(g, nullptr);
        // The grid as it opens over the build's rows.
        std::optional<std::pair<int, bool>> acilis;
        QObject::connect(g, &QAbstractItemModel::modelReset, w, [&] {
            if (!acilis && g->rowCount() > 0)
                acilis.emplace(g->rowCount(), g->countPending());
        });
        w->BSonra->setFocus();
        pressKey(Qt::Key_F9);
        ASSERT_TRUE(builtReport(*w));
        // The first slice alone; only rows past it are counted, after it is shown.
        const int sayfa = std::min(satir, 100);
        ASSERT_TRUE(acilis.has_value());
        EXPECT_EQ(acilis->first, sayfa);
        EXPECT_EQ(acilis->second, satir > sayfa);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !g->countPending(); }));
        EXPECT_EQ(g->rowCount(), satir);
        // The rows in their order to the last, as printing reads them.
        EXPECT_EQ(g->index(0, 0).data().toString(), kod(satir - 1));
        w->RxRapor->setFocus();
        QTest::keyClick(w->RxRapor, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(w->RxRapor->currentIndex().row(), satir - 1);
        EXPECT_EQ(g->index(satir - 1, 0).data().toString(), kod(0));
        EXPECT_EQ(w->resultRowCount(), satir);
        EXPECT_EQ(w->result().value(satir - 1, QStringLiteral("Kod")).toString(), kod(0));
        w->close();
        EXPECT_TRUE(m.allAnswered());
    }
}

// TRUzun from the first row whose amount is at least that of K0040, read before the rows.
class TRUzunSinirli : public TRUzun {
public:
    explicit TRUzunSinirli(bool arkada) : arkada_(arkada) {}
    int okuma = 0;
    bool pencereninIsinde = false;

protected:
    QueryParts buildQuery() override {
        QueryParts q = TRUzun::buildQuery();
        q.conditions << QStringLiteral("Tutar >= :Ilk");
        q.readValues = [this](ormo::db::Connection& c, QVariantMap& p) {
            ++okuma;
            pencereninIsinde = QThread::currentThread() == qApp->thread();
            ormo::db::Query s(c, QStringLiteral("SELECT Tutar FROM Uzun WHERE Kod = :Kod"));
            s.bind(QStringLiteral("Kod"), QStringLiteral("K0040"));
            s.open();
            p.insert(QStringLiteral("Ilk"), s.value(0));
        };
        return q;
    }
    bool firstPageOffThread() const override { return arkada_; }

private:
    bool arkada_;
};

TEST_P(OffThreadReportTest, ValuesAQueryReadsBeforeItsRowsAreReadOnceWhereTheFirstPageIs) {
    uzunTablo(50);
    for (const bool arkada : {false, true}) {
        SCOPED_TRACE(arkada ? "first page off the window's thread" : "on the window's thread");
        ScriptedMessages m; // any message fails the test
        auto* w = new TRUzunSinirli(arkada);
        ASSERT_TRUE(showActive(w));
        buildByF9(*w);
        EXPECT_EQ(w->okuma, 1);
        EXPECT_EQ(w->pencereninIsinde, !arkada);
        EXPECT_EQ(kodlar(*w->RxRapor->model()).size(), 10);
        EXPECT_EQ(w->RxRapor->model()->index(0, 0).data().toString(), QStringLiteral("K0049"));
        // An export of the window's own select reads them again, for the rows it reads.
        EXPECT_EQ(w->disaAktarilan().rowCount(), 10);
        EXPECT_EQ(w->okuma, 2);
        w->close();
        EXPECT_TRUE(m.allAnswered());
    }
}

// TRArkada filling its work table in a save's guard, as the areas' report writers do: on the
// window's thread, or in the step before a build off it.
class TRKayitla : public TRArkada {
public:
    bool arkada = false;

protected:
    static void doldur(ormo::db::Connection& c) {
        ormo::db::runSave(c, [&c] {
            const QString tablo = c.work(QStringLiteral("Dornek"));
            c.exec(QStringLiteral("DELETE FROM ") + tablo);
            c.exec(QStringLiteral("INSERT INTO ") + tablo +
                   QStringLiteral(" (Kod, Adi, Tutar) SELECT Kod, Adi, Tutar FROM Ornek"));
        });
    }
    void fillWorkTable() override { doldur(Dm->DBK_Ormodb); }
    std::optional<OffThreadBuild> offThreadBuild() override {
        if (!arkada)
            return std::nullopt;
        return OffThreadBuild{
            .work = [](ormo::db::Connection&, ormo::report::DataSet&) { return false; },
            .before = doldur};
    }
};

// A build writes only the seat's own work database, also where its writer fills the work table
// in a save's guard: at each of its writes another seat saves a row the build reads, at once.
TEST_P(OffThreadReportTest, AnotherSeatSavesWhileABuildWritesItsWorkTableInASave) {
    for (const bool arkada : {false, true}) {
        SCOPED_TRACE(arkada ? "off the window's thread" : "on the window's thread");
        std::mutex m;
        int yazilan = 0;
        QStringList hatalar;
        Dm->DBK_Ormodb.setStatementWatch([&](const QString& sql, const QVariantMap&) {
            if (!sql.contains(QLatin1String("Dornek")) || sql.startsWith(QLatin1String("SELECT")))
                return;
            const std::lock_guard l(m);
            ++yazilan;
            if (const QString h = company_->saveFromAnotherSeat(
                    QStringLiteral("UPDATE Ornek SET Tutar = Tutar + 1 WHERE Kod = 'A1'"));
                !h.isEmpty())
                hatalar << sql.left(60) + QStringLiteral(": ") + h;
        });
        auto* w = new TRKayitla;
        w->arkada = arkada;
        ASSERT_TRUE(showActive(w));
        w->BSonraClick();
        ASSERT_TRUE(builtReport(*w));
        Dm->DBK_Ormodb.setStatementWatch({});
        EXPECT_EQ(w->resultRowCount(), 3);
        EXPECT_EQ(yazilan, 2) << "the emptying and the filling";
        for (const QString& h : hatalar)
            ADD_FAILURE() << h.toStdString();
        w->close();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, OffThreadReportTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });
