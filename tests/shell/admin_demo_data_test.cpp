#include "admin/company_admin.h"
#include "admin/general_database.h"
#include "demo/demo_company.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "reporting/analiz/yonetici_raporu.h"
#include "reporting/babs_raporu.h"
#include "reporting/genel_durum.h"
#include "shell/login/vade_hatirlatma.h"
#include "shell/util/numbers_text_dates.h"
#include "support/db/test_backends.h"
#include "warehouse/envanter.h"
#include "workdb/work_tables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ormo;

namespace {

// The demo company made on a fresh database of each engine.
class DemoCompany : public ::testing::TestWithParam<TestBackend> {
protected:
    void SetUp() override {
        ORMO_REQUIRE_BACKEND(GetParam());
        db_ = std::make_unique<TestDatabase>(GetParam());
        c_ = db_->connect();
        admin::createCompanyDatabase(*c_);
        admin::createGeneralDatabase(folder_.path());
        general_ = admin::openGeneralDatabase(folder_.path());
        admin::DemoSirketiDoldur(*c_, *general_, kBugun);
    }

    int count(const QString& sql) { return c_->scalar(sql).toInt(); }
    // Rows of the query whose two columns, rounded to Basamak decimals, differ.
    QStringList differences(const QString& sql, int Basamak) {
        QStringList out;
        db::Query q(*c_, sql);
        for (q.open(); !q.eof(); q.next()) {
            const double stored = Yuvarla(Basamak, q.asDouble(QStringLiteral("Kayitli")));
            const double summed = Yuvarla(Basamak, q.asDouble(QStringLiteral("Toplam")));
            if (stored != summed)
                out << QStringLiteral("%1: %2 <> %3")
                           .arg(q.asText(QStringLiteral("Anahtar")))
                           .arg(stored)
                           .arg(summed);
        }
        return out;
    }

    static inline const QDate kBugun{2026, 12, 17};
    QTemporaryDir folder_;
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<db::Connection> c_;
    std::unique_ptr<db::Connection> general_;
};

TEST_P(DemoCompany, HoldsWhatANewcomerNeedsToInvoiceAtOnce) {
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT Degkdvoran FROM Params2")).toDouble(), 20);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kdvorans WHERE Kdvorani IN (1, 10, 20)")),
              3);
    // The depots and the sales representative's van.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Depolar WHERE Depokod <> 'PLS'")), 3);
    // Three transfers between them, one of two lines, moved on the cards' warehouse columns
    // (the van's loading aside).
    const QString depoFisleri =
        QStringLiteral(" FROM Depofis WHERE COALESCE(Ozelkod, '') <> 'PLS'");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*)") + depoFisleri), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*)") + depoFisleri +
                    QStringLiteral(" AND Satirsay = 2")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Depohar WHERE Dfsirano IN (SELECT "
                                   "Sirano") +
                    depoFisleri + u')'),
              4);
    // A count of the Ankara branch with a shortage and a surplus, posted there.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sayimbas")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Stokhar h JOIN Depolar d ON d.Sirano = "
                                   "h.Stdepono WHERE d.Depokod = 'ANK' AND ((h.Sttur = 17 AND "
                                   "h.Stasilmik = 1) OR (h.Sttur = 18 AND h.Stasilmik = 2))")),
              2);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Carikart")), 20);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Stokkart")), 40);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Stokkart WHERE Barkod <> ''")), 20);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Personel")), 3);
    // The copy paper opened twice, the second card with a movement: what the merge is tried on.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Stokhar h JOIN Stokkart k ON "
                                   "k.Stsirano = h.Stsirano WHERE k.Stokkod = 'MLZ-001-E'")),
              1);
    // Last month's salaries of every card but the representative's, two with an advance out
    // of the box.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Perhar WHERE Phtur = 1")),
              count(QStringLiteral("SELECT COUNT(*) FROM Personel WHERE Perkod <> 'PLS01'")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Perhar WHERE Phtur = 2 AND Phaciklama = "
                                   "'Avans' AND Kasaharno > 0")),
              2);
    for (const char* table : {"Degertip", "Degernitelik", "Degerrapor"})
        EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table)), 4)
            << table;
    // The settings name records that exist.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kasa, Params WHERE Kasa.Sirano = "
                                   "Params.Defkasa")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Stokkart, Params WHERE "
                                   "Stokkart.Stsirano = Params.Degacikstok")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Depolar, Params WHERE Depolar.Sirano = "
                                   "Params.Defdepo AND Depolar.Depokod = 'MRK'")),
              1);
    // What a first sales invoice reads is filled in.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Params WHERE Ilkmiktar = 1 AND "
                                   "Ekalanyuvhane = 2 AND Satfatasagi = 1")),
              1);
    // Orders of each side and a quotation wait; the cards hold what they have open.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Stur) FROM Siparis")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT SUM(Alinansip) FROM Stokkart")),
              count(QStringLiteral("SELECT SUM(s.Ssasilmik - s.SsTesmik) FROM Sipsatir s JOIN "
                                   "Siparis p ON p.Sirano = s.Ssipsirano WHERE p.SCalistipi = "
                                   "2")));
    // Two customers' delivery-note templates, an approved order half invoiced, a cancelled one,
    // and a customer with two open notes.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Irssabbas.Crsirano) FROM Irssabbas "
                                   "INNER JOIN Irssabsat ON Irssabsat.Irsaliyeno = "
                                   "Irssabbas.Sirano")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Siparis WHERE Onaydurum = 1 AND SDurum = "
                                   "3 AND Sfatno <> 0")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Siparis WHERE SDurum = 11")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(n) FROM (SELECT COUNT(*) AS n FROM Irsaliye WHERE "
                                   "Itur = 2 AND Ifatno = 0 GROUP BY Crsirano) t")),
              2);
    EXPECT_GT(count(QStringLiteral("SELECT SUM(Verilensip) FROM Stokkart")), 0);
    // A purchase note and sales notes, one invoiced; an order partly delivered by an open note
    // of its account, so that taking orders and notes over shows rows at once.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Irsaliye WHERE Itur = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Irsaliye i JOIN Fatura f ON f.Sirano = "
                                   "i.Ifatno WHERE i.Iirsdurum = 1")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Siparis p JOIN Irsaliye i ON "
                                   "i.Crsirano = p.Crsirano WHERE p.Sdurum = 3 AND i.Itur = 2 AND "
                                   "i.Iirsdurum = 0 AND i.Ifatno = 0")),
              1);
    // Every card's VAT group is a rate in force.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Stokkart LEFT JOIN Kdvorans ON "
                                   "Kdvorans.Kdvgrubu = Stokkart.Kdvorani WHERE "
                                   "Kdvorans.Sirano IS NULL")),
              0);
    // Posted and printed without a definition first: the chart with the VAT accounts of every
    // rate, ledger codes on the cards, the cash box and the bank account, and the bank's
    // movements, types, currencies and rates.
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Hesplan")), 300);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kdvorans r JOIN Kdvtan t ON t.Kdvor = "
                                   "r.Kdvorani JOIN Hesplan i ON i.Hesapkod = t.Kdvind JOIN "
                                   "Hesplan h ON h.Hesapkod = t.Kdvhesp")),
              3);
    for (const char* unlinked :
         {"SELECT COUNT(*) FROM Carikart k LEFT JOIN Hesplan h ON h.Hesapkod = k.Muhsatkod WHERE "
          "h.Sirano IS NULL",
          "SELECT COUNT(*) FROM Stokkart k LEFT JOIN Hesplan h ON h.Hesapkod = k.Muhsatkod WHERE "
          "h.Sirano IS NULL",
          "SELECT COUNT(*) FROM Kasa k LEFT JOIN Hesplan h ON h.Sirano = k.Muhsira WHERE "
          "h.Sirano IS NULL",
          "SELECT COUNT(*) FROM Bankalar k LEFT JOIN Hesplan h ON h.Hesapkod = k.Muhkodu WHERE "
          "h.Sirano IS NULL"})
        EXPECT_EQ(count(QString::fromLatin1(unlinked)), 0) << unlinked;
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Bankahar")), 4);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Gidertur")), 2);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Gelirtur")), 2);
    // The field-kit recipe: two inputs and the kit's own card as its output, labour as expense.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Uretbas b JOIN Uretsat s ON s.USirano = b.Sirano LEFT "
                  "JOIN Stokkart k ON k.Stsirano = s.Stsirano LEFT JOIN Gidertur g ON g.Sirano = "
                  "s.Gidersira WHERE b.Kod = 'SET-01' AND ((s.Tur < 3 AND k.Stsirano IS NOT "
                  "NULL) OR (s.Tur = 3 AND g.Gidkod = 'ISCILIK'))")),
              4);
    // A finished order of five kits: each of its lines posted, the kits received at the cost of
    // what went into them.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Urfbas WHERE Durum = 2 AND Miktar = 5")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Urfsat s JOIN Stokhar h ON h.Stharkod = "
                                   "s.Stharno AND h.Stasilmik = s.Miktar AND h.Sttur = CASE s.Tip "
                                   "WHEN 1 THEN 71 ELSE 70 END")),
              3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Urfsat WHERE Tip = 2 AND Miktar = 5 AND "
                                   "ABS(Fiyat * Asilmiktar - (SELECT SUM(g.Fiyat * g.Asilmiktar) "
                                   "FROM Urfsat g WHERE g.Tip = 1)) < 0.001 AND Fiyat > 0")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Dovsira) FROM Dovkur")), 2);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Stokbirim")), 4);
    // Ledger vouchers: the year's opening voucher and two typed by hand, each balanced with its
    // lines counted.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead WHERE Tur = 4")), 1);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Fishead")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fishead h WHERE ABS(h.Borc - h.Alacak) > "
                                   "0.001 OR h.Satirsay <> (SELECT COUNT(*) FROM Fissat s WHERE "
                                   "s.Fhsirano = h.Sirano AND s.Tur = h.Tur)")),
              0);
    // The documents posted each on its voucher, but for three invoices and two cash movements
    // that the bulk posting finds (and the representative's day, written after the postings).
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE COALESCE(Iptal, '') <> 'x' "
                                   "AND COALESCE(Muhasebe, '') <> 'M' AND COALESCE(Fozelkod, '') "
                                   "<> 'PLS'")),
              3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Carihar WHERE Tur IN (1, 2) AND "
                                   "COALESCE(Muhasebe, '') <> 'M' AND Aciklama NOT LIKE "
                                   "'%,Plasiyer %'")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura f WHERE f.Muhasebe = 'M' AND NOT "
                                   "EXISTS (SELECT 1 FROM Fishead h WHERE h.Sirano = f.Muhfisno)")),
              0);
    // Documents of the last months.
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Ftur = 1")), 5);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Ftur = 2")), 10);
    // Two jobs, each on purchases and sales.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Fiskodu) FROM Fatura f JOIN Istakip i ON "
                                   "i.Sirano = f.Fiskodu WHERE f.Ftur = 1")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Fiskodu) FROM Fatura f JOIN Istakip i ON "
                                   "i.Sirano = f.Fiskodu WHERE f.Ftur = 2")),
              2);
    // Sales falling due in the week the collection list first offers: Monday 21 to Saturday 26.
    EXPECT_GE(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Ftur = 2 AND Fvade >= "
                                        ":Bas AND Fvade < :Bit"),
                         {{QStringLiteral("Bas"), db::toSerial(QDate(2026, 12, 21))},
                          {QStringLiteral("Bit"), db::toSerial(QDate(2026, 12, 27))}})
                  .toInt(),
              2);
    // Serials bought on a purchase invoice, one of them sold on a sales invoice.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Serino s JOIN Fatura f ON f.Sirano = "
                                   "s.Albelno WHERE s.Albeltip = 1 AND f.Ftur = 1")),
              5);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Serino s JOIN Fatura f ON f.Sirano = "
                                   "s.Satbelno WHERE s.Satbeltip = 1 AND f.Ftur = 2")),
              1);
    // Meetings held with customers, each by a staff member in a manner the company knows.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Carigorusme g JOIN Carikart k ON "
                                   "k.Crsirano = g.Crsirano JOIN Personel p ON p.Persirano = "
                                   "g.Personel JOIN Gorsekli s ON s.Sirano = g.Sekil")),
              3);
    // Appraisal files ready to invoice, and files still waiting for their appraisal.
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Degertalep WHERE Ekshizbedel > 0 AND "
                                   "Fatsirano = 0")),
              10);
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Degertalep WHERE Ekshizbedel IS NULL OR "
                                   "Ekshizbedel = 0")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Raporno) FROM Degertalep")),
              count(QStringLiteral("SELECT COUNT(*) FROM Degertalep")));
    // Instalment customers, one with guarantors; a cash sale and 1,200 with 200 down in four.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Musteri")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Musteri WHERE Kefil1 <> ''")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sozlesme WHERE Tur = 1 AND Pesmiktar = "
                                   "Tutar AND Kasahar > 0")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Taksits t JOIN Sozlesme s ON s.Sirano = "
                                   "t.Sozlesme WHERE s.Tutar = 1200 AND s.Pesmiktar = 200 AND "
                                   "t.Miktar = 250")),
              4);
    // Two of them collected in cash, part of another; two goods sold in instalments.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Tur = 36")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Musteritah")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Taksits WHERE Aciklama LIKE "
                                   "'%Eksik Ödeme%'")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sozsatir s JOIN Stokhar h ON h.Stharkod "
                                   "= s.Stharkod WHERE h.Sttur = 3")),
              2);
    // That sale's invoice data are there to print its invoice at once.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sozlesme WHERE Tur = 3 AND FBelgeno = "
                                   "'TS-000001' AND FUnvan <> ''")),
              1);
}

TEST_P(DemoCompany, PlansTwoStaffMembersWithSixAppointmentsOneOfACustomer) {
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Personel WHERE Planlama = 1")), 2);
    // This week: Monday 14 to Sunday 20.
    EXPECT_EQ(c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Planapp a JOIN Planlink l ON "
                                        "l.Pappid = a.Appid JOIN Personel p ON p.Persirano = "
                                        "l.Persirano WHERE p.Planlama = 1 AND a.Bastar >= :Bas AND "
                                        "a.Bittar < :Bit"),
                         {{QStringLiteral("Bas"), db::toSerial(QDate(2026, 12, 14))},
                          {QStringLiteral("Bit"), db::toSerial(QDate(2026, 12, 21))}})
                  .toInt(),
              6);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT l.Persirano) FROM Planlink l")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Planapp a JOIN Carikart k ON "
                                   "k.Crsirano = a.Kartsirano WHERE a.Karttip = 0")),
              1);
}

TEST_P(DemoCompany, HoldsAVehicleWithItsFuelAndARouteToThreeCustomers) {
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Arachar h JOIN Araclar a ON a.Sirano = "
                                   "h.Aracsira JOIN Stokhar s ON s.Stharkod = h.Stharkod JOIN "
                                   "Stokkart k ON k.Stsirano = h.Stsirano WHERE a.Aracplaka = "
                                   "'34AB123' AND k.Stokkod = 'MOTORIN' AND s.Stislem = 2")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Arachar WHERE Tur = 3 AND Km > 0")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Guzersat s JOIN Guzerbas b ON b.Sirano "
                                   "= s.Gbsirano JOIN Carikart k ON k.Crsirano = s.Crsirano WHERE "
                                   "b.Kod = 'GZ-01'")),
              3);
}

TEST_P(DemoCompany, HoldsASalesRepresentativesLoadingSaleReturnAndSettlement) {
    const int p =
        count(QStringLiteral("SELECT Persirano FROM Personel WHERE Perkod = 'PLS01' AND "
                             "Plasiyer = 1 AND Perdepo = (SELECT Sirano FROM Depolar WHERE "
                             "Depokod = 'PLS')"));
    ASSERT_NE(p, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Depofis WHERE Fisno = 'PLS-1' AND "
                                   "Depo1 = 1 AND Satirsay = 2")),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura WHERE Fsatan = %1 AND "
                                   "((Fbelgeno = 'SAT1' AND Ftur = 2) OR (Ftur = 4 AND Fdepo = 1))")
                        .arg(p)),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Plashesap h JOIN Kasahar k ON k.Sirano "
                                   "= h.Kasaharno WHERE h.Persirano = %1 AND k.Giren = "
                                   "h.Toplamnak AND h.Toplamnak > 0")
                        .arg(p)),
              1);
}

TEST_P(DemoCompany, EveryRunningTotalAgreesWithItsMovements) {
    const QString cari = QStringLiteral(
        "SELECT k.Carikod AS Anahtar, k.%1 AS Kayitli, (SELECT COALESCE(SUM(h.Miktar), 0) FROM "
        "Carihar h WHERE h.Crsirano = k.Crsirano AND h.Islem = %2) AS Toplam FROM Carikart k");
    EXPECT_EQ(differences(cari.arg(QStringLiteral("Alacak")).arg(1), 2), QStringList());
    EXPECT_EQ(differences(cari.arg(QStringLiteral("Borc")).arg(2), 2), QStringList());
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM Carikart WHERE Borc > 0")), 10);

    const QString stok = QStringLiteral(
        "SELECT s.Stokkod AS Anahtar, s.%1 AS Kayitli, (SELECT COALESCE(SUM(%2), 0) FROM Stokhar "
        "h WHERE h.Stsirano = s.Stsirano AND %3) AS Toplam FROM Stokkart s");
    const struct {
        const char* column;
        const char* sum;
        const char* where;
    } stock[] = {
        {"Alinan", "h.Stasilmik", "h.Stislem = 1"},
        {"Satilan", "h.Stasilmik", "h.Stislem <> 1"},
        {"Topaltut", "h.Stasilmik * h.Stfiyat", "h.Stislem = 1"},
        {"Topsattut", "h.Stasilmik * h.Stfiyat", "h.Stislem <> 1"},
    };
    for (const auto& s : stock)
        EXPECT_EQ(differences(stok.arg(QString::fromLatin1(s.column), QString::fromLatin1(s.sum),
                                       QString::fromLatin1(s.where)),
                              4),
                  QStringList())
            << s.column;
    // A warehouse holds its movements in, less those out, and its transfers in, less those out.
    const QString depo = QStringLiteral(
        "SELECT s.Stokkod AS Anahtar, s.Depo%1 AS Kayitli, (SELECT COALESCE(SUM(CASE WHEN "
        "h.Stislem = 1 THEN h.Stasilmik ELSE -h.Stasilmik END), 0) FROM Stokhar h WHERE "
        "h.Stsirano = s.Stsirano AND h.Stdepono = %1) + (SELECT COALESCE(SUM(CASE WHEN d.Depo2 = "
        "%1 THEN d.Asilmik ELSE -d.Asilmik END), 0) FROM Depohar d WHERE d.Stsirano = s.Stsirano "
        "AND (d.Depo1 = %1 OR d.Depo2 = %1)) AS Toplam FROM Stokkart s");
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(differences(depo.arg(d), 4), QStringList()) << "Depo" << d;
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM Stokkart WHERE Depo3 > 0")), 0);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM Stokkart WHERE Depo2 > 0")), 5);

    // Each invoice's account movement carries its grand total; each cash row its movement's.
    EXPECT_EQ(differences(QStringLiteral("SELECT f.Fbelgeno AS Anahtar, f.Ftutar AS Kayitli, "
                                         "h.Miktar AS Toplam FROM Fatura f JOIN Carihar h ON "
                                         "h.Cariharkod = f.Fcrhar"),
                          2),
              QStringList());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Fatura f LEFT JOIN Carihar h ON "
                                   "h.Cariharkod = f.Fcrhar WHERE h.Cariharkod IS NULL")),
              0);
    EXPECT_EQ(differences(QStringLiteral("SELECT h.Carifisno AS Anahtar, h.Miktar AS Kayitli, "
                                         "k.Giren + k.Cikan AS Toplam FROM Carihar h JOIN Kasahar "
                                         "k ON k.Sirano = h.Kasaharno"),
                          2),
              QStringList());
    EXPECT_GE(count(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Hareketno > 0")), 10);

    // Each bank's issued total is that of the cheques given on it; every cheque has its first
    // history row; the portfolio holds cheques received, given, endorsed and at the bank.
    EXPECT_EQ(differences(QStringLiteral("SELECT b.Bankakod AS Anahtar, b.Kesilencek AS Kayitli, "
                                         "(SELECT COALESCE(SUM(c.Ctutar), 0) FROM Cek c WHERE "
                                         "c.Ctur = 1 AND c.Cbnsirano = b.Sirano) AS Toplam FROM "
                                         "Bankalar b"),
                          2),
              QStringList());
    EXPECT_GT(count(QStringLiteral("SELECT SUM(Kesilencek) FROM Bankalar")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cekdurum WHERE Eskidurum = -1")),
              count(QStringLiteral("SELECT COUNT(*) FROM Cek")));
    // Every status change a cheque went through has its history row, and a cheque at the bank
    // for collection is in its bank's total.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cek c WHERE c.Cdurum <> 0 AND c.Cekkaynak "
                                   "= 0 AND NOT EXISTS (SELECT 1 FROM Cekdurum d WHERE "
                                   "d.Ceksirano = c.Csirano AND d.Yenidurum = c.Cdurum)")),
              0);
    EXPECT_EQ(differences(QStringLiteral("SELECT b.Bankakod AS Anahtar, b.Tahsilcek AS Kayitli, "
                                         "(SELECT COALESCE(SUM(c.Ctutar), 0) FROM Cek c WHERE "
                                         "c.Cdurum = 3 AND c.Cekkaynak = 0 AND c.Ctahhesap = "
                                         "b.Sirano) AS Toplam FROM Bankalar b"),
                          2),
              QStringList());
    for (const char* kosul :
         {"Ctur = 2 AND Cdurum = 0", "Ctur = 1 AND Cdurum = 0", "Ctur = 4 AND Cdurum = 2",
          "Ctur = 4 AND Cdurum = 3", "Ctur = 2 AND Cdurum = 1 AND Ckasahno <> 0",
          "Ctur = 2 AND Cdurum = 2 AND Ccirochar <> 0", "Ctur = 2 AND Cdurum = 3",
          "Ctur = 2 AND Cdurum = 4 AND Cbanharno <> 0",
          "Ctur = 1 AND Cdurum = 1 AND Cbanharno <> 0"})
        EXPECT_GT(
            count(QStringLiteral("SELECT COUNT(*) FROM Cek WHERE ") + QString::fromLatin1(kosul)),
            0)
            << kosul;
    // A received-cheque bordereau of two cheques and one handing a cheque to the bank.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Borsatir s JOIN Borbas b ON b.Sirano = "
                                   "s.Bordrosira JOIN Cek c ON c.Csirano = s.Ceksirano WHERE "
                                   "b.Btur = 2 AND c.Cbordrono = b.Sirano")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Borsatir s JOIN Borbas b ON b.Sirano = "
                                   "s.Bordrosira JOIN Cek c ON c.Csirano = s.Ceksirano WHERE "
                                   "b.Btur = 3 AND c.Cdurum = 3 AND c.Ctahhesap = b.Bansirano")),
              1);
    // Notes waiting, collected in cash, at the bank and a given one paid, each with its history.
    for (const char* kosul :
         {"Stur = 2 AND Sdurum = 0", "Stur = 2 AND Sdurum = 1 AND Skasahno <> 0",
          "Stur = 2 AND Sdurum = 3 AND Stahhesap <> 0",
          "Stur = 1 AND Sdurum = 1 AND Skasahno <> 0"})
        EXPECT_GT(
            count(QStringLiteral("SELECT COUNT(*) FROM Senet WHERE ") + QString::fromLatin1(kosul)),
            0)
            << kosul;
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sendurum")),
              count(QStringLiteral("SELECT COUNT(*) FROM Senet")) +
                  count(QStringLiteral("SELECT COUNT(*) FROM Senet WHERE Sdurum <> 0")));
    EXPECT_EQ(differences(QStringLiteral("SELECT b.Bankakod AS Anahtar, b.Tahsilsen AS Kayitli, "
                                         "(SELECT COALESCE(SUM(s.Stutar), 0) FROM Senet s WHERE "
                                         "s.Sdurum = 3 AND s.Stahhesap = b.Sirano) AS Toplam FROM "
                                         "Bankalar b"),
                          2),
              QStringList());
    // The reminder at login finds cheques and notes due by the company's day, on both sides.
    for (const char* tablo : {"Cek", "Senet"})
        for (const char* taraf : {"1, 3", "2, 4"}) {
            const QString t = QString::fromLatin1(tablo);
            db::Query q(*c_, QStringLiteral("SELECT COUNT(*) AS Sayi FROM %1 WHERE %2 AND %1.%3tur "
                                            "IN (%4)")
                                 .arg(t, VadesiGelenKosulu(t), t.left(1), QLatin1String(taraf)));
            q.bind(QStringLiteral("Gun"), kBugun);
            q.open();
            EXPECT_GT(q.asInt(QStringLiteral("Sayi")), 0) << tablo << " " << taraf;
            q.close();
        }
}

TEST_P(DemoCompany, ItsYearGivesBothSidesOfTheGeneralStatusAndASalesStatementRow) {
    c_->attachWork(db_->workLocation());
    {
        db::Transaction t(*c_);
        db::createSchema(*c_, GeciciVeritabaniSemasi(QStringLiteral("Ormo")), true);
        t.commit();
    }
    const QDate bas = kBugun.addYears(-1);
    GenelDurumHazirla(*c_, {.Tarbas = bas, .Tarbit = kBugun});
    for (const char* taraf : {"DGenduraktif", "DGendurpasif"})
        EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM ") +
                        c_->work(QString::fromLatin1(taraf)) +
                        QStringLiteral(" WHERE Sermaye = 1 AND Tutar <> 0")),
                  0)
            << taraf;
    // The stock by FIFO and by LIFO, as the warehouse area values it for the general status:
    // the supply bought at two prices tells them apart.
    EnvanterHesaplayiciKur([](db::Connection& c, int Yontem, const QDate& Tarih) {
        EnvanterHesapla(c, 0, Yontem, 0, Tarih, 0);
    });
    double deger[2] = {};
    for (int yontem : {0, 1}) {
        GenelDurumHazirla(*c_, {.Tarbas = bas, .Tarbit = kBugun, .Stokdeger = 3 + yontem});
        deger[yontem] = c_->scalar(QStringLiteral("SELECT Tutar FROM ") +
                                       c_->work(QStringLiteral("DGenduraktif")) +
                                       QStringLiteral(" WHERE AnaKod = :K"),
                                   {{QStringLiteral("K"), kEnvanterKodu}})
                            .toDouble();
        EXPECT_GT(deger[yontem], 0) << yontem;
    }
    EXPECT_GT(deger[1], 0);
    EXPECT_NE(deger[0], deger[1]);
    EnvanterHesaplayiciKur({});
    BaBsFiltresi f;
    f.Tarbas = bas;
    f.Tarbit = kBugun;
    BaBsRaporHazirla(*c_, f);
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM ") +
                    c_->work(QStringLiteral("Dbabsrapor")) +
                    QStringLiteral(" WHERE Carikod <> 'zzz-diğer'")),
              0);
}

TEST_P(DemoCompany, ItsSalesCollectionsAndContractsCoverTheTwelveMonthsBeforeToday) {
    // The dashboard of the year before today draws a sales bar and a collection bar each month.
    const YoneticiGrafigi satis = AlisSatisGrafigi(*c_, kBugun.year());
    const YoneticiGrafigi tahsilat = TahsilatGrafigi(*c_, kBugun.year());
    for (int ay = 1; ay <= 12; ++ay) {
        SCOPED_TRACE(ay);
        EXPECT_GT(satis.Seri2.count(ay) ? satis.Seri2.at(ay) : 0.0, 0);
        EXPECT_GT(tahsilat.Seri1.count(ay) ? tahsilat.Seri1.at(ay) : 0.0, 0);
        const QDate bas(kBugun.year(), ay, 1);
        EXPECT_GT(
            c_->scalar(QStringLiteral("SELECT COUNT(*) FROM Sozlesme WHERE Tarih >= :Bas "
                                      "AND Tarih < :Son"),
                       {{QStringLiteral("Bas"), bas}, {QStringLiteral("Son"), bas.addMonths(1)}})
                .toInt(),
            0);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoCompany, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
