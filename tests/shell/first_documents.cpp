/*
 * Prepares invoice headers and captures report previews for tests that work with first documents.
 * The header starts cleared, takes its defaults from the invoice type's row and then gets account,
 * warehouse, dates, key and user; the preview helper turns a modal window into searchable PDF
 * text.
 */
#include "first_documents.h"

#include "invoicing/fatura_tipleri.h"
#include "platform/db/query.h"
#include "platform/report/page_view.h"
#include "platform/report/preview.h"
#include "shell/core/process_values.h"
#include "shell/util/counters_keys_barcodes.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"

#include <QDateTime>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

FaturaBilgi yeniFaturaBasligi(ormo::db::Connection& c, int Tur, int Crsirano) {
    FaturaBilgi f;
    FaturaTemizle(f);
    ormo::db::Query k(c);
    FaturaTipleriniAc(k);
    // Tur must be among the types FaturaTipleriniAc lists; otherwise the loop stops at the end and
    // FaturaTipYukle has no row to load from.
    while (!k.eof() && k.asInt(QStringLiteral("Fattip")) != Tur)
        k.next();
    FaturaTipYukle(k, f);
    f.Crsirano = Crsirano;
    f.Okunan.Crsirano = Crsirano;
    f.Fdepo = 1;
    f.Okunan.Fdepo = 1;
    f.Ftarih = QDateTime(QDate::currentDate(), QTime(0, 0));
    f.Fvade = f.Ftarih;
    f.Keyvalue = KeyvalueUret();
    f.Acan = Kullanici;
    f.Actarih = QDate::currentDate();
    return f;
}

QString onizlemeMetni(const std::function<void()>& open, const QString& pdf) {
    QString text;
    // Registered before open() runs, because a modal preview blocks open() until this handler
    // closes it.
    driveNextModal([&](QDialog* d) {
        auto* p = qobject_cast<ormo::report::ReportPreview*>(d);
        ASSERT_NE(p, nullptr) << d->metaObject()->className();
        // Printing waits for the layout, and the printer needs its PDF target before print().
        EXPECT_TRUE(QTest::qWaitFor([p] { return p->laidOut(); }));
        p->printer()->setOutputFormat(QPrinter::PdfFormat);
        p->printer()->setOutputFileName(pdf);
        p->findChild<ormo::report::PageView*>()->print();
        text = pdfFileText(pdf);
        p->reject();
    });
    open();
    return text;
}
