/*
 * Tests printing from the invoice list: which invoices each mode selects, what text reaches the
 * page and which messages stop a print. Selection and document values are first checked by direct
 * calls; the other tests use the list's keys and menu items. Those calls block while a modal
 * window is open, so Pencereler answers the windows from a timer. It prints previews to PDF and
 * reads the text back, while direct printing is caught by a printer setup hook. A form must exist
 * before an invoice is printed with F2 or the numbered modes; the proforma needs none.
 */
#include "invoicing/fatura_basim.h"
#include "invoicing/windows/tffatura.h"
#include "list_fixture.h"
#include "platform/db/serial_date.h"
#include "platform/report/designer.h"
#include "platform/report/direct_printer.h"
#include "platform/report/page_view.h"
#include "platform/report/preview.h"
#include "reporting/formlar.h"
#include "reporting/rapor_katalogu.h"
#include "shell/core/process_values.h"
#include "shell/ui/birbilgial.h"
#include "shell/util/amounts_in_words.h"
#include "support/gui/gui_driver.h"
#include "support/gui/preview_checks.h"
#include "support/scripted_messages.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kKullanilamaz = QStringLiteral("Bu Bölüm Bu Sürümde Henüz Kullanılamıyor !..");

// Answers every modal window that comes up while it lives, each once: a preview is printed
// into a PDF whose text is kept, then closed; the range prompt gets the range by keys.
class Pencereler : public QObject {
public:
    explicit Pencereler(QString klasor) : klasor_(std::move(klasor)) {
        expectModalsWhile(this);
        // A modal window runs its own event loop inside the call that opened it, and the timer
        // keeps firing there, so the windows are answered although the test's own code is waiting.
        connect(&zaman_, &QTimer::timeout, this, [this] { bak(); });
        zaman_.start(20);
    }
    QStringList onizlenen; // the texts of the previews, in their order
    QStringList basliklar; // their window titles
    // The two ends of the range, typed as they stand into the prompt; they must be set before the
    // action that opens it.
    QString Basno, Bitno;
    int istemler = 0;
    int tasarimlar = 0;

private:
    // One tick of the timer. A window that is not active yet is left unmarked for a later tick,
    // since keys typed now could miss it; one already handled is passed over while it is closing.
    void bak() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == son_ || !w->isActiveWindow())
            return;
        son_ = w;
        if (auto* p = qobject_cast<ormo::report::ReportPreview*>(w)) {
            // Printing has to wait for the layout, or the PDF could lack pages.
            EXPECT_TRUE(QTest::qWaitFor([p] { return p->laidOut(); }));
            // The count of previews so far numbers the files, onizleme0.pdf, onizleme1.pdf and so
            // on, so none overwrites another.
            const QString pdf = klasor_ + QStringLiteral("/onizleme%1.pdf").arg(onizlenen.size());
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setOutputFileName(pdf);
            p->findChild<ormo::report::PageView*>()->print();
            onizlenen << pdfFileText(pdf);
            basliklar << p->windowTitle();
            // Closing the preview lets the blocked print go on to the next invoice.
            p->reject();
        } else if (auto* b = qobject_cast<TFBirbilgial*>(w)) {
            ++istemler;
            EXPECT_EQ(b->BilgiTuru, 4);
            // Return moves from the first number to the second, and F9 accepts the range.
            typeText(Basno);
            pressKey(Qt::Key_Return);
            typeText(Bitno);
            pressKey(Qt::Key_F9);
        } else if (auto* t = qobject_cast<ormo::report::ReportDesigner*>(w)) {
            ++tasarimlar;
            static_cast<QDialog*>(t)->reject();
        } else {
            // An unknown window fails the test but is still closed if it is a dialog, because
            // otherwise the call that opened it would never return.
            ADD_FAILURE() << "unexpected window " << w->objectName().toStdString();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(-1000);
        }
    }
    QString klasor_;
    QTimer zaman_;
    // A QPointer turns null when its window is destroyed, so a later window created at the same
    // address is not mistaken for the one already handled.
    QPointer<QWidget> son_;
};

// Adds two stock cards, a known company name and helpers that write forms, lines and delivery
// notes straight into the tables.
class InvoicePrint : public InvoiceListTest {
protected:
    void SetUp() override {
        InvoiceListTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (auto [k, kod, adi] :
             {std::tuple{1, "ST-1", "Kaşar Peyniri"}, std::tuple{2, "ST-2", "Zeytinyağı"}})
            ormo::db::insertRow(db(), QStringLiteral("Stokkart"),
                                {{QStringLiteral("Stsirano"), k},
                                 {QStringLiteral("Stokkod"), QString::fromUtf8(kod)},
                                 {QStringLiteral("Stokadi"), QString::fromUtf8(adi)}});
        // The company name outlives the test, so the old one is kept for TearDown() to put back.
        oldCompany_ = SirketAdi;
        SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
    }
    void TearDown() override {
        // A hook set by a test refers to that test's local variables, so it must not stay
        // installed after the test.
        ormo::report::setDirectPrinterSetup({});
        SirketAdi = oldCompany_;
        InvoiceListTest::TearDown();
    }
    // An invoice form on the program's own invoice template.
    int form(const QString& Kod, const QString& Adi) {
        FormKaydi k;
        FormTemizle(k);
        k.Mod = 1;
        k.Formkod = Kod;
        k.Formadi = Adi;
        k.Formtip = 1;
        k.Tamyazi = QStringLiteral("TL");
        k.Krsyazi = QStringLiteral("Kr");
        FormYaz(Dm->DBK_Zodozezel, k);
        // The record alone is not enough: printing also needs the layout file under the same code,
        // and each of the two has its own message when it is missing.
        EXPECT_TRUE(FormDosyasiYarat(Kod, 1));
        return k.Sirano;
    }
    void line(int Fatura, int Satir, int Stok, double Miktar, double Fiyat) {
        ormo::db::insertRow(db(), QStringLiteral("Fatsatir"),
                            {{QStringLiteral("FsSirano"), Fatura * 10 + Satir},
                             {QStringLiteral("Ffatsirano"), Fatura},
                             {QStringLiteral("FsSatirno"), Satir},
                             {QStringLiteral("FsStsirano"), Stok},
                             {QStringLiteral("FsMiktar"), Miktar},
                             {QStringLiteral("FsBirim"), QStringLiteral("Adet")},
                             {QStringLiteral("FsFiyat"), Fiyat},
                             {QStringLiteral("FsAratutar"), Miktar * Fiyat},
                             {QStringLiteral("FsKdvoran"), 20.0}});
    }
    // The note belongs to the invoice through Ifatno, and its date is stored as a serial number,
    // not as text.
    void deliveryNote(int Sirano, int Fatura, const QString& Belgeno, const QDate& Tarih) {
        ormo::db::insertRow(db(), QStringLiteral("Irsaliye"),
                            {{QStringLiteral("Sirano"), Sirano},
                             {QStringLiteral("Ibelgeno"), Belgeno},
                             {QStringLiteral("Itarih"), ormo::db::toSerial(Tarih)},
                             {QStringLiteral("Ifatno"), Fatura}});
    }
    // Puts the list on an invoice and the focus in its grid, where the next key goes. A failed
    // ASSERT_ leaves only this helper, not the test that called it.
    void at(TFFatura& l, int Sirano) {
        ASSERT_TRUE(l.FaturaBul(Sirano));
        l.DbFatura->setFocus();
    }
    // Compares the whole caption and looks only at the popup's own actions, not into submenus.
    static QAction* item(TFFatura& l, const QString& text) {
        for (QAction* a : l.popupMenu()->actions())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }
    // Runs the selection without any window and keeps the invoice keys in their order. Mode 1
    // takes the given invoice, 2 the sales invoices of its day, 3 a range of document numbers and
    // 4 the sales invoices of its day from that one on.
    std::vector<int> printed(int Mod, int Sirano, const QString& Basno = {},
                             const QString& Bitno = {}) {
        std::vector<int> out;
        for (const FaturaBasimBasligi& b :
             FaturaBasimListesiAc(db(), FaturaBasimSecimi{Mod, Sirano, Basno, Bitno}))
            out.push_back(b.Sirano);
        return out;
    }
    QString folder() const { return tmp_.path(); }

    QTemporaryDir tmp_;
    QString oldCompany_;
};

TEST_P(InvoicePrint, HeadersOfEachModeComeInDocumentOrderAndNumbersCompareTheTurkishWay) {
    // Keys and document numbers run in different orders, so sorting by key would give 2, 3, 5, 6
    // for mode 2 instead of 3, 2, 6, 5.
    const QDate d(2026, 3, 2);
    invoice(1, 1, 3, d, 100, {{QStringLiteral("Fbelgeno"), QStringLiteral("A-002")}});
    invoice(2, 2, 1, d, 200, {{QStringLiteral("Fbelgeno"), QStringLiteral("A-003")}});
    invoice(3, 2, 2, d, 300, {{QStringLiteral("Fbelgeno"), QStringLiteral("A-001")}});
    invoice(4, 2, 1, d.addDays(1), 400, {{QStringLiteral("Fbelgeno"), QStringLiteral("A-004")}});
    invoice(5, 2, 2, d, 500, {{QStringLiteral("Fbelgeno"), QStringLiteral("i-005")}});
    invoice(6, 2, 2, d, 600, {{QStringLiteral("Fbelgeno"), QStringLiteral("I-006")}});
    EXPECT_EQ(printed(1, 1), (std::vector<int>{1}));
    // The purchase invoice's day gives that day's sales invoices, not itself.
    EXPECT_EQ(printed(2, 1), (std::vector<int>{3, 2, 6, 5}));
    // Starting from A-003, the list leaves out A-001, which comes before it, and A-004, which is a
    // day later.
    EXPECT_EQ(printed(4, 2), (std::vector<int>{2, 6, 5}));
    // The range ignores case and spans days. A-002 lies inside it but is a purchase invoice, so
    // only A-003 and A-004 remain.
    EXPECT_EQ(printed(3, 0, QStringLiteral("a-002"), QStringLiteral("A-004")),
              (std::vector<int>{2, 4}));
    // "i" is the capital "İ", not "I": dotted and dotless sort apart, "I" first.
    EXPECT_EQ(printed(3, 0, QStringLiteral("İ"), QStringLiteral("İ-999")), (std::vector<int>{5}));
    EXPECT_EQ(printed(3, 0, QStringLiteral("I"), QStringLiteral("I-999")), (std::vector<int>{6}));
    // A number typed to break out of the comparison is only a number.
    EXPECT_TRUE(printed(3, 0, QStringLiteral("' OR 1=1 --"), QStringLiteral("'")).empty());
    // An unknown invoice has no day to search, and the result is an empty list rather than an
    // error.
    EXPECT_TRUE(printed(2, 99).empty());
}

TEST_P(InvoicePrint, DeliveryNoteNumbersWithAndWithoutTheirDates) {
    invoice(1, 2, 1, today_, 100);
    invoice(2, 2, 1, today_, 100);
    // Note 8 is written before note 3 but must be listed after it, and note 4 belongs to the other
    // invoice and must stay out.
    deliveryNote(8, 1, QStringLiteral("İRS-8"), QDate(2026, 2, 27));
    deliveryNote(3, 1, QStringLiteral("İRS-3"), QDate(2026, 2, 25));
    deliveryNote(4, 2, QStringLiteral("İRS-4"), QDate(2026, 2, 26));
    EXPECT_EQ(FaturaIrsaliyeNolari(db(), 1, false), QStringLiteral("İRS-3, İRS-8"));
    EXPECT_EQ(FaturaIrsaliyeNolari(db(), 1, true),
              QStringLiteral("İRS-3-25.02.2026, İRS-8-27.02.2026"));
    // An invoice without delivery notes gives an empty string.
    EXPECT_EQ(FaturaIrsaliyeNolari(db(), 7, true), QString());
    // An amount of 0 still has its words.
    const QVariantMap v =
        FaturaBelgeDegerleri(db(), {2, 0, 0}, QStringLiteral("TL"), QStringLiteral("Kr"), false);
    EXPECT_EQ(v.value(QStringLiteral("FATURANO")).toString(), QStringLiteral("2"));
    EXPECT_EQ(v.value(QStringLiteral("YAZIYLA")).toString(),
              YaziyaCevir(QStringLiteral("TL"), QStringLiteral("Kr"), 0));
    EXPECT_FALSE(v.value(QStringLiteral("YAZIYLA")).toString().isEmpty());
    EXPECT_EQ(v.value(QStringLiteral("IRSNO")).toString(), QStringLiteral("İRS-4"));
}

// With a single form F2 goes straight to the preview without a menu. The test also covers the two
// ways to have nothing to print on: no form record, and a record whose layout file is gone.
TEST_P(InvoicePrint, F2WithOneFormPreviewsTheInvoiceWithItsWords) {
    invoice(1, 2, 1, today_, 1345, {{QStringLiteral("Fbelgeno"), QStringLiteral("F-0101")}});
    line(1, 1, 1, 10, 100);
    line(1, 2, 2, 5, 50);
    deliveryNote(1, 1, QStringLiteral("İRS-77"), today_);
    deliveryNote(2, 1, QStringLiteral("İRS-78"), today_);
    ScriptedMessages m;
    TFFatura list;
    ASSERT_TRUE(showActive(&list));
    // No form yet.
    m.expect(QStringLiteral("Tanımlı Form Bulunamadı !.."), 2);
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(m.allAnswered());

    form(QStringLiteral("FAT1"), QStringLiteral("Satış Faturası"));
    {
        // Lives only in this block, because the F2 after it must end in a message without a
        // preview.
        Pencereler p(folder());
        at(list, 1);
        pressKey(Qt::Key_F2);
        ASSERT_EQ(p.onizlenen.size(), 1);
        const QString pdf = p.onizlenen.front();
        EXPECT_EQ(p.basliklar.front(), QStringLiteral("Ormo Fatura - Önizleme"));
        // The amount on the page comes from the header: 1345, while the two lines add up to 1000 +
        // 250 = 1250 net. Both delivery notes are joined in one field.
        for (const QString& s : {QStringLiteral("Zeytin Ltd"), QStringLiteral("F-0101"),
                                 QStringLiteral("Kaşar Peyniri"), QStringLiteral("Zeytinyağı"),
                                 QStringLiteral("1.345,00"), QStringLiteral("İRS-77, İRS-78"),
                                 YaziyaCevir(QStringLiteral("TL"), QStringLiteral("Kr"), 1345)})
            EXPECT_TRUE(pdf.contains(s)) << s.toStdString() << "\n" << pdf.toStdString();
    }
    // The file gone: its own message, nothing shown.
    QFile::remove(RaporDosyaYolu(QStringLiteral("FAT1"), QStringLiteral(".rep")));
    m.expect(QStringLiteral("Fatura Formu Bulunamadı !.."), 2);
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(m.allAnswered());
}

// With two forms the list cannot choose by itself, so F2 and the mode items both show the menu
// first and print only after a form is picked.
TEST_P(InvoicePrint, SeveralFormsOfferAMenuAndMode2PrintsThatDaysSalesInvoicesInOrder) {
    const QDate d(2026, 3, 2);
    invoice(1, 1, 3, d, 10, {{QStringLiteral("Fbelgeno"), QStringLiteral("AL-1")}});
    invoice(2, 2, 1, d, 0, {{QStringLiteral("Fbelgeno"), QStringLiteral("S-2")}});
    invoice(3, 2, 2, d, 30, {{QStringLiteral("Fbelgeno"), QStringLiteral("S-1")}});
    invoice(4, 2, 2, d.addDays(-1), 40, {{QStringLiteral("Fbelgeno"), QStringLiteral("S-0")}});
    form(QStringLiteral("FAT1"), QStringLiteral("Satış Faturası"));
    form(QStringLiteral("FAT2"), QStringLiteral("İhracat Faturası"));
    ScriptedMessages m;
    TFFatura list;
    ASSERT_TRUE(showActive(&list));
    at(list, 1);
    pressKey(Qt::Key_F2);
    QMenu* menu = list.PFormlar;
    // The menu does not block the key press, so the test waits until it is visible and then reads
    // it.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    const QList<QAction*> a = menu->actions();
    // Two forms, a separator and a disabled line that only carries the instruction.
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a[0]->text(), QStringLiteral("Satış Faturası"));
    EXPECT_EQ(a[1]->text(), QStringLiteral("İhracat Faturası"));
    EXPECT_TRUE(a[2]->isSeparator());
    EXPECT_EQ(a[3]->text(), QStringLiteral("Basım İçin Lütfen Bir Form Seçiniz."));
    EXPECT_FALSE(a[3]->isEnabled());
    const QPoint merkez = list.mapToGlobal(list.rect().center());
    // The menu opens 60 pixels left of and 50 below the centre of the list.
    EXPECT_EQ(menu->pos(), merkez + QPoint(-60, 50));
    // Hiding the menu picks no form, so this first F2 prints nothing.
    menu->hide();

    // Mode 2 on the purchase invoice: the sales invoices of its day, by document number.
    Pencereler p(folder());
    item(list, QStringLiteral("Bu Tarihdeki Tüm Faturaları Yazdır"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    // Picks the second form. The call returns only when both previews have been answered, so their
    // texts can be checked at once.
    menu->actions()[1]->trigger();
    // Of the four invoices AL-1 is a purchase and S-0 is from the day before, which leaves S-1 and
    // S-2.
    ASSERT_EQ(p.onizlenen.size(), 2);
    EXPECT_TRUE(p.onizlenen[0].contains(QStringLiteral("S-1")));
    EXPECT_TRUE(p.onizlenen[1].contains(QStringLiteral("S-2")));
    EXPECT_FALSE(p.onizlenen.join(QString()).contains(QStringLiteral("AL-1")));
    // Invoice S-2 has an amount of 0: its words are still there.
    EXPECT_TRUE(
        p.onizlenen[1].contains(YaziyaCevir(QStringLiteral("TL"), QStringLiteral("Kr"), 0)));
    EXPECT_EQ(list.BasimModu, 2);
    EXPECT_TRUE(m.allAnswered());
}

TEST_P(InvoicePrint, Mode3TakesItsRangeByKeysAndMode4PrintsWithoutPreview) {
    const QDate d(2026, 3, 2);
    invoice(1, 2, 1, d, 100, {{QStringLiteral("Fbelgeno"), QStringLiteral("S-1")}});
    invoice(2, 2, 2, d, 200, {{QStringLiteral("Fbelgeno"), QStringLiteral("S-2")}});
    invoice(3, 2, 3, d, 300, {{QStringLiteral("Fbelgeno"), QStringLiteral("S-3")}});
    invoice(4, 2, 3, d.addDays(1), 400, {{QStringLiteral("Fbelgeno"), QStringLiteral("S-4")}});
    line(2, 1, 1, 2, 100);
    form(QStringLiteral("FAT1"), QStringLiteral("Satış Faturası"));
    ScriptedMessages m;
    TFFatura list;
    ASSERT_TRUE(showActive(&list));
    {
        Pencereler p(folder());
        // Typed in small letters to show that the prompt's numbers are compared without case; the
        // list still keeps them as typed.
        p.Basno = QStringLiteral("s-2");
        p.Bitno = QStringLiteral("S-4");
        at(list, 1);
        item(list, QStringLiteral("İki Numara Arası Fatura Yazdır"))->trigger();
        EXPECT_EQ(p.istemler, 1);
        // S-2, S-3 and S-4 are printed although S-4 is from the next day: a range of numbers does
        // not look at dates.
        ASSERT_EQ(p.onizlenen.size(), 3);
        EXPECT_TRUE(p.onizlenen[0].contains(QStringLiteral("S-2")));
        EXPECT_TRUE(p.onizlenen[2].contains(QStringLiteral("S-4")));
        EXPECT_EQ(list.Basno, QStringLiteral("s-2"));
    }
    // From S-2 on that day, straight to the printer though preview is on.
    int n = 0;
    QStringList pdfs;
    // Runs once for each invoice printed and turns the printer into a PDF file of its own. It
    // holds references to n and pdfs, so nothing may print through it once this test has ended.
    ormo::report::setDirectPrinterSetup([&](QPrinter& printer) {
        pdfs << folder() + QStringLiteral("/yazici%1.pdf").arg(n++);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfs.back());
    });
    // Answers a preview if one should come up after all; its empty list then proves that none did.
    Pencereler hicbiri(folder());
    at(list, 2);
    item(list, QStringLiteral("Bu Faturadan İtibaren Bu Tarihdeki Faturaları Duraksamadan Yazdır"))
        ->trigger();
    EXPECT_TRUE(hicbiri.onizlenen.isEmpty());
    // S-1 comes before the chosen invoice and S-4 is a day later, so only S-2 and S-3 reach the
    // printer.
    ASSERT_EQ(pdfs.size(), 2);
    const QString ilk = pdfFileText(pdfs[0]);
    for (const QString& s :
         {QStringLiteral("Çam A.Ş."), QStringLiteral("S-2"), QStringLiteral("Kaşar Peyniri"),
          QStringLiteral("200,00"), YaziyaCevir(QStringLiteral("TL"), QStringLiteral("Kr"), 200)})
        EXPECT_TRUE(ilk.contains(s)) << s.toStdString() << "\n" << ilk.toStdString();
    EXPECT_TRUE(pdfFileText(pdfs[1]).contains(QStringLiteral("S-3")));
    EXPECT_TRUE(m.allAnswered());
}

// The layout finds its invoice through the parameter FATURANO, so a layout without it must be
// refused before a preview opens.
TEST_P(InvoicePrint, ALayoutWithoutTheInvoiceKeyStopsBeforeAnythingPrints) {
    invoice(1, 2, 1, today_, 100);
    form(QStringLiteral("FAT1"), QStringLiteral("Satış Faturası"));
    QFile f(RaporDosyaYolu(QStringLiteral("FAT1"), QStringLiteral(".rep")));
    // Overwrites the layout that form() has just made with one that knows only YAZIYLA.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("ormo-report 1\nparameter name=YAZIYLA value=\"\"\nband kind=title height=10\n"
            "text x=0 y=0 w=100 h=6 text=\"[YAZIYLA]\"\n");
    f.close();
    ScriptedMessages m;
    TFFatura list;
    ASSERT_TRUE(showActive(&list));
    Pencereler p(folder());
    m.expect(QStringLiteral("Belgede \"FATURANO\" adlı parametre yok."));
    at(list, 1);
    pressKey(Qt::Key_F2);
    EXPECT_TRUE(m.allAnswered());
    EXPECT_TRUE(p.onizlenen.isEmpty());
}

// The proforma has one fixed layout instead of a choice of forms, so the test creates no form
// record.
TEST_P(InvoicePrint, TheProformaPreviewsOnItsShippedLayout) {
    invoice(1, 2, 1, today_, 240, {{QStringLiteral("Fbelgeno"), QStringLiteral("P-1")}});
    line(1, 1, 2, 2, 100);
    ScriptedMessages m;
    TFFatura list;
    ASSERT_TRUE(showActive(&list));
    const QString dosya = RaporDosyaYolu(QStringLiteral("Proforma"));
    // The layout file must be absent at first, so that its presence after printing shows that the
    // print itself put it there.
    EXPECT_FALSE(QFile::exists(dosya));
    Pencereler p(folder());
    at(list, 1);
    item(list, QStringLiteral("Proforma Fatura Bas"))->trigger();
    EXPECT_TRUE(QFile::exists(dosya));
    ASSERT_EQ(p.onizlenen.size(), 1);
    for (const char* s : {"PROFORMA FATURA", "Zeytin Ltd", "P-1", "Zeytinyağı", "240,00"})
        EXPECT_TRUE(p.onizlenen.front().contains(QString::fromUtf8(s)))
            << s << "\n"
            << p.onizlenen.front().toStdString();
    // The designer opens as a modal window too; Pencereler counts it and closes it without saving.
    item(list, QStringLiteral("Proforma Fatura Tasarla"))->trigger();
    EXPECT_EQ(p.tasarimlar, 1);
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(InvoicePrint);

} // namespace
