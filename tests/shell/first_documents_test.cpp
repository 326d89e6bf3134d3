// A newcomer's first documents on the demo and on a company made by `ormo-admin init` and
// `company-add`, with no form, layout, chart account or VAT account defined by hand: a sales
// invoice entered and saved in the invoice window, printed from it, posted to the ledger from it
// with its voucher printed, and a bank slip printed from the bank movement list.

#include "first_documents.h"
#include "login_fixture.h"

#include "accounts/carikart_kaydet.h"
#include "accounts/carikart_record.h"
#include "cashbank/banka_kart.h"
#include "cashbank/bankalar_record.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "cashbank/windows/tfbankahar.h"
#include "invoicing/fatura_record.h"
#include "invoicing/windows/tffatura.h"
#include "invoicing/windows/tffaturanew.h"
#include "ledger/windows/tfhesplan.h"
#include "ledger/windows/tfmuhfisnew.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "platform/db/query.h"
#include "platform/ui/grid_view.h"
#include "shell/login/windows/tfsirketsec.h"
#include "shell/mainform/window_registry.h"
#include "shell/util/amounts_in_words.h"
#include "stock/belge_hesap.h"
#include "stock/belge_satir_girisi.h"
#include "stock/belge_satir_hesap.h"
#include "stock/stokkart_record.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Kurulum {
    const char* Ad;
    bool Demo;
};

class FirstDocuments : public LoginTest, public ::testing::WithParamInterface<Kurulum> {
protected:
    std::vector<QStringList> installation() const override {
        if (GetParam().Demo)
            return LoginTest::installation();
        return {{QStringLiteral("init")},
                {QStringLiteral("user-add"), QStringLiteral("ORMO"), QStringLiteral("ormo"),
                 QStringLiteral("--all-rights")},
                {QStringLiteral("company-add"), QStringLiteral("YENI"),
                 QStringLiteral("Yeni Ticaret Ltd. Şti.")}};
    }
    void SetUp() override {
        LoginTest::SetUp();
        // What the program registers before its main window: the areas' windows and postings.
        TumPencereleriKaydet();
        ScriptedMessages none;
        const QString sirket = GetParam().Demo ? QStringLiteral("DEMO") : QStringLiteral("YENI");
        ASSERT_EQ(selectCompany([&](TFSirketSec& d) {
                      confirmLogin(d, QStringLiteral("ORMO"), QStringLiteral("ormo"), sirket);
                  }),
                  1);
    }
    ormo::db::Connection& c() { return Dm->DBK_Ormodb; }
    int key(const QString& sql, const QString& k) {
        return c().scalar(sql, {{QStringLiteral("K"), k}}).toInt();
    }
    // What the user of a fresh company enters before the first invoice: the chart window's
    // "Standart Tek Düzen Hesap Planını Aç", a customer, a service and the bank account.
    void firstCards() {
        {
            TFHesplan plan;
            ASSERT_TRUE(showActive(&plan));
            QAction* ac = nullptr;
            for (QAction* a : plan.popupMenu()->actions())
                if (a->text() == QStringLiteral("Standart Tek Düzen Hesap Planını Aç"))
                    ac = a;
            ASSERT_NE(ac, nullptr);
            ac->trigger();
            EXPECT_GT(plan.rows().rowCount(), 300);
        }
        CariKart cari;
        CariKartTemizle(cari);
        cari.Carikod = QStringLiteral("120.001");
        cari.Unvan = QStringLiteral("Deniz Gıda Ltd. Şti.");
        cari.Muhalkod = QStringLiteral("120");
        cari.Muhsatkod = QStringLiteral("120");
        CariKartKaydet(c(), cari, 1);
        StokKartBilgi stok;
        StokkartTemizle(stok);
        stok.Stokkod = QStringLiteral("HZM-007");
        stok.Stokadi = QStringLiteral("Danışmanlık Hizmeti");
        stok.Birim = QStringLiteral("Adet");
        stok.Fiyat4 = 1800;
        stok.Kdvorani = QStringLiteral("20");
        stok.Muhsatkod = QStringLiteral("600");
        ormo::db::Query ekle(c(), StokkartEkleSql());
        StokkartYaz(ekle, stok, 1);
        BankaKarti banka;
        BankalarTemizle(banka);
        banka.Bankakod = QStringLiteral("ZIRAAT");
        banka.Bankaadi = QStringLiteral("Ziraat Bankası");
        banka.Muhkodu = QStringLiteral("102");
        ASSERT_TRUE(BankaKartKaydet(c(), banka, 1));
        BankaHareket h;
        BankaharTemizle(h);
        h.Kayitmodu = 1;
        h.Tur = 4;
        h.Hesap = banka.Sirano;
        h.Crsirano = cari.Crsirano;
        h.Tarih = QDate::currentDate();
        h.Saat = QStringLiteral("10:00");
        h.Miktar = 1500;
        h.Fisno = QStringLiteral("BF-1");
        h.Aciklama = QStringLiteral("Havale");
        BankaHareketServisi(c()).BankaharGirisKaydet(h);
    }
    // A sales invoice of one line of the service HZM-007 for account 120.001, entered in the
    // invoice window as the user does it (F7, the number, the account, the line) and saved
    // with F9; the list stands on it afterwards.
    FaturaBilgi salesInvoice(TFFatura& list) {
        list.DbFatura->setFocus();
        driveNextModal([](QDialog* d) {
            auto* F = qobject_cast<TFFaturanew*>(d);
            ASSERT_NE(F, nullptr);
            const auto enter = [] {
                pressKey(Qt::Key_Return);
                QCoreApplication::processEvents();
            };
            retypeText(child<QLineEdit>(F, QStringLiteral("Ebelgeno")), QStringLiteral("ILK0001"));
            child<QLineEdit>(F, QStringLiteral("Ecarikod"))->setFocus();
            typeText(QStringLiteral("120.001"));
            enter();
            pressKey(Qt::Key_F12); // to the lines
            typeText(QStringLiteral("HZM-007"));
            enter();
            auto* g = F->findChild<ormo::ui::GridView*>(QStringLiteral("DBsatirlar"));
            ASSERT_NE(g, nullptr);
            for (int i = 0; i < 30 && g->currentColumn() &&
                            g->currentColumn()->field != QLatin1String("Dfmiktar");
                 ++i)
                enter();
            typeText(QStringLiteral("1"));
            enter();
            pressKey(Qt::Key_F9);
        });
        pressKey(Qt::Key_F7);
        FaturaBilgi f;
        FaturaTemizle(f);
        ormo::db::Query q(c(), QStringLiteral("SELECT Sirano, Ftutar FROM Fatura WHERE "
                                              "Fbelgeno = 'ILK0001'"));
        q.open();
        if (!q.eof()) {
            f.Sirano = q.asInt(QStringLiteral("Sirano"));
            f.Ftutar = q.asDouble(QStringLiteral("Ftutar"));
        }
        EXPECT_EQ(list.currentKey().toInt(), f.Sirano);
        return f;
    }
    QTemporaryDir pdfs_;
};

TEST_P(FirstDocuments, SalesInvoicePrintedAndPostedWithItsVoucherAndABankSlipPrinted) {
    ScriptedMessages m;
    if (!GetParam().Demo)
        firstCards();
    TFFatura list;
    ASSERT_TRUE(showActive(&list));
    const FaturaBilgi f = salesInvoice(list);
    ASSERT_NE(f.Sirano, 0);
    EXPECT_DOUBLE_EQ(f.Ftutar, 1800 * 1.2);

    // F2 on the list previews the invoice on the shipped form.
    const QString fatura = onizlemeMetni(
        [&] {
            list.DbFatura->setFocus();
            pressKey(Qt::Key_F2);
        },
        pdfs_.filePath(QStringLiteral("fatura.pdf")));
    for (const QString& s : {QStringLiteral("ILK0001"), QStringLiteral("2.160,00")})
        EXPECT_TRUE(fatura.contains(s)) << s.toStdString() << "\n" << fatura.toStdString();

    // "Muhasebeleştir" (Ctrl+M): the voucher holds the account, the sales and the VAT of the
    // rate; its print follows the save.
    QString fis;
    driveNextModal([&](QDialog* d) {
        auto* F = qobject_cast<TFMuhFisNew*>(d);
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(F->BKaydet->isEnabled());
        driveNextModal([&](QDialog* p) {
            auto* P = qobject_cast<TRMuhfisbasim*>(p);
            ASSERT_NE(P, nullptr);
            fis = pdfText(P->hazirRapor(), pdfs_.filePath(QStringLiteral("fis.pdf")));
            pressKey(Qt::Key_Escape);
        });
        pressKey(Qt::Key_F9);
    });
    list.DbFatura->setFocus();
    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT Muhasebe FROM Fatura WHERE Sirano = :K"),
                         {{QStringLiteral("K"), f.Sirano}})
                  .toString(),
              QStringLiteral("M"));
    QStringList kodlar;
    // The posted voucher's lines (the demo holds vouchers of its own).
    ormo::db::Query q(c(), QStringLiteral("SELECT h.Hesapkod FROM Fissat s JOIN Hesplan h ON "
                                          "h.Sirano = s.Hessirano WHERE s.Fhsirano = :V ORDER BY "
                                          "s.Sirano"));
    q.bind(QStringLiteral("V"), c().scalar(QStringLiteral("SELECT Muhfisno FROM Fatura WHERE "
                                                          "Sirano = :K"),
                                           {{QStringLiteral("K"), f.Sirano}}));
    for (q.open(); !q.eof(); q.next())
        kodlar << q.asText(QStringLiteral("Hesapkod"));
    EXPECT_EQ(kodlar,
              (QStringList{QStringLiteral("120"), QStringLiteral("391"), QStringLiteral("600")}));
    for (const QString& s : {QStringLiteral("391"), QStringLiteral("360,00")})
        EXPECT_TRUE(fis.contains(s)) << s.toStdString() << "\n" << fis.toStdString();

    // F2 on the bank movement list prints the current movement on the shipped bank slip form.
    TFBankahar banka;
    ASSERT_TRUE(showActive(&banka));
    ASSERT_FALSE(banka.isEmpty());
    const double miktar = banka.currentValue(QStringLiteral("Miktar")).toDouble();
    const QString fisMetni = onizlemeMetni(
        [&] {
            banka.grid()->setFocus();
            pressKey(Qt::Key_F2);
        },
        pdfs_.filePath(QStringLiteral("banka.pdf")));
    // The amount in words with the default currency names, as on every Turkish-lira document.
    for (const QString& s :
         {QStringLiteral("BANKA FİŞİ"), YaziyaCevir(QString(), QString(), miktar)})
        EXPECT_TRUE(fisMetni.simplified().contains(s.simplified())) << s.toStdString() << "\n"
                                                                    << fisMetni.toStdString();
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Installations, FirstDocuments,
                         ::testing::Values(Kurulum{"Demo", true}, Kurulum{"Init", false}),
                         [](const auto& p) { return std::string(p.param.Ad); });

} // namespace
