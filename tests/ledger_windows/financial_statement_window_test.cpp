// The financial statement windows driven by keys: a statement defined with its type, the
// template written once, a row with an account and a group, an edited row keeping its
// details, and the statement computed for a date and exported.

#include "chart_fixture.h"

#include "ledger/windows/ledger_windows.h"
#include "ledger/windows/tftablosatir.h"
#include "ledger/windows/tftablosatirayr.h"
#include "ledger/windows/tftablotanim.h"
#include "ledger/windows/tftablotanimnew.h"
#include "ledger/windows/trmalitablo.h"
#include "platform/db/connection.h"
#include "platform/db/table_def.h"
#include "platform/ui/fields.h"
#include "read_back.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/ui/hesap_secici.h"
#include "support/gui/gui_driver.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QComboBox>
#include <QDialog>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Adds a work database to the chart fixture, with the tables used while statements are defined and
// computed.
class MaliTabloPencereleri : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ormo::ledger::registerWindows();
        db().attachWork(company_->workLocation());
        // The schema is filled with the work table definitions first; createTables then picks the
        // three it needs from it by name.
        ormo::db::Schema w;
        MuhasebeCalismaTablolariTanimla(w);
        createTables(w, {"DMalitabtanim", "DMalitabloTemp", "DMalitabloRapor"}, true);
    }
    void TearDown() override {
        MuhasebeHesabiSeciciKur({});
        ChartTest::TearDown();
    }
    // Reads from DBK_Zodozezel, where the statements and their rows are kept, while accounts and
    // vouchers are written through db().
    QVariant genel(const QString& sql) { return Dm->DBK_Zodozezel.scalar(sql); }
    // Selects the old text first so that typing replaces it, which matters for fields that open
    // with a value, such as the date.
    static void yaz(QLineEdit* alan, const QString& metin) {
        alan->setFocus();
        alan->selectAll();
        typeText(metin);
    }
};

TEST_P(MaliTabloPencereleri, AStatementIsDefinedTemplatedOnceAndGivenARowOfItsOwn) {
    // Classes and groups come with the standard chart; the entry takes codes of three and more.
    db().exec(QStringLiteral("INSERT INTO Hesplan (Sirano, Hesapkod, Hesapadi, Seviye) VALUES "
                             "(90, '1', 'DÖNEN VARLIKLAR', 0), (91, '10', 'HAZIR DEĞERLER', 0)"));
    account(QStringLiteral("100"), QStringLiteral("KASA"));
    ScriptedMessages m;
    TFTablotanim L;
    ASSERT_TRUE(showActive(&L));
    ASSERT_EQ(L.ETablotip->count(), 3);
    EXPECT_EQ(L.ETablotip->currentText(), QStringLiteral("Bilanço"));
    L.ETablotip->setFocus();
    // One step down moves from the first type to the second. The type chosen here is the one the
    // new statement gets, since the entry dialog only displays it.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(L.ETablotip->currentText(), QStringLiteral("Özet Gelir Tablosu"));

    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFTablotanimnew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->LTipadi->text(), QStringLiteral("Özet Gelir Tablosu"));
        EXPECT_TRUE(fitsTheScreen(F));
        yaz(F->ETabloadi, QStringLiteral("Gelir Tablosu 2026"));
        pressKey(Qt::Key_F9);
    });
    // The combo box had the focus until now, and F7 is meant for the list.
    L.grid()->setFocus();
    pressKey(Qt::Key_F7);
    ASSERT_EQ(L.rows().rowCount(), 1);
    EXPECT_EQ(L.currentValue(QStringLiteral("Tipadi")).toString(),
              QStringLiteral("Özet Gelir Tablosu"));

    driveNextModal([&](QDialog* d) {
        // The row window sits inside the dialog rather than being the dialog, so it is searched
        // for among the children instead of cast.
        auto* R = d->findChild<TFTablosatir*>();
        ASSERT_NE(R, nullptr);
        EXPECT_EQ(R->LTablo->text(), QStringLiteral("Gelir Tablosu 2026 (Özet Gelir Tablosu)"));
        m.expect(QStringLiteral("Özet Gelir Tablosu Tanımlanmıştır."));
        R->BOtomatik->click();
        // The template adds sixteen rows. The second click is refused with a message and must
        // leave the count at sixteen, not thirty-two.
        EXPECT_EQ(R->rows().rowCount(), 16);
        m.expect(QStringLiteral("Bu Tablo İçin Tanım Yapılmış !.."));
        R->BOtomatik->click();
        EXPECT_EQ(R->rows().rowCount(), 16);
        EXPECT_FALSE(R->BSil->isEnabled());

        // A new row: the two checks, then an account and a group.
        driveNextModal([&](QDialog* e) {
            auto* S = qobject_cast<TFTablosatirayr*>(e);
            ASSERT_NE(S, nullptr);
            EXPECT_TRUE(fitsTheScreen(S));
            m.expect(QStringLiteral("Satır Kodunu Girmelisiniz !.."));
            // Checks run one at a time and leave the dialog open: without a code the description
            // is not mentioned yet, and once the code is typed the next F9 asks for the
            // description.
            pressKey(Qt::Key_F9);
            yaz(S->EKod, QStringLiteral("9 99"));
            m.expect(QStringLiteral("Satır Açıklamasını Girmelisiniz !.."));
            pressKey(Qt::Key_F9);
            yaz(S->EAciklama, QStringLiteral("KASA VE HAZIR DEĞERLER"));
            // Typing in the picker moves to the matching code and Return takes it. The handler has
            // to be queued before the button is clicked, as the click returns only when the picker
            // has closed.
            driveNextModal([](QDialog*) {
                typeText(QStringLiteral("100"));
                pressKey(Qt::Key_Return);
            });
            S->BHesapEkle->click();
            driveNextModal([](QDialog*) {
                pressKey(Qt::Key_Down);
                pressKey(Qt::Key_Return);
            });
            S->BGrupEkle->click();
            // One detail line for the account and one for the group. They are stored only with the
            // row itself, by F9.
            EXPECT_EQ(S->DbAyrinti->gridModel().rowCount(), 2);
            pressKey(Qt::Key_F9);
        });
        R->grid()->setFocus();
        pressKey(Qt::Key_F7);
        // Sixteen template rows and the new one. The list also stands on the new row, which F8
        // relies on below.
        EXPECT_EQ(R->rows().rowCount(), 17);
        EXPECT_EQ(R->currentValue(QStringLiteral("Kod")).toString(), QStringLiteral("9 99"));

        // Edited, the row keeps its details and its place.
        driveNextModal([&](QDialog* e) {
            auto* S = qobject_cast<TFTablosatirayr*>(e);
            ASSERT_NE(S, nullptr);
            // The stored details are loaded again on editing. Only the description is changed, so
            // they must survive the save untouched.
            EXPECT_EQ(S->DbAyrinti->gridModel().rowCount(), 2);
            yaz(S->EAciklama, QStringLiteral("HAZIR DEĞERLER"));
            pressKey(Qt::Key_F9);
        });
        R->grid()->setFocus();
        pressKey(Qt::Key_F8);
        EXPECT_EQ(R->rows().rowCount(), 17);
        // Escape closes the row window. Until then the click on BTanimla, which opened it, does
        // not return.
        R->grid()->setFocus();
        pressKey(Qt::Key_Escape);
    });
    L.BTanimla->click();
    // Two details after two saves: the edit neither doubled them nor dropped them.
    EXPECT_EQ(genel(QStringLiteral("SELECT COUNT(*) FROM Tablosatayr WHERE Tablosatsira = "
                                   "(SELECT Satirno FROM Tablosat WHERE Kod = '9 99')"))
                  .toInt(),
              2);
    // scalar reads a single value, so the order by Satirno decides which detail is seen: the
    // account, added first, with code 100 and Ayrtip 1.
    EXPECT_EQ(genel(QStringLiteral("SELECT Kod || '/' || Ayrtip FROM Tablosatayr WHERE "
                                   "Tablosatsira = (SELECT Satirno FROM Tablosat WHERE Kod = "
                                   "'9 99') ORDER BY Satirno"))
                  .toString(),
              QStringLiteral("100/1"));
    EXPECT_EQ(genel(QStringLiteral("SELECT Aciklama FROM Tablosat WHERE Kod = '9 99'")).toString(),
              QStringLiteral("HAZIR DEĞERLER"));

    // Deleted, the statement leaves no rows behind.
    m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
    L.grid()->setFocus();
    pressKey(Qt::Key_F3);
    EXPECT_TRUE(L.isEmpty());
    // Counts the whole table, which held seventeen rows, all belonging to the deleted statement.
    EXPECT_EQ(genel(QStringLiteral("SELECT COUNT(*) FROM Tablosat")).toInt(), 0);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(MaliTabloPencereleri, TheStatementIsComputedForTheDateAndExported) {
    for (const char* kod : {"100", "600", "610", "621", "153"})
        account(QString::fromLatin1(kod));
    // Writes one balanced voucher with a debit and a credit line of the same amount. The number v
    // serves as record key, journal number and day in March 2026, so it must be unique and a valid
    // day of that month.
    const auto fis = [this](int v, const char* borc, const char* alacak, double tutar) {
        db().exec(QStringLiteral("INSERT INTO Fishead (Sirano, Yevmiyeno, Tur, Tarih) VALUES "
                                 "(:V, :V, 1, :T)"),
                  {{QStringLiteral("V"), v}, {QStringLiteral("T"), QDate(2026, 3, v)}});
        // The first round writes the debit line and the second the credit line. The account key is
        // looked up from the code inside the INSERT, so a code without an account would add no
        // line and raise no error.
        for (auto [kod, b, a] : {std::tuple{borc, tutar, 0.0}, std::tuple{alacak, 0.0, tutar}})
            db().exec(QStringLiteral("INSERT INTO Fissat (Fhsirano, Tarih, Hessirano, Borc, "
                                     "Alacak) SELECT :V, :T, Sirano, :B, :A FROM Hesplan WHERE "
                                     "Hesapkod = :K"),
                      {{QStringLiteral("V"), v},
                       {QStringLiteral("T"), QDate(2026, 3, v)},
                       {QStringLiteral("B"), b},
                       {QStringLiteral("A"), a},
                       {QStringLiteral("K"), QString::fromLatin1(kod)}});
    };
    // Sales of 1000 on 600, returns of 100 on 610 and a cost of 600 on 621. The accounts on the
    // other side, 100 and 153, do not enter an income statement.
    fis(1, "100", "600", 1000);
    fis(2, "610", "100", 100);
    fis(3, "621", "153", 600);
    MaliTabloBasligi b;
    b.Tabloadi = QStringLiteral("Özet");
    b.Tablotip = 3;
    MaliTabloBasligiKaydet(Dm->DBK_Zodozezel, 1, b);
    // The statement is saved before its template, because the template rows are written for that
    // statement.
    ASSERT_EQ(MaliTabloSablonuYaz(Dm->DBK_Zodozezel, b), SablonSonucu::Yazildi);

    TRMalitablo L;
    ASSERT_TRUE(showActive(&L));
    EXPECT_EQ(L.ETarih->date(), QDate::currentDate());
    // The field opens with today's date. A fixed date at the end of 2026 covers the March vouchers
    // whatever day the test runs.
    yaz(L.ETarih, QStringLiteral("31.12.2026"));
    const QString dosya = company_->folder() + QStringLiteral("/MaliTablo.xlsx");
    driveNextModal([&](QDialog* d) {
        auto* R = d->findChild<TRMalitablogoster*>();
        ASSERT_NE(R, nullptr);
        ASSERT_EQ(R->rows().rowCount(), 16);
        const auto deger = [R](int satir) {
            return R->rows().value(satir, QStringLiteral("Deger")).toDouble();
        };
        // Gross sales 1000, less deductions of 100, give net sales of 900; less the cost of 600,
        // that leaves 300. The third and fifth rows are therefore computed from the others and not
        // read from an account.
        EXPECT_EQ((std::vector<double>{deger(0), deger(1), deger(2), deger(3), deger(4)}),
                  (std::vector<double>{1000, 100, 900, 600, 300}));
        driveNextModal([&](QDialog* e) {
            auto* A = qobject_cast<TFdosyaaktar*>(e);
            ASSERT_NE(A, nullptr);
            // The proposed name is kept and only the folder is set, so the file ends up at the
            // path in dosya.
            EXPECT_EQ(A->EDosyaadi->text(), QStringLiteral("MaliTablo"));
            A->EDizinadi->setText(company_->folder());
            A->EDosyatipi->setCurrentRow(0);
            A->BitBtn1->click();
        });
        R->BAktar->click();
        R->grid()->setFocus();
        pressKey(Qt::Key_Escape);
    });
    // Returns only after the statement window has been closed, by which time the export has been
    // written and can be read back.
    L.BHesapla->click();
    const QJsonArray tablolar = readBackTables(dosya);
    ASSERT_EQ(tablolar.size(), 1);
    const QJsonArray satirlar = tablolar.at(0).toArray();
    ASSERT_EQ(satirlar.size(), 17); // the titles and the sixteen rows
    // Row 0 of the sheet holds the titles, so index 3 is the third statement row, the one checked
    // as deger(2) above. Column 2 holds the description and column 3 the amount.
    EXPECT_EQ(satirlar.at(3).toArray().at(2).toString(), QStringLiteral("C - NET SATIŞLAR"));
    // Read as a number: the export has to carry the value itself and not only formatted text.
    EXPECT_DOUBLE_EQ(satirlar.at(3).toArray().at(3).toDouble(), 900);
}

ORMO_COMPANY_BACKENDS(MaliTabloPencereleri);

} // namespace
