/*
 * Tests two pop-up entries of a list window: the record information of the current row, and the
 * choice of visible columns. The first reads the opening and change stamps from the record's own
 * table. The second stores the captions of the ticked columns in EkranAlan under the user and the
 * screen name, and the next window of that name reads them back. CardList stands for a real list,
 * and each test queues the code that works the modal dialog before opening it.
 */
#include "patterns_fixture.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/ui/list_window.h"
#include "shell/core/process_values.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/shell_hooks.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using ormo::ui::ColumnKind;

namespace {

// A card list as the current-account area will have it: record kind 3, screen "Carikart".
class CardList : public ormo::ui::ListWindow {
public:
    // The default screen name is also the Modul value that storedCaptions looks for, so both must
    // change together.
    explicit CardList(const QString& screen = QStringLiteral("Carikart"))
        : ListWindow(ormo::ui::shellHooks()) {
        addColumn(QStringLiteral("Crsirano"), QStringLiteral("Sırano"), ColumnKind::Integer);
        addColumn(QStringLiteral("Unvan"), QStringLiteral("Ünvan"));
        addColumn(QStringLiteral("Sehir"), QStringLiteral("Şehir"));
        // Same field as the column before and same caption as the second one. Since choices are
        // stored by caption, four columns leave three stored entries.
        addColumn(QStringLiteral("Sehir"), QStringLiteral("Ünvan")); // shares its caption
        setQuery(QStringLiteral("Select Crsirano, Unvan, Sehir From Carikart"),
                 QStringLiteral("Crsirano"));
        setDefaultOrder(QStringLiteral("Crsirano"));
        // The record information dialog uses this kind to find the table; the last part of the
        // stamp test sets the same 3 by hand as KayitTuru.
        setRecordInfoKind(3);
        setScreenName(screen);
        resize(500, 300);
    }

    void popup(const QString& caption) {
        // Triggers the entry as a click would. When it opens a modal dialog, the call returns
        // after that dialog has closed.
        for (QAction* a : popupMenu()->actions())
            if (a->text() == caption)
                return a->trigger();
        ADD_FAILURE() << "no pop-up entry " << caption.toStdString();
    }
    QStringList shownCaptions() const {
        // Captions come in column order, not sorted, and a shared caption appears once for each
        // visible column.
        QStringList out;
        for (int c = 0; c < rows().columnCount(); ++c)
            if (!grid()->isColumnHidden(c))
                out << rows().caption(c);
        return out;
    }
};

class RecordAndFields : public PatternsTest {
protected:
    void SetUp() override {
        PatternsTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ormo::db::TableDef kart;
        kart.name = QStringLiteral("Carikart");
        kart.integer(QStringLiteral("Crsirano"))
            .text(QStringLiteral("Unvan"), 60)
            .text(QStringLiteral("Sehir"), 20)
            .integer(QStringLiteral("CariGrup"))
            .text(QStringLiteral("Acan"), 8)
            .date(QStringLiteral("Actarih"))
            .text(QStringLiteral("Acsaat"), 5)
            .text(QStringLiteral("Degistiren"), 8)
            .date(QStringLiteral("Degtarih"))
            .text(QStringLiteral("Degsaat"), 5);
        ensureTable(kart);
        // Row 1 carries full stamps, with its dates bound as serial numbers. Row 2 has empty texts
        // and zero dates, as a record without stamps has.
        db().exec(QStringLiteral(
                      "INSERT INTO Carikart (Crsirano, Unvan, Sehir, CariGrup, Acan, Actarih, "
                      "Acsaat, Degistiren, Degtarih, Degsaat) VALUES (1, 'Ormo Ltd', 'İzmir', 0, "
                      "'ALI', :A, '09:41', 'VELI', :D, '17:05'), (2, 'Eski Kart', 'Bursa', 0, "
                      "'', 0, '', '', 0, '')"),
                  {{QStringLiteral("A"), ormo::db::toSerial(QDate(2024, 3, 15))},
                   {QStringLiteral("D"), ormo::db::toSerial(QDate(2024, 4, 1))}});
    }

    QStringList storedCaptions(const QString& user = QStringLiteral("ALI")) {
        // Reads the table directly, so the stored choice is checked apart from what the window
        // shows. The result is sorted by caption, not by column.
        ormo::db::Query q(db(), QStringLiteral("SELECT Alanadi FROM EkranAlan WHERE Kullanici = "
                                               ":K AND Modul = 'Carikart' ORDER BY Alanadi"));
        q.bind(QStringLiteral("K"), user);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.asText(QStringLiteral("Alanadi"));
        return out;
    }
};

TEST_P(RecordAndFields, RecordInformationShowsTheStampsOfTheCurrentRow) {
    CardList list;
    ASSERT_TRUE(showActive(&list));
    const auto shown = [&](const QStringList& expected) {
        // Queued before the pop-up entry is triggered, since that call blocks until the dialog
        // closes. The expected texts are captured by value because the code runs later.
        driveNextModal([expected](QDialog* d) {
            QStringList texts;
            for (const char* name :
                 {"LAcan", "LActarih", "LAcsaat", "LDegistiren", "LDegtarih", "LDegsaat"})
                texts << child<QLabel>(d, QString::fromLatin1(name))->text();
            EXPECT_EQ(texts, expected);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Kayıt Bilgisi"));
            // Closing the dialog is what lets popup return.
            child<QPushButton>(d, QStringLiteral("BTamam"))->click();
        });
        list.popup(QStringLiteral("Kayıt Bilgisi"));
    };
    shown({"ALI", "15.03.2024", "09:41", "VELI", "01.04.2024", "17:05"});
    list.moveTo(QStringLiteral("Crsirano"), 2); // made before the stamps: no dates
    // A zero date must show as an empty label, not as the first day of the serial calendar.
    shown({"", "", "", "", "", ""});

    // No row has number 99, so the dialog must still open and leave its labels empty.
    TFKayitBilgisi missing; // a record no longer in its table
    missing.KayitTuru = 3;
    missing.KayitSirano = 99;
    ASSERT_TRUE(showActive(&missing));
    EXPECT_TRUE(missing.LAcan->text().isEmpty());
}

TEST_P(RecordAndFields, AUsersVisibleColumnsSurviveARestart) {
    {
        // The inner block destroys this window before the reconnect, so the later one cannot
        // borrow its state.
        CardList list;
        ASSERT_TRUE(showActive(&list)); // first use: every column stored and shown
        EXPECT_EQ(storedCaptions(), (QStringList{"Sırano", "Şehir", "Ünvan"}));
        EXPECT_EQ(list.shownCaptions(), (QStringList{"Sırano", "Ünvan", "Şehir", "Ünvan"}));

        driveNextModal([](QDialog* d) {
            // The entries follow the columns: 0 "Sırano", 1 "Ünvan", 2 "Şehir", 3 the second
            // "Ünvan".
            auto* fields = child<QListWidget>(d, QStringLiteral("EAlanlar"));
            ASSERT_EQ(fields->count(), 4);
            fields->setFocus();
            fields->setCurrentRow(1);
            pressKey(Qt::Key_Space); // untick "Ünvan"
            EXPECT_EQ(fields->item(1)->checkState(), Qt::Unchecked);
            // The twin with the same caption is unticked as well; a stored "Ünvan" could not say
            // which of the two columns it means.
            fields->item(3)->setCheckState(Qt::Unchecked);
            pressKey(Qt::Key_F9);
        });
        list.popup(QStringLiteral("Ekranda Gösterilecek Alanlar"));
        EXPECT_EQ(list.shownCaptions(), (QStringList{"Sırano", "Şehir"}));
    }
    // A new connection shows that the choice was really stored, not just remembered by the old
    // one.
    reconnect();
    CardList again;
    ASSERT_TRUE(showActive(&again));
    EXPECT_EQ(again.shownCaptions(), (QStringList{"Sırano", "Şehir"}));
    EXPECT_EQ(storedCaptions(), (QStringList{"Sırano", "Şehir"}));

    Kullanici = QStringLiteral("VELI"); // another user has a choice of his own
    CardList other;
    ASSERT_TRUE(showActive(&other));
    // VELI has no stored captions, so this is a first use and shows four columns. The check after
    // it reads ALI's entries, which must be unchanged.
    EXPECT_EQ(other.shownCaptions().size(), 4);
    EXPECT_EQ(storedCaptions(), (QStringList{"Sırano", "Şehir"}));
}

// Saving an empty choice leaves no stored captions, which looks the same as a first use. The
// current window hides every column, but the next one starts over with all of them.
TEST_P(RecordAndFields, UntickingEveryColumnShowsThemAllAgainNextTime) {
    {
        CardList list;
        ASSERT_TRUE(showActive(&list));
        driveNextModal([](QDialog* d) {
            child<QToolButton>(d, QStringLiteral("SbSil"))->click();
            child<QPushButton>(d, QStringLiteral("BKaydet"))->click();
        });
        list.popup(QStringLiteral("Ekranda Gösterilecek Alanlar"));
        EXPECT_TRUE(list.shownCaptions().isEmpty());
        EXPECT_TRUE(storedCaptions().isEmpty());

        driveNextModal([](QDialog* d) { // leaving the choice changes nothing
            child<QToolButton>(d, QStringLiteral("SbEkle"))->click();
            pressKey(Qt::Key_Escape);
        });
        list.popup(QStringLiteral("Ekranda Gösterilecek Alanlar"));
    }
    CardList again;
    ASSERT_TRUE(showActive(&again));
    EXPECT_EQ(again.shownCaptions().size(), 4);
    // Four columns, three distinct captions.
    EXPECT_EQ(storedCaptions().size(), 3);
}

TEST_P(RecordAndFields, InvoiceLinesKeepTheirFixedColumns) {
    ormo::ui::GridView grid;
    grid.gridModel().setColumns({{QStringLiteral("Stokkod"), QStringLiteral("Stok Kod")},
                                 {QStringLiteral("Aciklama"), QStringLiteral("Açıklama")},
                                 {QStringLiteral("Miktar"), QStringLiteral("Miktar")}});
    TFAlansecimi choice;
    choice.AlanListesiDoldur(grid, QStringLiteral("Fatsatir"));
    // Zero unticks the fields, but the fixed first column stays ticked, and it is disabled so that
    // the user cannot untick it either.
    choice.TumAlanlariIsaretle(0);
    EXPECT_EQ(choice.EAlanlar->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(choice.EAlanlar->item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(choice.EAlanlar->item(1)->checkState(), Qt::Unchecked);
    choice.AlanSecimiKaydet();
    // Reads back what was just saved under "Fatsatir". "Açıklama" disappears, while "Miktar" stays
    // visible although unticking was asked for the whole list.
    AlanlariUygula(grid, QStringLiteral("Fatsatir"));
    EXPECT_FALSE(grid.isColumnHidden(0));
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_FALSE(grid.isColumnHidden(2));
}

ORMO_COMPANY_BACKENDS(RecordAndFields);

} // namespace
