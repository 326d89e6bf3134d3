/*
 * Builds the database a cash report test starts from, adds rows to it and turns a report window's
 * output into text a test can search. The insert helpers write plain SQL into the tables SetUp
 * creates and take their keys from one shared counter. The output helpers work through the
 * window's own buttons and then read the file back, a PDF or the parts of an xlsx. Both arm
 * driveNextModal before the click, because the dialog opens while the click is still being
 * handled.
 */
#include "cash_reports_fixture.h"

#include "platform/db/table_def.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/report_window.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "workdb/work_tables.h"
#include "zip_entries.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

void CashReportsTest::SetUp() {
    CompanyTest::SetUp();
    // In GoogleTest a skip or fatal failure leaves just the function it occurs in, so without this
    // check the setup would carry on without a company.
    if (IsSkipped() || HasFatalFailure())
        return;
    createTables(SirketVeritabaniSemasi(),
                 {"Kasa", "Kasahar", "Kasahtip", "Bankalar", "Bankahar", "Bhartip", "Genelgid",
                  "Genelgel", "Gidertur", "Gelirtur", "Carikart", "Dovizler", "Parahesabi"});
    db().attachWork(company_->workLocation());
    ormo::db::Schema calisma;
    DegerlemeKasaCekCalismaTablolariTanimla(calisma);
    createTables(calisma, {"Kasaharrap", "Bankaharrap"}, true);
    // The codes have to stay K plus the box number, since hareket derives Kasakod that way.
    db().exec(QStringLiteral("INSERT INTO Kasa (Sirano, Kasakod, Kasaadi, Dovsira) VALUES "
                             "(1, 'K1', 'Merkez', 0), (2, 'K2', 'Şube', 0)"));
    logIn(QStringLiteral("Kasa"), QString(20, u'1'));
    SunulanRaporlariKur(Dm->DBK_Zodozezel, folder_->programFolder());
    SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
}

// The sign of tutar fills three columns: -40 gives Islem 2, Giren 0 and Cikan 40, so neither
// amount is stored negative. Zero takes the outgoing side. The box is not looked up, so a test can
// name one that Kasa does not hold. The returned Sirano lets the caller change the row afterwards.
int CashReportsTest::hareket(int kasa, const QDate& tarih, int tur, double tutar, int kodno,
                             const QString& belgeno) {
    // Accounts and bank movements draw from this counter too: after two calls of banka, the next
    // movement is number 3.
    const int no = sonraki_++;
    db().exec(
        QStringLiteral("INSERT INTO Kasahar (Sirano, Kasasira, Kasakod, Belgeno, Tarih, Saat, "
                       "Islem, Tur, Aciklama, Giren, Cikan, Kodno, Digerkasa, Dovmik) VALUES "
                       "(:No, :Kasa, :Kod, :Belge, :Tarih, '10:00', :Islem, :Tur, :Ack, "
                       ":Giren, :Cikan, :Kodno, 0, 0)"),
        {{QStringLiteral("No"), no},
         {QStringLiteral("Kasa"), kasa},
         {QStringLiteral("Kod"), QStringLiteral("K%1").arg(kasa)},
         {QStringLiteral("Belge"), belgeno.isEmpty() ? QStringLiteral("B%1").arg(no) : belgeno},
         {QStringLiteral("Tarih"), tarih},
         {QStringLiteral("Islem"), tutar > 0 ? 1 : 2},
         {QStringLiteral("Tur"), tur},
         {QStringLiteral("Ack"), QStringLiteral("Hareket %1").arg(no)},
         {QStringLiteral("Giren"), tutar > 0 ? tutar : 0.0},
         {QStringLiteral("Cikan"), tutar > 0 ? 0.0 : -tutar},
         {QStringLiteral("Kodno"), kodno}});
    return no;
}

// Returns the number that bankaHareketi takes as hesap or hesap2.
int CashReportsTest::banka(const QString& kod, const QString& ad) {
    const int no = sonraki_++;
    db().exec(
        QStringLiteral("INSERT INTO Bankalar (Sirano, Bankakod, Bankaadi) VALUES (:No, :Kod, "
                       ":Ad)"),
        {{QStringLiteral("No"), no}, {QStringLiteral("Kod"), kod}, {QStringLiteral("Ad"), ad}});
    return no;
}

// The amount is stored as given and not split by sign. Direction lies in calisma: the tests pass 1
// for money counted in Girtop and 2 for money counted in Ciktop, both with a positive miktar.
void CashReportsTest::bankaHareketi(int hesap, int tur, int calisma, double miktar,
                                    const QDate& tarih, int hesap2, int persirano) {
    const int no = sonraki_++;
    db().exec(
        QStringLiteral("INSERT INTO Bankahar (Sirano, Hesap, Hesap2, Tur, Calismatip, Miktar, "
                       "Tarih, Persirano, Aciklama) VALUES (:No, :H, :H2, :Tur, :Cal, :Mik, "
                       ":Tarih, :Per, :Ack)"),
        {{QStringLiteral("No"), no},
         {QStringLiteral("H"), hesap},
         {QStringLiteral("H2"), hesap2},
         {QStringLiteral("Tur"), tur},
         {QStringLiteral("Cal"), calisma},
         {QStringLiteral("Mik"), miktar},
         {QStringLiteral("Tarih"), tarih},
         {QStringLiteral("Per"), persirano},
         {QStringLiteral("Ack"), QStringLiteral("Banka %1").arg(no)}});
}

// The preview is only checked for its type and dismissed; the text comes from a second preparation
// of the same report, written to a folder that lives until the text has been read. The window must
// be a ReportWindow, as the cast is unchecked.
QString CashReportsTest::raporla(QWidget* window) {
    auto* w = static_cast<ormo::reporting::ReportWindow*>(window);
    bool previewed = false;
    driveNextModal([&](QDialog* d) {
        previewed = qobject_cast<ormo::report::ReportPreview*>(d) != nullptr;
        d->reject();
    });
    QTest::mouseClick(w->Bonizle, Qt::LeftButton);
    EXPECT_TRUE(previewed);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rapor.pdf"));
    ormo::report::writePdf(w->report().prepare(), pdf);
    return pdfFileText(pdf);
}

QString CashReportsTest::aktar(QWidget* window) {
    auto* w = static_cast<ormo::reporting::ReportWindow*>(window);
    QTemporaryDir dir;
    // With automatic removal off, the removeRecursively call at the end clears the folder, so a
    // return placed before it would leave the files behind.
    dir.setAutoRemove(false);
    QString file;
    driveNextModal([&](QDialog* d) {
        auto* a = qobject_cast<TFdosyaaktar*>(d);
        // Fatal assertions compile only in functions returning void, which this lambda is; aktar
        // itself returns text and has to use EXPECT.
        ASSERT_TRUE(a);
        // AktarimModu decides which of the two type lists applies. The first row of either has to
        // be the xlsx type, because workbook parts are read below.
        a->EDizinadi->setText(dir.path());
        (a->AktarimModu == 1 ? a->EDosyatipi : a->EDosyatipi2)->setCurrentRow(0);
        if (a->EDosyaadi->text().isEmpty())
            a->EDosyaadi->setText(QStringLiteral("Aktarim"));
        // Taken once folder, type and name are set and while the dialog is still open, so that it
        // names the file the next click writes.
        file = a->HedefDosya();
        QTest::mouseClick(a->BitBtn1, Qt::LeftButton);
    });
    w->BaktarClick();
    const auto entries = zipEntries(file);
    EXPECT_TRUE(entries.contains(QStringLiteral("xl/workbook.xml"))) << file.toStdString();
    // An xlsx keeps cell texts in the shared strings and numbers in the sheet itself, so both
    // parts are joined for a search to find either.
    const QString text =
        QString::fromUtf8(entries.value(QStringLiteral("xl/sharedStrings.xml"))) +
        QString::fromUtf8(entries.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QDir(dir.path()).removeRecursively();
    return text;
}
