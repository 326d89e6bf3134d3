#include "accounts/windows/cari_rapor_penceresi.h"
#include "cheque_windows_fixture.h"
#include "cheques/cek_durum.h"
#include "cheques/senet_durum.h"
#include "cheques/senet_servisi.h"
#include "cheques/windows/trcekayrap.h"
#include "cheques/windows/trcekler.h"
#include "cheques/windows/trcekvadegec.h"
#include "cheques/windows/trsenetler.h"
#include "platform/db/serial_date.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "read_back.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/result_grid.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/data/tdm.h"
#include "shell/ui/cari_secici.h"
#include "support/db/query_plan.h"
#include "support/gui/preview_checks.h"
#include "support/gui/report_window_checks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <mutex>
#include <vector>

namespace {

class ChequeReports : public NoteCompany {
protected:
    void SetUp() override {
        NoteCompany::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
        db().exec(QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                                 "Dovbakiye) VALUES (2, 'C2', 'Alfa Satıcı', 0, 0, 0)"));
    }
    // A cheque as another window left it: its status and what the status holds.
    int cek(const QString& No, int Ctur, int Cdurum, double Tutar, const QDate& Vade, int Cari = 1,
            const QString& Ek = {}) {
        CekKaydi k;
        CekTemizle(k);
        k.Ctur = Ctur;
        k.Ccrsirano = Cari;
        k.Ctutar = Tutar;
        k.Ccekno = No;
        k.Calvertar = QDate(2026, 1, 5);
        k.Cvade = Vade;
        k.Cbnsirano = Ctur == 1 ? 1 : 0;
        CekServisi(db()).CekKaydet(1, k);
        db().exec(QStringLiteral("UPDATE Cek SET Cdurum = %1%2 WHERE Csirano = %3")
                      .arg(Cdurum)
                      .arg(Ek.isEmpty() ? QString() : QStringLiteral(", ") + Ek)
                      .arg(k.Csirano));
        return k.Csirano;
    }
    void senet(const QString& No, int Stur, int Sdurum, double Tutar, int Cari = 1) {
        SenetKaydi k;
        SenetTemizle(k);
        SenetServisi s(db());
        s.SenetTipYukle(k, Stur);
        k.Scrsirano = Cari;
        k.Ssenetno = No;
        k.Stutar = Tutar;
        k.Salvertar = QDate(2026, 1, 5);
        k.Svade = QDate(2026, 3, 1);
        s.SenetKaydet(1, k);
        db().exec(QStringLiteral("UPDATE Senet SET Sdurum = %1 WHERE Ssirano = %2")
                      .arg(Sdurum)
                      .arg(k.Ssirano));
    }
    static QStringList sutun(const ormo::reporting::ReportWindow& w, const char* Ad) {
        const ormo::report::DataSet& d = w.result();
        const int c = d.columnIndex(QLatin1String(Ad));
        QStringList s;
        for (int r = 0; r < d.rowCount(); ++r)
            s << d.value(r, c).toString();
        return s;
    }
    // The report built, its first page read off the window's thread where it is.
    static void rapor(ormo::reporting::ReportWindow& w) {
        w.Sayfalar->setCurrentIndex(0);
        w.BSonra->click();
        EXPECT_TRUE(builtReport(w));
    }
    // The month of row Satir chosen in the month grid, its cheques listed once read.
    static void aySec(TRCekayrap& w, int Satir) {
        w.RxRapor->setCurrentIndex(w.RxRapor->model()->index(Satir, 0));
        EXPECT_TRUE(builtReport(w));
    }
    // The cheque numbers the month's grid lists, in its order.
    static QStringList ayCekleri(const TRCekayrap& w) {
        const auto* m = qobject_cast<const ormo::reporting::ResultGridModel*>(w.DbCekler->model());
        if (!m)
            return {};
        const int sutunu = static_cast<int>(m->fieldNames().indexOf(QRegularExpression(
            QStringLiteral("^Ccekno$"), QRegularExpression::CaseInsensitiveOption)));
        QStringList numaralar;
        for (int r = 0; sutunu >= 0 && r < m->rowCount(); ++r)
            numaralar << m->index(r, sutunu).data(Qt::EditRole).toString();
        return numaralar;
    }
    // "Aktar" into a file of the type in row Tip of the list, read back.
    static QJsonArray aktar(ormo::reporting::ReportWindow& w, const QString& Ad, int Tip) {
        QTemporaryDir dir;
        QString dosya;
        driveNextModal([&](QDialog* d) {
            auto* a = qobject_cast<TFdosyaaktar*>(d);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->EDosyaadi->text(), Ad);
            a->EDizinadi->setText(dir.path());
            a->EDosyatipi->setCurrentRow(Tip);
            dosya = a->HedefDosya();
            QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
        });
        w.BaktarClick();
        return readBackTables(dosya);
    }
};

} // namespace

TEST_P(ChequeReports, TheChequeReportFiltersByTheStatusesSidesBankAndEndorsee) {
    ScriptedMessages m;
    const QDate bugun = QDate::currentDate();
    cek(QStringLiteral("A-BEK"), 2, 0, 1000, bugun.addDays(10));
    cek(QStringLiteral("B-BNK"), 2, 3, 3000, bugun.addDays(30), 1, QStringLiteral("Ctahhesap = 1"));
    cek(QStringLiteral("C-HSP"), 2, 4, 500, bugun.addDays(5), 1, QStringLiteral("Ctahhesap = 1"));
    cek(QStringLiteral("D-ODN"), 1, 1, 700, bugun.addDays(3), 2);
    cek(QStringLiteral("E-CIR"), 2, 2, 200, bugun.addDays(7), 1, QStringLiteral("Ccirocari = 2"));
    auto* w = new TRCekler;
    ASSERT_TRUE(showActive(w));
    EXPECT_TRUE(w->GBanka->isHidden());
    const struct {
        std::function<void()> ayarla;
        QStringList beklenen;
    } durumlar[] = {
        {[] {}, {"A-BEK", "B-BNK", "C-HSP", "D-ODN", "E-CIR"}},
        {[&] { w->RAlDurum->setCurrentIndex(10); }, {"A-BEK", "B-BNK"}},
        {[&] { w->RVerDurum->setCurrentIndex(2); }, {"A-BEK", "B-BNK", "D-ODN"}},
        {[&] {
             w->HAlinanlar->setChecked(false);
             w->HVerilenler->setChecked(false);
         },
         {}},
        {[&] {
             w->HAlinanlar->setChecked(true);
             w->HVerilenler->setChecked(true);
             w->RAlDurum->setCurrentIndex(5);
             EXPECT_FALSE(w->GBanka->isHidden());
             w->EBanka->setCurrentIndex(1);
         },
         {"C-HSP"}},
        // Another status hides the bank and drops its condition.
        {[&] {
             w->RAlDurum->setCurrentIndex(1);
             EXPECT_TRUE(w->GBanka->isHidden());
         },
         {"A-BEK"}},
        {[&] {
             w->RAlDurum->setCurrentIndex(0);
             yaz(w->ECirocari, QStringLiteral("C2"));
         },
         {"E-CIR"}},
    };
    for (const auto& d : durumlar) {
        d.ayarla();
        rapor(*w);
        QStringList bulunan = sutun(*w, "Ccekno");
        bulunan.sort();
        EXPECT_EQ(bulunan, d.beklenen);
        EXPECT_EQ(w->Gridgrup->title(),
                  QStringLiteral(" Çekler (%1 Kayıt) ").arg(d.beklenen.size()));
    }
    EXPECT_EQ(w->LCirocariunv->text(), QStringLiteral("Alfa Satıcı"));
    // An endorsee typed that no account has is refused.
    yaz(w->ECirocari, QStringLiteral("YOK"));
    m.expect(QStringLiteral("Tanımsız Cari Hesap !.."));
    rapor(*w);
    EXPECT_EQ(w->Sayfalar->currentIndex(), 0);
    EXPECT_TRUE(m.allAnswered());

    // 1,000 due in 10 days and 3,000 in 30: on average in 25 days; nothing chosen, no date.
    w->ECirocari->clear();
    w->RAlDurum->setCurrentIndex(10);
    EXPECT_EQ(w->OrtalamaVade().toDateTime().date(), bugun.addDays(25));
    w->HAlinanlar->setChecked(false);
    w->HVerilenler->setChecked(false);
    EXPECT_EQ(w->OrtalamaVade(), QVariant(QString()));
    w->close();
}

TEST_P(ChequeReports, TheChequeReportPrintsAndExportsItsRows) {
    cek(QStringLiteral("Y-100"), 2, 0, 1234.5, QDate(2026, 4, 1));
    auto* w = new TRCekler;
    ASSERT_TRUE(showActive(w));
    rapor(*w);
    const QString pdf = previewedReportText(*w);
    for (const char* t : {"ÇEK RAPORU", "Y-100", "1.234,50", "Müşteri"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << "\n" << pdf.toStdString();
    // Excel, text and dBase, each read back with the row.
    for (const int tip : {0, 5, 6}) {
        SCOPED_TRACE(tip);
        const QJsonArray tablolar = aktar(*w, QStringLiteral("RCekler"), tip);
        ASSERT_FALSE(tablolar.isEmpty());
        const QString metin = QString::fromUtf8(QJsonDocument(tablolar).toJson());
        EXPECT_TRUE(metin.contains(QStringLiteral("Y-100"))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("1234.5")) ||
                    metin.contains(QStringLiteral("1234,5")))
            << metin.mid(metin.indexOf(QStringLiteral("Y-100")) - 400, 800).toStdString();
    }
    // The layout's variables, printed from the report's page while the filter page is out of
    // sight: the bank chosen for a collection, the endorsee, and the average due date of what
    // the bank's condition too chooses.
    cek(QStringLiteral("Y-200"), 2, 3, 100, QDate(2026, 5, 1), 1,
        QStringLiteral("Ctahhesap = 1, Ccirocari = 1"));
    db().exec(QStringLiteral("INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi, Hesapno, Sube, "
                             "Dovcins, Kesilencek) VALUES (2, 'ZRT', 'Ziraat', '222', 'Merkez', 0, "
                             "0)"));
    cek(QStringLiteral("Y-300"), 2, 3, 900, QDate(2026, 7, 1), 1,
        QStringLiteral("Ctahhesap = 2, Ccirocari = 1"));
    w->Sayfalar->setCurrentIndex(0);
    w->RAlDurum->setCurrentIndex(4);
    w->EBanka->setCurrentIndex(1);
    yaz(w->ECirocari, QStringLiteral("C1"));
    rapor(*w);
    const QString baslik = previewedReportText(*w);
    for (const char* t : {"AKB C1 Müşteri", "Ortalama Vade : 01.05.2026", "Y-200"})
        EXPECT_TRUE(baslik.contains(QString::fromUtf8(t))) << t << "\n" << baslik.toStdString();
    w->close();
}

TEST_P(ChequeReports, TheNoteReportChoosesStatusesOfBothSidesAndSortsByTitle) {
    senet(QStringLiteral("N-BEK"), 2, 0, 100);
    senet(QStringLiteral("N-BNK"), 2, 3, 200, 2);
    senet(QStringLiteral("N-ODN"), 1, 1, 300);
    senet(QStringLiteral("N-KRS"), 2, 8, 400);
    senet(QStringLiteral("N-TEM"), 2, 7, 500);
    auto* w = new TRSenetler;
    ASSERT_TRUE(showActive(w));
    // Received waiting or at the bank, with the given ones paid.
    w->RAlDurum->setCurrentIndex(9);
    w->RVerDurum->setCurrentIndex(2);
    rapor(*w);
    QStringList bulunan = sutun(*w, "Ssenetno");
    bulunan.sort();
    EXPECT_EQ(bulunan, (QStringList{"N-BEK", "N-BNK", "N-ODN"}));
    // "Karşılıksız" is the bounced status, not the guarantee one before it.
    w->RVerDurum->setCurrentIndex(0);
    w->RAlDurum->setCurrentIndex(8);
    rapor(*w);
    EXPECT_EQ(sutun(*w, "Ssenetno"), QStringList{"N-KRS"});
    w->RAlDurum->setCurrentIndex(0);
    w->RSiralama->findChildren<QRadioButton*>().at(1)->setChecked(true);
    rapor(*w);
    EXPECT_EQ(sutun(*w, "Ssenetno").first(), QStringLiteral("N-BNK")); // "Alfa Satıcı" first
    EXPECT_EQ(w->Gridgrup->title(), QStringLiteral(" Senetler (5 Kayıt) "));
    const QString pdf = previewedReportText(*w);
    EXPECT_TRUE(pdf.contains(QStringLiteral("SENET RAPORU"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("N-KRS"))) << pdf.toStdString();
    const QJsonArray tablolar = aktar(*w, QStringLiteral("RSenler"), 0);
    EXPECT_TRUE(
        QString::fromUtf8(QJsonDocument(tablolar).toJson()).contains(QStringLiteral("N-TEM")));
    w->close();
}

TEST_P(ChequeReports, AMonthKeepsItsTotalWhateverTheAccountConditionsLeaveOutOfItsGrid) {
    cek(QStringLiteral("M1"), 2, 0, 1000, QDate(2026, 3, 10));
    cek(QStringLiteral("M2"), 2, 0, 500, QDate(2026, 3, 20));
    cek(QStringLiteral("N1"), 2, 0, 250, QDate(2026, 4, 5), 2);
    auto* w = new TRCekayrap;
    ASSERT_TRUE(showActive(w));
    rapor(*w);
    EXPECT_EQ(sutun(*w, "Ayno"), (QStringList{"3", "4"}));
    EXPECT_EQ(sutun(*w, "ToplaCtutar"), (QStringList{"1500", "250"}));
    EXPECT_EQ(w->GCekler->title(), QStringLiteral(" Çekler (2 Kayıt) "));
    // Only account C2: March keeps its total, its grid is empty.
    yaz(w->Filtre->EKodbas, QStringLiteral("C2"));
    rapor(*w);
    EXPECT_EQ(sutun(*w, "ToplaCtutar"), (QStringList{"1500", "250"}));
    EXPECT_EQ(w->GCekler->title(), QStringLiteral(" Çekler (0 Kayıt) "));
    aySec(*w, 1);
    EXPECT_EQ(w->GCekler->title(), QStringLiteral(" Çekler (1 Kayıt) "));
    const QString pdf = previewedReportText(*w);
    EXPECT_TRUE(pdf.contains(QStringLiteral("AY AY ÇEK RAPORU"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("N1"))) << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("M1"))) << pdf.toStdString();
    w->close();
}

// A month's grid holds the cheques due from its first day to its last, those of the days
// around it in their own months.
TEST_P(ChequeReports, AMonthsGridHoldsTheChequesDueFromItsFirstDayToItsLast) {
    cek(QStringLiteral("O31"), 2, 0, 100, QDate(2026, 1, 31));
    cek(QStringLiteral("S01"), 2, 0, 200, QDate(2026, 2, 1));
    cek(QStringLiteral("S28"), 1, 0, 300, QDate(2026, 2, 28));
    cek(QStringLiteral("M01"), 2, 0, 400, QDate(2026, 3, 1));
    auto* w = new TRCekayrap;
    ASSERT_TRUE(showActive(w));
    rapor(*w);
    EXPECT_EQ(sutun(*w, "Ayno"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(sutun(*w, "ToplaCtutar"), (QStringList{"100", "500", "400"}));
    const struct {
        int ay;
        QStringList cekler;
    } aylar[] = {{0, {"O31"}}, {1, {"S01", "S28"}}, {2, {"M01"}}};
    for (const auto& a : aylar) {
        aySec(*w, a.ay);
        EXPECT_EQ(ayCekleri(*w), a.cekler) << "month row " << a.ay;
    }
    w->close();
}

// The month's cheques are counted and read off the window's thread: the month grid's keys go
// on while they are read, and a month passed over lists nothing of its own.
TEST_P(ChequeReports, AMonthsChequesAreReadWhileTheMonthGridAnswersItsKeys) {
    cek(QStringLiteral("O10"), 2, 0, 100, QDate(2026, 1, 10));
    cek(QStringLiteral("S10"), 2, 0, 200, QDate(2026, 2, 10));
    cek(QStringLiteral("M10"), 2, 0, 300, QDate(2026, 3, 10));
    cek(QStringLiteral("M20"), 2, 0, 400, QDate(2026, 3, 20));
    auto* w = new TRCekayrap;
    ASSERT_TRUE(showActive(w));
    rapor(*w);
    ASSERT_EQ(ayCekleri(*w), QStringList{"O10"});
    w->RxRapor->setFocus();
    pressKey(Qt::Key_Down);
    EXPECT_TRUE(w->listingFurther());
    EXPECT_EQ(w->GCekler->title(), QStringLiteral(" Çekler hazırlanıyor... "));
    EXPECT_EQ(w->DbCekler->model()->rowCount(), 0); // no cheque of the month before stays
    pressKey(Qt::Key_Down);
    EXPECT_EQ(w->RxRapor->currentIndex().row(), 2);
    EXPECT_TRUE(builtReport(*w));
    EXPECT_EQ(ayCekleri(*w), (QStringList{"M10", "M20"}));
    EXPECT_EQ(w->GCekler->title(), QStringLiteral(" Çekler (2 Kayıt) "));
    w->close();
}

// Over a period of entry dates each report names its grid's fields from a row found over the
// index of that date, on either engine: the server, left to choose, read a type's documents in
// their keys' order up to the period's first. The rows are those of the period.
TEST_P(ChequeReports, AReportOverAPeriodNamesItsFieldsFromARowFoundOverTheEntryDatesIndex) {
    for (int i = 0; i < 6; ++i)
        cek(QStringLiteral("P-%1").arg(i), 2, 0, 10 + i, QDate(2026, 3, 1 + i));
    for (int i = 0; i < 4; ++i)
        senet(QStringLiteral("PS-%1").arg(i), 2, 0, 5 + i);
    // Every other document entered before the period.
    const QVariantMap once{{QStringLiteral("Once"), ormo::db::toSerial(QDate(2025, 11, 3))}};
    db().exec(QStringLiteral("UPDATE Cek SET Calvertar = :Once WHERE Csirano % 2 = 0"), once);
    db().exec(QStringLiteral("UPDATE Senet SET Salvertar = :Once WHERE Ssirano % 2 = 0"), once);
    auto* cekler = new TRCekler;
    auto* senetler = new TRSenetler;
    const struct {
        CekSenetRaporu* w;
        const char* Secim;
        const char* Dizin;
        int Satir;
    } cases[] = {{cekler, "SELECT Cek.*", "Cek_CalvertarCsirano", 3},
                 {senetler, "SELECT Senet.*", "Senet_SalvertarSsirano", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dizin);
        ASSERT_TRUE(showActive(c.w));
        c.w->Tarbas->setDate(QDate(2026, 1, 1));
        c.w->Tarbit->setDate(QDate(2026, 1, 31));
        std::vector<std::pair<QString, QVariantMap>> biri;
        std::mutex kilit; // the first page is read off the window's thread
        db().setStatementWatch([&](const QString& sql, const QVariantMap& values) {
            if (sql.startsWith(QLatin1String(c.Secim)) && sql.endsWith(QLatin1String(" LIMIT 1"))) {
                const std::lock_guard<std::mutex> tut(kilit);
                biri.emplace_back(sql, values);
            }
        });
        rapor(*c.w);
        db().setStatementWatch({});
        EXPECT_EQ(c.w->result().rowCount(), c.Satir);
        ASSERT_FALSE(biri.empty());
        for (const auto& [sql, values] : biri) {
            const QueryPlan plan = explainStatement(db(), sql, values);
            EXPECT_TRUE(plan.text.contains(QLatin1String(c.Dizin))) << plan.text.toStdString();
        }
    }
    cekler->close();
    senetler->close();
}

// Over a period the due-date and the key orders list the period's documents alone, each in its
// order, from the period's least value on: the documents taken before the period are numbered
// and due before it, one of the period's falls due before all of them and one has no due date
// (it leads the order), and one taken before the period falls due last. Printing and export
// read the same rows.
TEST_P(ChequeReports, TheDueDateAndKeyOrdersOverAPeriodListThePeriodsDocumentsInOrder) {
    for (int i = 0; i < 8; ++i) {
        cek(QStringLiteral("V-%1").arg(i), 2, 0, 10 + i, QDate(2026, 2, 1).addDays(7 - i));
        senet(QStringLiteral("VS-%1").arg(i), 2, 0, 5 + i);
    }
    const QDate once(2025, 11, 3);
    const struct {
        const char* Tablo;
        const char* Harf;
    } tablolar[] = {{"Cek", "C"}, {"Senet", "S"}};
    for (const auto& t : tablolar) {
        const QString T = QLatin1String(t.Tablo), H = QLatin1String(t.Harf);
        const QString guncelle =
            QStringLiteral("UPDATE %1 SET %2alvertar = :Tarih, %2vade = :Vade WHERE %2sirano = :No")
                .arg(T, H);
        const auto yaz = [&](int No, const QDate& Alis, const QVariant& Vade) {
            db().exec(guncelle, {{QStringLiteral("Tarih"), ormo::db::toSerial(Alis)},
                                 {QStringLiteral("Vade"), Vade},
                                 {QStringLiteral("No"), No}});
        };
        for (int no = 1; no <= 4; ++no)
            yaz(no, once, ormo::db::toSerial(once.addDays(20 + no)));
        yaz(2, once, ormo::db::toSerial(QDate(2026, 6, 1)));
        yaz(6, QDate(2026, 1, 10), ormo::db::toSerial(QDate(2025, 10, 1)));
        yaz(7, QDate(2026, 1, 12), QVariant());
    }
    auto* cekler = new TRCekler;
    auto* senetler = new TRSenetler;
    for (CekSenetRaporu* w :
         {static_cast<CekSenetRaporu*>(cekler), static_cast<CekSenetRaporu*>(senetler)}) {
        const bool cekli = w == cekler;
        const QString T = QLatin1String(cekli ? "Cek" : "Senet");
        const QString H = QLatin1String(cekli ? "C" : "S");
        ASSERT_TRUE(showActive(w));
        w->Tarbas->setDate(QDate(2026, 1, 1));
        w->Tarbit->setDate(QDate(2026, 1, 31));
        const QList<QRadioButton*> siralar = w->RSiralama->findChildren<QRadioButton*>();
        ASSERT_EQ(siralar.size(), 5);
        for (const int secim : {3, 4}) {
            SCOPED_TRACE(QString(T + QStringLiteral(" sıra %1").arg(secim)).toStdString());
            ormo::db::Query q(
                db(), QStringLiteral("SELECT %2sirano FROM %1 WHERE %2alvertar >= :Bas "
                                     "AND %2alvertar < :Bit ORDER BY %3%2sirano")
                          .arg(T, H, secim == 3 ? H + QStringLiteral("vade, ") : QString()));
            q.bind(QStringLiteral("Bas"), ormo::db::toSerial(QDate(2026, 1, 1)));
            q.bind(QStringLiteral("Bit"), ormo::db::toSerial(QDate(2026, 2, 1)));
            QStringList beklenen;
            for (q.open(); !q.eof(); q.next())
                beklenen << q.value(0).toString();
            ASSERT_EQ(beklenen.size(), 4);
            siralar[secim]->setChecked(true);
            rapor(*w);
            EXPECT_EQ(sutun(*w, cekli ? "Csirano" : "Ssirano"), beklenen);
            EXPECT_EQ(w->everyRow().rowCount(), 4) << "as printing and export read it";
        }
    }
    cekler->close();
    senetler->close();
}

// F10 fills the account codes and the endorsee from the picker; "Filitre Temizle" empties the
// account, the dates, the special code, the staff and (cheque report) the endorsee and the currency
// box, ticks both sides and sets each window's sort; the statuses stay, and so do the cheque
// report's numbers, owner and bank.
TEST_P(ChequeReports, ClearingTheFilterKeepsTheStatusesNumbersOwnerAndBank) {
    CariSeciciKur(CariSecici([](QWidget*, const CariSecimIstegi&) {
        return CariSecimSonucu{true, 2, QStringLiteral("C2"), QStringLiteral("Alfa Satıcı")};
    }));
    struct Birak {
        ~Birak() { CariSeciciKur(nullptr); }
    } birak;
    auto* cekler = new TRCekler;
    auto* senetler = new TRSenetler;
    auto* aylar = new TRCekayrap;
    const struct {
        CekSenetRaporu* w;
        int Siralama;
    } pencereler[] = {{cekler, 0}, {senetler, 0}, {aylar, 3}};
    for (const auto& p : pencereler) {
        CekSenetRaporu& w = *p.w;
        ASSERT_TRUE(showActive(&w));
        w.RSiralama->findChildren<QRadioButton*>().at(1)->setChecked(true);
        // F10 on the start code takes the picked account's code.
        w.Filtre->EKodbas->setFocus();
        pressKey(Qt::Key_F10);
        EXPECT_EQ(w.Filtre->EKodbas->text(), QStringLiteral("C2"));
        yaz(w.EOzkod, QStringLiteral("OZ"));
        w.Tarbas->setDate(QDate(2026, 1, 1));
        w.EVadebit->setDate(QDate(2026, 12, 31));
        w.HVerilenler->setChecked(false);
        w.RAlDurum->setCurrentIndex(4);
        if (&w == cekler) {
            w.RAlDurum->setCurrentIndex(5);
            cekler->EBanka->setCurrentIndex(1);
            cekler->ECirocari->setFocus();
            pressKey(Qt::Key_F10);
            EXPECT_EQ(cekler->ECirocari->text(), QStringLiteral("C2"));
            EXPECT_EQ(cekler->LCirocariunv->text(), QStringLiteral("Alfa Satıcı"));
            cekler->CDovizli->setChecked(true);
            for (QLineEdit* e :
                 {cekler->EBelgebas, cekler->EBelgebit, cekler->ECekbas, cekler->ECekbit})
                yaz(e, QStringLiteral("7"));
            yaz(cekler->EAsilsahip, QStringLiteral("Sahip"));
        }
        const int alinan = w.RAlDurum->currentIndex();
        w.BFilTemizle->click();
        SCOPED_TRACE(w.windowTitle().toStdString());
        EXPECT_TRUE(w.Filtre->EKodbas->text().isEmpty());
        EXPECT_TRUE(w.EOzkod->text().isEmpty());
        EXPECT_FALSE(w.Tarbas->date().isValid());
        EXPECT_FALSE(w.EVadebit->date().isValid());
        EXPECT_TRUE(w.HAlinanlar->isChecked());
        EXPECT_TRUE(w.HVerilenler->isChecked());
        EXPECT_TRUE(w.RSiralama->findChildren<QRadioButton*>().at(p.Siralama)->isChecked());
        EXPECT_EQ(w.RAlDurum->currentIndex(), alinan);
    }
    EXPECT_TRUE(cekler->ECirocari->text().isEmpty());
    EXPECT_FALSE(cekler->CDovizli->isChecked());
    EXPECT_EQ(cekler->EBanka->currentIndex(), 1);
    EXPECT_FALSE(cekler->GBanka->isHidden());
    for (QLineEdit* e : {cekler->EBelgebas, cekler->EBelgebit, cekler->ECekbas, cekler->ECekbit})
        EXPECT_EQ(e->text(), QStringLiteral("7"));
    EXPECT_EQ(cekler->EAsilsahip->text(), QStringLiteral("Sahip"));
    for (QWidget* w : std::initializer_list<QWidget*>{cekler, senetler, aylar})
        w->close();
}

// Every report standing open over its rows, another user, giving up at once on a lock, saves
// cheques and notes and moves them; the reports built again show them, and the bank's totals
// equal what stands at the bank.
TEST_P(ChequeReports, OpenReportsHoldNoLockWhileAnotherUserSavesAndMovesCheques) {
    const QDate bugun = QDate::currentDate();
    for (int i = 0; i < 3; ++i)
        cek(QStringLiteral("R-%1").arg(i), 2, 0, 100, bugun.addDays(i - 1));
    senet(QStringLiteral("RS-1"), 2, 0, 50);
    auto* cekler = new TRCekler;
    auto* senetler = new TRSenetler;
    auto* aylar = new TRCekayrap;
    TRCekvadegec vade;
    for (QWidget* w : std::initializer_list<QWidget*>{cekler, senetler, aylar, &vade})
        ASSERT_TRUE(showActive(w));
    for (ormo::reporting::ReportWindow* w :
         std::initializer_list<ormo::reporting::ReportWindow*>{cekler, senetler, aylar}) {
        rapor(*w);
        EXPECT_GT(w->result().rowCount(), 0);
    }
    EXPECT_EQ(vade.rows().rowCount(), 2);

    auto diger = company_->connectImpatient(QStringLiteral("diger"));
    // Handed to bank 1 for collection today.
    const auto bankaya = [&](int Belgesira) {
        DurumIstegi d;
        d.Belgesira = Belgesira;
        d.Yeni = 3;
        d.Hesap = 1;
        d.Tarih = bugun;
        return d;
    };
    for (int i = 0; i < 3; ++i) {
        CekKaydi k;
        CekTemizle(k);
        k.Ctur = 2;
        k.Ccrsirano = 1;
        k.Ctutar = 1000;
        k.Ccekno = QStringLiteral("D-%1").arg(i);
        k.Calvertar = bugun;
        k.Cvade = bugun;
        CekServisi(*diger).CekKaydet(1, k);
        CekDurumDegistir(*diger, bankaya(k.Csirano));
    }
    SenetKaydi n;
    SenetTemizle(n);
    SenetServisi ss(*diger);
    ss.SenetTipYukle(n, 2);
    n.Scrsirano = 1;
    n.Ssenetno = QStringLiteral("DS-1");
    n.Stutar = 400;
    n.Salvertar = n.Svade = bugun;
    ss.SenetKaydet(1, n);
    SenetDurumDegistir(*diger, bankaya(n.Ssirano));

    rapor(*cekler);
    EXPECT_EQ(cekler->result().rowCount(), 6);
    rapor(*senetler);
    EXPECT_EQ(senetler->result().rowCount(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tahsilcek FROM Bankalar WHERE Sirano = 1")).toDouble(),
              3000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Tahsilsen FROM Bankalar WHERE Sirano = 1")).toDouble(),
              400);
    for (QWidget* w : std::initializer_list<QWidget*>{cekler, senetler, aylar})
        w->close();
}

ORMO_COMPANY_BACKENDS(ChequeReports);
