/*
 * Takes the demo company through its first documents: sales invoices, a delivery note, an
 * appraisal invoice, a received order and the stock reports. Some tests call the record functions
 * directly, others type into the real window through appraisalSale, and the results are read back
 * from the company database. Every test starts from the login made in SetUp, since c() and the
 * helpers work on the connection it opens. Amounts are compared with the demo cards' prices and
 * VAT rates, so a change to the demo data can break these tests.
 */
#include "first_documents.h"
#include "login_fixture.h"

#include "accounts/cari_ekstre.h"
#include "appraisal/deger_fatura.h"
#include "appraisal/deger_fatura_hazirla.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_tipleri.h"
#include "invoicing/fatura_toplam_baslik.h"
#include "invoicing/windows/fatura_parametre.h"
#include "invoicing/windows/tffaturanew.h"
#include "orders/irsaliye_kaydet.h"
#include "orders/irsaliye_numaralama.h"
#include "orders/siparis_record.h"
#include "orders/windows/tfirsaliyenew.h"
#include "orders/windows/tfsiparisnew.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "shell/core/process_values.h"
#include "shell/login/windows/sirket_secimi.h"
#include "shell/mainform/window_registry.h"
#include "shell/util/counters_keys_barcodes.h"
#include "stock/belge_hesap.h"
#include "stock/belge_satir_girisi.h"
#include "stock/belge_satir_hesap.h"
#include "support/gui/gui_driver.h"
#include "support/gui/report_window_checks.h"
#include "support/scripted_messages.h"
#include "warehouse/stok_analiz.h"
#include "warehouse/windows/truremri.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

using ormo::db::Query;

namespace {

// The first steps of a newcomer in the demo company, logged in as its user, with nothing
// defined by hand: the cards, rates and settings all come from `ormo-admin demo`.
class DemoFirstHour : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        ScriptedMessages none;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the company being selected.
        ASSERT_EQ(selectCompany([](TFSirketSec& d) {
                      confirmLogin(d, QStringLiteral("ORMO"), QStringLiteral("ormo"),
                                   QStringLiteral("DEMO"));
                  }),
                  1);
    }
    ormo::db::Connection& c() { return Dm->DBK_Ormodb; }
    QVariant scalar(const QString& sql, const QVariantMap& p = {}) { return c().scalar(sql, p); }
    // Turns an account code into its key. A result of 0 means no account to work with, which the
    // first test rules out before going on.
    int customer(const QString& Carikod) {
        return scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :K"),
                      {{QStringLiteral("K"), Carikod}})
            .toInt();
    }
    // The account's statement over its whole range holds the invoice's movement as a debit.
    bool inStatement(int Crsirano, const FaturaBilgi& f) {
        EkstreFiltresi e;
        e.Crsirano = Crsirano;
        // Fills the two dates of the filter with the account's own range, so it has to come before
        // the statement is built from that filter.
        EkstreTarihAraligiBul(c(), Crsirano, e.Bastar, e.Bittar);
        EkstreOlustur(c(), e);
        // Reads the rows that EkstreOlustur has just prepared, hence the order of the two calls.
        Query rows(c(), EkstreSatirSorgusu(c()));
        bool seen = false;
        for (rows.open(); !rows.eof(); rows.next())
            if (rows.asInt(QStringLiteral("Cariharkod")) == f.Fcrhar)
                seen = rows.asDouble(QStringLiteral("Cikan")) == f.Ftutar;
        // A movement key of 0 means the invoice was not posted to the account; without this test a
        // statement row with code 0 could pass for it.
        return seen && f.Fcrhar != 0;
    }
    FaturaBilgi header(int Tur, int Crsirano) { return yeniFaturaBasligi(c(), Tur, Crsirano); }
    // Types a document of number No to the customer 120.009 with one line of HZM-002, as a
    // clerk does in the document's window, and confirms it with F9.
    void appraisalSale(QWidget& F, const QString& No) {
        // Replaces the text of a field found by its object name. Return then makes the window take
        // the value over, as with the account code, whose customer name is checked right after.
        const auto field = [&](const QString& name, const QString& text) {
            auto* e = child<QLineEdit>(&F, name);
            e->setFocus();
            e->clear();
            typeText(text);
            pressKey(Qt::Key_Return);
        };
        field(QStringLiteral("Ebelgeno"), No);
        field(QStringLiteral("Ecarikod"), QStringLiteral("120.009"));
        EXPECT_EQ(child<QLineEdit>(&F, QStringLiteral("ECariunvan"))->text(),
                  QStringLiteral("Çağlar Gayrimenkul Yatırım A.Ş."));
        auto* grid = child<QTableView>(&F, QStringLiteral("DBsatirlar"));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        typeText(QStringLiteral("HZM-002"));
        pressKey(Qt::Key_Return);
        // Lets the events queued by Return run, so that the line is filled from its card before F9
        // confirms the document.
        QCoreApplication::processEvents();
        pressKey(Qt::Key_F9);
    }
};

TEST_F(DemoFirstHour, SalesInvoiceFromDemoCardsShowsInTheStatement) {
    const int musteri = customer(QStringLiteral("120.008"));
    ASSERT_NE(musteri, 0);
    FaturaSatirGirisi satirlar(c(), Dm->DBK_Zodozezel);
    FaturaSatirOrtami o;
    // The document type here must agree with the 2 given to header() below, as lines and header
    // belong to one invoice.
    o.TipKodu = 2;
    o.Fcalistipi = 2;
    o.Crsirano = musteri;
    o.FiyatSecimi = 3;
    o.Tarih = QDate::currentDate();
    const QString dfat = c().work(QStringLiteral("Dfatsatir"));
    // The lines are collected in a work table; rows left in it would be added to this invoice's
    // totals.
    c().exec(QStringLiteral("DELETE FROM ") + dfat);
    // One service by its code, one item of goods by its barcode, as a user types them.
    const struct {
        QString kod;
        bool barkod;
        double kdv;
    } lines[] = {{QStringLiteral("HZM-007"), false, 20},
                 {QStringLiteral("8699900000184"), true, 10}};
    int no = 0;
    for (const auto& l : lines) {
        // Each line is first inserted with just its number, 1 and then 2. The returned key tells
        // the fill call which row to complete from the card.
        const int row =
            ormo::db::insertRow(c(), dfat, {{QStringLiteral("Dfsatirno"), ++no}}).toInt();
        EXPECT_TRUE(l.barkod ? satirlar.BarkodIleDoldur(row, l.kod, o)
                             : satirlar.StokKoduIleDoldur(row, l.kod, o))
            << l.kod.toStdString();
        // The VAT rate is not given by the test but has to come from the card: 20 for the service,
        // 10 for the goods.
        EXPECT_EQ(scalar(QStringLiteral("SELECT Dfkdvoran FROM ") + dfat +
                             QStringLiteral(" WHERE Sirano = :S"),
                         {{QStringLiteral("S"), row}})
                      .toDouble(),
                  l.kdv)
            << l.kod.toStdString();
    }
    FaturaBilgi f = header(2, musteri);
    f.Fbelgeno = QStringLiteral("YENI0001");
    FaturaToplamlari t;
    // The totals are worked out from the lines in the work table and then copied into the header,
    // both before saving, because the header carries the amount that is stored.
    FaturaSatirlariniHesapla(c(), t, {});
    ToplamlariFaturayaYaz(t, f);
    // Harita Çizimi 1 800 + 20 % and the statute book 380 + 10 %.
    EXPECT_DOUBLE_EQ(f.Ftutar, 1800 * 1.2 + 450 * 1.1);
    FaturaKayit k;
    // The lines are read after the calculation, so the saved record takes them as the calculation
    // left them.
    k.Satirlar = DfatsatirSatirlariniOku(c());
    FaturaKaydet(c(), f, k);

    // inStatement compares the movement key and total held in f, so it needs the very header that
    // went through the save.
    EXPECT_TRUE(inStatement(musteri, f));
}

TEST_F(DemoFirstHour, SalesInvoiceIsTypedInTheInvoiceWindow) {
    ScriptedMessages m;
    TFFaturanew F;
    FaturaParametreOku(F, 2);
    F.FaturaTipleriniAc();
    // The header is cleared first; the dates and the type are put in afterwards so that clearing
    // cannot remove them.
    FaturaTemizle(F.Fatura);
    F.Fatura.Ftarih = QDateTime(QDate::currentDate(), QTime(0, 0));
    F.Fatura.Fvade = F.Fatura.Ftarih;
    ASSERT_TRUE(F.FaturaTipiSec(2));
    F.KayitTipi = 1;
    // The typing is queued before exec(), which does not return until the window is closed.
    driveNextModal([&](QDialog*) { appraisalSale(F, QStringLiteral("YENI0002")); });
    ASSERT_EQ(F.exec(), 1);
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    // F9 only confirms the window. The invoice is written by this call, and the statement can be
    // checked after it.
    ASSERT_TRUE(FaturaKaydet(F, false));
    // Konut Ekspertiz Raporu: its list price and the 20 % of its VAT group.
    EXPECT_DOUBLE_EQ(F.Fatura.Ftutar, 3000 * 1.2);
    EXPECT_TRUE(inStatement(customer(QStringLiteral("120.009")), F.Fatura));
}

TEST_F(DemoFirstHour, SalesDeliveryNoteIsTypedInTheNoteWindowOnA1366By768Screen) {
    ScriptedMessages m;
    TFirsaliyenew F;
    IrsaliyeTemizle(F.Baslik);
    F.Baslik.Itarih = QDateTime(QDate::currentDate(), QTime(0, 0));
    F.Baslik.Ivade = F.Baslik.Itarih;
    ASSERT_TRUE(F.IrsTipAl(2));
    F.Mod = 1;
    driveNextModal([&](QDialog* d) {
        // The frame plus the title bar a window system adds.
        const QSize boy = d->frameGeometry().size() + QSize(0, 30);
        EXPECT_LE(boy.width(), 1366);
        EXPECT_LE(boy.height(), 768);
        appraisalSale(F, QStringLiteral("IRS0001"));
    });
    ASSERT_EQ(F.exec(), 1);
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    // The window hands over its lines as records; the single code typed must have given exactly
    // one.
    std::vector<IrssatirKaydi> satirlar = F.IrsSatirlari();
    ASSERT_EQ(satirlar.size(), 1u);
    // As with the invoice, the confirmed window has not stored the note itself; header and lines
    // are passed to the service here.
    IrsaliyeServisi(c()).IrsaliyeKaydet(F.Baslik, satirlar, 1);
    // Konut Ekspertiz Raporu at its list price and the 20 % of its VAT group, out of stock.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Itutar FROM Irsaliye WHERE Ibelgeno = :B"),
                            {{QStringLiteral("B"), QStringLiteral("IRS0001")}})
                         .toDouble(),
                     3000 * 1.2);
    // Stock movements point back to their note through Karsievr, so one typed line must have left
    // one movement with this note's key.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM Stokhar WHERE Karsievr = :S AND Sttur = 31"),
               {{QStringLiteral("S"), F.Baslik.Sirano}})
            .toInt(),
        1);
}

TEST_F(DemoFirstHour, TodaysDeliveryNotesAreNumberedByAccountGroupAtOnce) {
    // The notes are selected by an exact match on Itarih, so the time has to be midnight and not
    // the current hour.
    const QDateTime bugun(QDate::currentDate(), QTime(0, 0));
    ASSERT_EQ(IrsaliyeGrupBaslangicNo(c()), QStringLiteral("S000001"));
    ASSERT_EQ(IrsaliyeleriGrubaGoreNumarala(c(), bugun), 2);
    Query q(c(), QStringLiteral("SELECT Ibelgeno FROM Irsaliye WHERE Itarih = :T ORDER BY "
                                "Ibelgeno"));
    q.bind(QStringLiteral("T"), bugun);
    QStringList numaralar;
    for (q.open(); !q.eof(); q.next())
        numaralar << q.asText(QStringLiteral("Ibelgeno"));
    EXPECT_EQ(numaralar, (QStringList{QStringLiteral("S000001"), QStringLiteral("S000002")}));
    // The starting number moves on with the numbers used: two notes took S000001 and S000002, so
    // S000003 is next.
    EXPECT_EQ(IrsaliyeGrupBaslangicNo(c()), QStringLiteral("S000003"));
}

TEST_F(DemoFirstHour, AnAppraisalFileIsInvoicedAtTheRateInForce) {
    const int banka = customer(QStringLiteral("120.001"));
    // Gathers the bank's files that can be invoiced; the total, the invoice lines and the final
    // billing check all follow from this list.
    FaturalanacakDosyalariDoldur(c(), banka);
    const DosyaToplamlari secilen = SecilenToplamHesapla(c());
    // With nothing selected the VAT comparison below would be 0 against 0 and prove nothing.
    ASSERT_GT(secilen.Secilen, 0);
    const DegerFaturaAyarlari a = DegerFaturaAyarlariOku(c());
    EXPECT_EQ(a.Kdvorani, 20);
    FaturaSatirlariHazirla(c(), DegerFaturaDuzeni::TekSatir, secilen.Secilen, a.Tapuharci);
    const DegerFaturaToplami t = FaturaSatirlariHesapla(c(), a.Kdvorani);
    const DegerAciklamaKarti kart = DegerAciklamaKartiOku(c(), a.Acikstok);
    // The invoice lines are written on this card, so its key must be found before they are
    // transferred.
    ASSERT_NE(kart.Stsirano, 0);
    FaturaBilgi f;
    FaturaTemizle(f);
    DegerFaturaBasligiDoldur(f, banka, t, a.Kdvorani, QStringLiteral("DEG0001"),
                             QDateTime::currentDateTime());
    // Moves the prepared lines to the work table that DfatsatirSatirlariniOku reads, so it has to
    // run before the record is filled.
    DegerFaturaSatirlariniAktar(c(), kart, a.Kdvorani);
    FaturaKayit k;
    k.Satirlar = DfatsatirSatirlariniOku(c());
    ScriptedMessages none;
    ASSERT_TRUE(DegerFaturaKaydet(c(), f, k));
    // VAT is expected on the selected sum alone: a sum of 1000 would give 200.
    EXPECT_DOUBLE_EQ(t.Kdv, secilen.Secilen * 0.2);
    // The bank's appraised files are billed with it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Degertalep WHERE Crsirano = :C AND "
                                    "Ekshizbedel > 0 AND Fatsirano <> :F"),
                     {{QStringLiteral("C"), banka}, {QStringLiteral("F"), f.Sirano}})
                  .toInt(),
              0);
}

TEST_F(DemoFirstHour, ReceivedOrderIsTypedInTheOrderWindowOnA1366By768Screen) {
    ScriptedMessages m;
    TFSiparisnew F;
    SiparisTemizle(F.Siparis);
    // SiparisTipYukle takes no argument, so the order type has to be set in the window's record
    // before the call.
    F.Siparis.Stur = 1;
    ASSERT_TRUE(F.SiparisTipYukle());
    F.Mod = 1;
    driveNextModal([&](QDialog* d) {
        // Allows 30 pixels for a title bar, so the dialog's own frame may be at most 738 high.
        const QSize boy = d->frameGeometry().size() + QSize(0, 30);
        EXPECT_LE(boy.width(), 1366);
        EXPECT_LE(boy.height(), 768);
        appraisalSale(F, QStringLiteral("SIP0001"));
    });
    // Unlike the invoice and the delivery note, no save call follows; the order must already be
    // stored when exec() returns.
    ASSERT_EQ(F.exec(), 1);
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
    // Saved by the window at the list price and the 20 % of the VAT group, open on the card.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Stutar FROM Siparis WHERE Sbelgeno = :B"),
                            {{QStringLiteral("B"), QStringLiteral("SIP0001")}})
                         .toDouble(),
                     3000 * 1.2);
    // No quantity is typed in appraisalSale, so the line is expected to stand at one unit.
    EXPECT_EQ(scalar(QStringLiteral("SELECT s.Ssasilmik FROM Sipsatir s JOIN Siparis p ON "
                                    "p.Sirano = s.Ssipsirano WHERE p.Sbelgeno = 'SIP0001'"))
                  .toDouble(),
              1);
}

// The demo's stock movements, transfers and work order fill each stock report as the menu opens
// it, and its analysis card counts a card's movements.
TEST_F(DemoFirstHour, TheStockReportsShowTheDemosMovementsTransfersAndWorkOrder) {
    ScriptedMessages m;
    TumPencereleriKaydet(); // as the main window does before its entries are used
    // Each report is opened by its class name, built with F9, and must then show its second page
    // with at least one row.
    for (const char* sinif : {"TRStharrap", "TRStokhartop", "TRDepofis", "TRUremri"}) {
        SCOPED_TRACE(sinif);
        auto* w = registeredReport<ormo::reporting::ReportWindow>(QString::fromLatin1(sinif));
        ASSERT_TRUE(w);
        // The work orders of the last year rather than today's.
        if (auto* u = qobject_cast<TRUremri*>(w))
            u->Tarbas->setDate(QDate::currentDate().addYears(-1));
        buildByF9(*w);
        EXPECT_EQ(w->Sayfalar->currentIndex(), 1);
        EXPECT_GT(w->result().rowCount(), 0);
        w->close();
    }
    // Takes the card with the most movements, and the lowest key among equals, so the choice is
    // the same on every run.
    const int kart = scalar(QStringLiteral("SELECT Stsirano FROM Stokhar GROUP BY Stsirano ORDER "
                                           "BY COUNT(*) DESC, Stsirano LIMIT 1"))
                         .toInt();
    const StokAnalizi a = StokAnaliziHesapla(c(), kart, 0, false);
    EXPECT_GT(a.Alis.Adet + a.Satis.Adet, 0);
    EXPECT_TRUE(m.shownTexts().isEmpty()) << m.shownTexts().join(u'|').toStdString();
}

} // namespace
