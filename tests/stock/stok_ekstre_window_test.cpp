// The stock statement window driven as a user does: the last month after its opening row, the
// totals, the layout chosen and printed with the running balance, an account's statement from
// its opener, and the invoices behind the rows opened or refused.

#include "accounts/windows/cari_pencereleri.h"
#include "platform/db/serial_date.h"
#include "platform/db/turkish_text.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/core/process_values.h"
#include "shell/definitions/ekran_alanlari.h"
#include "shell/schema/database_catalogue.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfstokekstre.h"
#include "stok_pencere_fixture.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

const QString kYetkisiz = QStringLiteral("Bu faturayı görmeye yetkili değilsiniz !..");

// Card 1: 10 in from account 1 two months ago; this month 3 in by a purchase invoice (7) from
// account 2 on its first day and 2 out by a sales invoice (8) to account 1 today.
class StokEkstreWindow : public StokPencereTest {
protected:
    void SetUp() override {
        StokPencereTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Shartip", "Dovizler", "EkranAlan"});
        ormo::db::Schema is;
        DepoUretimCalismaTablolariTanimla(is);
        createTables(is, {"DStokekstre"}, true);
        kartEkle({1, "S001", "Vida"});
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan) VALUES (1, "
                                 "'120.1', 'Bir Ltd'), (2, '320.2', 'İki AŞ')"));
        const QDate bugun = QDate::currentDate();
        const struct {
            int Stharkod, Crsirano, Stislem, Sttur, Karsievr;
            QDate Tarih;
            double Miktar;
        } hareketler[] = {{11, 1, 1, 1, 0, bugun.addMonths(-2), 10},
                          {12, 2, 1, 13, 7, QDate(bugun.year(), bugun.month(), 1), 3},
                          {13, 1, 2, 14, 8, bugun, 2}};
        for (const auto& h : hareketler)
            db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Stdepono, "
                                     "Stislem, Sttur, Sttarih, Stasilmik, Stadet, Stadet2, "
                                     "Stfiyat, Karsievr, Stfisno) VALUES (:K, 1, :C, 1, :I, :T, "
                                     ":D, :M, :M, 0, 5, :E, :F)"),
                      {{QStringLiteral("K"), h.Stharkod},
                       {QStringLiteral("C"), h.Crsirano},
                       {QStringLiteral("I"), h.Stislem},
                       {QStringLiteral("T"), h.Sttur},
                       {QStringLiteral("D"), ormo::db::toSerial(h.Tarih)},
                       {QStringLiteral("M"), h.Miktar},
                       {QStringLiteral("E"), h.Karsievr},
                       {QStringLiteral("F"), QStringLiteral("F%1").arg(h.Stharkod)}});
        CariPenceresiKur(QStringLiteral("TFFatincele"),
                         [this](QWidget*, int Sirano) { incelenen_ << Sirano; });
    }
    void TearDown() override {
        CariPenceresiKur(QStringLiteral("TFFatincele"), {});
        StokPencereTest::TearDown();
    }

    std::unique_ptr<TFstokekstre> ac(bool AlisIzni) {
        auto w = std::make_unique<TFstokekstre>();
        w->Stsirano = 1;
        w->AlisIzni = AlisIzni;
        EXPECT_TRUE(showActive(w.get()));
        return w;
    }
    // `Adet` more movements of card 1 from three months ago, over fifty days, in at prices 0 to 6,
    // from movement 100 on: a statement written in several parts.
    void hareketlerEkle(int Adet) {
        const QDate once = QDate::currentDate().addMonths(-3);
        for (int bas = 0; bas < Adet; bas += 1000) {
            QStringList satir;
            for (int i = bas; i < std::min(Adet, bas + 1000); ++i)
                satir << QStringLiteral("(%1, 1, 1, 1, 1, 1, %2, 1, 1, 0, %3, 0, 'E')")
                             .arg(100 + i)
                             .arg(ormo::db::toSerial(once.addDays(i % 50)))
                             .arg(i % 7);
            db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, "
                                     "Stdepono, Stislem, Sttur, Sttarih, Stasilmik, Stadet, "
                                     "Stadet2, Stfiyat, Karsievr, Stfisno) VALUES ") +
                      satir.join(u','));
        }
    }
    // `Adet` movements of card 1 over the last hundred days, each column of the statement
    // taking values in another order than the others' (the account alternating between the two).
    void cesitliHareketlerEkle(int Adet) {
        const QDate bugun = QDate::currentDate();
        const char* birimler[] = {"ADET", "KG", "LT"};
        const int turler[] = {1, 13, 14};
        for (int bas = 0; bas < Adet; bas += 500) {
            QStringList satir;
            for (int i = bas; i < std::min(Adet, bas + 500); ++i)
                satir << QStringLiteral("(%1, 1, %2, %3, %4, %5, %6, '%7', %8, %9, %10, %11, %12, "
                                        "'F%13', %14, '%15', 'A%16', %17, %18)")
                             .arg(1000 + i)
                             .arg(1 + i % 2)
                             .arg(1 + (i * 7) % 5)
                             .arg(i % 3 == 2 ? 2 : 1)
                             .arg(turler[i % 3])
                             .arg(ormo::db::toSerial(bugun.addDays(-((i * 37) % 100))))
                             .arg(QStringLiteral("%1:%2")
                                      .arg((i * 13) % 24, 2, 10, QLatin1Char('0'))
                                      .arg((i * 11) % 60, 2, 10, QLatin1Char('0')))
                             .arg(1 + (i * 17) % 29)
                             .arg(1 + (i * 19) % 31)
                             .arg((i * 23) % 37)
                             .arg((i * 41) % 101)
                             .arg(i % 5)
                             .arg((i * 29) % 1000, 4, 10, QLatin1Char('0'))
                             .arg((i * 31) % 97)
                             .arg(QLatin1String(birimler[(i * 5) % 3]))
                             .arg((i * 43) % 1000, 4, 10, QLatin1Char('0'))
                             .arg((i * 47) % 53)
                             .arg((i * 53) % 59);
            db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Stdepono, "
                                     "Stislem, Sttur, Sttarih, Stsaat, Stasilmik, Stadet, Stadet2, "
                                     "Stfiyat, Karsievr, Stfisno, Stnetfiy, Stbirim, Staciklama, "
                                     "Stdovkur, Stdovfiy) VALUES ") +
                      satir.join(u','));
        }
    }
    // Where the row before stands after row r in the order of the field (its leading column):
    // the texts as the engines' Turkish collation compares them, no value before the others.
    static bool sonra(TFstokekstre& w, int r, const QString& Alan) {
        const QVariant a = w.rows().value(r - 1, Alan);
        const QVariant b = w.rows().value(r, Alan);
        if (a.isNull() || b.isNull())
            return !a.isNull() && b.isNull();
        if (a.metaType().id() == QMetaType::QString && b.metaType().id() == QMetaType::QString)
            return ormo::db::trCompare(a.toString(), b.toString()) > 0;
        if (a.metaType().id() == QMetaType::QDate)
            return a.toDate() > b.toDate();
        return a.toDouble() > b.toDouble();
    }
    int yazilanSatir() {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                      db().work(QStringLiteral("DStokekstre")))
            .toInt();
    }
    // The rows as "movement:in:out" from the first.
    static QStringList satirlar(TFstokekstre& w) {
        QStringList s;
        for (int r = 0; r < w.rows().rowCount(); ++r)
            s << QStringLiteral("%1:%2:%3")
                     .arg(w.rows().value(r, QStringLiteral("Stharkod")).toInt())
                     .arg(w.rows().value(r, QStringLiteral("Giren")).toDouble())
                     .arg(w.rows().value(r, QStringLiteral("Cikan")).toDouble());
        return s;
    }

    QList<int> incelenen_;
};

TEST_P(StokEkstreWindow, TheLastMonthPrintsItsOpeningRowAndRunningBalance) {
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    ScriptedMessages m;
    auto w = ac(true);
    // Shown over the card's whole range: no opening row, the grid on the last row.
    EXPECT_EQ(w->EBastar->date(), QDate::currentDate().addMonths(-2));
    EXPECT_EQ(satirlar(*w), (QStringList{"11:10:0", "12:3:0", "13:0:2"}));
    EXPECT_EQ(w->grid()->currentRow(), 2);
    EXPECT_EQ(w->Kart.LStokkod->text(), QStringLiteral("S001"));
    EXPECT_LE(w->frameGeometry().width(), 1366);
    EXPECT_LE(w->frameGeometry().height(), 768);

    // "Son Ay": the first day's movement in the period, after the opening row.
    w->SbSonAy->click();
    EXPECT_EQ(satirlar(*w), (QStringList{"1:10:0", "12:3:0", "13:0:2"}));
    EXPECT_EQ(w->Rgiren->text(), QStringLiteral("13,00"));
    EXPECT_EQ(w->Rcikan->text(), QStringLiteral("2,00"));
    EXPECT_EQ(w->Rmevcut->text(), QStringLiteral("11,00"));

    // "Rapor": the layout of kind 97 chosen, previewed.
    bool onizlendi = false;
    driveNextModal([&](QDialog* d) {
        auto* K = qobject_cast<TFkulrapors*>(d);
        ASSERT_NE(K, nullptr);
        EXPECT_EQ(K->Dbrapors->rowCount(), 1);
        driveNextModal([&](QDialog* p) {
            onizlendi = true;
            p->reject();
        });
        K->Dbrapors->setFocus();
        pressKey(Qt::Key_Return);
    });
    w->BRapor->click();
    EXPECT_TRUE(onizlendi);

    ormo::report::Report rapor;
    ASSERT_TRUE(w->EkstreRaporuHazirla(rapor, QStringLiteral("Stok Ekstresi")));
    QTemporaryDir dir;
    const QString metin = pdfText(rapor.prepare(), dir.filePath(QStringLiteral("ekstre.pdf")));
    // Each row's balance follows its quantities: 10, then 13, then 11.
    for (const char* s : {"STOK EKSTRESİ", "S001\\s+Vida", "Devir.*10,00\\s+10,00",
                          "F12.*3,00\\s+13,00", "F13.*2,00\\s+11,00"})
        EXPECT_TRUE(metin.contains(QRegularExpression(QString::fromUtf8(s))))
            << s << "\n"
            << metin.toStdString();

    // "Devri Göster" off: the totals start from zero.
    w->EDevir->setChecked(false);
    w->BFilitre->click();
    EXPECT_EQ(satirlar(*w), (QStringList{"12:3:0", "13:0:2"}));
    EXPECT_EQ(w->Rmevcut->text(), QStringLiteral("1,00"));
    EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'\n').toStdString();
}

// Enter on a row opens the invoice behind it: a purchase invoice only with the permission, a
// sales invoice always, the opening row nothing.
TEST_P(StokEkstreWindow, EnterOpensTheInvoiceOrRefusesThePurchaseWithoutTheRight) {
    const struct {
        const char* ad;
        bool AlisIzni;
        int Yukari; // rows up from the last
        QList<int> incelenen;
        bool reddedildi;
    } durumlar[] = {
        {"sale", false, 0, {8}, false},
        {"purchase refused", false, 1, {}, true},
        {"purchase allowed", true, 1, {7}, false},
        {"opening row", true, 2, {}, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        incelenen_.clear();
        ScriptedMessages m;
        if (d.reddedildi)
            m.expect(kYetkisiz);
        auto w = ac(d.AlisIzni);
        w->SbSonAy->click();
        w->grid()->setFocus();
        for (int i = 0; i < d.Yukari; ++i)
            pressKey(Qt::Key_Up);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(incelenen_, d.incelenen);
        EXPECT_TRUE(m.allAnswered());
        EXPECT_EQ(m.shown().size(), d.reddedildi ? 1u : 0u);
    }
}

// The opener narrows the statement to the document's account; "Cari Seçimini İptal Et" and
// F7 on a row change it.
TEST_P(StokEkstreWindow, TheOpenerNarrowsToTheAccount) {
    ScriptedMessages m;
    bool surdu = false;
    driveNextModal([&](QDialog* d) {
        auto* w = d->findChild<TFstokekstre*>();
        ASSERT_NE(w, nullptr);
        surdu = true;
        EXPECT_EQ(w->LUnvan->text(), QStringLiteral("Bir Ltd"));
        EXPECT_EQ(satirlar(*w), (QStringList{"11:10:0", "13:0:2"}));
        w->Sbcarisil->click();
        EXPECT_EQ(satirlar(*w).size(), 3);
        EXPECT_EQ(w->LCrsirano->text(), QStringLiteral("0"));
        // F7 on the purchase row: the statement of its account.
        w->grid()->setFocus();
        pressKey(Qt::Key_Up);
        pressKey(Qt::Key_F7);
        EXPECT_EQ(w->LCarikod->text(), QStringLiteral("320.2"));
        EXPECT_EQ(satirlar(*w), (QStringList{"12:3:0"}));
        pressKey(Qt::Key_Escape);
    });
    StokEkstresiAc(nullptr, 1, 1, false);
    EXPECT_TRUE(surdu);
    EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'\n').toStdString();
}

// A long statement shows its last rows at once, the totals of every row once summed off the
// window's thread, and writes the rest while the window answers; a title pressed before then orders
// the rows written so far at once, and every row once written.
TEST_P(StokEkstreWindow, ALongStatementShowsItsLastRowsFirst) {
    ScriptedMessages m;
    const QDate once = QDate::currentDate().addMonths(-3);
    hareketlerEkle(400);
    for (const bool siralanir : {true, false}) {
        SCOPED_TRACE(siralanir ? "a title pressed" : "left alone");
        // Shown, no turn of the event loop yet.
        auto w = std::make_unique<TFstokekstre>();
        w->Stsirano = 1;
        w->show();
        EXPECT_FALSE(w->EkstreTamam());
        EXPECT_EQ(w->rows().rowCount(), 300);
        EXPECT_EQ(w->grid()->currentRow(), 299);
        EXPECT_EQ(w->currentValue(QStringLiteral("Stharkod")).toInt(), 13);
        // The totals of every row once summed off the window's thread, none until then.
        EXPECT_TRUE(w->Rgiren->text().isEmpty());
        EXPECT_TRUE(w->Rmevcut->text().isEmpty());
        if (siralanir) {
            // The rows written so far in the new order at once; every row once written.
            QHeaderView* h = w->grid()->horizontalHeader();
            const int sutun = w->rows().columnOf(QStringLiteral("Stfiyat"));
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
            // Once the price's index is built off the window's thread.
            EXPECT_TRUE(QTest::qWaitFor([&] { return w->BeklenenSira().isEmpty(); }));
            EXPECT_GE(w->rows().rowCount(), 300);
            EXPECT_EQ(w->rows().value(0, QStringLiteral("Stfiyat")).toDouble(), 0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return w->EkstreTamam(); }));
            EXPECT_EQ(w->rows().rowCount(), 403);
            EXPECT_EQ(w->rows().value(0, QStringLiteral("Stfiyat")).toDouble(), 0);
            EXPECT_EQ(w->rows().value(402, QStringLiteral("Stfiyat")).toDouble(), 6);
            EXPECT_EQ(w->Rgiren->text(), QStringLiteral("413,00"));
            EXPECT_EQ(w->Rmevcut->text(), QStringLiteral("411,00"));
        } else {
            // Another user's entry while the rest is written: listed or not, as the writer
            // found it, the totals are those of the rows listed.
            db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Stdepono, "
                                     "Stislem, Sttur, Sttarih, Stasilmik, Stadet, Stadet2, "
                                     "Stfiyat, Karsievr, Stfisno) VALUES (90, 1, 1, 1, 1, 1, :T, "
                                     "5, 5, 0, 1, 0, 'E')"),
                      {{QStringLiteral("T"), ormo::db::toSerial(once)}});
            EXPECT_TRUE(QTest::qWaitFor([&] { return w->EkstreTamam(); }));
            const bool listelendi = w->rows().value(0, QStringLiteral("Stharkod")).toInt() == 90;
            EXPECT_EQ(w->rows().rowCount(), listelendi ? 404 : 403);
            EXPECT_EQ(w->grid()->currentRow(), w->rows().rowCount() - 1);
            EXPECT_EQ(w->Rgiren->text(),
                      listelendi ? QStringLiteral("418,00") : QStringLiteral("413,00"));
        }
        db().exec(QStringLiteral("DELETE FROM Stokhar WHERE Stharkod = 90"));
    }
    EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'\n').toStdString();
}

// A long statement's totals are summed off the window's thread first, before its rest is
// written: shown while the rest may still be to come, those of every row of the period.
TEST_P(StokEkstreWindow, ALongStatementsTotalsComeBeforeItsRest) {
    constexpr int kAdet = 30000;
    hareketlerEkle(kAdet);
    ScriptedMessages m;
    auto w = std::make_unique<TFstokekstre>();
    w->Stsirano = 1;
    w->show();
    ASSERT_TRUE(w->EkstreYaziliyor());
    EXPECT_EQ(w->rows().rowCount(), 300);
    EXPECT_TRUE(w->Rgiren->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Rgiren->text().isEmpty(); }, 30000));
    EXPECT_EQ(w->Rgiren->text(), QStringLiteral("30.013,00"));
    EXPECT_EQ(w->Rcikan->text(), QStringLiteral("2,00"));
    EXPECT_EQ(w->Rmevcut->text(), QStringLiteral("30.011,00"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->EkstreTamam() && !w->rows().countPending(); }, 60000));
    EXPECT_EQ(w->rows().rowCount(), kAdet + 3);
    EXPECT_EQ(w->Rgiren->text(), QStringLiteral("30.013,00"));
    EXPECT_EQ(w->Rmevcut->text(), QStringLiteral("30.011,00"));
    EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'\n').toStdString();
}

// While the rest of a long statement is written: a title shows the rows written so far in its
// order at once, and every row in that order once written; "Filitrele" builds it again. The
// period's last movement ends the list in the order by date.
TEST_P(StokEkstreWindow, TheRestIsWrittenWhileTheWindowAnswers) {
    constexpr int kAdet = 20000;
    hareketlerEkle(kAdet);
    // The order's key of a row: date and movement, or the price.
    using Anahtar = std::pair<double, double>;
    const auto tarihle = [](TFstokekstre& w, int r) {
        // A date as the engine gives it: a date, or its serial number.
        const QVariant t = w.rows().value(r, QStringLiteral("Sttarih"));
        return Anahtar(t.metaType().id() == QMetaType::QDate
                           ? static_cast<double>(t.toDate().toJulianDay())
                           : t.toDouble(),
                       w.rows().value(r, QStringLiteral("Stharkod")).toDouble());
    };
    const auto fiyatla = [](TFstokekstre& w, int r) {
        return Anahtar(w.rows().value(r, QStringLiteral("Stfiyat")).toDouble(), 0);
    };
    const struct {
        const char* ad;
        const char* baslik; // the title clicked; none: "Filitrele"
        std::function<Anahtar(TFstokekstre&, int)> anahtar;
        bool tarihSirasi; // by date: the period's last movement last
        bool hazir;       // an order the work table's own indexes serve
    } durumlar[] = {
        {"date title", "Sttarih", tarihle, true, true},
        {"price title", "Stfiyat", fiyatla, false, false},
        {"Filitrele", nullptr, tarihle, true, true},
    };
    const auto sirali = [](TFstokekstre& w, const std::function<Anahtar(TFstokekstre&, int)>& a) {
        for (int r = 1; r < w.rows().rowCount(); ++r)
            if (a(w, r) < a(w, r - 1))
                return false;
        return true;
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ScriptedMessages m;
        auto w = std::make_unique<TFstokekstre>();
        w->Stsirano = 1;
        w->show();
        ASSERT_TRUE(w->EkstreYaziliyor());
        if (d.baslik) {
            QHeaderView* h = w->grid()->horizontalHeader();
            const int sutun = w->rows().columnOf(QLatin1String(d.baslik));
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
            EXPECT_FALSE(w->EkstreTamam());
            // An order of the work table's own indexes at once; another once the writer has
            // built its index, the rows still to come written into it.
            EXPECT_EQ(w->BeklenenSira().isEmpty(), d.hazir);
            EXPECT_TRUE(QTest::qWaitFor([&] { return w->BeklenenSira().isEmpty(); }));
            EXPECT_GE(w->rows().rowCount(), 300);
            EXPECT_LE(w->rows().rowCount(), kAdet + 3);
            EXPECT_TRUE(sirali(*w, d.anahtar));
        } else {
            w->BFilitre->click();
            EXPECT_EQ(w->rows().rowCount(), 300);
            EXPECT_EQ(w->grid()->currentRow(), 299);
        }
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return w->EkstreTamam() && !w->rows().countPending(); }, 60000));
        EXPECT_FALSE(w->EkstreYaziliyor());
        ASSERT_EQ(w->rows().rowCount(), kAdet + 3);
        EXPECT_TRUE(sirali(*w, d.anahtar));
        if (d.tarihSirasi) {
            EXPECT_EQ(w->rows().value(kAdet + 2, QStringLiteral("Stharkod")).toInt(), 13);
        }
        EXPECT_EQ(w->Rgiren->text(), QStringLiteral("20.013,00"));
        EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'\n').toStdString();
    }
}

// Every title of a long statement lists its rows in its order: those the work table's own
// indexes serve at once, the others once their index is built off the window's thread (the
// list stays as it was meanwhile and answers). A title clicked while another's index is built
// is the one the list ends in.
TEST_P(StokEkstreWindow, EveryTitleListsTheRowsInItsOrder) {
    constexpr int kAdet = 1500;
    cesitliHareketlerEkle(kAdet);
    // Every column shown: the currency, warehouse and lot columns too.
    const bool doviz = DovizliCalisma, depo = ProgramAyarlari.Depo;
    const int seri = ProgramAyarlari.SeriSeviyesi;
    DovizliCalisma = ProgramAyarlari.Depo = true;
    ProgramAyarlari.SeriSeviyesi = 4;
    ScriptedMessages m;
    auto w = ac(true);
    DovizliCalisma = doviz;
    ProgramAyarlari.Depo = depo;
    ProgramAyarlari.SeriSeviyesi = seri;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->EkstreTamam() && !w->rows().countPending(); }, 60000));
    const int satir = kAdet + 3;
    ASSERT_EQ(w->rows().rowCount(), satir);
    QHeaderView* h = w->grid()->horizontalHeader();
    const auto tikla = [&](const QString& alan) {
        const int sutun = w->rows().columnOf(alan);
        w->grid()->scrollTo(w->rows().index(0, sutun));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
    };
    // The orders served by the work table's own indexes; the lot date's is the date's.
    const QStringList hazir = {QStringLiteral("Sttarih"), QStringLiteral("Carikod"),
                               QStringLiteral("Unvan"), QStringLiteral("Lottar")};
    int tiklanan = 0;
    for (int sutun = 0; sutun < h->count(); ++sutun) {
        if (h->isSectionHidden(sutun))
            continue;
        const QString alan = w->rows().column(sutun).field;
        SCOPED_TRACE(alan.toStdString());
        ++tiklanan;
        // The others' indexes are built meanwhile, left to right: a title whose index is not
        // built yet waits for it.
        const bool kurulu = w->SiraHazir(alan);
        if (hazir.contains(alan)) {
            EXPECT_TRUE(kurulu);
        }
        tikla(alan);
        EXPECT_EQ(w->BeklenenSira().isEmpty(), kurulu);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return w->BeklenenSira().isEmpty() && !w->rows().countPending(); }, 30000));
        ASSERT_EQ(w->rows().rowCount(), satir);
        const QString ilk = alan == QLatin1String("Lottar") ? QStringLiteral("Sttarih") : alan;
        int yanlis = -1;
        for (int r = 1; r < satir && yanlis < 0; ++r)
            if (sonra(*w, r, ilk))
                yanlis = r;
        EXPECT_EQ(yanlis, -1) << "row " << yanlis << " out of order";
        // Its index built, the title orders the rows at once the next time.
        tikla(QStringLiteral("Sttarih"));
        tikla(alan);
        EXPECT_TRUE(w->BeklenenSira().isEmpty());
    }
    EXPECT_EQ(tiklanan, 21);

    // Built again, the statement's other orders wait for their indexes again; of two titles
    // clicked one after the other, the list ends in the second one's order. The two stand
    // last, so that the indexes built before a click are still at the first titles.
    w->BFilitre->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->EkstreTamam() && !w->rows().countPending(); }, 60000));
    ASSERT_FALSE(w->SiraHazir(QStringLiteral("Lotno")));
    ASSERT_FALSE(w->SiraHazir(QStringLiteral("Miktar2")));
    tikla(QStringLiteral("Lotno"));
    tikla(QStringLiteral("Miktar2"));
    EXPECT_EQ(w->BeklenenSira(), QStringLiteral("Miktar2"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w->BeklenenSira().isEmpty() && !w->rows().countPending(); }, 30000));
    EXPECT_EQ(w->currentOrder(), QStringLiteral("Miktar2, Sirano"));
    for (int r = 1; r < satir; ++r)
        ASSERT_FALSE(sonra(*w, r, QStringLiteral("Miktar2"))) << r;
    EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'\n').toStdString();
}

// Once a long statement is written, the orders of its shown titles get their indexes before
// any is clicked, one after another: each click then lists the rows in its order at once. A
// hidden title's index waits until it is shown and clicked.
TEST_P(StokEkstreWindow, OnceWrittenEveryShownTitlesOrderIsReadiedBeforeItIsClicked) {
    constexpr int kAdet = 1500;
    cesitliHareketlerEkle(kAdet);
    ScriptedMessages m;
    // The rate's column hidden by the user's choice of columns, made once the screen is known.
    ac(true).reset();
    EkranAlanSecimiKaydet(db(), QStringLiteral("StokEkstre"), {{QStringLiteral("Kur"), false}});
    auto w = ac(true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return w->EkstreTamam() && !w->rows().countPending(); }, 60000));
    QHeaderView* h = w->grid()->horizontalHeader();
    QStringList gosterilen, gizli;
    for (int sutun = 0; sutun < h->count(); ++sutun)
        (h->isSectionHidden(sutun) ? gizli : gosterilen) << w->rows().column(sutun).field;
    ASSERT_TRUE(gizli.contains(QStringLiteral("Stdovkur")));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(gosterilen.begin(), gosterilen.end(),
                               [&](const QString& a) { return w->SiraHazir(a); });
        },
        60000));
    const QStringList dizinler = db().indexesOf(QStringLiteral("DStokekstre"), true);
    const auto kurulu = [&](const QString& alan) {
        return dizinler.contains(StokEkstreSiraDizini(alan), Qt::CaseInsensitive);
    };
    for (const QString& alan : gosterilen) {
        if (!StokEkstreSiraDizini(alan).isEmpty()) {
            EXPECT_TRUE(kurulu(alan)) << alan.toStdString();
        }
    }
    for (const QString& alan : gizli) {
        EXPECT_FALSE(kurulu(alan)) << alan.toStdString();
        EXPECT_FALSE(w->SiraHazir(alan)) << alan.toStdString();
    }
    const int satir = kAdet + 3;
    for (const QString& alan : gosterilen) {
        SCOPED_TRACE(alan.toStdString());
        const int sutun = w->rows().columnOf(alan);
        w->grid()->scrollTo(w->rows().index(0, sutun));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(sutun) + 5, h->height() / 2));
        EXPECT_TRUE(w->BeklenenSira().isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->rows().countPending(); }, 30000));
        ASSERT_EQ(w->rows().rowCount(), satir);
        const QString ilk = alan == QLatin1String("Lottar") ? QStringLiteral("Sttarih") : alan;
        for (int r = 1; r < satir; ++r)
            ASSERT_FALSE(sonra(*w, r, ilk)) << r;
    }
    EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'\n').toStdString();
}

// Closed while the rest is written: the writer stops, writes no more and reports nothing.
TEST_P(StokEkstreWindow, ClosingWhileTheRestIsWrittenStopsTheWriter) {
    hareketlerEkle(30000);
    ScriptedMessages m;
    auto w = std::make_unique<TFstokekstre>();
    w->Stsirano = 1;
    ASSERT_TRUE(showActive(w.get()));
    ASSERT_TRUE(w->EkstreYaziliyor());
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->EkstreYaziliyor());
    const int yazilan = yazilanSatir();
    QTest::qWait(300);
    EXPECT_EQ(yazilanSatir(), yazilan);
    EXPECT_FALSE(w->EkstreTamam());
    EXPECT_TRUE(m.shown().empty()) << m.shownTexts().join(u'\n').toStdString();
    // Shown again, the statement is built again and written whole.
    ASSERT_TRUE(showActive(w.get()));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return w->EkstreTamam() && !w->rows().countPending(); }, 60000));
    EXPECT_EQ(w->rows().rowCount(), 30003);
    EXPECT_EQ(yazilanSatir(), 30003);
}

ORMO_COMPANY_BACKENDS(StokEkstreWindow);

} // namespace
