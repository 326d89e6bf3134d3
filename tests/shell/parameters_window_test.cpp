/*
 * Runs the settings window against a company database: it changes fields on several pages, saves,
 * and compares the tables, the process-wide values and a second window with what was entered.
 * SetUp empties the three settings tables, so the window has to create their rows itself, and
 * installs pickers that answer without opening anything. Those pickers write what they were asked
 * into members of the fixture, which the test body reads afterwards. TearDown puts the
 * process-wide values back and removes the pickers.
 */
#include "patterns_fixture.h"
#include "platform/ui/colour_box.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/settings/windows/tfparametreler.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/stok_secici.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class ParametersWindow : public PatternsTest {
protected:
    void SetUp() override {
        PatternsTest::SetUp();
        // A skip or a fatal failure in the base ends just the base's SetUp, so it has to be asked
        // for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Params", "Params2", "Paracente", "Stokkart"});
        // Card 1 with the code EKSP is the one the stock picker returns, and depot 4 below is the
        // one chosen as Defdepo. Both keys turn up again in the saved row.
        db().exec(QStringLiteral(
            "INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi) VALUES (1, 'EKSP', 'Ekspertiz')"));
        db().exec(QStringLiteral(
            "INSERT INTO Depolar (Sirano, Depokod, Depoadi) VALUES (4, 'M', 'Merkez Depo')"));
        for (const char* t : {"Params", "Params2", "Paracente"})
            db().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // Pickers as their areas would answer: an account code, a stock card, a cancel.
        MuhasebeHesabiSeciciKur([this](QWidget*, const QString& Arama, SecilenHesap& h) {
            aramalar.push_back(Arama);
            // The code is filled in even when the pick counts as cancelled, so the window must go
            // by the returned value and leave its field alone on false.
            h.Hesapkod = QStringLiteral("101.01");
            return hesapSecilsin;
        });
        StokSeciciKur([this](QWidget*, const StokSecimIstegi& i) {
            stokSiralamasi = i.Siralama;
            StokSecimSonucu s;
            s.Sonuc = 1;
            s.Stsirano = 1;
            return s;
        });
        CariSeciciKur([](QWidget*, int&, QString&) { return false; });
    }
    void TearDown() override {
        // The process-wide values the save set, back as they were.
        ProgramAyarlari = ayarlar_;
        EkranRenkleri = renkler_;
        DovizliCalisma = dovizli_;
        // Two of the pickers hold a pointer to this fixture, which is destroyed after the test, so
        // they must not stay installed.
        MuhasebeHesabiSeciciKur({});
        StokSeciciKur({});
        CariSeciciKur({});
        PatternsTest::TearDown();
    }
    // Finds a field by its name and casts it to the wanted widget type. A field of another type
    // gives null, which the callers do not test for.
    template <class W> W* alan(TFparametreler& F, const char* ad) {
        return qobject_cast<W*>(F.Alan(QString::fromLatin1(ad)));
    }
    // Picks the page by object name, so the tests do not depend on the order of the tabs. An
    // unknown name leaves the current page as it is.
    void page(TFparametreler& F, const char* ad) {
        for (int i = 0; i < F.Sayfalar->count(); ++i)
            if (F.Sayfalar->widget(i)->objectName() == QLatin1String(ad))
                F.Sayfalar->setCurrentIndex(i);
    }
    // Reads without a WHERE, which is enough because Params holds a single row.
    QVariant params(const char* field) {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(field) +
                      QStringLiteral(" FROM Params"));
    }

    // These copies are made when the fixture object is constructed, before SetUp runs and before a
    // save can change the originals.
    TProgramAyarlari ayarlar_ = ProgramAyarlari;
    TEkranRenkleri renkler_ = EkranRenkleri;
    bool dovizli_ = DovizliCalisma;
    std::vector<QString> aramalar;
    bool hesapSecilsin = true;
    QString stokSiralamasi;
};

TEST_P(ParametersWindow, SettingsChangedOnSeveralPagesAreSavedAndFollowedAtOnce) {
    const int yazicilar = Dm->DBK_Zodozezel
                              .scalar(QStringLiteral("SELECT COUNT(*) FROM "
                                                     "Printers"))
                              .toInt();
    ScriptedMessages m;
    TFparametreler F;
    // Set up before exec(), which blocks until the window is closed. The callback does the whole
    // visit, from the first look to F9.
    driveNextModal([&](QDialog*) {
        for (const char* t : {"Params", "Params2", "Paracente"}) // created before anything shows
            EXPECT_EQ(
                scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)).toInt(),
                1);
        EXPECT_EQ(F.Sayfalar->count(), 11);
        EXPECT_EQ(F.Sayfalar->currentWidget()->objectName(), QStringLiteral("SGenel"));
        EXPECT_EQ(alan<QComboBox>(F, "HesplBakGos")->currentIndex(), 1); // null: "Görülmesin"

        alan<QComboBox>(F, "Kapatsoru")->setFocus();
        pressKey(Qt::Key_Down); // "Hemen Gelsin"

        page(F, "SStokpar");
        alan<QComboBox>(F, "Depo")->setCurrentIndex(0);    // "Yok"
        alan<QComboBox>(F, "Depokon")->setCurrentIndex(1); // "Yapma", overruled by "Yok"
        // Entry 0 is the list position; what is saved is the depot's own key, 4.
        alan<QComboBox>(F, "Defdepo")->setCurrentIndex(0);
        alan<ormo::ui::NumberEdit>(F, "Stokharsgun")->setFocus();
        typeText(QStringLiteral("30,7"));

        page(F, "SCari");
        child<QPushButton>(&F, QStringLiteral("BTahekrrenk"))->click();

        page(F, "SMuhpar");
        // The text already in the field goes to the picker as its search text, so "101" is the
        // first entry in `aramalar`, and the picked "101.01" replaces it.
        auto* cek = alan<QLineEdit>(F, "Portcekhes");
        cek->setText(QStringLiteral("101"));
        child<QToolButton>(&F, QStringLiteral("PortcekhesSec"))->click();
        EXPECT_EQ(cek->text(), QStringLiteral("101.01"));
        hesapSecilsin = false; // a cancelled pick leaves the code
        child<QToolButton>(&F, QStringLiteral("PortsenhesSec"))->click();
        EXPECT_EQ(alan<QLineEdit>(F, "Portsenhes")->text(), QString());
        EXPECT_EQ(aramalar.front(), QStringLiteral("101"));

        page(F, "Sposkasa");
        child<QToolButton>(&F, QStringLiteral("PoscariSec"))->click(); // cancelled: cleared

        page(F, "SDegerleme");
        // The picker returns just the key 1. The window shows the card's code EKSP for it but
        // saves the key, as the check of Degacikstok after the save confirms.
        child<QToolButton>(&F, QStringLiteral("DegacikstokSec"))->click();
        EXPECT_EQ(alan<QLineEdit>(F, "Degacikstok")->text(), QStringLiteral("EKSP"));
        EXPECT_EQ(stokSiralamasi, QStringLiteral("STOKKOD"));
        EXPECT_DOUBLE_EQ(alan<ormo::ui::NumberEdit>(F, "Degkdvoran")->value(), 20);
        // F9 is pressed while the cursor is still in this field, so saving has to take in a number
        // whose field was not left.
        alan<ormo::ui::NumberEdit>(F, "Degkdvoran")->setFocus();
        typeText(QStringLiteral("18"));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(F.exec(), 1);
    EXPECT_TRUE(m.allAnswered());

    EXPECT_EQ(params("Kapatsoru").toInt(), 1);
    EXPECT_EQ(params("Depo").toInt(), 0);
    // Entry 1 was chosen for Depokon, but with Depo set to "Yok" it is saved as 0.
    EXPECT_EQ(params("Depokon").toInt(), 0);
    EXPECT_EQ(params("Defdepo").toInt(), 4);
    // The comma is the decimal sign: "30,7" is stored as 30, cut off and not rounded to 31.
    EXPECT_EQ(params("Stokharsgun").toInt(), 30);
    EXPECT_EQ(static_cast<quint32>(params("Tahekrrenk").toLongLong()), 0xF8DADAu);
    EXPECT_EQ(params("Portcekhes").toString(), QStringLiteral("101.01"));
    EXPECT_EQ(params("Poscari").toInt(), 0);
    EXPECT_EQ(params("Degacikstok").toInt(), 1);
    EXPECT_EQ(params("HesplBakGos").toInt(), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Degkdvoran FROM Params2")).toDouble(), 18);
    EXPECT_EQ(Dm->DBK_Zodozezel.scalar(QStringLiteral("SELECT COUNT(*) FROM Printers")).toInt(),
              yazicilar); // the printer page was not visited
    // The process-wide values follow.
    EXPECT_FALSE(ProgramAyarlari.Depo);
    EXPECT_FALSE(DovizliCalisma);
    EXPECT_EQ(EkranRenkleri.Tahekrrenk, 0xF8DADAu);

    TFparametreler G; // opened again, it shows what was saved
    driveNextModal([&](QDialog*) {
        EXPECT_EQ(alan<QComboBox>(G, "Kapatsoru")->currentIndex(), 1);
        EXPECT_EQ(alan<QComboBox>(G, "Defdepo")->currentText(), QStringLiteral("Merkez Depo"));
        EXPECT_EQ(alan<ormo::ui::ColourBox>(G, "Tahekrrenk")->value(), 0xF8DADAu);
        EXPECT_EQ(alan<QLineEdit>(G, "Degacikstok")->text(), QStringLiteral("EKSP"));
        // Empties the field in the window alone. After Esc exec() gives -1 and the table still
        // holds card 1.
        child<QToolButton>(&G, QStringLiteral("DegacikstokSil"))->click();
        EXPECT_TRUE(alan<QLineEdit>(G, "Degacikstok")->text().isEmpty());
        pressKey(Qt::Key_Escape); // "Çık" writes nothing
    });
    EXPECT_EQ(G.exec(), -1);
    EXPECT_EQ(params("Degacikstok").toInt(), 1);
}

// TEST_P bodies run only for the parameters they are instantiated with; this line supplies the
// backends.
ORMO_COMPANY_BACKENDS(ParametersWindow);

} // namespace
