/*
 * Checks the account statement against sums taken straight from the company tables. A test writes
 * movements, delivery notes or bordereaux through StatementData, builds the statement into the
 * work tables with EkstreOlustur or in parts with EkstreYazici, and reads it back through
 * satirlar(), which uses the program's own query and so its order. Later tests carry the same rows
 * on into the report parameters, the shipped layout and the export files. Building must come
 * before reading, since the readers see what the last build left in the work tables.
 */
#include "accounts/cari_ekstre.h"
#include "accounts/windows/ekstre_rapor.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/report/layout_io.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "reporting/sunulan_raporlar.h"
#include "shell/core/process_values.h"
#include "shell/schema/database_catalogue.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"
#include "statement_fixture.h"
#include "support/gui/preview_checks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ormo::db::Query;

namespace {

// The period most tests use. Both days belong to it, so a comparison in SQL runs up to, but not
// including, midnight of the day after kBit.
const QDate kBas(2026, 2, 1);
const QDate kBit(2026, 2, 28);

// A moment in 2026, the year of kBas and kBit; without an hour it is midnight.
QDateTime gun(int ay, int g, int saat = 0) {
    return QDateTime(QDate(2026, ay, g), QTime(saat, 0));
}

// One statement row as the tests compare it. Giren is the credit side and Cikan the debit side.
// Cariharkod is 0 on rows that come from no movement: the carried-over row and the delivery notes.
// The field order matters, because satirlar() fills the struct by position.
struct Satir {
    int Cariharkod, Tur;
    double Tarih, Giren, Cikan, Tutar, DovGiren, DovCikan, DovKur, Kdv;
    QString Fisno, Fistip, Orijin, Karsievrak;
};

// Reads the whole statement in the order the program shows it, with no sorting of its own, so a
// test that looks at s[0] or s.back() also checks the order.
std::vector<Satir> satirlar(ormo::db::Connection& c) {
    Query q(c, EkstreSatirSorgusu(c));
    q.open();
    std::vector<Satir> out;
    for (; !q.eof(); q.next())
        out.push_back({q.asInt(QStringLiteral("Cariharkod")), q.asInt(QStringLiteral("Tur")),
                       q.asSerial(QStringLiteral("Tarih")), q.asDouble(QStringLiteral("Giren")),
                       q.asDouble(QStringLiteral("Cikan")), q.asDouble(QStringLiteral("Tutar")),
                       q.asDouble(QStringLiteral("DovGiren")),
                       q.asDouble(QStringLiteral("DovCikan")), q.asDouble(QStringLiteral("DovKur")),
                       q.asDouble(QStringLiteral("Kdv")), q.asText(QStringLiteral("Fisno")),
                       q.asText(QStringLiteral("Fistip")), q.asText(QStringLiteral("Orijin")),
                       q.asText(QStringLiteral("Karsievrak"))});
    return out;
}

// Credit less debit: positive when the account is in credit, negative when it owes. Rounding to
// two places removes the residue of adding binary fractions, so results can be compared with sums
// made in another order.
double bakiye(const std::vector<Satir>& s) {
    double b = 0;
    for (const Satir& r : s)
        b += r.Giren - r.Cikan;
    return Yuvarla(2, b);
}

// A filter for account 1 over February. By default it has the carried-over row but neither
// delivery notes nor bordereau cheques, so a test switches on just what it is about.
EkstreFiltresi filtre(bool devir = true, bool irsaliye = false, bool cek = false) {
    EkstreFiltresi f;
    f.Crsirano = 1;
    f.Bastar = kBas;
    f.Bittar = kBit;
    f.Devir = devir;
    f.Irsaliye = irsaliye;
    f.Cekbordro = cek;
    return f;
}

} // namespace

// Runs every TEST_P below on each backend, with a fresh company and work database per test.
// Account 1 is the one under test; account 2 exists so that rows leaking in from another account
// would show. hareketler() gives the common set of movements, and sunulanSablonla() takes a
// statement all the way to the text of its PDF.
class StatementTest : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        d_ = std::make_unique<StatementData>(GetParam());
        d_->kart(1, QStringLiteral("120.01"), QStringLiteral("Işık Tekstil Ltd. Şti."));
        d_->kart(2, QStringLiteral("120.02"), QStringLiteral("Başka Cari"));
        // A global of the program that the report parameters copy into FirmaUnvani, so it has to
        // be set before they are written.
        SirketAdi = QStringLiteral("Ormo Değerleme A.Ş.");
    }
    ormo::db::Connection& c() { return d_->c(); }
    // Movements before, inside and after February, and another account's.
    void hareketler() {
        d_->hareket(1, 1, gun(1, 5), 14, 1000.10);      // sale invoice, debit
        d_->hareket(2, 1, gun(1, 20), 1, 400.05);       // collection, credit
        d_->hareket(3, 1, gun(2, 1), 6, 250.25);        // debit note, on the first day
        d_->hareket(4, 1, gun(2, 10), 5, 99.90);        // credit note
        d_->hareket(5, 1, gun(2, 28, 17), 14, 1234.50); // late on the last day
        d_->hareket(6, 1, gun(3, 1), 1, 5000);          // after the period
        d_->hareket(7, 2, gun(2, 15), 1, 777);          // another account
    }
    // The statement of account 1 built and prepared with the shipped layout, installed in `dir`
    // as an installation writes it, and the text of its PDF.
    void sunulanSablonla(const QTemporaryDir& dir, EkstreCarisi& cari, EkstreBakiyesi& b,
                         ormo::report::PreparedReport& hazir, QString& metin) {
        EkstreOlustur(c(), filtre());
        cari = EkstreCarisiOku(c(), 1);
        // A failed ASSERT returns from this helper only, not from the test. Callers therefore wrap
        // the call in ASSERT_NO_FATAL_FAILURE, or they would go on with an empty report.
        ASSERT_TRUE(EkstreParametreleriYaz(c(), cari, kBas, kBit, b));
        // The layout catalogue lives in a database of its own, separate from the company's, so a
        // second test database stands in for it here.
        auto genel = std::make_unique<TestDatabase>(GetParam());
        auto g = genel->connect();
        const ormo::db::Schema gs = GenelVeritabaniSemasi();
        for (const char* t : {"Rapors", "Rapor2"})
            ormo::db::createTable(*g, *gs.find(QString::fromLatin1(t)));
        // A layout with Doviz 1, put in before the installation. If the list stopped leaving such
        // layouts out, it would have two entries instead of one.
        g->exec(QStringLiteral("INSERT INTO Rapor2 (Sirano, Raporadi, Rapacik, Doviz) VALUES (4, "
                               "'Dovizli', 'Dövizli Ekstre', 1)"));
        // Installing twice must give the same catalogue as installing once; a second run that
        // added its rows again would make the list below longer than one.
        for (int i = 0; i < 2; ++i)
            SunulanRaporlariKur(*g, dir.path());
        const std::vector<EkstreSablonu> sablonlar = EkstreSablonlari(*g);
        ASSERT_EQ(sablonlar.size(), 1u) << "installed once; currency layouts are not offered";
        EXPECT_EQ(sablonlar[0].Rapacik, QStringLiteral("Cari Hesap Ekstresi"));
        ormo::report::Report r;
        // The catalogue holds the bare name; the file is that name with .frf in the Raporlar
        // folder under the installation directory.
        r.load(QDir(dir.path())
                   .filePath(QStringLiteral("Raporlar/") + sablonlar[0].Raporadi +
                             QStringLiteral(".frf")));
        EkstreRaporVerileri(r, c(), b);
        Kullanici = QStringLiteral("ORMO");
        RaporDegiskenAta();
        hazir = r.prepare();
        const QString pdf = dir.filePath(QStringLiteral("ekstre.pdf"));
        ormo::report::writePdf(hazir, pdf);
        metin = pdfFileText(pdf);
    }
    std::unique_ptr<StatementData> d_;
};

// The expected figures come from SQL over Carihar, not from the statement. Before February account
// 1 has 400.05 credit and 1000.10 debit, so -600.05 is carried over. Movements 3, 4 and 5 then
// bring it to -600.05 - 250.25 + 99.90 - 1234.50 = -1984.90.
TEST_P(StatementTest, CarriedOverRowMovementsAndBalanceMatchTheMovementSums) {
    hareketler();
    EkstreOlustur(c(), filtre());
    const std::vector<Satir> s = satirlar(c());
    const QString hesap = QStringLiteral("Crsirano = 1");
    const double onceki =
        d_->carihar(QStringLiteral("SUM(CASE WHEN Islem = 1 THEN Miktar ELSE "
                                   "-Miktar END)"),
                    hesap + QStringLiteral(" AND Tarih < %1").arg(ormo::db::toSerial(kBas)));
    // Counts the three movements of the period. The end is tested as before 1 March because serial
    // dates carry the time: movement 5, at 17:00 on the 28th, lies above the serial of that day's
    // midnight.
    const int donemde = static_cast<int>(d_->carihar(
        QStringLiteral("COUNT(*)"), hesap + QStringLiteral(" AND Tarih >= %1 AND Tarih < %2")
                                                .arg(ormo::db::toSerial(kBas))
                                                .arg(ormo::db::toSerial(kBit.addDays(1)))));
    const double sonBakiye = d_->carihar(
        QStringLiteral("SUM(CASE WHEN Islem = 1 THEN Miktar ELSE -Miktar END)"),
        hesap + QStringLiteral(" AND Tarih < %1").arg(ormo::db::toSerial(kBit.addDays(1))));
    // One row more than the movements: the carried-over row stands in front of them.
    ASSERT_EQ(static_cast<int>(s.size()), donemde + 1);
    // The carried-over row: the day before the start, on the debit side by 600.05.
    EXPECT_EQ(s[0].Cariharkod, 0);
    EXPECT_EQ(s[0].Fistip, QStringLiteral("Devir"));
    EXPECT_EQ(s[0].Tarih, ormo::db::toSerial(kBas.addDays(-1)));
    EXPECT_EQ(s[0].Tur, 2);
    // The row shows debit as a positive Cikan while onceki is credit less debit, hence the
    // opposite signs: both sides come to 600.05.
    EXPECT_DOUBLE_EQ(Yuvarla(2, s[0].Cikan - s[0].Giren), Yuvarla(2, -onceki));
    EXPECT_DOUBLE_EQ(Yuvarla(2, s[0].Tutar), 600.05);
    // Movements in date order, credit in Giren and debit in Cikan, types from Chartip.
    EXPECT_EQ(s[1].Cariharkod, 3);
    EXPECT_EQ(s[1].Fistip, QStringLiteral("Br.Dekont"));
    EXPECT_EQ(s[1].Orijin, QStringLiteral("Cari"));
    EXPECT_DOUBLE_EQ(s[1].Cikan, 250.25);
    EXPECT_DOUBLE_EQ(s[2].Giren, 99.9);
    EXPECT_EQ(s.back().Cariharkod, 5) << "a movement late on the last day belongs to the period";
    EXPECT_DOUBLE_EQ(bakiye(s), Yuvarla(2, sonBakiye));

    // Without "Devri Göster" the balance is that of the period alone.
    EkstreOlustur(c(), filtre(false));
    // -1984.90 less the carried -600.05 leaves -1384.85, the February movements alone.
    EXPECT_DOUBLE_EQ(bakiye(satirlar(c())), Yuvarla(2, sonBakiye - onceki));
}

// Checks how everything before the start is reduced to one row. Amount and currency are netted
// separately, each landing on its own side. Tur follows the amount: 1 if credit remains, otherwise
// 2, also when only currency is left. The rate is amount over currency and stays 0 if either is
// zero.
TEST_P(StatementTest, CarriedOverRowByItsRemainders) {
    struct Durum {
        const char* ad;
        double alacak, borc, dovAlacak, dovBorc; // before the start
        double irsAlis, irsSatis, irsFaturali;   // delivery notes before the start
        bool satirVar;
        int tur;
        double giren, cikan, dovGiren, dovCikan, kur;
    };
    // In the rate case credit 100 against debit 400 leaves 300 debit, and currency 10 against 20
    // leaves 10 debit, so the rate is 300 / 10 = 30. In the last case the notes add 50 and take
    // 80, 100 + 50 - 80 = 70; the invoiced 1000 is left out, and the untouched currency 10 gives
    // the rate 7.
    const Durum durumlar[] = {
        {"nothing before", 0, 0, 0, 0, 0, 0, 0, false, 0, 0, 0, 0, 0, 0},
        {"sides cancel", 100.1, 100.1, 0, 0, 0, 0, 0, false, 0, 0, 0, 0, 0, 0},
        {"amount zero, currency left", 100, 100, 30, 10, 0, 0, 0, true, 2, 0, 0, 20, 0, 0},
        {"currency zero, amount left", 300, 100, 0, 0, 0, 0, 0, true, 1, 200, 0, 0, 0, 0},
        {"both: rate", 100, 400, 10, 20, 0, 0, 0, true, 2, 0, 300, 0, 10, 30},
        {"notes move the amount only", 100, 0, 10, 0, 50, 80, 1000, true, 1, 70, 0, 10, 0, 7},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The cases share one database and reuse the same codes, so each has to start with both
        // tables empty.
        c().exec(QStringLiteral("DELETE FROM Carihar"));
        c().exec(QStringLiteral("DELETE FROM Irsaliye"));
        // A side with neither amount nor currency gets no movement at all, so the first case
        // really runs on empty tables.
        if (d.alacak || d.dovAlacak)
            d_->hareket(1, 1, gun(1, 3), 1, d.alacak, d.dovAlacak);
        if (d.borc || d.dovBorc)
            d_->hareket(2, 1, gun(1, 4), 2, d.borc, d.dovBorc);
        if (d.irsAlis)
            d_->irsaliye(1, 1, QDate(2026, 1, 6), 1, d.irsAlis);
        if (d.irsSatis)
            d_->irsaliye(2, 1, QDate(2026, 1, 7), 2, d.irsSatis);
        // Invoice number 9 marks this note as invoiced. Its amount would be counted twice if it
        // were added beside the invoice's own movement.
        if (d.irsFaturali)
            d_->irsaliye(3, 1, QDate(2026, 1, 8), 1, d.irsFaturali, 9);
        EkstreOlustur(c(), filtre(true, true));
        const std::vector<Satir> s = satirlar(c());
        // When both remainders are zero there must be no row, not a row of zeros. With no
        // movements in February either, the statement is then empty.
        if (!d.satirVar) {
            EXPECT_TRUE(s.empty());
            continue;
        }
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].Tur, d.tur);
        EXPECT_DOUBLE_EQ(Yuvarla(2, s[0].Giren), d.giren);
        EXPECT_DOUBLE_EQ(Yuvarla(2, s[0].Cikan), d.cikan);
        // Only one of the two sides is filled after netting, so their sum is the amount of the
        // row.
        EXPECT_DOUBLE_EQ(Yuvarla(2, s[0].Tutar), d.giren + d.cikan);
        EXPECT_DOUBLE_EQ(Yuvarla(2, s[0].DovGiren), d.dovGiren);
        EXPECT_DOUBLE_EQ(Yuvarla(2, s[0].DovCikan), d.dovCikan);
        EXPECT_DOUBLE_EQ(Yuvarla(4, s[0].DovKur), d.kur);
    }
}

// Replacing a bordereau's movement by its cheques must not change the balance, while delivery
// notes change it by their own amounts. All rows lie inside February, so no carried-over row
// appears and the row counts are those of the documents alone.
TEST_P(StatementTest, DeliveryNotesAndBordereauChequesKeepTheBalance) {
    d_->hareket(10, 1, gun(2, 5), 32, 300);  // received bordereau, its cheques below
    d_->hareket(11, 1, gun(2, 6), 33, 50);   // given bordereau whose cheque is gone
    d_->hareket(12, 1, gun(2, 7), 14, 1000); // sale invoice
    // Tied to movement 10 by the last argument. The two cheques, 100 and 200, add up to that
    // movement's 300, which is what lets them take its place.
    d_->bordro(1, 1, QDate(2026, 2, 5), 1, 10);
    d_->bordroSatiri(1, 501, QStringLiteral("CEK-0001-ABCDEFGHIJK"), 100);
    d_->bordroSatiri(1, 502, QStringLiteral("CEK-0002"), 200);
    d_->bordro(2, 1, QDate(2026, 2, 6), 2, 11);
    // Cheque 503 gets no row in Cek, so movement 11 has nothing to be replaced by and must stay,
    // or its 50 would drop out of the balance.
    d_->bordroSatiri(2, 503, QStringLiteral("CEK-0003"), 50, false);
    d_->bordro(3, 2, QDate(2026, 2, 6), 1, 99); // another account's
    d_->bordroSatiri(3, 504, QStringLiteral("CEK-0004"), 999);
    d_->irsaliye(1, 1, QDate(2026, 2, 8), 2, 118);     // sale note, not invoiced
    d_->irsaliye(2, 1, QDate(2026, 2, 9), 1, 59);      // purchase note
    d_->irsaliye(3, 1, QDate(2026, 2, 9), 2, 500, 12); // invoiced: the invoice stands for it

    EkstreOlustur(c(), filtre(true));
    const double yalnizHareketler = bakiye(satirlar(c()));
    // Credit 300 less debit 50 and 1000 is -750, the balance that the build with cheques has to
    // reach as well.
    EXPECT_DOUBLE_EQ(yalnizHareketler, 300 - 50 - 1000);

    EkstreOlustur(c(), filtre(true, false, true));
    std::vector<Satir> s = satirlar(c());
    ASSERT_EQ(s.size(), 4u); // two cheques, the given bordereau's movement, the invoice
    EXPECT_DOUBLE_EQ(bakiye(s), yalnizHareketler)
        << "a bordereau movement without cheques in the statement keeps its amount";
    // A cheque row keeps the code of the movement it replaces, but has Tur 0 in place of the
    // movement's 32.
    EXPECT_EQ(s[0].Cariharkod, 10);
    EXPECT_EQ(s[0].Tur, 0);
    EXPECT_EQ(s[0].Fistip, QStringLiteral("Çek"));
    // The 20-character cheque number is cut to 10 characters in Fisno and to 15 in Karsievrak, so
    // the longer form remains readable in the second column.
    EXPECT_EQ(s[0].Fisno, QStringLiteral("CEK-0001-A")) << "cut to the column";
    EXPECT_EQ(s[0].Karsievrak, QStringLiteral("CEK-0001-ABCDEF"));
    // Summed, because both cheques come from the same bordereau and date: 100 + 200 in either
    // order.
    EXPECT_DOUBLE_EQ(s[0].Giren + s[1].Giren, 300);
    EXPECT_EQ(s[2].Tur, 33);

    EkstreOlustur(c(), filtre(true, true, true));
    s = satirlar(c());
    // The four rows from before and the two open notes; the invoiced one is missing. The balance
    // becomes -750 - 118 + 59 = -809.
    ASSERT_EQ(s.size(), 6u);
    EXPECT_DOUBLE_EQ(bakiye(s), yalnizHareketler - 118 + 59);
    // Dated 8 February, after every movement and cheque, so the sale note is the fifth row.
    const Satir& not1 = s[4];
    EXPECT_EQ(not1.Cariharkod, 0);
    EXPECT_EQ(not1.Orijin, QStringLiteral("İrsaliye"));
    EXPECT_EQ(not1.Fisno, QStringLiteral("IRS-1"));
    EXPECT_DOUBLE_EQ(not1.Cikan, 118);
    EXPECT_DOUBLE_EQ(not1.Kdv, 18);
}

// The dates are passed by reference and are both input and result. With no rows for the account
// the function returns false and must leave them as they were, so a window keeps the period it
// had.
TEST_P(StatementTest, WholeRangeOfMovementsWidenedByDeliveryNotes) {
    QDate bas(2026, 5, 1), bit(2026, 5, 31);
    EXPECT_FALSE(EkstreTarihAraligiBul(c(), 1, bas, bit));
    EXPECT_EQ(bas, QDate(2026, 5, 1));
    EXPECT_EQ(bit, QDate(2026, 5, 31));
    d_->hareket(1, 1, gun(2, 10), 1, 10);
    d_->hareket(2, 1, gun(3, 20), 2, 10);
    EXPECT_TRUE(EkstreTarihAraligiBul(c(), 1, bas, bit));
    EXPECT_EQ(bas, QDate(2026, 2, 10));
    EXPECT_EQ(bit, QDate(2026, 3, 20));
    d_->irsaliye(1, 1, QDate(2026, 1, 15), 2, 5, 3); // invoiced notes count too
    d_->irsaliye(2, 1, QDate(2026, 3, 1), 1, 5);
    // The note of 15 January moves the start back from 10 February. The one of 1 March lies inside
    // the range already and must not pull the end in from 20 March.
    EXPECT_TRUE(EkstreTarihAraligiBul(c(), 1, bas, bit));
    EXPECT_EQ(bas, QDate(2026, 1, 15));
    EXPECT_EQ(bit, QDate(2026, 3, 20));
}

// The balance itself carries no sign; the side is told by the text alone. Credit 200 against debit
// 1200.50 gives 1000.5 with the debit wording. The second case is the reason for rounding first:
// 0.1 + 0.2 exceeds 0.3 by a tiny binary fraction and would otherwise count as a credit balance.
TEST(StatementBalance, SideAmountAndWords) {
    const struct {
        double giren, cikan;
        const char* flag;
        double bakiye;
        const char* yazi;
    } durumlar[] = {
        {0, 0, "Bakiyesiz", 0, "Sıfır"},
        {0.1 + 0.2, 0.3, "Bakiyesiz", 0, "Sıfır"},
        {1000.50, 0, "Alacak Bakiyesi vermektedir", 1000.5, "BinTLirasıElliKuruş"},
        {200, 1200.50, "Borç Bakiyesi vermektedir", 1000.5, "BinTLirasıElliKuruş"},
    };
    for (const auto& d : durumlar) {
        const EkstreBakiyesi b = EkstreBakiyesiHesapla(d.giren, d.cikan);
        EXPECT_EQ(b.Bakflag, QString::fromUtf8(d.flag));
        EXPECT_DOUBLE_EQ(b.Bakiye, d.bakiye);
        EXPECT_EQ(b.Bakiyeyazi, QString::fromUtf8(d.yazi));
    }
}

// A long statement starts from its first rows: they are the whole statement's first rows, and
// the balance is that of every row, summed over the company tables.
TEST_P(StatementTest, ALongStatementStartsFromItsFirstRowsWithTheBalanceOfEveryRow) {
    // The loop adds 40 movements on 3 to 7 February, eight to each day and entered from the later
    // day to the earlier. Code order and date order therefore differ, and a cut after a few rows
    // falls among rows of equal date.
    hareketler();
    for (int i = 0; i < 40; ++i) // many a day, a collection and an invoice in turn
        d_->hareket(100 + i, 1, gun(2, 7 - i % 5), i % 2 ? 1 : 14, 10 + i);
    d_->irsaliye(1, 1, QDate(2026, 2, 3), 2, 118);
    d_->irsaliye(2, 1, QDate(2026, 1, 9), 1, 59); // before: in the carried-over row
    for (const bool irsaliye : {false, true}) {
        const EkstreFiltresi f = filtre(true, irsaliye);
        ASSERT_TRUE(EkstreBastanGosterilir(f));
        EkstreOlustur(c(), f);
        const std::vector<Satir> butun = satirlar(c());
        double giren = 0, cikan = 0;
        for (const Satir& r : butun) {
            giren += r.Giren;
            cikan += r.Cikan;
        }
        // The totals are added in a different order from the rows, so the two may differ in the
        // last binary digits; hence a tolerance instead of equality.
        double girtop = 0, ciktop = 0;
        EkstreToplamlari(c(), f, girtop, ciktop);
        EXPECT_NEAR(girtop, giren, 1e-6) << irsaliye;
        EXPECT_NEAR(ciktop, cikan, 1e-6) << irsaliye;

        // Both limits are below the 44 rows or more of the full statement (the carried-over row, 3
        // common movements and 40 added ones), so false is due: rows are left to write.
        for (const int ilk : {10, 25}) {
            EXPECT_FALSE(EkstreBasiniOlustur(c(), f, ilk));
            Query q(c(), EkstreSatirSorgusu(c(), ilk));
            q.open();
            // The cursor moves on with r, so after the last comparison it stands behind row ilk,
            // and the eof check after the loop proves that the limited query gives no further row.
            for (int r = 0; r < ilk; ++r, q.next()) {
                ASSERT_FALSE(q.eof()) << ilk;
                EXPECT_EQ(q.asInt(QStringLiteral("Cariharkod")), butun[r].Cariharkod) << r;
                EXPECT_EQ(q.asText(QStringLiteral("Fistip")), butun[r].Fistip) << r;
                EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Giren")) -
                                     q.asDouble(QStringLiteral("Cikan")),
                                 butun[r].Giren - butun[r].Cikan)
                    << r;
            }
            EXPECT_TRUE(q.eof());
        }
        // A limit above the number of rows leaves nothing to write, so the call reports the
        // statement as complete and the work table holds all of it.
        EXPECT_TRUE(EkstreBasiniOlustur(c(), f, static_cast<int>(butun.size()) + 1));
        EXPECT_EQ(satirlar(c()).size(), butun.size());
    }
    EXPECT_FALSE(EkstreBastanGosterilir(filtre(true, false, true)))
        << "bordereau cheques take their movements out once every row is written";
}

// Written a few rows at a time, or its rest in one go, a statement has the rows, in the order,
// of the one written whole: each source goes on after its last row written, also where several
// rows share a date.
TEST_P(StatementTest, AStatementWrittenInPartsIsTheWholeOne) {
    hareketler();
    for (int i = 0; i < 40; ++i)
        d_->hareket(100 + i, 1, gun(2, 7 - i % 5), i % 2 ? 1 : 14, 10 + i);
    // Nine notes on 3 and 4 February, of both types in turn. They share dates with each other and
    // with movements, so each source must remember more than a date to go on at the right row.
    for (int i = 0; i < 9; ++i)
        d_->irsaliye(1 + i, 1, QDate(2026, 2, 3 + i % 2), 1 + i % 2, 20 + i);
    d_->irsaliye(20, 1, QDate(2026, 1, 9), 1, 59); // before: in the carried-over row
    for (const bool irsaliye : {false, true}) {
        const EkstreFiltresi f = filtre(true, irsaliye);
        EkstreOlustur(c(), f);
        const std::vector<Satir> butun = satirlar(c());
        // The first rows, the rows of a part (0: every row a source has left), the parts at
        // least.
        for (const auto& [ilk, parca, enAz] :
             {std::tuple{7, 5, 3}, std::tuple{3, 1, 3}, std::tuple{3, 0, 1}}) {
            // basla() writes the first rows and devam() a further part, each returning true once
            // nothing is left. parcalar therefore counts the calls of devam(), and a minimum of 1
            // already shows that basla() did not write everything at once.
            EkstreYazici y;
            int parcalar = 0;
            for (bool bitti = y.basla(c(), f, ilk); !bitti; bitti = y.devam(c(), parca))
                ++parcalar;
            EXPECT_GE(parcalar, enAz) << ilk << ' ' << parca;
            const std::vector<Satir> yazilan = satirlar(c());
            // Checked before the rows are compared, as the loop indexes both vectors with the same
            // r. A row skipped where two parts meet, or written twice, shows up here.
            ASSERT_EQ(yazilan.size(), butun.size()) << irsaliye << ilk;
            for (size_t r = 0; r < butun.size(); ++r) {
                EXPECT_EQ(yazilan[r].Cariharkod, butun[r].Cariharkod) << r;
                EXPECT_DOUBLE_EQ(yazilan[r].Tarih, butun[r].Tarih) << r;
                EXPECT_DOUBLE_EQ(yazilan[r].Tutar, butun[r].Tutar) << r;
                EXPECT_EQ(yazilan[r].Fistip, butun[r].Fistip) << r;
            }
        }
    }
}

// The reports read their heading from RaporParams, so writing the parameters again must replace
// the earlier values and not add a row. The amount is chosen for its long wording, which does not
// fit its column.
TEST_P(StatementTest, ReportParametersLeaveOneRowForTheStatementShown) {
    d_->hareket(1, 1, gun(2, 3), 2, 1234567.89);
    EkstreOlustur(c(), filtre());
    const EkstreCarisi cari = EkstreCarisiOku(c(), 1);
    ASSERT_TRUE(cari.Bulundu);
    EXPECT_EQ(cari.Sehir, QStringLiteral("İzmir"));
    // An unknown account is reported through Bulundu, not by an error.
    EXPECT_FALSE(EkstreCarisiOku(c(), 42).Bulundu);
    // Written twice on purpose: the row count has to be 1 after the second time too.
    for (int tur = 0; tur < 2; ++tur) {
        EkstreBakiyesi b;
        ASSERT_TRUE(EkstreParametreleriYaz(c(), cari, kBas, kBit, b));
        EXPECT_EQ(d_->satirSayisi(QStringLiteral("RaporParams")), 1);
    }
    Query q(c(), QStringLiteral("SELECT * FROM ") + c().work(QStringLiteral("RaporParams")));
    q.open();
    EXPECT_EQ(q.asText(QStringLiteral("FirmaUnvani")), SirketAdi);
    EXPECT_EQ(q.asText(QStringLiteral("CariKodBas")), QStringLiteral("120.01"));
    EXPECT_EQ(q.asText(QStringLiteral("CariUnvanBas")), QStringLiteral("Işık Tekstil Ltd. Şti."));
    EXPECT_EQ(q.asDate(QStringLiteral("BaslangicTarihi")), kBas);
    EXPECT_EQ(q.asDate(QStringLiteral("RaporTarihi")), QDate::currentDate());
    EXPECT_EQ(q.asText(QStringLiteral("RaporSaati")).size(), 5);
    EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("Bakiye")), 1234567.89);
    EXPECT_EQ(q.asText(QStringLiteral("Bakflag")), QStringLiteral("Borç Bakiyesi vermektedir"));
    // The words are longer than the column: cut where a word begins.
    const QString yazi = q.asText(QStringLiteral("Bakiyeyazi"));
    // The stored text must be a true beginning of the full wording. The words run together, each
    // starting with a capital, as in BinTLirasıElliKuruş, so a capital at the start of the
    // remainder shows that no word was split.
    EXPECT_LE(yazi.size(), 50);
    EXPECT_TRUE(YaziyaCevir({}, {}, 1234567.89).startsWith(yazi));
    EXPECT_TRUE(YaziyaCevir({}, {}, 1234567.89).mid(yazi.size()).front().isUpper());
    q.close();

    // A table that holds several rows gets the values in every row.
    c().exec(QStringLiteral("INSERT INTO ") + c().work(QStringLiteral("RaporParams")) +
             QStringLiteral(" (FirmaUnvani) VALUES ('eski')"));
    EkstreBakiyesi b;
    ASSERT_TRUE(EkstreParametreleriYaz(c(), cari, kBas, kBit, b));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                         c().work(QStringLiteral("RaporParams")) +
                         QStringLiteral(" WHERE CariKodBas = '120.01'"))
                  .toInt(),
              2);
}

// Takes the common movements to paper and to files. The running balance must print as 600,05,
// 850,30, 750,40 and 1.984,90. The debit total is 600.05 + 250.25 + 1234.50 = 2084.80,
// carried-over row included, against 99.90 on the credit side.
TEST_P(StatementTest, ShippedLayoutPrintsTheFiguresAndExportsWriteTheirFiles) {
    hareketler();
    EkstreCarisi cari;
    EkstreBakiyesi b;
    QTemporaryDir dir;
    ormo::report::PreparedReport hazir;
    QString metin;
    ASSERT_NO_FATAL_FAILURE(sunulanSablonla(dir, cari, b, hazir, metin));
    for (const char* beklenen :
         {"Ormo Değerleme A.Ş.", "CARİ HESAP EKSTRESİ", "Işık Tekstil Ltd. Şti.", "120.01",
          "01.02.2026 - 28.02.2026", "Devir", "31.01.2026", "600,05", // carried over, debit
          "850,30",                                                   // after the debit note
          "750,40",                                                   // after the credit note
          "1.984,90", // after the last sale: the closing balance
          "Borç Bakiyesi vermektedir", "2.084,80", "99,90"}) // totals of both sides
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen << "\n"
                                                                 << metin.toStdString();
    // b was filled while the parameters were written. It holds the amount without sign; the debit
    // side is in the printed wording.
    EXPECT_DOUBLE_EQ(b.Bakiye, 1984.9);

    // The exports: named after the title, cut to 20 characters.
    EXPECT_EQ(EkstreAktarimDosyaAdi(QStringLiteral("Işık Tekstil Ltd. Şti. İzmir"), 2),
              QStringLiteral("Ekstre_Işık Tekstil Ltd. Şt.pdf"));
    // A slash in the title would be read as a folder, so it becomes an underscore in the file
    // name.
    EXPECT_EQ(EkstreAktarimDosyaAdi(QStringLiteral("A/B"), 4), QStringLiteral("Ekstre_A_B.rtf"));
    const ormo::report::DataSet rows = EkstreSatirlari(c());
    // Each kind is recognised by how its file begins: PK for the zip container of a workbook, then
    // the openings of PDF, HTML and RTF.
    const struct {
        int tur;
        const char* bas;
    } aktarimlar[] = {{1, "PK"}, {2, "%PDF"}, {3, "<"}, {4, "{\\rtf"}};
    for (const auto& a : aktarimlar) {
        const QString yol = dir.filePath(EkstreAktarimDosyaAdi(cari.Unvan, a.tur));
        EkstreDisaAktar(a.tur, yol, ormo::report::WholePages(hazir), rows, cari, kBas, kBit);
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << a.tur;
        const QByteArray icerik = f.readAll();
        // Trimmed first, so white space ahead of the opening mark does not matter.
        EXPECT_TRUE(icerik.trimmed().startsWith(a.bas)) << a.tur;
        // HTML is plain text, so here the content can be looked into as well: the balance with
        // Turkish separators and the title in UTF-8.
        if (a.tur == 3) {
            EXPECT_TRUE(icerik.contains("1.984,9")) << icerik.data();
            EXPECT_TRUE(icerik.contains("Işık Tekstil"));
        }
    }
}

// A statement of more rows than a slice: every row, once, in the statement's order, with the
// same values as the statement read whole.
TEST_P(StatementTest, EveryRowOfALongStatementIsReadInItsOrder) {
    hareketler();
    constexpr int kHareket = 1234;
    {
        // One transaction around all inserts spares the backend a commit for every row.
        ormo::db::Transaction t(c());
        // Day and hour repeat together after 27 * 5 = 135 rows, so at least nine movements share
        // each moment. Reading in slices must neither lose nor repeat a row when a slice ends
        // within such a group.
        for (int i = 0; i < kHareket; ++i)
            d_->hareket(100 + i, 1, gun(2, 1 + i % 27, i % 5), i % 2 ? 1 : 14, 1 + i % 7);
        t.commit();
    }
    EkstreOlustur(c(), filtre());
    const std::vector<Satir> butun = satirlar(c());
    // The bulk rows plus the carried-over row and the common February movements make 1238.
    ASSERT_GT(butun.size(), static_cast<size_t>(kHareket));
    const ormo::report::DataSet okunan = EkstreSatirlari(c());
    ASSERT_EQ(okunan.rowCount(), static_cast<int>(butun.size()));
    for (int r = 0; r < okunan.rowCount(); ++r) {
        const Satir& b = butun[static_cast<size_t>(r)];
        ASSERT_EQ(okunan.value(r, QStringLiteral("Cariharkod")).toInt(), b.Cariharkod) << r;
        // The raw value is the serial number the statement stores, which is what satirlar() reads;
        // the column itself is declared as a date, as checked after the loop.
        ASSERT_DOUBLE_EQ(okunan.rawValue(r, okunan.columnIndex(QStringLiteral("Tarih"))).toDouble(),
                         b.Tarih)
            << r;
        ASSERT_DOUBLE_EQ(okunan.value(r, QStringLiteral("Giren")).toDouble(), b.Giren) << r;
        ASSERT_DOUBLE_EQ(okunan.value(r, QStringLiteral("Cikan")).toDouble(), b.Cikan) << r;
    }
    EXPECT_EQ(okunan.kind(okunan.columnIndex(QStringLiteral("Tarih"))),
              ormo::report::ColumnKind::Date);
}

TEST_P(StatementTest, AnInvoicesNumberPrintsAsItsEvrakNo) {
    // An invoice's movement carries the invoice's number as its counter document, no number
    // of its own; a movement entered by hand has its own number.
    c().exec(QStringLiteral("INSERT INTO Carihar (Cariharkod, Carifisno, Crsirano, Tarih, Saat, "
                            "Miktar, Islem, Tur, Aciklama, Valor, Karsievrak, Karsievrno, Dovkur, "
                            "Dovtutar) VALUES (1, '', 1, :T, '09:00', 500, 2, 14, 'Satış', :V, "
                            "'FAT-0042', 42, 0, 0)"),
             {{QStringLiteral("T"), ormo::db::toSerial(gun(2, 3))},
              {QStringLiteral("V"), ormo::db::toSerial(gun(2, 3))}});
    // Given its own number, as the fixture would otherwise fill in F2 and the printed text could
    // not be told from a default.
    d_->hareket(2, 1, gun(2, 4), 1, 200, 0, 0, QStringLiteral("TAH-7"));
    EkstreOlustur(c(), filtre());
    const std::vector<Satir> s = satirlar(c());
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Karsievrak, QStringLiteral("FAT-0042"));
    // An invoice's movement has no slip number, and the statement must leave Fisno empty instead
    // of borrowing the number from Karsievrak.
    EXPECT_EQ(s[0].Fisno, QString());
    EkstreCarisi cari;
    EkstreBakiyesi b;
    QTemporaryDir dir;
    ormo::report::PreparedReport hazir;
    QString metin;
    ASSERT_NO_FATAL_FAILURE(sunulanSablonla(dir, cari, b, hazir, metin));
    for (const char* beklenen : {"Evrak No", "Fiş No", "FAT-0042", "TAH-7"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen << "\n"
                                                                 << metin.toStdString();
    // The export names both numbers in their columns.
    const QString html = dir.filePath(EkstreAktarimDosyaAdi(cari.Unvan, 3));
    EkstreDisaAktar(3, html, ormo::report::WholePages(hazir), EkstreSatirlari(c()), cari, kBas,
                    kBit);
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString icerik = QString::fromUtf8(f.readAll());
    EXPECT_LT(icerik.indexOf(QStringLiteral("Evrak No")), icerik.indexOf(QStringLiteral("Fiş No")));
    // The invoice is dated a day before the collection, so its row, and with it its number, comes
    // first in the file.
    EXPECT_LT(icerik.indexOf(QStringLiteral("FAT-0042")), icerik.indexOf(QStringLiteral("TAH-7")));
    // Needed beside the comparison above: indexOf gives -1 for text that is not found, which would
    // also be less than the other position.
    EXPECT_TRUE(icerik.contains(QStringLiteral("FAT-0042")));
}

// Only account 1's rows of the asked direction may appear. Movement 3 has the other direction and
// movement 4 belongs to account 2, so direction 2 leaves K1 with 2 * 50 = 100 and D1 with 10 * 1 =
// 10.
TEST_P(StatementTest, StockPagesListTheAccountsMovementsOfOneDirection) {
    d_->stokTablolari();
    c().exec(QStringLiteral("INSERT INTO Stokkart (Stsirano, Stokkod, Stokadi, Barkod) VALUES "
                            "(1, 'K1', 'Kumaş', '869'), (2, 'D1', 'Düğme', '870')"));
    const struct {
        int kod, stok;
        double adet, fiyat;
        int islem, cari;
    } hareketler[] = {
        {1, 1, 2, 50, 2, 1}, {2, 2, 10, 1, 2, 1}, {3, 1, 1, 40, 1, 1}, {4, 1, 5, 50, 2, 2}};
    for (const auto& h : hareketler)
        c().exec(
            QStringLiteral("INSERT INTO Stokhar (Stharkod, Stsirano, Sttarih, Stsaat, Stadet, "
                           "Stbirim, Stasilmik, Stnetfiy, Stfiyat, Sttur, Stislem, Crsirano) "
                           "VALUES (:K, :S, :T, '10:00', :A, 'Adet', :A2, :F, :F2, 3, :I, :C)"),
            {{QStringLiteral("K"), h.kod},
             {QStringLiteral("S"), h.stok},
             {QStringLiteral("T"), ormo::db::toSerial(QDate(2026, 2, 10 - h.kod))},
             {QStringLiteral("A"), h.adet},
             {QStringLiteral("A2"), h.adet},
             {QStringLiteral("F"), h.fiyat},
             {QStringLiteral("F2"), h.fiyat},
             {QStringLiteral("I"), h.islem},
             {QStringLiteral("C"), h.cari}});
    // Runs the page's query for account 1 and turns each row into code=amount, so one list
    // comparison covers the choice of rows, their order and the computed amount.
    const auto kodlar = [&](int islem, const QString& alan) {
        Query q(c(), EkstreStokSorgusu(islem, alan));
        q.bind(QStringLiteral("Crsirano"), 1);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.asText(QStringLiteral("Stokkod")) + u'=' +
                       QString::number(q.asDouble(QStringLiteral("Sttutar")));
        return out;
    };
    // Dates are 10 February less the code, so D1 on the 8th precedes K1 on the 9th. Amount and
    // name happen to give the same order; only Stsirano turns it round, which shows that the field
    // is really used.
    EXPECT_EQ(kodlar(2, QStringLiteral("Sttarih")), (QStringList{"D1=10", "K1=100"}));
    EXPECT_EQ(kodlar(2, QStringLiteral("Sttutar")), (QStringList{"D1=10", "K1=100"}));
    EXPECT_EQ(kodlar(2, QStringLiteral("Stokadi")), (QStringList{"D1=10", "K1=100"}));
    EXPECT_EQ(kodlar(2, QStringLiteral("Stsirano")), (QStringList{"K1=100", "D1=10"}));
    EXPECT_EQ(kodlar(2, QStringLiteral("1; DROP TABLE Stokhar")), (QStringList{"D1=10", "K1=100"}))
        << "an unknown field orders by date";
    EXPECT_EQ(kodlar(1, QStringLiteral("Sttarih")), (QStringList{"K1=40"}));
}

// Several types open the same kind of document, and those without one give Yok. Type 0 is among
// them, the type that cheque rows carry in the statement.
TEST(StatementInspection, WhatARowOpensByItsType) {
    const struct {
        std::vector<int> turler;
        EkstreInceleme acilan;
    } durumlar[] = {
        {{1, 4, 8}, EkstreInceleme::CariHareket},      {{13, 16}, EkstreInceleme::Fatura},
        {{17, 29, 31}, EkstreInceleme::AlinanCek},     {{18, 30}, EkstreInceleme::VerilenCek},
        {{20, 42}, EkstreInceleme::AlinanSenet},       {{21}, EkstreInceleme::VerilenSenet},
        {{0, 9, 12, 19, 32, 85}, EkstreInceleme::Yok},
    };
    for (const auto& d : durumlar)
        for (int tur : d.turler)
            EXPECT_EQ(EkstreIncelemeTuru(tur), d.acilan) << tur;
}

// Repeats the whole suite for each entry of testBackends() and adds the backend's name to the
// test's name, so a failure shows where it happened. Names must be unique and made of characters
// that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Backends, StatementTest, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });
