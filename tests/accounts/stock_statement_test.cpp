/*
 * Checks the account statement that lists stock items, first through the functions that fill the
 * work table Dcariekst, then through the window that shows, prints and exports it; the last test
 * turns to the window frame for account reports. SetUp writes one account's postings and the
 * invoice, delivery-note and contract-manufacturing rows that stand in for some of them. Tests
 * call StokluEkstreDoldur or click through a window, then compare the table or the window's own
 * result with rows worked out by hand. Each build refills the work table, so it must be read
 * before the next one.
 */
#include "accounts/stoklu_ekstre.h"
#include "accounts/windows/cari_rapor_penceresi.h"
#include "accounts/windows/trcrstekstre.h"
#include "movement_fixture.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/transaction.h"
#include "platform/report/preview.h"
#include "platform/ui/fields.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The day of the item lines and delivery notes, and the start of the period in several tests. The
// fixture's March postings lie before it and make its opening row.
const QDate kGun(2026, 4, 10);

class StockStatement : public MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so this
        // one has to stop by itself before it touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Stokkart", "Shartip", "Stokhar", "Irsaliye",
                                                "Irssatir", "Fatura", "Fasonfatfis"});
        createTables(GeciciVeritabaniSemasi(QStringLiteral("Ormo")), {"Dcariekst"}, true);
        card(1, QStringLiteral("C001"), QStringLiteral("Işık Tekstil"));
        card(2, QStringLiteral("C002"), QStringLiteral("Başka"));
        db().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi) VALUES (1, "
                                 "'K1', 'Kumaş'), (2, 'D1', 'Düğme')"));
        // Before the start: 100 credit, 40 debit; the balance 60 on the credit side.
        movement(1, 4, 100, QStringLiteral("A-1"), gun(QDate(2026, 3, 1)));
        movement(1, 6, 40, QStringLiteral("B-1"), gun(QDate(2026, 3, 2)));
        // On the day: a collection, a debit note, a sales invoice's posting (its lines stand
        // instead) and a contract-manufacturing credit (its invoice's rows stand instead).
        movement(1, 1, 200, QStringLiteral("T-1"), gun(kGun));
        movement(1, 6, 30, QStringLiteral("D-1"), gun(kGun));
        movement(1, 14, 500, QStringLiteral("S-1"), gun(kGun));
        QVariantMap fason = gun(kGun);
        fason.insert(QStringLiteral("Ozelkod"), QStringLiteral("Fason"));
        movement(1, 38, 999, QStringLiteral("F-1"), fason);
        stok(1, 1, 2, 14, 5, 100, QStringLiteral("S-1"));  // sales line: 500 debit
        stok(2, 2, 1, 13, 1, 70, QStringLiteral("P-1"));   // purchase line: 70 credit
        stok(3, 1, 2, 31, 2, 10, QStringLiteral("I-1"));   // an invoiced delivery note's line
        stok(4, 1, 2, 31, 9, 10, QStringLiteral("I-2"));   // an uninvoiced one's
        stok(5, 1, 2, 14, 1, 5, QStringLiteral("X-1"), 2); // another account's
        irsaliye(1, 3, 7);
        irsaliye(2, 4, 0);
        // The receipt written next carries no account of its own; its Fasonfatno 7 ties it to
        // account 1 through this invoice.
        db().exec(QStringLiteral("INSERT INTO Fatura (Sirano, Crsirano, Ftarih) VALUES (7, 1, "
                                 ":T)"),
                  {{QStringLiteral("T"), ormo::db::toSerial(kGun)}});
        db().exec(QStringLiteral("INSERT INTO Fasonfatfis (Fasonfatno, Fisno, ModelKod, Modeladi, "
                                 "BasTarih, Fiyat, Miktar, Tutar) VALUES (7, 'FS-1', 'M1', "
                                 "'Gömlek', :B, 3, 10, 30)"),
                  {{QStringLiteral("B"), ormo::db::toSerial(QDate(2026, 4, 1))}});
        SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
    }
    // Extra columns for a movement, here its date as a serial number. A caller may add more to the
    // map, as SetUp does with Ozelkod.
    static QVariantMap gun(const QDate& d) {
        return {{QStringLiteral("Tarih"), ormo::db::toSerial(d)}};
    }
    // Writes a stock line dated kGun. In the rows used here Stislem 2 comes out as a debit and 1
    // as a credit, with Miktar times Fiyat as the amount.
    void stok(int Stharkod, int Stsirano, int Stislem, int Sttur, double Miktar, double Fiyat,
              const QString& Fisno, int Crsirano = 1) {
        db().exec(QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Crsirano, Sttarih, "
                                 "Stislem, Sttur, Stasilmik, Stfiyat, Stfisno, Staciklama, "
                                 "Brutmiktar, Firemiktar, Stdovfiy, Stdovkur) VALUES (:K, :S, :C, "
                                 ":T, :I, :Tur, :M, :F, :No, 'Kalem', 0, 0, 0, 0)"),
                  {{QStringLiteral("K"), Stharkod},
                   {QStringLiteral("S"), Stsirano},
                   {QStringLiteral("C"), Crsirano},
                   {QStringLiteral("T"), ormo::db::toSerial(kGun)},
                   {QStringLiteral("I"), Stislem},
                   {QStringLiteral("Tur"), Sttur},
                   {QStringLiteral("M"), Miktar},
                   {QStringLiteral("F"), Fiyat},
                   {QStringLiteral("No"), Fisno}});
    }
    // Writes a delivery note of account 1 with a single line. Sirano serves as the number of both,
    // so a caller must not use it twice; Stharkod names the stock line delivered.
    void irsaliye(int Sirano, int Stharkod, int Ifatno) {
        db().exec(QStringLiteral("INSERT INTO Irsaliye (Sirano, Crsirano, Itarih, Ifatno) VALUES "
                                 "(:S, 1, :T, :F)"),
                  {{QStringLiteral("S"), Sirano},
                   {QStringLiteral("T"), ormo::db::toSerial(kGun)},
                   {QStringLiteral("F"), Ifatno}});
        db().exec(QStringLiteral("INSERT INTO Irssatir (Irssirano, Irsaliyeno, Irssthar) VALUES "
                                 "(:S, :S, :H)"),
                  {{QStringLiteral("S"), Sirano}, {QStringLiteral("H"), Stharkod}});
    }
    // Siralama, Fisno, Giren - Cikan of every row in the statement's order.
    QStringList satirlar() {
        // Sorting by Fisno within a Siralama keeps these checks free of the order of writing. A
        // credit comes out positive, as in "5 P-1 70"; the opening row has no Fisno, which leaves
        // the two spaces in "1  60".
        ormo::db::Query q(db(), QStringLiteral("SELECT Siralama, Fisno, Giren, Cikan FROM ") +
                                    db().work(QStringLiteral("Dcariekst")) +
                                    QStringLiteral(" ORDER BY Tarih, Siralama, Fisno"));
        QStringList s;
        for (q.open(); !q.eof(); q.next())
            s << QStringLiteral("%1 %2 %3")
                     .arg(q.asInt(QStringLiteral("Siralama")))
                     .arg(q.asText(QStringLiteral("Fisno")))
                     .arg(q.asDouble(QStringLiteral("Giren")) -
                          q.asDouble(QStringLiteral("Cikan")));
        return s;
    }
    // Every row in the statement's order as the grid and the print read it.
    QStringList butunSatirlar() {
        // Takes its order from StokluEkstreSirasi() and not from a clause of its own, so a tie
        // that comes out differently there shows as a difference here.
        ormo::db::Query q(db(), QStringLiteral("SELECT Tarih, Siralama, Fisno, Stokadi, Giren, "
                                               "Cikan, Aciklama FROM ") +
                                    db().work(QStringLiteral("Dcariekst")) + u' ' +
                                    StokluEkstreSirasi());
        QStringList s;
        for (q.open(); !q.eof(); q.next()) {
            QStringList alanlar;
            for (int i = 0; i < 7; ++i)
                alanlar << q.value(i).toString();
            s << alanlar.join(u'|');
        }
        return s;
    }
    // Movements on days of their own from 2025-01-01.
    void gunlukHareketler(int Adet) {
        ormo::db::Transaction t(db());
        for (int i = 0; i < Adet; ++i)
            movement(1, i % 2 ? 6 : 1, 1, QStringLiteral("U-%1").arg(i),
                     gun(QDate(2025, 1, 1).addDays(i)));
        t.commit();
    }
};

TEST_P(StockStatement, ItemLinesStandForTheInvoicePostingsAfterTheOpeningRow) {
    StokluEkstreDoldur(db(), 1, kGun, kGun);
    EXPECT_EQ(satirlar(), (QStringList{QStringLiteral("1  60"), QStringLiteral("5 P-1 70"),
                                       QStringLiteral("6 I-1 -20"), QStringLiteral("6 S-1 -500"),
                                       QStringLiteral("7 FS-1 30"), QStringLiteral("11 T-1 200"),
                                       QStringLiteral("12 D-1 -30")}));
    ormo::db::Query q(db(), QStringLiteral("SELECT * FROM ") +
                                db().work(QStringLiteral("Dcariekst")) +
                                QStringLiteral(" WHERE Siralama IN (1, 6, 7) ORDER BY Siralama, "
                                               "Fisno"));
    q.open();
    EXPECT_EQ(q.asText(QStringLiteral("Fistip")), QStringLiteral("Devir"));
    EXPECT_EQ(q.asDate(QStringLiteral("Tarih")), kGun);
    // Two steps, because I-1 sorts before S-1 within Siralama 6.
    q.next();
    q.next(); // the sales line
    EXPECT_EQ(q.asText(QStringLiteral("Stokadi")), QStringLiteral("Kumaş"));
    EXPECT_EQ(q.asText(QStringLiteral("Fistip")), QStringLiteral("Satış Faturası"));
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Miktar")), 5);
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Fiyat")), 100);
    q.next();
    EXPECT_EQ(q.asText(QStringLiteral("Aciklama")), QStringLiteral("M1 - (01.04.2026)"));
    EXPECT_EQ(q.asText(QStringLiteral("Fistip")), QStringLiteral("Fason"));
    q.close();

    // A start after the end: only the opening row, of every movement before the start.
    StokluEkstreDoldur(db(), 1, QDate(2026, 5, 1), QDate(2026, 4, 1));
    // 100 - 40 + 200 - 30 - 500 + 999 = 729: the opening row counts the invoice and
    // contract-manufacturing postings themselves, not the lines that replace them in a listed
    // period.
    EXPECT_EQ(satirlar(), QStringList{QStringLiteral("1  729")});
    // Account 2 has a single stock line, on kGun. March holds nothing for it, and with nothing
    // before the start no opening row is written either.
    StokluEkstreDoldur(db(), 2, QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_TRUE(satirlar().isEmpty());

    // The balance is the difference without its sign, and the text tells the side: 10 against 40
    // gives 30, owed to us by the account.
    struct Durum {
        double Giren, Cikan, Bakiye;
        const char* Ack;
    };
    for (const Durum& d :
         {Durum{10, 10, 0, "(Bakiye Yok)"}, Durum{30, 10, 20, "(Cari Hesap Bizden Alacaklı)"},
          Durum{10, 40, 30, "(Cari Hesap Bize Borçlu)"}}) {
        StokluEkstreToplamlari t;
        t.Giren = d.Giren;
        t.Cikan = d.Cikan;
        StokluEkstreBakiyesi(t);
        EXPECT_DOUBLE_EQ(t.Bakiye, d.Bakiye);
        EXPECT_EQ(t.BakiyeAck, QString::fromUtf8(d.Ack));
    }
}

TEST_P(StockStatement, ABuildInsideAnOpenTransactionLeavesItToItsOwner) {
    StokluEkstreDoldur(db(), 1, kGun, kGun);
    const QStringList ilk = satirlar();
    {
        // Had the build ended this transaction itself, the changed Unvan and account 2's row would
        // still be there after the block.
        ormo::db::Transaction islem(db());
        db().exec(QStringLiteral("UPDATE Carikart SET Unvan = 'Değişti' WHERE Crsirano = 2"));
        StokluEkstreDoldur(db(), 2, kGun, kGun);
        EXPECT_EQ(satirlar(), QStringList{QStringLiteral("6 X-1 -5")});
    } // not committed: neither the change nor the new statement stays
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT Unvan FROM Carikart WHERE Crsirano = 2")).toString(),
        QStringLiteral("Başka"));
    EXPECT_EQ(satirlar(), ilk);
}

TEST_P(StockStatement, APartedBuildWritesTheRowsOfTheWholeOneInTheirOrder) {
    // A delivery-note line under the invoice's number on its day: a tie that only the order the
    // sources are written in decides.
    stok(6, 2, 2, 31, 1, 10, QStringLiteral("S-1"));
    irsaliye(3, 6, 7);
    // Two movements on each of 10, 11 and 12 March, so that cutting by count alone could split a
    // day between two parts.
    for (int i = 0; i < 6; ++i)
        movement(1, i % 2 ? 6 : 1, 10 + i, QStringLiteral("G-%1").arg(i),
                 gun(QDate(2026, 3, 10 + i / 2)));
    const QDate bas(2026, 3, 1);
    StokluEkstreDoldur(db(), 1, bas, kGun);
    const QStringList butun = butunSatirlar();
    // Eight movements in March, then seven rows on kGun: the six the fixture gives and the
    // delivery-note line added here. There is no opening row, as nothing lies before 1 March.
    ASSERT_EQ(butun.size(), 15);
    StokluEkstreYazici y;
    int parca = 1;
    // basla writes the first part and devam each following one; both return true once nothing is
    // left. parca starts at 1 for basla's own part, and the table is compared after the loop, when
    // it is whole.
    for (bool bitti = y.basla(db(), 1, bas, kGun, 1); !bitti; bitti = y.devam(db(), 1))
        ++parca;
    // 1 and 2 March go together, then 10 March, 11 March, 12 March and 10 April make a part each.
    EXPECT_EQ(parca, 5); // two movements' days a part, never half a day
    EXPECT_EQ(butunSatirlar(), butun);
}

TEST_P(StockStatement, ALongStatementListsItsFirstDaysAtOnceAndTheRestAsTheWindowWaits) {
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    gunlukHareketler(450);
    pick(1);
    ScriptedMessages m;
    auto* w = new TRCrstekstre;
    ASSERT_TRUE(showActive(w));
    w->EKodbas->setFocus();
    pressKey(Qt::Key_F10);
    w->Tarbas->setDate(QDate(2025, 1, 1));
    w->Tarbit->setDate(kGun);
    // The days of the first movements, then every row: 450 of their own, two in March and the
    // six of the fixture's day.
    w->BSonra->click();
    // With one movement a day the first part runs one past its limit, just as a limit of 1 took
    // two movements in the parted build. No opening row is counted, since nothing precedes 1
    // January 2025.
    EXPECT_EQ(w->Gridgrup->title(),
              QStringLiteral(" Hareketler (%1 Kayıt)").arg(StokluEkstreIlkHareket + 1));
    // Puts the user on a row while the rest is still arriving; the rows added later must not move
    // that place, which is checked after the wait.
    w->RxRapor->setCurrentIndex(w->RxRapor->model()->index(5, 1));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return w->Gridgrup->title() == QStringLiteral(" Hareketler (458 Kayıt)"); }, 20000));
    EXPECT_EQ(w->RxRapor->model()->rowCount(), 458);
    EXPECT_EQ(w->RxRapor->currentIndex().row(), 5);

    // Printing at once prints every row.
    w->BSonra->click();
    // The rebuild has just begun with its first days; Bonizle has to complete it before the
    // preview opens. The handler closes that preview, which would otherwise block the click.
    driveNextModal([](QDialog* p) { p->reject(); });
    w->Bonizle->click();
    EXPECT_EQ(w->result().rowCount(), 458);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Hareketler (458 Kayıt)"));
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(StockStatement, TheWindowBuildsByItsTabPrintsTheRunningBalanceAndExports) {
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    pick(1);
    ScriptedMessages m;
    auto* w = new TRCrstekstre;
    ASSERT_TRUE(showActive(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stoklu Ekstre ..."));
    EXPECT_EQ(w->Rapcombo->currentText(), QStringLiteral("Stoklu Cari Hesap Ekstresi"));
    w->EKodbas->setFocus();
    pressKey(Qt::Key_F10);
    EXPECT_EQ(w->LSirano->text(), QStringLiteral("1"));
    EXPECT_EQ(w->LUnvan->text(), QStringLiteral("Işık Tekstil"));
    w->Tarbas->setDate(kGun);
    w->Tarbit->setDate(kGun);
    QTabBar* bar = w->Sayfalar->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(w->Sayfalar->currentIndex(), 1);
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Hareketler (7 Kayıt)"));
    const QAbstractItemModel* g = w->RxRapor->model();
    EXPECT_EQ(g->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Ürün"));
    EXPECT_FALSE(w->RxRapor->isColumnHidden(8));
    EXPECT_TRUE(w->RxRapor->isColumnHidden(9));
    EXPECT_EQ(g->index(0, 2).data().toString(), QStringLiteral("Devir"));

    // Back to the filter, another period, and the tab builds again.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    w->Tarbas->setDate(QDate(2026, 5, 1));
    w->Tarbit->setDate(QDate(2026, 5, 31));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    // Nothing moves in May, so the opening row stands alone.
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Hareketler (1 Kayıt)"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    w->Tarbas->setDate(kGun);
    w->Tarbit->setDate(kGun);
    w->BSonra->click();
    ASSERT_EQ(w->result().rowCount(), 7);

    // Another window refilling the work table changes neither the print nor the export.
    StokluEkstreDoldur(db(), 2, kGun, kGun);
    bool onizlendi = false;
    driveNextModal([&](QDialog* p) {
        onizlendi = qobject_cast<ormo::report::ReportPreview*>(p) != nullptr;
        p->reject();
    });
    w->Bonizle->click();
    EXPECT_TRUE(onizlendi);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("stoklu.pdf"));
    // Amounts print without their sign, so the running -390 is looked for as "390,00".
    const QString metin = pdfText(w->report().prepare(), pdf);
    // Running: 60, 130, 110, -390, -360, -160, -190; closing 190 owed to us.
    for (const char* beklenen :
         {"STOKLU CARİ HESAP EKSTRESİ", "Işık Tekstil", "Devir", "Kumaş", "130,00", "390,00",
          "360,00", "160,00", "(Cari Hesap Bize Borçlu)", "190,00", "Ormo Değerleme A.Ş."})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen << "\n"
                                                                 << metin.toStdString();

    driveNextModal([&](QDialog* d) {
        auto* D = qobject_cast<TFdosyaaktar*>(d);
        ASSERT_NE(D, nullptr);
        EXPECT_EQ(D->EDosyaadi->text(), QStringLiteral("RCrstekstre"));
        D->EDosyatipi->setCurrentRow(6); // "Dbase 5.0"
        D->BitBtn1->click();
    });
    w->Baktar->click();
    const QString dbf = folder_->programFolder() + QStringLiteral("RCrstekstre.dbf");
    ASSERT_TRUE(QFile::exists(dbf));
    QFile f(dbf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // In a dBASE header the record count begins at byte 4, lowest byte first, so a count below 256
    // can be read from this byte alone.
    EXPECT_EQ(static_cast<unsigned char>(b[4]), 7u); // the seven rows of this build
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

// A report of the account cards with the chooser and the whole filter block.
class TRDenemeCari : public CariRaporPenceresi {
public:
    // Blok is built on the base's filterForm(), which exists by then because a base is constructed
    // before the members. finishFilters() comes last, once the block's fields are in place.
    TRDenemeCari()
        : CariRaporPenceresi(*CariRaporAyarlari(QStringLiteral("TRCarikarttarih"))),
          Blok(filterForm()->parentWidget(), filterForm(), 127) {
        finishFilters();
    }
    CariFiltreBlogu Blok;

protected:
    // The group list is read from the company database, so it is filled on first showing and not
    // while the window is being constructed.
    void firstShown() override { Blok.GruplariAc(Dm->DBK_Ormodb); }
    void clearFilters() override { Blok.Temizle(); }
    // Kosullar fills conditions and parameters in one call, so the two stay matched. Carikod has
    // to remain the first column, because the test reads the codes from column 0.
    QueryParts buildQuery() override {
        QueryParts q;
        q.select = QStringLiteral("SELECT Carikod, Unvan");
        q.from = QStringLiteral("FROM Carikart");
        Blok.Kosullar(q.conditions, q.parameters);
        q.orderBy = QStringLiteral("ORDER BY Carikod");
        return q;
    }
    void pickFor(QWidget* alan) override { Blok.Sec(alan, this); }
};

TEST_P(StockStatement, TheFrameFiltersAccountsAndChoosesItsLayoutInTheCatalogue) {
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    createTables(SirketVeritabaniSemasi(), {"Carigrup"});
    card(3, QStringLiteral("C003"), QStringLiteral("Üçüncü"));
    // Groups 5 and 6 share one text: the chooser is to show it once, with the two accounts that
    // the next statement puts in group 5.
    db().exec(QStringLiteral("INSERT INTO Carigrup (Sirano, Aciklama) VALUES (5, 'Toptan'), (6, "
                             "'Toptan'), (7, 'Perakende')"));
    db().exec(QStringLiteral("UPDATE Carikart SET Carigrup = 5, Crozkod1 = 'X' WHERE Crsirano "
                             "IN (1, 3)"));
    db().exec(QStringLiteral("UPDATE Carikart SET Aktif = 1 WHERE Crsirano = 3"));
    db().exec(QStringLiteral("UPDATE Carikart SET Aktif = 0 WHERE Crsirano <> 3"));
    // The frame's own layout stands alone in its kind, in the place of the shipped one.
    Dm->DBK_Zodozezel.exec(QStringLiteral("DELETE FROM Rapors WHERE Raportip = 136"));
    Dm->DBK_Zodozezel.exec(QStringLiteral("INSERT INTO Rapors (Raporadi, Rapacik, Raportip) "
                                          "VALUES ('Deneme', 'Bakiye Listesi', 136)"));
    // The file bears the Raporadi of the catalogue row above, which is how that row and its layout
    // belong together.
    QFile sablon(folder_->programFolder() + QStringLiteral("Raporlar/Deneme.frf"));
    ASSERT_TRUE(sablon.open(QIODevice::WriteOnly));
    sablon.write("ormo-report 1\npage size=A4 orientation=portrait left=10 top=10 right=10 "
                 "bottom=10\nband kind=detail height=5 dataset=frDbRapor\ntext x=0 y=0 w=50 h=5 "
                 "text=\"[Carikod]\" size=8\n");
    // Closed here so that the buffered text is written out before the window reads the layout.
    sablon.close();
    ScriptedMessages m;
    auto* w = new TRDenemeCari;
    ASSERT_TRUE(showActive(w));
    EXPECT_EQ(w->BSonra->text(), QStringLiteral("İleri"));
    EXPECT_FALSE(w->Rapors->isVisible());
    QStringList gruplar;
    for (int i = 0; i < w->Blok.ECarigrubu->count(); ++i)
        gruplar << w->Blok.ECarigrubu->itemText(i);
    // The entry for all accounts stands first, then the group texts in alphabetical order with
    // their account counts. The cases below choose by this position, where 2 is Toptan.
    EXPECT_EQ(gruplar,
              (QStringList{QStringLiteral("___TÜM KAYITLAR___  (3)"),
                           QStringLiteral("Perakende  (0)"), QStringLiteral("Toptan  (2)")}));
    const auto kodlar = [&] {
        QStringList s;
        for (int r = 0; r < w->result().rowCount(); ++r)
            s << w->result().value(r, 0).toString();
        return s;
    };
    struct Durum {
        std::function<void()> Ayarla;
        QStringList Beklenen;
    };
    // Ayarla sets the filter and Beklenen lists the codes that must remain. ENozkod1 leaves out
    // the accounts whose Crozkod1 is the given code, so X leaves C002; the last case takes the
    // codes from C002 to C003, both ends included.
    const std::vector<Durum> durumlar = {
        {[] {}, {QStringLiteral("C001"), QStringLiteral("C002"), QStringLiteral("C003")}},
        {[&] { w->Blok.ECarigrubu->setCurrentIndex(0); },
         {QStringLiteral("C001"), QStringLiteral("C002"), QStringLiteral("C003")}},
        {[&] { w->Blok.ECarigrubu->setCurrentIndex(2); },
         {QStringLiteral("C001"), QStringLiteral("C003")}},
        {[&] { w->Blok.ECarihesdur->setCurrentIndex(2); }, {QStringLiteral("C003")}},
        {[&] { w->Blok.ENozkod1->setText(QStringLiteral("X")); }, {QStringLiteral("C002")}},
        {[&] {
             w->Blok.EKodbas->setFocus();
             pick(2);
             pressKey(Qt::Key_F10);
             w->Blok.EKodbit->setText(QStringLiteral("C003"));
         },
         {QStringLiteral("C002"), QStringLiteral("C003")}},
    };
    for (const Durum& d : durumlar) {
        // Clears what the case before has set; without it the filters would add up from case to
        // case.
        w->BFilTemizle->click();
        d.Ayarla();
        w->BSonra->click();
        EXPECT_EQ(kodlar(), d.Beklenen);
    }
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Cari Kayıtları (2 Kayıt) "));

    // "Geri" keeps the result; "Önizle" goes through the catalogue window.
    w->BGeri->click();
    EXPECT_EQ(w->Sayfalar->currentIndex(), 0);
    EXPECT_EQ(w->result().rowCount(), 2);
    bool onizlendi = false;
    // The handlers nest because the windows do: the preview opens while Return is still being
    // handled in the chooser, so its handler has to be set inside the first one, before the key is
    // pressed.
    driveNextModal([&](QDialog* d) {
        auto* K = qobject_cast<TFkulrapors*>(d);
        ASSERT_NE(K, nullptr);
        EXPECT_EQ(K->RaporTipi, 136);
        driveNextModal([&](QDialog* p) {
            onizlendi = qobject_cast<ormo::report::ReportPreview*>(p) != nullptr;
            p->reject();
        });
        pressKey(Qt::Key_Return);
    });
    w->Bonizle->click();
    EXPECT_TRUE(onizlendi);
    w->close();
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(StockStatement);

} // namespace
