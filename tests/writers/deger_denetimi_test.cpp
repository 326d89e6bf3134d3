// The services refuse values no record may hold, whoever calls them: a day that is not in the
// calendar, an amount beyond a money column, a negative amount or quantity where the document
// has none. Nothing is written.

#include "accounts/cari_virman.h"
#include "cashbank/bankahar_record.h"
#include "cashbank/genel_gelir.h"
#include "cashbank/genel_gider.h"
#include "cashbank/genelgel_record.h"
#include "cashbank/genelgid_record.h"
#include "cashbank/gider_faturalari/gider_faturasi.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "orders/irsaliye_kaydet.h"
#include "orders/irsaliye_record.h"
#include "orders/siparis_kaydet.h"
#include "orders/siparis_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "shell/util/deger_denetimi.h"
#include "stock/stock_movement_service.h"
#include "stock/stokhar_record.h"
#include "support/db/test_backends.h"
#include "yazicilar.h"

#include <gtest/gtest.h>
#include <limits>

using ormo::db::Connection;

namespace {

// 31 February: no day of the calendar.
const QDate kOlmayanGun(2026, 2, 31);
// Midnight on 10 March 2026, the sound day of the test. The cases take only its date() and each
// helper builds its own date value from that, so good and bad days travel the same path.
const QDateTime kGun(QDate(2026, 3, 10), QTime(0, 0));

// Saves a one-line invoice through the service. Tutar fills the header total and subtotal as well
// as the line's price and amounts. With a quantity of 1 the document adds up for whatever Tutar is
// passed: 10 gives 1 x 10 = 10. A refusal can then come only from the date or the amount under
// test. The other helpers share this signature so that the case table can hold them all.
void fatura(Connection& c, const QDate& Tarih, double Tutar) {
    FaturaBilgi f;
    FaturaTemizle(f);
    f.Ftur = f.Fcalistipi = 1;
    f.Crtur = f.Sttur = 13;
    f.Crsirano = f.Fdepo = 1;
    // An invalid QDate makes an invalid QDateTime, so the impossible day reaches the service as an
    // invalid value and is not rolled over into March.
    f.Ftarih = QDateTime(Tarih, QTime(0, 0));
    f.Fbelgeno = QStringLiteral("D1");
    f.Ftutar = f.Faratoplam = Tutar;
    FaturaKayit k;
    DfatsatirSatiri d;
    d.Dfsatirno = d.Dfstsirano = 1;
    d.Dfmiktar = d.Dfasilmik = 1;
    d.Dffiyat = d.Dfaratutar = d.Dftutar = Tutar;
    k.Satirlar = {d};
    FaturaKayitServisi(c).FaturaKaydet(f, k);
}

// Miktar is the quantity, put in both quantity fields, while the price stays at 2. In the case
// with -1 the quantity is therefore the only negative value given to the service.
void stokHareketi(Connection& c, const QDate& Tarih, double Miktar) {
    StokHarBilgi h;
    StokharTemizle(h);
    h.Kayittipi = h.Calistipi = h.Sthartip = h.Sttur = h.Stislem = 1;
    h.Stsirano = h.Stdepono = 1;
    h.Stadet = h.Stasilmik = Miktar;
    h.Stfiyat = 2;
    h.Sttarih = Tarih;
    StokHareketServisi(c).ElleGirilenHareketiKaydet(h, 1);
}

// The save mode travels in the record here, as Kayitmodu, where most of the other helpers pass it
// as an argument.
void bankaHareketi(Connection& c, const QDate& Tarih, double Miktar) {
    BankaHareket b;
    BankaharTemizle(b);
    b.Kayitmodu = 1;
    b.Tur = 4;
    b.Hesap = b.Crsirano = 1;
    b.Miktar = Miktar;
    b.Tarih = Tarih;
    BankaHareketServisi(c).BankaharGirisKaydet(b);
}

void genelGider(Connection& c, const QDate& Tarih, double Miktar) {
    GenelGider g;
    GenelgidTemizle(g);
    g.Gidsirano = g.Fistip = g.Kasasira = 1;
    g.Miktar = Miktar;
    g.Tarih = QDateTime(Tarih, QTime(0, 0));
    GenelGiderServisi(c).GenelGiderKaydet(g, 1);
}

// One expense invoice with a single line. Tarih sets the due date too, and Tutar goes into the
// header and the line alike, so the two stay in agreement and neither can be refused for differing
// from the other.
void giderFaturasi(Connection& c, const QDate& Tarih, double Tutar) {
    GiderBas g;
    GiderbasTemizle(g);
    g.Kayitmodu = 1;
    g.Tip = 11;
    g.Crsirano = 1;
    g.Fisno = QStringLiteral("G1");
    g.Tarih = g.Vade = QDateTime(Tarih, QTime(0, 0));
    g.Aratoplam = g.Tutar = Tutar;
    GiderSatiri s;
    s.Dfsatirno = s.Dfstsirano = 1;
    s.Dfaratutar = s.Dftutar = Tutar;
    GiderFaturaServisi(c).GiderFaturasiKaydet(g, {s});
}

void genelGelir(Connection& c, const QDate& Tarih, double Miktar) {
    GenelGelir g;
    GelirTemizle(g);
    g.Gelsirano = g.Gelirtur = g.Kasasira = 1;
    g.Miktar = Miktar;
    g.Tarih = QDateTime(Tarih, QTime(0, 0));
    GenelGelirServisi(c).GenelGelirKaydet(g, 1);
}

// The price is 1, so the quantity is also the amount: 1e15 lands in the line's quantities, in its
// amounts and in the header total at once. The values agree with each other and only their size
// can be refused.
void irsaliye(Connection& c, const QDate& Tarih, double Miktar) {
    IrsaliyeKaydi b;
    IrsaliyeTemizle(b);
    b.Itur = 1;
    b.Crsirano = b.Idepo = 1;
    b.Itarih = QDateTime(Tarih, QTime(0, 0));
    IrssatirKaydi d;
    IrssatirTemizle(d);
    d.IrsSatirno = d.IrsStsirano = 1;
    d.IrsMiktar = d.IrsAsilmik = Miktar;
    d.IrsFiyat = 1;
    d.IrsAratutar = d.IrsTutar = b.Itutar = Miktar;
    std::vector<IrssatirKaydi> satirlar{d};
    IrsaliyeServisi(c).IrsaliyeKaydet(b, satirlar, 1);
}

// Built like the delivery note: at a price of 1 the same number serves as quantity, line amount
// and order total.
void siparis(Connection& c, const QDate& Tarih, double Miktar) {
    SiparisKaydi b;
    SiparisTemizle(b);
    b.Stur = b.SCalistipi = 2;
    b.Crsirano = 1;
    b.Starih = QDateTime(Tarih, QTime(0, 0));
    SipsatirKaydi d;
    SipsatirTemizle(d);
    d.Ssatirno = d.SsStsirano = 1;
    d.SsMiktar = d.Ssasilmik = Miktar;
    d.SsFiyat = 1;
    d.SsAratutar = d.SsTutar = b.Stutar = Miktar;
    std::vector<SipsatirKaydi> satirlar{d};
    SiparisServisi(c).SiparisKaydet(b, satirlar, 1, {});
}

// A transfer between two different accounts, 1 and 2, so that only the amount or the date is left
// to object to.
void cariVirman(Connection& c, const QDate& Tarih, double Miktar) {
    CariVirman v;
    CrvirmanTemizle(v);
    v.Valinan = 1;
    v.Vverilen = 2;
    v.Vmiktar = Miktar;
    v.Vtarih = QDateTime(Tarih, QTime(0, 0));
    CrvirmanYaz(c, v, 1);
}

class DegerDenetimi : public ::testing::TestWithParam<TestBackend> {};
INSTANTIATE_TEST_SUITE_P(Backends, DegerDenetimi, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

// All cases share one database. The refusals must run before the sound saves at the end, because
// each of them expects its table to be still empty.
TEST_P(DegerDenetimi, ServicesRefuseImpossibleValuesAndWriteNothing) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    using Kaydet = void (*)(Connection&, const QDate&, double);
    // One refusal: which helper to call with which values, the headline it must raise and the
    // table that must stay empty. The helper is a plain function pointer, so a capturing lambda
    // cannot be used here.
    struct Durum {
        const char* ad;
        Kaydet kaydet;
        const char* tablo;
        QDate tarih;
        double tutar;
        QString mesaj;
    };
    const double cokBuyuk = 1e15;
    // Each row spoils one value and keeps the other sound, so the expected message is unambiguous.
    // 30 December 1899 is a real calendar day and tests the lower limit, not the calendar. The NaN
    // row matters because every ordered comparison with NaN is false, so a bare "greater than the
    // limit" check would let it through.
    const Durum durumlar[] = {
        {"invoice, 31 February", fatura, "Fatura", kOlmayanGun, 10, GecersizTarihMesaji()},
        {"invoice, before 1900", fatura, "Fatura", QDate(1899, 12, 30), 10, GecersizTarihMesaji()},
        {"invoice, 1e15", fatura, "Fatura", kGun.date(), cokBuyuk, TutarSiniriMesaji()},
        {"invoice, not a number", fatura, "Fatura", kGun.date(),
         std::numeric_limits<double>::quiet_NaN(), TutarSiniriMesaji()},
        {"stock movement, negative", stokHareketi, "Stokhar", kGun.date(), -1, EksiDegerMesaji()},
        {"stock movement, no date", stokHareketi, "Stokhar", QDate(), 1, GecersizTarihMesaji()},
        {"bank movement, negative", bankaHareketi, "Bankahar", kGun.date(), -5, EksiDegerMesaji()},
        {"bank movement, 31 February", bankaHareketi, "Bankahar", kOlmayanGun, 5,
         GecersizTarihMesaji()},
        {"expense, 1e16", genelGider, "Genelgid", kGun.date(), 1e16, TutarSiniriMesaji()},
        {"expense, negative", genelGider, "Genelgid", kGun.date(), -2, EksiDegerMesaji()},
        {"expense invoice, negative", giderFaturasi, "Giderbas", kGun.date(), -3,
         EksiDegerMesaji()},
        {"income, negative", genelGelir, "Genelgel", kGun.date(), -2, EksiDegerMesaji()},
        {"income, 31 February", genelGelir, "Genelgel", kOlmayanGun, 2, GecersizTarihMesaji()},
        {"delivery note, 31 February", irsaliye, "Irsaliye", kOlmayanGun, 1, GecersizTarihMesaji()},
        {"delivery note, 1e15", irsaliye, "Irsaliye", kGun.date(), cokBuyuk, TutarSiniriMesaji()},
        {"order, no date", siparis, "Siparis", QDate(), 1, GecersizTarihMesaji()},
        {"order, 1e15", siparis, "Siparis", kGun.date(), cokBuyuk, TutarSiniriMesaji()},
        {"transfer, 31 February", cariVirman, "Crvirman", kOlmayanGun, 5, GecersizTarihMesaji()},
        {"transfer, not a number", cariVirman, "Crvirman", kGun.date(),
         std::numeric_limits<double>::infinity(), TutarSiniriMesaji()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        try {
            // Only DbError is caught below. An exception of another type leaves the loop and fails
            // the test without trying the remaining rows.
            d.kaydet(*c, d.tarih, d.tutar);
            // A non-fatal failure: the count below still runs, and so do the remaining cases.
            ADD_FAILURE() << "saved";
        } catch (const ormo::db::DbError& e) {
            // Comparing the headline proves the reason for the refusal. A DbError raised for
            // something else, such as a broken statement, fails here and does not pass as a
            // refusal.
            EXPECT_EQ(e.headline(), d.mesaj);
        }
        // Catches a service that writes first and checks afterwards without undoing the write.
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(d.tablo))
                      .toInt(),
                  0);
    }
    // The same documents with sound values are saved.
    fatura(*c, kGun.date(), 10);
    // These calls have no try around them: a DbError from any of them fails the test, which shows
    // that the helpers' fixed fields are acceptable and did not cause the refusals above.
    stokHareketi(*c, kGun.date(), 1);
    bankaHareketi(*c, kGun.date(), 5);
    genelGider(*c, kGun.date(), 2);
    giderFaturasi(*c, kGun.date(), 3);
    genelGelir(*c, kGun.date(), 2);
    irsaliye(*c, kGun.date(), 1);
    siparis(*c, kGun.date(), 1);
    cariVirman(*c, kGun.date(), 5);
    // The expense invoice's line is an expense row too.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Genelgid")).toInt(), 2);
    // Exactly one row each: the refused cases left none and each helper has since saved once. The
    // table name is streamed because no trace is set in this loop.
    for (const char* tablo :
         {"Fatura", "Bankahar", "Giderbas", "Genelgel", "Irsaliye", "Siparis", "Crvirman"})
        EXPECT_EQ(
            c->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tablo)).toInt(),
            1)
            << tablo;
}

} // namespace
