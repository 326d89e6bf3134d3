/*
 * Checks how order lines and delivery-note lines become invoice lines in the work table Dfatsatir.
 * Each test seeds Siparis/Sipsatir or Irsaliye/Irssatir through plain SQL, runs one or more
 * transfer functions on the same connection, and compares the whole work table with a literal list
 * of rows. The transfers also return header values such as discounts, account and due days, which
 * are checked apart from the rows. Merging by card needs its lines imported first, since it works
 * on what earlier calls left in the work table.
 */
#include "fatura_kayit_fixture.h"

#include "invoicing/fatura_irsaliye_aktar.h"
#include "invoicing/fatura_satir_yukle.h"
#include "orders/siparis_satir_aktar.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/belge_satir_tablosu.h"
#include "support/scripted_messages.h"
#include "workdb/work_tables.h"

#include <gtest/gtest.h>

using ormo::db::Query;

namespace {

class SiparisIrsaliyeAktar : public FaturaKayitTest {
protected:
    void SetUp() override {
        FaturaKayitTest::SetUp();
        // A skip inside the base SetUp returns from that function only, so the state has to be
        // tested again here before the connection is used.
        if (IsSkipped())
            return;
        ormo::db::Schema is;
        SiparisIrsaliyeCalismaTablolariTanimla(is);
        // Only Dirssatir is created from this schema; the tests reach Dfatsatir through w()
        // without creating it here.
        ormo::db::createTable(c(), *is.find(QStringLiteral("Dirssatir")), true);
        baslik(2);
    }

    // Resolves the work table's name through the connection, so hand-written SQL must use this and
    // not the bare table name.
    QString w() { return c().work(QStringLiteral("Dfatsatir")); }

    // Order 7 of 1 March with lines 71 (10 ordered, 4 delivered), 72 (fully delivered) and 73.
    void siparis() {
        // The due date lies 30 days after the order date (1 to 31 March), which is where the
        // expected VadeGunu comes from. The five closing discounts differ, so a swapped pair would
        // show.
        c().exec(
            QStringLiteral("INSERT INTO Siparis (Sirano, SDurum, Sfatno, Starih, Svade, "
                           "Ssatan, Ssonisktop1, Ssonisktop2, Ssonisktop3, Ssonisktop4, "
                           "Ssonisktop5) VALUES (7, 0, 0, :T, :V, 4, 1, 2, 3, 4, 5)"),
            {{QStringLiteral("T"), QDate(2026, 3, 1)}, {QStringLiteral("V"), QDate(2026, 3, 31)}});
        // :M fills both SsMiktar and Ssasilmik, so base quantity equals quantity, and :T is the
        // part already delivered. Price 5 and VAT 18 are the same for each line.
        const QString sql = QStringLiteral(
            "INSERT INTO Sipsatir (SsSirano, Ssipsirano, Ssatirno, SsStsirano, SsSatacik, "
            "SsMiktar, Ssasilmik, SsTesmik, SsFiyat, SsBirim, SsAratutar, SsKdvoran, SsKdvtutar, "
            "Ssiskor, Ssisktop, Ssiskor1, Ssiskor2, Ssiskor3, Ssiskor4, Ssiskor5, Ssisktop1, "
            "Ssisktop2, Ssisktop3, Ssisktop4, Ssisktop5) VALUES (:K, 7, :No, :Kart, 'Açık', :M, "
            ":M, :T, 5, 'ADET', 0, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
        // Inserted as 72, 71, 73 on purpose out of line order: a transfer that relied on insertion
        // order instead of Ssatirno would give a different result.
        for (const auto& [k, no, kart, m, t] :
             std::vector<std::tuple<int, int, int, double, double>>{
                 {72, 2, 2, 3, 3}, {71, 1, 1, 10, 4}, {73, 3, 3, 2, 0}})
            c().exec(sql, {{QStringLiteral("K"), k},
                           {QStringLiteral("No"), no},
                           {QStringLiteral("Kart"), kart},
                           {QStringLiteral("M"), m},
                           {QStringLiteral("T"), t}});
    }

    // Delivery note Sirano with one line per (card, quantity, price, line discount rate).
    void irsaliye(int Sirano,
                  const std::vector<std::tuple<int, double, double, double>>& Satirlar) {
        c().exec(QStringLiteral("INSERT INTO Irsaliye (Sirano, Ibelgeno, Itarih, Iirsdurum, "
                                "Ifatno, Tescari, Idepo, Idoviz, Idovkur, Isonisktop1, "
                                "Isonisktop2, Isonisktop3, Isonisktop4, Isonisktop5) VALUES (:S, "
                                "'I', :T, 0, 0, 2, 3, 12.5, 30.25, 1, 2, 3, 4, 5)"),
                 {{QStringLiteral("S"), Sirano}, {QStringLiteral("T"), QDate(2026, 3, 5)}});
        int no = static_cast<int>(Satirlar.size());
        for (const auto& [kart, miktar, fiyat, iskonto] : Satirlar) {
            const int k = Sirano * 10 + no;
            c().exec(QStringLiteral(
                         "INSERT INTO Irssatir (Irssirano, Irsaliyeno, Irssatirno, IrsStsirano, "
                         "IrsSatacik, IrsMiktar, IrsAsilmik, IrsFiyat, Irsgider, IrsBirim, "
                         "Irsdovcins, Irsdovsira, Irsdovkur, Irsdovfiy, Irsdepo, IrsAratutar, "
                         "IrsKdvoran, IrsKdvtutar, Irsiskor, Irsisktop, Irsiskor1, Irsiskor2, "
                         "Irsiskor3, Irsiskor4, Irsiskor5, Irsisktop1, Irsisktop2, Irsisktop3, "
                         "Irsisktop4, Irsisktop5, IrsTutar, Irslotno, Irssthar) VALUES (:K, :S, "
                         ":No, :Kart, '', :M, :M, :F, 0, 'ADET', '', 0, 0, 0, 3, 0, 18, 0, :I, 0, "
                         ":I, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'L1', :Sth)"),
                     {{QStringLiteral("K"), k},
                      {QStringLiteral("S"), Sirano},
                      {QStringLiteral("No"), no--},
                      {QStringLiteral("Kart"), kart},
                      {QStringLiteral("M"), miktar},
                      {QStringLiteral("F"), fiyat},
                      {QStringLiteral("I"), iskonto},
                      {QStringLiteral("Sth"), 500 + k}});
        }
    }

    // Line number, card, quantity, base quantity, gross amount, total per line in line order.
    struct Satir {
        // The last two fields hold the source: irsno is the delivery-note line key and sipsirano
        // the order line key. Both are 0 on a typed line.
        int no, kart;
        double miktar, fiyat, aratutar, iskoran, tutar;
        int irsno, sipsirano;
        // The defaulted comparison is exact for the doubles too, so amounts must match the
        // expected literals without any tolerance.
        bool operator==(const Satir&) const = default;
    };
    std::vector<Satir> satirlar() {
        // Sorting by line number makes the list comparable, since SQL promises no row order
        // without it.
        Query q(c(),
                QStringLiteral("SELECT * FROM ") + w() + QStringLiteral(" ORDER BY Dfsatirno"));
        std::vector<Satir> s;
        for (q.open(); !q.eof(); q.next())
            s.push_back(
                {q.asInt(QStringLiteral("Dfsatirno")), q.asInt(QStringLiteral("Dfstsirano")),
                 q.asDouble(QStringLiteral("Dfmiktar")), q.asDouble(QStringLiteral("Dffiyat")),
                 q.asDouble(QStringLiteral("Dfaratutar")), q.asDouble(QStringLiteral("Dfiskoran")),
                 q.asDouble(QStringLiteral("Dftutar")), q.asInt(QStringLiteral("Dfirsno")),
                 q.asInt(QStringLiteral("Dfsipsirano"))});
        return s;
    }
};

// Order lines go into the first line without a card after the current one, never over a typed
// line; the delivered line is skipped and the remainder taken.
TEST_P(SiparisIrsaliyeAktar, SiparisinAcikSatirlariAlinir) {
    siparis();
    const int yazili = satir(3, 1, 2);
    DfatsatirSatirEkle(c());
    // The cursor starts on the typed line, not on the blank one, so the transfer has to search
    // forward for a free line.
    int imlec = yazili;
    const SiparisBaslikBilgisi b = SiparisSatirlariniEkle(c(), 7, imlec, {});
    EXPECT_EQ(b.Fsatan, 4);
    EXPECT_EQ(b.VadeGunu, 30);
    EXPECT_EQ(b.SonIskontoTutarlari, (std::array<double, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(satirlar(), (std::vector<Satir>{{1, 3, 1, 2, 2, 0, 2.36, 0, 0},
                                              {2, 1, 6, 5, 30, 0, 35.4, 0, 71},
                                              {3, 3, 2, 5, 10, 0, 11.8, 0, 73}}));
    // The cursor is passed by reference and ends on the last line written.
    EXPECT_EQ(imlec, satirKey(3));
    // The base quantity is reduced to the remainder as well, while Dftesmik below keeps the 4
    // already delivered.
    EXPECT_EQ(sayi(QStringLiteral("SELECT Dfasilmik FROM ") + w() +
                   QStringLiteral(" WHERE Dfsatirno = 2")),
              6);
    EXPECT_EQ(sayi(QStringLiteral("SELECT Dftesmik FROM ") + w() +
                   QStringLiteral(" WHERE Dfsatirno = 2")),
              4);
    // Two work lines come from order 7, yet it is listed once.
    EXPECT_EQ(SecilenSiparisleriListele(c()), std::vector<int>{7});
}

TEST_P(SiparisIrsaliyeAktar, SecilenSiparisSatirlariBosSatiraYazilir) {
    siparis();
    int imlec = DfatsatirSatirEkle(c());
    const int bos = imlec;
    // Lines are taken in the order of the given keys, not by Ssatirno: 73 lands before 71. Key 72
    // has nothing left to deliver and is dropped, and the result names the order once.
    EXPECT_EQ(SecilenSiparisSatirlariniEkle(c(), {73, 72, 71}, imlec, {}), std::vector<int>{7});
    EXPECT_EQ(satirlar(), (std::vector<Satir>{{1, 3, 2, 5, 10, 0, 11.8, 0, 73},
                                              {2, 1, 6, 5, 30, 0, 35.4, 0, 71}}));
    // The key is unchanged, so the blank row was filled in place and not replaced by a new one.
    EXPECT_EQ(satirKey(1), bos);
}

TEST_P(SiparisIrsaliyeAktar, IrsaliyeSatirlariEnBuyukSatirdanSonraNumaralanir) {
    irsaliye(20, {{1, 2, 10, 0}, {2, 4, 5, 10}});
    // The only line present carries number 5, which tells numbering after the largest number (6,
    // 7) apart from numbering by row count (2, 3).
    satir(3, 1, 2, 18, 0, {{QStringLiteral("Dfsatirno"), 5}});
    const QDate tarih(2026, 3, 5);
    const IrsaliyeBaslikBilgisi b =
        IrsaliyeSatirlariniEkle(c(), 20, QStringLiteral("I-1"), tarih, {});
    EXPECT_EQ(b.Tescari, 2);
    EXPECT_EQ(b.TescariKod, QStringLiteral("120.2"));
    EXPECT_EQ(b.Idepo, 3);
    EXPECT_EQ(b.Idoviz, 12.5);
    EXPECT_EQ(b.Idovkur, 30.25);
    EXPECT_EQ(b.SonIskontoTutarlari, (std::array<double, 5>{1, 2, 3, 4, 5}));
    // The text ends with the separator even after a single note.
    EXPECT_EQ(b.IrsaliyeMetni,
              QStringLiteral("I-1 ") + ormo::shortDateText(tarih) + QStringLiteral(", "));
    // Irssatirno 1 is the second line inserted.
    EXPECT_EQ(satirlar(), (std::vector<Satir>{{5, 3, 1, 2, 2, 0, 2.36, 0, 0},
                                              {6, 2, 4, 5, 20, 10, 21.24, 201, 0},
                                              {7, 1, 2, 10, 20, 0, 23.6, 202, 0}}));
    Query q(c(), QStringLiteral("SELECT * FROM ") + w() + QStringLiteral(" WHERE Dfsatirno = 6"));
    q.open();
    EXPECT_EQ(q.asText(QStringLiteral("Dfirsbelno")), QStringLiteral("I-1"));
    EXPECT_EQ(q.asDate(QStringLiteral("Dfirstar")), tarih);
    EXPECT_EQ(q.asInt(QStringLiteral("Dfstharno")), 701);
    EXPECT_EQ(q.asInt(QStringLiteral("Dfoldstharno")), 701);
    EXPECT_EQ(q.asInt(QStringLiteral("Dfdepo")), 3);
    EXPECT_EQ(q.asText(QStringLiteral("Dflotno")), QStringLiteral("L1"));
}

// Two notes with card 1 at two prices: one line per card, warned once and calculated with the
// first price; a card without a gross amount gets no rate.
TEST_P(SiparisIrsaliyeAktar, IrsaliyeSatirlariKartBasinaBirlesir) {
    irsaliye(20, {{1, 2, 10, 0}, {2, 4, 5, 10}});
    irsaliye(30, {{1, 3, 12, 0}});
    IrsaliyeSatirlariniEkle(c(), 20, QStringLiteral("I-1"), QDate(2026, 3, 5), {});
    IrsaliyeSatirlariniEkle(c(), 30, QStringLiteral("I-2"), QDate(2026, 3, 6), {});
    ormo::db::RowValues v = BosSatirDegerleri();
    for (auto& [ad, d] : v) {
        if (ad == QStringLiteral("Dfsatirno"))
            d = 9;
        else if (ad == QStringLiteral("Dfstsirano"))
            d = 3;
        else if (ad == QStringLiteral("Dfstokkod"))
            d = QStringLiteral("S3");
        else if (ad == QStringLiteral("Dffiyat"))
            d = 7.0;
        else if (ad == QStringLiteral("Dfkdvoran"))
            d = 18.0;
    }
    // Written straight into the table with no quantity set, so this card reaches the merge with a
    // price and a VAT rate but a gross amount of zero.
    ormo::db::insertRow(c(), w(), v);

    ScriptedMessages m;
    // The expected message is registered before the merge, because the merge raises it while
    // running.
    m.expect(QStringLiteral("S1 kodlu stok birden fazla fiyatla girilmiş. Satır tutarı ilk "
                            "fiyata göre yeniden hesaplandı. Kontrol ediniz."));
    IrsaliyeSatirlariniBirlestir(c(), {});
    EXPECT_TRUE(m.allAnswered());
    EXPECT_EQ(satirlar(), (std::vector<Satir>{{1, 2, 4, 5, 20, 10, 21.24, 999, 0},
                                              {2, 1, 5, 10, 50, 0, 59, 999, 0},
                                              {9, 3, 0, 7, 0, 0, 0, 999, 0}}));
    // The merged line sums the base quantity but keeps the note number and movement (500 + 202) of
    // its first source line.
    Query q(c(), QStringLiteral("SELECT * FROM ") + w() + QStringLiteral(" WHERE Dfsatirno = 2"));
    q.open();
    EXPECT_EQ(q.asDouble(QStringLiteral("Dfasilmik")), 5);
    EXPECT_EQ(q.asText(QStringLiteral("Dfirsbelno")), QStringLiteral("I-1"));
    EXPECT_EQ(q.asInt(QStringLiteral("Dflotkaynak")), 1);
    EXPECT_EQ(q.asInt(QStringLiteral("Dfstharno")), 702);
}

FATURA_BACKENDS(SiparisIrsaliyeAktar);

} // namespace
