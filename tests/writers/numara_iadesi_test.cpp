// A code, number or title that a delete or an edit gives up is free for the next document: the
// reservation that kept it unique goes with it, so no reservation outlives its document.

#include "accounts/cari_virman.h"
#include "accounts/carikart_kaydet.h"
#include "accounts/carikart_record.h"
#include "accounts/posting_service.h"
#include "cashbank/banka_kart.h"
#include "cashbank/bankalar_record.h"
#include "cashbank/kasa/kasa_kartlari.h"
#include "cashbank/kasa_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "support/db/test_backends.h"
#include "yazicilar.h"

#include <functional>
#include <gtest/gtest.h>

using ormo::db::Connection;

namespace {

// Saves a new document numbered No: its key, 0 when refused.
using Kaydet = std::function<int(Connection&, const QString& No)>;
// Gives the number of document Key up: deleted, or edited to the number Yeni.
using Birak = std::function<void(Connection&, int Key, const QString& Yeni)>;

// An account card titled No under a code of its own: the title is what is unique here.
int cariKarti(Connection& c, const QString& No) {
    // Counts on across calls and backends, giving K1, K2 and so on. A second card with the same
    // title therefore never clashes on its code, and a refusal can only be about the title.
    static int kod = 0;
    CariKart k;
    CariKartTemizle(k);
    k.Carikod = QStringLiteral("K%1").arg(++kod);
    k.Unvan = No;
    // This save reports a taken title by throwing, so the helper turns that into the 0 the test
    // expects. Any other headline fails the test, which keeps an unrelated error from counting as
    // a taken title.
    try {
        CariKartKaydet(c, k, 1);
    } catch (const ormo::db::DbError& e) {
        EXPECT_EQ(e.headline(), CariUnvanMevcutMesaji());
        return 0;
    }
    // Read after the save, which puts the new card's key into the record.
    return k.Crsirano;
}

// The delete works on a loaded card, so the card is fetched by key first. The unnamed parameter is
// there only to fit Birak.
void cariSil(Connection& c, int Crsirano, const QString&) {
    CariKart k;
    CariKartGetir(c, Crsirano, k);
    CariKartSilVeKaydet(c, k);
}

// Loads the stored card and changes the title alone, so the edit saves the other fields as they
// were. Mode 2 edits, where mode 1 adds.
void cariUnvaniniDegistir(Connection& c, int Crsirano, const QString& Yeni) {
    CariKart k;
    CariKartGetir(c, Crsirano, k);
    k.Unvan = Yeni;
    CariKartKaydet(c, k, 2);
}

// Account, amount and date are the same on each call, so two movements with the same No differ in
// nothing and the slip number decides whether the second is taken.
int cariHareketi(Connection& c, const QString& No) {
    CariHareket h;
    CariharTemizle(h);
    h.Crsirano = 1;
    h.Islem = 2;
    h.Tur = 3;
    h.Miktar = 5;
    h.Tarih = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    h.Carifisno = No;
    try {
        CariHareketKapatmasiylaKaydet(c, h, 1, QString());
    } catch (const ormo::db::DbError& e) {
        EXPECT_EQ(e.headline(), CariFisNoMevcutMesaji());
        return 0;
    }
    return h.Cariharkod;
}

void cariHareketiSil(Connection& c, int Cariharkod, const QString&) {
    CariHareket h;
    CariHareketKapatmasiylaSil(c, Cariharkod, h);
}

void cariHareketFisNosunuDegistir(Connection& c, int Cariharkod, const QString& Yeni) {
    CariHareket h;
    CariHareketGetir(c, Cariharkod, h);
    h.Carifisno = Yeni;
    CariHareketKapatmasiylaKaydet(c, h, 2, QString());
}

// Code and name both start as No, and a taken code is reported by false, not by an exception.
// Recoding changes only the code, so the next card saved under No repeats the old card's name and
// must still be accepted.
int bankaKarti(Connection& c, const QString& No) {
    BankaKarti k;
    BankalarTemizle(k);
    k.Bankakod = k.Bankaadi = No;
    return BankaKartKaydet(c, k, 1) ? k.Sirano : 0;
}

void bankaKodunuDegistir(Connection& c, int Sirano, const QString& Yeni) {
    BankaKarti k;
    BankaKartGetir(c, Sirano, k);
    k.Bankakod = Yeni;
    // ASSERT returns from this helper only and the test goes on. It compiles here because the
    // function returns void.
    ASSERT_TRUE(BankaKartKaydet(c, k, 2));
}

int kasaKarti(Connection& c, const QString& No) {
    KasaKart k;
    KasaTemizle(k);
    k.Kasakod = k.Kasaadi = No;
    if (!KasaKartKaydet(c, k, 1))
        return 0;
    // The key is looked up by the code just saved; the code is unique, so one row answers.
    return c
        .scalar(QStringLiteral("SELECT Sirano FROM Kasa WHERE Kasakod = :Kod"),
                {{QStringLiteral("Kod"), No}})
        .toInt();
}

void kasaSil(Connection& c, int Sirano, const QString&) {
    // Cash boxes are deleted by code while the test holds keys, so the key is turned back into its
    // code first.
    KasaKartSil(c, c.scalar(QStringLiteral("SELECT Kasakod FROM Kasa WHERE Sirano = :S"),
                            {{QStringLiteral("S"), Sirano}})
                       .toString());
}

// Like the bank and cash box saves, this one answers false when the number is taken; the key is
// then read from the record.
int virman(Connection& c, const QString& No) {
    CariVirman v;
    CrvirmanTemizle(v);
    v.Virmanno = No;
    v.Valinan = 1;
    v.Vverilen = 2;
    v.Vmiktar = 10;
    v.Vtarih = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    return CrvirmanYaz(c, v, 1, true) ? v.Sirano : 0;
}

void virmanSil(Connection& c, int Sirano, const QString&) {
    CariVirman v;
    CrvirmanGetir(c, Sirano, v);
    CrvirmanSil(c, v);
}

void virmanNumarasiniDegistir(Connection& c, int Sirano, const QString& Yeni) {
    CariVirman v;
    CrvirmanGetir(c, Sirano, v);
    v.Virmanno = Yeni;
    ASSERT_TRUE(CrvirmanYaz(c, v, 2, true));
}

class NumaraIadesi : public ::testing::TestWithParam<TestBackend> {};
INSTANTIATE_TEST_SUITE_P(Backends, NumaraIadesi, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST_P(NumaraIadesi, ACodeADeleteOrAnEditGivesUpIsFreeForTheNextDocument) {
    ORMO_REQUIRE_BACKEND(GetParam());
    TestDatabase db(GetParam());
    auto c = db.connect();
    YaziciSirketiniKur(*c);
    // duzeltme is true where the document survives under its new number. After a delete nobody
    // holds that number, so the last check would not apply.
    const struct {
        const char* ad;
        Kaydet kaydet;
        Birak birak;
        bool duzeltme; // the document keeps the new number
    } durumlar[] = {
        {"bank account deleted", bankaKarti,
         [](Connection& k, int s, const QString&) { BankaKartSil(k, s); }, false},
        {"bank account recoded", bankaKarti, bankaKodunuDegistir, true},
        {"cash box deleted", kasaKarti, kasaSil, false},
        {"account card deleted", cariKarti, cariSil, false},
        {"account card retitled", cariKarti, cariUnvaniniDegistir, true},
        {"account movement deleted", cariHareketi, cariHareketiSil, false},
        {"account movement renumbered", cariHareketi, cariHareketFisNosunuDegistir, true},
        {"transfer deleted", virman, virmanSil, false},
        {"transfer renumbered", virman, virmanNumarasiniDegistir, true},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // A number of its own for each case, since all of them share one database: the third case
        // uses N3 and, as the edited number, N3B.
        const QString no = QStringLiteral("N%1").arg(++n);
        const int ilk = d.kaydet(*c, no);
        // Fatal, because the key is needed to give the number up below.
        ASSERT_NE(ilk, 0);
        EXPECT_EQ(d.kaydet(*c, no), 0) << "the number is taken while its document has it";
        d.birak(*c, ilk, no + u'B');
        // The heart of the test: a reservation left behind by the delete or edit would make this
        // save return 0. After an edit both documents now stand, for example N2B and N2.
        EXPECT_NE(d.kaydet(*c, no), 0);
        if (d.duzeltme) {
            EXPECT_EQ(d.kaydet(*c, no + u'B'), 0) << "the edited document holds its new number";
        }
    }
}

} // namespace
