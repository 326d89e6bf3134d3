// A newcomer's first documents on the demo and on a company made by `ormo-admin init` and
// `company-add`, with no form, layout, chart account or VAT account defined by hand: a sales
// invoice saved, printed, posted to the ledger with its voucher printed, and a bank slip printed.

#include "first_documents.h"
#include "login_fixture.h"

#include "accounts/carikart_kaydet.h"
#include "accounts/carikart_record.h"
#include "accounts/windows/komsu_bolumler.h"
#include "cashbank/banka_kart.h"
#include "cashbank/bankalar_record.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "cashbank/windows/banka_fisi.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_toplam_baslik.h"
#include "invoicing/windows/fatura_yazdir.h"
#include "ledger/standart_hesap_plani.h"
#include "ledger/windows/tfmuhfisnew.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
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
        EXPECT_GT(StandartHesapPlaniAc(c(), Dm->DBK_Zodozezel), 300);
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
    // A sales invoice of one line of the service HZM-007 for account 120.001, saved.
    FaturaBilgi salesInvoice() {
        const int musteri =
            key(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :K"), "120.001");
        FaturaSatirGirisi satirlar(c(), Dm->DBK_Zodozezel);
        FaturaSatirOrtami o;
        o.TipKodu = 2;
        o.Fcalistipi = 2;
        o.Crsirano = musteri;
        o.FiyatSecimi = 3;
        o.Tarih = QDate::currentDate();
        const QString dfat = c().work(QStringLiteral("Dfatsatir"));
        c().exec(QStringLiteral("DELETE FROM ") + dfat);
        const int row = ormo::db::insertRow(c(), dfat, {{QStringLiteral("Dfsatirno"), 1}}).toInt();
        EXPECT_TRUE(satirlar.StokKoduIleDoldur(row, QStringLiteral("HZM-007"), o));
        FaturaBilgi f = yeniFaturaBasligi(c(), 2, musteri);
        f.Fbelgeno = QStringLiteral("ILK0001");
        FaturaToplamlari t;
        FaturaSatirlariniHesapla(c(), t, {});
        ToplamlariFaturayaYaz(t, f);
        FaturaKayit k;
        k.Satirlar = DfatsatirSatirlariniOku(c());
        FaturaKaydet(c(), f, k);
        return f;
    }
    QTemporaryDir pdfs_;
};

TEST_P(FirstDocuments, SalesInvoicePrintedAndPostedWithItsVoucherAndABankSlipPrinted) {
    ScriptedMessages m;
    if (!GetParam().Demo)
        firstCards();
    const FaturaBilgi f = salesInvoice();
    ASSERT_NE(f.Sirano, 0);
    EXPECT_DOUBLE_EQ(f.Ftutar, 1800 * 1.2);

    QWidget pencere;
    QMenu menu;
    const QString fatura = onizlemeMetni(
        [&] {
            FaturaFormSec(&pencere, menu, FaturaBasimIstegi{{1, f.Sirano, {}, {}}, true, false});
        },
        pdfs_.filePath(QStringLiteral("fatura.pdf")));
    for (const QString& s : {QStringLiteral("ILK0001"), QStringLiteral("2.160,00")})
        EXPECT_TRUE(fatura.contains(s)) << s.toStdString() << "\n" << fatura.toStdString();

    // The voucher holds the account, the sales and the VAT of the rate; its print follows the
    // save.
    int no = 0;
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
    ASSERT_TRUE(MuhasebeFisiKes(nullptr, MuhasebeFisiIstegi{1, f.Sirano, 2, f.Ftutar, 0, {}}, no));
    EXPECT_GT(no, 0);
    QStringList kodlar;
    ormo::db::Query q(c(), QStringLiteral("SELECT h.Hesapkod FROM Fissat s JOIN Hesplan h ON "
                                          "h.Sirano = s.Hessirano ORDER BY s.Sirano"));
    for (q.open(); !q.eof(); q.next())
        kodlar << q.asText(QStringLiteral("Hesapkod"));
    EXPECT_EQ(kodlar,
              (QStringList{QStringLiteral("120"), QStringLiteral("391"), QStringLiteral("600")}));
    for (const QString& s : {QStringLiteral("391"), QStringLiteral("360,00")})
        EXPECT_TRUE(fis.contains(s)) << s.toStdString() << "\n" << fis.toStdString();

    const int hareket = c().scalar(QStringLiteral("SELECT MIN(Sirano) FROM Bankahar")).toInt();
    const double miktar = c().scalar(QStringLiteral("SELECT Miktar FROM Bankahar WHERE Sirano = "
                                                    ":K"),
                                     {{QStringLiteral("K"), hareket}})
                              .toDouble();
    const QString fisMetni = onizlemeMetni([&] { BankaFisYazdir(&pencere, 1, hareket, miktar); },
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
                         [](const auto& info) { return std::string(info.param.Ad); });

} // namespace
