/*
 * Checks what FaturaKaydetKontrol() lets through and what it refuses, with the warning and the
 * field it reports. girdi() gives an input that passes; a test then changes that input or the
 * database and scripts the expected message before calling the check. The work table starts with
 * one priced line and one empty line, and the expected line counts and numbers build on that. The
 * allowed date range is process-wide, so the fixture saves and restores it.
 */
#include "invoicing/fatura_kontrol.h"
#include "invoicing/fatura_satir_yukle.h"
#include "platform/db/connection.h"
#include "platform/db/row_writer.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/test_backends.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// Serves as both the invoice date and today's date, so the due-date cases give the same result
// whenever the tests run.
const QDate kBugun(2026, 3, 10);

class FaturaKontrol : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        const ormo::db::Schema sema = SirketVeritabaniSemasi();
        for (const char* ad : {"Carikart", "Fatura", "Stokkart", "Cek"})
            ormo::db::createTable(*c_, *sema.find(QString::fromLatin1(ad)));
        c_->attachWork(db_->workLocation());
        ormo::db::Schema is;
        FaturaCalismaTablolariTanimla(is);
        ormo::db::createTable(*c_, *is.find(QStringLiteral("Dfatsatir")), true);
        for (int i = 1; i <= 2; ++i)
            c_->exec(
                QStringLiteral("INSERT INTO Carikart (Crsirano, Carikod, Unvan, Borc, Alacak, "
                               "Risklimiti) VALUES (:K, :C, :C, 0, 0, 0)"),
                {{QStringLiteral("K"), i}, {QStringLiteral("C"), QStringLiteral("120.%1").arg(i)}});
        c_->exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod) VALUES (1, 'S1')"));
        // The order matters: the priced line becomes number 1 and the empty one number 2, and the
        // cases below address them by these numbers.
        satir(1, QStringLiteral("S1"), 10);
        DfatsatirSatirEkle(*c_);
        // Kept before the limits are overwritten, so that TearDown() can put back what the rest of
        // the process had.
        eskiBas_ = IzinBastar;
        eskiBit_ = IzinBittar;
        IzinBastar = QDate(2026, 1, 1);
        IzinBittar = QDate(2026, 12, 31);
    }
    // Runs after a skipped SetUp() too. db_ is null then and the old limits were never read, so
    // restoring them would write empty dates over the process-wide values.
    void TearDown() override {
        if (!db_)
            return;
        IzinBastar = eskiBas_;
        IzinBittar = eskiBit_;
    }

    // A new sale of 100 to account 120.1 that passes every check.
    FaturaKontrolGirdisi girdi() const {
        // Ayarlar is left alone, so a case switches on the optional check it needs. F1 is free at
        // first because SetUp() stores no invoice; KayitTipi 1 is a new invoice and Fcalistipi 2 a
        // sale.
        FaturaKontrolGirdisi g;
        g.Carikod = QStringLiteral("120.1");
        g.LSirano = 1;
        g.Belgeno = QStringLiteral("F1");
        g.Tarih = kBugun;
        g.Psirano = QStringLiteral("5");
        g.Depo = 1;
        g.KayitTipi = 1;
        g.Fcalistipi = 2;
        g.Ftutar = 100;
        g.VeritabTipi = 1;
        g.DepoCalismasi = false;
        g.Bugun = kBugun;
        return g;
    }

    int satir(int Stsirano, const QString& Stokkod, double Fiyat) {
        const int key = DfatsatirSatirEkle(*c_);
        ormo::db::updateRows(*c_, c_->work(QStringLiteral("Dfatsatir")),
                             {{QStringLiteral("Dfstsirano"), Stsirano},
                              {QStringLiteral("Dfstokkod"), Stokkod},
                              {QStringLiteral("Dffiyat"), Fiyat}},
                             QStringLiteral("Sirano"), key);
        return key;
    }

    // The counter goes on rising when a case is rolled back, so an id is not used twice within a
    // test. The due date is stored in its serial form, not as a date value.
    void cek(int Crsirano, int Ctur, int Cdurum, const QDate& Cvade, double Ctutar) {
        c_->exec(QStringLiteral("INSERT INTO Cek (Csirano, Ccrsirano, Ctur, Cdurum, Cvade, Ctutar) "
                                "VALUES (:S, :K, :T, :D, :V, :U)"),
                 {{QStringLiteral("S"), ++cekNo_},
                  {QStringLiteral("K"), Crsirano},
                  {QStringLiteral("T"), Ctur},
                  {QStringLiteral("D"), Cdurum},
                  {QStringLiteral("V"), ormo::db::toSerial(Cvade)},
                  {QStringLiteral("U"), Ctutar}});
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
    QDate eskiBas_, eskiBit_;
    int cekNo_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Backends, FaturaKontrol, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

TEST_P(FaturaKontrol, PassesAndCorrectsTheAccountToTheTypedCode) {
    satir(1, QStringLiteral("S1"), 5);
    FaturaKontrolGirdisi g = girdi();
    g.LSirano = 2;
    ScriptedMessages m;
    const FaturaKontrolSonucu s = FaturaKaydetKontrol(*c_, g);
    EXPECT_TRUE(s.Gecti);
    EXPECT_EQ(s.LSirano, 1);
    EXPECT_EQ(s.Fsatirsay, 2);
    EXPECT_EQ(s.Alan, FaturaKontrolAlani::Yok);
}

struct Red {
    const char* ad;
    std::function<void(FaturaKontrolGirdisi&, ormo::db::Connection&)> hazirla;
    QString mesaj;
    FaturaKontrolAlani alan;
};

// Each check refuses with its own warning (help code 10001) and names the field to go to.
TEST_P(FaturaKontrol, EachCheckRefusesWithItsMessage) {
    using A = FaturaKontrolAlani;
    const QString w = c_->work(QStringLiteral("Dfatsatir"));
    const auto fatura = [](ormo::db::Connection& c) {
        c.exec(QStringLiteral("INSERT INTO Fatura (Sirano, Ftur, Fbelgeno) VALUES (1, 1, 'F1')"));
    };
    const std::vector<Red> durumlar = {
        {"no account code", [](auto& g, auto&) { g.Carikod.clear(); },
         QStringLiteral("Cari Hesabı Seçmelisiniz !.."), A::Carikod},
        {"no number", [](auto& g, auto&) { g.Belgeno.clear(); },
         QStringLiteral("Belge Numarasını Girmelisiniz !.."), A::Belgeno},
        {"unknown account code", [](auto& g, auto&) { g.Carikod = QStringLiteral("999"); },
         QStringLiteral("Tanımsız Cari Hesap !.."), A::Carikod},
        {"number of an invoice of another type", [&](auto&, auto& c) { fatura(c); },
         QStringLiteral("Bu Belge No İle Bir Fatura Kaydı Mevcuttur !.."), A::Belgeno},
        {"no staff",
         [](auto& g, auto&) {
             // Psirano is text, and 0 means no one is chosen; the next case shows that blank text
             // is treated alike.
             g.Ayarlar.Faturaper = 1;
             g.Psirano = QStringLiteral("0");
         },
         QStringLiteral("Personel Seçimi Yapmamışsınız !.."), A::Personel},
        {"blank staff",
         [](auto& g, auto&) {
             g.Ayarlar.Faturaper = 1;
             g.Psirano.clear();
         },
         QStringLiteral("Personel Seçimi Yapmamışsınız !.."), A::Personel},
        {"no warehouse",
         [](auto& g, auto&) {
             g.Ayarlar.Depokon = 1;
             g.DepoCalismasi = true;
             g.Depo = 0;
         },
         QStringLiteral("Bir Depo Girmelisiniz !.."), A::Depo},
        {"card of a line missing",
         [&](auto&, auto& c) {
             c.exec(QStringLiteral("UPDATE ") + w +
                    QStringLiteral(" SET Dfstsirano = 9, Dfstokkod = 'S9' WHERE Dfsatirno = 1"));
         },
         QStringLiteral("Dikkat !.. Tanımsız Bir Stok Girmişsiniz!.. S9"), A::Satirlar},
        {"code without card",
         [&](auto&, auto& c) {
             c.exec(QStringLiteral("UPDATE ") + w +
                    QStringLiteral(" SET Dfstokkod = 'X' WHERE Dfsatirno = 2"));
         },
         QStringLiteral("Dikkat !.. Tanımsız Bir Stok Girmişsiniz!.."), A::Satirlar},
        {"only empty lines",
         [&](auto&, auto& c) {
             c.exec(QStringLiteral("DELETE FROM ") + w + QStringLiteral(" WHERE Dfsatirno = 1"));
         },
         QStringLiteral("Hiç Bir Satıra Bilgi Girmemişsiniz"), A::Satirlar},
    };
    for (const Red& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ormo::db::Transaction t(*c_); // each case leaves the database as it found it
        FaturaKontrolGirdisi g = girdi();
        // The change goes in after the transaction opens and before the check reads the tables;
        // outside the transaction it would leak into the next case.
        d.hazirla(g, *c_);
        ScriptedMessages m;
        m.expect(d.mesaj);
        const FaturaKontrolSonucu s = FaturaKaydetKontrol(*c_, g);
        EXPECT_FALSE(s.Gecti);
        EXPECT_EQ(s.Alan, d.alan);
        // An assertion rather than an expectation, since the next line reads element 0. The single
        // message also shows that the check stops at its first refusal.
        ASSERT_EQ(m.shown().size(), 1u);
        EXPECT_EQ(m.shown()[0].helpCode, 10001);
    }
}

// The date is one day before the start of the range set in SetUp(). The expected text is built
// from the same limits, so it follows them if they change.
TEST_P(FaturaKontrol, RefusesADateOutsideTheUsersRange) {
    FaturaKontrolGirdisi g = girdi();
    g.Tarih = QDate(2025, 12, 31);
    ScriptedMessages m;
    m.expect(QStringLiteral("Girebileceğiniz Tarih Sınırları ") + ormo::shortDateText(IzinBastar) +
             QStringLiteral(" İle ") + ormo::shortDateText(IzinBittar) +
             QStringLiteral(" Arasındadır !.. Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) "
                            "Programını Çalıştırın. Kullanıcı Tanımına Gelin. Düzelt Deyin. "
                            "Çalışma Bilgilerinde Tarih Aralığını Düzeltip. Kaydedin."));
    const FaturaKontrolSonucu s = FaturaKaydetKontrol(*c_, g);
    EXPECT_FALSE(s.Gecti);
    EXPECT_EQ(s.Alan, FaturaKontrolAlani::Tarih);
}

// The number check belongs to new invoices of the local database kinds.
TEST_P(FaturaKontrol, ChecksTheNumberOnlyForNewInvoicesOfTheLocalKinds) {
    c_->exec(QStringLiteral("INSERT INTO Fatura (Sirano, Ftur, Fbelgeno) VALUES (1, 2, 'F1')"));
    // Database kinds 1 and 2 check the number, kind 3 does not, and an edit (KayitTipi 2) may keep
    // a number that is already stored.
    struct Durum {
        int kayitTipi, veritabTipi;
        bool gecer;
    } const durumlar[] = {{1, 1, false}, {1, 2, false}, {2, 1, true}, {1, 3, true}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kayitTipi * 10 + d.veritabTipi);
        FaturaKontrolGirdisi g = girdi();
        g.KayitTipi = d.kayitTipi;
        g.VeritabTipi = d.veritabTipi;
        ScriptedMessages m;
        if (!d.gecer)
            m.expect(QStringLiteral("Bu Belge No İle Bir Fatura Kaydı Mevcuttur !.."));
        EXPECT_EQ(FaturaKaydetKontrol(*c_, g).Gecti, d.gecer);
    }
}

TEST_P(FaturaKontrol, AsksAboutLinesWithoutPrice) {
    satir(1, QStringLiteral("S1"), 0); // line 3; the empty line 2 has no price either
    const QString soru = QStringLiteral(
        "Dikkat !.. Fiyat Girilmemiş Ürünler Var. Faturayı Kayıt Etmek İstiyor musunuz ?..");
    for (int cevap : {1, 2, 3}) {
        SCOPED_TRACE(cevap);
        FaturaKontrolGirdisi g = girdi();
        g.Ayarlar.Fiyatuyari = 1;
        ScriptedMessages m;
        m.expect(soru, cevap);
        // The window shows the line first, then asks.
        QList<int> gosterilen;
        // An empty message list at this moment proves that the jump to the line comes before the
        // question.
        g.FiyatsizSatiraGit = [&](int Dfsatirno) {
            EXPECT_TRUE(m.shown().empty());
            gosterilen << Dfsatirno;
        };
        const FaturaKontrolSonucu s = FaturaKaydetKontrol(*c_, g);
        EXPECT_EQ(s.Gecti, cevap == 1);
        EXPECT_EQ(s.FiyatsizSatir, 3);
        EXPECT_EQ(gosterilen, QList<int>{3});
        EXPECT_EQ(m.shown().at(0).helpCode, 10001);
    }
}

// Limit 1000 of account 120.1 on sales; cheques and notes count when asked.
TEST_P(FaturaKontrol, KeepsSalesWithinTheRiskLimit) {
    const QDate dun = kBugun.addDays(-1);
    // The cases fit this sum: balance, plus open cheques when counted, plus the invoice, refused
    // only above 1000. So 800 + 250 = 1050 fails and 800 + 200 = 1000 passes. An edit on the same
    // account first gives back its stored amount, 800 - 250 + 250 = 800; one moved from account 2
    // has nothing to give back and reaches 1050.
    struct Durum {
        const char* ad;
        double borc;
        int kayitTipi;
        double ftutar;
        double okunanTutar;
        int okunanCari;
        int fcalistipi;
        bool cekDahil;
        // Without cheques 600 + 250 = 850 is under the limit, and an open cheque of 300 lifts it
        // to 1150. State 2, at the bank, is still open on its due date and drops out the day
        // after; state 0, in the portfolio, is open even with a due date years back.
        std::vector<std::tuple<int, int, int, QDate, double>> cekler; // account, kind, state...
        bool gecer;
    } const durumlar[] = {
        {"new sale over the limit", 800, 1, 250, 0, 0, 2, false, {}, false},
        {"exactly the limit", 800, 1, 200, 0, 0, 2, false, {}, true},
        {"a purchase is not limited", 800, 1, 250, 0, 0, 1, false, {}, true},
        {"the same invoice edited unchanged", 800, 2, 250, 250, 1, 2, false, {}, true},
        {"an edit moved from another account counts whole",
         800,
         2,
         250,
         250,
         2,
         2,
         false,
         {},
         false},
        {"cheque at the bank due yesterday is not open",
         600,
         1,
         250,
         0,
         0,
         2,
         true,
         {{1, 2, 2, dun, 300}},
         true},
        {"cheque at the bank due today is open",
         600,
         1,
         250,
         0,
         0,
         2,
         true,
         {{1, 2, 2, kBugun, 300}},
         false},
        {"cheque in the portfolio is open whatever its date",
         600,
         1,
         250,
         0,
         0,
         2,
         true,
         {{1, 2, 0, QDate(2020, 1, 1), 300}},
         false},
        {"cheques not counted without the setting",
         600,
         1,
         250,
         0,
         0,
         2,
         false,
         {{1, 2, 0, kBugun, 300}},
         true},
        {"cheques of other kinds and accounts are not counted",
         600,
         1,
         250,
         0,
         0,
         2,
         true,
         {{1, 1, 0, kBugun, 300}, {2, 2, 0, kBugun, 300}},
         true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Rolls back the balance, the limit and the cheques, so a cheque of one case cannot count
        // in the next.
        ormo::db::Transaction t(*c_);
        c_->exec(QStringLiteral("UPDATE Carikart SET Risklimiti = 1000, Borc = :B WHERE "
                                "Crsirano = 1"),
                 {{QStringLiteral("B"), d.borc}});
        for (const auto& [cari, tur, durum, vade, tutar] : d.cekler)
            cek(cari, tur, durum, vade, tutar);
        FaturaKontrolGirdisi g = girdi();
        g.Ayarlar.Risklisatis = 1;
        g.Ayarlar.Riskcekdahil = d.cekDahil ? 1 : 0;
        g.KayitTipi = d.kayitTipi;
        g.Ftutar = d.ftutar;
        g.OkunanFtutar = d.okunanTutar;
        g.OkunanCrsirano = d.okunanCari;
        g.Fcalistipi = d.fcalistipi;
        ScriptedMessages m;
        if (!d.gecer)
            m.expect(QStringLiteral("Cari Hesabın Risk Limiti Aşılıyor. Faturayı Kesemezsiniz."));
        EXPECT_EQ(FaturaKaydetKontrol(*c_, g).Gecti, d.gecer);
    }
}

} // namespace
