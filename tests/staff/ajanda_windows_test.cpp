// The appointment dialog driven offscreen with keys: the end taken from the start, the save
// refused without a person, a new appointment filed under its person with its account, and a
// change that moves it to another person.

#include "platform/ui/fields.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/cari_secici.h"
#include "staff/ajanda_servisi.h"
#include "staff/windows/tftimeshnew.h"
#include "staff_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/gui/window_checks.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <QToolButton>

namespace {

class AjandaPencereleri : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Planapp", "Planlink", "Hastalar"});
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Telefon1, Sehir) "
                                 "VALUES (5, '120.5', 'Deniz Ltd.', '2125550000', 'İstanbul')"));
        CariSeciciKur([](QWidget*, const CariSecimIstegi& i) {
            EXPECT_EQ(i.SiralamaTuru, 1) << "the account is picked by its code";
            return CariSecimSonucu{true, 5, QStringLiteral("120.5"), QStringLiteral("Deniz Ltd.")};
        });
    }
    void TearDown() override {
        CariSeciciKur(nullptr);
        StaffTest::TearDown();
    }
    int planlanan(const QString& Perkod) {
        const int k = kart(Perkod);
        db().exec(QStringLiteral("UPDATE Personel SET Planlama = 1 WHERE Persirano = :K"),
                  {{QStringLiteral("K"), k}});
        return k;
    }
    // The dialog on Kayit, driven by `surus`; its result.
    int ac(TFTimeshnew& d, const std::function<void(TFTimeshnew*)>& surus) {
        driveNextModal([&](QDialog* w) { surus(qobject_cast<TFTimeshnew*>(w)); });
        return d.exec();
    }
    int sayi(const QString& sql) { return scalar(sql).toInt(); }
    static AjandaKaydi yeni() {
        AjandaKaydi k;
        k.Appid = YeniAjandaKimligi();
        k.Bastar = k.Bittar = QDate(2026, 3, 10);
        k.Bassaat = QStringLiteral("10:00:00");
        k.Bitsaat = QStringLiteral("11:29:59");
        return k;
    }
};
ORMO_COMPANY_BACKENDS(AjandaPencereleri);

TEST_P(AjandaPencereleri, TheEndFollowsTheStartAndASaveWithoutAPersonIsRefused) {
    ScriptedMessages m;
    TFTimeshnew d;
    d.Kayit = yeni();
    const int sonuc = ac(d, [&](TFTimeshnew* F) {
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(fitsTheScreen(F));
        EXPECT_FALSE(F->GAlarm->isVisible()) << "the reminder's values only pass through";
        EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Yeni Kayıt"));
        EXPECT_EQ(F->EBitsaat->time(), QTime(11, 29, 59));
        EXPECT_EQ(F->EEkledk->value(), 25);
        retypeText(F->EEkledk, QStringLiteral("40"));
        F->EBastar->setFocus();
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), F->EBassaat);
        typeText(QStringLiteral("0910"));
        EXPECT_EQ(F->EBassaat->time(), QTime(9, 10));
        EXPECT_EQ(F->EBitsaat->time(), QTime(9, 50));
        retypeText(F->EBastar, QStringLiteral("12.03.2026"));
        EXPECT_EQ(F->EBittar->date(), QDate(2026, 3, 12));
        m.expect(QStringLiteral("İlgili Personeli Seçmelisiniz."));
        pressKey(Qt::Key_F9);
        EXPECT_TRUE(F->isVisible()) << "the dialog stays open";
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(sonuc, -1) << "left without a save";
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), 0);
}

TEST_P(AjandaPencereleri, ANewAppointmentIsFiledUnderItsPersonAndAChangeMovesIt) {
    const int A = planlanan(QStringLiteral("P1"));
    const int B = planlanan(QStringLiteral("P2"));
    TFTimeshnew d;
    d.Kayit = yeni();
    d.Kisiler = PlanlamaPersonelleri(db());
    d.Secili = A;
    ASSERT_EQ(ac(d,
                 [&](TFTimeshnew* F) {
                     EXPECT_EQ(F->Eilgili->currentText(), QStringLiteral("P1 İsim"));
                     typeText(QStringLiteral("Keşif"));
                     F->BIsim->click();
                     EXPECT_EQ(F->EIsim->text(), QStringLiteral("Deniz Ltd."));
                     EXPECT_EQ(F->LAciklama->text(),
                               QStringLiteral("120.5 - 2125550000 - İstanbul"));
                     pressKey(Qt::Key_F9);
                 }),
              1);
    EXPECT_EQ(d.Persirano, A);
    EXPECT_EQ(d.Isim, QStringLiteral("Deniz Ltd."));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp WHERE Kartsirano = 5 AND "
                                  "Karttip = 0 AND Alarmvar = 1")),
              1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Planapp")).toString(),
              QStringLiteral("Keşif"));
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink WHERE Persirano = %1").arg(A)), 1);

    // Opened again on the stored appointment: a change, moved to B by the keys.
    TFTimeshnew e;
    e.Kayit = d.Kayit;
    e.Kisiler = d.Kisiler;
    e.Secili = A;
    ASSERT_EQ(ac(e,
                 [&](TFTimeshnew* F) {
                     EXPECT_EQ(F->LKayittip->text(), QStringLiteral("Düzeltme"));
                     EXPECT_EQ(F->EAciklama->toPlainText(), QStringLiteral("Keşif"));
                     F->Eilgili->setFocus();
                     pressKey(Qt::Key_Down);
                     EXPECT_EQ(F->Eilgili->currentText(), QStringLiteral("P2 İsim"));
                     pressKey(Qt::Key_F9);
                 }),
              1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planapp")), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink WHERE Persirano = %1").arg(A)), 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Planlink WHERE Persirano = %1").arg(B)), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Kartsirano FROM Planapp")), 5)
        << "the account stays through the change";
}

} // namespace
