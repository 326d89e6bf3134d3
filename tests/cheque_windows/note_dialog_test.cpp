/*
 * Works the promissory note dialog in its three uses: new entry, edit and read-only inspection. A
 * new note goes through yeni, which prepares the record, registers the callback and runs the
 * dialog; notes that must already exist are saved by kaydet through the service. kontrolleriDene
 * feeds one input after another and expects F9 to refuse each with its own warning, so the tables
 * of steps also fix the order of the checks. What was stored is then read from the dialog's Kayit.
 */
#include "cheque_windows_fixture.h"
#include "cheques/senet_servisi.h"
#include "cheques/windows/belge_girisi.h"
#include "cheques/windows/tfsenetnew.h"
#include "support/scripted_messages.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace {

// Its yeni hides the one for cheques in the base fixture, so inside these tests the name opens the
// note dialog.
class NoteDialog : public NoteCompany {
protected:
    void SetUp() override {
        NoteCompany::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Known stamp duty settings for each test: a rate of 7.5 and no fixed part.
        db().exec(QStringLiteral("UPDATE Params SET Senpulorani = 7.5, Senpulsabit = 0"));
    }
    // A new note of kind Stur in the dialog, driven by `doldur`; the dialog's result.
    int yeni(int Stur, const std::function<void(TFSenetnew&)>& doldur,
             SenetKaydi* Sonuc = nullptr) {
        TFSenetnew F;
        // Clears the record first; the dates and the kind set afterwards would otherwise be lost.
        SenetTemizle(F.Kayit);
        F.Kayit.Salvertar = QDate(2026, 3, 2);
        F.Kayit.Svade = QDate(2026, 4, 1);
        // Writes the kind into the record and also returns the kind's caption, which the dialog
        // shows.
        F.Tipprompt = SenetServisi(db()).SenetTipYukle(F.Kayit, Stur).Tipprompt;
        F.Mod = 1;
        driveNextModal([&](QDialog*) { doldur(F); });
        const int r = F.exec();
        // Copied whatever the result, so a cancelled dialog hands back its record too; callers
        // check the return value.
        if (Sonuc)
            *Sonuc = F.Kayit;
        return r;
    }
    // Saves a received note on account 1 without the dialog and returns the key the service gave
    // it.
    int kaydet(const QString& No, double Tutar) {
        SenetKaydi k;
        SenetTemizle(k);
        k.Stur = 2;
        k.Scrsirano = 1;
        k.Ssenetno = No;
        k.Stutar = Tutar;
        SenetServisi(db()).SenetKaydet(1, k);
        return k.Ssirano;
    }
};

} // namespace

TEST_P(NoteDialog, TheRequiredStampDutyFollowsTheAmountAndTheSettings) {
    for (const double sabit : {0.0, 2.0}) {
        // Written before the dialog opens, so each round starts with its own fixed part.
        db().exec(QStringLiteral("UPDATE Params SET Senpulsabit = %1").arg(sabit));
        yeni(2, [&](TFSenetnew& F) {
            EXPECT_EQ(F.Egerpulmiktari->value(), 0);
            EXPECT_TRUE(F.Egerpulmiktari->isReadOnly());
            yaz(F.ETutar, QStringLiteral("10000"));
            // The rate is per thousand: 10000 * 7.5 / 1000 = 75, plus the fixed part, giving 75 in
            // the first round and 77 in the second.
            EXPECT_DOUBLE_EQ(F.Egerpulmiktari->value(), 75 + sabit);
            pressKey(Qt::Key_Escape);
        });
    }
}

TEST_P(NoteDialog, TheEntryIsCheckedInOrderAndStoresWhatWasTyped) {
    ScriptedMessages m;
    // Taken on purpose as İS1: the dialog is later given "is1", which is the same number once the
    // Turkish i is upper-cased to İ.
    kaydet(QStringLiteral("İS1"), 100);
    SenetKaydi k;
    const int sonuc = yeni(
        2,
        [&](TFSenetnew& F) {
            EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Yeni Kayıt"));
            EXPECT_EQ(F.LFistipi->text(), QStringLiteral("Alınan Senet"));
            EXPECT_FALSE(F.GDoviz->isVisibleTo(&F));
            // Each step cures the fault before it and runs into the next check. The unknown code
            // XX satisfies the first check and is refused only at the end, after the amount and
            // the number have been looked at.
            kontrolleriDene(
                m, F,
                {
                    {[] {}, "Cari Kodu Girmelisiniz !.."},
                    {[&] { yaz(F.Ecarikod, QStringLiteral("XX")); }, "Tutarı Girmelisiniz !.."},
                    {[&] {
                         // Only a missing amount is refused, so a negative one gets past this
                         // check and on to the duplicate number.
                         yaz(F.ETutar, QStringLiteral("-2500"));
                         yaz(F.Esenetno, QStringLiteral("is1"));
                     },
                     "Bu Senet No Önceden Girilmiş !.."},
                    {[&] { yaz(F.Esenetno, QStringLiteral("S2")); }, "Tanımsız Cari Kart !.."},
                });
            yaz(F.Ecarikod, QStringLiteral("C1"));
            // Leaving the code field is what looks up the account and fills in its name.
            pressKey(Qt::Key_Tab);
            EXPECT_EQ(F.EUnvan->text(), QStringLiteral("Müşteri"));
            // Hour and minute are joined as typed, without padding, so 9 and 5 are stored as
            // "9:5".
            yaz(F.Esaat, QStringLiteral("9"));
            yaz(F.Edakika, QStringLiteral("5"));
            yaz(F.Epulmiktari, QStringLiteral("12"));
            yaz(F.Ekefil1, QStringLiteral("Kefil Bir"));
            pressKey(Qt::Key_F9);
        },
        &k);
    EXPECT_EQ(sonuc, 1);
    EXPECT_TRUE(m.allAnswered());
    // The key of account C1, found from the typed code.
    EXPECT_EQ(k.Scrsirano, 1);
    EXPECT_EQ(k.Stutar, -2500); // a negative amount passes
    EXPECT_EQ(k.Spulmiktari, 12);
    EXPECT_EQ(k.Salversaat, QStringLiteral("9:5"));
    EXPECT_EQ(k.Ssenetno, QStringLiteral("S2"));
    EXPECT_EQ(k.Skefil1, QStringLiteral("Kefil Bir"));
    EXPECT_EQ(k.Acan, QStringLiteral("ALI"));
}

// Under currency work the account's currency is proposed at its rate of the day (the buying
// rate for a received note), another one is refused; an edit may keep its own number, not take
// another note's in any letter case; the date must lie in the user's range.
TEST_P(NoteDialog, AnEditUnderCurrencyWorkChecksTheCurrencyTheNumberAndTheDate) {
    // The rate table is not among those the base fixture creates.
    createTables(SirketVeritabaniSemasi(), {"Dovkur"});
    for (const char* sql :
         {"INSERT INTO Dovizler (Sirano, Dovkod, Dovacik) VALUES (1, 'USD', 'Dolar')",
          "INSERT INTO Dovizler (Sirano, Dovkod, Dovacik) VALUES (2, 'EUR', 'Avro')",
          "UPDATE Carikart SET Dovcins = 1 WHERE Crsirano = 1"})
        db().exec(QString::fromUtf8(sql));
    // The rate's date has to equal the note's own date, set below, for the dialog to find it.
    db().exec(QStringLiteral("INSERT INTO Dovkur (Tarih, Dovsira, Dovcins, Kur1, Kur2) VALUES "
                             "(:T, 1, 'USD', 30, 31)"),
              {{QStringLiteral("T"), QDate(2026, 3, 2)}});
    // Puts the global currency switch back when the test ends, even if an assertion returns early.
    // It must be created before the switch is turned on, since it remembers the value found at
    // that moment.
    const struct Geri {
        bool Eski = DovizliCalisma;
        ~Geri() { DovizliCalisma = Eski; }
    } geri;
    DovizliCalisma = true;
    ScriptedMessages m;
    kaydet(QStringLiteral("İS1"), 100);
    const int s = kaydet(QStringLiteral("S2"), 200);
    db().exec(QStringLiteral("UPDATE Senet SET Salvertar = :T WHERE Ssirano = :S"),
              {{QStringLiteral("T"), QDate(2026, 3, 2)}, {QStringLiteral("S"), s}});
    // Held in a named variable because the step keeps only a char pointer into it, which must stay
    // valid until the message is compared. The two dates are the IzinBastar and IzinBittar set by
    // the base fixture.
    const QByteArray tarihMesaji =
        QStringLiteral("Girebileceğiniz Tarih Sınırları 01.01.2000 İle 01.01.2100 Arasındadır "
                       "!.. Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) Programını "
                       "Çalıştırın. Kullanıcı Tanımına Gelin. Düzelt Deyin. Çalışma Bilgilerinde "
                       "Tarih Aralığını Düzeltip. Kaydedin.")
            .toUtf8();
    TFSenetnew F;
    SenetServisi sv(db());
    // An edit starts from the stored record; Mod 2 below makes the dialog treat it as a correction
    // and not as a new note.
    sv.SenetGetir(s, F.Kayit);
    F.Tipprompt = sv.SenetTipYukle(F.Kayit, 2).Tipprompt;
    F.Mod = 2;
    driveNextModal([&](QDialog*) {
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Düzeltme"));
        EXPECT_TRUE(F.GDoviz->isVisibleTo(&F));
        EXPECT_EQ(F.EDovcins->currentText(), QStringLiteral("USD"));
        // 31 is Kur2 of the day's rate row; Kur1 would have given 30.
        EXPECT_DOUBLE_EQ(F.EKur->value(), 31);
        kontrolleriDene(m, F,
                        {
                            {[&] {
                                 F.EDovcins->setFocus();
                                 // Typing E in the closed combo box jumps to EUR, which is not the
                                 // currency of account C1 and is therefore refused.
                                 QTest::keyClick(F.EDovcins, Qt::Key_E);
                                 EXPECT_EQ(F.EDovcins->currentText(), QStringLiteral("EUR"));
                             },
                             "Cari Kartın Çalıştığı Dövizi Seçmelisiniz !.."},
                            {[&] {
                                 // A pause ends the letters typed before.
                                 QTest::qWait(QApplication::keyboardInputInterval() + 50);
                                 F.EDovcins->setFocus();
                                 QTest::keyClick(F.EDovcins, Qt::Key_U);
                                 EXPECT_EQ(F.EDovcins->currentText(), QStringLiteral("USD"));
                                 // Matches the other note's İS1 despite the letter case, so the
                                 // edit may not take it.
                                 yaz(F.Esenetno, QStringLiteral("is1"));
                             },
                             "Bu Nolu Senet Önceden Girilmiş !.."},
                            {[&] {
                                 // S2 is the note's own number and passes the duplicate check,
                                 // which lets F9 reach the date, one day before the permitted
                                 // range.
                                 yaz(F.Esenetno, QStringLiteral("S2"));
                                 F.Ealvertar->setDate(QDate(1999, 12, 31));
                             },
                             tarihMesaji.constData()},
                        });
        // With the date back in range nothing is left to refuse, and this F9 saves.
        F.Ealvertar->setDate(QDate(2026, 3, 2));
        pressKey(Qt::Key_F9);
    });
    EXPECT_EQ(F.exec(), 1);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(F.Kayit.Sdovsira, 1);
    EXPECT_EQ(F.Kayit.Ssenetno, QStringLiteral("S2"));
    // An edit names the user in Degistiren, where a new note names him in Acan.
    EXPECT_EQ(F.Kayit.Degistiren, QStringLiteral("ALI"));
}

TEST_P(NoteDialog, TheStatementInspectsTheNoteUnderItsOwnKindWithoutASaveButton) {
    ScriptedMessages m;
    const int s = kaydet(QStringLiteral("N7"), 750);
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFSenetnew*>(d);
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("İncele"));
        EXPECT_EQ(F.LFistipi->text(), QStringLiteral("Alınan Senet"));
        EXPECT_FALSE(F.BKaydet->isVisible());
        EXPECT_EQ(F.Esenetno->text(), QStringLiteral("N7"));
        EXPECT_EQ(F.EUnvan->text(), QStringLiteral("Müşteri"));
        // The flag is up while the dialog is open, and it is what makes the nested SenetIncele
        // below refuse with a message instead of opening a second dialog.
        EXPECT_TRUE(SenetFormuAcik);
        // A separate script for the message raised inside the open dialog, gone again when the
        // callback ends.
        ScriptedMessages ic;
        ic.expect(QStringLiteral("Senedin İçinden Senedi İnceleyemezsiniz !.."));
        SenetIncele(&F, 1);
        pressKey(Qt::Key_Escape);
    });
    SenetIncele(nullptr, s);
    // Closing the dialog lowers the flag; otherwise the next call would be refused as nested.
    EXPECT_FALSE(SenetFormuAcik);
    m.expect(SenetBulunamadiMesaji());
    // No callback is registered here: for an unknown key the message is all that appears, and no
    // dialog opens.
    SenetIncele(nullptr, 999);
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(NoteDialog);
