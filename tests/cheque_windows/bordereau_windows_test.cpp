#include "cheque_windows_fixture.h"

#include "cheques/bordro_calisma.h"
#include "cheques/bordro_servisi.h"
#include "cheques/windows/tfcbornew.h"
#include "cheques/windows/tfcekbordro.h"
#include "cheques/windows/tfceksec.h"
#include "platform/report/report.h"
#include "platform/ui/grid_view.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/data/tdm.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/numbers_text_dates.h"
#include "support/gui/preview_checks.h"
#include "workdb/work_tables.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class BordereauWindows : public ChequeDialog {
protected:
    void SetUp() override {
        ChequeDialog::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Borbas", "Borsatir", "Bortip"});
        db().attachWork(company_->workLocation());
        createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"DCekbordro", "DCeksec"},
                     true);
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                                 "Dovbakiye) VALUES (2, 'C2', 'Satıcı', 0, 0, 0)"));
    }
    void TearDown() override {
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
        k.Ccekno = QStringLiteral("P%1").arg(Tutar);
        k.Calvertar = QDate::currentDate();
        k.Cvade = Vade;
        CekServisi(db()).CekKaydet(1, k);
        return k.Csirano;
    }
    TFCekbordro& ac(int Btur) {
        list_ = std::make_unique<TFCekbordro>();
        EXPECT_TRUE(showActive(list_.get()));
        list_->Bortip->setCurrentIndex(Btur - 1);
        list_->grid()->setFocus();
        return *list_;
    }
    double sayi(const QString& Sql) { return scalar(Sql).toDouble(); }
    // A typed line through the cheque dialog (F7 in the grid).
    static void yazilan(TFCBorNew& F, const QString& Banka, const QString& No, double Tutar,
                        int Gun) {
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
        EXPECT_FALSE(F.GBanka->isVisible());
        F.EBordrono->setFocus();
        pressKey(Qt::Key_F8);
        EXPECT_EQ(F.EBordrono->text(), QStringLiteral("1"));
        yaz(F.ECarikod, QStringLiteral("C1"));
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(F.EUnvan->text(), QStringLiteral("Müşteri"));
        yazilan(F, QStringLiteral("AKB"), QStringLiteral("K700"), 700, 10);
        F.DBBordro->setFocus();
        driveNextModal([&](QDialog* h) {
            auto* S = h->findChild<TFceksec*>();
            ASSERT_NE(S, nullptr);
            ASSERT_EQ(S->rows().rowCount(), 1);
            pressKey(Qt::Key_F8);
            EXPECT_EQ(S->LToplam->text(), QStringLiteral("300"));
            EXPECT_EQ(S->LAdet->text(), QStringLiteral("1"));
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F10);
        EXPECT_EQ(F.LToplam->text(), QStringLiteral("1.000,00"));
        EXPECT_EQ(F.LAdet->text(), QStringLiteral("2"));
        // The endorsed line is not edited here.
        m.expect(QStringLiteral("Ciro Edilen Çeki Buradan Düzeltemezsiniz !.."));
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
    EXPECT_EQ(sayi(QStringLiteral("SELECT (SELECT COUNT(*) FROM Borbas) + (SELECT COUNT(*) FROM "
                                  "Borsatir) + (SELECT COUNT(*) FROM Cekdurum WHERE Bordrono = ") +
                   k + QStringLiteral(") + (SELECT COUNT(*) FROM Cek WHERE Cbordrono = ") + k +
                   QStringLiteral(")")),
              0);
    EXPECT_EQ(
        sayi(QStringLiteral("SELECT Cdurum FROM Cek WHERE Csirano = ") + QString::number(alinan)),
        0);
}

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
        EXPECT_EQ(F.LGun->text(), QStringLiteral("(25)"));
        EXPECT_EQ(F.LOrtvade->text(), ormo::shortDateText(bugun.addDays(25)));
        EXPECT_EQ(F.LToplam->text(), QStringLiteral("4.000,00"));
        // No picking for received bordereaux.
        F.DBBordro->setFocus();
        pressKey(Qt::Key_F10);
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_F7);
    TFceksec S;
    driveNextModal([&](QDialog*) {
        pressKey(Qt::Key_F8);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_F8);
        EXPECT_EQ(S.LToplam->text(), QStringLiteral("4.000"));
        EXPECT_EQ(S.LOrtvade->text(), ormo::shortDateText(bugun.addDays(20)));
        EXPECT_EQ(S.LAdet->text(), QStringLiteral("2"));
        // Toggled again: back to nothing ticked.
        pressKey(Qt::Key_F8);
        pressKey(Qt::Key_Up);
        pressKey(Qt::Key_F8);
        EXPECT_EQ(S.LToplam->text(), QStringLiteral("0"));
        EXPECT_EQ(S.LOrtvade->text(), QString());
        pressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(S.showModal(), -1);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(BordereauWindows, ChecksRefuseInOrderAndRightsAndPostingsKeepTheListFromEditing) {
    ScriptedMessages m;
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

TEST_P(BordereauWindows, TheReceiptPrintsTheBordereauWithItsAmountInWords) {
    BorbasKaydi b;
    BorbasTemizle(b);
    b.Btur = 4;
    b.Bordrono = QStringLiteral("İ-7");
    b.Crsirano = 2;
    b.Tutar = 1250;
    std::vector<BordroSatiri> l(1);
    l[0].Satir.Ceksirano = portfoy(1250, QDate::currentDate());
    l[0].Satir.Cektip = 2;
    l[0].Satir.Tutar = 1250;
    l[0].Satir.Cekno = QStringLiteral("Ç-55");
    l[0].Satir.Cekciro = 1;
    BordroServisi(db()).BordroKaydet(1, b, l);
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    TFCekbordro& L = ac(1);
    ormo::report::Report rapor;
    ASSERT_TRUE(L.MakbuzHazirla(rapor, QStringLiteral("Çek Bordrosu Makbuzu")));
    QTemporaryDir dir;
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
