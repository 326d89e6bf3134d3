#include "cheque_windows_fixture.h"
#include "cheques/senet_servisi.h"
#include "cheques/windows/tfsenetnew.h"
#include "support/scripted_messages.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

class NoteDialog : public NoteCompany {
protected:
    void SetUp() override {
        NoteCompany::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(QStringLiteral("UPDATE Params SET Senpulorani = 7.5, Senpulsabit = 0"));
    }
    // A new note of kind Stur in the dialog, driven by `doldur`; the dialog's result.
    int yeni(int Stur, const std::function<void(TFSenetnew&)>& doldur,
             SenetKaydi* Sonuc = nullptr) {
        TFSenetnew F;
        SenetTemizle(F.Kayit);
        F.Kayit.Salvertar = QDate(2026, 3, 2);
        F.Kayit.Svade = QDate(2026, 4, 1);
        F.Tipprompt = SenetServisi(db()).SenetTipYukle(F.Kayit, Stur).Tipprompt;
        F.Mod = 1;
        driveNextModal([&](QDialog*) { doldur(F); });
        const int r = F.exec();
        if (Sonuc)
            *Sonuc = F.Kayit;
        return r;
    }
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
        db().exec(QStringLiteral("UPDATE Params SET Senpulsabit = %1").arg(sabit));
        yeni(2, [&](TFSenetnew& F) {
            EXPECT_EQ(F.Egerpulmiktari->value(), 0);
            EXPECT_TRUE(F.Egerpulmiktari->isReadOnly());
            yaz(F.ETutar, QStringLiteral("10000"));
            EXPECT_DOUBLE_EQ(F.Egerpulmiktari->value(), 75 + sabit);
            pressKey(Qt::Key_Escape);
        });
    }
}

TEST_P(NoteDialog, TheEntryIsCheckedInOrderAndStoresWhatWasTyped) {
    ScriptedMessages m;
    kaydet(QStringLiteral("İS1"), 100);
    SenetKaydi k;
    const int sonuc = yeni(
        2,
        [&](TFSenetnew& F) {
            EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Yeni Kayıt"));
            EXPECT_EQ(F.LFistipi->text(), QStringLiteral("Alınan Senet"));
            EXPECT_FALSE(F.GDoviz->isVisibleTo(&F));
            kontrolleriDene(
                m, F,
                {
                    {[] {}, "Cari Kodu Girmelisiniz !.."},
                    {[&] { yaz(F.Ecarikod, QStringLiteral("XX")); }, "Tutarı Girmelisiniz !.."},
                    {[&] {
                         yaz(F.ETutar, QStringLiteral("-2500"));
                         yaz(F.Esenetno, QStringLiteral("is1"));
                     },
                     "Bu Senet No Önceden Girilmiş !.."},
                    {[&] { yaz(F.Esenetno, QStringLiteral("S2")); }, "Tanımsız Cari Kart !.."},
                });
            yaz(F.Ecarikod, QStringLiteral("C1"));
            pressKey(Qt::Key_Tab);
            EXPECT_EQ(F.EUnvan->text(), QStringLiteral("Müşteri"));
            yaz(F.Esaat, QStringLiteral("9"));
            yaz(F.Edakika, QStringLiteral("5"));
            yaz(F.Epulmiktari, QStringLiteral("12"));
            yaz(F.Ekefil1, QStringLiteral("Kefil Bir"));
            pressKey(Qt::Key_F9);
        },
        &k);
    EXPECT_EQ(sonuc, 1);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(k.Scrsirano, 1);
    EXPECT_EQ(k.Stutar, -2500); // a negative amount passes
    EXPECT_EQ(k.Spulmiktari, 12);
    EXPECT_EQ(k.Salversaat, QStringLiteral("9:5"));
    EXPECT_EQ(k.Ssenetno, QStringLiteral("S2"));
    EXPECT_EQ(k.Skefil1, QStringLiteral("Kefil Bir"));
    EXPECT_EQ(k.Acan, QStringLiteral("ALI"));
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
        EXPECT_TRUE(SenetFormuAcik);
        ScriptedMessages ic;
        ic.expect(QStringLiteral("Senedin İçinden Senedi İnceleyemezsiniz !.."));
        SenetIncele(&F, 1);
        pressKey(Qt::Key_Escape);
    });
    SenetIncele(nullptr, s);
    EXPECT_FALSE(SenetFormuAcik);
    m.expect(SenetBulunamadiMesaji());
    SenetIncele(nullptr, 999);
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(NoteDialog);
