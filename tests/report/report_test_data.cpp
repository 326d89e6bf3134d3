/*
 * Supplies the report tests with rows, a layout and a way to read printed pages back. The rows and
 * the layout text meet by name: the bracketed fields in the layout are the columns the data set
 * declares. A prepared report is written as a PDF, then pdftotext turns that file into one string
 * per page, so tests compare plain text. The artifact folder is independent of this path.
 */
#include "report_test_data.h"

#include "platform/report/render.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

using namespace ormo::report;

// Rows come account by account, so grouping on Carikod meets each account in one unbroken run. The
// result has 3 * rowsPerAccount rows; 0 gives the columns without rows.
DataSet sampleMovements(int rowsPerAccount) {
    DataSet ds({QStringLiteral("Carikod"), QStringLiteral("Unvan"), QStringLiteral("Tarih"),
                QStringLiteral("Evrakno"), QStringLiteral("Aciklama"), QStringLiteral("Borc"),
                QStringLiteral("Alacak")});
    ds.setKind(QStringLiteral("Tarih"), ColumnKind::Date);
    ds.setKind(QStringLiteral("Borc"), ColumnKind::Number);
    ds.setKind(QStringLiteral("Alacak"), ColumnKind::Number);
    const QStringList codes = {QStringLiteral("120.01.001"), QStringLiteral("120.01.002"),
                               QStringLiteral("320.01.001")};
    const QStringList titles = {QStringLiteral("Özgür Çelik İnşaat Ltd. Şti."),
                                QStringLiteral("Ağaoğlu Gıda San. ve Tic. A.Ş."),
                                QStringLiteral("Işık Kırtasiye Şükrü Güneş")};
    const QStringList texts = {QStringLiteral("Satış Faturası"), QStringLiteral("Tahsilat - Nakit"),
                               QStringLiteral("Çek Girişi"), QStringLiteral("İade Faturası")};
    for (int a = 0; a < codes.size(); ++a)
        for (int i = 0; i < rowsPerAccount; ++i) {
            // Even rows are debits and odd rows credits, so no row has both. The first account
            // starts 1250.5 debit, 600.5 credit, 1450.5 debit.
            const double borc = (i % 2 == 0) ? 1250.5 * (a + 1) + i * 100 : 0;
            const double alacak = (i % 2 == 1) ? 300.25 * (i + 1) : 0;
            // Dates as the database stores them: serial days.
            const double serial = 45292 + a * 10 + i; // from 1 January 2024 on
            // The document number is a * 100 + i + 1 in six digits: the second account's third row
            // is FT000103. Past 100 rows per account the numbers run into the next account's.
            ds.addRow({codes[a], titles[a], serial,
                       QStringLiteral("FT%1").arg(a * 100 + i + 1, 6, 10, QLatin1Char('0')),
                       texts[i % texts.size()], borc, alacak});
        }
    return ds;
}

// The columns fill the 186 mm that A4's 210 leaves between two margins of 12: 1+22, 23+24, 47+79,
// 126+30 and 156+30 end at 186. Captions, detail fields and totals share these x values, so moving
// a column means changing several bands.
QString groupedLayoutText() {
    return QStringLiteral(R"L(ormo-report 1
title text="Cari Hareketler Raporu"
page size=A4 orientation=portrait left=12 top=10 right=12 bottom=10

band kind=title height=22
text name=Sirket x=0 y=0 w=186 h=8 text="[SirketAdi]" size=14 bold=1 align=center
text name=Baslik x=0 y=8 w=186 h=7 text="Cari Hareketler Raporu" size=12 align=center
text x=0 y=15 w=186 h=5 text="[Bastar] - [Bittar] Tarihleri Arası" format="dd.mm.yyyy" size=8 align=center
band kind=page-header height=7
box x=0 y=0 w=186 h=6 line-width=0.2 fill=#dde4ee
text x=1 y=0 w=22 h=6 text="Tarih" bold=1
text x=23 y=0 w=24 h=6 text="Evrak No" bold=1
text x=47 y=0 w=79 h=6 text="Açıklama" bold=1
text x=126 y=0 w=30 h=6 text="Borç" bold=1 align=right
text x=156 y=0 w=30 h=6 text="Alacak" bold=1 align=right

band kind=group-header height=7 group="Carikod"
text x=0 y=1 w=186 h=6 text="[Carikod]  [Unvan]" bold=1 color=#1f3a68

band kind=detail height=5 dataset=frDbRapor
text x=1 y=0 w=22 h=5 text="[Tarih]"
text x=23 y=0 w=24 h=5 text="[Evrakno]"
text x=47 y=0 w=79 h=5 text="[Aciklama]"
text x=126 y=0 w=30 h=5 text="[Borc]" format="#,##0.00;-#,##0.00;" align=right
text x=156 y=0 w=30 h=5 text="[Alacak]" format="#,##0.00;-#,##0.00;" align=right

band kind=group-footer height=7 group="Carikod"
line x1=120 y1=0.5 x2=186 y2=0.5 line-width=0.2
text name=GrupBorc x=126 y=1 w=30 h=5 text="[SUM(Borc)]" format="#,##0.00" bold=1 align=right
text name=GrupAlacak x=156 y=1 w=30 h=5 text="[SUM(Alacak)]" format="#,##0.00" bold=1 align=right
text x=47 y=1 w=79 h=5 text="[Carikod] Toplamı ([COUNT()] Hareket)" italic=1

band kind=summary height=10
line x1=0 y1=1 x2=186 y2=1 line-width=0.4
text name=GenelBorc x=126 y=2 w=30 h=6 text="[SUM(Borc)]" format="#,##0.00" bold=1 align=right
text name=GenelAlacak x=156 y=2 w=30 h=6 text="[SUM(Alacak)]" format="#,##0.00" bold=1 align=right
text x=47 y=2 w=79 h=6 text="Genel Toplam" bold=1

band kind=page-footer height=6
line x1=0 y1=0 x2=186 y2=0 line-width=0.2
text x=0 y=1 w=93 h=5 text="[Kullanici]  [DATE]" size=7
text x=93 y=1 w=93 h=5 text="Sayfa [PAGE] / [PAGES]" size=7 align=right
)L");
}

QStringList pdfPages(const PreparedReport& report, const QString& folder) {
    const QString pdf = QDir(folder).filePath(QStringLiteral("rapor.pdf"));
    writePdf(report, pdf);
    return pdfFilePages(pdf);
}

QStringList pdfFilePages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // EXPECT is used because ASSERT cannot return from a function with a result. A failed start or
    // timeout is recorded and the function goes on.
    EXPECT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // A form feed closes each page, so two pages split into three pieces, the last empty. Just
    // that one is dropped, which keeps a blank last page; no output at all gives an empty list.
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString artifactFolder() {
    QString dir = qEnvironmentVariable("ORMO_ARTIFACT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/ormo-artifacts");
    QDir().mkpath(dir);
    return dir;
}
