#include "genel_durum_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/ordered_parts.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "reporting/genel_durum.h"
#include "reporting/genel_durum_ayrinti.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "reporting/windows/trbsformu.h"
#include "reporting/windows/trgendurumayr.h"
#include "reporting/windows/trgeneldur.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"
#include "zip_entries.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class GenelDurumPencereleri : public GenelDurumTest {
protected:
    static void tarihYaz(ormo::ui::DateEdit* alan, const char* tarih) {
        alan->setFocus();
        alan->selectAll();
        typeText(S(tarih));
    }
    // "Önizle" shows the chosen layout; the prepared pages' text.
    static QString onizle(ormo::reporting::ReportWindow* w) {
        bool onizlendi = false;
        driveNextModal([&](QDialog* d) {
            onizlendi = qobject_cast<ormo::report::ReportPreview*>(d) != nullptr;
            d->reject();
        });
        QTest::mouseClick(w->Bonizle, Qt::LeftButton);
        EXPECT_TRUE(onizlendi);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(S("rapor.pdf"));
        ormo::report::writePdf(w->report().prepare(), pdf);
        return pdfFileText(pdf);
    }
    // The drill-down opened by `ac`: its page caption, rows, whether it reads them as it shows
    // them and its first column's caption; "-" when it shows no page.
    using Ayrinti = std::tuple<QString, int, bool, QString>;
    static Ayrinti ayrinti(const std::function<void()>& ac) {
        Ayrinti out{S("-"), -1, false, {}};
        driveNextModal([&](QDialog* d) {
            auto* a = qobject_cast<TRGendurumayr*>(d);
            ASSERT_TRUE(a);
            if (a->Sayfalar->count() == 1) {
                auto* m = qobject_cast<ormo::ui::GridModel*>(a->Liste->model());
                ASSERT_TRUE(m);
                out = {a->Sayfalar->tabText(0), m->rowCount(), m->onDemand(),
                       m->headerData(0, Qt::Horizontal).toString()};
            }
            pressKey(Qt::Key_Escape);
        });
        ac();
        return out;
    }
};

TEST_P(GenelDurumPencereleri, TheGeneralStatusRunsDrillsDownAndPrints) {
    genelDurumSirketi();
    ScriptedMessages m;
    auto* w = new TRGeneldur;
    ASSERT_TRUE(showActive(w));
    EXPECT_TRUE(w->Tarbas->hasFocus());
    EXPECT_FALSE(w->Bilgiler->isTabVisible(3));
    tarihYaz(w->Tarbas, "01.03.2026");
    pressKey(Qt::Key_Return);
    tarihYaz(w->Tarbit, "31.03.2026");
    pressKey(Qt::Key_F9);
    // Every area's totals are read off the window's thread: the report page at once, its
    // totals once the lines are listed.
    ASSERT_TRUE(w->building());
    ASSERT_EQ(w->Sayfalar->currentIndex(), 1);
    EXPECT_TRUE(w->LAktiftoplam->text().isEmpty());
    ASSERT_TRUE(builtReport(*w));
    EXPECT_EQ(w->Bilgiler->currentIndex(), 0);
    // The box lines and then the stock's come after the rest is shown, each listed as it is
    // in, the totals with the stock's.
    if (w->stokHazirlaniyor()) {
        const int aktif = w->Dbaktif->model()->rowCount();
        EXPECT_TRUE(aktif == 13 || aktif == 16)
            << aktif << ": all but the three box lines and the production, or the production";
        if (aktif == 13) {
            const auto* satirlar = qobject_cast<ormo::ui::GridModel*>(w->Dbaktif->model());
            ASSERT_TRUE(satirlar);
            EXPECT_EQ(satirlar->value(0, S("Aciklama")).toString(), S("Toplam Alacak"));
        }
        EXPECT_EQ(w->DbPasif->model()->rowCount(), 8) << "all but the stock summary";
        EXPECT_TRUE(w->LSermaye->text().isEmpty());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->stokHazirlaniyor(); }, 60000));
    EXPECT_EQ(w->LAktiftoplam->text(), S("AKTİF TOPLAMI : 6.510,00"));
    EXPECT_EQ(w->LPasifToplam->text(), S("PASİF TOPLAMI : 600,00"));
    EXPECT_EQ(w->LSermaye->text(), S("SERMAYE : 5.910,00"));
    EXPECT_EQ(w->Dbaktif->model()->rowCount(), 17);
    EXPECT_EQ(w->DbPasif->model()->rowCount(), 9);
    EXPECT_TRUE(w->Bilgiler->isTabVisible(1));
    EXPECT_TRUE(w->Bilgiler->isTabVisible(2));
    EXPECT_EQ(w->resultRowCount(), 1);
    // The invoice list is read as its grid shows it, customer by customer.
    const auto* faturalar = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
    ASSERT_TRUE(faturalar);
    EXPECT_NE(faturalar->source(), nullptr);
    EXPECT_EQ(w->giderler().rowCount(), 2);

    // The expense list's sum under its own caption.
    const auto* gider = qobject_cast<ormo::ui::GridModel*>(w->DBGider->model());
    ASSERT_TRUE(gider);
    EXPECT_EQ(gider->caption(gider->columnOf(S("ToplamMiktar"))), S("Toplam"));

    // From the grids: the cash line opens every box with all its movements (one row per box,
    // read whole); the debtors and the creditors one account each.
    w->Dbaktif->setCurrentIndex(w->Dbaktif->model()->index(0, 1));
    EXPECT_EQ(ayrinti([&] { w->AktifAyrinti->trigger(); }),
              Ayrinti(S("Kasa"), 3, false, S("Sirano")));
    w->Dbaktif->setCurrentIndex(w->Dbaktif->model()->index(3, 1));
    EXPECT_EQ(ayrinti([&] { w->AktifAyrinti->trigger(); }),
              Ayrinti(S("Borçlu Cariler"), 1, true, S("Carikod")));
    w->DbPasif->setCurrentIndex(w->DbPasif->model()->index(0, 1));
    EXPECT_EQ(ayrinti([&] { w->PasifAyrinti->trigger(); }),
              Ayrinti(S("Alacaklı Cariler"), 1, true, S("Carikod")));
    // By side and code: the endorsed cheque came in before the period; the fuel line has no
    // records; the cancelled sale is not listed; the stock summary reads the work table the run
    // left, the production one row per card.
    const struct {
        int taraf;
        int kod;
        Ayrinti beklenen;
    } kodlar[] = {
        {2, 10, {S("Cirolu Çekler"), 0, true, S("Carikod")}},
        {1, 4, {S("-"), -1, false, {}}},
        {1, kBankayaYatanKodu, {S("Bankaya Yatan"), 1, true, S("Bankakod")}},
        {2, 5, {S("Satış Faturaları"), 2, true, S("Fbelgeno")}},
        {2, 11, {S("Stok Toplamları"), 2, true, S("Sirano")}},
        {1, 17, {S("Üretim "), 1, false, S("Stsirano")}},
    };
    for (const auto& k : kodlar) {
        if (k.kod == 4)
            m.expect(kAyrintiYok);
        EXPECT_EQ(ayrinti([&] {
                      TRGendurumayr a(w);
                      a.Taraf = k.taraf;
                      a.AnaKod = k.kod;
                      a.Tarbas = kBas;
                      a.Tarbit = kBit;
                      a.exec();
                  }),
                  k.beklenen)
            << k.taraf << '/' << k.kod;
    }

    const QString pdf = onizle(w);
    for (const char* t : {"GENEL DURUM RAPORU", "6.510,00", "600,00", "Toplam Alacak"})
        EXPECT_TRUE(pdf.contains(S(t))) << t << pdf.toStdString();

    // A period without invoices or expenses hides their pages; March shows them again.
    w->Sayfalar->setCurrentIndex(0);
    w->Tarbas->setDate(QDate(2026, 4, 1));
    w->Tarbit->setDate(QDate(2026, 4, 30));
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    ASSERT_TRUE(builtReport(*w));
    EXPECT_FALSE(w->Bilgiler->isTabVisible(1));
    EXPECT_FALSE(w->Bilgiler->isTabVisible(2));
    w->Sayfalar->setCurrentIndex(0);
    w->Tarbas->setDate(kBas);
    w->Tarbit->setDate(kBit);
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    // While the build runs, nothing of the one before shows: its lines are being rewritten.
    ASSERT_TRUE(w->building());
    EXPECT_FALSE(w->Bilgiler->isTabVisible(1));
    EXPECT_EQ(w->Dbaktif->model()->rowCount(), 0);
    EXPECT_TRUE(w->LSermaye->text().isEmpty());
    // Dates changed meanwhile are the next build's: the expenses are March's.
    w->Tarbas->setDate(QDate(2026, 4, 1));
    w->Tarbit->setDate(QDate(2026, 4, 30));
    ASSERT_TRUE(builtReport(*w));
    // A new build while the stock's lines are being written stops them: only the new build's
    // lines and totals show.
    w->Sayfalar->setCurrentIndex(0);
    w->Tarbas->setDate(kBas);
    w->Tarbit->setDate(kBit);
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    ASSERT_TRUE(builtReport(*w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->stokHazirlaniyor(); }, 60000));
    EXPECT_EQ(w->Dbaktif->model()->rowCount(), 17);
    EXPECT_EQ(w->DbPasif->model()->rowCount(), 9);
    EXPECT_EQ(w->LSermaye->text(), S("SERMAYE : 5.910,00"));
    EXPECT_TRUE(w->Bilgiler->isTabVisible(1));
    EXPECT_TRUE(w->Bilgiler->isTabVisible(2));
    EXPECT_EQ(w->giderler().rowCount(), 2);

    // FIFO waits for the inventory valuation; "Filitre Temizle" brings the defaults back.
    w->Sayfalar->setCurrentIndex(0);
    w->EStokdeger->setCurrentIndex(3);
    m.expect(S("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !.."));
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    EXPECT_EQ(w->Sayfalar->currentIndex(), 0);
    w->RMevcut->setCurrentIndex(1);
    QTest::mouseClick(w->BFilTemizle, Qt::LeftButton);
    EXPECT_EQ(w->EStokdeger->currentIndex(), 0);
    EXPECT_EQ(w->RMevcut->currentIndex(), 0);
    EXPECT_EQ(w->Tarbas->date(), QDate::currentDate());
    EXPECT_TRUE(m.allAnswered());
    w->close();
}

// The invoice list shows its first customers before the rest are counted: the count asks every
// customer whether they bought and paid in the period. Then every customer is in, by title.
TEST_P(GenelDurumPencereleri, TheInvoiceListShowsItsFirstCustomersBeforeTheRestAreCounted) {
    constexpr int kMusteri = 150;
    int no = 0;
    for (int k = 1; k <= kMusteri; ++k) {
        ekle(S("Carikart"),
             {{S("Crsirano"), k},
              {S("Carikod"), S("C%1").arg(k, 3, 10, QLatin1Char('0'))},
              {S("Unvan"), S("Cari %1").arg(kMusteri + 1 - k, 3, 10, QLatin1Char('0'))}});
        ekle(S("Fatura"), {{S("Sirano"), k},
                           {S("Crsirano"), k},
                           {S("Ftur"), 2},
                           {S("Fcalistipi"), 2},
                           {S("Ftarih"), kBas.addDays(k % 20)},
                           {S("Fbelgeno"), S("F%1").arg(k)},
                           {S("Ftutar"), 10.0}});
        ekle(S("Carihar"), {{S("Cariharkod"), ++no},
                            {S("Crsirano"), k},
                            {S("Tur"), 1},
                            {S("Islem"), 1},
                            {S("Tarih"), kBas.addDays(k % 25)},
                            {S("Miktar"), 5.0}});
    }
    ScriptedMessages m;
    auto* w = new TRGeneldur;
    ASSERT_TRUE(showActive(w));
    const auto* g = qobject_cast<const ormo::ui::GridModel*>(w->RxRapor->model());
    ASSERT_TRUE(g);
    std::optional<std::pair<int, bool>> acilis; // the rows and whether their count is pending
    QObject::connect(g, &QAbstractItemModel::modelReset, w, [&] {
        if (!acilis && g->rowCount() > 0)
            acilis.emplace(g->rowCount(), g->countPending());
    });
    tarihYaz(w->Tarbas, "01.03.2026");
    pressKey(Qt::Key_Return);
    tarihYaz(w->Tarbit, "31.03.2026");
    pressKey(Qt::Key_F9);
    ASSERT_TRUE(builtReport(*w));
    ASSERT_TRUE(acilis.has_value());
    EXPECT_EQ(acilis->first, 100);
    EXPECT_TRUE(acilis->second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g->countPending(); }));
    EXPECT_EQ(g->rowCount(), kMusteri);
    EXPECT_EQ(g->value(0, S("Carikod")).toString(), S("C150"));
    EXPECT_EQ(g->value(kMusteri - 1, S("Carikod")).toString(), S("C001"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->stokHazirlaniyor(); }, 60000));
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// The valuation's work tables are emptied at once before the build's transaction opens (inside
// it the server would empty them row by row), and its totals are printed once its lines are in.
TEST_P(GenelDurumPencereleri, TheValuationsTablesAreEmptiedBeforeTheBuildsTransaction) {
    genelDurumSirketi();
    std::vector<std::pair<const char*, int>> adimlar;
    EnvanterHesaplayiciKur(
        [&](ormo::db::Connection& c, int, const QDate&) {
            adimlar.emplace_back("hesap", c.transactionDepth());
            c.exec(S("INSERT INTO ") + c.work(S("Envstoks")) +
                   S(" (Stsirano, Stokkod, Stokadi, Mevcut, Fiyat, Deger) VALUES (1, 'S1', 'Bir', "
                     "2, 50, 100)"));
        },
        [&](ormo::db::Connection& c) {
            adimlar.emplace_back("bosalt", c.transactionDepth());
            ormo::db::emptyForFill(c, c.work(S("Envstoks")));
        });
    // What a run before left in the table.
    db().exec(S("INSERT INTO ") + db().work(S("Envstoks")) +
              S(" (Stsirano, Stokkod, Stokadi, Mevcut, Fiyat, Deger) VALUES (2, 'S2', 'Eski', 1, "
                "7, 7)"));
    ScriptedMessages m;
    auto* w = new TRGeneldur;
    ASSERT_TRUE(showActive(w));
    w->Tarbas->setDate(kBas);
    w->Tarbit->setDate(kBit);
    w->EStokdeger->setCurrentIndex(3);
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    ASSERT_TRUE(builtReport(*w));
    // Printing waits for the stock's lines: the totals count the value.
    const QString pdf = onizle(w);
    EXPECT_FALSE(w->stokHazirlaniyor());
    EXPECT_TRUE(pdf.contains(S("6.610,00"))) << pdf.toStdString();
    ASSERT_EQ(adimlar.size(), 2u);
    EXPECT_STREQ(adimlar[0].first, "bosalt");
    EXPECT_EQ(adimlar[0].second, 0) << "outside any transaction";
    EXPECT_STREQ(adimlar[1].first, "hesap");
    EXPECT_EQ(w->LAktiftoplam->text(), S("AKTİF TOPLAMI : 6.610,00"))
        << "the old run's row is not valued";
    EXPECT_TRUE(m.allAnswered());
    w->close();
    EnvanterHesaplayiciKur({});
}

TEST_P(GenelDurumPencereleri, BaBsWarnsOnceListsTheDocumentsAndExports) {
    babsSirketi();
    ScriptedMessages m;
    auto* w = new TRBsformu;
    ASSERT_TRUE(showActive(w));
    EXPECT_TRUE(w->EKodbas->hasFocus());
    EXPECT_EQ(w->ERaportipi->currentText(), S("Bs Formu"));
    EXPECT_EQ(w->ECarigrubu->currentText(), S("___TÜM KAYITLAR___"));
    tarihYaz(w->ETarbas, "01.03.2026");
    tarihYaz(w->ETarbit, "31.03.2026");
    w->EUstlimit->setFocus();
    w->EUstlimit->selectAll();
    typeText(S("1000"));
    w->ENozkod[0]->setFocus();
    typeText(S("X"));
    m.expect(S("Dikkat !.. Vergi Numarası Girilmemiş Cari Hesap Var. Bu Hesaplara Ait Faturalar "
               "Rapora Dahil Edilmeyecektir."));
    m.expect(S("5 sıra numaralı cari hesabın vergi numarası girilmemiş ama fatura kesilmiş !.. Bu "
               "firmanın vergi numarasını düzeltin. Bu cariye ait faturalar limit alına "
               "atılacaktır."));
    pressKey(Qt::Key_F9);
    ASSERT_EQ(w->Sayfalar->currentIndex(), 1);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(w->reportKind(), 150);
    EXPECT_EQ(w->Gridgrup->title(), S(" Cari Kayıtları (3 Kayıt) "));
    EXPECT_EQ(w->result().value(0, S("Unvan")).toString(), S("Alfa"));
    EXPECT_EQ(w->belgeler().rowCount(), 3) << "Alfa's and Beta's invoices";
    EXPECT_EQ(w->limitAltindakiler().rowCount(), 3);

    const QString pdf = onizle(w);
    for (const char* t : {"BS FORMU RAPORU", "3.099,99", "zzz-diğer"})
        EXPECT_TRUE(pdf.contains(S(t))) << t << pdf.toStdString();

    // "Aktar" on the page below the limit writes that list.
    w->Sayfalar->setCurrentWidget(w->SLimitalti);
    QTemporaryDir dir;
    QString dosya;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->EDosyaadi->text(), S("RBabslimalti"));
        a->EDizinadi->setText(dir.path());
        a->EDosyatipi->setCurrentRow(0);
        dosya = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    w->BaktarClick();
    const auto parcalar = zipEntries(dosya);
    const QString metin = QString::fromUtf8(parcalar.value(S("xl/sharedStrings.xml"))) +
                          QString::fromUtf8(parcalar.value(S("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(parcalar.value(S("xl/workbook.xml")).contains("Ba-Bs Raporu Limit Alt"))
        << dosya.toStdString();
    EXPECT_TRUE(metin.contains(S("Zeta"))) << "an excluded account's document";
    EXPECT_FALSE(metin.contains(S("Gama")));

    // The purchases with the expenses: Gama's expense invoice on its row, Alfa's purchase and
    // the empty slip row below the limit; their own kind, layout and totals.
    w->Sayfalar->setCurrentIndex(0);
    w->ERaportipi->setCurrentIndex(0);
    w->EGiderfis->setCurrentIndex(0);
    m.expect(S("Dikkat !.. Vergi Numarası Girilmemiş Cari Hesap Var. Bu Hesaplara Ait Faturalar "
               "Rapora Dahil Edilmeyecektir."));
    QTest::mouseClick(w->BSonra, Qt::LeftButton);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(w->reportKind(), 149);
    EXPECT_EQ(w->resultRowCount(), 2);
    const QString ba = onizle(w);
    for (const char* t : {"BA FORMU RAPORU", "1.500,00", "zzz-diğer"})
        EXPECT_TRUE(ba.contains(S(t))) << t << ba.toStdString();
    w->close();
}

ORMO_COMPANY_BACKENDS(GenelDurumPencereleri);

} // namespace
