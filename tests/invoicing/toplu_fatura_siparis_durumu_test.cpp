// Bulk invoicing of open sales delivery notes, and the order list's state commands and link
// check against the invoices and delivery notes that took an order's lines, on both engines.

#include "fatura_kayit_fixture.h"

#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_toplu.h"
#include "orders/irsaliye_kaydet.h"
#include "orders/siparis_durum.h"
#include "orders/siparis_kaydet.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/failing_write.h"

using DurumSonucu = SiparisDurumServisi::Sonuc;

namespace {

// A fixed day keeps the date filters and stored dates independent of the day the tests run.
const QDate kGun(2026, 3, 10);

// Notes are saved through the real service, so that their stock movements exist before the bulk
// run. The order tests below build on the same tables and helpers.
class TopluFaturaTest : public FaturaKayitTest {
protected:
    void SetUp() override {
        FaturaKayitTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        // Tables the base fixture has already made are passed over in the loop below, and the VAT
        // rates are added before the one commit.
        ormo::db::Transaction t(c());
        for (const char* ad : {"Shartip", "Irstip", "Kdvorans", "Params2", "Sipodeme", "Sipsatrenk",
                               "Uretimisemrimod", "Fatbelno", "Carigrup", "Siptip"})
            if (!c().tableExists(QString::fromLatin1(ad)))
                ormo::db::createTable(c(), *sema.find(QString::fromLatin1(ad)));
        c().exec(QStringLiteral("INSERT INTO Kdvorans (Kdvgrubu, Kdvorani, Kdvacik) VALUES ('A', "
                                "18, 'A'), ('B', 8, 'B'), ('C', 1, 'C')"));
        t.commit();
    }

    // A sales note of account Cari with (card, quantity, price, VAT) lines, saved with its stock.
    int irsaliye(int Cari, const QString& No,
                 const std::vector<std::tuple<int, double, double, double>>& Satirlar,
                 const QDate& Tarih = kGun) {
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Ibelgeno = No;
        b.Crsirano = Cari;
        b.Itur = 2;
        b.Icalistipi = 2;
        b.Idepo = 1;
        b.Itarih = QDateTime(Tarih, QTime(9, 0));
        b.Keyvalue = QStringLiteral("K") + No;
        std::vector<IrssatirKaydi> s;
        for (const auto& [kart, miktar, fiyat, kdv] : Satirlar) {
            IrssatirKaydi l;
            IrssatirTemizle(l);
            l.IrsStsirano = kart;
            // Sold in the base unit, so both quantities are equal; a test that needs them to
            // differ changes the row afterwards.
            l.IrsMiktar = l.IrsAsilmik = miktar;
            l.IrsFiyat = fiyat;
            l.IrsAratutar = miktar * fiyat;
            l.IrsKdvoran = kdv;
            // Rounded per line before adding, so the header's VAT is the sum of the stored line
            // amounts.
            l.IrsKdvtutar = Yuvarla(2, miktar * fiyat * kdv / 100);
            l.IrsTutar = l.IrsAratutar + l.IrsKdvtutar;
            b.Iaratoplam += l.IrsAratutar;
            b.Ikdvtop += l.IrsKdvtutar;
            b.Itutar += l.IrsTutar;
            s.push_back(l);
        }
        // The number returned below is read from b after the save, since the record was cleared
        // before it.
        IrsaliyeServisi(c()).IrsaliyeKaydet(b, s, 1);
        return b.Sirano;
    }
    // Covers the seven days up to kGun, so notes of the default date are inside and one of thirty
    // days before is not.
    TopluFaturaFiltresi filtre() const { return {kGun.addDays(-7), kGun, QString(), QString(), 0}; }
    TopluFaturaAyarlari ayarlar() const {
        return {kGun, QStringLiteral("10:30"), 2, QStringLiteral("ORMO")};
    }
    // Gives the number of invoices made, not of notes taken.
    int toplu() { return TopluFaturaServisi(c()).Olustur(filtre(), ayarlar()); }
    double satilan(int Kart) { return kart(QStringLiteral("Satilan"), Kart); }
};

// Notes of one account become one invoice, and their lines of the same card become one line with
// the quantities and amounts added.
TEST_P(TopluFaturaTest, OneInvoicePerCustomerOfSummedLinesOnTheNotesOwnStock) {
    irsaliye(1, QStringLiteral("I1"), {{1, 2, 10, 18}});
    irsaliye(1, QStringLiteral("I2"), {{1, 3, 12, 18}});
    irsaliye(2, QStringLiteral("I3"), {{2, 4, 5, 18}});
    irsaliye(2, QStringLiteral("I4"), {{2, 1, 6, 18}});
    // Not chosen: a purchase note, and a sales note outside the range.
    const double once1 = satilan(1), once2 = satilan(2);
    // Uses card 3, so the sold quantities of cards 1 and 2 read just before are still the right
    // ones to compare with.
    irsaliye(2, QStringLiteral("I5"), {{3, 1, 7, 18}}, kGun.addDays(-30));

    // Four notes in range, two accounts: two invoices.
    EXPECT_EQ(toplu(), 2);
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatura")), 2);
    struct Beklenen {
        int Cari;
        int Kart;
        double Miktar, Tutar;
    };
    // Account 1: 2 x 10 + 3 x 12 = 56 for 5 pieces. Account 2: 4 x 5 + 1 x 6 = 26 for 5 pieces.
    for (const Beklenen& b : {Beklenen{1, 1, 5, 56}, Beklenen{2, 2, 5, 26}}) {
        const QVariantMap p{{QStringLiteral("C"), b.Cari}};
        // Used as a single value, so it depends on there being one invoice per account, as the
        // count above expects.
        const QString fatura = QStringLiteral("(SELECT Sirano FROM Fatura WHERE Crsirano = :C)");
        EXPECT_EQ(
            satirSayisi(QStringLiteral("Fatsatir"), QStringLiteral("Ffatsirano = ") + fatura, p),
            1);
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT FsStsirano FROM Fatsatir WHERE Ffatsirano = ") + fatura, p),
            b.Kart);
        EXPECT_EQ(
            sayi(QStringLiteral("SELECT Fsasilmik FROM Fatsatir WHERE Ffatsirano = ") + fatura, p),
            b.Miktar);
        // The line price is the average, 56 / 5 = 11.2 and 26 / 5 = 5.2. Both sides are rounded
        // because the stored price is a floating-point value.
        EXPECT_EQ(Yuvarla(4, sayi(QStringLiteral("SELECT FsFiyat FROM Fatsatir WHERE "
                                                 "Ffatsirano = ") +
                                      fatura,
                                  p)),
                  Yuvarla(4, b.Tutar / b.Miktar));
        EXPECT_EQ(sayi(QStringLiteral("SELECT Faratoplam FROM Fatura WHERE Crsirano = :C"), p),
                  b.Tutar);
        EXPECT_EQ(sayi(QStringLiteral("SELECT Fkdvoran FROM Fatura WHERE Crsirano = :C"), p), 18);
        // Both notes invoiced by it and named in its delivery-note text.
        EXPECT_EQ(satirSayisi(QStringLiteral("Irsaliye"),
                              QStringLiteral("Iirsdurum = 1 AND Ifatno = ") + fatura, p),
                  2);
        // Each note number is followed by the separator, the last one too.
        EXPECT_TRUE(
            deger(QStringLiteral("SELECT Irsaliyeno FROM Fatirsno WHERE Faturano = ") + fatura, p)
                .toString()
                .endsWith(QStringLiteral(", ")));
    }
    // The notes' movements are the invoices' stock: nothing is posted again.
    EXPECT_EQ(satilan(1), once1);
    EXPECT_EQ(satilan(2), once2);
    // One movement for each of the five note lines, I5 included; an invoice that posted stock
    // again would raise the count.
    EXPECT_EQ(satirSayisi(QStringLiteral("Stokhar")), 5);
    kartTutarli(1);
    kartTutarli(2);
    cariTutarli(1);
    // The invoiced notes leave the selection: a second run makes nothing.
    EXPECT_EQ(toplu(), 0);
    // The notes taken carry an invoice number and state 1, which keeps a repeated run from
    // invoicing them twice.
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatura")), 2);
}

// 18 + 8 = 26 of VAT on 200 net, so the header shows 13 % although no line has that rate.
TEST_P(TopluFaturaTest, TwoRatesGiveTheEffectiveRateAndTheVatOnTheNet) {
    irsaliye(1, QStringLiteral("I1"), {{1, 1, 100, 18}, {2, 1, 100, 8}});
    EXPECT_EQ(toplu(), 1);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fkdvtop FROM Fatura")), 26);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Fkdvoran FROM Fatura")), 13);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Ftutar FROM Fatura")), 226);
    EXPECT_EQ(sayi(QStringLiteral("SELECT SUM(FsKdvtutar) FROM Fatsatir")), 26);
}

// Each customer's invoice stands or falls by itself: an error stops the run but does not undo the
// customers already done.
TEST_P(TopluFaturaTest, NothingChosenMakesNothingAndAFailureKeepsTheCustomersBefore) {
    EXPECT_EQ(toplu(), 0);
    irsaliye(1, QStringLiteral("I1"), {{1, 2, 10, 18}});
    irsaliye(2, QStringLiteral("I2"), {{2, 2, 10, 18}});
    {
        // The second customer's invoice fails at its header.
        FailingWrite hata(c(), QStringLiteral("Fatura"), QStringLiteral("INSERT"),
                          QStringLiteral("NEW.Crsirano = 2"));
        // The error reaches the caller and is not swallowed; account 1 has been invoiced by then.
        EXPECT_THROW(toplu(), std::exception);
    }
    // The forced failure was limited to the block above, so the later run can succeed.
    EXPECT_EQ(satirSayisi(QStringLiteral("Fatura")), 1);
    EXPECT_EQ(satirSayisi(QStringLiteral("Irsaliye"), QStringLiteral("Ifatno <> 0")), 1);
    // The failed customer's note must be untouched, without number or state, or the next run would
    // not find it.
    EXPECT_EQ(satirSayisi(QStringLiteral("Irsaliye"),
                          QStringLiteral("Crsirano = 2 AND Ifatno = 0 AND Iirsdurum = 0")),
              1);
    // The run again takes the customer left.
    EXPECT_EQ(toplu(), 1);
}

// A type number that does not exist, 999, counts as no sale.
TEST_P(TopluFaturaTest, OnlySalesTypesAreTaken) {
    TopluFaturaServisi s(c());
    EXPECT_TRUE(s.SatisTipi(2));
    EXPECT_FALSE(s.SatisTipi(1));
    EXPECT_FALSE(s.SatisTipi(999));
}

// --- Order states and links -------------------------------------------------------------------

class SiparisDurumuTest : public TopluFaturaTest {
protected:
    // An order of account 1 with one line of card 1, Miktar ordered.
    int siparis(int Stur, double Miktar, const QString& No = QStringLiteral("S1")) {
        SiparisKaydi b;
        SiparisTemizle(b);
        b.Sbelgeno = No;
        b.Crsirano = 1;
        b.Stur = Stur;
        // Kinds 1 and 3 get 2 here, the other kinds 1.
        b.SCalistipi = Stur == 1 || Stur == 3 ? 2 : 1;
        b.Starih = QDateTime(kGun, QTime());
        // The price is fixed at 10, so the subtotal is ten times the quantity; the test of faulty
        // orders relies on the 100 this gives for 10 pieces.
        b.Saratoplam = 10 * Miktar;
        std::vector<SipsatirKaydi> s(1);
        SipsatirTemizle(s[0]);
        s[0].Ssatirno = 1;
        s[0].SsStsirano = 1;
        // Ordered and base quantity are the same, so a partial invoice of 5 out of 10 is half in
        // either unit.
        s[0].SsMiktar = s[0].Ssasilmik = Miktar;
        s[0].SsFiyat = 10;
        s[0].SsAratutar = 10 * Miktar;
        SiparisServisi(c()).SiparisKaydet(b, s, 1, {});
        return b.Sirano;
    }
    // Good only for orders of one line, as siparis makes them; with more lines it would return
    // whichever row comes first.
    int satirNo(int Siparis) {
        return deger(QStringLiteral("SELECT SsSirano FROM Sipsatir WHERE Ssipsirano = :S"),
                     {{QStringLiteral("S"), Siparis}})
            .toInt();
    }
    // A sales invoice taking Miktar of the order's line.
    int faturala(int Siparis, double Miktar, const QString& No) {
        // Links the line to the order by both keys, order and order line, and also names the order
        // in SecilenSiparisler. Saving then moves the order's delivered quantity and state.
        FaturaBilgi f = baslik(2);
        f.Fbelgeno = No;
        satir(1, Miktar, 10, 18, 0,
              {{QStringLiteral("Dfsipno"), Siparis},
               {QStringLiteral("Dfsipsirano"), satirNo(Siparis)}});
        toplamla(f);
        FaturaKayit k = kayit(1);
        k.SecilenSiparisler = {Siparis};
        kaydet(f, k);
        return f.Sirano;
    }
    // The column is put into the text because a name cannot be bound as a parameter; the order
    // number is bound.
    QVariant sip(const char* Sutun, int Siparis) {
        return deger(QStringLiteral("SELECT ") + QString::fromLatin1(Sutun) +
                         QStringLiteral(" FROM Siparis WHERE Sirano = :S"),
                     {{QStringLiteral("S"), Siparis}});
    }
    double tesmik(int Siparis) {
        return sayi(QStringLiteral("SELECT SsTesmik FROM Sipsatir WHERE Ssipsirano = :S"),
                    {{QStringLiteral("S"), Siparis}});
    }
};

// Runs one order through a chain of commands and compares the stored row after each, so a refused
// command is also shown to have changed nothing.
TEST_P(SiparisDurumuTest, ApprovalStateAndKindCommandsDecideOnTheStoredOrder) {
    SiparisDurumServisi s(c());
    const int a = siparis(4, 5);
    // Emptied so that the price filled in by turning the quotation into an order can be seen.
    c().exec(QStringLiteral("UPDATE Sipsatir SET Sstekliffiyat = 0"));
    // The 9 seconds are there to show that the stored time keeps hours and minutes only.
    const QDateTime zaman(kGun, QTime(14, 5, 9));
    // One step. The steps share an order and each starts from the state the one before left, so
    // they cannot be reordered or run singly.
    struct Adim {
        const char* Ad;
        // Only stored here; the command runs when the loop reaches its step, not while the table
        // is built.
        std::function<DurumSonucu()> Komut;
        DurumSonucu Beklenen;
        int Onaydurum, SDurum, Stur;
    };
    // Removing the approval leaves 2, not the 0 of a new order. Cancelling works from state 0
    // alone and writes 11, so the order in state 3 is refused until DurumYaz, which takes either
    // state here, puts it back to 0.
    const std::vector<Adim> adimlar = {
        {"approve", [&] { return s.Onayla(a, QStringLiteral("ALI"), zaman); }, DurumSonucu::Yapildi,
         1, 0, 4},
        {"approve again", [&] { return s.Onayla(a, QStringLiteral("ALI"), zaman); },
         DurumSonucu::OnceOnaylanmis, 1, 0, 4},
        {"remove approval", [&] { return s.OnayiKaldir(a); }, DurumSonucu::Yapildi, 2, 0, 4},
        {"remove again", [&] { return s.OnayiKaldir(a); }, DurumSonucu::Onaylanmamis, 2, 0, 4},
        {"a quotation is no order", [&] { return s.SiparisiTeklifeDonustur(a); },
         DurumSonucu::SiparisDegil, 2, 0, 4},
        {"quotation 4 into order 2", [&] { return s.TeklifiSipariseDonustur(a); },
         DurumSonucu::Yapildi, 2, 0, 2},
        {"an order is no quotation", [&] { return s.TeklifiSipariseDonustur(a); },
         DurumSonucu::TeklifDegil, 2, 0, 2},
        {"back to quotation 4", [&] { return s.SiparisiTeklifeDonustur(a); }, DurumSonucu::Yapildi,
         2, 0, 4},
        {"partly delivered", [&] { return s.DurumYaz(a, 3); }, DurumSonucu::Yapildi, 2, 3, 4},
        {"cancelling state 3", [&] { return s.IptalEt(a); }, DurumSonucu::BeklemedeDegil, 2, 3, 4},
        {"closing", [&] { return s.DurumYaz(a, 12); }, DurumSonucu::Yapildi, 2, 12, 4},
        {"back to normal", [&] { return s.DurumYaz(a, 0); }, DurumSonucu::Yapildi, 2, 0, 4},
        {"cancelling", [&] { return s.IptalEt(a); }, DurumSonucu::Yapildi, 2, 11, 4},
        {"a gone order", [&] { return s.IptalEt(a + 100); }, DurumSonucu::Yok, 2, 11, 4},
    };
    for (const Adim& d : adimlar) {
        // Names the step in the failure message, as all of them share the same checks.
        SCOPED_TRACE(d.Ad);
        EXPECT_EQ(d.Komut(), d.Beklenen);
        EXPECT_EQ(sip("Onaydurum", a).toInt(), d.Onaydurum);
        EXPECT_EQ(sip("SDurum", a).toInt(), d.SDurum);
        EXPECT_EQ(sip("Stur", a).toInt(), d.Stur);
        // Checked inside the loop because a later step clears these columns again.
        if (std::string(d.Ad) == "approve") {
            EXPECT_EQ(sip("Onaylayan", a).toString(), QStringLiteral("ALI"));
            EXPECT_EQ(ormo::db::dateFromSerial(sip("Onaytarih", a).toDouble()), kGun);
            EXPECT_EQ(sip("Onaysaat", a).toString(), QStringLiteral("14:05"));
        }
        // Name, time and date go together; an order without approval must not keep the trace of
        // one.
        if (std::string(d.Ad) == "remove approval") {
            EXPECT_EQ(sip("Onaylayan", a).toString(), QString());
            EXPECT_EQ(sip("Onaysaat", a).toString(), QString());
            EXPECT_EQ(sip("Onaytarih", a).toDouble(), 0);
        }
        if (std::string(d.Ad) == "quotation 4 into order 2") {
            // Taken from the line's price, 10, in place of the 0 set at the start.
            EXPECT_EQ(sayi(QStringLiteral("SELECT Sstekliffiyat FROM Sipsatir")), 10);
        }
    }
}

// Follows the delivered quantity of an order through invoices, a delivery note and a cancellation,
// first as saving keeps it, then as the link check works it out afresh.
TEST_P(SiparisDurumuTest, InvoicingHalfAndTheRestAndTheLinkCheck) {
    SiparisDurumServisi s(c());
    const int a = siparis(1, 10);
    const int f1 = faturala(a, 5, QStringLiteral("F1"));
    // 5 of 10 is a part, state 3; the second 5 completes the order, state 1. Sfatno holds the
    // latest invoice each time.
    EXPECT_EQ(sip("SDurum", a).toInt(), 3);
    EXPECT_EQ(sip("Sfatno", a).toInt(), f1);
    const int f2 = faturala(a, 5, QStringLiteral("F2"));
    EXPECT_EQ(sip("SDurum", a).toInt(), 1);
    EXPECT_EQ(sip("Sfatno", a).toInt(), f2);

    // 4 invoiced and 6 delivered (in base units), the stored quantities wrong.
    const int b = siparis(1, 10, QStringLiteral("S2"));
    const int f3 = faturala(b, 4, QStringLiteral("F3"));
    const int irs = irsaliye(1, QStringLiteral("I9"), {{1, 3, 10, 18}});
    // Linked by hand, with 3 in the note's own unit and 6 in base units. Counting the wrong column
    // would give 4 + 3 = 7 and not the 10 expected below.
    c().exec(
        QStringLiteral("UPDATE Irssatir SET IrsMiktar = 3, IrsAsilmik = 6, Irssipno = :S, "
                       "Irssipsirano = :L WHERE Irsaliyeno = :I"),
        {{QStringLiteral("S"), b}, {QStringLiteral("L"), satirNo(b)}, {QStringLiteral("I"), irs}});
    // A false quantity, so that the 10 can only come from counting the linked lines again.
    c().exec(QStringLiteral("UPDATE Sipsatir SET SsTesmik = 1 WHERE Ssipsirano = :S"),
             {{QStringLiteral("S"), b}});
    EXPECT_EQ(s.BaglantiKontrol(b), DurumSonucu::Yapildi);
    EXPECT_EQ(tesmik(b), 10);
    EXPECT_EQ(sip("SDurum", b).toInt(), 1);
    EXPECT_EQ(sip("Sfatno", b).toInt(), f3);
    // A cancelled invoice counts no more.
    EXPECT_EQ(FaturaKayitServisi(c()).FaturaIptalEt(f3), FaturaKayitServisi::IptalSonucu::Yapildi);
    EXPECT_EQ(s.BaglantiKontrol(b), DurumSonucu::Yapildi);
    // Only the note's 6 remain, which makes the order partly delivered again.
    EXPECT_EQ(tesmik(b), 6);
    EXPECT_EQ(sip("SDurum", b).toInt(), 3);
    // Cancelled and closed orders are not checked.
    s.DurumYaz(b, 12);
    // The skipped order keeps its state; a recount would have put it back to 3.
    EXPECT_EQ(s.BaglantiKontrol(b), DurumSonucu::Atlandi);
    EXPECT_EQ(sip("SDurum", b).toInt(), 12);

    // The check of all, then every card recounted.
    s.DurumYaz(b, 0);
    c().exec(QStringLiteral("UPDATE Sipsatir SET SsTesmik = 0"));
    // An impossible figure, which the recount of the cards must replace.
    c().exec(QStringLiteral("UPDATE Stokkart SET Alinansip = 99"));
    int adim = 0;
    s.TumBaglantilariKontrolEt({1, 0, kGun}, [&](int, int) { ++adim; });
    // The progress callback is called once for each of the two orders.
    EXPECT_EQ(adim, 2);
    EXPECT_EQ(tesmik(a), 10);
    EXPECT_EQ(tesmik(b), 6);
    // What is still open on card 1: 10 - 10 from the first order and 10 - 6 from the second.
    EXPECT_EQ(kart(QStringLiteral("Alinansip"), 1), 4);
}

// All three orders are saved in good order, with a subtotal of 100; only the changes made here set
// them apart.
TEST_P(SiparisDurumuTest, RenumberingTakesTheFilteredOrdersAndTheFaultyListFindsMismatches) {
    const int a = siparis(1, 10, QStringLiteral("X1"));
    const int b = siparis(1, 10, QStringLiteral("X2"));
    const int d = siparis(2, 10, QStringLiteral("X3"));
    // Makes b the one order the filter below picks; the other two must keep their numbers.
    c().exec(QStringLiteral("UPDATE Siparis SET SDurum = 1 WHERE Sirano = :S"),
             {{QStringLiteral("S"), b}});
    SiparisDurumServisi(c()).NumaralariYenile({3, 0, kGun});
    EXPECT_EQ(sip("Sbelgeno", a).toString(), QStringLiteral("X1"));
    // The new document number is the order's own key, so it cannot meet that of another renumbered
    // order.
    EXPECT_EQ(sip("Sbelgeno", b).toString(), QString::number(b));
    EXPECT_EQ(sip("Sbelgeno", d).toString(), QStringLiteral("X3"));
    // The old number is free again for a new order.
    EXPECT_NO_THROW(siparis(1, 1, QStringLiteral("X2")));

    // Faulty: a wrong line count, and a subtotal 0.6 away; 0.4 away is no fault.
    c().exec(QStringLiteral("UPDATE Siparis SET Ssatirsay = 2 WHERE Sirano = :S"),
             {{QStringLiteral("S"), a}});
    c().exec(QStringLiteral("UPDATE Siparis SET Saratoplam = 100.6 WHERE Sirano = :S"),
             {{QStringLiteral("S"), b}});
    c().exec(QStringLiteral("UPDATE Siparis SET Saratoplam = 100.4 WHERE Sirano = :S"),
             {{QStringLiteral("S"), d}});
    // Sorted, because the result is compared with a list in which the order counts.
    ormo::db::Query q(c(),
                      HataliSiparislerSecimi(c()) + QStringLiteral(" ORDER BY Siparis.Sirano"));
    std::vector<int> hatali;
    for (q.open(); !q.eof(); q.next())
        hatali.push_back(q.asInt(QStringLiteral("Sirano")));
    // a has one line but claims two, and b is 0.6 off its lines; d at 0.4 stays within the
    // tolerance, and the order added last was never changed.
    EXPECT_EQ(hatali, (std::vector<int>{a, b}));
}

TEST_P(SiparisDurumuTest, TheRecentFilterBindsItsDay) {
    const int eski = siparis(1, 1, QStringLiteral("E1"));
    // The helper dates each order kGun, so the old date is written afterwards, as the serial
    // number the column holds.
    c().exec(QStringLiteral("UPDATE Siparis SET Starih = :T WHERE Sirano = :S"),
             {{QStringLiteral("T"), ormo::db::toSerial(kGun.addDays(-40))},
              {QStringLiteral("S"), eski}});
    const int yeni = siparis(1, 1, QStringLiteral("E2"));
    // Thirty days back from kGun: the order of forty days before falls out, today's stays.
    const SiparisListeFiltresi f{0, 30, kGun};
    // The condition is joined straight to the table name, so it has to bring its own WHERE.
    ormo::db::Query q(c(), QStringLiteral("SELECT Siparis.Sirano FROM Siparis") +
                               SiparisFiltreKosulu(f));
    const QVariantMap d = SiparisFiltreDegerleri(f);
    // Condition and values come from two functions that must agree on the parameter names; the
    // values have to be bound before the query is opened.
    for (auto it = d.begin(); it != d.end(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    // Fatal, as there would be no row to read the number from.
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asInt(QStringLiteral("Sirano")), yeni);
    q.next();
    EXPECT_TRUE(q.eof());
    // Without state or days there is no condition at all, and the query above would list every
    // order.
    EXPECT_TRUE(SiparisFiltreKosulu({0, 0, kGun}).isEmpty());
}

} // namespace

FATURA_BACKENDS(TopluFaturaTest);
// A parameterised suite runs only where it is instantiated for itself; deriving from
// TopluFaturaTest is not enough.
FATURA_BACKENDS(SiparisDurumuTest);
