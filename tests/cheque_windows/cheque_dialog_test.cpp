#include "cheque_windows_fixture.h"
#include "cheques/cek_servisi.h"
#include "cheques/windows/cheque_windows.h"
#include "cheques/windows/tfcekler.h"
#include "cheques/windows/tfceknew.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/cari_secici.h"
#include "support/company_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

TEST_P(ChequeDialog, TheEntryIsCheckedInOrderAndFillsTheRecord) {
    ScriptedMessages m;
    CekKaydi k;
    const int sonuc = yeni(
        1,
        [&](TFceknew& F) {
            EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Yeni Kayıt"));
            EXPECT_EQ(F.LFistipi->text(), QStringLiteral("Verilen Çek"));
            EXPECT_TRUE(F.BBankasec->isVisibleTo(&F));
            kontrolleriDene(
                m, F,
                {
                    {[] {}, "Cari Kodu Girmelisiniz !.."},
                    {[&] { yaz(F.Ecarikod, QStringLiteral("XX")); }, "Tutarı Girmelisiniz !.."},
                    {[&] { F.ETutar->setValue(-500); }, "Bankayı Girmelisiniz !.."},
                    {[&] {
                         yaz(F.Ebankakod, QStringLiteral("YOK"));
                         F.Ealvertar->setDate(QDate(1999, 12, 31));
                     },
                     "Lütfen işlem tarihini kontrol edin."},
                    {[&] {
                         F.Ealvertar->setDate(QDate(2026, 3, 2));
                         F.Evade->setDate(QDate(1999, 1, 1));
                     },
                     "Lütfen çek vadesini kontrol edin."},
                    {[&] { F.Evade->setDate(QDate(2026, 4, 1)); }, "Tanımsız Cari Kart !.."},
                    {[&] { yaz(F.Ecarikod, QStringLiteral("C1")); }, "Tanımsız Banka !.."},
                });
            yaz(F.Ebankakod, QStringLiteral("AKB"));
            yaz(F.Ecekno, QStringLiteral("Ç-1"));
            pressKey(Qt::Key_F9);
        },
        &k);
    EXPECT_EQ(sonuc, 1);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(k.Ccrsirano, 1);
    EXPECT_EQ(k.Cbnsirano, 1); // the typed bank code stands for its account
    EXPECT_EQ(k.Ctutar, -500);
    EXPECT_EQ(k.Ctur, 1);
    EXPECT_EQ(k.Ccekno, QStringLiteral("Ç-1"));
    EXPECT_EQ(k.Acan, QStringLiteral("ALI"));
}

TEST_P(ChequeDialog, TheCurrencyAmountRateAndAmountFollowOneAnother) {
    ScriptedMessages m;
    yeni(2, [](TFceknew& F) {
        EXPECT_FALSE(F.BBankasec->isVisibleTo(&F)); // a received cheque's bank is typed
        F.ETutar->setFocus();
        yaz(F.ETutar, QStringLiteral("1000"));
        yaz(F.EKur, QStringLiteral("25"));
        EXPECT_DOUBLE_EQ(F.EDoviz->value(), 40);
        yaz(F.EDoviz, QStringLiteral("50"));
        EXPECT_DOUBLE_EQ(F.EKur->value(), 20);
        yaz(F.ETutar, QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(F.EDoviz->value(), 0);
        yaz(F.EDoviz, QStringLiteral("50"));
        pressKey(Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(F.ETutar->value(), 1000);
        pressKey(Qt::Key_Escape);
    });
}

TEST_P(ChequeDialog, F8ProposesTheNextDocumentNumberOfTheKind) {
    ScriptedMessages m;
    const struct {
        const char* Onceki; // the last cheque of the kind, nullptr none
        const char* Yazilan;
        const char* Onerilen;
    } durumlar[] = {
        {nullptr, "", "000001"},
        {"A0009", "", "A0010"},
        {"A0009", "B", "B000001"},
    };
    for (const auto& d : durumlar) {
        db().exec(QStringLiteral("DELETE FROM Cek"));
        if (d.Onceki) {
            CekServisi s(db());
            CekKaydi c;
            CekTemizle(c);
            c.Ctur = 2;
            c.Ccrsirano = 1;
            c.Ctutar = 5;
            c.Cbelgeno = QString::fromLatin1(d.Onceki);
            s.CekKaydet(1, c);
        }
        yeni(2, [&](TFceknew& F) {
            yaz(F.EBelgeno, QString::fromLatin1(d.Yazilan));
            pressKey(Qt::Key_F8);
            EXPECT_EQ(F.EBelgeno->text(), QString::fromLatin1(d.Onerilen)) << d.Onerilen;
            pressKey(Qt::Key_Escape);
        });
    }
}

TEST_P(ChequeDialog, TheStatementInspectsTheChequeOfItsOwnKindWithoutASaveButton) {
    ScriptedMessages m;
    CekServisi s(db());
    CekKaydi c;
    CekTemizle(c);
    c.Ctur = 2;
    c.Ccrsirano = 1;
    c.Ctutar = 750;
    c.Ccekno = QStringLiteral("X9");
    c.CBanka = QStringLiteral("Garanti");
    s.CekKaydet(1, c);
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFceknew*>(d);
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("İncele"));
        EXPECT_EQ(F.LFistipi->text(), QStringLiteral("Alınan Çek"));
        EXPECT_FALSE(F.BKaydet->isVisible());
        EXPECT_EQ(F.Ecekno->text(), QStringLiteral("X9"));
        EXPECT_EQ(F.EUnvan->text(), QStringLiteral("Müşteri"));
        EXPECT_EQ(F.Lbakiye->text(), QStringLiteral("-550,00")); // 300 - 100 - 750
        EXPECT_TRUE(CekFormuAcik);
        // Another cheque from inside this one is refused.
        ScriptedMessages ic;
        ic.expect(QStringLiteral("Çekin İçinden Çeki İnceleyemezsiniz !.."));
        CekIncele(&F, 1);
        pressKey(Qt::Key_Escape);
    });
    CekIncele(nullptr, c.Csirano);
    EXPECT_FALSE(CekFormuAcik);
    m.expect(CekBulunamadiMesaji());
    CekIncele(nullptr, 999);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(ChequePortfolio, NewEditCopyAndDeleteGoThroughTheDialogAndTheService) {
    ScriptedMessages m;
    TFcekler& L = ac();
    EXPECT_EQ(L.windowTitle(), QStringLiteral("Çekler"));
    EXPECT_EQ(L.Cektip->currentText(), QStringLiteral("Alınan Çek")); // the second kind
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Sıralama : Vadeye Göre"));
    // A new cheque under a quick filter brings every cheque back.
    L.Listele(4);
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFceknew*>(d);
        temel(F);
        F.Evade->setDate(QDate(2026, 1, 31));
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F7);
    EXPECT_EQ(L.Hizlifiltre, 1);
    ASSERT_EQ(L.rows().rowCount(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tur FROM Carihar")).toInt(), 17);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aciklama FROM Carihar")).toString(),
              QStringLiteral("Ç-1 Nolu Çek İle Tahsil"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Cekdurum")).toInt(), 1);

    // The next month's copy of 31 January is due on February's last day.
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFceknew*>(d);
        EXPECT_EQ(F.Evade->date(), QDate(2026, 2, 28));
        pressKey(Qt::Key_F9);
    });
    menuItem(L, QStringLiteral("Sonraki Aya Çek Kopyala"))->trigger();
    EXPECT_EQ(L.rows().rowCount(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar")).toInt(), 2);

    // An edit to 1,200 re-posts the same movement.
    const int ilk = scalar(QStringLiteral("SELECT MIN(Csirano) FROM Cek")).toInt();
    L.moveTo(QStringLiteral("Csirano"), ilk);
    driveNextModal([](QDialog* d) {
        auto& F = *static_cast<TFceknew*>(d);
        EXPECT_EQ(F.LKayittip->text(), QStringLiteral("Düzeltme"));
        F.ETutar->setValue(1200);
        pressKey(Qt::Key_F9);
    });
    pressKey(Qt::Key_F8);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Miktar FROM Carihar WHERE Karsievrno = %1").arg(ilk))
                  .toDouble(),
              1200);

    // A cheque another user moved meanwhile is refused, here and in the save.
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 2 WHERE Csirano = %1").arg(ilk));
    m.expect(QStringLiteral("Çeki Düzeltmek İçin Lütfen Önce Beklemeye Alın !.."));
    pressKey(Qt::Key_F8);
    m.expect(QStringLiteral("Çeki Silmek İçin Lütfen Önce Beklemeye Alın !.."));
    pressKey(Qt::Key_F3);
    db().exec(QStringLiteral("UPDATE Cek SET Cdurum = 0"));

    while (!L.isEmpty()) {
        m.expect(QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?"), 1);
        pressKey(Qt::Key_F3);
    }
    EXPECT_TRUE(m.allAnswered());
    for (const char* t : {"Cek", "Carihar", "Cekdurum", "Heskapat"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(t)).toInt(),
                  0)
            << t;
}

TEST_P(ChequePortfolio, TheFirstRightAloneLeavesTheFiveActionsDisabled) {
    setUserRights(QStringLiteral("Cek"), QStringLiteral("1"));
    TFcekler& L = ac();
    for (QPushButton* b : {L.BYeni, L.BDuzelt, L.Bincele, L.BSil, L.BDurum})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (const char* m : {"Yeni Çek", "Düzelt", "İncele", "Sil", "Çek Durumu"})
        EXPECT_FALSE(menuItem(L, QString::fromUtf8(m))->isEnabled()) << m;
    EXPECT_TRUE(L.BYazdir->isEnabled());
}

TEST_P(ChequePortfolio, EachSortOrdersAndNamesItself) {
    CekServisi s(db());
    for (int i = 0; i < 3; ++i) {
        CekKaydi c;
        CekTemizle(c);
        c.Ctur = 2;
        c.Ccrsirano = 1;
        c.Ctutar = 300 - i * 100;
        c.Cvade = QDate(2026, 5, 1).addDays(i);
        s.CekKaydet(1, c);
    }
    TFcekler& L = ac();
    const auto tutarlar = [&] {
        QList<double> t;
        for (int r = 0; r < L.rows().rowCount(); ++r)
            t << L.rows().value(r, QStringLiteral("Ctutar")).toDouble();
        return t;
    };
    EXPECT_EQ(tutarlar(), (QList<double>{300, 200, 100}));
    const int sutun = L.rows().columnOf(QStringLiteral("Ctutar"));
    L.grid()->horizontalHeader()->sectionClicked(sutun);
    EXPECT_EQ(L.LSiralama->text(), QStringLiteral("Sıralama : Tutara Göre"));
    EXPECT_EQ(L.Siralama, 4);
    EXPECT_EQ(tutarlar(), (QList<double>{100, 200, 300}));
}

TEST_P(ChequePortfolio, ACarriedOverChequeIsEndorsedAndTakenBackFromTheMenu) {
    ScriptedMessages m;
    CekServisi s(db());
    CekKaydi c;
    CekTemizle(c);
    c.Ctur = 4;
    c.Ccrsirano = 1;
    c.Ctutar = 800;
    s.CekKaydet(1, c);
    CariSeciciKur([](QWidget*, int& Crsirano, QString& Unvan) {
        Crsirano = 1;
        Unvan = QStringLiteral("Müşteri");
        return true;
    });
    TFcekler& L = ac();
    menuItem(L, QStringLiteral("Çekin Bir Cari Hesaba Cirosunun Devri"))->trigger();
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Cdurum * 100 + Ccirocari * 10 + Cekkaynak FROM Cek")).toInt(),
        219);
    EXPECT_EQ(L.currentValue(QStringLiteral("Duradi")).toString(), QStringLiteral("Ciro Edildi"));
    m.expect(QStringLiteral("Bu Çeki Buradan Düzeltemezsiniz !.."));
    pressKey(Qt::Key_F8);
    m.expect(
        QStringLiteral("Bu işlemi sadece portföydeki devir çekleri üzerinde yapabilirsiniz !.."));
    menuItem(L, QStringLiteral("Çekin Banka Tahsile Devri"))->trigger();
    m.expect(QStringLiteral("Dikkat !.. Ciro ettiğiniz çek tutarı cari hesabın devir bakiyesi "
                            "içindedir. Geri alınan çek tutarı kadar bir dekont girerek cari "
                            "hesabın bakiyesini düzenlemelisiniz. Bu işlem otomatik olarak "
                            "YAPILMAYACAKTIR !.."));
    menuItem(L, QStringLiteral("Devir Ciro İşleminin İptali"))->trigger();
    CariSeciciKur(nullptr);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Cdurum * 100 + Ccirocari * 10 + Cekkaynak FROM Cek")).toInt(),
        0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Carihar")).toInt(), 0);
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(ChequeDialog);
ORMO_COMPANY_BACKENDS(ChequePortfolio);
