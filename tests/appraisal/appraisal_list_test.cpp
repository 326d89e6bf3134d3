/*
 * Tests the appraisal file list as a user meets it: row colours, filter, sorting, search,
 * deletion, rights, export and map. Most tests insert files with fixed or relative dates, show a
 * TFDegerteklif, act on it by key or click and read the rows back through the list's model. Dialog
 * steps and message answers are queued before the action that needs them. The filter, the grid
 * settings and the file opener are shared by the process, so tests that change the settings or the
 * opener put them back. One test works on the query plan instead, with enough rows to make a
 * missing index show, and the last checks the window registry without a database.
 */
#include "appraisal/deger_listesi.h"
#include "appraisal/windows/deger_cikti.h"
#include "appraisal/windows/tfdegerfilitre.h"
#include "appraisal/windows/tfdegerteklif.h"
#include "appraisal_gui.h"
#include "platform/db/list_query.h"
#include "platform/db/transaction.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/windows_colour.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "shell/definitions/windows/tftiptanimla.h"
#include "shell/mainform/window_registry.h"
#include "support/db/query_plan.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kSilSoru = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");

class AppraisalList : public AppraisalWindows {
protected:
    // Asks the grid for the style of the row's first cell, so colours are checked without painting
    // or reading pixels.
    static QColor background(TFDegerteklif& list, int row, bool selected = false) {
        ormo::ui::CellStyle style;
        list.grid()->styleCell(list.rows().index(row, 0), selected, style);
        return style.background;
    }
    static QStringList shown(TFDegerteklif& list, const char* field = "Raporno") {
        QStringList out;
        for (int r = 0; r < list.rows().rowCount(); ++r)
            out << list.rows().value(r, QString::fromLatin1(field)).toString();
        return out;
    }
    // Clicks a column title with the mouse, as sorting starts from the header. The point lies 10
    // pixels inside the section, away from the edge where a press would start a resize.
    static void clickHeader(TFDegerteklif& list, const QString& field) {
        QHeaderView* h = list.grid()->horizontalHeader();
        const int section = list.rows().columnOf(field);
        list.grid()->scrollTo(list.rows().index(0, section)); // into view
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(section) + 10, h->height() / 2));
    }
    // Finds a check list entry by its code, as the position depends on the texts. The dash is part
    // of the match, so code 1 does not find "11-...". Gives null when the code is not listed.
    static QListWidgetItem* entry(QListWidget* list, int code) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().startsWith(QString::number(code) + u'-'))
                return list->item(i);
        return nullptr;
    }
    // Like addFile, but with a date of its own, which the date order of the list needs.
    int dated(const QString& raporno, int durum, const QDate& tarih, int cari = 0,
              const QDate& taahhut = {}) {
        DegerTalep t;
        t.Raporno = raporno;
        t.Durum = durum;
        t.Tarih = tarih;
        t.Crsirano = cari;
        t.Taahtarih = taahhut;
        return addFile(t);
    }
};

TEST_P(AppraisalList, StatusColoursAndTheRedOverdueWarning) {
    // The dates are counted from today so that overdue and due today stay true whenever the test
    // runs. They also rise from A to E, which fixes the row order checked below.
    const QDate bugun = QDate::currentDate();
    dated(QStringLiteral("A"), 1, bugun.addDays(-4), 0, bugun.addDays(-1)); // no warning
    dated(QStringLiteral("B"), 2, bugun.addDays(-3), 0, bugun.addDays(-1)); // overdue
    dated(QStringLiteral("C"), 2, bugun.addDays(-2), 0, bugun);             // due today
    dated(QStringLiteral("D"), 2, bugun.addDays(-1));                       // no commitment date
    dated(QStringLiteral("E"), 5, bugun);                                   // status deleted
    // Both settings are process-wide: 0 means no selection background is chosen, and the other is
    // the selected text's colour with blue in the high byte.
    KullaniciAyarlari.GridhBackcol = 0;
    KullaniciAyarlari.Gridhcol = 0x00FF0000; // blue
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    ASSERT_EQ(shown(list), (QStringList{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(list.currentValue(QStringLiteral("Raporno")).toString(), QStringLiteral("E"));
    const QColor sari = ormo::ui::colourFromWindows(0x00FFFF);
    // White, although its commitment date has passed: status 1 was added without the warning.
    EXPECT_EQ(background(list, 0), QColor(Qt::white));
    EXPECT_EQ(background(list, 1), QColor(Qt::red));
    EXPECT_EQ(background(list, 2), sari);
    // A file in a warning status with no commitment date at all counts as overdue, so D is red
    // like B, whose date was yesterday. C, due today, still has the status colour.
    EXPECT_EQ(background(list, 3), QColor(Qt::red));
    // No status row has code 5, so the file stays in the list with neither colour nor status text.
    EXPECT_EQ(background(list, 4), QColor(Qt::white));
    EXPECT_TRUE(list.rows().value(4, QStringLiteral("Degerdurum")).toString().isEmpty());

    // The selected cell keeps the row's colour unless the user chose a selection background.
    ormo::ui::CellStyle style;
    list.grid()->styleCell(list.rows().index(2, 0), true, style);
    EXPECT_EQ(style.background, sari);
    EXPECT_EQ(style.text, QColor(Qt::blue));
    EXPECT_TRUE(style.font.bold());
    // Once a selection background is chosen it wins over the row's colour, here the yellow of
    // status 2.
    KullaniciAyarlari.GridhBackcol = 0x00000080;
    EXPECT_EQ(background(list, 2, true), ormo::ui::colourFromWindows(0x00000080));
    // Puts the shared settings back to their defaults for the tests that follow.
    KullaniciAyarlari = {};
}

TEST_P(AppraisalList, FilterStatusBoxSortAndSearch) {
    // The second account gives the title sort two names to order, and the third file has no
    // account, so its title is empty.
    addCustomer(11, QStringLiteral("M011"), QStringLiteral("Zirve Bank"));
    dated(QStringLiteral("ABC202403001"), 1, QDate(2024, 3, 1), 7);
    dated(QStringLiteral("ABC202403002"), 2, QDate(2024, 3, 2), 11);
    dated(QStringLiteral("ABC202403003"), 1, QDate(2024, 3, 3));
    ScriptedMessages m;
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_EQ(list.LSiralama->text(), QStringLiteral("Sıralama : Tarihe Göre"));
    EXPECT_EQ(list.LFilitre->text(), QStringLiteral("Filitre : Tümü"));
    EXPECT_EQ(list.LKayitsayisi->text(), QStringLiteral("Gösterilen Kayıt Sayısı : 3"));

    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFDegerFilitre*>(d);
        ASSERT_NE(F, nullptr);
        ASSERT_EQ(F->LDurumlar->count(), 2);
        // The entries stand in order of their text and not of their code: "Eksperde" comes before
        // "Talep Alındı" although its code is 2.
        EXPECT_EQ(F->LDurumlar->item(0)->text(), QStringLiteral("2-Eksperde"));
        entry(F->LDurumlar, 2)->setCheckState(Qt::Unchecked);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(shown(list), (QStringList{"ABC202403001", "ABC202403003"}));
    EXPECT_EQ(list.LFilitre->text(), QStringLiteral("Filitre : Filitreli"));

    // A status added meanwhile does not move the ticks: they follow the codes. "Temizle"
    // keeps the check lists, so the list stays filtered.
    addStatus(3, QStringLiteral("Arşiv"));
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFDegerFilitre*>(d);
        ASSERT_EQ(F->LDurumlar->count(), 3);
        EXPECT_EQ(entry(F->LDurumlar, 2)->checkState(), Qt::Unchecked);
        EXPECT_EQ(entry(F->LDurumlar, 3)->checkState(), Qt::Checked);
        // Gives F4 a field to clear; the filter's Il is checked to be empty afterwards while the
        // unticked status 2 still hides its file.
        F->EIl->setText(QStringLiteral("Ankara"));
        pressKey(Qt::Key_F4);
    });
    pressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(shown(list).size(), 2);
    EXPECT_TRUE(DegerFiltre.Il.isEmpty());

    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFDegerFilitre*>(d);
        // Ticks the whole status list again, after which the filter hides nothing and the label
        // goes back to "Tümü".
        child<QToolButton>(F, QStringLiteral("LDurumlarHepsi"))->click();
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(list.LFilitre->text(), QStringLiteral("Filitre : Tümü"));

    // Choosing a status in the box does not filter by itself; the button applies it. The clear
    // button next to it needs no second click.
    list.EDurum->setCurrentIndex(list.EDurum->findText(QStringLiteral("Eksperde")));
    list.BFilitre->click();
    EXPECT_EQ(shown(list), QStringList{"ABC202403002"});
    list.SbDurFilTem->click();
    EXPECT_EQ(shown(list).size(), 3);

    clickHeader(list, QStringLiteral("Unvan"));
    EXPECT_EQ(list.LSiralama->text(), QStringLiteral("Sıralama : Ünvana Göre"));
    // The file without an account has an empty title and sorts first.
    EXPECT_EQ(shown(list, "Unvan"), (QStringList{"", "Ormo Bankası", "Zirve Bank"}));
    list.grid()->setFocus();
    // Letters typed into the grid search the sorted column: "or" moves to "Ormo Bankası", and the
    // box title shows the search in capitals until F5 empties it.
    typeText(QStringLiteral("or"));
    EXPECT_EQ(list.currentValue(QStringLiteral("Unvan")).toString(),
              QStringLiteral("Ormo Bankası"));
    EXPECT_EQ(list.gridBox()->title(), QStringLiteral("OR"));
    pressKey(Qt::Key_F5);
    EXPECT_TRUE(list.gridBox()->title().isEmpty());

    // A column without a caption of its own sorts by itself; rebuilding goes back to the date.
    clickHeader(list, QStringLiteral("Ekshizbedel"));
    EXPECT_EQ(list.LSiralama->text(), QStringLiteral("Sıralama : "));
    typeText(QStringLiteral("z")); // only shown
    EXPECT_EQ(list.gridBox()->title(), QStringLiteral("Z"));
    list.BFilitre->click();
    EXPECT_EQ(list.LSiralama->text(), QStringLiteral("Sıralama : Tarihe Göre"));
    EXPECT_TRUE(m.allAnswered());
}

// A title's click ends on the last file of the new order, whichever file was current.
TEST_P(AppraisalList, ATitleClickEndsOnTheLastFileOfItsOrder) {
    addCustomer(11, QStringLiteral("M011"), QStringLiteral("Zirve Bank"));
    dated(QStringLiteral("A"), 1, QDate(2024, 3, 1), 11);
    dated(QStringLiteral("B"), 1, QDate(2024, 3, 3), 7);
    dated(QStringLiteral("C"), 1, QDate(2024, 3, 2));
    ScriptedMessages m;
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    const struct {
        const char* alan;
        const char* sonuncu;
    } durumlar[] = {{"Carikod", "A"}, {"Sirano", "C"}, {"Tarih", "B"}, {"Unvan", "A"}};
    // Each column puts a different kind of value last. By account code A ends the list with M011,
    // by key C as the file added last, by date B with 3 March, and by title A again with "Zirve
    // Bank".
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.alan);
        list.grid()->setFocus();
        // Starts from the first row, so ending on the last one can only come from the click.
        pressKey(Qt::Key_Home, Qt::ControlModifier);
        ASSERT_EQ(list.grid()->currentRow(), 0);
        clickHeader(list, QString::fromLatin1(d.alan));
        EXPECT_EQ(list.grid()->currentRow(), list.rows().rowCount() - 1);
        EXPECT_EQ(list.currentValue(QStringLiteral("Raporno")).toString(),
                  QString::fromLatin1(d.sonuncu));
    }
    EXPECT_TRUE(m.allAnswered());
}

// The list by the report number, the number closed by the key, reads its first and last pages
// over an index in that order. The server orders by a unique index's column alone, never by it
// and the key after it: it sorted every file for a page. Over a few thousand files it sorts them
// whatever it holds, so there the page is planned over each index that leads with the number,
// and one must serve the order.
TEST_P(AppraisalList, TheListByReportNumberReadsItsPagesOverAnIndex) {
    {
        // One transaction for the 3000 inserts, since committing each row would be far slower.
        ormo::db::Transaction t(db());
        // The numbers are distinct and scattered: 3001 is a prime that does not divide 7919, so no
        // two rows from 1 to 3000 share a remainder. Row 1 gives ABC001917 and row 2 gives
        // ABC000833, so the key order says nothing about the number order.
        for (int s = 1; s <= 3000; ++s)
            db().exec(QStringLiteral("INSERT INTO Degertalep (Sirano, Raporno, Tarih) "
                                     "VALUES (:S, :R, :T)"),
                      {{QStringLiteral("S"), s},
                       {QStringLiteral("R"),
                        QStringLiteral("ABC%1").arg((s * 7919) % 3001, 6, 10, QLatin1Char('0'))},
                       {QStringLiteral("T"), QDate(2024, 1, 1).addDays(s % 300)}});
        t.commit();
    }
    const bool sunucu = db().backend() == ormo::db::Backend::MariaDb;
    QStringList dizinler{QString()}; // the engine's own choice
    if (sunucu)
        dizinler = column(QStringLiteral(
            "SELECT INDEX_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
            "DATABASE() AND TABLE_NAME = 'Degertalep' AND SEQ_IN_INDEX = 1 AND "
            "COLUMN_NAME = 'Raporno'"));
    // On the server this fails at once when no index leads with Raporno, before any plan is asked
    // for.
    ASSERT_FALSE(dizinler.isEmpty());
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    clickHeader(list, QStringLiteral("Raporno"));
    // The click may return while the list is still sorting; the order is read once that has ended,
    // with 30 seconds as the limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list.sorting(); }, 30000));
    const std::unique_ptr<ormo::db::ListQuery> rows = list.rowsIn(list.currentOrder());
    ASSERT_TRUE(rows);
    const int n = rows->count();
    ASSERT_EQ(n, 3000);
    // With 3000 files the pages start at 0 and at 2900. The last page is checked too because
    // reading it by skipping the rows before it would cost far more than the first.
    for (const int first : {0, n - 100}) {
        SCOPED_TRACE(first);
        // Has to exist before the read, as it picks up the page's statement and bound values while
        // they run.
        const PageStatementWatch page(db(), QStringLiteral("Degertalep.Raporno"));
        const ormo::db::ListQuery::Rows read = rows->readRows(first, 100, n);
        ASSERT_EQ(read.rows.size(), 100u);
        ASSERT_FALSE(page.sql().isEmpty());
        QString planlar;
        bool sirali = false;
        for (const QString& dizin : dizinler) {
            // The index is forced by a text replacement that needs "FROM Degertalep " in the
            // statement exactly, with the space after it. If the list's SQL is worded differently,
            // the plan is again the engine's own choice.
            QString sql = page.sql();
            if (!dizin.isEmpty())
                sql.replace(QStringLiteral("FROM Degertalep "),
                            QStringLiteral("FROM Degertalep FORCE INDEX (%1) ").arg(dizin));
            const QueryPlan plan = explainStatement(db(), sql, page.values());
            // One index is enough: the flag stays set once a plan neither sorts nor scans
            // Degertalep. The plans are collected as text so that a failure shows what was tried.
            sirali = sirali ||
                     (!plan.sortsTable &&
                      !plan.scanned.contains(QStringLiteral("Degertalep"), Qt::CaseInsensitive));
            planlar += dizin + u'\n' + plan.text;
        }
        EXPECT_TRUE(sirali) << page.sql().toStdString() << "\n" << planlar.toStdString();
    }
}

TEST_P(AppraisalList, DeleteGoesToTheNextFileAndAnEmptyListDoesNothing) {
    const int a = dated(QStringLiteral("R1"), 1, QDate(2024, 3, 1));
    const int b = dated(QStringLiteral("R2"), 1, QDate(2024, 3, 2));
    dated(QStringLiteral("R3"), 1, QDate(2024, 3, 3));
    ScriptedMessages m;
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    list.moveTo(QStringLiteral("Sirano"), a);
    // Answer 2 declines and answer 1 confirms, so the first F3 leaves three files and the second
    // leaves two.
    m.expect(kSilSoru, 2).expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(), 3);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(list.currentKey().toInt(), b);
    m.expect(kSilSoru, 1).expect(kSilSoru, 1);
    // R3 is the last row and has no next file, so deleting it moves to the one before, R2.
    // Deleting that empties the list.
    list.moveToLast();
    pressKey(Qt::Key_F3);
    EXPECT_EQ(list.currentKey().toInt(), b);
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.LKayitsayisi->text(), QStringLiteral("Gösterilen Kayıt Sayısı : 0"));

    // These actions need a current file. With none, each has to return without opening a window,
    // which withoutModal would report as a failure.
    for (const std::function<void()>& action : std::initializer_list<std::function<void()>>{
             [] { pressKey(Qt::Key_F8); }, [] { pressKey(Qt::Key_F3); },
             [&] { list.MsKendiEksper->trigger(); }, [&] { list.MsDisaridanAta->trigger(); },
             [&] { list.BEkspertiz->click(); }, [&] { list.BGider->click(); }})
        withoutModal(action);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(AppraisalList, RightsDecideTheActionsAndTheExportWritesTheShownColumns) {
    dated(QStringLiteral("R1"), 1, QDate(2024, 3, 1), 7);
    setRights(QStringLiteral("1000000")); // ends before the export and map positions
    ScriptedMessages m;
    {
        // The block destroys this list before the rights change, and a new list is built under the
        // new ones.
        TFDegerteklif list;
        ASSERT_TRUE(showActive(&list));
        for (QPushButton* b :
             {list.BYeni, list.BDuzelt, list.BSil, list.BEksper, list.BEkspertiz, list.BGider})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(list.PYeni->isEnabled());
        EXPECT_FALSE(list.PAktar->isVisible());
        EXPECT_FALSE(list.PHarita->isVisible());
        // The key and the menu action are tried as well as the buttons, because a disabled button
        // alone would not stop them.
        withoutModal([] { pressKey(Qt::Key_F7); });
        withoutModal([&] { list.PDuzelt->trigger(); });
    }

    setRights(QStringLiteral("111111111"));
    TFDegerteklif list;
    ASSERT_TRUE(showActive(&list));
    EXPECT_TRUE(list.PAktar->isVisible());
    // Hidden before the export, so the missing "Şube" caption below shows that the file follows
    // the visible columns.
    list.grid()->setColumnHidden(list.rows().columnOf(QStringLiteral("Sube")), true);
    QTemporaryDir dir;
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->EDosyaadi->text(), QStringLiteral("OrmoDegerleme"));
        // The export goes to a temporary folder, removed with the test; the file name checked just
        // above is the one opened afterwards, with .csv added.
        F->EDizinadi->setText(dir.path());
        F->EDosyatipi2->setCurrentRow(4); // Csv
        F->BitBtn1->click();
    });
    list.PAktar->trigger();
    QFile file(dir.filePath(QStringLiteral("OrmoDegerleme.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Rapor No")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ormo Bankası")));
    EXPECT_FALSE(text.contains(QStringLiteral("Şube")));

    // The map of the listed files is written to the program's folder and handed to the opener
    // (appraisal_map_test.cpp checks its text).
    QTemporaryDir cache;
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    // Sends the cache folder to a temporary directory while the map is written, so the test leaves
    // nothing in the user's own.
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    QStringList opened;
    TumPencereleriKaydet(); // the areas install their parts of the list
    // Stands in for the program that would open the map. It refers to the local list of paths, so
    // it is removed right after the action, before that list is gone.
    DegerDosyaAciciKur([&](const QString& yol) { opened << yol; });
    list.PHarita->trigger();
    DegerDosyaAciciKur({});
    qputenv("XDG_CACHE_HOME", oldCache);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().startsWith(cache.path()));
    EXPECT_TRUE(opened.first().endsWith(QStringLiteral("/OrmoRapor.kml")));
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(AppraisalList, AStatusCarriedByAFileCannotBeDeleted) {
    dated(QStringLiteral("R1"), 2, QDate(2024, 3, 1));
    ScriptedMessages m;
    TFTiptanimla tipler;
    // Picks the kind of definition the window edits, here the file statuses, so it is set before
    // the window is shown.
    tipler.TipNo = 15;
    ASSERT_TRUE(showActive(&tipler));
    ASSERT_TRUE(tipler.moveTo(QStringLiteral("Degtipsira"), 2));
    // The question comes first and the refusal after it, so both are expected for a single F3.
    m.expect(kSilSoru, 1)
        .expect(QStringLiteral("Bu kayıt değerleme dosyalarında kullanılıyor, silinemez !.."));
    pressKey(Qt::Key_F3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Degertip")).toInt(), 2);
    // No file carries status 1, so the same key deletes it and one of the two rows remains.
    ASSERT_TRUE(tipler.moveTo(QStringLiteral("Degtipsira"), 1));
    m.expect(kSilSoru, 1);
    pressKey(Qt::Key_F3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Degertip")).toInt(), 1);
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(AppraisalList);

// A plain test, with no database or window: it checks just that registering the windows makes the
// list available under its name.
TEST(AppraisalWindowRegistry, TheMenuEntryOpensTheFileList) {
    TumPencereleriKaydet();
    EXPECT_NE(KayitliPencere(QStringLiteral("TFDegerteklif")), nullptr);
}

} // namespace
